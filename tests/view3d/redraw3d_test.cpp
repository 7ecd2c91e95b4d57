/*
 * Checks the full pseudo-3D redraw TraceImage3D by reading pixels back from screen with at. The
 * board is painted as green gradients over a grey background. Copper is drawn in one colour per
 * face, and board edges in CouleurVernis. The tests cover when the board area comes from the
 * extents and when it comes from edge rectangles and circles, along with pads, tracks, ground
 * planes and clearances. They also cover settings the redraw resets or keeps. Two tests call
 * TraceImagePMasseFace directly, after CalculDimensionsCircuit or with viewLinks set by hand.
 */
#include "view3d_fixture.h"

#include "view/board_extents.h"

namespace pelkor::test {
namespace {

// These are the background and the copper colours expected for face 0 and face 1.
constexpr VbColor kFond = 0x808080;
constexpr VbColor kCuivre0 = 0x6000;
constexpr VbColor kCuivre1 = 0x4000;

// True for any shade of the green board gradient.
bool Vert(VbColor c) { return redOf(c) == 0 && blueOf(c) == 0 && greenOf(c) > 0; }

class Redraw3DTest : public View3DFixture {
protected:
    void redraw() { TraceImage3D(board, p, screen); }

    void rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t kind)
    {
        Rectangle r;
        r.x1 = x1;
        r.y1 = y1;
        r.x2 = x2;
        r.y2 = y2;
        r.kind = kind;
        Add(board.TabRect, board.NbRect, r);
    }

    void track(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width, int16_t face)
    {
        Add(board.TabPistes, board.NbPistes, Track{x1, y1, x2, y2, width, face});
    }
};

TEST_F(Redraw3DTest, WithoutEdgesTheBoardCoversTheExtentsAndAnyEdgeRemovesIt)
{
    // With no edge, the board area is the extents around this one pad. (150, 100) lies outside
    // them, while (−15, −15) lies inside.
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{0, 0, 5, 0});
    redraw();
    EXPECT_EQ(at(150, 100), kFond);
    EXPECT_TRUE(Vert(at(-15, -15)));
    EXPECT_EQ(at(0, 0), p.colours.CouleurGris);  // the pad's hole
    EXPECT_EQ(at(3, 0), kCuivre0);
    // Top and right edge lines of the extents board.
    EXPECT_EQ(at(0, p.viewLinks.YMin), p.colours.CouleurVernis);
    EXPECT_EQ(at(p.viewLinks.XMax, 0), p.colours.CouleurVernis);
    // Only the top and right lines of the extents board are drawn in CouleurVernis; the left line
    // is not.
    EXPECT_NE(at(p.viewLinks.XMin, 0), p.colours.CouleurVernis);

    for (const int kind : {0, 1}) {
        // Each kind is added to a copy, so each one alone is enough to remove the extents board.
        Board b = board;
        if (kind == 0) {
            Rectangle r;
            r.x1 = 100;
            r.y1 = 100;
            r.x2 = 120;
            r.y2 = 120;
            r.kind = RectBoardEdge;
            Add(b.TabRect, b.NbRect, r);
        } else {
            Add(b.TabCercles, b.NbCercles, Circle{110, 110, 8, CircleBoardEdge});
        }
        TraceImage3D(b, p, screen);
        EXPECT_EQ(at(-15, -15), kFond) << kind;
        EXPECT_TRUE(Vert(at(110, 110))) << kind;
    }
}

TEST_F(Redraw3DTest, RectangularEdgeGradientAndCircleOverIt)
{
    rect(-100, -50, 100, 50, RectBoardEdge);
    Add(board.TabCercles, board.NbCercles, Circle{0, 0, 20, CircleBoardEdge});
    redraw();
    // 240 / 100 per strip, green 240 - v/2 (the top row is the edge line).
    EXPECT_EQ(at(-50, -49), rgbRound(0, 240 - 2.4 / 2, 0));
    EXPECT_EQ(at(-50, 49.5), rgbRound(0, 240 - 99 * 2.4 / 2, 0));
    EXPECT_EQ(at(0, -50), p.colours.CouleurVernis);
    EXPECT_EQ(at(100, 0), p.colours.CouleurVernis);
    EXPECT_NE(at(-100, 0), p.colours.CouleurVernis);
    // The circle is painted over the rectangle and darkens faster: near its
    // bottom it has reached green 120 where the rectangle is near 158.
    EXPECT_EQ(at(0, 18), rgb(0, 120, 0));
    // At y 18 the rectangle is 68 strips down: 240 − 68 × 1.2 = 158.4.
    EXPECT_EQ(at(-50, 18), rgbRound(0, 240 - 68 * 2.4 / 2, 0));
}

TEST_F(Redraw3DTest, DegenerateEdgesDrawTheirLinesOnlyAndStillCountAsEdges)
{
    rect(-100, 40, 100, -40, RectBoardEdge);  // y2 < y1: no strips
    rect(-100, 60, 100, 60, RectBoardEdge);   // no height
    Add(board.TabCercles, board.NbCercles, Circle{0, 0, 0, CircleBoardEdge});
    redraw();
    // With no strips and a zero-radius circle, the centre stays background.
    EXPECT_EQ(at(0, 0), kFond);
    EXPECT_EQ(at(0, 40), p.colours.CouleurVernis);
    EXPECT_EQ(at(100, 0), p.colours.CouleurVernis);
    EXPECT_EQ(at(0, 60), p.colours.CouleurVernis);
    EXPECT_EQ(at(-120, 0), kFond);  // no extents board
}

TEST_F(Redraw3DTest, HugeBoardEdgesDrawOnlyWhatTheyShow)
{
    // Coordinates of ±2e9 must still leave a green shade at the centre.
    rect(-2000000000, -2000000000, 2000000000, 2000000000, RectBoardEdge);
    redraw();
    const VbColor c = at(0, 0);
    EXPECT_TRUE(Vert(c));
    // A step of 6e-8 stops moving a single-precision shade near 2.
    EXPECT_GE(greenOf(c), 238);
}

TEST_F(Redraw3DTest, PadsByFaceAndSmallSquarePadsWidened)
{
    rect(-190, -140, 190, 140, RectBoardEdge);
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{-100, 0, 5, 2});
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{-80, 0, 5, 3});
    Add(board.TabPastCarrees, board.NbPastCarrees, SquarePad{0, 0, 1, 0});
    Add(board.TabPastCarrees, board.NbPastCarrees, SquarePad{20, 0, 1, 1});
    Add(board.TabPastCarrees, board.NbPastCarrees, SquarePad{40, 0, 3, 1});
    redraw();
    // Round pads with last field 2 and 3 show in the face-0 and face-1 copper colours
    // respectively.
    EXPECT_EQ(at(-97, 0), kCuivre0);
    EXPECT_EQ(at(-77, 0), kCuivre1);
    EXPECT_EQ(at(2, 2), kCuivre0);
    // The size-1 square pad still shows copper at (2, 2) but not at (3, 0). The size-3 pad reaches
    // (43, 3) but not (44, 0).
    EXPECT_NE(at(3, 0), kCuivre0);
    EXPECT_EQ(at(22, -2), kCuivre1);
    EXPECT_EQ(at(43, 3), kCuivre1);
    EXPECT_NE(at(44, 0), kCuivre1);
    EXPECT_EQ(at(20, 0), p.colours.CouleurGris);
}

TEST_F(Redraw3DTest, ComponentSideTracksCoverPartPadsAndDSubPadsCoverAllTracks)
{
    // A face-0 IC and a face-0 D-sub, each crossed by a face-1 track beside
    // what their bodies cover.
    IcPart ic;
    ic.x = -100;
    ic.y = 0;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 30;
    Add(board.TabDip, board.NbDip, ic);
    SubDConnector s;
    s.x = 50;
    s.y = 0;
    s.pins = 9;
    s.face = 0;
    s.orientation = OrientDown;
    s.padRadius = 4;
    Add(board.TabSubD, board.NbSubD, s);
    track(-140, 3, 140, 3, 2, 1);
    // A value is stored in p.tools.Orientation so the test can check that the redraw leaves it
    // unchanged.
    const int16_t orientation = 38;
    p.tools.Orientation = orientation;
    redraw();
    // Over the IC the face-1 track colour wins. Over the D-sub at (50, 3) the face-0 pad colour
    // wins.
    EXPECT_EQ(at(-100, 2.5), kCuivre1);
    EXPECT_EQ(at(-100, -4), 0xC0C0C0);  // its pin, drawn over the pad
    EXPECT_EQ(at(50, 3), kCuivre0);
    EXPECT_EQ(p.tools.Orientation, orientation);
}

TEST_F(Redraw3DTest, BothFacesAlwaysShowWhateverTheFaceFilter)
{
    // Neither the ticked view nor VueFaces 0 hides either face.
    p.view.VueCochee = VueAffichage::FCuivre;
    p.view.VueFaces = 0;
    track(-100, 20, 100, 20, 4, 1);
    track(-100, -20, 100, -20, 4, 0);
    redraw();
    EXPECT_EQ(at(0, 20), kCuivre1);
    EXPECT_EQ(at(0, -20), kCuivre0);
}

TEST_F(Redraw3DTest, TrackWidthFollowsTheZoom)
{
    struct Case {
        double zoom;
        int16_t width;
        int pixels;
    };
    // The expected column height is width × zoom but never less than one pixel: 0.5 × 1 still
    // gives 1, and 3 × 3 gives 9.
    for (const Case c : {Case{0.5, 1, 1}, Case{3, 3, 9}, Case{1, 4, 4}}) {
        setZoom(c.zoom);
        Board b;
        Add(b.TabPistes, b.NbPistes, Track{-20, 0, 20, 0, c.width, 0});
        TraceImage3D(b, p, screen);
        int n = 0;
        const int px = image1.toPixelX(0);
        for (int py = 0; py < image1.pixelHeight(); ++py)
            n += image1.pixel(px, py) == kCuivre0;
        EXPECT_EQ(n, c.pixels) << c.zoom;
    }
}

TEST_F(Redraw3DTest, RedrawClearsTheEditStateAndKeepsTheNextPartSettings)
{
    p.viewLinks.TypeEdition = 3;
    p.viewLinks.IndexEdition = 7;
    p.edit.PoigneesCachees = 0;
    // LargeurDIL stays 40 although the IC drawn has row spacing 30.
    p.placement.LargeurDIL = 40;
    IcPart ic;
    ic.x = 0;
    ic.y = 0;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 30;
    Add(board.TabDip, board.NbDip, ic);
    redraw();
    EXPECT_EQ(p.viewLinks.TypeEdition, 0);
    EXPECT_EQ(p.viewLinks.IndexEdition, 0);
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
    EXPECT_EQ(p.placement.LargeurDIL, 40);
}

TEST_F(Redraw3DTest, GroundPlaneOfTheTickedViewWithClearances)
{
    p.view.VueCochee = VueAffichage::FaceCuivrePlandeMasse;
    rect(-150, -100, 150, 100, RectBoardEdge);
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{0, 0, 4, 1});
    track(-100, 50, 100, 50, 2, 0);
    track(-100, -50, 100, -50, 2, 1);
    redraw();
    const VbColor plan = at(-120, 0);
    EXPECT_TRUE(Vert(plan));
    EXPECT_LE(greenOf(plan), 150);
    // A pad of radius 4 gets a clearance ring reaching 5.5. The width-2 face-0 track is cleared
    // out to 2.5 from its centre.
    EXPECT_EQ(at(5.5, 0), p.colours.CouleurVernis);   // pad clearance ring
    EXPECT_EQ(at(0, 52.5), p.colours.CouleurVernis);  // face-0 track clearance
    EXPECT_NE(at(0, -52.5), p.colours.CouleurVernis); // no clearance for face 1 there
}

TEST_F(Redraw3DTest, FaceOnePlaneIsPaintedOverFaceZero)
{
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{0, 0, 4, 0});
    CalculDimensionsCircuit(board, p, image1);
    // CalculDimensionsCircuit sets the extents that the plane fills.
    TraceImagePMasseFace(image1, board, p, 0);
    const VbColor face0 = at(-15, -15);
    TraceImagePMasseFace(image1, board, p, 1);
    const VbColor face1 = at(-15, -15);
    // Face 1 repaints the same point in a different, darker green of 60..100.
    EXPECT_NE(face0, face1);
    EXPECT_GE(greenOf(face1), 60);
    EXPECT_LE(greenOf(face1), 100);
}

TEST_F(Redraw3DTest, ClearanceSizes)
{
    SubDConnector s;
    s.x = 0;
    s.y = 0;
    s.pins = 9;
    s.orientation = OrientRight;
    s.padRadius = 4;
    Add(board.TabSubD, board.NbSubD, s);
    Add(board.TabPistes, board.NbPistes, Track{0, 50, 100, 50, 1, 0});
    p.viewLinks = {};
    p.viewLinks.XMin = -100;
    p.viewLinks.YMin = -100;
    p.viewLinks.XMax = 200;
    p.viewLinks.YMax = 200;
    p.view.Zoom = 0.5;
    TraceImagePMasseFace(rec, board, p, 0);
    const auto circles = ops(DrawOp::Kind::Circle, p.colours.CouleurVernis);
    ASSERT_EQ(circles.size(), 9u);
    // Each of the nine D-sub pads of radius 4 gets a solid clearance circle of radius 6.
    EXPECT_EQ(circles[0].r, 6);
    EXPECT_EQ(circles[0].state.fillStyle, kFillSolid);
    const auto lines = ops(DrawOp::Kind::Line, p.colours.CouleurVernis);
    ASSERT_EQ(lines.size(), 1u);
    // The width-1 track's clearance line is drawn 5 wide. The pen is then back at width 1 and
    // transparent fill.
    EXPECT_EQ(lines[0].state.drawWidth, 5);
    EXPECT_EQ(rec.drawWidth(), 1);
    EXPECT_EQ(rec.fillStyle(), kFillTransparent);
}

}  // namespace
}  // namespace pelkor::test
