// Draws a footprint figure on a screen picture (or any drawing surface) in
// one colour. Shapes take the surface's draw mode, draw width and fill as the
// caller left them; texts are written with TraceTexteRotation in "Arial" in
// the surface's fore colour, at `zoom` times their size in board points.
#pragma once

#include "footprints/figure.h"
#include "platform/drawing_surface.h"

namespace pelkor {

void DrawFigure(DrawingSurface& surface, const Figure& figure, VbColor c, double zoom);

} // namespace pelkor
