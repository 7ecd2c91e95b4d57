#pragma once

// Turning a LogicalFont into a Qt font (internal to the platform layer).

#include "platform/drawing_surface.h"

#include <QFont>

#include <vector>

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

// The pixels a text sets, as runs on rows counted from the cell's top-left
// corner (unrotated cell; the escapement is already applied).
struct TextRun {
    int dy;
    int x0;
    int x1;
};

// The runs of a text as drawText() would set them, shaped and rendered once
// per font and text and then kept in a small cache (a board repeats the same
// pin numbers thousands of times). Null when the text cannot be held as runs
// (very large, or the renderer produced anything but whole pixels): the
// caller then draws it directly.
const std::vector<TextRun>* textRuns(const LogicalFont& font, const QString& text);

} // namespace pelkor::fonts
