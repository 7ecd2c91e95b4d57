// Turning and mirroring what lies inside the zone rectangle.
#pragma once

#include "document/board.h"
#include "placement/text/measure.h"
#include "program/zone_state.h"

namespace pelkor {

struct Program;

// A quarter turn, clockwise on screen, that keeps the zone's upper-left
// corner in place: (x, y) becomes (xmin + ymax - y, ymin + x - xmin). Every
// element whose tested point lies inside (sides included, any face) turns;
// parts step their orientation, texts their angle; copper rectangles and
// rectangles come out with their corners in order. Returns false, with
// nothing changed, when a turned value would not fit its field.
bool TourneZone(Board& b, const RectangleZone& r);

enum class AxeSymetrie { Horizontale, Verticale };

// Mirrors the elements whose reference point lies inside: about the
// zone's vertical middle line (Horizontale: x becomes xmin + xmax - x) or
// its horizontal one (Verticale). Parts pointing along the axis take the
// opposite orientation, ICs shift by their row spacing and texts by their
// measured box so that footprints and texts land on their mirror images.
// `mesure` measures a text at `zoom` pixels per point. Returns false, with
// nothing changed, when a value would not fit its field.
bool SymetrieZone(Board& b, const RectangleZone& r, AxeSymetrie axe, const MesureTexte& mesure, double zoom);

// The Zone menu's operations as the zone tool's release runs them: the
// work, the zone consumed (ZoneDefinie back to 0) and the 2D redraw.
void TourneZone(Board& b, Program& p);
void SymetrieHZone(Board& b, Program& p, const MesureTexte& mesure);
void SymetrieVZone(Board& b, Program& p, const MesureTexte& mesure);

}  // namespace pelkor
