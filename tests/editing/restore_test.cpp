/*
 * Tests RetraceEdit, which draws the element named by TypeRetrace and IndexRetrace back in its
 * normal look once editing ends. It also covers PlacePastillesCompEdit, which moves a two-lead
 * part's pads onto its pins. Restaure names the element and copies the board's renumbering count,
 * so the record counts as current. The cases check colours, skipped stale or missing records, and
 * the tool values that restoring sets.
 */
#include "edit_fixture.h"

#include "editing/restore.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class RestoreTest : public EditTest {
protected:
    // A board edge, so the edge pass draws no extents box over the elements.
    void Bord() { AppendRecord(b.TabRect, b.NbRect, Rectangle{-110, -110, 110, 110, 39, RectBoardEdge}); }
    // A renumbering count different from the board's makes RetraceEdit draw nothing, as the
    // stale-record case shows.
    void Restaure(int16_t kind, int32_t index)
    {
        p.edit.TypeRetrace = kind;
        p.edit.IndexRetrace = index;
        p.edit.RenumerotationRetrace = b.renumbering;
        RetraceEdit(b, p, screen);
    }
};

TEST_F(RestoreTest, PadsOfAPartGoOntoItsPins)
{
    struct Cas {
        // R is the orientation, L and F the lengths, and S the size index. The expected values are
        // the position of the second pad.
        int R;
        int32_t L, F;
        int S;
        int32_t x2, y2;
    } cas[] = {
        {OrientRight, 20, 0, 1, 120, 100},   // capacitor, lead spacing 20
        {OrientUp, 40, 5, 0, 100, 55},       // resistor: L + F
        {OrientLeft, 12, 5, 6, 88, 100},     // SMD: L alone
    };
    for (const Cas& c : cas) {
        b = Board();
        // Size indexes above 4 use square pads; smaller ones use round pads.
        const bool carre = c.S > 4;
        if (carre) {
            PastilleCarree(7, 7, 3);
            PastilleCarree(9, 9, 3);
            p.edit.PastCarreeComp1 = 1;
            p.edit.PastCarreeComp2 = 2;
        } else {
            Pastille(7, 7, 3);
            Pastille(9, 9, 3);
            p.edit.PastRondeComp1 = 1;
            p.edit.PastRondeComp2 = 2;
        }
        // Pin 1 lands on (100, 100). Pin 2 lands 20 along for the capacitor, L + F = 45 up for the
        // resistor (y = 55), and L = 12 to the left for the SMD (x = 88).
        PlacePastillesCompEdit(b, p, image1, 100, 100, c.R, c.L, c.F, c.S);
        const int32_t x1 = carre ? b.TabPastCarrees[1].x : b.TabPastRondes[1].x;
        const int32_t x2 = carre ? b.TabPastCarrees[2].x : b.TabPastRondes[2].x;
        const int32_t y2 = carre ? b.TabPastCarrees[2].y : b.TabPastRondes[2].y;
        EXPECT_EQ(x1, 100);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y2, c.y2);
    }
    // A pin without a pad: nothing is written into record 0.
    b = Board();
    Pastille(7, 7, 3);
    p.edit.PastRondeComp1 = 0;
    p.edit.PastRondeComp2 = 1;
    // Pointing up with 40 + 5, pin 2 lands on (0, -45).
    PlacePastillesCompEdit(b, p, image1, 0, 0, OrientUp, 40, 5, 0);
    EXPECT_EQ(b.TabPastRondes[0].x, 0);
    EXPECT_EQ(b.TabPastRondes[1].y, -45);
}

TEST_F(RestoreTest, ElementsComeBackInTheirNormalLook)
{
    Bord();
    // The pad is on face 1 and comes back in the component colour. The face-0 track comes back in
    // copper, and the silkscreen line in black.
    Pastille(0, 0, 4, 1);
    Piste(-50, 30, 50, 30, 2, 0);
    AppendRecord(b.TabLignes, b.NbLignes, SilkLine{-50, -30, 50, -30});
    Restaure(K::PastilleRonde, 1);
    EXPECT_EQ(At(3, 0), p.colours.CouleurComposants);
    Restaure(K::Piste, 1);
    EXPECT_EQ(At(0, 30), p.colours.CouleurCuivre);
    Restaure(K::Ligne, 1);
    EXPECT_EQ(At(0, -30), kBlack);
}

TEST_F(RestoreTest, AStaleOrMissingRecordIsNotDrawn)
{
    Bord();
    Pastille(0, 0, 4);
    // Kind 0 draws no element, so this picture holds only the board edge and serves as the
    // baseline.
    Restaure(0, 0);
    const QImage bordSeul = Snapshot();
    image1.cls();
    p.edit.TypeRetrace = K::PastilleRonde;
    p.edit.IndexRetrace = 1;
    p.edit.RenumerotationRetrace = b.renumbering;
    ++b.renumbering;  // the tables were compacted since
    RetraceEdit(b, p, screen);
    EXPECT_EQ(Snapshot(), bordSeul);
    // Each is skipped: an index past the last pad, a kind past the last known one, and a negative
    // index.
    const std::pair<int16_t, int32_t> perimes[] = {{K::PastilleRonde, 2}, {K::Polygone + 1, 1}, {K::SubD, -1}};
    for (const auto& [kind, index] : perimes) {
        image1.cls();
        Restaure(kind, index);
        EXPECT_EQ(Snapshot(), bordSeul) << kind;
    }
}

TEST_F(RestoreTest, RestoringSetsTheToolsValuesOfTheElement)
{
    // Restoring the connector outline sets the connector pitch tool value to 10.
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 50, 20, OrientRight, 18});
    Restaure(K::Rectangle, 1);
    EXPECT_EQ(p.tools.PasConnecteur, 10);

    BoardText t;
    t.x = -40;
    t.y = 40;
    t.size = 9;
    t.angle = 90;
    t.text = "R12";
    t.font = "Arial";
    AppendRecord(b.TabTextes, b.NbTextes, t);
    p.viewLinks.TexteSaisi = "abc";
    // Restoring a text loads its size, angle and font into the tools and empties the typed text.
    Restaure(K::Texte, 1);
    EXPECT_EQ(p.tools.TailleTexte, 9);
    EXPECT_EQ(p.tools.AngleTexte, 90);
    EXPECT_EQ(p.tools.PoliceTexte, "Arial");
    EXPECT_TRUE(p.viewLinks.TexteSaisi.empty());
}

}  // namespace
}  // namespace pelkor::test
