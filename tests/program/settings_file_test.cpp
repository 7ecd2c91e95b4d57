/*
 * Checks the settings file of 23 text lines: how a Program's values are written as text, how text
 * is read back with its corrections, how reads fail, and how whole files are read, written and
 * kept through a restart. GoodLines, Join and WithLine build the text a case needs by changing one
 * line of a known good file. Started gives the Program state every read starts from, so a value
 * left unread or refused shows up as that start value. FileBytes and WriteBytes move raw bytes in
 * binary mode, so the CRLF line ends are compared exactly as written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "program/settings_file.h"
#include "program/test_folder.h"

namespace pelkor {
namespace {

// A settings file as the program writes it after a normal start, with the
// window at 1200, 900, 9480 x 6405 twips.
std::vector<std::string> GoodLines()
{
    return {" 5 ", " 10 ", " 255 ", " 49152 ", " 16711680 ", " 10514432 ", " 3 ", " 3 ",
            " 4 ", " 0 ", " 0 ", "", "True", "-1 ", " 1 ", " 1200 ", " 900 ", " 9480 ",
            " 6405 ", "-1 ", "-1 ", "-1 ", " 0 "};
}

// Ends every line with CRLF, the last one too, so {"a", ""} gives "a\r\n\r\n"; an empty list gives
// an empty string.
std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

std::string WithLine(int line, const std::string& value)
{
    std::vector<std::string> lines = GoodLines();
    lines[static_cast<size_t>(line - 1)] = value;
    return Join(lines);
}

// The start-up defaults are what a failed read leaves in place: MissingFileFails still finds the
// grid step at 10.
Program Started()
{
    Program p;
    SetStartupDefaults(p);
    return p;
}

// Binary mode keeps a lone LF or a CR from being hidden by line-end translation.
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SettingsFile, StartValuesAreWrittenInTheFileForm)
{
    Program p = Started();
    p.settings.HautFenetre = 1200;
    p.settings.GaucheFenetre = 900;
    p.settings.LargeurFenetre = 9480;
    p.settings.HauteurFenetre = 6405;
    // With only the window set, the start-up defaults must give exactly the good file, so every
    // other line of GoodLines is a default value in its written form.
    EXPECT_EQ(SettingsText(p), Join(GoodLines()));
}

TEST(SettingsFile, NumberForms)
{
    // A positive number starts with a space and a negative one with its minus sign, every number
    // ends with a space, and a fraction below one drops its leading zero, so 0.5 becomes " .5 ".
    EXPECT_EQ(FormatSettingNumber(10), " 10 ");
    EXPECT_EQ(FormatSettingNumber(0), " 0 ");
    EXPECT_EQ(FormatSettingNumber(-1), "-1 ");
    EXPECT_EQ(FormatSettingNumber(0.5), " .5 ");
    EXPECT_EQ(FormatSettingNumber(-0.5), "-.5 ");
    EXPECT_EQ(FormatSettingNumber(16711680), " 16711680 ");
}

// Each case changes one line of a good file and checks one value after
// the read: the corrections run in their order; beyond them a value is kept
// as read unless it would make the program fail.
TEST(SettingsFile, CorrectionsKeepWhatIsReadAndReplaceWhatWouldFail)
{
    struct Case {
        int line;
        std::string value;
        const char* what;
        // line is 1-based as in WithLine; get reads the checked value out of the Program as a
        // double, so integer and fractional fields share one table.
        std::function<double(const Program&)> get;
        double expected;
    };
    const auto x = [](const Program& p) { return double(p.parts.XPastDIL); };
    const auto y = [](const Program& p) { return double(p.parts.YPastDIL); };
    const auto zoom = [](const Program& p) { return p.view.Zoom; };
    const auto width = [](const Program& p) { return p.settings.LargeurFenetre; };
    const auto height = [](const Program& p) { return double(p.settings.HauteurFenetre); };
    const auto left = [](const Program& p) { return p.settings.GaucheFenetre; };
    const auto top = [](const Program& p) { return p.settings.HautFenetre; };
    const auto grid = [](const Program& p) { return double(p.view.PasGrille); };
    const auto leads = [](const Program& p) { return double(p.parts.LongFils); };
    const auto pins = [](const Program& p) { return double(p.parts.DiamPastComp); };
    const auto copper = [](const Program& p) { return double(p.colours.CouleurCuivre); };
    const auto edit = [](const Program& p) { return double(p.colours.CouleurEdition); };
    const auto redraw = [](const Program& p) { return double(p.settings.RetraceEffacement); };
    const auto texts = [](const Program& p) { return double(p.settings.InclusionTexte); };
    const auto tracks = [](const Program& p) { return double(p.settings.LiaisonPiste); };

    const Case cases[] = {
        // DIL pads: the tests on x set y.
        {7, " 4 ", "x 4 stays", x, 4},
        {7, " 4 ", "x 4 sets y to 3", y, 3},
        {8, " 5 ", "y 5 reads back as 4", y, 4},
        {7, " 0 ", "x 0 stays", x, 0},
        {7, " 0 ", "x 0 sets y to 3", y, 3},
        {8, " 0 ", "y 0 becomes 3", y, 3},
        {8, " 2 ", "y 2 stays", y, 2},
        {7, " 5 ", "x 5 stays", x, 5},
        {7, " 9 ", "x 9 stays", x, 9},
        {8, "-2 ", "negative y stays", y, -2},
        {7, " 40000 ", "x beyond 16 bits", x, 3},
        // Zoom.
        {15, " 6 ", "zoom 6 stays", zoom, 6},
        {15, " 7 ", "zoom 7", zoom, 2},
        {15, " 0 ", "zoom 0", zoom, 2},
        {15, " .5 ", "zoom .5", zoom, 0.5},
        {15, "", "empty zoom counts as 0", zoom, 2},
        {15, " 1.5 ", "zoom between steps stays", zoom, 1.5},
        {15, "-3 ", "negative zoom", zoom, 2},
        {15, "big", "text zoom", zoom, 1},
        // Window.
        {18, " 11000 ", "width 11000 stays", width, 11000},
        {18, " 11001 ", "width 11001", width, 10000},
        {18, " 0 ", "width 0", width, 10000},
        {19, " 10000 ", "height 10000 stays", height, 10000},
        {19, " 10001 ", "height 10001", height, 9000},
        {19, " 0 ", "height 0", height, 9000},
        {17, " 9480 ", "left equal to the width stays", left, 9480},
        {17, " 9481 ", "left beyond the width", left, 0},
        {17, "-300 ", "negative left stays", left, -300},
        {16, " 6406 ", "top beyond the height", top, 0},
        {16, " 6405 ", "top equal to the height stays", top, 6405},
        // Grid step: any step of 1 or more is taken.
        {2, " 5 ", "grid 5", grid, 5},
        {2, " 7 ", "grid 7 stays", grid, 7},
        {2, " 20 ", "grid 20 stays", grid, 20},
        {2, " 0 ", "grid 0", grid, 10},
        {2, "-5 ", "negative grid", grid, 10},
        {2, " .4 ", "grid rounding to 0", grid, 10},
        {2, "", "empty grid", grid, 10},
        {2, "ten", "text grid", grid, 10},
        {2, " 40000 ", "grid beyond 16 bits", grid, 10},
        // Lead length and pad radius.
        {1, " 20 ", "leads 20 stay", leads, 20},
        {1, " 5.5 ", "leads 5.5 round half to even", leads, 6},
        {1, " 1E+06 ", "leads beyond 16 bits", leads, 5},
        {9, " 6 ", "pin pads 6 stay", pins, 6},
        {9, "pads", "text pin pads", pins, 4},
        // Colours: whatever a 32-bit colour holds.
        {3, " 65280 ", "copper green", copper, 65280},
        {3, "-5 ", "negative colour stays", copper, -5},
        {3, " 16777216 ", "colour beyond 24 bits stays", copper, 16777216},
        {3, " 3000000000 ", "colour beyond 32 bits", copper, 255},
        {3, "red", "text colour", copper, 255},
        {6, " 1.5 ", "fractional colour", edit, 2},
        // Preferences.
        {10, "-1 ", "redraw ticked", redraw, -1},
        {10, " 1 ", "redraw 1 stays", redraw, 1},
        {11, " 7 ", "texts 7 stay", texts, 7},
        {14, " 0 ", "track links off", tracks, 0},
        {14, " 5 ", "track links 5 stay", tracks, 5},
    };
    // Each case starts from a fresh Program so no earlier correction carries over; the exact
    // EXPECT_EQ on doubles holds because every expected value is a whole number or a half.
    for (const Case& c : cases) {
        Program p = Started();
        const SettingsResult r = ReadSettingsText(p, WithLine(c.line, c.value));
        EXPECT_TRUE(r.ok) << c.what << ": " << r.error;
        EXPECT_EQ(c.get(p), c.expected) << c.what;
    }
}

// Values the program takes as read go back to the file as they came.
TEST(SettingsFile, ValuesTakenAsReadAreWrittenBackUnchanged)
{
    std::vector<std::string> lines = GoodLines();
    lines[0] = " 20 ";      // lead length no option offers
    lines[1] = " 7 ";       // grid step no menu offers
    lines[2] = "-5 ";       // colour
    lines[6] = " 5 ";       // x pad, which sets y to 3
    lines[7] = " 3 ";
    lines[8] = " 6 ";       // pin pads
    lines[9] = " 1 ";       // preferences that are neither 0 nor -1
    lines[10] = " 7 ";
    lines[13] = " 2 ";
    lines[14] = " 1.5 ";    // zoom
    // Every changed line holds a value the corrections keep, so writing the Program again must
    // give back the text byte for byte.
    const std::string text = Join(lines);
    Program p = Started();
    ASSERT_TRUE(ReadSettingsText(p, text).ok);
    EXPECT_EQ(SettingsText(p), text);
}

TEST(SettingsFile, ReadFailures)
{
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    std::vector<std::string> short22 = GoodLines();
    short22.pop_back();
    const Case cases[] = {
        {"22 lines", Join(short22), "Input past end of file (line 23)"},
        {"empty file", "", "Input past end of file (line 1)"},
        {"text on line 14", WithLine(14, "True"), "Type mismatch"},
        {"line 14 beyond 16 bits", WithLine(14, " 40000 "), "Overflow"},
        {"line 19 beyond 32 bits", WithLine(19, " 3000000000 "), "Overflow"},
        // A number item skips line ends, so an empty line 14 takes line 15's
        // value and the file runs out one value early.
        {"empty line 14", WithLine(14, ""), "Input past end of file"},
    };
    for (const Case& c : cases) {
        Program p = Started();
        const SettingsResult r = ReadSettingsText(p, c.text);
        EXPECT_FALSE(r.ok) << c.what;
        // rfind from position 0 can only match at the start, so this checks that the error begins
        // with the expected message and lets any further text follow.
        EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << c.what << ": " << r.error;
    }
}

TEST(SettingsFile, TwentyTwoLinesKeepTheValuesReadBeforeTheFailure)
{
    std::vector<std::string> lines = GoodLines();
    lines[0] = " 15 ";   // LongFils
    lines[5] = " 123 ";  // CouleurEdition
    lines[6] = " 7 ";    // XPastDIL: no correction after a failed read
    lines[14] = " 9 ";   // zoom: no correction after a failed read
    lines[21] = " 42 ";  // line 22, a spare
    lines.pop_back();
    Program p = Started();
    EXPECT_FALSE(ReadSettingsText(p, Join(lines)).ok);
    EXPECT_EQ(p.parts.LongFils, 15);
    EXPECT_EQ(p.colours.CouleurEdition, 123);
    EXPECT_EQ(p.parts.XPastDIL, 7);
    EXPECT_EQ(p.parts.YPastDIL, 3);
    EXPECT_EQ(p.view.Zoom, 9);
    EXPECT_EQ(p.settings.ReservesFin[2], SettingValue::of(42));
    EXPECT_EQ(p.settings.ReservesFin[3], SettingValue::of(0));  // line 23 never read
}

TEST(SettingsFile, RoundTripKeepsTrueTheEmptyLineAndTheSpares)
{
    std::vector<std::string> lines = GoodLines();
    lines[19] = "note";  // a spare holding a text
    lines[20] = "";      // and an empty one
    lines[14] = " .5 ";
    // The spares hold a text and an empty line and the zoom holds a fraction; all of them must
    // come back from a real file byte for byte, CRLF ends included.
    const std::string original = Join(lines);

    const std::filesystem::path dir = test::FreshFolder();
    WriteBytes(dir / "Pelkor8.ini", original);
    Program p = Started();
    ASSERT_TRUE(LectureIni(p, dir).ok);
    EXPECT_EQ(p.settings.UniteMillimetres, SettingValue::of(std::string("True")));
    EXPECT_TRUE(p.settings.ReserveLigne12.isEmpty());

    ASSERT_TRUE(EcritureIni(p, dir, std::nullopt).ok);  // as if maximised
    // With no placement given, the window lines read from the file are written back unchanged, so
    // the whole file matches.
    EXPECT_EQ(FileBytes(dir / "Pelkor8.ini"), original);
}

TEST(SettingsFile, AcceptsItemsSplitByCommasAndBareLineFeeds)
{
    // Rebuilds the good file with bare LF ends, then swaps its first two lines for one line that
    // holds both numbers split by a comma.
    std::string text = Join(GoodLines());
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    lf.replace(0, lf.find('\n', lf.find('\n') + 1) + 1, " 10, 5\n");  // LongFils 10, grid 5
    Program p = Started();
    ASSERT_TRUE(ReadSettingsText(p, lf).ok);
    EXPECT_EQ(p.parts.LongFils, 10);
    EXPECT_EQ(p.view.PasGrille, 5);
    EXPECT_EQ(p.view.Zoom, 1);
}

TEST(SettingsFile, WriteTakesTheNormalWindowPlace)
{
    const std::filesystem::path dir = test::FreshFolder();
    Program p = Started();
    // The placement fields are top, left, width and height, as the read-back into q shows; each
    // write stores them in p's settings and in the file.
    ASSERT_TRUE(EcritureIni(p, dir, WindowPlacement{-120, 300, 9480, 6404.5}).ok);
    EXPECT_EQ(p.settings.HauteurFenetre, 6404);  // halves to even
    ASSERT_TRUE(EcritureIni(p, dir, WindowPlacement{-120, 300, 9480, 6405.5}).ok);
    EXPECT_EQ(p.settings.HauteurFenetre, 6406);

    // A fresh Program reads the file of the second write, so it holds the last placement, with a
    // height of 6406 and not 6404.
    Program q = Started();
    ASSERT_TRUE(LectureIni(q, dir).ok);
    EXPECT_EQ(q.settings.HautFenetre, -120);
    EXPECT_EQ(q.settings.GaucheFenetre, 300);
    EXPECT_EQ(q.settings.LargeurFenetre, 9480);
    EXPECT_EQ(q.settings.HauteurFenetre, 6406);

    // Maximised: the last normal place is written again.
    ASSERT_TRUE(EcritureIni(q, dir, std::nullopt).ok);
    EXPECT_EQ(q.settings.GaucheFenetre, 300);
}

TEST(SettingsFile, MissingFileFails)
{
    const std::filesystem::path dir = test::FreshFolder();
    Program p = Started();
    const SettingsResult r = LectureIni(p, dir);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Pelkor8.ini"), std::string::npos);
    // A failed read leaves the grid step at its start value, 10.
    EXPECT_EQ(p.view.PasGrille, 10);
}

TEST(SettingsFile, FailedWriteIsReportedAndLeavesNoTemporary)
{
    const std::filesystem::path dir = test::FreshFolder();
    // A folder in the file's place: the new file cannot be renamed over it.
    std::filesystem::create_directories(dir / "Pelkor8.ini" / "kept");

    Program p = Started();
    const SettingsResult r = EcritureIni(p, dir, std::nullopt);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Pelkor8.ini"), std::string::npos);
    // The failed write leaves the folder and its content in place.
    EXPECT_TRUE(std::filesystem::exists(dir / "Pelkor8.ini" / "kept"));
    // Only the Pelkor8.ini folder may remain in dir, so no other file made during the write is
    // left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(SettingsFile, WriteIntoAFolderThatIsAFileFails)
{
    const std::filesystem::path dir = test::FreshFolder();
    // A plain file stands where the folder should be, so the write has nowhere to go.
    WriteBytes(dir / "not-a-folder", "x");
    Program p = Started();
    EXPECT_FALSE(EcritureIni(p, dir / "not-a-folder", std::nullopt).ok);
}

TEST(SettingsFile, LanguageChoiceSurvivesARestart)
{
    const std::filesystem::path dir = test::FreshFolder();
    Program p = Started();
    // A language number set before a write must come back in a fresh Program.
    p.language.NumLangue = 2;
    ASSERT_TRUE(EcritureIni(p, dir, std::nullopt).ok);

    Program next = Started();
    ASSERT_TRUE(LectureIni(next, dir).ok);
    EXPECT_EQ(next.language.NumLangue, 2);

    // Known even when the settings file itself cannot be read.
    std::filesystem::remove(dir / "Pelkor8.ini");
    Program broken = Started();
    // The read fails for the missing settings file, yet the language is still known, because the
    // choice is kept in Pelkor8.lng, apart from Pelkor8.ini.
    EXPECT_FALSE(LectureIni(broken, dir).ok);
    EXPECT_EQ(broken.language.NumLangue, 2);

    // A damaged choice leaves "no choice yet".
    WriteBytes(dir / "Pelkor8.lng", "English\r\n");
    Program damaged = Started();
    // Only the language is checked here, so the result of the read is ignored.
    LectureIni(damaged, dir);
    EXPECT_EQ(damaged.language.NumLangue, 0);
}

TEST(SettingsFile, DisplayUnitAtStart)
{
    struct Case {
        SettingValue value;
        bool millimetres;
    };
    // The text True, -1 and an empty value all mean millimetres; 0 and 1 do not.
    const Case cases[] = {
        {SettingValue::of(std::string("True")), true},
        {SettingValue::of(-1), true},
        {SettingValue::of(0), false},
        {SettingValue::of(1), false},
        {SettingValue::empty(), true},
    };
    for (const Case& c : cases) {
        // A fresh SettingsState for each case, so only UniteMillimetres differs.
        SettingsState s;
        s.UniteMillimetres = c.value;
        EXPECT_EQ(UniteEnMillimetres(s), c.millimetres);
    }
}

}  // namespace
}  // namespace pelkor
