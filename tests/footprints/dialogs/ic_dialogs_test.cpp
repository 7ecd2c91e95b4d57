/*
 * Tests NombreBrochesCircuit, which turns a bar value and a function into a pin count and a
 * package type, along with two dialogs. TailleDILDialog sets the IC pin count, function and row
 * width, and DILDialog sets the DIL pad half sizes and draws sample pads. Each dialog works on the
 * fixture's program, updates it on every bar or option change, and puts the previous values back
 * on the close box; DILDialog also saves the settings on OK when Enregistrer is ticked.
 */
#include "footprints/dialogs/ic_dialogs.h"

#include "footprints/dialogs/dialog_controls.h"

#include <QCheckBox>

#include "dialog_test_support.h"

namespace pelkor::test {
namespace {

TEST(NombreBrochesCircuitTest, DilPlccAndSilCounts)
{
    struct Case {
        int v;
        int16_t fonction;
        int16_t broches;
        std::string type;
    };
    // With function 0, value v up to 21 gives a DIL of 2v pins and 22 gives a 44-pin PLCC.
    // Function 1 still gives DIL at 4 (8 pins) and PLCC at 23 (52); function 2 always gives a SIL
    // of v pins.
    const Case cases[] = {
        {1, 0, 2, "DIL"},     {21, 0, 42, "DIL"},   {22, 0, 44, "PLCC"}, {23, 1, 52, "PLCC"},
        {100, 0, 668, "PLCC"}, {22, 2, 22, "SIL"},  {1, 2, 1, "SIL"},    {100, 2, 100, "SIL"},
        {4, 1, 8, "DIL"},
    };
    for (const Case& c : cases) {
        const BrochesCircuit b = NombreBrochesCircuit(c.v, c.fonction);
        EXPECT_EQ(b.nbBroches, c.broches) << c.v << " " << c.fonction;
        EXPECT_EQ(b.type, c.type) << c.v << " " << c.fonction;
    }
}

class TailleDILDialogTest : public DialogTest {
protected:
    TailleDILDialog dialog{p};
    // text returns the caption of the named control.
    QString text(const char* control) const { return dialog.controlText(control); }
};

TEST_F(TailleDILDialogTest, ShowingReplacesThePinCountByTheBars)
{
    p.tools.NbBroches = 16;
    dialog.prepareShow();
    // Showing takes the count from the bar, so the 16 set before is replaced by the 8 the bar at 4
    // gives.
    EXPECT_EQ(p.tools.NbBroches, 8);  // bar at 4
    EXPECT_EQ(text("Texte1"), "8");
    EXPECT_EQ(text("Texte2"), "DIL");
    EXPECT_EQ(text("Label1"), "Nombre de broches");
    EXPECT_EQ(text("Label2"), "");
}

TEST_F(TailleDILDialogTest, BarAndFunctionGiveDilPlccOrSil)
{
    dialog.prepareShow();
    // A program set fires the bar's change, which updates the program and the captions at once.
    dialog.barreBroches().setBarValue(21);
    EXPECT_EQ(p.tools.NbBroches, 42);
    EXPECT_EQ(text("Texte2"), "DIL");
    dialog.barreBroches().setBarValue(22);
    EXPECT_EQ(p.tools.NbBroches, 44);
    EXPECT_EQ(text("Texte2"), "PLCC");

    // SIL with the same bar value 22 gives 22 pins; going back to function 0 gives 44 and PLCC
    // again.
    dialog.fonctions().click(2);  // "SIL"
    EXPECT_EQ(p.tools.FonctionDIL, 2);
    EXPECT_EQ(p.tools.NbBroches, 22);
    EXPECT_EQ(text("Texte2"), "SIL");
    EXPECT_EQ(text("Texte1"), "22");

    dialog.fonctions().click(0);
    EXPECT_EQ(p.tools.NbBroches, 44);
    EXPECT_EQ(text("Texte2"), "PLCC");
    EXPECT_EQ(p.placement.OptionFonctionDil, 0);
}

TEST_F(TailleDILDialogTest, RowWidthOptionSetsOnlyTheSmdFlagAndTheRecord)
{
    dialog.prepareShow();
    const double largeur = p.placement.LargeurDIL;
    dialog.largeurs().click(0);  // "5,08 mm (CMS)"
    // Option 0 is SMD, so DILCMS becomes -1, while the stored width LargeurDIL is left as it was.
    EXPECT_EQ(p.placement.DILCMS, -1);
    EXPECT_EQ(p.placement.OptionLargDil, 0);
    EXPECT_EQ(p.placement.LargeurDIL, largeur);
    dialog.largeurs().click(3);
    EXPECT_EQ(p.placement.DILCMS, 0);
    dialog.largeurs().click(4);
    EXPECT_EQ(p.placement.DILCMS, -1);
    // Option 4 is also SMD, and its table entry gives a width of 30.
    EXPECT_EQ(kLargeursDIL[size_t(p.placement.OptionLargDil)].largeur, 30);
}

TEST_F(TailleDILDialogTest, CloseBoxPutsBackCountFunctionAndOptions)
{
    p.tools.NbBroches = 16;
    dialog.prepareShow();
    dialog.barreBroches().setBarValue(30);
    dialog.fonctions().click(1);
    dialog.largeurs().click(2);
    dialog.clickCloseBox();
    // The close box restores the count from before the showing, 16, not the 8 the showing set, and
    // returns every control to its former mark.
    EXPECT_EQ(p.tools.NbBroches, 16);
    EXPECT_EQ(p.tools.FonctionDIL, 0);
    EXPECT_EQ(p.placement.DILCMS, 0);
    EXPECT_EQ(p.placement.OptionLargDil, 1);
    EXPECT_EQ(dialog.largeurs().selected(), 1);
    EXPECT_EQ(dialog.fonctions().selected(), 0);
    EXPECT_EQ(dialog.barreBroches().barValue(), 4);
}

TEST_F(TailleDILDialogTest, CaptionsFollowTheLanguage)
{
    dialog.retranslate(Langue::Anglais);
    EXPECT_EQ(dialog.windowTitle(), "DIL, PLCC, SIL size");
    EXPECT_EQ(dialog.controlText("Option1", 1), "Switch");
    EXPECT_EQ(dialog.controlText("Option1", 2), "SIL");
    EXPECT_EQ(dialog.controlText("Frame3D1"), "DIL width");
}

class DILDialogTest : public DialogTest {
protected:
    std::filesystem::path folder = FreshFolder();
    std::vector<QString> reports;
    DILDialog dialog{p, SettingsWriter{folder, {}, [this](const QString& t, const QString& m) {
                                           // Each failure is kept as the title followed directly
                                           // by the message.
                                           reports.push_back(t + m);
                                       }}};
};

TEST_F(DILDialogTest, BarsSetTheHalfSizesAndDrawThreeSamplePads)
{
    dialog.prepareShow();
    // Both bars start at 3 before any change.
    EXPECT_EQ(dialog.barreX().barValue(), 3);
    EXPECT_EQ(dialog.barreY().barValue(), 3);
    dialog.barreX().setBarValue(4);
    dialog.barreY().setBarValue(1);
    EXPECT_EQ(p.parts.XPastDIL, 4);
    EXPECT_EQ(p.parts.YPastDIL, 1);
    EXPECT_EQ(dialog.controlText("Text1"), "4");
    EXPECT_EQ(dialog.controlText("Text2"), "1");
    const Picture& im = dialog.apercu();
    // For each of the three sample pads, centred at x 40, 90 and 140: its edge pixels are black,
    // the pixels just outside are not, and a white drill disc reaches 3 pixels from the centre.
    for (int cx : {40, 90, 140}) {
        SCOPED_TRACE(cx);
        EXPECT_TRUE(IsBlack(im, cx - 20, 65));
        EXPECT_TRUE(IsBlack(im, cx + 20, 75));
        EXPECT_FALSE(IsBlack(im, cx - 21, 70));
        EXPECT_FALSE(IsBlack(im, cx, 64));
        EXPECT_EQ(im.pixel(cx, 70), kWhite);      // drill disc
        EXPECT_EQ(im.pixel(cx + 3, 70), kWhite);
        EXPECT_TRUE(IsBlack(im, cx + 4, 70));
    }
}

TEST_F(DILDialogTest, SizesOutsideTheBarsAreClampedOnShowing)
{
    p.parts.XPastDIL = 0;
    p.parts.YPastDIL = 9;
    dialog.prepareShow();
    // Out-of-range sizes are clamped on showing: X 0 to 1 and Y 9 to 5, and the program takes the
    // clamped values.
    EXPECT_EQ(p.parts.XPastDIL, 1);
    EXPECT_EQ(p.parts.YPastDIL, 5);
    EXPECT_EQ(dialog.barreX().barValue(), 1);
    EXPECT_EQ(dialog.controlText("Text1"), "1");
    EXPECT_EQ(dialog.controlText("Text2"), "5");
}

TEST_F(DILDialogTest, OkWritesTheSettingsOnlyWhenEnregistrerIsTicked)
{
    dialog.prepareShow();
    dialog.enregistrer().setChecked(false);
    dialog.barreX().setBarValue(2);
    dialog.clickOk();
    EXPECT_FALSE(std::filesystem::exists(folder / kSettingsFileName));

    dialog.prepareShow();
    dialog.enregistrer().setChecked(true);
    dialog.clickOk();
    Program relu = StartedProgram();
    ASSERT_TRUE(LectureIni(relu, folder));
    // The second OK saves the X of 2 kept from the first OK, since Enregistrer is now ticked.
    EXPECT_EQ(relu.parts.XPastDIL, 2);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DILDialogTest, CloseBoxRestoresSizesAndSamples)
{
    dialog.prepareShow();
    dialog.barreX().setBarValue(2);
    dialog.clickOk();
    // The samples picture after the first OK is kept to compare against the one after a cancel.
    const QImage samples = dialog.apercu().drawingLayer().copy();
    dialog.prepareShow();
    dialog.barreX().setBarValue(1);
    dialog.barreY().setBarValue(5);
    dialog.clickCloseBox();
    EXPECT_EQ(p.parts.XPastDIL, 2);
    EXPECT_EQ(p.parts.YPastDIL, 3);
    EXPECT_EQ(dialog.controlText("Text1"), "2");
    // Cancel restores both the sizes and the drawn samples to how the last OK left them.
    EXPECT_EQ(dialog.apercu().drawingLayer(), samples);
}

}  // namespace
}  // namespace pelkor::test
