// Full 2D redraw of generated boards on a 1920 x 1080 board picture.
#include <benchmark/benchmark.h>

#include "document/board.h"
#include "generated_board.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/board_view.h"
#include "view/grid.h"
#include "view/screen_mapping.h"

using namespace pelkor;
using pelkor::bench::MakeBoard;

namespace {

void BM_RetraceCircuit(benchmark::State& state)
{
    ensureGuiApplication();
    // range(0) is the element count and range(1) the zoom, as named in ArgNames below.
    const Board board = MakeBoard(int(state.range(0)));
    Program p;
    SetStartupDefaults(p);
    ResetWorkingColours(p.colours);
    p.view.Zoom = double(state.range(1));
    Picture image1(1920, 1080), image3(1, 1, kBlack);
    PrepareImage3(image3);
    BoardScreen screen{image1, image3};
    SetBoardScale(image1, p.view);
    // The grid is traced once before the loop, so only RetraceCircuit is timed.
    TraceGrille(image1, p);
    for (auto _ : state) {
        RetraceCircuit(board, p, screen);
        // Reading the centre pixel keeps the redraw's result in use.
        benchmark::DoNotOptimize(image1.pixel(960, 540));
    }
    // Items are iterations times elements, so the report shows elements per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_RetraceCircuit)
    ->ArgNames({"elements", "zoom"})
    ->Args({1000, 1})
    ->Args({1000, 4})
    ->Args({10000, 1})
    ->Args({10000, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace
