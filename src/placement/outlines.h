// Rectangles of TabRect (silkscreen rectangles, heat sinks, connector
// outlines, rectangular board edges) and polygonal board edges.
#pragma once

#include <cstdint>

namespace pelkor {

struct Board;
struct Program;
class Picture;

// Direction of a rectangle drag (XClic, YClic) -> (XSouris, YSouris) as an
// orientation code; `precedente` when neither axis dominates or one is 0.
int16_t OrientationDuTrace(int32_t dx, int32_t dy, int16_t precedente);

// Release of tools 9 and 11: sets OrientationTrace, then, when the drag has
// extent in x and in y, draws and appends the rectangle of kind TypeRect.
void PlaceRectangle(Board& b, Program& p, Picture& image1);

// The pad grid of a connector outline at pitch PasConnecteur: round pads on
// the pitch points strictly inside the outline, row by row. `poignee` is the
// edit handle being dragged (0 at placement); with a handle the dragged
// corner or side is first moved onto the pitch grid (written back).
void PlaceConnecteur(Board& b, Program& p, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                     int poignee = 0);
// The snapping alone: moves the side or corner dragged by `poignee` so the
// outline spans whole pitches from the fixed side. False, with nothing
// changed, when the outline holds less than one row or one column of pads.
bool AjusteConnecteur(int pas, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int poignee);

// Rows and columns of a connector's pad grid, Int(extent / pitch) - 1 each
// (0 and 0 for a pitch that is not positive), and the radius of its pads.
struct GrilleConnecteur {
    int32_t rangees = 0;
    int32_t colonnes = 0;
};
GrilleConnecteur CompteGrilleConnecteur(int32_t dx, int32_t dy, int pas);
inline int RayonPastilleConnecteur(int pas) { return pas >= 20 ? 6 : 3; }

// Polygonal board edge: the press, a left release (enters the next point)
// and a right release (enters the last point and closes).
void PressionPolygone(Program& p);
void RelachementPolygone(Program& p);
void FermeturePolygone(Board& b, Program& p, Picture& image1);
// Stores the polygon under way, draws it and returns to idle.
void FermePolygone(Board& b, Program& p, Picture& image1);

}  // namespace pelkor
