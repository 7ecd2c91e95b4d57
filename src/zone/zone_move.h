// Moving what lies inside the zone rectangle by the second drag of the
// zone tool.
#pragma once

#include <cstdint>

#include "document/board.h"
#include "program/zone_state.h"

namespace pelkor {

struct Program;

// Moves, by (DeplacementX, DeplacementY), every element point inside
// RectZone (sides included) whose face passes its filter for vueFaces:
// pads, parts, circles and texts by their one point; copper rectangles,
// lines, connections and rectangles corner by corner (reshaped); copper
// triangles and polygons whole when one of their points is inside. Tracks
// move end by end or, when liaisonPiste is -1, by the linked-track rule
// (DeplacePistesZone): a horizontal (vertical) track with one end inside
// keeps its direction, its outer end moving by the offset's y (x) only,
// and every track end that met that outer end follows it.
// A move that would take a value out of its field's range (16 bits for a
// connection end) moves nothing and returns false.
bool DeplaceZone(Board& b, const ZoneState& zone, int16_t vueFaces, int16_t liaisonPiste);

// The zone move of the main window: DeplaceZone with the view's faces and
// the track preference, then the 2D redraw.
void DeplaceZone(Board& b, Program& p);

}  // namespace pelkor
