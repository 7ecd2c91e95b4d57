/*
 * Checks TraceImageTrans, the pseudo-3D drawing of discrete parts, by counting and sampling the
 * filled boxes recorded for each kind and orientation. Round bodies are stacks of filled chords,
 * so a count of 158 or 315 per disc shows how many discs were drawn. Gradients are sampled at
 * their first and last strips. The fill style, fill colour and draw width left behind are checked
 * after drawing. Unhandled kinds, some orientations and face 0 reduce or drop the drawing.
 */
#include "view3d_fixture.h"

#include <cmath>

#include "view3d/shading.h"

namespace pelkor::test {
namespace {

class DiscretePartsTest : public View3DFixture {
protected:
    // Places one part at (100, 100) on face 1 with the given kind and orientation.
    void part(int16_t kind, int16_t R, int32_t x = 100, int32_t y = 100)
    {
        Add(board.TabTrans, board.NbTrans, DiscretePart{x, y, kind, 1, R});
    }

    // Clears the recorder first, so each call returns only this drawing's filled boxes.
    std::vector<DrawOp> draw()
    {
        rec.clear();
        TraceImageTrans(rec, board, p);
        return ops(DrawOp::Kind::FilledBox);
    }
};

TEST_F(DiscretePartsTest, MetalCansTabsAndDiscs)
{
    for (const int16_t kind : {1, 3}) {
        board = Board{};
        part(kind, OrientRight);
        const auto all = draw();
        // One tab box, then three discs of 158 chords. Indices 158, 316 and 474 are each disc's
        // last chord.
        ASSERT_EQ(all.size(), 1u + 3 * 158) << kind;
        EXPECT_EQ(all[0].color, Grey(180));
        // Kind 3 has a wider and taller tab than kind 1: x 98 to 102 up to y 118, against x 99 to
        // 101 up to y 112.
        EXPECT_TRUE(SameBox(all[0], kind == 1 ? 99 : 98, 100, kind == 1 ? 101 : 102, kind == 1 ? 112 : 118));
        EXPECT_EQ(all[1].color, kWhite);
        EXPECT_EQ(all[158].color, Grey(176));
        EXPECT_EQ(all[316].color, Grey(98));
        EXPECT_EQ(all[474].color, Grey(224));
        EXPECT_EQ(rec.fillStyle(), kFillSolid);
    }
    // TO5 chords are 0.2 x Zoom high.
    p.view.Zoom = 5;
    // With Zoom 5 each chord is 0.2 x 5 = 1 high.
    const auto tall = draw();
    EXPECT_NEAR(tall[1].y2 - tall[1].y1, 1, 1e-9);

    board = Board{};
    // Orientation 41 drops the tab but keeps the three discs.
    part(1, 41);
    EXPECT_EQ(draw().size(), 3u * 158);  // discs without a tab
}

TEST_F(DiscretePartsTest, To92FlatSideTurnsWithTheOrientation)
{
    part(2, OrientRight);
    auto all = draw();
    // One disc of 118 chords shading from grey 127 to grey 10.
    ASSERT_EQ(all.size(), 118u);
    EXPECT_EQ(all.front().color, Grey(127));
    EXPECT_EQ(all.back().color, Grey(10));
    // Facing right, the flat side cuts the radius-8 circle at x = 100 - 8 sin(π/4), about 94.34,
    // with vertical chords. Facing up it lies at the bottom, y about 105.66, with horizontal
    // chords.
    EXPECT_NEAR(all.front().x1, 100 - 8 * std::sin(kPiImage / 4), 1e-6);  // the flat left side
    EXPECT_EQ(all.front().x1, all.front().x2);                             // vertical chords

    board.TabTrans[1].orientation = OrientUp;
    all = draw();
    EXPECT_NEAR(all.back().y1, 100 + 8 * std::sin(kPiImage / 4), 0.02 * 8);  // flat bottom
    EXPECT_EQ(all.back().y1, all.back().y2);

    // Orientation 36 draws nothing and still leaves the fill style solid.
    board.TabTrans[1].orientation = 36;
    EXPECT_TRUE(draw().empty());
    EXPECT_EQ(rec.fillStyle(), kFillSolid);
}

TEST_F(DiscretePartsTest, LedDomes)
{
    part(7, 0);
    const auto all = draw();
    // Two discs of 315 chords. In the second disc every chord from index 254 on keeps the final
    // red (192, 1, 1).
    ASSERT_EQ(all.size(), 2u * 315);
    EXPECT_EQ(all[0].color, kWhite);
    EXPECT_EQ(all[314].color, rgb(208, 67, 67));
    EXPECT_EQ(all[315 + 254].color, rgb(192, 1, 1));
    EXPECT_EQ(all.back().color, rgb(192, 1, 1));
    EXPECT_NE(all[315 + 253].color, rgb(192, 1, 1));
}

TEST_F(DiscretePartsTest, PushButtons)
{
    part(25, OrientRight);
    auto all = draw();
    // A 266-chord body whose last chord before the flat side is at x about 117.69 facing right,
    // mirrored to about 82.31 facing left. A 315-chord cap follows.
    ASSERT_EQ(all.size(), 266u + 315);
    EXPECT_EQ(all[0].color, rgb(255, 0, 0));
    EXPECT_EQ(all[265].color, rgb(175, 0, 0));
    EXPECT_NEAR(all[265].x1, 117.69, 0.1);  // the last chord before the flat side
    EXPECT_EQ(all[266].color, rgb(255, 127, 127));
    EXPECT_EQ(all.back().color, rgb(223, 0, 0));

    board.TabTrans[1].orientation = OrientLeft;
    all = draw();
    EXPECT_NEAR(all[0].x1, 100 - 17.69, 0.01);

    // Kind 29 draws the same shape in greys, and orientation 0 leaves only the cap.
    board.TabTrans[1].kind = 29;
    all = draw();
    EXPECT_EQ(all[0].color, Grey(127));
    EXPECT_EQ(all[265].color, Grey(87));
    EXPECT_EQ(all.back().color, Grey(95));

    board.TabTrans[1].orientation = 0;
    EXPECT_EQ(draw().size(), 315u);
}

TEST_F(DiscretePartsTest, FlatTo220GradientsStepDownTheScreenInEveryOrientation)
{
    struct Case {
        int16_t R;
        size_t bodyEnd, bandEnd, tabEnd;
        int body, band, tab;
    };
    // For each orientation: the indices where the body, band and tab gradients end, and the greys
    // expected there. Each orientation has its own values.
    const Case cases[] = {{OrientLeft, 46, 87, 128, 47, 7, 215},
                          {OrientUp, 37, 49, 81, 34, 83, 193},
                          {OrientRight, 46, 87, 128, 3, 47, 175},
                          {OrientDown, 35, 45, 75, 40, 10, 197}};
    for (const Case& c : cases) {
        board = Board{};
        part(6, c.R);
        const auto all = draw();
        ASSERT_GT(all.size(), c.tabEnd + 315) << c.R;
        EXPECT_EQ(all[6].color, Grey(127)) << c.R;
        EXPECT_EQ(all[c.bodyEnd].color, Grey(c.body)) << c.R;
        EXPECT_EQ(all[c.bandEnd].color, Grey(c.band)) << c.R;
        EXPECT_EQ(all[c.tabEnd].color, Grey(c.tab)) << c.R;
        // After the tab, the screw head starts with a white chord, and more than 315 chords
        // follow.
        EXPECT_EQ(all[c.tabEnd + 1].color, kWhite) << c.R;  // the screw head's first chord
        EXPECT_EQ(rec.fillColor(), 0x808080);
    }
    // The leads follow the turn: facing up, they run from the pads upward.
    board = Board{};
    part(6, OrientUp);
    // Facing up, the first box is a lead spanning y 90 to 100, upward from the pads.
    EXPECT_TRUE(SameBox(draw()[0], 111, 90, 109, 100));
}

TEST_F(DiscretePartsTest, UprightTo220)
{
    part(4, OrientLeft);
    auto all = draw();
    // Kind 4 facing left is five boxes: the body at x 102 to 105 and y 84 to 116, and the tab at x
    // 92 to 95.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_TRUE(SameBox(all[0], 102, 84, 105, 116));
    EXPECT_EQ(all[0].color, Grey(40));
    EXPECT_TRUE(SameBox(all[4], 92, 84, 95, 116));
    board.TabTrans[1].orientation = OrientUp;
    all = draw();
    EXPECT_TRUE(SameBox(all[4], 116, 92, 84, 95));  // tab at the top
    // Kind 11 facing down draws eight boxes.
    board.TabTrans[1] = DiscretePart{100, 100, 11, 1, OrientDown};
    all = draw();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[3].color, Grey(80));  // front strip lighter than the body
    EXPECT_EQ(all[4].color, Grey(40));
}

TEST_F(DiscretePartsTest, To3FlangeScrewsAndCan)
{
    // At Zoom 0.5 the flange is eight lines of width 5 plus three circles, the second circle at x
    // 170.
    p.view.Zoom = 0.5;
    part(5, OrientLeft);
    auto all = draw();
    const auto lines = ops(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].state.drawWidth, 5);
    EXPECT_TRUE(SameBox(lines[0], 128, 140, 174, 114));
    const auto circles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[1].x1, 170);
    ASSERT_EQ(all.size(), 2u * (315 + 2) + 3u * 315);  // two screw heads with their slots, the can
    // Each screw head is a 315-chord disc plus two slot boxes, so the can starts at index 634. Its
    // three discs end 314, 629 and 944 chords past that.
    const size_t can = 2 * (315 + 2);
    EXPECT_EQ(all[can].color, kWhite);
    EXPECT_EQ(all[can + 314].color, Grey(129));
    EXPECT_EQ(all[can + 629].color, Grey(161));
    EXPECT_EQ(all[can + 944].color, Grey(192));
    EXPECT_EQ(all[can].y2 - all[can].y1, 1);
    // The draw width is back to 1 after the wide flange lines.
    EXPECT_EQ(rec.drawWidth(), 1);
    EXPECT_EQ(rec.fillColor(), 0x808080);

    // Orientation 0 drops the flange and screws and leaves only the can, whose first chord is 43
    // above the centre.
    board.TabTrans[1].orientation = 0;
    all = draw();
    EXPECT_TRUE(ops(DrawOp::Kind::Line).empty());
    ASSERT_EQ(all.size(), 3u * 315);
    EXPECT_NEAR(all[0].y1, 100 - 43, 1e-6);
}

TEST_F(DiscretePartsTest, Trimmers)
{
    part(20, 0);
    auto all = draw();
    // Kind 20: 30 body strips, with indices 15 to 29 all one dark colour, a 315-chord knob that
    // saturates from chord 255, and two slot boxes. The drawing leaves a transparent fill with
    // colour 0xF0F0F0.
    ASSERT_EQ(all.size(), 30u + 315 + 2);
    EXPECT_EQ(all[0].color, rgb(0, 180, 255));
    for (size_t i = 15; i < 30; ++i)
        EXPECT_EQ(all[i].color, rgb(0, 53, 128)) << i;
    EXPECT_EQ(all[30 + 314].color, rgb(128, 128, 254));
    EXPECT_EQ(all[30 + 255].color, rgb(128, 128, 254));
    EXPECT_NE(all[30 + 254].color, rgb(128, 128, 254));
    EXPECT_EQ(rec.fillStyle(), kFillTransparent);
    EXPECT_EQ(rec.fillColor(), 0xF0F0F0);

    board.TabTrans[1] = DiscretePart{100, 100, 21, 1, OrientLeft};
    all = draw();
    EXPECT_EQ(all[9].color, rgb(0, 66, 141));
    // Kind 21 facing left has a horizontal slot from x 107 to 113.
    EXPECT_TRUE(SameBox(all.back(), 107, 100, 113, 100));  // the slot through the knob
    board.TabTrans[1].orientation = OrientDown;
    all = draw();
    EXPECT_EQ(all[29].color, rgb(0, 57, 132));

    board.TabTrans[1] = DiscretePart{100, 100, 22, 1, OrientLeft};
    all = draw();
    // Kind 22 is three boxes, a disc and a slot: the disc has 158 chords facing left and 210
    // facing right. Its second circle uses the copper colour.
    ASSERT_EQ(all.size(), 3u + 158 + 1);
    EXPECT_EQ(all[3 + 157].color, rgb(93, 93, 83));
    EXPECT_EQ(ops(DrawOp::Kind::Circle)[1].color, p.colours.CouleurCuivre);
    EXPECT_EQ(rec.drawWidth(), 1);
    board.TabTrans[1].orientation = OrientRight;
    EXPECT_EQ(draw().size(), 3u + 210 + 1);

    board.TabTrans[1] = DiscretePart{100, 100, 23, 1, OrientRight};
    all = draw();
    // Kind 23 is a 315-chord disc, a 158-chord disc and a slot. The slot is horizontal facing
    // right and turns upright with orientation 0, where kinds 21 and 22 draw nothing.
    ASSERT_EQ(all.size(), 315u + 158 + 1);
    EXPECT_EQ(all[314].color, rgb(2, 121, 121));
    EXPECT_TRUE(SameBox(all.back(), 97, 101, 103, 99));

    for (const int16_t kind : {21, 22}) {
        board.TabTrans[1] = DiscretePart{100, 100, kind, 1, 0};
        EXPECT_TRUE(draw().empty()) << kind;
    }
    board.TabTrans[1] = DiscretePart{100, 100, 23, 1, 0};
    EXPECT_TRUE(SameBox(draw().back(), 101, 97, 99, 103));
}

TEST_F(DiscretePartsTest, Sot23CasesAndTheirCopperSideBox)
{
    part(12, OrientRight);
    auto all = draw();
    ASSERT_EQ(all.size(), 15u);
    // Twelve one-unit strips step down from y 94 as the grey falls from 64 to 5. The lead boxes
    // follow at indices 12 and 13.
    const int greys[] = {64, 59, 53, 48, 43, 37, 32, 27, 21, 16, 11, 5};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(all[i].color, Grey(greys[i])) << i;
        EXPECT_TRUE(SameBox(all[i], 105, 94 + double(i), 100, 95 + double(i))) << i;
    }
    EXPECT_TRUE(SameBox(all[12], 105, 99, 107, 101));
    EXPECT_TRUE(SameBox(all[13], 100, 95, 99, 97));
    // Two black outlines and two grey lines edge the case.
    const auto edges = ops(DrawOp::Kind::Box, kBlack);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_TRUE(SameBox(edges[0], 105, 94, 105, 106));
    EXPECT_EQ(ops(DrawOp::Kind::Line, p.colours.CouleurGris).size(), 2u);

    // Kind 14 has a yellow-brown body ending at (150, 120, 0) and a dot of 19 circles shrinking to
    // radius 0.2. The last dot colour stays as the fill colour.
    board.TabTrans[1].kind = 14;
    all = draw();
    EXPECT_EQ(all[11].color, rgb(150, 120, 0));
    const auto dot = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(dot.size(), 19u);
    EXPECT_EQ(dot[0].x1, 102.5);
    EXPECT_EQ(dot[0].color, rgb(190, 0, 0));
    EXPECT_EQ(dot[12].color, rgb(254, 64, 64));
    EXPECT_EQ(dot[13].color, rgb(255, 69, 69));
    EXPECT_EQ(dot[18].color, rgb(255, 69, 69));
    EXPECT_NEAR(dot[18].r, 0.2, 1e-9);
    EXPECT_EQ(rec.fillColor(), rgb(255, 69, 69));

    // On face 0 the part is one dark box over its footprint, x 100 to 105 and y 94 to 106. With
    // orientation 0 nothing is drawn.
    board.TabTrans[1].face = 0;
    all = draw();
    ASSERT_EQ(rec.ops().size(), 1u);
    EXPECT_TRUE(SameBox(all[0], 100, 94, 105, 106));
    EXPECT_EQ(all[0].color, 0x6000);
    board.TabTrans[1].orientation = 0;
    EXPECT_TRUE(draw().empty());
}

TEST_F(DiscretePartsTest, Led1206)
{
    part(13, OrientRight);
    auto all = draw();
    // Kind 13 is 12 body strips and two lead boxes plus the 19-circle dot. Facing up, the strips
    // become columns.
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all[0].color, rgb(150, 120, 0));
    EXPECT_EQ(all[11].color, rgb(91, 61, 0));
    EXPECT_TRUE(SameBox(all[12], 99, 93, 101, 94));
    EXPECT_EQ(ops(DrawOp::Kind::Circle).size(), 19u);

    board.TabTrans[1].orientation = OrientUp;
    all = draw();
    EXPECT_TRUE(SameBox(all[0], 94, 97, 95, 103));
    EXPECT_TRUE(SameBox(all[12], 93, 99, 94, 101));

    // Orientation 0 draws only the dot, and on face 0 nothing at all is recorded.
    board.TabTrans[1].orientation = 0;  // the dot alone
    EXPECT_TRUE(draw().empty());
    EXPECT_EQ(ops(DrawOp::Kind::Circle).size(), 19u);
    board.TabTrans[1].face = 0;
    draw();
    EXPECT_TRUE(rec.ops().empty());
}

TEST_F(DiscretePartsTest, KteTransistor)
{
    part(15, OrientRight);
    auto all = draw();
    // Kind 15 is six lead boxes, 30 body strips from grey 64 to 2, and two tab boxes. Its second
    // grey edge line runs at x 105 facing right and at x 63 facing left.
    ASSERT_EQ(all.size(), 6u + 30 + 2);
    EXPECT_TRUE(SameBox(all[0], 105, 98, 99, 102));
    EXPECT_TRUE(SameBox(all[3], 103, 98, 101, 102));
    EXPECT_EQ(all[6].color, Grey(64));
    EXPECT_EQ(all[35].color, Grey(2));
    EXPECT_TRUE(SameBox(all[36], 145, 115, 140, 85));
    EXPECT_TRUE(SameBox(all[37], 137, 115, 140, 85));
    auto lines = ops(DrawOp::Kind::Line, p.colours.CouleurGris);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(SameBox(lines[0], 145, 85, 105, 85));
    EXPECT_TRUE(SameBox(lines[1], 105, 85, 105, 115));

    board.TabTrans[1].orientation = OrientLeft;
    draw();
    lines = ops(DrawOp::Kind::Line, p.colours.CouleurGris);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(SameBox(lines[1], 63, 85, 63, 115));

    board.TabTrans[1].orientation = OrientUp;
    all = draw();
    EXPECT_TRUE(SameBox(all[6], 85, 55, 86, 95));
    EXPECT_EQ(all[35].color, Grey(2));

    // On face 0 a single box spanning the footprint is recorded.
    board.TabTrans[1].face = 0;
    all = draw();
    ASSERT_EQ(rec.ops().size(), 1u);
    EXPECT_TRUE(SameBox(all[0], 85, 100, 115, 55));
}

TEST_F(DiscretePartsTest, UnknownKindsDrawNothingAndLaterRecordsStillDraw)
{
    // Unknown kinds draw nothing, but they must not stop later records: the LED added after them
    // still gives its 630 chords.
    for (const int16_t kind : {0, 16, 19, 24, 31, -1})
        part(kind, OrientRight);
    EXPECT_TRUE(draw().empty());
    part(7, OrientRight);
    EXPECT_EQ(draw().size(), 630u);
}

}  // namespace
}  // namespace pelkor::test
