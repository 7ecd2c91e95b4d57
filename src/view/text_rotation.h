// Text on the screen pictures: every text the board view writes goes
// through TraceTexteRotation, with a font made for the call so the text can
// turn by quarter turns and take any face, size, weight and slant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/drawing_surface.h"
#include "platform/picture.h"

namespace pelkor {

struct Program;

// The font of one text output: cell height CInt(1.44 x size) pixels,
// escapement 10 x angle, weight 600 when bold is -1, italic when italic is
// -1. Empty when the cell height or the escapement does not fit 16 bits.
std::optional<LogicalFont> PoliceEcran(const std::string& fontName, double size, int16_t width,
                                       int16_t bold, int16_t italic, int16_t underline,
                                       int16_t strikeOut, int16_t angle);

// Writes `text` on `picture` starting at (x, y) of the picture's own scale
// (board points on Image1), in the picture's fore colour on a transparent
// background. `size` is in pixels of the picture (callers pass Zoom x the
// size in points). An angle of 0 becomes 360 in the caller's variable; 0
// and 360 give the same horizontal text. A font whose cell height or
// escapement would not fit 16 bits is refused: nothing is drawn. The
// picture's own font is not changed.
void TraceTexteRotation(DrawingSurface& picture, const std::string& text, int16_t& angle,
                        const std::string& fontName, double size, int16_t width, int16_t bold,
                        int16_t italic, int16_t underline, int16_t strikeOut, int32_t x, int32_t y);

// Measures a text in the font TraceTexteRotation would use for it (angle
// 0): extent along the baseline and cell height, in pixels. Zero extent for
// an empty text or a refused font.
TextExtent MesureTexteRotation(const DrawingSurface& picture, const std::string& text,
                               const std::string& fontName, double size, int16_t bold,
                               int16_t italic);

// Readies the hidden picture Image3 for the text tool's text TexteSaisi:
// measures it in PoliceTexte, size Zoom x TailleTexte, bold GrasImageTexte,
// italic ItaliqueImageTexte (a measure of 0 counts as 2 pixels); makes
// Image3 W = width / Zoom + 2 by H = height / Zoom + 2 board points (each
// quotient rounded, halves to even; swapped for 90 and 270); puts the
// origin of its scale on the corner where the text starts; sets the second
// corner of CadreEdition from its first corner and the text's size for the
// angle; clears Image3 in persistent mode. A text image larger than
// kMaxImageTextePixels is refused: Image3 is left empty and false returned.
bool PrepareImageTexte(Picture& image3, Program& p, int16_t& angle);
inline constexpr int64_t kMaxImageTextePixels = int64_t(1) << 24;

}  // namespace pelkor
