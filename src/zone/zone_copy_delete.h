// Copying and deleting the elements of the zone list.
#pragma once

#include <span>

#include "document/board.h"
#include "document/zone_file.h"
#include "program/app_state.h"
#include "program/zone_state.h"

namespace pelkor {

struct Program;
struct BoardScreen;

// What the copy dialog chose: everything, or some of tracks, pads and ICs.
struct ChoixCopie {
    bool totale = true;
    bool pistes = false, pastilles = false, dil = false;
};

// Appends a copy of each listed element that the choice takes, moved by
// (dx, dy), in list order. Copies start without linked label, connections
// unrouted and outside any net, rectangles on face 0. Entries naming no
// live record are skipped. Returns false, with nothing copied, when a
// moved value would not fit its field.
bool CopieEntrees(Board& b, std::span<const ZoneEntry> entrees, const ChoixCopie& choix, int32_t dx, int32_t dy);

// The zone copy of the second release: the offset of the second drag,
// the dialog "Copi", the copies, the 2D redraw.
void CopieZone(Board& b, Program& p);

// What the erase dialog chose, as the zone delete reads it.
struct ChoixEffacement {
    bool totale = false;
    // Check3D1(0..4): tracks, pads, ICs, connections, texts.
    std::array<bool, 5> cases{};
};
ChoixEffacement ChoixDepuis(const EffacementState& dialogue);

// Marks each listed element of a chosen category deleted. Entries naming
// no live record are skipped. Compacts nothing.
void EffaceZone(Board& b, std::span<const ZoneEntry> entrees, const ChoixEffacement& choix);

// The Del key with the zone tool: the erase dialog, the marking (after OK
// only), the zone forgotten, the tables compacted, the 2D redraw, and the
// tool back to no zone.
void SuppressionZone(Board& b, Program& p, BoardScreen& screen);

}  // namespace pelkor
