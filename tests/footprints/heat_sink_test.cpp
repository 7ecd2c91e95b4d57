/*
 * Checks the standing and the lying heat sink through the unfilled boxes that TraceRadiateurDebout
 * and TraceRadiateurCouche record. The standing one draws a plate 6 thick along one side, then
 * fins across the rest of the box. The lying one draws the outline first, then fins across the
 * whole box. Fins are 3 thick and come in pairs from both ends, at k·s for every even index k up
 * to n. The expected values fit n = L / 40 kept between 1 and 10, and s = L / 30 kept between 5
 * and 20. Neither tracer changes the surface's fill, draw width or scale.
 */
#include "footprints/footprints.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelkor {
namespace {

using namespace test;

// Fin positions such as 40 / 3 are not exact in double, so boxes are compared in order within
// 1e-9. The size assertion stops the loop from reading past either vector.
void ExpectNear(const std::vector<Rect>& actual, const std::vector<Rect>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < actual.size(); ++k) {
        const Rect& a = actual[k];
        const Rect& e = expected[k];
        const bool near = std::abs(a.x1 - e.x1) < 1e-9 && std::abs(a.y1 - e.y1) < 1e-9 &&
                          std::abs(a.x2 - e.x2) < 1e-9 && std::abs(a.y2 - e.y2) < 1e-9;
        EXPECT_TRUE(near) << what << " box " << k << ": " << ::testing::PrintToString(a) << " expected "
                          << ::testing::PrintToString(e);
    }
}

std::vector<Rect> Standing(double x1, double y1, double x2, double y2, int R)
{
    RecordingSurface s;
    TraceRadiateurDebout(s, x1, y1, x2, y2, R, kBlack);
    return Boxes(s);
}

std::vector<Rect> Lying(double x1, double y1, double x2, double y2, int R)
{
    RecordingSurface s;
    TraceRadiateurCouche(s, x1, y1, x2, y2, R, kBlack);
    return Boxes(s);
}

// With L = 100 and s = 5, index 2 puts the near fin at 10 to 13 and the far fin at 100 - 10 - 3 =
// 87 to 90. Orientation 39 puts the plate at the left, and 37 puts it at the right.
TEST(HeatSink, StandingPlateAndFinsAtRight)
{
    // L = 100: n = 2.5 (fin indices 0 and 2), s = 100 / 30 raised to 5.
    ExpectNear(Standing(0, 0, 60, 100, 39),
               {R(0, 0, 6, 100), R(6, 0, 60, 3), R(6, 10, 60, 13), R(6, 97, 60, 100), R(6, 87, 60, 90)},
               "39");
    ExpectNear(Standing(0, 0, 60, 100, 37),
               {R(54, 0, 60, 100), R(0, 0, 54, 3), R(0, 10, 54, 13), R(0, 97, 54, 100), R(0, 87, 54, 90)},
               "37");
    // 40 and 38: spaced along x, the plate at the top or the bottom.
    ExpectNear(Standing(0, 0, 100, 60, 40),
               {R(0, 0, 100, 6), R(0, 6, 3, 60), R(10, 6, 13, 60), R(97, 6, 100, 60), R(87, 6, 90, 60)},
               "40");
    // At orientation 38 the plate lies along the high y edge, at 54 to 60.
    EXPECT_EQ(Standing(0, 0, 100, 60, 38).front(), R(0, 54, 100, 60));
    // A step above 5: L = 200 gives s = 20 / 3.
    ExpectNear(Standing(0, 0, 60, 200, 39),
               {R(0, 0, 6, 200), R(6, 0, 60, 3), R(6, 40.0 / 3, 60, 49.0 / 3), R(6, 80.0 / 3, 60, 89.0 / 3),
                R(6, 197, 60, 200), R(6, 551.0 / 3, 60, 560.0 / 3), R(6, 511.0 / 3, 60, 520.0 / 3)},
               "39, L 200");
}

TEST(HeatSink, LyingFinsAcrossTheWholeBox)
{
    ExpectNear(Lying(0, 0, 200, 50, 38),
               {R(0, 0, 200, 50), R(0, 0, 3, 50), R(40.0 / 3, 0, 49.0 / 3, 50), R(80.0 / 3, 0, 89.0 / 3, 50),
                R(197, 0, 200, 50), R(551.0 / 3, 0, 560.0 / 3, 50), R(511.0 / 3, 0, 520.0 / 3, 50)},
               "38");
    // Only the axis matters for the lying sink: 38 and 40 draw identical boxes, and so do 37 and
    // 39.
    EXPECT_EQ(Lying(0, 0, 200, 50, 38), Lying(0, 0, 200, 50, 40));
    EXPECT_EQ(Lying(0, 0, 50, 200, 37), Lying(0, 0, 50, 200, 39));
}

TEST(HeatSink, FinCountAndStepLimits)
{
    // L = 600: n lowered to 10, s to 20: six fins from each edge, the last at 200.
    const auto longSink = Lying(0, 0, 20, 600, 39);
    // One outline box plus six fins from each end makes 13 boxes. The last far fin starts at 600 -
    // 200 - 3 = 397.
    ASSERT_EQ(longSink.size(), 13u);
    EXPECT_EQ(longSink[6], R(0, 200, 20, 203));
    EXPECT_EQ(longSink[12], R(0, 397, 20, 400));
    // L = 30: n = 1, s = 5: one fin on each edge.
    EXPECT_EQ(Lying(0, 0, 20, 30, 39), (std::vector{R(0, 0, 20, 30), R(0, 0, 20, 3), R(0, 27, 20, 30)}));
    // L = 80: n = 2 exactly, so index 2 is drawn too, 10 points in.
    EXPECT_EQ(Lying(0, 0, 20, 80, 39), (std::vector{R(0, 0, 20, 80), R(0, 0, 20, 3), R(0, 10, 20, 13),
                                                     R(0, 77, 20, 80), R(0, 67, 20, 70)}));
    // Zero extent: still one fin on each edge.
    EXPECT_EQ(Lying(0, 0, 20, 0, 39).size(), 3u);
}

TEST(HeatSink, CornersInEitherOrderAndNoOrientation)
{
    EXPECT_EQ(Standing(60, 100, 0, 0, 39), Standing(0, 0, 60, 100, 39));
    EXPECT_EQ(Lying(200, 0, 0, 50, 38), Lying(0, 0, 200, 50, 38));
    // Orientations outside 37 to 40 draw no box at all.
    EXPECT_TRUE(Standing(0, 0, 60, 100, 0).empty());
    EXPECT_TRUE(Lying(0, 0, 60, 100, 41).empty());
}

TEST(HeatSink, ChangesNoSetting)
{
    RecordingSurface s;
    s.setFillStyle(kFillSolid);
    s.setFillColor(0x123456);
    s.setDrawWidth(2);
    s.setScale(-50, -60, 500, 400);
    // Only the left and top of the scale map are compared, after both tracers have run.
    const ScaleMap before = s.scaleMap();
    TraceRadiateurDebout(s, 0, 0, 60, 100, 39, kBlack);
    TraceRadiateurCouche(s, 0, 0, 60, 100, 40, kBlack);
    EXPECT_EQ(s.fillStyle(), kFillSolid);
    EXPECT_EQ(s.fillColor(), 0x123456);
    EXPECT_EQ(s.drawWidth(), 2);
    EXPECT_EQ(s.scaleMap().left, before.left);
    EXPECT_EQ(s.scaleMap().top, before.top);
}

} // namespace
} // namespace pelkor
