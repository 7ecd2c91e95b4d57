// The zone operations on a zone holding about 10,000 of the 20,000
// elements of a generated board (tracks, pads, parts, connections...),
// without the redraw.
#include <benchmark/benchmark.h>

#include <random>

#include "document/board.h"
#include "program/zone_state.h"
#include "zone/zone_copy_delete.h"
#include "zone/zone_move.h"
#include "zone/zone_selection.h"
#include "zone/zone_transform.h"

using namespace pelkor;

namespace {

// 20,000 elements over 2000 x 1200 points around the origin, on the
// 10-point grid; the zone is the left half.
Board MakeBoard()
{
    // Draws of -100..100 and -60..60 times 10 cover 2000 x 1200 points on a 10-point step.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> gx(-100, 100), gy(-60, 60), step(-4, 4), face(0, 1), orient(37, 40);
    auto X = [&] { return 10 * gx(rng); };
    auto Y = [&] { return 10 * gy(rng); };
    Board b;
    for (int n = 0; n < 20000; ++n) {
        // k = n % 20 picks the kind. 0-7 are tracks, 8-12 round pads, 13-16 one part or line each,
        // and 17-19 connections, so 20,000 elements give 8000 tracks, 5000 pads, 1000 of each
        // single kind and 3000 connections.
        const int k = n % 20;
        const int32_t x = X(), y = Y();
        const int16_t f = int16_t(face(rng)), o = int16_t(orient(rng));
        if (k < 8) {
            // Mostly horizontal and vertical tracks, as routed boards have.
            const bool horizontale = n % 2 == 0;
            const int32_t d = 10 * step(rng);
            AppendRecord(b.TabPistes, b.NbPistes,
                         Track{x, y, horizontale ? x + d : x, horizontale ? y : y + d, 3, f});
        } else if (k < 13) {
            AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{x, y, 4, f});
        } else if (k < 14) {
            AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{x, y, 3, f, o});
        } else if (k < 15) {
            IcPart ic;
            ic.x = x;
            ic.y = y;
            ic.pins = 14;
            ic.face = f;
            ic.orientation = o;
            ic.rowSpacing = 30;
            AppendRecord(b.TabDip, b.NbDip, ic);
        } else if (k < 16) {
            AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{x, y, 40, o, 10, 5, 0});
        } else if (k < 17) {
            AppendRecord(b.TabLignes, b.NbLignes, SilkLine{x, y, x + 50, y});
        } else {
            // The second end is drawn on its own, so many connections cross the zone border.
            // Coordinates stay within ±1000, inside int16_t.
            AppendRecord(b.TabLiaisons, b.NbLiaisons,
                         Connection{int16_t(x), int16_t(y), int16_t(X()), int16_t(Y()), 0, 0});
        }
    }
    return b;
}

ZoneState MakeZone(const Board& b)
{
    ZoneState z;
    // The left half of the board, x from -1000 to 0, holds about half the elements.
    z.RectZone = {-1000, -600, 0, 600};
    // Offsets read by the move operation: 30 points in x and -20 in y.
    z.DeplacementX = 30;
    z.DeplacementY = -20;
    SelectionZone(b, 2, z);
    return z;
}

// Runs op on a fresh copy of the board at each iteration; the copy is not
// timed.
template <class Op>
void SurCopie(benchmark::State& state, Op op)
{
    const Board modele = MakeBoard();
    ZoneState zone = MakeZone(modele);
    state.counters["listed"] = double(zone.NbSelection - 1);
    for (auto _ : state) {
        // Only the board copy is paused. The one zone state is passed to every iteration, so
        // whatever an operation changes in it carries into the next iteration.
        state.PauseTiming();
        Board b = modele;
        state.ResumeTiming();
        op(b, zone);
        benchmark::DoNotOptimize(b.NbPistes);
    }
}

void BM_SelectionZone(benchmark::State& state)
{
    SurCopie(state, [](Board& b, ZoneState& z) { SelectionZone(b, 2, z); });
}

void BM_DeplaceZone(benchmark::State& state)
{
    // range(0) is the linked argument, 0 or -1, passed as DeplaceZone's last argument.
    const auto liaison = int16_t(state.range(0));
    SurCopie(state, [liaison](Board& b, ZoneState& z) { DeplaceZone(b, z, 2, liaison); });
}

void BM_TourneZone(benchmark::State& state)
{
    SurCopie(state, [](Board& b, ZoneState& z) { TourneZone(b, z.RectZone); });
}

void BM_SymetrieZone(benchmark::State& state)
{
    // Every text measures 30 x 10, so the mirror does not depend on fonts being installed.
    const MesureTexte mesure = [](const std::string&, const std::string&, double, int16_t, int16_t) {
        return TextExtent{30, 10};
    };
    SurCopie(state, [&](Board& b, ZoneState& z) {
        SymetrieZone(b, z.RectZone, AxeSymetrie::Horizontale, mesure, 1);
    });
}

void BM_CopieZone(benchmark::State& state)
{
    SurCopie(state, [](Board& b, ZoneState& z) { CopieEntrees(b, EntreesZone(z, b), ChoixCopie{}, 500, 0); });
}

BENCHMARK(BM_SelectionZone)->Unit(benchmark::kMillisecond);
// Runs once with 0 and once with -1 as the linked value.
BENCHMARK(BM_DeplaceZone)->ArgName("linked")->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TourneZone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymetrieZone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopieZone)->Unit(benchmark::kMillisecond);

}  // namespace
