// The zone move: what is tested against the rectangle, what moves, and the
// two track rules.
#include <gtest/gtest.h>

#include "document/board.h"
#include "program/zone_state.h"
#include "zone/zone_move.h"

namespace pelkor {
namespace {

// The zone is (0, 0)-(100, 100) with offset (5, 10); each test appends records from index 1 and
// moves them through Deplace.
class DeplaceZoneTest : public ::testing::Test {
protected:
    DeplaceZoneTest()
    {
        z.RectZone = {0, 0, 100, 100};
        z.DeplacementX = 5;
        z.DeplacementY = 10;
    }

    // vueFaces is 2 and liaisonPiste 0 by default; the result is false when the whole move is
    // refused.
    bool Deplace(int16_t vueFaces = 2, int16_t liaisonPiste = 0)
    {
        return DeplaceZone(b, z, vueFaces, liaisonPiste);
    }

    // Returns the new track's index, so tests can read the track back with T.
    int32_t Piste(const Track& t) { return AppendRecord(b.TabPistes, b.NbPistes, t); }
    const Track& T(int32_t i) const { return b.TabPistes[static_cast<size_t>(i)]; }

    Board b;
    ZoneState z;
};

TEST_F(DeplaceZoneTest, EachKindMovesByItsOwnPoints)
{
    AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{.x = 0, .y = 50});           // on a side
    AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{.x1 = 90, .y1 = 90, .x2 = 150, .y2 = 150});
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{.x1 = 300, .y1 = 300, .x2 = 50, .y2 = 50});
    AppendRecord(b.TabSurfTri, b.NbSurfTri, CopperTriangle{.x1 = 200, .y1 = 200, .x2 = 50, .y2 = 50});
    // The circle reaches into the zone, but its centre (120, 50) is outside, so it stays.
    AppendRecord(b.TabCercles, b.NbCercles, Circle{.x = 120, .y = 50, .radius = 40});
    Polygon tour;  // surrounds the zone: no point inside
    tour.count = 5;
    tour.points[1] = {-10, -10};
    tour.points[2] = {110, -10};
    tour.points[3] = {110, 110};
    tour.points[4] = {-10, 110};
    AppendRecord(b.TabPolygones, b.NbPolygones, tour);
    // Setting point 3 to the corner (100, 100) puts one point on the boundary, and the whole
    // polygon moves.
    Polygon touche = tour;
    touche.points[3] = {100, 100};
    AppendRecord(b.TabPolygones, b.NbPolygones, touche);

    ASSERT_TRUE(Deplace());
    // The side x 0 counts as inside: the part moves from (0, 50) to (5, 60).
    EXPECT_EQ(b.TabTrans[1].x, 5);
    EXPECT_EQ(b.TabTrans[1].y, 60);
    // Reshaped, corners not put back in order.
    EXPECT_EQ(b.TabSurfRect[1].x1, 95);
    EXPECT_EQ(b.TabSurfRect[1].x2, 150);
    // Stretched: only the end inside moves.
    EXPECT_EQ(b.TabLiaisons[1].x1, 300);
    EXPECT_EQ(b.TabLiaisons[1].x2, 55);
    EXPECT_EQ(b.TabLiaisons[1].y2, 60);
    // Whole, by its second corner.
    EXPECT_EQ(b.TabSurfTri[1].x1, 205);
    EXPECT_EQ(b.TabSurfTri[1].x2, 55);
    EXPECT_EQ(b.TabCercles[1].x, 120);
    // Points are used from index 1 to count - 1; tour has none of them inside and stays.
    EXPECT_EQ(b.TabPolygones[1].points[1].x, -10);
    EXPECT_EQ(b.TabPolygones[2].points[1].x, -5);
    EXPECT_EQ(b.TabPolygones[2].points[4].y, 120);
}

TEST_F(DeplaceZoneTest, FaceFiltersOfPadsAndTracks)
{
    struct Cas {
        int16_t face;
        int16_t vueFaces;
        bool pastilleBouge;
        bool pisteBouge;
    };
    // The table reads as follows: view 0 moves face 0 only, view 1 moves face 1 and the pads of
    // face 2, and view 2 moves face 3; face 2 under view 1 is the one case where pad and track
    // differ.
    const Cas cas[] = {
        {0, 0, true, true},   {1, 0, false, false}, {1, 1, true, true},  {2, 1, true, false},
        {2, 0, false, false}, {3, 1, false, false}, {3, 2, true, true},
    };
    for (const Cas& c : cas) {
        // The board is rebuilt for each case, so the moved records sit at index 1 again.
        b = Board();
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 50, .y = 50, .face = c.face});
        Piste(Track{.x1 = 50, .y1 = 50, .x2 = 60, .y2 = 60, .face = c.face});
        // Two-lead parts have no face and always move.
        AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{.x = 50, .y = 50});
        ASSERT_TRUE(Deplace(c.vueFaces));
        EXPECT_EQ(b.TabPastRondes[1].x == 55, c.pastilleBouge) << c.face << " / " << c.vueFaces;
        EXPECT_EQ(T(1).x1 == 55, c.pisteBouge) << c.face << " / " << c.vueFaces;
        EXPECT_EQ(b.TabComp[1].x, 55);
    }
}

TEST_F(DeplaceZoneTest, TracksEndByEndWithoutThePreference)
{
    // With liaisonPiste 0, each end inside moves by (5, 10) and each end outside stays.
    const int32_t dedans = Piste(Track{.x1 = 10, .y1 = 20, .x2 = 90, .y2 = 20});
    // Only end 1 of this horizontal track is inside, so it moves to (15, 60) while end 2 stays at
    // y 50.
    const int32_t horizontale = Piste(Track{.x1 = 10, .y1 = 50, .x2 = 200, .y2 = 50});
    const int32_t entrante = Piste(Track{.x1 = 200, .y1 = 80, .x2 = 50, .y2 = 80});
    ASSERT_TRUE(Deplace());
    EXPECT_EQ(T(dedans).x1, 15);
    EXPECT_EQ(T(dedans).x2, 95);
    EXPECT_EQ(T(dedans).y2, 30);
    // Turned oblique.
    EXPECT_EQ(T(horizontale).y1, 60);
    EXPECT_EQ(T(horizontale).y2, 50);
    EXPECT_EQ(T(entrante).x1, 200);
    EXPECT_EQ(T(entrante).x2, 55);
}

TEST_F(DeplaceZoneTest, LinkedTracksKeepTheirDirectionAndDragTheirNeighbours)
{
    // h keeps its direction: its inside end moves by (5, 10), and its outside end (200, 50)
    // follows in y only, to (200, 60).
    const int32_t h = Piste(Track{.x1 = 10, .y1 = 50, .x2 = 200, .y2 = 50, .face = 0});
    // suite shares the point (200, 50) with h, so its end there is dragged to y 60 while its far
    // end stays.
    const int32_t suite = Piste(Track{.x1 = 200, .y1 = 50, .x2 = 200, .y2 = 300, .face = 0});
    const int32_t autreFace = Piste(Track{.x1 = 400, .y1 = 50, .x2 = 200, .y2 = 50, .face = 1});
    // v is vertical with end 2 inside: that end goes to (85, 100), and its outer end (80, 300)
    // follows in x only, dragging sousV's end at the same point.
    const int32_t v = Piste(Track{.x1 = 80, .y1 = 300, .x2 = 80, .y2 = 90, .face = 0});
    const int32_t sousV = Piste(Track{.x1 = 80, .y1 = 300, .x2 = 0, .y2 = 400, .face = 0});
    // oblique has no direction to keep and is stretched end by end.
    const int32_t oblique = Piste(Track{.x1 = 30, .y1 = 30, .x2 = 300, .y2 = 200, .face = 0});
    // vueFaces 0 with liaisonPiste -1 turns the linked rule on.
    ASSERT_TRUE(Deplace(0, -1));

    EXPECT_EQ(T(h).x1, 15);
    EXPECT_EQ(T(h).y1, 60);
    EXPECT_EQ(T(h).x2, 200);
    EXPECT_EQ(T(h).y2, 60);
    EXPECT_EQ(T(suite).y1, 60);
    EXPECT_EQ(T(suite).y2, 300);
    // No face test for the dragged ends.
    EXPECT_EQ(T(autreFace).y2, 60);
    EXPECT_EQ(T(autreFace).y1, 50);
    // Vertical with end 2 inside: its outer end moves in x only.
    EXPECT_EQ(T(v).x2, 85);
    EXPECT_EQ(T(v).y2, 100);
    EXPECT_EQ(T(v).x1, 85);
    EXPECT_EQ(T(v).y1, 300);
    EXPECT_EQ(T(sousV).x1, 85);
    EXPECT_EQ(T(sousV).y1, 300);
    // Oblique: stretched as without the preference.
    EXPECT_EQ(T(oblique).x1, 35);
    EXPECT_EQ(T(oblique).x2, 300);
}

TEST_F(DeplaceZoneTest, LinkedHorizontalTrackWithoutVerticalOffsetLeavesItsNeighbours)
{
    // With DeplacementY 0, the outer end of h has no vertical shift to follow, so it stays at
    // (200, 50) and suite is left alone.
    z.DeplacementY = 0;
    const int32_t h = Piste(Track{.x1 = 10, .y1 = 50, .x2 = 200, .y2 = 50});
    const int32_t suite = Piste(Track{.x1 = 200, .y1 = 50, .x2 = 200, .y2 = 300});
    ASSERT_TRUE(Deplace(2, -1));
    EXPECT_EQ(T(h).x1, 15);
    EXPECT_EQ(T(h).x2, 200);
    EXPECT_EQ(T(suite).x1, 200);
    EXPECT_EQ(T(suite).y1, 50);
}

TEST_F(DeplaceZoneTest, AMoveThatWouldWrapAConnectionEndMovesNothing)
{
    // The zone spans x 0..40000, so the connection end at 32700 is inside; adding 100 would pass
    // 32767.
    z.RectZone = {0, 0, 40000, 100};
    z.DeplacementX = 100;
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{.x1 = 32700, .y1 = 50, .x2 = 0, .y2 = 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 50, .y = 50});
    // The move is refused as a whole: the pad, also inside the zone, is left at x 50.
    EXPECT_FALSE(Deplace());
    EXPECT_EQ(b.TabLiaisons[1].x1, 32700);
    EXPECT_EQ(b.TabPastRondes[1].x, 50);
}

}  // namespace
}  // namespace pelkor
