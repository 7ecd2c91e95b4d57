// Settings of the settings file that belong to no other subsystem: the
// preferences, the display unit at start, the main window's place and the
// spare values that travel from file to memory and back unchanged.
#pragma once

#include <array>
#include <cstdint>

#include "program/setting_value.h"

namespace pelkor {

struct SettingsState {
    // Preferences: 0, or -1 when the box is ticked.
    int16_t RetraceEffacement = 0;  // redraw after delete
    int16_t InclusionTexte = 0;     // count texts in the board extents
    int16_t LiaisonPiste = 0;       // attached tracks follow an edited element

    // The main window starts in millimetres unless this holds a number
    // other than -1 (see UniteEnMillimetres). The program stores "True".
    SettingValue UniteMillimetres;

    // Place and size of the main window in twips, last normal state.
    double HautFenetre = 0;
    double GaucheFenetre = 0;
    double LargeurFenetre = 0;
    int32_t HauteurFenetre = 0;

    SettingValue ReserveLigne12;                 // line 12 of the file
    std::array<SettingValue, 4> ReservesFin{};   // lines 20 to 23
};

// True when the main window should start in millimetres.
inline bool UniteEnMillimetres(const SettingsState& s)
{
    const SettingValue& v = s.UniteMillimetres;
    return !(v.isNumber() && v.number != -1);
}

}  // namespace pelkor
