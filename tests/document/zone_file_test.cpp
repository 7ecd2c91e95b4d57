/*
 * Tests zone files, which save a listed subset of board elements relative to an origin and insert
 * them into a board at a point. ZoneFileText builds the text, and EcritureZone writes it to a
 * file. InsereZoneDepuis parses text and LectureFichierZone reads a file; both append the records
 * shifted to the insertion point, and InsereZoneDepuis returns the header line. ArrondiPointZone
 * snaps an origin to the grid. The tests cover the byte layout, unordered or stale lists, layouts
 * chosen by the header's digits, a leading byte order mark, and damaged or out-of-range input,
 * which must throw FileError and leave the board unchanged.
 */
#include "document/zone_file.h"

#include <gtest/gtest.h>

#include "doc_test_util.h"
#include "document/board_file.h"
#include "document/text_items.h"

namespace pelkor {
namespace {

using test::crlf;
using test::zoned;

// A count of 1 means an empty table, holding only its spare at index 0.
const std::string kOne = zoned(" 1 ");

// The zone list of the whole board, in the zone tool's listing order.
std::vector<ZoneEntry> everything(const Board& b)
{
    std::vector<ZoneEntry> list;
    auto add = [&](int16_t kind, int32_t counter) {
        // Counters are one past the last record and index 0 is the spare, so records run from 1 to
        // counter - 1.
        for (int32_t i = 1; i < counter; ++i)
            list.push_back({kind, i});
    };
    add(ZonePiste, b.NbPistes);
    add(ZonePastRonde, b.NbPastRondes);
    add(ZonePastCarree, b.NbPastCarrees);
    add(ZoneTrans, b.NbTrans);
    add(ZoneDip, b.NbDip);
    add(ZoneSubD, b.NbSubD);
    add(ZoneSurfRect, b.NbSurfRect);
    add(ZoneComp, b.NbComp);
    add(ZoneCompR, b.NbCompR);
    add(ZoneLigne, b.NbLignes);
    add(ZoneLiaison, b.NbLiaisons);
    add(ZoneCercle, b.NbCercles);
    add(ZoneTexte, b.NbTextes);
    add(ZoneRect, b.NbRect);
    add(ZoneSurfTri, b.NbSurfTri);
    add(ZonePolygone, b.NbPolygones);
    return list;
}

TEST(ZoneFile, EmptyListIsHeaderAndThreeCountLines)
{
    Board b = test::oneOfEach();
    // The three count lines hold 8, 6 and 2 counts, sixteen in all: one per zone kind listed in
    // everything().
    const std::string text = ZoneFileText(b, {}, 0, 0);
    EXPECT_EQ(text, crlf({"Parvelonix 2008", kOne + kOne + kOne + kOne + kOne + kOne + kOne + " 1 ",
                          kOne + kOne + kOne + kOne + kOne + " 1 ", kOne + " 1 "}));
    const std::string before = test::fingerprint(b);
    // Inserting a zone with no records must leave the board exactly as it was.
    InsereZoneDepuis(text, b, 100, 100, 4);
    EXPECT_EQ(test::fingerprint(b), before);
}

TEST(ZoneFile, RecordsAreRelativeToTheOriginAndInsertedAtThePoint)
{
    Board b;
    EffaceTout(b);
    AppendRecord(b.TabPistes, b.NbPistes, Track{100, 50, 120, 50, 2, 0});
    const std::vector<ZoneEntry> list{{ZonePiste, 1}};
    // The track (100,50)-(120,50) less the origin (100,40) becomes (0,10)-(20,10), followed by its
    // width 2 and face 0.
    const std::string text = ZoneFileText(b, list, 100, 40);
    EXPECT_TRUE(text.ends_with("\r\n 0  10  20  10  2  0 \r\n"));

    // The stored offsets are added to the insertion point: (0,10) at (200,200) gives (200,210).
    InsereZoneDepuis(text, b, 200, 200, 4);
    // The board already had one track, so the inserted one lands at index 2 and the counter
    // becomes 3.
    ASSERT_EQ(b.NbPistes, 3);
    const Track& t = b.TabPistes[2];
    EXPECT_EQ(t.x1, 200);
    EXPECT_EQ(t.y1, 210);
    EXPECT_EQ(t.x2, 220);
    EXPECT_EQ(t.y2, 210);
    EXPECT_EQ(b.TabPistes[3].x1, 0);  // zero spare
}

TEST(ZoneFile, OriginsOnGridOneRoundToFive)
{
    // With grid 1 a value goes to the nearest multiple of five, negatives included: 13 gives 15
    // and -3 gives -5. With any other grid step listed here the value is kept as is.
    const std::tuple<int32_t, int, int32_t> cases[] = {
        {13, 1, 15}, {7, 1, 5}, {22, 1, 20}, {-3, 1, -5}, {23, 1, 25}, {48, 1, 50},
        {-7, 1, -5}, {13, 5, 13}, {20, 10, 20}, {25 + 2, 1, 25}, {12, 1, 10}};
    for (auto [v, grid, expected] : cases)
        EXPECT_EQ(ArrondiPointZone(v, grid), expected) << v << " on grid " << grid;
}

TEST(ZoneFile, SavingThenInsertingAtTheOriginCopiesEveryListedElement)
{
    const auto dir = test::scratchFolder("zone-copy");
    Board b = test::oneOfEach();
    // Press at (13, 7) with grid 1: origin (15, 5).
    EcritureZone(dir / "z.zci", b, everything(b), 13, 7, 1);
    const std::string text = ReadFileBytes(dir / "z.zci");
    // The track stored at (10,20)-(30,20) less the origin (15,5) gives -5, 15, 15, 15.
    EXPECT_NE(text.find("\r\n-5  15  15  15  2  0 \r\n"), std::string::npos);  // the track
    EXPECT_TRUE(text.ends_with("\r\n 4 -15 -5 -5 -5 -5  5 \r\n"));  // the polygon, last
    // D-sub: five values; triangle: its face on a line of its own.
    EXPECT_NE(text.find("\r\n 385 -5  9  0  40 \r\n"), std::string::npos);
    // The triangle's stored values 5, 6, 7, 8 less the origin give -10, 1, -8, 3, with its face on
    // the next line.
    EXPECT_NE(text.find("\r\n-10  1 -8  3 \r\n 0 \r\n"), std::string::npos);

    const Board original = b;
    LectureFichierZone(dir / "z.zci", b, 15, 5, 4);
    // Every table goes from one record to two, so each counter goes from 2 to 3, except
    // ground-plane pads.
    ForEachTable(b, [&](auto& table, int32_t counter) {
        using R = typename std::decay_t<decltype(table)>::value_type;
        if constexpr (std::is_same_v<R, GroundPad>) {
            EXPECT_EQ(counter, 2);  // ground-plane pads are not in zones
        } else {
            EXPECT_EQ(counter, 3);
        }
    });
    // Every stored field is equal; the board-file round trip compares them.
    EXPECT_EQ(b.TabPistes[2].x1, original.TabPistes[1].x1);
    EXPECT_EQ(b.TabSubD[2].padRadius, 4);
    EXPECT_EQ(b.TabDip[2].smd, -1);
    EXPECT_EQ(b.TabTextes[2].text, original.TabTextes[1].text);
    EXPECT_EQ(b.TabTextes[2].size, 6.0f);
    EXPECT_EQ(b.TabPolygones[2].points[3].x, 10);
    EXPECT_EQ(b.TabSurfTri[2].y2, 8);
    EXPECT_EQ(b.TabLiaisons[2].y2, 40);
    EXPECT_EQ(b.TabRect[2].kind, 13);
}

TEST(ZoneFile, ListOutOfOrderOrStaleStillGivesAWellFormedFile)
{
    Board b = test::oneOfEach();
    std::vector<ZoneEntry> list = everything(b);
    std::reverse(list.begin(), list.end());
    list.push_back({ZonePiste, 7});      // past the end of its table
    list.push_back({ZoneTexte, 0});      // index 0 is never a record
    list.push_back({17, 1});             // no such kind
    // The writer orders records by its own kind order and skips entries that name no record, so
    // the output equals that of the full, ordered list.
    EXPECT_EQ(ZoneFileText(b, list, 0, 0), ZoneFileText(b, everything(b), 0, 0));
}

TEST(ZoneFile, OlderVersionsOmitWhatTheirDigitsSay)
{
    // "04": ICs of six values, D-subs and polygons present.
    const std::string v04 = crlf({"Parvelonix 2004", kOne + kOne + kOne + kOne + zoned(" 2 ") + kOne + kOne + " 1 ",
                                  kOne + kOne + kOne + kOne + kOne + " 1 ", zoned(" 2 ") + " 1 ",
                                  " 10  10  24  0  39  40 ", " 0  0  9  0  39 "});
    // "00": ICs of five values and no line 4; "19" at 12-13: no discrete part.
    const std::string v00 = crlf({"Parvelonix 1900", kOne + kOne + kOne + zoned(" 3 ") + zoned(" 2 ") + kOne + kOne + " 1 ",
                                  kOne + kOne + kOne + kOne + kOne + " 1 ", " 10  10  24  0  39 "});
    Board b;
    EffaceTout(b);
    // The IC at (10,10) lands at (110,10) and reads its row spacing, 40, from the sixth value. The
    // D-sub at (0,0) takes its pad radius, 6, from the argument.
    InsereZoneDepuis(v04, b, 100, 0, 6);
    ASSERT_EQ(b.NbDip, 2);
    EXPECT_EQ(b.TabDip[1].x, 110);
    EXPECT_EQ(b.TabDip[1].rowSpacing, 40);
    ASSERT_EQ(b.NbSubD, 2);
    EXPECT_EQ(b.TabSubD[1].x, 100);
    EXPECT_EQ(b.TabSubD[1].padRadius, 6);

    InsereZoneDepuis(v00, b, 0, 0, 4);
    ASSERT_EQ(b.NbDip, 3);
    // A five-value IC gives no row spacing, and the parsed IC comes out with 60.
    EXPECT_EQ(b.TabDip[2].rowSpacing, 60);
    // The count line gives discrete parts 3, but the version digits say none are stored, so none
    // are read and NbTrans stays 1.
    EXPECT_EQ(b.NbTrans, 1);
    EXPECT_EQ(b.NbSubD, 2);
}

TEST(ZoneFile, AByteOrderMarkIsSkippedAndTheFileReadAsUtf8)
{
    Board source = test::oneOfEach();
    const std::string file = ZoneFileText(source, everything(source), 0, 0);
    std::string utf8 = file;
    // The single byte after "4.7" is replaced with its two-byte UTF-8 form.
    utf8.replace(utf8.find("4.7\xB5"), 4, "4.7\xC2\xB5");
    Board plain, marked;
    EffaceTout(plain);
    EffaceTout(marked);
    EXPECT_EQ(InsereZoneDepuis(file, plain, 0, 0, 4), "Parvelonix 2008");
    // With the mark in front, the text is decoded as UTF-8, so both inputs must build identical
    // boards.
    EXPECT_EQ(InsereZoneDepuis("\xEF\xBB\xBF" + utf8, marked, 0, 0, 4), "Parvelonix 2008");
    EXPECT_EQ(test::fingerprint(marked), test::fingerprint(plain)) << "the same zone, not an older version";
}

TEST(ZoneFile, DamagedOrUnfittingFilesLeaveTheBoardUnchanged)
{
    Board source = test::oneOfEach();
    const std::string good = ZoneFileText(source, everything(source), 0, 0);
    Board b = test::oneOfEach();
    const std::string before = test::fingerprint(b);
    auto refused = [&](const std::string& bytes, int32_t dx, const std::string& what) {
        EXPECT_THROW(InsereZoneDepuis(bytes, b, dx, 0, 4), FileError) << what;
        EXPECT_EQ(test::fingerprint(b), before) << what;
    };
    // Each prefix ending after a complete line, short of the whole file, must be rejected without
    // inserting anything.
    for (size_t end = good.find("\r\n"); end + 2 < good.size(); end = good.find("\r\n", end + 2))
        refused(good.substr(0, end + 2), 0, "truncated at " + std::to_string(end + 2));
    // A shift of 32762 pushes a connection end beyond what its 16-bit fields hold.
    refused(good, 32767 - 5, "a connection end pushed past 16 bits");
    refused(good, INT32_MAX, "a coordinate pushed past 32 bits");
    std::string huge = good;
    // The first count of 2 is replaced with a count far too large to read.
    huge.replace(huge.find(zoned(" 2 ")), 14, zoned(" 99999999 "));
    refused(huge, 0, "a huge count");
    std::string zero = good;
    zero.replace(zero.find(zoned(" 2 ")), 14, zoned("-1 "));
    refused(zero, 0, "a negative count");
}

TEST(ZoneFile, TextsFarFromTheOriginCannotBeSaved)
{
    Board b = test::oneOfEach();
    b.TabTextes[1].x = 40000;
    // A text 40000 from the origin is refused. With the origin at 39000 the same text is only 1000
    // away and saves.
    EXPECT_THROW(ZoneFileText(b, everything(b), 0, 0), FileError);
    const std::vector<ZoneEntry> text{{ZoneTexte, 1}};
    EXPECT_NO_THROW(ZoneFileText(b, text, 39000, 0));
}

}  // namespace
}  // namespace pelkor
