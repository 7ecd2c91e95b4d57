/*
 * Tests RetraceSaufSelection, which redraws the board while leaving out the element named by the
 * selected touch slot. The pads belonging to that element are left out with it. Retrace builds a
 * one-entry touch list, selects it and redraws. Each case then reads pixels to see what was drawn
 * in copper and what stayed white.
 */
#include "edit_fixture.h"

#include "editing/hit_test.h"
#include "editing/redraw_except.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class RedrawExceptTest : public EditTest {
protected:
    // Slot 1 names the element left out.
    void Retrace(int16_t kind, int32_t index)
    {
        VideTouches(p.edit);
        AjouteTouche(p.edit, kind, index);
        p.edit.IndexTouche = 1;
        RetraceSaufSelection(b, p, screen, 1);
    }
    VbColor cuivre() const { return p.colours.CouleurCuivre; }
};

TEST_F(RedrawExceptTest, TheEditedTrackIsLeftOutAndTheOthersDrawn)
{
    Piste(-50, 0, 50, 0);
    Piste(-50, 30, 50, 30);
    Retrace(K::Piste, 1);
    EXPECT_EQ(At(10, 0), kWhite);
    EXPECT_EQ(At(10, 30), cuivre());
    Retrace(K::Piste, 2);
    EXPECT_EQ(At(10, 0), cuivre());
    EXPECT_EQ(At(10, 30), kWhite);
}

TEST_F(RedrawExceptTest, PartPadsGoWithThePart)
{
    // The resistor's pins lie at (0, 0) and (45, 0), so those two pads vanish with it while the
    // pad at (-40, -40) is drawn. The SMD part, with size index 6, owns the square pads at (0, 60)
    // and (12, 60).
    Resistance(0, 0, OrientRight);
    Pastille(0, 0, 3);
    Pastille(45, 0, 3);
    Pastille(-40, -40, 3);
    TwoLeadPart smd;
    smd.x = 0;
    smd.y = 60;
    smd.bodyLength = 12;
    smd.bodyWidth = 6;
    smd.orientation = OrientRight;
    smd.sizeIndex = 6;
    AppendRecord(b.TabComp, b.NbComp, smd);
    PastilleCarree(0, 60, 3);
    PastilleCarree(12, 60, 3);

    Retrace(K::Composant, 1);
    EXPECT_EQ(At(2, 2), kWhite);
    EXPECT_EQ(At(47, 2), kWhite);
    EXPECT_EQ(At(-38, -40), cuivre());
    EXPECT_EQ(At(2, 62), cuivre());

    Retrace(K::Composant, 2);
    EXPECT_EQ(At(2, 62), kWhite);
    EXPECT_EQ(At(14, 62), kWhite);
    EXPECT_EQ(At(2, 2), cuivre());
}

TEST_F(RedrawExceptTest, ConnectorOutlineTakesOnlyThePadsStrictlyInside)
{
    // The pads at x = 10 and x = 40 lie inside the outline and are left out with it. The pad at x
    // = 0 sits on its edge and is still drawn.
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 50, 20, OrientRight, 18});
    Pastille(10, 10, 3);
    Pastille(40, 10, 3);
    Pastille(0, 10, 3);
    Retrace(K::Rectangle, 1);
    EXPECT_EQ(At(12, 12), kWhite);
    EXPECT_EQ(At(42, 12), kWhite);
    EXPECT_EQ(At(-2, 12), cuivre());
    EXPECT_EQ(At(25, 0), kWhite);  // the outline itself is the edited element
}

TEST_F(RedrawExceptTest, SmallSquarePadsShowAsHalfSideThreeWithoutHole)
{
    // The side-1 pad shows copper at its centre and at (3, -3), 3 points out. The side-2 pad
    // leaves its centre white.
    PastilleCarree(0, 0, 1);
    PastilleCarree(30, 0, 2);
    Piste(-50, 50, 50, 50);
    Retrace(K::Piste, 1);
    EXPECT_EQ(At(0, 0), cuivre());
    EXPECT_EQ(At(3, -3), cuivre());
    EXPECT_EQ(At(30, 0), kWhite);
}

TEST_F(RedrawExceptTest, ConnectionsFollowTheirMenuItemAndNoBoardEdgeIsInvented)
{
    Liaison(-50, 20, 50, 20);
    Piste(-50, 50, 50, 50);
    Retrace(K::Piste, 1);
    // With the net list shown, the connection is drawn in its own colour; with AffNetList off, it
    // is not drawn.
    EXPECT_EQ(At(0, 20), VbColor(0x800080));
    p.view.AffNetList = false;
    Retrace(K::Piste, 1);
    EXPECT_EQ(At(0, 20), kWhite);
    // No board edge: no extents box either.
    for (int x = -100; x <= 100; x += 25)
        EXPECT_EQ(At(x, -100), kWhite);
}

TEST_F(RedrawExceptTest, FaceWithGroundPlaneViewIsDrawnWholeAndEndsTheTool)
{
    // In the component view with the ground plane, the redraw calls the hook for face 1, sets
    // VueFaces to 1 and resets the tool to 0.
    Vue(VueAffichage::FaceComposantsPlandeMasse);
    int faceDessinee = -1;
    p.hooks.TraceFacePlanMasse = [&](int face) { faceDessinee = face; };
    Retrace(K::Piste, 1);
    EXPECT_EQ(p.view.VueFaces, 1);
    EXPECT_EQ(p.tools.Outil, 0);
    EXPECT_EQ(faceDessinee, 1);
}

}  // namespace
}  // namespace pelkor::test
