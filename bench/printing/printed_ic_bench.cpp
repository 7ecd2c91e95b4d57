// Pads, outlines and pin numbers of 150 ICs (DIL, SIL, PLCC of 44 to 84
// pins), 50 D-subs and 20 heat sinks onto a 600-dpi A4 page image at
// scale 1; the target is under 500 ms a page.
#include <benchmark/benchmark.h>

#include <memory>

#include "document/board.h"
#include "platform/gui_app.h"
#include "platform/printer.h"
#include "printing/print_context.h"
#include "printing/printed_ic.h"
#include "program/program.h"

using namespace pelkor;

namespace {

// F and E pass through unchanged; the benchmark uses 14.4 and 6.
void PrintIcPage(PrintContext& pc, double F, double E)
{
    Printer& pr = pc.printer;
    // Set once here. The PLCC branch switches to transparent and nothing here sets it back, so
    // later ICs inherit that fill.
    pr.setFillStyle(kFillSolid);
    // 10 ICs a row, 70 points apart: y from 60 to 1040 over 15 rows.
    for (int n = 0; n < 150; ++n) {
        const int R = 37 + n % 4;
        const double x = 60 + 70 * (n % 10), y = 60 + 70 * (n / 10);
        // The kinds rotate DIL of 16 pins, SIL of 8, then PLCC, 50 of each.
        switch (n % 3) {
        case 0:
            ImprimePastillesDIL(pc, R, 16, x, y, kBlack, F, 0, 0, 3, 3, 30, 0);
            ImprimeBoitierDIL(pc, R, 16, x, y, kBlack, F, 0, 0, 30, 0);
            ImprimeNumerosDIL(pc, R, 16, x, y, E, 0, 0, 30, 1, 0);
            break;
        case 1:
            ImprimeSIL(pc, R, 8, x, y, kBlack, F, 0, 0, 3, 3);
            ImprimeSILComp(pc, R, 8, x, y, kBlack, F, 0, 0, 3, 3);
            break;
        default: {
            // n = 2 gives 44 and n = 17 gives 44 + 8 x 5 = 84.
            const int M = 44 + 8 * (n / 3 % 6);  // 44 to 84 pins
            ImprimePLCCPastilles(pc, R, M, x, y, kBlack, F, 0, 0, 3);
            pr.setFillStyle(kFillTransparent);
            ImprimePLCCContour(pc, R, M, x, y, kBlack, F, 0, 0);
            ImprimePLCCNumeros(pc, R, M, x, y, E, 0, 0);
            break;
        }
        }
    }
    // 25-pin D-subs, 5 a row and 140 points apart, starting at y 1100 below the ICs.
    for (int n = 0; n < 50; ++n) {
        const int R = 37 + n % 4;
        const double x = 80 + 140 * (n % 5), y = 1100 + 60 * (n / 5);
        ImprimeSubDPastilles(pc, R, 25, x, y, kBlack, F, 0, 0, 4);
        ImprimeSubDContour(pc, R, 25, x, y, F, 0, 0);
        ImprimeSubDNumeros(pc, R, 25, x, y, E, 0, 0);
    }
    // Each x gets one standing heat sink (y 20 to 200) and one lying heat sink (y 220 to 400), 35
    // points apart.
    for (int n = 0; n < 20; ++n) {
        const double x = 40 + 35 * n;
        ImprimeRadiateurDebout(pc, x, 20, x + 30, 200, 37 + n % 4, kBlack, F, 0, 0);
        ImprimeRadiateurCouche(pc, x, 220, x + 30, 400, 37 + n % 4, kBlack, F, 0, 0);
    }
}

void BM_PrintedIcPage(benchmark::State& state)
{
    ensureGuiApplication();
    Board board;
    Program p;
    SetStartupDefaults(p);
    p.print.EchelleImpression = 1;
    p.print.ResolutionImprimante = 600;
    for (auto _ : state) {
        // A new page image each iteration, so allocating the page is part of the time.
        Printer printer(std::make_unique<PageImageOutput>(QSize(4960, 7016), 600));
        PrintContext pc{printer, board, p, {}, {}};
        PrintIcPage(pc, 14.4, 6);
        printer.endDoc();
    }
}
// Three iterations only, since one page is a slow operation.
BENCHMARK(BM_PrintedIcPage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
