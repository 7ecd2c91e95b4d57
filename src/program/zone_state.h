// State of the zone tool: the zone list, the zone rectangle, the offset of
// an insertion, and the values offered by the zone commands. (The zone flag
// ZoneDefinie and the insertion flag AjoutZoneEnCours live in AppState, the
// check marks of the Zone menu in AppState::Coches.)
#pragma once

#include <cstdint>
#include <vector>

#include "document/zone_file.h"

namespace pelkor {

// The zone rectangle; after a first release xmin <= xmax and ymin <= ymax.
struct RectangleZone {
    int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

struct ZoneState {
    int16_t TaillePastZone = 0;   // pad size of the zone pad command
    int16_t LargPisteZone = 0;    // track width of the zone track command

    // The zone list: entries 1 .. NbSelection-1 are live, entry 0 is unused.
    // It grows as needed, so a zone of any size is listed whole.
    std::vector<ZoneEntry> ListeZone = std::vector<ZoneEntry>(1);
    int32_t NbSelection = 1;
    RectangleZone RectZone;
    // Offset of a move, a copy or an insertion (board points).
    int32_t DeplacementX = 0, DeplacementY = 0;
};

}  // namespace pelkor
