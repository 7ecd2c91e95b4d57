// The ground-plane prints: the independent ground plane and a face with its
// ground plane.
#include "printing/layer_prints.h"

#include <algorithm>
#include <cmath>

#include "printing/layer_common.h"
#include "printing/printed_discrete.h"
#include "printing/printed_ic.h"
#include "printing/printer_text.h"

namespace pelkor {

namespace {

// Square pad of half side h about its centre, filled in colour C.
void ImprimeCarre(Printer& pr, const PrintMapping& m, const SquarePad& pad, double h, VbColor C)
{
    // The half side h comes from the caller, so the same helper draws a pad at its own size or
    // enlarged by a clearance.
    pr.filledBox(TwipsX(m, pad.x - h), TwipsY(m, pad.y - h), TwipsX(m, pad.x + h), TwipsY(m, pad.y + h), C);
}

// The clearances of a face with its ground plane: every pad and part of
// every face cut out in white, enlarged by IsolMasse.
void ImprimeDegagements(PrintContext& pc, const PrintMapping& m, double isol)
{
    // No face is tested here: every pad and part on every face is cut out. Round pads grow by isol
    // in radius, square pads by isol in half side, and parts take isol as their pad margin.
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[i];
        pr.setFillColor(kWhite);
        // For example, radius 4, isol 2 and F 10 give a white disc of 60 twips.
        pr.circle(TwipsX(m, pad.x), TwipsY(m, pad.y), m.F * (pad.radius + isol), kWhite);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i)
        ImprimeCarre(pr, m, b.TabPastCarrees[i], b.TabPastCarrees[i].halfSide + isol, kWhite);
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        ImprimePastTrans(pc, t.orientation, t.kind, t.x, t.y, kWhite, m.F, m.OX, m.OY, isol);
    }
    for (int32_t i = 1; i < b.NbDip; ++i)
        ImprimePastillesIC(pc, b.TabDip[i], kWhite, m.F, m.OX, m.OY, isol);
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        ImprimeSubDPastilles(pc, d.orientation, d.pins, d.x, d.y, kWhite, m.F, m.OX, m.OY, d.padRadius + isol);
    }
}

// The copper of face Fa over its cleared plane: tracks with their
// clearance, the face's copper rectangles, then its pads and parts.
void ImprimeCuivreFace(PrintContext& pc, const PrintMapping& m, int Fa, double isol)
{
    // Tracks take two passes: first wide white lines for the clearances, then copper lines at
    // their own width on top. In a single pass, a later track's clearance would cut through the
    // copper of an earlier crossing track.
    Printer& pr = pc.printer;
    const Program& p = pc.p;
    const PrintState& s = p.print;
    const Board& b = pc.board;
    const VbColor C = s.CouleurImpression;
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[i];
        if (t.face != Fa)
            continue;
        // For example, width 8 and isol 3 give a pen for 14 points, leaving 3 points of white on
        // each side of the copper.
        pr.setDrawWidth(PlumePiste(s, m.F, t.width + 2 * isol));
        pr.line(TwipsX(m, t.x1), TwipsY(m, t.y1), TwipsX(m, t.x2), TwipsY(m, t.y2), kWhite);
    }
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[i];
        if (t.face != Fa)
            continue;
        pr.setDrawWidth(PlumePiste(s, m.F, t.width));
        pr.line(TwipsX(m, t.x1), TwipsY(m, t.y1), TwipsX(m, t.x2), TwipsY(m, t.y2), C);
    }
    // Resets the pen before the filled shapes below.
    pr.setDrawWidth(1);
    // The clearance stage cut every copper rectangle out: the face's own
    // come back in copper.
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[i];
        if (r.face == Fa)
            pr.filledBox(TwipsX(m, r.x1), TwipsY(m, r.y1), TwipsX(m, r.x2), TwipsY(m, r.y2), C);
    }
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[i];
        if (PadOnFace(pad.face, Fa))
            ImprimePastilleTrouee(pc, m, pad.x, pad.y, pad.radius, C);
    }
    // The fill stays white through this loop for the holes. The squares pass their copper colour C
    // to filledBox directly.
    pr.setFillColor(kWhite);
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& pad = b.TabPastCarrees[i];
        if (!PadOnFace(pad.face, Fa))
            continue;
        ImprimeCarre(pr, m, pad, pad.halfSide, C);
        // The hole radius is m.F twips, one board point.
        pr.circle(TwipsX(m, pad.x), TwipsY(m, pad.y), m.F, kWhite);
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        if (!PartOnFace(t.face, Fa))
            continue;
        pr.setFillColor(C);
        ImprimePastTrans(pc, t.orientation, t.kind, t.x, t.y, C, m.F, m.OX, m.OY, 0);
        pr.setFillColor(kWhite);
        ImprimeTrousTrans(pc, t.orientation, t.kind, t.x, t.y, kWhite, m.F, m.OX, m.OY);
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& ic = b.TabDip[i];
        if (PartOnFace(ic.face, Fa))
            ImprimePastillesIC(pc, ic, C, m.F, m.OX, m.OY, 0);
    }
    // There is no face test in this loop, so every D-sub connector gets its copper pads.
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        ImprimeSubDPastilles(pc, d.orientation, d.pins, d.x, d.y, C, m.F, m.OX, m.OY, d.padRadius);
    }
}

}  // namespace

// Sets the copper colour in the print state and draws the contour with it. It then whites out
// every pad and part at its own size, with no clearance margin and no face test. Ground pads come
// last, in copper with their white holes, so they show on the plane.
void ImprimePlanMasse(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    Program& p = pc.p;
    const Board& b = pc.board;
    const PrintMapping m = Mapping(F, OX, OY);
    p.print.CouleurImpression = CouleurCouche(p, p.colours.CouleurCuivre);
    const VbColor C = p.print.CouleurImpression;
    ImprimeContour(pc, F, OX, OY, C);

    pr.setFillColor(kWhite);
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[i];
        // The radius is F times the pad radius, with nothing added, unlike the clearances of
        // ImprimeFacePlanMasse.
        pr.circle(TwipsX(m, pad.x), TwipsY(m, pad.y), F * pad.radius, kWhite);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i)
        ImprimeCarre(pr, m, b.TabPastCarrees[i], b.TabPastCarrees[i].halfSide, kWhite);
    pr.setFillColor(kWhite);
    for (int32_t i = 1; i < b.NbDip; ++i)
        ImprimePastillesIC(pc, b.TabDip[i], kWhite, F, OX, OY, 0);
    pr.setFillColor(kWhite);
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        ImprimeSubDPastilles(pc, d.orientation, d.pins, d.x, d.y, kWhite, F, OX, OY, d.padRadius);
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        ImprimePastTrans(pc, t.orientation, t.kind, t.x, t.y, kWhite, F, OX, OY, 0);
    }
    for (int32_t i = 1; i < b.NbPastMasse; ++i) {
        const GroundPad& pad = b.TabPastMasse[i];
        ImprimePastilleTrouee(pc, m, pad.x, pad.y, pad.radius, C);
    }
}

// The order matters. First the contour, then every copper rectangle whitened, then the face's
// triangles in copper. Next come the white clearances around every element, and last the face's
// own copper over them. Each stage draws over the one before.
void ImprimeFacePlanMasse(PrintContext& pc, int Fa, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    Program& p = pc.p;
    PrintState& s = p.print;
    const Board& b = pc.board;
    const PrintMapping m = Mapping(F, OX, OY);
    s.CouleurImpression = CouleurCouche(p, CouleurFace(p, Fa));
    const VbColor C = s.CouleurImpression;
    ImprimeContour(pc, F, OX, OY, C);
    // The mapping must be ready before ImprimeTriangle and before EchellePixels is read below.
    CalculeMappingsImpression(s);

    const double isol = p.view.IsolMasse;
    // The clearances take the pen of the screen view, 2 IsolMasse + 1
    // pixels at the print's scale, on top of the enlarged sizes.
    const int plumeDegagement = std::max(1, ArrondiBorne32(2 * isol * std::fabs(s.EchellePixels) + 1));
    pr.setDrawWidth(plumeDegagement);
    pr.setFillStyle(kFillSolid);
    pr.setFillColor(kWhite);
    // Copper rectangles of every face are whitened here. ImprimeCuivreFace later puts the face's
    // own rectangles back in copper.
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[i];
        pr.filledBox(TwipsX(m, r.x1), TwipsY(m, r.y1), TwipsX(m, r.x2), TwipsY(m, r.y2), kWhite);
    }
    // The face's triangles at their own size.
    pr.setDrawWidth(1);
    for (int32_t i = 1; i < b.NbSurfTri; ++i) {
        const CopperTriangle& t = b.TabSurfTri[i];
        if (t.face != Fa)
            continue;
        pr.setFillColor(C);
        pr.setForeColor(C);
        ImprimeTriangle(pc, t);
    }
    // Switches back to the clearance pen for the clearance stage.
    pr.setDrawWidth(plumeDegagement);
    ImprimeDegagements(pc, m, isol);
    // Resets the pen so the copper stage starts from one pixel.
    pr.setDrawWidth(1);
    ImprimeCuivreFace(pc, m, Fa, isol);
}

}  // namespace pelkor
