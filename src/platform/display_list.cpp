/*
 * Turns drawing calls into DrawOp values and plays them back onto a Picture. OpSurface handles the
 * figures drawn in the user scale. It takes an op from beginOp, fills in the coordinates and
 * colour, moves the current point, and then passes the op to endOp. RecordingSurface implements
 * beginOp by appending to its own list, stamped with the state and scale in force at that moment;
 * its endOp does nothing. replayOnto restores each op's scale and state before calling the
 * matching primitive, so each call is redrawn with the settings it was made in.
 */
#include "platform/display_list.h"

#include "platform/fonts.h"
#include "platform/picture.h"

#include <algorithm>

namespace pelkor {

void replayOnto(Picture& target, const DrawOp& op, QPoint offset)
{
    // ScaleMap subtracts shiftX and shiftY after scaling, so adding the offset moves every mapped
    // point by -offset. With offset (100, 0), a point recorded at device x 150 lands on pixel 50.
    // Polygons, text and blits were recorded in device pixels, so the cases below shift them by
    // hand.
    ScaleMap map = op.map;
    map.shiftX += offset.x();
    map.shiftY += offset.y();
    target.setScaleMap(map);
    // TextOut carries no colour argument, so the picture draws it in the fore colour of the state
    // restored here.
    target.setState(op.state);
    switch (op.kind) {
    case DrawOp::Kind::Line:
        target.line(op.x1, op.y1, op.x2, op.y2, op.color);
        break;
    case DrawOp::Kind::Box:
        target.box(op.x1, op.y1, op.x2, op.y2, op.color);
        break;
    case DrawOp::Kind::FilledBox:
        target.filledBox(op.x1, op.y1, op.x2, op.y2, op.color);
        break;
    case DrawOp::Kind::Circle:
        target.circle(op.x1, op.y1, op.r, op.color);
        break;
    case DrawOp::Kind::Arc:
        target.arc(op.x1, op.y1, op.r, op.color, op.a1, op.a2);
        break;
    case DrawOp::Kind::PSet:
        target.pset(op.x1, op.y1, op.color);
        break;
    case DrawOp::Kind::Cls:
        target.cls();
        break;
    case DrawOp::Kind::Polygon: {
        // The op is const, so the points are shifted in a copy.
        std::vector<QPoint> shifted(op.points);
        for (QPoint& p : shifted)
            p -= offset;
        target.polygon(shifted);
        break;
    }
    case DrawOp::Kind::TextOut:
        target.textOut(op.px - offset.x(), op.py - offset.y(), op.font, op.text);
        break;
    case DrawOp::Kind::Blit:
        if (op.source)
            target.blitImage(op.px - offset.x(), op.py - offset.y(), *op.source, op.blitOp);
        break;
    // Marks only where a printer page ended; there is nothing to draw.
    case DrawOp::Kind::NewPage:
        break;
    }
}

// Normalises a negative extent by moving the corner. For example, dx 50, sx 20 and width -10
// become dx 40, sx 10 and width 10.
QImage blitSource(const Picture& src, int& dx, int& dy, int& width, int& height, int sx, int sy)
{
    if (width < 0) {
        dx += width;
        sx += width;
        width = -width;
    }
    if (height < 0) {
        dy += height;
        sy += height;
        height = -height;
    }
    // Parts outside the source are skipped, as the transfer itself does.
    const QImage& layer = src.drawingLayer();
    // Cuts away the part before the source's origin and moves the destination by the same amount.
    // For example, sx -3 with width 10 becomes sx 0, dx + 3 and width 7, and width is then also
    // capped at the layer's right edge.
    const int left = std::max({0, -sx}), top = std::max({0, -sy});
    dx += left;
    dy += top;
    sx += left;
    sy += top;
    width = std::min(width - left, layer.width() - sx);
    height = std::min(height - top, layer.height() - sy);
    if (width <= 0 || height <= 0)
        return {};
    return layer.copy(sx, sy, width, height);
}

RecordingSurface::RecordingSurface(int width, int height, int dpi)
    : width_(width), height_(height), dpi_(dpi)
{
    // The user scale equals the pixel size with factors of 1, so one user unit is one pixel until
    // setScale is called.
    map_ = ScaleMap{0, 0, double(width), double(height), 1, 1};
}

DrawOp& RecordingSurface::record(DrawOp::Kind kind)
{
    // The reference points into ops_ and is valid only until the next record, because emplace_back
    // may reallocate.
    DrawOp& op = ops_.emplace_back();
    op.kind = kind;
    op.state = state_;
    op.map = map_;
    return op;
}

void OpSurface::line(double x1, double y1, double x2, double y2, VbColor c)
{
    // The op's state was taken in beginOp, so it holds the current point from before this call;
    // the surface's current point moves before endOp sees the op.
    DrawOp& op = beginOp(DrawOp::Kind::Line);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.color = c;
    setCurrentX(x2);
    setCurrentY(y2);
    endOp(op);
}

void OpSurface::box(double x1, double y1, double x2, double y2, VbColor c)
{
    DrawOp& op = beginOp(DrawOp::Kind::Box);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.color = c;
    setCurrentX(x2);
    setCurrentY(y2);
    endOp(op);
}

void OpSurface::filledBox(double x1, double y1, double x2, double y2, VbColor c)
{
    DrawOp& op = beginOp(DrawOp::Kind::FilledBox);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.color = c;
    setCurrentX(x2);
    setCurrentY(y2);
    endOp(op);
}

void OpSurface::circle(double x, double y, double r, VbColor c)
{
    DrawOp& op = beginOp(DrawOp::Kind::Circle);
    op.x1 = x, op.y1 = y, op.r = r, op.color = c;
    setCurrentX(x);
    setCurrentY(y);
    endOp(op);
}

void OpSurface::arc(double x, double y, double r, VbColor c, double start, double end)
{
    DrawOp& op = beginOp(DrawOp::Kind::Arc);
    op.x1 = x, op.y1 = y, op.r = r, op.color = c, op.a1 = start, op.a2 = end;
    setCurrentX(x);
    setCurrentY(y);
    endOp(op);
}

void OpSurface::pset(double x, double y, VbColor c)
{
    DrawOp& op = beginOp(DrawOp::Kind::PSet);
    op.x1 = x, op.y1 = y, op.color = c;
    setCurrentX(x);
    setCurrentY(y);
    endOp(op);
}

void RecordingSurface::cls()
{
    record(DrawOp::Kind::Cls);
    // Recorded before the reset, so the Cls op keeps the previous current point.
    setCurrentX(0);
    setCurrentY(0);
}

void RecordingSurface::polygon(std::span<const QPoint> points)
{
    DrawOp& op = record(DrawOp::Kind::Polygon);
    op.points.assign(points.begin(), points.end());
}

void RecordingSurface::textOut(int px, int py, const LogicalFont& font, const QString& text)
{
    DrawOp& op = record(DrawOp::Kind::TextOut);
    op.px = px, op.py = py, op.font = font, op.text = text, op.color = foreColor();
}

TextExtent RecordingSurface::measureText(const LogicalFont& font, const QString& text) const
{
    return fonts::measure(font, text);
}

void RecordingSurface::blitFrom(int dx, int dy, int width, int height, const Picture& src, int sx,
                                int sy, BlitOp op)
{
    // The clip is done first, so the recorded rectangle and pixels describe only the part the
    // source covers.
    QImage source = blitSource(src, dx, dy, width, height, sx, sy);
    DrawOp& rec = record(DrawOp::Kind::Blit);
    rec.px = dx, rec.py = dy, rec.width = width, rec.height = height, rec.blitOp = op;
    rec.source = std::move(source);
}

std::size_t RecordingSurface::count(DrawOp::Kind kind) const
{
    // A linear scan over every recorded op.
    return std::size_t(
        std::count_if(ops_.begin(), ops_.end(), [&](const DrawOp& op) { return op.kind == kind; }));
}

} // namespace pelkor
