/*
 * Checks the compaction routines. They drop records marked with MarqueEfface and keep the
 * survivors in order. They also renumber links to texts and remove duplicate pads. Each board is
 * cleared, filled with AppendRecord, marked, compacted and then read back by index from 1 up to
 * its counter.
 */
#include "document/compaction.h"

#include <gtest/gtest.h>

#include "doc_test_util.h"

namespace pelkor {
namespace {

// Collects the x of each live round pad, indices 1 to NbPastRondes - 1, which skips slot 0 and the
// spare.
std::vector<int32_t> xs(const Board& b)
{
    std::vector<int32_t> out;
    for (int32_t i = 1; i < b.NbPastRondes; ++i)
        out.push_back(b.TabPastRondes[static_cast<size_t>(i)].x);
    return out;
}

// Builds a cleared board whose round pads carry the given x values, in order, from index 1.
Board padsAt(std::initializer_list<int32_t> x)
{
    Board b;
    EffaceTout(b);
    for (int32_t v : x)
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{v, 0, 5, 0});
    return b;
}

TEST(Compaction, RemovesMarkedRecordsStablyAndBlanksTheSpare)
{
    struct Case { std::vector<int> marked; std::vector<int32_t> left; };
    const Case cases[] = {
        {{}, {10, 20, 30, 40}},
        {{2}, {10, 30, 40}},
        {{4}, {10, 20, 30}},
        {{1, 3}, {20, 40}},
        {{1, 2, 3, 4}, {}},
    };
    for (const auto& c : cases) {
        Board b = padsAt({10, 20, 30, 40});
        for (int i : c.marked)
            MarqueEfface(b.TabPastRondes[static_cast<size_t>(i)]);
        // Example: marking {1, 3} drops the pads at 10 and 30 and leaves {20, 40}. The counter
        // becomes 3, and there are four slots: slot 0, two records and a spare that is zeroed and
        // not marked.
        CompacteTableaux(b);
        EXPECT_EQ(xs(b), c.left);
        EXPECT_EQ(b.NbPastRondes, static_cast<int32_t>(c.left.size()) + 1);
        ASSERT_EQ(b.TabPastRondes.size(), c.left.size() + 2);
        EXPECT_EQ(b.TabPastRondes.back().x, 0);
        EXPECT_FALSE(b.TabPastRondes.back().deleted);
    }
}

TEST(Compaction, LiveElementsAtTheOldMarkValuesStay)
{
    // Coordinates that once served as deleted marks are ordinary coordinates.
    Board b = padsAt({-32767, 5});
    AppendRecord(b.TabPastMasse, b.NbPastMasse, GroundPad{-1, 0, 4, 0});
    AppendRecord(b.TabPastMasse, b.NbPastMasse, GroundPad{7, 0, 4, 0});
    Polygon p;
    p.count = 3;
    p.points[1] = {-32767, -32767};
    AppendRecord(b.TabPolygones, b.NbPolygones, p);
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{-32767, 0, 1, 1, 2, 5});
    // Nothing is marked yet, so both passes keep every record, even those with a coordinate of
    // -32767.
    CompacteTableaux(b);
    CompactePointsMasse(b);
    EXPECT_EQ(b.NbPastRondes, 3);
    EXPECT_EQ(b.NbPastMasse, 3);
    EXPECT_EQ(b.NbPolygones, 2);
    EXPECT_EQ(b.NbLiaisons, 2);

    MarqueEfface(b.TabPastMasse[2]);
    MarqueEfface(b.TabLiaisons[1]);
    // Appended after the mark, so compaction has to move this connection from index 2 down to 1
    // with every column.
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{1, 2, 3, 4, 2, 9});
    CompacteTableaux(b);
    EXPECT_EQ(b.NbPastMasse, 3);  // only CompactePointsMasse looks at ground-plane pads
    CompactePointsMasse(b);
    EXPECT_EQ(b.NbPastMasse, 2);
    EXPECT_EQ(b.TabPastMasse[1].x, -1);
    ASSERT_EQ(b.NbLiaisons, 2);
    EXPECT_EQ(b.TabLiaisons[1].state, 2);  // all six columns move
    EXPECT_EQ(b.TabLiaisons[1].net, 9);
}

TEST(Compaction, LinkedLabelsFollowTheirTextsOrAreDropped)
{
    Board b;
    EffaceTout(b);
    for (const char* s : {"R1", "10k", "C1"}) {
        BoardText t;
        t.text = s;
        AppendRecord(b.TabTextes, b.NbTextes, t);
    }
    AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{0, 0, 40, 39, 5, 5, 0, 3});
    AppendRecord(b.TabDip, b.NbDip, IcPart{0, 0, 8, 0, 39, 30, 1, 0, 0});
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 1, 1, 39, 5, 0, 40});  // stale already
    const uint64_t before = b.renumbering;
    MarqueEfface(b.TabTextes[1]);
    // Removing text 1 shifts C1 from index 3 to 2, so the two-lead part's label 3 must become 2.
    // The IC and the rectangle end with label 0.
    CompacteTableaux(b);
    EXPECT_GT(b.renumbering, before);
    EXPECT_EQ(b.TabComp[1].linkedLabel, 2);
    EXPECT_EQ(b.TabTextes[2].text, "C1");
    EXPECT_EQ(b.TabDip[1].linkedLabel, 0);
    EXPECT_EQ(b.TabRect[1].linkedLabel, 0);
}

TEST(Compaction, DuplicatePadsKeepTheirFirst)
{
    Board b;
    EffaceTout(b);
    for (int16_t r : {3, 5, 3})
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{100, 200, r, 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{100, 200, 3, 1});  // other face
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{101, 200, 3, 0});  // one point apart
    AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{100, 200, 3, 0});  // other table
    AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{100, 200, 9, 0});
    // Pads are duplicates only when they share a table, position and face; radius and half side
    // are not compared, and the first of each group stays. So the radius-5 pad and the second
    // radius-3 pad go. The other-face pad, the pad one point away and the first square pad remain.
    EffacePastSurplus(b);
    ASSERT_EQ(b.NbPastRondes, 4);
    EXPECT_EQ(b.TabPastRondes[1].radius, 3);
    EXPECT_EQ(b.TabPastRondes[2].face, 1);
    EXPECT_EQ(b.TabPastRondes[3].x, 101);
    ASSERT_EQ(b.NbPastCarrees, 2);
    EXPECT_EQ(b.TabPastCarrees[1].halfSide, 3);
}

TEST(Compaction, EchangeSwaps)
{
    int a = 3, c = 8;
    Echange(a, c);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(c, 3);
}

}  // namespace
}  // namespace pelkor
