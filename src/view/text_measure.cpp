/*
 * Measures texts and sets fonts on a drawing surface for the board extents and the text tool.
 * MesureTexteSurImage wraps MesureTexteDimensions in a measurement function that holds the surface
 * by reference.
 */
#include "view/text_measure.h"

#include <cmath>

#include "platform/drawing_surface.h"
#include "program/tool_state.h"

namespace pelkor {

std::optional<TextBox> MesureTexteDimensions(DrawingSurface& surface, const std::string& fontName, double size,
                                             bool bold, const std::string& text)
{
    // Any zero scale factor yields no result before the font is touched.
    if (surface.scaleMap().fx == 0 || surface.scaleMap().fy == 0)
        return std::nullopt;
    FontSpec f = surface.font();
    f.name = QString::fromStdString(fontName);
    f.size = size;
    f.bold = bold;
    surface.setFont(f);
    const double width = surface.textWidth(QString::fromStdString(text));
    const double halfHeight = surface.textHeight() / 2;
    // A non-finite width or height also yields no result, although the font has already been
    // changed.
    if (!std::isfinite(width) || !std::isfinite(halfHeight))
        return std::nullopt;
    return TextBox{width, halfHeight};
}

MeasureText MesureTexteSurImage(DrawingSurface& surface)
{
    // Captures the surface by reference; the surface is not copied.
    return [&surface](const std::string& fontName, double size, bool bold, const std::string& text) {
        return MesureTexteDimensions(surface, fontName, size, bold, text);
    };
}

void PoliceOutilTexte(DrawingSurface& surface, const ToolState& tools)
{
    FontSpec f = surface.font();
    f.name = QString::fromStdString(tools.PoliceTexte);
    f.size = tools.TailleTexte;
    // Any nonzero flag counts as set.
    f.bold = tools.GrasTexte != 0;
    f.italic = tools.ItaliqueTexte != 0;
    surface.setFont(f);
}

}  // namespace pelkor
