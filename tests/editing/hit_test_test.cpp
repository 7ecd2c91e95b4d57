/*
 * Tests ChercheElementsPoint, which fills the touch list with the (kind, index) of every element
 * whose hit box holds the pressed point. It also covers the box helpers for ICs, D-subs and
 * discrete parts, the search for a two-lead part's neighbour pads, and the compaction of the
 * tables and the touch list. Presse presses at a point and returns the list through Touches(). The
 * cases check box sizes and edges, which elements each view lets the tool hit, and the order in
 * which hits are listed.
 */
#include "edit_fixture.h"

#include "editing/hit_test.h"

#include <functional>

namespace pelkor::test {
namespace {

namespace K = CodesEdition;
using Hits = std::vector<std::pair<int, int>>;

class HitTest : public EditTest {
protected:
    // Every press rebuilds the whole list, so each call's result stands on its own.
    Hits Presse(double x, double y)
    {
        ChercheElementsPoint(b, p, screen, x, y);
        return Touches();
    }
};

TEST_F(HitTest, PadBoxIsFivePointsWhateverTheRadius)
{
    // A pad's box is 5 points to each side of its centre and strictly open: 4.9 is hit and 5 is
    // not, whether the radius is 1 or 20.
    const int32_t petite = Pastille(0, 0, 1);
    EXPECT_EQ(Presse(4.9, 0), (Hits{{K::PastilleRonde, petite}}));
    EXPECT_EQ(Presse(5, 0), Hits{});
    b = Board();
    Pastille(0, 0, 20);
    // On the drawn pad, but outside the hit box.
    EXPECT_EQ(Presse(5, 0), Hits{});
    EXPECT_EQ(Presse(0, -4.99), (Hits{{K::PastilleRonde, 1}}));
}

TEST_F(HitTest, EdgesAreStrictButAPolygonsBoxIsInclusive)
{
    // The copper area, the outline and the polygon all span (0, 0) to (40, 20), but only the
    // polygon is hit on the edges x = 40 and y = 0. Inside, at x = 39.5, all three are listed in
    // table order.
    AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{0, 0, 40, 20, 0});
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 40, 20, 39, RectSilkscreen});
    Polygon poly;
    poly.points[1] = {0, 0};
    poly.points[2] = {40, 0};
    poly.points[3] = {40, 20};
    poly.count = 4;
    AppendRecord(b.TabPolygones, b.NbPolygones, poly);

    EXPECT_EQ(Presse(40, 10), (Hits{{K::Polygone, 1}}));
    EXPECT_EQ(Presse(20, 0), (Hits{{K::Polygone, 1}}));
    EXPECT_EQ(Presse(39.5, 10), (Hits{{K::SurfaceRect, 1}, {K::Rectangle, 1}, {K::Polygone, 1}}));
}

// The box of the ends (0, 0) and (100, 100), grown by 2, runs from -2 to 102 on both axes. (101.5,
// -1.5) lies inside it, while x = 102 is on its open edge.
TEST_F(HitTest, DiagonalSegmentsAreHitInTheirGrownBox)
{
    Piste(0, 0, 100, 100);
    AppendRecord(b.TabLignes, b.NbLignes, SilkLine{0, 0, 100, 100});
    // Far from both drawn segments, inside the box of their ends grown by 2.
    EXPECT_EQ(Presse(101.5, -1.5), (Hits{{K::Piste, 1}, {K::Ligne, 1}}));
    EXPECT_EQ(Presse(102, 50), Hits{});
}

// Six elements cover (0.5, 0.5): four copper ones and two silkscreen ones. The silkscreen view
// lists only the line and the circle, while the copper view lists all six.
TEST_F(HitTest, SilkscreenViewHidesCopperFromTheTool)
{
    Pastille(0, 0, 3);
    PastilleCarree(0, 0, 3);
    Piste(-10, 0, 10, 0);
    AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{-10, -10, 10, 10, 0});
    AppendRecord(b.TabCercles, b.NbCercles, Circle{0, 0, 8, CircleSilkscreen});
    AppendRecord(b.TabLignes, b.NbLignes, SilkLine{-5, 0, 5, 0});
    Vue(VueAffichage::Serigraph);
    EXPECT_EQ(Presse(0.5, 0.5), (Hits{{K::Ligne, 1}, {K::Cercle, 1}}));
    Vue(VueAffichage::FCuiComp);
    EXPECT_EQ(Presse(0.5, 0.5).size(), 6u);
}

// For each part family and faces 0 to 2, the copper view finds four hits at (10, 1): the part, the
// pad, the track and the copper area. The silkscreen view finds only the part.
TEST_F(HitTest, SilkscreenViewStillSelectsPartsOfEveryFace)
{
    // Each part covers (10, 1), over a pad, a track and a copper area.
    struct Cas {
        const char* nom;
        int kind;
        // Appends one part to an empty board. The two-lead and radial parts also get a pad at pin
        // 1, which carries the face; this pad's box lies clear of (10, 1).
        std::function<void(Board&, int16_t face)> pose;
    };
    const Cas cas[] = {
        {"two-lead part", K::Composant,
         [](Board& b, int16_t face) {
             TwoLeadPart c;
             c.bodyLength = 40;
             c.leadLength = 5;
             c.bodyWidth = 5;
             c.orientation = OrientRight;
             AppendRecord(b.TabComp, b.NbComp, c);
             // The pad on pin 1 gives the part its face.
             AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{0, 0, 3, face});
         }},
        {"capacitor", K::CompR,
         [](Board& b, int16_t face) {
             RadialPart c;
             c.leadSpacing = 20;
             c.bodyDiameter = 4;
             c.orientation = OrientRight;
             AppendRecord(b.TabCompR, b.NbCompR, c);
             AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{0, 0, 3, face});
         }},
        {"discrete part", K::Transistor,
         [](Board& b, int16_t face) {
             DiscretePart t;
             t.kind = 5;
             t.face = face;
             t.orientation = OrientRight;
             AppendRecord(b.TabTrans, b.NbTrans, t);
         }},
        {"IC", K::CircuitIntegre,
         [](Board& b, int16_t face) {
             IcPart d;
             d.pins = 16;
             d.face = face;
             d.orientation = OrientRight;
             d.rowSpacing = 30;
             AppendRecord(b.TabDip, b.NbDip, d);
         }},
        {"D-sub", K::SubD,
         [](Board& b, int16_t face) {
             SubDConnector s;
             s.pins = 9;
             s.face = face;
             s.orientation = OrientRight;
             AppendRecord(b.TabSubD, b.NbSubD, s);
         }},
    };
    for (const Cas& c : cas) {
        for (int16_t face : {0, 1, 2}) {
            b = Board();
            c.pose(b, face);
            Pastille(10, 0, 3);
            Piste(0, 1, 20, 1);
            AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{0, -5, 20, 5, 0});
            Vue(VueAffichage::FCuiComp);
            const Hits deuxFaces = Presse(10, 1);
            ASSERT_EQ(deuxFaces.size(), 4u) << c.nom << " face " << face;
            Vue(VueAffichage::Serigraph);
            EXPECT_EQ(Presse(10, 1), (Hits{{c.kind, 1}})) << c.nom << " face " << face;
        }
    }
}

TEST_F(HitTest, FaceRulesWithOnlyTheComponentFaceShown)
{
    struct Cas {
        VueAffichage vue;
        bool padFace2, trackFace2, trackFace1, padFace0;
    };
    // Each row tells which of the four stacked elements a view lets the tool hit. The two-face
    // copper view hits all four, and the view tested here with the ground plane hits none.
    const Cas cas[] = {
        {VueAffichage::FComp, true, false, true, false},
        {VueAffichage::FCuivre, false, false, false, true},
        {VueAffichage::FCuiComp, true, true, true, true},
        {VueAffichage::FaceCuivrePlandeMasse, false, false, false, false},
    };
    // The last argument sets the face, as the field names of each row follow. Pads are numbered 1
    // and 2 and tracks 1 and 2, in the order added.
    Pastille(0, 0, 3, 2);
    Piste(-10, 0, 10, 0, 2, 2);
    Piste(-10, 0, 10, 0, 2, 1);
    Pastille(0, 0, 3, 0);
    for (const Cas& c : cas) {
        Vue(c.vue);
        const Hits h = Presse(0.5, 0.5);
        auto has = [&](int kind, int index) {
            return std::find(h.begin(), h.end(), std::pair<int, int>{kind, index}) != h.end();
        };
        EXPECT_EQ(has(K::PastilleRonde, 1), c.padFace2) << int(c.vue);
        EXPECT_EQ(has(K::Piste, 1), c.trackFace2) << int(c.vue);
        EXPECT_EQ(has(K::Piste, 2), c.trackFace1) << int(c.vue);
        EXPECT_EQ(has(K::PastilleRonde, 2), c.padFace0) << int(c.vue);
    }
}

TEST_F(HitTest, TwoLeadPartTakesTheFaceOfItsPinOnePad)
{
    // With no pad at pin 1, the resistor is hit in the copper view but not in the component view.
    // A pad of face 1 at pin 1 makes it hittable there.
    Resistance(0, 0, OrientRight);  // pins (0, 0) and (45, 0), no pads
    Vue(VueAffichage::FCuivre);
    EXPECT_EQ(Presse(20, 1), (Hits{{K::Composant, 1}}));
    Vue(VueAffichage::FComp);
    EXPECT_EQ(Presse(20, 1), Hits{});
    Pastille(0, 0, 3, 1);
    EXPECT_EQ(Presse(20, 1), (Hits{{K::Composant, 1}}));
    // The part's box runs strictly from pin to pin and w to each side.
    EXPECT_EQ(Presse(20, 5), Hits{});
    EXPECT_EQ(Presse(45, 1), Hits{});
}

TEST_F(HitTest, KindsAreListedInTableOrderWhateverTheirIndexes)
{
    IcPart ic;
    ic.x = 0;
    ic.y = 0;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 30;
    AppendRecord(b.TabDip, b.NbDip, ic);
    DiscretePart t;
    t.kind = 5;  // TO3: reach 50 ahead, 20 elsewhere
    t.orientation = OrientRight;
    AppendRecord(b.TabTrans, b.NbTrans, t);
    AppendRecord(b.TabTrans, b.NbTrans, t);
    Liaison(0, -20, 20, -20);
    // The connection, the two transistors and the IC all cover (10, -19). They are listed in the
    // order of their tables, not by index, and equal kinds are listed by rising index.
    EXPECT_EQ(Presse(10, -19),
              (Hits{{K::Liaison, 1}, {K::Transistor, 1}, {K::Transistor, 2}, {K::CircuitIntegre, 1}}));
}

TEST_F(HitTest, IcDsubAndDiscreteBoxes)
{
    struct Cas {
        const char* nom;
        std::optional<BoiteTouche> boite;
        BoiteTouche attendue;
    };
    IcPart dil;
    dil.pins = 16;
    dil.orientation = OrientRight;
    dil.rowSpacing = 30;
    IcPart sil = dil;
    sil.function = FunctionSil;
    sil.pins = 4;
    IcPart plcc = dil;
    plcc.pins = 44;
    SubDConnector subd;
    subd.pins = 9;
    subd.orientation = OrientLeft;
    DiscretePart to3;
    to3.kind = 5;
    to3.orientation = OrientUp;
    // Boxes are {x1, x2, y1, y2}. A 16-pin DIL pointing right spans -6 to 77 along x, 4 less than
    // the 81 of CadreDIL for the same part. The TO3 pointing up reaches 50 ahead, which is
    // negative y, and 20 elsewhere.
    const Cas cas[] = {
        {"dil", BoiteCircuit(dil), {-6, 77, -33, 3}},
        {"sil", BoiteCircuit(sil), {-3, 37, -3, 3}},
        {"plcc", BoiteCircuit(plcc), {-10, 60, -10, 60}},
        {"subd", BoiteSubD(subd), {-59.5, 10, -20, 10}},
        {"to3", BoiteTrans(to3), {-20, 20, -50, 20}},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(c.boite) << c.nom;
        EXPECT_DOUBLE_EQ(c.boite->x1, c.attendue.x1) << c.nom;
        EXPECT_DOUBLE_EQ(c.boite->x2, c.attendue.x2) << c.nom;
        EXPECT_DOUBLE_EQ(c.boite->y1, c.attendue.y1) << c.nom;
        EXPECT_DOUBLE_EQ(c.boite->y2, c.attendue.y2) << c.nom;
    }
    // Orientation 0 gives no box, so callers must check the optional.
    dil.orientation = 0;
    EXPECT_FALSE(BoiteCircuit(dil));
}

// A size-6 text of six letters at the origin is hit at (2, 2) but not at (-2, 2). At 180 degrees
// its box flips to the opposite side, and at 45 degrees (2, 2) falls outside it.
TEST_F(HitTest, TextBoxFollowsTheTurnAndTheZoom)
{
    BoardText t;
    t.x = 0;
    t.y = 0;
    t.size = 6;
    t.text = "ABCDEF";
    t.font = "Arial";
    AppendRecord(b.TabTextes, b.NbTextes, t);
    EXPECT_EQ(Presse(2, 2), (Hits{{K::Texte, 1}}));
    EXPECT_EQ(Presse(-2, 2), Hits{});
    b.TabTextes[1].angle = 180;
    EXPECT_EQ(Presse(-2, -2), (Hits{{K::Texte, 1}}));
    b.TabTextes[1].angle = 45;
    EXPECT_EQ(Presse(2, 2), Hits{});
}

TEST_F(HitTest, MoreThanFiftyHitsAreAllListedInOrder)
{
    // Sixty pads on one spot give 60 hits, all kept and listed by rising index.
    for (int i = 0; i < 60; ++i)
        Pastille(0, 0, 3);
    const Hits h = Presse(1, 1);
    ASSERT_EQ(h.size(), 60u);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(h[size_t(i)], (std::pair<int, int>{K::PastilleRonde, i + 1}));
}

TEST_F(HitTest, NeighbourPadsHighestIndexWinsAndOnlyItsPairIsReset)
{
    // There are round pads 1 and 3 at (0, 0) and pad 2 at (45, 0), plus square pad 1 at (0, 0) and
    // square pad 2 at (12, 0). Pointing right with 40 + 5, pin 2 falls at 45; of the two pads at
    // pin 1, pad 3 is chosen.
    Pastille(0, 0, 3);
    Pastille(45, 0, 3);
    Pastille(0, 0, 3);
    PastilleCarree(0, 0, 2);
    PastilleCarree(12, 0, 2);
    ChercheVoisinPastille(b, p.edit, 0, 0, OrientRight, 40, 5, 0);
    EXPECT_EQ(p.edit.PastRondeComp1, 3);
    EXPECT_EQ(p.edit.PastRondeComp2, 2);
    // The SMD case: pin 2 at the body length, square pads; the round pair stays.
    ChercheVoisinPastille(b, p.edit, 0, 0, OrientRight, 12, 5, 6);
    EXPECT_EQ(p.edit.PastCarreeComp1, 1);
    EXPECT_EQ(p.edit.PastCarreeComp2, 2);
    EXPECT_EQ(p.edit.PastRondeComp1, 3);
    // Pointing left, pin 2 falls at (-45, 0), where there is no pad, so the second pad resets to 0
    // while the first keeps 3.
    ChercheVoisinPastille(b, p.edit, 0, 0, OrientLeft, 40, 5, 0);
    EXPECT_EQ(p.edit.PastRondeComp1, 3);
    EXPECT_EQ(p.edit.PastRondeComp2, 0);
}

TEST_F(HitTest, CompactionDropsDeletedSlotsAndForgetsTheElementToRestore)
{
    for (int i = 0; i < 3; ++i)
        Pastille(0, 0, 3);
    // The press lists the three pads in slots 1 to 3. Slot 2 is then marked deleted in the list
    // and in the table, and pad 3 is set as the element to restore.
    ChercheElementsPoint(b, p, screen, 0, 0);
    p.edit.IndexTouche = 3;
    p.edit.ListeTouches[2].index = -1;
    MarqueEfface(b.TabPastRondes[2]);
    p.edit.TypeRetrace = K::PastilleRonde;
    p.edit.IndexRetrace = 3;
    // Afterwards the list keeps pads 1 and 3, slot 3 is cleared to kind 0, the selection returns
    // to slot 1 and the restore target is forgotten. The pad count stays 3.
    CompacteTableaux(b, p.edit);
    EXPECT_EQ(Touches(), (Hits{{K::PastilleRonde, 1}, {K::PastilleRonde, 3}}));
    EXPECT_EQ(p.edit.IndexTouche, 1);
    EXPECT_EQ(p.edit.ListeTouches[3].kind, 0);
    EXPECT_EQ(b.NbPastRondes, 3);
    EXPECT_EQ(p.edit.TypeRetrace, 0);
}

}  // namespace
}  // namespace pelkor::test
