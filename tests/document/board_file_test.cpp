/*
 * These tests check the board file reader and writer. BoardFileText turns a Board and its
 * BoardSettings into the file's bytes, LectureCircuitDepuis parses bytes back into both, and
 * EcritureCircuit and LectureCircuit do the same through a path on disk. Expected files are built
 * by hand from zoned count values and crlf lines. The cases cover empty and full boards, rounding,
 * values that cannot be stored, every older header layout, the retry layout, damaged input that
 * must leave the board untouched, a memory bound, and text encodings.
 */
#include "document/board_file.h"

#include <gtest/gtest.h>

#include "doc_test_util.h"
#include "document/text_items.h"

namespace pelkor {
namespace {

using test::crlf;
using test::zoned;

// zoned pads a value to its print zone. The last value on each count line is written bare, as in
// the literals below.
const std::string kOne = zoned(" 1 ");
const std::string kTwo = zoned(" 2 ");
const std::string kThree = zoned(" 3 ");

// All counts are 1 because tables are filled from index 1: one more than the record count, so 1
// means empty. 10 is the grid step.
std::string emptyBoardFile()
{
    return crlf({"Parvelonix 2008",
                 kOne + kOne + kOne + kOne + kOne + " 1 ",
                 kOne + kOne + " 1 ",
                 kOne + kOne + kOne + kOne + " 10 ",
                 kOne + kThree + kThree + kThree + " 1 ",
                 kOne + " 1 "});
}

// The bytes of test::oneOfEach: each count 2, meaning one record of each kind, then one record per
// kind in file order.
std::string oneOfEachFile()
{
    return crlf({"Parvelonix 2008",
                 kTwo + kTwo + kTwo + kTwo + kTwo + " 2 ",
                 kTwo + kTwo + " 2 ",
                 kTwo + kTwo + kTwo + kTwo + " 10 ",
                 kTwo + kThree + kThree + kThree + " 2 ",
                 kTwo + " 2 ",
                 " 10  20  30  20  2  0 ",
                 " 100 -50  6  1 ",
                 " 0  0  5  0 ",
                 " 200  100  4  0  38 ",
                 " 300  300  14  1  39  30 ", " 0 ", "-1 ",
                 " 400  0  9  0  40  4 ",
                 " 1  2  3  4  1 ",
                 " 5  6  7  8  0 ",
                 " 50  60  40  37  5  5  2 ",
                 " 70  80  40  20  10  2 ",
                 "-1 -2 -3 -4 ",
                 " 10  20  30  40 ",
                 " 0  0  25  2 ",
                 " 0  0  100  50  13  39 ",
                 " 15  25  6 -1  0  90 ", "4.7\xB5", "Arial",
                 " 9  9  3  1 ",
                 " 4  0  0  10  0  10  10 "});
}

TEST(BoardFile, EmptyBoardIsTheHeaderAndFiveCountLines)
{
    Board b;
    EffaceTout(b);
    EXPECT_EQ(BoardFileText(b, BoardSettings{}), emptyBoardFile());

    // read starts with a track and s with a grid step of 5. This shows that reading replaces the
    // board and settings rather than merging into them.
    Board read;
    AppendRecord(read.TabPistes, read.NbPistes, Track{1, 2, 3, 4, 5, 0});
    BoardSettings s;
    s.PasGrille = 5;
    const BoardFileInfo info = LectureCircuitDepuis(emptyBoardFile(), read, s);
    EXPECT_EQ(info.EnteteFichier, "Parvelonix 2008");
    EXPECT_TRUE(info.connectionSection);
    EXPECT_EQ(test::fingerprint(read), test::fingerprint(b));
    EXPECT_EQ(s.PasGrille, 10);
    EXPECT_EQ(s.ParamReserve, 3);
}

TEST(BoardFile, OneRecordOfEachKindIsWrittenExactlyAndReadsBack)
{
    const Board b = test::oneOfEach();
    EXPECT_EQ(BoardFileText(b, BoardSettings{}), oneOfEachFile());

    Board read;
    BoardSettings s;
    LectureCircuitDepuis(oneOfEachFile(), read, s);
    EXPECT_EQ(BoardFileText(read, s), oneOfEachFile());
    // What the file does not keep comes back as 0; the text size is whole.
    EXPECT_EQ(read.TabTextes[1].size, 6.0f);
    // The text byte held in the file comes back in its UTF-8 form.
    EXPECT_EQ(read.TabTextes[1].text, "4.7\xC2\xB5");
    EXPECT_EQ(read.TabLiaisons[1].state, 0);
    EXPECT_EQ(read.TabLiaisons[1].net, 0);
    EXPECT_EQ(read.TabRect[1].face, 0);
    EXPECT_EQ(read.TabRect[1].linkedLabel, 0);
    EXPECT_EQ(read.TabDip[1].linkedLabel, 0);
    // variant is the last column of the capacitor line, 2.
    EXPECT_EQ(read.TabCompR[1].variant, 2);
    // count 4 is one more than the three points listed, and points are indexed from 1, so
    // points[3] is the last one, (10, 10).
    EXPECT_EQ(read.TabPolygones[1].count, 4);
    EXPECT_EQ(read.TabPolygones[1].points[3].y, 10);
}

TEST(BoardFile, TextSizesRoundHalfToEvenAndPolygonsOfNoPointAreTheirCount)
{
    Board b;
    EffaceTout(b);
    // Written sizes are 6.5 → 6, 7.5 → 8 and 7.4 → 7: halves go to the even neighbour.
    for (float size : {6.5f, 7.5f, 7.4f}) {
        BoardText t;
        t.size = size;
        t.font = "Arial";
        t.text = "R1";
        AppendRecord(b.TabTextes, b.NbTextes, t);
    }
    Polygon p;
    p.count = 1;
    AppendRecord(b.TabPolygones, b.NbPolygones, p);
    p.count = 0;  // no point either
    AppendRecord(b.TabPolygones, b.NbPolygones, p);
    const std::string text = BoardFileText(b, BoardSettings{});
    EXPECT_NE(text.find("\r\n 0  0  6  0  0  0 \r\nR1\r\nArial\r\n 0  0  8  0  0  0 \r\nR1\r\nArial\r\n"
                        " 0  0  7  0  0  0 \r\n"),
              std::string::npos);
    // Both the count-1 and the count-0 polygon are written as a lone " 1 ".
    EXPECT_TRUE(text.ends_with("\r\n 1 \r\n 1 \r\n"));
}

TEST(BoardFile, ValuesThatCannotBeStoredAreRefusedAndThePreviousFileKept)
{
    const auto dir = test::scratchFolder("board-refused");
    const auto path = dir / "b.ci";
    EcritureCircuit(path, test::oneOfEach(), BoardSettings{});

    // Coordinates must fit in 16 bits, from -32768 to 32767, so these two values one step outside
    // are refused. The size 40000 is refused as well.
    for (int32_t x : {32768, -32769}) {
        Board b = test::oneOfEach();
        b.TabTextes[1].x = x;
        EXPECT_THROW(EcritureCircuit(path, b, BoardSettings{}), FileError);
    }
    Board big = test::oneOfEach();
    big.TabTextes[1].size = 40000.0f;
    EXPECT_THROW(EcritureCircuit(path, big, BoardSettings{}), FileError);
    // A missing folder is also a FileError. None of the failed writes may have touched the good
    // file written first.
    EXPECT_THROW(EcritureCircuit(dir / "no-such-folder" / "b.ci", big, BoardSettings{}), FileError);
    EXPECT_EQ(ReadFileBytes(path), oneOfEachFile());
}

// Files of the older layouts, with what each header makes the reader expect.
struct LegacyCase {
    const char* header;
    std::string body;
    // Expected counts, again one more than the record count.
    int32_t nbTrans, nbLiaisons, nbSubD, nbPolygones;
    int16_t transKind;   // kind stored for a kind 6 in the file (when there is a discrete part)
    int16_t rowSpacing;  // of the 24-pin IC
    int16_t rectKind, rectOrientation, circleKind, compSize, compRVariant;
    bool connections;
};

std::vector<LegacyCase> legacyCases()
{
    // Sections shared by the forms: one track, one IC of 24 pins.
    const std::string track = " 1  2  3  4  5  0 \r\n";
    // Every case holds one track and one IC of 24 pins, so NbPistes and NbDip are 2 in all of
    // them.
    std::vector<LegacyCase> cases;
    // Characters 12-13 "20", 14-15 "04": no function lines.
    cases.push_back({"Parvelonix 2004",
                     crlf({kTwo + kOne + kOne + kTwo + kTwo + " 1 ", kTwo + kTwo + " 2 ",
                           kTwo + kTwo + kTwo + kOne + " 5 ", kOne + kThree + kThree + kThree + " 2 ",
                           kTwo + " 2 "}) +
                         track + " 6  6  6  0  39 \r\n 10  10  24  0  39  40 \r\n 0  0  9  0  39  4 \r\n" +
                         " 50  60  40  37  5  5  3 \r\n 70  80  40  20  10  1 \r\n 1  1  2  2 \r\n" +
                         " 1  2  3  4 \r\n 0  0  25  2 \r\n 0  0  9  9  4  38 \r\n" +
                         " 1  1  8  0  0  0 \r\nT\r\nArial\r\n 2  3  3 \r\n",
                     2, 2, 2, 2, 6, 40, 4, 38, 2, 3, 1, true});
    // "20" and "01": no D-sub, no row spacing, numbering kept.
    cases.push_back({"Parvelonix 2001",
                     crlf({kTwo + kOne + kOne + kTwo + kTwo + " 1 ", kOne + kOne + " 1 ",
                           kOne + kTwo + kTwo + kOne + " 5 ", kOne + kThree + kThree + kThree + " 1 "}) +
                         track + " 6  6  6  0  39 \r\n 10  10  24  0  39 \r\n" + " 0  0  25 \r\n 0  0  9  9  4  38 \r\n",
                     2, 1, 1, 1, 6, 60, 4, 38, 1, 0, 0, true});
    // "20" and another pair: kinds renumbered.
    cases.push_back({"Parvelonix 2000",
                     crlf({kTwo + kOne + kOne + kTwo + kTwo + " 1 ", kOne + kOne + " 1 ",
                           kOne + kTwo + kTwo + kOne + " 5 ", kOne + kThree + kThree + kThree + " 1 "}) +
                         track + " 6  6  6  0  39 \r\n 10  10  24  0  39 \r\n" + " 0  0  25 \r\n 0  0  9  9  4  38 \r\n",
                     2, 1, 1, 1, 7, 60, 4, 38, 1, 0, 0, true});
    // Character 12 "8": connections but no discrete parts; rectangles of
    // four values; an obsolete record count on line 3.
    cases.push_back({"Parvelonix 8",
                     crlf({kTwo + kOne + kOne + kTwo + " 1 ", kOne + kOne + kTwo + " 1 ",
                           kOne + kTwo + kTwo + kOne + " 5 ", kOne + kThree + kThree + kThree + " 2 "}) +
                         track + " 10  10  22  0  39 \r\n 7  7  7  7 \r\n 1  2  3  4 \r\n" +
                         " 0  0  25 \r\n 0  0  9  9 \r\n",
                     1, 2, 1, 1, 0, 30, 1, 39, 1, 0, 0, true});
    // A short header: the oldest layout, without connections.
    cases.push_back({"Old",
                     crlf({kTwo + kOne + kOne + kTwo + " 1 ", kOne + kOne + kThree + " 1 ",
                           kOne + kTwo + kTwo + kOne + " 5 ", kOne + kThree + kThree + " 3 "}) +
                         track + " 10  10  24  0  39 \r\n 7  7  7  7 \r\n 8  8  8  8 \r\n" +
                         " 0  0  25 \r\n 0  0  9  9 \r\n",
                     1, 1, 1, 1, 0, 60, 1, 39, 1, 0, 0, false});
    return cases;
}

TEST(BoardFile, ReadsEveryOlderLayoutWithItsDefaults)
{
    for (const LegacyCase& c : legacyCases()) {
        SCOPED_TRACE(c.header);
        Board b;
        BoardSettings s;
        // The header is prepended here, so one body can be tried under the header that selects its
        // layout.
        const BoardFileInfo info = LectureCircuitDepuis(crlf({c.header}) + c.body, b, s);
        EXPECT_EQ(info.EnteteFichier, c.header);
        EXPECT_EQ(info.connectionSection, c.connections);
        EXPECT_EQ(b.NbPistes, 2);
        EXPECT_EQ(b.TabPistes[1].width, 5);
        EXPECT_EQ(b.NbTrans, c.nbTrans);
        // The kind is checked only when the case has a discrete part.
        if (c.nbTrans == 2) {
            EXPECT_EQ(b.TabTrans[1].kind, c.transKind);
        }
        EXPECT_EQ(b.NbLiaisons, c.nbLiaisons);
        EXPECT_EQ(b.NbSubD, c.nbSubD);
        EXPECT_EQ(b.NbPolygones, c.nbPolygones);
        ASSERT_EQ(b.NbDip, 2);
        EXPECT_EQ(b.TabDip[1].rowSpacing, c.rowSpacing);
        EXPECT_EQ(b.TabDip[1].function, 0);
        EXPECT_EQ(b.TabDip[1].smd, 0);
        ASSERT_EQ(b.NbRect, 2);
        EXPECT_EQ(b.TabRect[1].kind, c.rectKind);
        EXPECT_EQ(b.TabRect[1].orientation, c.rectOrientation);
        ASSERT_EQ(b.NbCercles, 2);
        EXPECT_EQ(b.TabCercles[1].kind, c.circleKind);
        EXPECT_EQ(s.PasGrille, 5);
        // Only files that hold two-lead parts get sizeIndex and variant checked.
        if (b.NbComp == 2) {
            EXPECT_EQ(b.TabComp[1].sizeIndex, c.compSize);
            EXPECT_EQ(b.TabCompR[1].variant, c.compRVariant);
        }
    }
}

TEST(BoardFile, OlderKindNumbersAreRenumberedOnTheValueRead)
{
    // For the "2000" header, 6 and 7 swap, 8 becomes 20 and 9 becomes 21, while 5 and 22 are
    // unchanged. The "2001" header keeps every kind as stored.
    const std::pair<int16_t, int16_t> renumbered[] = {{6, 7}, {7, 6}, {8, 20}, {9, 21}, {5, 5}, {22, 22}};
    for (auto [from, to] : renumbered) {
        for (const char* header : {"Parvelonix 2000", "Parvelonix 2001"}) {
            const std::string file = crlf({header, kOne + kOne + kOne + kTwo + kOne + " 1 ", kOne + kOne + " 1 ",
                                           kOne + kOne + kOne + kOne + " 10 ",
                                           kOne + kThree + kThree + kThree + " 1 ",
                                           " 0  0  " + std::to_string(from) + "  0  39 "});
            Board b;
            BoardSettings s;
            LectureCircuitDepuis(file, b, s);
            const bool numberingHolds = std::string(header).ends_with("01");
            EXPECT_EQ(b.TabTrans[1].kind, numberingHolds ? from : to) << header << " kind " << from;
        }
    }
}

TEST(BoardFile, CurrentHeaderWithoutIcFunctionLinesReadsOnTheRetry)
{
    const std::string file = crlf({"Parvelonix 2008", kOne + kOne + kOne + kOne + kTwo + " 1 ", kOne + kOne + " 1 ",
                                   kOne + kOne + kOne + kOne + " 10 ", kOne + kThree + kThree + kThree + " 1 ",
                                   kOne + " 1 ", " 300  300  14  1  39  30 "});
    Board b;
    BoardSettings s;
    // Fresh objects keep the expected throw away from b. ParseBoardFile with 0 as its second
    // argument fails on this file, while LectureCircuitDepuis reads it and sets retryLayout.
    EXPECT_THROW({ Board fresh; BoardSettings fs; BoardFileInfo i; ParseBoardFile(file, 0, fresh, fs, i); },
                 FileError);
    const BoardFileInfo info = LectureCircuitDepuis(file, b, s);
    EXPECT_TRUE(info.retryLayout);
    ASSERT_EQ(b.NbDip, 2);
    EXPECT_EQ(b.TabDip[1].rowSpacing, 30);
    EXPECT_EQ(b.TabDip[1].function, 0);
    EXPECT_EQ(b.TabDip[1].smd, 0);
    // A current file with ICs reads on the first attempt.
    Board c;
    // When the first attempt succeeds, retryLayout stays false.
    EXPECT_FALSE(LectureCircuitDepuis(oneOfEachFile(), c, s).retryLayout);
}

TEST(BoardFile, EraseLeftoverZeroRectangleStillReads)
{
    // Files saved after an erase by earlier versions hold one all-zero rectangle.
    const std::string file = crlf({"Parvelonix 2008", kOne + kOne + kOne + kOne + kOne + " 1 ", kOne + kOne + " 1 ",
                                   kOne + kOne + kTwo + kOne + " 10 ", kOne + kThree + kThree + kThree + " 1 ",
                                   kOne + " 1 ", " 0  0  0  0  0  0 "});
    Board b;
    BoardSettings s;
    LectureCircuitDepuis(file, b, s);
    // The zero rectangle is kept as a record, so NbRect is 2 and the bytes are written back
    // unchanged.
    EXPECT_EQ(b.NbRect, 2);
    EXPECT_EQ(BoardFileText(b, s), file);
}

// Checks that a read of bytes throws FileError with a message of some length and leaves the board,
// the settings and the renumbering counter exactly as they were.
void expectRefusedAndUnchanged(const std::string& bytes, const std::string& what)
{
    Board b = test::oneOfEach();
    // net 9 and the grid step of 1 could not come from any test file, so any partial read would
    // change the fingerprint.
    b.TabLiaisons[1].net = 9;  // not in any file: shows the board was not replaced
    BoardSettings s;
    s.PasGrille = 1;
    const std::string before = test::fingerprint(b, s);
    const uint64_t generation = b.renumbering;
    try {
        LectureCircuitDepuis(bytes, b, s);
        ADD_FAILURE() << what << " was accepted";
    } catch (const FileError& e) {
        EXPECT_GT(std::string(e.what()).size(), 10u) << what;
    }
    EXPECT_EQ(test::fingerprint(b, s), before) << what;
    EXPECT_EQ(b.renumbering, generation) << what;
}

TEST(BoardFile, DamagedFilesAreRefusedAndTheBoardKept)
{
    const std::string good = oneOfEachFile();
    // Truncated after every line.
    for (size_t end = good.find("\r\n"); end + 2 < good.size(); end = good.find("\r\n", end + 2))
        expectRefusedAndUnchanged(good.substr(0, end + 2), "truncated at byte " + std::to_string(end + 2));
    expectRefusedAndUnchanged("", "an empty file");

    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // A capital O in place of a zero.
    expectRefusedAndUnchanged(replaced(" 100 -50 ", " 1O0 -50 "), "a letter in a number");
    // 40000 is beyond the range of a 16-bit kind.
    expectRefusedAndUnchanged(replaced(" 200  100  4 ", " 200  100  40000 "), "a kind beyond 16 bits");
    expectRefusedAndUnchanged(replaced(kTwo + kTwo + kTwo + kTwo, zoned(" 2000000000 ") + kTwo + kTwo + kTwo),
                              "a huge count");
    // A count of 0 is refused, since the smallest valid count, 1, already means no records.
    expectRefusedAndUnchanged(replaced(kTwo + kTwo + kTwo + kTwo, zoned(" 0 ") + kTwo + kTwo + kTwo), "a count of 0");
    expectRefusedAndUnchanged(replaced(" 4  0  0  10 ", " 52  0  0  10 "), "a polygon of 52 points");
    expectRefusedAndUnchanged(replaced(" 4  0  0  10 ", " 0  0  0  10 "), "a polygon of count 0");
    expectRefusedAndUnchanged(replaced(" 10 \r\n", " 0 \r\n"), "a grid step of 0");
}

// A file of "1," polygons: two bytes of file each, room for 51 points each
// in memory.
std::string polygonsOfNoPoint(int polygons)
{
    // The last count, the polygon count, is polygons + 1. The "1," records are separated by commas
    // rather than line ends.
    std::string file = crlf({"Parvelonix 2008", kOne + kOne + kOne + kOne + kOne + " 1 ", kOne + kOne + " 1 ",
                             kOne + kOne + kOne + kOne + " 10 ", kOne + kThree + kThree + kThree + " 1 ",
                             kOne + " " + std::to_string(polygons + 1) + " "});
    for (int i = 0; i < polygons; ++i)
        file += "1,";
    return file;
}

TEST(BoardFile, MemoryStaysWithinASmallMultipleOfTheFileSize)
{
    Board few;
    BoardSettings s;
    // One hundred such records read, and NbPolygones is 101.
    LectureCircuitDepuis(polygonsOfNoPoint(100), few, s);
    EXPECT_EQ(few.NbPolygones, 101);

    // About 40 KB of file would need room for 20000 × 51 points, so the reader refuses it.
    const std::string many = polygonsOfNoPoint(20000);
    expectRefusedAndUnchanged(many, "twenty thousand polygons of no point");
    Board b;
    try {
        LectureCircuitDepuis(many, b, s);
    } catch (const FileError& e) {
        // rfind at position 0 returning 0 means the message begins with "Out of memory".
        EXPECT_EQ(std::string(e.what()).rfind("Out of memory", 0), 0u) << e.what();
    }
}

TEST(BoardFile, AByteOrderMarkIsSkippedAndTheFileReadAsUtf8)
{
    std::string utf8 = oneOfEachFile();
    // The UTF-8 form of the text replaces its one-byte form, so the marked file stands for the
    // same board.
    utf8.replace(utf8.find("4.7\xB5"), 4, "4.7\xC2\xB5");
    Board plain, marked;
    BoardSettings s;
    LectureCircuitDepuis(oneOfEachFile(), plain, s);
    const BoardFileInfo info = LectureCircuitDepuis("\xEF\xBB\xBF" + utf8, marked, s);
    EXPECT_EQ(info.EnteteFichier, "Parvelonix 2008");
    // With the mark skipped, the header is read as the current one and not as an older layout.
    EXPECT_EQ(test::fingerprint(marked), test::fingerprint(plain)) << "the same board, not an older layout";
    EXPECT_EQ(marked.TabTextes[1].text, "4.7\xC2\xB5");
}

// The file of a board whose text is "Résistanceµ", its text in the bytes given.
std::string fileWithText(const std::string& textBytes)
{
    std::string file = oneOfEachFile();
    // The one-of-each file with its four text bytes replaced by textBytes.
    return file.replace(file.find("4.7\xB5"), 4, textBytes);
}

// A mark before bytes that are not UTF-8 does not garble the texts: the
// file is read as the Windows-1252 file it is, and a save writes the text's
// bytes back as they were.
TEST(BoardFile, TextsReadInTheCodingTheirBytesHoldAndSavedBack)
{
    const std::string cp1252 = "R\xE9sistance\xB5";
    const std::string utf8 = "R\xC3\xA9sistance\xC2\xB5";
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Marked UTF-8 is read as UTF-8. A marked file whose bytes are not valid UTF-8 falls back to
    // Windows-1252, like the unmarked one.
    const std::vector<Case> cases = {
        {"marked UTF-8", mark + fileWithText(utf8)},
        {"marked, Windows-1252", mark + fileWithText(cp1252)},
        {"Windows-1252", fileWithText(cp1252)},
    };
    for (const Case& c : cases) {
        Board b;
        BoardSettings s;
        LectureCircuitDepuis(c.bytes, b, s);
        EXPECT_EQ(b.TabTextes[1].text, utf8) << c.what;
        // Whatever the input coding, the writer puts the Windows-1252 bytes back.
        EXPECT_EQ(BoardFileText(b, s), fileWithText(cp1252)) << c.what;
    }
}

TEST(BoardFile, ReadingAFileReplacesOnlyOnSuccess)
{
    const auto dir = test::scratchFolder("board-read");
    Board b = test::oneOfEach();
    BoardSettings s;
    // The missing file throws, and b keeps the two tracks of oneOfEach.
    EXPECT_THROW(LectureCircuit(dir / "missing.ci", b, s), FileError);
    EXPECT_EQ(b.NbPistes, 2);

    EcritureCircuit(dir / "x.ci", test::oneOfEach(), s);
    Board read;
    const uint64_t before = read.renumbering;
    LectureCircuit(dir / "x.ci", read, s);
    EXPECT_EQ(BoardFileText(read, s), oneOfEachFile());
    // A successful read must raise the renumbering counter.
    EXPECT_GT(read.renumbering, before);
}

}  // namespace
}  // namespace pelkor
