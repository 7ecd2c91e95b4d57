/*
 * Helpers the layer prints share: the track pen, IC pads chosen by footprint, the board outline,
 * copper triangles and holed pads. All of them draw on pc.printer. ImprimeTriangle reads the
 * printer-pixel mapping from the print state, so CalculeMappingsImpression must run before it. The
 * other helpers map through the twips mapping passed to them.
 */
#include "printing/layer_common.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "footprints/pin_positions.h"
#include "printing/printed_ic.h"

namespace pelkor {

int PlumePiste(const PrintState& s, double F, double w)
{
    // A FacteurPlume of zero would divide by zero, so the pen falls back to one pixel.
    if (s.FacteurPlume == 0)
        return 1;
    // A mirrored page passes a negative F: the pen keeps its width.
    const double pixels = std::fabs(F) * w / s.FacteurPlume;
    // For example, F 10, w 8 and FacteurPlume 20 give 4 pixels. ArrondiBorne32 rounds within 32
    // bits, and max keeps thin tracks visible.
    return std::max(1, ArrondiBorne32(pixels));
}

void ImprimePastillesIC(PrintContext& pc, const IcPart& ic, VbColor C, double F, double OX, double OY,
                        double marge)
{
    const PartSizes& parts = pc.p.parts;
    const IcPlanePads pads =
        IcPadsWithMargin(ic.function, ic.pins, parts.XPastDIL, parts.YPastDIL, parts.XPastDIL, marge);
    const double hx = pads.halfX, hy = pads.halfY, rp = pads.plccRadius;
    switch (pads.footprint) {
    case IcFootprint::Sil:
        ImprimeSIL(pc, ic.orientation, ic.pins, ic.x, ic.y, C, F, OX, OY, hx, hy);
        break;
    case IcFootprint::Plcc:
        ImprimePLCCPastilles(pc, ic.orientation, ic.pins, ic.x, ic.y, C, F, OX, OY, rp);
        break;
    case IcFootprint::Dil:
    case IcFootprint::DipSwitch:
        ImprimePastillesDIL(pc, ic.orientation, ic.pins, ic.x, ic.y, C, F, OX, OY, hx, hy, ic.rowSpacing,
                            ic.smd);
        break;
    }
}

void ImprimeRectanglesBord(PrintContext& pc, const PrintMapping& m, VbColor C)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    // Records whether any board-edge rectangle exists. With none, the extents box from viewLinks
    // is drawn instead, so those extents must already be computed.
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

void ImprimeTriangle(PrintContext& pc, const CopperTriangle& t)
{
    const PrintState& s = pc.p.print;
    // The right angle is at (x1, y2). For example, x1 = 0, y1 = 0 and x2 = y2 = 10 give (0,0),
    // (0,10) and (10,10).
    const std::array<QPoint, 3> corners = {PixelImpression(s, t.x1, t.y1), PixelImpression(s, t.x1, t.y2),
                                           PixelImpression(s, t.x2, t.y2)};
    pc.printer.polygon(corners);
}

void ImprimePastilleTrouee(PrintContext& pc, const PrintMapping& m, double x, double y, double rayon, VbColor C)
{
    Printer& pr = pc.printer;
    // The fill is set before each circle: first the copper disc, then a white disc of one board
    // point (m.F twips) on top as the hole.
    pr.setFillColor(C);
    pr.circle(TwipsX(m, x), TwipsY(m, y), m.F * rayon, C);
    pr.setFillColor(kWhite);
    pr.circle(TwipsX(m, x), TwipsY(m, y), m.F, kWhite);
}

}  // namespace pelkor
