// Print settings kept between prints.
#pragma once

#include <cstdint>

namespace pelkor {

struct PrintState {
    double EchelleImpression = 0;  // print scale
    int16_t TypeImpression = 0;    // print mode
    double FacteurPistes = 0;      // printed track width factor
};

}  // namespace pelkor
