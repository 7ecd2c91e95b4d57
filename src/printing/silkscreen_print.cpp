// The silkscreen print.
#include "printing/layer_prints.h"

#include <exception>

#include "footprints/pin_positions.h"
#include "printing/layer_common.h"
#include "printing/printed_discrete.h"
#include "printing/printed_ic.h"
#include "printing/printer_text.h"

namespace pelkor {

namespace {

// Draws the bodies of two-lead parts, radial capacitors and discrete parts in black through the
// twips mapping m; the discrete parts' pin letters go through the printer-pixel mapping of the
// print state instead.
void ImprimeComposants(PrintContext& pc, const PrintMapping& m)
{
    const Board& b = pc.board;
    const PrintState& s = pc.p.print;
    for (int32_t i = 1; i < b.NbComp; ++i) {
        const TwoLeadPart& c = b.TabComp[i];
        ImprimeCorpsAxial(pc, c.orientation, c.bodyLength, c.bodyWidth, c.sizeIndex, c.leadLength, c.x, c.y,
                          kBlack, m.F, m.OX, m.OY);
    }
    for (int32_t i = 1; i < b.NbCompR; ++i) {
        const RadialPart& c = b.TabCompR[i];
        ImprimeCorpsCondensateur(pc, c.orientation, c.bodyDiameter, c.leadSpacing, c.x, c.y, kBlack, m.F, m.OX,
                                 m.OY);
    }
    // Each discrete part starts from its own x, y copy, so a reference moved by one outline never
    // carries over to the next part.
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        // The outline may move the reference to a TO3's case centre; the
        // letters are placed from there, the next part from its own.
        double x = t.x, y = t.y;
        ImprimeContourTrans(pc, t.orientation, t.kind, x, y, kBlack, m.F, m.OX, m.OY);
        ImprimeTransBroches(pc, t.orientation, t.kind, x, y, s.EchellePixels, s.OrigineXPixels, s.OrigineYPixels);
    }
}

// Each IC's footprint is chosen by FootprintOfIc from its function and pin count. DIL packages and
// DIP switches print their outline and then their pin numbers, SIL parts only their box, and PLCC
// sockets their outline and numbers.
void ImprimeCircuitsIntegres(PrintContext& pc, const PrintMapping& m)
{
    const Board& b = pc.board;
    const Program& p = pc.p;
    const PrintState& s = p.print;
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& ic = b.TabDip[i];
        const int R = ic.orientation, M = ic.pins;
        // A footprint that none of these cases lists prints nothing.
        switch (FootprintOfIc(ic.function, M)) {
        case IcFootprint::Dil:
            ImprimeBoitierDIL(pc, R, M, ic.x, ic.y, kBlack, m.F, m.OX, m.OY, ic.rowSpacing, ic.smd);
            ImprimeNumerosDIL(pc, R, M, ic.x, ic.y, s.EchellePixels, s.OrigineXPixels, s.OrigineYPixels,
                              ic.rowSpacing, ic.face, ic.smd);
            break;
        case IcFootprint::DipSwitch:
            ImprimeInterDILComp(pc, R, M, ic.x, ic.y, kBlack, m.F, m.OX, m.OY, ic.rowSpacing, ic.smd);
            ImprimeNumerosDIL(pc, R, M, ic.x, ic.y, s.EchellePixels, s.OrigineXPixels, s.OrigineYPixels,
                              ic.rowSpacing, ic.face, ic.smd);
            break;
        case IcFootprint::Sil:
            ImprimeSILComp(pc, R, M, ic.x, ic.y, kBlack, m.F, m.OX, m.OY, p.parts.XPastDIL, p.parts.YPastDIL);
            break;
        case IcFootprint::Plcc:
            ImprimePLCCContour(pc, R, M, ic.x, ic.y, kBlack, m.F, m.OX, m.OY);
            ImprimePLCCNumeros(pc, R, M, ic.x, ic.y, s.EchellePixels, s.OrigineXPixels, s.OrigineYPixels);
            break;
        }
    }
    // ImprimeSubDContour sets a transparent fill and width 1, and ImprimeSubDNumeros sets the fore
    // colour to black before the numbers.
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        ImprimeSubDContour(pc, d.orientation, d.pins, d.x, d.y, m.F, m.OX, m.OY);
        ImprimeSubDNumeros(pc, d.orientation, d.pins, d.x, d.y, s.EchellePixels, s.OrigineXPixels,
                           s.OrigineYPixels);
    }
}

// Draws the free silkscreen lines, the silkscreen circles only, and the rectangles by kind: heat
// sinks get their own figures, and boxes are drawn for the kinds from RectSilkscreen up.
void ImprimeTraitsEtBoites(PrintContext& pc, const PrintMapping& m)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    for (int32_t i = 1; i < b.NbLignes; ++i) {
        const SilkLine& l = b.TabLignes[i];
        pr.line(TwipsX(m, l.x1), TwipsY(m, l.y1), TwipsX(m, l.x2), TwipsY(m, l.y2), kBlack);
    }
    for (int32_t i = 1; i < b.NbCercles; ++i) {
        const Circle& c = b.TabCercles[i];
        if (c.kind == CircleSilkscreen)
            pr.circle(TwipsX(m, c.x), TwipsY(m, c.y), m.F * c.radius, kBlack);
    }
    for (int32_t i = 1; i < b.NbRect; ++i) {
        const Rectangle& r = b.TabRect[i];
        switch (r.kind) {
        // Board edges are left to ImprimeContour.
        case RectBoardEdge:
            break;
        case RectLyingHeatSink:
            ImprimeRadiateurCouche(pc, r.x1, r.y1, r.x2, r.y2, r.orientation, kBlack, m.F, m.OX, m.OY);
            break;
        case RectStandingHeatSink:
            ImprimeRadiateurDebout(pc, r.x1, r.y1, r.x2, r.y2, r.orientation, kBlack, m.F, m.OX, m.OY);
            break;
        default:
            // Silkscreen boxes, enclosures and connector outlines (kind 8 + pitch).
            if (r.kind >= RectSilkscreen)
                pr.box(TwipsX(m, r.x1), TwipsY(m, r.y1), TwipsX(m, r.x2), TwipsY(m, r.y2), kBlack);
            break;
        }
    }
}

// Each text is placed at its printer pixel, with its size scaled by EchelleImpression.
void ImprimeTextes(PrintContext& pc)
{
    Board& b = pc.board;
    const PrintState& s = pc.p.print;
    for (int32_t i = 1; i < b.NbTextes; ++i) {
        BoardText& t = b.TabTextes[i];
        const QPoint at = PixelImpression(s, t.x, t.y);
        // The board's own record is changed, so the substitution stays after the print.
        if (t.font == "MS Serif")
            t.font = "Arial";
        ImprimeTexteRotation(pc, 1, t.text, t.angle, t.font, s.EchelleImpression * t.size, 0, t.bold, t.italic,
                             0, 0, at.x(), at.y());
    }
}

}  // namespace

// Sets transparent fill, black and width 1, then prints components, ICs, lines and boxes, and
// texts, in that order.
void ImprimeSerigraphie(PrintContext& pc, double F, double OX, double OY)
{
    const PrintMapping m = Mapping(F, OX, OY);
    try {
        Printer& pr = pc.printer;
        pr.setFillStyle(kFillTransparent);
        pr.setForeColor(kBlack);
        pr.setDrawWidth(1);
        ImprimeComposants(pc, m);
        ImprimeCircuitsIntegres(pc, m);
        ImprimeTraitsEtBoites(pc, m);
        // The drill print leaves out the texts.
        if (pc.p.print.TypeImpression != ImpressionPercage)
            ImprimeTextes(pc);
    } catch (const ImpressionSignalee&) {
        throw;
    } catch (const std::exception& e) {
        if (pc.messageErreur)
            pc.messageErreur(e.what(), pc.p.language.Texte[47]);
        throw ImpressionSignalee();
    }
}

}  // namespace pelkor
