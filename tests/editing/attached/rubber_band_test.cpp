/*
 * Checks the rubber band that runs from an anchor point to a far end derived from the listed
 * connections. The far end is the anchor plus the mean of the vectors from each listed end to its
 * other end, rounded down to the grid, and is drawn as a 'B' line plus an 'S' square. An empty
 * list is refused and the previous band stays. SuitElastique redraws the line from a new anchor
 * and keeps the far end.
 */
#include "editing/attached/rubber_band.h"

#include "attached_fixture.h"

namespace pelkor::test {
namespace {

using Calls = std::vector<DrawCall>;

class RubberBandTest : public AttachedTest {};

TEST_F(RubberBandTest, FarEndIsTheMeanVectorRoundedDownToTheGrid)
{
    struct Conn {
        int32_t x1, y1, x2, y2;
        int16_t end;
    };
    struct Case {
        const char* what;
        int grid;
        std::vector<Conn> conns;
        Point32 farEnd;
    };
    // Anchor (100, 100) throughout. In the 12.5 case, vector (10, 0) from end 0 and (15, 0) from
    // listed end 2 average to 12.5, so x = 112.5 floors to 110. With grid 1, (37, 23) and (0, 0)
    // average to (18.5, 11.5), giving (118, 111).
    const Case cases[] = {
        {"down and right", 10, {{100, 100, 137, 123, 0}}, {130, 120}},
        {"up and left, towards minus infinity", 10, {{100, 100, 63, 77, 0}}, {60, 70}},
        {"mean 12.5 in x", 10, {{100, 100, 110, 100, 0}, {115, 100, 100, 100, 2}}, {110, 100}},
        {"grid 1", 1, {{100, 100, 137, 123, 0}, {100, 100, 100, 100, 0}}, {118, 111}},
        {"both ends on the part cancel", 10, {{100, 100, 140, 100, 0}, {100, 100, 140, 100, 2}}, {100, 100}},
        {"from the second pin, applied at the anchor", 10, {{300, 300, 145, 200, 2}}, {250, 200}},
        {"longer than 16 bits allow", 1, {{-30000, 0, 30000, 0, 0}}, {60100, 100}},
    };
    for (const Case& c : cases) {
        Board fresh;
        b = fresh;
        s.ListeLiaisonsDIL.Reset();
        for (const Conn& k : c.conns)
            s.ListeLiaisonsDIL.Append(Connect(k.x1, k.y1, k.x2, k.y2), k.end);
        d.calls.clear();
        ASSERT_TRUE(TraceElastiqueDIL(d, b, s, {100, 100}, c.grid)) << c.what;
        EXPECT_EQ((Point32{s.XElastique, s.YElastique}), c.farEnd) << c.what;
        // A line from anchor to far end, then a square whose two corners are both the far end.
        EXPECT_EQ(d.calls, (Calls{{'B', 0, 100, 100, c.farEnd.x, c.farEnd.y},
                                  {'S', 0, c.farEnd.x, c.farEnd.y, c.farEnd.x, c.farEnd.y}}))
            << c.what;
    }
}

TEST_F(RubberBandTest, EmptyListDrawsNothingAndKeepsThePreviousBand)
{
    // These earlier band values must survive the refused calls below.
    s.XElastique = 7;
    s.YElastique = 8;
    s.XElastiqueDepart = 9;
    EXPECT_FALSE(TraceElastiqueSubD(d, b, s, {100, 100}, 10));
    EXPECT_FALSE(TraceElastiqueComp(d, b, s, {100, 100}, 10));
    EXPECT_TRUE(d.calls.empty());
    EXPECT_EQ(s.XElastique, 7);
    EXPECT_EQ(s.YElastique, 8);
    EXPECT_EQ(s.XElastiqueDepart, 9);
}

TEST_F(RubberBandTest, DragRedrawsTheLineFromTheNewAnchorAndKeepsTheSquare)
{
    s.ListeLiaisonsComp.Append(Connect(100, 100, 137, 123), 0);
    ASSERT_TRUE(TraceElastiqueComp(d, b, s, {100, 100}, 10));
    // The first trace opens with a 'W' call.
    EXPECT_EQ(d.calls.front(), DrawCall{'W'});
    d.calls.clear();
    SuitElastique(d, s, {110, 90});
    // The old line is drawn again to take it off, then the new one from (110, 90); the square is
    // not redrawn.
    EXPECT_EQ(d.calls, (Calls{{'B', 0, 100, 100, 130, 120}, {'B', 0, 110, 90, 130, 120}}));
    EXPECT_EQ((Point32{s.XElastiqueDepart, s.YElastiqueDepart}), (Point32{110, 90}));
    EXPECT_EQ((Point32{s.XElastique, s.YElastique}), (Point32{130, 120}));
}

}  // namespace
}  // namespace pelkor::test
