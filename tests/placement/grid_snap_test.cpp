/*
 * Checks AligneSurGrille, which rounds a position to the nearest grid multiple. It returns no
 * value when the grid is 0 or the number of steps leaves the 16-bit range.
 */
#include <gtest/gtest.h>

#include "placement/grid_snap.h"

namespace pelkor {
namespace {

TEST(GridSnap, HalvesGoToTheEvenMultiple)
{
    struct Case {
        double v;
        int pas;
        int32_t expected;
    };
    const Case cases[] = {
        {15, 10, 20}, {25, 10, 20}, {14.9, 10, 10}, {-15, 10, -20}, {35, 10, 40},
        {12.5, 5, 10}, {7.5, 5, 10}, {2.5, 1, 2}, {3.5, 1, 4}, {-0.4, 10, 0},
    };
    for (const Case& c : cases) {
        const auto got = AligneSurGrille(c.v, c.pas);
        ASSERT_TRUE(got.has_value()) << c.v;
        EXPECT_EQ(*got, c.expected) << c.v << " on grid " << c.pas;
    }
}

TEST(GridSnap, PositionsBeyondSixteenBitsAreRefused)
{
    EXPECT_EQ(AligneSurGrille(327670, 10).value(), 327670);
    EXPECT_FALSE(AligneSurGrille(327680, 10).has_value());
    EXPECT_FALSE(AligneSurGrille(32767.5, 1).has_value());
    EXPECT_FALSE(AligneSurGrille(-1e9, 5).has_value());
    EXPECT_FALSE(AligneSurGrille(10, 0).has_value());
}

}  // namespace
}  // namespace pelkor
