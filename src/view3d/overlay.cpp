// The other half of the pseudo-3D picture, drawn over the board: polygonal
// board edges and the component overlay (texts, silkscreen lines, discrete
// parts, heat sinks and the rectangle pictures). Not drawn yet: the picture
// shows the board, its copper and the IC and SIL bodies without them.
#include "view3d/view3d.h"

namespace pelkor {

void TraceImageContourPolygone(DrawingSurface&, const Board&, Program&, int&) {}

void TraceImageComposants(const Board&, Program&, BoardScreen&) {}

}  // namespace pelkor
