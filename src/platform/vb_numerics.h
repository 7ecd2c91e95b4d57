#pragma once

#include <cstdint>

namespace pelkor {

// Rounds to the nearest integer, halves to the even neighbour, as the
// original numeric conversions did.
double roundHalfEven(double v);

} // namespace pelkor
