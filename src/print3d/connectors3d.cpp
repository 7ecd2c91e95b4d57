// Connector blocks: a screw-terminal block from a pitch of 20 on, a pin
// header below, with a screw or a pin at every round pad strictly inside.
#include <algorithm>
#include <cmath>

#include "print3d/part_pictures.h"
#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "program/program.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

// A tool pitch of 20 or more selects the screw-terminal picture, and anything below it selects the
// pin header.
constexpr int kPasBornier = 20;
// This is the shade step of every connector strip. It is also stored in the view's PasDegrade
// before drawing.
constexpr float kPasConnecteur = 4;
constexpr VbColor kGrisClair = 0xC0C0C0;
constexpr VbColor kNoir = 0;

// Every round pad strictly inside the box, in table order.
template <class Body>
void PastillesDedans(const Board& b, double Xn, double Yn, double Xnf, double Ynf, Body&& body)
{
    const int32_t n = b.NbPastRondes;
    // Entry 0 of the table is skipped, and NbPastRondes is an exclusive upper bound.
    for (int32_t i = 1; i < n; ++i) {
        const RoundPad& d = b.TabPastRondes[size_t(i)];
        // The comparisons are strict, so a pad lying exactly on the box edge gets no screw or pin.
        if (Xn < d.x && d.x < Xnf && Yn < d.y && d.y < Ynf)
            body(double(d.x), double(d.y));
    }
}

void Bornier(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F, double OX,
             double OY)
{
    Printer& pr = pc.printer;
    {
        // The placement lives only for this block, so it has ended before the pad loop. There
        // ImprimeImageDisque and the circles each set up their own placement per pad.
        PlacementImage placement(pr, F, OX, OY);
        pc.p.view.PasDegrade = kPasConnecteur;
        float v = 0;
        // The rows run from Yn to Ynf - 1 with the shade starting at 0. At shade 0 the colour is
        // (128,180,180), and at 40 it is (88,160,160).
        stripsDown(pr, Xn, Xnf, Yn, Ynf - 1, v, ShadeRule{128, kPasConnecteur, true}, [](float s) {
            const double w = s;
            return rgbRound(128 - w, 180 - w / 2, 180 - w / 2);
        });
        const double dx = std::fabs(Xnf - Xn), dy = std::fabs(Ynf - Yn);
        // When the block is wider than tall, the light and dark bands run along the top and bottom
        // edges, otherwise along the left and right edges. The thickness is a fifth of the short
        // side, capped at 8: a depth of 30 gives 6, and 60 gives 8.
        if (dx > dy) {
            const double t = std::min(dy / 5, 8.0);
            pr.filledBox(Xn, Yn, Xnf, Yn + t, rgbRound(180, 240, 240));
            pr.filledBox(Xn, Ynf - t, Xnf, Ynf, rgbRound(40, 80, 80));
        } else {
            const double t = std::min(dx / 5, 8.0);
            pr.filledBox(Xn, Yn, Xn + t, Ynf, rgbRound(160, 220, 220));
            pr.filledBox(Xnf - t, Yn, Xnf, Ynf, rgbRound(40, 80, 80));
        }
        // The boxes have zero height or width, so they draw edge lines: a light top edge and dark
        // bottom and right edges.
        pr.box(Xn, Yn, Xnf, Yn, kGrisClair);
        pr.box(Xn, Ynf, Xnf, Ynf, kNoir);
        pr.box(Xnf, Yn, Xnf, Ynf, kNoir);
    }
    PastillesDedans(pc.board, Xn, Yn, Xnf, Ynf, [&](double x, double y) {
        // Each screw is a head disc of radius 5 with four rings, from 5 out to 5.6, drawn over it.
        ImprimeImageDisque(pc, x, y, 5, F, OX, OY);
        PlacementImage placement(pr, F, OX, OY);
        pr.circle(x, y, 5, 0x808080);
        pr.circle(x, y, 5.2, 0x606060);
        pr.circle(x, y, 5.4, 0x606060);
        pr.circle(x, y, 5.6, 0xB0A0A0);
    });
}

void Barrette(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F, double OX,
              double OY)
{
    Printer& pr = pc.printer;
    // Unlike Bornier, the whole header, pins included, is drawn under this single placement.
    PlacementImage placement(pr, F, OX, OY);
    pc.p.view.PasDegrade = kPasConnecteur;
    float v = 0;
    stripsDown(pr, Xn, Xnf, Yn, Ynf - 1, v, ShadeRule{128, kPasConnecteur, true}, [](float s) {
        const double w = s;
        return rgbRound(180 - w / 2, 180 - w / 2, 128 - w);
    });
    // A second pass restarts the shade at 128 over an area inset by 3 points. At 128 its colour is
    // (128,128,64).
    v = 128;
    stripsDown(pr, Xn + 3, Xnf - 3, Yn + 3, Ynf - 4, v, ShadeRule{180, kPasConnecteur, true},
               [](float s) {
                   const double w = s;
                   return rgbRound(w, w, w / 2);
               });
    pr.box(Xn + 3, Yn + 3, Xnf - 3, Yn + 3, kGrisClair);
    PastillesDedans(pc.board, Xn, Yn, Xnf, Ynf, [&](double x, double y) {
        // Each pin is a 2 x 2 square centred on its pad.
        pr.filledBox(x - 1, y - 1, x + 1, y + 1, 0xC0FFFF);
    });
}

}  // namespace

void ImprimeImageConnecteur(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                            double OX, double OY)
{
    // The choice uses the tool's current pitch, not a property of the board part.
    if (pc.p.tools.PasConnecteur >= kPasBornier)
        Bornier(pc, Xn, Yn, Xnf, Ynf, F, OX, OY);
    else
        Barrette(pc, Xn, Yn, Xnf, Ynf, F, OX, OY);
}

}  // namespace pelkor
