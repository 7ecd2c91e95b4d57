/*
 * Carries out one pointer-move step of the edit tool for each kind of element. DragEdition picks
 * the routine by TypeEdition; each reads the dragged handle (PoigneeEdition) and either changes
 * one corner, end, vertex or size, or, for the move handle, shifts the element by DeltaGlisse
 * measured from OrigineGlisse. Most routines draw the ghost twice per step in the not-XOR pen: at
 * the previous shape to take it off, then at the new one. Each step therefore relies on the
 * previous one having left its ghost on screen and its point in PointPoignee, OrigineGlisse or
 * TailleEditionAvant. Steps that carry attached ends ask the Accepte* tests first and change
 * nothing when refused.
 */
#include "editing/drags.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "document/board.h"
#include "editing/attached/collectors.h"
#include "editing/attached_calls.h"
#include "editing/connector_resize.h"
#include "editing/edit_codes.h"
#include "editing/part_frames.h"
#include "editing/selection.h"
#include "placement/text/text_image.h"
#include "platform/vb_numerics.h"
#include "footprints/pin_positions.h"
#include "program/program.h"
#include "view/primitives.h"
#include "view/text_rotation.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;
namespace H = CodesPoignee;

// A grid step that is not positive is taken as 1, so Aligne never divides by zero.
double PasGrille(const Program& p) { return p.view.PasGrille > 0 ? p.view.PasGrille : 1; }

// Snaps to the nearest grid multiple, ties to even: with step 5, v = 12.5 gives 2.5, rounded to 2,
// hence 10.
double Aligne(const Program& p, double v) { return roundHalfEven(v / PasGrille(p)) * PasGrille(p); }

// The offset of a move step from OrigineGlisse, which then takes the point.
void Glisse(Program& p, double x, double y)
{
    // OrigineGlisse is not changed here. Each caller sets it only once the step has gone through,
    // so a refused step is measured again from the same origin at the next pointer move.
    EditState& e = p.edit;
    e.DeltaGlisseX = int32_t(roundHalfEven(x - e.OrigineGlisse.x));
    e.DeltaGlisseY = int32_t(roundHalfEven(y - e.OrigineGlisse.y));
}

// Shifts both corners of the edit frame by DeltaGlisse, so it must follow the Glisse of the same
// step.
void DeplaceCadre(Program& p)
{
    RectangleReel& c = p.viewLinks.CadreEdition;
    c.x1 += p.edit.DeltaGlisseX;
    c.x2 += p.edit.DeltaGlisseX;
    c.y1 += p.edit.DeltaGlisseY;
    c.y2 += p.edit.DeltaGlisseY;
}

void StatutLongueurs(Program& p)
{
    const RectangleReel& c = p.viewLinks.CadreEdition;
    // The frame's width and height, whichever corner is the larger.
    p.placement.StatusBar1[1] = TexteDimensions(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
}

// A pad's size from the raw pointer: the horizontal distance from the
// centre to the pointer's whole point, at least 1.
float TaillePastille(const Program& p, double x)
{
    // Example: XEdition 100 and pointer x 103.7 give floor 103, a size of 3; a pointer at 100.4
    // gives 0, taken as 1.
    const double t = std::abs(std::floor(x) - p.viewLinks.XEdition);
    return float(t > 0 ? t : 1);
}

// `ghost` draws a pad outline at a centre and size. It is called twice per step, at the old place
// or size and then at the new one.
template <class Ghost>
void EditPastille(Board& b, Program& p, Picture& im, double x, double y, Ghost&& ghost, bool repere)
{
    EditState& e = p.edit;
    ViewLinks& v = p.viewLinks;
    // Either corner handle resizes about the centre: the ghost at the last size
    // (TailleEditionAvant) is drawn to take it off, then the ghost at the new size.
    if (e.PoigneeEdition == H::Coin1 || e.PoigneeEdition == H::Coin2) {
        e.TailleEdition = TaillePastille(p, x);
        ghost(v.XEdition, v.YEdition, e.TailleEditionAvant);
        ghost(v.XEdition, v.YEdition, e.TailleEdition);
        if (repere)
            im.circle(v.XEdition, v.YEdition, 1, p.colours.CouleurGris);
        // Texte4 shows twice the size, scaled by FacteurUnite.
        p.placement.Texte4 = formatGeneral(2 * (p.view.FacteurUnite * e.TailleEdition)).toStdString();
        e.TailleEditionAvant = e.TailleEdition;
    } else if (e.PoigneeEdition == H::Deplacement) {
        // The centre moves in whole grid steps: the pointer is snapped before the offset is taken.
        const double px = Aligne(p, x), py = Aligne(p, y);
        Glisse(p, px, py);
        // A LiaisonPiste of -1 is the set preference; only then are tracks tested and carried.
        const bool pistes = p.settings.LiaisonPiste == -1;
        // A step an attached end cannot take moves nothing.
        if (!AccepteDeplacement(b, p, CodesEdition::PastilleRonde, pistes))
            return;
        ghost(v.XEdition, v.YEdition, e.TailleEdition);
        v.XEdition += e.DeltaGlisseX;
        v.YEdition += e.DeltaGlisseY;
        ghost(v.XEdition, v.YEdition, e.TailleEdition);
        e.OrigineGlisse = {px, py};
        SuitPastille(b, p, im, pistes);
    }
}

// A segment drag (tracks, lines, connections): an end or a move.
void EditSegment(Program& p, Picture& im, double x, double y, VbColor c)
{
    EditState& e = p.edit;
    RectangleReel& f = p.viewLinks.CadreEdition;
    switch (e.PoigneeEdition) {
    // PointPoignee holds where the dragged end was drawn at the last step. The line from it to the
    // fixed end is drawn again to take it off, then the new line.
    case H::Coin1:
        f.x1 = x;
        f.y1 = y;
        im.line(e.PointPoignee.x, e.PointPoignee.y, f.x2, f.y2, c);
        im.line(f.x1, f.y1, f.x2, f.y2, c);
        e.PointPoignee = {f.x1, f.y1};
        break;
    case H::Coin2:
        f.x2 = x;
        f.y2 = y;
        im.line(f.x1, f.y1, e.PointPoignee.x, e.PointPoignee.y, c);
        im.line(f.x1, f.y1, f.x2, f.y2, c);
        e.PointPoignee = {f.x2, f.y2};
        break;
    // A move draws the segment, shifts the frame by DeltaGlisse and draws it again; the pointer is
    // not snapped here.
    case H::Deplacement:
        Glisse(p, x, y);
        im.line(f.x1, f.y1, f.x2, f.y2, c);
        DeplaceCadre(p);
        im.line(f.x1, f.y1, f.x2, f.y2, c);
        e.OrigineGlisse = {x, y};
        break;
    default:
        break;
    }
}

// The frame with the corner or edge that handle h (1 to 8) drags put at
// `pt`: 1 corner (x1, y1), 2 (x2, y2), 3 (x2, y1), 4 (x1, y2), 5 edge y1,
// 6 edge y2, 7 edge x1, 8 edge x2.
RectangleReel AvecCoin(int h, RectangleReel f, PointEdition pt)
{
    if (h == 1 || h == 4 || h == 7)
        f.x1 = pt.x;
    if (h == 2 || h == 3 || h == 8)
        f.x2 = pt.x;
    if (h == 1 || h == 3 || h == 5)
        f.y1 = pt.y;
    if (h == 2 || h == 4 || h == 6)
        f.y2 = pt.y;
    return f;
}

// The dragged corner or edge of the frame into PointPoignee (an edge sets
// only its own coordinate).
void CoinPoignee(int h, const RectangleReel& f, PointEdition& pt)
{
    if (h != 5 && h != 6)
        pt.x = h == 1 || h == 4 || h == 7 ? f.x1 : f.x2;
    if (h != 7 && h != 8)
        pt.y = h == 1 || h == 3 || h == 5 ? f.y1 : f.y2;
}

// One step of a box drag (copper rectangles, rectangles): a corner, an
// edge or a move; `boite` draws the ghost, once to take it off where it
// was and once where it goes. Between the two, `ajuste` may still change
// the frame (a connector outline snaps onto its pitch); PointPoignee then
// takes the corner as adjusted.
template <class Boite, class Ajuste>
void DragBoite(Program& p, double x, double y, Boite&& boite, Ajuste&& ajuste)
{
    EditState& e = p.edit;
    RectangleReel& f = p.viewLinks.CadreEdition;
    const int h = e.PoigneeEdition;
    if (h == H::Deplacement) {
        Glisse(p, x, y);
        boite(f.x1, f.y1, f.x2, f.y2);
        DeplaceCadre(p);
        e.OrigineGlisse = {x, y};
    } else if (h >= 1 && h <= 8) {
        // `avant` is the frame as the last step drew it, with the dragged corner or edge at
        // PointPoignee; drawing it again takes the old ghost off.
        const RectangleReel avant = AvecCoin(h, f, e.PointPoignee);
        f = AvecCoin(h, f, {x, y});
        boite(avant.x1, avant.y1, avant.x2, avant.y2);
        // `ajuste` runs between the erase and the redraw, so it may still move f. CoinPoignee then
        // stores the corner as adjusted, and the next step's `avant` is the frame actually drawn.
        ajuste();
        CoinPoignee(h, f, e.PointPoignee);
    } else {
        // Handles outside 1 to 8, other than the move handle, draw nothing.
        return;
    }
    boite(f.x1, f.y1, f.x2, f.y2);
}

template <class Boite>
void DragBoite(Program& p, double x, double y, Boite&& boite)
{
    DragBoite(p, x, y, boite, [] {});
}

void TraceTriangle(Program& p, Picture& im, double x1, double y1, double x2, double y2)
{
    // A right triangle with vertices (x1, y1), (x1, y2) and (x2, y2), turned into pixels by PixelX
    // and PixelY.
    const std::array<QPoint, 3> pts{QPoint(PixelX(p.view, x1), PixelY(p.view, y1)),
                                    QPoint(PixelX(p.view, x1), PixelY(p.view, y2)),
                                    QPoint(PixelX(p.view, x2), PixelY(p.view, y2))};
    im.polygon(pts);
}

void TracePolygoneEdite(Program& p, Picture& im)
{
    std::vector<QPoint> pts;
    // Vertices sit at 1 to n - 1, n being NbPoints capped at kPolyPointsSaisie; when n is at most
    // 1 nothing is drawn.
    const int n = std::min<int>(p.tools.NbPoints, kPolyPointsSaisie);
    for (int i = 1; i < n; ++i)
        pts.emplace_back(PixelX(p.view, p.placement.PolyX[size_t(i)]), PixelY(p.view, p.placement.PolyY[size_t(i)]));
    if (!pts.empty())
        im.polygon(pts);
}

void EtenduePolygone(Program& p)
{
    EditState& e = p.edit;
    const int n = std::min<int>(p.tools.NbPoints, kPolyPointsSaisie);
    // With fewer than two slots there is no vertex, and the last extent stays.
    if (n < 2)
        return;
    e.XMinPoly = e.XMaxPoly = p.placement.PolyX[1];
    e.YMinPoly = e.YMaxPoly = p.placement.PolyY[1];
    for (int i = 1; i < n; ++i) {
        e.XMinPoly = std::min<double>(e.XMinPoly, p.placement.PolyX[size_t(i)]);
        e.XMaxPoly = std::max<double>(e.XMaxPoly, p.placement.PolyX[size_t(i)]);
        e.YMinPoly = std::min<double>(e.YMinPoly, p.placement.PolyY[size_t(i)]);
        e.YMaxPoly = std::max<double>(e.YMaxPoly, p.placement.PolyY[size_t(i)]);
    }
}

// The edited text rendered afresh into Image3 at its angle, font and size.
void RendTexte(Program& p, BoardScreen& screen)
{
    // A zoom that is not positive is taken as 1.
    const double zoom = p.view.Zoom > 0 ? p.view.Zoom : 1;
    int16_t angle = p.tools.AngleTexte;
    screen.Image3.cls();
    TraceTexteRotation(screen.Image3, p.viewLinks.TexteSaisi, angle, p.tools.PoliceTexte,
                       zoom * p.tools.TailleTexte, 0, p.viewLinks.GrasImageTexte,
                       p.viewLinks.ItaliqueImageTexte, 0, 0, 0, 0);
}

}  // namespace

void EditPastRonde(Board& b, Program& p, Picture& image1, double x, double y)
{
    const VbColor gris = p.colours.CouleurGris;
    // Solid grey fill, so the ghost circles are drawn filled.
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(gris);
    image1.setForeColor(gris);
    EditPastille(b, p, image1, x, y,
                 [&](double cx, double cy, double r) { image1.circle(cx, cy, r, gris); }, false);
}

void EditPastCarree(Board& b, Program& p, Picture& image1, double x, double y)
{
    const VbColor gris = p.colours.CouleurGris;
    // The square ghost reaches s on each side of the centre; `true` adds a grey centre mark of
    // radius 1 on each resize step.
    EditPastille(
        b, p, image1, x, y,
        [&](double cx, double cy, double s) { image1.filledBox(cx - s, cy - s, cx + s, cy + s, gris); },
        true);
}

void EditPiste(Board& b, Program& p, Picture& image1, double x, double y)
{
    image1.setDrawMode(DrawModes::NotXorPen);
    const int32_t i = p.viewLinks.IndexEdition;
    // A width of 1 when the index names no track; LargeurTrait scales the width by the zoom.
    const int16_t largeur = i >= 1 && i < b.NbPistes ? b.TabPistes[size_t(i)].width : int16_t(1);
    image1.setDrawWidth(LargeurTrait(p.view.Zoom, largeur));
    EditSegment(p, image1, x, y, p.colours.CouleurGris);
    // Linked tracks follow only under the LiaisonPiste preference; SuitPiste's result is not used
    // here.
    if (p.settings.LiaisonPiste == -1)
        SuitPiste(b, p, image1, p.edit.PoigneeEdition);
    StatutLongueurs(p);
    // The pen width goes back to 1 for the other drawings.
    image1.setDrawWidth(1);
}

void EditLigne(Program& p, Picture& image1, double x, double y)
{
    image1.setDrawMode(DrawModes::NotXorPen);
    // The colour of the line's highlight, so the first step takes it off.
    EditSegment(p, image1, x, y, p.colours.CouleurGris);
    StatutLongueurs(p);
}

void EditLiaison(Program& p, Picture& image1, double x, double y)
{
    image1.setDrawMode(DrawModes::NotXorPen);
    // No status text here: only the segment is redrawn.
    EditSegment(p, image1, x, y, p.colours.CouleurEdition);
}

void EditSurfRect(Program& p, Picture& image1, double x, double y)
{
    image1.setDrawMode(DrawModes::NotXorPen);
    const VbColor gris = p.colours.CouleurGris;
    // Filled grey box ghosts, drawn in DragBoite's erase-then-draw order.
    DragBoite(p, x, y, [&](double x1, double y1, double x2, double y2) { image1.filledBox(x1, y1, x2, y2, gris); });
    StatutLongueurs(p);
}

void EditSurfTri(Program& p, Picture& image1, double x, double y)
{
    image1.setDrawMode(DrawModes::NotXorPen);
    // The colour of the triangle's highlight, so the first step takes it off.
    const VbColor c = p.colours.CouleurGris;
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(c);
    image1.setForeColor(c);
    OrigineDepuisEchelle(image1, p.view);
    EditState& e = p.edit;
    RectangleReel& f = p.viewLinks.CadreEdition;
    // The previous corner, read before the switch changes the frame.
    const double px = e.PointPoignee.x, py = e.PointPoignee.y;
    switch (e.PoigneeEdition) {
    case H::Coin1:
        f.x1 = x;
        f.y1 = y;
        TraceTriangle(p, image1, px, py, f.x2, f.y2);
        TraceTriangle(p, image1, f.x1, f.y1, f.x2, f.y2);
        e.PointPoignee = {f.x1, f.y1};
        break;
    case H::Coin2:
        f.x2 = x;
        f.y2 = y;
        TraceTriangle(p, image1, f.x1, f.y1, px, py);
        TraceTriangle(p, image1, f.x1, f.y1, f.x2, f.y2);
        e.PointPoignee = {f.x2, f.y2};
        break;
    case H::Deplacement:
        Glisse(p, x, y);
        TraceTriangle(p, image1, f.x1, f.y1, f.x2, f.y2);
        DeplaceCadre(p);
        TraceTriangle(p, image1, f.x1, f.y1, f.x2, f.y2);
        e.OrigineGlisse = {x, y};
        break;
    default:
        break;
    }
    // The fill goes back to transparent for the other drawings.
    image1.setFillStyle(kFillTransparent);
    StatutLongueurs(p);
}

void EditCercle(Board& b, Program& p, Picture& image1, double x, double y)
{
    EditState& e = p.edit;
    ViewLinks& v = p.viewLinks;
    RectangleReel& f = v.CadreEdition;
    const VbColor c = p.colours.CouleurEdition;
    image1.setDrawMode(DrawModes::NotXorPen);
    image1.setFillStyle(kFillTransparent);
    if (e.PoigneeEdition == H::Coin1 || e.PoigneeEdition == H::Coin2) {
        const bool premier = e.PoigneeEdition == H::Coin1;
        double& xs = premier ? f.x1 : f.x2;
        double& ys = premier ? f.y1 : f.y2;
        xs = x;
        ys = y;
        // The radius is the dragged handle's horizontal distance from the centre plus 0.01, so it
        // is never zero: a handle at x 110 with centre 100 gives 10.01.
        e.TailleEdition = float(0.01 + std::abs(xs - v.XEdition));
        image1.circle(v.XEdition, v.YEdition, e.TailleEditionAvant, c);
        image1.circle(v.XEdition, v.YEdition, e.TailleEdition, c);
        // The other handle stays mirrored through the centre.
        (premier ? f.x2 : f.x1) = 2.0 * v.XEdition - xs;
        (premier ? f.y2 : f.y1) = 2.0 * v.YEdition - ys;
        e.TailleEditionAvant = e.TailleEdition;
    } else if (e.PoigneeEdition == H::Deplacement) {
        // Whole grid steps from the last point, so a centre on the grid stays on it.
        e.DeltaGlisseX = int32_t(Aligne(p, x - e.OrigineGlisseCercle.x));
        // Example: grid 5 and a pointer 7.4 right of the origin give Aligne 5, so the centre moves
        // 5.
        e.DeltaGlisseY = int32_t(Aligne(p, y - e.OrigineGlisseCercle.y));
        // The centre is read from the circle record and written back there directly, not only into
        // the edit state.
        const int32_t i = v.IndexEdition;
        if (i >= 1 && i < b.NbCercles) {
            Circle& cercle = b.TabCercles[size_t(i)];
            v.XEdition = cercle.x;
            v.YEdition = cercle.y;
            e.TailleEdition = cercle.radius;
            image1.circle(v.XEdition, v.YEdition, e.TailleEdition, c);
            // A centre that would leave the 32-bit range keeps its old value.
            const int64_t nx = int64_t(v.XEdition) + e.DeltaGlisseX, ny = int64_t(v.YEdition) + e.DeltaGlisseY;
            if (nx >= INT32_MIN && nx <= INT32_MAX && ny >= INT32_MIN && ny <= INT32_MAX) {
                cercle.x = int32_t(nx);
                cercle.y = int32_t(ny);
            }
            v.XEdition = cercle.x;
            v.YEdition = cercle.y;
            image1.circle(v.XEdition, v.YEdition, e.TailleEdition, c);
            // OrigineGlisseCercle takes the raw pointer, not the snapped one.
            e.OrigineGlisseCercle = {x, y};
            // The frame takes the same offset as the centre.
            DeplaceCadre(p);
        }
    }
    p.placement.StatusBar1[1] = TexteCercle(p, e.TailleEdition);
}

namespace {

// A connector outline moved carries its pads: its round pads with the
// tracks and connections on them move along; a step they cannot take moves
// nothing.
void DeplaceConnecteurEdite(Board& b, Program& p, Picture& image1, double x, double y, VbColor c)
{
    EditState& e = p.edit;
    RectangleReel& f = p.viewLinks.CadreEdition;
    Glisse(p, x, y);
    const RectangleReel avant = f;
    // DeplaceConnecteur moves the outline's pads and their ends first; when it refuses, the frame,
    // the origin and the screen stay as they were.
    if (!DeplaceConnecteur(b, p, image1, avant))
        return;
    image1.box(f.x1, f.y1, f.x2, f.y2, c);
    DeplaceCadre(p);
    image1.box(f.x1, f.y1, f.x2, f.y2, c);
    e.OrigineGlisse = {x, y};
    // The status shows the frame's size with the outline's pitch.
    p.placement.StatusBar1[1] = TexteConnecteur(std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1), p.tools.PasConnecteur);
}

}  // namespace

void EditRect(Board& b, Program& p, Picture& image1, double x, double y)
{
    image1.setDrawMode(DrawModes::NotXorPen);
    const int32_t i = p.viewLinks.IndexEdition;
    // A rectangle of kind RectConnectorBase, or an index out of range, is not dragged here.
    if (i < 1 || i >= b.NbRect || b.TabRect[size_t(i)].kind == RectConnectorBase)
        return;
    const VbColor c = p.colours.CouleurEdition;
    image1.setFillStyle(kFillTransparent);
    auto boite = [&](double x1, double y1, double x2, double y2) { image1.box(x1, y1, x2, y2, c); };
    const int16_t genre = b.TabRect[size_t(i)].kind;
    // Ordinary rectangles are a plain box drag with a size status.
    if (!IsConnectorOutline(genre)) {
        DragBoite(p, x, y, boite);
        StatutLongueurs(p);
        return;
    }
    // The redraws borrow the pitch: it is the outline's own again.
    p.tools.PasConnecteur = int16_t(genre - RectConnectorBase);
    // The move handle carries the pads. The other handles resize through DragBoite, whose adjust
    // step calls TraceConnecteurEdit to draw the ghost grid and snap the frame onto the pitch.
    if (p.edit.PoigneeEdition == H::Deplacement) {
        DeplaceConnecteurEdite(b, p, image1, x, y, c);
        return;
    }
    DragBoite(p, x, y, boite, [&] { TraceConnecteurEdit(p, image1, p.viewLinks.CadreEdition); });
    const RectangleReel& f = p.viewLinks.CadreEdition;
    p.placement.StatusBar1[1] = TexteConnecteur(std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1), p.tools.PasConnecteur);
}

void EditTexte(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    EditState& e = p.edit;
    RectangleReel& f = p.viewLinks.CadreEdition;
    Picture& image1 = screen.Image1;
    OrigineDepuisEchelle(image1, p.view);
    // Only the second corner resizes the text: TraceTexteTaille sets the size from the frame's new
    // height, then the caret shape is rebuilt.
    if (e.PoigneeEdition == H::Coin2) {
        f.x2 = x;
        f.y2 = y;
        TraceTexteTaille(b, p, screen);
        CreeCurseurTexte(image1, p, f.x1, f.y1, f.x2, f.y2, p.tools.AngleTexte, p.text.HauteurTexte,
                         p.view.OrigineVueX, p.view.OrigineVueY);
    } else if (e.PoigneeEdition == H::Deplacement) {
        // A text not shown by its own image is the one the last redraw left
        // on the board: that copy is taken as its image.
        p.tools.TexteAffiche = 1;
        // The frame moves by the exact offset, while DeltaGlisse keeps it rounded.
        const double dx = x - e.OrigineGlisse.x, dy = y - e.OrigineGlisse.y;
        e.DeltaGlisseX = int32_t(roundHalfEven(dx));
        e.DeltaGlisseY = int32_t(roundHalfEven(dy));
        // The image is transferred at the old corner, rendered again, and transferred at the new
        // corner.
        TransfereImageTexte(screen, p, f.x1, f.y1);
        f.x1 += dx;
        f.x2 += dx;
        f.y1 += dy;
        f.y2 += dy;
        RendTexte(p, screen);
        TransfereImageTexte(screen, p, f.x1, f.y1);
        e.OrigineGlisse = {x, y};
    } else {
        return;
    }
    // After either handle, the text position and caret follow the frame's first corner.
    p.text.XTexte = f.x1;
    p.text.YTexte = f.y1;
    PlaceCurseurTexte(image1, p, f.x1, f.y1, p.text.LargeurTexte, p.text.HauteurTexte, p.tools.AngleTexte,
                      p.view.OrigineVueX, p.view.OrigineVueY);
    image1.showCaret();
}

void TraceTexteTaille(Board& b, Program& p, BoardScreen& screen)
{
    RectangleReel& f = p.viewLinks.CadreEdition;
    OrigineDepuisEchelle(screen.Image1, p.view);
    const int angle = p.tools.AngleTexte;
    // At 90 or 270 degrees the text runs along the frame's height, so its height is the frame's
    // width.
    const double h = angle == 90 || angle == 270 ? std::abs(f.x2 - f.x1) : std::abs(f.y2 - f.y1);
    p.text.HauteurTexte = std::max(h, 8.0);
    // The height is at least 8, and the size is 0.67 of it: a frame 30 high gives a size of 20.1.
    p.tools.TailleTexte = float(0.67 * p.text.HauteurTexte);
    if (p.tools.TexteAffiche == 1)
        TransfereImageTexte(screen, p, f.x1, f.y1);
    int16_t a = p.tools.AngleTexte;
    PrepareImageTexte(screen.Image3, p, a);
    const double zoom = p.view.Zoom > 0 ? p.view.Zoom : 1;
    const TextExtent ext = MesureTexteRotation(screen.Image3, p.viewLinks.TexteSaisi, p.tools.PoliceTexte,
                                               zoom * p.tools.TailleTexte, p.viewLinks.GrasImageTexte,
                                               p.viewLinks.ItaliqueImageTexte);
    // The measured extent, brought back to board units, replaces the height taken from the frame.
    p.text.LargeurTexte = ext.cx / zoom;
    p.text.HauteurTexte = ext.cy / zoom;
    RendTexte(p, screen);
    if (p.tools.TexteAffiche == 0) {
        TransfereImageTexte(screen, p, f.x1, f.y1);
        p.tools.TexteAffiche = 1;
    }
    TransfereImageTexte(screen, p, f.x1, f.y1);
    // The new size goes straight into the text record.
    const int32_t i = p.viewLinks.IndexEdition;
    if (i >= 1 && i < b.NbTextes)
        b.TabTextes[size_t(i)].size = p.tools.TailleTexte;
}

namespace {

// The value text linked to the edited part, and whether the part is a SIL.
struct Piece {
    // Index of the linked text; 0 when none was read.
    int16_t label = 0;
    bool sil = false;
};

Piece LitPiece(Board& b, Program& p, int16_t kind)
{
    // A default Piece (no label, not SIL) comes back for a record that is not live and for any
    // other kind.
    const int32_t i = p.viewLinks.IndexEdition;
    auto vivant = [i](const auto& table, int32_t counter) {
        return i >= 1 && i < counter && size_t(i) < table.size() && !table[size_t(i)].deleted;
    };
    switch (kind) {
    case K::CircuitIntegre:
        if (vivant(b.TabDip, b.NbDip)) {
            const IcPart& d = b.TabDip[size_t(i)];
            // Whether the part is a SIL is decided from the IC's function and pin count.
            return {d.linkedLabel, FootprintOfIc(d.function, d.pins) == IcFootprint::Sil};
        }
        break;
    case K::Composant:
        if (vivant(b.TabComp, b.NbComp)) {
            const TwoLeadPart& c = b.TabComp[size_t(i)];
            // The ghost takes the record's own lead length and size.
            p.edit.FilEdition = c.leadLength;
            p.edit.TailleCompEdition = c.sizeIndex;
            return {c.linkedLabel, false};
        }
        break;
    case K::CompR:
        if (vivant(b.TabCompR, b.NbCompR)) return {b.TabCompR[size_t(i)].linkedLabel, false};
        break;
    case K::Transistor:
        if (vivant(b.TabTrans, b.NbTrans)) return {b.TabTrans[size_t(i)].linkedLabel, false};
        break;
    default:
        break;
    }
    return {};
}

void StatutPiece(Program& p, int16_t kind)
{
    const EditState& e = p.edit;
    // Transistors and any other kind leave the status text as it was.
    std::string& statut = p.placement.StatusBar1[1];
    if (kind == K::Composant || kind == K::CompR)
        statut = TexteComposant(p, e.LongueurEdition, e.LargeurCompEdition);
    else if (kind == K::CircuitIntegre)
        statut = p.language.Texte[96] + " " + formatGeneral(e.NbBrochesEdition).toStdString();
    else if (kind == K::SubD)
        statut = p.language.Texte[96] + " " + formatGeneral(e.NbBrochesSubDEdition).toStdString();
}

}  // namespace

namespace {

// The pin count a resize handle gives an IC or D-sub at the grid point
// (x, y), the current one when the handle does not act. A count that is
// not positive is taken like any other, so the count never depends on the
// path of the pointer; the write-back then keeps the stored one. Nothing
// when the count would not fit its 16-bit field.
std::optional<int16_t> NouveauNombreBroches(const Program& p, int16_t kind, bool sil, double x, double y)
{
    const EditState& e = p.edit;
    const ViewLinks& v = p.viewLinks;
    const int R = e.OrientationEdit;
    // Left and right orientations measure along x, the others along y.
    const bool enX = R == OrientLeft || R == OrientRight;
    const double dx = std::abs(v.XEdition - x), dy = std::abs(v.YEdition - y);
    int64_t n = 0;
    if (kind == K::SubD) {
        // Example: a distance of 70 gives 2 * 6 = 12, hence 15 pins; below 66 it gives 9, and from
        // 110 on it gives 25.
        const int64_t m = 2 * int64_t((enX ? dx : dy) / 11);
        n = m < 12 ? 9 : m < 20 ? 15 : 25;
    } else if (sil) {
        // One pin per 10 units of distance: 57 gives 5.
        n = int64_t((enX ? dx : dy) / 10);
    } else if (FootprintOfIc(FunctionIc, e.NbBrochesEdition) == IcFootprint::Plcc) {
        // Only the two corners of the edge across the first row act.
        const int h = e.PoigneeEdition;
        const bool agit = (R == OrientLeft && (h == 1 || h == 3)) || (R == OrientUp && (h == 2 || h == 3))
            || (R == OrientRight && (h == 2 || h == 4)) || (R == OrientDown && (h == 1 || h == 4));
        // Example: a distance of 35 across gives 8 * 3 - 4 = 20; below 10 it gives -4.
        if (agit)
            n = 8 * int64_t((enX ? dy : dx) / 10) - 4;
        else
            n = e.NbBrochesEdition;
    } else {
        // Rows with CMSEdition at -1 have pitch 5, the others 10: a distance of 42 at pitch 10
        // gives 2 * 4 = 8.
        const double pas = e.CMSEdition == -1 ? 5 : 10;
        n = 2 * int64_t((enX ? dx : dy) / pas);
    }
    // A count outside 16 bits gives nothing, and the caller keeps the current count.
    if (n < INT16_MIN || n > INT16_MAX)
        return std::nullopt;
    return int16_t(n);
}

}  // namespace

namespace {

// What a handle of a two-lead part's frame moves, by orientation 37 to 40.
struct EffetPoignee {
    // Which of pin 1, pin 2 and the width the handle moves.
    bool broche1 = false, broche2 = false, largeur = false;
};

EffetPoignee EffetSurComposant(int poignee, int R)
{
    // Columns: 37, 38, 39, 40. 1 pin 1, 2 pin 2, with w the width as well.
    static const char* const table[8][4] = {
        {"2w", "2w", "1w", "1w"}, {"1w", "1w", "2w", "2w"}, {"1w", "2w", "2w", "1w"},
        {"2w", "1w", "1w", "2w"}, {"w", "2", "w", "1"},     {"w", "1", "w", "2"},
        {"2", "w", "1", "w"},     {"1", "w", "2", "w"},
    };
    // A handle outside 1 to 8, or an orientation outside the four columns, moves nothing.
    if (poignee < 1 || poignee > 8 || R < OrientLeft || R > OrientDown)
        return {};
    // Example: handle 5 in the second column reads "2", so only pin 2 moves.
    const std::string_view effet = table[poignee - 1][R - OrientLeft];
    return {effet.find('1') != std::string_view::npos, effet.find('2') != std::string_view::npos,
            effet.find('w') != std::string_view::npos};
}

}  // namespace

void EtireComposant(Board& b, Program& p, Picture& image1, int16_t kind, double x, double y)
{
    EditState& e = p.edit;
    ViewLinks& v = p.viewLinks;
    const int32_t i = v.IndexEdition;
    const bool capa = kind == K::CompR;
    // The index is checked against the capacitor table or the two-lead table, by kind.
    if (capa ? (i < 1 || i >= b.NbCompR) : (i < 1 || i >= b.NbComp))
        return;
    if (!capa) {
        const TwoLeadPart& c = b.TabComp[size_t(i)];
        e.FilEdition = c.leadLength;
        e.TailleCompEdition = c.sizeIndex;
        // Surface-mounted sizes only move.
        if (c.sizeIndex > 4)
            return;
    }
    const int R = e.OrientationEdit;
    const EffetPoignee effet = EffetSurComposant(e.PoigneeEdition, R);
    // A handle with no effect draws nothing.
    if (!effet.broche1 && !effet.broche2 && !effet.largeur)
        return;
    image1.setDrawMode(DrawModes::NotXorPen);
    // Takes off the ghost of the current shape before any value changes.
    TraceFantomePiece(image1, p, kind, false);
    // Kept to take back a step the attached connections cannot follow.
    const int32_t x0 = v.XEdition, y0 = v.YEdition, xc0 = p.placement.XClic, yc0 = p.placement.YClic;
    const int16_t L0 = e.LongueurEdition, W0 = e.LargeurCompEdition;
    const bool enX = R == OrientLeft || R == OrientRight;
    // sens is +1 for right and down, -1 otherwise; pin 2 sits at a1 + (L + F) * sens.
    const int sens = R == OrientRight || R == OrientDown ? 1 : -1;
    double a1 = enX ? v.XEdition : v.YEdition;
    const double c1 = enX ? v.YEdition : v.XEdition;
    const double pa = enX ? x : y, pc = enX ? y : x;
    // The width is the cross distance from pin 1 to the pointer, held to 0 through INT16_MAX.
    if (effet.largeur)
        e.LargeurCompEdition = int16_t(std::clamp(std::abs(c1 - pc), 0.0, double(INT16_MAX)));
    // A capacitor's frame reaches its diameter beyond each lead.
    const double marge = capa ? e.LargeurCompEdition : 0;
    const double F = capa ? 0 : e.FilEdition;
    double L = e.LongueurEdition;
    // Pin 2 to the pointer: a1 100, pointer 160, lead 10 and no margin give L 50, so pin 2 lands
    // at 100 + 60 = 160.
    if (effet.broche2)
        L = std::abs(a1 - pa) - F - marge;
    // Pin 1 to the pointer with pin 2 held: a1 100, L 50, F 10 and sens +1 give a2 160; a pointer
    // at 90 makes L 60 and a1 160 - 70 = 90.
    if (effet.broche1) {
        const double a2 = a1 + (L + F) * sens;
        L += (sens > 0 ? a1 - pa : pa - a1) - marge;
        a1 = a2 - (L + F) * sens;
    }
    // The length is clamped to 16 bits, and pin 2 below is placed from the clamped length.
    e.LongueurEdition = int16_t(std::clamp(L, double(INT16_MIN), double(INT16_MAX)));
    (enX ? v.XEdition : v.YEdition) = int32_t(a1);
    const double a2 = a1 + (e.LongueurEdition + F) * sens;
    // Pin 2, which the stretchers read.
    p.placement.XClic = int32_t(enX ? a2 : c1);
    p.placement.YClic = int32_t(enX ? c1 : a2);
    // Refused: every value goes back, and the ghost is drawn again at the old shape, since it was
    // taken off above.
    if (!AccepteEtirement(p)) {
        v.XEdition = x0;
        v.YEdition = y0;
        p.placement.XClic = xc0;
        p.placement.YClic = yc0;
        e.LongueurEdition = L0;
        e.LargeurCompEdition = W0;
        TraceFantomePiece(image1, p, kind, false);
        return;
    }
    // The pads stay until the write-back, which puts them on the pins only
    // when it takes the new shape.
    TraceFantomePiece(image1, p, kind, false);
    // Surface-mounted sizes never reach here: their length is not fixed.
    EtireAttaches(b, p, image1, false);
    StatutPiece(p, kind);
}

void RedimensionnePiece(Board& b, Program& p, Picture& image1, int16_t kind, double x, double y)
{
    EditState& e = p.edit;
    if (kind == K::Composant || kind == K::CompR) {
        EtireComposant(b, p, image1, kind, x, y);
        return;
    }
    if (kind != K::CircuitIntegre && kind != K::SubD)
        return;
    image1.setDrawMode(DrawModes::NotXorPen);
    const Piece piece = LitPiece(b, p, kind);
    // Without a count that fits, the ghost and the count stay as they are.
    if (const auto n = NouveauNombreBroches(p, kind, piece.sil, x, y)) {
        TraceFantomePiece(image1, p, kind, piece.sil);
        (kind == K::SubD ? e.NbBrochesSubDEdition : e.NbBrochesEdition) = *n;
        TraceFantomePiece(image1, p, kind, piece.sil);
    }
    StatutPiece(p, kind);
}

void DeplacePiece(Board& b, Program& p, Picture& image1, int16_t kind, double x, double y)
{
    EditState& e = p.edit;
    ViewLinks& v = p.viewLinks;
    // No record is under edit.
    if (v.IndexEdition <= 0)
        return;
    // Handles from Coin1 to MilieuX2 resize; of the others, only the move handle acts.
    if (e.PoigneeEdition >= H::Coin1 && e.PoigneeEdition <= H::MilieuX2) {
        RedimensionnePiece(b, p, image1, kind, x, y);
        return;
    }
    if (e.PoigneeEdition != H::Deplacement)
        return;
    image1.setDrawMode(DrawModes::NotXorPen);
    const Piece piece = LitPiece(b, p, kind);
    Glisse(p, x, y);
    // The test comes before any drawing, so a refused step leaves the ghost, the centre and
    // OrigineGlisse untouched.
    if (!AccepteDeplacement(b, p, kind, p.settings.LiaisonPiste == -1))
        return;
    TraceFantomePiece(image1, p, kind, piece.sil);
    v.XEdition += e.DeltaGlisseX;
    v.YEdition += e.DeltaGlisseY;
    TraceFantomePiece(image1, p, kind, piece.sil);
    SuitPiece(b, p, image1, kind);
    e.OrigineGlisse = {x, y};
    // The linked value text moves by the same offset, straight in the table; label 0 means there
    // is none.
    if (piece.label >= 1 && piece.label < b.NbTextes) {
        BoardText& t = b.TabTextes[size_t(piece.label)];
        t.x += e.DeltaGlisseX;
        t.y += e.DeltaGlisseY;
    }
    StatutPiece(p, kind);
}

void EditPolygone(Program& p, Picture& image1, double x, double y)
{
    EditState& e = p.edit;
    image1.setDrawMode(DrawModes::NotXorPen);
    image1.setForeColor(p.colours.CouleurEdition);
    OrigineDepuisEchelle(image1, p.view);
    const int n = std::min<int>(p.tools.NbPoints, kPolyPointsSaisie);
    if (e.PoigneeEdition == H::Coin1 && e.SommetPoignee >= 1 && e.SommetPoignee < n) {
        TracePolygoneEdite(p, image1);
        // The dragged vertex takes the pointer rounded to whole units, ties away from zero.
        p.placement.PolyX[size_t(e.SommetPoignee)] = int32_t(std::lround(x));
        p.placement.PolyY[size_t(e.SommetPoignee)] = int32_t(std::lround(y));
        TracePolygoneEdite(p, image1);
    } else if (e.PoigneeEdition == H::Deplacement) {
        Glisse(p, x, y);
        TracePolygoneEdite(p, image1);
        for (int i = 1; i < n; ++i) {
            p.placement.PolyX[size_t(i)] += e.DeltaGlisseX;
            p.placement.PolyY[size_t(i)] += e.DeltaGlisseY;
        }
        TracePolygoneEdite(p, image1);
        e.OrigineGlisse = {x, y};
    }
    // The extent is recomputed after every step, even one that moved nothing.
    EtenduePolygone(p);
}

void DragEdition(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    Picture& im = screen.Image1;
    // Pads and texts take x and y as passed; the other kinds take XSouris and YSouris from the
    // placement state.
    const double xs = p.placement.XSouris, ys = p.placement.YSouris;
    switch (p.viewLinks.TypeEdition) {
    case K::PastilleRonde: EditPastRonde(b, p, im, x, y); break;
    case K::PastilleCarree: EditPastCarree(b, p, im, x, y); break;
    case K::Piste: EditPiste(b, p, im, xs, ys); break;
    case K::SurfaceRect: EditSurfRect(p, im, xs, ys); break;
    case K::SurfaceTri: EditSurfTri(p, im, xs, ys); break;
    case K::Ligne: EditLigne(p, im, xs, ys); break;
    case K::Cercle: EditCercle(b, p, im, xs, ys); break;
    case K::Liaison: EditLiaison(p, im, xs, ys); break;
    case K::Polygone: EditPolygone(p, im, xs, ys); break;
    case K::Rectangle: EditRect(b, p, im, xs, ys); break;
    case K::Texte: EditTexte(b, p, screen, x, y); break;
    // Transistors reach DeplacePiece too, but only their move handle acts: RedimensionnePiece
    // returns at once for them.
    case K::CircuitIntegre: case K::Composant: case K::CompR: case K::Transistor: case K::SubD:
        DeplacePiece(b, p, im, p.viewLinks.TypeEdition, xs, ys);
        break;
    default: break;
    }
}

}  // namespace pelkor
