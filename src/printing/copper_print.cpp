// The copper face print.
#include "printing/layer_prints.h"

#include <array>

#include "printing/layer_common.h"
#include "printing/printed_discrete.h"
#include "printing/printed_ic.h"

namespace pelkor {

namespace {

// The board-edge rectangles in black, or the extents box when there is none.
void ImprimeRectanglesContour(PrintContext& pc, const PrintMapping& m)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    pr.setFillStyle(kFillTransparent);
    bool contour = false;
    for (int32_t i = 1; i < b.NbRect; ++i) {
        const Rectangle& r = b.TabRect[i];
        if (r.kind != RectBoardEdge)
            continue;
        contour = true;
        pr.box(TwipsX(m, r.x1), TwipsY(m, r.y1), TwipsX(m, r.x2), TwipsY(m, r.y2), kBlack);
    }
    if (!contour) {
        const ViewLinks& e = pc.p.viewLinks;
        pr.box(TwipsX(m, e.XMin), TwipsY(m, e.YMin), TwipsX(m, e.XMax), TwipsY(m, e.YMax), kBlack);
    }
}

}  // namespace

void ImprimeTriangle(PrintContext& pc, const CopperTriangle& t)
{
    const PrintState& s = pc.p.print;
    const std::array<QPoint, 3> corners = {PixelImpression(s, t.x1, t.y1), PixelImpression(s, t.x1, t.y2),
                                           PixelImpression(s, t.x2, t.y2)};
    pc.printer.polygon(corners);
}

void ImprimePastilleTrouee(PrintContext& pc, const PrintMapping& m, double x, double y, double rayon, VbColor C)
{
    Printer& pr = pc.printer;
    pr.setFillColor(C);
    pr.circle(TwipsX(m, x), TwipsY(m, y), m.F * rayon, C);
    pr.setFillColor(kWhite);
    pr.circle(TwipsX(m, x), TwipsY(m, y), m.F, kWhite);
}

void ImprimeFace(PrintContext& pc, int Fa, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    Program& p = pc.p;
    PrintState& s = p.print;
    const Board& b = pc.board;
    const PrintMapping m = Mapping(F, OX, OY);
    s.CouleurImpression = CouleurCouche(p, CouleurFace(p, Fa));
    const VbColor C = s.CouleurImpression;

    CalculDimensions(pc);
    ImprimeRectanglesContour(pc, m);

    pr.setForeColor(C);
    pr.setFillColor(C);
    pr.setFillStyle(kFillSolid);
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[i];
        if (r.face == Fa)
            pr.filledBox(TwipsX(m, r.x1), TwipsY(m, r.y1), TwipsX(m, r.x2), TwipsY(m, r.y2), C);
    }

    CalculeMappingsImpression(s);
    for (int32_t i = 1; i < b.NbSurfTri; ++i) {
        const CopperTriangle& t = b.TabSurfTri[i];
        if (t.face != Fa)
            continue;
        pr.setFillColor(C);
        pr.setForeColor(C);
        ImprimeTriangle(pc, t);
    }

    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[i];
        if (t.face != Fa)
            continue;
        pr.setDrawWidth(PlumePiste(s, F, t.width));
        pr.line(TwipsX(m, t.x1), TwipsY(m, t.y1), TwipsX(m, t.x2), TwipsY(m, t.y2), C);
    }
    pr.setDrawWidth(1);

    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[i];
        if (PastilleSurFace(pad.face, Fa))
            ImprimePastilleTrouee(pc, m, pad.x, pad.y, pad.radius, C);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& pad = b.TabPastCarrees[i];
        if (!PastilleSurFace(pad.face, Fa))
            continue;
        const double h = pad.halfSide < 3 ? 2 : pad.halfSide;
        pr.filledBox(TwipsX(m, pad.x - h), TwipsY(m, pad.y - h), TwipsX(m, pad.x + h), TwipsY(m, pad.y + h), C);
        pr.setFillColor(kWhite);
        pr.circle(TwipsX(m, pad.x), TwipsY(m, pad.y), F, kWhite);
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        if (!ComposantSurFace(t.face, Fa))
            continue;
        pr.setFillColor(C);
        ImprimePastTrans(pc, t.orientation, t.kind, t.x, t.y, C, F, OX, OY, 0);
        pr.setFillColor(kWhite);
        ImprimeTrousTrans(pc, t.orientation, t.kind, t.x, t.y, kWhite, F, OX, OY);
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& ic = b.TabDip[i];
        if (ComposantSurFace(ic.face, Fa))
            ImprimePastillesIC(pc, ic, C, F, OX, OY, p.parts.XPastDIL, p.parts.YPastDIL, p.parts.XPastDIL);
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        if (ComposantSurFace(d.face, Fa))
            ImprimeSubDPastilles(pc, d.orientation, d.pins, d.x, d.y, C, F, OX, OY, d.padRadius);
    }
}

}  // namespace pelkor
