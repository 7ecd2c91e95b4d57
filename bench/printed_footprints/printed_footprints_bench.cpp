// Pads, drill dots, outlines and pin letters of 300 discrete and two-lead
// parts printed onto one 600-dpi A4 page image, page included.
#include <benchmark/benchmark.h>

#include <memory>

#include "document/board.h"
#include "platform/gui_app.h"
#include "platform/printer.h"
#include "printing/print_context.h"
#include "printing/printed_discrete.h"
#include "program/program.h"

using namespace pelkor;

namespace {

constexpr int kDpi = 600;
constexpr double kF = 14.4;  // real size: twips per board point

// Every part kind and orientation in turn, on a 50-point grid of the page.
void PrintParts(PrintContext& pc, int count)
{
    Printer& pr = pc.printer;
    const Program& p = pc.p;
    for (int n = 0; n < count; ++n) {
        const double x = 60 + 50 * (n % 14), y = 60 + 50 * (n / 14);
        const int R = 37 + n % 4;
        if (n % 5 == 4) {
            if (n % 2)
                ImprimeCorpsAxial(pc, R, 30, 5, n % 9, 5, x, y, kBlack, kF, 0, 0);
            else
                ImprimeCorpsCondensateur(pc, R, 7, 20, x, y, kBlack, kF, 0, 0);
            continue;
        }
        const int T = 1 + n % 30;
        pr.setFillStyle(kFillSolid);
        pr.setFillColor(p.colours.CouleurCuivre);
        ImprimePastTrans(pc, R, T, x, y, p.colours.CouleurCuivre, kF, 0, 0, 0);
        pr.setFillColor(kWhite);
        ImprimeTrousTrans(pc, R, T, x, y, kWhite, kF, 0, 0);
        double X = x, Y = y;
        ImprimeContourTrans(pc, R, T, X, Y, kBlack, kF, 0, 0);
        ImprimeTransBroches(pc, R, T, X, Y, p.print.EchellePixels, p.print.OrigineXPixels,
                            p.print.OrigineYPixels);
    }
}

template <class Output>
void BM_PrintedDiscreteParts(benchmark::State& state)
{
    ensureGuiApplication();
    Board board;
    Program p;
    SetStartupDefaults(p);
    p.print.ResolutionImprimante = kDpi;
    p.print.EchelleImpression = 1;
    CalculeMappingsImpression(p.print);
    for (auto _ : state) {
        Printer printer(std::make_unique<Output>(QSize(4960, 7016), kDpi));
        PrintContext pc{printer, board, p, {}, {}};
        PrintParts(pc, int(state.range(0)));
        printer.endDoc();
        benchmark::DoNotOptimize(&printer);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// On the page image, and on a recorder to tell the footprints from the page.
BENCHMARK_TEMPLATE(BM_PrintedDiscreteParts, PageImageOutput)
    ->ArgNames({"parts"})
    ->Arg(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PrintedDiscreteParts, RecordingPageOutput)
    ->ArgNames({"parts"})
    ->Arg(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
