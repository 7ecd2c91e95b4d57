// Placing pads, tracks, copper areas, silkscreen shapes, circles and
// connections: each step draws the new element at once on Image1 and appends
// its record. The drag commits read the press point XClic, YClic and the last
// pointer point XSouris, YSouris of the placement state.
#pragma once

#include <cstdint>

#include "platform/colour.h"

namespace pelkor {

struct Board;
struct Program;
class Picture;

// A round pad of radius r with its drill hole; leaves mode 13 and a
// transparent fill.
void AjoutPastilleRonde(Board& b, Program& p, Picture& image1, int32_t x, int32_t y, int r,
                        VbColor couleur, int16_t face);
// A square pad of half side r (shown with half side 3 when r is 1); the hole
// is drawn only with the square-pad tool or a through-hole two-lead size.
void AjoutPastilleCarree(Board& b, Program& p, Picture& image1, int32_t x, int32_t y, int r,
                         VbColor couleur, int16_t face);

// Independent ground-plane view: a ground-plane pad at the press point, and
// the removal of every ground-plane pad lying exactly on it.
void AjoutPastilleMasse(Board& b, Program& p, Picture& image1);
void SupprimePastillesMasse(Board& b, Program& p, Picture& image1);

// Release commits of the drag tools (each adds nothing when its guard fails).
void PlacePiste(Board& b, Program& p, Picture& image1);          // tool 3
void PlaceSurfaceRect(Board& b, Program& p, Picture& image1);    // tool 4
void PlaceSurfaceTri(Board& b, Program& p, Picture& image1);     // tool 5
void PlaceLigne(Board& b, Program& p, Picture& image1);          // tool 7
void PlaceCercle(Board& b, Program& p, Picture& image1, int16_t kind);  // tools 8 (kind 1), 12 (kind 2)
void PlaceLiaison(Board& b, Program& p, Picture& image1);        // tool 10

}  // namespace pelkor
