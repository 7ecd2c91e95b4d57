/*
 * Builds printer scale maps for drawing in board points or device pixels. Each placement saves the
 * printer's map on construction and restores it on destruction, so scopes must nest. Pen widths
 * and pixel positions are rounded into the printer's integer ranges.
 */
#include "print3d/placement.h"

#include <algorithm>
#include <cmath>

#include "program/print_state.h"

namespace pelkor {

namespace {

constexpr double kTwipsParPouce = 1440;

// The scale map that puts user value u on device pixel (origin + factor u).
ScaleMap Lineaire(const ScaleMap& base, const DrawingSurface& s, double factor, double originX,
                  double originY)
{
    ScaleMap m = base;
    m.left = 0;
    m.top = 0;
    m.fx = factor;
    m.fy = factor;
    m.shiftX = -originX;
    m.shiftY = -originY;
    // A factor of 0 keeps the width and height of the saved map.
    if (factor != 0) {
        m.width = s.pixelWidth() / factor;
        m.height = s.pixelHeight() / factor;
    }
    return m;
}

}  // namespace

PlacementImage::PlacementImage(Printer& printer, double F, double OX, double OY)
    : printer_(printer), saved_(printer.scaleMap())
{
    // Example: 600 dpi is 600/1440 ≈ 0.417 pixels per twip, so F 2 maps one board point to about
    // 0.833 pixels.
    const double pixelsParTwip = printer.logicalDpi() / kTwipsParPouce;
    printer.setScaleMap(
        Lineaire(saved_, printer, F * pixelsParTwip, OX * pixelsParTwip, OY * pixelsParTwip));
}

PlacementImage::~PlacementImage() { printer_.setScaleMap(saved_); }

PlacementPixels::PlacementPixels(Printer& printer) : printer_(printer), saved_(printer.scaleMap())
{
    printer.setScaleMap(Lineaire(saved_, printer, 1, 0, 0));
}

PlacementPixels::~PlacementPixels() { printer_.setScaleMap(saved_); }

int Plume(double width)
{
    // A NaN width gives the thinnest pen.
    if (std::isnan(width))
        return 1;
    return int(std::clamp(std::nearbyint(width), 1.0, 32767.0));
}

int PlumeImage(double F, double FacteurPlume, double k) { return Plume(k * F / FacteurPlume); }

int32_t PixelPlacement(double origin, double scale, double u)
{
    return ArrondiBorne32(origin + scale * u);
}

}  // namespace pelkor
