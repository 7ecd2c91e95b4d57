/*
 * Checks ImprimePlanPercage at a factor of 1. It should draw the extents box in CouleurVernis
 * starting from XMin, then one black two-stroke mark on each hole: those of a round pad, a TO92,
 * an eight-pin DIP and a ground pad, with none for the track. Afterwards the printer's fill style
 * should be left transparent.
 */
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/layer_prints.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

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
    // 13 marks: one round pad, three TO92 holes, eight DIP holes and one ground pad.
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
