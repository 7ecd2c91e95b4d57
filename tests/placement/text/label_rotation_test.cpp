/*
 * Tests the label-rotation routines. Each routine reads the part at IndexEdition in its own table
 * and follows the part's linkedLabel to a live text. It then moves that text around the part
 * anchor to the side that OrientationEdit gives, and sets both the text's angle and the tool angle
 * AngleTexte. Links that name no live text, and edit indexes outside the table, change nothing.
 */
#include "placement/text/label_rotation.h"

#include <gtest/gtest.h>

#include "document/compaction.h"
#include "text_test_support.h"

namespace pelkor {
namespace {

using test::Ajoute;
using test::Texte;

// Every part sits here, so the expected text positions are offsets from this point.
constexpr int32_t Px = 300, Py = 200;

class Etiquette : public ::testing::Test {
protected:
    Board b;
    Program p = test::ProgrammeDemarre();

    int32_t CI(int16_t lien)
    {
        IcPart c;
        c.x = Px, c.y = Py, c.pins = 8, c.orientation = OrientRight, c.linkedLabel = lien;
        return AppendRecord(b.TabDip, b.NbDip, c);
    }
    int32_t Trans(int16_t lien)
    {
        DiscretePart c;
        c.x = Px, c.y = Py, c.kind = 2, c.orientation = OrientRight, c.linkedLabel = lien;
        return AppendRecord(b.TabTrans, b.NbTrans, c);
    }
    // The routines take their input only through IndexEdition and OrientationEdit, so both are set
    // before each call.
    void Tourne(int32_t index, int16_t orientation, void (*routine)(Board&, Program&))
    {
        p.viewLinks.IndexEdition = index;
        p.edit.OrientationEdit = orientation;
        routine(b, p);
    }
    void ExpectTexte(int32_t i, int32_t dx, int32_t dy, int16_t angle)
    {
        const BoardText& t = b.TabTextes[size_t(i)];
        EXPECT_EQ(t.x, Px + dx);
        EXPECT_EQ(t.y, Py + dy);
        EXPECT_EQ(t.angle, angle);
        // The tool angle must follow the text's angle after every turn.
        EXPECT_EQ(p.tools.AngleTexte, angle);
    }
};

TEST_F(Etiquette, IcLabelTurnsRoundWithItsPart)
{
    const int32_t t = Ajoute(b, Texte(Px + 30, Py - 15, "IC1"));
    const int32_t ci = CI(int16_t(t));
    struct Pas {
        int16_t orientation;
        int32_t dx, dy;
        int16_t angle;
    };
    // Each quarter step maps the offset (dx,dy) to (dy,-dx). For example, (30,-15) goes to
    // (-15,-30) and then to (-30,15). The angle rises by 90 each time.
    for (const Pas pas : {Pas{OrientUp, -15, -30, 90}, Pas{OrientLeft, -30, 15, 180},
                          Pas{OrientDown, 15, 30, 270}, Pas{OrientRight, 30, -15, 0}}) {
        Tourne(ci, pas.orientation, TraceDipRotTexte);
        ExpectTexte(t, pas.dx, pas.dy, pas.angle);
    }
}

TEST_F(Etiquette, LabelAlwaysEndsOnTheSideTheOrientationGives)
{
    // The label starts 15 below the anchor and still ends 15 above it at OrientRight, so the side
    // comes from the orientation, not from the old offset.
    const int32_t t = Ajoute(b, Texte(Px + 30, Py + 15, "IC1"));
    Tourne(CI(int16_t(t)), OrientRight, TraceDipRotTexte);
    ExpectTexte(t, 30, -15, 0);
}

TEST_F(Etiquette, EveryComponentTableUsesItsOwnRecord)
{
    const int32_t t = Ajoute(b, Texte(Px + 30, Py - 15, "X"));
    TwoLeadPart c;
    c.x = Px, c.y = Py, c.linkedLabel = int16_t(t);
    const int32_t comp = AppendRecord(b.TabComp, b.NbComp, c);
    Tourne(comp, OrientUp, TraceCompRotTexte);
    ExpectTexte(t, -15, -30, 90);

    RadialPart r;
    r.x = Px, r.y = Py, r.linkedLabel = int16_t(t);
    const int32_t compR = AppendRecord(b.TabCompR, b.NbCompR, r);
    Tourne(compR, OrientLeft, TraceCompRRotTexte);
    ExpectTexte(t, -30, 15, 180);
}

TEST_F(Etiquette, DiscretePartsExchangeTheDistancesAndTurnFurther)
{
    // The text at (10,25) at 270 becomes (-25,-10) at angle 0. The two distances swap places
    // instead of following the IC pattern.
    const int32_t t = Ajoute(b, Texte(Px + 10, Py + 25, "Q1", 3, 270));
    Tourne(Trans(int16_t(t)), OrientUp, TraceTransRotTexte);
    ExpectTexte(t, -25, -10, 0);
}

TEST_F(Etiquette, OddAnglesGoToTheAnchorAndComeBackSquare)
{
    // An angle of 45 puts the text on the anchor, then turns it to 270. An angle of 360 behaves
    // like 0.
    const int32_t biais = Ajoute(b, Texte(Px + 30, Py - 15, "A", 6, 45));
    Tourne(CI(int16_t(biais)), OrientDown, TraceDipRotTexte);
    ExpectTexte(biais, 0, 0, 270);

    const int32_t plein = Ajoute(b, Texte(Px + 30, Py - 15, "B", 6, 360));
    Tourne(CI(int16_t(plein)), OrientUp, TraceDipRotTexte);
    ExpectTexte(plein, -15, -30, 90);
}

TEST_F(Etiquette, LinksThatNameNoLiveTextChangeNothing)
{
    const int32_t t = Ajoute(b, Texte(Px + 30, Py - 15, "IC1"));
    MarqueEfface(b.TabTextes[size_t(t)]);
    p.tools.AngleTexte = 180;
    // The links are zero, a deleted text, one past the last text, far out of range and negative.
    // The preset AngleTexte of 180 shows that no routine ran.
    for (int16_t lien : {int16_t(0), int16_t(t), int16_t(b.NbTextes), int16_t(500), int16_t(-3)}) {
        Tourne(CI(lien), OrientUp, TraceDipRotTexte);
        EXPECT_EQ(p.tools.AngleTexte, 180) << lien;
    }
    EXPECT_EQ(b.TabTextes[size_t(t)].x, Px + 30);
    EXPECT_TRUE(b.TabTextes[size_t(t)].deleted);
    // No text record was added by any call.
    EXPECT_EQ(b.TabTextes.size(), size_t(b.NbTextes) + 1);

    // No edited part: nothing either.
    Tourne(0, OrientUp, TraceDipRotTexte);
    Tourne(b.NbDip, OrientUp, TraceDipRotTexte);
    EXPECT_EQ(p.tools.AngleTexte, 180);
}

TEST_F(Etiquette, CompactionLeavesNoLinkToAnotherText)
{
    const int32_t premier = Ajoute(b, Texte(0, 0, "R1"));
    const int32_t label = Ajoute(b, Texte(Px + 30, Py - 15, "IC1"));
    const int32_t ci = CI(int16_t(label));
    const int32_t autre = CI(int16_t(premier));
    MarqueEfface(b.TabTextes[size_t(premier)]);
    // Compaction drops the deleted text and renumbers the rest, and the IC's link follows its
    // label to index 1.
    CompacteTableaux(b);
    // The label moved down to index 1 and its link followed it; the link to
    // the text that went names nothing.
    Tourne(ci, OrientUp, TraceDipRotTexte);
    ExpectTexte(1, -15, -30, 90);
    EXPECT_EQ(b.TabDip[size_t(autre)].linkedLabel, 0);
}

}  // namespace
}  // namespace pelkor
