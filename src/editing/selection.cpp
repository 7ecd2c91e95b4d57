/*
 * Starts editing the element under the chosen hit slot. SelectionEdition clears the edit kind and
 * index, redraws the board without the element through RetraceSaufSelection, and switches Image1
 * to the not-XOR pen. Only when slot IndexTouche names a live record does it store the record's
 * kind and index in ViewLinks and call SelectionParType. Each kind's handler loads the record into
 * shared edit fields (position, the frame CadreEdition, size, orientation) and draws the element
 * in the grey or edit colour. Most handlers also write a status text, and pads and parts collect
 * what is attached. ReprendElementStocke reruns the selection only while the slot still names the
 * element in edit.
 */
#include "editing/selection.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "document/board.h"
#include "editing/attached_calls.h"
#include "editing/edit_codes.h"
#include "editing/hit_test.h"
#include "editing/part_frames.h"
#include "editing/redraw_except.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "placement/size_slider.h"
#include "placement/text/text_image.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "routing/connection_drawing.h"
#include "view/primitives.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

// Factor from board units to millimetres for the status texts: 100 units are shown as 25.4mm.
constexpr double kMillimetres = 0.254;
// These are indexes into the language table p.language.Texte that give the status-bar labels.
constexpr int kTexteLargeurPiste = 93;
constexpr int kTexteLargeurComposant = 94;
constexpr int kTexteHauteur = 95;
constexpr int kTexteNombreBroches = 96;
constexpr int kTexteDiametre = 101;

std::string General(double v) { return formatGeneral(v).toStdString(); }

// Gives a length followed by its millimetre value in brackets; for 100, the bracket holds 100 ×
// 0.254 = 25.4.
std::string Longueur(double v) { return General(v) + " (" + General(v * kMillimetres) + "mm)"; }

// Status text always goes into entry 1 of StatusBar1.
void Statut(Program& p, const std::string& texte) { p.placement.StatusBar1[1] = texte; }

const std::string& Texte(const Program& p, int n) { return p.language.Texte[size_t(n)]; }

// Whether slot kind `kind` names a live record of its table.
bool EnregistrementVivant(const Board& b, int16_t kind, int32_t i)
{
    // Applies the same test as the redraw: 1 ≤ i < counter, inside the vector, and not deleted.
    // Slot 0 and unknown kinds give false. Polygons are checked too, so SelectionParType can index
    // every table without a check.
    auto vivant = [i](const auto& table, int32_t counter) {
        return i >= 1 && i < counter && size_t(i) < table.size() && !table[size_t(i)].deleted;
    };
    switch (kind) {
    case K::PastilleRonde: return vivant(b.TabPastRondes, b.NbPastRondes);
    case K::PastilleCarree: return vivant(b.TabPastCarrees, b.NbPastCarrees);
    case K::Piste: return vivant(b.TabPistes, b.NbPistes);
    case K::SurfaceRect: return vivant(b.TabSurfRect, b.NbSurfRect);
    case K::SurfaceTri: return vivant(b.TabSurfTri, b.NbSurfTri);
    case K::Ligne: return vivant(b.TabLignes, b.NbLignes);
    case K::Rectangle: return vivant(b.TabRect, b.NbRect);
    case K::Cercle: return vivant(b.TabCercles, b.NbCercles);
    case K::CircuitIntegre: return vivant(b.TabDip, b.NbDip);
    case K::Composant: return vivant(b.TabComp, b.NbComp);
    case K::CompR: return vivant(b.TabCompR, b.NbCompR);
    case K::Transistor: return vivant(b.TabTrans, b.NbTrans);
    case K::Texte: return vivant(b.TabTextes, b.NbTextes);
    case K::Liaison: return vivant(b.TabLiaisons, b.NbLiaisons);
    case K::SubD: return vivant(b.TabSubD, b.NbSubD);
    case K::Polygone: return vivant(b.TabPolygones, b.NbPolygones);
    default: return false;
    }
}

void Cadre(Program& p, double x1, double y1, double x2, double y2)
{
    p.viewLinks.CadreEdition = {x1, y1, x2, y2};
}

void Position(Program& p, int32_t x, int32_t y)
{
    p.viewLinks.XEdition = x;
    p.viewLinks.YEdition = y;
}

// Width and height are absolute differences, so a frame from (10,20) to (4,5) reads 6 , 15.
void StatutCadre(Program& p)
{
    const RectangleReel& c = p.viewLinks.CadreEdition;
    Statut(p, TexteDimensions(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)));
}

void SelectionPastilleRonde(Board& b, Program& p, BoardScreen& screen, const RoundPad& r)
{
    Picture& im = screen.Image1;
    Position(p, r.x, r.y);
    Cadre(p, r.x - r.radius, r.y - r.radius, r.x + r.radius, r.y + r.radius);
    // The true radius goes into both TailleEdition and TailleEditionAvant, and is also passed to
    // EcritHScroll2.
    p.edit.TailleEdition = p.edit.TailleEditionAvant = r.radius;
    im.setDrawWidth(1);
    im.setFillStyle(kFillSolid);
    im.setFillColor(p.colours.CouleurGris);
    im.circle(r.x, r.y, r.radius, p.colours.CouleurGris);
    im.setFillStyle(kFillTransparent);
    EcritHScroll2(b, p, screen, r.radius);
    CollecteAttaches(b, p, im, K::PastilleRonde);
}

void SelectionPastilleCarree(Board& b, Program& p, BoardScreen& screen, const SquarePad& s)
{
    Picture& im = screen.Image1;
    // A pad of half side 1 is shown, framed and slid as half side 3.
    const int h = s.halfSide == 1 ? 3 : s.halfSide;
    Position(p, s.x, s.y);
    Cadre(p, s.x - h, s.y - h, s.x + h, s.y + h);
    // TailleEdition keeps the true half side while TailleEditionAvant holds the shown one, so
    // halfSide 1 gives 1 and 3.
    p.edit.TailleEdition = s.halfSide;
    p.edit.TailleEditionAvant = float(h);
    im.setDrawWidth(1);
    im.setFillStyle(kFillSolid);
    im.setFillColor(p.colours.CouleurGris);
    im.filledBox(s.x - h, s.y - h, s.x + h, s.y + h, p.colours.CouleurGris);
    im.setFillStyle(kFillTransparent);
    EcritHScroll2(b, p, screen, h);
    CollecteAttaches(b, p, im, K::PastilleCarree);
}

// A track gets no Position; its frame is its two ends. Its width goes into both edit widths and is
// shown after the track-width label.
void SelectionPiste(Board& b, Program& p, BoardScreen& screen, const Track& t)
{
    Picture& im = screen.Image1;
    Cadre(p, t.x1, t.y1, t.x2, t.y2);
    p.edit.LargPisteEdition = p.edit.LargPisteEditionAvant = t.width;
    im.setDrawWidth(LargeurTrait(p.view.Zoom, t.width));
    im.line(t.x1, t.y1, t.x2, t.y2, p.colours.CouleurGris);
    im.setDrawWidth(1);
    Statut(p, Texte(p, kTexteLargeurPiste) + General(t.width));
    EcritHScroll2(b, p, screen, t.width);
}

// Mirrors RetraceTriangle but fills in grey, and shows the frame size in the status bar.
void SelectionTriangle(Program& p, Picture& im, const CopperTriangle& t)
{
    Cadre(p, t.x1, t.y1, t.x2, t.y2);
    OrigineDepuisEchelle(im, p.view);
    im.setFillStyle(kFillSolid);
    im.setFillColor(p.colours.CouleurGris);
    im.setForeColor(p.colours.CouleurGris);
    const std::array<QPoint, 3> pts{QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y1)),
                                    QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y2)),
                                    QPoint(PixelX(p.view, t.x2), PixelY(p.view, t.y2))};
    im.polygon(pts);
    im.setFillStyle(kFillTransparent);
    StatutCadre(p);
}

void SelectionRectangle(Board& b, Program& p, Picture& im, const Rectangle& r)
{
    Cadre(p, r.x1, r.y1, r.x2, r.y2);
    p.placement.TypeRect = r.kind;
    // Connector kinds fold as in RetraceRectangle: the pitch goes into PasConnecteur and TypeRect
    // becomes RectConnectorBase. For any other kind, TypeRect keeps the raw kind.
    if (r.kind > RectFuseHolder) {
        p.tools.PasConnecteur = int16_t(r.kind - RectConnectorBase);
        p.placement.TypeRect = RectConnectorBase;
    }
    p.edit.OrientationEdit = r.orientation;
    im.setDrawWidth(1);
    im.setFillStyle(kFillTransparent);
    // Every kind gets its frame box: the rectangle drag takes the box off
    // where it was before drawing it at the new place.
    im.box(r.x1, r.y1, r.x2, r.y2, p.colours.CouleurEdition);
    // Corners are widened to double before subtracting, so the difference of two int32 values
    // cannot overflow.
    const double dx = std::abs(double(r.x2) - r.x1), dy = std::abs(double(r.y2) - r.y1);
    // Only connectors collect attached ends and show grid counts; other kinds show plain
    // dimensions.
    if (p.placement.TypeRect == RectConnectorBase) {
        CollecteAttaches(b, p, im, K::Rectangle);
        Statut(p, TexteConnecteur(dx, dy, p.tools.PasConnecteur));
    } else {
        Statut(p, TexteDimensions(dx, dy));
    }
}

void SelectionCercle(Program& p, Picture& im, const Circle& c)
{
    Position(p, c.x, c.y);
    Cadre(p, c.x - c.radius, c.y - c.radius, c.x + c.radius, c.y + c.radius);
    p.edit.TailleEdition = p.edit.TailleEditionAvant = c.radius;
    im.setDrawWidth(1);
    im.setFillStyle(kFillTransparent);
    im.circle(c.x, c.y, c.radius, p.colours.CouleurEdition);
    const RectangleReel& f = p.viewLinks.CadreEdition;
    // The drag handle and the drag origin both start at the frame's low corner, so a radius-10
    // circle at (50,50) starts them at (40,40).
    p.edit.PointPoignee = p.edit.OrigineGlisse = {f.x1, f.y1};
    Statut(p, TexteCercle(p, c.radius));
}

void SelectionCircuit(Board& b, Program& p, Picture& im, const IcPart& d)
{
    EditState& e = p.edit;
    Position(p, d.x, d.y);
    // Pin count, orientation, row spacing and the SMD flag go into shared state before drawing;
    // the body drawers below take orientation and pin count from EditState.
    e.NbBrochesEdition = d.pins;
    e.OrientationEdit = d.orientation;
    p.placement.LargeurDIL = d.rowSpacing;
    e.CMSEdition = d.smd;
    im.setDrawWidth(1);
    const VbColor c = p.colours.CouleurEdition;
    const IcFootprint f = FootprintOfIc(d.function, d.pins);
    // SIL draws its own frame and outline. PLCC and DIL share the DIL frame and differ only in the
    // body outline.
    if (f == IcFootprint::Sil) {
        TraceSIL(im, p);
        SILComp(im, e.OrientationEdit, e.NbBrochesEdition, d.x, d.y, c);
    } else {
        TraceDILCadre(im, p, d.rowSpacing, e.CMSEdition);
        if (f == IcFootprint::Plcc)
            TracePLCCContour(im, e.OrientationEdit, e.NbBrochesEdition, d.x, d.y, c);
        else
            TraceBoitierDIL(im, e.OrientationEdit, e.NbBrochesEdition, d.x, d.y, c, d.rowSpacing,
                            e.CMSEdition);
    }
    CollecteAttaches(b, p, im, K::CircuitIntegre);
    Statut(p, Texte(p, kTexteNombreBroches) + " " + General(d.pins));
}

void SelectionComposant(Board& b, Program& p, Picture& im, const TwoLeadPart& c)
{
    EditState& e = p.edit;
    Position(p, c.x, c.y);
    e.LongueurEdition = c.bodyLength;
    e.OrientationEdit = c.orientation;
    e.LargeurCompEdition = c.bodyWidth;
    e.FilEdition = c.leadLength;
    e.TailleCompEdition = c.sizeIndex;
    // The connection collector marks SMD pins from the part itself.
    e.CMSEdition = c.sizeIndex > 4 ? -1 : 0;
    // Unlike the restore path, this looks the pads up into p.edit itself, so
    // PastRondeComp/PastCarreeComp then name the edited part's pads.
    ChercheVoisinPastille(b, e, c.x, c.y, c.orientation, c.bodyLength, c.leadLength, c.sizeIndex);
    Statut(p, TexteComposant(p, e.LongueurEdition, e.LargeurCompEdition));
    TraceCompCadre(im, p, e.OrientationEdit, e.LongueurEdition, e.LargeurCompEdition, e.TailleCompEdition,
                   e.FilEdition, c.x, c.y, p.colours.CouleurEdition);
    CollecteAttaches(b, p, im, K::Composant);
}

// A capacitor has no lead: FilEdition and CMSEdition are 0, pin 2 lies leadSpacing from pin 1, and
// the variant takes the size-index place in the pad lookup.
void SelectionCompR(Board& b, Program& p, Picture& im, const RadialPart& c)
{
    EditState& e = p.edit;
    Position(p, c.x, c.y);
    e.OrientationEdit = c.orientation;
    e.LongueurEdition = c.leadSpacing;
    e.LargeurCompEdition = c.bodyDiameter;
    e.FilEdition = 0;
    e.CMSEdition = 0;
    ChercheVoisinPastille(b, e, c.x, c.y, c.orientation, c.leadSpacing, 0, c.variant);
    Statut(p, TexteComposant(p, e.LongueurEdition, e.LargeurCompEdition));
    TraceCompRCadre(im, p, e.LongueurEdition, e.LargeurCompEdition, c.x, c.y, p.colours.CouleurEdition);
    CollecteAttaches(b, p, im, K::CompR);
}

// Discrete kinds whose pads are surface-mounted.
bool TransCMS(int kind) { return kind >= 12 && kind <= 15; }

// For example, kind 13 sets CMSEdition to −1 and kind 11 sets it to 0. No status text is written
// for discrete parts.
void SelectionTrans(Board& b, Program& p, Picture& im, const DiscretePart& t)
{
    EditState& e = p.edit;
    Position(p, t.x, t.y);
    e.OrientationEdit = t.orientation;
    e.TypeTransEdition = t.kind;
    e.CMSEdition = TransCMS(t.kind) ? -1 : 0;
    TraceTransCadre(im, p, t.x, t.y, t.kind);
    CollecteAttaches(b, p, im, K::Transistor);
}

void SelectionLiaison(Board& b, Program& p, Picture& im, int32_t i)
{
    // i must name a live connection; SelectionEdition checks this before calling.
    const Connection& c = b.TabLiaisons[size_t(i)];
    Cadre(p, c.x1, c.y1, c.x2, c.y2);
    im.setDrawWidth(1);
    im.line(c.x1, c.y1, c.x2, c.y2, p.colours.CouleurEdition);
    // The net numbers go into column 5; a router run clears them first.
    routing::CalculEquipotentielles(im, b);
    // Draws every connection of the net this connection belongs to, using the net numbers just
    // computed.
    routing::TraceLiaisonsGroupe(im, b, b.TabLiaisons[size_t(i)].net);
}

void SelectionSubD(Board& b, Program& p, Picture& im, const SubDConnector& s)
{
    EditState& e = p.edit;
    Position(p, s.x, s.y);
    e.OrientationEdit = s.orientation;
    e.NbBrochesSubDEdition = s.pins;
    // A sub-D sets no frame through Cadre; its highlight comes from TraceSubDCadre and the shared
    // edit fields.
    TraceSubDCadre(im, p);
    CollecteAttaches(b, p, im, K::SubD);
    Statut(p, Texte(p, kTexteNombreBroches) + " " + General(s.pins));
}

void SelectionPolygone(Program& p, Picture& im, const Polygon& poly)
{
    EditState& e = p.edit;
    OrigineDepuisEchelle(im, p.view);
    // The count is clamped to 1..kPolygonPoints and points start at index 1, so a count of 5
    // copies points 1..4. A count of 0 or 1 copies none and leaves the bounds as they were.
    const int n = std::clamp<int>(poly.count, 1, kPolygonPoints);
    p.tools.NbPoints = int16_t(n);
    std::vector<QPoint> pts;
    for (int i = 1; i < n; ++i) {
        const PolyPoint& pt = poly.points[size_t(i)];
        p.placement.PolyX[size_t(i)] = pt.x;
        p.placement.PolyY[size_t(i)] = pt.y;
        pts.emplace_back(PixelX(p.view, pt.x), PixelY(p.view, pt.y));
    }
    // The bounds start from point 1, so the min/max loop below never compares against values from
    // an earlier polygon.
    if (n > 1) {
        e.XMinPoly = e.XMaxPoly = p.placement.PolyX[1];
        e.YMinPoly = e.YMaxPoly = p.placement.PolyY[1];
    }
    for (int i = 1; i < n; ++i) {
        e.XMinPoly = std::min<double>(e.XMinPoly, p.placement.PolyX[size_t(i)]);
        e.XMaxPoly = std::max<double>(e.XMaxPoly, p.placement.PolyX[size_t(i)]);
        e.YMinPoly = std::min<double>(e.YMinPoly, p.placement.PolyY[size_t(i)]);
        e.YMaxPoly = std::max<double>(e.YMaxPoly, p.placement.PolyY[size_t(i)]);
    }
    im.setFillStyle(kFillTransparent);
    im.setForeColor(p.colours.CouleurEdition);
    if (!pts.empty())
        im.polygon(pts);
    // The drag handle is the bounding box's lowest x and lowest y corner.
    e.PointPoignee = {e.XMinPoly, e.YMinPoly};
}

void SelectionParType(Board& b, Program& p, BoardScreen& screen, int16_t kind, int32_t i)
{
    Picture& im = screen.Image1;
    // The tables are indexed without a range check; the caller has already tested the record with
    // EnregistrementVivant.
    const size_t n = size_t(i);
    switch (kind) {
    case K::PastilleRonde: SelectionPastilleRonde(b, p, screen, b.TabPastRondes[n]); break;
    case K::PastilleCarree: SelectionPastilleCarree(b, p, screen, b.TabPastCarrees[n]); break;
    case K::Piste: SelectionPiste(b, p, screen, b.TabPistes[n]); break;
    case K::SurfaceRect: {
        const CopperRect& r = b.TabSurfRect[n];
        Cadre(p, r.x1, r.y1, r.x2, r.y2);
        // A copper rectangle is highlighted as a grey filled box, with its frame size in the
        // status bar.
        im.filledBox(r.x1, r.y1, r.x2, r.y2, p.colours.CouleurGris);
        StatutCadre(p);
        break;
    }
    case K::SurfaceTri: SelectionTriangle(p, im, b.TabSurfTri[n]); break;
    case K::Ligne: {
        const SilkLine& l = b.TabLignes[n];
        Cadre(p, l.x1, l.y1, l.x2, l.y2);
        im.setDrawWidth(1);
        im.line(l.x1, l.y1, l.x2, l.y2, p.colours.CouleurGris);
        StatutCadre(p);
        break;
    }
    case K::Rectangle: SelectionRectangle(b, p, im, b.TabRect[n]); break;
    case K::Cercle: SelectionCercle(p, im, b.TabCercles[n]); break;
    case K::CircuitIntegre: SelectionCircuit(b, p, im, b.TabDip[n]); break;
    case K::Composant: SelectionComposant(b, p, im, b.TabComp[n]); break;
    case K::CompR: SelectionCompR(b, p, im, b.TabCompR[n]); break;
    case K::Transistor: SelectionTrans(b, p, im, b.TabTrans[n]); break;
    case K::Texte: SelectionTexte(b, p, screen, b.TabTextes[n]); break;
    case K::Liaison: SelectionLiaison(b, p, im, i); break;
    case K::SubD: SelectionSubD(b, p, im, b.TabSubD[n]); break;
    case K::Polygone: SelectionPolygone(p, im, b.TabPolygones[n]); break;
    default: break;
    }
}

}  // namespace

void SelectionEdition(Board& b, Program& p, BoardScreen& screen)
{
    ViewLinks& links = p.viewLinks;
    EditState& e = p.edit;
    // Kind and index are cleared first, so an invalid or dead slot ends the call with no element
    // in edit.
    links.IndexEdition = 0;
    e.PoigneesCachees = 1;
    links.TypeEdition = 0;
    // The board is redrawn with pin numbers and without the element of IndexTouche. The not-XOR
    // pen is set afterwards, so the highlight below is combined with that picture.
    RetraceSaufSelection(b, p, screen, 1);
    screen.Image1.setDrawMode(DrawModes::NotXorPen);
    const int32_t slot = e.IndexTouche;
    // Slot 0 is never a hit, and the slot must lie below NbTouches and inside ListeTouches.
    if (slot < 1 || slot >= e.NbTouches || size_t(slot) >= e.ListeTouches.size())
        return;
    const Touche t = e.ListeTouches[size_t(slot)];
    if (!EnregistrementVivant(b, t.kind, t.index))
        return;
    links.TypeEdition = t.kind;
    links.IndexEdition = t.index;
    SelectionParType(b, p, screen, t.kind, t.index);
}

void ReprendElementStocke(Board& b, Program& p, BoardScreen& screen)
{
    const EditState& e = p.edit;
    const int32_t slot = e.IndexTouche;
    if (slot < 1 || slot >= e.NbTouches || size_t(slot) >= e.ListeTouches.size())
        return;
    const Touche& t = e.ListeTouches[size_t(slot)];
    // Nothing is done when the slot now names an element other than the one in edit.
    if (t.kind != p.viewLinks.TypeEdition || t.index != p.viewLinks.IndexEdition)
        return;
    // The selection loads the edit state from the record, redraws the board
    // without it (taking the refused ghost away) and collects the ends on its
    // pins again.
    SelectionEdition(b, p, screen);
}

void SelectionTexte(Board& b, Program& p, BoardScreen& screen, const BoardText& t)
{
    // Only the frame's x1, y1 are set here; its x2, y2 reach CreeCurseurTexte as they stand after
    // PrepareDeplaceTexte.
    RectangleReel& cadre = p.viewLinks.CadreEdition;
    cadre.x1 = t.x;
    cadre.y1 = t.y;
    p.tools.PoliceTexte = t.font;
    p.tools.TailleTexte = t.size;
    p.viewLinks.GrasImageTexte = t.bold;
    p.viewLinks.ItaliqueImageTexte = t.italic;
    p.text.XTexte = t.x;
    p.text.YTexte = t.y;
    p.tools.AngleTexte = t.angle;
    p.viewLinks.TexteSaisi = t.text;
    // TexteAffiche and EditionTournee are reset, so a new text edit starts with both at 0.
    p.tools.TexteAffiche = 0;
    p.edit.EditionTournee = 0;
    OrigineDepuisEchelle(screen.Image1, p.view);
    PrepareDeplaceTexte(b, p, screen, cadre.x1, cadre.y1);
    CreeCurseurTexte(screen.Image1, p, cadre.x1, cadre.y1, cadre.x2, cadre.y2, p.tools.AngleTexte,
                     p.text.HauteurTexte, p.view.OrigineVueX, p.view.OrigineVueY);
}

void PrepareDeplaceTexte(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    // Reloads the text fields from the record in IndexEdition only when it is in range. Otherwise
    // it keeps whatever TexteSaisi and the style fields hold, and in either case draws that text
    // at (x, y).
    const int32_t i = p.viewLinks.IndexEdition;
    if (i >= 1 && i < b.NbTextes) {
        const BoardText& t = b.TabTextes[size_t(i)];
        p.viewLinks.TexteSaisi = t.text;
        p.tools.AngleTexte = t.angle;
        p.viewLinks.GrasImageTexte = t.bold;
        p.viewLinks.ItaliqueImageTexte = t.italic;
        p.tools.PoliceTexte = t.font;
        p.tools.TailleTexte = t.size;
    }
    TraceTexteSaisi(screen, p, x, y, p.viewLinks.TexteSaisi);
}

std::string TexteDimensions(double dx, double dy)
{
    return Longueur(dx) + " , " + Longueur(dy);
}

std::string TexteConnecteur(double dx, double dy, int pas)
{
    // Each count is the number of pitches across that side minus one: 50 by 30 with pitch 10 gives
    // 2 rows, 4 columns and 8 points. A pitch of 0 or less shows 0 for all three.
    const int64_t rangees = pas > 0 ? int64_t(std::floor(dy / pas)) - 1 : 0;
    const int64_t colonnes = pas > 0 ? int64_t(std::floor(dx / pas)) - 1 : 0;
    return "Nb rangée(s)=" + Str(double(rangees)).toStdString() + "   Nb Colonne(s)="
        + Str(double(colonnes)).toStdString() + "   NbPoints=" + Str(double(rangees * colonnes)).toStdString();
}

std::string TexteCercle(const Program& p, double rayon)
{
    // The value is shown with no decimals and, in millimetres, with two; 10 gives 10 (2.54mm).
    return Texte(p, kTexteDiametre) + " = " + formatFixed(rayon, 0).toStdString() + " ("
        + formatFixed(rayon * kMillimetres, 2).toStdString() + "mm)";
}

std::string TexteComposant(const Program& p, double L, double W)
{
    // Length and width each carry their millimetre value and follow their own label texts.
    return Texte(p, kTexteLargeurComposant) + Longueur(L) + "  " + Texte(p, kTexteHauteur) + Longueur(W);
}

}  // namespace pelkor
