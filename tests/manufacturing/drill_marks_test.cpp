/*
 * Tests for the drill-mark generators. Each generator returns DrillMark records holding a shape, a
 * board position and a half size, and MarkStrokes turns one mark into its two strokes. Positions
 * sorts a list of marks so the checks do not depend on generation order. The cases cover Sub-D
 * connectors, discrete parts, DIL and SIL ICs, DIP switches and PLCC sockets in several
 * orientations, together with the kinds and orientations that give no marks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "manufacturing/drill_marks.h"

namespace pelkor {
namespace {

// Sorting by x, then y, makes the comparison independent of order. Duplicates are kept, so a
// position marked twice still appears twice.
std::vector<BoardXY> Positions(const std::vector<DrillMark>& marks)
{
    std::vector<BoardXY> at;
    for (const DrillMark& m : marks)
        at.push_back(m.at);
    std::sort(at.begin(), at.end(), [](BoardXY a, BoardXY b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return at;
}

bool AllOfShape(const std::vector<DrillMark>& marks, DrillMark::Shape shape, double half)
{
    // std::all_of is true on an empty list, so parts with no holes pass this check trivially.
    return std::all_of(marks.begin(), marks.end(),
                       [&](const DrillMark& m) { return m.shape == shape && m.half == half; });
}

TEST(DrillMarks, StrokesOfAnXAndOfACross)
{
    const auto x = MarkStrokes(PadDrillMark(10, 20, 4));
    // An X of half size 4 at (10, 20) is drawn as its two diagonals, from (6, 16) to (14, 24) and
    // from (14, 16) to (6, 24).
    EXPECT_EQ(x[0], (Stroke{{6, 16}, {14, 24}}));
    EXPECT_EQ(x[1], (Stroke{{14, 16}, {6, 24}}));
    const auto cross = MarkStrokes({DrillMark::Shape::Cross, {10, 20}, 3});
    // A cross of half size 3 is a horizontal stroke from x 7 to 13 and a vertical stroke from y 17
    // to 23.
    EXPECT_EQ(cross[0], (Stroke{{7, 20}, {13, 20}}));
    EXPECT_EQ(cross[1], (Stroke{{10, 17}, {10, 23}}));
}

TEST(DrillMarks, SubDPinsGetXMarksOfHalfSizeThreeInEveryOrientation)
{
    const auto right = SubDDrillMarks(39, 9, 100, 200);
    ASSERT_EQ(right.size(), 9u);
    EXPECT_TRUE(AllOfShape(right, DrillMark::Shape::X, 3));
    // The marks sit on the pad grid: five at y 200 every 11 from x 100, and four at y 210 starting
    // 5 further right.
    const std::vector<BoardXY> rows39 = {{100, 200}, {105, 210}, {111, 200}, {116, 210}, {122, 200},
                                         {127, 210}, {133, 200}, {138, 210}, {144, 200}};
    EXPECT_EQ(Positions(right), rows39);

    // At 40 the rows become columns: five at x 100 from y 200 every 11, and four at x 90 from y
    // 205.
    const std::vector<BoardXY> rows40 = {{90, 205}, {90, 216}, {90, 227}, {90, 238}, {100, 200},
                                         {100, 211}, {100, 222}, {100, 233}, {100, 244}};
    EXPECT_EQ(Positions(SubDDrillMarks(40, 9, 100, 200)), rows40);
    EXPECT_EQ(SubDDrillMarks(39, 15, 0, 0).size(), 15u);
    EXPECT_EQ(SubDDrillMarks(39, 25, 0, 0).size(), 25u);
    EXPECT_TRUE(SubDDrillMarks(0, 9, 0, 0).empty());
}

struct DiscreteCase {
    int kind;
    int R;
    // Kept sorted in the same order Positions produces, so the two lists can be compared directly.
    std::vector<BoardXY> marks;  // sorted by x, then y
};

TEST(DrillMarks, DiscretePartsAreMarkedOnTheirHoles)
{
    const double x = 100, y = 200;
    const std::vector<DiscreteCase> cases = {
        {1, 39, {{x, y - 5}, {x, y + 5}, {x + 5, y}}},            // TO18
        {1, 37, {{x - 5, y}, {x, y - 5}, {x, y + 5}}},
        {2, 39, {{x, y - 5}, {x, y + 5}, {x + 5, y}}},            // TO92
        {2, 37, {{x - 5, y}, {x, y - 5}, {x, y + 5}}},
        {2, 40, {{x - 5, y}, {x, y + 5}, {x + 5, y}}},            // front pad down
        {3, 38, {{x - 10, y}, {x, y - 10}, {x + 10, y}}},         // TO5
        {4, 39, {{x, y - 10}, {x, y}, {x, y + 10}}},              // upright TO220: middle on the anchor
        {6, 39, {{x, y - 10}, {x, y}, {x, y + 10}}},              // flat TO220 alike
        {5, 39, {{x, y - 20}, {x, y + 20}, {x + 50, y}}},         // TO3
        {7, 39, {{x, y - 5}, {x, y + 5}}},                        // LEDs: two
        {10, 40, {{x - 5, y}, {x + 5, y}}},
        {21, 39, {{x - 10, y}, {x, y}, {x + 10, y}}},             // one step further on
        {21, 40, {{x, y - 10}, {x, y}, {x, y + 10}}},
        {22, 39, {{x, y - 10}, {x, y + 10}, {x + 40, y}}},
        {11, 39, {{x - 15, y - 10}, {x - 15, y}, {x - 15, y + 10}, {x, y - 5}, {x, y + 5}}},
        {25, 39, {{x - 10, y - 10}, {x - 10, y + 10}, {x + 10, y - 10}, {x + 10, y + 10}}},
        {12, 39, {}},  // surface-mounted cases and the KTE case have no hole
        {13, 39, {}},
        {14, 39, {}},
        {15, 39, {}},
        {19, 39, {}},  // no package
        {1, 0, {}},    // no orientation
        {7, 41, {}},
        {2, 41, {}},
    };
    for (const DiscreteCase& c : cases) {
        // Every discrete kind is marked with crosses of the shared half length. The empty
        // expectations cover parts with no hole, kind 19, and orientations 0 and 41.
        const auto marks = DiscreteDrillMarks(c.R, x, y, c.kind);
        EXPECT_EQ(Positions(marks), c.marks) << "kind " << c.kind << " orientation " << c.R;
        EXPECT_TRUE(AllOfShape(marks, DrillMark::Shape::Cross, kCrossHalfLength)) << "kind " << c.kind;
    }
}

TEST(DrillMarks, ThroughHoleIcsAreMarkedOnEveryPin)
{
    const auto dil = IcDrillMarks(0, 39, 8, 0, 0, 30, 0);
    // Eight DIL pins at 39 with row spacing 30 form four columns, x 0 to 30 every 10, on rows y 0
    // and y -30.
    const std::vector<BoardXY> eight = {{0, -30}, {0, 0}, {10, -30}, {10, 0},
                                        {20, -30}, {20, 0}, {30, -30}, {30, 0}};
    EXPECT_EQ(Positions(dil), eight);
    EXPECT_TRUE(AllOfShape(dil, DrillMark::Shape::Cross, kCrossHalfLength));
    EXPECT_EQ(IcDrillMarks(0, 39, 14, 0, 0, 30, 0).size(), 14u);
    EXPECT_EQ(IcDrillMarks(0, 37, 7, 0, 0, 30, 0).size(), 6u);      // odd count: Int(M / 2) a row
    EXPECT_EQ(IcDrillMarks(1, 40, 16, 0, 0, 30, 0).size(), 16u);     // DIP switch
    // At 40 the two rows become the columns x 0 and x 30, with pins going down from y 0 in steps
    // of 10.
    EXPECT_EQ(Positions(IcDrillMarks(0, 40, 4, 0, 0, 30, 0)),
              (std::vector<BoardXY>{{0, 0}, {0, 10}, {30, 0}, {30, 10}}));
}

TEST(DrillMarks, SilPartsGetOneRowAndSurfaceMountedIcsNone)
{
    const auto sil = IcDrillMarks(2, 39, 5, 0, 0, 30, 0);
    // A first argument of 2 gives one row, x 0 to 40 every 10 for five pins.
    EXPECT_EQ(Positions(sil), (std::vector<BoardXY>{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}));
    EXPECT_EQ(Positions(IcDrillMarks(2, 40, 3, 0, 0, 30, 0)), (std::vector<BoardXY>{{0, 0}, {0, 10}, {0, 20}}));
    EXPECT_EQ(IcDrillMarks(2, 39, 48, 0, 0, 30, 0).size(), 48u);  // still a SIL, not a socket
    // A final argument of -1 gives no marks for first arguments 0 and 1, and orientation 36 gives
    // none either.
    EXPECT_TRUE(IcDrillMarks(0, 39, 8, 0, 0, 30, -1).empty());
    EXPECT_TRUE(IcDrillMarks(1, 39, 8, 0, 0, 30, -1).empty());
    EXPECT_TRUE(IcDrillMarks(0, 36, 14, 0, 0, 30, 0).empty());
}

TEST(DrillMarks, PlccSocketsGetEightMarksAPosition)
{
    const auto plcc = IcDrillMarks(0, 39, 44, 0, 0, 30, 0);
    // The socket has four more marks than it has pins, and the anchor (0, 0) is among the
    // positions that appear twice.
    ASSERT_EQ(plcc.size(), 48u);
    EXPECT_EQ(std::count_if(plcc.begin(), plcc.end(), [](const DrillMark& m) { return m.at == BoardXY{0, 0}; }),
              2);  // the anchor belongs to two sides
    // The ring reaches 10 outside the anchor, at x -10 and y -10, and out to 60 on the far sides.
    for (const BoardXY& at : {BoardXY{-10, 0}, BoardXY{0, -10}, BoardXY{60, 50}, BoardXY{50, 60}})
        EXPECT_TRUE(std::any_of(plcc.begin(), plcc.end(), [&](const DrillMark& m) { return m.at == at; }))
            << at.x << ", " << at.y;
    // 52 pins give 56 marks, and a 45-pin record gives 48, the same as 44 pins.
    EXPECT_EQ(IcDrillMarks(0, 39, 52, 0, 0, 30, 0).size(), 56u);
    EXPECT_EQ(IcDrillMarks(0, 39, 45, 0, 0, 30, 0).size(), 48u);  // counted as its pads are
    // The socket turns like every footprint: (60, 50) of 39 is (-60, -50) at 37.
    const auto left = IcDrillMarks(0, 37, 44, 0, 0, 30, 0);
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const DrillMark& m) { return m.at == BoardXY{-60, -50}; }));
}

}  // namespace
}  // namespace pelkor
