/*
 * Tests the dialogs that pick a part kind: push-button colour, discrete and trimmer case types,
 * D-sub pin count and connector pitch. Most of them write the program at once on each click and
 * restore the former values on the close box. The push-button colour dialog sets the component
 * kind only on OK, and the connector dialog also clamps its pitch, shows it in millimetres and
 * sets the rectangle kind from it. A last test checks captions per language and caption matching
 * by form.
 */
#include "footprints/dialogs/part_kind_dialogs.h"

#include "footprints/dialogs/dialog_controls.h"

#include "dialog_test_support.h"

namespace pelkor::test {
namespace {

using PartKindDialogTest = DialogTest;

TEST_F(PartKindDialogTest, PushButtonColourGivesItsKindOnOk)
{
    CouleurBoutDialog dialog(p);
    dialog.prepareShow();
    dialog.options().click(2);  // "Bouton bleu"
    EXPECT_EQ(p.tools.CouleurBouton, 2);
    // The colour is stored at once, but the component kind moves from 1 to 27 only on OK.
    EXPECT_EQ(p.tools.TypeComposant, 1);
    dialog.clickOk();
    EXPECT_EQ(p.tools.TypeComposant, 27);
    // The dialog shows no close button in its title bar.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(PartKindDialogTest, CancelledColourKeepsTheFormerChoice)
{
    CouleurBoutDialog dialog(p);
    dialog.prepareShow();
    dialog.options().click(5);
    dialog.clickCloseBox();
    EXPECT_EQ(p.tools.CouleurBouton, 0);
    EXPECT_EQ(p.tools.TypeComposant, 1);
    EXPECT_EQ(dialog.options().selected(), 0);
}

TEST_F(PartKindDialogTest, DiscreteAndTrimmerKindsTakeEffectAtOnce)
{
    TypeTransistorDialog transistor(p);
    transistor.prepareShow();
    transistor.options().click(12);  // "LED 1206"
    // Option 12 gives kind 13 at once, and TypeComposantDiscret reports the same kind.
    EXPECT_EQ(p.tools.TypeComposant, 13);
    EXPECT_EQ(TypeComposantDiscret(p.dialogs), 13);
    transistor.options().click(14);
    EXPECT_EQ(p.tools.TypeComposant, 15);
    transistor.clickOk();

    TypeRajustDialog rajust(p);
    rajust.prepareShow();
    rajust.options().click(3);
    EXPECT_EQ(p.tools.TypeComposant, 23);
    EXPECT_EQ(TypeComposantAjustable(p.dialogs), 23);
    rajust.clickCloseBox();
    // The trimmer dialog's close box puts back the kind the transistor dialog left, 15, and its
    // own option 0.
    EXPECT_EQ(p.tools.TypeComposant, 15);
    EXPECT_EQ(p.dialogs.OptionTypeRajust, 0);
}

TEST_F(PartKindDialogTest, SubDPinCounts)
{
    SubDNbBDialog dialog(p);
    dialog.prepareShow();
    dialog.options().click(2);
    // Options 2 and 1 give 25 and 15 pins.
    EXPECT_EQ(p.tools.NbBrochesSubD, 25);
    dialog.options().click(1);
    EXPECT_EQ(p.tools.NbBrochesSubD, 15);
    dialog.clickOk();
    EXPECT_EQ(dialog.controlText("Frame3D1"), "Nombre de broches");
}

TEST_F(PartKindDialogTest, ConnectorFirstShowingTakesThePitchAndShowsMillimetres)
{
    // A French locale makes the millimetre text use a decimal comma.
    ScopedLocale comma{QLocale(QLocale::French, QLocale::France)};
    TypeConnecteurDialog dialog(p);
    ASSERT_EQ(p.tools.PasConnecteur, 10);
    dialog.prepareShow();
    EXPECT_EQ(dialog.barrePas().barValue(), 10);
    EXPECT_EQ(dialog.controlText("Panel3D1"), "2,54");
    // The rectangle kind is the pitch plus 8 (10 gives 18); the text is the pitch × 0.254 mm (10
    // gives 2,54).
    EXPECT_EQ(p.placement.TypeRect, 18);
    dialog.clickOk();

    struct Case {
        int v;
        int16_t pas, typeRect;
        const char* mm;
    };
    for (const Case c : {Case{5, 5, 13, "1,27"}, Case{100, 100, 108, "25,4"}, Case{20, 20, 28, "5,08"}}) {
        dialog.barrePas().setBarValue(c.v);
        EXPECT_EQ(p.tools.PasConnecteur, c.pas);
        EXPECT_EQ(p.placement.TypeRect, c.typeRect);
        EXPECT_EQ(dialog.controlText("Panel3D1"), c.mm);
    }
}

TEST_F(PartKindDialogTest, ConnectorShowingAgainKeepsTheBarAndSetsTheKind)
{
    TypeConnecteurDialog dialog(p);
    dialog.prepareShow();
    dialog.barrePas().setBarValue(15);
    dialog.clickOk();
    p.tools.PasConnecteur = 40;  // left there by a redraw
    p.placement.TypeRect = 4;    // heat-sink button
    dialog.prepareShow();
    // Showing again takes the pitch from the bar, 15, over the 40 left in the program, and sets
    // the kind to 23.
    EXPECT_EQ(p.tools.PasConnecteur, 15);
    EXPECT_EQ(p.placement.TypeRect, 23);
    dialog.clickCloseBox();
    // The close box puts back the values from before this showing, 40 and 4.
    EXPECT_EQ(p.tools.PasConnecteur, 40);
    EXPECT_EQ(p.placement.TypeRect, 4);
}

TEST_F(PartKindDialogTest, ConnectorPitchOutsideTheBarIsClamped)
{
    p.tools.PasConnecteur = 0;
    TypeConnecteurDialog dialog(p);
    dialog.prepareShow();
    // A pitch of 0 is clamped to the bar's lowest value, 5, which gives kind 13.
    EXPECT_EQ(p.tools.PasConnecteur, 5);
    EXPECT_EQ(p.placement.TypeRect, 13);
}

TEST_F(PartKindDialogTest, ConnectorBarIsLongEnoughToPickEachPitch)
{
    TypeConnecteurDialog dialog(p);
    dialog.adjustSize();
    // 96 pitches: at least two pixels of track each, arrows aside.
    EXPECT_GE(dialog.barrePas().width(), 2 * 96);
}

TEST_F(PartKindDialogTest, CaptionsOfTheLanguagePasses)
{
    TypeTransistorDialog transistor(p);
    transistor.retranslate(Langue::Anglais);
    EXPECT_EQ(transistor.windowTitle(), "Case type discrete component");
    EXPECT_EQ(transistor.controlText("Option3D1", 10), "5 pins");
    EXPECT_EQ(transistor.controlText("Option3D1", 0), "TO18");

    CouleurBoutDialog bouton(p);
    bouton.retranslate(Langue::Espagnol);
    EXPECT_EQ(bouton.controlText("Option1", 2), QString::fromUtf8("Botón azul"));
    // Spanish changes the option captions but leaves the window title in French.
    EXPECT_EQ(bouton.windowTitle(), "Couleur du bouton");

    Caption c{"TypeRajust", "Option3D1", 2, CaptionKind::Caption, "Ceramic"};
    TypeRajustDialog rajust(p);
    // A caption applies only when its form names this dialog; naming the "Taille" form is refused.
    EXPECT_TRUE(rajust.applyCaption(c));
    EXPECT_EQ(rajust.controlText("Option3D1", 2), "Ceramic");
    c.form = "Taille";
    EXPECT_FALSE(rajust.applyCaption(c));
}

}  // namespace
}  // namespace pelkor::test
