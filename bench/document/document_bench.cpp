// Board file read and write on generated boards, and one undo snapshot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "document/board_file.h"
#include "document/undo_ring.h"

namespace {

using namespace pelkor;

// A board of about `elements` records spread over the common kinds.
Board generatedBoard(int elements)
{
    // Tracks make up 3 records in 8; pads, ICs, two-lead parts, connections and texts make up 1 in
    // 8 each.
    Board b;
    EffaceTout(b);
    for (int i = 0; i < elements; ++i) {
        // x stays in [-10000, 9999] and y in [-8000, 7999]; for i = 300, x = 11100 - 10000 = 1100
        // and y = 15900 - 8000 = 7900.
        const int32_t x = (i * 37) % 20000 - 10000, y = (i * 53) % 16000 - 8000;
        switch (i % 8) {
        case 0: case 1: case 2:
            // The last field alternates 0 and 1 with the parity of i.
            AppendRecord(b.TabPistes, b.NbPistes, Track{x, y, x + 100, y, 2, static_cast<int16_t>(i & 1)});
            break;
        case 3: AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{x, y, 6, 0}); break;
        case 4: AppendRecord(b.TabDip, b.NbDip, IcPart{x, y, 16, 1, 39, 30, 0, 0, 0}); break;
        case 5: AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{x, y, 40, 39, 5, 5, 0, 0}); break;
        // Connections hold int16_t. x + 50 reaches at most 10049 and y stays within ±8000, so the
        // casts do not overflow.
        case 6: AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{int16_t(x), int16_t(y), int16_t(x + 50), int16_t(y), 0, 3}); break;
        default: {
            BoardText t;
            t.x = x % 30000; t.y = y; t.size = 8; t.text = "R" + std::to_string(i); t.font = "Arial";
            AppendRecord(b.TabTextes, b.NbTextes, t);
        }
        }
    }
    return b;
}

// One folder per process id under the temp directory, so parallel runs do not share files.
// create_directories does not fail when the folder already exists, so every benchmark can call
// this.
std::filesystem::path benchFolder()
{
    auto dir = std::filesystem::temp_directory_path() / ("pelkor-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_WriteBoardFile(benchmark::State& state)
{
    // Built outside the timed loop, so only the write and the size query are timed.
    const Board b = generatedBoard(static_cast<int>(state.range(0)));
    const auto path = benchFolder() / "w.ci";
    size_t bytes = 0;
    for (auto _ : state) {
        EcritureCircuit(path, b, BoardSettings{});
        // Summed over all iterations so SetBytesProcessed reports write throughput.
        bytes += std::filesystem::file_size(path);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_ReadBoardFile(benchmark::State& state)
{
    const auto path = benchFolder() / "r.ci";
    // Written once, untimed; each iteration reads the same file into the same b and s.
    EcritureCircuit(path, generatedBoard(static_cast<int>(state.range(0))), BoardSettings{});
    const auto size = std::filesystem::file_size(path);
    Board b;
    BoardSettings s;
    for (auto _ : state)
        LectureCircuit(path, b, s);
    // Total bytes read, since every iteration reads the whole file.
    state.SetBytesProcessed(static_cast<int64_t>(size * state.iterations()));
}

void BM_UndoSnapshot(benchmark::State& state)
{
    const Board b = generatedBoard(10000);
    UndoRing ring(benchFolder());
    for (auto _ : state)
        ring.AvanceAnnulation(b, BoardSettings{});
}

void BM_UndoRestore(benchmark::State& state)
{
    const Board b = generatedBoard(10000);
    UndoRing ring(benchFolder());
    // Called once, untimed; each iteration then calls AnnuleEtape into the same target, settings
    // and header.
    ring.EnregistreOuverture(b, BoardSettings{});
    Board target;
    BoardSettings s;
    std::string header;
    for (auto _ : state)
        ring.AnnuleEtape(target, s, header);
}

}  // namespace

// 1000, 10,000 and 100,000 records, reported in milliseconds.
BENCHMARK(BM_WriteBoardFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBoardFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRestore)->Unit(benchmark::kMillisecond);
