// Small value types shared by the collectors, movers, stretchers and
// rotators of attached ends.
#pragma once

#include <cstdint>
#include <limits>

namespace pelkor {

// A whole board point (XEdition/YEdition, DeltaGlisse, a pin).
struct Point32 {
    int32_t x = 0, y = 0;
    friend bool operator==(const Point32&, const Point32&) = default;
};

// A frame as the edit tool holds it (CadreEdition): corners as stored, not
// reordered.
struct Frame32 {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Frame32&, const Frame32&) = default;
};

// Connection coordinates are 16-bit, track coordinates 32-bit: a value that
// does not fit is refused, never wrapped.
inline bool FitsConnection(int64_t v)
{
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}
inline bool FitsTrack(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

}  // namespace pelkor
