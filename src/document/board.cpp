/*
 * Blanks every table to all-zero records and sets each counter to 1: three records at
 * construction, two when the document is cleared.
 */
#include "document/board.h"

namespace pelkor {

namespace {

void emptyAll(Board& board, size_t records)
{
    ForEachTable(board, [records](auto& table, int32_t& counter) {
        using Record = typename std::decay_t<decltype(table)>::value_type;
        table.clear();
        table.shrink_to_fit();
        table.resize(records, Record{});
        counter = 1;
    });
    // Any index held before the reset is now stale.
    ++board.renumbering;
}

}  // namespace

Board::Board()
{
    emptyAll(*this, 3);
}

void EffaceTout(Board& board)
{
    emptyAll(board, 2);
}

}  // namespace pelkor
