#include "platform/display_list.h"

#include "platform/picture.h"

namespace pelkor {

void replayOnto(Picture&, const DrawOp&, QPoint) {}

RecordingSurface::RecordingSurface(int width, int height, int dpi)
    : width_(width), height_(height), dpi_(dpi)
{
    map_.width = width;
    map_.height = height;
}
void RecordingSurface::line(double, double, double, double, VbColor) {}
void RecordingSurface::box(double, double, double, double, VbColor) {}
void RecordingSurface::filledBox(double, double, double, double, VbColor) {}
void RecordingSurface::circle(double, double, double, VbColor) {}
void RecordingSurface::arc(double, double, double, VbColor, double, double) {}
void RecordingSurface::pset(double, double, VbColor) {}
void RecordingSurface::cls() {}
void RecordingSurface::polygon(std::span<const QPoint>) {}
void RecordingSurface::textOut(int, int, const LogicalFont&, const QString&) {}
TextExtent RecordingSurface::measureText(const LogicalFont&, const QString&) const { return {}; }
void RecordingSurface::blitFrom(int, int, int, int, const Picture&, int, int, BlitOp) {}
std::size_t RecordingSurface::count(DrawOp::Kind) const { return 0; }
DrawOp& RecordingSurface::record(DrawOp::Kind kind)
{
    ops_.emplace_back();
    ops_.back().kind = kind;
    return ops_.back();
}

} // namespace pelkor
