/*
 * Checks the slot layout of a Board's tables. A fresh board and one cleared by EffaceTout both
 * hold a counter of 1. AppendRecord fills the slot at the counter and keeps a zeroed spare after
 * it.
 */
#include "document/board.h"

#include <gtest/gtest.h>

namespace pelkor {
namespace {

TEST(Board, StartUpAndEraseLeaveEveryTableEmpty)
{
    Board b;
    ForEachTable(b, [](auto& table, int32_t counter) {
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(table.size(), 3u);
    });
    AppendRecord(b.TabRect, b.NbRect, Rectangle{1, 2, 3, 4, 39, 1, 0, 0});
    AppendRecord(b.TabPistes, b.NbPistes, Track{1, 1, 2, 2, 1, 0});
    EffaceTout(b);
    // No phantom rectangle after an erase: NbRect is 1 like every counter.
    ForEachTable(b, [](auto& table, int32_t counter) {
        EXPECT_EQ(counter, 1);
        // After EffaceTout each table has two slots: index 0 and a zeroed spare at 1. So the
        // rectangle written at index 1 is gone.
        EXPECT_EQ(table.size(), 2u);
    });
    EXPECT_EQ(b.TabRect[1].x2, 0);
}

TEST(Board, AppendFillsTheSpareAndKeepsAZeroSpare)
{
    Board b;
    EffaceTout(b);
    const int32_t i = AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{5, 6, 7, 1});
    EXPECT_EQ(i, 1);
    EXPECT_EQ(b.NbPastRondes, 2);
    ASSERT_EQ(b.TabPastRondes.size(), 3u);
    EXPECT_EQ(b.TabPastRondes[1].radius, 7);
    EXPECT_EQ(b.TabPastRondes[2].x, 0);
    EXPECT_EQ(b.TabPastRondes[2].radius, 0);
    for (int k = 0; k < 100; ++k)
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{k, k, 1, 0});
    EXPECT_EQ(b.NbPastRondes, 102);
    EXPECT_GE(b.TabPastRondes.size(), 103u);
    // The k-th pad of the loop lands at index k + 2, so k = 99 is at 101 and the counter ends at
    // 102.
    EXPECT_EQ(b.TabPastRondes[101].x, 99);
}

}  // namespace
}  // namespace pelkor
