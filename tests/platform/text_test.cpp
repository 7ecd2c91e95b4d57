/*
 * Tests text in pictures, starting with how logical fonts get their height, weight, italic flag
 * and angle for screen and printer. It also covers text measurement, where turned text lies from
 * its anchor, and an XOR transfer of a hidden text picture onto a zoomed board. Finally, it checks
 * that cached text replays match Qt's direct rendering pixel for pixel. Helpers find the bounding
 * box of all pixels that differ from a background colour.
 */
#include "platform/display_list.h"
#include "platform/fonts.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "platform/vb_numerics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <QFontMetrics>
#include <QPainter>

using namespace pelkor;

namespace {

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

struct Bounds {
    // Starts inverted, with left above right, so a box with no pixel added reports empty.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
};

// Scans every pixel and grows the box over each one that is not the background; an all-background
// picture returns the empty box.
Bounds inkOf(const Picture& pic, VbColor background)
{
    Bounds b;
    for (int y = 0; y < pic.pixelHeight(); ++y)
        for (int x = 0; x < pic.pixelWidth(); ++x)
            if (pic.pixel(x, y) != background) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

} // namespace

TEST_F(TextTest, ScreenFontFollowsTheCellHeightAndFlagRules)
{
    struct Case {
        double size;
        int height;
    };
    // Point size to cell height in pixels: 4 gives 6, 8 gives 12, 6 gives 9 and 12 gives 17.
    for (const Case& c : std::vector<Case>{{4, 6}, {8, 12}, {6, 9}, {12, 17}})
        EXPECT_EQ(LogicalFont::forScreen("Arial", c.size, 0, 0, 0, 0).height, c.height) << c.size;
    // Only a flag of -1 turns bold on, as weight 600, while a flag of 1 leaves weight 0; italic
    // follows the same rule.
    EXPECT_EQ(LogicalFont::forScreen("Arial", 8, 0, -1, 0, 90).weight, 600);
    EXPECT_EQ(LogicalFont::forScreen("Arial", 8, 0, 1, 0, 90).weight, 0);
    EXPECT_TRUE(LogicalFont::forScreen("Arial", 8, 0, 0, -1, 0).italic);
    EXPECT_FALSE(LogicalFont::forScreen("Arial", 8, 0, 0, 1, 0).italic);
    // Escapement is in tenths of a degree, so 360 degrees gives 3600.
    EXPECT_EQ(LogicalFont::forScreen("Arial", 8, 0, 0, 0, 360).escapement, 3600);
    // Printer height is Int(dpi / 72 x size): 600 / 72 x 8 = 66.67 gives 66, and at 300 dpi 33.33
    // gives 33.
    EXPECT_EQ(LogicalFont::forPrinter("Arial", 8, 600, 0, 0, 0, 0).height, 66);
    EXPECT_EQ(LogicalFont::forPrinter("Arial", 8, 300, 0, 0, 0, 0).height, 33);
    EXPECT_EQ(LogicalFont::forPrinter("Arial", 8, 600, 0, 0, 0, 90).escapement, 900);
    // 3277 degrees is 32770 tenths, past the 16-bit limit of 32767, so the conversion reports
    // overflow.
    EXPECT_THROW(LogicalFont::forPrinter("Arial", 8, 600, 0, 0, 0, 3277), OverflowError);
}

TEST_F(TextTest, MeasurementIsStableAndGivesTheCellHeight)
{
    Picture pic(10, 10);
    // A recording surface must measure the same width as a real picture.
    RecordingSurface rec;
    const LogicalFont font = LogicalFont::forScreen("Arial", 20, 0, 0, 0, 0);
    const TextExtent a = pic.measureText(font, "R12");
    EXPECT_GT(a.cx, 10);
    // A 20-point screen font has a cell height of 29 pixels.
    EXPECT_EQ(a.cy, 29);
    const TextExtent again = pic.measureText(font, "R12");
    EXPECT_EQ(again.cx, a.cx);
    EXPECT_EQ(rec.measureText(font, "R12").cx, a.cx);
    EXPECT_EQ(pic.measureText(font, "").cx, 0);
    // Bold text is at least as wide; a larger size is wider.
    LogicalFont bold = font;
    bold.weight = 600;
    EXPECT_GE(pic.measureText(bold, "R12").cx, a.cx);
    EXPECT_GT(pic.measureText(LogicalFont::forScreen("Arial", 40, 0, 0, 0, 0), "R12").cx, a.cx);
}

TEST_F(TextTest, TextTurnsCounterClockwiseAboutTheCellCorner)
{
    struct Case {
        int angle;
        bool right, down; // where the ink lies from the anchor
    };
    for (const Case& c : std::vector<Case>{{0, true, true}, {360, true, true}, {90, true, false},
                                            {180, false, false}, {270, false, true}}) {
        Picture pic(200, 200);
        pic.setForeColor(0);
        pic.setFillStyle(kFillSolid); // text ignores fill and draw mode
        pic.setDrawMode(DrawModes::NotXorPen);
        // Anchor at (100,100); the bound checks below allow one pixel on either side of it.
        pic.textOut(100, 100, LogicalFont::forScreen("Arial", 16, 0, 0, 0, c.angle), "Wide");
        const Bounds b = inkOf(pic, kWhite);
        ASSERT_FALSE(b.empty()) << c.angle;
        if (c.right)
            EXPECT_GE(b.left, 99) << c.angle;
        else
            EXPECT_LE(b.right, 101) << c.angle;
        if (c.down)
            EXPECT_GE(b.top, 99) << c.angle;
        else
            EXPECT_LE(b.bottom, 101) << c.angle;
        // Only the fore colour is painted: no antialiased greys.
        for (int y = b.top; y <= b.bottom; ++y)
            for (int x = b.left; x <= b.right; ++x)
                ASSERT_TRUE(pic.pixel(x, y) == 0 || pic.pixel(x, y) == kWhite);
    }
    Picture empty(20, 20);
    // Empty text must leave every pixel untouched.
    empty.textOut(2, 2, LogicalFont::forScreen("Arial", 8, 0, 0, 0, 0), "");
    EXPECT_TRUE(inkOf(empty, kWhite).empty());
}

TEST_F(TextTest, HiddenTextPictureBlittedWithXorShowsAndRemovesTheText)
{
    const double zoom = 2;
    for (int angle : {0, 90, 180, 270}) {
        Picture board(300, 300);
        // Board unit u lands at pixel 2 x (u + 75), so the box from -20 to 20 covers pixels 110 to
        // 190 and unit 40 is pixel 230.
        board.setZoomScale(zoom, -75, -75);
        board.setFillStyle(kFillSolid);
        board.setFillColor(0x00FF00);
        board.box(-20, -20, 20, 20, 0xFF);
        const QImage before = board.drawingLayer().copy();

        // The hidden picture: black, white text, its scale's origin at the
        // corner where the text starts.
        const LogicalFont font = LogicalFont::forScreen("Arial", zoom * 8, 0, 0, 0, angle);
        Picture image3(1, 1, kBlack);
        // The extent is measured in pixels at the doubled font size, then halved back into board
        // units and widened by 2 units of margin.
        const TextExtent ext = image3.measureText(font, "U12");
        const int w = CInt(ext.cx / zoom) + 2, h = CInt(ext.cy / zoom) + 2;
        const bool turned = angle == 90 || angle == 270;
        // At 90 and 270 degrees the text runs vertically, so the picture's width and height swap.
        const int sw = turned ? h : w, sh = turned ? w : h;
        image3.setPersistent(true);
        image3.resize(CInt(zoom * sw), CInt(zoom * sh));
        struct Frame {
            double left, top, width, height;
        };
        // Each frame puts scale origin (0,0) at the corner where text at that angle starts, with
        // negative extents flipping the axes. At 180 degrees, for example, the scale runs from
        // (w,h) leftward and upward.
        const Frame f = angle == 0    ? Frame{0, 0, double(w), double(h)}
                        : angle == 90  ? Frame{0, double(w), double(h), -double(w)}
                        : angle == 180 ? Frame{double(w), double(h), -double(w), -double(h)}
                                       : Frame{double(h), 0, -double(h), double(w)};
        image3.setScale(f.left, f.top, f.width, f.height);
        image3.cls();
        image3.setForeColor(kWhite);
        // White text on black: XOR with black leaves board pixels as they were, and white text
        // over white board pixels turns them black.
        image3.textAt(0, 0, font, "U12");
        ASSERT_FALSE(inkOf(image3, kBlack).empty()) << angle;

        auto transfer = [&] {
            // Source origin and size come from the hidden picture's scale times the zoom, so the
            // frame's signed extents decide which side of pixel 230 the image lands on.
            bitBlt(board, CLng(zoom * (75 + 40)), CLng(zoom * (75 + 40)),
                   CLng(zoom * image3.scaleWidth()), CLng(zoom * image3.scaleHeight()), image3,
                   CLng(zoom * image3.scaleLeft()), CLng(zoom * image3.scaleTop()),
                   BlitOp::SrcInvert);
        };
        transfer();
        EXPECT_NE(board.drawingLayer(), before) << angle;
        // The image lies on the side of the anchor (pixel 230) that the
        // angle gives: right/down at 0, right/up at 90, left/up at 180,
        // left/down at 270; on white board pixels the text shows black.
        Bounds changed;
        bool blackOnWhite = false;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (board.pixel(x, y) != fromPixel(before.pixel(x, y))) {
                    changed.left = std::min(changed.left, x);
                    changed.right = std::max(changed.right, x);
                    changed.top = std::min(changed.top, y);
                    changed.bottom = std::max(changed.bottom, y);
                    blackOnWhite |= fromPixel(before.pixel(x, y)) == kWhite && board.pixel(x, y) == 0;
                }
        ASSERT_FALSE(changed.empty()) << angle;
        EXPECT_TRUE(blackOnWhite) << angle;
        const bool right = angle == 0 || angle == 90, down = angle == 0 || angle == 270;
        EXPECT_TRUE(right ? changed.left >= 230 : changed.right < 230) << angle;
        EXPECT_TRUE(down ? changed.top >= 230 : changed.bottom < 230) << angle;
        // A second XOR transfer cancels the first and restores the board exactly.
        transfer();
        EXPECT_EQ(board.drawingLayer(), before) << angle;
    }
}

namespace {

// The same text drawn straight through Qt onto a copy of the picture's layer.
QImage drawnDirectly(const QImage& before, int px, int py, const LogicalFont& font, VbColor colour,
                     const QString& text)
{
    // Reference rendering: the same text drawn by fonts::drawText onto a copy, leaving the picture
    // untouched.
    QImage image = before.copy();
    QPainter painter(&image);
    fonts::drawText(painter, px, py, font, colour, text);
    return image;
}

} // namespace

// Texts are shaped once and then replayed from a cache: every replay, at any
// place (partly outside the picture too), in any colour and over any
// background, must set exactly the pixels the direct rendering sets.
TEST_F(TextTest, CachedTextsSetExactlyThePixelsOfTheDirectRendering)
{
    struct Case {
        const char* face;
        int height;
        int escapement;
        int weight;
        bool italic, underline, strikeOut;
        int width;
        const char* text;
    };
    // The cases cover turned angles, a negative height and escapement, bold, italic, underline and
    // strike-out, a set width, and an empty face with height 0. They also include an angle that is
    // not a multiple of 90 degrees.
    const Case cases[] = {
        {"Arial", 12, 0, 0, false, false, false, 0, "17"},
        {"Arial", 12, 900, 0, false, false, false, 0, "17"},
        {"Arial", 17, 1800, 600, false, false, false, 0, "U12"},
        {"Arial", 17, 2700, 0, true, false, false, 0, "Wj|g_"},
        {"Arial", -9, 3600, 700, false, true, false, 0, "R1"},
        {"Courier New", 23, -900, 0, false, false, true, 0, "ICs"},
        {"Times New Roman", 40, 0, 0, true, true, true, 0, "Wéj"},
        {"Arial", 11, 0, 0, false, false, false, 6, "stretched"},
        {"", 0, 900, 0, false, false, false, 0, "default"},
        {"Arial", 17, 3300, 0, false, false, false, 0, "U5"}, // any angle: drawn directly
    };
    // (-6,-5) starts partly outside the picture, and (71,2) sits against the top edge.
    const QPoint places[] = {{40, 40}, {3, 90}, {-6, -5}, {150, 110}, {71, 2}};
    // Black, an arbitrary colour and white, the last one visible only over the grey and green
    // ground.
    const VbColor colours[] = {kBlack, 0x123456, kWhite};
    for (const Case& c : cases) {
        LogicalFont font;
        font.faceName = QString::fromUtf8(c.face);
        font.height = c.height;
        font.escapement = c.escapement;
        font.weight = c.weight;
        font.italic = c.italic;
        font.underline = c.underline;
        font.strikeOut = c.strikeOut;
        font.width = c.width;
        const QString text = QString::fromUtf8(c.text);
        Picture pic(160, 120, 0x808080);
        pic.setDrawWidth(7);
        // A 7-pixel green diagonal makes the ground non-uniform, so a replay that touched any
        // pixel outside the glyphs would differ.
        pic.linePixels(0, 0, 159, 119, 0x00FF00); // ink over a non-uniform background
        for (const QPoint& at : places)
            for (VbColor colour : colours) {
                // The expected image is taken from the layer as it stands, so each check covers
                // only the one new text drawn over all earlier ones.
                const QImage expected =
                    drawnDirectly(pic.drawingLayer(), at.x(), at.y(), font, colour, text);
                pic.setForeColor(colour);
                pic.textOut(at.x(), at.y(), font, text);
                ASSERT_EQ(pic.drawingLayer(), expected)
                    << c.face << " " << c.height << " " << c.escapement << " " << c.text << " at "
                    << at.x() << "," << at.y();
            }
        // A cached measurement is the font's own.
        EXPECT_EQ(pic.measureText(font, text).cx,
                  QFontMetrics(fonts::toQFont(font)).horizontalAdvance(text));
    }
}
