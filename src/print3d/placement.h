// The two placements of the printed pseudo-3D picture. The print placement
// puts board point (u, v) at OX + F u, OY + F v twips; while a
// PlacementImage lives, the printer's user scale is that placement, so the
// pictures give board points to the printer and to the shading primitives
// (whose strip loops then skip what lies off the page). The printed
// footprints draw in twips: call them outside such a scope.
#pragma once

#include <cstdint>

#include "platform/drawing_surface.h"
#include "platform/printer.h"

namespace pelkor {

class PlacementImage {
public:
    PlacementImage(Printer& printer, double F, double OX, double OY);
    ~PlacementImage();
    PlacementImage(const PlacementImage&) = delete;
    PlacementImage& operator=(const PlacementImage&) = delete;

private:
    Printer& printer_;
    ScaleMap saved_;
};

// While alive, the printer's user scale is its own device pixels (for the
// boxes of the polygonal board edges, given in printer pixels).
class PlacementPixels {
public:
    explicit PlacementPixels(Printer& printer);
    ~PlacementPixels();
    PlacementPixels(const PlacementPixels&) = delete;
    PlacementPixels& operator=(const PlacementPixels&) = delete;

private:
    Printer& printer_;
    ScaleMap saved_;
};

// A pen width in printer pixels from a real width: rounded half to even and
// kept in 1..32767 (a printer pen is never thinner than one pixel, and a
// huge width must not abort the page).
int Plume(double width);

// A printer-pixel position of the pixel placement, rounded half to even
// and kept inside 32 bits.
int32_t PixelPlacement(double origin, double scale, double u);

}  // namespace pelkor
