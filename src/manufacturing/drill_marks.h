// The marks of a drill template, as data: where each hole of a pad or a
// part is, and which mark stands on it. The drill-plan view draws them on
// the board picture; the printed drill plan draws the same marks through
// its own mapping. No Qt.
//
// Two shapes, both two strokes in board points:
//   X of half size h at (x, y):  (x - h, y - h)-(x + h, y + h) and
//                                (x + h, y - h)-(x - h, y + h);
//   cross at (x, y):             (x - 3, y)-(x + 3, y) and (x, y - 3)-(x, y + 3).
// Free pads and ground-plane pads get an X of their radius (half side for
// square pads), D-sub pins an X of half size 3, discrete-part and IC pins a
// cross. A mark stands only where the footprint drills a hole.
#pragma once

#include "footprints/orientation.h"

#include <array>
#include <vector>

namespace pelkor {

struct DrillMark {
    enum class Shape { X, Cross };
    Shape shape = Shape::Cross;
    BoardXY at;
    double half = 3;  // half size of an X; a cross is always 3
    friend bool operator==(const DrillMark&, const DrillMark&) = default;
};

inline constexpr double kCrossHalfLength = 3;
inline constexpr double kSubDMarkHalfSize = 3;

struct Stroke {
    BoardXY from, to;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

// The two strokes of a mark, in the order they are drawn.
std::array<Stroke, 2> MarkStrokes(const DrillMark& mark);

// A free round pad (size = radius), square pad (size = half side) or
// ground-plane pad (size = radius): an X of that half size on its centre.
// Pads have no orientation and are always marked.
DrillMark PadDrillMark(double x, double y, double size);

// A discrete part of kind `kind` (CodeTrans): a cross on every drilled pad,
// in the order of its pads. Surface-mounted cases (12 to 14) and the KTE
// case (15) have no hole; a kind without a package, or an orientation that
// is none of 37 to 40, gets no mark (push buttons, which ignore the
// orientation, keep their four).
std::vector<DrillMark> DiscreteDrillMarks(int R, double x, double y, int kind);

// An IC record (TabDip): a cross on every pin of a through-hole footprint:
// two rows of Int(M / 2) at pitch 10, row spacing LD apart, for a DIL IC or
// DIP switch; one row of M for a SIL part (function 2) whatever its pin
// count; the pads of the socket for a PLCC. A surface-mounted IC (DC = -1)
// has no hole and gets none, nor does an invalid orientation.
std::vector<DrillMark> IcDrillMarks(int function, int R, int M, double Xn, double Yn, int LD, int DC);

// The pads of a PLCC socket as its template marks them, a cross on each: for
// r = 0, 1 and i = 0 to n - 1 the outer and inner pad of the first side pair
// and of the second; the inner corner pads are marked once for each side.
// The printed pads follow the same walk.
std::vector<DrillMark> PlccDrillMarks(int R, int M, double Xn, double Yn);

// A D-sub connector of M pins (TabSubD): an X of half size 3 on every pin,
// row 1 then row 2 (M = 9: 5 + 4 marks); none for an invalid orientation.
std::vector<DrillMark> SubDDrillMarks(int R, int M, double Xn, double Yn);

}  // namespace pelkor
