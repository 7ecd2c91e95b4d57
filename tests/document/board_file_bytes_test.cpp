// Board files written out by hand, record kind by record kind and header form
// by header form, checked against what reading and writing them gives.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/board_file.h"
#include "document/text_items.h"
#include "document/undo_ring.h"
#include "document/zone_file.h"

namespace pelkor {
namespace {

// A count line: each value at the start of a 14-character print zone, the
// last one followed directly by the line end.
std::string counts(std::initializer_list<const char*> values)
{
    // Every value but the last is padded to 14 characters. For example, counts({" 2 ", " 10 "})
    // gives " 2 " plus 11 spaces, then " 10 ", 18 characters in all.
    std::string line;
    size_t i = 0;
    for (const char* v : values) {
        std::string item = v;
        // The pre-increment makes i count from 1, so the test is false only for the last value,
        // which stays unpadded.
        if (++i < values.size())
            item.resize(14, ' ');
        line += item;
    }
    return line;
}

// An eol follows every line, the last one too, so a file built here always ends with a line end.
std::string lines(const std::vector<std::string>& ls, const char* eol = "\r\n")
{
    std::string out;
    for (const auto& l : ls)
        out += l + eol;
    return out;
}

// Line n of a file, from 1, without its line end.
std::string lineOf(const std::string& file, int n)
{
    // Each step jumps past the next CRLF, so only CRLF-ended text gives the right line.
    size_t start = 0;
    for (int i = 1; i < n; ++i)
        start = file.find("\r\n", start) + 2;
    return file.substr(start, file.find("\r\n", start) - start);
}

// One record of every kind, in the current layout.
const std::vector<std::string> kCurrentFile = {
    "Parvelonix 2008",
    counts({" 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 "}),
    counts({" 2 ", " 2 ", " 2 "}),
    counts({" 2 ", " 2 ", " 2 ", " 2 ", " 10 "}),
    counts({" 2 ", " 3 ", " 3 ", " 4 ", " 2 "}),
    counts({" 2 ", " 2 "}),
    " 10  20  30  20  2  0 ",                  // track
    " 100 -50  6  1 ",                         // round pad
    " 0  0  5  0 ",                            // square pad
    " 200  100  6  0  38 ",                    // discrete part
    " 300  300  14  1  39  30 ", " 1 ", "-1 ", // IC over three lines
    " 400  0  9  0  40  4 ",                   // D-sub
    " 1  2  3  4  1 ",                         // copper rectangle
    " 5  6  7  8  0 ",                         // copper triangle
    " 50  60  40  37  5  5  2 ",               // two-lead part
    " 70  80  40  20  10  2 ",                 // capacitor: orientation first
    "-1 -2 -3 -4 ",                            // silkscreen line
    " 10  20  30  40 ",                        // connection
    " 0  0  25  2 ",                           // circle
    " 0  0  100  50  13  39 ",                 // rectangle: kind first
    " 15 -25  8 -1  0  90 ", "R1", "Times New Roman",
    " 7  8  9  0 ",                            // ground-plane pad
    " 4  0  0  100  0  100  100 ",             // polygon of three points
};

// kCurrentFile is a complete file with one record of each kind, so each count value is 2 and the
// grid step is 10.
TEST(BoardFileBytes, CurrentLayoutReadsAndWritesBackByteForByte)
{
    const std::string file = lines(kCurrentFile);
    Board b;
    BoardSettings s;
    // LectureCircuitDepuis parses the bytes into b and s. Its result holds the header line and
    // whether the reader had to fall back to the retry layout.
    const BoardFileInfo info = LectureCircuitDepuis(file, b, s);
    EXPECT_EQ(info.EnteteFichier, "Parvelonix 2008");
    EXPECT_FALSE(info.retryLayout);
    // The grid step 10 is the last value of the fourth line. The fifth line's 3, 3 and 4 show up
    // as ParamReserve, XPastDIL and YPastDIL.
    EXPECT_EQ(s.PasGrille, 10);
    EXPECT_EQ(s.ParamReserve, 3);
    EXPECT_EQ(s.XPastDIL, 3);
    EXPECT_EQ(s.YPastDIL, 4);
    // The capacitor record " 70  80  40  20  10  2 " stores orientation before lead spacing,
    // giving 40 and 20. The rectangle " 0  0  100  50  13  39 " stores kind before orientation,
    // giving 13 and 39.
    EXPECT_EQ(b.TabCompR[1].orientation, 40);
    EXPECT_EQ(b.TabCompR[1].leadSpacing, 20);
    EXPECT_EQ(b.TabRect[1].kind, 13);
    EXPECT_EQ(b.TabRect[1].orientation, 39);
    EXPECT_EQ(b.TabTextes[1].font, "Times New Roman");
    // smd is the third line of the IC record, the "-1 ".
    EXPECT_EQ(b.TabDip[1].smd, -1);
    // The writer must give back every byte: CRLF ends, zone padding and the spaces around each
    // number.
    EXPECT_EQ(BoardFileText(b, s), file);

    // Saved, reopened and saved again: the same bytes.
    Board again;
    BoardSettings s2;
    // A second read of the writer's own output must not drift: one read and write cycle is a fixed
    // point.
    LectureCircuitDepuis(BoardFileText(b, s), again, s2);
    EXPECT_EQ(BoardFileText(again, s2), file);
}

TEST(BoardFileBytes, OtherToolsLineEndsAndTrailingBlankLinesReadTheSame)
{
    const std::string canonical = lines(kCurrentFile);
    const std::vector<std::pair<const char*, std::string>> variants = {
        {"LF only", lines(kCurrentFile, "\n")},
        {"trailing blank line", canonical + "\r\n"},
        {"LF only and trailing blank lines", lines(kCurrentFile, "\n") + "\n\n"},
        {"no line end after the last record", canonical.substr(0, canonical.size() - 2)},
        {"trailing blanks and a final blank line", canonical + "   \r\n"},
    };
    // Each variant must give the same board, and the writer must normalise it to CRLF with no
    // trailing blank line.
    for (const auto& [what, bytes] : variants) {
        Board b;
        BoardSettings s;
        ASSERT_NO_THROW(LectureCircuitDepuis(bytes, b, s)) << what;
        // Texts and fonts are read as whole lines, so a line end or stray blank left in them would
        // show up here.
        EXPECT_EQ(b.TabTextes[1].text, "R1") << what;
        EXPECT_EQ(b.TabTextes[1].font, "Times New Roman") << what;
        EXPECT_EQ(BoardFileText(b, s), canonical) << what;
    }
}

// One legacy form: the bytes as an older layout stores them, and the current-layout bytes the
// writer must produce after reading them.
struct LegacyFile {
    const char* name;
    std::vector<std::string> in;
    std::vector<std::string> out;  // what the writer gives after reading it
};

// The records that every layout stores alike.
const std::vector<std::string> kTrackPads = {" 10  20  30  20  2  0 ", " 100 -50  6  1 ", " 0  0  5  0 "};

// Concatenates line groups in order, so a file can be assembled from shared sections such as
// kTrackPads.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<LegacyFile> legacyFiles()
{
    // The fourth line with a grid step of 5, shared by every older form.
    const std::string c5 = counts({" 2 ", " 2 ", " 2 ", " 2 ", " 5 "});
    const std::vector<std::string> text = {" 15 -25  8 -1  0  90 ", "R1", "Arial"};
    const std::vector<std::string> ground = {" 7  8  9  0 "};
    std::vector<LegacyFile> files;

    // "04": no IC function and SMD lines.
    files.push_back({"2004",
        join({{"Parvelonix 2004", counts({" 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 "}), counts({" 2 ", " 2 ", " 2 "}), c5,
               counts({" 2 ", " 3 ", " 3 ", " 3 ", " 2 "}), counts({" 2 ", " 2 "})},
              kTrackPads,
              {" 200  100  6  0  38 ", " 300  300  14  1  39  30 ", " 400  0  9  0  40  4 ", " 1  2  3  4  1 ",
               " 5  6  7  8  0 ", " 50  60  40  37  5  5  2 ", " 70  80  40  20  10  2 ", "-1 -2 -3 -4 ",
               " 10  20  30  40 ", " 0  0  25  2 ", " 0  0  100  50  13  39 "},
              text, ground, {" 3  1  2  3  4 "}}),
        join({{"Parvelonix 2008", counts({" 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 "}), counts({" 2 ", " 2 ", " 2 "}), c5,
               counts({" 2 ", " 3 ", " 3 ", " 3 ", " 2 "}), counts({" 2 ", " 2 "})},
              kTrackPads,
              {" 200  100  6  0  38 ", " 300  300  14  1  39  30 ", " 0 ", " 0 ", " 400  0  9  0  40  4 ",
               " 1  2  3  4  1 ", " 5  6  7  8  0 ", " 50  60  40  37  5  5  2 ", " 70  80  40  20  10  2 ",
               "-1 -2 -3 -4 ", " 10  20  30  40 ", " 0  0  25  2 ", " 0  0  100  50  13  39 "},
              text, ground, {" 3  1  2  3  4 "}})});

    // "02": no D-subs, polygons, size index, variant or circle kind.
    const std::vector<std::string> head02 = {counts({" 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 "}),
                                             counts({" 2 ", " 2 ", " 2 "}), c5,
                                             counts({" 2 ", " 3 ", " 3 ", " 3 ", " 2 "})};
    // These layouts have no sixth count line, and the writer adds it with " 1 " and " 1 ". A count
    // is one more than the number of records, so 1 means none.
    const std::vector<std::string> out02head = join({head02, {counts({" 1 ", " 1 "})}});
    // The two-lead part and capacitor lack their last column and circles lack a kind. The writer
    // fills in 0, 0 and circle kind 1.
    const std::vector<std::string> tail02 = {" 1  2  3  4  1 ", " 5  6  7  8  0 ", " 50  60  40  37  5  5 ",
                                             " 70  80  40  20  10 ", "-1 -2 -3 -4 ", " 10  20  30  40 ",
                                             " 0  0  25 ", " 0  0  100  50  13  39 "};
    // Circles of these layouts are taken as silkscreen circles.
    const std::vector<std::string> out02tail = {" 1  2  3  4  1 ", " 5  6  7  8  0 ", " 50  60  40  37  5  5  0 ",
                                                " 70  80  40  20  10  0 ", "-1 -2 -3 -4 ", " 10  20  30  40 ",
                                                " 0  0  25  1 ", " 0  0  100  50  13  39 "};
    // The IC keeps its stored row spacing 40. The writer then inserts the two " 0 " lines that
    // follow every IC in the current layout.
    files.push_back({"2002",
        join({{"Parvelonix 2002"}, head02, kTrackPads, {" 200  100  6  0  38 ", " 300  300  24  1  39  40 "},
              tail02, text, ground}),
        join({{"Parvelonix 2008"}, out02head, kTrackPads,
              {" 200  100  6  0  38 ", " 300  300  24  1  39  40 ", " 0 ", " 0 "}, out02tail, text, ground})});

    // "01": no row spacing either: 30 up to 22 pins, 60 above.
    files.push_back({"2001",
        join({{"Parvelonix 2001"}, head02, kTrackPads, {" 200  100  6  0  38 ", " 300  300  24  1  39 "}, tail02,
              text, ground}),
        join({{"Parvelonix 2008"}, out02head, kTrackPads,
              {" 200  100  6  0  38 ", " 300  300  24  1  39  60 ", " 0 ", " 0 "}, out02tail, text, ground})});

    // "20" with other digits, and "99": discrete kinds renumbered (6 -> 7).
    for (const char* header : {"Parvelonix 2000", "Parvelonix 9905"}) {
        // Here the IC has 22 pins and so gets row spacing 30, and the discrete part's kind 6 is
        // written as 7.
        files.push_back({header,
            join({{header}, head02, kTrackPads, {" 200  100  6  0  38 ", " 300  300  22  1  39 "}, tail02, text,
                  ground}),
            join({{"Parvelonix 2008"}, out02head, kTrackPads,
                  {" 200  100  7  0  38 ", " 300  300  22  1  39  30 ", " 0 ", " 0 "}, out02tail, text, ground})});
    }

    // An '8' at character 13: no discrete parts, an obsolete count and its
    // records, rectangles without kind and orientation.
    const std::vector<std::string> old8out = join(
        {{"Parvelonix 2008", counts({" 2 ", " 2 ", " 2 ", " 1 ", " 2 ", " 2 "}), counts({" 2 ", " 2 ", " 2 "}), c5,
          counts({" 2 ", " 3 ", " 3 ", " 3 ", " 2 "}), counts({" 1 ", " 1 "})},
         kTrackPads,
         {" 300  300  14  1  39  30 ", " 0 ", " 0 ", " 1  2  3  4  1 ", " 5  6  7  8  0 ",
          " 50  60  40  37  5  5  0 ", " 70  80  40  20  10  0 ", "-1 -2 -3 -4 ", " 10  20  30  40 ",
          " 0  0  25  1 ", " 0  0  100  50  1  39 "},
         text, ground});
    files.push_back({"1800",
        join({{"Parvelonix 1800", counts({" 2 ", " 2 ", " 2 ", " 2 ", " 2 "}), counts({" 2 ", " 2 ", " 3 ", " 2 "}),
               c5, counts({" 2 ", " 3 ", " 3 ", " 3 ", " 2 "})},
              kTrackPads,
              {" 300  300  14  1  39 ", " 1  2  3  4  1 ", " 5  6  7  8  0 ", " 50  60  40  37  5  5 ",
               " 70  80  40  20  10 ", " 9  9  9  9 ", " 8  8  8  8 ", "-1 -2 -3 -4 ", " 10  20  30  40 ",
               " 0  0  25 ", " 0  0  100  50 "},
              text, ground}),
        old8out});

    // Anything else, a header too short for any test: no connections either.
    for (const char* header : {"Parvelonix 1.0", "Parvelonix"}) {
        std::vector<std::string> out = old8out;
        out[4] = counts({" 2 ", " 3 ", " 3 ", " 3 ", " 1 "});
        // Index 17 is the connection record: 6 header lines, 3 track and pad records, 3 IC lines,
        // then 5 records before it.
        out.erase(out.begin() + 6 + 3 + 3 + 5);  // the connection record
        files.push_back({header,
            join({{header, counts({" 2 ", " 2 ", " 2 ", " 2 ", " 2 "}), counts({" 2 ", " 2 ", " 1 ", " 2 "}), c5,
                   counts({" 2 ", " 3 ", " 3 ", " 3 "})},
                  kTrackPads,
                  {" 300  300  14  1  39 ", " 1  2  3  4  1 ", " 5  6  7  8  0 ", " 50  60  40  37  5  5 ",
                   " 70  80  40  20  10 ", "-1 -2 -3 -4 ", " 0  0  25 ", " 0  0  100  50 "},
                  text, ground}),
            out});
    }
    return files;
}

TEST(BoardFileBytes, EveryOlderHeaderFormReadsAndIsWrittenInTheCurrentLayout)
{
    // The info keeps the header exactly as found in the file, while the written text always
    // carries the current header.
    for (const LegacyFile& f : legacyFiles()) {
        SCOPED_TRACE(f.name);
        Board b;
        BoardSettings s;
        BoardFileInfo info;
        ASSERT_NO_THROW(info = LectureCircuitDepuis(lines(f.in), b, s));
        EXPECT_EQ(info.EnteteFichier, f.in[0]);
        EXPECT_EQ(BoardFileText(b, s), lines(f.out));
        // The same file from a tool that ends its lines with LF alone.
        Board lf;
        BoardSettings slf;
        ASSERT_NO_THROW(LectureCircuitDepuis(lines(f.in, "\n"), lf, slf));
        EXPECT_EQ(BoardFileText(lf, slf), lines(f.out));
    }
}


// Current header, but the ICs lack their function and SMD lines. The reader must notice the
// mismatch, try the other layout and report it with retryLayout.
TEST(BoardFileBytes, CurrentHeaderWithoutIcFunctionLinesIsReadOnTheRetryAndWrittenWithThem)
{
    const std::vector<std::string> head = {"Parvelonix 2008", counts({" 1 ", " 1 ", " 1 ", " 1 ", " 3 ", " 1 "}),
                                           counts({" 1 ", " 1 ", " 2 "}), counts({" 1 ", " 1 ", " 1 ", " 1 ", " 10 "}),
                                           counts({" 1 ", " 3 ", " 3 ", " 3 ", " 1 "}), counts({" 1 ", " 1 "})};
    const std::vector<std::string> text = {" 15 -25  8 -1  0  90 ", "R1", "Arial"};
    const std::vector<std::string> variant =
        join({head, {" 300  300  14  1  39  30 ", " 100  300  48  0  40  60 "}, text});
    // On writing, each of the two ICs gets its pair of " 0 " lines back. The 48-pin IC keeps the
    // row spacing of 60 stored in its record.
    const std::string expected = lines(join(
        {head, {" 300  300  14  1  39  30 ", " 0 ", " 0 ", " 100  300  48  0  40  60 ", " 0 ", " 0 "}, text}));
    // Both CRLF and LF-with-a-trailing-blank-line forms must take the retry path.
    for (const std::string& bytes : {lines(variant), lines(variant, "\n") + "\n"}) {
        Board b;
        BoardSettings s;
        BoardFileInfo info;
        ASSERT_NO_THROW(info = LectureCircuitDepuis(bytes, b, s));
        EXPECT_TRUE(info.retryLayout);
        EXPECT_EQ(BoardFileText(b, s), expected);
    }
}

// Snapshots use their own layout. The IC takes four lines (row spacing, function, smd), the D-sub
// keeps its pad radius on a second line, and connections carry state and net.
TEST(SnapshotBytes, HandWrittenSnapshotRestoresAndIsWrittenBackExactly)
{
    const std::string file = lines({
        "Parvelonix 2008",
        counts({" 1 ", " 1 ", " 1 ", " 1 ", " 2 ", " 1 "}),
        counts({" 1 ", " 1 ", " 2 "}),
        counts({" 1 ", " 1 ", " 1 ", " 1 ", " 5 "}),
        counts({" 1 ", " 3 ", " 3 ", " 4 ", " 2 ", " 2 ", " 1 "}),
        " 300  300  14  1  39 ", " 30 ", " 2 ", " 0 ",  // IC over four lines
        " 400  0  9  0  40 ", " 4 ",                    // D-sub over two lines
        " 10  20  30  40  1  7 ",                       // connection with all six columns
        " 15 -25  8 -1  0  90 ", "R1", "Arial",
    });
    // The last count line holds seven values, the seventh at column 85.
    EXPECT_EQ(lineOf(file, 5).substr(84), " 1 ");
    Board b;
    BoardSettings s;
    // ParseSnapshot returns the header line rather than an info record.
    EXPECT_EQ(ParseSnapshot(file, b, s), "Parvelonix 2008");
    EXPECT_EQ(s.PasGrille, 5);
    EXPECT_EQ(s.YPastDIL, 4);
    EXPECT_EQ(b.TabDip[1].rowSpacing, 30);
    EXPECT_EQ(b.TabDip[1].function, 2);
    EXPECT_EQ(b.TabSubD[1].padRadius, 4);
    EXPECT_EQ(b.TabLiaisons[1].state, 1);
    EXPECT_EQ(b.TabLiaisons[1].net, 7);
    EXPECT_EQ(SnapshotText(b, s), file);
}

// Zone files use three count lines of 8, 6 and 2 values. They also order records differently: text
// before rectangles, and the triangle's face on a line of its own.
TEST(ZoneFileBytes, HandWrittenZoneFileInsertsAndIsWrittenBackExactly)
{
    const std::string file = lines({
        "Parvelonix 2008",
        counts({" 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 "}),
        counts({" 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 "}),
        counts({" 2 ", " 2 "}),
        " 10  20  30  20  2  0 ",                  // track
        " 100 -50  6  1 ",                         // round pad
        " 0  0  5  0 ",                            // square pad
        " 200  100  6  0  38 ",                    // discrete part
        " 300  300  14  1  39  30 ", " 1 ", "-1 ", // IC
        " 400  0  9  0  40 ",                      // D-sub without pad radius
        " 1  2  3  4  1 ",                         // copper rectangle
        " 50  60  40  37  5  5  2 ",               // two-lead part
        " 70  80  40  20  10  2 ",                 // capacitor
        "-1 -2 -3 -4 ",                            // silkscreen line
        " 10  20  30  40 ",                        // connection
        " 0  0  25  2 ",                           // circle
        " 15 -25  8 -1  0  90 ", "R1", "Arial",   // text, before the rectangles
        " 0  0  100  50  13  39 ",                 // rectangle
        " 5  6  7  8 ", " 0 ",                     // copper triangle, face on its own line
        " 4  0  0  100  0  100  100 ",             // polygon
    });
    // The seventh and eighth counts of line 2 begin at columns 85 and 99.
    const std::string line2 = lineOf(file, 2);
    // Offsets 84 and 98 are 6 × 14 and 7 × 14, the starts of the seventh and eighth zones.
    EXPECT_EQ(line2.substr(84, 3), " 2 ");
    EXPECT_EQ(line2.substr(98), " 2 ");

    Board b;
    // The board is emptied first, and the insert at 0, 0 leaves coordinates as stored. The last
    // argument, 4, reappears as the D-sub padRadius that this file does not store.
    EffaceTout(b);
    InsereZoneDepuis(file, b, 0, 0, 4);
    std::vector<ZoneEntry> entries;
    // One entry per kind, from 1 to 16, each naming record 1. Together they cover the sixteen
    // records of the file, so ZoneFileText must reproduce it exactly.
    for (int16_t kind = 1; kind <= 16; ++kind)
        entries.push_back({kind, 1});
    EXPECT_EQ(ZoneFileText(b, entries, 0, 0), file);
    EXPECT_EQ(b.TabSubD[1].padRadius, 4);
    EXPECT_EQ(b.TabSurfTri[1].x2, 7);
}

}  // namespace
}  // namespace pelkor
