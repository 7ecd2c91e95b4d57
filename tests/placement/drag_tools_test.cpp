/*
 * Drives the drag tools and pad tools through Press, Move, Release and Click, checking both the
 * board record each appends and the pixels drawn in image1. A drag stores a track, area, triangle,
 * line, connection or circle only when the drag gives it a size. A click without movement, a
 * zero-height rectangle or a zero radius adds nothing. Pads land on grid points, while dropped
 * text is only rounded, and positions outside the 16-bit range are refused.
 */
#include "placement/tool_codes.h"
#include "placement_fixture.h"

namespace pelkor::test {
namespace {

namespace T = CodesOutils;

using DragTools = PlacementTest;

// The corners keep their drag order because the corner (x1, y2) is the right angle. Dragging the
// other way fills the opposite half, so (2, 28) becomes coloured.
TEST_F(DragTools, TriangleKeepsTheDragOrder)
{
    Outil(T::SurfaceTri);
    Drag(20, 30, 0, 0);
    ASSERT_EQ(b.NbSurfTri, 2);
    const CopperTriangle& t = b.TabSurfTri[1];
    EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2}), (std::array{20, 30, 0, 0}));
    // The right angle lies at (x1, y2) = (20, 0): filled there, not across the diagonal.
    EXPECT_EQ(image1.point(18, 5), p.colours.CouleurCourante);
    EXPECT_EQ(image1.point(2, 28), kWhite);
    Drag(0, 0, 20, 30);
    const CopperTriangle& u = b.TabSurfTri[2];
    EXPECT_EQ((std::array{u.x1, u.y1, u.x2, u.y2}), (std::array{0, 0, 20, 30}));
    EXPECT_EQ(image1.point(2, 28), p.colours.CouleurCourante);
}

// The drag from (30, 40) to (10, 0) is stored as (10, 0)-(30, 40), smaller values first.
TEST_F(DragTools, CopperRectangleIsStoredWithOrderedCorners)
{
    Outil(T::SurfaceRect);
    Drag(30, 40, 10, 0);
    ASSERT_EQ(b.NbSurfRect, 2);
    const CopperRect& r = b.TabSurfRect[1];
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{10, 0, 30, 40}));
    EXPECT_EQ(r.face, 0);
    // The press and pointer points themselves were ordered.
    EXPECT_EQ(p.placement.XClic, 10);
    EXPECT_EQ(p.placement.YSouris, 40);
}

// Each tool gets a press and release at one point, and every count stays at 1, its empty value.
TEST_F(DragTools, ClickWithoutDragAddsNothing)
{
    for (int outil : {T::Piste, T::SurfaceRect, T::SurfaceTri, T::Ligne, T::Liaison, T::Cercle}) {
        Outil(outil);
        Click(50, 50);
    }
    EXPECT_EQ(b.NbPistes, 1);
    EXPECT_EQ(b.NbSurfRect, 1);
    EXPECT_EQ(b.NbSurfTri, 1);
    EXPECT_EQ(b.NbLignes, 1);
    EXPECT_EQ(b.NbLiaisons, 1);
    EXPECT_EQ(b.NbCercles, 1);
}

// A drag along y 10 has zero height, so no area is stored, but a track of width 2 is.
TEST_F(DragTools, HorizontalDragMakesATrackButNoArea)
{
    Outil(T::SurfaceRect);
    Drag(0, 10, 50, 10);
    EXPECT_EQ(b.NbSurfRect, 1);
    Outil(T::Piste);
    Drag(0, 10, 50, 10);
    ASSERT_EQ(b.NbPistes, 2);
    const Track& t = b.TabPistes[1];
    EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2}), (std::array{0, 10, 50, 10}));
    EXPECT_EQ(t.width, 2);
}

// Zoom 2 times width 3 gives a pen 6 pixels wide. Counting coloured pixels down one column
// measures it.
TEST_F(DragTools, TrackPenIsZoomTimesWidth)
{
    p.view.Zoom = 2;
    image1.setZoomScale(2, -60, -60);
    p.tools.LargPiste = 3;
    Outil(T::Piste);
    Drag(-40, 0, 40, 0);
    // Six pixels across at pixel column 120 (board x 0): rows 117..122.
    const int column = 120;
    int painted = 0;
    for (int row = 100; row < 140; ++row)
        painted += image1.pixel(column, row) == p.colours.CouleurCourante;
    EXPECT_EQ(painted, 6);
}

// A zero width still paints the track but appends no record.
TEST_F(DragTools, ZeroWidthTrackIsDrawnButNotStored)
{
    p.tools.LargPiste = 0;
    Outil(T::Piste);
    Drag(0, 0, 50, 0);
    EXPECT_EQ(b.NbPistes, 1);
    EXPECT_EQ(image1.point(25, 0), p.colours.CouleurCourante);
}

// A drawn connection starts with state and net 0. The point (-11, 21) lies just outside its start
// point.
TEST_F(DragTools, ConnectionRowHasZeroStateAndNet)
{
    Outil(T::Liaison);
    Drag(-10, 20, 30, -40);
    ASSERT_EQ(b.NbLiaisons, 2);
    const Connection& c = b.TabLiaisons[1];
    EXPECT_EQ((std::array{c.x1, c.y1, c.x2, c.y2, c.state, c.net}),
              (std::array<int16_t, 6>{-10, 20, 30, -40, 0, 0}));
    EXPECT_EQ(image1.point(-11, 21), 0xFFFF);  // yellow end mark
}

// On grid 5, a drag to (25, 30) takes only the 25 across as the radius, while RayonCercle holds
// 25.1. A straight-down drag gives 0.1 and stores no circle. Board-edge circles use the absolute
// distance, so a drag to -30 gives 30.
TEST_F(DragTools, CircleRadiusIsTheHorizontalDistance)
{
    p.view.PasGrille = 5;
    Outil(T::Cercle);
    Drag(0, 0, 25, 30);
    ASSERT_EQ(b.NbCercles, 2);
    EXPECT_EQ(b.TabCercles[1].radius, 25);
    EXPECT_EQ(b.TabCercles[1].kind, CircleSilkscreen);
    EXPECT_DOUBLE_EQ(p.placement.RayonCercle, 25.1);
    Drag(0, 0, 0, 40);  // straight down: radius 0.1
    EXPECT_EQ(b.NbCercles, 2);
    Outil(T::ContourCercle);
    Drag(0, 0, -30, 0);
    ASSERT_EQ(b.NbCercles, 3);
    EXPECT_EQ(b.TabCercles[2].kind, CircleBoardEdge);
    EXPECT_EQ(b.TabCercles[2].radius, 30);
}

TEST_F(DragTools, LineIsBlackAndStoredInDragOrder)
{
    Outil(T::Ligne);
    Drag(40, 40, -20, 10);
    ASSERT_EQ(b.NbLignes, 2);
    const SilkLine& l = b.TabLignes[1];
    EXPECT_EQ((std::array{l.x1, l.y1, l.x2, l.y2}), (std::array{40, 40, -20, 10}));
    EXPECT_EQ(image1.point(40, 40), kBlack);
}

// The click at (14, -26) snaps to (10, -30). Radius 3 and face 1 come from the tools, and the
// centre pixel stays white as the drill hole.
TEST_F(DragTools, PadsLandOnTheGridWithTheirSizeAndFace)
{
    p.tools.Face = 1;
    p.colours.CouleurCourante = p.colours.CouleurComposants;
    Outil(T::PastilleRonde);
    Click(14, -26);
    ASSERT_EQ(b.NbPastRondes, 2);
    EXPECT_EQ(b.TabPastRondes[1].x, 10);
    EXPECT_EQ(b.TabPastRondes[1].y, -30);
    EXPECT_EQ(b.TabPastRondes[1].radius, 3);
    EXPECT_EQ(b.TabPastRondes[1].face, 1);
    EXPECT_EQ(image1.point(10, -30), kWhite);  // drill hole
    EXPECT_EQ(image1.point(12, -30), p.colours.CouleurComposants);

    // TaillePast 1 gives the square pad a halfSide of 1.
    p.tools.TaillePast = 1;
    Outil(T::PastilleCarree);
    Click(50, 50);
    ASSERT_EQ(b.NbPastCarrees, 2);
    EXPECT_EQ(b.TabPastCarrees[1].halfSide, 1);
    // Shown as a 6 by 6 box around the hole.
    EXPECT_EQ(image1.point(53, 53), p.colours.CouleurComposants);
    EXPECT_EQ(image1.point(54, 50), kWhite);
}

// In the ground-plane view both pad tools add ground pads instead of square or round pads, three
// here. An edit click at (20, 20) removes the two there and keeps the one at 40.
TEST_F(DragTools, GroundPlaneViewAddsAndDeletesGroundPads)
{
    p.view.VueCochee = VueAffichage::PlanMasse;
    Outil(T::PastilleCarree);
    Click(20, 20);
    Outil(T::PastilleRonde);
    Click(20, 20);
    Click(40, 20);
    EXPECT_EQ(b.NbPastCarrees, 1);
    EXPECT_EQ(b.NbPastRondes, 1);
    ASSERT_EQ(b.NbPastMasse, 4);
    Outil(T::Edition);
    Click(20, 20);
    ASSERT_EQ(b.NbPastMasse, 2);
    EXPECT_EQ(b.TabPastMasse[1].x, 40);
}

// This view draws no band on the press, yet the release still appends the track ending at x 30.
TEST_F(DragTools, ManufacturingViewsStartNoBandButTheReleaseCommits)
{
    p.view.VueCochee = VueAffichage::VernisEp;
    Outil(T::Piste);
    Move(0, 0, 0);
    Press(0, 0);
    Move(30, 0);
    Release(30, 0);
    ASSERT_EQ(b.NbPistes, 2);
    EXPECT_EQ(b.TabPistes[1].x2, 30);
}

// A press at x 1e6 cannot be stored in 16 bits. No pad is added, and XClic and XSouris keep the 10
// from the last click.
TEST_F(DragTools, PressBeyondSixteenBitsIsRefused)
{
    Outil(T::PastilleRonde);
    Click(10, 10);
    Press(1e6, 0);
    Move(1e6, 0, 0);
    EXPECT_EQ(b.NbPastRondes, 2);
    EXPECT_EQ(p.placement.XClic, 10);
    EXPECT_EQ(p.placement.XSouris, 10);
}

// The absolute position is the pointer plus the view origin, (210, 150) units, shown as 53.34 ,
// 38.10 at 0.254 mm per unit. The relative 10, 50 becomes 2.54 , 12.70.
TEST_F(DragTools, StatusBarShowsAbsoluteAndRelativeCoordinates)
{
    p.view.OrigineVueX = 200;
    p.view.OrigineVueY = 100;
    Move(10, 50, 0);
    EXPECT_EQ(p.placement.StatusBar1[2], "53.34 , 38.10");
    EXPECT_EQ(p.placement.StatusBar1[3], "2.54 , 12.70");  // before any press: from (0, 0)
}

// Text is rounded to the nearest unit rather than snapped: 12.4 becomes 12 and -7.5 becomes -8. A
// drop consumes TexteSaisi, so a second press with nothing typed adds nothing.
TEST_F(DragTools, TextDropLandsOffTheGrid)
{
    Outil(T::Texte);
    p.viewLinks.TexteSaisi = "R1";
    Press(12.4, -7.5);
    ASSERT_EQ(b.NbTextes, 2);
    EXPECT_EQ(b.TabTextes[1].x, 12);
    EXPECT_EQ(b.TabTextes[1].y, -8);
    EXPECT_EQ(b.TabTextes[1].text, "R1");
    EXPECT_EQ(b.TabTextes[1].font, "Arial");
    EXPECT_TRUE(p.viewLinks.TexteSaisi.empty());
    Press(20, 20);  // nothing typed: nothing dropped
    EXPECT_EQ(b.NbTextes, 2);
    p.viewLinks.TexteSaisi = "far";
    Press(32767.6, 0);  // beyond the 16-bit range: refused, the text kept
    EXPECT_EQ(b.NbTextes, 2);
    EXPECT_EQ(p.viewLinks.TexteSaisi, "far");
}

}  // namespace
}  // namespace pelkor::test
