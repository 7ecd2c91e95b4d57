/*
 * Rebuilds the whole pseudo-3D board picture in Image1 by painting layers in order, each later
 * layer covering the earlier ones. The layers are: grey background, board edges (polygonal,
 * rectangular, circular), ground planes, copper of face 0, the pads and IC bodies between the
 * faces, then copper of the faces above it, and the component overlay last. The flag f, set by
 * every edge drawer, decides whether the board is instead shaded over its extents. The shade step
 * in p.view.PasDegrade is rewritten before each gradient.
 */
#include <QPoint>

#include <array>

#include "footprints/footprints.h"
#include "program/program.h"
#include "view/board_extents.h"
#include "view/primitives.h"
#include "view/screen_mapping.h"
#include "view3d/palette.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

using namespace palette3d;

// ICs with at least this many pins get PLCC pads and holes instead of DIL ones; SIL parts with
// this many pins get none.
constexpr int kBrochesPLCC = 44;
constexpr double kRayonPastillePLCC = 3;
constexpr float kCapBord = 240;
constexpr float kCapEtendue = 180;

// Pads of faces 0 and 2 go in the first copper pass; faces 1 and 3 go in the second.
bool FaceCuivre(int16_t face) { return face == 0 || face == 2; }
bool FaceComposants(int16_t face) { return face == 1 || face == 3; }

// Green falls from 240 by half the shade; a shade of 240 gives 120.
VbColor VertBord(float v) { return rgbRound(0, 240 - double(v) / 2, 0); }

// Puts min before max, so CarteSurEtendue's height is never negative.
void ExtentsEnOrdre(ViewLinks& e)
{
    if (e.XMin > e.XMax)
        std::swap(e.XMin, e.XMax);
    if (e.YMin > e.YMax)
        std::swap(e.YMin, e.YMax);
}

// Top and right edge lines of a board.
void LignesBord(DrawingSurface& im, const Program& p, double x1, double y1, double x2, double y2)
{
    im.line(x1, y1, x2, y1, p.colours.CouleurVernis);
    im.line(x2, y1, x2, y2, p.colours.CouleurVernis);
}

// Rectangular board edges. One of no height gets its lines and no
// gradient (its shade step would divide by zero).
void BordsRectangulaires(DrawingSurface& im, const Board& b, Program& p, int& f)
{
    for (int32_t i = 1; i < b.NbRect; ++i) {
        const Rectangle& r = b.TabRect[size_t(i)];
        if (r.kind != RectBoardEdge)
            continue;
        f = 1;
        // Taken in 64 bits so y2 - y1 cannot overflow 32-bit coordinates. For a height of 100 the
        // step is 2.4, so the shade reaches the cap of 240 at the bottom row.
        const int64_t hauteur = int64_t(r.y2) - r.y1;
        if (hauteur != 0) {
            float v = 0;
            p.view.PasDegrade = float(240.0 / double(hauteur));
            stripsDown(im, r.x1, r.x2, r.y1, int64_t(r.y2) - 1, v,
                       ShadeRule{kCapBord, p.view.PasDegrade}, VertBord);
        }
        LignesBord(im, p, r.x1, r.y1, r.x2, r.y2);
    }
}

// Circular board edges, swept in chords one point thick. One of radius 0
// draws nothing.
void BordsCirculaires(DrawingSurface& im, const Board& b, Program& p, int& f)
{
    for (int32_t i = 1; i < b.NbCercles; ++i) {
        const Circle& c = b.TabCercles[size_t(i)];
        if (c.kind != CircleBoardEdge)
            continue;
        // Set even for radius 0, so such an edge still suppresses the fallback over the extents.
        f = 1;
        if (c.radius == 0)
            continue;
        const double r = c.radius;
        float v = 0;
        // The shade step spreads 240 over the diameter, while the sweep advances by 1 / r so that
        // neighbouring chords are about one point apart.
        p.view.PasDegrade = float(240.0 / (2 * r));
        chordSweep(1 / r, v, ShadeRule{kCapBord, p.view.PasDegrade}, [&](double a, float shade) {
            // The chord at angle a lies on row c.y + r sin a and spans 2 r cos a around c.x.
            capsuleChord(im, Axis::Horizontal, c.x, c.x, c.y, r, a, 1, VertBord(shade));
        });
    }
}

// A board without edges is drawn over the extents.
void CarteSurEtendue(DrawingSurface& im, Program& p)
{
    const ViewLinks& e = p.viewLinks;
    float v = 0;
    // The extents get a gradient of 200 over their height, capped at 180.
    p.view.PasDegrade = float(200.0 / (double(e.YMax) - e.YMin));
    stripsDown(im, e.XMin, e.XMax, e.YMin, int64_t(e.YMax) - 1, v,
               ShadeRule{kCapEtendue, p.view.PasDegrade},
               [](float shade) { return rgbRound(0, 200 - double(shade) / 2, 0); });
    LignesBord(im, p, e.XMin, e.YMin, e.XMax, e.YMax);
}

void PlansDeMasse(DrawingSurface& im, const Board& b, Program& p)
{
    if (Coche(p.view, VueAffichage::FaceCuivrePlandeMasse))
        TraceImagePMasseFace(im, b, p, 0);
    if (Coche(p.view, VueAffichage::FaceComposantsPlandeMasse))
        TraceImagePMasseFace(im, b, p, 1);
}

// Draws the tracks whose face passes the predicate, each with a pen width scaled from its own
// width by the zoom.
template <class Selection>
void Pistes(DrawingSurface& im, const Board& b, const Program& p, VbColor c, Selection&& face)
{
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        if (!face(t.face))
            continue;
        im.setDrawWidth(LargeurTrait(p.view.Zoom, t.width));
        im.line(t.x1, t.y1, t.x2, t.y2, c);
    }
}

template <class Selection>
void SurfacesRect(DrawingSurface& im, const Board& b, VbColor c, Selection&& face)
{
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[size_t(i)];
        if (face(r.face))
            im.filledBox(r.x1, r.y1, r.x2, r.y2, c);
    }
}

template <class Selection>
void SurfacesTri(DrawingSurface& im, const Board& b, const Program& p, VbColor c, Selection&& face)
{
    for (int32_t i = 1; i < b.NbSurfTri; ++i) {
        const CopperTriangle& t = b.TabSurfTri[size_t(i)];
        if (!face(t.face))
            continue;
        im.setForeColor(c);
        im.setFillColor(c);
        // Each copper triangle is a right triangle with its right angle at (x1, y2), turned into
        // pixel points for the polygon call.
        const std::array<QPoint, 3> points{QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y1)),
                                           QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y2)),
                                           QPoint(PixelX(p.view, t.x2), PixelY(p.view, t.y2))};
        im.polygon(points);
    }
}

// Hole: a grey disc of radius 1 at the pad centre.
void TrouPastille(DrawingSurface& im, const Program& p, double x, double y)
{
    im.setFillColor(p.colours.CouleurGris);
    im.circle(x, y, 1, p.colours.CouleurGris);
}

template <class Selection>
void Pastilles(DrawingSurface& im, const Board& b, const Program& p, VbColor c, Selection&& face)
{
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        if (!face(r.face))
            continue;
        // Solid before the disc: the IC bodies drawn between the two faces
        // leave the fill transparent, which would make the first
        // component-side pad a ring.
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        im.circle(r.x, r.y, r.radius, c);
        TrouPastille(im, p, r.x, r.y);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[size_t(i)];
        if (!face(s.face))
            continue;
        im.setFillColor(c);
        // Square pads with a half side below 3 are drawn with a half side of 2; a half side of 0
        // or 1 still gives a 4-point square.
        const double h = s.halfSide < 3 ? 2 : s.halfSide;
        im.filledBox(s.x - h, s.y - h, s.x + h, s.y + h, c);
        im.setFillStyle(kFillSolid);
        TrouPastille(im, p, s.x, s.y);
    }
}

// Pads and holes of discrete parts and of non-SIL ICs, coloured by each part's own face, so these
// pads go in before the IC bodies whatever face they belong to.
void PastillesComposants(DrawingSurface& im, const Board& b, const Program& p)
{
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        const VbColor c = CouleurPastillePartie(t.face);
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        TracePastTrans(im, t.orientation, t.x, t.y, c, 0, t.kind);
        TraceTrousTrans(im, t.orientation, t.x, t.y, t.kind);
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        // SIL parts and the functions after them are left to PastillesSIL.
        if (d.function >= FunctionSil)
            continue;
        const VbColor c = CouleurPastillePartie(d.face);
        im.setDrawWidth(1);
        if (d.pins < kBrochesPLCC) {
            TracePastillesDIL(im, d.orientation, d.pins, d.x, d.y, c, p.parts.XPastDIL,
                              p.parts.YPastDIL, d.rowSpacing, d.smd);
            TraceTrousDIL(im, d.orientation, d.pins, d.x, d.y, d.rowSpacing, d.smd);
        } else {
            TracePLCCPastilles(im, d.orientation, d.pins, d.x, d.y, c, kRayonPastillePLCC);
            TracePLCCTrous(im, d.orientation, d.pins, d.x, d.y);
        }
    }
}

void PastillesSIL(DrawingSurface& im, const Board& b, const Program& p)
{
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        if (d.function != FunctionSil)
            continue;
        im.setDrawWidth(1);
        // Checked after the pen width is set, so a skipped part still leaves the width at 1.
        if (d.pins >= kBrochesPLCC)
            continue;
        const VbColor c = CouleurPastillePartie(d.face);
        SILTrace(im, d.orientation, d.pins, d.x, d.y, c, p.parts.XPastDIL, p.parts.YPastDIL);
        SILTrous(im, d.orientation, d.pins, d.x, d.y);
    }
}

void PastillesSubD(DrawingSurface& im, const Board& b)
{
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        const VbColor c = CouleurPastillePartie(s.face);
        im.setDrawWidth(1);
        im.setDrawMode(DrawModes::CopyPen);
        im.setFillStyle(kFillSolid);
        im.setForeColor(c);
        im.setFillColor(c);
        TraceSubDPastilles(im, s.orientation, s.pins, s.x, s.y, c, s.padRadius);
        // Sub-D holes are filled white, unlike the grey holes of the other pads.
        im.setFillColor(kWhite);
        TraceSubDTrous(im, s.orientation, s.pins, s.x, s.y);
    }
}

}  // namespace

void TraceImage3D(const Board& board, Program& p, BoardScreen& screen)
{
    Picture& im = screen.Image1;
    // Clears the edited item and hides the handles before the board's dimensions are worked out
    // for the picture.
    p.viewLinks.TypeEdition = 0;
    p.viewLinks.IndexEdition = 0;
    p.edit.PoigneesCachees = 1;
    CalculDimensionsCircuit(board, p, im);

    im.setDrawMode(DrawModes::CopyPen);
    im.cls();
    im.setFillStyle(kFillSolid);
    im.filledBox(im.scaleLeft(), im.scaleTop(), im.scaleWidth(), im.scaleHeight(), kFond);
    // Must come before CarteSurEtendue, whose shading assumes YMin <= YMax.
    ExtentsEnOrdre(p.viewLinks);

    int f = 0;
    TraceImageContourPolygone(screen, board, p, f);
    // Image3 served as scratch for the polygon masks and is emptied once they are done.
    screen.Image3.cls();
    im.setDrawWidth(1);
    BordsRectangulaires(im, board, p, f);
    BordsCirculaires(im, board, p, f);
    if (f == 0)
        CarteSurEtendue(im, p);
    PlansDeMasse(im, board, p);

    im.setFillStyle(kFillSolid);
    im.setDrawStyle(kDrawStyleSolid);
    const auto face0 = [](int16_t face) { return face == 0; };
    // The component-side copper covers every face above 0, while pads use only faces 1 and 3.
    const auto faceAuDessus = [](int16_t face) { return face > 0; };
    Pistes(im, board, p, kCuivreFace0, face0);
    im.setDrawWidth(1);
    SurfacesRect(im, board, kCuivreFace0, face0);
    SurfacesRect(im, board, kCuivreFace1, faceAuDessus);
    // Set again before the triangles, whose corners go through PixelX and PixelY.
    OrigineDepuisEchelle(im, p.view);
    SurfacesTri(im, board, p, kCuivreFace0, face0);
    SurfacesTri(im, board, p, kCuivreFace1, faceAuDessus);
    Pastilles(im, board, p, kCuivreFace0, FaceCuivre);
    PastillesComposants(im, board, p);
    // IC bodies are drawn here, after face 0 copper and before the component-side copper, so that
    // copper lies over them.
    TraceImageDIL(im, board, p, 0);

    Pistes(im, board, p, kCuivreFace1, faceAuDessus);
    im.setDrawWidth(1);
    Pastilles(im, board, p, kCuivreFace1, FaceComposants);
    PastillesSIL(im, board, p);
    TraceImageSIL(im, board, p, 0);
    PastillesSubD(im, board);
    // The component overlay comes last so the parts cover all the copper.
    TraceImageComposants(board, p, screen);
}

}  // namespace pelkor
