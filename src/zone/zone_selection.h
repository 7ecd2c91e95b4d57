// Listing the elements of the zone rectangle.
#pragma once

#include <span>

#include "document/zone_file.h"

namespace pelkor {

struct Board;
struct ZoneState;

// Rebuilds ListeZone and NbSelection from RectZone: each record whose
// reference point lies inside the rectangle and whose face the filter of
// its kind lets through (vueFaces: 0 copper side, 1 component side, 2 both),
// table by table in the zone-list order and by rising index within a table.
// Records under the deleted mark are never listed.
void SelectionZone(const Board& board, int16_t vueFaces, ZoneState& zone);

// Entries 1 .. NbSelection-1 of the zone list.
std::span<const ZoneEntry> EntreesZone(const ZoneState& zone);

}  // namespace pelkor
