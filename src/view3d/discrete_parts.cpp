// The discrete parts of the pseudo-3D picture, each record by the picture
// of its kind: round transistor cans, TO220 and TO3 power cases, LEDs,
// trimmers, push buttons and the SMD cases (smd_parts.h).
#include <cmath>
#include <limits>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view3d/round_led.h"
#include "view3d/discrete_pictures.h"
#include "view3d/picture_frame.h"
#include "view3d/shading.h"
#include "view3d/smd_parts.h"
#include "view3d/trimmers_buttons.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

// A cap no finite shade reaches, for sweeps whose shade keeps growing.
constexpr float kSansPlafond = std::numeric_limits<float>::infinity();
constexpr double kQuartPi = kPiImage / 4;

// A horizontal chord of radius r about (cx, cy) at angle a, `h` high.
void CordeH(DrawingSurface& im, double cx, double cy, double r, double a, double h, VbColor c)
{
    capsuleChord(im, Axis::Horizontal, cx, cx, cy, r, a, h, c);
}

// A vertical chord: the column cx + r sin a, so a sweep starts at the left.
void CordeV(DrawingSurface& im, double cx, double cy, double r, double a, VbColor c)
{
    // At a = -π/2 the column is cx - r with zero height, at 0 it is cx with height 2r, and at π/2
    // it is cx + r.
    const double col = cx + r * std::sin(a), demi = r * std::cos(a);
    im.filledBox(col, cy - demi, col, cy + demi, c);
}

// For a = from To to Step step: chord(a, v), then the shade update.
template <class Corde>
void Balayage(double from, double to, double step, float pas, float cap, Corde&& corde)
{
    // The shade starts at 0 on every call, so consecutive sweeps carry no shade over.
    float v = 0;
    stripsAlong(from, to, step, v, ShadeRule{cap, pas}, std::forward<Corde>(corde));
}

// The step a gradient advances by, stored first where the caller keeps it.
float PasStocke(float* pasDegrade, float pas)
{
    // With nowhere to store it, the step is returned as given; otherwise it is written and the
    // stored value returned. TraceBoitierRond with three discs therefore leaves the last disc's
    // step behind.
    if (!pasDegrade)
        return pas;
    *pasDegrade = pas;
    return *pasDegrade;
}

// TO18 (kind 1) and TO5 (kind 3) on the screen.
void BoitierRond(DrawingSurface& im, const Program& p, double x, double y, int R, bool to5)
{
    // The TO5 picture is the larger one, and only its last value scales with the zoom (0.2 ×
    // Zoom).
    const ImageBoitierRond to18{1, 12, {{9, 0.5f, 255}, {8, 1, 255}, {7, 0.2f, 255}}, 0};
    const ImageBoitierRond grand{2, 18, {{15, 0.5f, 255}, {13, 1, 255}, {12, 0.2f, 255}}, 0.2 * p.view.Zoom};
    TraceBoitierRond(im, x, y, R, to5 ? grand : to18, nullptr);
}

// LEDs (kinds 7 to 10): a lit dome in the LED's colour.
void LED(DrawingSurface& im, double x, double y, int K)
{
    // Two domes in the colour of kind K, the second drawn over the first.
    DisqueLED(im, x, y, 9, K, 0.6f, 254, 0);
    DisqueLED(im, x, y, 8, K, 1, 254, 0);
}

}  // namespace

// Push buttons (kinds 25 to 30): a skirt with one straight side toward the
// orientation, and the top disc.
void TraceImageBouton(DrawingSurface& im, double x, double y, int R, int K, float* pasDegrade)
{
    // Skirt colours by kind: 25 red, 26 green, 27 blue, 28 yellow, 29 dark grey and any other kind
    // light grey, each darkening as the shade grows.
    const auto jupe = [K](float s) {
        const double v = s;
        switch (K) {
        case 25: return rgbRound(255 - v, 0, 0);
        case 26: return rgbRound(0, 255 - v, 0);
        case 27: return rgbRound(0, 0, 255 - v);
        case 28: return rgbRound(255 - v, 255 - v, 0);
        case 29: return grey(127 - v / 2);
        default: return grey(255 - v);
        }
    };
    // The top uses the same hues paler, and its main channel loses only a quarter of the shade.
    const auto dessus = [K](float s) {
        const double v = s;
        switch (K) {
        case 25: return rgbRound(255 - v / 4, 127 - v, 127 - v);
        case 26: return rgbRound(127 - v, 255 - v / 4, 127 - v);
        case 27: return rgbRound(127 - v, 127 - v, 255 - v / 4);
        case 28: return rgbRound(255 - v / 4, 255 - v / 4, 127 - v);
        case 29: return grey(127 - v / 4);
        default: return grey(255 - v / 4);
        }
    };
    im.setFillStyle(kFillSolid);
    // The skirt needs one of the four orientations; the top disc is drawn for any R.
    if (R >= OrientLeft && R <= OrientDown) {
        const bool vertical = R == OrientLeft || R == OrientRight;
        const bool platAuDebut = R == OrientLeft || R == OrientUp;
        // Left and up start the sweep at -π/4 - 0.3 instead of -π/2, and right and down stop it at
        // π/4 + 0.3 instead of π/2, so one side of the skirt ends straight.
        const double from = platAuDebut ? -kQuartPi - 0.3 : -kDemiPiImage;
        const double to = platAuDebut ? kDemiPiImage : kQuartPi + 0.3;
        NoterPasDegrade(pasDegrade, 0.3f);
        // The skirt has radius 20, step 0.3 and no cap; the top disc has radius 15, step 0.8 and
        // cap 127.
        Balayage(from, to, 0.01, 0.3f, kSansPlafond, [&](double a, float v) {
            if (vertical)
                CordeV(im, x, y, 20, a, jupe(v));
            else
                CordeH(im, x, y, 20, a, 0, jupe(v));
        });
    }
    NoterPasDegrade(pasDegrade, 0.8f);
    Balayage(-kDemiPiImage, kDemiPiImage, 0.01, 0.8f, 127,
             [&](double a, float v) { CordeH(im, x, y, 15, a, 0, dessus(v)); });
}

namespace {

// Flat TO220 (kind 6) on the screen, its leads drawn from dy -10 facing left.
void TO220Couche(DrawingSurface& im, Program& p, double x, double y, int R)
{
    // One group of three strip stacks per orientation, picked by R - OrientLeft; the screw on the
    // tab is drawn by TraceImageDisque with radius 7.
    const ImageTO220Couche ecran{
        -10,
        {{{-20, 20, -50, -20, 127, 2, 124}, {-20, 20, -60, -50, 127, 10, 117}, {-20, 20, -90, -60, 255, 1, 253}},
         {{-50, -19, -20, 20, 127, 3, 124}, {-60, -49, -20, 20, 127, 4, 120}, {-90, -59, -20, 20, 255, 2, 253}},
         {{-20, 20, 20, 50, 127, 4, 123}, {-20, 20, 50, 60, 127, 2, 122}, {-20, 20, 60, 90, 255, 2, 253}},
         {{20, 49, -20, 20, 127, 3, 124}, {50, 59, -20, 20, 100, 10, 90}, {60, 89, -20, 20, 255, 2, 253}}},
        [&](double sx, double sy) { TraceImageDisque(im, p, sx, sy, 7); }};
    TraceTO220Couche(im, x, y, R, ecran, nullptr);
}

// TO3 (kind 5) on the screen.
void TO3(DrawingSurface& im, Program& p, double x, double y, int R)
{
    static constexpr double kRetraits[] = {0, 10};
    // The first value is 10 × Zoom rounded half to even, and the screws on the flange ears have
    // radius 10.
    const ImageTO3 ecran{int(roundHalfEven(10 * p.view.Zoom)),
                         0xE0E0E0,
                         kRetraits,
                         1,
                         {{43, 0.4f, 255}, {38, 0.3f, 255}, {36, 0.2f, 255}},
                         1,
                         [&](double sx, double sy) { TraceImageDisque(im, p, sx, sy, 10); }};
    TraceTO3(im, x, y, R, ecran, nullptr);
}

// A sweep whose shade climbs by 1 to the cap, then swings between the cap
// and the cap minus one.
template <class Corde>
void BalayageRetour(double from, double to, double step, float cap, Corde&& corde)
{
    float v = 0;
    forStep<double>(from, to, step, [&](double a) {
        corde(a, v);
        // With cap 200 the shade runs 0, 1, ..., 200, 199, 200, 199, so the rest of the sweep
        // stays at nearly the cap.
        v = v < cap ? v + 1 : v - 1;
    });
}

VbColor BleuAjustable(float s)
{
    const double v = s;
    // Red stays 0 while green and blue darken with the shade.
    return rgbRound(0, 180 - v, 255 - v);
}

// The light outline with dark left and bottom edges of a trimmer body.
void BiseauAjustable(DrawingSurface& im, double x, double y, double a, double b)
{
    // The fill style is set transparent before the box is drawn.
    im.setFillStyle(kFillTransparent);
    im.box(x - a, y - b, x + a, y + b, 0xFF8080);
    im.line(x - a, y - b, x - a, y + b, 0xC00000);
    im.line(x - a, y + b, x + a, y + b, 0xC00000);
}

}  // namespace

// Kind 20: square blue body with a dial.
void TraceImageAjustH508(DrawingSurface& im, double x, double y, double epaisseurRotor,
                         float* pasDegrade)
{
    im.setFillStyle(kFillSolid);
    float v = 0;
    // The step is 127/15, about 8.47, and the body's 30 rows run from y - 15 to y + 14.
    const float pasCorps = float(127.0 / 15);
    NoterPasDegrade(pasDegrade, pasCorps);
    stripsDown(im, x - 15, x + 15, y - 15, y + 14, v, ShadeRule{127, pasCorps}, BleuAjustable);
    NoterPasDegrade(pasDegrade, 1);
    // The dial has radius 7 and takes the rotor thickness passed in; it goes from dark blue to
    // pale blue as the shade rises to 255.
    Balayage(-kDemiPiImage, kDemiPiImage, 0.01, 1, 255, [&](double a, float sv) {
        const double d = sv;
        CordeH(im, x, y, 7, a, epaisseurRotor, rgbRound(d / 2, d / 2, 127 + d / 2));
    });
    im.setFillColor(0xF0F0F0);
    im.circle(x, y, 5, 0xF0F0F0);
    // A grey line on y - 1 to y and a white one on y to y + 1 form the slot across the white hub.
    im.filledBox(x - 5, y - 1, x + 5, y, 0xC0C0C0);
    im.filledBox(x - 5, y + 1, x + 5, y, kWhite);
    BiseauAjustable(im, x, y, 15, 15);
}

// Kind 21: flat blue body with a knob at one end.
void TraceImageAjustVertical(DrawingSurface& im, double x, double y, int R, float* pasDegrade)
{
    if (R < OrientLeft || R > OrientDown)
        return;
    const bool enX = R == OrientLeft || R == OrientRight;
    // The half sizes are 15 by 5 along x and 5 by 15 along y. The knob sits 10 from the centre:
    // toward +x or +y facing left or up, toward -x or -y otherwise.
    const double a = enX ? 15 : 5, b = enX ? 5 : 15;
    const double sens = R == OrientLeft || R == OrientUp ? 1 : -1;
    const double px = enX ? x + 10 * sens : x, py = enX ? y : y + 10 * sens;
    float v = 0;
    // The step spreads the cap 127 over the body's height 2b: 12.7 when b = 5, about 4.23 when b =
    // 15.
    const float pas = float(127 / (2 * b));
    NoterPasDegrade(pasDegrade, pas);
    stripsDown(im, x - a, x + a, y - b, y + b - 1, v, ShadeRule{127, pas}, BleuAjustable);
    im.setFillStyle(kFillSolid);
    im.setFillColor(0xC0C0C0);
    im.circle(px, py, 3, 0xC0C0C0);
    // The white slot runs from 7 to 13 from the centre, on the knob's side.
    if (enX)
        im.filledBox(x + 7 * sens, y, x + 13 * sens, y, kWhite);
    else
        im.filledBox(x, y + 7 * sens, x, y + 13 * sens, kWhite);
    BiseauAjustable(im, x, y, a, b);
}

// Kind 22: white ceramic body, black bars, yellow pads and a shaded dial.
void TraceImageAjustCeramique(DrawingSurface& im, const Program& p, double x, double y, int R,
                              double distance, double pasAngle, float* pasDegrade)
{
    // Other orientations draw nothing.
    if (R < OrientLeft || R > OrientDown)
        return;
    const bool enX = R == OrientLeft || R == OrientRight;
    // sens is -1 facing left or up, so pt(d, c) puts a point at x + d or y + d there, and at x - d
    // or y - d facing right or down; c is added unchanged across the axis.
    const double sens = R == OrientLeft || R == OrientUp ? -1 : 1;
    // Offsets of the picture facing left, mirrored and swapped by R.
    const auto pt = [&](double d, double c, double& px, double& py) {
        px = enX ? x + sens * -d : x + c;
        py = enX ? y + c : y + sens * -d;
    };
    const auto boite = [&](double d1, double c1, double d2, double c2, VbColor col) {
        double x1, y1, x2, y2;
        pt(d1, c1, x1, y1);
        pt(d2, c2, x2, y2);
        im.filledBox(x1, y1, x2, y2, col);
    };
    double dx, dy;
    // The dial centre is at d = -distance; with distance 25 facing left that is x - 25.
    pt(-distance, 0, dx, dy);
    im.setFillStyle(kFillSolid);
    im.setFillColor(kWhite);
    im.circle(dx, dy, 15, kWhite);
    // The body is the round end at the dial plus a box from the dial to 5 past the centre, 30
    // wide.
    boite(-distance, -15, 5, 15, kWhite);
    // Two black bars, each 6 wide, lie 6 to 12 from the axis on either side and run from the
    // centre to the dial.
    boite(0, -12, -distance, -6, kBlack);
    boite(0, 12, -distance, 6, kBlack);
    im.setFillColor(rgbRound(250, 250, 0));
    // Pads of radius 3 sit at the centre, 9 on each side across the axis.
    for (const double c : {-9.0, 9.0}) {
        double cx, cy;
        pt(0, c, cx, cy);
        im.circle(cx, cy, 3, p.colours.CouleurCuivre);
    }
    NoterPasDegrade(pasDegrade, 1);
    // The dial shade climbs and then swings at 200, in chords that follow the orientation, with
    // the angle step the caller gives.
    BalayageRetour(-kDemiPiImage, kDemiPiImage, pasAngle, 200, [&](double a, float sv) {
        const double v = sv;
        const VbColor col = rgbRound(250 - v, 250 - v, 240 - v);
        if (enX)
            CordeH(im, dx, dy, 13, a, 0, col);
        else
            CordeV(im, dx, dy, 13, a, col);
    });
    im.setFillColor(kBlack);
    im.setFillStyle(kFillTransparent);
    // A ring of radius 8 is drawn with pen 2, the pen goes back to 1, and then a 2 by 10 slot bar
    // crosses the dial.
    im.setDrawWidth(2);
    im.circle(dx, dy, 8, 0x303030);
    im.setDrawWidth(1);
    if (enX)
        im.filledBox(dx + 1, y - 5, dx - 1, y + 5, 0x303030);
    else
        im.filledBox(x - 5, dy + 1, x + 5, dy - 1, 0x303030);
}

// Kind 23: a round dome with an inner disc and a slot.
void TraceImageAjustH254(DrawingSurface& im, double x, double y, int R, float* pasDegrade)
{
    NoterPasDegrade(pasDegrade, 1);
    // The outer dome has radius 9, horizontal chords and shade cap 239. The inner disc has radius
    // 6, is drawn in columns with step 0.02 and has cap 200.
    BalayageRetour(-kDemiPiImage, kDemiPiImage, 0.01, 239, [&](double a, float sv) {
        const double v = sv;
        CordeH(im, x, y, 9, a, 0, rgbRound(240 - v, 240 - v / 2, 240 - v / 2));
    });
    NoterPasDegrade(pasDegrade, 1);
    BalayageRetour(-kDemiPiImage, kDemiPiImage, 0.02, 200,
                   [&](double a, float sv) { CordeV(im, x, y, 6, a, grey(250 - double(sv))); });
    // Any orientation other than left or right, an invalid one included, gets the upright 2 by 6
    // slot.
    if (R == OrientLeft || R == OrientRight)
        im.filledBox(x - 3, y + 1, x + 3, y - 1, 0x303030);
    else
        im.filledBox(x + 1, y - 3, x - 1, y + 3, 0x303030);
}

void TraceBoitierRond(DrawingSurface& im, double x, double y, int R, const ImageBoitierRond& b,
                      float* pasDegrade)
{
    const double w = b.demiLargeurPatte, l = b.longueurPatte;
    // The lead stub runs from the centre toward -y facing left, +y facing right, -x facing down
    // and +x facing up, each in its own grey. Any other R gets no stub but still gets the discs.
    switch (R) {
    case OrientRight: im.filledBox(x - w, y, x + w, y + l, grey(180)); break;
    case OrientDown: im.filledBox(x, y - w, x - l, y + w, grey(200)); break;
    case OrientLeft: im.filledBox(x - w, y, x + w, y - l, grey(240)); break;
    case OrientUp: im.filledBox(x, y - w, x + l, y + w, grey(200)); break;
    default: break;
    }
    im.setFillStyle(kFillSolid);
    // Discs are drawn in array order, each over the previous one, each with its own step and cap
    // and a fresh shade.
    for (const DisqueDegrade& d : b.disques)
        Balayage(-kDemiPiImage, kDemiPiImage, 0.02, PasStocke(pasDegrade, d.pas), d.cap,
                 [&](double a, float v) { CordeH(im, x, y, d.rayon, a, b.epaisseurCorde, grey(255 - double(v))); });
}

void TraceTO92(DrawingSurface& im, double x, double y, int R, float* pasDegrade)
{
    im.setFillStyle(kFillSolid);
    // The fill style becomes solid before the check, so an invalid R still leaves it set.
    if (R < OrientLeft || R > OrientDown)
        return;
    const bool vertical = R == OrientRight || R == OrientLeft;
    // Right and down start the sweep at -π/4, and left and up stop it at π/4, leaving a flat side;
    // radius 8, step 1, cap 127.
    const bool platAuDebut = R == OrientRight || R == OrientDown;
    const double from = platAuDebut ? -kQuartPi : -kDemiPiImage;
    const double to = platAuDebut ? kDemiPiImage : kQuartPi;
    Balayage(from, to, 0.02, PasStocke(pasDegrade, 1), 127, [&](double a, float v) {
        const VbColor c = grey(127 - double(v));
        if (vertical)
            CordeV(im, x, y, 8, a, c);
        else
            CordeH(im, x, y, 8, a, 0, c);
    });
}

void TraceTO220Debout(DrawingSurface& im, double x, double y, int R, int K, double demiLongueur)
{
    if (R < OrientLeft || R > OrientDown)
        return;
    const CadreImage f = CadreImage::FaceAGauche(R, x, y);
    // Kind 11 adds three bars 2 wide from 5 to 15 along the axis, at 0 and ±10 across it.
    if (K == 11) {
        f.boite(im, 5, -1, 15, 1, grey(240));
        f.boite(im, 5, -11, 15, -9, grey(240));
        f.boite(im, 5, 9, 15, 11, grey(240));
    }
    // Facing down, the body and its back edge swap their greys.
    const bool inverse = R == OrientDown;
    // The caller passes 16, so the body bars run 32 across.
    const double h = demiLongueur;
    f.boite(im, 2, -h, 5, h, grey(inverse ? 80 : 40));
    f.boite(im, -5, -h, 2, h, grey(inverse ? 40 : 80));
    f.boite(im, -5, -4, -1, 4, grey(240));
    f.boite(im, -3, -1, -1, 1, grey(80));
    f.boite(im, -8, -h, -5, h, grey(200));
}

void TraceTO220Couche(DrawingSurface& im, double x, double y, int R, const ImageTO220Couche& t,
                      float* pasDegrade)
{
    im.setFillColor(0x808080);
    if (R < OrientLeft || R > OrientDown)
        return;
    const CadreImage f = CadreImage::FaceAGauche(R, x, y);
    // There are three leads, at premierFil, 0 and -premierFil. Each has a thin part 2 wide from
    // -10 to 0 and a thicker part 4 wide from -20 to -10.
    const double fils[3] = {t.premierFil, 0, -t.premierFil};
    for (const double d : fils)
        f.boite(im, -10, d - 1, 0, d + 1, grey(240));
    for (const double d : fils)
        f.boite(im, -20, d - 2, -10, d + 2, grey(240));
    // Strips step down the page in every orientation.
    for (const PileTO220& pile : t.piles[R - OrientLeft]) {
        float v = 0;
        // Each stack shades from 0 with its own step, stored through PasStocke, in the grey base
        // minus shade.
        const float pas = PasStocke(pasDegrade, pile.pas);
        stripsDown(im, x + pile.c1, x + pile.c2, y + pile.premiereLigne, y + pile.derniereLigne, v,
                   ShadeRule{pile.cap, pas}, [&](float sv) { return grey(pile.base - double(sv)); });
    }
    double sx, sy;
    // The tab screw sits 75 from the centre in the frame.
    f.point(-75, 0, sx, sy);
    t.vis(sx, sy);
}

void TraceTO3(DrawingSurface& im, double x, double y, int R, const ImageTO3& t, float* pasDegrade)
{
    im.setDrawWidth(t.plumeBride);
    // Only the four orientations draw the flange; the cap discs are drawn for any R, at (x, y)
    // when R is invalid.
    const bool valide = R >= OrientLeft && R <= OrientDown;
    double cx = x, cy = y;
    // The centre moves 10 along the axis: to +x facing left, +y up, -x right and -y down.
    switch (R) {
    case OrientLeft: cx = x + 10; break;
    case OrientUp: cy = y + 10; break;
    case OrientRight: cx = x - 10; break;
    case OrientDown: cy = y - 10; break;
    default: break;
    }
    if (valide) {
        const bool enX = R == OrientLeft || R == OrientRight;
        const auto pt = [&](double dx, double dy, double& px, double& py) {
            // Facing left or right, dx runs along x; otherwise the two offsets swap axes.
            px = cx + (enX ? dx : dy);
            py = cy + (enX ? dy : dx);
        };
        // Each retrait i draws the four flange edges moved inward by i, so the screen's list 0, 10
        // draws two sets.
        for (const double i : t.retraits) {
            const double traits[4][4] = {{18, 40 - i, 64, 14 - i},
                                         {18, -40 + i, 64, -14 + i},
                                         {-18, 40 - i, -64, 14 - i},
                                         {-18, -40 + i, -64, -14 + i}};
            for (const auto& l : traits) {
                double x1, y1, x2, y2;
                pt(l[0], l[1], x1, y1);
                pt(l[2], l[3], x2, y2);
                im.line(x1, y1, x2, y2, t.bride);
            }
        }
        im.setFillColor(t.bride);
        // A flange disc of radius 44 and two ears of radius 14 at ±60 along the axis, each ear
        // getting a screw.
        im.circle(cx, cy, 44, t.bride);
        double ex[2], ey[2];
        pt(60, 0, ex[0], ey[0]);
        pt(-60, 0, ex[1], ey[1]);
        im.setFillColor(t.bride);
        for (int k = 0; k < 2; ++k)
            im.circle(ex[k], ey[k], 14, t.bride);
        im.setFillColor(0x808080);
        for (int k = 0; k < 2; ++k)
            t.vis(ex[k], ey[k]);
    }
    // The cap uses its own pen width and solid fill, and its discs go in array order at the moved
    // centre.
    im.setDrawWidth(t.plumeChapeau);
    im.setFillStyle(kFillSolid);
    for (const DisqueDegrade& d : t.disques)
        Balayage(-kDemiPiImage, kDemiPiImage, 0.01, PasStocke(pasDegrade, d.pas), d.cap,
                 [&](double a, float v) { CordeH(im, cx, cy, d.rayon, a, t.epaisseurCorde, grey(255 - double(v))); });
}

void TraceVis(DrawingSurface& im, double x, double y, double r, int plume, VbColor ombre,
              float& pasDegrade)
{
    im.setDrawWidth(plume);
    float v = 0;
    // The step is written through the reference before the sweep, so the caller's variable holds
    // 0.3 afterwards.
    pasDegrade = 0.3f;
    chordSweep(0.01, v, ShadeRule{255, pasDegrade}, [&](double a, float shade) {
        capsuleChord(im, Axis::Horizontal, x, x, y, r, a, 0, grey(255 - double(shade)));
    });
    // The slot is a white bar 2 wide through the head, then a column at x + 1 in the shadow
    // colour.
    im.filledBox(x - 1, y - r, x + 1, y + r, kWhite);
    im.filledBox(x + 1, y - r, x + 1, y + r, ombre);
}

void TraceImageTrans(DrawingSurface& image1, const Board& board, Program& p)
{
    // Records start at index 1. Kinds not handled below, such as 16 to 19 or 24, draw nothing.
    for (int32_t i = 1; i < board.NbTrans; ++i) {
        const DiscretePart& t = board.TabTrans[size_t(i)];
        const double x = t.x, y = t.y;
        const int R = t.orientation, K = t.kind;
        // Only the SMD kinds 12 to 15 take the record's face; the others are drawn whatever their
        // face.
        if (K == 1 || K == 3)
            BoitierRond(image1, p, x, y, R, K == 3);
        else if (K == 2)
            TraceTO92(image1, x, y, R, nullptr);
        else if (K == 4 || K == 11)
            TraceTO220Debout(image1, x, y, R, K, 16);
        else if (K == 6)
            TO220Couche(image1, p, x, y, R);
        else if (K == 5)
            TO3(image1, p, x, y, R);
        else if (K >= 7 && K <= 10)
            LED(image1, x, y, K);
        else if (K == 20)
            TraceImageAjustH508(image1, x, y, 0, nullptr);
        else if (K == 21)
            TraceImageAjustVertical(image1, x, y, R, nullptr);
        else if (K == 22)  // the screen's dial: 25 points out, finer facing right
            TraceImageAjustCeramique(image1, p, x, y, R, 25, R == OrientRight ? 0.015 : 0.02,
                                     nullptr);
        else if (K == 23)
            TraceImageAjustH254(image1, x, y, R, nullptr);
        else if (K >= 25 && K <= 30)
            TraceImageBouton(image1, x, y, R, K, nullptr);
        else if (K == 12 || K == 14)
            TraceImageTransSOT23(image1, p, x, y, R, K, t.face);
        else if (K == 13)
            TraceImageLED1206(image1, p, x, y, R, t.face);
        else if (K == 15)
            TraceImageTransKTE(image1, p, x, y, R, t.face);
    }
}

}  // namespace pelkor
