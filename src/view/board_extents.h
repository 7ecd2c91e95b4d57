// The board extents as the view computes them: the document's rule, with
// texts measured on the board picture while the preference counts them.
#pragma once

#include "document/board.h"

namespace pelkor {

class DrawingSurface;
struct Program;

// Recomputes XMin, YMin, XMax, YMax of p.viewLinks. While texts count
// (InclusionTexte), each is measured in its font on image1 at Zoom x its
// size, and image1's font is left as the text tool's font.
void CalculDimensionsCircuit(const Board& board, Program& p, DrawingSurface& image1);

}  // namespace pelkor
