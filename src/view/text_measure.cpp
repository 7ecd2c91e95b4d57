#include "view/text_measure.h"

#include <cmath>

#include "platform/drawing_surface.h"
#include "program/tool_state.h"

namespace pelkor {

bool MesureTexteDimensions(DrawingSurface& surface, const std::string& fontName, double size,
                           bool bold, const std::string& text, double& width, double& halfHeight)
{
    if (surface.scaleMap().fx == 0 || surface.scaleMap().fy == 0)
        return false;
    FontSpec f = surface.font();
    f.name = QString::fromStdString(fontName);
    f.size = size;
    f.bold = bold;
    surface.setFont(f);
    width = surface.textWidth(QString::fromStdString(text));
    halfHeight = surface.textHeight() / 2;
    return std::isfinite(width) && std::isfinite(halfHeight);
}

void PoliceOutilTexte(DrawingSurface& surface, const ToolState& tools)
{
    FontSpec f = surface.font();
    f.name = QString::fromStdString(tools.PoliceTexte);
    f.size = tools.TailleTexte;
    f.bold = tools.GrasTexte != 0;
    f.italic = tools.ItaliqueTexte != 0;
    surface.setFont(f);
}

}  // namespace pelkor
