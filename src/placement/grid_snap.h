// Snapping a pointer position to the grid.
#pragma once

#include <cstdint>
#include <optional>

namespace pelkor {

// CInt(v / pas) x pas: the nearest grid point, halves to the even multiple
// (grid 10: 15 and 25 both give 20). Nothing when the quotient does not fit
// a signed 16-bit integer or the step is not positive: such a position is
// refused rather than wrapped.
std::optional<int32_t> AligneSurGrille(double v, int pas);

}  // namespace pelkor
