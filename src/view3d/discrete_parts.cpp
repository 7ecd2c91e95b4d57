// The discrete parts of the pseudo-3D picture (transistor cases, LEDs,
// trimmers, push buttons, SMD cases). Not drawn yet: their pads and holes
// show, from the redraw.
#include "view3d/view3d.h"

namespace pelkor {

void TraceImageTrans(DrawingSurface&, const Board&, Program&) {}

}  // namespace pelkor
