#include "platform/picture.h"

namespace pelkor {

Picture::Picture(int width, int height, VbColor backColor)
    : background_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      screen_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32), backColor_(backColor)
{
    background_.fill(toPixel(backColor));
    screen_.fill(toPixel(backColor));
    map_.width = background_.width();
    map_.height = background_.height();
}
Picture::~Picture() = default;
void Picture::resize(int, int) {}
int Picture::pixelWidth() const { return screen_.width(); }
int Picture::pixelHeight() const { return screen_.height(); }
void Picture::setZoomScale(double, double, double) {}
void Picture::setBackColor(VbColor c) { backColor_ = c; }
void Picture::setPersistent(bool on) { persistent_ = on; }
void Picture::restoreBackground() {}
void Picture::line(double, double, double, double, VbColor) {}
void Picture::box(double, double, double, double, VbColor) {}
void Picture::filledBox(double, double, double, double, VbColor) {}
void Picture::circle(double, double, double, VbColor) {}
void Picture::arc(double, double, double, VbColor, double, double) {}
void Picture::pset(double, double, VbColor) {}
void Picture::cls() {}
void Picture::polygon(std::span<const QPoint>) {}
void Picture::textOut(int, int, const LogicalFont&, const QString&) {}
TextExtent Picture::measureText(const LogicalFont&, const QString&) const { return {}; }
void Picture::blitFrom(int, int, int, int, const Picture&, int, int, BlitOp) {}
VbColor Picture::point(double, double) const { return -1; }
VbColor Picture::pixel(int, int) const { return -1; }
void Picture::setPixel(int, int, VbColor) {}
void Picture::linePixels(int, int, int, int, VbColor) {}
void Picture::filledBoxPixels(int, int, int, int, VbColor) {}
const QImage& Picture::drawingLayer() const { return persistent_ ? background_ : screen_; }
void Picture::createCaret(int, int) {}
void Picture::setCaretPos(int, int) {}
void Picture::showCaret() {}
void Picture::hideCaret() {}
void Picture::setMousePointer(int code) { mousePointer_ = code; }
void Picture::setChangeListener(std::function<void()> l) { listener_ = std::move(l); }
QImage& Picture::layer() { return persistent_ ? background_ : screen_; }
void Picture::changed() {}

} // namespace pelkor
