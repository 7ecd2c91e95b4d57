#pragma once

// The drawing vocabulary shared by the screen pictures, the printer and the
// recorder. Subsystem code draws through a DrawingSurface (or Picture /
// Printer where it needs what only one of them has) and never through
// QPainter, so that every pixel rule lives in this one place.
//
// Rasterisation rule (screen pictures and page images; the vector printer
// output follows the same geometry as closely as paper allows):
//
// * Mapping. A user coordinate x lands on the continuous device coordinate
//   u = (x - ScaleLeft) * pixelWidth / ScaleWidth (likewise y), computed in
//   double precision; its pixel is CLng(u), rounded half to even. A picture
//   scaled by setZoomScale() uses the zoom itself as factor, so that
//   u = Zoom * (OrigineVueX + x) exactly. Negative extents flip the axis.
// * Every primitive first maps its defining points to pixels, then computes
//   the SET of pixels it covers, then applies the draw mode once to each pixel
//   of that set. No pixel is touched twice by one primitive, so a figure drawn
//   twice in mode 10 (not-XOR) or 7 (XOR) gives the image back bit for bit.
// * Pen. A draw width w stamps the square-ish disc of pixel offsets
//   (dx, dy) with (dx + o)^2 + (dy + o)^2 <= (w / 2)^2, o = 0 for odd w and
//   0.5 for even w (w = 1: one pixel; w = 2: a 2x2 block; w = 3: 3x3).
// * Line (x1, y1)-(x2, y2): one pixel per step along the major axis, both
//   ends included; at step t from the end with the smaller major coordinate
//   the minor coordinate is the start's plus t x (minor extent / major
//   extent), halves rounded up. So a line is the same pixels whichever end
//   it is drawn from. Each pixel is stamped with the pen. Dotted style (2)
//   with w = 1 keeps the even steps of that walk; wider dotted lines are
//   drawn solid. A dotted box walks its perimeter clockwise from the
//   top-left corner.
// * Box (outline or filled) over two corners in any order: with the corner
//   pixels (i1, j1) <= (i2, j2) and the pen offsets lo = -(w / 2),
//   hi = (w - 1) / 2, the outer rectangle is [i1 + lo, i2 + hi] x
//   [j1 + lo, j2 + hi] and the border is its part outside
//   [i1 + hi + 1, i2 + lo - 1] x [j1 + hi + 1, j2 + lo - 1]. Both corners are
//   included, so a degenerate box paints one row or one column. An outline
//   box paints the border in its colour and, when the fill style is solid,
//   the inside in the fill colour; a filled box paints the whole outer
//   rectangle in its own colour whatever the fill style.
// * Circle of radius r: centre pixel (ci, cj), pixel radius R = |r| * the
//   x factor; the disc D(R) is the offsets with dx^2 + dy^2 <= (R + 0.5)^2.
//   With the pen, the ring is D(R + (w - 1) / 2) minus the inner disc
//   D(R - (w + 1) / 2) (nothing is subtracted when that radius is negative);
//   the ring takes the colour, the inner disc the fill colour when the fill
//   style is solid.
// * Arc: the pixels of the circle's ring whose angle atan2(-dy, dx) lies on
//   the counter-clockwise way from the start angle to the end angle; a
//   negative angle also draws the radius to that end (a pie edge).
// * Polygon (device pixels): the outline is the closed chain of pen lines
//   between consecutive points; when the fill style is solid the inside,
//   taken by the even-odd rule at pixel centres, gets the fill colour where
//   the outline does not cover it.
// * Text uses no draw mode: it is drawn opaque in the fore colour on a
//   transparent background, without antialiasing.

#include "platform/colour.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <span>

namespace pelkor {

class Picture;

// Draw modes: the binary raster operations R2_* (1..16). The program uses
// 8 not-mask, 9 mask, 10 not-XOR, 11 nop, 12 merge-not and 13 copy.
namespace DrawModes {
inline constexpr int Black = 1;
inline constexpr int NotMergePen = 2;
inline constexpr int MaskNotPen = 3;
inline constexpr int NotCopyPen = 4;
inline constexpr int MaskPenNot = 5;
inline constexpr int Invert = 6;
inline constexpr int XorPen = 7;
inline constexpr int NotMaskPen = 8;
inline constexpr int MaskPen = 9;
inline constexpr int NotXorPen = 10;
inline constexpr int Nop = 11;
inline constexpr int MergeNotPen = 12;
inline constexpr int CopyPen = 13;
inline constexpr int MergePenNot = 14;
inline constexpr int MergePen = 15;
inline constexpr int White = 16;
} // namespace DrawModes

inline constexpr int kFillSolid = 0;
inline constexpr int kFillTransparent = 1;
inline constexpr int kDrawStyleSolid = 0;
inline constexpr int kDrawStyleDot = 2;

// Block-transfer raster operations, with their GDI codes.
enum class BlitOp : std::uint32_t {
    SrcCopy = 0x00CC0020,
    SrcInvert = 0x00660046, // destination XOR source
    SrcAnd = 0x008800C6,    // destination AND source
    SrcPaint = 0x00EE0086,  // destination OR source
};

// A font made for one text output, in device pixels (a LOGFONT).
struct LogicalFont {
    QString faceName = QStringLiteral("Arial");
    int height = 0;     // > 0: cell height in pixels; < 0: character (em) height; 0: default
    int width = 0;      // average character width, 0 = the font's own
    int escapement = 0; // direction in tenths of a degree, counter-clockwise
    int weight = 0;     // 0 default (normal), 600 semi-bold, 700 bold ...
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    // The screen rule: cell height CInt(1.44 x size) pixels, escapement
    // 10 x angle, weight 600 when bold is -1, italic when italic is -1.
    static LogicalFont forScreen(const QString& face, double size, int width, int bold, int italic,
                                 int angle);
    // The printer rule: cell height Int(dpi / 72 x size) pixels.
    static LogicalFont forPrinter(const QString& face, double size, int dpi, int width, int bold,
                                  int italic, int angle);
};

// The surface's own font (FontName, FontSize in points, FontBold, ...), used
// by printText() and textWidth().
struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// A measured text: extent along the baseline and cell height, in pixels.
struct TextExtent {
    int cx = 0;
    int cy = 0;
};

// Drawing state that persists between calls: callers rely on what the
// previous routine left.
struct DrawState {
    int drawMode = DrawModes::CopyPen;
    int drawWidth = 1;
    int drawStyle = kDrawStyleSolid;
    int fillStyle = kFillTransparent;
    VbColor fillColor = kBlack;
    VbColor foreColor = kBlack;
    double currentX = 0;
    double currentY = 0;
};

// The user scale and the factor mapping it to device pixels.
struct ScaleMap {
    double left = 0;
    double top = 0;
    double width = 1;  // ScaleWidth
    double height = 1; // ScaleHeight
    double fx = 1;     // device pixels per user unit along x (sign included)
    double fy = 1;
    // Whole device pixels subtracted after scaling (replaying a recorded page
    // into a part of it, or a picture that holds only the visible part of
    // its box); 0 for every other surface.
    double shiftX = 0;
    double shiftY = 0;

    double toDeviceX(double x) const { return (x - left) * fx - shiftX; }
    double toDeviceY(double y) const { return (y - top) * fy - shiftY; }
    double fromDeviceX(double u) const { return left + (u + shiftX) / fx; }
    double fromDeviceY(double v) const { return top + (v + shiftY) / fy; }
};

class DrawingSurface {
public:
    virtual ~DrawingSurface();

    // --- drawing state ---------------------------------------------------
    void setDrawMode(int mode); // 1..16; anything else is ignored
    int drawMode() const { return state_.drawMode; }
    void setDrawWidth(int pixels); // below 1 becomes 1
    int drawWidth() const { return state_.drawWidth; }
    void setDrawStyle(int style);
    int drawStyle() const { return state_.drawStyle; }
    void setFillStyle(int style); // 0 solid, 1 transparent
    int fillStyle() const { return state_.fillStyle; }
    void setFillColor(VbColor c) { state_.fillColor = c; }
    VbColor fillColor() const { return state_.fillColor; }
    void setForeColor(VbColor c) { state_.foreColor = c; }
    VbColor foreColor() const { return state_.foreColor; }
    void setCurrentX(double x) { state_.currentX = x; }
    void setCurrentY(double y) { state_.currentY = y; }
    double currentX() const { return state_.currentX; }
    double currentY() const { return state_.currentY; }
    const DrawState& state() const { return state_; }
    void setState(const DrawState& s) { state_ = s; }

    void setFont(const FontSpec& f) { font_ = f; }
    const FontSpec& font() const { return font_; }

    // --- scale -----------------------------------------------------------
    // Device size in pixels (printer: the printable area).
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    // Pixels per inch of the device (96 for screen pictures).
    virtual int logicalDpi() const = 0;

    // Sets ScaleLeft/Top/Width/Height; the factor is pixel size / extent.
    // A zero extent keeps the previous one.
    void setScale(double left, double top, double width, double height);
    void setScaleLeft(double left) { map_.left = left; }
    void setScaleTop(double top) { map_.top = top; }
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    double scaleLeft() const { return map_.left; }
    double scaleTop() const { return map_.top; }
    double scaleWidth() const { return map_.width; }
    double scaleHeight() const { return map_.height; }
    const ScaleMap& scaleMap() const { return map_; }
    void setScaleMap(const ScaleMap& m) { map_ = m; }

    // The mapping of the rasterisation rule: unrounded and as a pixel (CLng).
    double toDeviceX(double x) const { return map_.toDeviceX(x); }
    double toDeviceY(double y) const { return map_.toDeviceY(y); }
    std::int32_t toPixelX(double x) const;
    std::int32_t toPixelY(double y) const;

    // --- primitives in the user scale --------------------------------------
    // Line in colour c; the current point becomes (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2, VbColor c) = 0;
    void line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreColor()); }
    // Line from the current point (Line -(x, y)).
    void lineTo(double x, double y, VbColor c) { line(currentX(), currentY(), x, y, c); }
    void lineTo(double x, double y) { lineTo(x, y, foreColor()); }
    // Outline box (Line ..., B): inside filled with the fill colour when the
    // fill style is solid. The current point becomes (x2, y2).
    virtual void box(double x1, double y1, double x2, double y2, VbColor c) = 0;
    // Filled box (Line ..., BF): always filled with its own colour.
    virtual void filledBox(double x1, double y1, double x2, double y2, VbColor c) = 0;
    // Circle of radius r (user units along x), filled by the fill state.
    // The current point becomes the centre.
    virtual void circle(double x, double y, double r, VbColor c) = 0;
    void circle(double x, double y, double r) { circle(x, y, r, foreColor()); }
    // Arc counter-clockwise from start to end (radians; negative: with radius).
    virtual void arc(double x, double y, double r, VbColor c, double start, double end) = 0;
    // One pixel (PSet); the current point becomes (x, y).
    virtual void pset(double x, double y, VbColor c) = 0;
    // Clears to the background (Cls); the current point becomes (0, 0).
    virtual void cls() = 0;

    // --- device-pixel primitives -------------------------------------------
    // Polygon (GDI Polygon): pen = fore colour, draw width, draw mode; fill
    // colour inside when the fill style is solid. Fewer than 2 points: nothing.
    virtual void polygon(std::span<const QPoint> points) = 0;
    // Text (TextOut) at a device pixel, the top-left corner of the unrotated
    // cell; the text turns about it by the font's escapement. Fore colour,
    // transparent background, no draw mode.
    virtual void textOut(int px, int py, const LogicalFont& font, const QString& text) = 0;
    // Text at a point of the user scale: CurrentX/Y := (x, y), then textOut
    // at its pixel.
    void textAt(double x, double y, const LogicalFont& font, const QString& text);
    // Measure (GetTextExtentPoint32): extent along the baseline and cell
    // height in device pixels; an empty text has cx = 0.
    virtual TextExtent measureText(const LogicalFont& font, const QString& text) const = 0;
    // Block transfer (BitBlt) from a picture's drawing layer onto this
    // surface, in device pixels. Negative extents are normalised: the
    // rectangle then lies left of (above) the given point, for source and
    // destination alike. Parts outside either surface are skipped.
    virtual void blitFrom(int dx, int dy, int width, int height, const Picture& src, int sx,
                          int sy, BlitOp op) = 0;

    // --- text with the surface's own font (Print) -----------------------------
    // Draws at the current point in the fore colour and moves CurrentX past it.
    void printText(const QString& text);
    // Ends the line: CurrentX := ScaleLeft, CurrentY += the font's line height.
    void newLine();
    // Column positioning of printed lines: a column is the average character
    // width of the surface's font, counted from 1 at ScaleLeft; print zones
    // are 14 columns wide. nextPrintZone() moves to the start of the first
    // zone beyond the current position.
    void tabToColumn(int column);
    void nextPrintZone();
    double columnWidth() const;
    // Text width and line height of the surface's font, in user units.
    double textWidth(const QString& text) const;
    double textHeight() const;
    // The surface's own font as a LogicalFont for this device.
    LogicalFont fontAsLogical() const;

protected:
    DrawState state_;
    FontSpec font_;
    ScaleMap map_;
};

// BitBlt(dst, ...) from src: a free function for call sites that read like the
// original.
inline void bitBlt(DrawingSurface& dst, int dx, int dy, int width, int height, const Picture& src,
                   int sx, int sy, BlitOp op)
{
    dst.blitFrom(dx, dy, width, height, src, sx, sy, op);
}

} // namespace pelkor
