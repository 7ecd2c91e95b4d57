#include "view/board_extents.h"

#include "document/extents.h"
#include "program/program.h"
#include "view/text_measure.h"

namespace pelkor {

void CalculDimensionsCircuit(const Board& board, Program& p, DrawingSurface& image1)
{
    // Texts count while the preference box is ticked, that is at -1; a value
    // read from the settings file that the box cannot show leaves it unticked.
    const bool texts = p.settings.InclusionTexte == -1;
    const BoardExtents e =
        CalculDimensionsCircuit(board, texts, p.view.Zoom, texts ? MesureTexteSurImage(image1) : MeasureText{});
    p.viewLinks.XMin = e.XMin;
    p.viewLinks.YMin = e.YMin;
    p.viewLinks.XMax = e.XMax;
    p.viewLinks.YMax = e.YMax;
    if (texts)
        PoliceOutilTexte(image1, p.tools);
}

}  // namespace pelkor
