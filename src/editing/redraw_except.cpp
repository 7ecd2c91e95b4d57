/*
 * Redraws Image1 with the element being edited left out, so its ghost can be drawn over a picture
 * without it. RetraceSaufSelection clears the picture and lets views that paint a whole layer do
 * so and stop. Otherwise it sets VueFaces from the checked menu entry and draws copper, part pads,
 * free pads and finally the silkscreen layer through RetraceSerigraphieSaufSelection, which can
 * also run alone. The left-out element is the hit-list slot IndexTouche. Every table is walked
 * from index 1 to its count minus one, each element compared against it; pads on a left-out
 * two-lead part, capacitor or connector are skipped too.
 */
#include "editing/redraw_except.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <vector>

#include "document/board.h"
#include "editing/edit_codes.h"
#include "editing/hit_test.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "program/program.h"
#include "view/board_view.h"
#include "view/primitives.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

constexpr VbColor kViolet = 0x800080;
constexpr VbColor kJaune = 0xFFFF;
constexpr VbColor kVertContour = 0xA000;
constexpr double kRayonPlcc = 3;

// The element left out: the kind and index of the hit being edited.
struct Exclu {
    // Default kind and index 0 exclude nothing, since every loop starts at index 1.
    int16_t kind = 0;
    int32_t index = 0;
    bool est(int16_t k, int32_t i) const { return kind == k && index == i; }
};

Exclu ElementExclu(const EditState& e)
{
    const int32_t n = e.IndexTouche;
    // Slot 0 is not a hit; an IndexTouche outside 1 .. NbTouches - 1 or beyond the list leaves
    // nothing out.
    if (n < 1 || n >= e.NbTouches || size_t(n) >= e.ListeTouches.size())
        return {};
    return {e.ListeTouches[size_t(n)].kind, e.ListeTouches[size_t(n)].index};
}

// Face filters of this redraw: A for tracks and copper areas, B (a face-2
// element also with the component face) for parts and pads.
bool FiltreA(int face, int V) { return V == face || V == 2; }
// V is VueFaces: 2 shows every face, 0 or 1 only elements of that face. Example: a face-2 pad
// shows with V 1 under FiltreB but not under FiltreA, and under neither with V 0.
bool FiltreB(int face, int V) { return FiltreA(face, V) || (face == 2 && V == 1); }

// The colour of an element, kept in CouleurCourante and the fore colour.
VbColor CouleurElement(Program& p, Picture& im, int16_t face)
{
    // Called before each skip test, so CouleurCourante and the fore colour end up as the last
    // element's colour even when that element was not drawn.
    const VbColor c = CouleurFace(p, face);
    p.colours.CouleurCourante = c;
    im.setForeColor(c);
    return c;
}

void VueFacesDepuisMenu(ViewState& v)
{
    // Tested in this order, so when several entries are checked the last one wins; with none
    // checked VueFaces keeps its value.
    if (Coche(v, VueAffichage::FCuivre))
        v.VueFaces = 0;
    if (Coche(v, VueAffichage::FComp))
        v.VueFaces = 1;
    if (Coche(v, VueAffichage::FCuiComp))
        v.VueFaces = 2;
}

// The views that draw the whole picture themselves; true when one did.
bool VueEntiere(const Board& b, Program& p, BoardScreen& screen)
{
    // The two ground-plane views also set VueFaces to the face they show. A true result ends
    // RetraceSaufSelection right after the clear, so these views leave nothing out.
    switch (p.view.VueCochee) {
    case VueAffichage::FaceComposantsPlandeMasse:
        FaceComposantsPlandeMasse_Click(p);
        p.view.VueFaces = 1;
        return true;
    case VueAffichage::FaceCuivrePlandeMasse:
        FaceCuivrePlandeMasse_Click(p);
        p.view.VueFaces = 0;
        return true;
    case VueAffichage::PlanMasse: Call(p.viewLinks.hooks.PlanMasse_Click); return true;
    case VueAffichage::Serigraph: Serigraph_Click(b, p, screen); return true;
    case VueAffichage::VernisEp: Call(p.viewLinks.hooks.VernisEp_Click); return true;
    case VueAffichage::PlanPerce: Call(p.viewLinks.hooks.PlanPerce_Click); return true;
    default: return false;
    }
}

void TraceCuivre(const Board& b, Program& p, Picture& im, Exclu ex)
{
    const int V = p.view.VueFaces;
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        const VbColor c = CouleurElement(p, im, t.face);
        if (ex.est(K::Piste, i) || !FiltreA(t.face, V))
            continue;
        im.setDrawWidth(LargeurTrait(p.view.Zoom, t.width));
        im.line(t.x1, t.y1, t.x2, t.y2, c);
    }
    im.setDrawWidth(1);
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[size_t(i)];
        const VbColor c = CouleurElement(p, im, r.face);
        if (!ex.est(K::SurfaceRect, i) && FiltreA(r.face, V))
            im.filledBox(r.x1, r.y1, r.x2, r.y2, c);
    }
    for (int32_t i = 1; i < b.NbSurfTri; ++i) {
        const CopperTriangle& t = b.TabSurfTri[size_t(i)];
        const VbColor c = CouleurElement(p, im, t.face);
        if (ex.est(K::SurfaceTri, i) || !FiltreA(t.face, V))
            continue;
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        OrigineDepuisEchelle(im, p.view);
        // Right triangle on the corners (x1, y1), (x1, y2), (x2, y2), converted to pixels because
        // polygon takes pixel points; x1 0, y1 0, x2 10, y2 10 gives (0, 0), (0, 10), (10, 10).
        const std::array<QPoint, 3> pts{QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y1)),
                                        QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y2)),
                                        QPoint(PixelX(p.view, t.x2), PixelY(p.view, t.y2))};
        im.polygon(pts);
    }
}

void TracePieces(const Board& b, Program& p, Picture& im, Exclu ex, int avecNumeros)
{
    const int V = p.view.VueFaces;
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        const VbColor c = CouleurElement(p, im, t.face);
        if (ex.est(K::Transistor, i) || !FiltreB(t.face, V))
            continue;
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        // Pads in MaskPen combine with what is already drawn; the holes then go in CopyPen so they
        // overwrite the pads.
        im.setDrawMode(DrawModes::MaskPen);
        TracePastTrans(im, t.orientation, t.x, t.y, c, 0, t.kind);
        im.setDrawMode(DrawModes::CopyPen);
        TraceTrousTrans(im, t.orientation, t.x, t.y, t.kind);
    }
    // Makes the mode CopyPen even when no discrete part was drawn and the caller's not-XOR pen is
    // still set.
    im.setDrawMode(DrawModes::CopyPen);
    im.setFillStyle(kFillSolid);
    im.setDrawWidth(1);
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        const VbColor c = CouleurElement(p, im, d.face);
        if (ex.est(K::CircuitIntegre, i) || !FiltreB(d.face, V))
            continue;
        const int R = d.orientation, M = d.pins;
        im.setDrawMode(DrawModes::MaskPen);
        switch (FootprintOfIc(d.function, M)) {
        case IcFootprint::Sil:
            SILTrace(im, R, M, d.x, d.y, c, p.parts.XPastDIL, p.parts.YPastDIL);
            im.setDrawMode(DrawModes::CopyPen);
            SILTrous(im, R, M, d.x, d.y);
            break;
        case IcFootprint::Plcc:
            im.setFillStyle(kFillSolid);
            im.setFillColor(c);
            TracePLCCPastilles(im, R, M, d.x, d.y, c, kRayonPlcc);
            im.setDrawMode(DrawModes::CopyPen);
            im.setFillColor(kWhite);
            TracePLCCTrous(im, R, M, d.x, d.y);
            im.setForeColor(kBlack);
            // Pin numbers appear only when avecNumeros is exactly 1, in black.
            if (avecNumeros == 1)
                TracePLCCNumeros(im, p, R, M, d.x, d.y);
            break;
        default:
            TracePastillesDIL(im, R, M, d.x, d.y, c, p.parts.XPastDIL, p.parts.YPastDIL, d.rowSpacing,
                              d.smd);
            im.setDrawMode(DrawModes::CopyPen);
            TraceTrousDIL(im, R, M, d.x, d.y, d.rowSpacing, d.smd);
            im.setForeColor(kBlack);
            if (avecNumeros == 1)
                TraceNumerosDIL(im, p, R, M, d.x, d.y, d.rowSpacing, d.face, d.smd);
            break;
        }
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        const VbColor c = CouleurElement(p, im, s.face);
        if (ex.est(K::SubD, i) || !FiltreB(s.face, V))
            continue;
        im.setDrawMode(DrawModes::MaskPen);
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        TraceSubDPastilles(im, s.orientation, s.pins, s.x, s.y, c, s.padRadius);
        im.setDrawMode(DrawModes::CopyPen);
        im.setFillColor(kWhite);
        TraceSubDTrous(im, s.orientation, s.pins, s.x, s.y);
        im.setForeColor(kBlack);
        // A D-sub's outline is drawn only along with its numbers.
        if (avecNumeros == 1) {
            TraceSubDNumeros(im, p, s.orientation, s.pins, s.x, s.y);
            TraceSubDContour(im, s.orientation, s.pins, s.x, s.y, kBlack);
        }
    }
}

// The pads that go with the edited element: those on the pins of a
// two-lead part or capacitor, those strictly inside a connector outline.
struct PastillesExclues {
    int32_t ronde1 = 0, ronde2 = 0, carree1 = 0, carree2 = 0;
    bool connecteur = false;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool ronde(const RoundPad& r, int32_t i) const
    {
        if (i == ronde1 || i == ronde2)
            return true;
        // Strict bounds: a pad lying on the connector outline itself is still drawn.
        return connecteur && x1 < r.x && r.x < x2 && y1 < r.y && r.y < y2;
    }
    bool carree(int32_t i) const { return i == carree1 || i == carree2; }
};

PastillesExclues PastillesDeLExclu(const Board& b, Program& p, Exclu ex)
{
    PastillesExclues out;
    EditState& e = p.edit;
    // Each kind is read only when its index lies inside its table.
    if (ex.kind == K::Composant && ex.index >= 1 && ex.index < b.NbComp) {
        const TwoLeadPart& c = b.TabComp[size_t(ex.index)];
        // ChercheVoisinPastille writes the found pads into p.edit, with the body length as pin
        // distance and the lead length as the extra for round pads. A size index above 4 means
        // square pads, so only the square pair is read.
        ChercheVoisinPastille(b, e, c.x, c.y, c.orientation, c.bodyLength, c.leadLength, c.sizeIndex);
        if (c.sizeIndex > 4) {
            out.carree1 = e.PastCarreeComp1;
            out.carree2 = e.PastCarreeComp2;
        } else {
            out.ronde1 = e.PastRondeComp1;
            out.ronde2 = e.PastRondeComp2;
        }
    } else if (ex.kind == K::CompR && ex.index >= 1 && ex.index < b.NbCompR) {
        const RadialPart& c = b.TabCompR[size_t(ex.index)];
        // Capacitor: the lead spacing is the pin distance with no extra, and the round pair is
        // read.
        ChercheVoisinPastille(b, e, c.x, c.y, c.orientation, c.leadSpacing, 0, c.variant);
        out.ronde1 = e.PastRondeComp1;
        out.ronde2 = e.PastRondeComp2;
    } else if (ex.kind == K::Rectangle && ex.index >= 1 && ex.index < b.NbRect) {
        const Rectangle& r = b.TabRect[size_t(ex.index)];
        // Connectors are rectangles of kind RectConnectorBase or above RectFuseHolder; any other
        // rectangle leaves connecteur false and no pad out.
        out.connecteur = r.kind == RectConnectorBase || r.kind > RectFuseHolder;
        out.x1 = r.x1;
        out.y1 = r.y1;
        out.x2 = r.x2;
        out.y2 = r.y2;
    }
    return out;
}

void Trou(Picture& im, double x, double y)
{
    // CopyPen so the white hole of radius 1 overwrites the pad whatever mode the pad used.
    im.setDrawMode(DrawModes::CopyPen);
    im.setFillColor(kWhite);
    im.circle(x, y, 1, kWhite);
}

void TracePastilles(const Board& b, Program& p, Picture& im, Exclu ex)
{
    const int V = p.view.VueFaces;
    const PastillesExclues exclues = PastillesDeLExclu(b, p, ex);
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        const VbColor c = CouleurElement(p, im, r.face);
        if (ex.est(K::PastilleRonde, i) || exclues.ronde(r, i) || !FiltreB(r.face, V))
            continue;
        im.setFillColor(c);
        // Round pads use MaskPen and square pads NotXorPen, each followed by its hole.
        im.setDrawMode(DrawModes::MaskPen);
        im.circle(r.x, r.y, r.radius, c);
        Trou(im, r.x, r.y);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[size_t(i)];
        const VbColor c = CouleurElement(p, im, s.face);
        if (ex.est(K::PastilleCarree, i) || exclues.carree(i) || !FiltreB(s.face, V))
            continue;
        im.setFillColor(c);
        im.setDrawMode(DrawModes::NotXorPen);
        // A pad of half side 1 shows as half side 3, without a hole.
        const double h = s.halfSide == 1 ? 3 : s.halfSide;
        im.filledBox(s.x - h, s.y - h, s.x + h, s.y + h, c);
        if (s.halfSide != 1)
            Trou(im, s.x, s.y);
    }
}

}  // namespace

void RetraceSaufSelection(Board& b, Program& p, BoardScreen& screen, int avecNumeros)
{
    Picture& im = screen.Image1;
    im.cls();
    // Set before the whole-layer views, so they too start with the not-XOR pen.
    im.setDrawMode(DrawModes::NotXorPen);
    if (VueEntiere(b, p, screen))
        return;
    VueFacesDepuisMenu(p.view);
    const Exclu ex = ElementExclu(p.edit);
    // Copper first, then part pads, free pads and silkscreen, so each later layer is drawn over
    // the earlier ones.
    TraceCuivre(b, p, im, ex);
    TracePieces(b, p, im, ex, avecNumeros);
    im.setFillStyle(kFillSolid);
    TracePastilles(b, p, im, ex);
    RetraceSerigraphieSaufSelection(b, p, screen);
}

void RetraceSerigraphieSaufSelection(const Board& b, Program& p, BoardScreen& screen)
{
    Picture& im = screen.Image1;
    const Exclu ex = ElementExclu(p.edit);
    // Outlines only, in black, overwriting what lies under them.
    im.setDrawMode(DrawModes::CopyPen);
    im.setFillStyle(kFillTransparent);
    im.setForeColor(kBlack);
    for (int32_t i = 1; i < b.NbComp; ++i) {
        const TwoLeadPart& c = b.TabComp[size_t(i)];
        if (!ex.est(K::Composant, i))
            TraceCorpsAxial(im, c.orientation, c.bodyLength, c.bodyWidth, c.sizeIndex, c.leadLength, c.x,
                            c.y, kBlack);
    }
    for (int32_t i = 1; i < b.NbCompR; ++i) {
        const RadialPart& c = b.TabCompR[size_t(i)];
        if (!ex.est(K::CompR, i))
            TraceCorpsCondensateur(im, c.orientation, c.leadSpacing, c.bodyDiameter, c.x, c.y, kBlack);
    }
    // Discrete parts of the component side are seen from below: no outline.
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        if (ex.est(K::Transistor, i) || t.face != 0)
            continue;
        im.setForeColor(kBlack);
        TraceTrans(im, t.orientation, t.x, t.y, kBlack, t.kind);
        TraceTransBroches(im, p, t.orientation, t.x, t.y, t.kind);
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        if (ex.est(K::CircuitIntegre, i))
            continue;
        switch (FootprintOfIc(d.function, d.pins)) {
        case IcFootprint::Sil: SILComp(im, d.orientation, d.pins, d.x, d.y, kBlack); break;
        case IcFootprint::Plcc: TracePLCCContour(im, d.orientation, d.pins, d.x, d.y, kBlack); break;
        default:
            TraceBoitierDIL(im, d.orientation, d.pins, d.x, d.y, kBlack, d.rowSpacing, d.smd);
            break;
        }
    }
    for (int32_t i = 1; i < b.NbLignes; ++i) {
        const SilkLine& l = b.TabLignes[size_t(i)];
        if (!ex.est(K::Ligne, i))
            im.line(l.x1, l.y1, l.x2, l.y2, kBlack);
    }
    // Connections show only with AffNetList: a violet line, and a yellow 3 by 3 box drawn in
    // not-XOR at each end.
    if (p.view.AffNetList) {
        im.setDrawWidth(1);
        for (int32_t i = 1; i < b.NbLiaisons; ++i) {
            const Connection& c = b.TabLiaisons[size_t(i)];
            if (ex.est(K::Liaison, i))
                continue;
            im.line(c.x1, c.y1, c.x2, c.y2, kViolet);
            im.setDrawMode(DrawModes::NotXorPen);
            im.filledBox(c.x1 - 1, c.y1 - 1, c.x1 + 1, c.y1 + 1, kJaune);
            im.filledBox(c.x2 - 1, c.y2 - 1, c.x2 + 1, c.y2 + 1, kJaune);
            im.setDrawMode(DrawModes::CopyPen);
        }
    }
    for (int32_t i = 1; i < b.NbCercles; ++i) {
        const Circle& c = b.TabCercles[size_t(i)];
        if (!ex.est(K::Cercle, i))
            im.circle(c.x, c.y, c.radius, c.kind == CircleBoardEdge ? p.colours.CouleurVernis : kBlack);
    }
    for (int32_t i = 1; i < b.NbRect; ++i) {
        const Rectangle& r = b.TabRect[size_t(i)];
        if (ex.est(K::Rectangle, i))
            continue;
        // A kind above RectFuseHolder is a connector whose pitch is kind - RectConnectorBase; the
        // pitch goes to p.tools.PasConnecteur and the switch then sees RectConnectorBase.
        int16_t k = r.kind;
        if (k > RectFuseHolder) {
            p.tools.PasConnecteur = int16_t(k - RectConnectorBase);
            k = RectConnectorBase;
        }
        im.setDrawMode(DrawModes::CopyPen);
        switch (k) {
        case RectBoardEdge: im.box(r.x1, r.y1, r.x2, r.y2, kVertContour); break;
        case RectLyingHeatSink:
            TraceRadiateurCouche(im, r.x1, r.y1, r.x2, r.y2, r.orientation, kBlack);
            break;
        case RectStandingHeatSink:
            TraceRadiateurDebout(im, r.x1, r.y1, r.x2, r.y2, r.orientation, kBlack);
            break;
        default:
            // Fuse holders too: they show as in the normal silkscreen layer.
            if (k >= RectSilkscreen && k <= RectFuseHolder)
                im.box(r.x1, r.y1, r.x2, r.y2, kBlack);
            break;
        }
    }
    // polygon takes pixel points, so the origin is set from the scale first.
    OrigineDepuisEchelle(im, p.view);
    for (int32_t i = 1; i < b.NbPolygones; ++i) {
        if (ex.est(K::Polygone, i))
            continue;
        const Polygon& poly = b.TabPolygones[size_t(i)];
        im.setForeColor(p.colours.CouleurVernis);
        std::vector<QPoint> pts;
        // Points 1 .. count - 1, capped below kPolygonPoints; a count of 5 gives points 1 to 4. A
        // polygon with no such point is not drawn.
        for (int j = 1; j < std::min<int>(poly.count, kPolygonPoints); ++j)
            pts.emplace_back(PixelX(p.view, poly.points[size_t(j)].x), PixelY(p.view, poly.points[size_t(j)].y));
        if (!pts.empty())
            im.polygon(pts);
    }
    // Texts are never left out: the edited text shows at its old place.
    OrigineDepuisEchelle(im, p.view);
    for (int32_t i = 1; i < b.NbTextes; ++i)
        TraceTexte(b.TabTextes[size_t(i)], p, screen);
    // The typed text and Image3 are cleared once all texts are drawn.
    p.viewLinks.TexteSaisi.clear();
    screen.Image3.cls();
}

}  // namespace pelkor
