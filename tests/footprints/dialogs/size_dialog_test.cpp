/*
 * Tests the size dialog, which edits pad, track and component sizes for the tool in p.tools.Outil.
 * prepareShow reads the tool and places the bars; bar changes then write straight into the program
 * state and redraw the preview picture and the labels. The close box rolls every change back to
 * its state at showing. Displayed values are sizes times p.view.FacteurUnite, written with the
 * current locale's decimal separator, and a component-type option switches between through-hole
 * and SMD, where SMD types freeze the resistor bars.
 */
#include "footprints/dialogs/size_dialog.h"

#include "footprints/dialogs/dialog_controls.h"

#include "dialog_test_support.h"

namespace pelkor::test {
namespace {

using namespace OutilsTaille;

class TailleDialogTest : public DialogTest {
protected:
    // The tool has to be set before prepareShow, since preparing reads it; the fixture dialog is
    // returned for chaining.
    TailleDialog& open(int16_t outil)
    {
        p.tools.Outil = outil;
        dialog.prepareShow();
        return dialog;
    }
    QString text(const char* control) const { return dialog.controlText(control); }

    TailleDialog dialog{p};
};

TEST_F(TailleDialogTest, PadBarSetsTheRadiusAndShowsTheDiameterInDisplayUnits)
{
    open(PastilleRonde);
    dialog.barreTaille().setBarValue(2);
    // For a round pad bar value 2 gives radius 3, and Texte1 shows the diameter: 6 times 0.254 is
    // 1.524.
    EXPECT_EQ(p.tools.TaillePast, 3);
    EXPECT_EQ(text("Texte1"), "1.524");
    EXPECT_EQ(text("Texte2"), "Pastille ronde");
    EXPECT_EQ(text("Label1"), QString::fromUtf8("Diamètre"));
    EXPECT_EQ(text("Label2"), "");
    // Black pad of radius 3 round a white hole at (117, 73).
    EXPECT_TRUE(IsBlack(dialog.apercu(), 120, 73));
    EXPECT_FALSE(IsBlack(dialog.apercu(), 117, 73));
    EXPECT_FALSE(IsBlack(dialog.apercu(), 121, 73));

    p.view.FacteurUnite = 0.1;
    dialog.barreTaille().setBarValue(4);
    // The bar moves to 4 and back to 2 so a change is seen and the text is recomputed: 6 times 0.1
    // gives 0.6.
    dialog.barreTaille().setBarValue(2);
    EXPECT_EQ(text("Texte1"), "0.6");

    // ScopedLocale switches the locale for the rest of the test, so the same 1.524 is written with
    // a comma.
    ScopedLocale comma{QLocale(QLocale::French, QLocale::France)};
    p.view.FacteurUnite = 0.254;
    dialog.barreTaille().setBarValue(3);
    dialog.barreTaille().setBarValue(2);
    EXPECT_EQ(text("Texte1"), "1,524");
}

TEST_F(TailleDialogTest, OpeningForAPadPutsTheBarAtTheCurrentSize)
{
    p.tools.TaillePast = 6;
    open(PastilleCarree);
    // A pad size of 6 puts the bar at 5, one below, and opening leaves the stored size alone; the
    // arrow then steps it to 7.
    EXPECT_EQ(dialog.barreTaille().barValue(), 5);
    EXPECT_EQ(p.tools.TaillePast, 6);
    EXPECT_EQ(text("Texte2"), "Pastille carree");
    dialog.barreTaille().clickArrow(true);
    EXPECT_EQ(p.tools.TaillePast, 7);
    // The square pad of half-side 7 reaches its corner at 110, 66, but nothing is drawn at x 109.
    EXPECT_TRUE(IsBlack(dialog.apercu(), 117 - 7, 73 - 7));
    EXPECT_FALSE(IsBlack(dialog.apercu(), 117 - 8, 73));
}

TEST_F(TailleDialogTest, TrackPreviewIsExactlyTheTrackWidth)
{
    struct Case {
        int width, left, right;
    };
    // Each case gives the width and the first and last black columns at y 20: width 4 covers
    // 115..118 and width 5 covers 115..119 around centre 117, so an even width extends further
    // left of 117 than right.
    for (const Case c : {Case{1, 117, 117}, Case{4, 115, 118}, Case{5, 115, 119}}) {
        SCOPED_TRACE(c.width);
        open(Piste);
        dialog.barreTaille().setBarValue(c.width);
        EXPECT_EQ(p.tools.LargPiste, c.width);
        EXPECT_TRUE(IsBlack(dialog.apercu(), c.left, 20));
        EXPECT_TRUE(IsBlack(dialog.apercu(), c.right, 20));
        EXPECT_FALSE(IsBlack(dialog.apercu(), c.left - 1, 20));
        EXPECT_FALSE(IsBlack(dialog.apercu(), c.right + 1, 20));
        // The vertical track is black near the top at y 5 but stops before y 39.
        EXPECT_TRUE(IsBlack(dialog.apercu(), 117, 5));
        EXPECT_FALSE(IsBlack(dialog.apercu(), 117, 39));
        // OK ends each round so the next open starts a fresh showing.
        dialog.clickOk();
    }
}

TEST_F(TailleDialogTest, SmdTypeMakesTheResistorBarsInert)
{
    open(Resistance);
    // Option 4 stores OptionCMS 4 and TailleComp 8; from then on neither bar changes the length or
    // width tables.
    dialog.typeComposant().click(4);  // "CMS 1812"
    EXPECT_EQ(p.placement.TailleComp, 8);
    EXPECT_EQ(p.dialogs.OptionCMS, 4);
    const auto longueurs = p.parts.LongComp;
    const auto largeurs = p.parts.LargComp;
    dialog.barreTaille().setBarValue(77);
    dialog.barreHauteur().setBarValue(9);
    EXPECT_EQ(p.parts.LongComp, longueurs);
    EXPECT_EQ(p.parts.LargComp, largeurs);
}

TEST_F(TailleDialogTest, AnotherToolSelectsTraversantAgain)
{
    open(Resistance);
    // With a resistance, SMD option 2 gives TailleComp 6, 3 gives 7 and 4 gives 8, so option k
    // maps to k + 4.
    dialog.typeComposant().click(2);  // "CMS 1206"
    dialog.clickOk();
    EXPECT_EQ(p.placement.TailleComp, 6);

    open(Diode);
    // Opening for a diode resets the type to 0 (through-hole), OptionCMS to 0 and TailleComp to 1;
    // a resistance preset then gives TailleComp 0.
    EXPECT_EQ(dialog.typeComposant().selected(), 0);
    EXPECT_EQ(p.dialogs.OptionCMS, 0);
    EXPECT_EQ(p.placement.TailleComp, 1);
    dialog.clickOk();

    p.tools.Outil = Resistance;
    dialog.presetForTool();
    EXPECT_EQ(p.placement.TailleComp, 0);
}

TEST_F(TailleDialogTest, ResistorReopenedWithAnSmdTypeKeepsItsSmdSize)
{
    open(Resistance);
    dialog.typeComposant().click(3);
    dialog.clickOk();
    p.placement.TailleComp = 0;
    open(Resistance);
    // The SMD type chosen before OK survives into the next showing and sets TailleComp 7 again,
    // even though TailleComp was cleared.
    EXPECT_EQ(p.placement.TailleComp, 7);
}

TEST_F(TailleDialogTest, AxialBarsSetLengthAndWidthAndShowPinDistance)
{
    open(Resistance);
    dialog.barreTaille().setBarValue(30);
    EXPECT_EQ(p.parts.LongComp[0], 30);
    // Length 30 shows 8.89, which is 35 times 0.254: the pin distance adds 5 to the body length.
    EXPECT_EQ(text("Texte1"), "8.89");
    EXPECT_EQ(text("Texte2"), QString::fromUtf8("Résistance"));
    EXPECT_EQ(text("Label1"), "Longueur");
    EXPECT_EQ(text("Label2"), "Largeur");
    dialog.barreHauteur().setBarValue(6);
    EXPECT_EQ(p.parts.LargComp[0], 6);
    // Width 6 shows 3.048, which is 12 times 0.254, so the width text is twice LargComp.
    EXPECT_EQ(text("Texte1"), "3.048");
    // Leads and box from the anchor (5, 73): box x 10..35, y 67..79,
    // second lead to x 40.
    const Picture& im = dialog.apercu();
    EXPECT_TRUE(IsBlack(im, 7, 73));
    EXPECT_TRUE(IsBlack(im, 10, 67));
    EXPECT_TRUE(IsBlack(im, 35, 79));
    EXPECT_FALSE(IsBlack(im, 20, 73));  // transparent body
    EXPECT_TRUE(IsBlack(im, 40, 73));
    EXPECT_FALSE(IsBlack(im, 41, 73));
}

TEST_F(TailleDialogTest, RadialElectrolyticPreviewAndStoredWidth)
{
    open(ChimiqueRadial);
    // The radial electrolytic uses slot 4 of the length and width tables and TailleComp 4.
    EXPECT_EQ(p.placement.TailleComp, 4);
    dialog.barreTaille().setBarValue(20);
    EXPECT_EQ(p.parts.LongComp[4], 20);
    EXPECT_EQ(text("Texte2"), QString::fromUtf8("Diamètre"));
    const Picture& im = dialog.apercu();
    EXPECT_TRUE(IsBlack(im, 100 + 5, 73));        // first ring
    EXPECT_TRUE(IsBlack(im, 110, 73 - 20));       // body circle centred 10 right of it
    EXPECT_TRUE(IsBlack(im, 110 + 20, 73));
    EXPECT_FALSE(IsBlack(im, 110, 73 - 21));

    dialog.barreHauteur().setBarValue(12);
    EXPECT_EQ(p.parts.LargComp[4], 12);
    EXPECT_TRUE(IsBlack(im, 5, 73));  // leads-and-box preview
}

TEST_F(TailleDialogTest, CapacitorBarsShowSpacingAndWholeWidth)
{
    open(Condensateur);
    dialog.barreTaille().setBarValue(20);
    // For the capacitor the length bar sets the pin spacing EcartCompR, shown as 20 times 0.254,
    // 5.08.
    EXPECT_EQ(p.tools.EcartCompR, 20);
    EXPECT_EQ(text("Texte1"), "5.08");
    EXPECT_EQ(text("Texte2"), "Condensateur");
    EXPECT_EQ(text("Label2"), "Hauteur");
    dialog.barreHauteur().setBarValue(6);
    // Moving to 6 and then 7 forces a change; the whole width, 14 times 0.254, shows 3.556.
    dialog.barreHauteur().setBarValue(7);
    EXPECT_EQ(p.tools.DiamCompR, 7);
    EXPECT_EQ(text("Texte1"), "3.556");
    // Stadium: pin 1 at (7, 73), lines y = 66 and 80 up to x 27, far end x 34.
    const Picture& im = dialog.apercu();
    EXPECT_TRUE(IsBlack(im, 0, 73));
    EXPECT_TRUE(IsBlack(im, 17, 66));
    EXPECT_TRUE(IsBlack(im, 17, 80));
    EXPECT_TRUE(IsBlack(im, 34, 73));
    EXPECT_FALSE(IsBlack(im, 17, 73));
}

TEST_F(TailleDialogTest, ToolWithoutARuleChangesNothing)
{
    // Tool 21 has no size rule, so the bars change none of the stored sizes and Texte1 stays
    // empty.
    open(21);
    // Copying the whole Program keeps a snapshot to compare against.
    const Program before = p;
    dialog.barreTaille().setBarValue(50);
    dialog.barreHauteur().setBarValue(10);
    EXPECT_EQ(p.tools.TaillePast, before.tools.TaillePast);
    EXPECT_EQ(p.tools.LargPiste, before.tools.LargPiste);
    EXPECT_EQ(p.tools.EcartCompR, before.tools.EcartCompR);
    EXPECT_EQ(p.parts.LongComp, before.parts.LongComp);
    EXPECT_EQ(p.parts.LargComp, before.parts.LargComp);
    EXPECT_EQ(text("Texte1"), "");
}

TEST_F(TailleDialogTest, DraggingMovesTheSizeAndLabelsFollowOnRelease)
{
    open(Piste);
    // Dragging updates the size and its text at once, but Texte2 and the preview keep the tool
    // from activation until the thumb is released.
    dialog.barreTaille().dragThumbTo(7);
    EXPECT_EQ(p.tools.LargPiste, 7);
    EXPECT_EQ(text("Texte1"), "1.778");
    EXPECT_EQ(text("Texte2"), "Piste");  // opened on the track: shown at activation
    p.tools.Outil = PastilleRonde;
    dialog.barreTaille().dragThumbTo(9);
    EXPECT_EQ(text("Texte2"), "Piste");
    EXPECT_FALSE(IsBlack(dialog.apercu(), 117, 73));
    // The release redraws for the round pad now selected, so the pad edge appears at x 126.
    dialog.barreTaille().releaseThumb();
    EXPECT_EQ(text("Texte2"), "Pastille ronde");
    EXPECT_TRUE(IsBlack(dialog.apercu(), 117 + 9, 73));
}

TEST_F(TailleDialogTest, ToolbarPresetsPutTheBarsAndRunTheirRules)
{
    p.tools.Outil = Diode;
    // presetForTool applies a tool's rule without a showing: the diode gets TailleComp 1 and bars
    // 20 and 3, the quartz 20 and 7, and a pad tool leaves the length bar at 20 while showing
    // 1.524.
    dialog.presetForTool();
    EXPECT_EQ(p.placement.TailleComp, 1);
    EXPECT_EQ(dialog.barreTaille().barValue(), 20);
    EXPECT_EQ(dialog.barreHauteur().barValue(), 3);
    EXPECT_EQ(text("Texte1"), "5.08");  // body length only
    EXPECT_EQ(text("Texte2"), "Diode");

    p.tools.Outil = Quartz;
    dialog.presetForTool();
    EXPECT_EQ(dialog.barreTaille().barValue(), 20);
    EXPECT_EQ(dialog.barreHauteur().barValue(), 7);

    p.tools.Outil = PastilleRonde;
    dialog.presetForTool();
    EXPECT_EQ(text("Texte1"), "1.524");
    EXPECT_EQ(dialog.barreTaille().barValue(), 20);
}

TEST_F(TailleDialogTest, GridStepSetsTheLargeChangeAndActivationTheSmallOne)
{
    p.view.PasDefilementDimensions = 5;
    open(Piste);
    // PasDefilementDimensions becomes the page step, and the single step is 1.
    EXPECT_EQ(dialog.barreTaille().pageStep(), 5);
    EXPECT_EQ(dialog.barreTaille().singleStep(), 1);
}

TEST_F(TailleDialogTest, CloseBoxCancelsEveryChangeSinceShowing)
{
    open(Resistance);
    const Program before = p;
    // copy() makes a deep copy, so later redraws cannot alter the saved image.
    const QImage preview = dialog.apercu().drawingLayer().copy();
    dialog.typeComposant().click(2);
    dialog.typeComposant().click(0);
    dialog.barreTaille().setBarValue(60);
    dialog.barreHauteur().setBarValue(9);
    // Switching to SMD and back and moving both bars are all undone: the tables, TailleComp,
    // OptionCMS and preview return to their values at showing, the bars read 4 and 50, and Texte1
    // is empty.
    dialog.clickCloseBox();
    EXPECT_EQ(p.parts.LongComp, before.parts.LongComp);
    EXPECT_EQ(p.parts.LargComp, before.parts.LargComp);
    EXPECT_EQ(p.placement.TailleComp, before.placement.TailleComp);
    EXPECT_EQ(p.dialogs.OptionCMS, before.dialogs.OptionCMS);
    EXPECT_EQ(dialog.barreTaille().barValue(), 4);
    EXPECT_EQ(dialog.barreHauteur().barValue(), 50);
    EXPECT_EQ(dialog.apercu().drawingLayer(), preview);
    EXPECT_EQ(text("Texte1"), "");
}

TEST_F(TailleDialogTest, CaptionsFollowTheLanguage)
{
    // retranslate works without a showing and covers the title, frames, per-index option captions
    // and button texts.
    dialog.retranslate(Langue::Anglais);
    EXPECT_EQ(dialog.windowTitle(), "Tracks or pads or Components Size");
    EXPECT_EQ(text("Frame1"), "Type of component");
    EXPECT_EQ(dialog.controlText("Option1", 0), "Crossing");
    EXPECT_EQ(dialog.controlText("Option1", 2), "CMS 1206");
    dialog.retranslate(Langue::Espagnol);
    EXPECT_EQ(text("Command1"), "Aceptar");
}

}  // namespace
}  // namespace pelkor::test
