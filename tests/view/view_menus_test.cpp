/*
 * Exercises the view menu handlers: the face views, grid steps, units, the silkscreen view and the
 * working-face toggle. Each handler is checked for the check mark it sets, the working face and
 * colours in Program, and the status text taken from the language table. The ghost erasure and
 * which picture is redrawn are checked as well. The fixture records the ghost colour at each
 * erasure and counts pseudo-3D redraws. It also places one round pad at the board origin, whose
 * pixel at (3, 0) shows whether the 2D picture was redrawn with it.
 */
#include "view_fixture.h"

namespace pelkor::test {
namespace {

class MenuTest : public ViewFixture {
protected:
    MenuTest()
    {
        p.hooks.EffaceFantome = [this] {
            ghostColours.push_back(p.colours.CouleurFantome);
        };
        p.hooks.TraceImage3D = [this] { ++images3D; };
        // Texts 30 and 31 are the status texts of the copper and component faces; 34 to 36 are
        // those of the three grid steps.
        p.language.Texte[30] = "copper face";
        p.language.Texte[31] = "component face";
        p.language.Texte[34] = "step 0.254";
        p.language.Texte[35] = "step 1.27";
        p.language.Texte[36] = "step 2.54";
        Add(board.TabPastRondes, board.NbPastRondes, RoundPad{0, 0, 6, 1});
    }
    std::vector<VbColor> ghostColours;
    int images3D = 0;
};

TEST_F(MenuTest, SingleFaceViewsSetTheWorkingFaceItsColoursAndIcon)
{
    // The ghost is erased once in 255, the colour it had before the click, and only then do the
    // component face and 0xFF0000 take over. The redraw then shows the pad in that colour.
    FComp_Click(board, p, screen);
    EXPECT_TRUE(Coche(p.view, VueAffichage::FComp));
    EXPECT_EQ(p.view.VueFaces, 1);
    EXPECT_EQ(p.tools.Face, 1);
    EXPECT_EQ(p.colours.CouleurCourante, 0xFF0000);
    EXPECT_EQ(p.colours.CouleurFantome, 0xFF0000);
    EXPECT_FALSE(p.view.Dessin3Visible);
    EXPECT_TRUE(p.view.Dessin4Visible);
    ASSERT_EQ(ghostColours.size(), 1u);
    EXPECT_EQ(ghostColours[0], 255);  // erased in the colour it was drawn in
    EXPECT_EQ(at(3, 0), 0xFF0000);

    // Back in the copper view the pad no longer shows at (3, 0), which is white after the redraw.
    FCuivre_Click(board, p, screen);
    EXPECT_TRUE(Coche(p.view, VueAffichage::FCuivre));
    EXPECT_EQ(p.view.VueFaces, 0);
    EXPECT_EQ(p.tools.Face, 0);
    EXPECT_EQ(p.colours.CouleurCourante, 255);
    EXPECT_TRUE(p.view.Dessin3Visible);
    EXPECT_FALSE(p.view.Dessin4Visible);
    EXPECT_EQ(at(3, 0), kWhite);
}

TEST_F(MenuTest, BothFacesViewKeepsTheWorkingFace)
{
    FComp_Click(board, p, screen);
    // Switching to both faces after the component view leaves Face 1 and its colour unchanged.
    FCuiComp_Click(board, p, screen);
    EXPECT_TRUE(Coche(p.view, VueAffichage::FCuiComp));
    EXPECT_EQ(p.view.VueFaces, 2);
    EXPECT_EQ(p.tools.Face, 1);
    EXPECT_EQ(p.colours.CouleurCourante, 0xFF0000);
    EXPECT_TRUE(p.view.Dessin4Visible);
}

TEST_F(MenuTest, EitherIconShowsTheComponentFace)
{
    // Both toolbar icons select the component-face view, and Dessin4 stays visible.
    Dessin3_Click(board, p, screen);
    EXPECT_TRUE(Coche(p.view, VueAffichage::FComp));
    Dessin4_Click(board, p, screen);
    EXPECT_TRUE(Coche(p.view, VueAffichage::FComp));
    EXPECT_TRUE(p.view.Dessin4Visible);
}

TEST_F(MenuTest, FaceItemsRedrawThePseudo3DPictureInThatView)
{
    // With Vue3D -1 each of the three items calls the pseudo-3D redraw once and leaves the 2D
    // picture untouched, so (3, 0) stays white.
    p.view.Vue3D = -1;
    FCuivre_Click(board, p, screen);
    FCuiComp_Click(board, p, screen);
    AffNetList_Click(board, p, screen);
    EXPECT_EQ(images3D, 3);
    EXPECT_EQ(at(3, 0), kWhite);
}

TEST_F(MenuTest, WorkingFaceToggleOnlyInTheBothFacesViewWithoutTextOrEditTool)
{
    // The ghost colour trails the working colour by one toggle: 255 after the first toggle and
    // 0xFF0000 after the second. The status bar shows text 31, then text 30.
    ChangeFaceTravail(p);
    EXPECT_EQ(p.tools.Face, 1);
    EXPECT_EQ(p.colours.CouleurCourante, 0xFF0000);
    EXPECT_EQ(p.colours.CouleurFantome, 255);
    EXPECT_EQ(p.placement.StatusBar1[1], "component face");
    EXPECT_TRUE(p.view.Dessin4Visible);

    // The toggle also moves the ghost to the mouse x, here 30.
    p.placement.XSouris = 30;
    ChangeFaceTravail(p);
    EXPECT_EQ(p.tools.Face, 0);
    EXPECT_EQ(p.colours.CouleurFantome, 0xFF0000);
    EXPECT_EQ(p.placement.StatusBar1[1], "copper face");
    EXPECT_EQ(p.placement.XFantome, 30);

    // Tools 6 and 17 block the toggle, and so does the copper view.
    for (int16_t tool : {6, 17}) {
        p.tools.Outil = tool;
        ChangeFaceTravail(p);
        EXPECT_EQ(p.tools.Face, 0) << tool;
    }
    p.tools.Outil = 1;
    p.view.VueCochee = VueAffichage::FCuivre;
    ChangeFaceTravail(p);
    EXPECT_EQ(p.tools.Face, 0);
}

TEST_F(MenuTest, WorkingFaceToggleErasesOnlyAGhostThatIsShown)
{
    // The erase draws the ghost once more in XOR: it must only run over a
    // ghost that is on screen, in the colour it was drawn in.
    std::vector<VbColor> erased;
    p.hooks.EffaceFantome = [&] {
        if (p.placement.FantomeVisible != 1)
            return;
        p.placement.FantomeVisible = 0;
        erased.push_back(p.colours.CouleurFantome);
    };
    // With no ghost on screen the hook returns early and records nothing.
    p.placement.FantomeVisible = 0;
    ChangeFaceTravail(p);
    EXPECT_TRUE(erased.empty());
    EXPECT_EQ(p.placement.FantomeVisible, 0);

    p.placement.FantomeVisible = 1;
    ChangeFaceTravail(p);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0], 0xFF0000);  // drawn while the component face was current
    EXPECT_EQ(p.placement.FantomeVisible, 0);
}

TEST_F(MenuTest, GridItemsSetStepCheckAndStatusAndDrawIn2D)
{
    // Steps 1, 5 and 10 also become the scroll step. The 2D picture is redrawn even with Vue3D -1,
    // which is left as it is.
    p.view.Vue3D = -1;
    const struct {
        void (*click)(const Board&, Program&, BoardScreen&);
        ChoixGrille item;
        int16_t step;
        const char* status;
    } cases[] = {{Pas0254_Click, ChoixGrille::Pas0254, 1, "step 0.254"},
                 {Pas127_Click, ChoixGrille::Pas127, 5, "step 1.27"},
                 {Pas254_Click, ChoixGrille::Pas254, 10, "step 2.54"}};
    for (const auto& c : cases) {
        c.click(board, p, screen);
        EXPECT_EQ(p.view.GrilleCochee, c.item);
        EXPECT_EQ(p.view.PasGrille, c.step);
        EXPECT_EQ(p.view.PasDefilementDimensions, c.step);
        EXPECT_EQ(p.placement.StatusBar1[1], c.status);
    }
    EXPECT_EQ(images3D, 0);
    EXPECT_EQ(p.view.Vue3D, -1);
    EXPECT_EQ(at(3, 3), 0xFF0000);  // the 2D picture (off the grid lines)
}

TEST_F(MenuTest, UnitItemsChangeOnlyTheFactor)
{
    // The green box at the origin shows that the unit items redraw nothing, and the saved setting
    // is left unchanged.
    image1.setDrawMode(DrawModes::CopyPen);
    image1.filledBox(-5, -5, 5, 5, 0x00FF00);
    const auto saved = p.settings.UniteMillimetres;
    pouce_Click(p);
    EXPECT_EQ(p.view.FacteurUnite, 0.1);
    EXPECT_FALSE(p.view.MillimetresCoche);
    millimetres_Click(p);
    EXPECT_EQ(p.view.FacteurUnite, 0.254);
    EXPECT_TRUE(p.view.MillimetresCoche);
    EXPECT_EQ(at(0, 0), 0x00FF00);
    EXPECT_TRUE(p.settings.UniteMillimetres == saved);
}

TEST_F(MenuTest, ChoosingTheSilkscreenViewUnchecksAGroundPlaneView)
{
    // Serigraph_Click moves the check off the ground-plane view and keeps Vue3D.
    FaceCuivrePlandeMasse_Click(p);
    EXPECT_TRUE(Coche(p.view, VueAffichage::FaceCuivrePlandeMasse));
    p.view.Vue3D = -1;
    Serigraph_Click(board, p, screen);
    EXPECT_TRUE(Coche(p.view, VueAffichage::Serigraph));
    EXPECT_EQ(p.view.Vue3D, -1);
}

}  // namespace
}  // namespace pelkor::test
