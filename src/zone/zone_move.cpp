/*
 * Moves the elements lying in the zone rectangle by the zone offset. DeplaceZone works in two
 * passes: a check pass finds whether every new value fits its field, and only then a writing pass
 * changes the board, so a move is applied whole or not at all. Tracks follow either the end-by-end
 * rule or the linked-track rule, which stretches tracks crossing the zone edge and drags the ends
 * joined to them. The other tables go through DeplaceAutres, which reads no track.
 */
#include "zone/zone_move.h"

#include <algorithm>

#include "program/program.h"
#include "zone/zone_common.h"

namespace pelkor {

namespace {

template <class Table>
int32_t Fin(const Table& table, int32_t counter)
{
    // Loops run from 1 up to this bound, the smaller of the counter and the table size, so no
    // index past the table is read.
    return std::min<int32_t>(counter, static_cast<int32_t>(table.size()));
}

template <class Ecrit>
void DeplacePoint(int32_t& x, int32_t& y, int64_t dx, int64_t dy, Ecrit& ecrit)
{
    // Widened before the sum, so a coordinate plus the offset cannot wrap, and the writer tests
    // the true value.
    ecrit(x, int64_t(x) + dx);
    ecrit(y, int64_t(y) + dy);
}

// Each end of a track that passes the copper filter moves by itself.
template <class Ecrit>
void DeplacePistesParExtremite(std::vector<Track>& pistes, int32_t n, const RectangleZone& r, int16_t vueFaces,
                               int64_t dx, int64_t dy, Ecrit& ecrit)
{
    // Each end is tested on its own: a track with only one end inside is reshaped, not moved.
    for (int32_t i = 1; i < Fin(pistes, n); ++i) {
        Track& t = pistes[static_cast<size_t>(i)];
        if (t.deleted || !FiltreCuivre(t.face, vueFaces))
            continue;
        if (DansZone(r, t.x1, t.y1))
            DeplacePoint(t.x1, t.y1, dx, dy, ecrit);
        if (DansZone(r, t.x2, t.y2))
            DeplacePoint(t.x2, t.y2, dx, dy, ecrit);
    }
}

// Every track end exactly at (fx, fy), of any face, moves by d along one
// axis (y when suivantY).
template <class Ecrit>
void TraineExtremites(std::vector<Track>& pistes, int32_t n, int32_t fx, int32_t fy, bool suivantY, int64_t d,
                      Ecrit& ecrit)
{
    for (int32_t j = 1; j < Fin(pistes, n); ++j) {
        Track& t = pistes[static_cast<size_t>(j)];
        if (t.deleted)
            continue;
        // The stretched track's own outer end has already left (fx, fy) unless d is 0, and in that
        // case adding 0 changes nothing.
        if (t.x1 == fx && t.y1 == fy)
            suivantY ? ecrit(t.y1, t.y1 + d) : ecrit(t.x1, t.x1 + d);
        if (t.x2 == fx && t.y2 == fy)
            suivantY ? ecrit(t.y2, t.y2 + d) : ecrit(t.x2, t.x2 + d);
    }
}

// One track with only end (ax, ay) inside and its outer end (bx, by): a
// horizontal track keeps its y in common, a vertical one its x, and the
// ends meeting the outer end follow; an oblique track is stretched.
template <class Ecrit>
void EtireVersExterieur(std::vector<Track>& pistes, int32_t n, int32_t& ax, int32_t& ay, int32_t& bx, int32_t& by,
                        int64_t dx, int64_t dy, Ecrit& ecrit)
{
    // The outer end's old position, kept so that TraineExtremites still finds the ends that met it
    // after it has moved.
    const int32_t fx = bx, fy = by;
    // Example: track (5,5)-(20,5) with only (5,5) inside and offset (3,2). The inner end goes to
    // (8,7) and the outer end to (20,7), so the track stays horizontal, and every track end at
    // (20,5) moves to y 7.
    if (ay == by) {
        DeplacePoint(ax, ay, dx, dy, ecrit);
        ecrit(by, by + dy);
        TraineExtremites(pistes, n, fx, fy, true, dy, ecrit);
    } else if (ax == bx) {
        DeplacePoint(ax, ay, dx, dy, ecrit);
        ecrit(bx, bx + dx);
        TraineExtremites(pistes, n, fx, fy, false, dx, ecrit);
    } else {
        DeplacePoint(ax, ay, dx, dy, ecrit);
    }
}

// The track rule while tracks are linked; each test reads the values the
// track holds at that moment, as earlier drags may have changed them.
template <class Ecrit>
void DeplacePistesZone(std::vector<Track>& pistes, int32_t n, const RectangleZone& r, int16_t vueFaces,
                       int64_t dx, int64_t dy, Ecrit& ecrit)
{
    // The result depends on index order: a drag made by an earlier track can move this track's
    // ends into or out of the zone before they are tested.
    for (int32_t i = 1; i < Fin(pistes, n); ++i) {
        Track& t = pistes[static_cast<size_t>(i)];
        if (t.deleted || !FiltreCuivre(t.face, vueFaces))
            continue;
        const bool dedans1 = DansZone(r, t.x1, t.y1);
        const bool dedans2 = DansZone(r, t.x2, t.y2);
        if (dedans1 && dedans2) {
            DeplacePoint(t.x1, t.y1, dx, dy, ecrit);
            DeplacePoint(t.x2, t.y2, dx, dy, ecrit);
        } else if (dedans1) {
            EtireVersExterieur(pistes, n, t.x1, t.y1, t.x2, t.y2, dx, dy, ecrit);
        } else if (dedans2) {
            EtireVersExterieur(pistes, n, t.x2, t.y2, t.x1, t.y1, dx, dy, ecrit);
        }
    }
}

// Tables 2 to 16: each by its own rule.
template <class Ecrit>
void DeplaceAutres(Board& b, const RectangleZone& r, int16_t vueFaces, int64_t dx, int64_t dy, Ecrit& ecrit)
{
    // parPosition moves a record by its one point. parCoin tests the two corners apart, so a
    // rectangle or line with one corner inside is reshaped.
    auto parPosition = [&](auto& table, int32_t n, auto passe) {
        for (int32_t i = 1; i < Fin(table, n); ++i) {
            auto& e = table[static_cast<size_t>(i)];
            if (!e.deleted && passe(e) && DansZone(r, e.x, e.y))
                DeplacePoint(e.x, e.y, dx, dy, ecrit);
        }
    };
    auto parCoin = [&](auto& table, int32_t n, auto passe) {
        for (int32_t i = 1; i < Fin(table, n); ++i) {
            auto& e = table[static_cast<size_t>(i)];
            if (e.deleted || !passe(e))
                continue;
            if (DansZone(r, e.x1, e.y1))
                DeplacePoint(e.x1, e.y1, dx, dy, ecrit);
            if (DansZone(r, e.x2, e.y2))
                DeplacePoint(e.x2, e.y2, dx, dy, ecrit);
        }
    };
    // Pads, transistors, DIP switches and D-subs use the part filter and copper rectangles the
    // copper filter. Two-lead parts, ceramics, lines, connections, rectangles, circles and texts
    // move whatever their face.
    auto composant = [&](const auto& e) { return FiltreComposant(e.face, vueFaces); };
    auto cuivre = [&](const auto& e) { return FiltreCuivre(e.face, vueFaces); };
    auto tous = [](const auto&) { return true; };

    parPosition(b.TabPastRondes, b.NbPastRondes, composant);
    parPosition(b.TabPastCarrees, b.NbPastCarrees, composant);
    parPosition(b.TabTrans, b.NbTrans, composant);
    parPosition(b.TabDip, b.NbDip, composant);
    parPosition(b.TabSubD, b.NbSubD, composant);
    parCoin(b.TabSurfRect, b.NbSurfRect, cuivre);
    parPosition(b.TabComp, b.NbComp, tous);
    parPosition(b.TabCompR, b.NbCompR, tous);
    parCoin(b.TabLignes, b.NbLignes, tous);
    for (int32_t i = 1; i < Fin(b.TabLiaisons, b.NbLiaisons); ++i) {
        Connection& c = b.TabLiaisons[static_cast<size_t>(i)];
        if (c.deleted)
            continue;
        // Written field by field instead of through DeplacePoint, which takes int32 references, so
        // the writer checks each end against the connection field's own range.
        if (DansZone(r, c.x1, c.y1)) {
            ecrit(c.x1, c.x1 + dx);
            ecrit(c.y1, c.y1 + dy);
        }
        if (DansZone(r, c.x2, c.y2)) {
            ecrit(c.x2, c.x2 + dx);
            ecrit(c.y2, c.y2 + dy);
        }
    }
    parCoin(b.TabRect, b.NbRect, tous);
    parPosition(b.TabCercles, b.NbCercles, tous);
    parPosition(b.TabTextes, b.NbTextes, tous);
    for (int32_t i = 1; i < Fin(b.TabSurfTri, b.NbSurfTri); ++i) {
        CopperTriangle& t = b.TabSurfTri[static_cast<size_t>(i)];
        // A triangle moves whole when either point is inside, so it keeps its shape.
        if (!t.deleted && (DansZone(r, t.x1, t.y1) || DansZone(r, t.x2, t.y2))) {
            DeplacePoint(t.x1, t.y1, dx, dy, ecrit);
            DeplacePoint(t.x2, t.y2, dx, dy, ecrit);
        }
    }
    for (int32_t i = 1; i < Fin(b.TabPolygones, b.NbPolygones); ++i) {
        Polygon& poly = b.TabPolygones[static_cast<size_t>(i)];
        if (poly.deleted)
            continue;
        const auto debut = poly.points.begin() + 1;
        const auto fin = poly.points.begin() + std::clamp<int>(poly.count, 1, kPolygonPoints);
        // Points 1 .. count-1, the same span the copy uses: one point inside moves all of them.
        if (std::any_of(debut, fin, [&](const PolyPoint& pt) { return DansZone(r, pt.x, pt.y); }))
            for (auto it = debut; it != fin; ++it)
                DeplacePoint(it->x, it->y, dx, dy, ecrit);
    }
}

}  // namespace

bool DeplaceZone(Board& b, const ZoneState& zone, int16_t vueFaces, int16_t liaisonPiste)
{
    const RectangleZone& r = zone.RectZone;
    const int64_t dx = zone.DeplacementX, dy = zone.DeplacementY;
    const bool liees = liaisonPiste == -1;

    // The linked-track rule reads its own writes: it is checked on a copy.
    VerifieBornes verif;
    if (liees) {
        // The linked rule's tests read values that its earlier writes changed, so it is checked by
        // really writing on a scratch copy of the tracks. The non-writing VerifieBornes would test
        // stale positions.
        std::vector<Track> essai = b.TabPistes;
        EcritEtVerifie v;
        DeplacePistesZone(essai, b.NbPistes, r, vueFaces, dx, dy, v);
        verif.ok = v.ok;
    } else {
        // The end-by-end rule reads nothing it writes, so it is checked on the real table with
        // nothing written.
        DeplacePistesParExtremite(b.TabPistes, b.NbPistes, r, vueFaces, dx, dy, verif);
    }
    DeplaceAutres(b, r, vueFaces, dx, dy, verif);
    // Nothing has been written yet, so a refused move leaves the board untouched.
    if (!verif.ok)
        return false;

    EcritValeurs ecrit;
    if (liees)
        DeplacePistesZone(b.TabPistes, b.NbPistes, r, vueFaces, dx, dy, ecrit);
    else
        DeplacePistesParExtremite(b.TabPistes, b.NbPistes, r, vueFaces, dx, dy, ecrit);
    DeplaceAutres(b, r, vueFaces, dx, dy, ecrit);
    return true;
}

void DeplaceZone(Board& b, Program& p)
{
    DeplaceZone(b, p.zone, p.view.VueFaces, p.settings.LiaisonPiste);
    // Redraws whether or not the move was applied.
    Call(p.hooks.RetraceCircuit);
}

}  // namespace pelkor
