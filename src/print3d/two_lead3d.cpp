// Two-lead parts on the pseudo-3D page: leads, a body shaded as a cylinder
// (diodes, axial electrolytics, resistors and inductors with their colour
// bands), a block (surface-mounted parts) or two discs (radial
// electrolytics).
#include "print3d/two_lead3d.h"

#include <cmath>

#include "platform/vb_numerics.h"
#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "program/program.h"
#include "view3d/shading.h"
#include "view3d/smd_block.h"

namespace pelkor {

namespace {

constexpr VbColor kBlanc = 0xFFFFFF;
constexpr int16_t kTailleDiode = 1;
constexpr int16_t kTailleElectroAxial = 2;
constexpr int16_t kTailleElectroRadial = 4;
constexpr int16_t kTailleCmsPremiere = 5;
constexpr int16_t kTailleCmsDerniere = 8;

// The part's axis: P(s) lies s from the anchor along it; strips run across
// it, rows for 37 and 39, columns for 38 and 40.
struct Axe {
    double X, Y;
    int R;
    double px(double s) const { return R == OrientLeft ? X - s : R == OrientRight ? X + s : X; }
    double py(double s) const { return R == OrientUp ? Y - s : R == OrientDown ? Y + s : Y; }
    bool rangees() const { return R == OrientLeft || R == OrientRight; }
    double travers() const { return rangees() ? Y : X; }
    // The strip box of strip k between axial distances s1 and s2.
    void bande(Printer& pr, double k, double s1, double s2, VbColor c) const
    {
        if (rangees())
            pr.filledBox(px(s1), k, px(s2), k + 1, c);
        else
            pr.filledBox(k, py(s1), k + 1, py(s2), c);
    }
};

bool OrientationValide(int R) { return R >= OrientLeft && R <= OrientDown; }

VbColor Bande(int code, double v)
{
    const auto c = CanauxBande(code, v, FacteursBandes);
    return rgbRound(c[0], c[1], c[2]);
}

// One strip of an axial body at shade v.
void StripAxial(Printer& pr, const Axe& a, const TwoLeadPart& c, const BandesValeur& bandes,
                double k, double v)
{
    const double E = c.leadLength, L = c.bodyLength;
    switch (c.sizeIndex) {
    case kTailleDiode:
        a.bande(pr, k, E, L, grey(255 - v));
        a.bande(pr, k, E + 3, E + 4, grey(255 - v / 4));
        break;
    case kTailleElectroAxial: {
        const VbColor corps = rgbRound(255 - v, 255 - v / 2, 255 - v / (c.orientation == OrientDown ? 5 : 4));
        const VbColor clair = rgbRound(255 - v / 2, 255 - v / 4, 255 - v / 4);
        const VbColor sombre = rgbRound(255 - v, 255 - v / 1.5, 255 - v / 3);
        // The can's light end is its right or top end on the page.
        const bool clairAuDebut = c.orientation == OrientLeft || c.orientation == OrientDown;
        a.bande(pr, k, E, L, corps);
        a.bande(pr, k, E, E, clairAuDebut ? clair : sombre);
        a.bande(pr, k, L, L, clairAuDebut ? sombre : clair);
        if (clairAuDebut) {
            a.bande(pr, k, E + 5, E + 6, clair);
            a.bande(pr, k, E + 4, E + 5, sombre);
        } else {
            a.bande(pr, k, E + 4, E + 5, clair);
            a.bande(pr, k, E + 5, E + 6, sombre);
        }
        break;
    }
    default: {
        const bool self = c.sizeIndex == kTailleSelf;
        a.bande(pr, k, E, L,
                self ? rgbRound(255 - v / 1.5, 255 - v / 1.5, 255 - v)
                     : rgbRound(255 - v / 1.5, 255 - v / 3.5, 255 - v / 2.5));
        a.bande(pr, k, E + 4, E + 5, Bande(bandes.d1, v));
        a.bande(pr, k, E + 7, E + 8, Bande(bandes.d2, v));
        a.bande(pr, k, E + 10, E + 11, Bande(bandes.m, v));
        a.bande(pr, k, L - 4, L - 3, grey(255 - v / 4));
        break;
    }
    }
}

// Strips A - W to A + W - 1: darkest on the first, lightest next to the axis.
void CorpsAxial(Printer& pr, Program& p, const Axe& a, const TwoLeadPart& c,
                const BandesValeur& bandes)
{
    const double W = c.bodyWidth, A = a.travers();
    const float pas = p.view.PasDegrade;
    float v = 255;
    for (double k = A - W; k <= A + W - 1; ++k) {
        StripAxial(pr, a, c, bandes, k, v);
        updateShade(v, k < A ? ShadeRule{0, pas, false, true} : ShadeRule{240, pas});
    }
}

// A surface-mounted part: W strips one point apart across its full width.
void CorpsCms(Printer& pr, Program& p, const Axe& a, const TwoLeadPart& c)
{
    const double L = c.bodyLength;
    BlocCmsOmbre(a.travers(), c.bodyWidth, 1, c.sizeIndex >= 7, p.view.PasDegrade,
                 [&](double k, VbColor corps, VbColor bout) {
                     a.bande(pr, k, 0, L, corps);
                     a.bande(pr, k, 0, 2, bout);
                     a.bande(pr, k, L, L - 2, bout);
                 });
}

// Two discs around the body's middle, the inner one a quarter smaller.
void ElectroRadial(Printer& pr, Program& p, const Axe& a, const TwoLeadPart& c)
{
    const double L = c.bodyLength;
    const double cx = a.px(L / 2), cy = a.py(L / 2);
    double r = 5.0 * CInt(L / 5);
    if (r < 10)
        r = 10;
    pr.setFillStyle(kFillSolid);
    auto disque = [&](double rayon, float pas) {
        p.view.PasDegrade = pas;
        float v = 0;
        chordSweep(0.01, v, ShadeRule{255, pas}, [&](double angle, float shade) {
            capsuleChord(pr, Axis::Horizontal, cx, cx, cy, rayon, angle, 1, grey(255 - double(shade)));
        });
    };
    disque(r, 1);
    disque(r - r / 4, 0.5);
    pr.setFillStyle(kFillTransparent);
}

void Composant(Printer& pr, Program& p, const Board& b, const TwoLeadPart& c)
{
    if (!OrientationValide(c.orientation))
        return;  // no axis to print along
    const Axe a{double(c.x), double(c.y), c.orientation};
    if (c.sizeIndex == kTailleElectroRadial) {
        ElectroRadial(pr, p, a, c);
        return;
    }
    const double E = c.leadLength, L = c.bodyLength;
    pr.line(a.px(0), a.py(0), a.px(E), a.py(E), kBlanc);
    pr.line(a.px(L), a.py(L), a.px(L + E), a.py(L + E), kBlanc);
    if (c.bodyWidth <= 0)
        return;  // no body to shade across
    if (c.sizeIndex >= kTailleCmsPremiere && c.sizeIndex <= kTailleCmsDerniere) {
        CorpsCms(pr, p, a, c);
        return;
    }
    if (c.sizeIndex < 0 || c.sizeIndex > kTailleSelf)
        return;
    p.view.PasDegrade = float(Int(255.0 / (2 * c.bodyWidth)));
    // Each part reads its own value: without a text its bands are 0, 0, 0.
    const BandesValeur bandes = DecodeBandes(TexteValeurImprime(b, c), c.sizeIndex);
    CorpsAxial(pr, p, a, c, bandes);
}

}  // namespace

bool DansRectangleValeur(const TwoLeadPart& c, int64_t tx, int64_t ty)
{
    const int64_t X = c.x, Y = c.y, W = c.bodyWidth, bout = int64_t(c.bodyLength) + c.leadLength;
    auto entre = [](int64_t lo, int64_t t, int64_t hi) { return lo < t && t < hi; };
    switch (c.orientation) {
    case OrientLeft: return entre(X - bout, tx, X) && entre(Y - W, ty, Y + W);
    case OrientUp: return entre(X - W, tx, X + W) && entre(Y - bout, ty, Y);
    case OrientRight: return entre(X, tx, X + bout) && entre(Y - W, ty, Y + W);
    case OrientDown: return entre(X - W, tx, X + W) && entre(Y, ty, Y + bout);
    default: return false;
    }
}

std::string TexteValeurImprime(const Board& board, const TwoLeadPart& part)
{
    std::string texte;
    const int32_t n = board.NbTextes;
    for (int32_t k = 1; k < n; ++k) {
        const BoardText& t = board.TabTextes[size_t(k)];
        if (DansRectangleValeur(part, t.x, t.y))
            texte = t.text;
    }
    return texte;
}

void ImprimeImageComp(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    PlacementImage placement(pr, F, OX, OY);
    pr.setDrawMode(DrawModes::CopyPen);
    pr.setFillStyle(kFillTransparent);
    pr.setForeColor(kBlack);
    const Board& b = pc.board;
    const int32_t n = b.NbComp;
    for (int32_t i = 1; i < n; ++i)
        Composant(pr, pc.p, b, b.TabComp[size_t(i)]);
}

}  // namespace pelkor
