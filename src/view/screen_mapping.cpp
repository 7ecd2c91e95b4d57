/*
 * Sets up the board picture's user scale and maps board points to device pixels. SetBoardScale
 * derives the scale from Zoom and the picture's pixel size, placing the origin on a multiple of 10
 * points near the middle, then OrigineDepuisEchelle copies that origin into OrigineVueX/Y. PixelX,
 * PixelY and TaillePixels read that shared ViewState, so they only match the picture once the
 * scale has been set. ArrondiPixel is the single rounding and clamping rule behind every pixel
 * value. PrepareImage3 readies the hidden text picture.
 */
#include "view/screen_mapping.h"

#include <algorithm>
#include <cmath>

#include "platform/vb_numerics.h"

namespace pelkor {

namespace {

constexpr double kPixelLimit = double(1 << 30);
constexpr double kMinFormWidthTwips = 8000;
constexpr double kMinFormHeightTwips = 4000;
constexpr VbColor kGrisImage3 = 0xC0C0C0;

// -10 x N(extent / 20) in 16-bit arithmetic; false when it does not fit.
bool OrigineCentree(double extent, double& scaleStart)
{
    // Both conversions must fit 16 bits; a failure leaves scaleStart unchanged.
    int16_t n = 0, tens = 0;
    if (!tryCInt(extent / 20.0, n) || !tryCInt(-10.0 * n, tens))
        return false;
    scaleStart = tens;
    return true;
}

}  // namespace

void PrepareImage3(Picture& image3)
{
    image3.setBackColor(kBlack);
    image3.setForeColor(kWhite);
    image3.setFillStyle(kFillSolid);
    image3.setFillColor(kGrisImage3);
    image3.setPersistent(true);
    // Clears last, so the clear uses the black background and empties the persistent layer just
    // switched on.
    image3.cls();
}

void Image1_Resize(Picture& image1, ViewState& view, double formWidthTwips, double formHeightTwips)
{
    // Both comparisons are strict, so a window exactly 8000 twips wide is ignored too.
    if (!(formWidthTwips > kMinFormWidthTwips && formHeightTwips > kMinFormHeightTwips))
        return;
    SetBoardScale(image1, view);
}

void SetBoardScale(Picture& image1, ViewState& view, bool wholePoints)
{
    // The negated test also rejects NaN, because NaN > 0 is false.
    if (!(view.Zoom > 0) || !std::isfinite(view.Zoom))
        return;
    float width = float(image1.pixelWidth() / view.Zoom);
    float height = float(image1.pixelHeight() / view.Zoom);
    if (wholePoints) {
        width = float(roundHalfEven(width));
        height = float(roundHalfEven(height));
    }
    double left = 0, top = 0;
    // With 800 pixels at Zoom 2, width is 400 points, 400/20 = 20, so left = -200 and OrigineVueX
    // = 200; point 0 then lands on pixel 2 x 200 = 400, the middle.
    if (!OrigineCentree(width, left) || !OrigineCentree(height, top))
        return;
    if (wholePoints && width > 0 && height > 0)
        image1.setScale(left, top, width, height);
    else
        image1.setZoomScale(view.Zoom, left, top);
    // Must follow the scale change, because it reads the origin back from the picture.
    OrigineDepuisEchelle(image1, view);
}

void Image1_Paint(Picture& image1, ViewState& view)
{
    image1.restoreBackground();
    view.ImagePeinte = 0;
}

void OrigineDepuisEchelle(const DrawingSurface& image1, ViewState& view)
{
    view.OrigineVueX = float(-image1.scaleLeft());
    view.OrigineVueY = float(-image1.scaleTop());
}

int32_t ArrondiPixel(double v)
{
    // NaN maps to 0; with halves to even, 2.5 gives 2 and 3.5 gives 4.
    if (std::isnan(v))
        return 0;
    return int32_t(std::clamp(roundHalfEven(v), -kPixelLimit, kPixelLimit));
}

int32_t PixelX(const ViewState& view, double x)
{
    return ArrondiPixel(view.Zoom * (double(view.OrigineVueX) + x));
}

int32_t PixelY(const ViewState& view, double y)
{
    return ArrondiPixel(view.Zoom * (double(view.OrigineVueY) + y));
}

int32_t TaillePixels(double zoom, double size)
{
    return ArrondiPixel(zoom * size);
}

double TwipsParPixel(const DrawingSurface& surface)
{
    // A zero or negative dpi falls back to 96, giving 1440 / 96 = 15 twips per pixel.
    const int dpi = surface.logicalDpi() > 0 ? surface.logicalDpi() : 96;
    return 1440.0 / dpi;
}

}  // namespace pelkor
