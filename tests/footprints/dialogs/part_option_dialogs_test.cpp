/*
 * Tests a set of option dialogs that are opened by form name, run modally and write the chosen
 * options into the shared program state p. Each test queues its answer on a zero-delay timer
 * before calling show, so the answer runs inside the modal loop. OK makes show return true, while
 * the close box or an unknown form name makes it return false. Toolbar presets and caption entries
 * are also routed to the dialog they name.
 */
#include "footprints/dialogs/part_option_dialogs.h"

#include "footprints/dialogs/dialog_controls.h"

#include <QTimer>

#include "dialog_test_support.h"

namespace pelkor::test {
namespace {

class PartOptionDialogsTest : public DialogTest {
protected:
    std::filesystem::path folder = FreshFolder();
    // The settings writer gets a fresh folder and a callback that ignores both of its string
    // arguments.
    PartOptionDialogs dialogs{p, SettingsWriter{folder, {}, [](const QString&, const QString&) {}}};

    // Answers the next modal showing from inside its event loop.
    void answer(const std::function<void()>& act) { QTimer::singleShot(0, act); }
};

TEST_F(PartOptionDialogsTest, ShowsByFormNameAndWaitsForOk)
{
    answer([this] {
        dialogs.couleurBout.options().click(2);
        dialogs.couleurBout.clickOk();
    });
    // show blocks until the dialog closes, so the answer must already be queued; option 2 leaves
    // TypeComposant at 27.
    EXPECT_TRUE(dialogs.show("CouleurBout"));
    EXPECT_EQ(p.tools.TypeComposant, 27);

    answer([this] { dialogs.tailleDIL.clickCloseBox(); });
    EXPECT_FALSE(dialogs.show("TailleDIL"));
    EXPECT_FALSE(dialogs.show("Inconnu"));
}

TEST_F(PartOptionDialogsTest, FilsMenuRegridsAfterOkAndRedraws)
{
    int redraws = 0;
    p.hooks.RetraceCircuit = [&] { ++redraws; };
    answer([this] { dialogs.fils.clickOk(); });
    // Closing with OK regrids LongComp[0] to 35 and triggers one redraw.
    EXPECT_TRUE(dialogs.show("Fils"));
    EXPECT_EQ(p.parts.LongComp[0], 35);  // 45 to the even 40, less the 5 lead

    answer([this] {
        dialogs.fils.longueurFils().click(3);
        dialogs.fils.clickCloseBox();
    });
    EXPECT_FALSE(dialogs.show("Fils"));
    EXPECT_EQ(p.parts.LongComp[0], 35);
    EXPECT_EQ(p.parts.LongFils, 5);
    // The OK and close-box paths each call RetraceCircuit once, hence two; after the close box
    // LongComp[0] stays 35 and LongFils reads 5 although option 3 was clicked.
    EXPECT_EQ(redraws, 2);
}

TEST_F(PartOptionDialogsTest, ToolbarPresetsAndCaptionsReachTheirDialog)
{
    p.tools.Outil = OutilsTaille::Resistance;
    // With the resistance tool the horizontal bar sets LongComp[0] and the vertical bar sets
    // LargComp[0]. Texte1 then shows 2.032, derived from the bars, not the "7,62" passed in.
    dialogs.presetTaille("DefilementH1", {}, 30);
    dialogs.presetTaille("Texte1", "7,62", 0);
    dialogs.presetTaille("DefilementV1", {}, 4);
    EXPECT_EQ(p.parts.LongComp[0], 30);
    EXPECT_EQ(p.parts.LargComp[0], 4);
    EXPECT_EQ(dialogs.taille.controlText("Texte1"), "2.032");

    // A caption entry gives the form, control, index (-1 here), kind and text; applyCaption
    // returns true once it reaches the control.
    EXPECT_TRUE(dialogs.applyCaption({"SubDNbB", "Frame3D1", -1, CaptionKind::Caption, "Pins number"}));
    EXPECT_EQ(dialogs.subDNbB.controlText("Frame3D1"), "Pins number");
    // After retranslating to English the DIL title changes while the connector-type title stays in
    // French.
    dialogs.retranslate(Langue::Anglais);
    EXPECT_EQ(dialogs.dil.windowTitle(), "Pads DIL");
    EXPECT_EQ(dialogs.typeConnecteur.windowTitle(), "Type de connecteur");
}

}  // namespace
}  // namespace pelkor::test
