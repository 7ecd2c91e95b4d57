/*
 * Turns or mirrors every live board element whose tested point lies inside the zone rectangle.
 * Tourne and Retourne walk the element tables in a fixed order and compute the new coordinates in
 * 64 bits. They never store into a field themselves: each store goes through the ecrit callback
 * that AppliqueDansBornes passes in, and the public bool functions return its result. The Program
 * overloads run the transform on RectZone, ignore that result, consume the zone by toggling
 * ZoneDefinie and call RetraceCircuit.
 */
#include "zone/zone_transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "program/program.h"
#include "zone/zone_common.h"

namespace pelkor {

namespace {

using Point64 = std::pair<int64_t, int64_t>;

template <class Table>
int32_t Fin(const Table& table, int32_t counter)
{
    // The live end of a table is the smaller of its counter and its size.
    return std::min<int32_t>(counter, static_cast<int32_t>(table.size()));
}

// Calls f(record) for each live record of the table.
template <class Table, class F>
void PourChaque(Table& table, int32_t counter, F&& f)
{
    // Index 0 is skipped, and so are deleted records.
    for (int32_t i = 1; i < Fin(table, counter); ++i)
        if (!table[static_cast<size_t>(i)].deleted)
            f(table[static_cast<size_t>(i)]);
}

template <class Field, class Ecrit>
void Ecrire(Field& x, Field& y, Point64 v, Ecrit& ecrit)
{
    // Both writes go through ecrit, so each value is checked against its own field.
    ecrit(x, v.first);
    ecrit(y, v.second);
}

// Corners put back in order: x1 <= x2, y1 <= y2.
template <class Record, class Ecrit>
void EcrireCoinsOrdonnes(Record& e, Point64 a, Point64 c, Ecrit& ecrit)
{
    // Each pair is ordered separately, so corners that were swapped by the transform come back as
    // min and max.
    ecrit(e.x1, std::min(a.first, c.first));
    ecrit(e.x2, std::max(a.first, c.first));
    ecrit(e.y1, std::min(a.second, c.second));
    ecrit(e.y2, std::max(a.second, c.second));
}

// Relies on OrientLeft to OrientDown being consecutive values; any other orientation is left as it
// is.
bool OrientationValide(int16_t o) { return o >= OrientLeft && o <= OrientDown; }

// --- the quarter turn -------------------------------------------------------

struct QuartDeTour {
    const RectangleZone& r;
    // In a zone with xmin 0, ymin 0 and ymax 100, the point (10, 20) becomes (0 + 100 - 20, 0 + 10
    // - 0) = (80, 10).
    Point64 operator()(int64_t x, int64_t y) const { return {r.xmin + (r.ymax - y), r.ymin + (x - r.xmin)}; }
};

int16_t OrientationTournee(int16_t o)
{
    // Steps to the next value, with OrientDown wrapping round to OrientLeft.
    return OrientationValide(o) ? int16_t(o == OrientDown ? OrientLeft : o + 1) : o;
}

int16_t AngleTourne(int16_t angle)
{
    // The angle goes down by 90 on each turn: 0 becomes 270, and 180 becomes 90.
    return int16_t(angle == 0 ? 270 : angle - 90);
}

template <class Ecrit>
void Tourne(Board& b, const RectangleZone& r, Ecrit& ecrit)
{
    const QuartDeTour T{r};
    auto dedans = [&](int64_t x, int64_t y) { return DansZone(r, x, y); };
    auto segment = [&](auto& e) {
        // Only the first end is tested, but both ends turn, even when the second lies outside the
        // zone.
        if (dedans(e.x1, e.y1)) {
            const Point64 a = T(e.x1, e.y1), c = T(e.x2, e.y2);
            Ecrire(e.x1, e.y1, a, ecrit);
            Ecrire(e.x2, e.y2, c, ecrit);
        }
    };
    auto point = [&](auto& e) {
        if (dedans(e.x, e.y))
            Ecrire(e.x, e.y, T(e.x, e.y), ecrit);
    };
    auto piece = [&](auto& e) {
        if (dedans(e.x, e.y)) {
            Ecrire(e.x, e.y, T(e.x, e.y), ecrit);
            ecrit(e.orientation, OrientationTournee(e.orientation));
        }
    };
    auto rectangle = [&](auto& e) {
        // In the 0..100 zone, the corners (10, 20) and (30, 40) turn to (80, 10) and (60, 30), and
        // are stored as x1 60, x2 80, y1 10, y2 30.
        if (dedans(e.x1, e.y1))
            EcrireCoinsOrdonnes(e, T(e.x1, e.y1), T(e.x2, e.y2), ecrit);
    };

    PourChaque(b.TabPistes, b.NbPistes, segment);
    PourChaque(b.TabPastRondes, b.NbPastRondes, point);
    PourChaque(b.TabPastCarrees, b.NbPastCarrees, point);
    PourChaque(b.TabTrans, b.NbTrans, piece);
    PourChaque(b.TabDip, b.NbDip, piece);
    PourChaque(b.TabSubD, b.NbSubD, piece);
    PourChaque(b.TabSurfRect, b.NbSurfRect, rectangle);
    PourChaque(b.TabComp, b.NbComp, piece);
    PourChaque(b.TabCompR, b.NbCompR, piece);
    PourChaque(b.TabLignes, b.NbLignes, segment);
    PourChaque(b.TabLiaisons, b.NbLiaisons, [&](Connection& c) {
        // Each end by itself: a connection with one end inside is stretched.
        if (dedans(c.x1, c.y1))
            Ecrire(c.x1, c.y1, T(c.x1, c.y1), ecrit);
        if (dedans(c.x2, c.y2))
            Ecrire(c.x2, c.y2, T(c.x2, c.y2), ecrit);
    });
    PourChaque(b.TabRect, b.NbRect, [&](Rectangle& e) {
        if (dedans(e.x1, e.y1)) {
            EcrireCoinsOrdonnes(e, T(e.x1, e.y1), T(e.x2, e.y2), ecrit);
            // Rectangles also carry an orientation, which steps like that of a part.
            ecrit(e.orientation, OrientationTournee(e.orientation));
        }
    });
    PourChaque(b.TabCercles, b.NbCercles, point);
    PourChaque(b.TabTextes, b.NbTextes, [&](BoardText& t) {
        if (dedans(t.x, t.y)) {
            Ecrire(t.x, t.y, T(t.x, t.y), ecrit);
            // Only the anchor moves; the text turns through its angle.
            ecrit(t.angle, AngleTourne(t.angle));
        }
    });
    PourChaque(b.TabSurfTri, b.NbSurfTri, [&](CopperTriangle& t) {
        // The corners change roles so that the right angle (x1, y2) turns
        // onto the new right angle.
        if (dedans(t.x1, t.y1)) {
            const Point64 a = T(t.x2, t.y2), c = T(t.x1, t.y1);
            Ecrire(t.x1, t.y1, a, ecrit);
            Ecrire(t.x2, t.y2, c, ecrit);
        }
    });
    PourChaque(b.TabPolygones, b.NbPolygones, [&](Polygon& poly) {
        // Point 0 is not used. The count is clamped to 1..kPolygonPoints, so a count of 0 or 1
        // gives an empty range. If any point is inside, the whole polygon turns.
        const auto debut = poly.points.begin() + 1;
        const auto fin = poly.points.begin() + std::clamp<int>(poly.count, 1, kPolygonPoints);
        if (std::any_of(debut, fin, [&](const PolyPoint& pt) { return dedans(pt.x, pt.y); }))
            for (auto it = debut; it != fin; ++it)
                Ecrire(it->x, it->y, T(it->x, it->y), ecrit);
    });
}

// --- the mirrors ------------------------------------------------------------

struct Miroir {
    AxeSymetrie axe;
    int64_t somme;  // xmin + xmax, or ymin + ymax
    bool horizontale() const { return axe == AxeSymetrie::Horizontale; }
    // The mirrored coordinate of a point: x for the horizontal mirror.
    int64_t operator()(int64_t v) const { return somme - v; }
};

// Orientation pointing along the mirrored axis turned round: 37 and 39
// exchanged by the horizontal mirror, 38 and 40 by the vertical one.
int16_t OrientationRetournee(int16_t o, const Miroir& m)
{
    // Only the two orientations along the mirrored axis swap; the other two, and invalid values,
    // are kept.
    const int16_t a = m.horizontale() ? OrientLeft : OrientUp;
    const int16_t c = m.horizontale() ? OrientRight : OrientDown;
    return o == a ? c : o == c ? a : o;
}

// The anchor of a mirrored IC: pin 1 moves to the other row, the row
// spacing S away, so the pads land on the mirror images of the old ones.
template <class Ecrit>
void RetourneDIL(IcPart& c, const Miroir& m, Ecrit& ecrit)
{
    // Horizontal mirror in the 0..100 zone with OrientLeft, x 10 and spacing 30: x becomes 90, y
    // grows by 30 and the orientation becomes OrientRight.
    const int64_t s = c.rowSpacing;
    int64_t x = c.x, y = c.y;
    int16_t o = c.orientation;
    if (m.horizontale()) {
        x = m(x);
        switch (c.orientation) {
        case OrientLeft: o = OrientRight; y += s; break;
        case OrientUp: x += s; break;
        case OrientRight: o = OrientLeft; y -= s; break;
        case OrientDown: x -= s; break;
        default: break;
        }
    } else {
        y = m(y);
        switch (c.orientation) {
        case OrientLeft: y -= s; break;
        case OrientUp: o = OrientDown; x -= s; break;
        case OrientRight: y += s; break;
        case OrientDown: o = OrientUp; x += s; break;
        default: break;
        }
    }
    ecrit(c.x, x);
    ecrit(c.y, y);
    ecrit(c.orientation, o);
}

// The anchor of a mirrored text: the text keeps its angle, and its box,
// which lies on a known side of the anchor for each angle, lands on the
// mirror image of the old box.
template <class Ecrit>
void RetourneTexte(BoardText& t, const Miroir& m, const MesureTexte& mesure, double zoom, Ecrit& ecrit)
{
    // With no measure function the box counts as zero, and only the anchor's coordinate is
    // mirrored.
    const TextExtent e = mesure ? mesure(t.text, t.font, zoom * t.size, t.bold, t.italic) : TextExtent{};
    // The measure is in pixels at zoom, so dividing by zoom gives points. SymetrieZone makes sure
    // zoom is above 0.
    const double w = e.cx / zoom, h = e.cy / zoom;
    double decalage = 0;
    if (m.horizontale()) {
        switch (t.angle) {
        // At angle 0 the box runs right of the anchor. An anchor at x 30 with width 40 in the
        // 0..100 zone mirrors to 70 - 40 = 30, so the box 30..70 lands on its own image.
        case 0: decalage = -w; break;
        case 90: decalage = -h; break;
        case 180: decalage = w; break;
        case 270: decalage = h; break;
        default: break;
        }
        // Rounded to the nearest whole point, halves to even under the default rounding mode.
        ecrit(t.x, int64_t(std::nearbyint(double(m(t.x)) + decalage)));
    } else {
        switch (t.angle) {
        case 0: decalage = -h; break;
        case 90: decalage = w; break;
        case 180: decalage = h; break;
        case 270: decalage = -w; break;
        default: break;
        }
        ecrit(t.y, int64_t(std::nearbyint(double(m(t.y)) + decalage)));
    }
}

template <class Ecrit>
void Retourne(Board& b, const RectangleZone& r, const Miroir& m, const MesureTexte& mesure, double zoom,
              Ecrit& ecrit)
{
    auto dedans = [&](int64_t x, int64_t y) { return DansZone(r, x, y); };
    // Picks the field that the mirror changes: x for the horizontal mirror, y for the vertical
    // one.
    auto coord = [&](auto& x, auto& y) -> auto& { return m.horizontale() ? x : y; };
    auto segment = [&](auto& e) {
        if (dedans(e.x1, e.y1)) {
            auto& v1 = coord(e.x1, e.y1);
            auto& v2 = coord(e.x2, e.y2);
            // Only the first end is tested; both ends are mirrored.
            const int64_t a = m(v1), c = m(v2);
            ecrit(v1, a);
            ecrit(v2, c);
        }
    };
    auto point = [&](auto& e) {
        if (dedans(e.x, e.y)) {
            auto& v = coord(e.x, e.y);
            ecrit(v, m(v));
        }
    };
    auto piece = [&](auto& e) {
        if (dedans(e.x, e.y)) {
            auto& v = coord(e.x, e.y);
            ecrit(v, m(v));
            ecrit(e.orientation, OrientationRetournee(e.orientation, m));
        }
    };
    auto rectangle = [&](auto& e) {
        if (dedans(e.x1, e.y1)) {
            auto& v1 = coord(e.x1, e.y1);
            auto& v2 = coord(e.x2, e.y2);
            const int64_t a = m(v1), c = m(v2);
            // The mirror reverses order, e.g. x1 10 and x2 30 in the 0..100 zone give 90 and 70,
            // stored as 70 and 90.
            ecrit(v1, std::min(a, c));
            ecrit(v2, std::max(a, c));
        }
    };

    PourChaque(b.TabPistes, b.NbPistes, segment);
    PourChaque(b.TabPastRondes, b.NbPastRondes, point);
    PourChaque(b.TabPastCarrees, b.NbPastCarrees, point);
    PourChaque(b.TabTrans, b.NbTrans, piece);
    PourChaque(b.TabDip, b.NbDip, [&](IcPart& c) {
        if (dedans(c.x, c.y))
            RetourneDIL(c, m, ecrit);
    });
    PourChaque(b.TabSurfRect, b.NbSurfRect, rectangle);
    PourChaque(b.TabComp, b.NbComp, piece);
    PourChaque(b.TabCompR, b.NbCompR, piece);
    PourChaque(b.TabLignes, b.NbLignes, segment);
    // Here a connection is mirrored whole when its first end is inside, unlike the turn, which
    // tests each end on its own.
    PourChaque(b.TabLiaisons, b.NbLiaisons, segment);
    PourChaque(b.TabRect, b.NbRect, rectangle);
    PourChaque(b.TabCercles, b.NbCercles, point);
    PourChaque(b.TabTextes, b.NbTextes, [&](BoardText& t) {
        if (dedans(t.x, t.y))
            RetourneTexte(t, m, mesure, zoom, ecrit);
    });
    // Mirroring x1 and x2 carries the right angle (x1, y2) to its image.
    PourChaque(b.TabSurfTri, b.NbSurfTri, segment);
}

// The end of every zone operation run on a first release.
void ConsommeZone(Program& p)
{
    // Turns -1 back into 0, so the next drag of the zone tool draws a new zone.
    p.app.ZoneDefinie = static_cast<int16_t>(~p.app.ZoneDefinie);
}

}  // namespace

bool TourneZone(Board& b, const RectangleZone& r)
{
    return AppliqueDansBornes([&](auto& ecrit) { Tourne(b, r, ecrit); });
}

bool SymetrieZone(Board& b, const RectangleZone& r, AxeSymetrie axe, const MesureTexte& mesure, double zoom)
{
    // The sum is taken in 64 bits, so two large int32_t bounds cannot overflow.
    const Miroir m{axe, axe == AxeSymetrie::Horizontale ? int64_t(r.xmin) + r.xmax : int64_t(r.ymin) + r.ymax};
    // A zoom of 0 or less is taken as 1, so RetourneTexte never divides by it.
    const double z = zoom > 0 ? zoom : 1;
    return AppliqueDansBornes([&](auto& ecrit) { Retourne(b, r, m, mesure, z, ecrit); });
}

void TourneZone(Board& b, Program& p)
{
    // A refused turn still consumes the zone and redraws.
    TourneZone(b, p.zone.RectZone);
    ConsommeZone(p);
    Call(p.hooks.RetraceCircuit);
}

void SymetrieHZone(Board& b, Program& p, const MesureTexte& mesure)
{
    SymetrieZone(b, p.zone.RectZone, AxeSymetrie::Horizontale, mesure, p.view.Zoom);
    ConsommeZone(p);
    Call(p.hooks.RetraceCircuit);
}

void SymetrieVZone(Board& b, Program& p, const MesureTexte& mesure)
{
    SymetrieZone(b, p.zone.RectZone, AxeSymetrie::Verticale, mesure, p.view.Zoom);
    ConsommeZone(p);
    Call(p.hooks.RetraceCircuit);
}

}  // namespace pelkor
