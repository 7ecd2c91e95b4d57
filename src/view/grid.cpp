/*
 * Computes the grid step in pixels and draws the grid in two ways. TraceGrille paints it over the
 * whole picture into the persistent background layer, where it survives clears. TraceGrilleCadre
 * draws it only on the screen layer, over a rectangle snapped outward to blocks of four grid steps
 * around the edit frame. Both shade every fourth line darker through LineGrid.
 */
#include "view/grid.h"

#include <algorithm>
#include <cmath>

#include "platform/tarvex32.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/screen_mapping.h"

namespace pelkor {

namespace {

constexpr int32_t kMinGridPixels = 5;
constexpr double kTwipsPerGridUnit = 6;
constexpr int kGridMinorGrey = 230, kGridMajorGrey = 210;
constexpr int kFrameMinorGrey = 240, kFrameMajorGrey = 224;
constexpr int kMajorEvery = 4;
constexpr int kBlockSteps = 4;

}  // namespace

int32_t PasGrillePixels(double zoom, int pasGrille)
{
    const double s = zoom * pasGrille;
    // Zoom 0.5 with PasGrille 8 gives 4, raised to 5; zoom 2 gives 16.
    return s < kMinGridPixels ? kMinGridPixels : ArrondiPixel(s);
}

void TraceGrille(Picture& image1, const Program& p)
{
    const int32_t s = PasGrillePixels(p.view.Zoom, p.view.PasGrille);
    const double twips = TwipsParPixel(image1);
    // The picture size passes through twips into units of 6 twips, the coordinates LineGrid is
    // given here.
    const int32_t w = ArrondiPixel(image1.pixelWidth() * twips / kTwipsPerGridUnit);
    const int32_t h = ArrondiPixel(image1.pixelHeight() * twips / kTwipsPerGridUnit);
    image1.cls();
    image1.setPersistent(true);
    // This second clear, made with persistent mode on, empties the background layer before the new
    // grid goes into it.
    image1.cls();
    LineGrid(image1, 0, 0, w, h, s, kGridMinorGrey, kGridMajorGrey, kMajorEvery);
    image1.setPersistent(false);
    image1.setDrawStyle(kDrawStyleSolid);
}

RectanglePixels RectangleGrilleCadre(const Program& p)
{
    const double zoom = p.view.Zoom;
    const double ox = p.view.OrigineVueX, oy = p.view.OrigineVueY;
    const double g = double(kBlockSteps) * p.view.PasGrille;
    const RectangleReel& f = p.viewLinks.CadreEdition;
    RectanglePixels r;
    // A step of zero, a negative one or NaN returns the all-zero rectangle and avoids dividing by
    // g.
    if (!(g > 0))
        return r;
    // Left and top are cut down to a block start. With PasGrille 10, g is 40: an edge at 95 gives
    // Int(2.375) = 2, so left is zoom x 80.
    r.left = ArrondiPixel(zoom * g * Int((ox + f.x1) / g));
    r.top = ArrondiPixel(zoom * g * Int((oy + f.y1) / g));
    // Right and bottom are rounded, then pushed out one more block: an edge at 170 gives 4.25,
    // rounded to 4, plus 1, so zoom x 200.
    r.right = ArrondiPixel(zoom * g * (roundHalfEven((ox + f.x2) / g) + 1));
    // The bottom is held in 16 bits: clamp rather than wrap.
    r.bottom = std::clamp(ArrondiPixel(zoom * g * (roundHalfEven((oy + f.y2) / g) + 1)), -32768,
                          32767);
    return r;
}

void TraceGrilleCadre(Picture& image1, Program& p)
{
    const int32_t s = PasGrillePixels(p.view.Zoom, p.view.PasGrille);
    // Must come before RectangleGrilleCadre, which reads the view origin this call sets.
    OrigineDepuisEchelle(image1, p.view);
    const RectanglePixels r = RectangleGrilleCadre(p);
    image1.setMousePointer(MousePointers::Hourglass);
    LineGrid(image1, r.left, r.top, r.right, r.bottom, s, kFrameMinorGrey, kFrameMajorGrey,
             kMajorEvery);
    image1.setDrawStyle(kDrawStyleSolid);
    image1.setMousePointer(MousePointers::Default);
}

}  // namespace pelkor
