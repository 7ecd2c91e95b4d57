/*
 * Checks the centring tool. A right press picks a point, and that point becomes the new origin:
 * each stored track, connection and polygon point is shifted by it through TranslateCircuit. The
 * fixture places one record of each kind. The tests then cover the press, the snapping of the
 * point, and the cases the translation refuses.
 */
#include "placement/centring.h"
#include "placement/tool_codes.h"
#include "placement_fixture.h"

namespace pelkor::test {
namespace {

namespace T = CodesOutils;

class Centring : public PlacementTest {
protected:
    // Each table is filled from slot 1. The polygon's count is 3, so points[3] lies past its
    // points and must stay where it is.
    Centring()
    {
        AppendRecord(b.TabPistes, b.NbPistes, Track{0, 0, 100, 50, 2, 0});
        AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{10, 20, 30, 40, 1, 7});
        Polygon poly;
        poly.count = 3;
        poly.points[1] = {5, 5};
        poly.points[2] = {15, 25};
        poly.points[3] = {99, 99};  // beyond the count: not a point
        AppendRecord(b.TabPolygones, b.NbPolygones, poly);
        Outil(T::Centrage);
    }
};

// The press at (123.4, -57.6) snaps to (120, -60), so the track (0, 0)-(100, 50) becomes (-120,
// 60)-(-20, 110) and polygon x 15 becomes -105. State and net are not coordinates, so they stay 1
// and 7.
TEST_F(Centring, PressPointBecomesTheOrigin)
{
    int redraws = 0;
    p.hooks.RetraceCircuit = [&] { ++redraws; };
    Press(123.4, -57.6, BoutonsSouris::Droit);
    const Track& t = b.TabPistes[1];
    EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2}), (std::array{-120, 60, -20, 110}));
    const Connection& c = b.TabLiaisons[1];
    EXPECT_EQ((std::array<int16_t, 6>{c.x1, c.y1, c.x2, c.y2, c.state, c.net}),
              (std::array<int16_t, 6>{-110, 80, -90, 100, 1, 7}));
    EXPECT_EQ(b.TabPolygones[1].points[2].x, -105);
    EXPECT_EQ(b.TabPolygones[1].points[3].x, 99);
    EXPECT_EQ(redraws, 1);
}

// Every case lands on a multiple of ten, whether its grid is 1, 5 or 10. The halves 125 and 35 go
// to 120 and 40, the even multiples.
TEST(CentringPoint, SnapsToTenOnTheFinestGrid)
{
    struct Case {
        double x, y;
        int grid;
        int32_t ex, ey;
    };
    for (const Case& c : {Case{7, 3, 1, 10, 0}, Case{125, 35, 10, 120, 40}, Case{12.5, 17.5, 5, 10, 20}}) {
        const auto pt = PointDeCentrage(c.x, c.y, c.grid);
        ASSERT_TRUE(pt);
        EXPECT_EQ(pt->x, c.ex);
        EXPECT_EQ(pt->y, c.ey);
    }
}

// The deleted track stays at x 0 while the connection moves from 10 to 20. Adding 32760 to 20 goes
// past 16 bits, so the call returns false and neither the connection nor the polygon point moves.
TEST_F(Centring, DeletedRecordsAndOverflowingConnectionsAreLeftAlone)
{
    MarqueEfface(b.TabPistes[1]);
    EXPECT_TRUE(TranslateCircuit(b, 10, 10));
    EXPECT_EQ(b.TabPistes[1].x1, 0);
    EXPECT_EQ(b.TabLiaisons[1].x1, 20);
    EXPECT_FALSE(TranslateCircuit(b, 32760, 0));
    EXPECT_EQ(b.TabLiaisons[1].x1, 20);
    EXPECT_EQ(b.TabPolygones[1].points[1].x, 15);
}

}  // namespace
}  // namespace pelkor::test
