// Whole-table routines of the connection table: net numbering, the swap of
// connection ends at the end of a router run, and the reordering that puts
// unrouted connections first.
#pragma once

#include <cstdint>
#include <vector>

#include "document/board.h"

namespace pelkor::routing {

// One net of TabEquipotentielles: its number and its member rows, ascending.
struct Equipotentielle {
    int16_t numero = 0;
    std::vector<int32_t> lignes;
};

// Numbers the nets: two rows belong to one net when a chain of rows sharing
// an end (equal x and y) joins them. Every row 1 .. NbLiaisons-1 gets its
// net's number in column 5; nets are numbered 1, 2, ... in the order their
// first row is met, so a connection that touches no other keeps a number of
// its own. Returns the nets in that order. Sorting the ends makes it
// O(N log N) in time and O(N) in memory.
std::vector<Equipotentielle> NumeroteEquipotentielles(Board& board);

// Colour of a net number: 10000 x number, kept within 24 bits.
int32_t CouleurEquipotentielle(int32_t numero);

// Swaps the two ends of every row, keeps column 4 and clears column 5; the
// table is re-created with a blank row 0 and a blank spare row.
void InverseLiaisons(Board& board);

// Rows whose column 4 is 0 first, then the others, each group in its order;
// all six columns travel with their row.
void TriLiaisonsNonRoutees(Board& board);

}  // namespace pelkor::routing
