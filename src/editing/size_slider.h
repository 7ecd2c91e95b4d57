// The size slider while a pad or track is edited: the new size is shown
// on the ghost and written into the record at once.
#pragma once

#include <cstdint>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;

// The slider's edit branch with the new value v. Other kinds keep their
// handles as they are. A value below 1, or the size already shown, changes
// nothing.
void CurseurTailleEdition(Board& b, Program& p, BoardScreen& screen, int v);

}  // namespace pelkor
