/*
 * Tests the dialogs on their own, outside the main window. Each test builds a dialog around a
 * state object, clicks its controls directly and checks what the dialog writes back into that
 * state. The font test is different: it opens a real modal QFontDialog and answers it through
 * WhenModal, which polls the event loop that the dialog runs.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs.h"
#include "app_test_support.h"
#include "placement/text/font_dialog.h"
#include "program/text_state.h"

namespace pelkor {
namespace {

class Dialogs : public ::testing::Test {
protected:
    // Every widget needs the QApplication. EnsureApp builds it once per process, so calling it
    // before each test is cheap.
    void SetUp() override { test::EnsureApp(); }
};

TEST_F(Dialogs, EraseDialogOptionAndBoxesExcludeEachOther)
{
    // The erase dialog has one option, the total erase, and boxes 0 to 4, one per category. OK
    // writes 0 into ResultatEffacement and EffacementTotal and copies the five ticks into cases.
    // Annuler, or the close box, writes -1 instead.
    EffacementState state;
    EffacementDialog d(state, nullptr);
    EXPECT_TRUE(d.option()->isChecked());
    d.box(0)->click();
    EXPECT_FALSE(d.option()->isChecked()) << "ticking a box deselects the total erase";
    d.box(4)->click();
    d.box(4)->click();
    EXPECT_FALSE(d.option()->isChecked()) << "unticking changes nothing else";
    d.option()->click();
    EXPECT_TRUE(d.option()->isChecked());
    EXPECT_FALSE(d.box(0)->isChecked()) << "the total erase unticks every box";
    d.option()->click();
    EXPECT_TRUE(d.option()->isChecked()) << "a single option cannot be deselected";

    d.box(1)->click();
    d.box(3)->click();
    d.okButton()->click();
    EXPECT_EQ(state.ResultatEffacement, 0);
    EXPECT_EQ(state.EffacementTotal, 0);
    EXPECT_EQ(state.cases, (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_TRUE(d.box(1)->isChecked()) << "the next showing keeps the choices";

    d.annulerButton()->click();
    EXPECT_EQ(state.ResultatEffacement, -1);
    // The result is reset to 0 first, so the -1 checked below can only come from the close.
    state.ResultatEffacement = 0;
    d.show();
    d.close();  // the window's close box
    EXPECT_EQ(state.ResultatEffacement, -1) << "closing counts as Annuler";
}

TEST_F(Dialogs, ClipBKeepsItsChoiceUntilClosedFromTheTitleBar)
{
    // The choice is kept across hide and show but reset to 0 by a title-bar close.
    ClipBDialog d(nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Presse-papier"));
    EXPECT_EQ(d.choix(), 0);
    d.option(1)->click();
    d.okButton()->click();
    EXPECT_EQ(d.choix(), 1);
    d.show();
    EXPECT_EQ(d.choix(), 1) << "shown again with the choice kept";
    d.close();
    EXPECT_EQ(d.choix(), 0) << "a close from the title bar discards the choice";
    // The size is 3465/15 by 2640/15, which is 231 by 176 pixels.
    EXPECT_EQ(d.size(), QSize(3465 / 15, 2640 / 15));
}

TEST_F(Dialogs, ColourCancelChangesNothingAndAPickFollowsTheWorkingFace)
{
    Colours c{255, 0xFF0000, 0xC000, 0xC0C0C0, 0xA07000, 0xA07000, 255, 255, 0xC0C0C0};
    ToolState tools;
    tools.Face = 1;
    CouleursDialog d(c, tools, nullptr);
    std::optional<int32_t> answer;
    // The colour prompt is replaced by a lambda: nullopt stands for a cancelled chooser and any
    // value for a picked colour. Index 1 is the component colour, and with Face 1 the current and
    // ghost colours follow it.
    d.chooseColour = [&](int32_t) { return answer; };
    d.choisitCouleur(0);
    EXPECT_EQ(c.CouleurCuivre, 255) << "cancel changes nothing";
    EXPECT_EQ(c.CouleurCourante, 255);
    answer = 0x123456;
    d.choisitCouleur(1);
    EXPECT_EQ(c.CouleurComposants, 0x123456);
    EXPECT_EQ(c.CouleurCourante, 0x123456) << "the component side is the working face";
    EXPECT_EQ(c.CouleurFantome, 0x123456);
    EXPECT_EQ(d.findChild<QLabel*>("Panel3D2")->property("couleur").toInt(), 0x123456);
}

TEST_F(Dialogs, ColourButtonsFormOneColumnWithTheirPanelsBeside)
{
    Colours c{255, 0xFF0000, 0xC000, 0xC0C0C0, 0xA07000, 0xA07000, 255, 255, 0xC0C0C0};
    ToolState tools;
    CouleursDialog d(c, tools, nullptr);
    d.show();
    QApplication::processEvents();
    // The four buttons Command3D3_0 to _3 must share a left edge and a width. Panels Panel3D1 to
    // Panel3D4 must share an x, so they form a second column.
    const QRect first = d.findChild<QPushButton*>("Command3D3_0")->geometry();
    const int panelX = d.findChild<QLabel*>("Panel3D1")->x();
    for (int i = 1; i < 4; ++i) {
        const QRect button = d.findChild<QPushButton*>(QStringLiteral("Command3D3_%1").arg(i))->geometry();
        EXPECT_EQ(button.left(), first.left()) << i;
        EXPECT_EQ(button.width(), first.width()) << i;
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Panel3D%1").arg(i + 1))->x(), panelX) << i;
    }
    d.hide();
}

TEST_F(Dialogs, PreferenceBoxesTakeEffectWithoutOk)
{
    SettingsState s;
    // The boxes store true as -1 and false as 0. A click on LiePiste therefore moves -1 to 0, and
    // a click on IncluTexte moves 0 to -1.
    s.LiaisonPiste = -1;
    PrefereDialog d(s, nullptr);
    d.montreValeurs();
    EXPECT_EQ(s.RetraceEffacement, 0);
    d.findChild<QCheckBox*>("IncluTexte")->click();
    EXPECT_EQ(s.InclusionTexte, -1);
    d.findChild<QCheckBox*>("LiePiste")->click();
    EXPECT_EQ(s.LiaisonPiste, 0);
    EXPECT_EQ(d.langueChoisie(), 3) << "French is selected by design";
}

TEST_F(Dialogs, CaptionsReachNamedControls)
{
    EffacementState state;
    EffacementDialog d(state, nullptr);
    // A name with an index reaches one control of an indexed group. An empty name with -1 sets the
    // window title, and an unknown name returns false.
    EXPECT_TRUE(SetControlCaption(d, "Check3D1", 2, QStringLiteral("DIL only")));
    EXPECT_EQ(d.box(2)->text(), QStringLiteral("DIL only"));
    EXPECT_TRUE(SetControlCaption(d, "", -1, QStringLiteral("Delete")));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Delete"));
    EXPECT_FALSE(SetControlCaption(d, "Nothing", -1, QStringLiteral("x")));
}

TEST(FontDialog, StartsOnTheFaceArialResolvesToAndKeepsTheBoardsName)
{
    test::EnsureApp();
    PoliceDialogue choix;
    ASSERT_EQ(choix.FontName, "Arial");
    QString shown;
    test::WhenModal([&shown](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentFont().family();
        dialog->accept();
    });
    ASSERT_TRUE(MontreDialoguePoliceQt(choix));
    EXPECT_EQ(shown, QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_EQ(choix.FontName, "Arial") << "OK on the same face keeps the name texts are stored with";
    EXPECT_EQ(choix.FontSize, 6);
}

}  // namespace
}  // namespace pelkor
