/*
 * Tests the three toolbars' handlers directly on a ContextFixture, without a window. Each left
 * click goes through the Click helper: it first records the press in that toolbar's pressed-state
 * array, then calls the toolbar's ClicBarre handler. The effects on tool, zoom, status text and
 * view are then read from the fixture's Program and its counters of grid redraws, board redraws,
 * 3D draws and dialogs shown. Right-clicks go straight to MouseDownBarre2 and MouseDownBarre3.
 */
#include <gtest/gtest.h>

#include "app/toolbars.h"
#include "context_fixture.h"
#include "program/language.h"

namespace pelkor {
namespace {

using test::ContextFixture;

// Any toolbar number other than 1 or 2 is taken as Toolbar3. The pressed state is updated before
// the handler runs, and the handler sees that updated state.
void Click(ContextFixture& f, int toolbar, int index)
{
    ToolbarPressed& pressed = toolbar == 1 ? f.p.app.Barre1 : toolbar == 2 ? f.p.app.Barre2 : f.p.app.Barre3;
    const auto buttons = toolbar == 1 ? ToolBar1Buttons() : toolbar == 2 ? Toolbar2Buttons() : Toolbar3Buttons();
    PresseBouton(pressed, buttons, index);
    if (toolbar == 1)
        ClicBarre1(f.ctx, index);
    else if (toolbar == 2)
        ClicBarre2(f.ctx, index);
    else
        ClicBarre3(f.ctx, index);
}

TEST(Toolbars, ButtonCountsStylesAndSeparators)
{
    auto count = [](std::span<const ToolbarButton> b, ButtonStyle s) {
        return std::count_if(b.begin(), b.end(), [s](const ToolbarButton& x) { return x.style == s; });
    };
    // Toolbar3 has 3 separators and 12 group buttons, which leaves 4 of its 19 in another style,
    // such as the check button 14.
    EXPECT_EQ(ToolBar1Buttons().size(), 19u);
    EXPECT_EQ(Toolbar2Buttons().size(), 15u);
    EXPECT_EQ(Toolbar3Buttons().size(), 19u);
    EXPECT_EQ(count(ToolBar1Buttons(), ButtonStyle::Separator), 5);
    EXPECT_EQ(count(Toolbar2Buttons(), ButtonStyle::Group), 15);
    EXPECT_EQ(count(Toolbar3Buttons(), ButtonStyle::Separator), 3);
    EXPECT_EQ(count(Toolbar3Buttons(), ButtonStyle::Group), 12);
    EXPECT_EQ(FindButton(Toolbar3Buttons(), 14)->style, ButtonStyle::Check);
    EXPECT_EQ(FindButton(ToolBar1Buttons(), 19)->helpContext, 0);
}

TEST(Toolbars, ZoomStepsThroughHalfOneToFiveAndBack)
{
    ContextFixture f;
    std::vector<double> seen;
    std::vector<std::string> texts;
    // Starting at 0.5, six zoom-in clicks give 1, 2, 3, 4, 5 and then 5 again at the cap. Six
    // zoom-out clicks walk back through 4, 3, 2, 1 and 0.5, then stay at 0.5, which is shown as
    // 1/2.
    f.p.view.Zoom = 0.5;
    for (int i = 0; i < 6; ++i) {
        Click(f, 1, 16);
        seen.push_back(f.p.view.Zoom);
        texts.push_back(f.p.app.Text1);
    }
    EXPECT_EQ(seen, (std::vector<double>{1, 2, 3, 4, 5, 5}));
    EXPECT_EQ(texts.back(), "5");
    for (int i = 0; i < 6; ++i)
        Click(f, 1, 17);
    EXPECT_EQ(f.p.view.Zoom, 0.5);
    EXPECT_EQ(f.p.app.Text1, "1/2");
    EXPECT_DOUBLE_EQ(f.p.edit.TailleRepere, 4.0);
    EXPECT_EQ(f.grille, 12) << "every zoom click redraws the grid";

    // A zoom of 6 from the settings stays on zoom in, becomes 5 on zoom out.
    EXPECT_EQ(ZoomAvant(6), 6);
    EXPECT_EQ(ZoomArriere(6), 5);
}

TEST(Toolbars, ZoomKeepsTheToolEveryOtherTopButtonClearsIt)
{
    // Each listed ToolBar1 button clears a previous tool. Buttons 5, 6 and 10 set tools 16, 17 and
    // 18 instead.
    for (int index : {1, 2, 3, 7, 9, 11, 13, 14, 19}) {
        ContextFixture f;
        f.p.tools.Outil = 3;
        Click(f, 1, index);
        EXPECT_EQ(f.p.tools.Outil, 0) << "button " << index;
    }
    struct Tool {
        int index;
        int16_t outil;
    };
    for (Tool t : {Tool{5, 16}, Tool{6, 17}, Tool{10, 18}}) {
        ContextFixture f;
        f.p.tools.Outil = 3;
        Click(f, 1, t.index);
        EXPECT_EQ(f.p.tools.Outil, t.outil) << "button " << t.index;
    }
    ContextFixture f;
    Click(f, 3, 3);  // track tool, button 3 of Toolbar3 pressed
    Click(f, 1, 6);  // edit tool pressed
    Click(f, 1, 16);
    EXPECT_EQ(f.p.tools.Outil, 17) << "zoom keeps the tool";
    EXPECT_FALSE(f.p.app.Barre1[6]) << "but lets the edit button up";
    EXPECT_EQ(f.p.window.DernierBoutonBarre1, 16);
}

TEST(Toolbars, OneToolButtonPressedAcrossTheThreeToolbars)
{
    ContextFixture f;
    Click(f, 3, 1);
    EXPECT_TRUE(f.p.app.Barre3[1]);
    Click(f, 2, 4);
    EXPECT_FALSE(f.p.app.Barre3[1]);
    EXPECT_TRUE(f.p.app.Barre2[4]);
    EXPECT_EQ(f.p.app.DernierBoutonBarre3, 1) << "the variable keeps the button released";
    Click(f, 1, 5);
    EXPECT_FALSE(f.p.app.Barre2[4]);
    EXPECT_TRUE(f.p.app.Barre1[5]);
    EXPECT_EQ(f.p.tools.Outil, 16);
    Click(f, 1, 5);
    EXPECT_FALSE(f.p.app.Barre1[5]) << "a second click lets the zone button up";
    EXPECT_EQ(f.p.tools.Outil, 16) << "but sets its tool again";
}

TEST(Toolbars, RightClickOpensTheDialogOfTheLastButtonOfThatToolbar)
{
    ContextFixture f;
    Click(f, 2, 11);  // lying heat sink
    Click(f, 3, 2);   // square pads, on the other toolbar
    const int before = f.retrace;
    // A button argument of 2 is the right button and 1 the left. Each handler uses the last button
    // pressed on its own toolbar. Toolbar2 therefore answers for its heat sink 11, even though
    // square pads were clicked later on Toolbar3.
    MouseDownBarre2(f.ctx, 2);
    EXPECT_TRUE(f.dialogues.empty()) << "no dialog after a heat-sink button";
    EXPECT_EQ(f.retrace, before + 1) << "the board is redrawn all the same";
    MouseDownBarre3(f.ctx, 2);
    EXPECT_EQ(f.dialogues, (std::vector<std::string>{"Taille"}));
    MouseDownBarre3(f.ctx, 1);
    EXPECT_EQ(f.dialogues.size(), 1u) << "the left button does nothing";

    // Toolbar2 button 13 has the SubDNbB dialog. Toolbar3 button 14 has none, so the last entry
    // stays.
    Click(f, 2, 13);
    MouseDownBarre2(f.ctx, 2);
    EXPECT_EQ(f.dialogues.back(), "SubDNbB");
    Click(f, 3, 14);
    MouseDownBarre3(f.ctx, 2);
    EXPECT_EQ(f.dialogues.back(), "SubDNbB") << "no dialog after the connection button";
}

TEST(Toolbars, DrawingToolsSetToolAndStatusText)
{
    struct Case {
        int button;
        int16_t outil;
        int slot;
    };
    // Buttons 1 to 9 set the tool of the same number and status slot 49 plus the button. Buttons
    // 10 to 12 set tools 11 to 13 and slot 50 plus the button. Button 14 sets tool 10 with slot
    // 59.
    for (Case c : {Case{1, 1, 50}, Case{2, 2, 51}, Case{3, 3, 52}, Case{6, 6, 55}, Case{9, 9, 58},
                   Case{10, 11, 60}, Case{11, 12, 61}, Case{12, 13, 62}, Case{14, 10, 59}}) {
        ContextFixture f;
        Click(f, 3, c.button);
        EXPECT_EQ(f.p.tools.Outil, c.outil) << c.button;
        EXPECT_EQ(f.p.placement.StatusBar1[1], f.p.language.Texte[static_cast<size_t>(c.slot)]) << c.button;
        EXPECT_EQ(f.p.placement.CurseurImpose, 1);
    }
    ContextFixture f;
    f.p.tools.Outil = 7;
    Click(f, 3, 15);  // router, cancelled (no dialog bound: not OK)
    EXPECT_EQ(f.p.tools.Outil, 7);
    EXPECT_EQ(f.p.placement.StatusBar1[1], f.p.language.Texte[63]);
    // Button 18 switches to the pseudo-3D view (Vue3D -1) and draws it once.
    Click(f, 3, 18);
    EXPECT_EQ(f.p.view.Vue3D, -1);
    EXPECT_EQ(f.trace3d, 1);
    Click(f, 1, 6);
    EXPECT_EQ(f.p.view.Vue3D, 0) << "the edit tool leaves the pseudo-3D view";
}

TEST(Toolbars, PadAndTrackPresetsFillTheSizeControls)
{
    ContextFixture f;
    int changes = 0;
    // The two command hooks record what the handlers send: the number of slider-change calls, and
    // each size control's text, or its number as text when the text is empty.
    f.ctx.commands.ChangeHScroll2 = [&] { ++changes; };
    std::map<std::string, std::string> taille;
    f.ctx.commands.PresetTaille = [&](std::string_view control, std::string_view text, int value) {
        taille[std::string(control)] = text.empty() ? std::to_string(value) : std::string(text);
    };
    f.p.tools.TaillePast = 5;
    // The pad preset overrides the TaillePast of 5 set above and writes the slider once, which
    // runs its change handler a single time.
    Click(f, 3, 1);
    EXPECT_EQ(f.p.placement.HScroll2, 4);
    EXPECT_EQ(taille["Texte1"], " 2.54");
    EXPECT_EQ(changes, 1) << "writing the slider runs its change handler";
    Click(f, 3, 3);
    EXPECT_EQ(f.p.placement.HScroll2, 2);
    EXPECT_EQ(taille["Texte1"], " .508");

    Click(f, 2, 3);  // resistor, through-hole
    EXPECT_EQ(f.p.placement.TailleComp, 0);
    EXPECT_EQ(taille["DefilementH1"], "40");
    EXPECT_EQ(f.p.placement.CurseurImpose, 0);
    f.p.dialogs.OptionCMS = 4;  // "CMS 1812"
    Click(f, 2, 3);
    EXPECT_EQ(f.p.placement.TailleComp, 8);
    Click(f, 2, 14);
    EXPECT_EQ(f.p.placement.TypeCompR, 2);
    EXPECT_EQ(f.p.placement.StatusBar1[1], f.p.language.Texte[83]);
    // Transistor option 14 gives TypeComposant 15, one above the option, together with the imposed
    // cursor.
    f.p.dialogs.OptionTypeTransistor = 14;
    Click(f, 2, 2);
    EXPECT_EQ(f.p.tools.TypeComposant, 15);
    EXPECT_EQ(f.p.placement.CurseurImpose, 1);
}

}  // namespace
}  // namespace pelkor
