// The ground plane of one face on the pseudo-3D page: a green gradient over
// the board extents, every pad and pin knocked out by the clearance in the
// solder-mask colour, then the face's tracks with their clearance and their
// copper.
#include "footprints/pin_positions.h"
#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "printing/printed_discrete.h"
#include "printing/printed_ic.h"
#include "program/program.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

constexpr VbColor kCuivre = 0xA000;
constexpr int kBrochesPLCC = 44;

void Degrade(PrintContext& pc, int Fa)
{
    const ViewLinks& e = pc.p.viewLinks;
    const double hauteur = double(int64_t(e.YMax) - e.YMin);
    if (hauteur == 0)
        return;  // no rows to shade, and the step would divide by zero
    const double G0 = Fa == 0 ? 150 : 100;
    const float cap = Fa == 0 ? 120 : 80;
    pc.p.view.PasDegrade = float(G0 / hauteur);
    float v = 0;
    stripsDown(pc.printer, e.XMin, e.XMax, e.YMin, double(e.YMax) - 1, v,
               ShadeRule{cap, pc.p.view.PasDegrade},
               [G0](float shade) { return rgbRound(0, G0 - double(shade) / 2, 0); });
}

void Pastilles(PrintContext& pc, double isol, VbColor vernis)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const int32_t nr = b.NbPastRondes;
    for (int32_t i = 1; i < nr; ++i) {
        const RoundPad& d = b.TabPastRondes[size_t(i)];
        pr.circle(d.x, d.y, isol + d.radius, vernis);
    }
    const int32_t nc = b.NbPastCarrees;
    for (int32_t i = 1; i < nc; ++i) {
        const SquarePad& q = b.TabPastCarrees[size_t(i)];
        const double h = isol + q.halfSide;
        pr.filledBox(q.x - h, q.y - h, q.x + h, q.y + h, vernis);
    }
    // The D-sub pads are copper too: they get their clearance as the screen
    // gives it.
    const int32_t ns = b.NbSubD;
    for (int32_t i = 1; i < ns; ++i) {
        const SubDConnector& d = b.TabSubD[size_t(i)];
        for (const PinPad& pin : SubDPins(d.orientation, d.pins, d.x, d.y))
            pr.circle(pin.centre.x, pin.centre.y, isol + d.padRadius, vernis);
    }
}

void Parties(PrintContext& pc, double isol, VbColor vernis, double F, double OX, double OY)
{
    const Board& b = pc.board;
    const PartSizes& t = pc.p.parts;
    const int32_t nt = b.NbTrans;
    for (int32_t i = 1; i < nt; ++i) {
        const DiscretePart& d = b.TabTrans[size_t(i)];
        ImprimePastTrans(pc, d.orientation, d.kind, d.x, d.y, vernis, F, OX, OY, isol);
    }
    pc.printer.setFillStyle(kFillTransparent);
    const double Xd = isol + t.XPastDIL, Yd = isol + t.YPastDIL;
    const int32_t nd = b.NbDip;
    for (int32_t i = 1; i < nd; ++i) {
        const IcPart& ic = b.TabDip[size_t(i)];
        if (ic.function == FunctionSil)
            ImprimeSIL(pc, ic.orientation, ic.pins, ic.x, ic.y, vernis, F, OX, OY, Xd, Yd);
        else if (ic.pins < kBrochesPLCC)
            ImprimePastillesDIL(pc, ic.orientation, ic.pins, ic.x, ic.y, vernis, F, OX, OY, Xd, Yd,
                                ic.rowSpacing, ic.smd);
        else
            ImprimePLCCPastilles(pc, ic.orientation, ic.pins, ic.x, ic.y, vernis, F, OX, OY, Xd);
    }
}

// The tracks of face Fa, widened by `extra` on their whole length.
void Pistes(PrintContext& pc, int Fa, double F, double extra, VbColor c)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const int32_t n = b.NbPistes;
    for (int32_t i = 1; i < n; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        if (t.face != Fa)
            continue;
        pr.setDrawWidth(Plume(F * (extra + t.width) / pc.p.print.FacteurPlume));
        pr.line(t.x1, t.y1, t.x2, t.y2, c);
    }
}

}  // namespace

void ImprimeImagePMasse(PrintContext& pc, int Fa)
{
    Printer& pr = pc.printer;
    const PrintState& s = pc.p.print;
    const double F = s.EchelleImage, OX = s.OrigineXImage, OY = s.OrigineYImage;
    const VbColor vernis = VbColor(pc.p.colours.CouleurVernis);
    const double isol = pc.p.view.IsolMasse;
    pr.setFillStyle(kFillSolid);
    {
        PlacementImage placement(pr, F, OX, OY);
        Degrade(pc, Fa);
        pr.setFillColor(vernis);
        Pastilles(pc, isol, vernis);
    }
    Parties(pc, isol, vernis, F, OX, OY);
    PlacementImage placement(pr, F, OX, OY);
    Pistes(pc, Fa, F, 2 * isol, vernis);
    Pistes(pc, Fa, F, 0, kCuivre);
}

}  // namespace pelkor
