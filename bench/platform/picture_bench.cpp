/*
 * Measures the drawing surface on one fixed list of 100,000 random primitives, generated once per
 * benchmark outside the timed loop. draw turns each primitive's kind into the DrawingSurface calls
 * for that shape, so the same list feeds a Picture and a RecordingSurface. On the Picture it runs
 * in copy mode, clearing each pass, and in not-XOR mode with no clear, so each pass draws over the
 * last one. The recorder is built fresh each pass. A separate benchmark draws one short text per
 * iteration, cycling through three fonts.
 */
#include "platform/display_list.h"
#include "platform/gui_app.h"
#include "platform/picture.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace pelkor;

namespace {

// A pre-generated mix of the primitives a redraw issues, in board points on a
// 1920 x 1080 picture at zoom 2: tracks of several widths, pads (filled discs
// and boxes), outline boxes, silkscreen circles, small polygons and pixels.
struct Primitive {
    // Taken from 0 to 6: 0 to 5 pick a shape in draw, and 6 falls to the default branch, a single
    // pixel.
    int kind;
    double x1, y1, x2, y2;
    int width;
    VbColor colour;
};

std::vector<Primitive> mix(std::size_t count)
{
    std::mt19937 rng(42);
    // x spans 960 points and y 540, which fills the 1920 x 1080 picture at zoom 2, two pixels a
    // point.
    std::uniform_real_distribution<double> x(-480, 480), y(-270, 270), d(-40, 40), r(1, 12);
    std::uniform_int_distribution<int> kind(0, 6), width(1, 12);
    std::vector<Primitive> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double px = x(rng), py = y(rng);
        // A braced list evaluates left to right, so the rng draws come in a fixed order and the
        // mix is the same on every run; the colour keeps the low 24 bits.
        out.push_back({kind(rng), px, py, px + d(rng), py + d(rng), width(rng),
                       VbColor(rng() & 0xFFFFFF)});
        // Kinds 3 and 4 reuse x2 as a radius from 1 to 12. The extra draw happens only for them,
        // so changing this condition shifts every later value.
        if (out.back().kind == 3 || out.back().kind == 4)
            out.back().x2 = r(rng);
    }
    return out;
}

void draw(DrawingSurface& s, const std::vector<Primitive>& prims)
{
    for (const Primitive& p : prims) {
        switch (p.kind) {
        case 0: // track
            s.setDrawWidth(p.width);
            s.line(p.x1, p.y1, p.x2, p.y2, p.colour);
            // Width goes back to 1 so that no other kind inherits the track's width.
            s.setDrawWidth(1);
            break;
        case 1: // square pad / copper area
            // A fixed 6-point square at the start point; x2 and y2 are ignored.
            s.filledBox(p.x1, p.y1, p.x1 + 6, p.y1 + 6, p.colour);
            break;
        case 2: // outline
            s.box(p.x1, p.y1, p.x2, p.y2, p.colour);
            break;
        case 3: // round pad with its drill hole
            // The disc is filled in the primitive's colour, then a radius-1 white disc is drawn on
            // top. The fill goes back to transparent so later circles are not filled.
            s.setFillStyle(kFillSolid);
            s.setFillColor(p.colour);
            s.circle(p.x1, p.y1, p.x2, p.colour);
            s.setFillColor(kWhite);
            s.circle(p.x1, p.y1, 1, kWhite);
            s.setFillStyle(kFillTransparent);
            break;
        case 4: // silkscreen circle
            // Radius 2 to 24, colour 0.
            s.circle(p.x1, p.y1, p.x2 * 2, 0);
            break;
        case 5: { // polygon in device pixels
            // The four corners are fixed pixel offsets from the converted start point, so the
            // polygon's size does not change with the zoom.
            const int cx = s.toPixelX(p.x1), cy = s.toPixelY(p.y1);
            const QPoint pts[] = {{cx, cy}, {cx + 30, cy + 5}, {cx + 20, cy + 25}, {cx - 5, cy + 15}};
            s.polygon(pts);
            break;
        }
        default:
            s.pset(p.x1, p.y1, p.colour);
            break;
        }
    }
}

void setUpBoard(Picture& pic, int mode)
{
    // Zoom 2 with origin (-480, -270), matching the ranges drawn in mix.
    pic.setZoomScale(2, -480, -270);
    pic.setDrawMode(mode);
}

void BM_MixedPrimitivesCopy(benchmark::State& state)
{
    ensureGuiApplication();
    const auto prims = mix(100000);
    Picture pic(1920, 1080);
    setUpBoard(pic, DrawModes::CopyPen);
    for (auto _ : state) {
        // Clearing keeps every copy-mode pass the same; the not-XOR pass does not clear and piles
        // onto the previous drawing.
        pic.cls();
        draw(pic, prims);
        benchmark::DoNotOptimize(pic.pixel(960, 540));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(prims.size()));
}
BENCHMARK(BM_MixedPrimitivesCopy)->Unit(benchmark::kMillisecond);

void BM_MixedPrimitivesNotXor(benchmark::State& state)
{
    ensureGuiApplication();
    const auto prims = mix(100000);
    Picture pic(1920, 1080);
    setUpBoard(pic, DrawModes::NotXorPen);
    for (auto _ : state) {
        draw(pic, prims);
        benchmark::DoNotOptimize(pic.pixel(960, 540));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(prims.size()));
}
BENCHMARK(BM_MixedPrimitivesNotXor)->Unit(benchmark::kMillisecond);

void BM_RotatedTexts(benchmark::State& state)
{
    ensureGuiApplication();
    Picture pic(1920, 1080);
    const LogicalFont fonts[] = {LogicalFont::forScreen("Arial", 8, 0, 0, 0, 0),
                                 LogicalFont::forScreen("Arial", 12, 0, -1, 0, 90),
                                 LogicalFont::forScreen("Arial", 16, 0, 0, -1, 180)};
    int i = 0;
    for (auto _ : state) {
        const LogicalFont& f = fonts[i % 3];
        // Positions stay inside the picture; at i = 100 the text goes to (1800, 0), since 5300 is
        // exactly 5 x 1060.
        pic.textOut((i * 37) % 1900, (i * 53) % 1060, f, QStringLiteral("U%1").arg(i % 100));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RotatedTexts);

void BM_RecordMixedPrimitives(benchmark::State& state)
{
    const auto prims = mix(100000);
    for (auto _ : state) {
        RecordingSurface rec(1920, 1080);
        // The same 960 x 540 point area, from (-480, -270), as the Picture benchmarks use.
        rec.setScale(-480, -270, 960, 540);
        draw(rec, prims);
        // Reading the op count keeps the recording from being dropped.
        benchmark::DoNotOptimize(rec.ops().size());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(prims.size()));
}
BENCHMARK(BM_RecordMixedPrimitives)->Unit(benchmark::kMillisecond);

} // namespace
