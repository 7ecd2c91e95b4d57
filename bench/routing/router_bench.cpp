// Router runs on generated boards, the search on an unroutable connection
// of a large empty board, and net numbering of a large connection table.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "routing/connections.h"
#include "routing/route_search.h"
#include "routing/router_run.h"

namespace {

using namespace pelkor;
using namespace pelkor::routing;

// Deterministic pseudo-random numbers, so every run sees the same boards.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : s_(seed) {}
    uint32_t Next(uint32_t n)
    {
        s_ = s_ * 1664525u + 1013904223u;
        return (s_ >> 8) % n;
    }

private:
    uint32_t s_;
};

struct PinRef {
    int32_t x, y;
};

// ICs of 16 pins (rows 30 points apart) on a regular field of `cols` x
// `rows`, and `connections` links between pins of nearby ICs.
Board GeneratedBoard(int cols, int rows, int connections, uint32_t seed)
{
    Board b;
    std::vector<std::vector<PinRef>> icPins;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            IcPart ic;
            ic.x = 60 + 120 * c;
            ic.y = 80 + 95 * r;
            ic.pins = 16;
            ic.orientation = OrientRight;
            ic.rowSpacing = 30;
            AppendRecord(b.TabDip, b.NbDip, ic);
            std::vector<PinRef> pins;
            for (int k = 0; k < 8; ++k) {
                pins.push_back({ic.x + 10 * k, ic.y});
                pins.push_back({ic.x + 10 * k, ic.y - 30});
            }
            icPins.push_back(pins);
        }
    Lcg rng(seed);
    const int count = cols * rows;
    for (int n = 0; n < connections; ++n) {
        const int a = int(rng.Next(uint32_t(count)));
        const int ac = a % cols, ar = a / cols;
        const int bc = std::clamp(ac + int(rng.Next(5)) - 2, 0, cols - 1);
        const int br = std::clamp(ar + int(rng.Next(3)) - 1, 0, rows - 1);
        int bIdx = br * cols + bc;
        if (bIdx == a)
            bIdx = (a + 1) % count;
        const PinRef p = icPins[size_t(a)][rng.Next(16)];
        const PinRef q = icPins[size_t(bIdx)][rng.Next(16)];
        Connection cn;
        cn.x1 = int16_t(p.x);
        cn.y1 = int16_t(p.y);
        cn.x2 = int16_t(q.x);
        cn.y2 = int16_t(q.y);
        AppendRecord(b.TabLiaisons, b.NbLiaisons, cn);
    }
    return b;
}

Program StartedProgram()
{
    Program p;
    SetStartupDefaults(p);
    return p;
}

void RouteBoard(benchmark::State& state, int cols, int rows, int connections)
{
    const Board board = GeneratedBoard(cols, rows, connections, 2008);
    BilanRoutage last;
    for (auto _ : state) {
        Board b = board;
        Program p = StartedProgram();
        last = RoutageAutomatique(b, p);
        benchmark::DoNotOptimize(b.NbPistes);
    }
    state.counters["connections"] = connections;
    state.counters["routed"] = last.NbRoutees;
    state.counters["share_pct"] = last.Part();
    state.counters["tracks"] = last.tracksAdded;
}

// 160 x 100 mm (630 x 394 points), 20 ICs, 150 connections.
void BM_Route150(benchmark::State& state)
{
    RouteBoard(state, 5, 4, 150);
}
BENCHMARK(BM_Route150)->Unit(benchmark::kMillisecond);

// About 440 x 290 mm, 130 ICs, 1000 connections.
void BM_Route1000(benchmark::State& state)
{
    RouteBoard(state, 13, 10, 1000);
}
BENCHMARK(BM_Route1000)->Unit(benchmark::kMillisecond);

// Double-sided run of the 1000-connection board: the leftovers go to the
// component side.
void BM_Route1000DoubleSided(benchmark::State& state)
{
    const Board board = GeneratedBoard(13, 10, 1000, 2008);
    BilanRoutage last;
    for (auto _ : state) {
        Board b = board;
        Program p = StartedProgram();
        p.router.options.Couches = CouchesDouble;
        last = RoutageAutomatique(b, p);
    }
    state.counters["routed"] = last.NbRoutees;
    state.counters["share_pct"] = last.Part();
    state.counters["tracks"] = last.tracksAdded;
}
BENCHMARK(BM_Route1000DoubleSided)->Unit(benchmark::kMillisecond);

// A start walled in on a large empty grid: the search floods every free
// cell before it gives up.
void BM_UnroutableOnLargeEmptyBoard(benchmark::State& state)
{
    const int size = int(state.range(0));
    GrilleRoutage g;
    g.Cree(size, size);
    MarqueCadreGrille(g);
    const int c = size / 2;
    for (int k = -3; k <= 3; ++k) {
        g.Marque(c + k, c - 3, 1);
        g.Marque(c + k, c + 3, 1);
        g.Marque(c - 3, c + k, 1);
        g.Marque(c + 3, c + k, 1);
    }
    RechercheRoutage w;
    w.Prepare(g);
    size_t open = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoutageLiaison(g, w, {2, 2}, {c, c}));
        open = w.OuvertsMax();
    }
    state.counters["cells"] = double(size) * size;
    state.counters["open_max"] = double(open);
}
BENCHMARK(BM_UnroutableOnLargeEmptyBoard)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

// Net numbering of 10,000 rows: chains of three rows and isolated rows.
void BM_NetNumbering(benchmark::State& state)
{
    Board b;
    Lcg rng(7);
    const int rows = int(state.range(0));
    Connection previous;
    for (int i = 0; i < rows; ++i) {
        Connection c;
        const bool chained = i % 4 != 0 && i % 4 != 3;  // rows 0-1-2 of each four form a chain
        c.x1 = chained ? previous.x2 : int16_t(rng.Next(30000));
        c.y1 = chained ? previous.y2 : int16_t(rng.Next(30000));
        c.x2 = int16_t(rng.Next(30000));
        c.y2 = int16_t(rng.Next(30000));
        AppendRecord(b.TabLiaisons, b.NbLiaisons, c);
        previous = c;
    }
    size_t nets = 0;
    for (auto _ : state)
        nets = NumeroteEquipotentielles(b).size();
    state.counters["nets"] = double(nets);
}
BENCHMARK(BM_NetNumbering)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
