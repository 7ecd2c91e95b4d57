// Pieces shared by the IC pictures of the pseudo-3D view.
#pragma once

#include <cstdint>

#include "platform/drawing_surface.h"

namespace pelkor {

struct Program;

// The pin-1 dot: a white disc of radius 1, drawn solid; leaves the fill
// style transparent and the fill colour white.
void PointBlanc(DrawingSurface& image1, double x, double y);

// The PLCC picture of an IC of M pins (44 or more) with its reference point
// at (X, Y): framed grey body, pins on four sides, dot. Nothing for an
// orientation outside 37..40.
void ImagePLCC(DrawingSurface& image1, Program& p, int R, int M, double X, double Y);

}  // namespace pelkor
