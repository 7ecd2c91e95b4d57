// The discrete parts of the pseudo-3D picture, each record by the picture
// of its kind: round transistor cans, LEDs and push buttons. The other
// kinds (TO220, TO3, trimmers, SMD cases) show their pads and holes only,
// from the redraw.
#include <cmath>
#include <limits>

#include "program/program.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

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
    const double col = cx + r * std::sin(a), demi = r * std::cos(a);
    im.filledBox(col, cy - demi, col, cy + demi, c);
}

// For a = from To to Step step: chord(a, v), then the shade update.
template <class Corde>
void Balayage(double from, double to, double step, float pas, float cap, Corde&& corde)
{
    float v = 0;
    stripsAlong(from, to, step, v, ShadeRule{cap, pas}, std::forward<Corde>(corde));
}

// TO18 (kind 1) and TO5 (kind 3): the orientation tab, then three shaded
// discs for any orientation.
void BoitierRond(DrawingSurface& im, const Program& p, double x, double y, int R, bool to5)
{
    const double w = to5 ? 2 : 1, l = to5 ? 18 : 12;
    switch (R) {
    case OrientRight: im.filledBox(x - w, y, x + w, y + l, grey(180)); break;
    case OrientDown: im.filledBox(x, y - w, x - l, y + w, grey(200)); break;
    case OrientLeft: im.filledBox(x - w, y, x + w, y - l, grey(240)); break;
    case OrientUp: im.filledBox(x, y - w, x + l, y + w, grey(200)); break;
    default: break;
    }
    im.setFillStyle(kFillSolid);
    const double hauteur = to5 ? 0.2 * p.view.Zoom : 0;
    const double rayons[3] = {to5 ? 15.0 : 9.0, to5 ? 13.0 : 8.0, to5 ? 12.0 : 7.0};
    const float pas[3] = {0.5f, 1.0f, 0.2f};
    for (int k = 0; k < 3; ++k)
        Balayage(-kDemiPiImage, kDemiPiImage, 0.02, pas[k], 255, [&](double a, float v) {
            CordeH(im, x, y, rayons[k], a, hauteur, grey(255 - double(v)));
        });
}

// TO92 (kind 2): a dark disc with its flat side turned by the orientation.
void TO92(DrawingSurface& im, double x, double y, int R)
{
    im.setFillStyle(kFillSolid);
    if (R < OrientLeft || R > OrientDown)
        return;
    const bool vertical = R == OrientRight || R == OrientLeft;
    const bool platAuDebut = R == OrientRight || R == OrientDown;
    const double from = platAuDebut ? -kQuartPi : -kDemiPiImage;
    const double to = platAuDebut ? kDemiPiImage : kQuartPi;
    Balayage(from, to, 0.02, 1, 127, [&](double a, float v) {
        const VbColor c = grey(127 - double(v));
        if (vertical)
            CordeV(im, x, y, 8, a, c);
        else
            CordeH(im, x, y, 8, a, 0, c);
    });
}

// LEDs (kinds 7 to 10): a lit dome in the LED's colour.
void LED(DrawingSurface& im, double x, double y, int K)
{
    const auto couleur = [K](float s) {
        const double v = s, fonce = 255 - v, clair = 255 - v / 4;
        switch (K) {
        case 7: return rgbRound(clair, fonce, fonce);
        case 8: return rgbRound(fonce, clair, fonce);
        case 9: return rgbRound(clair, clair, fonce);
        default: return rgbRound(fonce, fonce, clair);
        }
    };
    Balayage(-kDemiPiImage, kDemiPiImage, 0.01, 0.6f, 254,
             [&](double a, float v) { CordeH(im, x, y, 9, a, 0, couleur(v)); });
    Balayage(-kDemiPiImage, kDemiPiImage, 0.01, 1, 254,
             [&](double a, float v) { CordeH(im, x, y, 8, a, 0, couleur(v)); });
}

// Push buttons (kinds 25 to 30): a skirt with one straight side toward the
// orientation, and the top disc.
void Bouton(DrawingSurface& im, double x, double y, int R, int K)
{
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
    if (R >= OrientLeft && R <= OrientDown) {
        const bool vertical = R == OrientLeft || R == OrientRight;
        const bool platAuDebut = R == OrientLeft || R == OrientUp;
        const double from = platAuDebut ? -kQuartPi - 0.3 : -kDemiPiImage;
        const double to = platAuDebut ? kDemiPiImage : kQuartPi + 0.3;
        Balayage(from, to, 0.01, 0.3f, kSansPlafond, [&](double a, float v) {
            if (vertical)
                CordeV(im, x, y, 20, a, jupe(v));
            else
                CordeH(im, x, y, 20, a, 0, jupe(v));
        });
    }
    Balayage(-kDemiPiImage, kDemiPiImage, 0.01, 0.8f, 127,
             [&](double a, float v) { CordeH(im, x, y, 15, a, 0, dessus(v)); });
}

}  // namespace

void TraceImageTrans(DrawingSurface& image1, const Board& board, Program& p)
{
    for (int32_t i = 1; i < board.NbTrans; ++i) {
        const DiscretePart& t = board.TabTrans[size_t(i)];
        const double x = t.x, y = t.y;
        const int R = t.orientation, K = t.kind;
        if (K == 1 || K == 3)
            BoitierRond(image1, p, x, y, R, K == 3);
        else if (K == 2)
            TO92(image1, x, y, R);
        else if (K >= 7 && K <= 10)
            LED(image1, x, y, K);
        else if (K >= 25 && K <= 30)
            Bouton(image1, x, y, R, K);
    }
}

}  // namespace pelkor
