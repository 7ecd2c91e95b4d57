// The zone copy and the zone delete, on the zone list.
#include <gtest/gtest.h>

#include <vector>

#include "document/board.h"
#include "document/compaction.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/screen_mapping.h"
#include "zone/zone_copy_delete.h"
#include "zone/zone_selection.h"

namespace pelkor {
namespace {

// One element of every kind inside the zone (0, 0) - (100, 100), one
// track outside it, and the list SelectionZone makes of them.
class ZoneListeTest : public ::testing::Test {
protected:
    // Records go in from index 1, so each Nb counter is one more than its record count: two tracks
    // make NbPistes 3.
    ZoneListeTest()
    {
        p.zone.RectZone = {0, 0, 100, 100};
        AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 10, .y1 = 10, .x2 = 20, .y2 = 10, .width = 3});
        // Its first end is outside the zone; the list leaves it out even though its second end
        // (20, 10) is inside.
        AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 500, .y1 = 10, .x2 = 20, .y2 = 10});
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 10, .y = 20, .radius = 6, .face = 2});
        AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{.x = 10, .y = 30, .halfSide = 4});
        AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{.x = 20, .y = 20, .kind = 3, .orientation = 38, .linkedLabel = 1});
        AppendRecord(b.TabDip, b.NbDip, IcPart{.x = 30, .y = 30, .pins = 14, .rowSpacing = 30, .linkedLabel = 1});
        AppendRecord(b.TabSubD, b.NbSubD, SubDConnector{.x = 40, .y = 40, .pins = 9});
        AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{.x1 = 50, .y1 = 50, .x2 = 60, .y2 = 60});
        AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{.x = 50, .y = 10, .bodyLength = 40});
        AppendRecord(b.TabCompR, b.NbCompR, RadialPart{.x = 60, .y = 10, .variant = CompRCrystal});
        AppendRecord(b.TabLignes, b.NbLignes, SilkLine{.x1 = 70, .y1 = 10, .x2 = 80, .y2 = 10});
        AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{.x1 = 10, .y1 = 20, .x2 = 10, .y2 = 30, .state = 1, .net = 7});
        AppendRecord(b.TabCercles, b.NbCercles, Circle{.x = 80, .y = 80, .radius = 5, .kind = 1});
        AppendRecord(b.TabTextes, b.NbTextes, BoardText{.x = 20, .y = 25, .size = 8, .angle = 90, .text = "R1", .font = "Arial"});
        AppendRecord(b.TabRect, b.NbRect, Rectangle{.x1 = 5, .y1 = 5, .x2 = 95, .y2 = 95, .orientation = 39, .kind = 2, .face = 1});
        AppendRecord(b.TabSurfTri, b.NbSurfTri, CopperTriangle{.x1 = 60, .y1 = 60, .x2 = 70, .y2 = 70});
        // Points are used from index 1 with count 4; only (90, 90) is inside, yet the polygon is
        // listed and copied whole.
        Polygon poly;
        poly.count = 4;
        poly.points[1] = {90, 90};
        poly.points[2] = {200, 90};
        poly.points[3] = {200, 200};
        AppendRecord(b.TabPolygones, b.NbPolygones, poly);
        // Builds the list that Liste() reads back: sixteen entries, one per element except the
        // outside track.
        SelectionZone(b, 2, p.zone);
    }

    // The list is read through EntreesZone against b, which gives it back empty once it no longer
    // matches b's tables, as the stale-list test shows.
    std::span<const ZoneEntry> Liste() { return EntreesZone(p.zone, b); }

    Board b;
    Program p;
};

TEST_F(ZoneListeTest, TotalCopyAppendsEveryListedElementMoved)
{
    ASSERT_EQ(Liste().size(), 16u);
    // ChoixCopie{} copies every category and shifts each copy by (100, -5): track x1 10 becomes
    // 110 and y2 10 becomes 5.
    ASSERT_TRUE(CopieEntrees(b, Liste(), ChoixCopie{}, 100, -5));
    ASSERT_EQ(b.NbPistes, 4);  // the track outside is not copied
    EXPECT_EQ(b.TabPistes[3].x1, 110);
    EXPECT_EQ(b.TabPistes[3].y2, 5);
    EXPECT_EQ(b.TabPistes[3].width, 3);
    EXPECT_EQ(b.TabPastRondes[2].face, 2);  // a router copy stays one
    // Links are dropped on the copy: linkedLabel, connection state and net become 0, and so does a
    // rectangle's face, while orientation, rowSpacing, variant and kind are kept.
    EXPECT_EQ(b.TabTrans[2].linkedLabel, 0);
    EXPECT_EQ(b.TabTrans[2].orientation, 38);
    EXPECT_EQ(b.TabDip[2].linkedLabel, 0);
    EXPECT_EQ(b.TabDip[2].rowSpacing, 30);
    EXPECT_EQ(b.TabCompR[2].variant, CompRCrystal);
    const Connection& c = b.TabLiaisons[2];
    EXPECT_EQ(c.x1, 110);
    EXPECT_EQ(c.state, 0);
    EXPECT_EQ(c.net, 0);
    BoardText& t = b.TabTextes[2];
    EXPECT_EQ(t.text, "R1");
    EXPECT_EQ(t.angle, 90);
    EXPECT_EQ(t.x, 120);
    // Changing the copy's text leaves the original's unchanged, so the copy holds its own string.
    t.text = "R2";
    EXPECT_EQ(b.TabTextes[1].text, "R1");
    EXPECT_EQ(b.TabRect[2].face, 0);
    EXPECT_EQ(b.TabRect[2].kind, 2);
    const Polygon& poly = b.TabPolygones[2];
    EXPECT_EQ(poly.count, 4);
    // Polygon point (200, 200) moves to (300, 195).
    EXPECT_EQ(poly.points[3].x, 300);
    EXPECT_EQ(poly.points[3].y, 195);
    // Every kind got exactly one copy.
    for (int32_t n : {b.NbPastRondes, b.NbPastCarrees, b.NbTrans, b.NbDip, b.NbSubD, b.NbSurfRect, b.NbComp,
                      b.NbCompR, b.NbLignes, b.NbLiaisons, b.NbCercles, b.NbTextes, b.NbRect, b.NbSurfTri,
                      b.NbPolygones})
        EXPECT_EQ(n, 3);
}

TEST_F(ZoneListeTest, PartialCopiesTakeOnlyTheirCategories)
{
    // Only tracks: one more track, and no pads or texts.
    ASSERT_TRUE(CopieEntrees(b, Liste(), ChoixCopie{.totale = false, .pistes = true}, 0, 0));
    EXPECT_EQ(b.NbPistes, 4);
    EXPECT_EQ(b.NbPastRondes, 2);
    EXPECT_EQ(b.NbTextes, 2);
    // pastilles brings round and square pads and dil the IC parts; discrete parts in TabTrans stay
    // at 2.
    ASSERT_TRUE(CopieEntrees(b, Liste(), ChoixCopie{.totale = false, .pastilles = true, .dil = true}, 0, 0));
    EXPECT_EQ(b.NbPistes, 4);
    EXPECT_EQ(b.NbPastRondes, 3);
    EXPECT_EQ(b.NbPastCarrees, 3);
    EXPECT_EQ(b.NbDip, 3);
    EXPECT_EQ(b.NbTrans, 2);
    // A partial choice with no box ticked copies nothing but still returns true.
    ASSERT_TRUE(CopieEntrees(b, Liste(), ChoixCopie{.totale = false}, 0, 0));
    EXPECT_EQ(b.NbPistes, 4);
}

TEST_F(ZoneListeTest, ACopyThatWouldWrapAConnectionEndCopiesNothing)
{
    // The connection end x1 10 would become 32770, past 32767; CopieEntrees returns false and no
    // kind gets a copy, not even the tracks.
    EXPECT_FALSE(CopieEntrees(b, Liste(), ChoixCopie{}, 32760, 0));
    EXPECT_EQ(b.NbPistes, 3);
    EXPECT_EQ(b.NbLiaisons, 2);
}

TEST_F(ZoneListeTest, CopyDialogAnswersAndTheOffsetOfTheSecondDrag)
{
    int retraces = 0;
    // RetraceCircuit counts redraws; MontreCopi plays the dialog by copying choisi into the state
    // that CopieZone passes it.
    p.hooks.RetraceCircuit = [&] { ++retraces; };
    CopiState choisi;
    p.zone.hooks.MontreCopi = [&](CopiState& s) { s = choisi; };
    p.placement.XClic = 500;
    p.placement.YClic = 500;
    p.placement.XSouris = 520;
    p.placement.YSouris = 490;

    // The answer -1 copies nothing, yet the picture is still redrawn once.
    choisi.ResultatCopie = -1;
    choisi.CopieTotale = -1;
    CopieZone(b, p);
    EXPECT_EQ(b.NbPistes, 3);
    EXPECT_EQ(retraces, 1);

    // A partial answer with only the third box ticked copies the IC parts alone; the offset is
    // mouse minus click, (520 - 500, 490 - 500) = (20, -10), so the IC part at (30, 30) is copied
    // to (50, 20).
    choisi.ResultatCopie = 0;
    choisi.CopieTotale = 0;
    choisi.cases = {false, false, true};
    CopieZone(b, p);
    EXPECT_EQ(p.zone.DeplacementX, 20);
    EXPECT_EQ(p.zone.DeplacementY, -10);
    EXPECT_EQ(b.NbPistes, 3);
    ASSERT_EQ(b.NbDip, 3);
    EXPECT_EQ(b.TabDip[2].x, 50);
    EXPECT_EQ(b.TabDip[2].y, 20);
}

TEST_F(ZoneListeTest, DeleteMarksTheChosenCategoriesOfTheList)
{
    struct Cas {
        ChoixEffacement choix;
        int32_t pistes, pastilles, textes, liaisons, cercles;
    };
    // Expected counts include slot 0, so 2 tracks means only the outside one is left; the first
    // box takes tracks, the second pads, the fourth connections and the fifth texts, and among
    // these cases circles go only with the total choice.
    const Cas cas[] = {
        {{.totale = true}, 2, 1, 1, 1, 1},
        {{.cases = {true, false, false, false, true}}, 2, 2, 1, 2, 2},
        {{.cases = {false, true, false, true, false}}, 3, 1, 2, 1, 2},
        {{}, 3, 2, 2, 2, 2},
    };
    for (const Cas& c : cas) {
        // Each case works on its own copy of the board, whose tables match the list's indices just
        // as b's do.
        Board copie = b;
        EffaceZone(copie, Liste(), c.choix);
        // EffaceZone only marks records; the counts drop once CompacteTableaux removes the marked
        // ones.
        CompacteTableaux(copie);
        EXPECT_EQ(copie.NbPistes, c.pistes);
        EXPECT_EQ(copie.NbPastRondes, c.pastilles);
        EXPECT_EQ(copie.NbTextes, c.textes);
        EXPECT_EQ(copie.NbLiaisons, c.liaisons);
        EXPECT_EQ(copie.NbCercles, c.cercles);
    }
}

// The Del key: the dialog, the marking, the zone forgotten, the tables
// compacted and redrawn; Annuler deletes nothing but forgets the zone too.
TEST_F(ZoneListeTest, DelKeySequence)
{
    int retraces = 0;
    p.hooks.RetraceCircuit = [&] { ++retraces; };
    int16_t reponse = -1;
    // The hook plays the delete dialog: reponse is its answer, and EffacementTotal -1 asks for
    // every category.
    p.app.fileHooks.MontreEffacement = [&] {
        p.app.effacement.ResultatEffacement = reponse;
        p.app.effacement.EffacementTotal = -1;
    };
    Picture image1, image3;
    BoardScreen screen{image1, image3};
    p.app.ZoneDefinie = -1;
    // The answer -1 deletes nothing but still empties the list (NbSelection back to 1), clears the
    // rectangle and ZoneDefinie, and redraws once.
    SuppressionZone(b, p, screen);
    EXPECT_EQ(b.NbPistes, 3);
    EXPECT_EQ(p.zone.NbSelection, 1);
    EXPECT_EQ(p.zone.RectZone.xmax, 0);
    EXPECT_EQ(p.app.ZoneDefinie, 0);
    EXPECT_EQ(retraces, 1);

    // The zone is set and selected again, since the first Del forgot it.
    p.zone.RectZone = {0, 0, 100, 100};
    SelectionZone(b, 2, p.zone);
    reponse = 0;
    SuppressionZone(b, p, screen);
    // Compaction moves the outside track down to index 1.
    EXPECT_EQ(b.NbPistes, 2);
    EXPECT_EQ(b.TabPistes[1].x1, 500);
    EXPECT_EQ(b.NbTextes, 1);
    EXPECT_EQ(b.NbPolygones, 1);
    // A second Del deletes nothing: the list is empty.
    SuppressionZone(b, p, screen);
    EXPECT_EQ(b.NbPistes, 2);
}

// A list built before a compaction names other records: it deletes and
// copies nothing.
TEST_F(ZoneListeTest, AStaleListNeitherDeletesNorCopies)
{
    // Compaction removes the outside track, and the list built before it comes back empty.
    MarqueEfface(b.TabPistes[2]);
    CompacteTableaux(b);
    ASSERT_TRUE(Liste().empty());
    p.app.fileHooks.MontreEffacement = [&] {
        p.app.effacement.ResultatEffacement = 0;
        p.app.effacement.EffacementTotal = -1;
    };
    Picture image1, image3;
    BoardScreen screen{image1, image3};
    // Even with total deletion answered, nothing goes: tracks and pads keep their counts.
    SuppressionZone(b, p, screen);
    EXPECT_EQ(b.NbPistes, 2);
    EXPECT_EQ(b.NbPastRondes, 2);
    // An entry beyond its table is skipped.
    const ZoneEntry loin[] = {{ZonePiste, 40}, {ZoneTexte, 0}};
    EXPECT_TRUE(CopieEntrees(b, loin, ChoixCopie{}, 0, 0));
    EffaceZone(b, loin, ChoixEffacement{.totale = true});
    EXPECT_EQ(b.NbPistes, 2);
    EXPECT_EQ(b.NbTextes, 2);
}

}  // namespace
}  // namespace pelkor
