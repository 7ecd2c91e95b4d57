/*
 * Tests for the pure helpers behind the ground-plane, solder-mask and isolation views. These cover
 * the face filters for pads and parts, IC pad half sizes with the clearance margin added, the
 * pixel widths of the knock-out, clearance and track pens at a given zoom, and the rows of the
 * green isolation gradient.
 */
#include <gtest/gtest.h>

#include "manufacturing/plane_geometry.h"

namespace pelkor {
namespace {

TEST(PlaneGeometry, FaceFilterTakesTheRouterCopiesIntoTheComponentSide)
{
    struct Case {
        int face, Fa;
        bool pad, part;
    };
    // A pad or part on face 0 counts only on side 0, and one on face 1 only on side 1. Faces 2 and
    // 3 count only on side 1: face 3 as a pad and face 2 as a part.
    const Case cases[] = {
        {0, 0, true, true},   {1, 0, false, false}, {2, 0, false, false}, {3, 0, false, false},
        {0, 1, false, false}, {1, 1, true, true},   {2, 1, false, true},  {3, 1, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadOnFace(c.face, c.Fa), c.pad) << c.face << " on " << c.Fa;
        EXPECT_EQ(PartOnFace(c.face, c.Fa), c.part) << c.face << " on " << c.Fa;
    }
}

TEST(PlaneGeometry, IcPadsTakeTheirFootprintAndTheMargin)
{
    const IcPlanePads dil = IcPadsWithMargin(0, 14, 3, 4, 3, 2);
    // Each half size is the pad size plus the margin: 3 + 2 = 5 and 4 + 2 = 6.
    EXPECT_EQ(dil.footprint, IcFootprint::Dil);
    EXPECT_EQ(dil.halfX, 5);
    EXPECT_EQ(dil.halfY, 6);
    // A first argument of 2 gives a SIL footprint even with 50 pins.
    EXPECT_EQ(IcPadsWithMargin(2, 50, 3, 3, 3, 0).footprint, IcFootprint::Sil);
    const IcPlanePads plcc = IcPadsWithMargin(0, 44, 1, 1, 3, 2);
    EXPECT_EQ(plcc.footprint, IcFootprint::Plcc);
    // The PLCC pad radius is the fifth argument plus the margin: 3 + 2 = 5.
    EXPECT_EQ(plcc.plccRadius, 5);
}

TEST(PlaneGeometry, PensOfTheFaceView)
{
    struct Case {
        double zoom, isol, width;
        int knockOut, clearance, track;
    };
    const Case cases[] = {
        {1, 2, 4, 5, 8, 4},
        {5, 2, 4, 21, 40, 20},
        {0.5, 2, 1, 3, 5, 1},  // thinner than a pixel: cleared with 2 x 2 + 1, drawn 1
        {0.5, 2, 2, 3, 3, 1},
        {0.5, 2, 5, 3, 4, 2},  // CInt(4.5) = 4, CInt(2.5) = 2: halves to even
        {1, 0, 3, 1, 3, 3},    // no clearance: a one-pixel outline
        {4, 0, 3, 1, 12, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KnockOutPenWidth(c.zoom, c.isol), c.knockOut) << c.zoom << " " << c.isol;
        EXPECT_EQ(TrackClearancePenWidth(c.zoom, c.width, c.isol), c.clearance) << c.zoom << " " << c.width;
        EXPECT_EQ(TrackPenWidth(c.zoom, c.width), c.track) << c.zoom << " " << c.width;
    }
}

TEST(PlaneGeometry, IsolationGradientRunsFrom150DownTo90)
{
    const std::vector<int> g = IsolationGreens(-50, 50);
    // From YMin -50 to YMax 50 there is one value a row. The green drops by one a row from 150 and
    // stays at 90 from row 80 onward.
    ASSERT_EQ(g.size(), 100u);
    EXPECT_EQ(g[0], 150);
    EXPECT_EQ(g[1], 149);
    EXPECT_EQ(g[79], 91);
    for (size_t row = 80; row < g.size(); ++row)
        EXPECT_EQ(g[row], 90) << row;
    // A zero or negative height yields no rows at all.
    EXPECT_TRUE(IsolationGreens(10, 10).empty());  // no height: no gradient
    EXPECT_TRUE(IsolationGreens(2980, -2980).empty());
}

}  // namespace
}  // namespace pelkor
