/*
 * Draws a square many-pin IC in the pseudo-3D picture: a reddish shaded frame, a black opening, a
 * grey shaded body, then one pin per side for each pin index and a white mark last, so each layer
 * covers the one before. The orientation R picks, through Carre, BrochesIndice and Point, the
 * quadrant of (X, Y) the square grows into. Both strip passes write their shade step into
 * p.view.PasDegrade before running.
 */
#include <cmath>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view3d/ic_pictures.h"
#include "view3d/palette.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

using namespace palette3d;

// Shade step shared by the frame and the body strips.
constexpr float kPasPLCC = 1.5f;

// One pin of 3 points sticking out of the body from a to b, spanning c1 to
// c2 along its side, with its white stripe over the middle point. Along x
// when `horizontal` (pins of the left and right sides), else along y.
void Broche(DrawingSurface& im, bool horizontal, double a, double b, double c1, double c2)
{
    // The white stripe is inset one point from each end toward the middle. For a = 10, b = 13:
    // sens = 1, grey from 10 to 13, white from 11 to 12; for a = 13, b = 10 the white runs from 12
    // to 11.
    const double sens = b > a ? 1 : -1;
    if (horizontal) {
        im.filledBox(a, c1, b, c2, kGrisClair);
        im.filledBox(a + sens, c1, b - sens, c2, kWhite);
    } else {
        im.filledBox(c1, a, c2, b, kGrisClair);
        im.filledBox(c1, a + sens, c2, b - sens, kWhite);
    }
}

// The body square's extent and the strips' rows, by orientation.
struct CarrePLCC {
    double haut, bas;        // rows of the frame strips
    double cadreX1, cadreX2; // frame strip ends
    double corpsHaut, corpsBas, corpsX1, corpsX2;
    // The opening filled black after the frame strips and before the body strips.
    double trouX1, trouY1, trouX2, trouY2;
};

// Each orientation grows the square into its own quadrant of (X, Y): OrientRight toward +x and +y,
// OrientLeft toward -x and -y, OrientUp toward +x and -y, and the default case toward -x and +y.
CarrePLCC Carre(int R, double S, double X, double Y)
{
    switch (R) {
    case OrientLeft:
        return {Y - S - 5, Y + 14, X + 15, X - S - 5, Y - S + 5, Y + 4, X + 5, X - S + 5,
                X + 7, Y + 7, X - S + 3, Y - S + 3};
    case OrientUp:
        return {Y - S - 5, Y + 14, X - 15, X + S + 5, Y - S + 5, Y + 4, X - 5, X + S - 5,
                X - 7, Y + 7, X + S - 3, Y - S + 3};
    case OrientRight:
        return {Y - 15, Y + S + 4, X - 15, X + S + 5, Y - 5, Y + S - 6, X - 5, X + S - 5,
                X - 7, Y - 7, X + S - 3, Y + S - 3};
    default:
        return {Y - 15, Y + S + 4, X + 15, X - S - 5, Y - 5, Y + S - 6, X + 5, X - S + 5,
                X + 7, Y - 7, X - S + 3, Y + S - 3};
    }
}

// Pin index i sets the offsets u and w, 5 points per index along x and y, and one pin goes on each
// of the four sides. For OrientRight and i = 1, w = Y + 5, so the right pin spans rows Y + 1 to Y
// - 1.
void BrochesIndice(DrawingSurface& im, int R, double S, double X, double Y, double i)
{
    switch (R) {
    case OrientLeft: {
        const double u = X - 5 * i, w = Y - 5 * i;
        Broche(im, true, X - S + 5, X - S + 2, w + 4, w + 6);
        Broche(im, true, X + 8, X + 5, w + 4, w + 6);
        Broche(im, false, Y - S + 2, Y - S + 5, u + 4, u + 6);
        Broche(im, false, Y + 8, Y + 5, u + 4, u + 6);
        break;
    }
    case OrientUp: {
        const double u = X + 5 * i, w = Y - 5 * i;
        Broche(im, false, Y - S + 5, Y - S + 2, u - 4, u - 6);
        Broche(im, false, Y + 8, Y + 5, u - 4, u - 6);
        Broche(im, true, X + S - 2, X + S - 5, w + 6, w + 4);
        Broche(im, true, X - 8, X - 5, w + 6, w + 4);
        break;
    }
    case OrientRight: {
        const double u = X + 5 * i, w = Y + 5 * i;
        Broche(im, true, X + S - 5, X + S - 2, w - 4, w - 6);
        Broche(im, true, X - 8, X - 5, w - 4, w - 6);
        Broche(im, false, Y + S - 2, Y + S - 5, u - 4, u - 6);
        Broche(im, false, Y - 8, Y - 5, u - 4, u - 6);
        break;
    }
    default: {
        const double u = X - 5 * i, w = Y + 5 * i;
        Broche(im, false, Y + S - 5, Y + S - 2, u + 4, u + 6);
        Broche(im, false, Y - 8, Y - 5, u + 4, u + 6);
        Broche(im, true, X - S + 2, X - S + 5, w - 6, w - 4);
        Broche(im, true, X + 8, X + 5, w - 6, w - 4);
        break;
    }
    }
}

// White mark placed half the side S (less 5) from the anchor, on the side chosen by R.
void Point(DrawingSurface& im, int R, double S, double X, double Y)
{
    switch (R) {
    case OrientLeft: PointBlanc(im, X, Y + 5 - S / 2); break;
    case OrientUp: PointBlanc(im, X - 5 + S / 2, Y); break;
    case OrientRight: PointBlanc(im, X, Y - 5 + S / 2); break;
    default: PointBlanc(im, X + 5 - S / 2, Y); break;
    }
}

}  // namespace

void ImagePLCC(DrawingSurface& image1, Program& p, int R, int M, double X, double Y)
{
    // Orientations outside OrientLeft .. OrientDown draw nothing.
    if (R < OrientLeft || R > OrientDown)
        return;
    // Side length from the pin count M. For M = 44: (44 + 4) / 8 * 10 = 60.
    const double S = (M + 4) / 8.0 * 10;
    const CarrePLCC c = Carre(R, S, X, Y);

    // v starts at 0 for each strip pass, so each pass begins with its top colour.
    float v = 0;
    p.view.PasDegrade = kPasPLCC;
    // Red falls by s / 2 and green and blue by s / 4 from (150, 64, 64), with the shade capped at
    // 150.
    stripsAlong(c.haut, c.bas, 1, v, ShadeRule{150, p.view.PasDegrade}, [&](double y, float s) {
        const double sv = s;
        image1.filledBox(c.cadreX1, y, c.cadreX2, y + 1, rgbRound(150 - sv / 2, 64 - sv / 4, 64 - sv / 4));
    });
    image1.filledBox(c.trouX1, c.trouY1, c.trouX2, c.trouY2, kBlack);

    v = 0;
    p.view.PasDegrade = kPasPLCC;
    // Body rows go from grey 80 downward by s / 2, with the shade capped at 127.
    stripsAlong(c.corpsHaut, c.corpsBas, 1, v, ShadeRule{127, p.view.PasDegrade}, [&](double y, float s) {
        image1.filledBox(c.corpsX1, y, c.corpsX2, y + 1, grey(80 - double(s) / 2));
    });

    // i steps by 1 from 1 toward M / 4, drawing four pins at each step; for M = 44 the limit is
    // 11.
    forStep<double>(1, M / 4.0, 1, [&](double i) { BrochesIndice(image1, R, S, X, Y, i); });
    Point(image1, R, S, X, Y);
}

}  // namespace pelkor
