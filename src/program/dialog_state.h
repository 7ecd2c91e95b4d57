// Choices of the part option dialogs that outlive a showing and that other
// handlers read: the SMD type last clicked in "Dimensions" (the resistor
// button chooses its size index from it) and the ticked kind options of
// "Type de composant discret" and "R ou C ajustable" (their toolbar buttons
// derive the next part kind from them). The dialogs write these whenever
// the user ticks an option; the state starts as the forms are designed.
#pragma once

#include <array>
#include <cstdint>

namespace pelkor {

struct DialogState {
    int16_t OptionCMS = 0;             // "Dimensions" type option last clicked: 0, 2, 3 or 4
    int16_t OptionTypeTransistor = 0;  // ticked option of "Type de composant discret", 0 .. 14
    int16_t OptionTypeRajust = 0;      // ticked option of "R ou C ajustable", 0 .. 3
};

// Kind (CodeTrans) of the next discrete part or trimmer from the ticked option.
inline int16_t TypeComposantDiscret(const DialogState& d) { return static_cast<int16_t>(d.OptionTypeTransistor + 1); }
inline int16_t TypeComposantAjustable(const DialogState& d) { return static_cast<int16_t>(d.OptionTypeRajust + 20); }

// Row spacing in points and SMD flag of the next IC by the row-width option
// LargDil(0 .. 4) of "Taille DIL, PLCC, SIL".
struct LargeurDILOption {
    int16_t largeur;
    int16_t cms;  // -1 surface-mounted
};
inline constexpr std::array<LargeurDILOption, 5> kLargeursDIL = {{
    {20, -1}, {30, 0}, {40, 0}, {60, 0}, {30, -1},
}};

}  // namespace pelkor
