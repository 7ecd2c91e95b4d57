/*
 * Draws one board element back in its normal look and places the two pads of a two-lead part or
 * capacitor on its pins. RetraceEdit hides the text cursor, sets the not-XOR pen and draws the
 * board outline. Only when the board's renumbering count still matches the one noted in the edit
 * state does it pass the noted kind and index to RetraceParType. RetraceParType checks the record
 * through Enregistrement and calls the drawer for its kind. The drawers share Program state: most
 * set CouleurElement to the face colour, and the part drawers end with RetraceAttaches for what is
 * attached. PlacePastillesComp first moves the pad records with PosePastillesComp and then draws
 * them from those records.
 */
#include "editing/restore.h"

#include <QPoint>

#include <algorithm>
#include <array>

#include "document/board.h"
#include "editing/attached_calls.h"
#include "editing/edit_codes.h"
#include "editing/hit_test.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "placement/text/text_image.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "routing/connection_drawing.h"
#include "view/primitives.h"
#include "view/text_rotation.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

// Colour of the board-edge box in RetraceRectangle; every other rectangle kind that is drawn there
// is black.
constexpr VbColor kVertContour = 0xA000;
// Pad radius given to TracePLCCPastilles for every PLCC footprint, whatever the record holds.
constexpr double kRayonPlcc = 3;

// Gives the record only when i lies in 1 .. counter-1, inside the vector and not flagged deleted,
// otherwise nullptr, so slot 0 is never a record. For example, with counter 5 and five entries, i
// = 0 and i = 5 both give nullptr. Callers can then dereference the result without further checks.
template <class R>
const R* Enregistrement(const std::vector<R>& table, int32_t counter, int32_t i)
{
    const bool vivant = i >= 1 && i < counter && size_t(i) < table.size() && !table[size_t(i)].deleted;
    return vivant ? &table[size_t(i)] : nullptr;
}

// Puts the picture back in the copy pen; the part drawers call it before holes, numbers and
// outlines, so those are copied onto the picture rather than combined with it as the not-XOR pen
// does.
void PlumeCopie(Picture& im) { im.setDrawMode(DrawModes::CopyPen); }

// Fills the pad in its face colour, marks the centre with a white dot of radius 1, and returns to
// a transparent fill before its attachments are redrawn. CouleurElement is left holding the pad's
// face colour.
void RetracePastilleRonde(Board& b, Program& p, Picture& im, const RoundPad& r)
{
    const VbColor c = CouleurFace(p, r.face);
    p.colours.CouleurElement = c;
    im.setFillStyle(kFillSolid);
    im.setFillColor(c);
    im.circle(r.x, r.y, r.radius, c);
    im.setFillColor(kWhite);
    im.circle(r.x, r.y, 1, kWhite);
    im.setFillStyle(kFillTransparent);
    RetraceAttaches(b, p, im, K::PastilleRonde);
}

// Works like the round pad but fills a box of side 2 × halfSide: halfSide 4 at (100, 50) fills
// 96..104 by 46..54. The fill style is still solid when the call returns.
void RetracePastilleCarree(Board& b, Program& p, Picture& im, const SquarePad& s)
{
    const VbColor c = CouleurFace(p, s.face);
    p.colours.CouleurElement = c;
    im.setFillStyle(kFillSolid);
    im.setFillColor(c);
    im.filledBox(s.x - s.halfSide, s.y - s.halfSide, s.x + s.halfSide, s.y + s.halfSide, c);
    im.setFillColor(kWhite);
    im.circle(s.x, s.y, 1, kWhite);
    RetraceAttaches(b, p, im, K::PastilleCarree);
}

// Draws in screen pixels rather than board units. OrigineDepuisEchelle sets the picture origin
// from the view, and each corner goes through PixelX/PixelY. The corners are (x1,y1), (x1,y2) and
// (x2,y2), so the right angle is at (x1,y2).
void RetraceTriangle(Program& p, Picture& im, const CopperTriangle& t)
{
    const VbColor c = CouleurFace(p, t.face);
    p.colours.CouleurElement = c;
    im.setFillStyle(kFillSolid);
    im.setFillColor(c);
    im.setForeColor(c);
    OrigineDepuisEchelle(im, p.view);
    const std::array<QPoint, 3> pts{QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y1)),
                                    QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y2)),
                                    QPoint(PixelX(p.view, t.x2), PixelY(p.view, t.y2))};
    im.polygon(pts);
    im.setFillStyle(kFillTransparent);
}

void RetraceRectangle(Board& b, Program& p, Picture& im, const Rectangle& r)
{
    int16_t t = r.kind;
    // Kinds above RectFuseHolder are connector grids whose pitch is kind − RectConnectorBase. The
    // pitch goes into PasConnecteur for the pad and number drawers, and the kind folds to
    // RectConnectorBase for the switch. For example, kind RectConnectorBase + 5 draws with pitch
    // 5.
    if (t > RectFuseHolder) {
        p.tools.PasConnecteur = int16_t(t - RectConnectorBase);
        t = RectConnectorBase;
    }
    const VbColor c = CouleurFace(p, r.face);
    p.colours.CouleurElement = c;
    im.setFillStyle(kFillTransparent);
    im.setDrawWidth(1);
    switch (t) {
    // A connector draws its pad grid inside the box, then its numbers and attachments, and its
    // black outline last.
    case RectConnectorBase:
        TracePastRondesZone(im, b, p, r.x1, r.y1, r.x2, r.y2, c);
        TraceNumerosConnecteur(im, p, r.x1, r.y1, r.x2, r.y2, r.orientation);
        RetraceAttaches(b, p, im, K::Rectangle);
        im.box(r.x1, r.y1, r.x2, r.y2, kBlack);
        break;
    // Converter boxes, bridges and fuses are drawn as the silkscreen layer
    // draws them, as plain boxes.
    case RectSilkscreen: case RectTransformer: case RectClockBox: case RectRelay:
    case RectConverterBox: case RectBridge: case RectFuseHolder:
        im.box(r.x1, r.y1, r.x2, r.y2, kBlack);
        break;
    // Board edges are the only rectangles drawn in kVertContour.
    case RectBoardEdge: im.box(r.x1, r.y1, r.x2, r.y2, kVertContour); break;
    case RectLyingHeatSink:
        TraceRadiateurCouche(im, r.x1, r.y1, r.x2, r.y2, r.orientation, kBlack);
        break;
    case RectStandingHeatSink:
        TraceRadiateurDebout(im, r.x1, r.y1, r.x2, r.y2, r.orientation, kBlack);
        break;
    // Any other kind draws nothing in this pass.
    default: break;
    }
}

// Copies rowSpacing into LargeurDIL and smd into CMSEdition, so after the call those shared fields
// describe this IC rather than the one being edited.
void RetraceCircuitIntegre(Board& b, Program& p, Picture& im, const IcPart& d)
{
    const VbColor c = CouleurFace(p, d.face);
    const int R = d.orientation, M = d.pins;
    p.colours.CouleurElement = c;
    im.setDrawWidth(1);
    p.placement.LargeurDIL = d.rowSpacing;
    p.edit.CMSEdition = d.smd;
    // When EffaceElastiqueAttaches reports true, the pen returns to copy before any pad is drawn.
    if (EffaceElastiqueAttaches(b, p, im, K::CircuitIntegre))
        PlumeCopie(im);
    // The footprint is chosen from the IC's function and pin count. SIL and PLCC have their own
    // drawers, and every other result takes the DIL path, which also uses rowSpacing and the SMD
    // flag.
    switch (FootprintOfIc(d.function, M)) {
    case IcFootprint::Sil:
        // SIL pads are drawn in whatever pen is current; only the holes and the body after them
        // use the copy pen.
        SILTrace(im, R, M, d.x, d.y, c, p.parts.XPastDIL, p.parts.YPastDIL);
        PlumeCopie(im);
        SILTrous(im, R, M, d.x, d.y);
        im.setForeColor(kBlack);
        SILComp(im, R, M, d.x, d.y, kBlack);
        break;
    case IcFootprint::Plcc:
        PlumeCopie(im);
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        // All PLCC pads use the fixed radius kRayonPlcc, and the white fill set next makes the
        // holes white.
        TracePLCCPastilles(im, R, M, d.x, d.y, c, kRayonPlcc);
        im.setFillColor(kWhite);
        TracePLCCTrous(im, R, M, d.x, d.y);
        im.setForeColor(kBlack);
        TracePLCCNumeros(im, p, R, M, d.x, d.y);
        TracePLCCContour(im, R, M, d.x, d.y, kBlack);
        break;
    default:
        im.setFillStyle(kFillSolid);
        // XPastDIL/YPastDIL give the DIL pad size from shared part settings rather than from the
        // record.
        TracePastillesDIL(im, R, M, d.x, d.y, c, p.parts.XPastDIL, p.parts.YPastDIL, d.rowSpacing, d.smd);
        PlumeCopie(im);
        TraceTrousDIL(im, R, M, d.x, d.y, d.rowSpacing, d.smd);
        im.setForeColor(kBlack);
        TraceNumerosDIL(im, p, R, M, d.x, d.y, d.rowSpacing, d.face, d.smd);
        TraceBoitierDIL(im, R, M, d.x, d.y, kBlack, d.rowSpacing, d.smd);
        break;
    }
    RetraceAttaches(b, p, im, K::CircuitIntegre);
}

void RetraceComposant(Board& b, Program& p, Picture& im, const TwoLeadPart& c)
{
    if (EffaceElastiqueAttaches(b, p, im, K::Composant))
        PlumeCopie(im);
    TraceCorpsAxial(im, c.orientation, c.bodyLength, c.bodyWidth, c.sizeIndex, c.leadLength, c.x, c.y,
                    kBlack);
    // The pads are those on the record's own pins.
    EditState pads = p.edit;
    ChercheVoisinPastille(b, pads, c.x, c.y, c.orientation, c.bodyLength, c.leadLength, c.sizeIndex);
    PlacePastillesComp(b, p, im, pads, c.x, c.y, c.orientation, c.bodyLength, c.leadLength, c.sizeIndex);
    RetraceAttaches(b, p, im, K::Composant);
}

// A capacitor has no lead length, so 0 is passed as F and pin 2 lies leadSpacing from pin 1. The
// variant stands in the size-index place, so a variant above 4 selects square pads.
void RetraceCompR(Board& b, Program& p, Picture& im, const RadialPart& c)
{
    if (EffaceElastiqueAttaches(b, p, im, K::CompR))
        PlumeCopie(im);
    TraceCorpsCondensateur(im, c.orientation, c.leadSpacing, c.bodyDiameter, c.x, c.y, kBlack);
    EditState pads = p.edit;
    ChercheVoisinPastille(b, pads, c.x, c.y, c.orientation, c.leadSpacing, 0, c.variant);
    PlacePastillesComp(b, p, im, pads, c.x, c.y, c.orientation, c.leadSpacing, 0, c.variant);
    RetraceAttaches(b, p, im, K::CompR);
}

// Draws pads in the face colour, then white holes, the body outline in black, and the pin labels,
// followed by the attachments.
void RetraceTrans(Board& b, Program& p, Picture& im, const DiscretePart& t)
{
    const VbColor c = CouleurFace(p, t.face);
    p.colours.CouleurElement = c;
    im.setFillStyle(kFillSolid);
    if (EffaceElastiqueAttaches(b, p, im, K::Transistor)) {
        im.setFillStyle(kFillTransparent);
        PlumeCopie(im);
    }
    im.setFillStyle(kFillSolid);
    im.setFillColor(c);
    TracePastTrans(im, t.orientation, t.x, t.y, c, 0, t.kind);
    im.setFillColor(kWhite);
    TraceTrousTrans(im, t.orientation, t.x, t.y, t.kind);
    im.setFillStyle(kFillTransparent);
    TraceTrans(im, t.orientation, t.x, t.y, kBlack, t.kind);
    im.setForeColor(kBlack);
    TraceTransBroches(im, p, t.orientation, t.x, t.y, t.kind);
    RetraceAttaches(b, p, im, K::Transistor);
}

void RetraceSubD(Board& b, Program& p, Picture& im, const SubDConnector& s)
{
    const VbColor c = CouleurFace(p, s.face);
    p.colours.CouleurElement = c;
    im.setDrawWidth(1);
    // The rubber band goes too, as with the other parts.
    EffaceElastiqueAttaches(b, p, im, K::SubD);
    // Unlike the other parts, the copy pen is set whatever EffaceElastiqueAttaches returns.
    PlumeCopie(im);
    im.setFillStyle(kFillSolid);
    im.setFillColor(c);
    TraceSubDPastilles(im, s.orientation, s.pins, s.x, s.y, c, s.padRadius);
    im.setFillColor(kWhite);
    TraceSubDTrous(im, s.orientation, s.pins, s.x, s.y);
    im.setForeColor(kBlack);
    TraceSubDNumeros(im, p, s.orientation, s.pins, s.x, s.y);
    TraceSubDContour(im, s.orientation, s.pins, s.x, s.y, kBlack);
    RetraceAttaches(b, p, im, K::SubD);
    im.setFillStyle(kFillTransparent);
}

// Loads the text's style and string into the shared text fields. It lifts the moved image at the
// edit frame's corner, renders the text into Image3, and transfers it back at the record's own x,
// y. TexteSaisi is cleared afterwards, so no entered text stays behind.
void RetraceTexte(Program& p, BoardScreen& screen, const BoardText& t)
{
    Picture& im3 = screen.Image3;
    OrigineDepuisEchelle(screen.Image1, p.view);
    ViewLinks& links = p.viewLinks;
    links.GrasImageTexte = t.bold;
    links.ItaliqueImageTexte = t.italic;
    p.tools.TailleTexte = t.size;
    links.TexteSaisi = t.text;
    p.tools.AngleTexte = t.angle;
    p.tools.PoliceTexte = t.font;
    // The image last shown at the frame comes off, the text goes back at
    // its record's place.
    TransfereImageTexte(screen, p, links.CadreEdition.x1, links.CadreEdition.y1);
    int16_t angle = p.tools.AngleTexte;
    // A zoom of 0 or less is read as 1, so the rendered size is never zero or negative. For
    // example, size 10 at zoom 0 renders at 10.
    const double zoom = p.view.Zoom > 0 ? p.view.Zoom : 1;
    TraceTexteRotation(im3, links.TexteSaisi, angle, p.tools.PoliceTexte, zoom * p.tools.TailleTexte, 0,
                       links.GrasImageTexte, links.ItaliqueImageTexte, 0, 0, 0, 0);
    TransfereImageTexte(screen, p, t.x, t.y);
    links.TexteSaisi.clear();
}

// Draws from the points held in PolyX/PolyY rather than from a board record, so the index plays no
// part. Points start at 1 and NbPoints is capped at kPolyPointsSaisie, so NbPoints 4 draws points
// 1..3. With NbPoints 0 or 1 nothing is drawn.
void RetracePolygone(Program& p, Picture& im)
{
    OrigineDepuisEchelle(im, p.view);
    im.setForeColor(p.colours.CouleurVernis);
    std::vector<QPoint> pts;
    const int n = std::min<int>(p.tools.NbPoints, kPolyPointsSaisie);
    for (int i = 1; i < n; ++i)
        pts.emplace_back(PixelX(p.view, p.placement.PolyX[size_t(i)]),
                         PixelY(p.view, p.placement.PolyY[size_t(i)]));
    if (!pts.empty())
        im.polygon(pts);
}

// Draws record i of the table of `kind` when it exists.
void RetraceParType(Board& b, Program& p, BoardScreen& screen, int16_t kind, int32_t i)
{
    // Every kind draws into Image1 except text, which RetraceTexte renders through Image3.
    Picture& im = screen.Image1;
    switch (kind) {
    case K::PastilleRonde:
        if (auto r = Enregistrement(b.TabPastRondes, b.NbPastRondes, i)) RetracePastilleRonde(b, p, im, *r);
        break;
    case K::PastilleCarree:
        if (auto s = Enregistrement(b.TabPastCarrees, b.NbPastCarrees, i)) RetracePastilleCarree(b, p, im, *s);
        break;
    case K::Piste:
        if (auto t = Enregistrement(b.TabPistes, b.NbPistes, i)) {
            const VbColor c = CouleurFace(p, t->face);
            p.colours.CouleurElement = c;
            im.setFillStyle(kFillSolid);
            // LargeurTrait turns the track width into a pen width for the current zoom. The width
            // goes back to 1 afterwards, so the next element starts with a thin pen.
            im.setDrawWidth(LargeurTrait(p.view.Zoom, t->width));
            im.line(t->x1, t->y1, t->x2, t->y2, c);
            im.setDrawWidth(1);
        }
        break;
    case K::SurfaceRect:
        if (auto r = Enregistrement(b.TabSurfRect, b.NbSurfRect, i)) {
            const VbColor c = CouleurFace(p, r->face);
            p.colours.CouleurElement = c;
            im.setFillStyle(kFillSolid);
            im.setForeColor(c);
            im.setFillColor(c);
            im.filledBox(r->x1, r->y1, r->x2, r->y2, c);
        }
        break;
    case K::SurfaceTri:
        if (auto t = Enregistrement(b.TabSurfTri, b.NbSurfTri, i)) RetraceTriangle(p, im, *t);
        break;
    case K::Ligne:
        if (auto l = Enregistrement(b.TabLignes, b.NbLignes, i)) {
            im.setFillStyle(kFillTransparent);
            im.setDrawWidth(1);
            im.line(l->x1, l->y1, l->x2, l->y2, kBlack);
        }
        break;
    case K::Rectangle:
        if (auto r = Enregistrement(b.TabRect, b.NbRect, i)) RetraceRectangle(b, p, im, *r);
        break;
    case K::Cercle:
        if (auto c = Enregistrement(b.TabCercles, b.NbCercles, i)) {
            im.setFillStyle(kFillTransparent);
            im.setDrawWidth(1);
            // Only silkscreen circles are drawn; a live circle of another kind leaves nothing.
            if (c->kind == CircleSilkscreen)
                im.circle(c->x, c->y, c->radius, kBlack);
        }
        break;
    case K::CircuitIntegre:
        if (auto d = Enregistrement(b.TabDip, b.NbDip, i)) RetraceCircuitIntegre(b, p, im, *d);
        break;
    case K::Composant:
        if (auto c = Enregistrement(b.TabComp, b.NbComp, i)) RetraceComposant(b, p, im, *c);
        break;
    case K::CompR:
        if (auto c = Enregistrement(b.TabCompR, b.NbCompR, i)) RetraceCompR(b, p, im, *c);
        break;
    case K::Transistor:
        if (auto t = Enregistrement(b.TabTrans, b.NbTrans, i)) RetraceTrans(b, p, im, *t);
        break;
    case K::Texte:
        if (auto t = Enregistrement(b.TabTextes, b.NbTextes, i)) RetraceTexte(p, screen, *t);
        break;
    case K::Liaison:
        // After the liveness check, the connection is drawn by its index through the routing code.
        if (Enregistrement(b.TabLiaisons, b.NbLiaisons, i))
            routing::TraceLiaison(im, b, i);
        break;
    case K::SubD:
        if (auto s = Enregistrement(b.TabSubD, b.NbSubD, i)) RetraceSubD(b, p, im, *s);
        break;
    case K::Polygone:
        // The polygon index is not checked, since drawing uses only the points already held in
        // PolyX/PolyY.
        RetracePolygone(p, im);
        break;
    default:
        break;
    }
}

}  // namespace

// For example, with L 40 and F 10, size index 3 gives 50 and size index 5 gives 40.
int32_t DistanceBroche2(int32_t L, int32_t F, int taille) { return taille > 4 ? L : L + F; }

void RetraceEdit(Board& b, Program& p, BoardScreen& screen)
{
    Picture& im = screen.Image1;
    EditState& e = p.edit;
    CacheCurseurTexte(im);
    // Everything after this is drawn in the not-XOR pen. The outline in the varnish colour is
    // drawn even when the record is then skipped.
    im.setDrawMode(DrawModes::NotXorPen);
    TraceContour(im, b, p, 0, p.colours.CouleurVernis, p.colours.CouleurVernis);
    // A record that moved or went since it was noted is not drawn.
    if (e.RenumerotationRetrace != b.renumbering)
        return;
    // The kind and index noted for the redraw choose the drawer; RetraceParType makes its own
    // liveness check.
    RetraceParType(b, p, screen, e.TypeRetrace, e.IndexRetrace);
}

namespace {

// The pads on the two pins of a part at (x, y), with pin 2 `d` along the
// orientation: calls f(pad, x, y) for each pad that has a record.
template <class Pad, class F>
void PourPastillesComp(std::vector<Pad>& table, int32_t counter, int32_t i1, int32_t i2, int32_t x,
                       int32_t y, int R, int64_t d, F&& f)
{
    // Pin 2 is computed in 64 bits, so adding d cannot overflow. An unknown orientation returns
    // before either pad is touched.
    int64_t x2 = x, y2 = y;
    switch (R) {
    case OrientLeft: x2 -= d; break;
    case OrientUp: y2 -= d; break;
    case OrientRight: x2 += d; break;
    case OrientDown: y2 += d; break;
    default: return;
    }
    // Index 0 means no pad on that pin. Pin 1's pad receives (x, y) as given.
    if (i1 >= 1 && i1 < counter)
        f(table[size_t(i1)], x, y);
    // Pin 2 is skipped when it leaves the int32 range. For example, x = 2147483600 facing right
    // with d 100 gives 2147483700, which is above INT32_MAX.
    const bool dansPlage = x2 >= INT32_MIN && x2 <= INT32_MAX && y2 >= INT32_MIN && y2 <= INT32_MAX;
    if (i2 >= 1 && i2 < counter && dansPlage)
        f(table[size_t(i2)], int32_t(x2), int32_t(y2));
}

// Changes only the pad's position; size and face stay as they are.
template <class Pad>
void Pose(Pad& pad, int32_t x, int32_t y)
{
    pad.x = x;
    pad.y = y;
}

}  // namespace

// The size index chooses the table: above 4 it uses the square pads PastCarreeComp1/2, otherwise
// the round pads PastRondeComp1/2. The edit state is only read.
void PosePastillesComp(Board& b, const EditState& e, int32_t x, int32_t y, int R, int32_t L, int32_t F,
                       int S)
{
    const int64_t d = DistanceBroche2(L, F, S);
    if (S > 4)
        PourPastillesComp(b.TabPastCarrees, b.NbPastCarrees, e.PastCarreeComp1, e.PastCarreeComp2, x, y, R, d,
                          [](SquarePad& s, int32_t px, int32_t py) { Pose(s, px, py); });
    else
        PourPastillesComp(b.TabPastRondes, b.NbPastRondes, e.PastRondeComp1, e.PastRondeComp2, x, y, R, d,
                          [](RoundPad& r, int32_t px, int32_t py) { Pose(r, px, py); });
}

void PlacePastillesCompEdit(Board& b, Program& p, Picture& image1, int32_t x, int32_t y, int R,
                            int32_t L, int32_t F, int S)
{
    PlacePastillesComp(b, p, image1, p.edit, x, y, R, L, F, S);
}

void PlacePastillesComp(Board& b, Program& p, Picture& image1, const EditState& e, int32_t x, int32_t y, int R,
                        int32_t L, int32_t F, int S)
{
    // Moving comes first, so the draw pass below reads the new x, y from the pad records.
    PosePastillesComp(b, e, x, y, R, L, F, S);
    // Both pads in the face colour of the first one.
    const int64_t d = DistanceBroche2(L, F, S);
    if (S > 4) {
        const int32_t i1 = e.PastCarreeComp1;
        // With no pad on pin 1, both pads are drawn in the colour of face 0.
        const VbColor c = CouleurFace(p, i1 >= 1 && i1 < b.NbPastCarrees ? b.TabPastCarrees[size_t(i1)].face : int16_t(0));
        PourPastillesComp(b.TabPastCarrees, b.NbPastCarrees, e.PastCarreeComp1, e.PastCarreeComp2, x, y, R, d,
                          [&](SquarePad& s, int32_t, int32_t) { TracePastCarree(image1, s.x, s.y, s.halfSide, c); });
    } else {
        const int32_t i1 = e.PastRondeComp1;
        const VbColor c = CouleurFace(p, i1 >= 1 && i1 < b.NbPastRondes ? b.TabPastRondes[size_t(i1)].face : int16_t(0));
        PourPastillesComp(b.TabPastRondes, b.NbPastRondes, e.PastRondeComp1, e.PastRondeComp2, x, y, R, d,
                          [&](RoundPad& r, int32_t, int32_t) { TracePastRonde(image1, r.x, r.y, r.radius, c); });
    }
}

}  // namespace pelkor
