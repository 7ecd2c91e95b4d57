#include "view/board_extents.h"

#include "document/extents.h"
#include "program/program.h"
#include "view/text_measure.h"

namespace pelkor {

void CalculDimensionsCircuit(const Board& board, Program& p, DrawingSurface& image1)
{
    const bool texts = p.settings.InclusionTexte != 0;
    MeasureText measure;
    if (texts)
        measure = [&image1](const std::string& font, double size, bool bold,
                            const std::string& text) -> std::optional<TextExtent> {
            double w = 0, h = 0;
            if (!MesureTexteDimensions(image1, font, size, bold, text, w, h))
                return std::nullopt;
            return TextExtent{w, h};
        };
    const BoardExtents e = CalculDimensionsCircuit(board, texts, p.view.Zoom, measure);
    p.viewLinks.XMin = e.XMin;
    p.viewLinks.YMin = e.YMin;
    p.viewLinks.XMax = e.XMax;
    p.viewLinks.YMax = e.YMax;
    if (texts)
        PoliceOutilTexte(image1, p.tools);
}

}  // namespace pelkor
