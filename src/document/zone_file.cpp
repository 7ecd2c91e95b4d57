/*
 * Writes chosen elements of a board to a zone file relative to an origin, and reads such a file
 * back by appending its elements to a board, moved by a displacement. When writing, the zone list
 * is grouped per kind and checked against the live table ranges; then the count lines and the
 * records follow in ForEachZoneSection order. When reading, characters of the header decide which
 * optional count line and record columns the file has. The counts fill a scratch board, which is
 * sized after a budget check, read and adjusted. The board receives its records only after all of
 * that succeeds.
 */
#include "document/zone_file.h"

#include <array>
#include <cmath>

#include "document/record_io.h"
#include "document/text_items.h"
#include "document/board_file.h"

namespace pelkor {

using detail::Layout;
using detail::RecordReader;
using detail::RecordWriter;

namespace {

// Zone files carry no D-sub pad radius, so readers must supply it, and triangle faces sit on their
// own line.
Layout zoneLayout()
{
    Layout lay;
    lay.subDRadius = false;
    lay.triangleFaceOwnLine = true;
    return lay;
}

constexpr int kZoneKinds = 16;

struct VersionTests {
    bool line4, parts, spacing, function;
};

// pairAt(pos) takes the two characters that start at 1-based position pos. It gives an empty view
// when the header is shorter than pos, and a single character when the header ends at pos.
// Characters 14-15 are compared as the version and 12-13 for parts. The version test for spacing
// compares strings: "01" passes, while an empty view or "0" does not.
VersionTests versionTests(std::string_view header)
{
    const auto pairAt = [&](size_t pos) {
        return header.size() < pos ? std::string_view{} : header.substr(pos - 1, 2);
    };
    const auto version = pairAt(14);
    VersionTests t{};
    t.line4 = version == "08" || version == "04";
    t.parts = pairAt(12) == "20";
    t.spacing = version > std::string_view("00");
    t.function = version == "08";
    return t;
}

// Record 0 is skipped and fromCounter is one past the last record, so a counter of 1 appends
// nothing.
template <class R>
void appendAll(std::vector<R>& to, int32_t& counter, const std::vector<R>& from, int32_t fromCounter)
{
    for (int32_t i = 1; i < fromCounter; ++i)
        AppendRecord(to, counter, from[static_cast<size_t>(i)]);
}

}  // namespace

// Rounds to the nearest multiple of 5: 13 gives 2.6, then 3, then 15; -12 gives -2.4, then -2,
// then -10.
int32_t ArrondiPointZone(int32_t v, int pasGrille)
{
    if (pasGrille != 1)
        return v;
    return static_cast<int32_t>(std::nearbyint(v / 5.0)) * 5;
}

std::string ZoneFileText(const Board& b, std::span<const ZoneEntry> entries, int32_t originX, int32_t originY)
{
    // Entries per kind in list order, checked against the tables so that a
    // list left stale by a renumbering cannot read past a table's end.
    std::array<std::vector<int32_t>, kZoneKinds + 1> perKind;
    // An entry listed twice is kept twice and so written twice; indices outside 1 to counter - 1
    // are dropped.
    ForEachZoneSection(b, [&](int16_t kind, const auto&, int32_t counter) {
        for (const ZoneEntry& e : entries)
            if (e.kind == kind && e.index >= 1 && e.index < counter)
                perKind[static_cast<size_t>(kind)].push_back(e.index);
    });
    // The file's counts are one more than the number of records, so a kind with 3 entries writes 4
    // and an empty kind writes 1.
    auto count = [&](int16_t kind) { return static_cast<int64_t>(perKind[static_cast<size_t>(kind)].size()) + 1; };

    ItemWriter out(4096);
    out.textLine(kEnteteCourant);
    // The order of these three count lines differs from the section order and must match the order
    // in which insereZone reads the counts.
    out.countLine({count(ZonePiste), count(ZonePastRonde), count(ZonePastCarree), count(ZoneTrans),
                   count(ZoneDip), count(ZoneSurfRect), count(ZoneComp), count(ZoneCompR)});
    out.countLine({count(ZoneLigne), count(ZoneCercle), count(ZoneRect), count(ZoneTexte), count(ZoneSurfTri),
                   count(ZoneLiaison)});
    out.countLine({count(ZoneSubD), count(ZonePolygone)});

    const Layout lay = zoneLayout();
    RecordWriter w(out, originX, originY);
    // Records go out section by section, and within a kind in zone-list order.
    ForEachZoneSection(b, [&](int16_t kind, const auto& table, int32_t) {
        for (int32_t index : perKind[static_cast<size_t>(kind)])
            detail::io(w, table[static_cast<size_t>(index)], lay);
    });
    return out.take();
}

void EcritureZone(const std::filesystem::path& path, const Board& board, std::span<const ZoneEntry> entries,
                  int32_t xClic, int32_t yClic, int pasGrille)
{
    // The origin is rounded only when the grid step is 1.
    const std::string text =
        ZoneFileText(board, entries, ArrondiPointZone(xClic, pasGrille), ArrondiPointZone(yClic, pasGrille));
    // This uses the default Flushed durability, since the user keeps zone files.
    WriteFileReplacing(path, text);
}

namespace {

std::string insereZone(std::string_view bytes, Board& board, int32_t deplacementX, int32_t deplacementY,
                       int16_t rayonSubD)
{
    ItemReader in(bytes);
    std::string header = in.text();
    // The tests count characters, which are bytes of the code page.
    const VersionTests t = versionTests(Utf8ToCp1252(header));

    // The file's counts go into the counters of a scratch board that only
    // holds the zone; it is appended to the board once all of it is read.
    Board zone;
    zone.NbPistes = in.counter();
    zone.NbPastRondes = in.counter();
    zone.NbPastCarrees = in.counter();
    zone.NbTrans = in.counter();
    // When the parts test fails, the count is read but set to 1, so no Trans records are read.
    if (!t.parts)
        zone.NbTrans = 1;  // counted, but the layout has no such records
    zone.NbDip = in.counter();
    zone.NbSurfRect = in.counter();
    zone.NbComp = in.counter();
    zone.NbCompR = in.counter();
    zone.NbLignes = in.counter();
    zone.NbCercles = in.counter();
    zone.NbRect = in.counter();
    zone.NbTextes = in.counter();
    zone.NbSurfTri = in.counter();
    zone.NbLiaisons = in.counter();
    // Without the fourth count line, the D-sub and polygon tables stay empty.
    zone.NbSubD = t.line4 ? in.counter() : 1;
    zone.NbPolygones = t.line4 ? in.counter() : 1;
    // Zone files carry no ground pads; a counter of 1 keeps that table empty.
    zone.NbPastMasse = 1;

    Layout lay = zoneLayout();
    lay.dipSpacing = t.spacing;
    lay.dipFunction = t.function;

    detail::SizeBudget budget(in);
    ForEachZoneSection(zone, [&](int16_t, auto& table, int32_t counter) {
        using R = typename std::decay_t<decltype(table)>::value_type;
        budget.add<R>(counter, lay);
    });
    budget.check();
    // Every table of the scratch board is sized, including those no zone section reads.
    ForEachTable(zone, [](auto& table, int32_t counter) { detail::sizeTable(table, counter); });

    RecordReader r(in, deplacementX, deplacementY);
    ForEachZoneSection(zone, [&](int16_t, auto& table, int32_t counter) { detail::readTable(r, table, counter, lay); });

    // Without a spacing column, row spacing is derived from the pin count: 22 pins or fewer give
    // 30, so a 24-pin DIP gets 60.
    for (int32_t i = 1; i < zone.NbDip; ++i)
        if (!t.spacing)
            zone.TabDip[i].rowSpacing = zone.TabDip[i].pins <= 22 ? 30 : 60;
    for (int32_t i = 1; i < zone.NbSubD; ++i)
        zone.TabSubD[i].padRadius = rayonSubD;

    // Appending starts only after the whole file has been read, so a read error earlier leaves the
    // board as it was.
    appendAll(board.TabPistes, board.NbPistes, zone.TabPistes, zone.NbPistes);
    appendAll(board.TabPastRondes, board.NbPastRondes, zone.TabPastRondes, zone.NbPastRondes);
    appendAll(board.TabPastCarrees, board.NbPastCarrees, zone.TabPastCarrees, zone.NbPastCarrees);
    appendAll(board.TabTrans, board.NbTrans, zone.TabTrans, zone.NbTrans);
    appendAll(board.TabDip, board.NbDip, zone.TabDip, zone.NbDip);
    appendAll(board.TabSubD, board.NbSubD, zone.TabSubD, zone.NbSubD);
    appendAll(board.TabSurfRect, board.NbSurfRect, zone.TabSurfRect, zone.NbSurfRect);
    appendAll(board.TabComp, board.NbComp, zone.TabComp, zone.NbComp);
    appendAll(board.TabCompR, board.NbCompR, zone.TabCompR, zone.NbCompR);
    appendAll(board.TabLignes, board.NbLignes, zone.TabLignes, zone.NbLignes);
    appendAll(board.TabLiaisons, board.NbLiaisons, zone.TabLiaisons, zone.NbLiaisons);
    appendAll(board.TabCercles, board.NbCercles, zone.TabCercles, zone.NbCercles);
    appendAll(board.TabTextes, board.NbTextes, zone.TabTextes, zone.NbTextes);
    appendAll(board.TabRect, board.NbRect, zone.TabRect, zone.NbRect);
    appendAll(board.TabSurfTri, board.NbSurfTri, zone.TabSurfTri, zone.NbSurfTri);
    appendAll(board.TabPolygones, board.NbPolygones, zone.TabPolygones, zone.NbPolygones);
    return header;
}

}  // namespace

std::string InsereZoneDepuis(std::string_view bytes, Board& board, int32_t deplacementX, int32_t deplacementY,
                             int16_t rayonSubD)
{
    // The insert runs inside ReportingMemoryFailure.
    return ReportingMemoryFailure([&] { return insereZone(bytes, board, deplacementX, deplacementY, rayonSubD); });
}

std::string LectureFichierZone(const std::filesystem::path& path, Board& board, int32_t deplacementX,
                               int32_t deplacementY, int16_t rayonSubD)
{
    // The whole file is read into memory and then goes through the same path as bytes given
    // directly.
    return InsereZoneDepuis(ReadFileBytes(path), board, deplacementX, deplacementY, rayonSubD);
}

}  // namespace pelkor
