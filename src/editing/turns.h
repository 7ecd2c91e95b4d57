// The arrow keys on the edited part, rectangle or text: the ghost is taken
// off, the element turns to the key's orientation (37 to 40) with its
// attached ends and its label, the ghost and the handles come back, and
// the record is written at once. Other kinds do not turn.
#pragma once

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;

void TourneEdition(Board& b, Program& p, BoardScreen& screen, int key);

}  // namespace pelkor
