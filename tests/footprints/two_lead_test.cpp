/*
 * Tests for the two-lead body drawings: axial bodies with their leads and bands, radial circles,
 * surface-mounted boxes and the capacitor's stadium. The Axial helper first sets a solid fill and
 * a draw width of 3. That lets each test show that TraceCorpsAxial resets both to transparent and
 * 1 before it draws, and leaves them that way.
 */
#include "footprints/footprints.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

namespace pelkor {
namespace {

using namespace test;

// The solid fill and width 3 are set on purpose, so the checks below can see the routine undo
// them.
RecordingSurface Axial(int R, double Lb, double Wb, int Tc, double Lf, double x, double y)
{
    RecordingSurface s;
    s.setFillStyle(kFillSolid);
    s.setDrawWidth(3);
    TraceCorpsAxial(s, R, Lb, Wb, Tc, Lf, x, y, kBlack);
    return s;
}

TEST(TwoLeadBody, ResistorWithTheDefaults)
{
    const auto s = Axial(39, 40, 5, 0, 5, 100, 200);
    // Traced at 39 with 40, 5 and lead 5: the first lead runs from x 100 to 105, the box from 105
    // to 140 with y 195 to 205 (5 either side), and the second lead from 140 to 145.
    EXPECT_EQ(Lines(s), (std::vector<Seg>{{100, 200, 105, 200}, {140, 200, 145, 200}}));
    EXPECT_EQ(Boxes(s), (std::vector{R(105, 195, 140, 205)}));
    EXPECT_EQ(s.fillStyle(), kFillTransparent);
    EXPECT_EQ(s.drawWidth(), 1);
    // The first recorded op already carries width 1, so the reset happens before anything is
    // drawn.
    EXPECT_EQ(s.ops().front().state.drawWidth, 1);
}

TEST(TwoLeadBody, BandsAtThePinOneEnd)
{
    const auto diode = Axial(37, 20, 3, 1, 5, 100, 200);
    // At 37 the part runs leftward: the box spans x 80 to 95 with y 197 to 203, and the band line
    // at x 92 sits 3 inside the end at 95.
    EXPECT_EQ(Boxes(diode), (std::vector{R(80, 197, 95, 203)}));
    EXPECT_EQ(Lines(diode), (std::vector<Seg>{{100, 200, 95, 200}, {80, 200, 75, 200}, {92, 203, 92, 197}}));
    const auto electrolytic = Axial(39, 50, 10, 2, 5, 0, 0);
    // For the third argument 10, the band at x 10 spans y -10 to 10, the body's full height.
    EXPECT_EQ(Lines(electrolytic).back(), (Seg{10, -10, 10, 10}));
    EXPECT_EQ(Lines(Axial(39, 50, 7, 3, 5, 0, 0)).size(), 2u); // inductor: no band
}

TEST(TwoLeadBody, RadialElectrolyticRadiusRule)
{
    const auto s = Axial(40, 20, 20, 4, 0, 0, 0);
    // At 40 the circle's centre (0, 10) lies halfway down the span of 20, and the two leads are
    // circles of radius 5 at y 0 and y 20.
    EXPECT_EQ(Circles(s), (std::vector<Circ>{{0, 10, 20}, {0, 0, 5}, {0, 20, 5}}));
    // The body radius lands on a multiple of 5: 22 gives 20, 23 gives 25, 12 and 8 both give 10.
    const std::pair<double, double> radii[] = {{20, 20}, {22, 20}, {23, 25}, {12, 10}, {8, 10}, {25, 25}};
    for (const auto& [Lb, r] : radii)
        EXPECT_EQ(Circles(Axial(39, Lb, 0, 4, 0, 0, 0))[0].r, r) << Lb;
}

TEST(TwoLeadBody, SurfaceMountedBoxes)
{
    // At 38 a 12 by 6 body at (50, 50) runs 12 upward to y 38, 3 either side of x 50. At 39 an 8
    // by 5 body spans x 0 to 8 and y -2.5 to 2.5.
    EXPECT_EQ(Boxes(Axial(38, 12, 6, 6, 0, 50, 50)), (std::vector{R(53, 50, 47, 38)}));
    EXPECT_EQ(Boxes(Axial(39, 8, 5, 5, 0, 0, 0)), (std::vector{R(0, -2.5, 8, 2.5)}));
    EXPECT_TRUE(Lines(Axial(39, 18, 12, 8, 0, 0, 0)).empty());
}

TEST(TwoLeadBody, NoOrientationDrawsNothing)
{
    // Orientations 0 and 41 record no op for any body type from 0 to 8.
    for (int R : {0, 41})
        for (int Tc = 0; Tc <= 8; ++Tc)
            EXPECT_TRUE(Axial(R, 40, 5, Tc, 5, 0, 0).ops().empty()) << R << " " << Tc;
}

TEST(CapacitorBody, StadiumAroundBothPins)
{
    // h and t are a half and three halves of pi in radians, written with the same truncated digits
    // the routine is expected to produce.
    constexpr double h = 3.1415926 / 2, pi = 3.1415926, t = 9.4247778 / 2;
    struct Case {
        int R;
        std::vector<ArcRec> arcs;
        std::vector<Seg> lines;
    } cases[] = {
        {39, {{0, 0, 7, h, t}, {20, 0, 7, t, h}}, {{0, -7, 20, -7}, {0, 7, 20, 7}}},
        {40, {{0, 0, 7, 0, pi}, {0, 20, 7, pi, 0}}, {{7, 0, 7, 20}, {-7, 0, -7, 20}}},
        {37, {{0, 0, 7, t, h}, {-20, 0, 7, h, t}}, {{0, 7, -20, 7}, {0, -7, -20, -7}}},
        {38, {{0, 0, 7, pi, 0}, {0, -20, 7, 0, pi}}, {{-7, 0, -7, -20}, {7, 0, 7, -20}}},
    };
    for (const auto& c : cases) {
        for (int variant = 0; variant < 2; ++variant) { // a capacitor and a crystal look alike
            RecordingSurface s;
            s.setFillStyle(kFillSolid);
            // Each stadium has two radius-7 half circles, one on each pin 20 apart, joined by two
            // straight sides 7 off the axis.
            TraceCorpsCondensateur(s, c.R, 20, 7, 0, 0, kBlack);
            EXPECT_EQ(Arcs(s), c.arcs) << c.R;
            EXPECT_EQ(Lines(s), c.lines) << c.R;
            EXPECT_EQ(s.fillStyle(), kFillTransparent);
        }
    }
    RecordingSurface none;
    TraceCorpsCondensateur(none, 0, 20, 7, 0, 0, kBlack);
    EXPECT_TRUE(none.ops().empty());
}

} // namespace
} // namespace pelkor
