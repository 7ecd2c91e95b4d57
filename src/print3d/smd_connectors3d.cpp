// The printed push buttons, SMD cases, D-sub connectors, bridge rectifiers
// and fuse holders. Those whose paper picture is the screen's shape for
// shape draw the screen picture through the print placement; the SOT23
// case and the 1206 LED have a picture of their own on paper.
#include <array>
#include <span>

#include "footprints/orientation.h"
#include "print3d/part_pictures.h"
#include "print3d/placement.h"
#include "program/print_state.h"
#include "program/program.h"
#include "view3d/shading.h"
#include "view3d/smd_parts.h"
#include "view3d/trimmers_buttons.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

// The shade step of the SMD bodies and lenses: 64 over the body's 12 points.
const float kPasCMS = float(64.0 / (2 * 6));
// The KTE body's: 64 over its 30 points.
const float kPasKTE = float(64.0 / 30);
constexpr float kCapCMS = 64;
// The face a discrete part is printed as: paper shows every part from above.
constexpr int kFaceComposants = 1;

// A box of an SMD body in its own frame: c runs along the body's 12 points,
// the way its strips step, a across them.
struct BoiteCMS {
    double a1, c1, a2, c2;
};
// A line given on the board, relative to the anchor.
struct Trait {
    double x1, y1, x2, y2;
};

// The frame of an SMD body: board point (x + a ax + c cx, y + a ay + c cy).
// c is never turned round, so the shading stays light at the top or the
// left of the page whatever the orientation.
struct RepereCMS {
    double x, y;
    double ax, ay, cx, cy;

    BoardXY operator()(double a, double c) const
    {
        return {x + a * ax + c * cx, y + a * ay + c * cy};
    }
};

// What an SMD picture is made of, in drawing order: white leads, a body of
// 12 strips one point across from c = -6 (each from a1 to a2 along the
// body), its grey outline, two black edge lines that stay on the right and
// at the bottom of the page, and maybe a red lens.
struct BoitierCMS {
    RepereCMS f;
    std::span<const BoiteCMS> pattes;
    double a1, a2;
    std::array<Trait, 2> bords;
};

void Boite(DrawingSurface& s, const RepereCMS& f, const BoiteCMS& b, VbColor c)
{
    const BoardXY p1 = f(b.a1, b.c1), p2 = f(b.a2, b.c2);
    s.filledBox(p1.x, p1.y, p2.x, p2.y, c);
}

// The lens of the SMD LEDs: 19 circles from radius 2 in, each filled in its
// own colour, lighter toward the centre.
void Lentille(DrawingSurface& s, BoardXY centre)
{
    float v = 0;
    circleStack(s, centre.x, centre.y, 2, 0.1, 0.1, v, ShadeRule{kCapCMS, kPasCMS}, [](float sv) {
        const double d = sv;
        return rgbRound(190 + d, d, d);
    });
}

template <class Couleur>
void TraceBoitierCMS(DrawingSurface& s, const Program& p, const BoitierCMS& b,
                     const ShadeRule& regle, Couleur&& couleur)
{
    for (const BoiteCMS& patte : b.pattes)
        Boite(s, b.f, patte, kWhite);
    float v = 0;
    stripsAlong(-6, 5, 1, v, regle, [&](double c, float sv) {
        Boite(s, b.f, {b.a1, c, b.a2, c + 1}, couleur(sv));
    });
    const BoardXY p1 = b.f(b.a1, -6), p2 = b.f(b.a2, 6);
    s.box(p1.x, p1.y, p2.x, p2.y, p.colours.CouleurGris);
    for (const Trait& t : b.bords)
        s.box(b.f.x + t.x1, b.f.y + t.y1, b.f.x + t.x2, b.f.y + t.y2, kBlack);
}

// The SOT23 body lies from its anchor toward R, its leads: one beyond the
// far end, two along the near edge.
constexpr std::array<BoiteCMS, 3> kPattesSOT23{{{5, -1, 7, 1}, {-1, -5, 0, -3}, {-1, 3, 0, 5}}};

BoitierCMS SOT23(int R, double x, double y)
{
    const auto boitier = [&](RepereCMS f, Trait droite, Trait bas) {
        return BoitierCMS{f, kPattesSOT23, 0, 5, {droite, bas}};
    };
    switch (R) {
    case kOrientLeft: return boitier({x, y, -1, 0, 0, 1}, {0, -6, 0, 6}, {-5, 6, 0, 6});
    case kOrientUp: return boitier({x, y, 0, -1, 1, 0}, {6, -5, 6, 0}, {-6, 0, 6, 0});
    case kOrientRight: return boitier({x, y, 1, 0, 0, 1}, {5, -6, 5, 6}, {5, 6, 0, 6});
    default: return boitier({x, y, 0, 1, 1, 0}, {6, 0, 6, 5}, {-6, 5, 6, 5});
    }
}

// The 1206 body is centred on its anchor, a pad beyond each end: upright
// (rows) for 37 and 39, across (columns) for 38 and 40.
constexpr std::array<BoiteCMS, 2> kPattes1206{{{-1, -7, 1, -6}, {-1, 6, 1, 7}}};

BoitierCMS LED1206(int R, double x, double y)
{
    if (R == kOrientLeft || R == kOrientRight)
        return {{x, y, 1, 0, 0, 1}, kPattes1206, -3, 3, {{{3, -6, 3, 6}, {-3, 6, 3, 6}}}};
    return {{x, y, 0, 1, 1, 0}, kPattes1206, -3, 3, {{{6, -3, 6, 3}, {-6, 3, 6, 3}}}};
}

VbColor Olive(float sv)
{
    const double v = sv;
    return rgbRound(150 - v, 120 - v, 0);
}

// A rectangle corner from the 32-bit table, handed over as a real.
int32_t Coin(double v) { return ArrondiBorne32(v); }

}  // namespace

void ImprimeImageTransSOT23(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, int16_t T,
                            double OX, double OY)
{
    if (!IsOrientation(R))
        return;
    PlacementImage placement(pc.printer, F, OX, OY);
    pc.p.view.PasDegrade = kPasCMS;
    const BoitierCMS b = SOT23(R, x, y);
    const bool led = T == 14;
    if (led) {
        // The LED's body is one flat colour: its shade never moves.
        const VbColor olive = R == kOrientLeft ? rgbRound(150, 120, 0) : rgbRound(127, 127, 0);
        TraceBoitierCMS(pc.printer, pc.p, b, ShadeRule{kCapCMS, 0},
                        [olive](float) { return olive; });
        Lentille(pc.printer, b.f(2.5, 0));
    } else {
        TraceBoitierCMS(pc.printer, pc.p, b, ShadeRule{kCapCMS, pc.p.view.PasDegrade},
                        [](float sv) { return grey(64 - double(sv)); });
    }
}

void ImprimeImageLED1206(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, int16_t,
                         double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    if (IsOrientation(R)) {
        pc.p.view.PasDegrade = kPasCMS;
        TraceBoitierCMS(pc.printer, pc.p, LED1206(R, x, y),
                        ShadeRule{kCapCMS, pc.p.view.PasDegrade}, Olive);
    }
    // A part of an unknown orientation gets its lens alone, shaded with the
    // LED's own step rather than whatever step the previous picture left.
    Lentille(pc.printer, {double(x), double(y)});
}

void ImprimeImageTransKTE(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, int16_t,
                          double OX, double OY)
{
    if (!IsOrientation(R))
        return;
    PlacementImage placement(pc.printer, F, OX, OY);
    pc.p.view.PasDegrade = kPasKTE;
    TraceImageTransKTE(pc.printer, pc.p, x, y, R, kFaceComposants);
}

void ImprimeImageBouton(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, int16_t TYpT,
                        double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    TraceImageBouton(pc.printer, x, y, R, TYpT, &pc.p.view.PasDegrade);
}

void ImprimeImageSubD(PrintContext& pc, int R, int M, double Xn, double Yn, double F, double OX,
                      double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    // An unknown orientation prints nothing and keeps the shade step.
    const float pasAvant = pc.p.view.PasDegrade;
    TraceImageUneSubD(pc.printer, pc.p, R, M, Xn, Yn);
    if (!IsOrientation(R))
        pc.p.view.PasDegrade = pasAvant;
}

void ImprimeImagePont(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                      double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    TraceImagePontPas(pc.printer, pc.p, 1, Coin(Xn), Coin(Yn), Coin(Xnf), Coin(Ynf));
}

void ImprimeImageFusible(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                         double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    TraceImageFusible(pc.printer, pc.p, Coin(Xn), Coin(Yn), Coin(Xnf), Coin(Ynf));
}

}  // namespace pelkor
