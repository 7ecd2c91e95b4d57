// Values offered by the zone commands.
#pragma once

#include <cstdint>

namespace pelkor {

struct ZoneState {
    int16_t TaillePastZone = 0;   // pad size of the zone pad command
    int16_t LargPisteZone = 0;    // track width of the zone track command
};

}  // namespace pelkor
