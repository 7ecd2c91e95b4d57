/*
 * Checks that each mouse-button release with a placement tool stores a board snapshot in the undo
 * ring and advances the document's undo index. The index runs 1 to 9 and then wraps to 1, and slot
 * n is written as the file "Ct" plus n in the folder given to the ring. A release with no tool
 * neither moves the index nor writes a file, and without a ring the index still wraps.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/undo_ring.h"
#include "placement/tool_codes.h"
#include "placement_fixture.h"
#include "program/test_folder.h"

namespace pelkor::test {
namespace {

namespace T = CodesOutils;

// Reads the whole file in binary mode by streaming its buffer into a string, so snapshot bytes
// come back unchanged.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using Undo = PlacementTest;

// Ten clicks ten units apart place ten round pads; the tenth release wraps the index from 9 back
// to 1 and overwrites slot 1.
TEST_F(Undo, TenReleasesRunTheSlotsOneToNineThenOne)
{
    const auto folder = FreshFolder();
    UndoRing ring(folder);
    p.placement.Annulation = &ring;
    Outil(T::PastilleRonde);
    std::vector<int> written;
    for (int i = 0; i < 10; ++i) {
        Click(10 * i, 0);
        written.push_back(p.document.IndexAnnulation);
    }
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_TRUE(std::filesystem::exists(folder / ("Ct" + std::to_string(slot)))) << slot;
    // Slot 1 was written last, with all ten pads.
    Board back;
    BoardSettings settings;
    // Parses the wrapped slot back into a fresh board and settings to count what it holds.
    ParseSnapshot(ReadFile(folder / "Ct1"), back, settings);
    EXPECT_EQ(back.NbPastRondes, 11);
}

// The middle and right button releases each count as one release, so two releases move the index
// from 0 to 2.
TEST_F(Undo, EveryButtonReleaseWithAToolRecordsButNoToolRecordsNothing)
{
    const auto folder = FreshFolder();
    UndoRing ring(folder);
    p.placement.Annulation = &ring;
    Outil(T::AucunOutil);
    Click(0, 0);
    EXPECT_EQ(p.document.IndexAnnulation, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "Ct1"));
    Outil(T::Piste);
    Press(0, 0, BoutonsSouris::Milieu);
    Release(0, 0, BoutonsSouris::Milieu);
    Press(0, 0, BoutonsSouris::Droit);
    Release(0, 0, BoutonsSouris::Droit);
    EXPECT_EQ(p.document.IndexAnnulation, 2);
    EXPECT_EQ(b.NbPistes, 1);
}

// No ring is attached here, so only the index is checked: starting at 9, one release wraps it to
// 1.
TEST_F(Undo, WithoutARingTheIndexStillAdvances)
{
    Outil(T::Ligne);
    p.document.IndexAnnulation = 9;
    Click(0, 0);
    EXPECT_EQ(p.document.IndexAnnulation, 1);
}

}  // namespace
}  // namespace pelkor::test
