/*
 * Checks the movers that shift listed connection and track ends by a step, the stretchers that
 * drag the ends sitting on one pin of a two-lead part, and the connector-outline pad picker and
 * mover. The fixture's board b, attached state s and recording drawer d are used throughout. Each
 * draw lands in d.calls as a letter-tagged entry: 'L' for a connection, 'P' for a track, both
 * carrying the id and end coordinates at that moment, and 'W' with no data. Connection moves that
 * would leave the 16-bit range are refused before anything is drawn or changed.
 */
#include "editing/attached/movers.h"
#include "editing/attached/collectors.h"

#include "attached_fixture.h"

namespace pelkor::test {
namespace {

using Calls = std::vector<DrawCall>;

class MoversTest : public AttachedTest {};

TEST_F(MoversTest, ConnectionMoverTakesEachItemOffMovesItsListedEndAndDrawsItAgain)
{
    // Only end 0 of this connection is listed, so its far end at (300, 300) must stay put.
    const int32_t stretched = Connect(100, 100, 300, 300);
    const int32_t between = Connect(100, 100, 110, 100);
    s.ListeLiaisonsDIL.Append(stretched, 0);
    s.ListeLiaisonsDIL.Append(between, 0);
    // Listing both ends of one connection makes two entries, each handled in its own off-move-on
    // pass, so that connection is drawn four times.
    s.ListeLiaisonsDIL.Append(between, 2);
    ASSERT_TRUE(DeplaceLiaisonsDIL(d, b, s, {20, -10}));
    // With step (20, -10), one 'W' comes first, then each entry gives an old and a new draw. In
    // the third pass, between already has end 0 at (120, 90) from the second pass before its end 2
    // goes from (110, 100) to (130, 90).
    EXPECT_EQ(d.calls, (Calls{{'W'},
                              {'L', stretched, 100, 100, 300, 300},
                              {'L', stretched, 120, 90, 300, 300},
                              {'L', between, 100, 100, 110, 100},
                              {'L', between, 120, 90, 110, 100},
                              {'L', between, 120, 90, 110, 100},
                              {'L', between, 120, 90, 130, 90}}));
}

TEST_F(MoversTest, TrackMoverDrawsWithEachTracksPenAndEndsWithWidthOne)
{
    const int32_t track = AddTrack(0, 0, 50, 50, 1);
    // End 2 is at (50, 50); with step (-5, 5) it lands on (45, 55) while end 0 stays at (0, 0).
    s.ListePistesTrans.Append(track, 2);
    ASSERT_TRUE(DeplacePistesTrans(d, b, s, {-5, 5}));
    // Unlike the connection mover, the track mover makes its 'W' call after the draws, not before.
    EXPECT_EQ(d.calls, (Calls{{'P', track, 0, 0, 50, 50}, {'P', track, 0, 0, 45, 55}, {'W'}}));
}

TEST_F(MoversTest, ZeroDeltaOnlyDrawsEachItemTwiceAndEmptyListsDrawNothing)
{
    const int32_t row = Connect(10, 10, 20, 20);
    const int32_t track = AddTrack(10, 10, 20, 20);
    s.ListeLiaisonsPast.Append(row, 0);
    s.ListePistesPast.Append(track, 2);
    // The board copy lets the check below compare against the state before the zero step.
    const Board before = b;
    // Track mover first, so the expected list shows the track pair followed by its 'W', then the
    // connection mover's 'W' ahead of its pair.
    DeplacePistesPast(d, b, s, {0, 0});
    DeplaceLiaisonsPast(d, b, s, {0, 0});
    EXPECT_EQ(d.calls, (Calls{{'P', track, 10, 10, 20, 20},
                              {'P', track, 10, 10, 20, 20},
                              {'W'},
                              {'W'},
                              {'L', row, 10, 10, 20, 20},
                              {'L', row, 10, 10, 20, 20}}));
    EXPECT_EQ(Row(row).x1, before.TabLiaisons[size_t(row)].x1);
    EXPECT_EQ(TrackAt(track).x2, 20);

    d.calls.clear();
    // Both Comp lists are empty: each mover still makes its single 'W' call but draws no item.
    DeplaceLiaisonsComp(d, b, s, {10, 10});
    DeplacePistesComp(d, b, s, {10, 10});
    EXPECT_EQ(d.calls, (Calls{{'W'}, {'W'}}));
}

TEST_F(MoversTest, StepLeavingTheSixteenBitRangeIsRefusedWhole)
{
    const int32_t inside = Connect(0, 0, 5, 5);
    const int32_t nearEdge = Connect(32760, 0, 0, 0);
    s.ListeLiaisonsSubD.Append(inside, 0);
    s.ListeLiaisonsSubD.Append(nearEdge, 0);
    // The probe alone reports the refusal: 32760 + 10 = 32770 passes 32767.
    EXPECT_FALSE(ConnectionsAcceptDelta(b, s.ListeLiaisonsSubD, {10, 0}));
    // One end out of range refuses the whole list, so the inside connection, which could move,
    // stays untouched and nothing is drawn.
    EXPECT_FALSE(DeplaceLiaisonsSubD(d, b, s, {10, 0}));
    EXPECT_TRUE(d.calls.empty());
    EXPECT_EQ(Row(inside).x1, 0);
    EXPECT_EQ(Row(nearEdge).x1, 32760);

    // 32760 + 7 = 32767 is the top of the range and is accepted; both connections move.
    EXPECT_TRUE(DeplaceLiaisonsSubD(d, b, s, {7, 0}));
    EXPECT_EQ(Row(nearEdge).x1, 32767);

    // Tracks hold 32-bit coordinates: the same step is no trouble for them.
    const int32_t track = AddTrack(32760, 0, 0, 0);
    s.ListePistesSubD.Append(track, 0);
    EXPECT_TRUE(DeplacePistesSubD(d, b, s, {10, 0}));
    EXPECT_EQ(TrackAt(track).x1, 32770);
}

TEST_F(MoversTest, LinkedTracksLandOnTheDraggedEndOrMoveByTheStep)
{
    struct Case {
        int mode;
        Point32 expected;
    };
    // Mode 1 puts the listed end on the first point of the pair, mode 2 on the second, mode 9
    // shifts it by the step ((100, 100) + (5, -5) = (105, 95)), and mode 0 leaves it.
    const Case cases[] = {{1, {130, 100}}, {2, {400, 300}}, {9, {105, 95}}, {0, {100, 100}}};
    for (const Case& c : cases) {
        // Each case starts from an empty board and list, so ids and positions don't carry over
        // between cases.
        Board fresh;
        b = fresh;
        const int32_t linked = AddTrack(50, 50, 100, 100);
        s.ListePistesLiees.Reset();
        s.ListePistesLiees.Append(linked, 2);
        d.calls.clear();
        ASSERT_TRUE(DeplacePistesLiees(d, b, s, c.mode, {130, 100, 400, 300}, {5, -5}));
        EXPECT_EQ((Point32{TrackAt(linked).x2, TrackAt(linked).y2}), c.expected) << "mode " << c.mode;
        EXPECT_EQ(TrackAt(linked).x1, 50);
        // Every mode, even mode 0 where nothing moves, draws the track off and on once.
        EXPECT_EQ(d.Only('P').size(), 2u);
    }
}

TEST_F(MoversTest, ConnectorOutlineTakesItsOwnPadsAtSelectionAndMovesOnlyThose)
{
    const Frame32 frame{100, 100, 160, 120};
    // Strictly inside: pads 1 and 3; on an edge or outside: the others.
    AddRoundPad(130, 110);
    // Pad ids follow the add order from 1: pad 2 lies on the left edge, 4 on the right edge, 5 on
    // the bottom edge, and 6 outside.
    AddRoundPad(100, 110);
    AddRoundPad(150, 110);
    AddRoundPad(160, 110);
    AddRoundPad(130, 120);
    AddRoundPad(90, 110);
    // Pads are picked with a code past RectConnectorBase; here base + 10.
    CherchePastillesRect(b, s, frame, int16_t(RectConnectorBase + 10));
    EXPECT_EQ(s.PastillesConnecteur, (std::vector<int32_t>{1, 3}));
    // With code 1 the set comes back empty; the earlier pick is not kept.
    CherchePastillesRect(b, s, frame, 1);
    EXPECT_TRUE(s.PastillesConnecteur.empty());

    // The set moves; a pad lying inside the frame but not in the set stays;
    // an index past the table is ignored.
    ASSERT_TRUE(DeplacePastillesConnecteur(b, {1, 2, 99}, {10, 20}));
    // Pad 1 moves by (10, 20), from (130, 110) to (140, 130). Pad 2 moves too though it sits on
    // the frame's edge, since only the set decides.
    EXPECT_EQ((Point32{b.TabPastRondes[1].x, b.TabPastRondes[1].y}), (Point32{140, 130}));
    EXPECT_EQ((Point32{b.TabPastRondes[2].x, b.TabPastRondes[2].y}), (Point32{110, 130}));
    EXPECT_EQ((Point32{b.TabPastRondes[3].x, b.TabPastRondes[3].y}), (Point32{150, 110}));
}

// ---- Stretching ---------------------------------------------------------------------

TEST(StretchTable, HandleOnTheSideOfAPinMovesThatPin)
{
    struct Case {
        int handle, orientation;
        MovingPin pin;
    };
    // Orientations 37 to 40 with handles 1 to 8 pick a pin; handle 9, handle 0 and orientation 41
    // pick none. Going from 37 to 39 swaps the pin that handle 1 moves, and handle 5 moves nothing
    // at 37 but pin 2 at 38.
    const Case cases[] = {
        {1, 37, MovingPin::Pin2}, {1, 39, MovingPin::Pin1}, {2, 38, MovingPin::Pin1}, {2, 40, MovingPin::Pin2},
        {3, 38, MovingPin::Pin2}, {4, 38, MovingPin::Pin1}, {5, 37, MovingPin::None}, {5, 38, MovingPin::Pin2},
        {6, 40, MovingPin::Pin2}, {7, 38, MovingPin::None}, {7, 39, MovingPin::Pin1}, {8, 37, MovingPin::Pin1},
        {9, 39, MovingPin::None}, {0, 39, MovingPin::None}, {1, 41, MovingPin::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PinMovedByHandle(c.handle, c.orientation), c.pin) << c.handle << " / " << c.orientation;
}

class StretchTest : public AttachedTest {
protected:
    // A two-lead part with pin 1 at (100, 200) and pin 2 at (145, 200).
    StretchTest()
    {
        atPin1 = Connect(100, 200, 0, 0);
        atPin2 = Connect(300, 300, 145, 200);
        pinToPin = Connect(100, 200, 145, 200);
        track = AddTrack(145, 200, 145, 300, 1);
        // pinToPin is appended twice, once per end, giving four connection entries in all.
        for (auto [row, end] : {std::pair{atPin1, 0}, {atPin2, 2}, {pinToPin, 0}, {pinToPin, 2}})
            s.ListeLiaisonsComp.Append(row, int16_t(end));
        s.ListePistesComp.Append(track, 0);
    }
    int32_t atPin1, atPin2, pinToPin, track;
};

TEST_F(StretchTest, EndsAtTheMovingPinFollowItAndTheOthersStay)
{
    // Orientation 39, handle 1: pin 1 dragged 20 points to the left.
    ASSERT_TRUE(EtireLiaisonsEdit(d, b, s, {1, 39, {80, 200}, {145, 200}}));
    // Only ends on pin 1 at (100, 200) follow it to (80, 200); pin 2 stays, so atPin2's end and
    // pinToPin's end 2 keep their places.
    EXPECT_EQ(End(atPin1, 0), (Point32{80, 200}));
    EXPECT_EQ(End(atPin2, 2), (Point32{145, 200}));
    EXPECT_EQ(End(pinToPin, 0), (Point32{80, 200}));
    EXPECT_EQ(End(pinToPin, 2), (Point32{145, 200}));
    // Four entries, each drawn off and on, give eight connection draws.
    EXPECT_EQ(d.Only('L').size(), 8u);

    // Handle 8 on the same part moves pin 2; the track follows it.
    ASSERT_TRUE(EtirePistesEdit(d, b, s, {8, 39, {80, 200}, {160, 200}}));
    // Track end 0 sat on pin 2 at (145, 200) and takes the second point, (160, 200).
    EXPECT_EQ((Point32{TrackAt(track).x1, TrackAt(track).y1}), (Point32{160, 200}));
    // As in the track mover, the 'W' call comes last.
    EXPECT_EQ(d.calls.back(), DrawCall{'W'});
}

TEST_F(StretchTest, HandlesThatDoNotChangeTheLengthMoveNoEnd)
{
    const Board before = b;
    // Each step runs on connections and then tracks; both calls must succeed yet change nothing.
    const StretchStep steps[] = {
        {5, 39, {100, 200}, {300, 250}},                       // edge handle across a horizontal part
        {9, 39, {100, 200}, {300, 250}},                       // the move handle
        {1, 39, {80, 200}, {100, 200}, /*fixedLength=*/true},  // surface-mounted: pin 2 holds the press point
    };
    // Size index 6 counts as fixed length and 4 does not; the third step carries that as its own
    // flag.
    TwoLeadPart smd;
    smd.sizeIndex = 6;
    EXPECT_TRUE(TwoLeadLengthIsFixed(smd));
    smd.sizeIndex = 4;
    EXPECT_FALSE(TwoLeadLengthIsFixed(smd));
    for (const StretchStep& step : steps) {
        d.calls.clear();
        ASSERT_TRUE(EtireLiaisonsEdit(d, b, s, step));
        ASSERT_TRUE(EtirePistesEdit(d, b, s, step));
        // Only end 0 of each connection from index 1 up is compared with the copy taken before the
        // loop.
        for (int32_t r = 1; r < b.NbLiaisons; ++r)
            EXPECT_EQ(End(r, 0), (Point32{before.TabLiaisons[size_t(r)].x1, before.TabLiaisons[size_t(r)].y1}));
        EXPECT_EQ(TrackAt(track).x1, 145);
        EXPECT_EQ(d.calls.back(), DrawCall{'W'});
        // Handle 9 draws no connection at all, while the other steps still draw each of the four
        // entries off and on.
        EXPECT_EQ(d.Only('L').size(), step.poignee == 9 ? 0u : 8u) << "each item drawn twice, unchanged";
    }
}

TEST_F(StretchTest, EndsThatReachTheFixedPinStayOnItAndFarPinsAreRefused)
{
    // Dragging pin 2 onto pin 1's place at (100, 200) puts atPin2's end there.
    ASSERT_TRUE(EtireLiaisonsEdit(d, b, s, {8, 39, {100, 200}, {100, 200}}));
    EXPECT_EQ(End(atPin2, 2), (Point32{100, 200}));
    // That end now lies on the fixed pin, so dragging pin 2 to (170, 200) leaves it at (100, 200).
    ASSERT_TRUE(EtireLiaisonsEdit(d, b, s, {8, 39, {100, 200}, {170, 200}}));
    EXPECT_EQ(End(atPin2, 2), (Point32{100, 200}));

    d.calls.clear();
    // -40000 is below the 16-bit range, so the stretch is refused before any draw and atPin1's end
    // stays at (100, 200).
    EXPECT_FALSE(EtireLiaisonsEdit(d, b, s, {1, 39, {-40000, 200}, {145, 200}}));
    EXPECT_TRUE(d.calls.empty());
    EXPECT_EQ(End(atPin1, 0), (Point32{100, 200}));
}

}  // namespace
}  // namespace pelkor::test
