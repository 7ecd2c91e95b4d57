// The redraw without the edited element: the whole 2D picture drawn again
// with the element of hit slot IndexTouche left out (with the pads of a
// two-lead part or capacitor, and the pads inside a connector outline), so
// that the element can be shown highlighted and dragged in the not-XOR pen
// over a picture that does not hold it. Its own redraw, not a filter on
// the normal one: copper areas, tracks and square pads in the not-XOR pen,
// board edges in the silkscreen pass, no extents box.
#pragma once

#include <cstdint>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;

// avecNumeros 1: the pin numbers of ICs and D-subs and the D-sub outlines
// are drawn. Ends with RetraceSerigraphieSaufSelection unless a view that
// draws itself is checked.
void RetraceSaufSelection(Board& b, Program& p, BoardScreen& screen, int avecNumeros);
// The silkscreen layer, the board edges, the connections and the texts
// (every text, the edited one too).
void RetraceSerigraphieSaufSelection(const Board& b, Program& p, BoardScreen& screen);

}  // namespace pelkor
