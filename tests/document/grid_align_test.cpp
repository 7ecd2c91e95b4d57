/*
 * Checks AligneSurGrille on a board holding one record of every kind plus extra records. The
 * aligned kinds are rounded to the nearest multiple of the step, with halves going to the even
 * quotient. Ground pads, D-sub connectors, text sizes and nets stay as they are. So does any
 * coordinate whose rounded value would not fit.
 */
#include "document/grid_align.h"

#include <gtest/gtest.h>

#include "doc_test_util.h"

namespace pelkor {
namespace {

TEST(AligneSurGrille, SnapsHalvesToEvenAndLeavesOtherKindsAlone)
{
    Board b = test::oneOfEach();
    AppendRecord(b.TabPistes, b.NbPistes, Track{14, 25, 36, -15, 2, 0});
    AppendRecord(b.TabLignes, b.NbLignes, SilkLine{5, 15, 25, 35});
    AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{16, 0, 24, 0, 0});
    AppendRecord(b.TabSubD, b.NbSubD, SubDConnector{13, 13, 9, 0, 39, 4});
    AppendRecord(b.TabPastMasse, b.NbPastMasse, GroundPad{13, 13, 4, 0});
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{32767, -32768, 14, 16, 1, 3});
    // A coordinate at INT32_MAX has no rounded value in range, so it stays.
    AppendRecord(b.TabPistes, b.NbPistes, Track{INT32_MAX, 0, 0, 0, 1, 0});

    AligneSurGrille(b, 10);
    const Track& t = b.TabPistes[2];
    // With step 10, 14 goes to 10 and 36 to 40. The ties 25 and -15 go to the even quotients 2 and
    // -2, giving 20 and -20.
    EXPECT_EQ(std::vector<int32_t>({t.x1, t.y1, t.x2, t.y2}), std::vector<int32_t>({10, 20, 40, -20}));
    const SilkLine& l = b.TabLignes[2];
    EXPECT_EQ(std::vector<int32_t>({l.x1, l.y1, l.x2, l.y2}), std::vector<int32_t>({0, 20, 20, 40}));
    EXPECT_EQ(b.TabSurfRect[2].x1, 20);
    EXPECT_EQ(b.TabSurfRect[2].x2, 20);  // narrower than a step: collapses
    EXPECT_EQ(b.TabSubD[2].x, 13);
    EXPECT_EQ(b.TabPastMasse[2].x, 13);
    EXPECT_EQ(b.TabPolygones[1].points[2].x, 10);
    EXPECT_EQ(b.TabTextes[1].x, 20);  // 15 is a tie: even quotient 2
    EXPECT_EQ(b.TabTextes[1].size, 6.5f);
    const Connection& c = b.TabLiaisons[2];
    EXPECT_EQ(c.x1, 32767);   // 32770 does not fit: left where it was
    EXPECT_EQ(c.y1, -32768);  // likewise -32770
    EXPECT_EQ(c.x2, 10);
    EXPECT_EQ(c.y2, 20);
    EXPECT_EQ(c.net, 3);
    EXPECT_EQ(b.TabPistes[3].x1, INT32_MAX);

    // Aligning again, or with step 1, must change nothing, so the fingerprints match.
    const std::string once = test::fingerprint(b);
    AligneSurGrille(b, 10);
    EXPECT_EQ(test::fingerprint(b), once);
    AligneSurGrille(b, 1);
    EXPECT_EQ(test::fingerprint(b), once);
}

TEST(AligneSurGrille, StepFiveHasNoTies)
{
    Board b;
    EffaceTout(b);
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{12, 13, 5, 0});
    // With an odd step no integer lies halfway: 12 is 2.4 steps and goes to 10, while 13 is 2.6
    // steps and goes to 15.
    AligneSurGrille(b, 5);
    EXPECT_EQ(b.TabPastRondes[1].x, 10);
    EXPECT_EQ(b.TabPastRondes[1].y, 15);
}

}  // namespace
}  // namespace pelkor
