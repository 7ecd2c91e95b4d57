/*
 * Draws and tests the edit handles of the element in p.viewLinks.CadreEdition. PointsPoignees
 * picks the handle points by the element's kind. TracePetitsCarres draws them with the not-XOR
 * pen, so drawing them a second time removes them. PoigneesCachees records which state the screen
 * is in (0 shown, 1 hidden), and AffichePetitsCarres and EffacePetitsCarres switch it.
 * TestPetitsCarres resets the handle code and cursor, then runs a per-kind test through Test: each
 * test checks the move zone first and the handles after, so a handle beats the zone and a later
 * handle beats an earlier one.
 */
#include "editing/handles.h"

#include <algorithm>
#include <vector>

#include "document/board.h"
#include "editing/attached_calls.h"
#include "editing/edit_codes.h"
#include "editing/restore.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/board_view.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;
namespace H = CodesPoignee;
namespace M = MousePointers;

// A handle centre in board points.
struct Poignee {
    double x, y;
};

// Zero or negative zoom counts as 1, so the sizes divided by it stay finite.
double Zoom(const Program& p) { return p.view.Zoom > 0 ? p.view.Zoom : 1; }

// The handle points of the edited element, in drawing order.
std::vector<Poignee> PointsPoignees(const Program& p)
{
    const RectangleReel& c = p.viewLinks.CadreEdition;
    // Frame middles for the edge handles: with x1 = 0 and x2 = 40, xm = 20, even when x1 > x2.
    const double xm = c.x1 + (c.x2 - c.x1) / 2, ym = c.y1 + (c.y2 - c.y1) / 2;
    switch (p.viewLinks.TypeEdition) {
    case K::PastilleRonde: case K::PastilleCarree: case K::Piste: case K::Ligne: case K::Cercle:
    case K::Texte: case K::Liaison:
        // Segment ends, or for pads and texts the two frame corners.
        return {{c.x1, c.y1}, {c.x2, c.y2}};
    case K::CircuitIntegre: case K::Transistor: case K::SubD:
        return {{c.x1, c.y1}, {c.x1, c.y2}, {c.x2, c.y1}, {c.x2, c.y2}};
    case K::SurfaceRect: case K::Rectangle: case K::Composant: case K::CompR:
        // Four corners, then the middles of the top, left, bottom and right edges.
        return {{c.x1, c.y1}, {c.x1, c.y2}, {c.x2, c.y1}, {c.x2, c.y2},
                {xm, c.y1},   {c.x1, ym},   {xm, c.y2},   {c.x2, ym}};
    case K::SurfaceTri:
        // The two stored corners plus a third point at (x1, y2).
        return {{c.x1, c.y1}, {c.x2, c.y2}, {c.x1, c.y2}};
    case K::Polygone: {
        std::vector<Poignee> v;
        // Vertices are read from slot 1 to n - 1, with n capped at kPolyPointsSaisie. With
        // NbPoints 5, the handles are slots 1 to 4.
        const int n = std::min<int>(p.tools.NbPoints, kPolyPointsSaisie);
        for (int i = 1; i < n; ++i)
            v.push_back({double(p.placement.PolyX[size_t(i)]), double(p.placement.PolyY[size_t(i)])});
        return v;
    }
    default:
        return {};
    }
}

// Closed square of half side T around the handle.
bool SurPoignee(double hx, double hy, double X, double Y, double T)
{
    return hx - T <= X && X <= hx + T && hy - T <= Y && Y <= hy + T;
}

// The test's running result: each success overwrites the previous one.
struct Test {
    Program& p;
    double X, Y, T;
    // Marks a move of the whole element, anchored at (ox, oy).
    void zone(bool dedans, double ox, double oy)
    {
        if (!dedans)
            return;
        p.edit.PoigneeEdition = H::Deplacement;
        p.edit.CurseurEdition = int16_t(M::SizeAll);
        p.edit.OrigineGlisse = {ox, oy};
    }
    // PointPoignee is the point the drag works from. For edge middles this is a frame corner, not
    // the handle itself.
    bool poignee(double hx, double hy, int16_t code, int curseur, double px, double py)
    {
        if (!SurPoignee(hx, hy, X, Y, T))
            return false;
        p.edit.PoigneeEdition = code;
        p.edit.CurseurEdition = int16_t(curseur);
        p.edit.PointPoignee = {px, py};
        return true;
    }
    bool poignee(double hx, double hy, int16_t code, int curseur)
    {
        return poignee(hx, hy, code, curseur, hx, hy);
    }
};

// Bounds sorted by size, since the frame's first corner may lie right of or below the second.
void Extremes(EditState& e, const RectangleReel& c)
{
    e.XMinPoly = std::min(c.x1, c.x2);
    e.XMaxPoly = std::max(c.x1, c.x2);
    e.YMinPoly = std::min(c.y1, c.y2);
    e.YMaxPoly = std::max(c.y1, c.y2);
}

// Strict bounds in either order: Entre(5, 10, 0) is true, and Entre(10, 0, 10) is false.
bool Entre(double v, double a, double b) { return std::min(a, b) < v && v < std::max(a, b); }

void TesteSegment(Test& t, Board& b, Picture& image1, int16_t kind, double xs, double ys)
{
    EditState& e = t.p.edit;
    const RectangleReel& c = t.p.viewLinks.CadreEdition;
    Extremes(e, c);
    // The move zone reaches 5 points beyond the frame on every side. A horizontal track from (0,
    // 50) to (100, 50) takes pointers with 45 < Y < 55.
    t.zone(e.XMinPoly - 5 < t.X && t.X < e.XMaxPoly + 5 && e.YMinPoly - 5 < t.Y && t.Y < e.YMaxPoly + 5,
           xs, ys);
    const int curseur = kind == K::PastilleRonde || kind == K::PastilleCarree ? M::SizeNWSE : M::Cross;
    t.poignee(c.x1, c.y1, H::Coin1, curseur);
    t.poignee(c.x2, c.y2, H::Coin2, curseur);
    // Called after both end tests, so it sees the final PoigneeEdition.
    if (kind == K::Piste)
        CollectePistesLiees(b, t.p, image1, e.PoigneeEdition);
}

void TesteBoite(Test& t, double xs, double ys)
{
    const RectangleReel& c = t.p.viewLinks.CadreEdition;
    const double xm = c.x1 + (c.x2 - c.x1) / 2, ym = c.y1 + (c.y2 - c.y1) / 2;
    // The move zone is strictly inside the frame. Since the last match wins, on a frame narrower
    // than twice T an edge middle overrides the corners near it.
    t.zone(Entre(t.X, c.x1, c.x2) && Entre(t.Y, c.y1, c.y2), xs, ys);
    t.poignee(c.x1, c.y1, H::Coin1, M::SizeNWSE);
    t.poignee(c.x2, c.y2, H::Coin2, M::SizeNWSE);
    t.poignee(c.x2, c.y1, H::Coin3, M::SizeNESW);
    t.poignee(c.x1, c.y2, H::Coin4, M::SizeNESW);
    // Each middle stores a corner as PointPoignee: top and left give (x1, y1), bottom gives (x1,
    // y2), right gives (x2, y1).
    t.poignee(xm, c.y1, H::MilieuY1, M::SizeNS, c.x1, c.y1);
    t.poignee(xm, c.y2, H::MilieuY2, M::SizeNS, c.x1, c.y2);
    t.poignee(c.x1, ym, H::MilieuX1, M::SizeWE, c.x1, c.y1);
    t.poignee(c.x2, ym, H::MilieuX2, M::SizeWE, c.x2, c.y1);
}

void TestePiece(Test& t, double xs, double ys)
{
    const RectangleReel& c = t.p.viewLinks.CadreEdition;
    const int16_t R = t.p.edit.OrientationEdit;
    // A single cursor serves all four corners: east-west for parts turned left or right,
    // north-south otherwise.
    const int curseur = R == OrientLeft || R == OrientRight ? M::SizeWE : M::SizeNS;
    t.zone(Entre(t.X, c.x1, c.x2) && Entre(t.Y, c.y1, c.y2), xs, ys);
    t.poignee(c.x1, c.y1, H::Coin1, curseur);
    t.poignee(c.x2, c.y2, H::Coin2, curseur);
    t.poignee(c.x2, c.y1, H::Coin3, curseur);
    t.poignee(c.x1, c.y2, H::Coin4, curseur);
}

void TesteTexte(Test& t)
{
    EditState& e = t.p.edit;
    const RectangleReel& c = t.p.viewLinks.CadreEdition;
    Extremes(e, c);
    // Unlike the other kinds, the move origin is the unsnapped pointer.
    t.zone(e.XMinPoly < t.X && t.X < e.XMaxPoly && e.YMinPoly < t.Y && t.Y < e.YMaxPoly, t.X, t.Y);
    const int a = t.p.tools.AngleTexte;
    // Angles 0 and 180 use the NW-SE cursor; every other angle uses NE-SW.
    const int curseur = a == 0 || a == 180 ? M::SizeNWSE : M::SizeNESW;
    t.poignee(c.x1, c.y1, H::Coin1, curseur);
    t.poignee(c.x2, c.y2, H::Coin2, curseur);
}

void TestePolygone(Test& t)
{
    EditState& e = t.p.edit;
    // Uses the extremes already held in EditState; nothing here recomputes them from the frame.
    t.zone(e.XMinPoly < t.X && t.X < e.XMaxPoly && e.YMinPoly < t.Y && t.Y < e.YMaxPoly, t.X, t.Y);
    const int n = std::min<int>(t.p.tools.NbPoints, kPolyPointsSaisie);
    // When vertices overlap, the last matching one is kept in SommetPoignee. PointPoignee is not
    // set for polygons.
    for (int i = 1; i < n; ++i) {
        const double hx = t.p.placement.PolyX[size_t(i)], hy = t.p.placement.PolyY[size_t(i)];
        if (SurPoignee(hx, hy, t.X, t.Y, t.T)) {
            e.PoigneeEdition = H::Coin1;
            e.CurseurEdition = int16_t(M::Cross);
            e.SommetPoignee = i;
        }
    }
}

}  // namespace

void TracePetitsCarres(Picture& image1, Program& p)
{
    // Filled squares of half side 2/zoom, outlined at 3/zoom. At zoom 2 that gives 1 and 1.5
    // points. TestPetitsCarres later overwrites TailleRepere with 3/zoom.
    const double T = 2 / Zoom(p), R = 3 / Zoom(p);
    p.edit.TailleRepere = T;
    image1.setDrawMode(DrawModes::NotXorPen);
    image1.setFillStyle(kFillTransparent);
    image1.setDrawStyle(kDrawStyleSolid);
    image1.setDrawWidth(1);
    for (const Poignee& h : PointsPoignees(p)) {
        image1.filledBox(h.x - T, h.y - T, h.x + T, h.y + T, p.colours.CouleurVernis);
        image1.box(h.x - R, h.y - R, h.x + R, h.y + R, kBlack);
    }
    // Runs after the squares are drawn, so polygon handles come from the vertices, not from this
    // frame.
    if (p.viewLinks.TypeEdition == K::Polygone) {
        const PlacementState& s = p.placement;
        p.viewLinks.CadreEdition = {double(s.XClic), double(s.YClic), double(s.XSouris), double(s.YSouris)};
    }
}

void AffichePetitsCarres(Picture& image1, Program& p)
{
    // Only draws when the handles are marked hidden, so two calls in a row cannot erase them by
    // drawing twice.
    if (p.edit.PoigneesCachees != 1)
        return;
    p.edit.PoigneesCachees = 0;
    TracePetitsCarres(image1, p);
}

bool EffacePetitsCarres(Board& b, Program& p, BoardScreen& screen, int mode)
{
    EditState& e = p.edit;
    // Already hidden: nothing is drawn and nothing is restored.
    if (e.PoigneesCachees != 0)
        return false;
    e.PoigneesCachees = 1;
    TracePetitsCarres(screen.Image1, p);
    // A nonzero cursor means the last TestPetitsCarres found a handle or the move zone, so the
    // edit stays open.
    if (e.ModificationEnCours != 0 || e.CurseurEdition != 0)
        return false;
    e.TypeRetrace = p.viewLinks.TypeEdition;
    e.IndexRetrace = p.viewLinks.IndexEdition;
    e.RenumerotationRetrace = b.renumbering;
    if (mode != 1)
        return false;
    RetraceEdit(b, p, screen);
    // With Vue3D at -1 the 3D hook redraws the view; otherwise the circuit is redrawn.
    if (p.view.Vue3D == -1)
        Call(p.hooks.TraceImage3D);
    else
        RetraceCircuit(b, p, screen);
    e.EditionTournee = 0;
    p.tools.TexteAffiche = 0;
    return true;
}

void TestPetitsCarres(Board& b, Program& p, Picture& image1, double X, double Y)
{
    EditState& e = p.edit;
    const double T = 3 / Zoom(p);
    e.TailleRepere = T;
    const double pas = p.view.PasGrille > 0 ? p.view.PasGrille : 1;
    // Grid snap with ties to even. With PasGrille 10, X = 25 gives 2.5, which rounds to 2, so 20.
    // X = 35 gives 3.5, which rounds to 4, so 40.
    const double xs = roundHalfEven(X / pas) * pas, ys = roundHalfEven(Y / pas) * pas;
    const int16_t kind = p.viewLinks.TypeEdition;
    // Only kinds whose code lies from PastilleRonde to Polygone start from a cleared handle and
    // cursor. Other kinds keep their previous values.
    if (kind >= K::PastilleRonde && kind <= K::Polygone) {
        e.CurseurEdition = 0;
        e.PoigneeEdition = 0;
    }
    Test t{p, X, Y, T};
    switch (kind) {
    case K::PastilleRonde: case K::PastilleCarree: case K::Piste: case K::Ligne: case K::Cercle:
    case K::Liaison:
        TesteSegment(t, b, image1, kind, xs, ys);
        break;
    case K::SurfaceTri: {
        const RectangleReel& c = p.viewLinks.CadreEdition;
        // The zone is the box of the two stored corners. Only those two corners are tested as
        // handles.
        t.zone(Entre(X, c.x1, c.x2) && Entre(Y, c.y1, c.y2), xs, ys);
        t.poignee(c.x1, c.y1, H::Coin1, M::Cross);
        t.poignee(c.x2, c.y2, H::Coin2, M::Cross);
        break;
    }
    case K::SurfaceRect: case K::Rectangle: case K::Composant: case K::CompR:
        TesteBoite(t, xs, ys);
        break;
    case K::CircuitIntegre: case K::Transistor: case K::SubD:
        TestePiece(t, xs, ys);
        break;
    case K::Texte:
        TesteTexte(t);
        break;
    case K::Polygone:
        TestePolygone(t);
        break;
    default:
        break;
    }
    // Shows whichever cursor the tests left, which is 0 when nothing matched.
    image1.setMousePointer(e.CurseurEdition);
}

}  // namespace pelkor
