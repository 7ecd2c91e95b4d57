/*
 * Writes and reads the board file. Writing emits the current header, five count lines and then
 * every record section through forEachFileSection. Reading takes the header first, turns
 * characters 12 to 15 into HeaderTests flags, reads the count lines those flags say are present,
 * checks the announced size, sizes and fills every table, then patches fields that older layouts
 * lack. LectureCircuitDepuis tries the current layout and, when the header has one, a retry
 * variant, each into a fresh Board that replaces the caller's only after a complete read.
 */
#include "document/board_file.h"

#include <array>

#include "document/record_io.h"
#include "document/text_items.h"

namespace pelkor {

using detail::Layout;
using detail::RecordReader;
using detail::RecordWriter;

namespace {

// Two characters of the header at a 1-based position, fewer near its end.
std::string_view headerPair(std::string_view header, size_t position)
{
    // A header of exactly `position` characters yields a single character here.
    if (header.size() < position)
        return {};
    return header.substr(position - 1, 2);
}

bool pairIsOneOf(std::string_view pair, std::initializer_list<std::string_view> candidates)
{
    for (auto c : candidates)
        if (pair == c)
            return true;
    return false;
}

bool charAt(std::string_view header, size_t position, char c)
{
    // False for a header shorter than `position`, so short headers fail every test instead of
    // indexing past the end.
    return header.size() >= position && header[position - 1] == c;
}

struct HeaderTests {
    bool parts, connections, subD, spacing, numbering, function;
};

// The tests nest: a pair that sets subD also sets spacing and numbering. For example, "02" at 14
// sets spacing and numbering but not subD. The function test needs relectureCi 0, so the retry
// read drops the IC function lines.
HeaderTests headerTests(std::string_view header, int relectureCi)
{
    const auto years = headerPair(header, 12);
    const auto version = headerPair(header, 14);
    HeaderTests t{};
    t.parts = pairIsOneOf(years, {"99", "20"});
    t.connections = charAt(header, 13, '8') || pairIsOneOf(years, {"20", "99"}) || charAt(header, 12, '8');
    t.subD = pairIsOneOf(version, {"08", "04"});
    t.spacing = pairIsOneOf(version, {"08", "04", "02"});
    t.numbering = pairIsOneOf(version, {"08", "04", "02", "01"});
    t.function = version == "08" && relectureCi == 0;
    return t;
}

// Older layouts numbered some discrete kinds differently.
int16_t renumberedTransKind(int16_t kind)
{
    struct Change { int16_t from, to; };
    // Swaps kinds 6 and 7 and moves 8 to 20 and 9 to 21. For example, kind 8 becomes 20, and kind
    // 5 is returned unchanged.
    static constexpr std::array<Change, 4> kChanges{{{6, 7}, {7, 6}, {8, 20}, {9, 21}}};
    for (const auto& c : kChanges)
        if (c.from == kind)
            return c.to;
    return kind;
}

// Each flag says whether that record section carries the optional field. Three fields follow subD,
// and the rectangle kind follows parts.
Layout readLayout(const HeaderTests& t)
{
    Layout lay;
    lay.dipSpacing = t.spacing;
    lay.dipFunction = t.function;
    lay.compSizeIndex = t.subD;
    lay.compRVariant = t.subD;
    lay.circleKind = t.subD;
    lay.rectKind = t.parts;
    return lay;
}

// Fills what older layouts do not carry.
void applyLegacyDefaults(Board& b, const HeaderTests& t)
{
    for (int32_t i = 1; i < b.NbTrans; ++i)
        if (!t.numbering)
            b.TabTrans[i].kind = renumberedTransKind(b.TabTrans[i].kind);
    if (!t.spacing)
        for (int32_t i = 1; i < b.NbDip; ++i)
            b.TabDip[i].rowSpacing = b.TabDip[i].pins <= 22 ? 30 : 60;
    if (!t.subD)
        // Layouts without circle kinds had silkscreen circles only.
        for (int32_t i = 1; i < b.NbCercles; ++i)
            b.TabCercles[i].kind = CircleSilkscreen;
    if (!t.parts)
        for (int32_t i = 1; i < b.NbRect; ++i) {
            // Layouts without rectangle kinds get silkscreen outlines facing right.
            b.TabRect[i].kind = RectSilkscreen;
            b.TabRect[i].orientation = OrientRight;
        }
}

int16_t readSetting(ItemReader& in)
{
    return in.int16();
}

// Records of a kind the oldest layouts kept; four numbers each, discarded.
void skipObsoleteRecords(ItemReader& in, int32_t count)
{
    // The count follows the counter rule, so count - 1 records are skipped and a count of 1 reads
    // nothing.
    for (int32_t i = 1; i < count; ++i)
        for (int k = 0; k < 4; ++k)
            in.int32();
}

}  // namespace

std::string BoardFileText(const Board& b, const BoardSettings& s)
{
    ItemWriter out(64 * 1024);
    out.textLine(kEnteteCourant);
    // The current header passes every test, so these lines hold exactly the counts and settings
    // the reader expects, in its order, with no obsolete count.
    out.countLine({b.NbPistes, b.NbPastRondes, b.NbPastCarrees, b.NbTrans, b.NbDip, b.NbSurfRect});
    out.countLine({b.NbComp, b.NbCompR, b.NbTextes});
    out.countLine({b.NbLignes, b.NbCercles, b.NbRect, b.NbPastMasse, s.PasGrille});
    out.countLine({b.NbSurfTri, s.ParamReserve, s.XPastDIL, s.YPastDIL, b.NbLiaisons});
    out.countLine({b.NbSubD, b.NbPolygones});

    const Layout lay;
    RecordWriter w(out);
    detail::forEachFileSection(b, [&](const auto& table, int32_t counter) { detail::writeTable(w, table, counter, lay); });
    return out.take();
}

void EcritureCircuit(const std::filesystem::path& path, const Board& board, const BoardSettings& settings)
{
    WriteFileReplacing(path, BoardFileText(board, settings));
}

void ParseBoardFile(std::string_view bytes, int relectureCi, Board& b, BoardSettings& s, BoardFileInfo& info)
{
    ItemReader in(bytes);
    // The header comes first because every later count and section depends on its tests.
    info.EnteteFichier = in.text();
    // The tests count characters, which are bytes of the code page.
    const HeaderTests t = headerTests(Utf8ToCp1252(info.EnteteFichier), relectureCi);

    // Count lines.
    b.NbPistes = in.counter();
    b.NbPastRondes = in.counter();
    b.NbPastCarrees = in.counter();
    // Without the parts test the file has no discrete-part count, and the table stays empty.
    b.NbTrans = t.parts ? in.counter() : 1;
    b.NbDip = in.counter();
    b.NbSurfRect = in.counter();
    b.NbComp = in.counter();
    b.NbCompR = in.counter();
    // The obsolete count is present only when the parts test fails. A count of 1 skips nothing.
    const int32_t obsoleteCount = t.parts ? 1 : in.counter();
    b.NbTextes = in.counter();
    b.NbLignes = in.counter();
    b.NbCercles = in.counter();
    b.NbRect = in.counter();
    b.NbPastMasse = in.counter();
    s.PasGrille = readSetting(in);
    // A grid step below 1 is rejected at once.
    if (s.PasGrille < 1)
        in.fail("Invalid grid step " + std::to_string(s.PasGrille));
    b.NbSurfTri = in.counter();
    s.ParamReserve = readSetting(in);
    s.XPastDIL = readSetting(in);
    s.YPastDIL = readSetting(in);
    b.NbLiaisons = t.connections ? in.counter() : 1;
    b.NbSubD = t.subD ? in.counter() : 1;
    b.NbPolygones = t.subD ? in.counter() : 1;

    const Layout lay = readLayout(t);
    // Totals what the counts announce, including four numbers per obsolete record, and checks it
    // before any table is sized by those counts.
    detail::SizeBudget budget(in);
    budget.addNumbers(obsoleteCount, 4);
    detail::forEachFileSection(b, [&](auto& table, int32_t counter) {
        using R = typename std::decay_t<decltype(table)>::value_type;
        budget.add<R>(counter, lay);
    });
    budget.check();

    // Every table is grown to hold records 0..counter before the records are read into it.
    ForEachTable(b, [](auto& table, int32_t counter) { detail::sizeTable(table, counter); });

    RecordReader r(in);
    detail::forEachFileSection(b, [&](auto& table, int32_t counter) {
        using R = typename std::decay_t<decltype(table)>::value_type;
        // The obsolete records are read away just before the line section.
        if constexpr (std::is_same_v<R, SilkLine>)
            skipObsoleteRecords(in, obsoleteCount);  // they sat just before the lines
        detail::readTable(r, table, counter, lay);
    });

    // The variant is tried only after the current layout failed; a file it
    // leaves items of is not of that layout.
    if (relectureCi != 0 && !in.atEndIgnoringBlanks())
        in.fail("The file holds more items than its counts announce");

    // Runs after all records are read, because it overwrites fields those layouts left at zero.
    applyLegacyDefaults(b, t);
    info.connectionSection = t.connections;
    info.retryLayout = relectureCi != 0;
}

// Only the current header has a second layout: the one whose ICs lack the
// function and SMD lines.
bool hasRetryLayout(std::string_view bytes)
{
    try {
        ItemReader probe(bytes);
        // Only the header is read. A header that cannot be read gives one attempt, and that
        // attempt reports the error.
        return headerTests(Utf8ToCp1252(probe.text()), 0).function;
    } catch (const FileError&) {
        return false;
    }
}

BoardFileInfo LectureCircuitDepuis(std::string_view bytes, Board& board, BoardSettings& settings)
{
    // A second attempt is made only when the header passes the function test.
    const int attempts = hasRetryLayout(bytes) ? 2 : 1;
    std::string firstError;
    for (int relecture = 0; relecture < attempts; ++relecture) {
        // A fresh board for each attempt means a failed attempt never touches the caller's board
        // or settings.
        Board fresh;
        BoardSettings freshSettings;
        BoardFileInfo info;
        try {
            ReportingMemoryFailure([&] { ParseBoardFile(bytes, relecture, fresh, freshSettings, info); });
        } catch (const FileError& e) {
            // Only the first attempt's message is kept. A failure of the retry is dropped in
            // favour of it.
            if (relecture == 0)
                firstError = e.what();
            continue;
        }
        // A fresh Board has its own renumbering value. Setting it past the caller's value makes
        // every holder of old indices see them as stale.
        fresh.renumbering = board.renumbering + 1;
        board = std::move(fresh);
        settings = freshSettings;
        return info;
    }
    throw FileError(firstError);
}

BoardFileInfo LectureCircuit(const std::filesystem::path& path, Board& board, BoardSettings& settings)
{
    return LectureCircuitDepuis(ReadFileBytes(path), board, settings);
}

}  // namespace pelkor
