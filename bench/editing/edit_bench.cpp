// The edit tool on generated boards: one press (hit test and selection) and
// the redraw without the edited element on a 1920 x 1080 board picture.
#include <benchmark/benchmark.h>

#include "document/board.h"
#include "editing/edit_codes.h"
#include "editing/hit_test.h"
#include "editing/redraw_except.h"
#include "editing/selection.h"
#include "generated_board.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/grid.h"
#include "view/screen_mapping.h"

using namespace pelkor;
using pelkor::bench::MakeBoard;

namespace {

// One 1920 x 1080 board picture with the grid drawn, with the program on the edit tool at the
// given zoom.
struct Ecran {
    Picture image1{1920, 1080};
    Picture image3{1, 1, kBlack};
    BoardScreen screen{image1, image3};
    Program p;
    explicit Ecran(double zoom)
    {
        ensureGuiApplication();
        // The defaults come first so the tool and zoom set next are not overwritten.
        SetStartupDefaults(p);
        ResetWorkingColours(p.colours);
        p.tools.Outil = kOutilEdition;
        p.view.Zoom = zoom;
        PrepareImage3(image3);
        // Reads p.view.Zoom, so the zoom must be set before; the grid is then drawn at that scale.
        SetBoardScale(image1, p.view);
        TraceGrille(image1, p);
    }
};

// A press on the first track: the hit test over every table.
void BM_ChercheElementsPoint(benchmark::State& state)
{
    Board b = MakeBoard(int(state.range(0)));
    Ecran e(1);
    // Record 0 of MakeBoard is always a track, so any board of one or more elements has a track to
    // press on.
    const Track& t = b.TabPistes[1];
    for (auto _ : state) {
        // The press lands half a point off the track's first end, so it hits that track.
        ChercheElementsPoint(b, e.p, e.screen, t.x1 + 0.5, t.y1 + 0.5);
        benchmark::DoNotOptimize(e.p.edit.NbTouches);
    }
}

void BM_SelectionEdition(benchmark::State& state)
{
    Board b = MakeBoard(int(state.range(0)));
    Ecran e(1);
    const Track& t = b.TabPistes[1];
    // One untimed hit test fills the hit list that SelectionEdition works from.
    ChercheElementsPoint(b, e.p, e.screen, t.x1 + 0.5, t.y1 + 0.5);
    for (auto _ : state) {
        // Reset every pass so each iteration selects the same first hit, whatever the previous
        // call left.
        e.p.edit.IndexTouche = 1;
        SelectionEdition(b, e.p, e.screen);
        benchmark::DoNotOptimize(e.image1.pixel(960, 540));
    }
}

void BM_RetraceSaufSelection(benchmark::State& state)
{
    Board b = MakeBoard(int(state.range(0)));
    Ecran e(double(state.range(1)));
    // The hit list is replaced by one entry, track 1, so the element left out of the redraw is
    // that track.
    VideTouches(e.p.edit);
    AjouteTouche(e.p.edit, CodesEdition::Piste, 1);
    e.p.edit.IndexTouche = 1;
    for (auto _ : state) {
        RetraceSaufSelection(b, e.p, e.screen, 1);
        benchmark::DoNotOptimize(e.image1.pixel(960, 540));
    }
}

BENCHMARK(BM_ChercheElementsPoint)->ArgNames({"elements"})->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionEdition)->ArgNames({"elements"})->Arg(10000)->Unit(benchmark::kMillisecond);
// The same 10,000 elements at zoom 1 and zoom 4.
BENCHMARK(BM_RetraceSaufSelection)
    ->ArgNames({"elements", "zoom"})
    ->Args({10000, 1})
    ->Args({10000, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace
