#include <cmath>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view3d/colour_bands.h"
#include "view3d/shading.h"
#include "view3d/smd_block.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

constexpr int16_t kTailleDiode = 1;
constexpr int16_t kTailleChimiqueAxial = 2;
constexpr int16_t kTailleChimiqueRadial = 4;
constexpr int16_t kTailleCmsPremiere = 5;
constexpr int16_t kTailleCmsDerniere = 8;
constexpr int16_t kTaille1210 = 7;

bool OrientationValide(int R) { return R >= OrientLeft && R <= OrientDown; }

// The part's frame: a along the axis from the first pin, c across it (board
// y for 37 and 39, board x for 38 and 40).
struct Cadre {
    int R;
    double x, y;

    double c0() const { return R == OrientLeft || R == OrientRight ? y : x; }

    // Row box [a1, a2] of row c: one board point high across the axis.
    void rangee(DrawingSurface& im, double a1, double a2, double c, VbColor col) const
    {
        switch (R) {
        case OrientLeft: im.filledBox(x - a1, c, x - a2, c + 1, col); break;
        case OrientUp: im.filledBox(c, y - a1, c + 1, y - a2, col); break;
        case OrientRight: im.filledBox(x + a1, c, x + a2, c + 1, col); break;
        default: im.filledBox(c, y + a1, c + 1, y + a2, col); break;
        }
    }

    // A line along the axis from a1 to a2.
    void axe(DrawingSurface& im, double a1, double a2, VbColor col) const
    {
        switch (R) {
        case OrientLeft: im.line(x - a1, y, x - a2, y, col); break;
        case OrientUp: im.line(x, y - a1, x, y - a2, col); break;
        case OrientRight: im.line(x + a1, y, x + a2, y, col); break;
        default: im.line(x, y + a1, x, y + a2, col); break;
        }
    }
};

VbColor Bande(int k, double v)
{
    const auto c = CanauxBande(k, v);
    return rgbRound(c[0], c[1], c[2]);
}

void Fils(DrawingSurface& im, const Program& p, const Cadre& f, double L, double F)
{
    im.setDrawWidth(int(Int(p.view.Zoom + 0.5)));
    f.axe(im, 0, F, kWhite);
    f.axe(im, L, L + F, kWhite);
    im.setDrawWidth(1);
}

// The polarity marks of an axial electrolytic: light P and dark Q, placed
// by orientation.
void MarquesChimique(DrawingSurface& im, const Cadre& f, double c, double v, double F, double L)
{
    const VbColor P = rgbRound(255 - v / 2, 255 - v / 4, 255 - v / 4);
    const VbColor Q = rgbRound(255 - v, 255 - v / 1.5, 255 - v / 3);
    const bool clairAuDebut = f.R == OrientLeft || f.R == OrientDown;
    f.rangee(im, F, F, c, clairAuDebut ? P : Q);
    f.rangee(im, L, L, c, clairAuDebut ? Q : P);
    if (clairAuDebut) {
        f.rangee(im, F + 5, F + 6, c, P);
        f.rangee(im, F + 4, F + 5, c, Q);
    } else {
        f.rangee(im, F + 4, F + 5, c, P);
        f.rangee(im, F + 5, F + 6, c, Q);
    }
}

void Bandes(DrawingSurface& im, const Cadre& f, double c, double v, double F, double L,
            const BandesValeur& b)
{
    f.rangee(im, F + 4, F + 5, c, Bande(b.d1, v));
    f.rangee(im, F + 7, F + 8, c, Bande(b.d2, v));
    f.rangee(im, F + 10, F + 11, c, Bande(b.m, v));
    f.rangee(im, L - 4, L - 3, c, grey(255 - v / 4));
}

// One row of a cylinder body at shade v, by size index.
void RangeeCylindre(DrawingSurface& im, const Cadre& f, int K, double c, double v, double F, double L,
                    const BandesValeur& b)
{
    switch (K) {
    case kTailleDiode:
        f.rangee(im, F, L, c, grey(255 - v));
        f.rangee(im, F + 3, F + 4, c, grey(255 - v / 4));
        break;
    case kTailleChimiqueAxial:
        f.rangee(im, F, L, c, rgbRound(255 - v, 255 - v / 2, 255 - v / (f.R == OrientDown ? 5 : 4)));
        MarquesChimique(im, f, c, v, F, L);
        break;
    case kTailleResistance:
        f.rangee(im, F, L, c, rgbRound(255 - v, 255 - v / 3, 255 - v / 2));
        Bandes(im, f, c, v, F, L, b);
        break;
    default:
        f.rangee(im, F, L, c, rgbRound(255 - v / 1.9, 255 - v / 1.9, 255 - v));
        Bandes(im, f, c, v, F, L, b);
        break;
    }
}

// The cylinder: 2W rows, shade falling from 255 to the axis row and rising
// again after it.
void Cylindre(DrawingSurface& im, const Program& p, const Cadre& f, int K, int W, double F, double L,
              const BandesValeur& b)
{
    const float pas = p.view.PasDegrade;
    const double c0 = f.c0();
    float v = 255;
    for (int64_t k = -W; k < W; ++k) {
        const double c = c0 + double(k);
        RangeeCylindre(im, f, K, c, v, F, L, b);
        if (c < c0) {
            if (v > 0)
                v = v - pas;
        } else if (v < 240) {
            v = v + pas;
        }
    }
}

// The SMD block, one screen pixel row at a time.
void BlocCms(DrawingSurface& im, Program& p, const Cadre& f, int K, int W, double L)
{
    BlocCmsOmbre(f.c0(), W, 1 / p.view.Zoom, K >= kTaille1210, p.view.PasDegrade,
                 [&](double c, VbColor corps, VbColor bout) {
                     f.rangee(im, 0, L, c, corps);
                     f.rangee(im, 0, 2, c, bout);
                     f.rangee(im, L - 2, L, c, bout);
                 });
}

// The radial can seen from above: an outer ring and an inner disc, each a
// sweep of horizontal chord lines.
void ChimiqueRadial(DrawingSurface& im, Program& p, const Cadre& f, double L)
{
    double cx = f.x, cy = f.y;
    switch (f.R) {
    case OrientLeft: cx -= L / 2; break;
    case OrientUp: cy -= L / 2; break;
    case OrientRight: cx += L / 2; break;
    default: cy += L / 2; break;
    }
    double r = 5 * roundHalfEven(L / 5);
    if (r < 10)
        r = 10;
    im.setFillStyle(kFillSolid);
    im.setDrawWidth(1);
    const auto balayage = [&](float pas) {
        float v = 0;
        p.view.PasDegrade = pas;
        chordSweep(0.005, v, ShadeRule{255, pas}, [&](double t, float shade) {
            const double demi = r * std::cos(t), ligne = cy + r * std::sin(t);
            im.line(cx - demi, ligne, cx + demi, ligne, grey(255 - double(shade)));
        });
    };
    balayage(0.5f);
    r = r - r / 4;
    balayage(0.25f);
    im.setFillStyle(kFillTransparent);
}

}  // namespace

void TraceImageComp(DrawingSurface& image1, const Board& board, Program& p)
{
    image1.setDrawMode(DrawModes::CopyPen);
    image1.setFillStyle(kFillTransparent);
    image1.setForeColor(kBlack);
    for (int32_t i = 1; i < board.NbComp; ++i) {
        const TwoLeadPart& part = board.TabComp[size_t(i)];
        const int K = part.sizeIndex, R = part.orientation, W = part.bodyWidth;
        const double L = part.bodyLength, F = part.leadLength;
        if (!OrientationValide(R))
            continue;
        const Cadre f{R, double(part.x), double(part.y)};
        if (K == kTailleChimiqueRadial) {
            ChimiqueRadial(image1, p, f, L);
            continue;
        }
        Fils(image1, p, f, L, F);
        // A body of no width has no rows, and its shade step is not taken.
        if (W <= 0)
            continue;
        p.view.PasDegrade = float(Int(255.0 / (2.0 * W)));
        if (K >= kTailleResistance && K <= kTailleSelf) {
            BandesValeur b;
            if (K == kTailleResistance || K == kTailleSelf)
                b = DecodeBandes(TexteValeur(board, part), int16_t(K));
            Cylindre(image1, p, f, K, W, F, L, b);
        } else if (K >= kTailleCmsPremiere && K <= kTailleCmsDerniere) {
            BlocCms(image1, p, f, K, W, L);
        }
    }
}

}  // namespace pelkor
