/*
 * Whole-table passes over the connection table, whose row 0 is unused. Nets are found by sorting
 * packed (end key, row) values so that rows sharing an end sit side by side. Those rows are then
 * joined in a disjoint-set forest, and the sets are numbered in the order of their lowest row. The
 * other passes swap the ends of every row and move unrouted rows to the front.
 */
#include "routing/connections.h"

#include <algorithm>
#include <numeric>

namespace pelkor::routing {

namespace {

// Union-find over row indexes. Union hangs the larger root under the smaller, so each root is its
// set's lowest index, and Find halves the path as it climbs.
class DisjointSets {
public:
    explicit DisjointSets(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
    size_t Find(size_t a)
    {
        while (parent_[a] != a) {
            parent_[a] = parent_[parent_[a]];
            a = parent_[a];
        }
        return a;
    }
    void Union(size_t a, size_t b)
    {
        a = Find(a);
        b = Find(b);
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<size_t> parent_;
};

uint32_t EndKey(int16_t x, int16_t y)
{
    // x fills the upper 16 bits and y the lower, both taken as unsigned, so every pair of 16-bit
    // coordinates gets its own key; (1, 2) gives 0x00010002.
    return (uint32_t(uint16_t(x)) << 16) | uint16_t(y);
}

}  // namespace

std::vector<Equipotentielle> NumeroteEquipotentielles(Board& board)
{
    const auto count = static_cast<size_t>(std::max(board.NbLiaisons, 1));
    std::vector<Connection>& rows = board.TabLiaisons;
    // (end, row) pairs sorted by end: rows with a common end become neighbours.
    std::vector<uint64_t> ends;
    ends.reserve(2 * count);
    for (size_t i = 1; i < count; ++i) {
        ends.push_back((uint64_t(EndKey(rows[i].x1, rows[i].y1)) << 32) | i);
        ends.push_back((uint64_t(EndKey(rows[i].x2, rows[i].y2)) << 32) | i);
    }
    std::sort(ends.begin(), ends.end());
    DisjointSets sets(count);
    // Example: row 1 runs from (0,0) to (5,0), row 2 from (5,0) to (5,5), row 3 from (10,10) to
    // (15,10). The two (5,0) entries are adjacent after sorting, so rows 1 and 2 join and become
    // net 1, and row 3 becomes net 2.
    for (size_t k = 1; k < ends.size(); ++k)
        if ((ends[k] >> 32) == (ends[k - 1] >> 32))
            sets.Union(ends[k] & 0xFFFFFFFFu, ends[k - 1] & 0xFFFFFFFFu);

    // Each set's root is its lowest row, so nets come out in first-met order.
    std::vector<int32_t> netOfRoot(count, 0);
    std::vector<Equipotentielle> nets;
    for (size_t i = 1; i < count; ++i) {
        const size_t root = sets.Find(i);
        // netOfRoot holds the 1-based position in nets of a root's net; 0 means none of that set's
        // rows has been met yet.
        if (netOfRoot[root] == 0) {
            nets.push_back({});
            netOfRoot[root] = static_cast<int32_t>(nets.size());
            // Column 5 holds 16 bits: beyond 32767 nets the last number is shared.
            nets.back().numero = static_cast<int16_t>(std::min<size_t>(nets.size(), 32767));
        }
        Equipotentielle& net = nets[static_cast<size_t>(netOfRoot[root] - 1)];
        net.lignes.push_back(static_cast<int32_t>(i));
        rows[i].net = net.numero;
    }
    return nets;
}

int32_t CouleurEquipotentielle(int32_t numero)
{
    // Net 2 gives 20000; the mask keeps the low 24 bits of larger products.
    return static_cast<int32_t>((int64_t(10000) * numero) & 0xFFFFFF);
}

void InverseLiaisons(Board& board)
{
    const auto count = static_cast<size_t>(std::max(board.NbLiaisons, 1));
    std::vector<Connection> swapped(count + 1);
    for (size_t i = 1; i < count && i < board.TabLiaisons.size(); ++i) {
        const Connection& old = board.TabLiaisons[i];
        Connection& c = swapped[i];
        c.x1 = old.x2;
        c.y1 = old.y2;
        c.x2 = old.x1;
        c.y2 = old.y1;
        c.state = old.state;
        c.net = 0;
    }
    board.TabLiaisons = std::move(swapped);
}

void TriLiaisonsNonRoutees(Board& board)
{
    const auto count = static_cast<size_t>(std::max(board.NbLiaisons, 1));
    auto first = board.TabLiaisons.begin() + 1;
    auto last = board.TabLiaisons.begin() + static_cast<std::ptrdiff_t>(std::min(count, board.TabLiaisons.size()));
    std::stable_partition(first, last, [](const Connection& c) { return c.state == 0; });
}

}  // namespace pelkor::routing
