/*
 * Draws each D-sub connector in pseudo-3D: the insulator and its pins, two mounting holes, then
 * the shaded shell and its collar on top. Every shape is given as offsets of the picture facing
 * right, turned about pin 1 by CadreImage. The grey light lines are the exception: they are placed
 * per orientation in board coordinates. The shell gradient writes its step 4 into
 * p.view.PasDegrade, and the value stays there after the call.
 */
#include <initializer_list>

#include "footprints/orientation.h"
#include "footprints/pin_positions.h"
#include "program/program.h"
#include "view3d/picture_frame.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

// Fill of the two mounting holes.
constexpr VbColor kTrou = 0x808080;

struct Segment {
    double x1, y1, x2, y2;
};

// The grey lines on the insulator faces that look up or left on the screen,
// before and after the pins; they do not turn with the connector.
void Lignes(DrawingSurface& im, const Program& p, const CadreImage& f, double L, bool apres)
{
    const double x = f.x(), y = f.y();
    // Only Right and Up have lines before the pins; Down and Left draw theirs only after.
    std::initializer_list<Segment> avant39 = {{x - 10, y + 15, x + L + 5, y + 15}};
    std::initializer_list<Segment> apres39 = {{x + L + 5, y - 10, x + L + 20, y - 10},
                                              {x + L + 5, y - 10, x + L + 5, y + 15},
                                              {x - 25, y - 10, x - 25, y + 30},
                                              {x - 25, y - 10, x - 10, y - 10}};
    std::initializer_list<Segment> apres40 = {{x - 30, y - 25, x + 10, y - 25},
                                              {x - 15, y + L + 5, x + 10, y + L + 5}};
    std::initializer_list<Segment> apres37 = {{x - L - 20, y - 30, x - L - 20, y + 10},
                                              {x + 10, y - 15, x + 10, y + 10}};
    std::initializer_list<Segment> avant38 = {{x + 15, y - L - 5, x + 15, y + 10}};
    std::initializer_list<Segment> apres38 = {{x + 30, y - L - 20, x - 10, y - L - 20},
                                              {x + 15, y + 10, x - 10, y + 10},
                                              {x - 10, y - L - 20, x - 10, y - L - 5},
                                              {x - 10, y + 10, x - 10, y + 25}};
    std::initializer_list<Segment> aucune = {};
    std::initializer_list<Segment> lignes = aucune;
    switch (f.R()) {
    case OrientRight: lignes = apres ? apres39 : avant39; break;
    case OrientDown: lignes = apres ? apres40 : aucune; break;
    case OrientLeft: lignes = apres ? apres37 : aucune; break;
    case OrientUp: lignes = apres ? apres38 : avant38; break;
    default: break;
    }
    // For an orientation outside 37..40 the list stays empty and nothing is drawn.
    for (const Segment& s : lignes)
        im.line(s.x1, s.y1, s.x2, s.y2, p.colours.CouleurGris);
}

void IsolantEtBroches(DrawingSurface& im, const Program& p, const CadreImage& f, int M, double L)
{
    const VbColor gris = p.colours.CouleurGris;
    // Three black boxes: a long one from -25 to L + 20 along, between 15 and 30 across, and a
    // block at each end reaching from -10 to 30 across.
    f.boite(im, -25, 30, L + 20, 15, kBlack);
    f.boite(im, -25, 30, -10, -10, kBlack);
    f.boite(im, L + 20, 30, L + 5, -10, kBlack);
    // The pins are drawn over the lines that come before them; the lines that come after are drawn
    // over the pins.
    Lignes(im, p, f, L, false);
    // Each pin runs from its pad (row 1 at 0 across, row 2 at 10) to the
    // insulator at 20, a white core down its middle.
    for (const PinPad& pin : SubDPins(OrientRight, M, 0, 0)) {
        const double c = pin.centre.x;
        if (pin.row == 0) {
            f.boite(im, c - 1, 20, c + 1, 0, gris);
            f.boite(im, c - 0.25, 20, c + 0.25, 0, kWhite);
        } else {
            f.boite(im, c + 1, 10, c - 1, 20, gris);
            f.boite(im, c + 0.25, 10, c - 0.25, 20, kWhite);
        }
    }
    Lignes(im, p, f, L, true);
}

// The shell's gradient runs in screen order whatever the orientation.
void DegradeCoque(DrawingSurface& im, Program& p, const CadreImage& f, double L)
{
    // The strips cover 20 to 50 across in 31 rows one point thick. Strip k has shade 4 k, so the
    // last is 120 and the clamp at 128 is never reached. The colours run from (240, 240, 128) to
    // (180, 180, 8).
    float v = 0;
    p.view.PasDegrade = 4;
    const ShadeRule regle{128, p.view.PasDegrade, true};
    const auto couleur = [](float s) {
        const double d = s;
        return rgbRound(240 - d / 2, 240 - d / 2, 128 - d);
    };
    const double x = f.x(), y = f.y();
    switch (f.R()) {
    case OrientRight: stripsDown(im, x - 6, x + L, y + 20, y + 50, v, regle, couleur); break;
    case OrientDown: stripsAcross(im, y - 6, y + L, x - 50, x - 20, 1, v, regle, couleur); break;
    case OrientLeft: stripsDown(im, x + 6, x - L, y - 50, y - 20, v, regle, couleur); break;
    case OrientUp: stripsAcross(im, y + 6, y - L, x + 20, x + 50, 1, v, regle, couleur); break;
    default: break;
    }
}

void CoqueEtCollerette(DrawingSurface& im, Program& p, const CadreImage& f, double L)
{
    // The gradient comes first, so the collar bands below are drawn over it.
    DegradeCoque(im, p, f, L);
    if (f.R() < OrientLeft || f.R() > OrientDown)
        return;
    const VbColor bronze = rgbRound(180, 180, 40), clair = rgbRound(255, 255, 128);
    const bool inverse = f.R() == OrientDown || f.R() == OrientUp;
    // Two bands at the outer edge, 48 to 50 across, with light and bronze swapped for Down and Up.
    // Then come a dark line at 19 to 20 and light edges at both ends of the shell.
    f.boite(im, -6, 50, L, 49, inverse ? clair : bronze);
    f.boite(im, -6, 49, L, 48, inverse ? bronze : clair);
    f.boite(im, -6, 19, L, 20, rgbRound(140, 140, 20));
    f.boite(im, -6, 50, -5, 20, rgbRound(255, 255, 80));
    f.boite(im, -5, 50, -4, 20, rgbRound(220, 220, 60));
    f.boite(im, L, 50, L - 1, 20, rgbRound(255, 255, 80));
    f.boite(im, L - 1, 50, L - 2, 20, rgbRound(220, 220, 60));
    // A bronze band and a light line run along the insulator, 30 to 34 across.
    f.boite(im, -25, 30, L + 20, 33, bronze);
    f.boite(im, -25, 33, L + 20, 34, clair);
}

}  // namespace

void TraceImageUneSubD(DrawingSurface& image1, Program& p, int R, int M, double Xn, double Yn)
{
    // Offsets of the picture facing right, turned about pin 1.
    const CadreImage f = CadreImage::FaceADroite(R, Xn, Yn);
    const bool valide = f.R() >= OrientLeft && f.R() <= OrientDown;
    const double L = SubDLength(M);
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    if (valide)
        IsolantEtBroches(image1, p, f, M, L);
    // Holes at -20 and L + 15 along, 5 across, radius 3, filled with kTrou under the solid fill
    // style and drawn in white.
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kTrou);
    if (valide) {
        f.cercle(image1, -20, 5, 3, kWhite);
        f.cercle(image1, L + 15, 5, 3, kWhite);
    }
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    if (valide)
        CoqueEtCollerette(image1, p, f, L);
}

void TraceImageSubD(DrawingSurface& image1, const Board& board, Program& p)
{
    // Index 0 of TabSubD is skipped; entries 1 to NbSubD - 1 are drawn.
    for (int32_t i = 1; i < board.NbSubD; ++i) {
        const SubDConnector& s = board.TabSubD[size_t(i)];
        TraceImageUneSubD(image1, p, s.orientation, s.pins, s.x, s.y);
    }
}

}  // namespace pelkor
