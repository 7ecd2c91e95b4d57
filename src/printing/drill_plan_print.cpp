// The drill-plan print.
#include "printing/layer_prints.h"

#include "printing/drill_marks.h"
#include "printing/printed_ic.h"

namespace pelkor {

namespace {

void ImprimeTraits(Printer& pr, const PrintMapping& m, const std::array<MarkStroke, 2>& marque)
{
    for (const MarkStroke& s : marque)
        pr.line(TwipsX(m, s.a.x), TwipsY(m, s.a.y), TwipsX(m, s.b.x), TwipsY(m, s.b.y), kBlack);
}

void ImprimeCroix(Printer& pr, const PrintMapping& m, const std::vector<BoardXY>& points)
{
    for (const BoardXY& at : points)
        ImprimeTraits(pr, m, MarqueCroix(at));
}

// The board-edge rectangles, or the extents box, in the colour of board edges.
void ImprimeContourPercage(PrintContext& pc, const PrintMapping& m)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const VbColor C = pc.p.colours.CouleurVernis;
    bool contour = false;
    for (int32_t i = 1; i < b.NbRect; ++i) {
        const Rectangle& r = b.TabRect[i];
        if (r.kind != RectBoardEdge)
            continue;
        contour = true;
        pr.box(TwipsX(m, r.x1), TwipsY(m, r.y1), TwipsX(m, r.x2), TwipsY(m, r.y2), C);
    }
    if (!contour) {
        const ViewLinks& e = pc.p.viewLinks;
        pr.box(TwipsX(m, e.XMin), TwipsY(m, e.YMin), TwipsX(m, e.XMax), TwipsY(m, e.YMax), C);
    }
}

}  // namespace

void ImprimePlanPercage(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const PrintMapping m = Mapping(F, OX, OY);
    CalculDimensions(pc);
    pr.setFillStyle(kFillTransparent);
    ImprimeContourPercage(pc, m);

    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[i];
        ImprimeTraits(pr, m, MarqueX({double(pad.x), double(pad.y)}, pad.radius));
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& pad = b.TabPastCarrees[i];
        ImprimeTraits(pr, m, MarqueX({double(pad.x), double(pad.y)}, pad.halfSide));
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        ImprimeCroix(pr, m, CroixTrans(t.orientation, t.x, t.y, t.kind));
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& ic = b.TabDip[i];
        ImprimeCroix(pr, m, CroixDIP(ic.function, ic.orientation, ic.pins, ic.x, ic.y, ic.rowSpacing, ic.smd));
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        ImprimeSubDPerce(pc, d.x, d.y, d.pins, d.orientation, F, OX, OY);
    }
    for (int32_t i = 1; i < b.NbPastMasse; ++i) {
        const GroundPad& pad = b.TabPastMasse[i];
        ImprimeTraits(pr, m, MarqueX({double(pad.x), double(pad.y)}, pad.radius));
    }
}

}  // namespace pelkor
