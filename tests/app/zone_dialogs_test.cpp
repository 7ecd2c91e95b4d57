// The dialogs of the zone commands and the Zone menu of the main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

#include "app/zone_dialogs.h"
#include "app_test_support.h"
#include "window_harness.h"

namespace pelkor {
namespace {

// Fixture whose SetUp makes sure the application object exists before any dialog widget is built,
// since both tests below create Qt widgets directly.
class ZoneDialogs : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApp(); }
};

TEST_F(ZoneDialogs, CopiKeepsItsChoicesAndItsCloseBoxCancels)
{
    CopiDialog d(nullptr);
    CopiState state;
    // WhenModal is set before each montre call: montre blocks while the dialog is modal, so the
    // clicks can only happen inside this callback.
    test::WhenModal([&](QWidget*) {
        EXPECT_TRUE(d.option()->isChecked());
        // Ticking any box clears the total-copy option, and unticking that box does not bring it
        // back. Box 2 is then left as the one choice.
        d.box(0)->click();
        EXPECT_FALSE(d.option()->isChecked()) << "a ticked box clears the total copy";
        d.box(0)->click();
        EXPECT_FALSE(d.option()->isChecked()) << "unticking does not set it again";
        d.box(2)->click();
        d.okButton()->click();
    });
    // With OK, montre writes the dialog's choices into state. Here that is ResultatCopie 0,
    // CopieTotale 0 because a box cleared the option, and cases holding only box 2 ticked.
    d.montre(state);
    EXPECT_EQ(state.ResultatCopie, 0);
    EXPECT_EQ(state.CopieTotale, 0);
    EXPECT_EQ(state.cases, (std::array<bool, 3>{false, false, true}));

    // The same dialog object is reused, so it must open with box 2 still ticked from the first
    // use.
    test::WhenModal([&](QWidget*) {
        EXPECT_TRUE(d.box(2)->isChecked()) << "the dialog opens with the last choices";
        d.option()->click();
        d.option()->click();
        EXPECT_TRUE(d.option()->isChecked()) << "a click never clears the only option";
        EXPECT_TRUE(d.box(2)->isChecked()) << "setting the total copy leaves the boxes";
        d.okButton()->click();
    });
    d.montre(state);
    // CopieTotale becomes -1 once the total-copy option is checked when OK is pressed.
    EXPECT_EQ(state.CopieTotale, -1);

    // Closing the window instead of pressing a button must still give ResultatCopie -1, the same
    // result as Annuler.
    test::WhenModal([&](QWidget*) { d.close(); });
    d.montre(state);
    EXPECT_EQ(state.ResultatCopie, -1) << "the close box counts as Annuler";
}

TEST_F(ZoneDialogs, PadDialogShowsTheProposalAndReturnsTheSliders)
{
    TailleZoneDialog d("PastiZone", true, nullptr);
    TailleZoneDialogue dialogue;
    dialogue.HScroll1 = 12;
    test::WhenModal([&](QWidget*) {
        EXPECT_EQ(d.nouvelleTaille()->value(), 12);
        // Both separators are stripped so the check holds whichever decimal separator the locale
        // prints. A point form and a comma form reduce to the same digits, 3048mm.
        EXPECT_EQ(d.label1()->text().remove(QLatin1Char(',')).remove(QLatin1Char('.')), QStringLiteral("3048mm"));
        EXPECT_EQ(d.label2()->text().remove(QLatin1Char(',')).remove(QLatin1Char('.')), QStringLiteral("0508mm"));
        d.pas()->setValue(3);
        d.choix(1)->click();
        d.okButton()->click();
    });
    // On OK, montre copies the pas slider into HScroll2 (3) and choice 1 into option as
    // Diminution, and sets annule to 0.
    d.montre(dialogue);
    EXPECT_EQ(dialogue.annule, 0);
    EXPECT_EQ(dialogue.HScroll2, 3);
    EXPECT_EQ(dialogue.option, TailleZoneDialogue::Diminution);

    test::WhenModal([&](QWidget*) {
        EXPECT_TRUE(d.choix(1)->isChecked()) << "the option of the previous use";
        d.annulerButton()->click();
    });
    // Annuler leaves the earlier fields alone and sets annule to 1.
    d.montre(dialogue);
    EXPECT_EQ(dialogue.annule, 1);
}

TEST(ZoneMenu, EachItemChoosesWhatTheZoneToolDoesNext)
{
    const auto home = test::FreshFolder();
    // A settings file is needed so that start shows and closes the about box. Language 1 is the
    // one whose captions, such as T&rack, are checked below.
    test::WriteSettings(home, 1);
    test::Harness h(home);
    h.start();
    QMenu* zone = h.window->menu("EditZone");
    ASSERT_NE(zone, nullptr);
    // Separators are actions too, so only the others are counted toward the 13 items.
    int items = 0;
    for (QAction* a : zone->actions())
        items += a->isSeparator() ? 0 : 1;
    EXPECT_EQ(items, 13);
    EXPECT_TRUE(h.window->menuItem("deplacer")->isChecked());
    EXPECT_EQ(h.window->menuItem("PistZone")->text(), QStringLiteral("T&rack"));

    // The zone items behave as one exclusive choice: triggering PistZone unchecks deplacer, sets
    // the status hint and stores the choice in tools.Outil.
    h.window->menuItem("PistZone")->trigger();
    EXPECT_TRUE(h.window->menuItem("PistZone")->isChecked());
    EXPECT_FALSE(h.window->menuItem("deplacer")->isChecked());
    EXPECT_EQ(h.window->statusPanel(1)->text(), QStringLiteral("Change Track size of inside zone"));
    EXPECT_EQ(h.p().tools.Outil, 16);

    // Zoom1 sits in the same menu but must leave the zone choice as it was.
    h.window->menuItem("Zoom1")->trigger();
    EXPECT_TRUE(h.window->menuItem("PistZone")->isChecked()) << "Zoo&m=1 does nothing";

    // Quitter may put a question; a scripted No is queued so the test does not wait on a real
    // prompt.
    h.prompts->answers = {MessageAnswer::No};
    h.window->Quitter();
}

}  // namespace
}  // namespace pelkor
