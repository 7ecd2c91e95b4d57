#pragma once

// Turning a LogicalFont into a Qt font (internal to the platform layer).

#include "platform/drawing_surface.h"

#include <QFont>

namespace pelkor::fonts {

// The Qt font for a logical font: a positive height is the cell height
// (ascent + descent), a negative one the character height; weight, italic,
// underline, strike-out as given; a non-zero width stretches the font to that
// average character width. Never antialiased.
QFont toQFont(const LogicalFont& font);

// Cell height in pixels of a logical font as the measurement reports it.
int cellHeight(const LogicalFont& font, const QFont& qfont);

// Ascent in pixels: the distance from the cell top to the baseline.
int ascent(const QFont& qfont);

// GetTextExtentPoint32 of a text.
TextExtent measure(const LogicalFont& font, const QString& text);

// Average character width in pixels.
int averageCharWidth(const LogicalFont& font);

// Draws a text with its cell's top-left corner at (px, py) of the painter's
// device, turned counter-clockwise by the escapement about that corner.
void drawText(class QPainter& painter, int px, int py, const LogicalFont& font, VbColor color,
              const QString& text);

} // namespace pelkor::fonts
