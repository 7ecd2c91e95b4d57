/*
 * Tests the drill-mark geometry. CroixTrans, CroixDIP and MarquesSubD return the hole positions of
 * discrete parts, ICs and SubD connectors as BoardXY points. MarqueX and MarqueCroix turn one
 * point into the two strokes of a mark. Points compares results as multisets, which ignores order
 * but keeps repeated points. A print test then checks that ImprimePlanPercage draws the extents
 * box and one two-stroke mark on each hole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "print_fixture.h"
#include "printing/drill_marks.h"
#include "printing/layer_prints.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

// A multiset rather than a set, so a point returned twice still counts twice, as the anchor of the
// 44-pin footprint below does.
std::multiset<std::pair<double, double>> Points(const std::vector<BoardXY>& marks)
{
    std::multiset<std::pair<double, double>> out;
    for (const BoardXY& m : marks)
        out.insert({m.x, m.y});
    return out;
}

using PointSet = std::multiset<std::pair<double, double>>;

TEST(DrillMarks, DiscretePartsAreMarkedOnTheirHoles)
{
    struct Case {
        int kind, R;
        PointSet expected;
    };
    // Each part sits at (100, 100), and its marks lie 5 or 10 away along x or y. R moves them to
    // other sides: the TO92's side mark is at x 105 for R 39 and at x 95 for R 37.
    const Case cases[] = {
        {2, 39, {{105, 100}, {100, 95}, {100, 105}}},   // TO92
        {2, 37, {{95, 100}, {100, 105}, {100, 95}}},
        {21, 40, {{100, 100}, {100, 110}, {100, 90}}},  // trimmer, a quarter turn further
        {7, 39, {{100, 95}, {100, 105}}},               // LED: two marks
        {4, 39, {{100, 90}, {100, 100}, {100, 110}}},   // upright TO220, middle on the anchor
    };
    for (const Case& c : cases)
        EXPECT_EQ(Points(CroixTrans(c.R, 100, 100, c.kind)), c.expected) << "kind " << c.kind << " R " << c.R;

    EXPECT_EQ(CroixTrans(39, 100, 100, 11).size(), 5u);  // five-pin TO220
    EXPECT_EQ(CroixTrans(39, 100, 100, 25).size(), 4u);  // push button
    EXPECT_TRUE(CroixTrans(39, 100, 100, 12).empty());   // SOT23: no hole
    EXPECT_TRUE(CroixTrans(41, 100, 100, 2).empty());    // no orientation
}

TEST(DrillMarks, IcsAreMarkedOnTheirHolesByFootprint)
{
    // Eight pins at (0, 0) with 30 as the sixth argument give two rows of four, 10 apart, the
    // second row at y -30. A last argument of -1 gives no marks at all.
    EXPECT_EQ(Points(CroixDIP(0, 39, 8, 0, 0, 30, 0)),
              (PointSet{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {0, -30}, {10, -30}, {20, -30}, {30, -30}}));
    EXPECT_EQ(CroixDIP(0, 39, 7, 0, 0, 30, 0).size(), 6u);
    EXPECT_EQ(CroixDIP(1, 39, 8, 0, 0, 30, 0).size(), 8u);   // DIP switch
    EXPECT_TRUE(CroixDIP(0, 39, 8, 0, 0, 30, -1).empty());   // SMD: no hole
    EXPECT_EQ(Points(CroixDIP(2, 40, 3, 0, 0, 30, 0)), (PointSet{{0, 0}, {0, 10}, {0, 20}}));  // SIL row
    const std::vector<BoardXY> plcc = CroixDIP(0, 39, 44, 0, 0, 30, 0);
    EXPECT_EQ(plcc.size(), 48u);
    EXPECT_EQ(std::count(plcc.begin(), plcc.end(), BoardXY{0, 0}), 2);  // the anchor twice
    EXPECT_TRUE(CroixDIP(0, 12, 8, 0, 0, 30, 0).empty());
}

TEST(DrillMarks, SubDRowsAndMarkStrokes)
{
    const std::vector<BoardXY> subd = MarquesSubD(39, 9, 100, 200);
    // Nine pins at (100, 200) give five marks 11 apart, then four marks 10 lower, each shifted 5
    // to the right.
    EXPECT_EQ(Points(subd), (PointSet{{100, 200}, {111, 200}, {122, 200}, {133, 200}, {144, 200},
                                      {105, 210}, {116, 210}, {127, 210}, {138, 210}}));
    // With half size 3 at (10, 20), MarqueX gives the two diagonals of the 6 by 6 square around
    // the point. MarqueCroix, given no size, gives a horizontal and a vertical stroke of half
    // length 3.
    const auto x = MarqueX({10, 20}, 3);
    EXPECT_EQ(x[0].a, (BoardXY{7, 17}));
    EXPECT_EQ(x[0].b, (BoardXY{13, 23}));
    EXPECT_EQ(x[1].a, (BoardXY{13, 17}));
    EXPECT_EQ(x[1].b, (BoardXY{7, 23}));
    const auto cross = MarqueCroix({10, 20});
    EXPECT_EQ(cross[0].a, (BoardXY{7, 20}));
    EXPECT_EQ(cross[1].b, (BoardXY{10, 23}));
}

class DrillPlanPrint : public PrintFixture {};

TEST_F(DrillPlanPrint, PrintsTheOutlineInTheEdgeColourAndAMarkOnEveryHole)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 1});
    add(board.TabTrans, board.NbTrans, DiscretePart{200, 100, 2, 0, 39});
    add(board.TabDip, board.NbDip, IcPart{0, 300, 8, 0, 39, 30, 0, 0, 0});
    add(board.TabPastMasse, board.NbPastMasse, GroundPad{300, 300, 4, 0});
    add(board.TabPistes, board.NbPistes, Track{0, 0, 50, 0, 2, 0});  // no mark
    prepare(5);
    PrintContext pc = context();
    ImprimePlanPercage(pc, 1, 0, 0);  // F = 1: twips are board points

    const std::vector<DrawOp> boxes = ops(DrawOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);  // the extents box: no board edge
    EXPECT_EQ(boxes[0].color, p.colours.CouleurVernis);
    EXPECT_EQ(boxes[0].x1, p.viewLinks.XMin);

    const std::vector<DrawOp> lines = ops(DrawOp::Kind::Line);
    // Two strokes per mark. The round pad, three TO92 holes, eight DIP holes and the ground pad
    // make 13 marks, and the track adds none.
    EXPECT_EQ(lines.size(), 2u * (1 + 3 + 8 + 1));
    EXPECT_EQ(lines[0].x1, 97);  // the pad's X of its radius
    EXPECT_EQ(lines[0].y1, 97);
    EXPECT_EQ(lines[0].x2, 103);
    EXPECT_EQ(lines[0].y2, 103);
    for (const DrawOp& l : lines)
        EXPECT_EQ(l.color, kBlack);
    EXPECT_EQ(printer->fillStyle(), kFillTransparent);
}

}  // namespace
