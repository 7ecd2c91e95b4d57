#pragma once

#include "platform/drawing_surface.h"

#include <QImage>

#include <optional>
#include <type_traits>
#include <vector>

namespace pelkor {

// One recorded drawing call with the state and scale it was made in.
struct DrawOp {
    enum class Kind {
        Line,
        Box,
        FilledBox,
        Circle,
        Arc,
        PSet,
        Cls,
        Polygon,
        TextOut,
        Blit,
        NewPage, // printer only: a page ended here
    };
    Kind kind = Kind::Line;
    // User coordinates as the caller gave them (Line, boxes: x1..y2; Circle,
    // Arc: x1, y1 centre, r radius, a1/a2 angles; PSet: x1, y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0, a1 = 0, a2 = 0;
    VbColor color = 0;
    DrawState state;
    ScaleMap map;
    std::vector<QPoint> points; // Polygon, device pixels
    // TextOut: device pixel, font, text.
    int px = 0, py = 0;
    LogicalFont font;
    QString text;
    // Blit: destination rectangle (normalised), op, the source pixels copied
    // (held only by blits: an empty QImage still costs a paint device).
    int width = 0, height = 0;
    BlitOp blitOp = BlitOp::SrcCopy;
    std::optional<QImage> source;
};
// Pages and recordings grow by moving their ops, never by copying them.
static_assert(std::is_nothrow_move_constructible_v<DrawOp>);

using DisplayList = std::vector<DrawOp>;

// Replays one recorded call onto a picture, shifted by -offset device pixels
// (the picture's pixel (0, 0) shows the recorded device pixel `offset`).
void replayOnto(Picture& target, const DrawOp& op, QPoint offset = {});

// The pixels a block transfer takes from src, with the destination rectangle
// normalised and cut to the part the source covers.
QImage blitSource(const Picture& src, int& dx, int& dy, int& width, int& height, int sx, int sy);

// A surface that draws nothing and records every call with its state, so
// tests and benchmarks can count and inspect primitives.
// A surface that turns each figure into a DrawOp carrying the drawing state
// and the scale: the recorder keeps the ops, the printer hands them to its
// page output. The figures are described once here.
class OpSurface : public DrawingSurface {
public:
    void line(double x1, double y1, double x2, double y2, VbColor c) override;
    using DrawingSurface::line;
    void box(double x1, double y1, double x2, double y2, VbColor c) override;
    void filledBox(double x1, double y1, double x2, double y2, VbColor c) override;
    void circle(double x, double y, double r, VbColor c) override;
    using DrawingSurface::circle;
    void arc(double x, double y, double r, VbColor c, double start, double end) override;
    void pset(double x, double y, VbColor c) override;

protected:
    // A new op of `kind` with the current state and scale.
    virtual DrawOp& beginOp(DrawOp::Kind kind) = 0;
    // The op is complete.
    virtual void endOp(DrawOp& op) = 0;
};

class RecordingSurface : public OpSurface {
public:
    explicit RecordingSurface(int width = 1000, int height = 1000, int dpi = 96);

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    int logicalDpi() const override { return dpi_; }

    void cls() override;
    void polygon(std::span<const QPoint> points) override;
    void textOut(int px, int py, const LogicalFont& font, const QString& text) override;
    TextExtent measureText(const LogicalFont& font, const QString& text) const override;
    void blitFrom(int dx, int dy, int width, int height, const Picture& src, int sx, int sy,
                  BlitOp op) override;

    const DisplayList& ops() const { return ops_; }
    std::size_t count(DrawOp::Kind kind) const;
    void clear() { ops_.clear(); }

protected:
    DrawOp& record(DrawOp::Kind kind);
    DrawOp& beginOp(DrawOp::Kind kind) override { return record(kind); }
    void endOp(DrawOp&) override {}

    DisplayList ops_;
    int width_;
    int height_;
    int dpi_;
};

} // namespace pelkor
