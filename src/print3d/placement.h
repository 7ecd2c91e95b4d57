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
#include "view3d/shading.h"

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

// The pen of a picture: k board points wide on paper, nearest(k F /
// FacteurPlume) printer pixels, kept as Plume keeps it.
int PlumeImage(double F, double FacteurPlume, double k = 1);

// A stack of circles on (x, y): for r = first To last Step -d (r advanced by
// repeated addition), the fill colour and the circle of radius r (board
// points, scaled by the placement) in colour(v), then the shade update.
// With a solid fill the stack is a disc darkening (or lightening) toward
// its centre; with a transparent one it is a set of rings.
template <class Colour>
void circleStack(DrawingSurface& s, double x, double y, double first, double last, double d,
                 float& v, const ShadeRule& rule, Colour&& colour)
{
    stripsAlong(first, last, -d, v, rule, [&](double r, float shade) {
        const VbColor c = colour(shade);
        s.setFillColor(c);
        s.circle(x, y, r, c);
    });
}

// A printer-pixel position of the pixel placement, rounded half to even
// and kept inside 32 bits.
int32_t PixelPlacement(double origin, double scale, double u);

}  // namespace pelkor
