// Heat sinks: fins grouped near the two edges along the orientation's axis,
// with the layout the screen picture uses; a black comb for the standing
// kind, a shaded plate with shaded fins for the lying kind.
#include <algorithm>

#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "program/program.h"
#include "view3d/heat_sink_fins.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

constexpr VbColor kNoir = 0;
constexpr float kCap = 128;

// Left and right orientations lay the fins as horizontal bars, and the others lay them as vertical
// bars.
bool Horizontal(int R) { return R == OrientLeft || R == OrientRight; }
// This check depends on the orientation constants running from OrientLeft to OrientDown. Any other
// value draws nothing.
bool OrientationValide(int R) { return R >= OrientLeft && R <= OrientDown; }

// The offset d of every fin from either edge, for a cross extent S.
template <class Body>
void Decalages(double S, Body&& body)
{
    // Repartition gives a count and a spacing for the extent S. The body receives a.S times each
    // value that PourChaqueAilette yields.
    const Ailettes a = Repartition(S);
    PourChaqueAilette(a.N, [&](double k) { body(a.S * k); });
}

// Shade 0 gives grey 128, and higher shades give darker greys.
VbColor Gris(float v) { return grey(128 - double(v)); }

}  // namespace

void ImprimeImageRadiateurDebout(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf,
                                 int R, double F, double OX, double OY)
{
    if (!OrientationValide(R))
        return;
    Printer& pr = pc.printer;
    PlacementImage placement(pr, F, OX, OY);
    // S is the extent across the fins: the height for left and right orientations, the width
    // otherwise.
    const double S = Horizontal(R) ? Ynf - Yn : Xnf - Xn;
    // Every fin is a black bar 3 points thick at offset d from the edge its lambda names.
    auto dessus = [&] { Decalages(S, [&](double d) { pr.filledBox(Xn, Yn + d, Xnf, Yn + d + 3, kNoir); }); };
    auto dessous = [&] { Decalages(S, [&](double d) { pr.filledBox(Xn, Ynf - d - 3, Xnf, Ynf - d, kNoir); }); };
    auto gauche = [&] { Decalages(S, [&](double d) { pr.filledBox(Xn + d, Yn, Xn + d + 3, Ynf, kNoir); }); };
    auto droite = [&] { Decalages(S, [&](double d) { pr.filledBox(Xnf - d - 3, Yn, Xnf - d, Ynf, kNoir); }); };
    switch (R) {
    case OrientLeft:
        dessus();
        // For OrientLeft, a solid band 7 wide at the right edge joins the two fin groups.
        // OrientRight puts a band 6 wide at the left edge, OrientUp a band 7 high at the bottom,
        // and OrientDown a band 6 high at the top.
        pr.filledBox(Xnf - 7, Yn, Xnf, Ynf, kNoir);
        dessous();
        break;
    case OrientRight:
        dessus();
        pr.filledBox(Xn, Yn, Xn + 6, Ynf, kNoir);
        dessous();
        break;
    case OrientUp:
        gauche();
        droite();
        pr.filledBox(Xn, Ynf - 7, Xnf, Ynf, kNoir);
        break;
    default:
        pr.filledBox(Xn, Yn, Xnf, Yn + 6, kNoir);
        gauche();
        droite();
        break;
    }
}

void ImprimeImageRadiateurCouche(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf,
                                 int R, double F, double OX, double OY)
{
    if (!OrientationValide(R))
        return;
    Printer& pr = pc.printer;
    PlacementImage placement(pr, F, OX, OY);
    // This is a reference to the shared view shade step. It is set to 2 for the plate and 26 for
    // the fins, matching the steps of the two shade rules.
    float& pas = pc.p.view.PasDegrade;
    float v = 0;
    pas = 2;
    const ShadeRule plaque{kCap, 2, true};
    const ShadeRule ailette{kCap, 26, true};
    if (Horizontal(R)) {
        // For horizontal orientations the plate is shaded as columns walking from Xnf back to Xn.
        stripsAcross(pr, Yn, Ynf, Xnf, Xn, -1, v, plaque, Gris);
        pas = 26;
        Decalages(Ynf - Yn, [&](double d) {
            // Each fin starts its own shade at 0 in w, so fins do not continue the shade v left
            // over from the plate.
            float w = 0;
            stripsDown(pr, Xn, Xnf, Yn + d, Yn + d + 3, w, ailette, Gris);
        });
        Decalages(Ynf - Yn, [&](double d) {
            float w = 0;
            stripsDown(pr, Xn, Xnf, Ynf - d - 3, Ynf - d, w, ailette, Gris);
        });
    } else {
        stripsDown(pr, Xn, Xnf, Yn, Ynf - 1, v, plaque, Gris);
        pas = 26;
        Decalages(Xnf - Xn, [&](double d) {
            float w = 0;
            // For vertical orientations each fin is shaded as columns from Xn + d + 3 back to Xn +
            // d.
            stripsAcross(pr, Yn, Ynf, Xn + d + 3, Xn + d, -1, w, ailette, Gris);
        });
        Decalages(Xnf - Xn, [&](double d) {
            float w = 0;
            stripsAcross(pr, Yn, Ynf, Xnf - d, Xnf - d - 3, -1, w, ailette, Gris);
        });
    }
}

}  // namespace pelkor
