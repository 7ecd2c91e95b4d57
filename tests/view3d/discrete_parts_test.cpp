#include "view3d_fixture.h"

#include <cmath>

#include "view3d/shading.h"

namespace pelkor::test {
namespace {

class DiscretePartsTest : public View3DFixture {
protected:
    void part(int16_t kind, int16_t R, int32_t x = 100, int32_t y = 100)
    {
        Add(board.TabTrans, board.NbTrans, DiscretePart{x, y, kind, 1, R});
    }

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
        ASSERT_EQ(all.size(), 1u + 3 * 158) << kind;
        EXPECT_EQ(all[0].color, Grey(180));
        EXPECT_TRUE(SameBox(all[0], kind == 1 ? 99 : 98, 100, kind == 1 ? 101 : 102, kind == 1 ? 112 : 118));
        EXPECT_EQ(all[1].color, kWhite);
        EXPECT_EQ(all[158].color, Grey(176));
        EXPECT_EQ(all[316].color, Grey(98));
        EXPECT_EQ(all[474].color, Grey(224));
        EXPECT_EQ(rec.fillStyle(), kFillSolid);
    }
    // TO5 chords are 0.2 x Zoom high.
    p.view.Zoom = 5;
    const auto tall = draw();
    EXPECT_NEAR(tall[1].y2 - tall[1].y1, 1, 1e-9);

    board = Board{};
    part(1, 41);
    EXPECT_EQ(draw().size(), 3u * 158);  // discs without a tab
}

TEST_F(DiscretePartsTest, To92FlatSideTurnsWithTheOrientation)
{
    part(2, OrientRight);
    auto all = draw();
    ASSERT_EQ(all.size(), 118u);
    EXPECT_EQ(all.front().color, Grey(127));
    EXPECT_EQ(all.back().color, Grey(10));
    EXPECT_NEAR(all.front().x1, 100 - 8 * std::sin(kPiImage / 4), 1e-6);  // the flat left side
    EXPECT_EQ(all.front().x1, all.front().x2);                             // vertical chords

    board.TabTrans[1].orientation = OrientUp;
    all = draw();
    EXPECT_NEAR(all.back().y1, 100 + 8 * std::sin(kPiImage / 4), 0.02 * 8);  // flat bottom
    EXPECT_EQ(all.back().y1, all.back().y2);

    board.TabTrans[1].orientation = 36;
    EXPECT_TRUE(draw().empty());
    EXPECT_EQ(rec.fillStyle(), kFillSolid);
}

TEST_F(DiscretePartsTest, LedDomes)
{
    part(7, 0);
    const auto all = draw();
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
    ASSERT_EQ(all.size(), 266u + 315);
    EXPECT_EQ(all[0].color, rgb(255, 0, 0));
    EXPECT_EQ(all[265].color, rgb(175, 0, 0));
    EXPECT_NEAR(all[265].x1, 117.69, 0.1);  // the last chord before the flat side
    EXPECT_EQ(all[266].color, rgb(255, 127, 127));
    EXPECT_EQ(all.back().color, rgb(223, 0, 0));

    board.TabTrans[1].orientation = OrientLeft;
    all = draw();
    EXPECT_NEAR(all[0].x1, 100 - 17.69, 0.01);

    board.TabTrans[1].kind = 29;
    all = draw();
    EXPECT_EQ(all[0].color, Grey(127));
    EXPECT_EQ(all[265].color, Grey(87));
    EXPECT_EQ(all.back().color, Grey(95));

    board.TabTrans[1].orientation = 0;
    EXPECT_EQ(draw().size(), 315u);
}

TEST_F(DiscretePartsTest, UnknownKindsDrawNothingAndLaterRecordsStillDraw)
{
    for (const int16_t kind : {0, 16, 19, 24, 31, -1})
        part(kind, OrientRight);
    EXPECT_TRUE(draw().empty());
    part(7, OrientRight);
    EXPECT_EQ(draw().size(), 630u);
}

}  // namespace
}  // namespace pelkor::test
