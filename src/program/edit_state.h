// State of the edit tool.
#pragma once

#include <cstdint>

namespace pelkor {

struct EditState {
    int16_t OrientationEdit = 0;  // of the rectangle being drawn or the element being edited
    double TailleRepere = 0;      // half side of an edit handle (2 / Zoom)
    int16_t PoigneesCachees = 0;  // 1: the handles are not on screen
    int16_t MargeRectZone = 0;    // half side of the zone set around a click by a delete or a font change
};

}  // namespace pelkor
