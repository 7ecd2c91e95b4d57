/*
 * Tests PictureWidget, which shows a Picture and turns Qt input into callbacks in the picture's
 * own scale and key codes. It also tests the helper that gives the single-byte code of a typed
 * character.
 */
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "platform/picture_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace pelkor;

TEST(PictureWidget, PresentsThePictureAndReportsInputInItsScale)
{
    ensureGuiApplication();
    Picture pic(10, 10);
    PictureWidget widget(pic);
    int resizes = 0;
    widget.onResize = [&] {
        ++resizes;
        pic.setZoomScale(2, -100, -50);
    };
    // Resizing the widget resizes the picture to 400 by 200 pixels and calls onResize, which sets
    // zoom 2 with origin (-100,-50).
    widget.resize(400, 200);
    widget.show();
    QApplication::processEvents();
    EXPECT_EQ(pic.pixelWidth(), 400);
    EXPECT_EQ(pic.pixelHeight(), 200);
    EXPECT_GE(resizes, 1);

    int button = 0, shift = 0;
    double x = 0, y = 0;
    widget.onMouseDown = [&](int b, int s, double px, double py) { button = b, shift = s, x = px, y = py; };
    // Pixel (210,100) maps to 210 / 2 - 100 = 5 and 100 / 2 - 50 = 0; the right button reports 2
    // and Shift reports 1.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(210, 100), QPointF(210, 100),
                      Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    QApplication::sendEvent(&widget, &press);
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 1);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 0);

    std::vector<int> downs, presses;
    widget.onKeyDown = [&](int code, int) { downs.push_back(code); };
    widget.onKeyPress = [&](int ascii) { presses.push_back(ascii); };
    for (auto [key, text] : std::vector<std::pair<int, QString>>{
             {Qt::Key_Left, ""}, {Qt::Key_Down, ""}, {Qt::Key_A, "a"}, {Qt::Key_Comma, ","},
             {Qt::Key_Backspace, ""}, {Qt::Key_Space, " "}}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&widget, &e);
    }
    // Key-down codes arrive for the arrows, the letter, Backspace and Space but not for the comma.
    // Key-press gets keys that carry a character, plus Backspace as 8.
    EXPECT_EQ(downs, (std::vector<int>{37, 40, 65, 8, 32}));
    EXPECT_EQ(presses, (std::vector<int>{'a', ',', 8, ' '}));

    pic.setMousePointer(MousePointers::SizeAll);
    // The cursor follows the picture's pointer setting once pending events are processed.
    QApplication::processEvents();
    EXPECT_EQ(widget.cursor().shape(), Qt::SizeAllCursor);
}

TEST(PictureWidget, ATypedCharacterGivesItsWindows1252Code)
{
    struct Case {
        const char* typed;
        int code;
    };
    // A character outside the code page, a control character the code page leaves unassigned, and
    // empty text all give 0.
    const Case cases[] = {
        {"x", 'x'},      {"é", 0xE9},     {"µ", 0xB5},
        {"€", 0x80},     {"–", 0x96},     {"Ÿ", 0x9F},
        {"Ω", 0},        // no Windows-1252 form
        {"\xC2\x81", 0}, // a C1 control, also where the code page leaves the byte unassigned
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ansiCodeOfTyped(QString::fromUtf8(c.typed)), c.code) << c.typed;
}
