/*
 * Tests the recent-file list kept in Program. AjoutFichierRecent puts a new path on top of the
 * menu and EchangeFichierRecent swaps an item with the top. NomsFichText, EcritureNomsFich and
 * LectureNomsFich turn the list into its file and back. The menu paths sit in app.Nfichier from
 * index 2, with document.NbFichiers one above their number, so a fresh Program starts at 1 with an
 * empty menu.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/recent_files.h"
#include "app_test_support.h"
#include "document/text_items.h"

namespace pelkor {
namespace {

Program EmptyMenu()
{
    Program p;
    SetStartupDefaults(p);
    return p;
}

std::vector<std::string> Items(const Program& p)
{
    // Copies Nfichier[2] up to Nfichier[NbFichiers]: with NbFichiers 1 the range is empty, and
    // with 8 it holds 7 paths.
    return {p.app.Nfichier.begin() + 2, p.app.Nfichier.begin() + p.document.NbFichiers + 1};
}

TEST(RecentFiles, ClickOnItemFiveSwapsItWithTheTop)
{
    Program p = EmptyMenu();
    for (const char* path : {"D", "C", "B", "A"})
        AjoutFichierRecent(p, path);
    ASSERT_EQ(Items(p), (std::vector<std::string>{"A", "B", "C", "D"}));
    // Items are numbered by their Nfichier index, so A is 2 and D is 5; item 5 trades places with
    // the top.
    EXPECT_EQ(EchangeFichierRecent(p, 5), "D");
    EXPECT_EQ(Items(p), (std::vector<std::string>{"D", "B", "C", "A"}));
    EXPECT_EQ(EchangeFichierRecent(p, 6), "") << "no item 6";
}

TEST(RecentFiles, AtMostSevenPathsAndTheEighthDropsTheOldest)
{
    Program p = EmptyMenu();
    for (int i = 1; i <= 8; ++i)
        AjoutFichierRecent(p, "/boards/b" + std::to_string(i) + ".ci");
    // NbFichiers 8 stands for seven paths, the most the menu holds.
    EXPECT_EQ(p.document.NbFichiers, 8);
    const auto items = Items(p);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items.front(), "/boards/b8.ci");
    EXPECT_EQ(items.back(), "/boards/b2.ci") << "b1 dropped out";
}

TEST(RecentFiles, AKnownPathChangesNeitherTheMenuNorItsOrder)
{
    Program p = EmptyMenu();
    for (const char* path : {"/a.ci", "/b.ci", "/c.ci"})
        AjoutFichierRecent(p, path);
    AjoutFichierRecent(p, "/a.ci");
    EXPECT_EQ(Items(p), (std::vector<std::string>{"/c.ci", "/b.ci", "/a.ci"}));
    AjoutFichierRecent(p, "/A.ci");
    EXPECT_EQ(Items(p).front(), "/A.ci") << "case matters";
}

TEST(RecentFiles, FileHoldsTheCountThenThePathsOldestFirst)
{
    Program p = EmptyMenu();
    EXPECT_EQ(NomsFichText(p), " 1 \r\n");
    for (const char* path : {"/x/old.ci", "/x/mid,dle.ci", "/x/réseau.ci"})
        AjoutFichierRecent(p, path);
    // The file gives the count, one above the number of paths, then lists the paths oldest first,
    // the reverse of the menu.
    EXPECT_EQ(NomsFichText(p), " 4 \r\n/x/old.ci\r\n/x/mid,dle.ci\r\n/x/r\xE9seau.ci\r\n");

    const auto folder = test::FreshFolder();
    EcritureNomsFich(p, folder);
    Program q = EmptyMenu();
    LectureNomsFich(q, folder);
    EXPECT_EQ(Items(q), Items(p)) << "a comma and a Latin-1 letter survive the round trip";
    EXPECT_TRUE(q.app.NomsFichLu);
}

TEST(RecentFiles, DamagedOrMissingListsAddWhatCanBeRead)
{
    struct Case {
        const char* bytes;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"garbage\r\n/a.ci\r\n", {}},
        {" 4 \r\n/a.ci\r\n/b.ci\r\n", {"/b.ci", "/a.ci"}},     // runs out early
        {" 3 \r\n/a.ci\r\n\r\n/c.ci\r\n", {"/a.ci"}},          // an empty path is skipped
        {" 2 \n/unix-ends.ci\n", {"/unix-ends.ci"}},
        {" 2 \r\n/caf\xE9.ci\r\n", {"/caf\xC3\xA9.ci"}},
        {"\xEF\xBB\xBF 2 \r\n/caf\xC3\xA9.ci\r\n", {"/caf\xC3\xA9.ci"}},  // saved as UTF-8 with its mark
        {"\xEF\xBB\xBF 2 \r\n/caf\xE9.ci\r\n", {"/caf\xC3\xA9.ci"}},  // a mark before Windows-1252
    };
    for (const Case& c : cases) {
        Program p = EmptyMenu();
        LectureNomsFichDepuis(p, c.bytes);
        EXPECT_EQ(Items(p), c.expected) << c.bytes;
    }
    Program p = EmptyMenu();
    LectureNomsFich(p, test::FreshFolder() / "missing");
    // A missing file leaves the start value, an empty menu.
    EXPECT_EQ(p.document.NbFichiers, 1);
}

TEST(RecentFiles, APathTheListCannotHoldIsNotRemembered)
{
    Program p = EmptyMenu();
    AjoutFichierRecent(p, "/x/\xE6\x97\xA5.ci");  // a CJK character
    AjoutFichierRecent(p, "");
    EXPECT_EQ(p.document.NbFichiers, 1);
}

}  // namespace
}  // namespace pelkor
