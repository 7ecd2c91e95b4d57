// Board extents: the box holding every element as approximated per kind,
// widened by a margin and snapped to multiples of 5.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/board.h"

namespace pelkor {

// Width and half height of a text, in board points.
struct TextBox {
    double width = 0;
    double halfHeight = 0;
};

// Measures `text` in the font `fontName` of `size` points (the record's size
// times the zoom), bold or not, in board points. The view layer supplies it;
// an empty result skips the text.
using MeasureText = std::function<std::optional<TextBox>(const std::string& fontName, double size, bool bold,
                                                         const std::string& text)>;

struct BoardExtents {
    int32_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

// Texts count only when `inclureTexte` is set (and `measure` is given).
// With no element at all the box comes out inverted: (2980, 2980, -2980, -2980).
BoardExtents CalculDimensionsCircuit(const Board& board, bool inclureTexte = false, double zoom = 1.0,
                                     const MeasureText& measure = {});

}  // namespace pelkor
