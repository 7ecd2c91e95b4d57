/*
 * Draws and records the one-click and one-drag elements: round, square and ground pads, tracks,
 * silkscreen lines, connections, circles and copper rectangles and triangles. The Place functions
 * read the drag from PlacementState and return without drawing or storing when it has no length,
 * area or radius. Each element is drawn in mask mode, then appended with AppendRecord to its board
 * table. Pads get a white drill dot drawn in copy mode on top, so modes change inside a call and
 * callers set their own afterwards.
 */
#include "placement/simple_elements.h"

#include <array>
#include <utility>

#include <QPoint>

#include "document/board.h"
#include "document/compaction.h"
#include "placement/tool_codes.h"
#include "platform/picture.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

namespace pelkor {

namespace {

constexpr VbColor kViolet = 0x800080;
constexpr VbColor kJaune = 0xFFFF;

// The white filled disc of radius 1 that marks a drill hole, in copy mode.
void TraceTrouPercage(Picture& image1, double x, double y)
{
    // Copy mode makes the white dot cover the pad colour instead of combining with it.
    image1.setDrawMode(DrawModes::CopyPen);
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kWhite);
    image1.circle(x, y, 1, kWhite);
}

// The test for tracks, lines and connections: any length at all.
bool ExtremitesDifferentes(const PlacementState& s)
{
    return s.XSouris != s.XClic || s.YSouris != s.YClic;
}

// Both axes must move, so a copper rectangle or triangle has area.
bool DeplacementEnDiagonale(const PlacementState& s)
{
    return s.XSouris != s.XClic && s.YSouris != s.YClic;
}

}  // namespace

void AjoutPastilleRonde(Board& b, Program&, Picture& image1, int32_t x, int32_t y, int r,
                        VbColor couleur, int16_t face)
{
    image1.setDrawMode(DrawModes::MaskPen);
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(couleur);
    image1.setDrawWidth(1);
    // The disc goes in mask mode with the pad colour, the hole over it in copy mode, and the fill
    // style is put back to transparent.
    image1.circle(x, y, r, couleur);
    TraceTrouPercage(image1, x, y);
    RoundPad pad;
    pad.x = x;
    pad.y = y;
    pad.radius = CInt(r);
    pad.face = face;
    AppendRecord(b.TabPastRondes, b.NbPastRondes, pad);
    image1.setFillStyle(kFillTransparent);
}

void AjoutPastilleCarree(Board& b, Program& p, Picture& image1, int32_t x, int32_t y, int r,
                         VbColor couleur, int16_t face)
{
    image1.setDrawMode(DrawModes::MaskPen);
    image1.setFillColor(couleur);
    image1.setDrawWidth(1);
    // A half side of 1 would be invisible: it is shown with half side 3.
    const int demiCote = r == 1 ? 3 : r;
    image1.filledBox(x - demiCote, y - demiCote, x + demiCote, y + demiCote, couleur);
    // The hole is drawn for the square-pad tool, or for other callers when TailleComp is below 5;
    // otherwise the square stays solid.
    if (p.tools.Outil == CodesOutils::PastilleCarree || p.placement.TailleComp < 5) {
        TraceTrouPercage(image1, x, y);
        image1.setFillStyle(kFillTransparent);
    }
    SquarePad pad;
    pad.x = x;
    pad.y = y;
    // The record keeps r, so a half side of 1 is stored as 1 though drawn as 3.
    pad.halfSide = CInt(r);
    pad.face = face;
    AppendRecord(b.TabPastCarrees, b.NbPastCarrees, pad);
}

void AjoutPastilleMasse(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    const VbColor couleur = p.colours.CouleurCourante;
    image1.setFillStyle(kFillSolid);
    image1.setDrawWidth(1);
    image1.setFillColor(couleur);
    image1.setDrawMode(DrawModes::MaskPen);
    // Ground pads take their place from the press and their radius and face from the tool, not
    // from parameters.
    image1.circle(s.XClic, s.YClic, p.tools.TaillePast, couleur);
    TraceTrouPercage(image1, s.XClic, s.YClic);
    GroundPad pad;
    pad.x = s.XClic;
    pad.y = s.YClic;
    pad.radius = p.tools.TaillePast;
    pad.face = p.tools.Face;
    AppendRecord(b.TabPastMasse, b.NbPastMasse, pad);
    image1.setFillStyle(kFillTransparent);
}

void SupprimePastillesMasse(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    const VbColor couleur = p.colours.CouleurCourante;
    image1.setFillStyle(kFillSolid);
    image1.setDrawWidth(1);
    image1.setFillColor(couleur);
    bool marque = false;
    for (int32_t i = 1; i < b.NbPastMasse; ++i) {
        GroundPad& pad = b.TabPastMasse[size_t(i)];
        // Only live pads exactly at the click match, so stacked duplicates all go while pads
        // merely covering it stay.
        if (pad.deleted || pad.x != s.XClic || pad.y != s.YClic)
            continue;
        // Cover the drill hole; the disc stays until the next redraw.
        image1.circle(pad.x, pad.y, 1, couleur);
        MarqueEfface(pad);
        marque = true;
    }
    // The table is compacted once, and only when something was marked.
    if (marque)
        CompactePointsMasse(b);
}

void PlacePiste(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    if (!ExtremitesDifferentes(s))
        return;
    int16_t largeurPixels = 1;
    // The pen width is the track width in pixels at the current zoom, zoom 2 and width 12 giving
    // 24, and INT16_MAX when it does not fit.
    if (!tryCInt(p.view.Zoom * p.tools.LargPiste, largeurPixels))
        largeurPixels = INT16_MAX;
    image1.setDrawWidth(largeurPixels);
    image1.setDrawMode(DrawModes::MaskPen);
    image1.line(s.XClic, s.YClic, s.XSouris, s.YSouris, p.colours.CouleurCourante);
    // A track of width 0 or less is drawn but not stored.
    if (p.tools.LargPiste > 0) {
        Track t;
        t.x1 = s.XClic;
        t.y1 = s.YClic;
        t.x2 = s.XSouris;
        t.y2 = s.YSouris;
        t.width = p.tools.LargPiste;
        t.face = p.tools.Face;
        AppendRecord(b.TabPistes, b.NbPistes, t);
    }
    image1.setDrawWidth(1);
}

void PlaceLigne(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    if (!ExtremitesDifferentes(s))
        return;
    image1.setDrawMode(DrawModes::MaskPen);
    image1.line(s.XClic, s.YClic, s.XSouris, s.YSouris, kBlack);
    SilkLine l;
    l.x1 = s.XClic;
    l.y1 = s.YClic;
    l.x2 = s.XSouris;
    l.y2 = s.YSouris;
    AppendRecord(b.TabLignes, b.NbLignes, l);
}

void PlaceLiaison(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    if (!ExtremitesDifferentes(s))
        return;
    // Connection ends are 16-bit columns: a row that cannot hold them is not added.
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!tryCInt(s.XClic, x1) || !tryCInt(s.YClic, y1) || !tryCInt(s.XSouris, x2)
        || !tryCInt(s.YSouris, y2))
        return;
    image1.setDrawMode(DrawModes::MaskPen);
    image1.line(x1, y1, x2, y2, kViolet);
    // Both ends get a small filled square reaching 1 point past the end on each side.
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}})
        image1.filledBox(x - 1, y - 1, x + 1, y + 1, kJaune);
    Connection c;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    AppendRecord(b.TabLiaisons, b.NbLiaisons, c);
}

void PlaceCercle(Board& b, Program& p, Picture& image1, int16_t kind)
{
    const PlacementState& s = p.placement;
    // The radius is rounded down before the checks, so below 1 nothing is placed; RayonCercle 7.8
    // stores 7, while the drawing uses 7.8.
    const double rayon = Int(s.RayonCercle);
    if (rayon <= 0)
        return;
    int16_t rayonStocke = 0;
    // A radius too large for 16 bits is refused rather than wrapped.
    if (!tryCInt(rayon, rayonStocke))
        return;
    image1.setDrawMode(DrawModes::MaskPen);
    const VbColor couleur = kind == CircleBoardEdge ? p.colours.CouleurVernis : kBlack;
    image1.circle(s.XClic, s.YClic, s.RayonCercle, couleur);
    Circle c;
    c.x = s.XClic;
    c.y = s.YClic;
    c.radius = rayonStocke;
    c.kind = kind;
    AppendRecord(b.TabCercles, b.NbCercles, c);
}

void PlaceSurfaceRect(Board& b, Program& p, Picture& image1)
{
    PlacementState& s = p.placement;
    if (!DeplacementEnDiagonale(s))
        return;
    image1.setDrawMode(DrawModes::MaskPen);
    // The box is drawn before the corners are ordered; the record gets them ordered.
    image1.filledBox(s.XClic, s.YClic, s.XSouris, s.YSouris, p.colours.CouleurCourante);
    // The corners are ordered in the press and pointer points themselves.
    if (s.XClic > s.XSouris)
        std::swap(s.XClic, s.XSouris);
    if (s.YClic > s.YSouris)
        std::swap(s.YClic, s.YSouris);
    CopperRect r;
    r.x1 = s.XClic;
    r.y1 = s.YClic;
    r.x2 = s.XSouris;
    r.y2 = s.YSouris;
    r.face = p.tools.Face;
    AppendRecord(b.TabSurfRect, b.NbSurfRect, r);
}

void PlaceSurfaceTri(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    if (!DeplacementEnDiagonale(s))
        return;
    const VbColor couleur = p.colours.CouleurCourante;
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(couleur);
    image1.setForeColor(couleur);
    // Pixel corners are worked out from the scale origin and zoom, for the pixel list polygon
    // draws.
    const double origineX = -image1.scaleLeft();
    const double origineY = -image1.scaleTop();
    const double zoom = p.view.Zoom;
    auto pixel = [&](int32_t x, int32_t y) {
        return QPoint(CLng(zoom * (origineX + x)), CLng(zoom * (origineY + y)));
    };
    // The right angle sits at (XClic, YSouris); the record keeps only the click and pointer
    // corners.
    const std::array<QPoint, 3> coins{pixel(s.XClic, s.YClic), pixel(s.XClic, s.YSouris),
                                      pixel(s.XSouris, s.YSouris)};
    image1.setDrawMode(DrawModes::MaskPen);
    image1.polygon(coins);
    CopperTriangle t;
    t.x1 = s.XClic;
    t.y1 = s.YClic;
    t.x2 = s.XSouris;
    t.y2 = s.YSouris;
    t.face = p.tools.Face;
    AppendRecord(b.TabSurfTri, b.NbSurfTri, t);
    // Fill style and fore colour go back to transparent and black for later drawing.
    image1.setFillStyle(kFillTransparent);
    image1.setForeColor(kBlack);
}

}  // namespace pelkor
