/*
 * Tests of the edit tool, driven through the board picture's pointer and key handlers and through
 * the toolbar hooks it binds. They cover selecting the element under a click, walking overlapping
 * hits with Space, the status-bar text and tool values set for each element kind, ending an edit
 * from a component button, and the font button on an edited text. Each derived fixture adds one
 * layer. EditToolTest binds the edit tool's hooks. ToolbarBranchTest binds them again with the
 * screen and can replace the font dialog. TexteEtPastilleTest reframes the picture around a text
 * and a pad, and ApresChangementTest runs its tests once per way of changing the text's look.
 */
#include "edit_fixture.h"

#include "editing/edit_tool.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"
#include "placement/size_slider.h"
#include "program/text_state.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class EditToolTest : public EditTest {
protected:
    // Runs after the base constructor has set the start-up state, so every test starts with the
    // edit tool already bound into the placement hooks.
    EditToolTest() { LieOutilEdition(p.placement.hooks); }

    // A click that selects the element under (x, y): while another element
    // shows its handles, a first click away from it ends that edit.
    void Choisit(double x, double y)
    {
        // PoigneesCachees at 0 means handles are shown, as SelectGrabReleaseThenLeave checks after
        // its release. One extra click is then spent ending that edit; at 1 a single click
        // selects.
        if (p.edit.PoigneesCachees == 0)
            Click(x, y);
        Click(x, y);
    }
    void Space() { Image1KeyDown(b, p, screen, CodesTouches::Espace, 0); }

    // The kind and index of the element being edited; (0, 0) means no edit.
    std::pair<int, int> Edite() const { return {p.viewLinks.TypeEdition, p.viewLinks.IndexEdition}; }
    const std::string& Statut() const { return p.placement.StatusBar1[1]; }
};

using Elem = std::pair<int, int>;

// The pad lies far from (60, 60), so the press hits nothing while a text edit with a visible caret
// is under way.
TEST_F(EditToolTest, APressOnNothingSelectsNothingAndEndsATextEdit)
{
    Pastille(0, 0, 3);
    // Puts the tool into a text edit with a shown caret without selecting any text, so only the
    // press can end it.
    p.viewLinks.TypeEdition = K::Texte;
    image1.createCaret(1, 5);
    image1.showCaret();
    Click(60, 60);
    // Touches() reads the list from index 1, so a count of 1 means the list holds no hit.
    EXPECT_EQ(p.edit.NbTouches, 1);
    EXPECT_EQ(p.viewLinks.TypeEdition, 0);
    EXPECT_FALSE(image1.caret().visible);
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
}

TEST_F(EditToolTest, SelectGrabReleaseThenLeave)
{
    Pastille(0, 0, 4);
    Pastille(-60, -60, 4);
    p.placement.StatusBar1[1] = "avant";
    // (1, 1) lies inside the pad of radius 4 at the origin, not the one at (-60, -60).
    Click(1, 1);
    EXPECT_EQ(Edite(), (Elem{K::PastilleRonde, 1}));
    // The size slider takes the pad's radius, 4.
    EXPECT_EQ(p.placement.HScroll2, 4);
    // A round pad writes no status text, so the earlier text stays.
    EXPECT_EQ(Statut(), "avant");
    // The release showed the handles on the frame.
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
    // With radius 4 the frame's corner is (4, 4), where a handle is painted.
    EXPECT_EQ(At(4, 4), p.colours.CouleurVernis);
    // The pad is shown highlighted; the other pad in its normal look.
    EXPECT_EQ(At(-58, -60), p.colours.CouleurCuivre);

    // A press away from the element ends the edit and redraws the board.
    Click(60, 60);
    EXPECT_EQ(Edite(), (Elem{0, 0}));
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
    EXPECT_EQ(At(2, 2), p.colours.CouleurCuivre);
    // Records which kind of element the end of the edit redrew.
    EXPECT_EQ(p.edit.TypeRetrace, K::PastilleRonde);
}

// The three elements all cover (1, 1): the round pad, the square pad, and the track of width 2
// along y = 0.
TEST_F(EditToolTest, SpaceWalksThroughOverlappingHits)
{
    Pastille(0, 0, 3);
    PastilleCarree(0, 0, 3);
    Piste(-20, 0, 20, 0);
    Click(1, 1);
    EXPECT_EQ(Edite(), (Elem{K::PastilleRonde, 1}));
    Space();
    EXPECT_EQ(Edite(), (Elem{K::PastilleCarree, 1}));
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
    Space();
    EXPECT_EQ(Edite(), (Elem{K::Piste, 1}));
    Space();
    EXPECT_EQ(Edite(), (Elem{K::PastilleRonde, 1}));
    // After three Spaces on three hits, the walk wraps back to the first hit.
    EXPECT_EQ(p.edit.ToucheEdition, 1);
}

// With a single hit, Space ends the edit instead of walking to the same pad again.
TEST_F(EditToolTest, SpaceWithOneHitKeepsTheElementsNormalLook)
{
    Pastille(0, 0, 3);
    Click(1, 1);
    Hover(60, 60);
    Space();
    EXPECT_EQ(Edite(), (Elem{0, 0}));
    EXPECT_EQ(At(2, 0), p.colours.CouleurCuivre);
}

// Connections 1 to 3 chain through (-30, 0) and (0, 40); connection 4 shares no end with them.
// (-45, 1) lies on connection 1.
TEST_F(EditToolTest, SelectingAConnectionNumbersTheNetsAndShowsItsNet)
{
    Liaison(-60, 0, -30, 0);
    Liaison(-30, 0, 0, 40);
    Liaison(0, 40, 30, 40);
    Liaison(50, -50, 60, -50);
    Click(-45, 1);
    EXPECT_EQ(Edite(), (Elem{K::Liaison, 1}));
    const int16_t net = b.TabLiaisons[1].net;
    EXPECT_EQ(b.TabLiaisons[2].net, net);
    EXPECT_EQ(b.TabLiaisons[3].net, net);
    EXPECT_NE(b.TabLiaisons[4].net, net);
    // (15, 40) is the middle of connection 3, checked for the colour of the selected net.
    EXPECT_EQ(At(15, 40), VbColor(0x8080FF));
}

TEST_F(EditToolTest, StatusTextsAndToolValuesPerKind)
{
    // All six elements lie apart, so each Choisit hits only one of them.
    Resistance(-100, -100, OrientRight);
    Piste(-100, -50, -60, -50, 2);
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 50, 20, OrientRight, 18});
    AppendRecord(b.TabCercles, b.NbCercles, Circle{60, 60, 12, CircleSilkscreen});
    IcPart ic;
    ic.x = -100;
    ic.y = 80;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 40;
    AppendRecord(b.TabDip, b.NbDip, ic);
    PastilleCarree(100, -100, 1);

    Choisit(-80, -99);
    EXPECT_EQ(Edite(), (Elem{K::Composant, 1}));
    // 40 units read as 10.16 mm and 5 as 1.27 mm, that is 0.254 mm per unit.
    EXPECT_EQ(Statut(), "Largeur Composant=40 (10.16mm)  Hauteur=5 (1.27mm)");
    // The frame ends 45 to the right of the part's x = -100.
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x2, -55);
    Choisit(-80, -49);
    EXPECT_EQ(Statut(), "Largeur piste=2");
    EXPECT_EQ(p.placement.HScroll2, 2);
    Choisit(25, 10);
    // A 50 x 20 rectangle with pitch 10 has inner points at x = 10, 20, 30, 40 and y = 10: one row
    // of 4 columns, 4 points.
    EXPECT_EQ(Statut(), "Nb rangée(s)= 1   Nb Colonne(s)= 4   NbPoints= 4");
    EXPECT_EQ(p.placement.TypeRect, 8);
    EXPECT_EQ(p.tools.PasConnecteur, 10);
    Choisit(60, 61);
    EXPECT_EQ(Statut(), "Diamètre = 12 (3.05mm)");
    Choisit(-90, 70);
    EXPECT_EQ(Edite(), (Elem{K::CircuitIntegre, 1}));
    EXPECT_EQ(Statut(), "Nombre de broches= 8");
    // The IC's row spacing of 40 becomes the DIL width.
    EXPECT_DOUBLE_EQ(p.placement.LargeurDIL, 40);
    // A square pad of half side 1 is framed and slid as half side 3.
    Choisit(100, -100);
    EXPECT_EQ(Edite(), (Elem{K::PastilleCarree, 1}));
    // Half side 3 from x = 100 puts the frame's right edge at 103.
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x2, 103);
    EXPECT_EQ(p.placement.HScroll2, 3);
    // Only the frame and slider use 3; the stored half side stays 1.
    EXPECT_EQ(b.TabPastCarrees[1].halfSide, 1);
}

TEST_F(EditToolTest, SelectingATextMakesItTheTextToolsText)
{
    BoardText t;
    t.x = -50;
    t.y = -50;
    t.size = 8;
    t.text = "VCC";
    t.font = "Arial";
    t.bold = -1;
    AppendRecord(b.TabTextes, b.NbTextes, t);
    Click(-45, -46);
    EXPECT_EQ(Edite(), (Elem{K::Texte, 1}));
    // The selected text's string, size and bold flag are copied into the text tool's state.
    EXPECT_EQ(p.viewLinks.TexteSaisi, "VCC");
    EXPECT_EQ(p.tools.TailleTexte, 8);
    EXPECT_EQ(p.viewLinks.GrasImageTexte, -1);
    EXPECT_EQ(p.tools.TexteAffiche, 1);
    EXPECT_GT(p.viewLinks.CadreEdition.x2, -50);
    EXPECT_TRUE(image1.caret().visible);
}

class ToolbarBranchTest : public EditToolTest {
protected:
    // Binds the hooks a second time, this time passing the screen as well.
    ToolbarBranchTest() { LieOutilEdition(p.placement.hooks, screen); }

    void Texte(int32_t x, int32_t y)
    {
        BoardText t;
        t.x = x;
        t.y = y;
        t.size = 8;
        t.text = "VCC";
        t.font = "Arial";
        t.bold = -1;
        AppendRecord(b.TabTextes, b.NbTextes, t);
    }
    // The font dialog answers `choix`, or is cancelled.
    void Dialogue(const PoliceDialogue& choix, bool ok = true)
    {
        // The lambda copies choix and ok. It writes choix into the dialog only on OK and returns
        // ok as the dialog's result.
        p.text.hooks.MontreDialoguePolice = [choix, ok](PoliceDialogue& d) {
            if (ok)
                d = choix;
            return ok;
        };
    }
};

TEST_F(ToolbarBranchTest, AComponentButtonEndsAnEditWhoseHandlesAreShown)
{
    Pastille(0, 0, 4);
    Click(1, 1);
    ASSERT_EQ(p.edit.PoigneesCachees, 0);
    p.placement.hooks.FinEditionBarre(b, p);
    // With handles shown, the button ends the edit and clears the tool to 0.
    EXPECT_EQ(p.tools.Outil, 0);
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
    // Handles gone, the pad back in its normal look.
    EXPECT_EQ(At(2, 2), p.colours.CouleurCuivre);
    EXPECT_NE(At(4, 4), p.colours.CouleurVernis);

    // Nothing shown: the button is left to choose its tool.
    p.tools.Outil = kOutilEdition;
    // With no handles shown, the hook leaves the tool as the test set it.
    p.placement.hooks.FinEditionBarre(b, p);
    EXPECT_EQ(p.tools.Outil, kOutilEdition);
}

TEST_F(ToolbarBranchTest, TheFontButtonGivesTheEditedTextItsFontAtOnce)
{
    Texte(-50, -50);
    Click(-45, -46);
    ASSERT_EQ(Edite(), (Elem{K::Texte, 1}));
    const double largeurAvant = p.viewLinks.CadreEdition.x2 - p.viewLinks.CadreEdition.x1;
    PoliceDialogue choix;
    choix.FontName = "";   // keeps the text's own font
    choix.FontSize = 16;
    choix.FontBold = false;
    choix.FontItalic = true;
    Dialogue(choix);
    EXPECT_TRUE(p.placement.hooks.PoliceEdition(b, p));
    const BoardText& t = b.TabTextes[1];
    EXPECT_EQ(t.font, "Arial");
    EXPECT_EQ(t.size, 16);
    // Flags are stored as 0 or -1: false gives 0 and true gives -1.
    EXPECT_EQ(t.bold, 0);
    EXPECT_EQ(t.italic, -1);
    EXPECT_EQ(t.x, -50);
    EXPECT_EQ(t.y, -50);
    EXPECT_EQ(t.text, "VCC");
    // The edit goes on with the text: the frame follows the larger text and
    // the handles come back on it.
    EXPECT_EQ(p.viewLinks.TexteSaisi, "VCC");
    EXPECT_EQ(p.tools.TailleTexte, 16);
    // At size 16 the frame is wider than at size 8.
    EXPECT_GT(p.viewLinks.CadreEdition.x2 - p.viewLinks.CadreEdition.x1, largeurAvant);
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
    EXPECT_EQ(p.tools.Outil, kOutilEdition);
}

TEST_F(ToolbarBranchTest, TheFontButtonLeavesTheTextAloneWhenCancelledOrNotEditingAText)
{
    Texte(-50, -50);
    Click(-45, -46);
    PoliceDialogue choix;
    choix.FontName = "Courier New";
    choix.FontSize = 0;  // not positive: the text's own size
    Dialogue(choix, false);
    // A cancelled dialog still returns true, but the text is left alone.
    EXPECT_TRUE(p.placement.hooks.PoliceEdition(b, p));
    EXPECT_EQ(b.TabTextes[1].font, "Arial");
    EXPECT_EQ(b.TabTextes[1].size, 8);

    Dialogue(choix);
    EXPECT_TRUE(p.placement.hooks.PoliceEdition(b, p));
    EXPECT_EQ(b.TabTextes[1].font, "Courier New");
    // An OK with size 0 takes the new font name and keeps size 8.
    EXPECT_EQ(b.TabTextes[1].size, 8);

    // With a pad edited, the button is the text tool's own.
    Pastille(60, 60, 4);
    // Choisit is needed because the text's handles are still shown.
    Choisit(61, 61);
    ASSERT_EQ(Edite(), (Elem{K::PastilleRonde, 1}));
    // The hook returns false when a pad is edited, and again with no tool.
    EXPECT_FALSE(p.placement.hooks.PoliceEdition(b, p));
    p.tools.Outil = 0;
    EXPECT_FALSE(p.placement.hooks.PoliceEdition(b, p));
}

TEST_F(ToolbarBranchTest, TheFontDialogStartsOnTheEditedTextsOwnFontSoOkKeepsIt)
{
    const std::vector<BoardText> textes = {{-50, -50, 20, 0, 0, 0, "ABC", "Arial"},
                                           {-50, 40, 12.5f, -1, -1, 0, "R1", "Courier New"}};
    for (const BoardText& t : textes)
        AppendRecord(b.TabTextes, b.NbTextes, t);
    for (int32_t i = 1; i <= 2; ++i) {
        const BoardText& t = textes[size_t(i - 1)];
        SCOPED_TRACE(t.text);
        // Choisit ends the previous round's edit before selecting the next text.
        Choisit(t.x + 5, t.y + 5);
        ASSERT_EQ(Edite(), (Elem{K::Texte, i}));
        PoliceDialogue montre;
        // The lambda records by reference what the dialog was shown with.
        p.text.hooks.MontreDialoguePolice = [&montre](PoliceDialogue& d) {
            montre = d;
            return true;  // OK without a change
        };
        EXPECT_TRUE(p.placement.hooks.PoliceEdition(b, p));
        EXPECT_EQ(montre.FontName, t.font);
        EXPECT_EQ(montre.FontSize, t.size);
        EXPECT_EQ(montre.FontBold, t.bold != 0);
        EXPECT_EQ(montre.FontItalic, t.italic != 0);
        const BoardText& apres = b.TabTextes[size_t(i)];
        EXPECT_EQ(apres.font, t.font);
        EXPECT_EQ(apres.size, t.size);
        EXPECT_EQ(apres.bold, t.bold);
        EXPECT_EQ(apres.italic, t.italic);
        EXPECT_EQ(apres.x, t.x);
        EXPECT_EQ(apres.y, t.y);
    }
}

// Grid 10, zoom 1: the text "ABC" (Arial 20) at (170,-250) and a round pad
// at (250,-100), on a picture that shows both.
class TexteEtPastilleTest : public ToolbarBranchTest {
protected:
    TexteEtPastilleTest()
    {
        // Taking (-20, -300) as the top-left board point, the picture reaches x = 320 and y = 260.
        // The text, the pad and the bare point (0, 230) therefore all fall inside it.
        image1.resize(340, 560);
        image1.setZoomScale(1, -20, -300);
        p.view.OrigineVueX = 20;
        p.view.OrigineVueY = 300;
        p.view.PasGrille = 10;
        AppendRecord(b.TabTextes, b.NbTextes, BoardText{170, -250, 20, 0, 0, 0, "ABC", "Arial"});
        Pastille(250, -100, 5);
    }
    void Glisse(double x1, double y1, double x2, double y2)
    {
        Hover(x1, y1);
        Press(x1, y1);
        // A middle step makes the drag pass through two moves before the release.
        Image1MouseMove(b, p, screen, BoutonsSouris::Gauche, 0, (x1 + x2) / 2, (y1 + y2) / 2);
        Image1MouseMove(b, p, screen, BoutonsSouris::Gauche, 0, x2, y2);
        Release(x2, y2);
    }
    // A click on bare board, then the pad dragged by its centre.
    void QuitteEtGlissePastille()
    {
        // (0, 230) is bare board, so this click ends any edit.
        Click(0, 230);
        Glisse(250, -100, 270, -100);
        EXPECT_EQ(Edite(), (Elem{K::PastilleRonde, 1}));
        // The pad moves 20 right, from 250 to 270.
        EXPECT_EQ(b.TabPastRondes[1].x, 270);
        EXPECT_EQ(b.TabPastRondes[1].y, -100);
    }
};

TEST_F(TexteEtPastilleTest, AfterSpaceOnALoneTextAPressAwayLeavesTheNextPressSelecting)
{
    Click(175, -240);
    ASSERT_EQ(Edite(), (Elem{K::Texte, 1}));
    Space();  // one hit: the handles go down, the text keeps its normal look
    QuitteEtGlissePastille();
}

TEST_F(TexteEtPastilleTest, ANewFontShowsAtOnceAndTheTextDragsAwayWithoutTraces)
{
    Click(175, -240);
    // An empty font name keeps Arial; only the size changes, to 30.
    Dialogue(PoliceDialogue{"", 30, false, false});
    EXPECT_TRUE(p.placement.hooks.PoliceEdition(b, p));
    Glisse(175, -240, 195, -200);
    // The drag is (+20, +40), so the text goes from (170, -250) to (190, -210).
    EXPECT_EQ(b.TabTextes[1].x, 190);
    EXPECT_EQ(b.TabTextes[1].y, -210);
    EXPECT_EQ(b.TabTextes[1].size, 30);
    // Where the text was, in either font, the board is bare again.
    int traces = 0;
    // This box covers where the text stood at size 20 and at size 30; any pixel that is not white
    // there counts.
    for (int x = 160; x <= 260; ++x)
        for (int y = -255; y <= -216; ++y)
            traces += At(x, y) != kWhite;
    EXPECT_EQ(traces, 0);
}

// How the look of an edited text is changed from outside the picture: the
// font button with its dialog closed by OK (no change made) or by Escape,
// or an arrow of the size slider.
enum class Changement { PoliceOk, PoliceEchap, FlecheCurseur };

// Each test runs once for every Changement value.
class ApresChangementTest : public TexteEtPastilleTest, public ::testing::WithParamInterface<Changement> {
protected:
    void Change()
    {
        switch (GetParam()) {
        case Changement::PoliceOk:
        case Changement::PoliceEchap: {
            const bool ok = GetParam() == Changement::PoliceOk;
            // The dialog leaves d untouched and answers OK or cancel.
            p.text.hooks.MontreDialoguePolice = [ok](PoliceDialogue&) { return ok; };
            EXPECT_TRUE(p.placement.hooks.PoliceEdition(b, p));
            break;
        }
        case Changement::FlecheCurseur:
            // Raises the slider by one step, as its arrow does.
            HScroll2Change(b, p, screen, p.placement.HScroll2 + 1);
            break;
        }
    }
};

// Gives each instantiation a readable suffix.
std::string NomChangement(const ::testing::TestParamInfo<Changement>& info)
{
    switch (info.param) {
    case Changement::PoliceOk: return "FontOk";
    case Changement::PoliceEchap: return "FontEscape";
    case Changement::FlecheCurseur: return "SliderArrow";
    }
    return "";
}

TEST_P(ApresChangementTest, APressAwayEndsTheEditAndTheNextPressSelectsAndDrags)
{
    Click(175, -240);
    ASSERT_EQ(Edite(), (Elem{K::Texte, 1}));
    Change();
    QuitteEtGlissePastille();
}

TEST_P(ApresChangementTest, TheEditGoesOnWithItsHandlesWhereverThePointerWas)
{
    Click(175, -240);
    // The hover happens before the change, so the change is made with the pointer on bare board.
    Hover(0, 230);  // the pointer leaves for the toolbar over bare board
    Change();
    ASSERT_EQ(Edite(), (Elem{K::Texte, 1}));
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
    const RectangleReel c = p.viewLinks.CadreEdition;
    // A handle is painted at the frame's far corner.
    EXPECT_EQ(At(c.x2, c.y2), p.colours.CouleurVernis);

    // The move zone still grabs the text.
    Glisse(175, -240, 195, -230);
    EXPECT_EQ(Edite(), (Elem{K::Texte, 1}));
    EXPECT_EQ(b.TabTextes[1].x, 190);
    EXPECT_EQ(b.TabTextes[1].y, -240);
    EXPECT_EQ(b.TabTextes[1].text, "ABC");
}

INSTANTIATE_TEST_SUITE_P(FontButtonAndSlider, ApresChangementTest,
                         ::testing::Values(Changement::PoliceOk, Changement::PoliceEchap,
                                           Changement::FlecheCurseur),
                         NomChangement);

}  // namespace
}  // namespace pelkor::test
