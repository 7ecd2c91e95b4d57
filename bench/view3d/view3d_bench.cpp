// The pseudo-3D redraw of a generated board on a 1920 x 1080 board picture:
// a rectangular and a polygonal board edge, the copper-side ground plane
// view ticked, 300 parts of every kind (with value texts for the resistors
// and inductors), every rectangle kind, silkscreen lines, 100 more texts,
// 2,000 tracks and pads. The primitive count comes from a recorder run of
// the redraw's part pictures.
#include <benchmark/benchmark.h>

#include <random>

#include "document/board.h"
#include "platform/display_list.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/screen_mapping.h"
#include "view3d/view3d.h"

using namespace pelkor;

namespace {

Board MakeBoard()
{
    // Draws of -90..90 and -50..50 times 10 keep every element inside the board-edge rectangle of
    // -1000..1000 by -600..600 added first.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> gx(-90, 90), gy(-50, 50), step(-4, 4), face(0, 1), orient(37, 40);
    auto X = [&] { return 10 * gx(rng); };
    auto Y = [&] { return 10 * gy(rng); };
    Board b;
    AppendRecord(b.TabRect, b.NbRect, Rectangle{-1000, -600, 1000, 600, 39, RectBoardEdge});
    for (int n = 0; n < 2000; ++n) {
        const int32_t x = X(), y = Y();
        const int16_t f = int16_t(face(rng));
        // Even n gives a track (1000 in all), n % 4 == 1 a round pad (500), and n % 4 == 3 a
        // square pad (500).
        if (n % 2 == 0)
            AppendRecord(b.TabPistes, b.NbPistes, Track{x, y, x + 10 * step(rng), y + 10 * step(rng), 2, f});
        else if (n % 4 == 1)
            AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{x, y, 4, f});
        else
            AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{x, y, 3, f});
    }
    const char* values[] = {"47K", "4.7K", "100", "1M", "10\u00b5", "4.7m"};
    for (int n = 0; n < 300; ++n) {
        const int32_t x = X(), y = Y();
        const int16_t f = int16_t(face(rng)), o = int16_t(orient(rng));
        // n % 12 picks the part: 0-1 two-lead parts with a value text, 2 radial parts, 3-6 ICs, 7
        // discrete parts, 8 sub-D connectors, 9 circles, and 10-11 rectangles. 300 parts make 25
        // full cycles.
        switch (n % 12) {
        case 0: case 1: {
            // The size cycles 0..8 with n.
            const int16_t size = int16_t(n % 9);
            AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{x, y, 40, o, 5, 5, size});
            // The value text sits 20 points from the part on the side given by the orientation.
            // Code 37 gives lower x, 39 higher x, 38 lower y and 40 higher y.
            AppendRecord(b.TabTextes, b.NbTextes,
                         BoardText{o == 37 ? x - 20 : o == 39 ? x + 20 : x, o == 38 ? y - 20 : o == 40 ? y + 20 : y,
                                   6, 0, 0, 0, values[n % 6], "Arial"});
            break;
        }
        case 2: AppendRecord(b.TabCompR, b.NbCompR, RadialPart{x, y, 20, o, int16_t(6 + n % 4), int16_t(1 + n % 2)}); break;
        case 3: case 4: case 5: case 6: {
            IcPart ic;
            ic.x = x;
            ic.y = y;
            // Case 6 gives 44-pin ICs and the others 14 pins. Case 4 is a DIP switch, case 5 a
            // SIL, and cases 3 and 6 plain ICs.
            ic.pins = int16_t(n % 12 == 6 ? 44 : 14);
            ic.face = f;
            ic.orientation = o;
            ic.rowSpacing = 30;
            ic.function = int16_t(n % 12 == 4 ? FunctionDipSwitch : n % 12 == 5 ? FunctionSil : FunctionIc);
            // Only n % 24 == 3 is marked -1, so every other case-3 IC (n = 3, 27, 51, ...).
            ic.smd = int16_t(n % 24 == 3 ? -1 : 0);
            AppendRecord(b.TabDip, b.NbDip, ic);
            break;
        }
        case 7: {
            const int16_t kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30};
            // n / 12 runs 0..24 over the 300 parts, so each of the 25 kinds appears exactly once.
            AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{x, y, kinds[(n / 12) % 25], f, o});
            break;
        }
        case 8: {
            SubDConnector s;
            s.x = x;
            s.y = y;
            s.pins = 9;
            s.face = f;
            s.orientation = o;
            s.padRadius = 4;
            AppendRecord(b.TabSubD, b.NbSubD, s);
            break;
        }
        case 9: AppendRecord(b.TabCercles, b.NbCercles, Circle{x, y, 5, CircleSilkscreen}); break;
        default: {
            const int16_t kinds[] = {1, 3, 4, 5, 6, 7, 9, 10, 11, 8 + 10, 8 + 20};
            AppendRecord(b.TabRect, b.NbRect, Rectangle{x, y, x + 60, y + 30, o, kinds[n % 11]});
            break;
        }
        }
    }
    // 100 more texts with rotations cycling through the four quarter turns, each paired with a
    // silk line starting at its point.
    for (int n = 0; n < 100; ++n) {
        const int32_t x = X(), y = Y();
        AppendRecord(b.TabTextes, b.NbTextes,
                     BoardText{x, y, 6, 0, 0, int16_t(90 * (n % 4)), "T" + std::to_string(n), "Arial"});
        AppendRecord(b.TabLignes, b.NbLignes, SilkLine{x, y, x + 50, y});
    }
    Polygon poly;
    const PolyPoint outline[] = {{-1100, -700}, {-900, -700}, {-900, 700}, {-1000, 600}, {-1100, 700}};
    // The five outline points are stored from index 1, and count is set one above the number of
    // points stored.
    for (int k = 0; k < 5; ++k)
        poly.points[size_t(k + 1)] = outline[k];
    poly.count = 6;
    AppendRecord(b.TabPolygones, b.NbPolygones, poly);
    return b;
}

// What the redraw draws through its part pictures, on a recorder: the
// ground plane, the IC and SIL bodies and the overlay's pictures.
void Pictures(DrawingSurface& s, const Board& b, Program& p)
{
    TraceImagePMasseFace(s, b, p, 0);
    TraceImageDIL(s, b, p, 0);
    TraceImageSIL(s, b, p, 0);
    TraceImageCercles(s, b);
    TraceImageCompR(s, b, p);
    TraceImageLignes(s, b);
    TraceImageDIL(s, b, p, 1);
    TraceImageInterDip(s, b, p, 1);
    TraceImageSubD(s, b, p);
    TraceImageRectangles(s, b, p);
    TraceImageTrans(s, b, p);
    TraceImageComp(s, b, p);
}

void BM_TraceImage3D(benchmark::State& state)
{
    ensureGuiApplication();
    const Board board = MakeBoard();
    Program p;
    SetStartupDefaults(p);
    ResetWorkingColours(p.colours);
    p.view.Zoom = double(state.range(0));
    // Ticks the copper-side ground-plane view, so the redraw includes the ground plane.
    p.view.VueCochee = VueAffichage::FaceCuivrePlandeMasse;
    Picture image1(1920, 1080), image3(1, 1, kBlack);
    PrepareImage3(image3);
    BoardScreen screen{image1, image3};
    SetBoardScale(image1, p.view);
    for (auto _ : state) {
        TraceImage3D(board, p, screen);
        benchmark::DoNotOptimize(image1.pixel(960, 540));
    }
    // The recorder runs after the timed loop and is not timed. It takes image1's scale map so its
    // primitives match the timed redraw at the same zoom.
    RecordingSurface rec(1920, 1080);
    rec.setScaleMap(image1.scaleMap());
    Pictures(rec, board, p);
    state.counters["picture_primitives"] = double(rec.ops().size());
}

// Each Arg is a zoom, stored in p.view.Zoom.
BENCHMARK(BM_TraceImage3D)->ArgNames({"zoom"})->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
