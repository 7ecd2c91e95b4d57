/*
 * Draws every single-in-line part on one board face as a capsule of shaded chords, with a white
 * dot on its anchor. TraceImageSIL must first set the angle step and the shade step in p.view from
 * the zoom, because BalayageSIL reads both. The shade climbs from 0 until it reaches 97.
 */
#include "program/program.h"
#include "view3d/ic_pictures.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

constexpr double kRayonSIL = 2.5;
constexpr float kCapSIL = 97;

// Channels below 0 (the shade passes 97 by up to one step at Zoom 0.5) are
// clamped by rgbRound.
VbColor CouleurSIL(float v)
{
    const double s = v;
    return rgbRound(254 - s, 156 - s, 97 - s);
}

}  // namespace

void BalayageSIL(DrawingSurface& im, const Program& p, const IcPart& d)
{
    // An 8-pin part gives L = 70, so the capsule runs 70 points from the anchor in the direction R
    // names.
    const double X = d.x, Y = d.y, L = 10.0 * d.pins - 10, r = kRayonSIL;
    float v = 0;
    const ShadeRule regle{kCapSIL, p.view.PasDegrade};
    chordSweep(p.view.PasAngle, v, regle, [&](double a, float s) {
        switch (d.orientation) {
        case OrientLeft: capsuleChord(im, Axis::Horizontal, X - L, X, Y, r, a, 0, CouleurSIL(s)); break;
        case OrientUp: capsuleChord(im, Axis::Vertical, Y - L, Y, X, r, a, 0, CouleurSIL(s)); break;
        case OrientRight: capsuleChord(im, Axis::Horizontal, X, X + L, Y, r, a, 0, CouleurSIL(s)); break;
        case OrientDown: capsuleChord(im, Axis::Vertical, Y, Y + L, X, r, a, 0, CouleurSIL(s)); break;
        default: break;
        }
    });
}

namespace {

void CylindreSIL(DrawingSurface& im, const Program& p, const IcPart& d)
{
    BalayageSIL(im, p, d);
    const double X = d.x, Y = d.y;
    im.setForeColor(kWhite);
    im.setFillColor(kWhite);
    im.setFillStyle(kFillSolid);
    im.circle(X, Y, 1, kWhite);
}

}  // namespace

void TraceImageSIL(DrawingSurface& image1, const Board& board, Program& p, int Fa)
{
    // At Zoom 2 the step is 0.01 rad, which gives about 315 chords, and the shade climbs by 0.5
    // until it stops at 97.
    p.view.PasAngle = 0.02 / p.view.Zoom;
    p.view.PasDegrade = float(1 / p.view.Zoom);
    for (int32_t k = 1; k < board.NbDip; ++k) {
        const IcPart& d = board.TabDip[size_t(k)];
        if (d.function == FunctionSil && d.face == Fa)
            CylindreSIL(image1, p, d);
    }
}

}  // namespace pelkor
