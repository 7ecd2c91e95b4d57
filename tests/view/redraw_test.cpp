/*
 * Checks full and partial redraws of the board through RetraceCircuit and related entry points,
 * drawing into the fixture's screen and reading the pixels back. RedrawTest sets the checked view
 * and redraws in one step, counts pixels of a colour in a box of board points, and adds texts with
 * a fixed size and font. The tests cover which objects each view shows and the colours and combine
 * modes used for copper, connections and texts. They also cover the state a redraw resets and the
 * hooks it calls for the manufacturing and ground-plane views.
 */
#include "view_fixture.h"

namespace pelkor::test {
namespace {

// Colours keep red in the low byte, so 255 is red and 0xFF0000 is blue.
constexpr VbColor kRouge = 255;
constexpr VbColor kBleu = 0xFF0000;

class RedrawTest : public ViewFixture {
protected:
    void view(VueAffichage item)
    {
        // The checked view is set before the redraw, because the expected pixels depend on it.
        p.view.VueCochee = item;
        RetraceCircuit(board, p, screen);
    }

    // Pixels of `colour` in a board-point box.
    int count(double x1, double y1, double x2, double y2, VbColor colour) const
    {
        int n = 0;
        // Rows and columns run from the pixel of the first corner to the pixel of the second, both
        // included. A box given the other way round counts nothing.
        for (int py = image1.toPixelY(y1); py <= image1.toPixelY(y2); ++py)
            for (int px = image1.toPixelX(x1); px <= image1.toPixelX(x2); ++px)
                n += image1.pixel(px, py) == colour;
        return n;
    }

    void addText(int32_t x, int32_t y, int16_t angle, const char* s = "HHH")
    {
        BoardText t;
        t.x = x;
        t.y = y;
        t.size = 8;
        t.angle = angle;
        t.text = s;
        t.font = "Arial";
        Add(board.TabTextes, board.NbTextes, t);
    }
};

TEST_F(RedrawTest, RoundPadsFollowTheFaceTable)
{
    // Face numbers 0 to 3 go on pads 40 points apart, from x -60 to x 60.
    for (int16_t f = 0; f < 4; ++f)
        Add(board.TabPastRondes, board.NbPastRondes, RoundPad{-60 + 40 * f, 0, 6, f});
    const VbColor none = kWhite;
    const struct {
        VueAffichage item;
        VbColor expected[4];
    } cases[] = {
        {VueAffichage::FCuivre, {kRouge, none, kRouge, none}},
        {VueAffichage::FComp, {none, kBleu, none, kBleu}},
        {VueAffichage::FCuiComp, {kRouge, kBleu, kRouge, kBleu}},
    };
    for (const auto& c : cases) {
        view(c.item);
        for (int f = 0; f < 4; ++f) {
            // Sampled 3 points right of the centre, on the pad beside its hole.
            EXPECT_EQ(at(-60 + 40 * f + 3, 0), c.expected[f]) << int(c.item) << " face " << f;
            if (c.expected[f] != none) {
                EXPECT_EQ(at(-60 + 40 * f, 0), kWhite) << "drill hole";
            }
        }
    }
}

TEST_F(RedrawTest, RouterPartsOfFaceTwoShowWithTheComponentSide)
{
    IcPart ic;
    ic.x = 0;
    ic.y = 0;
    ic.pins = 8;
    ic.face = 2;
    ic.orientation = 39;
    ic.rowSpacing = 30;
    Add(board.TabDip, board.NbDip, ic);
    const struct {
        VueAffichage item;
        VbColor expected;
    } cases[] = {{VueAffichage::FCuivre, kWhite},
                 {VueAffichage::FComp, kBleu},
                 {VueAffichage::FCuiComp, kBleu}};
    for (const auto& c : cases) {
        view(c.item);
        EXPECT_EQ(at(2, 2), c.expected) << int(c.item);
    }
}

TEST_F(RedrawTest, CopperOfBothFacesCombinesByAnd)
{
    Add(board.TabSurfRect, board.NbSurfRect, CopperRect{-20, -20, 20, 20, 1});
    Add(board.TabPistes, board.NbPistes, Track{-40, 0, 40, 0, 4, 0});
    view(VueAffichage::FCuiComp);
    // Where the red track crosses the blue copper rectangle, red AND blue combine to black.
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(30, 0), kRouge);
    // Off the track but inside the rectangle only blue remains, and in the component view the
    // track disappears.
    EXPECT_EQ(at(0, 10), kBleu);
    view(VueAffichage::FComp);
    EXPECT_EQ(at(0, 0), kBleu);
    EXPECT_EQ(at(30, 0), kWhite);
}

TEST_F(RedrawTest, SmallSquarePadsAreWidenedAndLoseTheirHole)
{
    const struct {
        int16_t half;
        int drawnHalf;
        bool hole;
    } cases[] = {{1, 2, false}, {2, 2, true}, {3, 3, true}};
    for (size_t k = 0; k < 3; ++k)
        Add(board.TabPastCarrees, board.NbPastCarrees,
            SquarePad{int32_t(-40 + 40 * k), 0, cases[k].half, 0});
    view(VueAffichage::FCuiComp);
    for (size_t k = 0; k < 3; ++k) {
        const double x = -40 + 40 * double(k);
        const int h = cases[k].drawnHalf;
        EXPECT_EQ(at(x + h, 0), kRouge) << cases[k].half;
        EXPECT_EQ(at(x + h + 1, 0), kWhite) << cases[k].half;
        // Each pad is sampled at its drawn half size, one point past it, and at its centre for the
        // hole.
        EXPECT_EQ(at(x, 0), cases[k].hole ? kWhite : kRouge) << cases[k].half;
    }
}

TEST_F(RedrawTest, RedrawResetsTheEditSelectionAndTheWorkingColour)
{
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{0, 0, 3, 1});
    // A non-zero edit type and index, and shown handles, all of which the redraw must reset.
    p.viewLinks.TypeEdition = 3;
    p.viewLinks.IndexEdition = 1;
    p.edit.PoigneesCachees = 0;
    p.tools.Face = 0;
    view(VueAffichage::FCuiComp);
    EXPECT_EQ(p.viewLinks.TypeEdition, 0);
    EXPECT_EQ(p.viewLinks.IndexEdition, 0);
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
    // Tools on face 0 make red the working colour after the redraw. VueFaces 2 goes with the
    // both-faces view, against 0 and 1 for the ground-plane face views below.
    EXPECT_EQ(p.colours.CouleurCourante, kRouge);
    EXPECT_EQ(p.view.VueFaces, 2);
}

TEST_F(RedrawTest, ManufacturingViewsDrawInsteadOfTheCopperPass)
{
    Add(board.TabPistes, board.NbPistes, Track{-40, 0, 40, 0, 4, 0});
    int planMasse = 0;
    // The hook only counts calls, so the test can check that the plane view calls it once and that
    // the track is not drawn.
    p.viewLinks.hooks.PlanMasse_Click = [&] { ++planMasse; };
    view(VueAffichage::PlanMasse);
    EXPECT_EQ(planMasse, 1);
    EXPECT_EQ(at(0, 0), kWhite);
}

TEST_F(RedrawTest, ConnectionsAreDrawnByStateAndOnlyWhenShown)
{
    Add(board.TabPistes, board.NbPistes, Track{-40, 0, 40, 0, 6, 0});
    Add(board.TabLiaisons, board.NbLiaisons, Connection{-30, -30, 30, 30, 0, 0});
    Add(board.TabLiaisons, board.NbLiaisons, Connection{-30, 30, 30, -30, 1, 0});
    view(VueAffichage::FCuiComp);
    EXPECT_EQ(at(-20, -20), 0x800080);   // not routed: purple
    EXPECT_EQ(at(-31, -29), 0x00FFFF);   // with yellow ends
    EXPECT_EQ(at(-20, 20), 0x00C000);    // routed on the copper side
    EXPECT_EQ(at(0, 0) & 0xFF00FF, at(0, 0));  // masked over the red track
    EXPECT_EQ(at(2, 2), 0x000080);       // purple AND red, drawn in mode 9

    // Toggling the net list clears its flag, and the connections vanish from the picture.
    AffNetList_Click(board, p, screen);
    EXPECT_FALSE(p.view.AffNetList);
    EXPECT_EQ(at(-20, -20), kWhite);
}

TEST_F(RedrawTest, TextsAreXorCopiesTurnedByTheirAngle)
{
    Add(board.TabSurfRect, board.NbSurfRect, CopperRect{-150, -100, -60, -20, 0});
    addText(-140, -80, 0, "HHHH");  // over red copper
    addText(40, 0, 0);
    addText(40, 0, 90);
    addText(-40, 0, 180);
    addText(-40, 0, 270);
    view(VueAffichage::FCuiComp);

    EXPECT_GT(count(-140, -80, -100, -68, 0xFFFF00), 10);  // inverted over copper
    // Angle 0 right of and below its point, 90 right and above, 180 left
    // and above, 270 left and below.
    EXPECT_GT(count(41, 1, 70, 12, kBlack), 10);
    EXPECT_GT(count(41, -30, 52, -1, kBlack), 10);
    EXPECT_GT(count(-70, -12, -41, -1, kBlack), 10);
    EXPECT_GT(count(-52, 1, -41, 30, kBlack), 10);
    // Nothing may be drawn below y 40, where no text reaches.
    EXPECT_EQ(count(-100, 40, 100, 100, kBlack), 0);
    EXPECT_TRUE(p.viewLinks.TexteSaisi.empty());
    // The redraw empties the typed text and leaves the text size equal to the texts' size of 8.
    EXPECT_EQ(p.tools.TailleTexte, 8);

    // A second copy at the same place removes them.
    TraceSerigraphie(board, p, screen);
    EXPECT_EQ(count(-100, -100, 100, 100, kBlack), 0);
}

TEST_F(RedrawTest, SilkscreenOutlinesByKindFunctionAndFace)
{
    // Clears the picture before each silkscreen pass, so the count reflects only the current
    // parts.
    auto silk = [&] {
        image1.cls();
        TraceSerigraphie(board, p, screen);
        return count(-100, -100, 100, 100, kBlack);
    };
    IcPart ic;
    ic.pins = 8;
    ic.orientation = 39;
    ic.rowSpacing = 30;
    ic.function = 3;
    Add(board.TabDip, board.NbDip, ic);
    EXPECT_EQ(silk(), 0);  // no outline for an unknown function
    board.TabDip[1].pins = 44;
    EXPECT_GT(silk(), 20);  // a PLCC whatever the function
    // Resizing to one entry and resetting the count keeps only entry 0, so the next check counts a
    // single part.
    board.TabDip.resize(1);
    board.NbDip = 1;

    DiscretePart t;
    t.kind = 1;
    t.face = 1;
    t.orientation = 39;
    Add(board.TabTrans, board.NbTrans, t);
    EXPECT_EQ(silk(), 0);  // seen from below: neither outline nor letters
    board.TabTrans[1].face = 0;
    EXPECT_GT(silk(), 20);
    board.TabTrans.resize(1);
    board.NbTrans = 1;

    Add(board.TabRect, board.NbRect, Rectangle{-60, -60, 60, 60, 39, RectBoardEdge});
    EXPECT_EQ(silk(), 0);  // board edges belong to TraceContour
    board.TabRect[1] = Rectangle{0, 0, 60, 20, 39, 13};
    p.tools.PasConnecteur = 10;
    EXPECT_GT(silk(), 20);
    EXPECT_EQ(p.tools.PasConnecteur, 5);  // a connector outline at pitch 5
}

TEST_F(RedrawTest, DrillPlanShowsNoTextAndKeepsTheTextTool)
{
    addText(40, 0, 0);
    // Typed text that the drill plan must leave untouched, unlike the redraw in the text test,
    // which empties it.
    p.viewLinks.TexteSaisi = "typed";
    p.view.VueCochee = VueAffichage::PlanPerce;
    TraceSerigraphie(board, p, screen);
    EXPECT_EQ(count(41, 1, 70, 12, kBlack), 0);
    EXPECT_EQ(p.viewLinks.TexteSaisi, "typed");
}

TEST_F(RedrawTest, GroundPlaneFaceViewsShowTheirTextsOnce)
{
    addText(40, 0, 0);
    int face = -1;
    // The ground-plane view draws its own silkscreen layer, texts included.
    p.hooks.TraceFacePlanMasse = [&](int f) {
        face = f;
        // The hook draws the silkscreen itself. Texts showing once shows that the redraw adds no
        // second xor copy, which would erase them.
        TraceSerigraphie(board, p, screen);
    };
    view(VueAffichage::FaceCuivrePlandeMasse);
    EXPECT_EQ(face, 0);
    EXPECT_EQ(p.view.VueFaces, 0);
    EXPECT_EQ(p.tools.Outil, 0);
    EXPECT_EQ(p.placement.CurseurImpose, 1);
    EXPECT_GT(count(41, 1, 70, 12, kBlack), 10);
}

TEST_F(RedrawTest, GroundPlaneFaceViewsWithoutTheirOwnPictureStillShowTexts)
{
    addText(40, 0, 0);
    // No hook is set here, yet the texts must still appear.
    view(VueAffichage::FaceComposantsPlandeMasse);
    EXPECT_EQ(p.view.VueFaces, 1);
    EXPECT_GT(count(41, 1, 70, 12, kBlack), 10);
}

TEST_F(RedrawTest, SilkscreenViewDrawsEdgesInBlackAndNoCopper)
{
    Add(board.TabPistes, board.NbPistes, Track{-40, 0, 40, 0, 4, 0});
    Add(board.TabRect, board.NbRect, Rectangle{-80, -60, 80, 60, 39, RectBoardEdge});
    p.view.VueCochee = VueAffichage::FaceCuivrePlandeMasse;
    // Clicking the silkscreen entry from a ground-plane view moves the check to it and redraws at
    // once.
    Serigraph_Click(board, p, screen);
    EXPECT_TRUE(Coche(p.view, VueAffichage::Serigraph));
    EXPECT_EQ(at(-80, 0), kBlack);
    EXPECT_EQ(at(0, 0), kWhite);
    RetraceCircuit(board, p, screen);  // the next redraw is the silkscreen view again
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(-80, 0), kBlack);
}

TEST_F(RedrawTest, RedrawInARectangleMatchesTheFullRedrawThereOnly)
{
    Add(board.TabPistes, board.NbPistes, Track{-90, -10, 90, 10, 3, 0});
    Add(board.TabPastRondes, board.NbPastRondes, RoundPad{0, 0, 8, 1});
    Add(board.TabSurfRect, board.NbSurfRect, CopperRect{-20, 15, 20, 40, 1});
    addText(10, -30, 0);
    view(VueAffichage::FCuiComp);
    // The full redraw is kept as the reference for the zone repair below.
    const QImage full = image1.screenLayer().copy();

    // Spoil the picture everywhere, then repair a zone.
    image1.setDrawMode(DrawModes::CopyPen);
    image1.filledBox(-200, -150, 200, 150, 0x123456);
    // The zone from -50 to 50 maps to pixels 150 to 250 and 100 to 200, the box the loop below
    // treats as inside.
    p.viewLinks.RectZone = {-50, -50, 50, 50};
    p.viewLinks.TypeEdition = 6;
    p.viewLinks.CadreEdition = {1, 2, 3, 4};
    RetraceCircuitComplet(board, p, screen);

    // The edit type and frame must survive the partial redraw, unlike the full redraw, which
    // resets the edit type.
    EXPECT_EQ(p.viewLinks.TypeEdition, 6);
    EXPECT_EQ(p.viewLinks.CadreEdition.x2, 3);
    const QImage& now = image1.screenLayer();
    for (int py = 0; py < 300; ++py)
        for (int px = 0; px < 400; ++px) {
            const bool inside = px >= 150 && px <= 250 && py >= 100 && py <= 200;
            const QRgb expected = inside ? full.pixel(px, py) : toPixel(0x123456);
            // ASSERT stops at the first wrong pixel, which keeps a failure from printing up to
            // 120000 messages.
            ASSERT_EQ(now.pixel(px, py), expected) << px << "," << py;
        }
}

TEST(Antialias, AveragesAlongTheDiagonalAndSparesTheFirstRowAndColumn)
{
    Picture image1(20, 20);
    image1.setZoomScale(2, 0, 0);  // the loops then cover the picture exactly
    image1.setPixel(4, 4, kBlack);
    image1.setPixel(0, 7, kBlack);
    image1.setPixel(7, 0, kBlack);
    antialias(image1);
    // White above-left of black: 127.5 rounds to 128; the average then
    // carries on down the diagonal.
    EXPECT_EQ(image1.pixel(4, 4), 0x808080);
    EXPECT_EQ(image1.pixel(5, 5), 0xC0C0C0);  // 191.5 -> 192
    EXPECT_EQ(image1.pixel(0, 7), kBlack);
    EXPECT_EQ(image1.pixel(7, 0), kBlack);
    // The average moves one step down the diagonal from the spared black pixel at 0,7, so 1,8
    // turns grey.
    EXPECT_EQ(image1.pixel(1, 8), 0x808080);
}

TEST_F(RedrawTest, SilPartOfMoreThanFortyThreePinsStaysASilPart)
{
    IcPart sil;
    sil.x = -150;
    sil.y = 0;
    sil.pins = 50;
    sil.orientation = OrientRight;
    sil.function = FunctionSil;
    Add(board.TabDip, board.NbDip, sil);
    view(VueAffichage::FCuiComp);
    // Pin 20 lies 190 points along the row: only a SIL part reaches it.
    EXPECT_GT(count(35, -5, 45, 5, p.colours.CouleurCuivre), 0);
}

}  // namespace
}  // namespace pelkor::test
