#pragma once

#include "document/board.h"

namespace pelkor {

// Moves every coordinate of the tracks, copper areas, parts, pads, lines,
// connections, circle centres, rectangles and texts to the nearest multiple
// of `pasGrille` (halves to even). D-subs, polygons and ground-plane pads
// stay. A coordinate whose snapped value would not fit its field stays too.
void AligneSurGrille(Board& board, int pasGrille);

}  // namespace pelkor
