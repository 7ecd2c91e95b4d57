/*
 * Tests that the size slider, with the edit tool hooked in, resizes the selected pad or track at
 * once, without hiding its handles or leaving a modification pending. SliderTest hooks the edit
 * tool into the placement hooks when it is built, and Curseur drives the second horizontal bar's
 * change handler with a value, as a moved slider would.
 */
#include "edit_fixture.h"

#include "editing/edit_tool.h"
#include "placement/pointer_input.h"
#include "placement/size_slider.h"
#include "platform/vb_numerics.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class SliderTest : public EditTest {
protected:
    SliderTest() { LieOutilEdition(p.placement.hooks); }
    void Curseur(int v) { HScroll2Change(b, p, screen, v); }
};

TEST_F(SliderTest, SelectingSetsTheSliderWithoutChangingThePad)
{
    PastilleCarree(0, 0, 1);
    Click(0, 0);
    // Selecting a square pad of half side 1 leaves the slider at 3, and only the slider moves; the
    // pad record keeps its size.
    EXPECT_EQ(p.placement.HScroll2, 3);
    EXPECT_EQ(b.TabPastCarrees[1].halfSide, 1);
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
}

TEST_F(SliderTest, ThePadTakesTheNewSizeAtOnce)
{
    Pastille(0, 0, 4);
    Click(0, 0);
    Curseur(7);
    EXPECT_EQ(b.TabPastRondes[1].radius, 7);
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x2, 7);
    // The text shown is the diameter, twice the radius, times the unit factor: 2 × FacteurUnite ×
    // 7 here.
    EXPECT_EQ(p.placement.Texte4, formatGeneral(2 * p.view.FacteurUnite * 7).toStdString());
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
    EXPECT_EQ(p.edit.ModificationEnCours, 0);
    // The ghost follows: the pad shows 6 points from its centre.
    EXPECT_EQ(At(-6, 0), p.colours.CouleurGris);
    // A slider value of 0 is not applied, so the radius stays at 7.
    Curseur(0);
    EXPECT_EQ(b.TabPastRondes[1].radius, 7);
}

TEST_F(SliderTest, TrackWidthAndOtherKinds)
{
    Piste(-40, 0, 40, 0, 2);
    AppendRecord(b.TabLignes, b.NbLignes, SilkLine{-40, 50, 40, 50});
    Click(0, 0);
    Curseur(6);
    EXPECT_EQ(b.TabPistes[1].width, 6);
    EXPECT_EQ(p.placement.Texte4, formatGeneral(p.view.FacteurUnite * 6).toStdString());
    // The first click ends the track's edit and the second one selects the silk line at y 50.
    Click(0, 50);  // leaves the track
    Click(0, 50);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Ligne);
    // While a silk line is edited, the slider leaves the track's width at 6, and the line keeps
    // its handles.
    Curseur(9);
    EXPECT_EQ(p.edit.PoigneesCachees, 0);  // the handles stay
    EXPECT_EQ(b.TabPistes[1].width, 6);
}

}  // namespace
}  // namespace pelkor::test
