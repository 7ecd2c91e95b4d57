/*
 * Tests RecaleCorpsSurGrille, which resizes an axial body after a lead length change so the pins
 * keep their grid distance, and FilsDialog, which sets the lead length and pad diameter. The
 * fixture builds the dialog with a SettingsWriter aimed at a fresh folder and a report callback
 * that collects error messages. The tests cover option clicks, OK with and without saving, a
 * failed write, cancel by close box, marks from settings and from values in force, the sketch, and
 * captions.
 */
#include "footprints/dialogs/component_options_dialog.h"

#include "footprints/dialogs/dialog_controls.h"

#include <QCheckBox>

#include <fstream>

#include "dialog_test_support.h"

namespace pelkor::test {
namespace {

// Each case measures the pin distance with the old lead, changes the lead, then recentres. For
// example, body 35 with leads going from 5 to 10 on grid 10 becomes 30.
TEST(RecaleCorpsSurGrilleTest, KeepsThePinsOfAxialSizesOnTheGrid)
{
    struct Case {
        const char* what;
        int16_t taille, longComp, longFilsAvant, longFilsApres, pas, attendu;
    };
    const Case cases[] = {
        {"defaults: 45 rounds to the even 40", 0, 40, 5, 5, 10, 35},
        {"again from there", 0, 35, 5, 5, 10, 35},
        {"lead 10", 0, 35, 5, 10, 10, 30},
        {"lead 15", 0, 35, 5, 15, 10, 25},
        {"lead 3", 0, 35, 5, 3, 10, 37},
        {"diode raised to the shortest body", 1, 20, 5, 15, 10, 10},
        {"grid 1 keeps the pin distance", 3, 47, 5, 10, 1, 42},
        {"long body kept within the size bar on the grid", 0, 100, 15, 3, 10, 97},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p = StartedProgram();
        p.placement.TailleComp = c.taille;
        p.parts.LongComp[size_t(c.taille)] = c.longComp;
        p.parts.LongFils = c.longFilsAvant;
        p.view.PasGrille = c.pas;
        // The distance is taken before the lead changes; it is the reference the recentre has to
        // keep.
        const int s = DistanceBrochesActuelle(p);
        p.parts.LongFils = c.longFilsApres;
        RecaleCorpsSurGrille(p, s);
        EXPECT_EQ(p.parts.LongComp[size_t(c.taille)], c.attendu);
    }
}

TEST(RecaleCorpsSurGrilleTest, RadialAndSmdSizesKeepTheirLength)
{
    // Sizes 4, 6, 7 and 8 are radial or SMD, so their stored length must come back unchanged.
    for (int16_t taille : {4, 6, 7, 8}) {
        Program p = StartedProgram();
        p.placement.TailleComp = taille;
        const int16_t avant = p.parts.LongComp[size_t(taille)];
        RecaleCorpsSurGrille(p, DistanceBrochesActuelle(p));
        EXPECT_EQ(p.parts.LongComp[size_t(taille)], avant) << taille;
    }
}

class FilsDialogTest : public DialogTest {
protected:
    std::filesystem::path folder = FreshFolder();
    std::vector<QString> reports;
    // Each failure is kept as "title: message" so a test can check both the count and the prefix.
    FilsDialog dialog{p, SettingsWriter{folder, {}, [this](const QString& title, const QString& m) {
                                            reports.push_back(title + ": " + m);
                                        }}};
    std::filesystem::path ini() const { return folder / kSettingsFileName; }
};

TEST_F(FilsDialogTest, OptionsSetLeadLengthAndPadRadius)
{
    dialog.markFromSettings();
    dialog.prepareShow();
    // Lead options 0 and 3 give 3 and 15; pad options 0 and 2 give 3 and 5, at once on click.
    dialog.longueurFils().click(0);
    EXPECT_EQ(p.parts.LongFils, 3);
    dialog.longueurFils().click(3);
    EXPECT_EQ(p.parts.LongFils, 15);
    dialog.diametrePastilles().click(0);
    EXPECT_EQ(p.parts.DiamPastComp, 3);
    dialog.diametrePastilles().click(2);
    EXPECT_EQ(p.parts.DiamPastComp, 5);
}

TEST_F(FilsDialogTest, OkWithEnregistrerWritesTheSettingsFile)
{
    dialog.prepareShow();
    dialog.longueurFils().click(2);
    dialog.clickOk();
    ASSERT_TRUE(std::filesystem::exists(ini()));
    Program relu = StartedProgram();
    // Reading the file back into a fresh program shows the value really reached disk, not only
    // memory.
    ASSERT_TRUE(LectureIni(relu, folder));
    EXPECT_EQ(relu.parts.LongFils, 10);
    EXPECT_TRUE(reports.empty());
}

TEST_F(FilsDialogTest, OkWithoutEnregistrerWritesNothing)
{
    dialog.prepareShow();
    // With Enregistrer unticked, OK still keeps the clicked value in memory (10) but writes no
    // file.
    dialog.enregistrer().setChecked(false);
    dialog.longueurFils().click(2);
    dialog.clickOk();
    EXPECT_FALSE(std::filesystem::exists(ini()));
    EXPECT_EQ(p.parts.LongFils, 10);
}

TEST_F(FilsDialogTest, AFailedWriteIsReportedAndTheValuesStay)
{
    // A directory at the file's path makes the write fail; the failure is reported once, and the
    // clicked value stays in force.
    std::filesystem::create_directories(ini());  // a folder where the file belongs
    dialog.prepareShow();
    dialog.diametrePastilles().click(2);
    dialog.clickOk();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith("Erreur fichier ini: ")) << reports[0].toStdString();
    EXPECT_EQ(p.parts.DiamPastComp, 5);
}

TEST_F(FilsDialogTest, CloseBoxCancelsAndWritesNothing)
{
    dialog.prepareShow();
    dialog.longueurFils().click(3);
    dialog.diametrePastilles().click(0);
    // The close box puts back the values from before the showing, 5 and 4, and writes nothing.
    dialog.clickCloseBox();
    EXPECT_EQ(p.parts.LongFils, 5);
    EXPECT_EQ(p.parts.DiamPastComp, 4);
    EXPECT_EQ(dialog.longueurFils().selected(), 0);
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

TEST_F(FilsDialogTest, StartUpMarksTheOptionsOfTheSettings)
{
    // A changed mark sets its value as a click does; an index with no option
    // marks nothing and the value read stays (option 0 of the lead length is
    // marked from the start, no pad option is).
    struct Case {
        int16_t fils, diametre;
        int optionFils, optionDiametre;
        int16_t filsApres, diametreApres;
    };
    // For example, {7, 6}: the lead is marked at option 1, so it becomes 5, while pad 6 has no
    // option and stays 6.
    for (const Case c : {Case{5, 4, 1, 1, 5, 4}, Case{15, 3, 3, 0, 15, 3}, Case{3, 5, 0, 2, 3, 5},
                         Case{7, 6, 1, -1, 5, 6}, Case{4, 2, 0, -1, 4, 2}, Case{40, 9, 0, -1, 40, 9},
                         Case{-3, 0, 0, -1, -3, 0}}) {
        p.parts.LongFils = c.fils;
        p.parts.DiamPastComp = c.diametre;
        // A new dialog per case keeps marks from one case out of the next.
        FilsDialog fresh{p, SettingsWriter{folder, {}, {}}};
        fresh.markFromSettings();
        EXPECT_EQ(fresh.longueurFils().selected(), c.optionFils) << c.fils;
        EXPECT_EQ(fresh.diametrePastilles().selected(), c.optionDiametre) << c.diametre;
        EXPECT_EQ(p.parts.LongFils, c.filsApres) << c.fils;
        EXPECT_EQ(p.parts.DiamPastComp, c.diametreApres) << c.diametre;
    }
}

TEST_F(FilsDialogTest, ShowingMarksTheValuesInForceWithoutChangingThem)
{
    // Start-up could not read the settings: nothing was marked from them.
    dialog.prepareShow();
    EXPECT_EQ(dialog.longueurFils().selected(), 1);
    EXPECT_EQ(dialog.diametrePastilles().selected(), 1);
    EXPECT_EQ(p.parts.LongFils, 5);
    EXPECT_EQ(p.parts.DiamPastComp, 4);
    dialog.clickOk();

    // A length no option offers leaves the marks as they stand.
    p.parts.LongFils = 4;
    // Lead 4 has no option, so the mark stays at 1 and the value 4 is kept.
    dialog.prepareShow();
    EXPECT_EQ(dialog.longueurFils().selected(), 1);
    EXPECT_EQ(p.parts.LongFils, 4);
}

TEST_F(FilsDialogTest, SketchShowsTheBodyInRedAndTheLeadLength)
{
    // The sketch exists right after construction, without prepareShow; the points are in the
    // picture's own coordinates.
    const Picture& s = dialog.croquis();
    EXPECT_EQ(s.point(2700, 700), 0x0000FF);  // body's left edge
    EXPECT_EQ(s.point(2600, 780), 0x0000FF);  // lead
    EXPECT_EQ(s.point(2600, 480), kBlack);    // dimension line
    EXPECT_EQ(s.point(2490, 600), 0x808080);  // extension line
    EXPECT_EQ(s.point(3000, 780), kWhite);
}

TEST_F(FilsDialogTest, EnglishShortensTheLeadCaptionsOnly)
{
    dialog.retranslate(Langue::Anglais);
    EXPECT_EQ(dialog.windowTitle(), "Components Options");
    EXPECT_EQ(dialog.controlText("Option3D1", 0), "3");
    // Only the lead captions are shortened in English, such as option 0 to "3", while option 2
    // keeps its millimetre form.
    EXPECT_EQ(dialog.controlText("Option3D2", 0), "3 (1,524mm)");
    EXPECT_EQ(dialog.controlText("Check3D1"), "Save");
    dialog.retranslate(Langue::Francais);
    EXPECT_EQ(dialog.controlText("Option3D1", 0), "3");  // French leaves it as found
    EXPECT_EQ(dialog.controlText("Frame3D1"), "Longueur des fils");
}

}  // namespace
}  // namespace pelkor::test
