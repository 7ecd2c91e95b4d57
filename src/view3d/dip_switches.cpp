/*
 * Draws DIP switches in the pseudo-3D view. TraceImageInterDip takes each DIP record from index 1
 * that is a DIP switch and is through-hole or on face Fa. For the four orientations OrientLeft to
 * OrientDown it shades the red body with DegradeInter, outlines it with ContourInter and places
 * the levers with Leviers. It then numbers the positions and writes ON through
 * TraceImageInterDILNum. The pitch is 5 when the smd value is -1 and 10 otherwise, and there are M
 * / 2 levers for M pins.
 */
#include <algorithm>
#include <string>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/text_rotation.h"
#include "view3d/ic_pictures.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

constexpr float kCapInter = 127;
constexpr float kPasInter = 2;

VbColor RougeCorps(float v)
{
    const double s = v;
    return rgbRound(255 - s / 2, 64 - s / 2, 64 - s / 2);
}

// The body's outline and its dark bottom and right edges.
void ContourInter(DrawingSurface& im, int R, double X, double Y, double LD, double h, double E)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    switch (R) {
    // Each case spans from E back along the rows to h beyond them, and LD + 2 across, the same
    // area DegradeInter fills with strips.
    case OrientLeft: x1 = X - E; y1 = Y - 2; x2 = X + h; y2 = Y + LD + 2; break;
    case OrientUp: x1 = X - LD - 2; y1 = Y - E; x2 = X + 2; y2 = Y + h; break;
    case OrientRight: x1 = X - h; y1 = Y - LD - 2; x2 = X + E; y2 = Y + 2; break;
    default: x1 = X - 2; y1 = Y - h; x2 = X + LD + 2; y2 = Y + E; break;
    }
    im.box(x1, y1, x2, y2, rgbRound(255, 127, 127));
    // The corners are sorted first because the four orientations give them in different orders.
    const double gauche = std::min(x1, x2), droite = std::max(x1, x2);
    const double haut = std::min(y1, y2), bas = std::max(y1, y2);
    im.line(gauche, bas, droite, bas, rgbRound(32, 0, 0));
    im.line(droite, haut, droite, bas, rgbRound(32, 0, 0));
}

void Levier(DrawingSurface& im, int R, double u, double c)
{
    // A lever is a 4 by 10 slot centred at x = u, y = c facing left or right, and at x = c, y = u
    // otherwise. Its lighter half is on the -c side, except facing right where it is on the +c
    // side.
    const VbColor g127 = grey(127), g180 = grey(180), g200 = grey(200), g230 = grey(230);
    switch (R) {
    case OrientLeft:
        im.filledBox(u - 2, c - 5, u + 2, c + 5, g200);
        im.box(u - 2, c - 5, u + 2, c + 5, kWhite);
        im.line(u - 2, c - 5, u - 2, c + 5, g127);
        im.filledBox(u - 2, c - 5, u + 2, c, g230);
        im.box(u - 2, c - 5, u + 2, c, g180);
        im.line(u + 2, c - 5, u - 2, c - 5, kWhite);
        im.line(u - 2, c - 5, u - 2, c, kWhite);
        break;
    case OrientRight:
        im.filledBox(u - 2, c - 5, u + 2, c + 5, g200);
        im.box(u - 2, c - 5, u + 2, c + 5, g127);
        im.filledBox(u - 2, c, u + 2, c + 5, g230);
        im.line(u + 2, c - 5, u + 2, c, kWhite);
        im.box(u - 2, c, u + 2, c + 5, kWhite);
        im.line(u + 2, c, u + 2, c + 5, g127);
        im.line(u - 2, c + 5, u + 2, c + 5, g127);
        break;
    default:  // 38 and 40: the slot lies across x
        im.filledBox(c - 5, u - 2, c + 5, u + 2, g200);
        im.box(c - 5, u - 2, c + 5, u + 2, kWhite);
        im.line(c - 5, u - 2, c + 5, u - 2, g127);
        im.filledBox(c - 5, u - 2, c, u + 2, g230);
        im.box(c - 5, u - 2, c, u + 2, g180);
        im.line(c - 5, u + 2, c - 5, u - 2, kWhite);
        im.line(c - 5, u - 2, c, u - 2, kWhite);
        break;
    }
}

int32_t Ancre(double v)
{
    // Rounds half to even and clamps to the int32_t range before the cast, so an out-of-range
    // coordinate converts to a bound.
    return int32_t(std::clamp(roundHalfEven(v), -2147483648.0, 2147483647.0));
}

void Texte(DrawingSurface& im, const std::string& text, int16_t angle, double size, double x, double y)
{
    TraceTexteRotation(im, text, angle, "Arial", size, 0, 0, 0, 0, 0, Ancre(x), Ancre(y));
}

}  // namespace

// A DC of -1 gives pitch 5; any other value gives 10.
double PasInter(int DC) { return DC == -1 ? 5 : 10; }

void DegradeInter(DrawingSurface& im, Program& p, int R, double X, double Y, double LD, double P,
                  int M, double pas)
{
    // h is half a pitch and E is half of P times (M - 1): P = 10 and M = 8 give h = 5 and E = 35.
    const double h = P / 2, E = P * (M - 1) / 2;
    float v = 0;
    // The step 2 is written to p.view.PasDegrade and read back into the rule, so the shared value
    // and the rule agree.
    p.view.PasDegrade = kPasInter;
    const ShadeRule regle{kCapInter, p.view.PasDegrade};
    switch (R) {
    case OrientLeft:
        // Each strip is a line of zero thickness across the body, from h on one side to E on the
        // other, stepped by pas along the rows; the caller passes 1 / Zoom.
        stripsAlong(Y - 2, Y + LD + 2, pas, v, regle,
                    [&](double q, float s) { im.filledBox(X + h, q, X - E, q, RougeCorps(s)); });
        break;
    case OrientUp:
        stripsAlong(X - LD - 2, X + 2, pas, v, regle,
                    [&](double q, float s) { im.filledBox(q, Y + h, q, Y - E, RougeCorps(s)); });
        break;
    case OrientRight:
        stripsAlong(Y - LD - 2, Y + 2, pas, v, regle,
                    [&](double q, float s) { im.filledBox(X - h, q, X + E, q, RougeCorps(s)); });
        break;
    case OrientDown:
        // Facing down, the sweep ends at LD + 1 and each strip is one unit wide, unlike the other
        // three cases.
        stripsAlong(X - 2, X + LD + 1, pas, v, regle,
                    [&](double q, float s) { im.filledBox(q, Y - h, q + 1, Y + E, RougeCorps(s)); });
        break;
    default: break;
    }
}

void Leviers(DrawingSurface& im, int R, int M, double X, double Y, double LD, double P)
{
    // n runs from 1 to M / 2 by 1, so 8 pins give levers at offsets 0, P, 2P and 3P; with an odd
    // count the half is dropped.
    forStep<double>(1, M / 2.0, 1, [&](double n) {
        const double d = P * (n - 1);
        switch (R) {
        case OrientLeft: Levier(im, R, X - d, Y + LD / 2); break;
        case OrientUp: Levier(im, R, Y - d, X - LD / 2); break;
        case OrientRight: Levier(im, R, X + d, Y - LD / 2); break;
        default: Levier(im, R, Y + d, X + LD / 2); break;
        }
    });
}

void PlaceNumerosInter(int R, int M, double Xn, double Yn, double L, int DC, const PoseTexte& texte)
{
    // Other orientations get no numbers and no ON, which covers the unchecked call from
    // TraceImageInterDip.
    if (R < OrientLeft || R > OrientDown)
        return;
    const double pas = PasInter(DC), g = pas / 2 + 1, X = Xn, Y = Yn;
    // The text turns with the part: 180 degrees facing left, 90 up, 0 right and 270 down.
    const int16_t angle = R == OrientLeft ? 180 : R == OrientUp ? 90 : R == OrientRight ? 0 : 270;
    forStep<double>(1, M / 2.0, 1, [&](double n) {
        const std::string text = std::to_string(int64_t(n));
        // w shifts each number back by its length plus one, so "12" moves by 3.
        const double w = double(text.size()) + 1, d = pas * (n - 1);
        switch (R) {
        case OrientLeft: texte(text, angle, X - d + w, Y + g + 1); break;
        case OrientUp: texte(text, angle, X - g, Y - d - w + 3); break;
        case OrientRight: texte(text, angle, X + d - w, Y - g); break;
        default: texte(text, angle, X + g, Y + d - w); break;
        }
    });
    // ON is placed L away from the anchor, across the rows.
    switch (R) {
    case OrientLeft: texte("ON", angle, X, Y + L); break;
    case OrientUp: texte("ON", angle, X - L, Y); break;
    case OrientRight: texte("ON", angle, X, Y - L); break;
    default: texte("ON", angle, X + L, Y); break;
    }
}

void TraceImageInterDip(DrawingSurface& image1, const Board& board, Program& p, int Fa)
{
    // Transparent fill is set once, before the loop, for all switches drawn here.
    image1.setFillStyle(kFillTransparent);
    for (int32_t k = 1; k < board.NbDip; ++k) {
        const IcPart& d = board.TabDip[size_t(k)];
        if (d.function != FunctionDipSwitch)
            continue;
        // A through-hole switch (smd 0) shows on every face; any other only on its own face.
        if (!(d.smd == 0 || d.face == Fa))
            continue;
        const double pas = PasInter(d.smd), h = pas / 2, E = pas * (d.pins - 1) / 2;
        const int R = d.orientation;
        // The number pass below still runs for other orientations, but it then draws nothing.
        if (R >= OrientLeft && R <= OrientDown) {
            DegradeInter(image1, p, R, d.x, d.y, d.rowSpacing, pas, d.pins, 1 / p.view.Zoom);
            ContourInter(image1, R, d.x, d.y, d.rowSpacing, h, E);
            Leviers(image1, R, d.pins, d.x, d.y, d.rowSpacing, pas);
        }
        TraceImageInterDILNum(image1, p, R, d.pins, d.x, d.y, d.rowSpacing, Fa, d.smd);
    }
}

void TraceImageInterDILNum(DrawingSurface& image1, const Program& p, int R, int M, int32_t Xn,
                           int32_t Yn, int L, int /*F*/, int DC)
{
    image1.setForeColor(kWhite);
    // The font size follows the zoom and is one larger facing right.
    const double taille = p.view.Zoom * p.parts.TaillePoliceBroches + (R == OrientRight ? 1 : 0);
    PlaceNumerosInter(R, M, Xn, Yn, L, DC, [&](const std::string& text, int16_t angle, double x, double y) {
        Texte(image1, text, angle, taille, x, y);
    });
}

}  // namespace pelkor
