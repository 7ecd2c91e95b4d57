// The drill-plan print: the marks of the drill-plan view, on paper.
#include "printing/layer_prints.h"

#include "manufacturing/drill_marks.h"
#include "printing/layer_common.h"
#include "printing/printed_ic.h"

namespace pelkor {

namespace {

// Each stroke is mapped to twips and drawn in black, whatever fill or fore colour the printer
// holds.
void ImprimeMarque(Printer& pr, const PrintMapping& m, const DrillMark& marque)
{
    for (const Stroke& s : MarkStrokes(marque))
        pr.line(TwipsX(m, s.from.x), TwipsY(m, s.from.y), TwipsX(m, s.to.x), TwipsY(m, s.to.y), kBlack);
}

void ImprimeMarques(Printer& pr, const PrintMapping& m, const std::vector<DrillMark>& marques)
{
    for (const DrillMark& marque : marques)
        ImprimeMarque(pr, m, marque);
}

}  // namespace

// Draws the outline in the mask colour CouleurVernis, then marks for every element. Round, square
// and ground pads each get one mark from their centre and size. Discrete parts and ICs get their
// mark lists. D-sub connectors go through ImprimeSubDPerce, which takes F, OX and OY directly. No
// loop tests the element's face.
void ImprimePlanPercage(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const PrintMapping m = Mapping(F, OX, OY);
    // The extents must be current, because the outline falls back on them when there is no
    // board-edge rectangle.
    CalculDimensions(pc);
    pr.setFillStyle(kFillTransparent);
    ImprimeRectanglesBord(pc, m, pc.p.colours.CouleurVernis);

    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[i];
        ImprimeMarque(pr, m, PadDrillMark(pad.x, pad.y, pad.radius));
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& pad = b.TabPastCarrees[i];
        ImprimeMarque(pr, m, PadDrillMark(pad.x, pad.y, pad.halfSide));
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        ImprimeMarques(pr, m, DiscreteDrillMarks(t.orientation, t.x, t.y, t.kind));
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& ic = b.TabDip[i];
        ImprimeMarques(pr, m,
                       IcDrillMarks(ic.function, ic.orientation, ic.pins, ic.x, ic.y, ic.rowSpacing, ic.smd));
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        ImprimeSubDPerce(pc, d.x, d.y, d.pins, d.orientation, F, OX, OY);
    }
    for (int32_t i = 1; i < b.NbPastMasse; ++i) {
        const GroundPad& pad = b.TabPastMasse[i];
        ImprimeMarque(pr, m, PadDrillMark(pad.x, pad.y, pad.radius));
    }
}

}  // namespace pelkor
