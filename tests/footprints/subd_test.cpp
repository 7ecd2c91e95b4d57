/*
 * Tests for the Sub-D connector footprint routines. Each routine draws onto a RecordingSurface,
 * and the test compares the recorded circles, boxes and texts with exact board coordinates. Pads,
 * holes, outline and numbers each have their own routine, and TraceSubD combines them into a
 * ghost. Other checks cover the fill style and draw width that each routine leaves behind, and
 * show that an orientation outside 37 to 40 records nothing.
 */
#include "footprints/footprints.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

namespace pelkor {
namespace {

using namespace test;

constexpr VbColor kRed = 0x0000FF;

TEST(SubD, NinePinPadsHolesAndOutlineAtRight)
{
    RecordingSurface s;
    s.setFillStyle(kFillSolid);
    TraceSubDPastilles(s, 39, 9, 100, 100, kRed, 4);
    // At 39 the pads form two rows 11 apart: five on y 100 from x 100 to 144, and four on y 110
    // shifted 5 right, from 105 to 138.
    EXPECT_EQ(Circles(s), (std::vector<Circ>{{100, 100, 4}, {111, 100, 4}, {122, 100, 4}, {133, 100, 4},
                                             {144, 100, 4}, {105, 110, 4}, {116, 110, 4}, {127, 110, 4},
                                             {138, 110, 4}}));
    // The pads routine leaves the caller's solid fill style in place.
    EXPECT_EQ(s.fillStyle(), kFillSolid);

    RecordingSurface holes;
    TraceSubDTrous(holes, 39, 9, 100, 100);
    EXPECT_EQ(Circles(holes).size(), 9u);
    // A hole is a white circle of radius 1 on the pad's centre.
    EXPECT_EQ(Circles(holes)[0], (Circ{100, 100, 1}));
    EXPECT_TRUE(AllIn(ShapeColours(holes), kWhite));

    RecordingSurface outline;
    outline.setFillStyle(kFillSolid);
    outline.setDrawWidth(2);
    TraceSubDContour(outline, 39, 9, 100, 100, kBlack);
    // With 9 pins, w is 11 * 9 / 2 = 49.5, so the narrow box runs from x 94 to 100 + 49.5 = 149.5
    // and the wide box from 75 to 169.5. The fixing holes sit 20 left of the anchor and 15 right
    // of the box, at 80 and 164.5.
    EXPECT_EQ(Boxes(outline), (std::vector{R(94, 120, 149.5, 150), R(75, 90, 169.5, 130)}));
    EXPECT_EQ(Circles(outline), (std::vector<Circ>{{80, 105, 3}, {164.5, 105, 3}}));
    // Whatever the caller set, the outline routine finishes with a transparent fill and a width of
    // 1.
    EXPECT_EQ(outline.fillStyle(), kFillTransparent);
    EXPECT_EQ(outline.drawWidth(), 1);
}

TEST(SubD, OutlineInEveryOrientation)
{
    // w is the connector's half length for 15 pins: 11 * 15 / 2 = 82.5. Each case turns the same
    // boxes and holes through a quarter turn.
    const double X = 0, Y = 0, w = 11.0 * 15 / 2;
    struct Case {
        int R;
        Rect narrow, wide;
        Circ hole1, hole2;
    } cases[] = {
        {39, R(X - 6, Y + 20, X + w, Y + 50), R(X - 25, Y - 10, X + w + 20, Y + 30), {X - 20, Y + 5, 3}, {X + w + 15, Y + 5, 3}},
        {40, R(X - 20, Y - 6, X - 50, Y + w), R(X + 10, Y - 25, X - 30, Y + w + 20), {X - 5, Y - 20, 3}, {X - 5, Y + w + 15, 3}},
        {37, R(X + 6, Y - 20, X - w, Y - 50), R(X + 25, Y + 10, X - w - 20, Y - 30), {X + 20, Y - 5, 3}, {X - w - 15, Y - 5, 3}},
        {38, R(X + 20, Y + 6, X + 50, Y - w), R(X - 10, Y + 25, X + 30, Y - w - 20), {X + 5, Y + 20, 3}, {X + 5, Y - w - 15, 3}},
    };
    for (const auto& c : cases) {
        RecordingSurface s;
        TraceSubDContour(s, c.R, 15, X, Y, kBlack);
        EXPECT_EQ(Boxes(s), (std::vector{c.narrow, c.wide})) << c.R;
        EXPECT_EQ(Circles(s), (std::vector<Circ>{c.hole1, c.hole2})) << c.R;
    }
    // An empty surface yields no boxes, so the helper invents nothing.
    EXPECT_EQ(Boxes(RecordingSurface()).size(), 0u);
}

TEST(SubD, NumbersStandNinePointsFromTheirPads)
{
    const Program p = StartupProgram();
    RecordingSurface s;
    TraceSubDNumeros(s, p, 39, 9, 100, 100);
    EXPECT_EQ(Texts(s).size(), 9u);
    // At 39 the labels stand 9 above their row: label 5 at y 91 over row y 100, and label 9 at y
    // 101 over row y 110. Escapement 3600 keeps them level.
    EXPECT_EQ(TextOf(s, "5"), (TextRec{"5", 99, 91, 3600, 6}));
    EXPECT_EQ(TextOf(s, "9"), (TextRec{"9", 104, 101, 3600, 6}));

    RecordingSurface up;
    TraceSubDNumeros(up, p, 38, 25, 200, 300);
    // At 38 the labels are written with escapement 900, a quarter turn from the level text at 39.
    EXPECT_EQ(TextOf(up, "13"), (TextRec{"13", 190, 300, 900, 6}));
    EXPECT_EQ(TextOf(up, "25"), (TextRec{"25", 201, 298, 900, 6}));

    RecordingSurface down;
    TraceSubDNumeros(down, p, 40, 9, 500, 500);
    EXPECT_EQ(TextOf(down, "5"), (TextRec{"5", 491, 501, 900, 6}));  // row 1: py + 3 - L
    EXPECT_EQ(TextOf(down, "9"), (TextRec{"9", 481, 507, 900, 6})); // row 2 at (490, 505): py + L
}

TEST(SubD, GhostUsesTheNewConnectorRadiusAndABlackOutline)
{
    Program p = StartupProgram();
    // The ghost takes its pad radius from the program's tools, not from an argument, so 5 shows up
    // on the first circle.
    p.tools.RayonSubD = 5;
    RecordingSurface s;
    TraceSubD(s, p, 39, 9, 0, 0, 0xC0C0C0);
    const auto circles = Circles(s);
    // The ghost records 11 circles: 9 pads and the 2 fixing holes. Its first op uses the ghost
    // colour and its last is in black.
    ASSERT_EQ(circles.size(), 11u);
    EXPECT_EQ(circles[0].r, 5);
    EXPECT_EQ(s.ops()[0].color, 0xC0C0C0);
    EXPECT_EQ(s.ops().back().color, kBlack);
    EXPECT_EQ(Boxes(s).size(), 2u);
}

TEST(SubD, NoOrientationDrawsNothing)
{
    const Program p = StartupProgram();
    RecordingSurface s;
    TraceSubDPastilles(s, 36, 9, 0, 0, kRed, 4);
    TraceSubDTrous(s, 36, 9, 0, 0);
    TraceSubDContour(s, 36, 9, 0, 0, kBlack);
    TraceSubDNumeros(s, p, 36, 9, 0, 0);
    EXPECT_TRUE(s.ops().empty());
    // The fill style is still the surface's starting transparent one, which shows the holes
    // routine did not switch it to solid.
    EXPECT_EQ(s.fillStyle(), kFillTransparent);
}

} // namespace
} // namespace pelkor
