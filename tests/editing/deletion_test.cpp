/*
 * Checks what the Del key removes once the edit tool has a live selection: a connector outline
 * takes the pads strictly inside it, and a two-lead part takes the pads on its own pins but leaves
 * tracks. Each test selects by clicking, sometimes walks overlapping hits with Space, then sends
 * Del through the view's key handler. Tables count from slot 1, so a count of n holds n - 1
 * elements.
 */
#include "edit_fixture.h"

#include "editing/deletion.h"
#include "editing/edit_tool.h"
#include "editing/hit_test.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class DeletionTest : public EditTest {
protected:
    DeletionTest() { LieOutilEdition(p.placement.hooks); }
    // Sends the delete key code with no modifier through the same handler the view uses.
    void Del() { Image1KeyDown(b, p, screen, CodesTouches::Suppr, 0); }
};

TEST_F(DeletionTest, ConnectorOutlineTakesOnlyThePadsStrictlyInside)
{
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 50, 20, OrientRight, 18});
    // Pads at (0, 10), (50, 10) and (10, 20) lie on the outline's edges, so only (10, 10) and (40,
    // 10) go, leaving a count of 4.
    for (auto [x, y] : {std::pair{10, 10}, {40, 10}, {0, 10}, {50, 10}, {10, 20}})
        Pastille(x, y, 3);
    Click(25, 5);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Rectangle);
    // Cleared so the check below shows that the deletion sets the tool's connector pitch to 10.
    p.tools.PasConnecteur = 0;
    Del();
    EXPECT_EQ(b.NbRect, 1);
    ASSERT_EQ(b.NbPastRondes, 4);
    EXPECT_EQ(b.TabPastRondes[1].x, 0);
    EXPECT_EQ(b.TabPastRondes[2].x, 50);
    EXPECT_EQ(b.TabPastRondes[3].y, 20);
    EXPECT_EQ(p.tools.PasConnecteur, 10);
}

TEST_F(DeletionTest, TwoLeadPartsTakeThePadsOnTheirOwnPinsAndLeaveTracks)
{
    Resistance(0, 0, OrientRight);
    Pastille(0, 0, 3);
    Pastille(45, 0, 3);
    Pastille(90, 0, 3);
    // The resistor's pins sit on (0, 0) and (45, 0), so the pad at (90, 0) and this track survive
    // the deletion.
    Piste(45, 0, 90, 0);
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

    Click(20, 1);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Composant);
    // Stale pad indices from another part's test do not matter.
    p.edit.PastRondeComp1 = 3;
    Del();
    EXPECT_EQ(b.NbComp, 2);
    ASSERT_EQ(b.NbPastRondes, 2);
    EXPECT_EQ(b.TabPastRondes[1].x, 90);
    EXPECT_EQ(b.NbPistes, 2);
    EXPECT_EQ(b.TabPistes[1].x1, 45);

    // The surface-mount part's square pads at (0, 60) and (12, 60) both go with it.
    Click(6, 61);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Composant);
    Del();
    EXPECT_EQ(b.NbComp, 1);
    EXPECT_EQ(b.NbPastCarrees, 1);
}

TEST_F(DeletionTest, DelWithoutALiveSelectionDeletesNothing)
{
    Pastille(0, 0, 3);
    Del();
    Click(60, 60);  // bare board
    Del();
    // Del acts only while an edit is live: before any click and after a click on bare board, the
    // count stays at 2.
    EXPECT_EQ(b.NbPastRondes, 2);
    Click(1, 1);
    Click(60, 60);  // leaves the pad: the edit ends
    Del();
    EXPECT_EQ(b.NbPastRondes, 2);
}

TEST_F(DeletionTest, OverlappingElementsDeleteTheEditedOneAndRebuildTheList)
{
    Pastille(0, 0, 3);
    PastilleCarree(0, 0, 3);
    Piste(-20, 0, 20, 0);
    Click(1, 1);
    // The click hits both pads and the track, and one Space moves from the round pad to the square
    // one.
    Image1KeyDown(b, p, screen, CodesTouches::Espace, 0);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::PastilleCarree);
    Del();
    EXPECT_EQ(b.NbPastCarrees, 1);
    // Nothing is edited after the deletion, and the hit list is rebuilt from what is left under
    // the point.
    EXPECT_EQ(p.viewLinks.TypeEdition, 0);
    EXPECT_EQ(Touches(), (std::vector<std::pair<int, int>>{{K::PastilleRonde, 1}, {K::Piste, 1}}));
    EXPECT_EQ(p.edit.IndexTouche, 1);
    EXPECT_EQ(p.edit.TypeRetrace, 0);
    // The next Space selects the second entry of the rebuilt list.
    Image1KeyDown(b, p, screen, CodesTouches::Espace, 0);
    EXPECT_EQ(p.viewLinks.TypeEdition, K::Piste);
}

TEST_F(DeletionTest, ConnectionRowGoesAtTheCompaction)
{
    Liaison(-50, 0, 50, 0);
    Liaison(-50, 30, 50, 30);
    Click(0, 1);
    // The click hits the first connection; compaction then moves the row at y 30 down into slot 1.
    Del();
    ASSERT_EQ(b.NbLiaisons, 2);
    EXPECT_EQ(b.TabLiaisons[1].y1, 30);
}

}  // namespace
}  // namespace pelkor::test
