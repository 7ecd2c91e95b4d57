/*
 * Tests the file commands against a ContextFixture, with no main window. Boards are written with
 * EcritureCircuit into the folder of each test. File names are queued in the scripted prompts, and
 * an empty queue answers with the initial name, which counts as a cancelled dialog. Each test
 * checks the board tables, document name, caption, status text, undo ring index, prompts shown,
 * and the recent list file NomsFich.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

#include "app/file_commands.h"
#include "app/recent_files.h"
#include "context_fixture.h"
#include "document/text_items.h"

namespace pelkor {
namespace {

using test::ContextFixture;

// Holds one track with a round pad at each end. Slot 0 is counted, so NbPistes is 2 and
// NbPastRondes is 3.
Board SmallBoard()
{
    Board b;
    AppendRecord(b.TabPistes, b.NbPistes, Track{100, 50, 120, 50, 2, 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{100, 50, 4, 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{120, 50, 4, 0});
    return b;
}

// pas is stored as the grid step of the file, and opening the file reads it back into the grid
// menu. The open test uses 5, which shows up as ChoixGrille::Pas127.
std::filesystem::path WriteBoard(const std::filesystem::path& path, const Board& b, int16_t pas = 10)
{
    BoardSettings s;
    s.PasGrille = pas;
    EcritureCircuit(path, b, s);
    return path;
}

TEST(FileCommands, NameTest)
{
    struct Case {
        const char* name;
        bool chosen;
    };
    // A name counts as chosen only if it is not a filter pattern, not empty and not wrapped in
    // quotes. Drive and Unix paths both pass.
    for (Case c : {Case{"*.ci", false}, Case{"", false}, Case{"\"/a b.ci\"", false}, Case{"/home/x.ci", true},
                   Case{"Circuit1.Ci", true}, Case{"C:\\x.ci", true}}) {
        EXPECT_EQ(NomChoisi(c.name, "*.ci"), c.chosen) << c.name;
    }
    EXPECT_FALSE(NomChoisi("*.zci", "*.zci"));
}

TEST(FileCommands, OpenFillsTheRingAndTheRecentList)
{
    ContextFixture f;
    const auto path = WriteBoard(f.home / "b.ci", SmallBoard(), 5);
    f.prompts.files = {path.string()};
    Ouvrir(f.ctx);
    EXPECT_EQ(f.p.document.NomFichier, path.string());
    EXPECT_EQ(f.board.NbPastRondes, 3);
    EXPECT_EQ(f.p.app.Caption, "Parvelonix 2008 " + path.string());
    EXPECT_EQ(f.ring.IndexAnnulation(), 1);
    EXPECT_EQ(f.p.view.GrilleCochee, ChoixGrille::Pas127) << "the grid menu follows the file";
    EXPECT_EQ(f.grille, 1);
    EXPECT_EQ(f.p.placement.StatusBar1[1], "");
    // The list file holds a count line, then one name per line with CR LF endings.
    EXPECT_EQ(ReadFileBytes(f.home / "NomsFich"), " 2 \r\n" + path.string() + "\r\n");

    // Undo and redo move through nine copies of the opened board.
    for (int i = 0; i < 10; ++i) {
        AnnuleEtape(f.ctx);
        EXPECT_EQ(f.board.NbPastRondes, 3);
    }
    RetablitEtape(f.ctx);
    EXPECT_EQ(f.board.NbPistes, 2);
}

TEST(FileCommands, CancelledOrFailedOpenKeepsBoardAndName)
{
    ContextFixture f;
    f.board = SmallBoard();
    f.p.document.NomFichier = "/boards/current.ci";
    // The empty queue makes the dialog return the initial name. That is not a chosen name, so the
    // status shows Texte[33] and the name is kept.
    Ouvrir(f.ctx);  // dialog cancelled
    EXPECT_EQ(f.p.document.NomFichier, "/boards/current.ci");
    EXPECT_EQ(f.p.placement.StatusBar1[1], f.p.language.Texte[33]);

    std::ofstream(f.home / "bad.ci") << "Parvelonix 2008\r\n 2 \r\nnot a number\r\n";
    f.prompts.files = {(f.home / "bad.ci").string()};
    Ouvrir(f.ctx);
    // The unreadable file raises one message titled Texte[29]. Two file dialogs were opened in
    // all, one for each call to Ouvrir.
    ASSERT_EQ(f.prompts.shown.size(), 1u) << "one message, no second dialog";
    EXPECT_EQ(f.prompts.shown[0].title, f.p.language.Texte[29]);
    EXPECT_EQ(f.prompts.fileDialogs.size(), 2u);
    EXPECT_EQ(f.p.document.NomFichier, "/boards/current.ci");
    EXPECT_EQ(f.board.NbPastRondes, 3);
    EXPECT_EQ(f.ring.IndexAnnulation(), 0) << "nothing recorded";
}

TEST(FileCommands, RecentItemOpensWithoutDialogAndKeepsTheListFile)
{
    ContextFixture f;
    const auto a = WriteBoard(f.home / "a.ci", SmallBoard());
    // Each add puts its name at index 2, so after these two calls a.ci sits at index 3, behind the
    // missing name. Opening index 3 moves a.ci to index 2, which leaves the missing name at index
    // 3 for the second call.
    AjoutFichierRecent(f.p, a.string());
    AjoutFichierRecent(f.p, "/gone/missing.ci");
    OuvreFichierRecent(f.ctx, 3);
    EXPECT_TRUE(f.prompts.fileDialogs.empty());
    EXPECT_EQ(f.p.document.NomFichier, a.string());
    EXPECT_EQ(f.p.app.Nfichier[2], a.string());
    EXPECT_FALSE(std::filesystem::exists(f.home / "NomsFich")) << "the new order is written later";

    OuvreFichierRecent(f.ctx, 3);  // the missing file
    EXPECT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.p.document.NomFichier, a.string()) << "a failed open keeps the open board's name";
}

TEST(FileCommands, CommandLineOpenReadsTheStoredListFirst)
{
    ContextFixture f;
    // The stored list names /old.ci, then /new.ci. After the open, the list reads the opened path,
    // /new.ci, /old.ci, so the stored list was loaded before the new name went in front.
    std::ofstream(f.home / "NomsFich", std::ios::binary) << " 3 \r\n/old.ci\r\n/new.ci\r\n";
    const auto path = WriteBoard(f.home / "cmd.ci", SmallBoard());
    OuvreLigneCommande(f.ctx, path.string());
    EXPECT_EQ(f.p.document.NomFichier, path.string());
    EXPECT_EQ(f.p.document.OuvertureLigneCommande, 0);
    EXPECT_EQ(std::vector<std::string>(f.p.app.Nfichier.begin() + 2, f.p.app.Nfichier.end()),
              (std::vector<std::string>{path.string(), "/new.ci", "/old.ci"}));

    ContextFixture g;
    // A fresh fixture keeps the default name Circuit1.Ci, so an open of nothing is visible.
    OuvreLigneCommande(g.ctx, "\"" + path.string() + "\"");
    EXPECT_EQ(g.p.document.NomFichier, "Circuit1.Ci") << "a quoted command line opens nothing";
    EXPECT_TRUE(g.prompts.fileDialogs.empty());
}

TEST(FileCommands, SaveAndSaveAs)
{
    ContextFixture f;
    f.board = SmallBoard();
    // A filter pattern as the name is refused by Save with Texte[7]. Save As refuses it with
    // Texte[8] when its dialog is cancelled.
    f.p.document.NomFichier = "*.ci";
    EXPECT_FALSE(Enregistrer(f.ctx));
    EXPECT_EQ(f.p.placement.StatusBar1[1], f.p.language.Texte[7]);

    EXPECT_FALSE(EnregistrerSous(f.ctx));  // cancelled
    EXPECT_EQ(f.p.document.NomFichier, "*.ci");
    EXPECT_EQ(f.p.placement.StatusBar1[1], f.p.language.Texte[8]);

    const auto path = f.home / "saved.ci";
    f.prompts.files = {path.string()};
    EXPECT_TRUE(EnregistrerSous(f.ctx));
    EXPECT_EQ(ReadFileBytes(path), BoardFileText(f.board, CurrentBoardSettings(f.p)));
    EXPECT_EQ(f.p.app.Caption, "Parvelonix 2008 " + path.string());

    // A folder that does not exist makes the write fail, which returns false and shows one
    // message.
    f.p.document.NomFichier = (f.home / "no-such-folder" / "x.ci").string();
    EXPECT_FALSE(Enregistrer(f.ctx));
    EXPECT_EQ(f.prompts.shown.size(), 1u);
}

TEST(FileCommands, AFailedSaveAsKeepsTheDocumentName)
{
    ContextFixture f;
    f.board = SmallBoard();
    const auto path = WriteBoard(f.home / "kept.ci", f.board);
    f.p.document.NomFichier = path.string();
    // The Save As target lies in a folder that does not exist, so the write fails. The document
    // name must stay on kept.ci, and the Save that follows must write the added track there.
    f.prompts.files = {(f.home / "no-such-folder" / "x.ci").string()};
    EXPECT_FALSE(EnregistrerSous(f.ctx));
    EXPECT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.p.document.NomFichier, path.string());
    AppendRecord(f.board.TabPistes, f.board.NbPistes, Track{0, 0, 10, 10, 1, 0});
    EXPECT_TRUE(Enregistrer(f.ctx)) << "the next Save goes to the old path";
    EXPECT_EQ(ReadFileBytes(path), BoardFileText(f.board, CurrentBoardSettings(f.p)));
}

// A folder, a FIFO or a device named as a board is refused at once with
// the message of a file that cannot be read; the open board stays.
TEST(FileCommands, OpeningWhatIsNotAFileKeepsTheBoard)
{
    ContextFixture f;
    f.board = SmallBoard();
    f.p.document.NomFichier = "/boards/current.ci";
    const auto folder = f.home / "folder.ci";
    std::filesystem::create_directory(folder);
    const auto fifo = f.home / "fifo.ci";
    // mkfifo is POSIX, so this test builds only where sys/stat.h provides it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& path : {folder, fifo}) {
        AjoutFichierRecent(f.p, path.string());
        // The path just added sits at index 2, so each pass opens it from the recent list and then
        // from the command line. Both routes must show the same unreadable-file message.
        OuvreFichierRecent(f.ctx, 2);
        ASSERT_FALSE(f.prompts.shown.empty());
        EXPECT_EQ(f.prompts.shown.back().text, "Cannot read file: " + path.string());
        OuvreLigneCommande(f.ctx, path.string());
        EXPECT_EQ(f.prompts.shown.back().text, "Cannot read file: " + path.string());
    }
    EXPECT_EQ(f.board.NbPastRondes, 3);
    EXPECT_EQ(f.p.document.NomFichier, "/boards/current.ci");
}

TEST(FileCommands, EraseEmptiesExactlyTheChosenTables)
{
    auto full = [] {
        Board b = SmallBoard();
        AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{1, 2, 3, 0});
        AppendRecord(b.TabDip, b.NbDip, IcPart{});
        AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{1, 2, 3, 4, 0, 0});
        AppendRecord(b.TabTextes, b.NbTextes, BoardText{0, 0, 6, 0, 0, 0, "R1", "Arial"});
        AppendRecord(b.TabLignes, b.NbLignes, SilkLine{0, 0, 10, 10});
        return b;
    };
    struct Case {
        std::array<bool, 5> cases;
        int redraws;
    };
    // Box 0 is tracks, box 1 is round and square pads, box 2 is IC parts, box 3 is connections and
    // box 4 is texts. Each ticked box costs one redraw: one box gives 1 and two boxes give 2. Any
    // erase also returns Vue3D from -1 to 0.
    for (Case c : {Case{{true, false, false, false, false}, 1}, Case{{false, true, false, false, true}, 2},
                   Case{{false, false, true, true, false}, 2}, Case{{false, false, false, false, false}, 0}}) {
        ContextFixture f;
        f.board = full();
        f.p.view.Vue3D = -1;
        f.p.app.effacement = {0, 0, false, c.cases};
        AppliqueEffacement(f.ctx);
        EXPECT_EQ(f.board.NbPistes, c.cases[0] ? 1 : 2);
        EXPECT_EQ(f.board.NbPastRondes, c.cases[1] ? 1 : 3);
        EXPECT_EQ(f.board.NbPastCarrees, c.cases[1] ? 1 : 2);
        EXPECT_EQ(f.board.NbDip, c.cases[2] ? 1 : 2);
        EXPECT_EQ(f.board.NbLiaisons, c.cases[3] ? 1 : 2);
        EXPECT_EQ(f.board.NbTextes, c.cases[4] ? 1 : 2);
        EXPECT_EQ(f.board.NbLignes, 2) << "silkscreen is never a category";
        EXPECT_EQ(f.retrace, c.redraws);
        EXPECT_EQ(f.p.view.Vue3D, c.redraws ? 0 : -1);
    }
    ContextFixture f;
    f.board = full();
    // The first value -1 is Annuler and erases nothing. Setting ResultatEffacement to 0 with the
    // second value still -1 runs the total erase, which also empties silkscreen lines and switches
    // the view to FCuiComp while keeping the file name.
    f.p.app.effacement = {-1, -1, true, {}};
    AppliqueEffacement(f.ctx);
    EXPECT_EQ(f.board.NbLignes, 2) << "Annuler erases nothing";
    f.p.app.effacement.ResultatEffacement = 0;
    f.p.document.NomFichier = "/keep.ci";
    AppliqueEffacement(f.ctx);
    EXPECT_EQ(f.board.NbLignes, 1);
    EXPECT_EQ(f.board.NbPistes, 1);
    EXPECT_EQ(f.p.view.VueCochee, VueAffichage::FCuiComp);
    EXPECT_EQ(f.p.document.NomFichier, "/keep.ci");
}

TEST(FileCommands, ZoneSavedAndInsertedLandsAtTheOffset)
{
    ContextFixture f;
    f.board = SmallBoard();
    // Each entry names a table and a record index, here track 1 and round pad 2. Their coordinates
    // are saved relative to the origin (100,40).
    const std::vector<ZoneEntry> entries = {{ZonePiste, 1}, {ZonePastRonde, 2}};
    const auto zone = f.home / "piece";  // no extension: used as given
    f.p.app.ZoneDefinie = -1;
    f.prompts.files = {zone.string()};
    EnregistreZone(f.ctx, entries, 100, 40);
    ASSERT_TRUE(std::filesystem::exists(zone));
    EXPECT_EQ(f.p.app.ZoneDefinie, 0);
    EXPECT_EQ(f.prompts.fileDialogs.back(), "*.zci");

    f.p.app.AjoutZoneEnCours = -1;
    f.p.app.Coches["AjoutZone"] = true;
    f.p.tools.Outil = 16;
    f.prompts.files = {zone.string()};
    // The insertion point (200,200) is added to the relative coordinates. The track's (100,50)
    // becomes (200,210) and (120,50) becomes (220,210), and pad 2 lands at (220,210). The tool,
    // the zone flag and the AjoutZone check are all cleared afterwards.
    LectureZone(f.ctx, 200, 200);
    ASSERT_EQ(f.board.NbPistes, 3);
    const Track& t = f.board.TabPistes[2];
    EXPECT_EQ((std::array<int32_t, 4>{t.x1, t.y1, t.x2, t.y2}), (std::array<int32_t, 4>{200, 210, 220, 210}));
    EXPECT_EQ(f.board.TabPastRondes[3].x, 220);
    EXPECT_EQ(f.board.TabPastRondes[3].y, 210);
    EXPECT_EQ(f.p.tools.Outil, 0);
    EXPECT_EQ(f.p.app.AjoutZoneEnCours, 0);
    EXPECT_FALSE(f.p.app.Coches["AjoutZone"]);

    // A cancelled save writes nothing, shows Texte(178) and releases the zone.
    f.p.app.ZoneDefinie = -1;
    // The queue is empty here, so this save is cancelled.
    EnregistreZone(f.ctx, entries, 0, 0);
    EXPECT_EQ(f.p.placement.StatusBar1[1], f.p.language.Texte[178]);
    EXPECT_EQ(f.p.app.ZoneDefinie, 0);
    // A damaged zone file inserts nothing.
    std::ofstream(f.home / "bad.zci") << "Parvelonix 2008\r\n 3 \r\n";
    f.prompts.files = {(f.home / "bad.zci").string()};
    LectureZone(f.ctx, 0, 0);
    EXPECT_EQ(f.board.NbPistes, 3);
    EXPECT_EQ(f.prompts.shown.size(), 1u);
}

}  // namespace
}  // namespace pelkor
