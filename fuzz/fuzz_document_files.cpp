// Feeds arbitrary bytes to the board, zone and snapshot readers. Each must
// either read the bytes or refuse them with FileError, leave the board it
// was given intact on refusal, and keep the counter rule on success.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/board_file.h"
#include "document/text_items.h"
#include "document/undo_ring.h"
#include "document/zone_file.h"

namespace {

using namespace pelkor;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkCounterRule(const Board& b)
{
    ForEachTable(const_cast<Board&>(b), [](auto& table, int32_t counter) {
        check(counter >= 1 && table.size() >= static_cast<size_t>(counter) + 1);
    });
    for (int32_t i = 1; i < b.NbPolygones; ++i)
        check(b.TabPolygones[static_cast<size_t>(i)].count >= 1 && b.TabPolygones[static_cast<size_t>(i)].count <= 51);
}

Board seedBoard()
{
    Board b;
    AppendRecord(b.TabPistes, b.NbPistes, Track{1, 2, 3, 4, 5, 0});
    return b;
}

// A board read successfully writes and reads back the same.
void checkRoundTrip(const Board& b, const BoardSettings& s)
{
    std::string text;
    try {
        text = SnapshotText(b, s);
    } catch (const FileError&) {
        return;  // e.g. a text coordinate beyond 16 bits taken from a zone offset
    }
    Board again;
    BoardSettings s2;
    ParseSnapshot(text, again, s2);
    check(SnapshotText(again, s2) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string reference = SnapshotText(seedBoard(), BoardSettings{});

    {
        Board b = seedBoard();
        BoardSettings s;
        try {
            LectureCircuitDepuis(bytes, b, s);
            checkCounterRule(b);
            checkRoundTrip(b, s);
        } catch (const FileError&) {
            check(SnapshotText(b, s) == reference);
        }
    }
    {
        Board b = seedBoard();
        try {
            InsereZoneDepuis(bytes, b, 25, -15, 4);
            checkCounterRule(b);
        } catch (const FileError&) {
            check(SnapshotText(b, BoardSettings{}) == reference);
        }
    }
    {
        Board b;
        BoardSettings s;
        try {
            ParseSnapshot(bytes, b, s);
            checkCounterRule(b);
            checkRoundTrip(b, s);
        } catch (const FileError&) {
        }
    }
    return 0;
}
