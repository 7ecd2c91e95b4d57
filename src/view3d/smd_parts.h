// The SMD discrete-part pictures of the pseudo-3D view, branches of
// TraceImageTrans: the anchor (x, y), the orientation R and the record's
// face F (0: only the dark-green body area, seen through the board).
#pragma once

#include "platform/drawing_surface.h"

namespace pelkor {

struct Program;

// SOT23 transistor (K 12) or LED (K 14).
void TraceImageTransSOT23(DrawingSurface& im, const Program& p, double x, double y, int R, int K, int F);
// 1206 LED (kind 13).
void TraceImageLED1206(DrawingSurface& im, const Program& p, double x, double y, int R, int F);
// KTE transistor (kind 15).
void TraceImageTransKTE(DrawingSurface& im, const Program& p, double x, double y, int R, int F);

}  // namespace pelkor
