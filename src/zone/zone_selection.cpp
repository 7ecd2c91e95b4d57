/*
 * Builds the zone list: for each kind in section order, the live records whose reference point
 * lies in the zone rectangle and whose face passes the kind's filter. Entry 0 of the list is a
 * placeholder, so NbSelection counts it and 1 means empty. The list carries the board's
 * renumbering stamp, and EntreesZone drops the list when the tables have been renumbered since it
 * was built.
 */
#include "zone/zone_selection.h"

#include <algorithm>
#include <type_traits>

#include "document/board.h"
#include "program/zone_state.h"
#include "zone/zone_common.h"

namespace pelkor {

namespace {

enum class Filtre { Aucun, Cuivre, Composant };

// How each kind is tested: discrete parts, ICs and D-sub connectors must
// lie strictly inside; copper and parts pass their face filter.
struct Regle {
    // By default the sides count as inside and any face passes; every kind that RegleDe does not
    // name keeps these defaults.
    bool strict = false;
    Filtre filtre = Filtre::Aucun;
};

Regle RegleDe(int16_t kind)
{
    switch (kind) {
    case ZonePiste:
    case ZoneSurfRect:
        return {false, Filtre::Cuivre};
    case ZonePastRonde:
    case ZonePastCarree:
        return {false, Filtre::Composant};
    case ZoneTrans:
    case ZoneDip:
    case ZoneSubD:
        return {true, Filtre::Composant};
    default:
        return {};
    }
}

// Example: with xmin 0, a part at x 0 is in the zone but not strictly inside it.
bool DansStrict(const RectangleZone& r, int64_t x, int64_t y)
{
    return r.xmin < x && x < r.xmax && r.ymin < y && y < r.ymax;
}

template <class Record>
bool FacePasse(const Record& r, Filtre filtre, int16_t vueFaces)
{
    // A record without a face field passes any filter.
    if constexpr (requires { r.face; }) {
        if (filtre == Filtre::Cuivre)
            return FiltreCuivre(r.face, vueFaces);
        if (filtre == Filtre::Composant)
            return FiltreComposant(r.face, vueFaces);
    }
    return true;
}

// The reference point: the first end or corner, or the position.
template <class Record>
bool PointDedans(const Record& r, const RectangleZone& z, bool strict)
{
    int64_t x, y;
    // Only the first end is tested, so a track with just its second end inside is not listed.
    if constexpr (requires { r.x1; }) {
        x = r.x1;
        y = r.y1;
    } else {
        x = r.x;
        y = r.y;
    }
    return strict ? DansStrict(z, x, y) : DansZone(z, x, y);
}

// A polygonal board edge is inside when one of its points is.
bool PointDedans(const Polygon& poly, const RectangleZone& z, bool)
{
    // Polygons ignore strict. Points 1 .. count-1 are tested, and none when count is 1 or less.
    const int fin = std::min<int>(poly.count, kPolygonPoints);
    for (int k = 1; k < fin; ++k)
        if (DansZone(z, poly.points[static_cast<size_t>(k)].x, poly.points[static_cast<size_t>(k)].y))
            return true;
    return false;
}

void VideListe(ZoneState& zone)
{
    // Keeps only the placeholder entry 0.
    zone.ListeZone.resize(1);
    zone.ListeZone[0] = ZoneEntry{};
    zone.NbSelection = 1;
}

}  // namespace

void SelectionZone(const Board& b, int16_t vueFaces, ZoneState& zone)
{
    VideListe(zone);
    zone.renumberingListe = b.renumbering;
    ForEachZoneSection(b, [&](int16_t kind, const auto& table, int32_t counter) {
        const Regle regle = RegleDe(kind);
        const int32_t n = std::min<int32_t>(counter, static_cast<int32_t>(table.size()));
        for (int32_t i = 1; i < n; ++i) {
            const auto& r = table[static_cast<size_t>(i)];
            if (!r.deleted && FacePasse(r, regle.filtre, vueFaces) && PointDedans(r, zone.RectZone, regle.strict)) {
                zone.ListeZone.push_back(ZoneEntry{kind, i});
                ++zone.NbSelection;
            }
        }
    });
}

std::span<const ZoneEntry> EntreesZone(ZoneState& zone, const Board& b)
{
    if (zone.renumberingListe != b.renumbering)
        VideListe(zone);
    // Example: NbSelection 4 with a list of 4 gives entries 1 .. 3. An NbSelection larger than the
    // list size is cut down to that size.
    const size_t n = std::clamp<size_t>(static_cast<size_t>(std::max(zone.NbSelection, 1)), 1, zone.ListeZone.size());
    return std::span<const ZoneEntry>(zone.ListeZone).subspan(1, n - 1);
}

void OublieZone(ZoneState& zone)
{
    zone.RectZone = {};
    VideListe(zone);
}

}  // namespace pelkor
