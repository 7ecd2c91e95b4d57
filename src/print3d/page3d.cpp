/*
 * Prints the pseudo-3D board page from the bottom layer up, each layer painting over the ones
 * before. The layers are a grey background, the green board body, an optional ground plane, copper
 * tracks, surfaces and pads, part footprints, component-side pads, IC, SIL and D-sub pictures, and
 * the component overlay; then the document ends. Routines that take board points run inside a
 * PlacementImage scope, and the footprint routines, which draw in twips, run between such scopes.
 * ContourTrouve is reset before the edges and set by the rectangular and circular ones; it decides
 * whether the view extent stands in for the board.
 */
#include <QPoint>

#include <array>
#include <cstdint>

#include "print3d/part_pictures.h"
#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "printing/printed_discrete.h"
#include "printing/printed_ic.h"
#include "program/program.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

constexpr VbColor kGrisFond = 0x808080;
constexpr VbColor kCuivreDessous = 0xA000;  // copper of face 0
constexpr VbColor kCuivreDessus = 0x6000;   // copper of every other face
constexpr VbColor kPartieDessous = 0x6000;  // discrete-part pads, face 0
constexpr VbColor kPartieDessus = 0x4000;
constexpr VbColor kJaune = 0xFFFF;
constexpr VbColor kBlanc = 0xFFFFFF;
constexpr int kBrochesPLCC = 44;

// Face 0 takes one copper colour, and every other face value takes the other.
VbColor CouleurCuivre(int face) { return face == 0 ? kCuivreDessous : kCuivreDessus; }
// A face outside 0 to 3 is on neither side, so its round and square pads never print.
bool CoteCuivre(int face) { return face == 0 || face == 2; }
bool CoteComposants(int face) { return face == 1 || face == 3; }

// Green falls from 200 by half the shade: shade 0 gives 200 and shade 180 gives 110, while red and
// blue stay 0.
VbColor VertCarte(float v) { return rgbRound(0, 200 - double(v) / 2, 0); }

// A board gradient of rows from top to bottom - 1 between x1 and x2; a
// board of no height prints no rows (its step would divide by zero).
void DegradeCarte(Printer& pr, Program& p, double x1, double top, double x2, double bottom,
                  double hauteur, float cap)
{
    if (hauteur == 0)
        return;
    float v = 0;
    // The step is 200 over the height, so a height of 400 gives 0.5. The step is stored in the
    // shared view state.
    p.view.PasDegrade = float(200.0 / hauteur);
    stripsDown(pr, x1, x2, top, bottom - 1, v, ShadeRule{cap, p.view.PasDegrade}, VertCarte);
}

// Only the top and right edges are drawn, in the varnish colour of the settings.
void LignesBord(Printer& pr, const Program& p, double x1, double y1, double x2, double y2)
{
    pr.line(x1, y1, x2, y1, VbColor(p.colours.CouleurVernis));
    pr.line(x2, y1, x2, y2, VbColor(p.colours.CouleurVernis));
}

void BordsRectangulaires(PrintContext& pc)
{
    const Board& b = pc.board;
    const int32_t n = b.NbRect;
    for (int32_t i = 1; i < n; ++i) {
        const Rectangle& r = b.TabRect[size_t(i)];
        if (r.kind != RectBoardEdge)
            continue;
        // Any board-edge rectangle marks the contour as found, so the page does not fall back to
        // the view extent.
        pc.p.print.ContourTrouve = 1;
        // The height is taken as a difference of 64-bit integers before it becomes a double.
        DegradeCarte(pc.printer, pc.p, r.x1, r.y1, r.x2, r.y2, double(int64_t(r.y2) - r.y1), 180);
        LignesBord(pc.printer, pc.p, r.x1, r.y1, r.x2, r.y2);
    }
}

// Circular edges, chords one point thick from the top down; a radius of 0
// or less prints nothing (its steps would divide by zero).
void BordsCirculaires(PrintContext& pc)
{
    const Board& b = pc.board;
    const int32_t n = b.NbCercles;
    for (int32_t i = 1; i < n; ++i) {
        const Circle& c = b.TabCercles[size_t(i)];
        if (c.kind != CircleBoardEdge)
            continue;
        // The contour counts as found even for a radius of 0 or less, so such a circle still
        // suppresses the extent fallback while printing nothing.
        pc.p.print.ContourTrouve = 1;
        if (c.radius <= 0)
            continue;
        const double r = c.radius;
        float v = 0;
        // Example: radius 100 gives a shade step of 1 and a sweep step of 0.01.
        pc.p.view.PasDegrade = float(200.0 / (2 * r));
        chordSweep(1 / r, v, ShadeRule{200, pc.p.view.PasDegrade}, [&](double a, float shade) {
            capsuleChord(pc.printer, Axis::Horizontal, c.x, c.x, c.y, r, a, 1, VertCarte(shade));
        });
    }
}

void CarteEtendue(PrintContext& pc)
{
    const ViewLinks& e = pc.p.viewLinks;
    // Without any edge, the view extent is printed as the board, with the same gradient, cap and
    // edge lines.
    DegradeCarte(pc.printer, pc.p, e.XMin, e.YMin, e.XMax, e.YMax, double(int64_t(e.YMax) - e.YMin),
                 180);
    LignesBord(pc.printer, pc.p, e.XMin, e.YMin, e.XMax, e.YMax);
}

void Pistes(PrintContext& pc, double F)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const int32_t n = b.NbPistes;
    for (int32_t i = 1; i < n; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        // Each track sets its own pen of F × width / FacteurPlume printer pixels, kept in 1..32767
        // by Plume. The last width stays set, which is why the caller resets the pen afterwards.
        pr.setDrawWidth(Plume(F * t.width / pc.p.print.FacteurPlume));
        pr.line(t.x1, t.y1, t.x2, t.y2, CouleurCuivre(t.face));
    }
}

void SurfacesEtTriangles(PrintContext& pc)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const PrintState& s = pc.p.print;
    const int32_t nr = b.NbSurfRect;
    for (int32_t i = 1; i < nr; ++i) {
        const CopperRect& r = b.TabSurfRect[size_t(i)];
        pr.filledBox(r.x1, r.y1, r.x2, r.y2, CouleurCuivre(r.face));
    }
    const int32_t nt = b.NbSurfTri;
    for (int32_t i = 1; i < nt; ++i) {
        const CopperTriangle& t = b.TabSurfTri[size_t(i)];
        pr.setForeColor(CouleurCuivre(t.face));
        pr.setFillColor(CouleurCuivre(t.face));
        // Each triangle is the right-angled one with its corner at (x1, y2). Its points are
        // converted by PixelImpression of the print state, not by the placement.
        const std::array<QPoint, 3> PointsPolygone{PixelImpression(s, t.x1, t.y1),
                                                   PixelImpression(s, t.x1, t.y2),
                                                   PixelImpression(s, t.x2, t.y2)};
        pr.polygon(PointsPolygone);
    }
}

// The disc is filled only while the fill style is solid, as the page sets it before these calls.
void Disque(Printer& pr, double x, double y, double r, VbColor c)
{
    pr.setFillColor(c);
    pr.circle(x, y, r, c);
}

// Round pads of one side, each with its yellow hole mark.
void PastillesRondes(PrintContext& pc, bool (*cote)(int), VbColor c)
{
    const Board& b = pc.board;
    const int32_t n = b.NbPastRondes;
    for (int32_t i = 1; i < n; ++i) {
        const RoundPad& d = b.TabPastRondes[size_t(i)];
        if (!cote(d.face))
            continue;
        Disque(pc.printer, d.x, d.y, d.radius, c);
        Disque(pc.printer, d.x, d.y, 1, kJaune);
    }
}

void CarreesCuivre(PrintContext& pc, double F)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const int32_t n = b.NbPastCarrees;
    for (int32_t i = 1; i < n; ++i) {
        const SquarePad& q = b.TabPastCarrees[size_t(i)];
        if (!CoteCuivre(q.face))
            continue;
        // A pad counts as small only when its scaled half side is exactly 1; its half side then
        // becomes 2 and it gets no grey centre. Example: F 0.5 with half side 2 gives 1, so it is
        // small; F 1 with half side 2 gives 2, so it keeps its size and grey centre.
        const bool petite = F * q.halfSide == 1;
        const double h = petite ? 2 : q.halfSide;
        // Copper-side squares use the face-0 copper colour even on face 2.
        pr.setFillColor(kCuivreDessous);
        pr.filledBox(q.x - h, q.y - h, q.x + h, q.y + h, kCuivreDessous);
        Disque(pr, q.x, q.y, 2, kJaune);
        if (!petite)
            Disque(pr, q.x, q.y, 0.5, kGrisFond);
    }
}

void CarreesComposants(PrintContext& pc, double F)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const int32_t n = b.NbPastCarrees;
    for (int32_t i = 1; i < n; ++i) {
        const SquarePad& q = b.TabPastCarrees[size_t(i)];
        if (!CoteComposants(q.face))
            continue;
        // Here small means a scaled half side under 3. F 1 with half side 2 gives 2, so the pad
        // prints with half side 2 and no yellow mark; half side 4 gives 4, so it keeps its size
        // and mark.
        const bool petite = F * q.halfSide < 3;
        const double h = petite ? 2 : q.halfSide;
        pr.setFillColor(kCuivreDessus);
        pr.filledBox(q.x - h, q.y - h, q.x + h, q.y + h, kCuivreDessus);
        if (!petite)
            Disque(pr, q.x, q.y, 1, kJaune);
    }
}

// Pads and drill holes of the discrete parts, pads of ICs and SIL parts:
// printed footprints, in twips.
void PastillesParties(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const PartSizes& t = pc.p.parts;
    const int32_t nt = b.NbTrans;
    for (int32_t i = 1; i < nt; ++i) {
        const DiscretePart& d = b.TabTrans[size_t(i)];
        // Pads of face 0 take one colour and any other face the other; the holes follow in white
        // over them.
        const VbColor c = d.face == 0 ? kPartieDessous : kPartieDessus;
        pr.setFillColor(c);
        ImprimePastTrans(pc, d.orientation, d.kind, d.x, d.y, c, F, OX, OY, 0);
        pr.setFillColor(kBlanc);
        ImprimeTrousTrans(pc, d.orientation, d.kind, d.x, d.y, kBlanc, F, OX, OY);
    }
    const int32_t nd = b.NbDip;
    for (int32_t i = 1; i < nd; ++i) {
        const IcPart& ic = b.TabDip[size_t(i)];
        const VbColor c = CouleurCuivre(ic.face);
        // Functions from FunctionSil upward print as SIL rows. Of the rest, fewer than
        // kBrochesPLCC pins print DIL pads with the part's row spacing and SMD flag, and more
        // print PLCC pads.
        if (ic.function >= FunctionSil)
            ImprimeSIL(pc, ic.orientation, ic.pins, ic.x, ic.y, c, F, OX, OY, t.XPastDIL, t.YPastDIL);
        else if (ic.pins < kBrochesPLCC)
            ImprimePastillesDIL(pc, ic.orientation, ic.pins, ic.x, ic.y, c, F, OX, OY, t.XPastDIL,
                                t.YPastDIL, ic.rowSpacing, ic.smd);
        else
            ImprimePLCCPastilles(pc, ic.orientation, ic.pins, ic.x, ic.y, c, F, OX, OY, t.XPastDIL);
    }
}

void SubD(PrintContext& pc, double F, double OX, double OY)
{
    const Board& b = pc.board;
    const int32_t n = b.NbSubD;
    for (int32_t i = 1; i < n; ++i) {
        const SubDConnector& d = b.TabSubD[size_t(i)];
        // Pads print first in the copper colour, then the connector picture, which opens its own
        // placement.
        ImprimeSubDPastilles(pc, d.orientation, d.pins, d.x, d.y, CouleurCuivre(d.face), F, OX, OY,
                             d.padRadius);
        ImprimeImageSubD(pc, d.orientation, d.pins, d.x, d.y, F, OX, OY);
    }
}

}  // namespace

void ImprimeImage3D(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    Program& p = pc.p;
    PrintState& s = p.print;
    const ViewLinks& e = p.viewLinks;

    CalculDimensions(pc);
    pr.setDrawMode(DrawModes::CopyPen);
    pr.setFillStyle(kFillSolid);
    // FacteurPlume turns board widths into pens for every Plume call of this page and the overlay.
    // It is 1440 twips per inch over FacteurPistes × ResolutionImprimante, so 1 and 720 give 2.
    s.FacteurPlume = 1440 / (s.FacteurPistes * s.ResolutionImprimante);
    {
        PlacementImage placement(pr, F, OX, OY);
        // The grey background reaches 50 board points past the view extent on each side.
        pr.filledBox(e.XMin - 50.0, e.YMin - 50.0, e.XMax + 50.0, e.YMax + 50.0, kGrisFond);
    }
    // The pixel mappings must exist before the polygonal contour, which prints with EchellePixels
    // and its origins.
    CalculeMappingsImpression(s);
    // Reset before the edges so that only this page's edges decide the extent fallback.
    s.ContourTrouve = 0;
    ImprimeImageContourPolygone(pc, s.EchellePixels, s.OrigineXPixels, s.OrigineYPixels);
    {
        PlacementImage placement(pr, F, OX, OY);
        BordsRectangulaires(pc);
        BordsCirculaires(pc);
        if (s.ContourTrouve == 0)
            CarteEtendue(pc);
    }
    // The ground plane prints only in the two ground-plane views: face 0 for the copper side, 1
    // for the component side.
    if (p.view.VueCochee == VueAffichage::FaceCuivrePlandeMasse)
        ImprimeImagePMasse(pc, 0);
    else if (p.view.VueCochee == VueAffichage::FaceComposantsPlandeMasse)
        ImprimeImagePMasse(pc, 1);

    pr.setForeColor(kCuivreDessus);
    pr.setFillColor(kCuivreDessus);
    pr.setDrawStyle(kDrawStyleSolid);
    pr.setFillStyle(kFillSolid);
    {
        PlacementImage placement(pr, F, OX, OY);
        Pistes(pc, F);
        // Tracks leave the last track's width set, and the surfaces and pads need a one-pixel pen.
        pr.setDrawWidth(1);
        SurfacesEtTriangles(pc);
        PastillesRondes(pc, CoteCuivre, kCuivreDessous);
        CarreesCuivre(pc, F);
    }
    // Footprints draw in twips, so this runs between the two placement scopes.
    PastillesParties(pc, F, OX, OY);
    pr.setDrawWidth(1);
    {
        PlacementImage placement(pr, F, OX, OY);
        PastillesRondes(pc, CoteComposants, kCuivreDessus);
        CarreesComposants(pc, F);
    }
    // ICs and SIL parts of face 0 print here; the overlay later adds the ICs of face 1.
    ImprimeImageDIL(pc, 0);
    ImprimeImageSIL(pc, 0);
    SubD(pc, F, OX, OY);
    ImprimeImageComposants(pc);
    // The overlay ends in the texts' white, which the printer would keep for
    // the next document: a component list would print white on white. Back
    // to black before the end, which may fail.
    pr.setForeColor(kBlack);
    pr.endDoc();
}

}  // namespace pelkor
