/*
 * Rounds a position to the nearest grid multiple through a 16-bit quotient, refusing what
 * overflows.
 */
#include "placement/grid_snap.h"

#include "platform/vb_numerics.h"

namespace pelkor {

std::optional<int32_t> AligneSurGrille(double v, int pas)
{
    if (pas <= 0)
        return std::nullopt;
    int16_t q = 0;
    if (!tryCInt(v / pas, q))
        return std::nullopt;
    return int32_t(q) * pas;
}

}  // namespace pelkor
