// Sizes used to draw component footprints.
#pragma once

#include <array>
#include <cstdint>

namespace pelkor {

inline constexpr int kTaillesComp = 9;  // CodeTailleComp 0 .. 8

struct PartSizes {
    int16_t LongFils = 0;         // lead length of two-lead parts: 3, 5, 10 or 15
    int16_t XPastDIL = 0;         // DIL pad half size in x
    int16_t YPastDIL = 0;         // DIL pad half size in y
    int16_t DiamPastComp = 0;     // pad radius of component pins: 3, 4 or 5
    std::array<int16_t, kTaillesComp> LongComp{};  // body length by CodeTailleComp
    std::array<int16_t, kTaillesComp> LargComp{};  // body width by CodeTailleComp
    int16_t TaillePoliceTrans = 0;    // pin letters of discrete parts
    int16_t TaillePoliceBroches = 0;  // pin numbers and part labels
};

}  // namespace pelkor
