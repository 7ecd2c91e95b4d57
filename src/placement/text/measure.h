// Measuring texts for the text routines: the zoom they scale by and the
// measurement the alignment uses, which tests replace by a fixed one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/drawing_surface.h"

namespace pelkor {

struct Program;

// Zoom of the board picture; 1 while it is not set yet (0), so no size is
// divided by zero.
double ZoomTexte(const Program& p);

// Extent of `text` along the baseline and its cell height, in pixels, in
// the rotated-text font of that face, size in pixels (Zoom x the size in
// points), bold and italic flag (-1 on).
using MesureTexte = std::function<TextExtent(const std::string& text, const std::string& fontName,
                                             double sizePixels, int16_t bold, int16_t italic)>;

// The measurement on a picture, in the font the rotated-text output makes.
MesureTexte MesureSurImage(const DrawingSurface& image);

}  // namespace pelkor
