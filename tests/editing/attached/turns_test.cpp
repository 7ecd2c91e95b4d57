/*
 * Checks quarter turns of listed connection and track ends, connector pads and their frames about
 * a centre, with orientations coded 37 to 40. QuarterTurnsBetween counts the quarter turns between
 * two codes, and TurnAbout applies them to a point in 64 bits. The turners move each listed end
 * and draw it off and on. For connections they also take off the rubber band and draw it again
 * from the new ends. A turn that would put a connection end outside 16 bits is refused with no
 * drawing.
 */
#include "editing/attached/turns.h"

#include <algorithm>

#include "attached_fixture.h"
#include "editing/attached/rubber_band.h"

namespace pelkor::test {
namespace {

using Calls = std::vector<DrawCall>;

TEST(TurnTable, SixteenPairsAndCodesOutsideTheRange)
{
    // old in rows 37..40, new in columns 37..40: 0 none, 1 clockwise, 2 half, 3 counter-clockwise.
    const int table[4][4] = {{0, 1, 2, 3}, {3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}};
    // The count is (after - before) mod 4; for example 40 to 37 gives 1.
    for (int before = 37; before <= 40; ++before)
        for (int after = 37; after <= 40; ++after)
            EXPECT_EQ(QuarterTurnsBetween(before, after), table[before - 37][after - 37]) << before << "->" << after;
    // A code outside 37 to 40 on either side gives 0.
    EXPECT_EQ(QuarterTurnsBetween(0, 38), 0);
    EXPECT_EQ(QuarterTurnsBetween(38, 41), 0);

    const Point32 c{100, 200};
    // 38 to 37 is three quarters, so (0, -40) from the centre becomes (-40, 0), which is (60,
    // 200).
    EXPECT_EQ(TurnAbout(c, {100, 160}, 38, 37), (Point64{60, 200}));
    // 38 to 40 is a half turn, so (0, -40) becomes (0, 40).
    EXPECT_EQ(TurnAbout(c, {100, 160}, 38, 40), (Point64{100, 240}));
    EXPECT_EQ(TurnAbout(c, {130, 210}, 37, 38), (Point64{90, 230}));  // (dx, dy) -> (-dy, dx)
    // The centre maps to itself.
    EXPECT_EQ(TurnAbout(c, {100, 200}, 39, 40), (Point64{100, 200}));
}

class TurnsTest : public AttachedTest {};

TEST_F(TurnsTest, SuccessivePressesChainAndTheBandFollows)
{
    // A two-lead part, first lead at (100, 200), orientation 39; one
    // connection leaves its second lead at (140, 200), one its first lead.
    const int32_t onLead2 = Connect(140, 200, 140, 300);
    const int32_t onLead1 = Connect(100, 200, 100, 300);
    s.ListeLiaisonsComp.Append(onLead2, 0);
    s.ListeLiaisonsComp.Append(onLead1, 0);
    // Both vectors from a listed end to its far end are (0, 100), so the band's far end starts at
    // (100, 300).
    ASSERT_TRUE(TraceElastiqueComp(d, b, s, {100, 200}, 10));
    EXPECT_EQ((Point32{s.XElastique, s.YElastique}), (Point32{100, 300}));

    struct Press {
        int16_t before, after;
        Point32 expected;
    };
    // Each press starts from the previous result. The three add up to four quarter turns, so
    // onLead2 returns to (140, 200) and the band to (100, 300).
    const Press presses[] = {{39, 40, {100, 240}}, {40, 37, {60, 200}}, {37, 39, {140, 200}}};
    for (const Press& p : presses) {
        d.calls.clear();
        const Point32 oldFar{s.XElastique, s.YElastique};
        ASSERT_TRUE(TourneLiaisonsComp(d, b, s, {{100, 200}, p.before, p.after}, 10));
        EXPECT_EQ(End(onLead2, 0), p.expected);
        // onLead1's end is the centre and never moves.
        EXPECT_EQ(End(onLead1, 0), (Point32{100, 200}));
        // Off with the old band, each connection off and on, the new band.
        ASSERT_EQ(d.calls.size(), 10u);
        EXPECT_EQ(d.calls[1], (DrawCall{'S', 0, oldFar.x, oldFar.y, oldFar.x, oldFar.y}));
        EXPECT_EQ(d.calls[2], (DrawCall{'B', 0, 100, 200, oldFar.x, oldFar.y}));
        EXPECT_EQ(d.calls[8], (DrawCall{'B', 0, 100, 200, s.XElastique, s.YElastique}));
        if (p.after == 40) {  // ends at (100, 240) and (100, 200), far ends (140, 300) and (100, 300)
            // The mean of (40, 60) and (0, 100) is (20, 80), which added to the anchor (100, 200)
            // gives (120, 280).
            EXPECT_EQ((Point32{s.XElastique, s.YElastique}), (Point32{120, 280}));
        }
    }
    EXPECT_EQ((Point32{s.XElastique, s.YElastique}), (Point32{100, 300}));
}

TEST_F(TurnsTest, TracksTurnWholeWhenBothEndsAreListed)
{
    const int32_t between = AddTrack(110, 100, 100, 120);
    s.ListePistesDIL.Append(between, 0);
    s.ListePistesDIL.Append(between, 2);
    // Centre (100, 100), 39 to 37 is a half turn: (110, 100) goes to (90, 100) and (100, 120) to
    // (100, 80).
    ASSERT_TRUE(TournePistesDIL(d, b, s, {{100, 100}, 39, 37}));
    EXPECT_EQ(TrackAt(between).x1, 90);
    EXPECT_EQ(TrackAt(between).y1, 100);
    EXPECT_EQ(TrackAt(between).x2, 100);
    EXPECT_EQ(TrackAt(between).y2, 80);
    EXPECT_EQ(d.calls.back(), DrawCall{'W'});
}

TEST_F(TurnsTest, EmptyListsAndTheSameOrientationChangeNothing)
{
    // Empty lists: each turner still makes its one 'W' call and nothing else.
    ASSERT_TRUE(TourneLiaisonsSubD(d, b, s, {{0, 0}, 39, 40}, 10));
    ASSERT_TRUE(TournePistesSubD(d, b, s, {{0, 0}, 39, 40}));
    EXPECT_EQ(d.calls, (Calls{{'W'}, {'W'}}));

    const int32_t row = Connect(10, 0, 50, 50);
    s.ListeLiaisonsTrans.Append(row, 0);
    // The band is traced first so the turn has one to take off and put back.
    TraceElastiqueTrans(d, b, s, {0, 0}, 10);
    d.calls.clear();
    // 39 to 39 is zero quarters: the end stays but is still drawn off and on.
    ASSERT_TRUE(TourneLiaisonsTrans(d, b, s, {{0, 0}, 39, 39}, 10));
    EXPECT_EQ(End(row, 0), (Point32{10, 0}));
    EXPECT_EQ(d.Only('L'), (Calls{{'L', row, 10, 0, 50, 50}, {'L', row, 10, 0, 50, 50}}));
    EXPECT_EQ(d.Only('S').size(), 2u);  // the band off and on at the same place
}

TEST_F(TurnsTest, TurnLeavingTheSixteenBitRangeIsRefusedAndTheBandStays)
{
    const int32_t row = Connect(32000, 0, 0, 0);
    s.ListeLiaisonsDIL.Append(row, 0);
    // One quarter about the origin takes (32000, 0) to (0, 32000), still inside 16 bits.
    EXPECT_TRUE(TourneLiaisonsDIL(d, b, s, {{0, 0}, 39, 40}, 10));
    EXPECT_EQ(End(row, 0), (Point32{0, 32000}));
    d.calls.clear();
    // A half turn about (0, -1000) would put the end at y = -34000.
    EXPECT_FALSE(TourneLiaisonsDIL(d, b, s, {{0, -1000}, 40, 38}, 10));
    // The refusal comes before anything is moved or drawn.
    EXPECT_EQ(End(row, 0), (Point32{0, 32000}));
    EXPECT_TRUE(d.calls.empty());
}

// ---- Rectangles -----------------------------------------------------------------------------

TEST(FrameTurn, TableGivesTheRectangleTurnedAboutItsPivot)
{
    // For every pair, the turned frame must span the same box as its two corners turned about the
    // pivot that PivotOfFrame gives for the old orientation. Comparing minima and maxima allows
    // the corners to come back swapped.
    const Frame32 ordered{100, 100, 160, 120};
    for (int16_t before = 37; before <= 40; ++before)
        for (int16_t after = 37; after <= 40; ++after) {
            Frame32 turned = ordered;
            ASSERT_TRUE(RotationCadreEdit(turned, before, after));
            Point32 pivot;
            ASSERT_TRUE(PivotOfFrame(ordered, before, pivot));
            const Point64 a = TurnAbout(pivot, {ordered.x1, ordered.y1}, before, after);
            const Point64 c = TurnAbout(pivot, {ordered.x2, ordered.y2}, before, after);
            EXPECT_EQ(std::min(turned.x1, turned.x2), std::min(a.x, c.x)) << before << "->" << after;
            EXPECT_EQ(std::max(turned.x1, turned.x2), std::max(a.x, c.x)) << before << "->" << after;
            EXPECT_EQ(std::min(turned.y1, turned.y2), std::min(a.y, c.y)) << before << "->" << after;
            EXPECT_EQ(std::max(turned.y1, turned.y2), std::max(a.y, c.y)) << before << "->" << after;
        }

    // This matches a half turn of (0, 0)-(40, 20) about (0, 0): the far corner lands at (-40,
    // -20), and the result is not put back in order.
    Frame32 f{0, 0, 40, 20};
    ASSERT_TRUE(RotationCadreEdit(f, 39, 37));
    EXPECT_EQ(f, (Frame32{-40, 0, 0, -20}));
    // An unknown old code still reports success and leaves the frame as it was.
    Frame32 unknown{0, 0, 40, 20};
    ASSERT_TRUE(RotationCadreEdit(unknown, 12, 37));
    EXPECT_EQ(unknown, (Frame32{0, 0, 40, 20}));
}

class ConnectorTurnTest : public AttachedTest {
protected:
    // A connector outline (100, 100)-(160, 120) of orientation 39 with three
    // pads, a connection on the first and a track between the last two.
    ConnectorTurnTest()
    {
        // Pads 1, 2 and 3 form the outline's set, all at y = 110.
        for (int32_t x : {110, 130, 150})
            s.PastillesConnecteur.push_back(AddRoundPad(x, 110));
        row = Connect(110, 110, 300, 300);
        track = AddTrack(130, 110, 150, 110);
        s.ListeLiaisonsPast.Append(row, 0);
        s.ListePistesPast.Append(track, 0);
        // Both track ends are listed, so the track turns whole.
        s.ListePistesPast.Append(track, 2);
    }
    Point32 Pad(int i) const { return {b.TabPastRondes[size_t(i)].x, b.TabPastRondes[size_t(i)].y}; }
    int32_t row, track;
};

TEST_F(ConnectorTurnTest, PadsTheirEndsAndTheFrameTurnTogether)
{
    Frame32 cadre{100, 100, 160, 120};
    // Pads and ends turn using the frame as it was before it turns. For 39 to 40 the pivot works
    // out to (100, 100): pad 1 goes from (110, 110) to (90, 110).
    ASSERT_TRUE(RotationPastillesRect(d, b, s, cadre, 39, 40));
    ASSERT_TRUE(RotationCadreEdit(cadre, 39, 40));
    EXPECT_EQ(Pad(1), (Point32{90, 110}));
    EXPECT_EQ(Pad(2), (Point32{90, 130}));
    EXPECT_EQ(Pad(3), (Point32{90, 150}));
    EXPECT_EQ(cadre, (Frame32{80, 100, 100, 160}));
    EXPECT_EQ(End(row, 0), (Point32{90, 110}));
    // End 2 is not listed and stays.
    EXPECT_EQ(End(row, 2), (Point32{300, 300}));
    EXPECT_EQ((Frame32{TrackAt(track).x1, TrackAt(track).y1, TrackAt(track).x2, TrackAt(track).y2}),
              (Frame32{90, 130, 90, 150}));

    // The second turn uses the turned frame and again pivots at (100, 100): pad 1 goes from (90,
    // 110) to (90, 90).
    ASSERT_TRUE(RotationPastillesRect(d, b, s, cadre, 40, 37));
    ASSERT_TRUE(RotationCadreEdit(cadre, 40, 37));
    EXPECT_EQ(Pad(1), (Point32{90, 90}));
    EXPECT_EQ(End(row, 0), (Point32{90, 90}));
    EXPECT_EQ(cadre, (Frame32{40, 100, 100, 80}));
}

TEST_F(ConnectorTurnTest, OnlyTheOutlinesOwnPadsTurnAndUnlistedEndsStay)
{
    const int32_t foreignInside = AddRoundPad(120, 115);
    const int32_t outside = AddRoundPad(90, 110);
    const int32_t unlisted = Connect(120, 115, 0, 0);
    s.PastillesConnecteur.push_back(99);  // past the table's end: skipped
    ASSERT_TRUE(RotationPastillesRect(d, b, s, {100, 100, 160, 120}, 39, 40));
    EXPECT_EQ(Pad(1), (Point32{90, 110}));
    // A pad inside the frame but not in the set keeps its place.
    EXPECT_EQ(Pad(foreignInside), (Point32{120, 115}));
    // This pad already sits at (90, 110), where pad 1 also lands; it is not moved.
    EXPECT_EQ(Pad(outside), (Point32{90, 110}));
    EXPECT_EQ(End(unlisted, 0), (Point32{120, 115}));
}

TEST_F(ConnectorTurnTest, SameOrientationOrABackwardFrameMovesNoPad)
{
    // With the same orientation nothing moves, but the connection is still drawn off and on.
    ASSERT_TRUE(RotationPastillesRect(d, b, s, {100, 100, 160, 120}, 39, 39));
    EXPECT_EQ(Pad(1), (Point32{110, 110}));
    EXPECT_EQ(d.Only('L'), (Calls{{'L', row, 110, 110, 300, 300}, {'L', row, 110, 110, 300, 300}}));

    ASSERT_TRUE(RotationPastillesRect(d, b, s, {160, 100, 100, 120}, 39, 40));  // drawn right to left
    // With x1 past x2 the call still succeeds, but no pad or end moves.
    EXPECT_EQ(Pad(1), (Point32{110, 110}));
    EXPECT_EQ(End(row, 0), (Point32{110, 110}));
}

TEST_F(ConnectorTurnTest, TurnThatWouldWrapAConnectionEndIsRefusedWhole)
{
    s.PastillesConnecteur.push_back(AddRoundPad(32700, 32700));
    s.ListeLiaisonsPast.Append(Connect(32700, 32700, 0, 0), 0);
    // A quarter turn about (-1000, 100) sends the end to (-33600, 33800).
    EXPECT_FALSE(RotationPastillesRect(d, b, s, {-1000, 100, 32760, 32760}, 39, 40));
    // Pad 1 could turn but stays: the refusal covers the whole set and comes before any draw.
    EXPECT_EQ(Pad(1), (Point32{110, 110}));
    EXPECT_TRUE(d.calls.empty());
}

}  // namespace
}  // namespace pelkor::test
