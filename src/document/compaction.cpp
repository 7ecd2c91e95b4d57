/*
 * Removes records carrying the deleted mark by sliding the kept ones down in place.
 * CompacteTableaux compacts every table except the ground pads. It records where each text moved,
 * then rewrites the linked labels of parts and rectangles to the new text indices.
 * EffacePastSurplus first marks pads that repeat an earlier pad's position and face, then
 * compacts. renumbering is raised only when a record actually went.
 */
#include "document/compaction.h"

#include <tuple>
#include <unordered_set>
#include <vector>

namespace pelkor {

namespace {

// Rebuilds one table without its marked records; fills `newIndex` (old index
// -> new index, 0 for a removed record) when asked. Returns true when a
// record was removed.
template <class R>
bool compactTable(std::vector<R>& table, int32_t& counter, std::vector<int32_t>* newIndex = nullptr)
{
    // Zeros stand for removed records, for index 0 and for the spare slot.
    if (newIndex)
        newIndex->assign(table.size(), 0);
    int32_t kept = 1;
    // The size test stops the walk if the counter claims more records than the table holds.
    for (int32_t i = 1; i < counter && static_cast<size_t>(i) < table.size(); ++i) {
        if (table[static_cast<size_t>(i)].deleted)
            continue;
        if (newIndex)
            (*newIndex)[static_cast<size_t>(i)] = kept;
        // kept never exceeds i, so a move only fills a slot already read. For example, with
        // records 1 to 4 and 2 marked: 3 moves to 2, 4 moves to 3, and the counter goes from 5 to
        // 4.
        if (kept != i)
            table[static_cast<size_t>(kept)] = std::move(table[static_cast<size_t>(i)]);
        ++kept;
    }
    const bool removed = kept != counter;
    counter = kept;
    // The resize drops the moved-from tail. Blanking slot 0 and the spare restores the counter
    // rule.
    table.resize(static_cast<size_t>(counter) + 1);
    table[0] = R{};
    table[static_cast<size_t>(counter)] = R{};
    return removed;
}

template <class R>
void relink(std::vector<R>& table, int32_t counter, const std::vector<int32_t>& newTextIndex)
{
    for (int32_t i = 1; i < counter; ++i) {
        int16_t& link = table[static_cast<size_t>(i)].linkedLabel;
        // Links outside the map and links to removed texts become 0. A target too large for the
        // 16-bit field also becomes 0.
        const bool valid = link >= 1 && static_cast<size_t>(link) < newTextIndex.size();
        const int32_t target = valid ? newTextIndex[static_cast<size_t>(link)] : 0;
        link = target <= INT16_MAX ? static_cast<int16_t>(target) : 0;
    }
}

template <class R>
void markDuplicatePads(std::vector<R>& table, int32_t counter)
{
    struct Key {
        int32_t x, y;
        int16_t face;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            // Packs x into the high 32 bits and y into the low, with face XORed in at bit 48.
            // operator== still decides true equality.
            return std::hash<uint64_t>()((uint64_t(uint32_t(k.x)) << 32) ^ uint32_t(k.y) ^ (uint64_t(uint16_t(k.face)) << 48));
        }
    };
    std::unordered_set<Key, KeyHash> seen;
    seen.reserve(static_cast<size_t>(counter));
    for (int32_t i = 1; i < counter; ++i) {
        R& pad = table[static_cast<size_t>(i)];
        // Insertion fails only for later repeats, so the lowest-index pad at each position and
        // face is the one kept.
        if (!seen.insert(Key{pad.x, pad.y, pad.face}).second)
            MarqueEfface(pad);
    }
}

}  // namespace

void CompacteTableaux(Board& b)
{
    std::vector<int32_t> newTextIndex;
    bool removed = false;
    removed |= compactTable(b.TabPistes, b.NbPistes);
    removed |= compactTable(b.TabPastRondes, b.NbPastRondes);
    removed |= compactTable(b.TabPastCarrees, b.NbPastCarrees);
    removed |= compactTable(b.TabComp, b.NbComp);
    removed |= compactTable(b.TabCompR, b.NbCompR);
    removed |= compactTable(b.TabTrans, b.NbTrans);
    removed |= compactTable(b.TabDip, b.NbDip);
    removed |= compactTable(b.TabSubD, b.NbSubD);
    removed |= compactTable(b.TabSurfRect, b.NbSurfRect);
    removed |= compactTable(b.TabSurfTri, b.NbSurfTri);
    removed |= compactTable(b.TabRect, b.NbRect);
    // Only the text table needs an index map, because only texts are linked to.
    removed |= compactTable(b.TabTextes, b.NbTextes, &newTextIndex);
    removed |= compactTable(b.TabLignes, b.NbLignes);
    removed |= compactTable(b.TabLiaisons, b.NbLiaisons);
    removed |= compactTable(b.TabCercles, b.NbCercles);
    removed |= compactTable(b.TabPolygones, b.NbPolygones);

    // Runs after every table is compacted, so each part's link still holds its text's old index.
    relink(b.TabTrans, b.NbTrans, newTextIndex);
    relink(b.TabDip, b.NbDip, newTextIndex);
    relink(b.TabComp, b.NbComp, newTextIndex);
    relink(b.TabCompR, b.NbCompR, newTextIndex);
    relink(b.TabRect, b.NbRect, newTextIndex);
    if (removed)
        ++b.renumbering;
}

void CompactePointsMasse(Board& b)
{
    if (compactTable(b.TabPastMasse, b.NbPastMasse))
        ++b.renumbering;
}

void EffacePastSurplus(Board& b)
{
    // Only marks duplicates. CompacteTableaux then removes them together with records marked
    // earlier.
    markDuplicatePads(b.TabPastRondes, b.NbPastRondes);
    markDuplicatePads(b.TabPastCarrees, b.NbPastCarrees);
    CompacteTableaux(b);
}

}  // namespace pelkor
