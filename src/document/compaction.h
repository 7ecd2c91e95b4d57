// Removal of the records a deleting operation has marked (MarqueEfface), and
// the removal of duplicate pads.
#pragma once

#include <utility>

#include "document/board.h"

namespace pelkor {

// Squeezes the marked records out of every table but TabPastMasse, keeping
// the order of the others; counters drop accordingly, record 0 and the spare
// are blank afterwards. Linked labels follow their texts to their new
// indices (0 when the text went). Raises board.renumbering when a record was
// removed. The edit tool's hit list is its owner's to rebuild.
void CompacteTableaux(Board& board);

// The same for TabPastMasse, the pads of the independent ground plane.
void CompactePointsMasse(Board& board);

// Deletes every round pad that has the same x, y and face as a round pad of
// lower index, and likewise for square pads; then CompacteTableaux.
void EffacePastSurplus(Board& board);

template <class T>
inline void Echange(T& a, T& b)
{
    std::swap(a, b);
}

}  // namespace pelkor
