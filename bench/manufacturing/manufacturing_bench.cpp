// The manufacturing views of a generated board on a 1920 x 1080 board
// picture: each view's full redraw, and the face-with-ground-plane picture
// alone as the size slider redraws it live.
#include <benchmark/benchmark.h>

#include "manufacturing/manufacturing_views.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/board_view.h"
#include "generated_board.h"
#include "view/grid.h"
#include "view/screen_mapping.h"

using namespace pelkor;

namespace {

// A 2000-element board on a 1920 x 1080 picture at the zoom given by range(1), with the hooks the
// manufacturing redraw calls wired back to this view's own board, program and screen.
struct BenchView {
    // Members are built in declaration order, so screen, declared last, binds two pictures that
    // already exist.
    explicit BenchView(const benchmark::State& state)
        : board(bench::MakeBoard(int(state.range(0)))), image1(1920, 1080), image3(1, 1, kBlack),
          screen{image1, image3}
    {
        ensureGuiApplication();
        SetStartupDefaults(p);
        ResetWorkingColours(p.colours);
        p.view.Zoom = double(state.range(1));
        PrepareImage3(image3);
        SetBoardScale(image1, p.view);
        TraceGrille(image1, p);
        ManufacturingViewHooks& h = p.viewLinks.hooks;
        // The hooks capture this, so a BenchView must stay where it was built: a copy or a move
        // would leave them pointing at the old object.
        h.PlanMasse_Click = [this] { PlanMasse_Click(board, p, screen); };
        h.VernisEp_Click = [this] { VernisEp_Click(board, p, screen); };
        h.PlanPerce_Click = [this] { PlanPerce_Click(board, p, screen); };
        p.hooks.TraceFacePlanMasse = [this](int face) { TraceFacePlanMasse(board, p, screen, face); };
    }

    Board board;
    Program p;
    Picture image1, image3;
    BoardScreen screen;
};

void RedrawView(benchmark::State& state, VueAffichage item)
{
    BenchView v(state);
    // The checked view is chosen before timing, and RetraceCircuit redraws whatever view it names.
    v.p.view.VueCochee = item;
    for (auto _ : state) {
        RetraceCircuit(v.board, v.p, v.screen);
        benchmark::DoNotOptimize(v.image1.pixel(960, 540));
    }
    // Items are elements drawn, so the rate reads as elements per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlanMasse(benchmark::State& state) { RedrawView(state, VueAffichage::PlanMasse); }
void BM_FaceCuivrePlandeMasse(benchmark::State& state)
{
    RedrawView(state, VueAffichage::FaceCuivrePlandeMasse);
}
void BM_VernisEp(benchmark::State& state) { RedrawView(state, VueAffichage::VernisEp); }
void BM_PlanPerce(benchmark::State& state) { RedrawView(state, VueAffichage::PlanPerce); }

void BM_TraceFacePlanMasse(benchmark::State& state)
{
    BenchView v(state);
    v.p.view.VueCochee = VueAffichage::FaceComposantsPlandeMasse;
    for (auto _ : state) {
        // Calls the face drawing directly, for face 1, without the full RetraceCircuit.
        TraceFacePlanMasse(v.board, v.p, v.screen, 1);
        benchmark::DoNotOptimize(v.image1.pixel(960, 540));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each view runs at 2000 elements, at zoom 1 and zoom 4, in milliseconds.
#define MANUFACTURING_BENCH(name) \
    BENCHMARK(name)->ArgNames({"elements", "zoom"})->Args({2000, 1})->Args({2000, 4})->Unit(benchmark::kMillisecond)

MANUFACTURING_BENCH(BM_PlanMasse);
MANUFACTURING_BENCH(BM_FaceCuivrePlandeMasse);
MANUFACTURING_BENCH(BM_VernisEp);
MANUFACTURING_BENCH(BM_PlanPerce);
MANUFACTURING_BENCH(BM_TraceFacePlanMasse);

}  // namespace
