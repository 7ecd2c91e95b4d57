// The real main window, offscreen: start-up, language change, quit, the
// file commands through its menus and toolbars.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

#include <cstdlib>
#include <fstream>

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/menu_style.h"
#include "app/recent_files.h"
#include "app_test_support.h"
#include "window_harness.h"
#include "document/board_file.h"
#include "document/text_items.h"
#include "footprints/dialogs/option_dialog.h"
#include "program/settings_file.h"

namespace pelkor {
namespace {

using test::ClickChild;
using test::Harness;
using test::MaybeScreenshot;
using test::WriteSettings;

// Builds a small board in memory: two tracks, one round pad, one text, one square pad and one silk
// line. Tests that save and reload it expect each count to be one above the records appended here,
// for example NbTextes 2 for the single text and NbPistes 3 for the two tracks.
Board SmallBoard()
{
    Board b;
    AppendRecord(b.TabPistes, b.NbPistes, Track{0, 0, 100, 0, 2, 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{0, 0, 4, 0});
    AppendRecord(b.TabTextes, b.NbTextes, BoardText{10, 20, 6, 0, 0, 0, "R1", "Arial"});
    AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{100, 0, 5, 0});
    AppendRecord(b.TabPistes, b.NbPistes, Track{100, 0, 100, 80, 3, 1});
    AppendRecord(b.TabLignes, b.NbLignes, SilkLine{-50, -50, 150, -50});
    return b;
}

// With an empty per-user folder the start-up finds no settings file, reports that once and keeps
// its start values. The later checks read those values through the menus, toolbar, title and
// status bar.
TEST(MainWindow, FirstStartWithoutSettingsThenQuitWithNo)
{
    Harness h(test::FreshFolder());
    h.window->Demarrage("");
    ASSERT_EQ(h.prompts->shown.size(), 1u) << "the settings error, and no about box";
    EXPECT_EQ(h.prompts->shown[0].title, "File ini error");
    EXPECT_EQ(h.menuTitle("Fichier"), QStringLiteral("&Files"));
    EXPECT_EQ(h.window->menuItem("Nouveau")->text(), QStringLiteral("&New"));
    EXPECT_EQ(h.window->toolbarButton("ToolBar1", 13)->toolTip(), QStringLiteral("Undo"));
    EXPECT_EQ(h.window->menuItem("Couleur")->text(), QStringLiteral("Co&lors"));
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("Parvelonix 2008"));
    // These are start values, because no settings file supplied others: zoom 1, YPastDIL 4 and a
    // default board name.
    EXPECT_EQ(h.p().view.Zoom, 1);
    EXPECT_EQ(h.p().parts.YPastDIL, 4);
    EXPECT_EQ(h.p().document.NomFichier, "Circuit1.Ci");
    EXPECT_TRUE(h.window->recentItems().isEmpty());
    EXPECT_TRUE(h.window->menuItem("Pas254")->isChecked());
    EXPECT_TRUE(h.window->menuItem("millimetres")->isChecked());
    EXPECT_EQ(h.window->statusPanel(1)->text(), QStringLiteral("Aide contextuelle"));

    // The queued answer goes to the question Quitter asks. No ends the program without saving the
    // board, yet the settings file and the recent-file list are still written.
    h.prompts->answers = {MessageAnswer::No};
    h.window->Quitter();
    EXPECT_TRUE(h.terminated);
    EXPECT_EQ(h.prompts->shown.back().title, "Exit") << "Texte(68) in English";
    EXPECT_TRUE(std::filesystem::exists(h.home / "Pelkor8.ini"));
    // The list writes its count one above the number of paths, so an empty menu becomes the single
    // line " 1 ".
    EXPECT_EQ(ReadFileBytes(h.home / "NomsFich"), " 1 \r\n");
}

// Per-user files that are folders are files that cannot be read: the
// start-up reports the settings file and goes on.
TEST(MainWindow, PerUserFilesThatAreFoldersAreRefusedAtStart)
{
    // Each per-user name is made a folder, so every attempt to open it as a file fails.
    const auto home = test::FreshFolder();
    for (const char* name : {"Pelkor8.ini", "Pelkor8.lng", "NomsFich"})
        std::filesystem::create_directory(home / name);
    Harness h(home);
    h.window->Demarrage("");
    ASSERT_EQ(h.prompts->shown.size(), 1u);
    // Only the settings file is reported, by its full path, even though the language file and the
    // list are folders too.
    EXPECT_EQ(h.prompts->shown[0].text, "Cannot read file: " + (home / "Pelkor8.ini").string());
    EXPECT_EQ(h.prompts->shown[0].title, "File ini error");
    // Reading the list from a folder must neither throw nor add any path.
    EXPECT_NO_THROW(LectureNomsFich(h.p(), home));
    EXPECT_TRUE(h.window->recentItems().isEmpty());
}

// Without a usable per-user folder (the start-up said so once) the editor
// goes on with its start values, undoes within memory, and writes no
// per-user file anywhere, not even in the current folder.
TEST(MainWindow, WithoutAUserFolderNothingIsWrittenInItsPlace)
{
    // The first folder becomes the current folder, to catch anything written by relative path. The
    // board goes in the second folder, so it does not count against that check.
    const auto cwd = test::FreshFolder();
    const auto boards = test::FreshFolder("-boards");
    const auto fixture = boards / "fixture.ci";
    EcritureCircuit(fixture, SmallBoard(), BoardSettings{});
    const auto before = std::filesystem::current_path();
    // The current folder is switched before the harness exists, so any relative write made during
    // the run lands in cwd.
    std::filesystem::current_path(cwd);
    {
        // An empty home path gives the editor no per-user folder. The inner block destroys the
        // harness before the current folder is restored, so writes made on teardown are caught as
        // well.
        Harness h{std::filesystem::path()};
        h.start(fixture.string());
        EXPECT_TRUE(h.prompts->shown.empty()) << "no second message";
        Board& board = h.window->board();
        AppendRecord(board.TabPastRondes, board.NbPastRondes, RoundPad{10, 50, 3, 0});
        // AvanceAnnulation records the board after the direct append as an undo step. Undoing from
        // the menu then returns to the loaded count of 2.
        h.window->ring().AvanceAnnulation(board, BoardSettings{});
        h.window->menuItem("Annuler")->trigger();
        EXPECT_EQ(board.NbPastRondes, 2) << "undo works within memory";
        // The opened board still enters the recent menu held in memory.
        EXPECT_EQ(h.window->recentItems().size(), 1);
        h.prompts->answers = {MessageAnswer::No};
        h.window->Quitter();
        EXPECT_TRUE(h.terminated);
    }
    std::filesystem::current_path(before);
    // Nothing was written in the current folder, neither during the run nor on teardown.
    EXPECT_TRUE(std::filesystem::is_empty(cwd));
}

TEST(MainWindow, LanguageChangedInThePreferencesIsKeptForTheNextStart)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    {
        Harness h(home);
        h.start();
        EXPECT_EQ(h.menuTitle("Fichier"), QStringLiteral("&Fichiers")) << "NumLangue 0 gives French";
        EXPECT_EQ(h.p().language.FichierAide, home / "PelkorFR.chm");
        EXPECT_EQ(h.window->effacement()->windowTitle(), QStringLiteral("Effacement"));

        // The handler is registered before the menu item is triggered, because the preferences
        // dialog opens and closes within that trigger call.
        test::WhenModal([](QWidget* prefere) {
            EXPECT_EQ(prefere->objectName(), QStringLiteral("Prefere"));
            // Langue_2 selects NumLangue 2 and Command3D1 confirms. The new language reaches the
            // menus, the erase dialog's title and the help file name at once.
            ClickChild(prefere, "Langue_2");
            ClickChild(prefere, "Command3D1");
        });
        h.window->menuItem("Preference")->trigger();
        EXPECT_EQ(h.p().language.NumLangue, 2);
        EXPECT_EQ(h.menuTitle("Fichier"), QStringLiteral("&Archivo"));
        EXPECT_EQ(h.window->effacement()->windowTitle(), QString::fromUtf8("Cancelacíon"));
        EXPECT_EQ(h.p().language.FichierAide, home / "PelkorESP.chm");

        h.prompts->answers = {MessageAnswer::No};
        h.window->Quitter();
        EXPECT_TRUE(h.terminated);
    }
    // A fresh Program with start values reads the written settings, so the check looks at the file
    // and not at the memory of the closed window.
    Program reread;
    SetStartupDefaults(reread);
    ASSERT_TRUE(LectureIni(reread, home).ok);
    EXPECT_EQ(reread.language.NumLangue, 2);

    // A second harness on the same folder starts straight in the saved language.
    Harness next(home);
    next.start();
    EXPECT_EQ(next.menuTitle("Fichier"), QStringLiteral("&Archivo"));
    EXPECT_EQ(next.window->menuItem("Nouveau")->text(), QStringLiteral("&Nuevo"));
}

TEST(MainWindow, CommandLineBoardUndoRedoSaveAsAndReopen)
{
    const auto home = test::FreshFolder();
    WriteSettings(home, 1);
    const auto fixture = home / "fixture.ci";
    EcritureCircuit(fixture, SmallBoard(), BoardSettings{});
    // A list with count 2 holds one older path. The board opened from the command line is placed
    // above it, making two items.
    std::ofstream(home / "NomsFich", std::ios::binary) << " 2 \r\n/older/board.ci\r\n";

    Harness h(home);
    h.start(fixture.string());
    Board& board = h.window->board();
    EXPECT_EQ(h.p().document.NomFichier, fixture.string());
    EXPECT_EQ(board.NbTextes, 2);
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("Parvelonix 2008")) << "the language pass sets the title";
    ASSERT_EQ(h.window->recentItems().size(), 2);
    EXPECT_EQ(h.window->recentItems()[0]->text(), QString::fromStdString(fixture.string()));

    // Three pads placed, each release recording a step.
    for (int i = 1; i <= 3; ++i) {
        AppendRecord(board.TabPastRondes, board.NbPastRondes, RoundPad{10 * i, 50, 3, 0});
        h.window->ring().AvanceAnnulation(board, BoardSettings{});
    }
    EXPECT_EQ(board.NbPastRondes, 5);
    // Buttons 13 and 14 of ToolBar1 are undo and redo. From 5 after three pads, two undos give 3
    // and one redo gives 4; the menu items then step back and forth once more.
    h.window->toolbarButton("ToolBar1", 13)->trigger();
    h.window->toolbarButton("ToolBar1", 13)->trigger();
    EXPECT_EQ(board.NbPastRondes, 3);
    h.window->toolbarButton("ToolBar1", 14)->trigger();
    EXPECT_EQ(board.NbPastRondes, 4);
    // Undo and redo leave no drawing tool selected.
    EXPECT_EQ(h.p().tools.Outil, 0);
    h.window->menuItem("Annuler")->trigger();
    EXPECT_EQ(board.NbPastRondes, 3);
    h.window->menuItem("Retablir")->trigger();
    EXPECT_EQ(board.NbPastRondes, 4);

    MaybeScreenshot(*h.window, "board");

    const auto saved = home / "new name.ci";
    // The queued name answers the save dialog that button 2 of ToolBar1 opens.
    h.prompts->files = {saved.string()};
    h.window->toolbarButton("ToolBar1", 2)->trigger();
    const std::string bytes = ReadFileBytes(saved);
    // The saved file holds exactly what BoardFileText makes of the board in memory. The title then
    // gains the path after a space.
    EXPECT_EQ(bytes, BoardFileText(board, BoardSettings{}));
    EXPECT_EQ(h.window->windowTitle(), QString::fromStdString("Parvelonix 2008 " + saved.string()));

    h.prompts->files = {saved.string()};
    // Opening the saved file reloads the board in place, so the same Board reference sees the
    // counts read back.
    h.window->menuItem("Ouvrir")->trigger();
    EXPECT_EQ(board.NbPastRondes, 4);
    EXPECT_EQ(BoardFileText(board, BoardSettings{}), bytes) << "what is read back writes the same bytes";
    // The saved name joins the menu on top, which makes three paths.
    EXPECT_EQ(h.window->recentItems().size(), 3);
    EXPECT_EQ(h.window->recentItems()[0]->text(), QString::fromStdString(saved.string()));
}

TEST(MainWindow, EraseButtonEmptiesTheTicksOfItsDialog)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    const auto fixture = home / "fixture.ci";
    EcritureCircuit(fixture, SmallBoard(), BoardSettings{});
    Harness h(home);
    h.start(fixture.string());
    // The erase dialog's handler is set before button 7 opens it. Only the Check3D1_4 tick is set
    // before Command3D1 confirms.
    test::WhenModal([](QWidget* erase) {
        EXPECT_EQ(erase->objectName(), QStringLiteral("Effacement"));
        ClickChild(erase, "Check3D1_4");
        ClickChild(erase, "Command3D1");
    });
    h.window->toolbarButton("ToolBar1", 7)->trigger();
    // Only texts are removed: NbTextes drops from 2 to 1, while tracks (3) and round pads (2) keep
    // their loaded counts, and the board keeps its file name.
    EXPECT_EQ(h.window->board().NbTextes, 1);
    EXPECT_EQ(h.window->board().NbPistes, 3);
    EXPECT_EQ(h.window->board().NbPastRondes, 2);
    EXPECT_EQ(h.p().document.NomFichier, fixture.string());

    // The New command opens the same erase dialog, and its second button leaves the board as it
    // was.
    test::WhenModal([](QWidget* erase) { ClickChild(erase, "Command3D2"); });
    h.window->menuItem("Nouveau")->trigger();
    EXPECT_EQ(h.window->board().NbPistes, 3) << "Annuler erases nothing";
}

TEST(MainWindow, YesWithACancelledSaveKeepsTheEditorOpen)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    Harness h(home);
    h.start();
    // Yes asks for a save, but no file name is queued, so the save dialog is cancelled. Quitting
    // stops there, before the list is written.
    h.prompts->answers = {MessageAnswer::Yes};
    h.window->Quitter();
    EXPECT_FALSE(h.terminated);
    EXPECT_FALSE(std::filesystem::exists(home / "NomsFich"));

    // The window must be shown for close() to go through its close event. close() returns false
    // when that event is ignored.
    h.window->show();
    h.prompts->answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(h.window->close()) << "Cancel keeps the window";
    EXPECT_FALSE(h.terminated);

    const auto saved = home / "kept.ci";
    // Yes with a queued name saves the board and lets the close go through, which ends the
    // program.
    h.prompts->answers = {MessageAnswer::Yes};
    h.prompts->files = {saved.string()};
    EXPECT_TRUE(h.window->close());
    EXPECT_TRUE(h.terminated);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(home / "NomsFich")) << "the close box does not write the list";
}

TEST(MainWindow, AFailedSettingsWriteAfterOkIsReported)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    Harness h(home);
    h.start();
    // After start-up the per-user folder is replaced by a plain file of the same name. The
    // settings write that follows OK in the colours dialog therefore fails.
    std::filesystem::remove_all(home);
    std::ofstream(home) << "a file where the folder was";
    test::WhenModal([](QWidget* colours) { ClickChild(colours, "Command3D1"); });
    h.window->menuItem("Couleur")->trigger();
    ASSERT_FALSE(h.prompts->shown.empty());
    // The report's title is slot 29 of the current language's texts, so the check holds in any
    // language.
    EXPECT_EQ(h.prompts->shown.back().title, h.p().language.Texte[29]);
}

TEST(MainWindow, ReturnOnAFocusedDialogButtonClicksIt)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    Harness h(home);
    bool closedByReturn = false;
    // The about box appears at start-up because settings exist here, and Return on its focused OK
    // button must close it. The fallback click closes it anyway so the start-up does not stay
    // blocked, while the flag records the failure.
    test::WhenModal([&closedByReturn](QWidget* about) {
        auto* ok = about->findChild<QPushButton*>("Command3D1");
        if (!ok) {
            ADD_FAILURE() << "no OK button";
            return;
        }
        // The dialog is activated and pending events are processed before the key is sent, so the
        // key reaches a button that really has focus.
        about->activateWindow();
        ok->setFocus();
        QApplication::processEvents();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ok, &down);
        closedByReturn = !about->isVisible();
        if (!closedByReturn)
            ok->click();
    });
    h.window->Demarrage("");
    EXPECT_TRUE(closedByReturn);

    // Return on a focused box of a dialog does not close it.
    bool stayedOpen = false;
    // A checkbox with focus takes Return without closing the preferences. Command3D1 then closes
    // them.
    test::WhenModal([&stayedOpen](QWidget* prefere) {
        auto* box = prefere->findChild<QCheckBox*>("IncluTexte");
        box->setFocus();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &down);
        stayedOpen = prefere->isVisible();
        ClickChild(prefere, "Command3D1");
    });
    h.window->menuItem("Preference")->trigger();
    EXPECT_TRUE(stayedOpen);
}

// Values that no correction touches go back to the file as they came,
// through the start-up that shows them in the menus and dialogs.
TEST(MainWindow, SettingsTakenAsReadAreWrittenBackUnchangedAtQuit)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    // The settings written by WriteSettings are split at each CRLF into 23 lines. The indexes
    // below count from 0, so lines[0] is the first line of the file.
    std::string text = ReadFileBytes(home / "Pelkor8.ini");
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 23u);
    lines[0] = " 20 ";   // a lead length no option offers
    lines[1] = " 7 ";    // a grid step no menu offers
    lines[6] = " 5 ";    // DIL pads: x 5 sets y to 3
    lines[7] = " 3 ";
    lines[8] = " 6 ";    // a pad radius no option offers
    lines[9] = " 1 ";    // preferences the boxes cannot show
    lines[10] = " 7 ";
    lines[14] = " 1.5 ";  // a zoom between the steps
    text.clear();
    for (const std::string& l : lines)
        text += l + "\r\n";
    std::ofstream(home / "Pelkor8.ini", std::ios::binary) << text;

    Harness h(home);
    h.start();
    // The unusual values are kept as read: grid 7 and zoom 1.5 are not forced onto a menu step.
    EXPECT_EQ(h.p().view.PasGrille, 7);
    EXPECT_EQ(h.p().view.Zoom, 1.5);
    h.prompts->answers = {MessageAnswer::No};
    h.window->Quitter();
    ASSERT_TRUE(h.terminated);
    const std::string written = ReadFileBytes(home / "Pelkor8.ini");
    // Lines 16 to 19 hold the window's place, taken from the window.
    const auto firstFifteen = [](const std::string& t) {
        size_t end = 0;
        for (int i = 0; i < 15; ++i)
            end = t.find("\r\n", end) + 2;
        return t.substr(0, end);
    };
    EXPECT_EQ(firstFifteen(written), firstFifteen(text));
}

TEST(MainWindow, BelowTheSizeConditionTheBoardMappingStaysAsItWas)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    Harness h(home);
    h.start();
    h.window->resize(1000, 700);
    h.window->show();
    QApplication::processEvents();
    const Picture& image1 = h.window->image1();
    // The mapping and the picture height at 1000 by 700 pixels serve as the reference.
    const ScaleMap before = image1.scaleMap();
    const int pixelHeight = image1.pixelHeight();

    // 250 pixels are 3750 twips, not above the 4000 the layout needs.
    h.window->resize(1000, 250);
    QApplication::processEvents();
    // The frame height times 15 twips per pixel must not exceed 4000, which puts the window below
    // the layout condition.
    ASSERT_LE(h.window->frameGeometry().height() * 15, 4000);
    // The picture did resize, so an unchanged mapping comes from the condition and not from a
    // skipped layout.
    ASSERT_NE(image1.pixelHeight(), pixelHeight) << "the picture did not change size";
    const ScaleMap& after = image1.scaleMap();
    // Three sample board coordinates must map to the same device pixels before and after.
    for (double point : {-100.0, 0.0, 100.0}) {
        EXPECT_EQ(after.toDeviceX(point), before.toDeviceX(point)) << point;
        EXPECT_EQ(after.toDeviceY(point), before.toDeviceY(point)) << point;
    }
    // The vertical view origin stays the negative of the reference mapping's top.
    EXPECT_EQ(h.p().view.OrigineVueY, float(-before.top));

    // Above the condition again, the origin moves to the new middle.
    h.window->resize(1000, 500);
    QApplication::processEvents();
    EXPECT_NE(image1.scaleMap().top, before.top);
}

TEST(MainWindow, ToolbarsMirrorTheirState)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    Harness h(home);
    h.start();
    QAction* pads = h.window->toolbarButton("Toolbar3", 1);
    QAction* ic = h.window->toolbarButton("Toolbar2", 1);
    // Button 1 of Toolbar3 is the pad button, and its status text is slot 50.
    pads->trigger();
    EXPECT_TRUE(pads->isChecked());
    EXPECT_EQ(h.window->statusPanel(1)->text(), QString::fromStdString(h.p().language.Texte[50]));
    // A tool on Toolbar2 sets Outil 21 and releases the pad button on the other toolbar, since one
    // tool is pressed across the toolbars.
    ic->trigger();
    EXPECT_TRUE(ic->isChecked());
    EXPECT_FALSE(pads->isChecked());
    EXPECT_EQ(h.p().tools.Outil, 21);
    // Button 16 of ToolBar1 zooms in, and the zoom box Text1 shows the new zoom, 2.
    h.window->toolbarButton("ToolBar1", 16)->trigger();
    EXPECT_EQ(h.window->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("2"));
    EXPECT_TRUE(ic->isChecked()) << "zoom leaves the pressed buttons of the other toolbars";
    EXPECT_EQ(h.p().tools.Outil, 21);

    MaybeScreenshot(*h.window, "toolbars");
}

TEST(MainWindow, FileMenuShowsTheRecentFileSeparatorBeforeAnyPath)
{
    Harness h(test::FreshFolder());
    h.window->Demarrage("");
    QMenu* fichier = h.window->menu("Fichier");
    // The menu is popped up and events are processed so its items are laid out and get geometries.
    fichier->popup(QPoint(0, 0));
    QApplication::processEvents();
    // The first recent-file item and the ligne3 separator both take space, even though no path has
    // been read.
    EXPECT_FALSE(fichier->actionGeometry(h.window->menuItem("Nfichier_1")).isEmpty());
    EXPECT_FALSE(fichier->actionGeometry(h.window->menuItem("ligne3")).isEmpty());
    fichier->hide();
}

// Paints one menu item, labelled Copy, with the given style into a 160 by 24 white image, so two
// drawings can be compared pixel by pixel. menuHasCheckableItems is set on every call, so each
// item is laid out with the same check column and only what the style draws in it can differ.
QImage DrawMenuItem(const QStyle& style, QStyleOptionMenuItem::CheckType type, bool checked)
{
    QImage image(160, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionMenuItem item;
    item.rect = image.rect();
    item.state = QStyle::State_Enabled;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = QStringLiteral("Copy");
    item.checkType = type;
    item.checked = checked;
    item.menuHasCheckableItems = true;
    item.maxIconWidth = 20;
    item.palette = QApplication::palette();
    item.fontMetrics = QFontMetrics(QApplication::font());
    QPainter painter(&image);
    style.drawControl(QStyle::CE_MenuItem, &item, &painter);
    return image;
}

TEST(MainWindow, MenuItemsShowOnlyTheirTicks)
{
    // A QApplication must exist before fonts, palettes and style drawing are used.
    test::EnsureApp();
    const MenuStyle style;
    const QImage plain = DrawMenuItem(style, QStyleOptionMenuItem::NotCheckable, false);
    EXPECT_EQ(DrawMenuItem(style, QStyleOptionMenuItem::NonExclusive, false), plain)
        << "an unticked item has no empty box";
    EXPECT_NE(DrawMenuItem(style, QStyleOptionMenuItem::NonExclusive, true), plain);
}

TEST(MainWindow, FaceIconsStand550TwipsInFromTheRightEdge)
{
    Harness h(test::FreshFolder());
    h.window->Demarrage("");
    h.window->resize(800, 600);
    h.window->show();
    QApplication::processEvents();
    QWidget* face = h.window->findChild<QWidget*>("Dessin3");
    ASSERT_NE(face, nullptr);
    // This is the icon's left edge in window coordinates. 550 twips are 36 pixels with integer
    // division, so about 764 is expected, within 3 pixels.
    const int left = face->mapTo(h.window.get(), QPoint(0, 0)).x();
    EXPECT_NEAR(left, 800 - 550 / 15, 3);
    h.window->hide();
}

// Sends a single right-button press at (2,2) of the toolbar, with no release, and the toolbar acts
// on that press.
void RightClick(QWidget* bar)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), bar->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
}

TEST(MainWindow, RightClickShowsTheOptionDialogOfTheLastTool)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    Harness h(home);
    h.start();
    h.window->toolbarButton("Toolbar2", 10)->trigger();  // standing heat sink: no dialog
    // This right-click comes before any modal handler is registered, since the heat-sink tool has
    // no option dialog.
    RightClick(h.window->toolbar("Toolbar2"));

    h.window->toolbarButton("Toolbar3", 1)->trigger();
    std::string shown;
    // The handler records the option dialog's form name, then rejects the dialog so the
    // right-click returns.
    test::WhenModal([&shown](QWidget* dialog) {
        if (auto* option = qobject_cast<OptionDialog*>(dialog))
            shown = option->formName();
        static_cast<QDialog*>(dialog)->reject();
    });
    RightClick(h.window->toolbar("Toolbar3"));
    // The dialog follows the last button of the clicked toolbar, here the pad button of Toolbar3.
    EXPECT_EQ(shown, "Taille");
    EXPECT_EQ(h.p().tools.Outil, 1) << "the tool stays";
}

TEST(MainWindow, ManufacturingViewItemsDrawTheirViewsAndTickAlone)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    Harness h(home);
    h.start();
    h.window->resize(800, 600);
    h.window->show();
    QApplication::processEvents();
    Board& board = h.window->board();
    // A round pad of radius 4 sits at the origin. Colours are read at (0,0), its centre, and at
    // (8,8), outside its radius.
    AppendRecord(board.TabPastRondes, board.NbPastRondes, RoundPad{0, 0, 4, 0});
    const Picture& image = h.window->image1();
    const VbColor cuivre = h.p().colours.CouleurCuivre;
    struct Case {
        const char* item;
        VbColor beside;  // the board next to the pad
        VbColor centre;
    };
    const Case cases[] = {{"PlanMasse", cuivre, kWhite},
                          {"VernisEp", h.p().colours.CouleurVernis, kWhite},
                          {"PlanPerce", kWhite, kBlack},
                          {"FaceCuivrePlandeMasse", cuivre, kWhite}};
    // Each item is triggered in turn. It alone must be ticked, FCuiComp included, and the picture
    // must already show that view once the trigger returns.
    for (const Case& c : cases) {
        h.window->menuItem(c.item)->trigger();
        EXPECT_TRUE(h.window->menuItem(c.item)->isChecked()) << c.item;
        EXPECT_FALSE(h.window->menuItem("FCuiComp")->isChecked()) << c.item;
        EXPECT_EQ(image.point(8, 8), c.beside) << c.item;
        EXPECT_EQ(image.point(0, 0), c.centre) << c.item;
    }
    h.window->hide();
}

TEST(MainWindow, ScrollArrowsMoveTheBoardAgainstTheirDirection)
{
    const auto home = test::FreshFolder();
    WriteSettings(home);
    Harness h(home);
    h.start();
    Board& board = h.window->board();
    // The checks read this pad at index 1, starting from (100,50).
    RoundPad pad;
    pad.x = 100;
    pad.y = 50;
    pad.radius = 3;
    AppendRecord(board.TabPastRondes, board.NbPastRondes, pad);
    auto* hBar = h.window->findChild<QScrollBar*>("HScroll1");
    auto* vBar = h.window->findChild<QScrollBar*>("VScroll1");
    ASSERT_NE(hBar, nullptr);
    ASSERT_NE(vBar, nullptr);
    // Right arrow: the value drops by 10 and the board moves left.
    hBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The pad goes from 100 to 90, and DernierDefilementX records -10.
    EXPECT_EQ(board.TabPastRondes[1].x, 90);
    EXPECT_EQ(h.p().view.DernierDefilementX, -10);
    // Down arrow: the board moves up; page down moves it 100 further.
    vBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    vBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // From y 50, 10 for the arrow and 100 for the page give -60.
    EXPECT_EQ(board.TabPastRondes[1].y, -60);
    // The left end of the bar is the value 1000.
    hBar->triggerAction(QAbstractSlider::SliderToMinimum);
    // The board moves by the difference from the last value, 1000 - (-10) = 1010, so the pad goes
    // from 90 to 1100.
    EXPECT_EQ(h.p().view.DernierDefilementX, 1000);
    EXPECT_EQ(board.TabPastRondes[1].x, 1100);
}

}  // namespace
}  // namespace pelkor
