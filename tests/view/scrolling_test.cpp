/*
 * Checks the scroll-bar handlers. Each call shifts the board's tracks, connections, texts and
 * polygon outline points by the change in the bar's value rounded to tens, and erases the ghost. A
 * shift that would not fit in 16 bits is refused, and the board is redrawn in the current view
 * mode. The fixture board holds one record of each kind plus an empty polygon. Its hooks count
 * ghost erasures and ignore circuit redraws.
 */
#include "view_fixture.h"

namespace pelkor::test {
namespace {

class ScrollTest : public ViewFixture {
protected:
    ScrollTest()
    {
        Add(board.TabPistes, board.NbPistes, Track{0, 0, 10, 20, 2, 0});
        Add(board.TabLiaisons, board.NbLiaisons, Connection{1, 2, 3, 4, 0, 0});
        Polygon poly;
        poly.points[1] = {5, 5};
        poly.points[2] = {9, 9};
        poly.points[3] = {77, 77};  // beyond the point count
        poly.count = 3;
        Add(board.TabPolygones, board.NbPolygones, poly);
        // An empty polygon has no outline points, so its first point must stay at 0 after any
        // scroll.
        Add(board.TabPolygones, board.NbPolygones, Polygon{});
        Add(board.TabTextes, board.NbTextes, BoardText{7, 8, 6, 0, 0, 0, "T", "Arial"});
        p.hooks.EffaceFantome = [this] { ++ghostErased; };
        p.hooks.RetraceCircuit = [] {};
    }
    int ghostErased = 0;
};

TEST_F(ScrollTest, MovesByTheChangeOfTheValueRoundedToTens)
{
    // Values round half to even: 4 gives 0, 25 gives 20, 35 gives 40 and -15 gives -20. Repeating
    // -15 moves nothing, since DernierDefilementX already holds -20. Starting from 0, the track's
    // x1 equals the rounded value.
    const struct {
        int value;
        int32_t x1;  // track's first x after the change
    } steps[] = {{4, 0}, {25, 20}, {35, 40}, {-15, -20}, {-15, -20}};
    for (const auto& s : steps) {
        EXPECT_TRUE(HScroll1_Change(board, p, screen, s.value));
        EXPECT_EQ(board.TabPistes[1].x1, s.x1) << s.value;
        EXPECT_EQ(board.TabPistes[1].y1, 0);
    }
    // The ghost is erased on all five calls, including the one that moves nothing.
    EXPECT_EQ(ghostErased, 5);
    EXPECT_EQ(p.view.DernierDefilementX, -20);
    EXPECT_EQ(board.TabPistes[1].x2, 10 - 20);
    EXPECT_EQ(board.TabLiaisons[1].x2, 3 - 20);
    EXPECT_EQ(board.TabTextes[1].x, 7 - 20);
    EXPECT_EQ(board.TabPolygones[1].points[2].x, 9 - 20);
    EXPECT_EQ(board.TabPolygones[1].points[3].x, 77);  // not a point of the outline
    EXPECT_EQ(board.TabPolygones[2].points[0].x, 0);
}

TEST_F(ScrollTest, VerticalBarMovesTheYs)
{
    EXPECT_TRUE(VScroll1_Change(board, p, screen, -10));
    EXPECT_EQ(board.TabPistes[1].y1, -10);
    EXPECT_EQ(board.TabPistes[1].y2, 10);
    EXPECT_EQ(board.TabLiaisons[1].y1, 2 - 10);
    EXPECT_EQ(board.TabPistes[1].x1, 0);
}

TEST_F(ScrollTest, AMoveOutOfSixteenBitsIsRefusedAndKeptForLater)
{
    board.TabLiaisons[1].x1 = 32760;
    // 32760 + 20 = 32780 does not fit a signed 16-bit coordinate, so the whole scroll is refused
    // and no record moves.
    EXPECT_FALSE(HScroll1_Change(board, p, screen, 20));
    EXPECT_EQ(board.TabLiaisons[1].x1, 32760);
    EXPECT_EQ(board.TabPistes[1].x1, 0);  // nothing moved at all
    EXPECT_EQ(p.view.DernierDefilementX, 0);

    // DernierDefilementX stayed 0, so the next call moves by the full 30 from there: 32000 + 30 =
    // 32030.
    board.TabLiaisons[1].x1 = 32000;
    EXPECT_TRUE(HScroll1_Change(board, p, screen, 30));
    EXPECT_EQ(board.TabLiaisons[1].x1, 32030);
}

TEST_F(ScrollTest, ScrollingRedrawsInTheCurrentViewMode)
{
    int images3D = 0;
    p.hooks.TraceImage3D = [&] { ++images3D; };
    // Vue3D -1 selects the pseudo-3D view. The 3D hook runs and the green box at the board origin
    // survives, while with Vue3D 0 the 2D picture is repainted white.
    p.view.Vue3D = -1;
    image1.setDrawMode(DrawModes::CopyPen);
    image1.filledBox(-10, -10, 10, 10, 0x00FF00);
    HScroll1_Change(board, p, screen, 10);
    EXPECT_EQ(images3D, 1);
    EXPECT_EQ(at(0, 0), 0x00FF00);  // no 2D redraw
    p.view.Vue3D = 0;
    HScroll1_Change(board, p, screen, 20);
    EXPECT_EQ(images3D, 1);
    EXPECT_EQ(at(0, 0), kWhite);
}

}  // namespace
}  // namespace pelkor::test
