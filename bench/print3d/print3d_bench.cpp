// The printed part pictures of a full board: 300 discrete parts of every
// kind through the dispatcher, then with 50 ICs and 20 each of DIP
// switches, SIL parts and D-subs, at scale 1 and 4, on the recorder (target
// under 50 ms) and on a 600-dpi A4 page image (under 500 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "document/board.h"
#include "platform/gui_app.h"
#include "platform/printer.h"
#include "print3d/part_pictures.h"
#include "printing/print_context.h"
#include "program/print_state.h"
#include "program/program.h"

using namespace pelkor;

namespace {

// Feeds both the print state and every page output, so the mapping and the page agree.
constexpr int kDpi = 600;
// 25 kinds; n % 25 cycles them, so the 300 parts hold 12 of each.
constexpr int16_t kKinds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                              14, 15, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30};

Board MakePicturesBoard()
{
    Board b;
    // 20 parts a row, 40 points apart: x from 40 to 800, y from 40 to 600 over 15 rows.
    for (int n = 0; n < 300; ++n) {
        // Orientation codes 37 to 40 in turn.
        const auto R = int16_t(37 + n % 4);
        AppendRecord(b.TabTrans, b.NbTrans,
                     DiscretePart{40 + 40 * (n % 20), 40 + 40 * (n / 20), kKinds[n % std::size(kKinds)],
                                  int16_t(n % 2), R});
    }
    const auto ic = [&](int n, int16_t pins, int16_t function, int32_t x, int32_t y) {
        IcPart d;
        d.x = x, d.y = y, d.pins = pins, d.orientation = int16_t(37 + n % 4), d.rowSpacing = 30;
        // Every fifth one, where n % 5 == 4, gets smd -1.
        d.function = function, d.face = int16_t(n % 2), d.smd = int16_t(n % 5 == 4 ? -1 : 0);
        AppendRecord(b.TabDip, b.NbDip, d);
    };
    // When n % 5 == 3 the IC takes 44 + 8 x (n % 6) pins, so n = 3 gives 68 and n = 8 gives 60;
    // otherwise it takes 8 + 4 x (n % 9), from 8 to 40.
    for (int n = 0; n < 50; ++n)  // DIL of 8 to 40 pins, every fifth a PLCC
        ic(n, int16_t(n % 5 == 3 ? 44 + 8 * (n % 6) : 8 + 4 * (n % 9)), 0, 60 + 80 * (n % 10),
           660 + 80 * (n / 10));
    for (int n = 0; n < 20; ++n) {
        // Function 1 with 4 to 12 pins, and then function 2 with 4 to 11 pins, each in its own
        // band of rows.
        ic(n, int16_t(4 + 2 * (n % 5)), 1, 60 + 80 * (n % 10), 1080 + 60 * (n / 10));
        ic(n, int16_t(4 + n % 8), 2, 60 + 80 * (n % 10), 1200 + 40 * (n / 10));
        // Every third D-sub has 9 pins and the rest have 25.
        AppendRecord(b.TabSubD, b.NbSubD,
                     SubDConnector{30 + 160 * (n % 5), 1300 + 80 * (n / 5), int16_t(n % 3 == 0 ? 9 : 25), 0,
                                   int16_t(37 + n % 4), 4});
    }
    return b;
}

Program MakeProgram(double scale)
{
    Program p;
    SetStartupDefaults(p);
    PrintState& s = p.print;
    s.EchelleImpression = scale;
    s.ResolutionImprimante = kDpi;
    // 1440 twips an inch over the dots per inch, which is 2.4 at 600 dpi before dividing by
    // FacteurPistes.
    s.FacteurPlume = 1440.0 / (s.FacteurPistes * kDpi);
    // Reads the scale and resolution set just above, so it must come after them.
    const PrintMapping m = CalculeMappingsImpression(s);
    s.EchelleImage = m.F;
    s.OrigineXImage = m.OX;
    // The mapping's y origin is not used; the image origin is pinned to 0.
    s.OrigineYImage = 0;
    return p;
}

// The page alone (one white dot starts it), to tell the pictures' cost
// from the page's own.
void PrintNothing(PrintContext& pc) { pc.printer.pset(0, 0, kWhite); }

void PrintDiscrete(PrintContext& pc)
{
    const PrintState& s = pc.p.print;
    pc.printer.setFillStyle(kFillTransparent);
    ImprimeImageTrans(pc, s.EchelleImage, s.OrigineXImage, s.OrigineYImage);
}

void PrintAll(PrintContext& pc)
{
    const PrintState& s = pc.p.print;
    // Printed in a fixed order (DIL 0, SIL 0, SIL 1, DIL 1, then InterDIP), so later pictures draw
    // over earlier ones.
    ImprimeImageDIL(pc, 0);
    ImprimeImageSIL(pc, 0);
    ImprimeImageSIL(pc, 1);
    ImprimeImageDIL(pc, 1);
    ImprimeImageInterDIP(pc);
    for (int32_t i = 1; i < pc.board.NbSubD; ++i) {
        const SubDConnector& d = pc.board.TabSubD[size_t(i)];
        ImprimeImageSubD(pc, d.orientation, d.pins, d.x, d.y, s.EchelleImage, s.OrigineXImage,
                         s.OrigineYImage);
    }
    // The discrete parts go last and set their own transparent fill.
    PrintDiscrete(pc);
}

// range(0): scale; range(1): 0 recorder, 1 page image; the printing routine.
template <void (*Print)(PrintContext&)>
void BM_Pictures(benchmark::State& state)
{
    ensureGuiApplication();
    Board board = MakePicturesBoard();
    Program p = MakeProgram(double(state.range(0)));
    // A4 at 600 dpi: about 8.27 x 11.69 inches of dots.
    const QSize page(4960, 7016);
    size_t ops = 0;
    for (auto _ : state) {
        // A new output each iteration, so the page's own setup is timed. The raw recorder pointer
        // is taken before ownership moves into printer and stays valid while printer lives.
        std::unique_ptr<PageOutput> out;
        RecordingPageOutput* recorder = nullptr;
        if (state.range(1) == 0) {
            auto rec = std::make_unique<RecordingPageOutput>(page, kDpi);
            recorder = rec.get();
            out = std::move(rec);
        } else {
            out = std::make_unique<PageImageOutput>(page, kDpi);
        }
        Printer printer(std::move(out));
        PrintContext pc{printer, board, p, {}, {}};
        Print(pc);
        printer.endDoc();
        // Read after endDoc; only the last iteration's first page counts, and page-image runs
        // leave ops at 0, so they report no counter.
        if (recorder && !recorder->pages().empty())
            ops = recorder->pages()[0].size();
    }
    if (ops)
        state.counters["ops"] = double(ops);
}

void Cases(benchmark::internal::Benchmark* b)
{
    // Four cases: scale 1 and 4, each on the recorder (0) and the page image (1), with three
    // iterations fixed.
    for (const int scale : {1, 4})
        for (const int image : {0, 1})
            b->Args({scale, image});
    b->ArgNames({"scale", "image"})->Unit(benchmark::kMillisecond)->Iterations(3);
}

// Name replaces the template's name in the results.
BENCHMARK_TEMPLATE(BM_Pictures, PrintNothing)->Apply(Cases)->Name("BM_EmptyPage");
BENCHMARK_TEMPLATE(BM_Pictures, PrintDiscrete)->Apply(Cases)->Name("BM_DiscreteParts");
BENCHMARK_TEMPLATE(BM_Pictures, PrintAll)->Apply(Cases)->Name("BM_PartPictures");

}  // namespace
