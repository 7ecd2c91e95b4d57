#include "platform/vb_numerics.h"

#include <gtest/gtest.h>

TEST(RoundHalfEven, HalvesGoToEven)
{
    EXPECT_EQ(pelkor::roundHalfEven(12.5), 12);
    EXPECT_EQ(pelkor::roundHalfEven(13.5), 14);
    EXPECT_EQ(pelkor::roundHalfEven(-2.5), -2);
}
