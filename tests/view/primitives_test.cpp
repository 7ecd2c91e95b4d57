/*
 * Checks the drawing primitives one at a time. They draw either into ViewFixture's picture or into
 * a RecordingSurface that lists draw operations instead of pixels. The tests cover track widths at
 * a fractional zoom, connector pad numbering, pads inside a zone, single round and square pads,
 * and the board outline. Most tests also check the drawing state a primitive leaves behind, such
 * as draw width, fill style, fill colour and current colour.
 */
#include "view_fixture.h"

#include "platform/display_list.h"
#include "view/primitives.h"

namespace pelkor::test {
namespace {

// Rows of `colour` in the pixel column under board x, from board y.
int RunDown(const Picture& im, double x, double y, VbColor colour)
{
    // First walks up to the top of the run of that colour, then counts downward. The result is the
    // run's full height, whichever row inside it the board y falls on. The py > 0 bound stops the
    // upward walk at the picture's top row.
    const int px = im.toPixelX(x);
    int py = im.toPixelY(y);
    while (py > 0 && im.pixel(px, py - 1) == colour)
        --py;
    int n = 0;
    while (im.pixel(px, py + n) == colour)
        ++n;
    return n;
}

TEST_F(ViewFixture, TrackWidthsAtHalfZoomRoundHalfToEven)
{
    setZoom(0.5);
    const struct {
        int16_t width;
        int pixels;
    } cases[] = {{1, 1}, {3, 2}, {5, 2}, {6, 3}};
    int32_t y = -200;
    for (const auto& c : cases) {
        Add(board.TabPistes, board.NbPistes, Track{-100, y, 100, y, c.width, 0});
        y += 40;
    }
    image1.setDrawMode(DrawModes::CopyPen);
    for (int32_t i = 1; i < board.NbPistes; ++i)
        TracePiste(image1, board, p, i);
    y = -200;
    for (const auto& c : cases) {
        EXPECT_EQ(RunDown(image1, 0, y, p.colours.CouleurCuivre), c.pixels) << c.width;
        y += 40;
    }
    // Afterwards the pen width must be back at 1 and the current colour left at copper.
    EXPECT_EQ(image1.drawWidth(), 1);
    EXPECT_EQ(p.colours.CouleurCourante, p.colours.CouleurCuivre);
}

TEST(NumerosConnecteur, NumbersAndPlacesByOrientation)
{
    struct Expected {
        int64_t N, X, Y;
    };
    auto collect = [](int16_t R, int32_t x2, int32_t y2) {
        std::vector<Expected> out;
        PourChaqueNumeroConnecteur(0, 0, x2, y2, R, 10, [&](const NumeroConnecteur& n) {
            out.push_back({n.N, n.X, n.Y});
        });
        return out;
    };
    auto same = [](const std::vector<Expected>& a, const std::vector<Expected>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].N, b[k].N) << k;
            EXPECT_EQ(a[k].X, b[k].X) << k;
            EXPECT_EQ(a[k].Y, b[k].Y) << k;
        }
    };
    // A 60 x 20 connector at pitch 10: one row of five pads.
    same(collect(39, 60, 20), {{1, 8, 12}, {2, 18, 12}, {3, 28, 12}, {4, 38, 12}, {5, 48, 12}});
    // Pads sit at 8 plus 10 per step along x and at 12 in y. A 60-wide box at pitch 10 gives five
    // pads, from 8 to 48, and orientation 37 only reverses their numbers.
    same(collect(37, 60, 20), {{5, 8, 12}, {4, 18, 12}, {3, 28, 12}, {2, 38, 12}, {1, 48, 12}});
    // Taller than wide, orientation 39: still along x with the larger count.
    const auto tall = collect(39, 20, 60);
    ASSERT_EQ(tall.size(), 5u);
    // The last pad of the tall box still lands at x 48, as for the wide box.
    EXPECT_EQ(tall.back().X, 48);
    // Two rows of two for 40 and 38 (columns right to left).
    same(collect(40, 30, 30), {{3, 8, 12}, {4, 8, 22}, {1, 18, 12}, {2, 18, 22}});
    // Orientation 38 mirrors 40: the numbers go 2 then 1 down the right column at x 18, and 4 then
    // 3 down the left column at x 8.
    same(collect(38, 30, 30), {{2, 18, 12}, {1, 18, 22}, {4, 8, 12}, {3, 8, 22}});
    // Under two pitches, another orientation, or no pitch: nothing.
    EXPECT_TRUE(collect(39, 60, 19).empty());
    EXPECT_TRUE(collect(41, 60, 20).empty());
    int calls = 0;
    // A zero or negative pitch must produce no callback at all.
    for (int32_t pitch : {0, -10})
        PourChaqueNumeroConnecteur(0, 0, 60, 20, 39, pitch, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(ViewFixture, ConnectorNumbersAreBlackArialTextsAtTheirPoints)
{
    RecordingSurface rec(400, 300);
    // Copies the fixture's mapping so that board point 0,0 lands at pixel 200,150, which the
    // expected positions below add to.
    rec.setScaleMap(image1.scaleMap());
    p.tools.PasConnecteur = 10;
    TraceNumerosConnecteur(rec, p, 0, 0, 60, 20, 39);
    ASSERT_EQ(rec.count(DrawOp::Kind::TextOut), 5u);
    const DrawOp& first = rec.ops().front();
    EXPECT_EQ(first.text, QStringLiteral("1"));
    EXPECT_EQ(first.px, 200 + 8);
    EXPECT_EQ(first.py, 150 + 12);
    EXPECT_EQ(first.font.height, 6);  // 1.44 x 4
    EXPECT_EQ(first.font.faceName, QStringLiteral("Arial"));
    EXPECT_EQ(rec.foreColor(), kBlack);

    // With no connector pitch, nothing at all may be drawn.
    p.tools.PasConnecteur = 0;
    rec.clear();
    TraceNumerosConnecteur(rec, p, 0, 0, 60, 20, 39);
    EXPECT_TRUE(rec.ops().empty());
}

TEST_F(ViewFixture, PadsInAZoneAreStrictlyInsideAndSizedByThePitch)
{
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{10, 10, 8, 1});  // inside
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{0, 10, 8, 1});   // on the border
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{50, 25, 8, 1});  // on the border
    RecordingSurface rec(400, 300);
    const struct {
        int16_t pitch;
        double radius;
    } cases[] = {{20, 6}, {19, 3}};
    for (const auto& c : cases) {
        rec.clear();
        p.tools.PasConnecteur = c.pitch;
        TracePastRondesZone(rec, board, p, 0, 0, 50, 50, 0x00FF00);
        // Each pad draws two circles, so exactly one pad, the one at 10,10, passes the strict
        // inside test.
        ASSERT_EQ(rec.count(DrawOp::Kind::Circle), 2u);  // the pad and its hole
        EXPECT_EQ(rec.ops()[0].r, c.radius);
        EXPECT_EQ(rec.ops()[0].x1, 10);
        EXPECT_EQ(rec.ops()[1].r, 1);
        EXPECT_EQ(rec.ops()[1].color, kWhite);
    }
    rec.clear();
    // Corners given in the wrong order make an empty zone. Nothing is drawn, but the fill style is
    // still left transparent.
    TracePastRondesZone(rec, board, p, 50, 50, 0, 0, 0x00FF00);  // given backwards
    EXPECT_EQ(rec.count(DrawOp::Kind::Circle), 0u);
    EXPECT_EQ(rec.fillStyle(), kFillTransparent);
}

TEST_F(ViewFixture, RoundAndSquarePadsLeaveTheDocumentedState)
{
    TracePastRonde(image1, 0, 0, 5, 0x0000FF);
    EXPECT_EQ(at(3, 0), 0x0000FF);
    EXPECT_EQ(at(0, 0), kWhite);  // the drill hole
    EXPECT_EQ(image1.fillColor(), kWhite);
    EXPECT_EQ(image1.fillStyle(), kFillTransparent);
    EXPECT_EQ(image1.drawMode(), DrawModes::CopyPen);

    TracePastCarree(image1, 40, 0, 4, 0xFF0000);
    EXPECT_EQ(at(40, 0), 0xFF0000);  // no hole
    EXPECT_EQ(at(44, 4), 0xFF0000);
    // A half size of 4 covers x 36 to 44, so x 45 is just outside.
    EXPECT_EQ(at(45, 0), kWhite);
    // Unlike the round pad, the square pad leaves its own colour as the fill colour.
    EXPECT_EQ(image1.fillColor(), 0xFF0000);
    EXPECT_EQ(image1.fillStyle(), kFillTransparent);
}

TEST_F(ViewFixture, BoardWithoutEdgesGetsTheExtentsBox)
{
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{12, 7, 3, 0});
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{33, 41, 3, 0});
    image1.setDrawMode(DrawModes::CopyPen);
    TraceContour(image1, board, p, 0, 0x00C000, 0x00C000);
    // The extents are expected 20 points beyond the base values 10, 5, 30 and 40 on each side.
    EXPECT_EQ(p.viewLinks.XMin, 10 - 20);
    EXPECT_EQ(p.viewLinks.YMin, 5 - 20);
    EXPECT_EQ(p.viewLinks.XMax, 30 + 20);
    EXPECT_EQ(p.viewLinks.YMax, 40 + 20);
    // The outline's left edge passes through -10,0 and its bottom right corner is at 50,60.
    EXPECT_EQ(at(-10, 0), 0x00C000);
    EXPECT_EQ(at(50, 60), 0x00C000);
    EXPECT_EQ(at(20, 20), kWhite);  // outline only
    EXPECT_EQ(image1.fillStyle(), kFillTransparent);
}

TEST_F(ViewFixture, FilledBoardEdgesArePaintedSolid)
{
    Add(board.TabRect, board.NbRect, Rectangle{-50, -50, 0, 0, 39, RectBoardEdge});
    Add(board.TabCercles, board.NbCercles, Circle{60, 0, 20, CircleBoardEdge});
    Polygon tri;
    tri.points[1] = {0, 40};
    tri.points[2] = {60, 40};
    tri.points[3] = {0, 100};
    // The triangle's points are filled from index 1 to 3, and count is one more than the corners
    // used.
    tri.count = 4;
    Add(board.TabPolygones, board.NbPolygones, tri);
    image1.setDrawMode(DrawModes::CopyPen);
    TraceContour(image1, board, p, 1, 0x00C000, 0x00C000);
    for (auto [x, y] : {std::pair{-25, -25}, {60, 0}, {10, 55}})
        EXPECT_EQ(at(x, y), 0x00C000) << x << "," << y;
    EXPECT_EQ(at(100, 100), kWhite);
    // Unlike the case without edges, the fill style is left solid.
    EXPECT_EQ(image1.fillStyle(), kFillSolid);
}

}  // namespace
}  // namespace pelkor::test
