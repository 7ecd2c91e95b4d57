/*
 * Builds the ground-plane, varnish, clearance and drill-plan views on the board picture. A click
 * handler first resets the view through CommenceVue, then draws the board contour, then knocks
 * white openings out of it with the pad helpers at a chosen margin. TraceFacePlanMasse layers one
 * face in order: plane, enlarged knock-outs, ground pads, track clearances, tracks, pads, parts,
 * ICs, D-subs and silkscreen. The fill style, fill colour, fore colour, draw mode and pen width
 * live on the surface and carry from one helper to the next, so each step sets what it needs
 * before drawing. The drill plan turns the mark data of drill_marks into pairs of black strokes.
 */
#include "manufacturing/manufacturing_views.h"

#include <QPoint>

#include <array>

#include "footprints/footprints.h"
#include "manufacturing/drill_marks.h"
#include "manufacturing/plane_geometry.h"
#include "platform/colour.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/board_extents.h"
#include "view/board_view.h"
#include "view/primitives.h"

namespace pelkor {

namespace {

// The screen's PLCC pads are round of radius 3 whatever XPastDIL is.
constexpr double kRayonPastillePLCC = 3;
// Radius of the white drill hole punched into pad discs and square pads on a face view.
constexpr double kRayonTrou = 1;

// Starts a view that draws the whole picture: its item alone checked, fresh
// extents, a cleared picture in copy-pen mode.
void CommenceVue(const Board& board, Program& p, Picture& im, VueAffichage item)
{
    // Recorded first because later drawing reads the checked view; TraceSerigraphie in
    // PlanPerce_Click depends on it to keep texts off the silkscreen layer.
    p.view.VueCochee = item;
    CalculDimensionsCircuit(board, p, im);
    im.cls();
    im.setDrawMode(DrawModes::CopyPen);
}

// A disc of radius r in c with a white drill hole of radius 1.
void DisqueTroue(DrawingSurface& im, double x, double y, double r, VbColor c)
{
    // The disc goes first so the white hole overwrites its centre; the surface's fill colour is
    // left white on return.
    im.setFillColor(c);
    im.circle(x, y, r, c);
    im.setFillColor(kWhite);
    im.circle(x, y, kRayonTrou, kWhite);
}

// The pads of an IC record in c, each enlarged by `marge`.
void PastillesCircuitIntegre(DrawingSurface& im, const IcPart& d, const Program& p, VbColor c,
                             double marge)
{
    // Picks the footprint and pad half sizes from the function and pin count: XPastDIL and
    // YPastDIL for SIL and DIL pads, radius 3 for PLCC, each plus marge. With marge 0 an opening
    // is the pad's own size.
    const IcPlanePads pads = IcPadsWithMargin(d.function, d.pins, p.parts.XPastDIL, p.parts.YPastDIL,
                                              kRayonPastillePLCC, marge);
    switch (pads.footprint) {
    case IcFootprint::Sil:
        SILTrace(im, d.orientation, d.pins, d.x, d.y, c, pads.halfX, pads.halfY);
        break;
    case IcFootprint::Plcc:
        TracePLCCPastilles(im, d.orientation, d.pins, d.x, d.y, c, pads.plccRadius);
        break;
    default:
        // DIL ICs and DIP switches; d.smd is passed as the DC flag that marks a surface-mounted
        // IC.
        TracePastillesDIL(im, d.orientation, d.pins, d.x, d.y, c, pads.halfX, pads.halfY, d.rowSpacing,
                          d.smd);
        break;
    }
}

// Every pad of every face, and every pad of every part, filled in c and
// enlarged by `marge`: the openings of a plane or a mask (white, margin 0),
// the clearances of a face's plane (white, IsolMasse) and the clearance
// zones (CouleurVernis, IsolMasse). Outlines take the surface's pen.
void TracePastillesElargies(const Board& b, const Program& p, DrawingSurface& im, VbColor c,
                            double marge)
{
    // Each table is walked from index 1 up to, but not including, its Nb count, so entry 0 is
    // never drawn; this holds for every loop in this file.
    im.setFillColor(c);
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        // For example, a radius 5 pad with a margin of 4 gives a clearance disc of radius 9.
        im.circle(r.x, r.y, r.radius + marge, c);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[size_t(i)];
        // A half side of 6 with a margin of 4 gives a box 20 points wide.
        const double h = s.halfSide + marge;
        im.filledBox(s.x - h, s.y - h, s.x + h, s.y + h, c);
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        TracePastTrans(im, t.orientation, t.x, t.y, c, marge, t.kind);
    }
    for (int32_t i = 1; i < b.NbDip; ++i)
        PastillesCircuitIntegre(im, b.TabDip[size_t(i)], p, c, marge);
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        // The margin is added to each connector's own pad radius, not to the tools setting.
        TraceSubDPastilles(im, s.orientation, s.pins, s.x, s.y, c, s.padRadius + marge);
    }
}

// Ground-plane pads: discs of their radius in c with a white drill hole.
void TracePastillesMasse(const Board& b, DrawingSurface& im, VbColor c)
{
    for (int32_t i = 1; i < b.NbPastMasse; ++i) {
        const GroundPad& g = b.TabPastMasse[size_t(i)];
        DisqueTroue(im, g.x, g.y, g.radius, c);
    }
}

// The clearance lines of the tracks of face Fa in c.
void TraceIsolementsPistes(const Board& b, const Program& p, DrawingSurface& im, int Fa, VbColor c)
{
    // The pen width comes from zoom, track width and IsolMasse, so the line covers the track plus
    // its clearance; drawn before the tracks, the copper track then covers its middle.
    const double zoom = p.view.Zoom, isol = p.view.IsolMasse;
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        if (t.face != Fa)
            continue;
        im.setDrawWidth(TrackClearancePenWidth(zoom, t.width, isol));
        im.line(t.x1, t.y1, t.x2, t.y2, c);
    }
}

// --- face with its ground plane -----------------------------------------------------------

// Copper rectangles and triangles of every face, filled white with the
// knock-out pen (fore colour and width already set).
void DegageSurfaces(const Board& b, Program& p, Picture& im)
{
    // Rectangles are filled white and outlined with the caller's widened pen, which enlarges each
    // by the clearance.
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[size_t(i)];
        im.filledBox(r.x1, r.y1, r.x2, r.y2, kWhite);
    }
    // The triangles go through polygon in pixel points, so the origin is set from the scale before
    // PixelX and PixelY are used.
    OrigineDepuisEchelle(im, p.view);
    for (int32_t i = 1; i < b.NbSurfTri; ++i) {
        const CopperTriangle& t = b.TabSurfTri[size_t(i)];
        // Corners (x1, y1), (x1, y2), (x2, y2): the right angle sits at (x1, y2). For example, (0,
        // 0) to (10, 20) gives (0, 0), (0, 20), (10, 20).
        const std::array<QPoint, 3> pts{QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y1)),
                                        QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y2)),
                                        QPoint(PixelX(p.view, t.x2), PixelY(p.view, t.y2))};
        im.polygon(pts);
    }
}

// Draws only tracks whose face equals Fa, each with a pen width scaled from the zoom and its own
// width.
void TracePistesFace(const Board& b, const Program& p, DrawingSurface& im, int Fa, VbColor c)
{
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        if (t.face != Fa)
            continue;
        im.setDrawWidth(TrackPenWidth(p.view.Zoom, t.width));
        im.line(t.x1, t.y1, t.x2, t.y2, c);
    }
}

// Square pads, then round pads, that PadOnFace places on Fa, each with a white hole of radius 1.
// The fill colour is set again per square pad because the previous hole left it white.
void TracePastillesFace(const Board& b, DrawingSurface& im, int Fa, VbColor c)
{
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[size_t(i)];
        if (!PadOnFace(s.face, Fa))
            continue;
        const double h = s.halfSide;
        im.setFillColor(c);
        im.filledBox(s.x - h, s.y - h, s.x + h, s.y + h, c);
        im.setFillColor(kWhite);
        im.circle(s.x, s.y, kRayonTrou, kWhite);
    }
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        if (PadOnFace(r.face, Fa))
            DisqueTroue(im, r.x, r.y, r.radius, c);
    }
}

// Draws each discrete part on Fa: pads at margin 0, then holes, then TraceTransBroches. The fill
// colour is reset per part so its pads start in c.
void TraceComposantsFace(const Board& b, const Program& p, DrawingSurface& im, int Fa, VbColor c)
{
    im.setDrawMode(DrawModes::CopyPen);
    im.setFillStyle(kFillSolid);
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        if (!PartOnFace(t.face, Fa))
            continue;
        im.setFillColor(c);
        TracePastTrans(im, t.orientation, t.x, t.y, c, 0, t.kind);
        TraceTrousTrans(im, t.orientation, t.x, t.y, t.kind);
        TraceTransBroches(im, p, t.orientation, t.x, t.y, t.kind);
    }
}

// Draws pads in c, then holes by footprint. PLCC and DIL also get pin numbers, SIL gets holes
// only.
void TraceCircuitIntegreFace(const IcPart& d, const Program& p, DrawingSurface& im, VbColor c)
{
    const int R = d.orientation, M = d.pins;
    // Each IC starts solid: a SIL's holes leave the fill transparent, which
    // would draw the next socket's pads hollow.
    im.setFillStyle(kFillSolid);
    im.setFillColor(c);
    PastillesCircuitIntegre(im, d, p, c, 0);
    switch (FootprintOfIc(d.function, M)) {
    case IcFootprint::Sil: SILTrous(im, R, M, d.x, d.y); break;
    case IcFootprint::Plcc:
        TracePLCCTrous(im, R, M, d.x, d.y);
        TracePLCCNumeros(im, p, R, M, d.x, d.y);
        break;
    default:
        TraceTrousDIL(im, R, M, d.x, d.y, d.rowSpacing, d.smd);
        TraceNumerosDIL(im, p, R, M, d.x, d.y, d.rowSpacing, d.face, d.smd);
        break;
    }
}

// Only ICs that PartOnFace places on Fa are drawn.
void TraceCircuitsIntegresFace(const Board& b, const Program& p, DrawingSurface& im, int Fa, VbColor c)
{
    im.setDrawMode(DrawModes::CopyPen);
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        if (PartOnFace(d.face, Fa))
            TraceCircuitIntegreFace(d, p, im, c);
    }
}

// TraceSubDTrous sets no fill colour itself, so white is set here before it; solid style and c are
// restored for every connector's pads.
void TraceSubDsFace(const Board& b, DrawingSurface& im, int Fa, VbColor c)
{
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        if (!PartOnFace(s.face, Fa))
            continue;
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        TraceSubDPastilles(im, s.orientation, s.pins, s.x, s.y, c, s.padRadius);
        im.setFillColor(kWhite);
        TraceSubDTrous(im, s.orientation, s.pins, s.x, s.y);
    }
}

}  // namespace

// Ground-plane view: the contour filled with copper, every pad's opening knocked out in white at
// margin 0, then ground pads drawn back as copper discs with holes.
void PlanMasse_Click(const Board& board, Program& p, BoardScreen& screen)
{
    Picture& im = screen.Image1;
    CommenceVue(board, p, im, VueAffichage::PlanMasse);
    im.setFillStyle(kFillSolid);
    const VbColor cuivre = p.colours.CouleurCuivre;
    TraceContour(im, board, p, 1, cuivre, cuivre);
    TracePastillesElargies(board, p, im, kWhite, 0);
    // Mode and fill are set again so ground pads come out solid, whatever the pad helpers left
    // behind.
    im.setDrawMode(DrawModes::CopyPen);
    im.setFillStyle(kFillSolid);
    TracePastillesMasse(board, im, cuivre);
    im.setFillStyle(kFillTransparent);
}

void TraceFacePlanMasse(const Board& board, Program& p, BoardScreen& screen, int Fa)
{
    Picture& im = screen.Image1;
    // Face 0 uses the copper colour and any other face the component colour; the choice is kept in
    // CouleurCourante.
    const VbColor c = Fa == 0 ? p.colours.CouleurCuivre : p.colours.CouleurComposants;
    p.colours.CouleurCourante = c;
    im.setDrawMode(DrawModes::CopyPen);
    TraceContour(im, board, p, 1, c, kBlack);

    // Knock-outs: white, filled, outlined with a pen that widens each shape
    // by about IsolMasse on every side.
    im.setFillStyle(kFillSolid);
    im.setFillColor(kWhite);
    im.setForeColor(kWhite);
    // The knock-out pen width comes from zoom and IsolMasse so each outline adds about IsolMasse
    // around every shape.
    im.setDrawWidth(KnockOutPenWidth(p.view.Zoom, p.view.IsolMasse));
    DegageSurfaces(board, p, im);
    TracePastillesElargies(board, p, im, kWhite, p.view.IsolMasse);

    im.setDrawMode(DrawModes::CopyPen);
    im.setFillStyle(kFillSolid);
    TracePastillesMasse(board, im, c);

    // Transparent fill before the clearance lines, so only strokes are drawn.
    im.setFillStyle(kFillTransparent);
    TraceIsolementsPistes(board, p, im, Fa, kWhite);
    TracePistesFace(board, p, im, Fa, c);

    // Pads and parts come after tracks, so they cover track ends, and are drawn at pen width 1.
    im.setFillStyle(kFillSolid);
    im.setDrawWidth(1);
    TracePastillesFace(board, im, Fa, c);
    TraceComposantsFace(board, p, im, Fa, c);
    TraceCircuitsIntegresFace(board, p, im, Fa, c);
    TraceSubDsFace(board, im, Fa, c);

    im.setDrawWidth(1);
    TraceSerigraphie(board, p, screen);
}

void TraceIsolationMasse(const Board& board, Program& p, DrawingSurface& image1)
{
    const VbColor vernis = p.colours.CouleurVernis;
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(vernis);
    const ViewLinks& e = p.viewLinks;
    // One green level per row of the extents. Row k is a one-point band at YMin + k; for example,
    // YMin 0 and YMax 3 give bands at 0, 1 and 2 if three levels are returned.
    const std::vector<int> greens = IsolationGreens(e.YMin, e.YMax);
    for (size_t row = 0; row < greens.size(); ++row) {
        const double y = double(e.YMin) + double(row);
        image1.filledBox(e.XMin, y, e.XMax, y + 1, rgb(0, greens[row], 0));
    }
    // Clearance zones in the varnish colour, then the clearances of face 0 tracks only.
    TracePastillesElargies(board, p, image1, vernis, p.view.IsolMasse);
    image1.setFillStyle(kFillTransparent);
    TraceIsolementsPistes(board, p, image1, 0, vernis);
    image1.setDrawWidth(1);
}

// Varnish view: the contour filled in the varnish colour, with every pad opened in white at margin
// 0.
void VernisEp_Click(const Board& board, Program& p, BoardScreen& screen)
{
    Picture& im = screen.Image1;
    CommenceVue(board, p, im, VueAffichage::VernisEp);
    im.setFillStyle(kFillSolid);
    const VbColor vernis = p.colours.CouleurVernis;
    TraceContour(im, board, p, 1, vernis, vernis);
    TracePastillesElargies(board, p, im, kWhite, 0);
    im.setFillStyle(kFillTransparent);
}

// Drill plan: a black outline on white, then a mark on every hole.
void PlanPerce_Click(const Board& board, Program& p, BoardScreen& screen)
{
    Picture& im = screen.Image1;
    CommenceVue(board, p, im, VueAffichage::PlanPerce);
    TraceContour(im, board, p, 1, kWhite, kBlack);
    im.setFillStyle(kFillTransparent);
    TraceMarquesPercage(board, im);
    // Checked PlanPerce keeps the texts out of the silkscreen layer.
    TraceSerigraphie(board, p, screen);
}

void TraceMarquePercage(DrawingSurface& image1, const DrillMark& mark)
{
    // Both strokes are black, whatever the surface's fore colour is.
    for (const Stroke& s : MarkStrokes(mark))
        image1.line(s.from.x, s.from.y, s.to.x, s.to.y, kBlack);
}

// Arguments come in the order (Xn, Yn, M, R), unlike SubDDrillMarks, which takes (R, M, Xn, Yn).
void SubDTracePerce(DrawingSurface& image1, double Xn, double Yn, int M, int R)
{
    for (const DrillMark& m : SubDDrillMarks(R, M, Xn, Yn))
        TraceMarquePercage(image1, m);
}

void TraceMarquesPercage(const Board& b, DrawingSurface& im)
{
    // Draws every mark of one part, in the order the part's mark function returns them.
    auto trace = [&im](const std::vector<DrillMark>& marks) {
        for (const DrillMark& m : marks)
            TraceMarquePercage(im, m);
    };
    // Marks go round pads, square pads, discrete parts, ICs, D-subs, then ground pads. Free and
    // ground pads get an X of their radius or half side.
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        TraceMarquePercage(im, PadDrillMark(r.x, r.y, r.radius));
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[size_t(i)];
        TraceMarquePercage(im, PadDrillMark(s.x, s.y, s.halfSide));
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        trace(DiscreteDrillMarks(t.orientation, t.x, t.y, t.kind));
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        trace(IcDrillMarks(d.function, d.orientation, d.pins, d.x, d.y, d.rowSpacing, d.smd));
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        SubDTracePerce(im, s.x, s.y, s.pins, s.orientation);
    }
    for (int32_t i = 1; i < b.NbPastMasse; ++i) {
        const GroundPad& g = b.TabPastMasse[size_t(i)];
        TraceMarquePercage(im, PadDrillMark(g.x, g.y, g.radius));
    }
}

}  // namespace pelkor
