/*
 * Holds the shared drawing state and the scale logic that every surface inherits. The setters keep
 * the draw mode, style and width within their accepted ranges. The scale setters compute the
 * device factor from the subclass's pixel size. Text output with the surface's own font converts
 * that font to a LogicalFont and measures it through the subclass, so CurrentX, columns and print
 * zones advance in user units.
 */
#include "platform/drawing_surface.h"

#include "platform/fonts.h"
#include "platform/vb_numerics.h"

#include <algorithm>
#include <cmath>

namespace pelkor {

DrawingSurface::~DrawingSurface() = default;

LogicalFont LogicalFont::forScreen(const QString& face, double size, int width, int bold,
                                   int italic, int angle)
{
    LogicalFont f;
    f.faceName = face;
    // Example: size 10 gives CInt(14.4), a 14-pixel cell; angle 90 gives escapement 900.
    f.height = CInt(1.44 * size);
    f.width = width;
    f.escapement = CInt(10.0 * angle);
    f.weight = bold == -1 ? 600 : 0;
    f.italic = italic == -1;
    return f;
}

LogicalFont LogicalFont::forPrinter(const QString& face, double size, int dpi, int width, int bold,
                                    int italic, int angle)
{
    LogicalFont f;
    f.faceName = face.left(31);
    // Truncated, not rounded: 600 dpi at 10 points gives 83.33, so 83. At most 31 characters of
    // the face name are kept.
    f.height = int(std::trunc(double(dpi) / 72.0 * size));
    f.width = width;
    f.escapement = CInt(10.0 * angle);
    f.weight = bold == -1 ? 600 : 0;
    f.italic = italic == -1;
    return f;
}

void DrawingSurface::setDrawMode(int mode)
{
    if (mode >= 1 && mode <= 16)
        state_.drawMode = mode;
}

void DrawingSurface::setDrawWidth(int pixels)
{
    state_.drawWidth = pixels < 1 ? 1 : pixels;
}

void DrawingSurface::setDrawStyle(int style)
{
    if (style >= 0 && style <= 6)
        state_.drawStyle = style;
}

void DrawingSurface::setFillStyle(int style)
{
    if (style >= 0 && style <= 7)
        state_.fillStyle = style;
}

void DrawingSurface::setScale(double left, double top, double width, double height)
{
    map_.left = left;
    map_.top = top;
    setScaleWidth(width);
    setScaleHeight(height);
}

void DrawingSurface::setScaleWidth(double width)
{
    if (width == 0 || !std::isfinite(width))
        return;
    map_.width = width;
    // The factor uses the pixel width at this moment. With 1000 pixels and width -500, fx is -2,
    // which flips the axis.
    map_.fx = pixelWidth() / width;
}

void DrawingSurface::setScaleHeight(double height)
{
    if (height == 0 || !std::isfinite(height))
        return;
    map_.height = height;
    map_.fy = pixelHeight() / height;
}

std::int32_t DrawingSurface::toPixelX(double x) const
{
    return CLng(toDeviceX(x));
}

std::int32_t DrawingSurface::toPixelY(double y) const
{
    return CLng(toDeviceY(y));
}

void DrawingSurface::textAt(double x, double y, const LogicalFont& font, const QString& text)
{
    setCurrentX(x);
    setCurrentY(y);
    textOut(toPixelX(x), toPixelY(y), font, text);
}

LogicalFont DrawingSurface::fontAsLogical() const
{
    LogicalFont f;
    f.faceName = font_.name;
    // A negative height asks for the em height. For example, 8.25 points at 96 dpi gives 11, so
    // -11. A result of 0 would mean the default font, so it becomes -1.
    f.height = -int(std::lround(font_.size * logicalDpi() / 72.0));
    if (f.height == 0)
        f.height = -1;
    f.weight = font_.bold ? 700 : 400;
    f.italic = font_.italic;
    f.underline = font_.underline;
    f.strikeOut = font_.strikeOut;
    return f;
}

void DrawingSurface::printText(const QString& text)
{
    const LogicalFont f = fontAsLogical();
    textOut(toPixelX(currentX()), toPixelY(currentY()), f, text);
    setCurrentX(currentX() + textWidth(text));
}

void DrawingSurface::newLine()
{
    setCurrentX(scaleLeft());
    setCurrentY(currentY() + textHeight());
}

double DrawingSurface::columnWidth() const
{
    return std::max(fonts::averageCharWidth(fontAsLogical()), 1) / std::fabs(map_.fx);
}

void DrawingSurface::tabToColumn(int column)
{
    setCurrentX(scaleLeft() + std::max(column - 1, 0) * columnWidth());
}

void DrawingSurface::nextPrintZone()
{
    const double zone = 14 * columnWidth();
    // Zones are 14 columns. With 7-pixel columns and fx 1, a zone is 98 units, so an offset of 50
    // moves to 98 and an offset of exactly 98 moves to 196. The 1e-9 keeps a point that rounding
    // left just short of a boundary counted as on it.
    const double zoneIndex = std::floor((currentX() - scaleLeft()) / zone + 1e-9) + 1;
    setCurrentX(scaleLeft() + zoneIndex * zone);
}

double DrawingSurface::textWidth(const QString& text) const
{
    // Pixel widths are divided by the absolute factor, so a flipped axis still gives a positive
    // width.
    return measureText(fontAsLogical(), text).cx / std::fabs(map_.fx);
}

double DrawingSurface::textHeight() const
{
    return measureText(fontAsLogical(), QStringLiteral("A")).cy / std::fabs(map_.fy);
}

} // namespace pelkor
