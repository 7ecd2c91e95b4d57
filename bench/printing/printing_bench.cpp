// Board prints of each mode on an A4 page image at 600 dpi, and the
// component list of many texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "document/board.h"
#include "platform/gui_app.h"
#include "platform/printer.h"
#include "printing/component_list.h"
#include "printing/print_job.h"
#include "program/language.h"
#include "program/program.h"

using namespace pelkor;

namespace {

// About `count` elements over 1600 x 2400 points: tracks and pads mostly,
// about 300 parts, silkscreen and texts.
Board MakeBoard(int count)
{
    // The fixed seed gives the same board on every run. Draws of 0..160 and 0..240 times 10 give
    // coordinates 0..1600 and 0..2400 on a 10-point step.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> gx(0, 160), gy(0, 240), step(-4, 4), face(0, 1), orient(37, 40),
        kind(1, 10), half(2, 10);
    Board b;
    for (int n = 0; n < count; ++n) {
        const int32_t x = 10 * gx(rng), y = 10 * gy(rng);
        const int16_t f = int16_t(face(rng)), o = int16_t(orient(rng));
        // n % 20 picks the kind. Cases 0-7 are tracks, 8-11 round pads, 12-17 one kind each, and
        // 18-19 texts, so 2000 elements give 800 tracks, 400 round pads, 100 of each single kind
        // and 200 texts.
        switch (n % 20) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
            AppendRecord(b.TabPistes, b.NbPistes, Track{x, y, x + 10 * step(rng), y + 10 * step(rng), 2, f});
            break;
        case 8: case 9: case 10: case 11:
            AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{x, y, 4, f});
            break;
        case 12:
            AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{x, y, 3, f});
            break;
        case 13:
            AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{x, y, int16_t(kind(rng)), f, o});
            break;
        case 14:
            // The pin count is 2 * half, so always even, from 4 to 20.
            AppendRecord(b.TabDip, b.NbDip, IcPart{x, y, int16_t(2 * half(rng)), f, o, 30, 0, 0, 0});
            break;
        case 15:
            AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{x, y, 40, o, 10, 5, 0});
            break;
        case 16:
            AppendRecord(b.TabSurfTri, b.NbSurfTri, CopperTriangle{x, y, x + 40, y + 30, f});
            break;
        case 17:
            AppendRecord(b.TabLignes, b.NbLignes, SilkLine{x, y, x + 50, y});
            break;
        default:
            // The text angle cycles 0, 90, 180, 270 with n, and each text is named after its
            // element index.
            AppendRecord(b.TabTextes, b.NbTextes,
                         BoardText{x, y, 6, 0, 0, int16_t(90 * (n % 4)), "R" + std::to_string(n), "Arial"});
            break;
        }
    }
    return b;
}

// Sets the print state that ImprimeCircuit reads. The mode comes straight from the benchmark
// argument.
void PreparePrint(Program& p, int mode)
{
    SetStartupDefaults(p);
    TexteFrancais(p.language);
    p.view.IsolMasse = 2;
    p.parts.XPastDIL = p.parts.YPastDIL = 3;
    PrintState& s = p.print;
    s.TypeImpression = int16_t(mode);
    s.EchelleImpression = 1;
    // 600 dpi matches the page image built in the loop, so one printer unit lands on one pixel
    // grid.
    s.ResolutionImprimante = 600;
    s.FacteurPlume = 2.4;
    s.OrigineX = 20;
    s.OrigineY = 20;
}

void BM_ImprimeCircuit(benchmark::State& state)
{
    ensureGuiApplication();
    Board board = MakeBoard(2000);
    Program p;
    PreparePrint(p, int(state.range(0)));
    for (auto _ : state) {
        // A new printer and page image each iteration, so every print starts on a blank page. 4960
        // x 7016 pixels is A4 at 600 dpi, since 210 mm / 25.4 * 600 is about 4960.
        Printer printer(std::make_unique<PageImageOutput>(QSize(4960, 7016), 600));
        PrintContext pc{printer, board, p, {}, {}};
        ImpressionProtegee(pc, [&] { ImprimeCircuit(pc); });
    }
}
// Each Arg is a print mode, stored as TypeImpression by PreparePrint.
BENCHMARK(BM_ImprimeCircuit)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(10)->Arg(11)
    ->Unit(benchmark::kMillisecond);

void BM_ListeComposants(benchmark::State& state)
{
    ensureGuiApplication();
    Board board;
    // Names run C0..C1499 and then repeat, so indices 1500..1999 give 500 duplicates of C0..C499
    // for the list to handle.
    for (int i = 0; i < 2000; ++i)
        AppendRecord(board.TabTextes, board.NbTextes,
                     BoardText{0, 0, 6, 0, 0, 0, "C" + std::to_string(i % 1500), "Arial"});
    for (auto _ : state) {
        Printer printer(std::make_unique<RecordingPageOutput>());
        ImprimeListeComposants(printer, board);
    }
}
BENCHMARK(BM_ListeComposants)->Unit(benchmark::kMillisecond);

}  // namespace
