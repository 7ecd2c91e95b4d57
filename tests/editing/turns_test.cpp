/*
 * Tests that arrow keys turn the edited object and write the change at once. TurnTest hooks the
 * edit tool into the placement hooks, and each test selects an object with a click, then sends a
 * key. The cases cover a two-lead part whose pads follow it, an IC whose picture must come back
 * after a turn out and back, a text that takes the key's angle, and a round pad that does not
 * turn.
 */
#include "edit_fixture.h"

#include "editing/edit_tool.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class TurnTest : public EditTest {
protected:
    TurnTest() { LieOutilEdition(p.placement.hooks); }
};

TEST_F(TurnTest, ATwoLeadPartTurnsWithItsPadsAndIsWrittenAtOnce)
{
    Resistance(0, 0, OrientRight);
    Pastille(0, 0, 3);
    Pastille(45, 0, 3);
    // The click lands on the resistor body between its two pads, which selects the part rather
    // than a pad.
    Click(20, 1);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Composant);
    Key(CodesTouches::Haut);
    EXPECT_EQ(b.TabComp[1].orientation, OrientUp);
    // OrientationAvant keeps the orientation the part had before the key was pressed.
    EXPECT_EQ(p.edit.OrientationAvant, OrientRight);
    EXPECT_EQ(b.TabPastRondes[2].x, 0);
    // The second pad turns about the first: from (45, 0) it goes to (0, -45), and the edit frame's
    // top follows it.
    EXPECT_EQ(b.TabPastRondes[2].y, -45);
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.y1, -45);
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
    EXPECT_EQ(p.edit.ModificationEnCours, 0);
}

TEST_F(TurnTest, TurningThereAndBackGivesThePictureBack)
{
    IcPart ic;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 30;
    AppendRecord(b.TabDip, b.NbDip, ic);
    Click(10, -10);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::CircuitIntegre);
    const QImage avant = Snapshot();
    Key(CodesTouches::Bas);
    // Bas turns the IC and so changes the picture; Droite then restores it pixel for pixel, which
    // shows the turn leaves nothing behind.
    EXPECT_NE(Snapshot(), avant);
    EXPECT_EQ(b.TabDip[1].orientation, OrientDown);
    Key(CodesTouches::Droite);
    EXPECT_EQ(Snapshot(), avant);
    EXPECT_EQ(b.TabDip[1].orientation, OrientRight);
}

TEST_F(TurnTest, TextsTakeTheKeysAngleAndPadsDoNotTurn)
{
    BoardText t;
    t.x = -50;
    t.y = -50;
    t.size = 8;
    t.text = "VCC";
    t.font = "Arial";
    AppendRecord(b.TabTextes, b.NbTextes, t);
    Pastille(60, 60, 4);
    Click(-45, -46);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Texte);
    Key(CodesTouches::Haut);
    // A text keeps its position and only takes the key's angle, 90 for Haut.
    EXPECT_EQ(b.TabTextes[1].angle, 90);
    EXPECT_EQ(b.TabTextes[1].x, -50);

    Click(60, 60);  // leaves the text
    Click(60, 60);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::PastilleRonde);
    const QImage avant = Snapshot();
    Key(CodesTouches::Gauche);
    // A round pad has no orientation, so Gauche leaves the picture unchanged.
    EXPECT_EQ(Snapshot(), avant);
}

}  // namespace
}  // namespace pelkor::test
