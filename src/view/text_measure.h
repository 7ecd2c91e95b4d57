// Measuring board texts on a picture, as the board extents count them.
#pragma once

#include "document/extents.h"

namespace pelkor {

class DrawingSurface;
struct ToolState;

// Sets the surface's font (name, size in points, bold; italic unchanged)
// and measures `text`: width and half the line height in the surface's
// scale. Nothing for a surface that cannot measure (zero scale).
std::optional<TextBox> MesureTexteDimensions(DrawingSurface& surface, const std::string& fontName, double size,
                                             bool bold, const std::string& text);

// The extents' text measurement on `surface`, which must outlive it.
MeasureText MesureTexteSurImage(DrawingSurface& surface);

// Sets the surface's font to the text tool's font.
void PoliceOutilTexte(DrawingSurface& surface, const ToolState& tools);

}  // namespace pelkor
