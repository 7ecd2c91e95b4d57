// The zone tool driven through the drawing area's handlers, as the main
// window drives it, with the Zone menu's save and insert items.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../placement/placement_fixture.h"
#include "document/zone_file.h"
#include "placement/keyboard.h"
#include "placement/tool_codes.h"
#include "program/language.h"
#include "zone/zone_tool.h"

namespace pelkor {
namespace {

// One call of the save hook: the (kind, index) pairs of the zone and the point it was given.
struct Sauvegarde {
    std::vector<std::pair<int, int>> entrees;
    int32_t x = 0, y = 0;
};

class ZoneToolTest : public test::PlacementTest {
protected:
    ZoneToolTest()
    {
        // French texts, against which the status bar is checked.
        TexteFrancais(p.language);
        LieOutilZone(p.placement.hooks);
    }

    // A save hook that keeps what it was given and, as the real one,
    // releases the zone.
    void EnregistrementEspion()
    {
        p.app.fileHooks.EnregistreZone = [this](std::span<const ZoneEntry> e, int32_t x, int32_t y) {
            Sauvegarde s{{}, x, y};
            for (const ZoneEntry& z : e)
                s.entrees.emplace_back(z.kind, z.index);
            sauvegardes.push_back(s);
            // The bitwise not turns -1 into 0 and 0 into -1.
            p.app.ZoneDefinie = static_cast<int16_t>(~p.app.ZoneDefinie);
        };
    }

    bool Coche(const char* item) const
    {
        auto it = p.app.Coches.find(item);
        // An item never set counts as unchecked.
        return it != p.app.Coches.end() && it->second;
    }

    std::vector<Sauvegarde> sauvegardes;
};

TEST_F(ZoneToolTest, SaveItemResetsTheToolAndSavesEachZoneDrawn)
{
    p.window.DernierBoutonBarre1 = 6;
    p.app.Barre1[6] = true;
    EnregZone_Click(p);
    // The item shows Texte[9], moves the toolbar press from button 6 to button 5 and takes the
    // check from deplacer.
    EXPECT_EQ(p.placement.StatusBar1[1], p.language.Texte[9]);
    EXPECT_EQ(p.tools.Outil, CodesOutils::Zone);
    EXPECT_TRUE(Coche("EnregZone"));
    EXPECT_FALSE(Coche("deplacer"));
    EXPECT_TRUE(p.app.Barre1[5]);
    EXPECT_FALSE(p.app.Barre1[6]);
    EXPECT_EQ(p.window.DernierBoutonBarre1, 5);

    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 0, .y = 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 100, .y = 100});
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 50, .y1 = 30, .x2 = 90, .y2 = 90});
    EnregistrementEspion();

    // Drawn from its upper right corner down to the left.
    Drag(61, 38, -19, -12);
    // The corners come out ordered and each on a multiple of 10: 61 gives 60, 38 gives 40, -19
    // gives -20 and -12 gives -10.
    EXPECT_EQ(p.zone.RectZone.xmin, -20);
    EXPECT_EQ(p.zone.RectZone.ymin, -10);
    EXPECT_EQ(p.zone.RectZone.xmax, 60);
    EXPECT_EQ(p.zone.RectZone.ymax, 40);
    ASSERT_EQ(sauvegardes.size(), 1u);
    // The track, with its end at (50, 30), and the pad at (0, 0) are listed in table order. The
    // pad at (100, 100) lies outside.
    EXPECT_EQ(sauvegardes[0].entrees, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
    // The saved point (60, 40) is both the rounded press point and the xmax, ymax corner.
    EXPECT_EQ(sauvegardes[0].x, 60);
    EXPECT_EQ(sauvegardes[0].y, 40);
    // The spy's toggle brought ZoneDefinie from -1 back to 0.
    EXPECT_EQ(p.app.ZoneDefinie, 0);

    // The item stays checked: the next zone is saved too.
    Drag(90, 90, 110, 110);
    ASSERT_EQ(sauvegardes.size(), 2u);
    // Only the pad at (100, 100) is listed; the track end at (90, 90) on the corner is not.
    EXPECT_EQ(sauvegardes[1].entrees, (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(ZoneToolTest, NoSaveWithoutTheItemAndNoneOnASecondRelease)
{
    EnregistrementEspion();
    // With the save item not checked, the first release only defines the zone, leaving ZoneDefinie
    // at -1.
    RazZone(p);
    Drag(0, 0, 50, 50);
    EXPECT_TRUE(sauvegardes.empty());
    EXPECT_EQ(p.app.ZoneDefinie, -1);
    // The second drag of a zone: the arrow pointer comes back.
    Drag(10, 10, 30, 30);
    EXPECT_EQ(p.app.ZoneDefinie, 0);
    EXPECT_EQ(image1.mousePointer(), MousePointers::Arrow);
    EXPECT_TRUE(sauvegardes.empty());
}

TEST_F(ZoneToolTest, InsertItemReadsAtThePressPointRoundedOnTheFinestGrid)
{
    struct Cas {
        int16_t pas;
        double x, y;
        int32_t dx, dy;
    };
    // Grid 1 rounds the click (22, -3) to (20, -5), on multiples of 5. Grid 10 rounds it to (20,
    // 0).
    for (const Cas& c : {Cas{1, 22, -3, 20, -5}, Cas{10, 22, -3, 20, 0}}) {
        p.view.PasGrille = c.pas;
        std::vector<std::pair<int32_t, int32_t>> lectures;
        p.app.fileHooks.LectureZone = [&](int32_t dx, int32_t dy) { lectures.emplace_back(dx, dy); };
        // EnregZone is checked first, so the insert item can be seen taking the check from it.
        EnregZone_Click(p);
        AjoutZone_Click(p);
        EXPECT_EQ(p.placement.StatusBar1[1], p.language.Texte[0]);
        EXPECT_EQ(p.app.AjoutZoneEnCours, -1);
        EXPECT_TRUE(Coche("AjoutZone"));
        EXPECT_FALSE(Coche("EnregZone"));
        Click(c.x, c.y);
        ASSERT_EQ(lectures.size(), 1u) << "grid " << c.pas;
        EXPECT_EQ(lectures[0], std::make_pair(c.dx, c.dy)) << "grid " << c.pas;
        // The offset read is also kept in DeplacementX and DeplacementY.
        EXPECT_EQ(p.zone.DeplacementX, c.dx);
        EXPECT_EQ(p.zone.DeplacementY, c.dy);
    }
}

TEST_F(ZoneToolTest, RubberBandErasesItsLastBox)
{
    RazZone(p);
    const QImage avant = Snapshot();
    Press(0, 0);
    Move(20, 20);
    const QImage une = Snapshot();
    Move(40, -30);
    Move(20, 20);
    // Going back to (20, 20) gives the same picture as the first move: the box drawn for (40, -30)
    // was erased, not left behind.
    EXPECT_NE(une, avant);
    EXPECT_EQ(Snapshot(), une);
}

// Save through the zone file and insert it again elsewhere.
TEST_F(ZoneToolTest, SavedZoneInsertedAtAnotherPoint)
{
    // A real file in the temporary directory, removed at the end.
    const auto chemin = std::filesystem::temp_directory_path() / "pelkor_zone_test.zci";
    p.app.fileHooks.EnregistreZone = [&](std::span<const ZoneEntry> e, int32_t x, int32_t y) {
        // Writes the listed records with the saved point and the grid, then releases the zone.
        EcritureZone(chemin, b, e, x, y, p.view.PasGrille);
        p.app.ZoneDefinie = static_cast<int16_t>(~p.app.ZoneDefinie);
    };
    p.app.fileHooks.LectureZone = [&](int32_t dx, int32_t dy) {
        // Ends the insert, then reads the file shifted by the click.
        p.app.AjoutZoneEnCours = 0;
        LectureFichierZone(chemin, b, dx, dy, p.tools.RayonSubD);
    };
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 30, .y = 20, .radius = 5});
    EnregZone_Click(p);
    Drag(10, 10, 50, 50);
    AjoutZone_Click(p);
    Click(-70, -80);
    // A count of 3 covers the original at index 1 and the copy at index 2.
    ASSERT_EQ(b.NbPastRondes, 3);
    // The copy keeps its place relative to the saved point (10, 10): 30 - 10 - 70 = -50 and 20 -
    // 10 - 80 = -70.
    EXPECT_EQ(b.TabPastRondes[2].x, -50);
    EXPECT_EQ(b.TabPastRondes[2].y, -70);
    std::filesystem::remove(chemin);
}

TEST_F(ZoneToolTest, EachActionItemWritesItsTextAndTakesTheOnlyCheck)
{
    const std::vector<std::pair<std::string_view, int>> items = {
        {"deplacer", 4},      {"Copier", 1},   {"Couper", 3},   {"EnregZone", 9},
        {"AjoutZone", 0},     {"RotationZone", 40}, {"SymetrH", 41}, {"SymetrV", 42},
        {"PoliceZ", 39},      {"PastZone", 37}, {"PistZone", 38}, {"ZoomZone", 43},
    };
    // Twelve items, each paired with the Texte entry its status bar must show.
    ASSERT_EQ(ItemsActionZone().size(), items.size());
    for (const auto& [item, texte] : items) {
        p.app.ZoneDefinie = -1;
        p.app.AjoutZoneEnCours = 0;
        ClicMenuZone(p, item);
        EXPECT_EQ(p.placement.StatusBar1[1], p.language.Texte[static_cast<size_t>(texte)]) << item;
        EXPECT_EQ(p.app.ZoneDefinie, 0) << item;
        EXPECT_EQ(p.tools.Outil, CodesOutils::Zone);
        // Only AjoutZone starts an insert; every item releases the zone and selects the zone tool.
        EXPECT_EQ(p.app.AjoutZoneEnCours, item == "AjoutZone" ? -1 : 0) << item;
        for (std::string_view autre : ItemsActionZone())
            EXPECT_EQ(Coche(std::string(autre).c_str()), autre == item) << item << " / " << autre;
    }
    // Zoo&m=1 has no handler.
    ClicMenuZone(p, "Zoom1");
    // Zoom1 leaves the checks as they were, so ZoomZone is still checked from the loop's last
    // item.
    EXPECT_TRUE(Coche("ZoomZone"));
}

// "&Déplacer" is checked at start-up: the first drag lists the zone, the
// second, started anywhere, moves it by its length.
TEST_F(ZoneToolTest, SecondDragMovesTheZone)
{
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 10, .y = 10});
    int retraces = 0;
    p.hooks.RetraceCircuit = [&] { ++retraces; };
    Outil(CodesOutils::Zone);
    ASSERT_TRUE(Coche("deplacer"));
    Drag(0, 0, 50, 50);
    EXPECT_EQ(p.app.ZoneDefinie, -1);
    // NbSelection is the number of entries plus one; here the single entry is the pad.
    EXPECT_EQ(p.zone.NbSelection, 2);
    // Listing alone does not redraw.
    EXPECT_EQ(retraces, 0);
    Drag(-100, -100, -80, -70);
    EXPECT_EQ(p.app.ZoneDefinie, 0);
    // The second drag is 20 by 30 long, so the pad moves from (10, 10) to (30, 40) with one
    // redraw.
    EXPECT_EQ(b.TabPastRondes[1].x, 30);
    EXPECT_EQ(b.TabPastRondes[1].y, 40);
    EXPECT_EQ(retraces, 1);
    // The list is kept for the Del key.
    EXPECT_EQ(p.zone.NbSelection, 2);
}

TEST_F(ZoneToolTest, CutWaitsForTheDelKey)
{
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 10, .y = 10});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 90, .y = 10});
    p.app.fileHooks.MontreEffacement = [this] {
        p.app.effacement.ResultatEffacement = 0;
        p.app.effacement.EffacementTotal = -1;
    };
    ClicMenuZone(p, "Couper");
    Drag(0, 0, 50, 50);
    Drag(0, 0, 30, 30);
    // Neither drag moves or deletes anything; the second only releases the zone.
    EXPECT_EQ(b.TabPastRondes[1].x, 10);
    EXPECT_EQ(p.app.ZoneDefinie, 0);
    Image1KeyDown(b, p, screen, CodesTouches::Suppr, 0);
    // The pad at (10, 10) is gone and the one at (90, 10) is renumbered to 1. The list, older than
    // that renumbering, is emptied.
    ASSERT_EQ(b.NbPastRondes, 2);
    EXPECT_EQ(b.TabPastRondes[1].x, 90);
    EXPECT_EQ(p.zone.NbSelection, 1);
}

TEST_F(ZoneToolTest, FirstReleaseRunsTheCheckedOperationAndConsumesTheZone)
{
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 0, .y = 0});
    ClicMenuZone(p, "RotationZone");
    Drag(0, 0, 200, 100);
    // A quarter turn of the 200 by 100 zone takes (0, 0) to (100, 0).
    EXPECT_EQ(b.TabPastRondes[1].x, 100);
    EXPECT_EQ(b.TabPastRondes[1].y, 0);
    EXPECT_EQ(p.app.ZoneDefinie, 0);

    ClicMenuZone(p, "SymetrH");
    Drag(0, 0, 200, 100);
    // Mirrored across the 200-wide zone, x 100 stays 100; across the 100-wide zone it goes to 0.
    EXPECT_EQ(b.TabPastRondes[1].x, 100);
    Drag(0, 0, 100, 100);
    EXPECT_EQ(b.TabPastRondes[1].x, 0);
    EXPECT_EQ(p.app.ZoneDefinie, 0);
}

TEST_F(ZoneToolTest, SecondReleaseCopiesWithTheDialogsChoice)
{
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 10, .y1 = 10, .x2 = 20, .y2 = 10});
    p.zone.hooks.MontreCopi = [](CopiState& s) {
        s.ResultatCopie = 0;
        s.CopieTotale = -1;
    };
    ClicMenuZone(p, "Copier");
    Drag(0, 0, 50, 50);
    // The first release only lists, so there is still one track.
    EXPECT_EQ(b.NbPistes, 2);
    Drag(100, 100, 110, 120);
    ASSERT_EQ(b.NbPistes, 3);
    // The second drag is 10 by 20 long, so the copy starts at (20, 30) and is appended as track 2.
    EXPECT_EQ(b.TabPistes[2].x1, 20);
    EXPECT_EQ(b.TabPistes[2].y1, 30);
    EXPECT_EQ(p.app.ZoneDefinie, 0);
}

}  // namespace
}  // namespace pelkor
