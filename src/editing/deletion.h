// Deleting the edited element with Del: the element of hit slot n is marked
// deleted with what belongs to it (the pads on the pins of a two-lead part
// or capacitor, the round pads inside a connector outline), the slot's
// index becomes -1, and the tables are compacted. The full redraw that
// follows in the same key event shows the result, so nothing is painted.
#pragma once

#include <cstdint>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;

// Marks the element of slot n and sets the slot's index to -1; an empty
// slot, or one naming no live record, changes nothing. The pads taken
// along are found from the deleted record itself.
void EffaceElementSelectionne(Board& b, Program& p, int32_t n);
// Deletes the round pads strictly inside (x1, y1)-(x2, y2) and compacts.
void EffacePastillesRect(Board& b, Program& p, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The Del key of the edit tool. It acts only while the element of slot
// ToucheEdition is the one being edited.
void SuppressionEdition(Board& b, Program& p, BoardScreen& screen);

}  // namespace pelkor
