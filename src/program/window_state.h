// State of the main window that is not a setting.
#pragma once

#include <cstdint>

namespace pelkor {

struct MainWindowState {
    int16_t DernierBoutonBarre1 = 0;  // last pressed button of the top toolbar
    int16_t AideOuverte = 0;          // -1 after the help viewer was started, until the next paint
};

}  // namespace pelkor
