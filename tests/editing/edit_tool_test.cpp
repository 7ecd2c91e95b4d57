#include "edit_fixture.h"

#include "editing/edit_tool.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"
#include "program/text_state.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class EditToolTest : public EditTest {
protected:
    EditToolTest() { LieOutilEdition(p.placement.hooks); }

    void Press(double x, double y) { Image1MouseDown(b, p, screen, BoutonsSouris::Gauche, 0, x, y); }
    void Release(double x, double y) { Image1MouseUp(b, p, screen, BoutonsSouris::Gauche, 0, x, y); }
    void Hover(double x, double y) { Image1MouseMove(b, p, screen, 0, 0, x, y); }
    void Click(double x, double y)
    {
        Hover(x, y);
        Press(x, y);
        Release(x, y);
    }
    // A click that selects the element under (x, y): while another element
    // shows its handles, a first click away from it ends that edit.
    void Choisit(double x, double y)
    {
        if (p.edit.PoigneesCachees == 0)
            Click(x, y);
        Click(x, y);
    }
    void Space() { Image1KeyDown(b, p, screen, CodesTouches::Espace, 0); }

    std::pair<int, int> Edite() const { return {p.viewLinks.TypeEdition, p.viewLinks.IndexEdition}; }
    const std::string& Statut() const { return p.placement.StatusBar1[1]; }
};

using Elem = std::pair<int, int>;

TEST_F(EditToolTest, APressOnNothingSelectsNothingAndEndsATextEdit)
{
    Pastille(0, 0, 3);
    p.viewLinks.TypeEdition = K::Texte;
    image1.createCaret(1, 5);
    image1.showCaret();
    Click(60, 60);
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
    Click(1, 1);
    EXPECT_EQ(Edite(), (Elem{K::PastilleRonde, 1}));
    EXPECT_EQ(p.placement.HScroll2, 4);
    EXPECT_EQ(Statut(), "avant");
    // The release showed the handles on the frame.
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
    EXPECT_EQ(At(4, 4), p.colours.CouleurVernis);
    // The pad is shown highlighted; the other pad in its normal look.
    EXPECT_EQ(At(-58, -60), p.colours.CouleurCuivre);

    // A press away from the element ends the edit and redraws the board.
    Click(60, 60);
    EXPECT_EQ(Edite(), (Elem{0, 0}));
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
    EXPECT_EQ(At(2, 2), p.colours.CouleurCuivre);
    EXPECT_EQ(p.edit.TypeRetrace, K::PastilleRonde);
}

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
    EXPECT_EQ(p.edit.ToucheEdition, 1);
}

TEST_F(EditToolTest, SpaceWithOneHitKeepsTheElementsNormalLook)
{
    Pastille(0, 0, 3);
    Click(1, 1);
    Hover(60, 60);
    Space();
    EXPECT_EQ(Edite(), (Elem{0, 0}));
    EXPECT_EQ(At(2, 0), p.colours.CouleurCuivre);
}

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
    EXPECT_EQ(At(15, 40), VbColor(0x8080FF));
}

TEST_F(EditToolTest, StatusTextsAndToolValuesPerKind)
{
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
    EXPECT_EQ(Statut(), "Largeur Composant=40 (10.16mm)  Hauteur=5 (1.27mm)");
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x2, -55);
    Choisit(-80, -49);
    EXPECT_EQ(Statut(), "Largeur piste=2");
    EXPECT_EQ(p.placement.HScroll2, 2);
    Choisit(25, 10);
    EXPECT_EQ(Statut(), "Nb rangée(s)= 1   Nb Colonne(s)= 4   NbPoints= 4");
    EXPECT_EQ(p.placement.TypeRect, 8);
    EXPECT_EQ(p.tools.PasConnecteur, 10);
    Choisit(60, 61);
    EXPECT_EQ(Statut(), "Diamètre = 12 (3.05mm)");
    Choisit(-90, 70);
    EXPECT_EQ(Edite(), (Elem{K::CircuitIntegre, 1}));
    EXPECT_EQ(Statut(), "Nombre de broches= 8");
    EXPECT_DOUBLE_EQ(p.placement.LargeurDIL, 40);
    // A square pad of half side 1 is framed and slid as half side 3.
    Choisit(100, -100);
    EXPECT_EQ(Edite(), (Elem{K::PastilleCarree, 1}));
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x2, 103);
    EXPECT_EQ(p.placement.HScroll2, 3);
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
    EXPECT_EQ(p.viewLinks.TexteSaisi, "VCC");
    EXPECT_EQ(p.tools.TailleTexte, 8);
    EXPECT_EQ(p.viewLinks.GrasImageTexte, -1);
    EXPECT_EQ(p.tools.TexteAffiche, 1);
    EXPECT_GT(p.viewLinks.CadreEdition.x2, -50);
    EXPECT_TRUE(image1.caret().visible);
}

class ToolbarBranchTest : public EditToolTest {
protected:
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
    EXPECT_EQ(p.tools.Outil, 0);
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
    // Handles gone, the pad back in its normal look.
    EXPECT_EQ(At(2, 2), p.colours.CouleurCuivre);
    EXPECT_NE(At(4, 4), p.colours.CouleurVernis);

    // Nothing shown: the button is left to choose its tool.
    p.tools.Outil = kOutilEdition;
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
    EXPECT_EQ(t.bold, 0);
    EXPECT_EQ(t.italic, -1);
    EXPECT_EQ(t.x, -50);
    EXPECT_EQ(t.y, -50);
    EXPECT_EQ(t.text, "VCC");
    EXPECT_TRUE(p.viewLinks.TexteSaisi.empty());
    // The frame follows the larger text; the handles stay down.
    EXPECT_GT(p.viewLinks.CadreEdition.x2 - p.viewLinks.CadreEdition.x1, largeurAvant);
    EXPECT_EQ(p.edit.PoigneesCachees, 1);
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
    EXPECT_TRUE(p.placement.hooks.PoliceEdition(b, p));
    EXPECT_EQ(b.TabTextes[1].font, "Arial");
    EXPECT_EQ(b.TabTextes[1].size, 8);

    Dialogue(choix);
    EXPECT_TRUE(p.placement.hooks.PoliceEdition(b, p));
    EXPECT_EQ(b.TabTextes[1].font, "Courier New");
    EXPECT_EQ(b.TabTextes[1].size, 8);

    // With a pad edited, the button is the text tool's own.
    Pastille(60, 60, 4);
    Choisit(61, 61);
    ASSERT_EQ(Edite(), (Elem{K::PastilleRonde, 1}));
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
        Choisit(t.x + 5, t.y + 5);
        ASSERT_EQ(Edite(), (Elem{K::Texte, i}));
        PoliceDialogue montre;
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

}  // namespace
}  // namespace pelkor::test
