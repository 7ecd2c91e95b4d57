// The solder-mask print.
#include "printing/layer_prints.h"

#include "printing/layer_common.h"
#include "printing/printed_discrete.h"
#include "printing/printed_ic.h"
#include "printing/printer_text.h"

namespace pelkor {

// Draws the contour in the mask colour, then opens every pad in white, on every face. Round and
// square pads open one board point wider than the pad, and parts open at their pad size with
// margin 0. The printer is left with a transparent fill.
void ImprimeVernisEpargne(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    Program& p = pc.p;
    const Board& b = pc.board;
    const PrintMapping m = Mapping(F, OX, OY);
    p.print.CouleurImpression = CouleurCouche(p, p.colours.CouleurVernis);
    ImprimeContour(pc, F, OX, OY, p.print.CouleurImpression);

    // Openings: free pads one board point wider than the pad.
    pr.setFillColor(kWhite);
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[i];
        // For example, a pad of radius 4 gets an opening of radius 5, which is 5F twips.
        pr.circle(TwipsX(m, pad.x), TwipsY(m, pad.y), F * (pad.radius + 1), kWhite);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& pad = b.TabPastCarrees[i];
        // For example, halfSide 3 gives an opening 8 points wide.
        const double h = pad.halfSide + 1;
        pr.filledBox(TwipsX(m, pad.x - h), TwipsY(m, pad.y - h), TwipsX(m, pad.x + h), TwipsY(m, pad.y + h),
                     kWhite);
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        ImprimePastTrans(pc, t.orientation, t.kind, t.x, t.y, kWhite, F, OX, OY, 0);
    }
    for (int32_t i = 1; i < b.NbDip; ++i)
        ImprimePastillesIC(pc, b.TabDip[i], kWhite, F, OX, OY, 0);
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        ImprimeSubDPastilles(pc, d.orientation, d.pins, d.x, d.y, kWhite, F, OX, OY, d.padRadius);
    }
    pr.setFillStyle(kFillTransparent);
}

}  // namespace pelkor
