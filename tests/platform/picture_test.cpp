/*
 * Tests the pixel behaviour of Picture, the drawing surface that maps user coordinates to pixels
 * under a zoom or signed scale. Most tests draw on a fresh white picture and compare the pixels
 * that changed against a set built from a stated rule, using changedPixels. The rules covered are
 * pen stamps, box corners, XOR reversibility, bitwise draw modes and block-transfer operators.
 * Other tests check the persistent background layer that cls restores, resizing, the caret and
 * pointer kept outside the image, and change notifications. Pens far wider than the picture are
 * also drawn.
 */
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "platform/tarvex32.h"
#include "platform/vb_numerics.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <utility>

using namespace pelkor;

namespace {

// A picture full of pseudo-random colours, so that any raster operation shows.
void fillNoise(Picture& pic, unsigned seed = 7)
{
    // Format_RGB32 ignores alpha, so each pixel gets 0xFF in the top byte and 24 random colour
    // bits. The fixed seed makes every run draw the same noise.
    QImage img(pic.pixelWidth(), pic.pixelHeight(), QImage::Format_RGB32);
    std::mt19937 rng(seed);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, 0xFF000000u | (rng() & 0xFFFFFF));
    pic.blitImage(0, 0, img, BlitOp::SrcCopy);
}

using PixelSet = std::set<std::pair<int, int>>;

// Assumes both images have the same size; only the dimensions of before are walked.
PixelSet changedPixels(const QImage& before, const QImage& after)
{
    PixelSet out;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                out.insert({x, y});
    return out;
}

// The figures every XOR ghost relies on, each drawn through one call.
struct Figure {
    // Printed with failing expectations to say which figure broke.
    const char* name;
    // Sets any drawing state the figure needs and then makes exactly one drawing call.
    std::function<void(Picture&)> draw;
};

std::vector<Figure> figures()
{
    // The point lists are captured by value in the lambdas below, so they outlive this function's
    // return.
    const std::vector<QPoint> concave{{20, 20}, {90, 25}, {50, 50}, {95, 90}, {15, 80}};
    const std::vector<QPoint> star{{60, 5}, {75, 95}, {10, 35}, {110, 35}, {45, 95}};
    return {
        {"thin line", [](Picture& p) { p.line(3, 4, 97, 61, 0x3366CC); }},
        {"steep line", [](Picture& p) { p.line(50, 2, 41, 88, 0x3366CC); }},
        {"wide line 2", [](Picture& p) { p.setDrawWidth(2); p.line(10, 10, 90, 37, 0x00FF00); }},
        {"wide line 7", [](Picture& p) { p.setDrawWidth(7); p.line(10, 80, 100, 20, 0x00FF00); }},
        {"dotted line", [](Picture& p) { p.setDrawStyle(2); p.line(0, 0, 119, 30, 0); }},
        {"line off the picture", [](Picture& p) { p.setDrawWidth(3); p.line(-1e6, 40, 1e6, 60, 1); }},
        {"outline box, solid fill",
         [](Picture& p) { p.setFillStyle(kFillSolid); p.setFillColor(0x00FFFF); p.box(80, 70, 10, 15, 0xFF); }},
        {"wide outline box", [](Picture& p) { p.setDrawWidth(4); p.box(10, 15, 80, 70, 0xFF); }},
        {"dotted box", [](Picture& p) { p.setDrawStyle(2); p.box(5, 5, 60, 40, 0); }},
        {"filled box", [](Picture& p) { p.setDrawWidth(3); p.filledBox(30, 30, 31, 90, 0xABCDEF); }},
        {"degenerate box", [](Picture& p) { p.box(10, 50, 100, 50, 0x808080); }},
        {"circle", [](Picture& p) { p.circle(60, 50, 30, 0x0000FF); }},
        {"filled wide circle",
         [](Picture& p) { p.setFillStyle(kFillSolid); p.setFillColor(0xFF00FF); p.setDrawWidth(5); p.circle(60, 50, 20, 0); }},
        {"tiny circle", [](Picture& p) { p.circle(60, 50, 0.2, 0); }},
        {"arc", [](Picture& p) { p.arc(60, 50, 25, 0x00FF00, 0.3, 4.0); }},
        {"pie edges", [](Picture& p) { p.setDrawWidth(2); p.arc(60, 50, 25, 0x00FF00, -5.5, -1.0); }},
        {"concave polygon",
         [concave](Picture& p) { p.setFillStyle(kFillSolid); p.setFillColor(0x00AA00); p.setForeColor(0xAA); p.polygon(concave); }},
        {"self-crossing wide polygon",
         [star](Picture& p) { p.setFillStyle(kFillSolid); p.setDrawWidth(3); p.polygon(star); }},
        {"pixel", [](Picture& p) { p.pset(5, 5, 0x123456); }},
    };
}

class PictureTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so QImage and font work has an application
    // object behind it.
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

} // namespace

TEST_F(PictureTest, MappingFollowsTheZoomAndRoundsHalvesToEven)
{
    // 757 pixels at zoom 1: ScaleLeft = -10 x N(757 / 20) = -380.
    Picture pic(757, 500);
    // CInt rounds 37.85 to 38, giving the -380 the comment above expects.
    const double left = -10.0 * CInt(757.0 / 20.0);
    pic.setZoomScale(1, left, -250);
    EXPECT_EQ(pic.scaleLeft(), -380);
    EXPECT_FLOAT_EQ(float(pic.scaleWidth()), 757.0f);
    // At zoom 1 one user unit is one pixel, so x maps to x + 380: 0 -> 380 and 377 -> 757, the
    // right edge itself.
    EXPECT_EQ(pic.toPixelX(0), 380);
    EXPECT_EQ(pic.toPixelX(377), 757);

    // Zoom 0.5: the user width doubles and 0.5 x 25 = 12.5 lands on pixel 12.
    pic.setZoomScale(0.5, -20, 0);
    EXPECT_DOUBLE_EQ(pic.scaleWidth(), 1514);
    // The pixel is (x + 20) x 0.5, so x = 5 gives 12.5, which rounds to the even 12.
    EXPECT_EQ(pic.toPixelX(5), 12);
    EXPECT_EQ(pic.toPixelX(7), 14); // 13.5 -> 14

    // A signed scale puts the origin at the far corner.
    Picture flipped(30, 20);
    // Left 15 with width -15 gives pixel = (x - 15) x 30 / -15, so user 0 lands on pixel 30 and
    // user 15 on pixel 0.
    flipped.setScale(15, 10, -15, -10);
    EXPECT_EQ(flipped.toPixelX(0), 30);
    EXPECT_EQ(flipped.toPixelY(0), 20);
    EXPECT_EQ(flipped.toPixelX(15), 0);
}

TEST_F(PictureTest, EveryFigureTouchesEachPixelOnceSoXorTwiceRestores)
{
    for (const Figure& f : figures()) {
        // The pixels the figure covers, drawn in copy mode on a plain picture.
        Picture plain(120, 100, 0x010203);
        f.draw(plain);
        const PixelSet covered =
            changedPixels(Picture(120, 100, 0x010203).drawingLayer(), plain.drawingLayer());
        EXPECT_FALSE(covered.empty()) << f.name;

        // Both XOR modes must restore the picture after two passes, but only NotXorPen is checked
        // against the covered set.
        for (int mode : {DrawModes::NotXorPen, DrawModes::XorPen}) {
            Picture pic(120, 100);
            fillNoise(pic);
            const QImage before = pic.drawingLayer().copy();
            pic.setDrawMode(mode);
            f.draw(pic);
            // No pen here is white, so one pass inverts every covered pixel;
            // a pixel hit twice by one figure would come back unchanged.
            if (mode == DrawModes::NotXorPen) {
                EXPECT_EQ(changedPixels(before, pic.drawingLayer()), covered) << f.name;
            }
            // Resetting to a default DrawState undoes the width, style and fill the first pass
            // set. The mode is then applied again, so the second pass starts exactly as the first
            // did.
            pic.setState(DrawState{});
            pic.setDrawMode(mode);
            f.draw(pic);
            EXPECT_EQ(pic.drawingLayer(), before) << f.name << " mode " << mode;
        }
    }
}

TEST_F(PictureTest, BoxesCoverBothCornersAndDegenerateBoxesOneRow)
{
    Picture pic(40, 30);
    // Corners given as equal points still paint one pixel, (5, 7).
    pic.filledBox(5, 7, 5, 7, 0); // one pixel
    pic.box(30, 20, 10, 20, 0);   // one row, corners in any order
    pic.box(2, 2, 2, 25, 0xFF);   // one column
    const PixelSet set = changedPixels(Picture(40, 30).drawingLayer(), pic.drawingLayer());
    // The expected set holds the single pixel, the 21 pixels of row 20 (x 10 to 30) and the 24
    // pixels of column 2 (y 2 to 25).
    PixelSet expected{{5, 7}};
    for (int x = 10; x <= 30; ++x)
        expected.insert({x, 20});
    for (int y = 2; y <= 25; ++y)
        expected.insert({2, y});
    EXPECT_EQ(set, expected);

    // Zoomed: a one-point box spans from the first corner's pixel to the
    // second's, both included.
    Picture zoomed(60, 60);
    zoomed.setZoomScale(5, 0, 0);
    // At zoom 5, x 2 to 3 maps to pixels 10 to 15 on row 15, which is six pixels inclusive.
    zoomed.filledBox(2, 3, 3, 3, 0);
    const PixelSet strip = changedPixels(Picture(60, 60).drawingLayer(), zoomed.drawingLayer());
    EXPECT_EQ(strip.size(), 6u);
    EXPECT_TRUE(strip.count({10, 15}) && strip.count({15, 15}));
}

TEST_F(PictureTest, OutlineBoxFillFollowsTheFillStyleFilledBoxDoesNot)
{
    Picture pic(40, 40);
    pic.setFillStyle(kFillSolid);
    pic.setFillColor(0x00FF00);
    // With a solid fill style, box draws its outline in the pen colour and fills the inside with
    // the fill colour.
    pic.box(5, 5, 15, 15, 0xFF);
    EXPECT_EQ(pic.pixel(5, 5), 0xFF);
    EXPECT_EQ(pic.pixel(15, 10), 0xFF);
    EXPECT_EQ(pic.pixel(10, 10), 0x00FF00);
    pic.setFillStyle(kFillTransparent);
    pic.box(20, 20, 30, 30, 0xFF);
    EXPECT_EQ(pic.pixel(25, 25), kWhite);
    // filledBox paints its own colour even though the fill style is now transparent.
    pic.filledBox(20, 20, 30, 30, 0xFF0000);
    EXPECT_EQ(pic.pixel(25, 25), 0xFF0000);
    // A wide pen grows the filled box by the pen on every side.
    pic.setDrawWidth(3);
    // Width 3 adds one pixel on each side, so the 34 to 36 box covers 33 to 37 and pixel 32 stays
    // white.
    pic.filledBox(34, 34, 36, 36, 0);
    EXPECT_EQ(pic.pixel(33, 33), 0);
    EXPECT_EQ(pic.pixel(37, 37), 0);
    EXPECT_EQ(pic.pixel(32, 32), kWhite);
}

TEST_F(PictureTest, LinesAndPensHaveTheDocumentedShape)
{
    // Width w covers w rows of a horizontal line; the ends are included.
    for (int w : {1, 2, 3, 4, 6}) {
        Picture pic(50, 50);
        pic.setDrawWidth(w);
        pic.line(10, 25, 30, 25, 0);
        int rows = 0;
        for (int y = 0; y < 50; ++y)
            rows += pic.pixel(20, y) == 0;
        EXPECT_EQ(rows, w) << w;
        EXPECT_EQ(pic.pixel(10, 25), 0);
        EXPECT_EQ(pic.pixel(30, 25), 0);
    }
    // A line is the same whichever end it starts from.
    Picture a(80, 80), b(80, 80);
    a.line(3, 5, 71, 40, 0);
    b.line(71, 40, 3, 5, 0);
    EXPECT_EQ(a.drawingLayer(), b.drawingLayer());
    // The current point ends on the second endpoint passed, so it differs between the two lines
    // even though their pixels match.
    EXPECT_EQ(a.currentX(), 71);
    EXPECT_EQ(b.currentX(), 3);
    // Dotted: every other pixel.
    Picture d(20, 5);
    d.setDrawStyle(kDrawStyleDot);
    d.line(0, 2, 9, 2, 0);
    for (int x = 0; x <= 9; ++x)
        EXPECT_EQ(d.pixel(x, 2), x % 2 == 0 ? 0 : kWhite) << x;
}

namespace {

// The pixels of a pen line straight from the rule: one step per major
// coordinate, the minor one rounded with halves up, each step stamped with
// the pen's disc, clipped to a w x h picture.
PixelSet penLineByTheRule(int x1, int y1, int x2, int y2, int width, int w, int h)
{
    // For an even width, the offset o centres the disc between pixels. Width 2 gives o = 0.5 and
    // r2 = 1, and every offset in {-1, 0} gives 0.25 + 0.25 <= 1, so the stamp is a 2 x 2 square.
    const double o = width % 2 == 0 ? 0.5 : 0.0, r2 = (width / 2.0) * (width / 2.0);
    // The stamp box runs from lo to hi: width 3 gives -1 to 1 and width 4 gives -2 to 1, so it
    // always spans width offsets.
    const int lo = -(width / 2), hi = (width - 1) / 2;
    const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // Rounding halves up is not symmetric, so the ends are ordered along the major axis. The same
    // pixels then come out whichever end is given first.
    if (flat ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int steps = flat ? x2 - x1 : y2 - y1;
    const int minorExtent = flat ? y2 - y1 : x2 - x1;
    PixelSet out;
    for (int t = 0; t <= steps; ++t) {
        // A zero-length line takes a single step with minor offset 0, which avoids dividing by
        // zero.
        const int minor = steps == 0 ? 0 : int(std::floor(t * double(minorExtent) / steps + 0.5));
        const int x = flat ? x1 + t : x1 + minor, y = flat ? y1 + minor : y1 + t;
        for (int dy = lo; dy <= hi; ++dy)
            for (int dx = lo; dx <= hi; ++dx)
                if ((dx + o) * (dx + o) + (dy + o) * (dy + o) <= r2 && x + dx >= 0 && x + dx < w
                    && y + dy >= 0 && y + dy < h)
                    out.insert({x + dx, y + dy});
    }
    return out;
}

} // namespace

// Lines of every slope and width, partly outside the picture too, against
// the pen-stamp rule pixel for pixel.
TEST_F(PictureTest, PenLinesCoverExactlyTheStampsOfTheirSteps)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> coord(-25, 85), width(1, 17);
    constexpr int kW = 64, kH = 48;
    for (int i = 0; i < 600; ++i) {
        // The range -25 to 85 minus 10 for y overshoots the 64 x 48 picture on every side, so
        // clipping is exercised.
        const int x1 = coord(rng), y1 = coord(rng) - 10, x2 = coord(rng), y2 = coord(rng) - 10;
        // The first 40 lines cycle widths 1 to 4 so small pens are always covered; the rest pick
        // widths 1 to 17 at random.
        const int w = i < 40 ? 1 + i % 4 : width(rng);
        Picture pic(kW, kH);
        const QImage before = pic.drawingLayer().copy();
        pic.setDrawWidth(w);
        // Draws with linePixels rather than line, and must paint exactly the rule's set. ASSERT
        // stops at the first mismatch, so the output is not flooded.
        pic.linePixels(x1, y1, x2, y2, 0);
        ASSERT_EQ(changedPixels(before, pic.drawingLayer()), penLineByTheRule(x1, y1, x2, y2, w, kW, kH))
            << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") width " << w;
    }
}

TEST_F(PictureTest, CirclesAreSymmetricDiscsFilledByTheFillState)
{
    Picture pic(40, 40);
    pic.circle(20, 20, 5, 0);
    EXPECT_EQ(pic.pixel(25, 20), 0);
    EXPECT_EQ(pic.pixel(15, 20), 0);
    EXPECT_EQ(pic.pixel(20, 25), 0);
    EXPECT_EQ(pic.pixel(20, 15), 0);
    EXPECT_EQ(pic.pixel(26, 20), kWhite);
    EXPECT_EQ(pic.pixel(20, 20), kWhite); // transparent fill by default
    const PixelSet ring = changedPixels(Picture(40, 40).drawingLayer(), pic.drawingLayer());
    for (auto [x, y] : ring) {
        // The centre (20, 20) lies on the diagonal, so the ring must map onto itself under x -> 40
        // - x, y -> 40 - y and swapping x with y.
        EXPECT_TRUE(ring.count({40 - x, y}) && ring.count({x, 40 - y}) && ring.count({y, x}));
    }
    // A round pad: filled disc, then a white radius-1 drill hole.
    pic.setFillStyle(kFillSolid);
    pic.setFillColor(0xFF);
    pic.circle(20, 20, 5, 0xFF);
    pic.setFillColor(kWhite);
    pic.circle(20, 20, 1, kWhite);
    EXPECT_EQ(pic.pixel(20, 20), kWhite);
    EXPECT_EQ(pic.pixel(22, 20), 0xFF);
    EXPECT_EQ(pic.pixel(19, 21), kWhite);
}

TEST_F(PictureTest, DrawModesCombinePenAndPixelBitwise)
{
    struct Case {
        int mode;
        VbColor pen, dest, result;
    };
    for (const Case& c : std::vector<Case>{
             {DrawModes::CopyPen, 0x123456, 0xFFFFFF, 0x123456},
             {DrawModes::MaskPen, 0x0F0F0F, 0x3C3C3C, 0x0C0C0C},
             {DrawModes::NotXorPen, 0x000000, 0x123456, 0xEDCBA9},
             {DrawModes::MergeNotPen, 0xFFFF00, 0x000010, 0x0000FF},
             {DrawModes::NotMaskPen, 0xFFFFFF, 0x00FF00, 0xFF00FF},
             {DrawModes::Nop, 0xFFFFFF, 0x123456, 0x123456},
             {DrawModes::XorPen, 0xFF00FF, 0x0F0F0F, 0xF00FF0}}) {
        Picture pic(3, 3, c.dest);
        pic.setDrawMode(c.mode);
        pic.pset(1, 1, c.pen);
        EXPECT_EQ(pic.pixel(1, 1), c.result) << "mode " << c.mode;
    }
}

TEST_F(PictureTest, PointReadsMinusOneOutsideAndSetPixelIgnoresOutside)
{
    Picture pic(10, 10);
    // With left -5 and width 10 over 10 pixels, user (0, 0) lands on pixel (5, 5).
    pic.setScale(-5, -5, 10, 10);
    pic.pset(0, 0, 0x112233);
    EXPECT_EQ(pic.point(0, 0), 0x112233);
    // User x = 5 maps to pixel 10, one past the last column.
    EXPECT_EQ(pic.point(5, 0), -1);
    // -5.6 maps to pixel -0.6, which rounds to -1, outside the picture.
    EXPECT_EQ(pic.point(-5.6, 0), -1);
    EXPECT_EQ(pic.pixel(-1, 3), -1);
    pic.setPixel(10, 0, 0); // ignored
    // Pixel (9, 0) is checked to show that the ignored write at x = 10 did not wrap into the last
    // column.
    EXPECT_EQ(pic.pixel(9, 0), kWhite);
}

TEST_F(PictureTest, ClearShowsThePersistentBackgroundAgain)
{
    Picture pic(100, 80);
    // While the picture is persistent, what is drawn also becomes the background that cls shows
    // later.
    pic.setPersistent(true);
    pic.cls();
    LineGrid(pic, 0, 0, 99, 79, 10, 230, 210, 4);
    pic.setPersistent(false);
    const QImage grid = pic.drawingLayer().copy();
    // A pixel on a grid line at 10 reads back as the first grey passed to LineGrid, and one at 40
    // as the second.
    EXPECT_EQ(pic.pixel(10, 5), rgb(230, 230, 230));
    EXPECT_EQ(pic.pixel(40, 5), rgb(210, 210, 210));
    EXPECT_EQ(pic.pixel(5, 5), kWhite);

    pic.setFillStyle(kFillSolid);
    pic.box(5, 5, 60, 60, 0xFF);
    pic.textOut(20, 20, LogicalFont::forScreen("Arial", 12, 0, 0, 0, 0), "Text");
    EXPECT_NE(pic.drawingLayer(), grid);
    pic.cls();
    EXPECT_EQ(pic.drawingLayer(), grid);
    pic.textOut(20, 20, LogicalFont::forScreen("Arial", 12, 0, 0, 0, 0), "Text");
    // Text drawn after persistence was turned off stays out of the background layer.
    EXPECT_EQ(pic.backgroundLayer(), grid);
    pic.line(0, 0, 99, 79, 0);
    pic.restoreBackground(); // a system repaint loses the screen layer only
    EXPECT_EQ(pic.drawingLayer(), grid);
    EXPECT_EQ(pic.fillStyle(), kFillSolid); // LineGrid kept the caller's state
}

TEST_F(PictureTest, ResizeKeepsContentAndScaleExtents)
{
    Picture pic(20, 20);
    pic.setScale(0, 0, 10, 10);
    // Under a 0 to 10 scale on 20 pixels, user (2, 2) is pixel (4, 4).
    pic.pset(2, 2, 0);
    pic.resize(40, 30);
    // Resizing keeps the pixels where they were rather than rescaling them, so (4, 4) is still
    // black and the new area is white.
    EXPECT_EQ(pic.pixel(4, 4), 0);
    EXPECT_EQ(pic.pixel(39, 29), kWhite);
    EXPECT_DOUBLE_EQ(pic.scaleWidth(), 10);
    // The scale extents survive the resize, so user 10 now reaches pixel 40.
    EXPECT_EQ(pic.toPixelX(10), 40);
}

TEST_F(PictureTest, BlockTransfersCombinePixelsAndNormaliseNegativeExtents)
{
    Picture src(4, 4, 0x0F0F0F);
    src.setPixel(3, 3, 0xF0F0F0);
    struct Case {
        BlitOp op;
        VbColor dest, result;
    };
    for (const Case& c : std::vector<Case>{{BlitOp::SrcCopy, 0x333333, 0x0F0F0F},
                                            {BlitOp::SrcInvert, 0x333333, 0x3C3C3C},
                                            {BlitOp::SrcAnd, 0x333333, 0x030303},
                                            {BlitOp::SrcPaint, 0x333333, 0x3F3F3F}}) {
        Picture dst(10, 10, c.dest);
        dst.blitFrom(2, 2, 4, 4, src, 0, 0, c.op);
        EXPECT_EQ(dst.pixel(2, 2), c.result);
        // Pixels (1, 1) and (6, 6) lie just outside the 4 x 4 block at (2, 2) and must keep the
        // destination colour.
        EXPECT_EQ(dst.pixel(1, 1), c.dest);
        EXPECT_EQ(dst.pixel(6, 6), c.dest);
    }
    // Extent -4 from (6, 6) and source point (4, 4): the same block, not mirrored.
    Picture a(10, 10), b(10, 10);
    a.blitFrom(2, 2, 4, 4, src, 0, 0, BlitOp::SrcCopy);
    // Destination pixels 2 to 5 take source pixels 0 to 3, so (5, 5) receives the 0xF0F0F0 corner
    // from source (3, 3).
    b.blitFrom(6, 6, -4, -4, src, 4, 4, BlitOp::SrcCopy);
    EXPECT_EQ(a.drawingLayer(), b.drawingLayer());
    EXPECT_EQ(b.pixel(5, 5), 0xF0F0F0);
    // Parts outside either picture are skipped.
    Picture c(10, 10);
    // The block spans x -2 to 1 and y 8 to 11, and only x 0 to 1, y 8 to 9 lands inside; pixel (0,
    // 8) takes source (2, 0).
    c.blitFrom(-2, 8, 4, 4, src, 0, 0, BlitOp::SrcCopy);
    EXPECT_EQ(c.pixel(0, 8), 0x0F0F0F);
    EXPECT_EQ(c.pixel(1, 9), 0x0F0F0F);
}

TEST_F(PictureTest, CaretAndPointerStayOutOfTheImage)
{
    Picture pic(20, 20);
    int notes = 0;
    pic.setChangeListener([&] { ++notes; });
    const QImage before = pic.drawingLayer().copy();
    pic.createCaret(1, 8);
    pic.setCaretPos(5, 6);
    pic.showCaret();
    pic.setMousePointer(MousePointers::SizeAll);
    EXPECT_TRUE(pic.caret().visible);
    EXPECT_EQ(pic.caret().x, 5);
    EXPECT_EQ(pic.caret().height, 8);
    // The SizeAll pointer reads back as the integer 5.
    EXPECT_EQ(pic.mousePointer(), 5);
    EXPECT_EQ(pic.drawingLayer(), before);
    pic.line(0, 0, 10, 10, 0);
    // The caret and pointer calls raised no note. The line raised one, and further changes raise
    // none until acknowledgeChanges.
    EXPECT_EQ(notes, 1); // one notification until the widget repaints
    pic.acknowledgeChanges();
    pic.hideCaret();
    // After the acknowledgement, hiding the caret raises the next note.
    EXPECT_EQ(notes, 2);
    EXPECT_FALSE(pic.caret().visible);
}

namespace {

// The pixels a pen of width w stamps around a pixel, straight from the rule.
bool InPen(int w, int dx, int dy)
{
    // Uses the same disc rule as penLineByTheRule, with o = 0.5 for even widths.
    const double o = w % 2 == 0 ? 0.5 : 0.0;
    return (dx + o) * (dx + o) + (dy + o) * (dy + o) <= (w / 2.0) * (w / 2.0);
}

PixelSet LinePixels(int w, int x1, int y1, int x2, int y2)
{
    // The 160 x 160 picture leaves room around the test lines, so only the widest pens reach the
    // edges.
    Picture pic(160, 160, kWhite);
    pic.setDrawWidth(w);
    pic.line(x1, y1, x2, y2, kBlack);
    PixelSet out;
    for (int y = 0; y < pic.pixelHeight(); ++y)
        for (int x = 0; x < pic.pixelWidth(); ++x)
            if (pic.pixel(x, y) == kBlack)
                out.insert({x, y});
    return out;
}

}  // namespace

TEST(PictureWidePens, LinesAreTheirOnePixelWalkStampedWithThePen)
{
    // The lines are flat, steep, diagonal, horizontal and vertical.
    const std::vector<std::array<int, 4>> lines = {
        {40, 40, 120, 60}, {70, 30, 80, 130}, {60, 40, 90, 120}, {40, 100, 120, 100}, {80, 30, 80, 120}};
    for (int w : {2, 3, 6, 11, 24, 41}) {
        for (const auto& l : lines) {
            PixelSet expected;
            // The expected set is the width-1 walk with the pen's disc stamped at each pixel. The
            // -w to w box is larger than the disc, and InPen trims it.
            for (const auto& [cx, cy] : LinePixels(1, l[0], l[1], l[2], l[3]))
                for (int dy = -w; dy <= w; ++dy)
                    for (int dx = -w; dx <= w; ++dx)
                        if (InPen(w, dx, dy))
                            expected.insert({cx + dx, cy + dy});
            EXPECT_EQ(LinePixels(w, l[0], l[1], l[2], l[3]), expected)
                << "width " << w << " line " << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
        }
    }
}

TEST(PictureWidePens, PenWiderThanAnyPictureCoversItWithoutStalling)
{
    // A ground-plane clearance at full slider and zoom: hundreds of
    // thousands of pixels wide.
    Picture pic(200, 100, kWhite);
    // Only the end state is checked: the test passes if all four calls return and leave the four
    // corners black.
    pic.setDrawWidth(393205);
    pic.line(-5000, 40, 5000, 60, kBlack);
    pic.line(50, -5000, 60, 5000, kBlack);
    pic.setFillStyle(kFillSolid);
    pic.setFillColor(kBlack);
    pic.circle(100, 50, 3, kBlack);
    pic.filledBox(10, 10, 20, 20, kBlack);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{0, 99}, std::pair{199, 99}})
        EXPECT_EQ(pic.pixel(x, y), kBlack);
}
