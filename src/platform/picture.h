#pragma once

#include "platform/drawing_surface.h"

#include <QImage>

#include <functional>

namespace pelkor {

// The system caret of a picture: a block in device pixels, drawn inverted
// over the presented image by the widget, never into the image.
struct CaretState {
    bool exists = false;
    bool visible = false;
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

// Mouse-pointer shapes by their toolkit codes.
namespace MousePointers {
inline constexpr int Default = 0;
inline constexpr int Arrow = 1;
inline constexpr int Cross = 2;
inline constexpr int IBeam = 3;
inline constexpr int SizeAll = 5; // four-headed move arrow
inline constexpr int SizeNESW = 6;
inline constexpr int SizeNS = 7;
inline constexpr int SizeNWSE = 8;
inline constexpr int SizeWE = 9;
inline constexpr int UpArrow = 10;
inline constexpr int Hourglass = 11;
inline constexpr int NoDrop = 12;
inline constexpr int ArrowHourglass = 13;
inline constexpr int ArrowQuestion = 14;
inline constexpr int SizeAll15 = 15;
} // namespace MousePointers

// A picture box: two QImage layers (RGB32) in device pixels, a user scale
// and the persistent drawing state. See drawing_surface.h for the one
// rasterisation rule every primitive follows.
//
// Layers: while persistent mode is on, drawing goes to the persistent
// background (the grid lives there) and the picture shows that layer; with it
// off, drawing goes to the screen layer. Cls with persistent mode off shows
// the background again; Cls with it on clears the background to the back
// colour.
class Picture : public DrawingSurface {
public:
    explicit Picture(int width = 1, int height = 1, VbColor backColor = kWhite);
    ~Picture() override;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Device size. Resizing keeps the top-left part of both layers, paints
    // new area in the back colour and keeps the user scale extents (so the
    // factor follows the new size), as a picture box does; unless the
    // picture keeps its mapping on resize: then ScaleLeft/Top and the factor
    // stay and the extents follow the new size.
    void resize(int width, int height);
    // For a picture whose own resize handler decides when the mapping
    // changes (the board picture).
    void keepMappingOnResize(bool keep) { keepMapping_ = keep; }
    int pixelWidth() const override;
    int pixelHeight() const override;
    int logicalDpi() const override { return 96; }

    // The screen mapping of a zoomed picture: ScaleLeft/Top as given,
    // ScaleWidth/Height = pixel size / zoom (single precision), and the
    // factor exactly `zoom`, so a point lands on CLng(zoom * (x - left)).
    void setZoomScale(double zoom, double left, double top);

    void setBackColor(VbColor c);
    VbColor backColor() const { return backColor_; }

    // Persistent mode (the picture's AutoRedraw).
    void setPersistent(bool on);
    bool persistent() const { return persistent_; }
    // What a system repaint does: the screen layer is lost and shows the
    // persistent background.
    void restoreBackground();

    // --- DrawingSurface -----------------------------------------------------
    void line(double x1, double y1, double x2, double y2, VbColor c) override;
    using DrawingSurface::line;
    void box(double x1, double y1, double x2, double y2, VbColor c) override;
    void filledBox(double x1, double y1, double x2, double y2, VbColor c) override;
    void circle(double x, double y, double r, VbColor c) override;
    using DrawingSurface::circle;
    void arc(double x, double y, double r, VbColor c, double start, double end) override;
    void pset(double x, double y, VbColor c) override;
    void cls() override;
    void polygon(std::span<const QPoint> points) override;
    void textOut(int px, int py, const LogicalFont& font, const QString& text) override;
    TextExtent measureText(const LogicalFont& font, const QString& text) const override;
    void blitFrom(int dx, int dy, int width, int height, const Picture& src, int sx, int sy,
                  BlitOp op) override;

    // --- pixels -----------------------------------------------------------------
    // Point(x, y): the colour of the pixel under a user point, -1 outside.
    VbColor point(double x, double y) const;
    // GetPixel / SetPixel on the drawing layer, device pixels; -1 outside,
    // writes outside are ignored; SetPixel ignores the draw mode.
    VbColor pixel(int px, int py) const;
    void setPixel(int px, int py, VbColor c);

    // --- device-pixel primitives (same rule, pixels instead of user units) ----
    void linePixels(int x1, int y1, int x2, int y2, VbColor c);
    void filledBoxPixels(int x1, int y1, int x2, int y2, VbColor c);
    // Block transfer of an image (RGB32) with its top-left pixel on (dx, dy).
    void blitImage(int dx, int dy, const QImage& image, BlitOp op);

    // --- layers -------------------------------------------------------------------
    // The layer drawing goes to now (background in persistent mode).
    const QImage& drawingLayer() const;
    // What the picture shows: the drawing layer.
    const QImage& presented() const { return drawingLayer(); }
    const QImage& backgroundLayer() const { return background_; }
    const QImage& screenLayer() const { return screen_; }

    // --- caret and mouse pointer (overlay, never in the image) -----------------
    void createCaret(int width, int height); // replaces the previous caret, hidden
    void setCaretPos(int px, int py);
    void showCaret();
    void hideCaret();
    const CaretState& caret() const { return caret_; }
    void setMousePointer(int code);
    int mousePointer() const { return mousePointer_; }

    // Called (once until acknowledge()) when the presented image or the
    // overlay changes, so a widget can schedule one repaint for many calls.
    void setChangeListener(std::function<void()> listener);
    void acknowledgeChanges() { changePending_ = false; }

private:
    QImage& layer();
    void changed();

    QImage background_;
    QImage screen_;
    VbColor backColor_;
    bool persistent_ = false;
    bool keepMapping_ = false;
    CaretState caret_;
    int mousePointer_ = MousePointers::Default;
    std::function<void()> listener_;
    bool changePending_ = false;
};

} // namespace pelkor
