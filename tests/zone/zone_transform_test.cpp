// The zone rotation and the two zone mirrors.
#include <gtest/gtest.h>

#include <cmath>

#include "document/board.h"
#include "program/zone_state.h"
#include "zone/zone_transform.h"

namespace pelkor {
namespace {

TEST(TourneZoneTest, QuarterTurnKeepsTheUpperLeftCorner)
{
    Board b;
    const RectangleZone r{0, 0, 200, 100};
    struct Cas {
        int32_t x, y, xAttendu, yAttendu;
    };
    // The map is x' = 100 - y and y' = x. So (200, 0) goes to (100, 200) and (0, 100) to (0, 0),
    // and the turned 100 by 200 box still starts at (0, 0).
    const Cas cas[] = {{0, 0, 100, 0}, {200, 0, 100, 200}, {200, 100, 0, 200}, {0, 100, 0, 0}};
    for (const Cas& c : cas)
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = c.x, .y = c.y});
    AppendRecord(b.TabPastMasse, b.NbPastMasse, GroundPad{.x = 50, .y = 50});
    ASSERT_TRUE(TourneZone(b, r));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.TabPastRondes[size_t(i + 1)].x, cas[i].xAttendu) << i;
        EXPECT_EQ(b.TabPastRondes[size_t(i + 1)].y, cas[i].yAttendu) << i;
    }
    // (50, 50) is a fixed point of this turn, since 100 - 50 = 50.
    EXPECT_EQ(b.TabPastMasse[1].x, 50);
}

TEST(TourneZoneTest, ShapesOrientationsAndAngles)
{
    Board b;
    const RectangleZone r{0, 0, 200, 100};
    AppendRecord(b.TabLignes, b.NbLignes, SilkLine{.x1 = 0, .y1 = 0, .x2 = 50, .y2 = 50});
    AppendRecord(b.TabSurfTri, b.NbSurfTri, CopperTriangle{.x1 = 0, .y1 = 0, .x2 = 50, .y2 = 50});
    AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{.x = 10, .y = 10, .orientation = 39});
    AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{.x = 10, .y = 10, .orientation = 40});
    AppendRecord(b.TabTextes, b.NbTextes, BoardText{.x = 10, .y = 10, .angle = 0});
    AppendRecord(b.TabTextes, b.NbTextes, BoardText{.x = 10, .y = 10, .angle = 90});
    // Stored with x1 > x2: comes out in order.
    AppendRecord(b.TabRect, b.NbRect, Rectangle{.x1 = 50, .y1 = 10, .x2 = 20, .y2 = 40, .orientation = 37});
    // Outside to inside: not turned; connection with its second end inside.
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 300, .y1 = 0, .x2 = 10, .y2 = 10});
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{.x1 = 300, .y1 = 0, .x2 = 10, .y2 = 20});
    Polygon poly;
    poly.count = 4;
    poly.points[1] = {-100, -100};
    poly.points[2] = {-100, 50};
    poly.points[3] = {0, 0};
    AppendRecord(b.TabPolygones, b.NbPolygones, poly);

    ASSERT_TRUE(TourneZone(b, r));
    const SilkLine& l = b.TabLignes[1];
    // Both ends of the silk line turn: (0, 0) goes to (100, 0) and (50, 50) stays.
    EXPECT_EQ((std::array{l.x1, l.y1, l.x2, l.y2}), (std::array{100, 0, 50, 50}));
    const CopperTriangle& t = b.TabSurfTri[1];
    // The triangle's points turn the same way but keep their order.
    EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2}), (std::array{50, 50, 100, 0}));
    // Part orientations step 37, 38, 39, 40 and back to 37, and text angles lose 90 modulo 360.
    EXPECT_EQ(b.TabTrans[1].orientation, 40);
    EXPECT_EQ(b.TabTrans[2].orientation, 37);
    EXPECT_EQ(b.TabTextes[1].angle, 270);
    EXPECT_EQ(b.TabTextes[2].angle, 0);
    const Rectangle& rect = b.TabRect[1];
    // The corners (50, 10) and (20, 40) turn to (90, 50) and (60, 20), then are put in order.
    EXPECT_EQ((std::array{rect.x1, rect.y1, rect.x2, rect.y2}), (std::array{60, 20, 90, 50}));
    EXPECT_EQ(rect.orientation, 38);
    // The track's first end is outside, so the track is left as it was even with its second end
    // inside.
    EXPECT_EQ(b.TabPistes[1].x2, 10);
    EXPECT_EQ(b.TabLiaisons[1].x1, 300);
    EXPECT_EQ(b.TabLiaisons[1].x2, 80);
    // Connections turn end by end: (10, 20) goes to (80, 10) while (300, 0) stays.
    EXPECT_EQ(b.TabLiaisons[1].y2, 10);
    // One point inside is enough to turn the whole polygon: (-100, -100) goes to (200, -100).
    EXPECT_EQ(b.TabPolygones[1].points[1].x, 200);
    EXPECT_EQ(b.TabPolygones[1].points[1].y, -100);
}

TEST(TourneZoneTest, ATurnThatWouldWrapAConnectionEndChangesNothing)
{
    Board b;
    const RectangleZone r{0, 0, 10, 40000};
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{.x1 = 0, .y1 = 0, .x2 = 0, .y2 = 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 5, .y = 5});
    // With the zone 40000 tall, the end (0, 0) would go to x = 40000. TourneZone returns false
    // before moving anything, the pad included.
    EXPECT_FALSE(TourneZone(b, r));
    EXPECT_EQ(b.TabLiaisons[1].x1, 0);
    EXPECT_EQ(b.TabPastRondes[1].x, 5);
}

// A measurement of fixed size: cx, cy pixels whatever the text.
MesureTexte MesureFixe(int cx, int cy)
{
    // The measure ignores all five arguments and always answers cx by cy.
    return [cx, cy](const std::string&, const std::string&, double, int16_t, int16_t) { return TextExtent{cx, cy}; };
}

TEST(SymetrieZoneTest, TracksRectanglesAndTriangles)
{
    Board b;
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 10, .y1 = 10, .x2 = 200, .y2 = 10});
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 200, .y1 = 10, .x2 = 10, .y2 = 10});
    ASSERT_TRUE(SymetrieZone(b, {0, 0, 50, 50}, AxeSymetrie::Horizontale, MesureFixe(0, 0), 1));
    // Mirrored across 0..50, x becomes 50 - x. The whole first track moves (10 to 40, 200 to -150)
    // because its first end is inside. The second track, with its first end at 200, stays.
    EXPECT_EQ(b.TabPistes[1].x1, 40);
    EXPECT_EQ(b.TabPistes[1].x2, -150);
    EXPECT_EQ(b.TabPistes[2].x1, 200);

    for (AxeSymetrie axe : {AxeSymetrie::Horizontale, AxeSymetrie::Verticale}) {
        Board c;
        AppendRecord(c.TabSurfRect, c.NbSurfRect, CopperRect{.x1 = 10, .y1 = 10, .x2 = 30, .y2 = 20});
        AppendRecord(c.TabRect, c.NbRect, Rectangle{.x1 = 10, .y1 = 10, .x2 = 30, .y2 = 20, .kind = 12});
        AppendRecord(c.TabSurfTri, c.NbSurfTri, CopperTriangle{.x1 = 10, .y1 = 10, .x2 = 30, .y2 = 20});
        ASSERT_TRUE(SymetrieZone(c, {0, 0, 100, 100}, axe, MesureFixe(0, 0), 1));
        const bool h = axe == AxeSymetrie::Horizontale;
        // Mirroring (10, 10)-(30, 20) in 0..100 gives x values 90 and 70, or y values 90 and 80.
        // Rectangles are reordered; the triangle keeps its point order.
        const auto attendu = h ? std::array{70, 10, 90, 20} : std::array{10, 80, 30, 90};
        const CopperRect& s = c.TabSurfRect[1];
        EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2}), attendu);
        const Rectangle& r = c.TabRect[1];
        EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), attendu);
        EXPECT_EQ(r.kind, 12);
        const CopperTriangle& t = c.TabSurfTri[1];
        EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2}), (h ? std::array{90, 10, 70, 20} : std::array{10, 90, 30, 80}));
    }
}

TEST(SymetrieZoneTest, ICsShiftByTheirRowSpacing)
{
    struct Cas {
        AxeSymetrie axe;
        int16_t orientation, orientationAttendue;
        int32_t x, y;
    };
    const auto H = AxeSymetrie::Horizontale, V = AxeSymetrie::Verticale;
    // The horizontal mirror swaps 37 with 39 and keeps 38 and 40; the vertical one swaps 38 with
    // 40 and keeps 37 and 39. Orientations 37 and 39 shift y, and 38 and 40 shift x, by the row
    // spacing 30.
    const Cas cas[] = {
        {H, 39, 37, 100, 70},  {V, 39, 39, 100, 130}, {H, 38, 38, 130, 100}, {V, 38, 40, 70, 100},
        {H, 37, 39, 100, 130}, {V, 37, 37, 100, 70},  {H, 40, 40, 70, 100},  {V, 40, 38, 130, 100},
    };
    for (const Cas& c : cas) {
        Board b;
        AppendRecord(b.TabDip, b.NbDip, IcPart{.x = 100, .y = 100, .orientation = c.orientation, .rowSpacing = 30});
        ASSERT_TRUE(SymetrieZone(b, {0, 0, 200, 200}, c.axe, MesureFixe(0, 0), 1));
        const IcPart& ic = b.TabDip[1];
        EXPECT_EQ(ic.orientation, c.orientationAttendue) << c.orientation;
        EXPECT_EQ(ic.x, c.x) << c.orientation;
        EXPECT_EQ(ic.y, c.y) << c.orientation;
        // Twice returns the IC to its place.
        ASSERT_TRUE(SymetrieZone(b, {0, 0, 200, 200}, c.axe, MesureFixe(0, 0), 1));
        EXPECT_EQ(ic.orientation, c.orientation);
        EXPECT_EQ(ic.x, 100);
        EXPECT_EQ(ic.y, 100);
    }
}

TEST(SymetrieZoneTest, PartsTurnRoundAlongTheMirroredAxisOnly)
{
    Board b;
    AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{.x = 20, .y = 30, .orientation = 38});
    AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{.x = 20, .y = 30, .orientation = 37});
    AppendRecord(b.TabCompR, b.NbCompR, RadialPart{.x = 20, .y = 30, .orientation = 40});
    AppendRecord(b.TabSubD, b.NbSubD, SubDConnector{.x = 20, .y = 30, .orientation = 39});
    ASSERT_TRUE(SymetrieZone(b, {0, 0, 100, 100}, AxeSymetrie::Horizontale, MesureFixe(0, 0), 1));
    // A horizontal mirror turns 37 into 39 and keeps 38 and 40; the discrete part still moves,
    // from x 20 to 80.
    EXPECT_EQ(b.TabTrans[1].orientation, 38);
    EXPECT_EQ(b.TabTrans[1].x, 80);
    EXPECT_EQ(b.TabTrans[1].y, 30);
    EXPECT_EQ(b.TabComp[1].orientation, 39);
    EXPECT_EQ(b.TabCompR[1].orientation, 40);
    // D-sub connectors keep their place and orientation.
    EXPECT_EQ(b.TabSubD[1].x, 20);
    EXPECT_EQ(b.TabSubD[1].orientation, 39);
    ASSERT_TRUE(SymetrieZone(b, {0, 0, 100, 100}, AxeSymetrie::Verticale, MesureFixe(0, 0), 1));
    // A vertical mirror turns 40 into 38 and moves y from 30 to 70.
    EXPECT_EQ(b.TabCompR[1].orientation, 38);
    EXPECT_EQ(b.TabCompR[1].y, 70);
}

TEST(SymetrieZoneTest, TextsShiftByTheirMeasuredBox)
{
    struct Cas {
        AxeSymetrie axe;
        int16_t angle;
        int32_t x, y;
    };
    const auto H = AxeSymetrie::Horizontale, V = AxeSymetrie::Verticale;
    // The mirrored point 80 is shifted by the box, 52.3 wide and 12.1 tall, then rounded. Angle 0
    // gives 80 - 52.3, about 28; 180 gives 132; 90 gives 80 - 12.1, about 68; 270 gives 92. For
    // the vertical mirror the box's width and height swap roles.
    const Cas cas[] = {
        {H, 0, 28, 20}, {H, 180, 132, 20}, {H, 90, 68, 20}, {H, 270, 92, 20},
        {V, 0, 20, 68}, {V, 90, 20, 132}, {V, 180, 20, 92}, {V, 270, 20, 28},
    };
    for (const Cas& c : cas) {
        Board b;
        AppendRecord(b.TabTextes, b.NbTextes, BoardText{.x = 20, .y = 20, .size = 8, .angle = c.angle});
        // At zoom 10, 523 x 121 pixels are 52.3 x 12.1 points.
        ASSERT_TRUE(SymetrieZone(b, {0, 0, 100, 100}, c.axe, MesureFixe(523, 121), 10));
        EXPECT_EQ(b.TabTextes[1].x, c.x) << c.angle;
        EXPECT_EQ(b.TabTextes[1].y, c.y) << c.angle;
        EXPECT_EQ(b.TabTextes[1].angle, c.angle);
    }
}

}  // namespace
}  // namespace pelkor
