// Collecting the ends attached to a 40-pin IC on a board of 10,000
// elements (connections and tracks on a 5-point grid, some of them ending on
// the IC's pins), as a selection of the IC does.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "editing/attached/collectors.h"

namespace {

using namespace pelkor;

class Lcg {
public:
    explicit Lcg(uint32_t seed) : s_(seed) {}
    int32_t Next(uint32_t n)
    {
        s_ = s_ * 1664525u + 1013904223u;
        return int32_t((s_ >> 8) % n);
    }

private:
    uint32_t s_;
};

// Half connections, half tracks; every twentieth element starts on a pin of
// the IC at index 1: a through-hole DIL of 40 pins at (1000, 1000),
// orientation 39, rows 60 points apart.
Board GeneratedBoard(int elements)
{
    Board b;
    IcPart ic;
    ic.x = 1000;
    ic.y = 1000;
    ic.pins = 40;
    ic.orientation = OrientRight;
    ic.rowSpacing = 60;
    AppendRecord(b.TabDip, b.NbDip, ic);
    Lcg rnd(17);
    for (int i = 0; i < elements; ++i) {
        const int32_t x1 = i % 20 == 0 ? 1000 + 10 * rnd.Next(20) : 5 * rnd.Next(6000);
        const int32_t y1 = i % 20 == 0 ? 1000 - 60 * rnd.Next(2) : 5 * rnd.Next(6000);
        const int32_t x2 = 5 * rnd.Next(6000), y2 = 5 * rnd.Next(6000);
        if (i % 2 == 0)
            AppendRecord(b.TabLiaisons, b.NbLiaisons,
                         Connection{int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)});
        else
            AppendRecord(b.TabPistes, b.NbPistes, Track{x1, y1, x2, y2, 3, 0});
    }
    return b;
}

void BM_CollectIcEnds(benchmark::State& state)
{
    Board b = GeneratedBoard(int(state.range(0)));
    AttachedState s;
    for (auto _ : state) {
        int16_t largeur = 60;
        ChercheLiaisonsDIL(b, s, 1, largeur);
        CherchePistesDIL(b, s, 1, largeur);
        benchmark::DoNotOptimize(s.ListeLiaisonsDIL.Nb() + s.ListePistesDIL.Nb());
    }
    state.counters["ends"] = double(s.ListeLiaisonsDIL.Nb() + s.ListePistesDIL.Nb() - 2);
}
BENCHMARK(BM_CollectIcEnds)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
