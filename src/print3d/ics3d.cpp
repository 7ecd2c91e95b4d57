// The printed IC, DIP-switch, SIL and round-LED pictures. They draw the
// shapes of the screen pictures (view3d/ic_pictures.h, view3d/round_led.h)
// with the print's own strip spacing, shades and texts.
#include <cstdint>
#include <string>

#include "print3d/part_pictures.h"
#include "print3d/placement.h"
#include "printing/printer_text.h"
#include "program/program.h"
#include "view3d/ic_pictures.h"
#include "view3d/round_led.h"

namespace pelkor {

namespace {

constexpr float kPasCollerette = 0.8f;
constexpr float kPasDome = 1.2f;
constexpr float kCapCollerette = 255;
constexpr float kCapDome = 254;
constexpr double kRayonCollerette = 9;
constexpr double kRayonDome = 8;

// The placement of the pictures that take none: the one the print job put
// into the print state.
PlacementImage PlacementDeLImage(PrintContext& pc)
{
    const PrintState& s = pc.p.print;
    return PlacementImage(pc.printer, s.EchelleImage, s.OrigineXImage, s.OrigineYImage);
}

// k board points divided by the print scale: the spacing of strips and
// chords that keep their spacing on paper. A scale of 0 or less gives 0,
// and a step of 0 draws nothing.
double ParEchelle(const PrintContext& pc, double k)
{
    const double E = pc.p.print.EchelleImpression;
    return E > 0 ? k / E : 0;
}

bool Oriente(int R) { return R >= OrientLeft && R <= OrientDown; }

// The outline of a DIP switch's body and its two dark edges, the bottom and
// right ones as the page shows them.
void ContourInterImprime(DrawingSurface& pr, int R, double X, double Y, double LD, double P, int M)
{
    struct Trait {
        double x1, y1, x2, y2;
    };
    const double h = P / 2, E = P * (M - 1) / 2;
    Trait boite{}, premier{}, second{};
    switch (R) {
    case OrientLeft:
        boite = {X + h, Y - 2, X - E, Y + LD + 2};
        premier = {X + h, Y + LD + 2, X - E, Y + LD + 2};
        second = {X + h, Y - 2, X + h, Y + LD + 2};
        break;
    case OrientUp:
        boite = {X + 2, Y + h, X - LD - 2, Y - E};
        premier = {X + 2, Y + h, X - LD - 2, Y + h};
        second = {X + 2, Y + h, X + 2, Y - E};
        break;
    case OrientRight:
        boite = {X - h, Y + 2, X + E, Y - LD - 2};
        premier = {X - h, Y + 2, X + E, Y + 2};
        second = {X + E, Y + 2, X + E, Y - LD - 2};
        break;
    default:
        boite = {X - 2, Y - h, X + LD + 2, Y + E};
        premier = {X + LD + 2, Y - h, X + LD + 2, Y + E};
        second = {X - 2, Y + E, X + LD + 2, Y + E};
        break;
    }
    pr.box(boite.x1, boite.y1, boite.x2, boite.y2, rgbRound(255, 127, 127));
    for (const Trait& t : {premier, second})
        pr.line(t.x1, t.y1, t.x2, t.y2, rgbRound(32, 0, 0));
}

}  // namespace

void ImprimeImageDIL(PrintContext& pc, int Fa)
{
    PlacementImage placement = PlacementDeLImage(pc);
    // The strips of an SMD body are pen lines one print-scale step apart;
    // the dark edge of orientation 38 is two points wide on paper.
    const ReglagesCI reglages{ParEchelle(pc, 1), 0, 2, true};
    ImagesCI(pc.printer, pc.board, pc.p, Fa, reglages);
}

void ImprimeImageSIL(PrintContext& pc, int Fa)
{
    PlacementImage placement = PlacementDeLImage(pc);
    Program& p = pc.p;
    pc.printer.setFillStyle(kFillSolid);
    p.view.PasAngle = ParEchelle(pc, 0.02);
    p.view.PasDegrade = float(ParEchelle(pc, 1));
    const Board& b = pc.board;
    for (int32_t k = 1; k < b.NbDip; ++k) {
        const IcPart& d = b.TabDip[size_t(k)];
        if (d.function == FunctionSil && d.face == Fa)
            BalayageSIL(pc.printer, p, d);
    }
}

void ImprimeImageInterDIP(PrintContext& pc)
{
    PlacementImage placement = PlacementDeLImage(pc);
    DrawingSurface& pr = pc.printer;
    Program& p = pc.p;
    pr.setFillStyle(kFillTransparent);
    const double pas = ParEchelle(pc, 1);
    const Board& b = pc.board;
    for (int32_t k = 1; k < b.NbDip; ++k) {
        const IcPart& d = b.TabDip[size_t(k)];
        if (d.function != FunctionDipSwitch)
            continue;
        const int R = d.orientation;
        if (d.smd == 0 || d.face == p.view.VueFaces) {
            // The shade step is set even when the orientation draws no body.
            const double P = PasInter(d.smd);
            DegradeInter(pr, p, R, d.x, d.y, d.rowSpacing, P, d.pins, pas);
            if (Oriente(R)) {
                ContourInterImprime(pr, R, d.x, d.y, d.rowSpacing, P, d.pins);
                Leviers(pr, R, d.pins, d.x, d.y, d.rowSpacing, P);
            }
        }
        ImprimeImageInterDILNum(pc, R, d.pins, d.x, d.y, d.rowSpacing, d.smd);
    }
}

void ImprimeImageInterDILNum(PrintContext& pc, int R, int M, int32_t Xn, int32_t Yn, int L, int DC)
{
    pc.printer.setForeColor(kWhite);
    const PrintState& s = pc.p.print;
    const double taille =
        s.EchelleImpression * pc.p.parts.TaillePoliceBroches + (R == OrientRight ? 1 : 0);
    PlaceNumerosInter(R, M, Xn, Yn, L, DC, [&](const std::string& text, int16_t angle, double x, double y) {
        ImprimeTexteRotation(pc, 1, text, angle, "Arial", taille, 0, 0, 0, 0, 0,
                             PixelPlacement(s.OrigineXPixels, s.EchellePixels, x),
                             PixelPlacement(s.OrigineYPixels, s.EchellePixels, y));
    });
}

void ImprimeImageLED(PrintContext& pc, int32_t x, int32_t y, int16_t /*R*/, int16_t TYpT, double F,
                     double OX, double OY)
{
    if (TYpT < 7 || TYpT > 10)
        return;
    PlacementImage placement(pc.printer, F, OX, OY);
    // Each chord is a strip 0.01 F board points high, so neighbours overlap.
    const double hauteur = 0.01 * F;
    float& pas = pc.p.view.PasDegrade;
    pas = kPasCollerette;
    DisqueLED(pc.printer, x, y, kRayonCollerette, TYpT, pas, kCapCollerette, hauteur);
    pas = kPasDome;
    DisqueLED(pc.printer, x, y, kRayonDome, TYpT, pas, kCapDome, hauteur);
}

}  // namespace pelkor
