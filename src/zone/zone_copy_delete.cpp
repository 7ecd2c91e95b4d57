/*
 * Copies and deletes the records named by the zone list. A copy goes through AppliqueDansBornes in
 * two passes: a checking pass builds each moved copy but appends nothing, and then, only if every
 * moved value fits its field, a writing pass appends the copies. Deleting only marks records;
 * SuppressionZone forgets the list before the tables are compacted.
 */
#include "zone/zone_copy_delete.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "document/compaction.h"
#include "program/program.h"
#include "zone/zone_common.h"
#include "zone/zone_selection.h"

namespace pelkor {

namespace {

// Indexed by kind, so slot 0 is never filled.
constexpr size_t kGenres = 17;  // CodeZone 1 .. 16

// The counters as they were before the first copy: the copies appended
// during the pass are never copied again.
std::array<int32_t, kGenres> CompteursAvant(const Board& b)
{
    std::array<int32_t, kGenres> n{};
    // A copy appended during the writing pass gets an index at or past this old counter, so it
    // fails the index < counter test of RecordVivant and is not copied again.
    ForEachZoneSection(b, [&](int16_t kind, const auto&, int32_t counter) { n[static_cast<size_t>(kind)] = counter; });
    return n;
}

bool CopieVoulue(int16_t kind, const ChoixCopie& choix)
{
    switch (kind) {
    case ZonePiste: return choix.totale || choix.pistes;
    case ZonePastRonde:
    case ZonePastCarree: return choix.totale || choix.pastilles;
    case ZoneDip: return choix.totale || choix.dil;
    // Any other kind is copied only by a total copy, and only when it lies between ZonePiste's
    // neighbours ZoneSurfRect and ZonePolygone.
    default: return choix.totale && kind >= ZoneSurfRect && kind <= ZonePolygone;
    }
}

// The copy of one record: moved, and without what belongs to its source
// alone (linked label, routing state, net).
template <class Record, class Ecrit>
Record Copie(const Record& source, int64_t dx, int64_t dy, Ecrit& ecrit)
{
    Record r = source;
    // Two-point records move both ends and the others their one position. In the checking pass the
    // writer stores nothing, so the copy keeps its source coordinates, and it is never appended.
    if constexpr (requires { r.x1; }) {
        ecrit(r.x1, r.x1 + dx);
        ecrit(r.y1, r.y1 + dy);
        ecrit(r.x2, r.x2 + dx);
        ecrit(r.y2, r.y2 + dy);
    } else {
        ecrit(r.x, r.x + dx);
        ecrit(r.y, r.y + dy);
    }
    if constexpr (requires { r.linkedLabel; })
        r.linkedLabel = 0;
    if constexpr (std::is_same_v<Record, Rectangle>)
        r.face = 0;
    if constexpr (std::is_same_v<Record, Connection>) {
        r.state = 0;
        r.net = 0;
    }
    return r;
}

template <class Ecrit>
Polygon Copie(const Polygon& source, int64_t dx, int64_t dy, Ecrit& ecrit)
{
    // Starts from a default polygon: only the points and the count are taken from the source.
    Polygon r;
    // Points 1 .. count-1 are moved. A count of 1 or less copies no point, yet the count is kept
    // as it was.
    const int fin = std::clamp<int>(source.count, 1, kPolygonPoints);
    for (int k = 1; k < fin; ++k) {
        const PolyPoint& pt = source.points[static_cast<size_t>(k)];
        ecrit(r.points[static_cast<size_t>(k)].x, pt.x + dx);
        ecrit(r.points[static_cast<size_t>(k)].y, pt.y + dy);
    }
    r.count = source.count;
    return r;
}

template <class Ecrit>
void CopieListe(Board& b, std::span<const ZoneEntry> entrees, const ChoixCopie& choix, int64_t dx, int64_t dy,
                Ecrit& ecrit)
{
    const std::array<int32_t, kGenres> avant = CompteursAvant(b);
    for (const ZoneEntry& e : entrees) {
        if (!CopieVoulue(e.kind, choix))
            continue;
        ForEachZoneSection(b, [&](int16_t kind, auto& table, int32_t& counter) {
            // Each entry visits every section, and only the section of its own kind acts on it.
            if (kind != e.kind || !RecordVivant(table, avant[static_cast<size_t>(kind)], e.index))
                return;
            // Taken by value: the append may move the table.
            const auto copie = Copie(table[static_cast<size_t>(e.index)], dx, dy, ecrit);
            // Only the writing pass appends, so the checking pass leaves the tables and counters
            // as they were.
            if constexpr (Ecrit::ecrit)
                AppendRecord(table, counter, copie);
        });
    }
}

bool EffacementVoulu(int16_t kind, const ChoixEffacement& choix)
{
    // A total erase takes every kind from ZonePiste to ZonePolygone. Otherwise the five boxes
    // choose, and every other kind is kept.
    if (choix.totale)
        return kind >= ZonePiste && kind <= ZonePolygone;
    switch (kind) {
    case ZonePiste: return choix.cases[0];
    case ZonePastRonde:
    case ZonePastCarree: return choix.cases[1];
    case ZoneDip: return choix.cases[2];
    case ZoneLiaison: return choix.cases[3];
    case ZoneTexte: return choix.cases[4];
    default: return false;
    }
}

}  // namespace

bool CopieEntrees(Board& b, std::span<const ZoneEntry> entrees, const ChoixCopie& choix, int32_t dx, int32_t dy)
{
    return AppliqueDansBornes([&](auto& ecrit) { CopieListe(b, entrees, choix, dx, dy, ecrit); });
}

void CopieZone(Board& b, Program& p)
{
    ZoneState& z = p.zone;
    z.DeplacementX = p.placement.XSouris - p.placement.XClic;
    z.DeplacementY = p.placement.YSouris - p.placement.YClic;
    Call(z.hooks.MontreCopi, z.copi);
    // Copies unless the dialog returns -1, and redraws either way. CopieTotale -1 means a total
    // copy.
    if (z.copi.ResultatCopie != -1) {
        const ChoixCopie choix{z.copi.CopieTotale == -1, z.copi.cases[0], z.copi.cases[1], z.copi.cases[2]};
        CopieEntrees(b, EntreesZone(z, b), choix, z.DeplacementX, z.DeplacementY);
    }
    Call(p.hooks.RetraceCircuit);
}

ChoixEffacement ChoixDepuis(const EffacementState& dialogue)
{
    return ChoixEffacement{dialogue.EffacementTotal == -1, dialogue.cases};
}

void EffaceZone(Board& b, std::span<const ZoneEntry> entrees, const ChoixEffacement& choix)
{
    for (const ZoneEntry& e : entrees) {
        if (!EffacementVoulu(e.kind, choix))
            continue;
        ForEachZoneSection(b, [&](int16_t kind, auto& table, int32_t counter) {
            // The live counter is used here, because erasing appends nothing.
            if (kind == e.kind && RecordVivant(table, counter, e.index))
                MarqueEfface(table[static_cast<size_t>(e.index)]);
        });
    }
}

void SuppressionZone(Board& b, Program& p, BoardScreen&)
{
    Call(p.app.fileHooks.MontreEffacement);
    // Records are marked only when the dialog returns 0. The zone is forgotten and the tables are
    // compacted whatever the dialog returns.
    if (p.app.effacement.ResultatEffacement == 0)
        EffaceZone(b, EntreesZone(p.zone, b), ChoixDepuis(p.app.effacement));
    // Done before the compaction, which renumbers the tables and would leave the list's indices
    // naming other records.
    OublieZone(p.zone);
    CompacteTableaux(b);
    Call(p.hooks.RetraceCircuit);
    p.app.ZoneDefinie = 0;
}

}  // namespace pelkor
