// The manufacturing views drawn on a 400 x 300 board picture (board origin
// at its centre), read back pixel by pixel at board points.
#include <gtest/gtest.h>

#include "manufacturing/manufacturing_views.h"
#include "placement/size_slider.h"
#include "platform/display_list.h"
#include "view/view_fixture.h"

namespace pelkor {
namespace {

using test::Add;

// The colours the views are expected to paint: copper, the component side and the solder mask.
constexpr VbColor kCuivre = 255;
constexpr VbColor kComposants = 0xFF0000;
constexpr VbColor kVernis = 0xC000;

// The fixture binds the view hooks the way the main window does, so a click or a redraw can reach
// the other views through the program.
class ManufacturingViewTest : public test::ViewFixture {
protected:
    ManufacturingViewTest()
    {
        // As the main window binds them.
        ManufacturingViewHooks& h = p.viewLinks.hooks;
        h.PlanMasse_Click = [this] { PlanMasse_Click(board, p, screen); };
        h.VernisEp_Click = [this] { VernisEp_Click(board, p, screen); };
        h.PlanPerce_Click = [this] { PlanPerce_Click(board, p, screen); };
        p.hooks.TraceFacePlanMasse = [this](int face) { TraceFacePlanMasse(board, p, screen, face); };
    }

    void edge(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        // Every edge is an orientation-39 board-edge rectangle.
        Add(board.TabRect, board.NbRect, Rectangle{x1, y1, x2, y2, 39, RectBoardEdge});
    }
    void roundPad(int32_t x, int32_t y, int16_t r, int16_t face = 0)
    {
        Add(board.TabPastRondes, board.NbPastRondes, RoundPad{x, y, r, face});
    }
    void groundPad(int32_t x, int32_t y, int16_t r)
    {
        Add(board.TabPastMasse, board.NbPastMasse, GroundPad{x, y, r, 0});
    }
    void track(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width, int16_t face)
    {
        Add(board.TabPistes, board.NbPistes, Track{x1, y1, x2, y2, width, face});
    }
    // Every IC faces right with a row spacing of 30. In the tests below a smd value of -1 gives
    // the surface-mounted pads.
    void ic(int32_t x, int32_t y, int16_t pins, int16_t function, int16_t smd, int16_t face = 0)
    {
        IcPart d;
        d.x = x;
        d.y = y;
        d.pins = pins;
        d.face = face;
        d.orientation = OrientRight;
        d.rowSpacing = 30;
        d.function = function;
        d.smd = smd;
        Add(board.TabDip, board.NbDip, d);
    }
    void text(int32_t x, int32_t y)
    {
        Add(board.TabTextes, board.NbTextes, BoardText{x, y, 8, 0, 0, 0, "TEXTE", "Arial"});
    }
    // Sets the checked view first, because RetraceCircuit draws whichever view is checked.
    void redraw(VueAffichage item)
    {
        p.view.VueCochee = item;
        RetraceCircuit(board, p, screen);
    }
    int countColour(VbColor c) const
    {
        int n = 0;
        for (int y = 0; y < image1.pixelHeight(); ++y)
            for (int x = 0; x < image1.pixelWidth(); ++x)
                n += image1.pixel(x, y) == c;
        return n;
    }
};

// ---- the view group --------------------------------------------------------------------------

TEST_F(ManufacturingViewTest, EachViewChecksItselfAloneAndTheRedrawKeepsIt)
{
    edge(-100, -80, 100, 80);
    track(-50, 0, 50, 0, 4, 0);
    struct Case {
        void (*click)(const Board&, Program&, BoardScreen&);
        VueAffichage item;
        VbColor board;
    };
    const Case cases[] = {{PlanMasse_Click, VueAffichage::PlanMasse, kCuivre},
                          {VernisEp_Click, VueAffichage::VernisEp, kVernis},
                          {PlanPerce_Click, VueAffichage::PlanPerce, kWhite}};
    for (const Case& c : cases) {
        // Each case starts from the copper-face view, so the check shows that the click itself
        // switched the view.
        p.view.VueCochee = VueAffichage::FCuiComp;
        c.click(board, p, screen);
        EXPECT_EQ(p.view.VueCochee, c.item);
        EXPECT_EQ(at(0, 0), c.board);  // no track in these views
        image1.cls();
        // After the picture is cleared, the full redraw repaints the same view and leaves the
        // checked item unchanged.
        RetraceCircuit(board, p, screen);
        EXPECT_EQ(p.view.VueCochee, c.item);
        EXPECT_EQ(at(0, 0), c.board);
        EXPECT_EQ(at(0, 40), c.board);
    }
    // This click changes the current colour to the component side, which the plane then uses.
    FaceComposantsPlandeMasse_Click(p);
    EXPECT_EQ(p.view.VueCochee, VueAffichage::FaceComposantsPlandeMasse);
    EXPECT_EQ(p.colours.CouleurCourante, kComposants);
    EXPECT_EQ(at(0, 40), kComposants);
}

// ---- independent ground plane ------------------------------------------------------------------

TEST_F(ManufacturingViewTest, GroundPlaneOpensEveryPadAtItsOwnSize)
{
    edge(-190, -140, 190, 140);
    roundPad(20, 20, 5, 1);
    Add(board.TabPastCarrees, board.NbPastCarrees, SquarePad{60, 20, 3, 3});
    groundPad(-40, 30, 6);
    PlanMasse_Click(board, p, screen);
    EXPECT_EQ(at(100, 100), kCuivre);
    // The round pad of radius 5 at (20, 20) stays open up to x 25, and copper starts at 26. The 3
    // by 3 square pad at (60, 20) is open through (63, 23).
    EXPECT_EQ(at(20, 20), kWhite);
    EXPECT_EQ(at(25, 20), kWhite);
    EXPECT_EQ(at(26, 20), kCuivre);
    EXPECT_EQ(at(63, 23), kWhite);
    EXPECT_EQ(at(64, 20), kCuivre);
    // A ground-plane pad is copper with a drill hole, not an opening.
    EXPECT_EQ(at(-40, 30), kWhite);
    EXPECT_EQ(at(-37, 30), kCuivre);
    EXPECT_EQ(at(-34, 30), kCuivre);
}

TEST_F(ManufacturingViewTest, GroundPlaneOutsideTheEdgeStaysWhite)
{
    edge(-100, -80, 100, 80);
    roundPad(150, 0, 5);
    PlanMasse_Click(board, p, screen);
    // A pad beyond the edge is not opened, and copper stops at the edge, ending at x 99.
    EXPECT_EQ(at(150, 0), kWhite);
    EXPECT_EQ(at(160, 0), kWhite);
    EXPECT_EQ(at(99, 0), kCuivre);
}

TEST_F(ManufacturingViewTest, GroundPlaneClearsIcsByTheirFootprint)
{
    edge(-190, -140, 190, 140);
    // These are the DIL pad sizes. The checks show the SMD pads do not use the vertical size.
    p.parts.XPastDIL = 1;
    p.parts.YPastDIL = 5;
    ic(-150, -120, 44, 0, 0);  // PLCC: round pads of radius 3
    ic(50, -100, 8, 0, -1);    // SMD: 1.5 x 3 at pitch 5
    ic(-150, 100, 4, 2, 0);    // SIL
    PlanMasse_Click(board, p, screen);
    // The PLCC pad at the anchor clears 3 either side of its centre, and copper returns 4 away.
    EXPECT_EQ(at(-148, -120), kWhite);
    EXPECT_EQ(at(-147, -120), kWhite);
    EXPECT_EQ(at(-146, -120), kCuivre);
    EXPECT_EQ(at(50, -100), kWhite);
    // The SMD pads are 5 apart and reach 3 above the row, with copper at 5.
    EXPECT_EQ(at(55, -100), kWhite);   // pitch 5
    EXPECT_EQ(at(50, -97), kWhite);
    EXPECT_EQ(at(50, -95), kCuivre);   // not YPastDIL
    // The SIL's fourth pin, at x -120, is open 5 below its row, and there is no second row 30
    // below.
    EXPECT_EQ(at(-120, 105), kWhite);  // one row of SIL pads at YPastDIL 5
    EXPECT_EQ(at(-120, 75), kCuivre);  // no second row
}

// ---- face with its ground plane ---------------------------------------------------------------------

TEST_F(ManufacturingViewTest, FaceViewClearsWithAPenThatGrowsWithTheZoom)
{
    edge(-190, -140, 190, 140);
    roundPad(0, 0, 3, 1);  // other face: cleared, not drawn
    TraceFacePlanMasse(board, p, screen, 0);
    EXPECT_EQ(p.colours.CouleurCourante, kCuivre);
    // At zoom 1 the pen is 2 * 2 + 1 = 5 pixels wide around radius 3 + 2, so white reaches x 7.
    EXPECT_EQ(at(7, 0), kWhite);  // radius 3 + 2, pen 5 pixels
    EXPECT_EQ(at(8, 0), kCuivre);

    setZoom(5);
    image1.cls();
    TraceFacePlanMasse(board, p, screen, 0);
    // At zoom 5 the radius is 25 pixels and the pen is 21, so white ends 35 pixels, or 7 board
    // units, from the centre.
    EXPECT_EQ(at(7, 0), kWhite);  // 25 pixels and a pen of 21
    EXPECT_EQ(at(7.2, 0), kCuivre);

    p.view.IsolMasse = 0;
    image1.cls();
    TraceFacePlanMasse(board, p, screen, 0);
    // With IsolMasse 0 the knock-out pen is one pixel, so only the pad's own radius 3 is cleared.
    EXPECT_EQ(at(3, 0), kWhite);  // a one-pixel outline
    EXPECT_EQ(at(3.2, 0), kCuivre);
}

TEST_F(ManufacturingViewTest, FaceViewTracksAtHalfZoom)
{
    edge(-190, -140, 190, 140);
    setZoom(0.5);
    track(-100, 0, 100, 0, 1, 0);
    track(-100, 100, 100, 100, 2, 0);
    TraceFacePlanMasse(board, p, screen, 0);
    // Width 1: cleared 5 pixels wide (2 above and below), drawn 1.
    EXPECT_EQ(at(0, 0), kCuivre);
    EXPECT_EQ(at(0, 2), kWhite);
    EXPECT_EQ(at(0, 4), kWhite);
    EXPECT_EQ(at(0, 6), kCuivre);
    // Width 2: cleared 3 pixels, drawn 1.
    EXPECT_EQ(at(0, 100), kCuivre);
    EXPECT_EQ(at(0, 102), kWhite);
    EXPECT_EQ(at(0, 104), kCuivre);
}

TEST_F(ManufacturingViewTest, FaceViewDrawsOnlyItsOwnFace)
{
    edge(-190, -140, 190, 140);
    roundPad(-100, 0, 4, 2);  // router copy of the copper side
    roundPad(-60, 0, 4, 3);   // router copy of the component side
    // This discrete part is cleared on face 0 and drawn in the component colour on face 1.
    Add(board.TabTrans, board.NbTrans, DiscretePart{0, 0, 2, 2, OrientRight, 0});  // router copy
    track(-150, 60, 150, 60, 4, 1);
    track(-150, -60, 150, -60, 4, 0);

    TraceFacePlanMasse(board, p, screen, 0);
    EXPECT_EQ(at(-98, 0), kWhite);
    EXPECT_EQ(at(-58, 0), kWhite);
    EXPECT_EQ(at(2, 5), kWhite);
    EXPECT_EQ(at(0, 60), kCuivre);   // the other face's track: neither cleared nor drawn
    EXPECT_EQ(at(0, 64), kCuivre);
    EXPECT_EQ(at(0, -60), kCuivre);  // its own: drawn inside its clearance
    EXPECT_EQ(at(0, -64), kWhite);

    image1.cls();
    TraceFacePlanMasse(board, p, screen, 1);
    // On face 1 the face-2 pad is only cleared, while the face-3 pad and the part are drawn. The
    // face-0 track leaves the plane untouched.
    EXPECT_EQ(at(-98, 0), kWhite);
    EXPECT_EQ(at(-58, 0), kComposants);
    EXPECT_EQ(at(2, 5), kComposants);
    EXPECT_EQ(at(0, -60), kComposants);
    EXPECT_EQ(at(0, -64), kComposants);
    EXPECT_EQ(at(0, 56), kWhite);
}

TEST_F(ManufacturingViewTest, FaceViewGroundPadsAndTexts)
{
    edge(-190, -140, 190, 140);
    groundPad(-100, 0, 6);
    text(40, 0);
    redraw(VueAffichage::FaceCuivrePlandeMasse);
    // The ground pad shows its drill hole in white with copper around it, and the hole is wider
    // than a bare hole because of the knock-out pen.
    EXPECT_EQ(at(-100, 0), kWhite);
    EXPECT_EQ(at(-96, 0), kCuivre);
    EXPECT_EQ(at(-97, 0), kWhite);  // the hole widened by the knock-out pen
    // The texts once, inverted over the plane: a second XOR copy would
    // have taken them away.
    int inverted = 0;
    for (int x = 41; x < 80; ++x)
        for (int y = 0; y < 12; ++y)
            inverted += at(x, y) == (kCuivre ^ kWhite);
    EXPECT_GT(inverted, 10);
}

TEST_F(ManufacturingViewTest, SliderChangesTheClearanceLive)
{
    edge(-190, -140, 190, 140);
    roundPad(0, 0, 3, 1);
    FaceCuivrePlandeMasse_Click(p);
    EXPECT_EQ(at(8, 0), kCuivre);
    // With CurseurImpose 0, the slider sets IsolMasse and redraws the current view at once.
    p.placement.CurseurImpose = 0;
    HScroll2Change(board, p, screen, 5);
    EXPECT_EQ(p.view.IsolMasse, 5);
    // The clearance radius is 3 + 5 = 8 with an 11-pixel pen, so white reaches x 13.
    EXPECT_EQ(at(13, 0), kWhite);  // radius 3 + 5, pen 11
    EXPECT_EQ(at(14, 0), kCuivre);
}

// ---- clearance picture ---------------------------------------------------------------------------------

TEST_F(ManufacturingViewTest, IsolationPictureShadesTheExtentsAndDrawsZones)
{
    roundPad(50, 0, 3);
    // These extents bound the shaded area: the first row at YMin is green 150.
    p.viewLinks.XMin = -100;
    p.viewLinks.XMax = 100;
    p.viewLinks.YMin = -50;
    p.viewLinks.YMax = 50;
    TraceIsolationMasse(board, p, image1);
    EXPECT_EQ(at(0, -50), rgb(0, 150, 0));
    EXPECT_EQ(at(0, -49), rgb(0, 149, 0));
    EXPECT_EQ(at(0, 30), rgb(0, 90, 0));
    EXPECT_EQ(at(0, 49), rgb(0, 90, 0));
    // The pad of radius 3 at x 50 is drawn in the mask colour, which reaches x 54.
    EXPECT_EQ(at(54, 0), kVernis);
    // The routine leaves a transparent fill behind.
    EXPECT_EQ(image1.fillStyle(), kFillTransparent);

    image1.cls();
    p.viewLinks.YMax = p.viewLinks.YMin;  // no height: zones without gradient
    TraceIsolationMasse(board, p, image1);
    // With no height there is no gradient, so the background stays white while the zones are still
    // drawn.
    EXPECT_EQ(at(0, 20), kWhite);
    EXPECT_EQ(at(50, 0), kVernis);
}

// ---- solder mask --------------------------------------------------------------------------------------------

TEST_F(ManufacturingViewTest, SolderMaskCoversOnlyTheBoardAndOpensPads)
{
    // A circular edge of radius 100: (80, 60) lies on it and stays covered, while (80, 70) lies
    // outside.
    Add(board.TabCercles, board.NbCercles, Circle{0, 0, 100, CircleBoardEdge});
    roundPad(20, 0, 4, 1);
    roundPad(0, 120, 4, 3);  // outside the edge
    track(-50, 40, 50, 40, 4, 0);
    groundPad(-40, 0, 6);
    VernisEp_Click(board, p, screen);
    EXPECT_EQ(at(0, 0), kVernis);
    EXPECT_EQ(at(80, 60), kVernis);
    EXPECT_EQ(at(80, 70), kWhite);  // outside the circle
    // The pad of radius 4 at x 20 is opened through x 24.
    EXPECT_EQ(at(24, 0), kWhite);
    EXPECT_EQ(at(25, 0), kVernis);
    EXPECT_EQ(at(0, 40), kVernis);  // tracks and ground-plane pads stay covered
    EXPECT_EQ(at(-40, 0), kVernis);
    EXPECT_EQ(at(0, 120), kWhite);
}

TEST_F(ManufacturingViewTest, SolderMaskWithoutEdgeCoversTheExtents)
{
    roundPad(0, 0, 4);
    ic(40, 0, 8, 0, -1);
    VernisEp_Click(board, p, screen);
    // With no edge, the mask covers the box spanning the parts' extents.
    EXPECT_EQ(at(-10, -10), kVernis);  // the extents box
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(45, 0), kWhite);  // SMD openings at pitch 5
    EXPECT_EQ(at(45, 4), kVernis);
    EXPECT_EQ(at(-30, 0), kWhite);
}

// ---- drill plan -------------------------------------------------------------------------------------------------

TEST_F(ManufacturingViewTest, DrillPlanMarksHolesInBlack)
{
    edge(-190, -140, 190, 140);
    roundPad(0, 0, 3);
    groundPad(-100, 0, 5);
    Add(board.TabTrans, board.NbTrans, DiscretePart{100, 0, 1, 1, OrientRight, 0});
    PlanPerce_Click(board, p, screen);
    EXPECT_EQ(p.view.VueCochee, VueAffichage::PlanPerce);
    // The drill plan draws the board edge in black at x 190.
    EXPECT_EQ(at(190, 0), kBlack);
    EXPECT_EQ(at(0, 0), kBlack);
    // The round pad gets an X: its diagonals pass (2, 2) and (2, -2) while (2, 0) stays white.
    EXPECT_EQ(at(2, 2), kBlack);
    EXPECT_EQ(at(2, -2), kBlack);
    EXPECT_EQ(at(2, 0), kWhite);
    EXPECT_EQ(at(-95, -5), kBlack);
    EXPECT_EQ(at(105, 0), kBlack);  // crosses on the TO18's holes
    EXPECT_EQ(at(108, 0), kBlack);
    EXPECT_EQ(at(100, -8), kBlack);
}

TEST_F(ManufacturingViewTest, DrillPlanNeverShowsTexts)
{
    edge(-190, -140, 190, 140);
    roundPad(0, 0, 3);
    PlanPerce_Click(board, p, screen);
    // The drawing layer is saved before the text is added, and the redraw must reproduce it
    // exactly.
    const QImage without = image1.drawingLayer().copy();
    text(40, 0);
    RetraceCircuit(board, p, screen);
    EXPECT_EQ(image1.drawingLayer(), without);
}

TEST_F(ManufacturingViewTest, DrillPlanRecordsTwoStrokesAMark)
{
    Add(board.TabSubD, board.NbSubD, SubDConnector{100, 200, 9, 0, OrientRight, 4});
    ic(0, 0, 44, 0, 0);
    ic(0, 100, 14, 0, 0);
    ic(0, 200, 8, 0, -1);
    Add(board.TabTrans, board.NbTrans, DiscretePart{0, 0, 7, 0, OrientRight, 0});
    Add(board.TabTrans, board.NbTrans, DiscretePart{0, 0, 1, 0, 0, 0});  // no orientation
    RecordingSurface rec;
    TraceMarquesPercage(board, rec);
    // The marks are 9 for the Sub-D, 48 for the 44-pin PLCC, 14 for the DIL and 2 for the kind-7
    // part. The SMD IC and the part with orientation 0 add none, and each mark is two black
    // strokes.
    EXPECT_EQ(rec.count(DrawOp::Kind::Line), 2u * (9 + 48 + 14 + 2));
    EXPECT_EQ(rec.count(DrawOp::Kind::TextOut), 0u);
    for (const DrawOp& op : rec.ops())
        EXPECT_EQ(op.color, kBlack);

    rec.clear();
    SubDTracePerce(rec, 100, 200, 9, OrientDown);
    ASSERT_EQ(rec.count(DrawOp::Kind::Line), 18u);
    // The first stroke starts 3 up and left of the pad at (100, 200), the X half size for Sub-D
    // pins.
    EXPECT_EQ(rec.ops()[0].x1, 97);
    EXPECT_EQ(rec.ops()[0].y1, 197);
    SubDTracePerce(rec, 100, 200, 9, 0);
    // Orientation 0 adds no strokes, so the count stays at 18.
    EXPECT_EQ(rec.count(DrawOp::Kind::Line), 18u);
}

}  // namespace
}  // namespace pelkor
