// Enclosure boxes: a row gradient from the top, clamped at 128, framed by a
// bevel lit from the top right; the transformer and the clock box repeat it
// on an inset panel.
#include <cmath>

#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "program/program.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

// This is the shade cap of every box gradient in this file.
constexpr float kCapBoitier = 128;

template <class Colour>
void Caisson(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, float pas,
             Colour&& couleur, VbColor clair, VbColor sombre)
{
    // Caisson stores the step in PasDegrade, shades rows from Yn to Ynf - 1 starting at 0, then
    // draws the bevel around the full box.
    pc.p.view.PasDegrade = pas;
    float v = 0;
    stripsDown(pc.printer, Xn, Xnf, Yn, Ynf - 1, v, ShadeRule{kCapBoitier, pas, true}, couleur);
    bevel(pc.printer, Xn, Yn, Xnf, Ynf, clair, sombre);
}

VbColor Transfo(float v)
{
    // At shade 0 this gives (220,140,128), and at shade 100 it gives (120,40,28).
    const double s = v;
    return rgbRound(220 - s, 140 - s, 128 - s);
}

}  // namespace

// The corners are passed by reference: after the call the caller holds the panel 3 points inside
// the original box.
void ImprimeImageBoitier(PrintContext& pc, double& Xn, double& Yn, double& Xnf, double& Ynf,
                         double F, double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    const VbColor blanc = rgbRound(255, 255, 255), gris = grey(96);
    // The outer frame is a grey that starts at 220 and darkens as the shade grows.
    Caisson(pc, Xn, Yn, Xnf, Ynf, 1, [](float v) { return grey(220 - double(v)); }, blanc, gris);
    Xn += 3;
    Yn += 3;
    Xnf -= 3;
    Ynf -= 3;
    Caisson(pc, Xn, Yn, Xnf, Ynf, 1, Transfo, blanc, gris);
}

void ImprimeImageBoitierNoir(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf,
                             double F, double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    Caisson(pc, Xn, Yn, Xnf, Ynf, 1, [](float v) { return grey(128 - double(v)); }, grey(168),
            grey(32));
}

void ImprimeImageRelais(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                        double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    // A relay that is wider than tall uses a shade step of 2, otherwise 1.
    const float pas = std::fabs(Xnf - Xn) > std::fabs(Ynf - Yn) ? 2 : 1;
    Caisson(pc, Xn, Yn, Xnf, Ynf, pas,
            [](float v) {
                const double s = v;
                return rgbRound(180 - s, 88 - s / 2, 180 - s);
            },
            rgbRound(200, 128, 200), rgbRound(72, 0, 72));
}

void ImprimeImageTransfo(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                         double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    const VbColor clair = rgbRound(255, 155, 128), sombre = rgbRound(96, 32, 32);
    Caisson(pc, Xn, Yn, Xnf, Ynf, 0.5, Transfo, clair, sombre);
    // The inner panel is inset by 15 on every side, so a box 100 wide gets a panel 70 wide, drawn
    // with the same step and colours.
    Caisson(pc, Xn + 15, Yn + 15, Xnf - 15, Ynf - 15, 0.5, Transfo, clair, sombre);
}

}  // namespace pelkor
