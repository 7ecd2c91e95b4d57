// The copper face print.
#include "printing/layer_prints.h"

#include "printing/layer_common.h"
#include "printing/printed_discrete.h"
#include "printing/printed_ic.h"

namespace pelkor {

// Draws face Fa bottom to top: the outline in black, then the face's copper rectangles, triangles
// and tracks, then pads and parts. Pads and parts come last so that their white holes land on
// copper that is already drawn. Every loop starts at index 1, so entry 0 of each table is never
// printed.
void ImprimeFace(PrintContext& pc, int Fa, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    Program& p = pc.p;
    PrintState& s = p.print;
    const Board& b = pc.board;
    const PrintMapping m = Mapping(F, OX, OY);
    // The colour is stored in the shared print state and not only in C, so it stays set for the
    // routines called below.
    s.CouleurImpression = CouleurCouche(p, CouleurFace(p, Fa));
    const VbColor C = s.CouleurImpression;

    // Refreshes the extents in viewLinks. ImprimeRectanglesBord falls back to them when the board
    // has no edge rectangle.
    CalculDimensions(pc);
    pr.setFillStyle(kFillTransparent);
    ImprimeRectanglesBord(pc, m, kBlack);

    pr.setForeColor(C);
    pr.setFillColor(C);
    pr.setFillStyle(kFillSolid);
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[i];
        if (r.face == Fa)
            pr.filledBox(TwipsX(m, r.x1), TwipsY(m, r.y1), TwipsX(m, r.x2), TwipsY(m, r.y2), C);
    }

    // Triangles go through the printer-pixel mapping, not the twips mapping, so that mapping must
    // be computed before the first triangle.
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
        // Each track gets its own pen width, worked out from its width and F, never below one
        // pixel.
        pr.setDrawWidth(PlumePiste(s, F, t.width));
        pr.line(TwipsX(m, t.x1), TwipsY(m, t.y1), TwipsX(m, t.x2), TwipsY(m, t.y2), C);
    }
    // Resets the pen so the pad circles and boxes below do not take the last track's width.
    pr.setDrawWidth(1);

    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[i];
        if (PadOnFace(pad.face, Fa))
            ImprimePastilleTrouee(pc, m, pad.x, pad.y, pad.radius, C);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& pad = b.TabPastCarrees[i];
        if (!PadOnFace(pad.face, Fa))
            continue;
        // A square pad with half side under 3 prints with half side 2. For example, halfSide 1
        // gives a square 4 points wide, and halfSide 3 stays 3.
        const double h = pad.halfSide < 3 ? 2 : pad.halfSide;
        pr.filledBox(TwipsX(m, pad.x - h), TwipsY(m, pad.y - h), TwipsX(m, pad.x + h), TwipsY(m, pad.y + h), C);
        pr.setFillColor(kWhite);
        // The radius is F twips, which makes the hole one board point.
        pr.circle(TwipsX(m, pad.x), TwipsY(m, pad.y), F, kWhite);
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[i];
        if (!PartOnFace(t.face, Fa))
            continue;
        pr.setFillColor(C);
        // The part's pads go in copper, then its holes in white over them. The fill colour is set
        // before each call because the called routines fill with the printer's current fill.
        ImprimePastTrans(pc, t.orientation, t.kind, t.x, t.y, C, F, OX, OY, 0);
        pr.setFillColor(kWhite);
        ImprimeTrousTrans(pc, t.orientation, t.kind, t.x, t.y, kWhite, F, OX, OY);
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& ic = b.TabDip[i];
        if (PartOnFace(ic.face, Fa))
            ImprimePastillesIC(pc, ic, C, F, OX, OY, 0);
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& d = b.TabSubD[i];
        if (PartOnFace(d.face, Fa))
            ImprimeSubDPastilles(pc, d.orientation, d.pins, d.x, d.y, C, F, OX, OY, d.padRadius);
    }
}

}  // namespace pelkor
