/*
 * Draws connector pictures in the pseudo-3D view. TraceImageConnecteur draws a screw terminal
 * block when the tool pitch PasConnecteur is 20 or more, and a pin header otherwise. Both shade
 * the body in strips with step 4 written into p.view.PasDegrade. Both then mark each round pad
 * strictly inside the rectangle: as a screw on the block, as a pin tip on the header. A screw goes
 * through TraceVis, which writes 0.3 into p.view.PasDegrade, so after a block with pads the stored
 * step is no longer the body's 4.
 */
#include <algorithm>
#include <cmath>

#include "program/program.h"
#include "view3d/discrete_pictures.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

constexpr int kPasBornier = 20;  // pitches from here on are screw terminal blocks
constexpr float kCapCorps = 128;
constexpr float kCapCreux = 180;
constexpr float kPasConnecteurDegrade = 4;
constexpr double kRayonVis = 5;
constexpr double kLargeurBandeMax = 8;
constexpr VbColor kContour = 0xC0C0C0;
constexpr VbColor kBoutBroche = 0xC0FFFF;

// Calls f(x, y) for every round pad strictly inside the rectangle, in index
// order, whatever its face.
template <class F>
void PourPastillesDedans(const Board& b, int32_t Xn, int32_t Yn, int32_t Xnf, int32_t Ynf, F&& f)
{
    // Pads are read from index 1, and a pad lying on the rectangle's border does not count as
    // inside.
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        if (Xn < r.x && r.x < Xnf && Yn < r.y && r.y < Ynf)
            f(double(r.x), double(r.y));
    }
}

void Bornier(DrawingSurface& im, const Board& b, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
             int32_t Ynf)
{
    float v = 0;
    p.view.PasDegrade = kPasConnecteurDegrade;
    stripsDown(im, Xn, Xnf, Yn, int64_t(Ynf) - 1, v, ShadeRule{kCapCorps, p.view.PasDegrade, true},
               [](float s) { return rgbRound(128 - double(s), 180 - double(s) / 2, 180 - double(s) / 2); });
    const double larg = std::abs(double(Xnf) - Xn), haut = std::abs(double(Ynf) - Yn);
    // The light and dark bands run along the longer sides. Their width is a fifth of the shorter
    // side, capped at 8, so a 100 by 30 block gets bands 6 wide.
    if (larg > haut) {
        const double w = std::min(haut / 5, kLargeurBandeMax);
        im.filledBox(Xn, Yn, Xnf, Yn + w, rgbRound(180, 240, 240));
        im.filledBox(Xn, Ynf - w, Xnf, Ynf, rgbRound(40, 80, 80));
    } else {
        const double w = std::min(larg / 5, kLargeurBandeMax);
        im.filledBox(Xn, Yn, Xn + w, Ynf, rgbRound(160, 220, 220));
        im.filledBox(Xnf - w, Yn, Xnf, Ynf, rgbRound(40, 80, 80));
    }
    im.box(Xn, Yn, Xnf, Ynf, kContour);
    // Black bottom and right edges; the bottom one reaches one pixel past Xnf.
    im.line(Xn, Ynf, double(Xnf) + 1, Ynf, kBlack);
    im.line(Xnf, Yn, Xnf, Ynf, kBlack);
    PourPastillesDedans(b, Xn, Yn, Xnf, Ynf, [&](double x, double y) {
        TraceImageDisque(im, p, x, y, kRayonVis);
        im.circle(x, y, 5, 0x808080);
        im.circle(x, y, 5.2, 0x606060);
        im.circle(x, y, 5.4, 0x606060);
        im.circle(x, y, 5.6, 0xB0A0A0);
    });
}

void Barrette(DrawingSurface& im, const Board& b, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
              int32_t Ynf)
{
    float v = 0;
    p.view.PasDegrade = kPasConnecteurDegrade;
    stripsDown(im, Xn, Xnf, Yn, int64_t(Ynf) - 1, v, ShadeRule{kCapCorps, p.view.PasDegrade, true},
               [](float s) { return rgbRound(180 - double(s) / 2, 180 - double(s) / 2, 128 - double(s)); });
    // The hollow restarts its shade at 128, is inset by 3 on every side and has cap 180.
    v = 128;
    p.view.PasDegrade = kPasConnecteurDegrade;
    stripsDown(im, double(Xn) + 3, double(Xnf) - 3, int64_t(Yn) + 3, int64_t(Ynf) - 4, v,
               ShadeRule{kCapCreux, p.view.PasDegrade, true},
               [](float s) { return rgbRound(s, s, double(s) / 2); });
    im.box(double(Xn) + 3, double(Yn) + 3, double(Xnf) - 3, double(Ynf) - 3, kContour);
    PourPastillesDedans(b, Xn, Yn, Xnf, Ynf, [&](double x, double y) {
        // Each pin tip is a 2 by 2 box around the pad centre.
        im.filledBox(x - 1, y - 1, x + 1, y + 1, kBoutBroche);
    });
}

}  // namespace

void TraceImageConnecteur(DrawingSurface& image1, const Board& board, Program& p, int32_t Xn,
                          int32_t Yn, int32_t Xnf, int32_t Ynf)
{
    if (p.tools.PasConnecteur >= kPasBornier)
        Bornier(image1, board, p, Xn, Yn, Xnf, Ynf);
    else
        Barrette(image1, board, p, Xn, Yn, Xnf, Ynf);
}

void TraceImageDisque(DrawingSurface& image1, Program& p, double x, double y, double r)
{
    // TraceVis writes 0.3 into the step it takes by reference, which here is p.view.PasDegrade.
    TraceVis(image1, x, y, r, 1, 0xE0E0E0, p.view.PasDegrade);
}

}  // namespace pelkor
