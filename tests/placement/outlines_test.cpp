/*
 * Tests the outline tools by driving the fixture's mouse handlers and reading the board tables and
 * the picture afterwards. Each test picks a tool with Outil, sets program fields and then drags or
 * clicks. One committed record makes its table count read 2 and is stored at index 1. The first
 * test checks the pure orientation helper without a fixture.
 */
#include <string>

#include "placement/outlines.h"
#include "placement/tool_codes.h"
#include "placement_fixture.h"

namespace pelkor::test {
namespace {

namespace T = CodesOutils;

using Outlines = PlacementTest;

TEST(OrientationDuTrace, DominantAxisGivesTheOrientation)
{
    // The dominant component picks the axis and its sign picks the side. Negative y gives
    // OrientUp, so board y grows downwards.
    EXPECT_EQ(OrientationDuTrace(30, 10, 0), OrientRight);
    EXPECT_EQ(OrientationDuTrace(-30, 10, 0), OrientLeft);
    EXPECT_EQ(OrientationDuTrace(10, 30, 0), OrientDown);
    EXPECT_EQ(OrientationDuTrace(-40, -60, 0), OrientUp);
    // The third argument comes back when the magnitudes tie, and also for a zero dx even though dy
    // is larger.
    EXPECT_EQ(OrientationDuTrace(20, 20, 7), 7);
    EXPECT_EQ(OrientationDuTrace(0, 20, 7), 7);
}

TEST_F(Outlines, SilkscreenRectangle)
{
    Outil(T::Rectangle);
    p.placement.TypeRect = 1;
    p.edit.OrientationEdit = OrientDown;
    // The drag runs from (50,80) to (10,20). The stored corners are ordered, giving (10,20,50,80).
    // The trace direction is (-40,-60), so y dominates and OrientationTrace becomes Up. The
    // record's own orientation comes from OrientationEdit, not from the drag.
    Drag(50, 80, 10, 20);
    ASSERT_EQ(b.NbRect, 2);
    const Rectangle& r = b.TabRect[1];
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{10, 20, 50, 80}));
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.orientation, OrientDown);
    EXPECT_EQ(p.placement.OrientationTrace, OrientUp);
    // The left side at x 10 is drawn and the inside at x 30 stays white, so the rectangle is an
    // outline only.
    EXPECT_EQ(image1.point(10, 50), kBlack);
    EXPECT_EQ(image1.point(30, 50), kWhite);
}

TEST_F(Outlines, RectangularBoardEdgeIsGreen)
{
    Outil(T::ContourRect);
    p.placement.TypeRect = 2;
    Drag(0, 0, 40, 30);
    ASSERT_EQ(b.NbRect, 2);
    EXPECT_EQ(b.TabRect[1].kind, 2);
    EXPECT_EQ(image1.point(0, 15), 0xA000);
}

TEST_F(Outlines, ConnectorOutlineSnapsToThePitchAndGetsItsPads)
{
    // The pitch is 10. The drag to (47,26) snaps to (50,30). The kind becomes 8 + 10 = 18, and
    // TypeRect keeps 18 for the next connector. Pads go on the interior pitch points: 4 columns by
    // 2 rows gives 8 pads, radius 3.
    p.view.PasGrille = 1;
    p.tools.PasConnecteur = 10;
    p.placement.TypeRect = 8;
    Outil(T::Rectangle);
    Drag(0, 0, 47, 26);
    ASSERT_EQ(b.NbRect, 2);
    const Rectangle& r = b.TabRect[1];
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{0, 0, 50, 30}));
    EXPECT_EQ(r.kind, 18);
    EXPECT_EQ(r.orientation, OrientRight);
    EXPECT_EQ(p.placement.TypeRect, 18);
    ASSERT_EQ(b.NbPastRondes, 9);
    for (int i = 0; i < 8; ++i) {
        const RoundPad& pad = b.TabPastRondes[size_t(i + 1)];
        EXPECT_EQ(pad.x, 10 * (i % 4 + 1));
        EXPECT_EQ(pad.y, 10 * (i / 4 + 1));
        EXPECT_EQ(pad.radius, 3);
    }
    // The next connector commit splits 18 back into pitch 10.
    p.tools.PasConnecteur = 99;
    // PasConnecteur is restored to 10 from TypeRect 18, replacing 99. The 20 by 10 outline has no
    // interior row, so no pads are added.
    Drag(100, 0, 120, 10);
    EXPECT_EQ(p.tools.PasConnecteur, 10);
    EXPECT_EQ(b.TabRect[2].kind, 18);
    EXPECT_EQ(b.NbPastRondes, 9);  // one pitch high: no pads
}

TEST_F(Outlines, WidePitchConnector)
{
    p.tools.PasConnecteur = 25;
    p.placement.TypeRect = 8;
    Outil(T::Rectangle);
    // At pitch 25 the drag to (60,40) snaps both sides to 50. That leaves one interior point,
    // (25,25), with radius 6.
    Drag(0, 0, 60, 40);
    const Rectangle& r = b.TabRect[1];
    EXPECT_EQ((std::array{r.x2, r.y2}), (std::array{50, 50}));
    ASSERT_EQ(b.NbPastRondes, 2);
    EXPECT_EQ(b.TabPastRondes[1].x, 25);
    EXPECT_EQ(b.TabPastRondes[1].y, 25);
    EXPECT_EQ(b.TabPastRondes[1].radius, 6);
}

TEST_F(Outlines, PlaceConnecteurSnapsTheDraggedHandle)
{
    p.tools.PasConnecteur = 10;
    int32_t x1 = 0, y1 = 0, x2 = 47, y2 = 36;
    // Handle 2 moves while (x1,y1) stays. The sides 47 and 36 drop to whole pitches, 40 and 30,
    // which gives 3 by 2 interior pads. With handle 1 the far corner (50,40) stays, and the sides
    // 47 and 36 again drop to 40 and 30, putting the moved corner at (10,10).
    PlaceConnecteur(b, p, x1, y1, x2, y2, 2);
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{0, 0, 40, 30}));
    EXPECT_EQ(b.NbPastRondes, 1 + 3 * 2);
    x1 = 3, y1 = 4, x2 = 50, y2 = 40;
    PlaceConnecteur(b, p, x1, y1, x2, y2, 1);
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{10, 10, 50, 40}));
}

TEST_F(Outlines, PolygonOfThreePoints)
{
    // Each drag adds a point. The right release closes the polygon and commits it. A count of 4
    // holds points 1 to 3, and NbPoints goes back to 1 after the commit.
    Outil(T::ContourPolygone);
    p.tools.NbPoints = 1;
    Drag(0, 0, 100, 0);
    Drag(100, 0, 100, 50);
    Press(100, 50, BoutonsSouris::Droit);
    Release(100, 50, BoutonsSouris::Droit);
    ASSERT_EQ(b.NbPolygones, 2);
    const Polygon& poly = b.TabPolygones[1];
    EXPECT_EQ(poly.count, 4);
    EXPECT_EQ(poly.points[1].x, 0);
    EXPECT_EQ(poly.points[2].x, 100);
    EXPECT_EQ(poly.points[3].y, 50);
    EXPECT_EQ(p.tools.NbPoints, 1);
    EXPECT_EQ(image1.point(100, 25), p.colours.CouleurVernis);
}

TEST_F(Outlines, PolygonKeepsEveryPointUpToTheRecordCapacity)
{
    std::vector<std::string> messages;
    p.placement.hooks.MessageInformation = [&](const std::string& m, const std::string& t) {
        messages.push_back(t + ": " + m);
    };
    Outil(T::ContourPolygone);
    p.tools.NbPoints = 1;
    // After the click, the loop's 48 drags bring NbPoints to 50. The rejected 51st point raises
    // one message, and the commit does not repeat it. The last stored point is the end of drag 49,
    // at x 490.
    Press(0, 0);
    Release(0, 0);  // a click without a move enters a copy of the last point
    EXPECT_EQ(p.tools.NbPoints, 2);
    for (int i = 2; i < 50; ++i)
        Drag(10 * (i - 1), 0, 10 * i, (i % 2) * 10);
    EXPECT_EQ(p.tools.NbPoints, 50);
    EXPECT_TRUE(messages.empty());
    Drag(500, 0, 510, 30);  // the 51st point does not fit the record
    EXPECT_EQ(p.tools.NbPoints, 50);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Dépassement: Nombre de segments alloué atteint");
    Press(0, 0, BoutonsSouris::Droit);
    Release(0, 0, BoutonsSouris::Droit);
    ASSERT_EQ(b.NbPolygones, 2);
    const Polygon& poly = b.TabPolygones[1];
    EXPECT_EQ(poly.count, 51);
    EXPECT_EQ(poly.points[50].x, 490);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Outlines, RightPressDuringAPolygonKeepsTheGhostStateAlone)
{
    Outil(T::ContourPolygone);
    p.tools.NbPoints = 1;
    Drag(0, 0, 30, 0);
    const QImage before = Snapshot();
    // Only the right release closes the polygon. The press alone changes neither the picture nor
    // the polygon table.
    Press(30, 0, BoutonsSouris::Droit);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(b.NbPolygones, 1);
}

}  // namespace
}  // namespace pelkor::test
