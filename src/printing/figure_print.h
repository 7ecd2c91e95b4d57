// Prints a footprint figure through the print mapping: board point (u, v) at
// (OX + F u, OY + F v) in the printer's scale, a radius r as F r, unrounded.
// The printed twin of DrawFigure: the printed footprints take the screen's
// geometry and differ only in the surface and the mapping. Shapes take the
// printer's draw mode, draw width and fill as the caller left them. Text
// shapes are left out: printed labels go through the printer-pixel mapping
// of their own routines.
#pragma once

#include "footprints/figure.h"
#include "platform/drawing_surface.h"

namespace pelkor {

void ImprimeFigure(DrawingSurface& printer, const Figure& figure, VbColor c, double F, double OX,
                   double OY);

} // namespace pelkor
