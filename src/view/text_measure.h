// Measuring board texts on a picture for the board extents. This header and
// the document's extents header are never needed in one file with the
// drawing headers, so it names no drawing type but the surface.
#pragma once

#include <string>

namespace pelkor {

class DrawingSurface;
struct ToolState;

// Sets the surface's font (name, size in points, bold; italic unchanged)
// and measures `text`: width and half the line height in the surface's
// scale. False for a surface that cannot measure (zero scale).
bool MesureTexteDimensions(DrawingSurface& surface, const std::string& fontName, double size,
                           bool bold, const std::string& text, double& width, double& halfHeight);

// Sets the surface's font to the text tool's font.
void PoliceOutilTexte(DrawingSurface& surface, const ToolState& tools);

}  // namespace pelkor
