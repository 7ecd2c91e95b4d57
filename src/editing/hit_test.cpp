/*
 * Collects every board element under a point into the hit list in EditState. ListeTouches leaves
 * slot 0 unused, and NbTouches is the next free slot. The searches run in a fixed order:
 * connections, copper, parts, silkscreen lines, texts, then outlines. Each element is tested
 * against an axis-aligned box from the per-kind builders. Face and view checkboxes decide which
 * elements count, through FaceTestee and PieceTestee. Board tables are also scanned from slot 1.
 * The remaining functions keep the list valid when the board's tables change: CompacteListeTouches
 * drops entries marked -1, and RenumeroteTouches maps indexes through a new numbering.
 */
#include "editing/hit_test.h"

#include <algorithm>
#include <cmath>

#include "document/compaction.h"
#include "editing/edit_codes.h"
#include "footprints/pin_positions.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/text_rotation.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

// Segments are caught 2 points beyond their end box, and pads in a 10-point square.
constexpr double kMargeSegment = 2;
constexpr double kDemiPastille = 5;
// Outline colour for the hit boxes drawn on the picture.
constexpr VbColor kViolet = 0x800080;

// The box reaching `avant` from (x, y) along the orientation and `cote`
// on the three other sides.
std::optional<BoiteTouche> BoiteOrientee(double x, double y, int orientation, double cote,
                                         double avant)
{
    // Example: at (100, 50), turned left, with cote 5 and avant 15, the box is x 85 to 105 and y
    // 45 to 55.
    switch (orientation) {
    case OrientLeft: return BoiteTouche{x - avant, x + cote, y - cote, y + cote};
    case OrientUp: return BoiteTouche{x - cote, x + cote, y - avant, y + cote};
    case OrientRight: return BoiteTouche{x - cote, x + avant, y - cote, y + cote};
    case OrientDown: return BoiteTouche{x - cote, x + cote, y - cote, y + avant};
    default: return std::nullopt;
    }
}

// Half size across a discrete part and its reach towards its orientation.
struct PorteeTrans {
    // a is the half size across the part, and b its reach.
    double a = 0, b = 0;
};

PorteeTrans PorteeDeTrans(int kind)
{
    switch (kind) {
    case 1: case 2: case 7: case 8: case 9: case 10: case 23: return {5, 5};
    case 3: case 20: return {10, 10};
    case 4: case 11: return {10, 15};
    case 5: return {20, 50};
    case 6: return {15, 50};
    case 12: case 14: return {4, 6};
    case 13: return {6, 6};
    case 15: case 22: return {10, 40};
    case 21: return {5, 15};
    // Kinds 25 to 30 share 20 by 20. Any unlisted kind gets a zero-size box at the part's
    // position.
    default: return kind >= 25 && kind <= 30 ? PorteeTrans{20, 20} : PorteeTrans{};
    }
}

// Out-of-range indexes, including 0 for a pad not found, give face 0.
int16_t FacePastilleRonde(const Board& b, int32_t i)
{
    return i >= 0 && i < b.NbPastRondes ? b.TabPastRondes[size_t(i)].face : int16_t(0);
}

int16_t FacePastilleCarree(const Board& b, int32_t i)
{
    return i >= 0 && i < b.NbPastCarrees ? b.TabPastCarrees[size_t(i)].face : int16_t(0);
}

// Parts are tested as copper elements, and on every face in the
// silkscreen view, which hides only pads, tracks and copper areas.
bool PieceTestee(const ViewState& v, int face)
{
    // In the silkscreen view every part passes. Otherwise parts follow the non-pad face rule.
    return Coche(v, VueAffichage::Serigraph) || FaceTestee(v, face, false);
}

void TraceBoiteTouche(Picture& im, double x1, double y1, double x2, double y2)
{
    im.setDrawWidth(1);
    im.box(x1, y1, x2, y2, kViolet);
}

void ChercheCuivre(const Board& b, Program& p, double X, double Y)
{
    EditState& e = p.edit;
    const ViewState& v = p.view;
    // The silkscreen view hides copper, so no copper element is listed.
    if (Coche(v, VueAffichage::Serigraph))
        return;
    // Pads use the pad face rule, where any positive face counts as component side.
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        if (FaceTestee(v, r.face, true) && BoitePastille(r.x, r.y).contient(X, Y))
            AjouteTouche(e, K::PastilleRonde, i);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[size_t(i)];
        if (FaceTestee(v, s.face, true) && BoitePastille(s.x, s.y).contient(X, Y))
            AjouteTouche(e, K::PastilleCarree, i);
    }
    // Tracks, copper rectangles and triangles use the non-pad rule, where only face 1 is component
    // side.
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        if (FaceTestee(v, t.face, false)
            && BoiteSegment(t.x1, t.y1, t.x2, t.y2, kMargeSegment).contient(X, Y))
            AjouteTouche(e, K::Piste, i);
    }
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[size_t(i)];
        if (FaceTestee(v, r.face, false) && BoiteSegment(r.x1, r.y1, r.x2, r.y2, 0).contient(X, Y))
            AjouteTouche(e, K::SurfaceRect, i);
    }
    // A triangle is hit in the whole box of its two stored corners.
    for (int32_t i = 1; i < b.NbSurfTri; ++i) {
        const CopperTriangle& t = b.TabSurfTri[size_t(i)];
        if (FaceTestee(v, t.face, false) && BoiteSegment(t.x1, t.y1, t.x2, t.y2, 0).contient(X, Y))
            AjouteTouche(e, K::SurfaceTri, i);
    }
}

// Two-lead parts and capacitors take the face of the pad on their pin 1
// (none: the copper side). The pads are only looked up for a part whose
// box holds the point, which gives the same list.
void CherchePiecesAxiales(const Board& b, Program& p, double X, double Y)
{
    EditState& e = p.edit;
    for (int32_t i = 1; i < b.NbComp; ++i) {
        const TwoLeadPart& c = b.TabComp[size_t(i)];
        // The box runs from pin 1 along the orientation for body plus leads, with bodyWidth on
        // each side.
        const auto boite = BoitePieceAxiale(c.x, c.y, c.orientation, c.bodyLength + c.leadLength,
                                            c.bodyWidth);
        if (!boite || !boite->contient(X, Y))
            continue;
        // Also records both pin indexes in EditState for each part whose box holds the point.
        ChercheVoisinPastille(b, e, c.x, c.y, c.orientation, c.bodyLength, c.leadLength, c.sizeIndex);
        // A sizeIndex above 4 means square pads.
        const int16_t face = c.sizeIndex > 4 ? FacePastilleCarree(b, e.PastCarreeComp1)
                                             : FacePastilleRonde(b, e.PastRondeComp1);
        if (PieceTestee(p.view, face))
            AjouteTouche(e, K::Composant, i);
    }
    for (int32_t i = 1; i < b.NbCompR; ++i) {
        const RadialPart& c = b.TabCompR[size_t(i)];
        const auto boite = BoitePieceAxiale(c.x, c.y, c.orientation, c.leadSpacing, c.bodyDiameter);
        if (!boite || !boite->contient(X, Y))
            continue;
        ChercheVoisinPastille(b, e, c.x, c.y, c.orientation, c.leadSpacing, 0, c.variant);
        if (PieceTestee(p.view, FacePastilleRonde(b, e.PastRondeComp1)))
            AjouteTouche(e, K::CompR, i);
    }
}

void CherchePieces(const Board& b, Program& p, Picture& image1, double X, double Y)
{
    EditState& e = p.edit;
    CherchePiecesAxiales(b, p, X, Y);
    image1.setDrawWidth(1);
    // The face test runs before the box. Only transistor hits draw their box on the picture.
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        const auto boite = BoiteTrans(t);
        if (!PieceTestee(p.view, t.face) || !boite || !boite->contient(X, Y))
            continue;
        TraceBoiteTouche(image1, boite->x1, boite->y1, boite->x2, boite->y2);
        AjouteTouche(e, K::Transistor, i);
    }
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        const auto boite = BoiteCircuit(d);
        if (PieceTestee(p.view, d.face) && boite && boite->contient(X, Y))
            AjouteTouche(e, K::CircuitIntegre, i);
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        const auto boite = BoiteSubD(s);
        if (PieceTestee(p.view, s.face) && boite && boite->contient(X, Y))
            AjouteTouche(e, K::SubD, i);
    }
}

void ChercheContours(const Board& b, EditState& e, double X, double Y)
{
    for (int32_t i = 1; i < b.NbCercles; ++i) {
        const Circle& c = b.TabCercles[size_t(i)];
        // A circle is hit in the strict square of half side radius around its centre.
        if (std::abs(X - c.x) < c.radius && std::abs(Y - c.y) < c.radius)
            AjouteTouche(e, K::Cercle, i);
    }
    for (int32_t i = 1; i < b.NbRect; ++i) {
        const Rectangle& r = b.TabRect[size_t(i)];
        if (BoiteSegment(r.x1, r.y1, r.x2, r.y2, 0).contient(X, Y))
            AjouteTouche(e, K::Rectangle, i);
    }
    for (int32_t i = 1; i < b.NbPolygones; ++i) {
        const auto boite = BoitePolygone(b.TabPolygones[size_t(i)]);
        if (boite && boite->contient(X, Y))
            AjouteTouche(e, K::Polygone, i);
    }
}

}  // namespace

BoiteTouche BoiteSegment(double x1, double y1, double x2, double y2, double marge)
{
    // Example: ends (10, 40) and (30, 20) with marge 2 give x 8 to 32 and y 18 to 42.
    return BoiteTouche{std::min(x1, x2) - marge, std::max(x1, x2) + marge, std::min(y1, y2) - marge,
                       std::max(y1, y2) + marge};
}

BoiteTouche BoitePastille(double x, double y)
{
    return BoiteTouche{x - kDemiPastille, x + kDemiPastille, y - kDemiPastille, y + kDemiPastille};
}

std::optional<BoiteTouche> BoitePieceAxiale(double x, double y, int orientation, double D, double w)
{
    // Example: turned right at (0, 0) with D 30 and w 4, the box is x 0 to 30 and y -4 to 4.
    // Unknown orientations give no box.
    switch (orientation) {
    case OrientLeft: return BoiteTouche{x - D, x, y - w, y + w};
    case OrientUp: return BoiteTouche{x - w, x + w, y - D, y};
    case OrientRight: return BoiteTouche{x, x + D, y - w, y + w};
    case OrientDown: return BoiteTouche{x - w, x + w, y, y + D};
    default: return std::nullopt;
    }
}

std::optional<BoiteTouche> BoiteTrans(const DiscretePart& t)
{
    const PorteeTrans pt = PorteeDeTrans(t.kind);
    return BoiteOrientee(t.x, t.y, t.orientation, pt.a, pt.b);
}

std::optional<BoiteTouche> BoiteCircuit(const IcPart& d)
{
    const double x = d.x, y = d.y, n = d.pins;
    switch (FootprintOfIc(d.function, d.pins)) {
    case IcFootprint::Sil: {
        // SIL: it reaches 3 behind pin 1 and S - 3 ahead. With 8 pins turned right, S = 80, so x -
        // 3 to x + 77.
        const double S = 10 * n;
        switch (d.orientation) {
        case OrientLeft: return BoiteTouche{x - S + 3, x + 3, y - 3, y + 3};
        case OrientUp: return BoiteTouche{x - 3, x + 3, y - S + 3, y + 3};
        case OrientRight: return BoiteTouche{x - 3, x + S - 3, y - 3, y + 3};
        case OrientDown: return BoiteTouche{x - 3, x + 3, y - 3, y + S - 3};
        default: return std::nullopt;
        }
    }
    case IcFootprint::Plcc: {
        // n is a double, so this is not integer division: 44 pins give Q = 60.
        const double Q = 10 * (n + 4) / 8;
        switch (d.orientation) {
        case OrientLeft: return BoiteTouche{x - Q, x + 10, y - Q, y + 10};
        case OrientUp: return BoiteTouche{x - 10, x + Q, y - Q, y + 10};
        case OrientRight: return BoiteTouche{x - 10, x + Q, y - 10, y + Q};
        case OrientDown: return BoiteTouche{x - Q, x + 10, y - 10, y + Q};
        default: return std::nullopt;
        }
    }
    default: {
        // A row is 5 points per pin when smd is -1, else 10. For 14 pins: 35 or 70. L adds the row
        // spacing across the part.
        const double R = (d.smd == -1 ? 5 : 10) * n / 2, L = d.rowSpacing;
        switch (d.orientation) {
        case OrientLeft: return BoiteTouche{x - R + 3, x + 6, y - 3, y + L + 3};
        case OrientUp: return BoiteTouche{x - L - 3, x + 3, y - R + 3, y + 6};
        case OrientRight: return BoiteTouche{x - 6, x + R - 3, y - L - 3, y + 3};
        case OrientDown: return BoiteTouche{x - 3, x + L + 3, y - 6, y + R - 3};
        default: return std::nullopt;
        }
    }
    }
}

std::optional<BoiteTouche> BoiteSubD(const SubDConnector& s)
{
    // Example: 9 pins give R = 49.5.
    const double x = s.x, y = s.y, R = 11.0 * s.pins / 2;
    switch (s.orientation) {
    case OrientLeft: return BoiteTouche{x - R - 10, x + 10, y - 20, y + 10};
    case OrientUp: return BoiteTouche{x - 10, x + 20, y - R - 10, y + 10};
    case OrientRight: return BoiteTouche{x - 10, x + R + 10, y - 10, y + 20};
    case OrientDown: return BoiteTouche{x - 20, x + 10, y - 10, y + R + 10};
    default: return std::nullopt;
    }
}

std::optional<BoiteTouche> BoitePolygone(const Polygon& poly)
{
    // The count is capped at kPolygonPoints. Fewer than two slots means no vertex at slot 1, so
    // there is no box.
    const int n = std::min<int>(poly.count, kPolygonPoints);
    if (n < 2)
        return std::nullopt;
    // Starts from vertex 1 and widens over every vertex from slot 1.
    BoiteTouche boite{double(poly.points[1].x), double(poly.points[1].x), double(poly.points[1].y),
                      double(poly.points[1].y), true};
    for (int i = 1; i < n; ++i) {
        const PolyPoint& pt = poly.points[size_t(i)];
        boite.x1 = std::min(boite.x1, double(pt.x));
        boite.x2 = std::max(boite.x2, double(pt.x));
        boite.y1 = std::min(boite.y1, double(pt.y));
        boite.y2 = std::max(boite.y2, double(pt.y));
    }
    return boite;
}

std::optional<BoiteTouche> BoiteTexte(double x, double y, int angle, double W, double H)
{
    // (x, y) is the text origin. Example: angle 90 with W 40 and H 10 gives x to x + 10 and y - 40
    // to y. Other angles give no box.
    switch (angle) {
    case 0: return BoiteTouche{x, x + W, y, y + H};
    case 90: return BoiteTouche{x, x + H, y - W, y};
    case 180: return BoiteTouche{x - W, x, y - H, y};
    case 270: return BoiteTouche{x - H, x, y, y + W};
    default: return std::nullopt;
    }
}

bool FaceTestee(const ViewState& v, int face, bool pastille)
{
    // FCuiComp shows every face. With only FComp checked, a pad of face 2 passes but a track of
    // face 2 does not.
    if (Coche(v, VueAffichage::FCuiComp))
        return true;
    if (face == 0 && Coche(v, VueAffichage::FCuivre))
        return true;
    const bool composant = pastille ? face > 0 : face == 1;
    return composant && Coche(v, VueAffichage::FComp);
}

void VideTouches(EditState& e)
{
    // Slot 0 stays unused, so the first hit goes to slot 1.
    e.ListeTouches.assign(kSlotsTouches, Touche{});
    e.NbTouches = 1;
}

void AjouteTouche(EditState& e, int16_t kind, int32_t index)
{
    // One spare slot above the last hit, as the fixed list had.
    if (size_t(e.NbTouches) + 1 >= e.ListeTouches.size())
        e.ListeTouches.resize(e.ListeTouches.size() * 2);
    e.ListeTouches[size_t(e.NbTouches)] = Touche{kind, index};
    ++e.NbTouches;
}

void ChercheElementsPoint(const Board& b, Program& p, BoardScreen& screen, double X, double Y)
{
    EditState& e = p.edit;
    // The search order here sets the order of the hits in the list.
    VideTouches(e);
    // Connections are only hit while the netlist is shown.
    if (p.view.AffNetList)
        for (int32_t i = 1; i < b.NbLiaisons; ++i) {
            const Connection& c = b.TabLiaisons[size_t(i)];
            if (BoiteSegment(c.x1, c.y1, c.x2, c.y2, kMargeSegment).contient(X, Y))
                AjouteTouche(e, K::Liaison, i);
        }
    ChercheCuivre(b, p, X, Y);
    CherchePieces(b, p, screen.Image1, X, Y);
    for (int32_t i = 1; i < b.NbLignes; ++i) {
        const SilkLine& l = b.TabLignes[size_t(i)];
        if (!BoiteSegment(l.x1, l.y1, l.x2, l.y2, kMargeSegment).contient(X, Y))
            continue;
        // Draws each hit line's box from its two ends, without the margin.
        TraceBoiteTouche(screen.Image1, l.x1, l.y1, l.x2, l.y2);
        AjouteTouche(e, K::Ligne, i);
    }
    ChercheTextePoint(b, p, screen, X, Y);
    ChercheContours(b, e, X, Y);
}

void ChercheTextePoint(const Board& b, Program& p, BoardScreen& screen, double X, double Y)
{
    const double zoom = p.view.Zoom > 0 ? p.view.Zoom : 1;
    for (int32_t i = 1; i < b.NbTextes; ++i) {
        const BoardText& t = b.TabTextes[size_t(i)];
        // Only right-angle texts can be hit, since BoiteTexte builds boxes only for those.
        if (t.angle != 0 && t.angle != 90 && t.angle != 180 && t.angle != 270)
            continue;
        // Measured in the font the text is drawn with at the current zoom.
        const TextExtent ext =
            MesureTexteRotation(screen.Image3, t.text, t.font, zoom * t.size, t.bold, t.italic);
        const double W = ext.cx / zoom;
        // Only the height is rounded: zoom 2 and cy 25 give 12.5, which rounds to 12.
        const double H = roundHalfEven(ext.cy / zoom);
        const auto boite = BoiteTexte(t.x, t.y, t.angle, W, H);
        if (boite && boite->contient(X, Y))
            AjouteTouche(p.edit, K::Texte, i);
    }
}

void ChercheVoisinPastille(const Board& b, EditState& e, int32_t x, int32_t y, int orientation,
                           int32_t d, int32_t e2, int s)
{
    // Pin 2 lies along the orientation: d away for square pads, d plus e2 for round ones. Example:
    // round pads, turned right at (100, 50), d 30 and e2 5 put pin 2 at (135, 50).
    const bool carrees = s > 4;
    // Sums are made in 64 bits so a large distance cannot overflow.
    const int64_t reach = carrees ? int64_t(d) : int64_t(d) + e2;
    int64_t x2 = x, y2 = y;
    switch (orientation) {
    case OrientLeft: x2 -= reach; break;
    case OrientUp: y2 -= reach; break;
    case OrientRight: x2 += reach; break;
    case OrientDown: y2 += reach; break;
    default: x2 = INT64_MIN; break;  // no second pin
    }
    // Both indexes start at 0, which means not found. When pads share a position, the last one
    // wins.
    auto scan = [&](const auto& table, int32_t counter, int32_t& pin1, int32_t& pin2) {
        pin1 = 0;
        pin2 = 0;
        for (int32_t i = 1; i < counter; ++i) {
            const auto& pad = table[size_t(i)];
            if (pad.x == x && pad.y == y)
                pin1 = i;
            if (pad.x == x2 && pad.y == y2)
                pin2 = i;
        }
    };
    if (carrees)
        scan(b.TabPastCarrees, b.NbPastCarrees, e.PastCarreeComp1, e.PastCarreeComp2);
    else
        scan(b.TabPastRondes, b.NbPastRondes, e.PastRondeComp1, e.PastRondeComp2);
}

void CompacteListeTouches(EditState& e)
{
    // Keeps the order of the surviving hits. Slots 1 to 4 holding A, -1, B, C become A, B, C with
    // NbTouches 4.
    int32_t kept = 1;
    for (int32_t n = 1; n < e.NbTouches && size_t(n) < e.ListeTouches.size(); ++n) {
        if (e.ListeTouches[size_t(n)].index == -1)
            continue;
        e.ListeTouches[size_t(kept++)] = e.ListeTouches[size_t(n)];
    }
    for (size_t n = size_t(kept); n < e.ListeTouches.size(); ++n)
        e.ListeTouches[n] = Touche{};
    e.NbTouches = kept;
    // The cycle starts again from the first hit.
    e.IndexTouche = 1;
}

void RenumeroteTouches(EditState& e, int16_t kind, const std::vector<int32_t>& nouvelIndex)
{
    int32_t kept = 1;
    int32_t indexTouche = e.IndexTouche, toucheEdition = e.ToucheEdition;
    for (int32_t n = 1; n < e.NbTouches && size_t(n) < e.ListeTouches.size(); ++n) {
        Touche t = e.ListeTouches[size_t(n)];
        // Only hits of this kind are mapped. An index outside the new numbering is left as it was.
        if (t.kind == kind && t.index >= 1 && size_t(t.index) < nouvelIndex.size()) {
            t.index = nouvelIndex[size_t(t.index)];
            // A new index of 0 means the element is gone, so its hit is dropped.
            if (t.index == 0) {
                // A slot after this one moves up by one.
                indexTouche -= n < e.IndexTouche ? 1 : 0;
                toucheEdition -= n < e.ToucheEdition ? 1 : 0;
                continue;
            }
        }
        e.ListeTouches[size_t(kept++)] = t;
    }
    // Clears only up to the old NbTouches.
    for (size_t n = size_t(kept); n < e.ListeTouches.size() && n < size_t(std::max(e.NbTouches, 1)); ++n)
        e.ListeTouches[n] = Touche{};
    e.NbTouches = kept;
    // Both cursors stay within the remaining hits, and at least 1 when the list is empty.
    e.IndexTouche = std::clamp(indexTouche, 1, std::max(kept - 1, 1));
    e.ToucheEdition = std::clamp(toucheEdition, 1, std::max(kept - 1, 1));
}

void CompacteTableaux(Board& b, EditState& e)
{
    // The hit list is compacted before the board's tables.
    CompacteListeTouches(e);
    CompacteTableaux(b);
    // The element last edited may have moved or gone: nothing to restore.
    e.TypeRetrace = 0;
    e.IndexRetrace = 0;
}

}  // namespace pelkor
