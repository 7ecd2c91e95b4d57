// The real main window, offscreen, driven through its board picture: pointer
// and key events reach the placement and text handlers, the toolbars choose
// the tools, the undo ring and the file commands see what was placed, and
// the router runs from its button.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>

#include <array>
#include <fstream>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app_test_support.h"
#include "document/board_file.h"
#include "document/text_items.h"
#include "platform/picture_widget.h"
#include "window_harness.h"

namespace pelkor {
namespace {

using test::Harness;

// A started main window, shown at a fixed size, with helpers that act on
// its board picture at board points.
struct Desk {
    // The harness is built before the constructor body runs. picture stays null until that body
    // has started and shown the window.
    Harness h;
    PictureWidget* picture = nullptr;

    explicit Desk(const std::filesystem::path& home, const std::string& commandLine = "") : h(home)
    {
        h.start(commandLine);
        h.window->resize(1000, 700);
        h.window->show();
        // Queued events are processed once before the picture is looked up, so every test starts
        // on a shown window of 1000 by 700.
        QApplication::processEvents();
        picture = h.window->pictureWidget();
    }

    Program& p() { return h.p(); }
    Board& board() { return h.window->board(); }
    Picture& image1() { return h.window->image1(); }

    // Board coordinates become widget pixels through the scale map of image1. Every pointer helper
    // goes through this, so events land where the board point is drawn at the current zoom.
    QPointF at(double x, double y)
    {
        const ScaleMap& m = image1().scaleMap();
        return {m.toDeviceX(x), m.toDeviceY(y)};
    }
    // The event goes synchronously to the picture. Its global position is mapped from the local
    // one, button is the button that changed, and held is the buttons still down after the event.
    void mouse(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF local = at(x, y);
        QMouseEvent e(type, local, picture->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(picture, &e);
    }
    void move(double x, double y, Qt::MouseButtons held = Qt::NoButton)
    {
        mouse(QEvent::MouseMove, x, y, Qt::NoButton, held);
    }
    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, x, y, b, b); }
    // held is NoButton on release because the button is no longer down. On press it equals the
    // button pressed.
    void release(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }
    // The first move lets the picture see the pointer arrive before the press and release at the
    // same point.
    void click(double x, double y)
    {
        move(x, y);
        press(x, y);
        release(x, y);
    }
    // Press at the start, two moves with the left button held, then release at the end.
    // drag(20,30,0,0) passes through (10,15).
    void drag(double x1, double y1, double x2, double y2)
    {
        move(x1, y1);
        press(x1, y1);
        move((x1 + x2) / 2, (y1 + y2) / 2, Qt::LeftButton);
        move(x2, y2, Qt::LeftButton);
        release(x2, y2);
    }
    // Each character goes as a press and a release with key code 0 and the character only in the
    // text. The picture's handler must therefore take it from the text.
    void type(const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(picture, &down);
            QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(picture, &up);
        }
    }
    // Sends only a press of a named key, with no text and no release.
    void key(Qt::Key k)
    {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(picture, &down);
    }
    // Triggers the toolbar action chosen by bar name and index directly, with no pointer event.
    void button(const char* toolbar, int index) { h.window->toolbarButton(toolbar, index)->trigger(); }
    // Moves the pointer off the picture onto a toolbar, as a user reaching
    // for a button does.
    void leaveOverToolbar()
    {
        QToolBar* bar = h.window->toolbar("Toolbar3");
        // The move goes to the toolbar itself at (2,2) with no buttons held.
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), bar->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    }
};

// A fresh folder for each test, holding the settings file the harness writes, so each Desk starts
// from the same stored settings.
std::filesystem::path StartedHome()
{
    auto home = test::FreshFolder();
    test::WriteSettings(home);
    return home;
}

// Index 0 of each table is skipped: every count below includes it, so one placed item gives a
// count of 2.
std::vector<std::pair<int32_t, int32_t>> RoundPads(const Board& b)
{
    std::vector<std::pair<int32_t, int32_t>> pads;
    for (int32_t i = 1; i < b.NbPastRondes; ++i)
        pads.emplace_back(b.TabPastRondes[size_t(i)].x, b.TabPastRondes[size_t(i)].y);
    return pads;
}

TEST(BoardInput, DragsAndPressesThroughThePictureStoreTheirElements)
{
    Desk d(StartedHome());
    Board& b = d.board();

    // Toolbar3 index 5 is the triangle tool. Its corners are stored in drag order, start first.
    d.button("Toolbar3", 5);
    d.drag(20, 30, 0, 0);
    ASSERT_EQ(b.NbSurfTri, 2);
    const CopperTriangle& t = b.TabSurfTri[1];
    EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2}), (std::array{20, 30, 0, 0}));

    d.button("Toolbar3", 4);
    // The rectangle is stored with its lower corner first, so the drag from (30,40) to (10,0)
    // reads back as (10,0,30,40).
    d.drag(30, 40, 10, 0);
    ASSERT_EQ(b.NbSurfRect, 2);
    const CopperRect& r = b.TabSurfRect[1];
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{10, 0, 30, 40}));

    d.button("Toolbar2", 3);
    // With TailleComp at 0, the resistor placed at (100,50) gets two round pads 45 apart, at
    // (100,50) and (145,50).
    d.p().placement.TailleComp = 0;
    d.click(100, 50);
    ASSERT_EQ(b.NbComp, 2);
    EXPECT_EQ(b.TabComp[1].x, 100);
    EXPECT_EQ(b.TabComp[1].y, 50);
    EXPECT_EQ(RoundPads(b), (std::vector<std::pair<int32_t, int32_t>>{{100, 50}, {145, 50}}));
}

TEST(BoardInput, ConnectorOutlineOnTheFinestGridGetsItsPads)
{
    Desk d(StartedHome());
    Board& b = d.board();
    // The Pas0254 menu item sets PasGrille to 1, the finest grid.
    d.h.window->menuItem("Pas0254")->trigger();
    ASSERT_EQ(d.p().view.PasGrille, 1);
    d.button("Toolbar2", 12);
    d.p().tools.PasConnecteur = 10;  // as the connector dialog leaves it
    // On a 10 pitch the corner (47,26) is stored as (50,30). Inside it lie two rows of four pads
    // at x 10 to 40 and y 10 and 20.
    d.drag(0, 0, 47, 26);
    ASSERT_EQ(b.NbRect, 2);
    const Rectangle& r = b.TabRect[1];
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{0, 0, 50, 30}));
    EXPECT_EQ(r.kind, 18);
    std::vector<std::pair<int32_t, int32_t>> expected;
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 4; ++col)
            expected.emplace_back(10 * col, 10 * row);
    EXPECT_EQ(RoundPads(b), expected);
}

TEST(BoardInput, TenReleasesWriteTheUndoRingRoundAndUndoWalksBack)
{
    const auto home = StartedHome();
    Desk d(home);
    Board& b = d.board();
    // Toolbar3 index 1 places round pads. Each click writes one undo file Ct1 to Ct9 in the home
    // folder.
    d.button("Toolbar3", 1);
    for (int i = 1; i <= 10; ++i) {
        d.click(10 * i, 20);
        // The slot cycles through 1 to 9, so click 9 writes Ct9 and click 10 writes (9 % 9) + 1 =
        // 1 again.
        const int slot = (i - 1) % 9 + 1;
        EXPECT_TRUE(std::filesystem::exists(home / ("Ct" + std::to_string(slot)))) << i;
    }
    EXPECT_EQ(b.NbPastRondes, 11);
    const std::string ct1 = ReadFileBytes(home / "Ct1");
    Board back;
    BoardSettings settings;
    // Parsed back, Ct1 holds 11 pads (slot 0 plus ten), so it is the tenth snapshot.
    ParseSnapshot(ct1, back, settings);
    EXPECT_EQ(back.NbPastRondes, 11) << "the tenth release overwrote Ct1";

    // ToolBar1 index 13 undoes and index 14 redoes, each one step through the ring.
    d.button("ToolBar1", 13);
    EXPECT_EQ(b.NbPastRondes, 10);
    d.button("ToolBar1", 14);
    EXPECT_EQ(b.NbPastRondes, 11);
}

TEST(BoardInput, AGhostShownAndErasedLeavesThePictureAsItWas)
{
    Desk d(StartedHome());
    // Something on the board, so the ghost crosses drawn pixels too.
    d.button("Toolbar3", 4);
    // The large rectangle under the ghost makes it cross copper pixels.
    d.drag(-40, -40, 60, 60);
    struct Tool {
        const char* toolbar;
        int index;
    };
    const Tool tools[] = {{"Toolbar3", 1}, {"Toolbar3", 2}, {"Toolbar2", 1}, {"Toolbar2", 2}, {"Toolbar2", 3},
                          {"Toolbar2", 4}, {"Toolbar2", 5}, {"Toolbar2", 8}, {"Toolbar2", 13}, {"Toolbar2", 14}};
    for (const Tool& t : tools) {
        // The pointer leaves first, so the snapshot taken below has no ghost of the previous tool
        // in it.
        d.leaveOverToolbar();
        d.button(t.toolbar, t.index);
        const QImage before = d.image1().presented();
        d.move(30, 20);
        // The second move must erase the first ghost before drawing the next, so a leftover would
        // fail the final pixel comparison.
        d.move(50, 10);
        EXPECT_EQ(d.p().placement.FantomeVisible, 1) << t.toolbar << " " << t.index;
        EXPECT_NE(d.image1().presented(), before) << t.toolbar << " " << t.index;
        d.leaveOverToolbar();
        EXPECT_EQ(d.p().placement.FantomeVisible, 0);
        EXPECT_EQ(d.image1().presented(), before) << t.toolbar << " " << t.index;
    }
}

TEST(BoardInput, APointerMoveOverAnyButtonControlOrPanelOfTheBarsErasesTheGhost)
{
    Desk d(StartedHome());
    MainWindow& w = *d.h.window;
    auto button = [&w](const char* bar, int index) -> QWidget* {
        // widgetForAction returns the button widget that carries the action, which is the widget a
        // real pointer would hover.
        return w.toolbar(bar)->widgetForAction(w.toolbarButton(bar, index));
    };
    const std::vector<std::pair<const char*, QWidget*>> targets = {
        {"IC button", button("Toolbar2", 1)},
        {"resistor button", button("Toolbar2", 3)},
        {"pad button", button("Toolbar3", 1)},
        {"router button", button("Toolbar3", 15)},
        {"open button", button("ToolBar1", 1)},
        {"size slider", w.findChild<QScrollBar*>("HScroll2")},
        {"slider read-out", w.findChild<QWidget*>("Texte4")},
        {"zoom read-out", w.findChild<QWidget*>("Text1")},
        {"face icon", w.findChild<QWidget*>("Dessin3")},
        {"status panel 1", w.statusPanel(1)},
        {"status panel 3", w.statusPanel(3)},
    };
    d.button("Toolbar2", 1);  // IC
    for (const auto& [what, target] : targets) {
        ASSERT_NE(target, nullptr) << what;
        // The ghost is shown again before each target, so every widget is tested on its own.
        d.move(30, 20);
        ASSERT_EQ(d.p().placement.FantomeVisible, 1) << what;
        const QPointF at(2, 2);
        QMouseEvent e(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
        EXPECT_EQ(d.p().placement.FantomeVisible, 0) << what;
    }
}

TEST(BoardInput, TypedTextIsDroppedWithItsCharactersMapped)
{
    Desk d(StartedHome());
    Board& b = d.board();
    d.button("Toolbar3", 6);
    d.move(40, 40);
    // A hover alone gives the picture keyboard focus.
    EXPECT_TRUE(d.picture->hasFocus()) << "the pointer over the picture gives it the keys";
    d.type("4,7");
    d.press(40, 40);
    d.release(40, 40);
    ASSERT_EQ(b.NbTextes, 2);
    // The comma typed is stored as a point.
    EXPECT_EQ(b.TabTextes[1].text, "4.7");
    EXPECT_EQ(b.TabTextes[1].x, 40);

    d.type("\"A");
    d.press(80, 40);
    d.release(80, 40);
    ASSERT_EQ(b.NbTextes, 3);
    // A typed double quote is stored as the byte 0x1F.
    EXPECT_EQ(b.TabTextes[2].text, "\x1f" "A");

    // Every character of the board file's code page reaches the text and
    // the file, the euro sign and the dash too; one it cannot hold is
    // ignored, as a control code is.
    d.type(QString::fromUtf8("éµ€–Ωx"));
    d.press(120, 40);
    d.release(120, 40);
    ASSERT_EQ(b.NbTextes, 4);
    EXPECT_EQ(b.TabTextes[3].text, "éµ€–x");
    // Each of the four mapped characters is written to the board file as one byte, followed by x
    // and a CR LF.
    EXPECT_NE(BoardFileText(b, BoardSettings{}).find("\xE9\xB5\x80\x96x\r\n"), std::string::npos);
}

TEST(BoardInput, FontCommandAlignmentAndTheCaretOfThePseudo3DView)
{
    Desk d(StartedHome());
    Board& b = d.board();

    // The font button shows the chooser; OK makes its choice the text font.
    test::WhenModal([](QWidget* dialog) {
        auto* fonts = qobject_cast<QFontDialog*>(dialog);
        ASSERT_NE(fonts, nullptr);
        QFont f = fonts->currentFont();
        f.setPointSizeF(9);
        fonts->setCurrentFont(f);
        fonts->accept();
    });
    d.button("ToolBar1", 9);
    EXPECT_EQ(d.p().tools.TailleTexte, 9);
    // Status panel 1 shows the new text size at its end.
    EXPECT_TRUE(d.h.window->statusPanel(1)->text().endsWith(QStringLiteral(" 9")))
        << d.h.window->statusPanel(1)->text().toStdString();

    // A label on a resistor's body takes the resistor's label size and angle.
    d.button("Toolbar2", 3);
    d.p().placement.TailleComp = 0;
    d.click(100, 100);
    // The label sits on the resistor's body at (120,101), with size 9 and angle 90. AligneTexte
    // changes it to size 5.5 and angle 0.
    AppendRecord(b.TabTextes, b.NbTextes, BoardText{120, 101, 9, 0, 0, 90, "R1", "Arial"});
    d.h.window->menuItem("AligneTexte")->trigger();
    EXPECT_EQ(b.TabTextes[1].size, 5.5f);
    EXPECT_EQ(b.TabTextes[1].angle, 0);

    // Text typed under the caret; the pseudo-3D view takes the caret away.
    d.button("Toolbar3", 6);
    d.move(40, 40);
    d.type("C");
    EXPECT_TRUE(d.image1().caret().visible);
    // Toolbar3 index 18 is the pseudo-3D view, which hides the caret.
    d.button("Toolbar3", 18);
    EXPECT_FALSE(d.image1().caret().visible);
}

TEST(BoardInput, SizeSliderSetsTheNextTrackWidthAfterThePutBack)
{
    Desk d(StartedHome());
    d.button("Toolbar3", 3);  // track
    auto* slider = d.h.window->findChild<QScrollBar*>("HScroll2");
    ASSERT_NE(slider, nullptr);
    // The first change after a tool button puts the tool's size back.
    slider->setValue(30);
    // The first change does not take 30: the slider is set back to the track width, and
    // CurseurImpose is cleared.
    EXPECT_EQ(d.p().placement.HScroll2, d.p().tools.LargPiste);
    EXPECT_EQ(d.p().placement.CurseurImpose, 0);
    slider->setValue(12);
    EXPECT_EQ(d.p().tools.LargPiste, 12);
    EXPECT_EQ(d.p().placement.HScroll2, 12);
    d.drag(0, 0, 100, 0);
    ASSERT_EQ(d.board().NbPistes, 2);
    EXPECT_EQ(d.board().TabPistes[1].width, 12);
}

TEST(BoardInput, TheFirstSliderStepAfterTheIcButtonSetsThePinCount)
{
    Desk d(StartedHome());
    // The slider stands at half the pin count. One step takes it to 5, which gives 10 pins.
    d.button("Toolbar2", 1);  // IC, 8 pins: the slider stands at half of them
    auto* slider = d.h.window->findChild<QScrollBar*>("HScroll2");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 4);
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(d.p().tools.NbBroches, 10);
    d.click(0, 0);
    ASSERT_EQ(d.board().NbDip, 2);
    EXPECT_EQ(d.board().TabDip[1].pins, 10);
}

TEST(BoardInput, CommandLineBoardPlacedPadsUndoSaveAsAndReopen)
{
    const auto home = StartedHome();
    Board fixture;
    AppendRecord(fixture.TabPistes, fixture.NbPistes, Track{0, 0, 100, 0, 2, 0});
    AppendRecord(fixture.TabTextes, fixture.NbTextes, BoardText{10, 20, 6, 0, 0, 0, "R1", "Arial"});
    const auto path = home / "fixture.ci";
    // Written as a file and passed on the command line, so the window opens it at start.
    EcritureCircuit(path, fixture, BoardSettings{});

    Desk d(home, path.string());
    Board& b = d.board();
    ASSERT_EQ(b.NbPistes, 2);
    d.button("Toolbar3", 2);
    for (int i = 1; i <= 3; ++i)
        d.click(20 * i, 60);
    EXPECT_EQ(b.NbPastCarrees, 4);
    // Three pads make the count 4. Two undos go back to 2, and one redo returns to 3.
    d.button("ToolBar1", 13);
    d.button("ToolBar1", 13);
    EXPECT_EQ(b.NbPastCarrees, 2);
    d.button("ToolBar1", 14);
    EXPECT_EQ(b.NbPastCarrees, 3);

    const auto saved = home / "placed.ci";
    // The one queued path is taken by the save dialog that ToolBar1 index 2 opens.
    d.h.prompts->files = {saved.string()};
    d.button("ToolBar1", 2);
    const std::string bytes = ReadFileBytes(saved);
    // The file must match the board text with the current settings byte for byte.
    EXPECT_EQ(bytes, BoardFileText(b, CurrentBoardSettings(d.p())));

    d.h.prompts->files = {saved.string()};
    d.h.window->menuItem("Ouvrir")->trigger();
    EXPECT_EQ(b.NbPastCarrees, 3);
    const auto again = home / "again.ci";
    d.h.prompts->files = {again.string()};
    d.button("ToolBar1", 2);
    // Reopening and saving again must give identical bytes.
    EXPECT_EQ(ReadFileBytes(again), bytes);
}

TEST(BoardInput, RouterButtonRoutesASmallBoard)
{
    Desk d(StartedHome());
    Board& b = d.board();
    // Three pads and two connections from (0,0), so at least two routed tracks, plus slot 0, are
    // expected.
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{0, 0, 4, 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{100, 0, 4, 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{0, 100, 4, 0});
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{0, 0, 100, 0});
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{0, 0, 0, 100});

    test::WhenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("PRoute"));
        // Command3D1 of the PRoute dialog starts the run.
        test::ClickChild(dialog, "Command3D1");
    });
    d.button("Toolbar3", 15);
    EXPECT_GE(b.NbPistes, 3) << "a track for each connection";
    EXPECT_TRUE(d.h.window->statusPanel(1)->text().endsWith(QStringLiteral("100%")))
        << d.h.window->statusPanel(1)->text().toStdString();

    // Cancelled: no run, nothing changes.
    const int32_t pistes = b.NbPistes;
    // A rejected dialog must leave the track count as it was.
    test::WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    d.button("Toolbar3", 15);
    EXPECT_EQ(b.NbPistes, pistes);
}

}  // namespace
}  // namespace pelkor
