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
// kind by kind in the zone file's section order and by rising index within
// a kind. Records under the deleted mark are never listed.
void SelectionZone(const Board& board, int16_t vueFaces, ZoneState& zone);

// Entries 1 .. NbSelection-1 of the zone list. A list built before the
// tables were last renumbered (compacted, read, undone or erased) is
// emptied first: its indices no longer name its elements.
std::span<const ZoneEntry> EntreesZone(ZoneState& zone, const Board& board);

// Forgets the zone: RectZone (0, 0, 0, 0) and an empty list.
void OublieZone(ZoneState& zone);

}  // namespace pelkor
