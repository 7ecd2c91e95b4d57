#include "platform/vb_numerics.h"

#include <cmath>

namespace pelkor {

double roundHalfEven(double v)
{
    return std::nearbyint(v); // default rounding mode is to-nearest-even
}

} // namespace pelkor
