// The surface-mounted discrete parts of the pseudo-3D picture: SOT23
// transistors and LEDs, the 1206 LED and the KTE transistor. A part of the
// copper side is seen through the board as one dark-green box.
#include <array>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view3d/palette.h"
#include "view3d/shading.h"
#include "view3d/smd_parts.h"

namespace pelkor {

namespace {

// A box or line relative to the anchor, its two points as passed.
struct Rel {
    // Offsets from the anchor (x, y) in board points. Boite, Contour and Ligne add them to x and y
    // unchanged, so a box's corners may come in either order.
    double x1, y1, x2, y2;
};
using ParOrientation = std::array<Rel, 4>;  // 37, 38, 39, 40

// Maps R = OrientLeft to OrientDown onto indexes 0 to 3. R must pass Valide first, and each caller
// here checks it before its first Choix.
const Rel& Choix(const ParOrientation& t, int R) { return t[size_t(R - OrientLeft)]; }

void Boite(DrawingSurface& im, double x, double y, const Rel& r, VbColor c)
{
    im.filledBox(x + r.x1, y + r.y1, x + r.x2, y + r.y2, c);
}

void Contour(DrawingSurface& im, double x, double y, const Rel& r, VbColor c)
{
    im.box(x + r.x1, y + r.y1, x + r.x2, y + r.y2, c);
}

void Ligne(DrawingSurface& im, double x, double y, const Rel& r, VbColor c)
{
    im.line(x + r.x1, y + r.y1, x + r.x2, y + r.y2, c);
}

bool Valide(int R) { return R >= OrientLeft && R <= OrientDown; }

// Twelve steps of 64 / 12 bring a shade from 0 to the cap 64.
constexpr float kPasPoint = float(64.0 / 12);

// The red dot of the SMD LEDs: 19 concentric circles from radius 2 in,
// each filled in its own colour.
void PointRouge(DrawingSurface& im, double cx, double cy)
{
    // Radii run 2, 1.9 and on down to 0.1, larger circles first, so each smaller one covers the
    // middle of the one before. After six steps s is 32, giving (222, 32, 32), so the dot pales
    // toward its centre.
    float v = 0;
    forStep<double>(2, 0.1, -0.1, [&](double r) {
        const double s = v;
        const VbColor c = rgbRound(190 + s, s, s);
        im.setFillColor(c);
        im.circle(cx, cy, r, c);
        updateShade(v, ShadeRule{64, kPasPoint});
    });
}

// Strips one point thick along y (37, 39) or x (38, 40), from the top or
// left, spanning `a`..`b` across.
template <class Colour>
void Bandes(DrawingSurface& im, int R, double a, double b, double s0, double s1, const ShadeRule& rule,
            Colour&& colour)
{
    // The shade starts at 0 on every call, so each body's gradient begins afresh. Left and Right
    // give rows from s0 down to s1 across a..b; Up and Down give columns from left to right.
    float v = 0;
    if (R == OrientLeft || R == OrientRight)
        stripsDown(im, a, b, s0, s1, v, rule, colour);
    else
        stripsAcross(im, a, b, s0, s1, 1, v, rule, colour);
}

}  // namespace

void TraceImageTransSOT23(DrawingSurface& im, const Program& p, double x, double y, int R, int K, int F)
{
    // An orientation outside 37..40 draws nothing on either face.
    if (!Valide(R))
        return;
    static const ParOrientation cuivre{{{0, -6, -5, 6}, {-6, 0, 6, -5}, {0, -6, 5, 6}, {-6, 0, 6, 5}}};
    if (F == 0) {
        Boite(im, x, y, Choix(cuivre, R), palette3d::kCuivreFace0);
        return;
    }
    const bool led = K == 14;
    // An LED's step of 0 keeps the shade at 0, and its colour ignores v anyway.
    const ShadeRule rule{64, led ? 0.0f : kPasPoint};
    const auto couleur = [led](float v) { return led ? rgbRound(150, 120, 0) : grey(64 - double(v)); };
    switch (R) {
    // The body spans 5 points along and 12 across, in rows y - 6 to y + 5. For a transistor, strip
    // k has shade 5.33 k, so the last of the 12 strips is grey 5.
    case OrientLeft: Bandes(im, R, x - 5, x, y - 6, y + 5, rule, couleur); break;
    case OrientUp: Bandes(im, R, y - 5, y, x - 6, x + 5, rule, couleur); break;
    case OrientRight: Bandes(im, R, x + 5, x, y - 6, y + 5, rule, couleur); break;
    default: Bandes(im, R, y + 5, y, x - 6, x + 5, rule, couleur); break;
    }
    static const ParOrientation droite{{{0, -6, 0, 6}, {6, -5, 6, 0}, {5, -6, 5, 6}, {6, 0, 6, 5}}};
    static const ParOrientation bas{{{-5, 6, 0, 6}, {-6, 0, 6, 0}, {5, 6, 0, 6}, {-6, 5, 6, 5}}};
    static const ParOrientation loin{{{-7, -1, -5, 1}, {-1, -7, 1, -5}, {5, -1, 7, 1}, {-1, 5, 1, 7}}};
    static const ParOrientation pres1{{{0, -5, 1, -3}, {-5, 0, -3, 1}, {0, -5, -1, -3}, {-5, 0, -3, -1}}};
    static const ParOrientation pres2{{{0, 3, 1, 5}, {3, 0, 5, 1}, {0, 3, -1, 5}, {3, 0, 5, -1}}};
    static const ParOrientation clair1{{{-5, -6, -5, 6}, {-6, -5, 6, -5}, {0, -6, 0, 6}, {-6, 0, 6, 0}}};
    static const ParOrientation clair2{{{-5, -6, 0, -6}, {-6, -5, -6, 0}, {0, -6, 5, -6}, {-6, 5, -6, 0}}};
    static const ParOrientation centre{{{-2.5, 0, 0, 0}, {0, -2.5, 0, 0}, {2.5, 0, 0, 0}, {0, 2.5, 0, 0}}};
    // Black outlines go on the anchor edge and one long edge. Then come the white leads, one
    // beyond the far side (loin) and two at the anchor side (pres1, pres2), and grey lines on the
    // other two edges.
    Contour(im, x, y, Choix(droite, R), kBlack);
    Contour(im, x, y, Choix(bas, R), kBlack);
    Boite(im, x, y, Choix(loin, R), kWhite);
    Boite(im, x, y, Choix(pres1, R), kWhite);
    Boite(im, x, y, Choix(pres2, R), kWhite);
    Ligne(im, x, y, Choix(clair1, R), p.colours.CouleurGris);
    Ligne(im, x, y, Choix(clair2, R), p.colours.CouleurGris);
    // The dot sits at the body's middle, 2.5 points from the anchor toward the body.
    if (led)
        PointRouge(im, x + Choix(centre, R).x1, y + Choix(centre, R).y1);
}

void TraceImageLED1206(DrawingSurface& im, const Program& p, double x, double y, int R, int F)
{
    const bool long_y = R == OrientLeft || R == OrientRight;
    // The copper side shows only the body area, 6 by 12 points, long along y for Left and Right.
    if (F == 0) {
        if (!Valide(R))
            return;
        if (long_y)
            im.filledBox(x + 3, y + 6, x - 3, y - 6, palette3d::kCuivreFace0);
        else
            im.filledBox(x + 6, y + 3, x - 6, y - 3, palette3d::kCuivreFace0);
        return;
    }
    // A part of an unknown orientation gets its dot alone.
    if (Valide(R)) {
        const ShadeRule rule{64, kPasPoint};
        const auto couleur = [](float v) {
            const double s = v;
            return rgbRound(150 - s, 120 - s, 0);
        };
        const VbColor gris = p.colours.CouleurGris;
        if (long_y) {
            // Twelve rows of 64 / 12 darken the amber body from (150, 120, 0) on the first row to
            // about (91, 61, 0) on the last.
            Bandes(im, R, x - 3, x + 3, y - 6, y + 5, rule, couleur);
            // Zero-width boxes draw the right and bottom edges in black. White caps sit beyond
            // both ends, and grey lines mark the left and top edges.
            im.box(x + 3, y - 6, x + 3, y + 6, kBlack);
            im.box(x - 3, y + 6, x + 3, y + 6, kBlack);
            im.filledBox(x - 1, y - 7, x + 1, y - 6, kWhite);
            im.filledBox(x - 1, y + 7, x + 1, y + 6, kWhite);
            im.line(x - 3, y - 6, x - 3, y + 6, gris);
            im.line(x - 3, y - 6, x + 3, y - 6, gris);
        } else {
            // The same picture turned: columns x - 6 to x + 5 from left to right, with caps beyond
            // the left and right ends.
            Bandes(im, R, y - 3, y + 3, x - 6, x + 5, rule, couleur);
            im.box(x + 6, y - 3, x + 6, y + 3, kBlack);
            im.box(x - 6, y + 3, x + 6, y + 3, kBlack);
            im.filledBox(x - 7, y - 1, x - 6, y + 1, kWhite);
            im.filledBox(x + 7, y - 1, x + 6, y + 1, kWhite);
            im.line(x - 6, y - 3, x + 6, y - 3, gris);
            im.line(x - 6, y - 3, x - 6, y + 3, gris);
        }
    }
    // The dot is drawn last, over the body, and for every orientation.
    PointRouge(im, x, y);
}

void TraceImageTransKTE(DrawingSurface& im, const Program& p, double x, double y, int R, int F)
{
    if (!Valide(R))
        return;
    static const ParOrientation cuivre{
        {{0, -15, -45, 15}, {-15, 0, 15, -45}, {0, -15, 45, 15}, {-15, 0, 15, 45}}};
    if (F == 0) {
        // The copper area covers the whole 45 by 30 body from the anchor.
        Boite(im, x, y, Choix(cuivre, R), palette3d::kCuivreFace0);
        return;
    }
    static const std::array<ParOrientation, 3> pattes{{
        {{{-5, -2, 1, 2}, {-2, -5, 2, 1}, {5, -2, -1, 2}, {-2, 5, 2, -1}}},
        {{{-5, -12, 1, -8}, {-12, -5, -8, 1}, {5, -12, -1, -8}, {-12, 5, -8, -1}}},
        {{{-5, 8, 1, 12}, {8, -5, 12, 1}, {5, 8, -1, 12}, {8, 5, 12, -1}}},
    }};
    static const std::array<ParOrientation, 3> marques{{
        {{{-3, -2, -1, 2}, {-2, -3, 2, -1}, {3, -2, 1, 2}, {-2, 3, 2, 1}}},
        {{{-3, -12, -1, -8}, {-12, -3, -8, -1}, {3, -12, 1, -8}, {-12, 3, -8, 1}}},
        {{{-3, 8, -1, 12}, {8, -3, 12, -1}, {3, 8, 1, 12}, {8, 3, 12, 1}}},
    }};
    static const ParOrientation bord{
        {{-45, -15, -5, -15}, {-15, -45, -15, -5}, {45, -15, 5, -15}, {-15, 45, -15, 5}}};
    static const ParOrientation blanche{
        {{-45, 15, -40, -15}, {-15, -45, 15, -40}, {45, 15, 40, -15}, {-15, 45, 15, 40}}};
    static const ParOrientation sombre{
        {{-37, 15, -40, -15}, {-15, -40, 15, -37}, {37, 15, 40, -15}, {-15, 40, 15, 37}}};
    const VbColor gris = p.colours.CouleurGris;
    // The three leads at the anchor end, each white with a grey mark, are drawn before the body.
    for (const ParOrientation& t : pattes)
        Boite(im, x, y, Choix(t, R), kWhite);
    for (const ParOrientation& t : marques)
        Boite(im, x, y, Choix(t, R), gris);
    // Thirty rows of 64 / 30: row k has shade 2.13 k, so the grey falls from 64 on the first row
    // to 2 on the last.
    const ShadeRule rule{64, float(64.0 / 30)};
    const auto couleur = [](float v) { return grey(64 - double(v)); };
    switch (R) {
    case OrientLeft: Bandes(im, R, x - 45, x - 5, y - 15, y + 14, rule, couleur); break;
    case OrientUp: Bandes(im, R, y - 45, y - 5, x - 15, x + 14, rule, couleur); break;
    case OrientRight: Bandes(im, R, x + 45, x + 5, y - 15, y + 14, rule, couleur); break;
    default: Bandes(im, R, y + 45, y + 5, x - 15, x + 14, rule, couleur); break;
    }
    // Grey lines light one long edge, and for Right and Down also the anchor-side edge. A white
    // tab and a dark 0x303030 band follow at the far end.
    Ligne(im, x, y, Choix(bord, R), gris);
    if (R == OrientRight)
        im.line(x + 5, y - 15, x + 5, y + 15, gris);
    else if (R == OrientDown)
        im.line(x - 15, y + 5, x + 15, y + 5, gris);
    Boite(im, x, y, Choix(blanche, R), kWhite);
    Boite(im, x, y, Choix(sombre, R), 0x303030);
    // For Left and Up, a grey line edges the dark band on its anchor side.
    if (R == OrientLeft)
        im.line(x - 37, y - 15, x - 37, y + 15, gris);
    else if (R == OrientUp)
        im.line(x - 15, y - 37, x + 15, y - 37, gris);
}

}  // namespace pelkor
