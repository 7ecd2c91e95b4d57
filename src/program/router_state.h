// Autorouter parameters kept between runs of the router.
#pragma once

#include <cstdint>

namespace pelkor {

struct RouterState {
    int16_t PasseRoutage = 0;      // router run counter
    int16_t TaillePasRoutage = 0;  // router cell size in points
};

}  // namespace pelkor
