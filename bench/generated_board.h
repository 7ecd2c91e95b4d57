// A generated board for the benchmarks: `count` elements in a realistic mix
// on the 10-point grid, inside a rectangular board edge.
#pragma once

#include <random>
#include <string>

#include "document/board.h"

namespace pelkor::bench {

// A board of `count` elements in a realistic mix (mostly tracks and pads,
// some parts, silkscreen, connections and a few texts) spread over
// 2000 x 1200 points around the origin, on the 10-point grid.
inline Board MakeBoard(int count)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> gx(-100, 100), gy(-60, 60), step(-4, 4), face(0, 1),
        orient(37, 40), kindTrans(1, 10), pinsHalf(2, 10);
    auto X = [&] { return 10 * gx(rng); };
    auto Y = [&] { return 10 * gy(rng); };
    Board b;
    for (int n = 0; n < count; ++n) {
        const int k = n % 100;
        const int32_t x = X(), y = Y();
        const int16_t f = int16_t(face(rng)), o = int16_t(orient(rng));
        if (k < 40) {
            AppendRecord(b.TabPistes, b.NbPistes,
                         Track{x, y, x + 10 * step(rng), y + 10 * step(rng), int16_t(2 + n % 3), f});
        } else if (k < 65) {
            AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{x, y, 4, f});
        } else if (k < 70) {
            AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{x, y, 3, f});
        } else if (k < 72) {
            AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{x, y, x + 40, y + 30, f});
        } else if (k < 73) {
            AppendRecord(b.TabSurfTri, b.NbSurfTri, CopperTriangle{x, y, x + 40, y + 30, f});
        } else if (k < 78) {
            AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{x, y, int16_t(kindTrans(rng)), f, o});
        } else if (k < 83) {
            IcPart ic;
            ic.x = x;
            ic.y = y;
            ic.pins = int16_t(2 * pinsHalf(rng));
            ic.face = f;
            ic.orientation = o;
            ic.rowSpacing = 30;
            AppendRecord(b.TabDip, b.NbDip, ic);
        } else if (k < 88) {
            AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{x, y, 40, o, 10, 5, 0});
        } else if (k < 93) {
            AppendRecord(b.TabLignes, b.NbLignes, SilkLine{x, y, x + 50, y});
        } else if (k < 97) {
            AppendRecord(b.TabLiaisons, b.NbLiaisons,
                         Connection{int16_t(x), int16_t(y), int16_t(X()), int16_t(Y()), 0, 0});
        } else if (k < 98) {
            AppendRecord(b.TabCercles, b.NbCercles, Circle{x, y, 20, CircleSilkscreen});
        } else if (k < 99) {
            AppendRecord(b.TabRect, b.NbRect, Rectangle{x, y, x + 60, y + 20, 39, 18});
        } else {
            AppendRecord(b.TabTextes, b.NbTextes,
                         BoardText{x, y, 6, 0, 0, int16_t(90 * (n % 4)), "R" + std::to_string(n), "Arial"});
        }
    }
    AppendRecord(b.TabRect, b.NbRect, Rectangle{-1000, -600, 1000, 600, 39, RectBoardEdge});
    return b;
}

}  // namespace pelkor::bench
