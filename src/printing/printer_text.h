// Two printer primitives that several layer prints share: a text in a
// rotated font in printer pixels, and the board outline.
#pragma once

#include <cstdint>
#include <string>

#include "platform/colour.h"
#include "printing/print_context.h"

namespace pelkor {

// The font ImprimeTexteRotation makes for one text: cell height
// Int(ResolutionImprimante / 72 x size) pixels, escapement 10 x angle,
// weight 600 when bold is -1, italic when italic is -1, never underlined or
// struck out. An angle whose tenfold leaves 16 bits is taken modulo 360.
LogicalFont PolicePrinter(double resolution, const std::string& fontName, double size, int width,
                          int bold, int italic, int angle);

// Writes `text` with its unrotated cell's top-left corner at printer pixel
// (x, y), in the printer's fore colour. `mode`, `underline` and `strikeOut`
// are accepted and not applied. A text outside the page is clipped.
void ImprimeTexteRotation(PrintContext& pc, int mode, const std::string& text, int angle,
                          const std::string& fontName, double size, int width, int bold, int italic,
                          int underline, int strikeOut, int32_t x, int32_t y);

// The board outline in colour C: board-edge rectangles, circles and
// polygons, or the extents box when the board has none; filled in the
// modes that print an area (4, 6, 7, 8 and the same + 10), else an outline.
void ImprimeContour(PrintContext& pc, double F, double OX, double OY, VbColor C);

}  // namespace pelkor
