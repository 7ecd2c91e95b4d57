/*
 * Tests the snapshot text format and the undo ring, which keeps board snapshots in nine numbered
 * slot files under a folder. The snapshot test pins down the exact CRLF layout for a board holding
 * one element of each kind. It then parses that text back and serialises it again to prove the
 * round trip. The ring tests drive EnregistreOuverture, AvanceAnnulation, AnnuleEtape and
 * RetablitEtape and watch IndexAnnulation, which runs 1..9 and wraps, with 0 meaning nothing
 * recorded yet. They also check that slots from an earlier ring in the same folder, altered,
 * missing or replaced by a folder are refused without touching the board, and that an empty path
 * keeps steps in memory.
 */
#include "document/undo_ring.h"

#include <gtest/gtest.h>

#include "doc_test_util.h"
#include "document/text_items.h"

namespace pelkor {
namespace {

using test::crlf;
using test::zoned;

TEST(Snapshot, LayoutKeepsAllSixConnectionColumnsAndSplitsIcAndSubD)
{
    const Board b = test::oneOfEach();
    BoardSettings s;
    // The fourth count line ends with this value: 5 here, and 10 for the default settings in the
    // empty-board case below.
    s.PasGrille = 5;
    // A count of 2 means one record: each counter is one past the last record, because index 0 of
    // every table is a spare.
    const std::string two = zoned(" 2 "), three = zoned(" 3 ");
    // The connection line carries six values; its last two, 1 and 7, are the state and net checked
    // after parsing.
    const std::string expected = crlf({"Parvelonix 2008",
                                       two + two + two + two + two + " 2 ",
                                       two + two + " 2 ",
                                       two + two + two + two + " 5 ",
                                       two + three + three + three + two + two + " 2 ",
                                       " 10  20  30  20  2  0 ",
                                       " 100 -50  6  1 ",
                                       " 0  0  5  0 ",
                                       " 200  100  4  0  38 ",
                                       " 300  300  14  1  39 ", " 30 ", " 0 ", "-1 ",
                                       " 400  0  9  0  40 ", " 4 ",
                                       " 1  2  3  4  1 ",
                                       " 5  6  7  8  0 ",
                                       " 50  60  40  37  5  5  2 ",
                                       " 70  80  40  20  10  2 ",
                                       "-1 -2 -3 -4 ",
                                       " 10  20  30  40  1  7 ",
                                       " 0  0  25  2 ",
                                       " 0  0  100  50  13  39 ",
                                       " 15  25  6 -1  0  90 ", "4.7\xB5", "Arial",
                                       " 9  9  3  1 ",
                                       " 4  0  0  10  0  10  10 "});
    EXPECT_EQ(SnapshotText(b, s), expected);

    Board read;
    BoardSettings rs;
    // Parsing returns the header line and fills both the board and the settings.
    EXPECT_EQ(ParseSnapshot(expected, read, rs), "Parvelonix 2008");
    // Serialising the parsed board must give back the same bytes, so no field is lost on the way
    // in.
    EXPECT_EQ(SnapshotText(read, rs), expected);
    EXPECT_EQ(read.TabLiaisons[1].state, 1);
    EXPECT_EQ(read.TabLiaisons[1].net, 7);
    EXPECT_EQ(rs.PasGrille, 5);

    Board empty;
    // After EffaceTout each table holds only its spare, so every count reads 1 and no record lines
    // follow.
    EffaceTout(empty);
    const std::string one = zoned(" 1 ");
    EXPECT_EQ(SnapshotText(empty, BoardSettings{}),
              crlf({"Parvelonix 2008", one + one + one + one + one + " 1 ", one + one + " 1 ",
                    one + one + one + one + " 10 ", one + three + three + three + one + one + " 1 "}));
}

// A board told apart by the number of its tracks.
Board boardWithTracks(int n)
{
    // Each record differs by its index, and the track count alone tells the states apart.
    Board b;
    EffaceTout(b);
    for (int i = 0; i < n; ++i)
        AppendRecord(b.TabPistes, b.NbPistes, Track{i, i, i + 10, i, 1, 0});
    return b;
}

// NbPistes counts the spare at index 0, so one is taken off.
int tracks(const Board& b) { return b.NbPistes - 1; }

TEST(UndoRing, AfterOpeningEveryUndoAndRedoShowsTheOpenedBoard)
{
    UndoRing ring(test::scratchFolder("ring-open"));
    Board b = boardWithTracks(3);
    BoardSettings s;
    // Opening fills every slot with the opened board and sets the index to 1; the loop below
    // checks that all nine slot files exist.
    ring.EnregistreOuverture(b, s);
    EXPECT_EQ(ring.IndexAnnulation(), 1);
    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_TRUE(std::filesystem::exists(ring.SlotPath(slot)));
    std::string header;
    for (int k = 0; k < 12; ++k) {
        // The board is reset to five tracks before each step, so a successful restore shows as
        // three tracks.
        b = boardWithTracks(5);
        // Undo and redo alternate; since every slot holds the opened board, each step must succeed
        // wherever the index lands.
        EXPECT_TRUE(k % 2 ? ring.RetablitEtape(b, s, header) : ring.AnnuleEtape(b, s, header));
        EXPECT_EQ(tracks(b), 3);
        EXPECT_GE(ring.IndexAnnulation(), 1);
        EXPECT_LE(ring.IndexAnnulation(), 9);
    }
    EXPECT_EQ(header, "Parvelonix 2008");
}

TEST(UndoRing, RingWrapsOverNineStatesOfThisSession)
{
    UndoRing ring(test::scratchFolder("ring-wrap"));
    BoardSettings s;
    Board b;
    // The index runs 1..9 and then wraps: step 10 overwrites slot 1 and step 11 overwrites slot 2.
    // Slot 1 then holds state 10, slot 2 holds state 11, and slots 3..9 hold states 3..9.
    for (int n = 1; n <= 11; ++n)  // eleven recorded steps: states 3..11 survive
        ring.AvanceAnnulation(boardWithTracks(n), s);
    EXPECT_EQ(ring.IndexAnnulation(), 2);  // 11 steps from 0: 1..9, 1, 2
    std::string header;
    // Undo steps back one slot and wraps from 1 to 9. From slot 2 the first undo reads slot 1
    // (state 10), then slots 9 down to 3 give states 9 down to 3.
    for (int expected = 10; expected >= 3; --expected) {
        ASSERT_TRUE(ring.AnnuleEtape(b, s, header));
        EXPECT_EQ(tracks(b), expected);
    }
    // From slot 3 the next undo wraps into slot 2, which holds state 11.
    ASSERT_TRUE(ring.AnnuleEtape(b, s, header));
    EXPECT_EQ(tracks(b), 11);  // the ninth undo reaches the newest again
    // Redo steps forward one slot, from slot 2 back to slot 3.
    ASSERT_TRUE(ring.RetablitEtape(b, s, header));
    EXPECT_EQ(tracks(b), 3);   // a redo from the newest shows the oldest
}

TEST(UndoRing, NothingOutsideThisSessionIsEverRestored)
{
    const auto dir = test::scratchFolder("ring-session");
    BoardSettings s;
    {
        UndoRing earlier(dir);
        // The earlier ring writes all nine slots with a seven-track board before it goes out of
        // scope.
        earlier.EnregistreOuverture(boardWithTracks(7), s);  // an earlier run
    }
    // A new ring on the same folder starts at index 0 whatever files are already there.
    UndoRing ring(dir);
    Board b = boardWithTracks(2);
    std::string header = "unchanged";
    // Index 0: undo and redo do nothing and never name Ct0 or Ct/.
    EXPECT_FALSE(ring.AnnuleEtape(b, s, header));
    EXPECT_FALSE(ring.AnnuleEtape(b, s, header));
    EXPECT_EQ(ring.IndexAnnulation(), 0);
    EXPECT_FALSE(ring.RetablitEtape(b, s, header));
    EXPECT_EQ(tracks(b), 2);
    EXPECT_EQ(header, "unchanged");

    // One recorded step: slot 9 and slot 2 hold the earlier run's board.
    ring.AvanceAnnulation(b, s);
    EXPECT_EQ(ring.IndexAnnulation(), 1);
    b = boardWithTracks(4);
    EXPECT_FALSE(ring.AnnuleEtape(b, s, header));
    EXPECT_FALSE(ring.RetablitEtape(b, s, header));
    EXPECT_EQ(tracks(b), 4);
    EXPECT_EQ(ring.IndexAnnulation(), 1);

    // A slot changed behind our back is not taken for our history.
    ring.AvanceAnnulation(boardWithTracks(5), s);
    // Slot 1 is overwritten with other content, so the undo from index 2 that would read it must
    // be refused.
    WriteFileReplacing(ring.SlotPath(1), SnapshotText(boardWithTracks(8), s));
    EXPECT_FALSE(ring.AnnuleEtape(b, s, header));
    EXPECT_EQ(tracks(b), 4);
    EXPECT_EQ(ring.IndexAnnulation(), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "Ct0"));
}

TEST(UndoRing, UnreadableOrUnwritableSlotsLeaveTheBoardAlone)
{
    const auto dir = test::scratchFolder("ring-fail");
    UndoRing ring(dir);
    BoardSettings s;
    ring.AvanceAnnulation(boardWithTracks(1), s);
    ring.AvanceAnnulation(boardWithTracks(2), s);
    // With slot 1 gone, the undo from index 2 has nothing to read; it fails and leaves both the
    // board and the index as they were.
    std::filesystem::remove(ring.SlotPath(1));
    Board b = boardWithTracks(6);
    std::string header;
    EXPECT_FALSE(ring.AnnuleEtape(b, s, header));
    EXPECT_EQ(tracks(b), 6);
    EXPECT_EQ(ring.IndexAnnulation(), 2);

    // A folder that cannot take files: the step is not recorded, nothing thrown.
    UndoRing nowhere(dir / "missing");
    nowhere.AvanceAnnulation(boardWithTracks(1), s);
    nowhere.AvanceAnnulation(boardWithTracks(2), s);
    // No step was ever stored, so there is nothing to undo and the board keeps its six tracks.
    EXPECT_FALSE(nowhere.AnnuleEtape(b, s, header));
    EXPECT_EQ(tracks(b), 6);
}

// Without a per-user folder the steps are kept in memory, and no file is
// written anywhere in its place.
TEST(UndoRing, WithoutAFolderStepsStayInMemory)
{
    const auto cwd = test::scratchFolder("ring-memory");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(cwd);
    UndoRing ring{std::filesystem::path()};
    BoardSettings s;
    ring.EnregistreOuverture(boardWithTracks(1), s);
    ring.AvanceAnnulation(boardWithTracks(2), s);
    Board b = boardWithTracks(2);
    std::string header;
    // The step recorded after opening lets undo bring back the one-track board and redo the
    // two-track one.
    EXPECT_TRUE(ring.AnnuleEtape(b, s, header));
    EXPECT_EQ(tracks(b), 1);
    EXPECT_TRUE(ring.RetablitEtape(b, s, header));
    EXPECT_EQ(tracks(b), 2);
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(cwd));
}

// A slot that is a folder is neither written nor read, and nothing escapes.
TEST(UndoRing, ASlotThatIsAFolderIsSimplyUnavailable)
{
    const auto dir = test::scratchFolder("ring-folder");
    UndoRing ring(dir);
    BoardSettings s;
    ring.AvanceAnnulation(boardWithTracks(1), s);
    ring.AvanceAnnulation(boardWithTracks(2), s);
    std::filesystem::remove(ring.SlotPath(1));
    // The slot path is replaced by a directory of the same name.
    std::filesystem::create_directory(ring.SlotPath(1));
    Board b = boardWithTracks(6);
    std::string header;
    EXPECT_FALSE(ring.AnnuleEtape(b, s, header));
    EXPECT_EQ(tracks(b), 6);
}

}  // namespace
}  // namespace pelkor
