// The printed two-lead parts: where a part finds its value text on paper,
// and the print band table (the screen keeps its own, CodeBandeEcran).
#pragma once

#include <cstdint>
#include <string>

#include "document/board.h"
#include "view3d/colour_bands.h"

namespace pelkor {

inline constexpr TableBandes FacteursBandes{{
    {1, 1, 1},        // 0 black
    {1.2, 1.2, 1},    // 1 brown
    {4, 1, 1},        // 2 red
    {3.5, 1.5, 1},    // 3 orange
    {3, 3, 1},        // 4 yellow
    {1, 5, 1},        // 5 green
    {1, 1, 4},        // 6 blue
    {2, 1, 3.5},      // 7 violet
    {2, 2, 2},        // 8 grey
    {4, 4, 4},        // 9 white
    {1, 3, 2},        // 10 resistor x 0.1
    {1.5, 1.5, 1},    // 11 inductor x 0.1
}};

// Whether a text anchored at (tx, ty) lies strictly inside the part's
// search rectangle: along the axis from the anchor to the end of the second
// lead, less than W from the axis. None for an orientation outside 37..40.
bool DansRectangleValeur(const TwoLeadPart& part, int64_t tx, int64_t ty);

// The last text in table order inside the search rectangle; empty if none.
std::string TexteValeurImprime(const Board& board, const TwoLeadPart& part);

}  // namespace pelkor
