/*
 * Implements the picture box over two RGB32 QImage layers. Each primitive maps user coordinates
 * through the scale map to pinned 64-bit pixels, then draws with the raster helpers into layer().
 * That layer is the background while persistent mode is on and the screen layer otherwise. cls,
 * setPersistent and restoreBackground move pixels between the layers through copyLayer, which
 * reuses the screen buffer when it can. Every change, including caret and pointer updates, ends in
 * changed(), which calls the listener once until acknowledgeChanges() rearms it.
 */
#include "platform/picture.h"

#include "platform/fonts.h"
#include "platform/raster.h"
#include "platform/vb_numerics.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pelkor {

namespace {

// Mapped coordinates are pinned to plus or minus 2^30, well outside any image, so a huge value
// still lands off the picture on the correct side.
constexpr double kPixelLimit = double(1 << 30);

// A mapped coordinate as a pixel; out-of-range values are pinned so that a
// figure far outside the picture stays outside it.
bool toPixel64(double u, std::int64_t& out)
{
    // NaN cannot be pinned to either side, so the caller skips the figure.
    if (std::isnan(u))
        return false;
    // After rounding, 5e12 is pinned to 1073741824 and -5e12 to -1073741824.
    out = std::int64_t(std::clamp(roundHalfEven(u), -kPixelLimit, kPixelLimit));
    return true;
}

// A point of the user scale as a pixel, pinned like toPixel64.
bool toPixelPoint(const DrawingSurface& s, double x, double y, std::int64_t& px, std::int64_t& py)
{
    // Both axes must map. If either one is NaN, the whole point is rejected.
    return toPixel64(s.toDeviceX(x), px) && toPixel64(s.toDeviceY(y), py);
}

QImage blankImage(int width, int height, VbColor colour)
{
    // Zero or negative sizes become 1 pixel, so a layer is never a null image.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(toPixel(colour));
    return image;
}

// dst := src pixel for pixel. An unshared layer of the same size keeps its
// buffer (a fresh 8 MB buffer per clear costs page faults on every redraw);
// otherwise dst gets its own deep copy.
void copyLayer(QImage& dst, const QImage& src)
{
    // The in-place copy needs identical geometry and an unshared buffer. A dst that still shares
    // its pixels, as screen_ does with background_ after construction, takes the deep-copy path
    // instead.
    if (dst.size() == src.size() && dst.format() == src.format() && dst.isDetached()
        && dst.bytesPerLine() == src.bytesPerLine() && !dst.isNull()) {
        std::memcpy(dst.bits(), src.constBits(), std::size_t(src.sizeInBytes()));
        return;
    }
    // Gives dst a buffer of its own, so the next copy of the same size can take the memcpy path.
    dst = src.copy();
}

// SrcCopy, and any value not listed, falls through to a plain copy.
raster::BlitKind blitKind(BlitOp op)
{
    switch (op) {
    case BlitOp::SrcInvert:
        return raster::BlitKind::Xor;
    case BlitOp::SrcAnd:
        return raster::BlitKind::And;
    case BlitOp::SrcPaint:
        return raster::BlitKind::Or;
    case BlitOp::SrcCopy:
        break;
    }
    return raster::BlitKind::Copy;
}

} // namespace

Picture::Picture(int width, int height, VbColor backColor)
    // The screen layer shares the blank pixels until its first drawing.
    : background_(blankImage(width, height, backColor)), screen_(background_),
      backColor_(backColor)
{
    // The initial scale is one user unit per pixel with its origin at 0,0. It is sized from the
    // image, after blankImage has raised any zero size to 1.
    map_ = ScaleMap{0, 0, double(background_.width()), double(background_.height()), 1, 1};
}

Picture::~Picture() = default;

void Picture::resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The size is clamped first, so a 0x0 request on a 1x1 picture does nothing and reports no
    // change.
    if (width == pixelWidth() && height == pixelHeight())
        return;
    // Each layer is rebuilt at the new size in the back colour, and its old pixels are copied in
    // at the top-left.
    auto grow = [&](const QImage& old) {
        QImage image = blankImage(width, height, backColor_);
        raster::blit(image, 0, 0, old.width(), old.height(), old, 0, 0, raster::BlitKind::Copy);
        return image;
    };
    background_ = grow(background_);
    screen_ = grow(screen_);
    // Example: keeping the mapping with fx 2 and a new width of 300 gives ScaleWidth 150.
    // Otherwise, a ScaleWidth of 150 and a new width of 600 make the factor 4.
    if (keepMapping_) {
        map_.width = float(width / map_.fx);
        map_.height = float(height / map_.fy);
    } else {
        map_.fx = width / map_.width;
        map_.fy = height / map_.height;
    }
    changed();
}

int Picture::pixelWidth() const
{
    return background_.width();
}

int Picture::pixelHeight() const
{
    return background_.height();
}

void Picture::setZoomScale(double zoom, double left, double top)
{
    // The negated test also rejects NaN. A zero, negative or infinite zoom leaves the mapping
    // untouched.
    if (!(zoom > 0) || !std::isfinite(zoom))
        return;
    map_.left = left;
    map_.top = top;
    // Example: a picture 1000 pixels wide at zoom 4 gets ScaleWidth 250, stored as a float.
    map_.width = float(pixelWidth() / zoom);
    map_.height = float(pixelHeight() / zoom);
    map_.fx = zoom;
    map_.fy = zoom;
}

void Picture::setBackColor(VbColor c)
{
    // Only later clears and resizes use the new colour; pixels already drawn keep theirs.
    backColor_ = c;
}

void Picture::setPersistent(bool on)
{
    // Turning the mode off copies the background into the screen layer, so the shown image does
    // not jump back to stale screen pixels. Turning it on needs no copy, because the background is
    // then shown directly.
    if (persistent_ && !on) {
        // What was drawn in persistent mode is what the picture now shows.
        copyLayer(screen_, background_);
        changed();
    }
    persistent_ = on;
}

void Picture::restoreBackground()
{
    copyLayer(screen_, background_);
    changed();
}

// Every primitive and setPixel write here. pixel() and blitFrom read drawingLayer(), which picks
// the same layer.
QImage& Picture::layer()
{
    return persistent_ ? background_ : screen_;
}

const QImage& Picture::drawingLayer() const
{
    return persistent_ ? background_ : screen_;
}

void Picture::changed()
{
    // changePending_ stays set until acknowledgeChanges() or a new listener clears it, so many
    // drawing calls produce one notification.
    if (listener_ && !changePending_) {
        changePending_ = true;
        listener_();
    }
}

void Picture::setChangeListener(std::function<void()> listener)
{
    listener_ = std::move(listener);
    // A new listener starts with nothing pending, so its first change is reported.
    changePending_ = false;
}

// --- primitives -------------------------------------------------------------

void Picture::line(double x1, double y1, double x2, double y2, VbColor c)
{
    std::int64_t a, b, d, e;
    // The current point moves to the end even when a NaN coordinate makes the line be skipped.
    setCurrentX(x2);
    setCurrentY(y2);
    if (!toPixelPoint(*this, x1, y1, a, b) || !toPixelPoint(*this, x2, y2, d, e))
        return;
    raster::Target t(layer());
    // Only the dotted style changes the stroke here; every other draw style is passed as solid.
    raster::line(t, a, b, d, e, drawWidth(), drawStyle() == kDrawStyleDot,
                 raster::makeRop(drawMode(), c));
    changed();
}

// Same as line() but in device pixels: there is no mapping, and the current point does not change.
void Picture::linePixels(int x1, int y1, int x2, int y2, VbColor c)
{
    raster::Target t(layer());
    raster::line(t, x1, y1, x2, y2, drawWidth(), drawStyle() == kDrawStyleDot,
                 raster::makeRop(drawMode(), c));
    changed();
}

void Picture::box(double x1, double y1, double x2, double y2, VbColor c)
{
    std::int64_t a, b, d, e;
    setCurrentX(x2);
    setCurrentY(y2);
    if (!toPixelPoint(*this, x1, y1, a, b) || !toPixelPoint(*this, x2, y2, d, e))
        return;
    raster::Target t(layer());
    const raster::Rop fill = raster::makeRop(drawMode(), fillColor());
    // The fill Rop reaches the rasteriser only for a solid fill style; otherwise a null fill
    // pointer is passed.
    raster::box(t, a, b, d, e, drawWidth(), drawStyle() == kDrawStyleDot,
                raster::makeRop(drawMode(), c), fillStyle() == kFillSolid ? &fill : nullptr);
    changed();
}

void Picture::filledBox(double x1, double y1, double x2, double y2, VbColor c)
{
    std::int64_t a, b, d, e;
    setCurrentX(x2);
    setCurrentY(y2);
    if (!toPixelPoint(*this, x1, y1, a, b) || !toPixelPoint(*this, x2, y2, d, e))
        return;
    raster::Target t(layer());
    // Unlike box(), fills with the line colour c and ignores both the fill style and the draw
    // style.
    raster::filledBox(t, a, b, d, e, drawWidth(), raster::makeRop(drawMode(), c));
    changed();
}

void Picture::filledBoxPixels(int x1, int y1, int x2, int y2, VbColor c)
{
    raster::Target t(layer());
    raster::filledBox(t, x1, y1, x2, y2, drawWidth(), raster::makeRop(drawMode(), c));
    changed();
}

void Picture::circle(double x, double y, double r, VbColor c)
{
    std::int64_t a, b;
    setCurrentX(x);
    setCurrentY(y);
    // The radius scales by the horizontal factor only. Example: r 10 at fx 2.5 gives 25 pixels,
    // whatever fy is.
    const double radius = std::fabs(r * map_.fx);
    // The negated comparison also drops a NaN radius.
    if (!toPixelPoint(*this, x, y, a, b) || !(radius < kPixelLimit))
        return;
    raster::Target t(layer());
    const raster::Rop fill = raster::makeRop(drawMode(), fillColor());
    raster::circle(t, a, b, radius, drawWidth(), raster::makeRop(drawMode(), c),
                   fillStyle() == kFillSolid ? &fill : nullptr);
    changed();
}

void Picture::arc(double x, double y, double r, VbColor c, double start, double end)
{
    std::int64_t a, b;
    setCurrentX(x);
    setCurrentY(y);
    const double radius = std::fabs(r * map_.fx);
    if (!toPixelPoint(*this, x, y, a, b) || !(radius < kPixelLimit))
        return;
    raster::Target t(layer());
    raster::arc(t, a, b, radius, drawWidth(), start, end, raster::makeRop(drawMode(), c));
    changed();
}

void Picture::pset(double x, double y, VbColor c)
{
    std::int64_t a, b;
    setCurrentX(x);
    setCurrentY(y);
    if (!toPixelPoint(*this, x, y, a, b))
        return;
    raster::Target t(layer());
    // A width above 1 draws a zero-length line, so the point gets the pen's thickness.
    if (drawWidth() <= 1)
        t.pixel(a, b, raster::makeRop(drawMode(), c));
    else
        raster::line(t, a, b, a, b, drawWidth(), false, raster::makeRop(drawMode(), c));
    changed();
}

void Picture::cls()
{
    // In persistent mode the background itself is cleared. Otherwise the screen layer is reset to
    // the background, so persistent drawings survive.
    if (persistent_)
        background_.fill(toPixel(backColor_));
    else
        copyLayer(screen_, background_);
    setCurrentX(0);
    setCurrentY(0);
    changed();
}

// The points are already device pixels. They are outlined in the fore colour, and filled in the
// fill colour only when the fill style is solid.
void Picture::polygon(std::span<const QPoint> points)
{
    raster::Target t(layer());
    const raster::Rop fill = raster::makeRop(drawMode(), fillColor());
    raster::polygon(t, points, drawWidth(), raster::makeRop(drawMode(), foreColor()),
                    fillStyle() == kFillSolid ? &fill : nullptr);
    changed();
}

void Picture::textOut(int px, int py, const LogicalFont& font, const QString& text)
{
    if (text.isEmpty())
        return;
    // Cached runs are stamped with CopyPen in the fore colour, whatever the draw mode. When
    // textRuns returns null, the painter path is used.
    if (const auto* runs = fonts::textRuns(font, text)) {
        raster::Target t(layer());
        const raster::Rop pen = raster::makeRop(DrawModes::CopyPen, foreColor());
        for (const fonts::TextRun& r : *runs)
            t.span(std::int64_t(py) + r.dy, std::int64_t(px) + r.x0, std::int64_t(px) + r.x1, pen);
    } else {
        QPainter painter(&layer());
        fonts::drawText(painter, px, py, font, foreColor(), text);
        // The painter is ended before changed(), so the layer is no longer being painted when the
        // listener runs.
        painter.end();
    }
    changed();
}

TextExtent Picture::measureText(const LogicalFont& font, const QString& text) const
{
    return fonts::measure(font, text);
}

void Picture::blitFrom(int dx, int dy, int width, int height, const Picture& src, int sx, int sy,
                       BlitOp op)
{
    // The source is the layer src draws into now, so a persistent source gives its background.
    raster::blit(layer(), dx, dy, width, height, src.drawingLayer(), sx, sy, blitKind(op));
    changed();
}

void Picture::blitImage(int dx, int dy, const QImage& image, BlitOp op)
{
    // Other formats are converted first, so the raster blit always sees 32-bit pixels.
    const QImage rgb = image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    raster::blit(layer(), dx, dy, rgb.width(), rgb.height(), rgb, 0, 0, blitKind(op));
    changed();
}

// --- pixels -------------------------------------------------------------------

VbColor Picture::point(double x, double y) const
{
    std::int64_t a, b;
    // Uses the same mapping and pinning as drawing; a NaN or off-picture coordinate yields -1.
    if (!toPixelPoint(*this, x, y, a, b))
        return -1;
    if (a < 0 || b < 0 || a >= pixelWidth() || b >= pixelHeight())
        return -1;
    return pixel(int(a), int(b));
}

VbColor Picture::pixel(int px, int py) const
{
    const QImage& image = drawingLayer();
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
        return -1;
    // The layers are always RGB32, so the pixel is read directly as a 32-bit value from its scan
    // line.
    return fromPixel(reinterpret_cast<const std::uint32_t*>(image.constScanLine(py))[px]);
}

void Picture::setPixel(int px, int py, VbColor c)
{
    QImage& image = layer();
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
        return;
    // The value is stored directly without any Rop, so the draw mode has no effect.
    reinterpret_cast<std::uint32_t*>(image.scanLine(py))[px] = toPixel(c);
    changed();
}

// --- caret and pointer ------------------------------------------------------------

void Picture::createCaret(int width, int height)
{
    // A new caret keeps the old position but starts hidden; showCaret must follow for it to
    // appear.
    caret_ = CaretState{true, false, caret_.x, caret_.y, std::max(width, 1), std::max(height, 1)};
    changed();
}

void Picture::setCaretPos(int px, int py)
{
    caret_.x = px;
    caret_.y = py;
    changed();
}

void Picture::showCaret()
{
    // The caret is shown only once one exists, but a change is reported either way.
    if (caret_.exists)
        caret_.visible = true;
    changed();
}

void Picture::hideCaret()
{
    caret_.visible = false;
    changed();
}

void Picture::setMousePointer(int code)
{
    // The code is only stored here; the widget reads it back when it is notified of the change.
    mousePointer_ = code;
    changed();
}

} // namespace pelkor
