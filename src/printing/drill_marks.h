// Where a drill plan puts its marks, in board points, as pure functions of a
// record's fields. Marks stand on holes: a surface-mounted case gets none.
// No Qt.
#pragma once

#include <array>
#include <vector>

#include "footprints/orientation.h"

namespace pelkor {

struct MarkStroke {
    BoardXY a, b;
};

// X mark of half size h: (x - h, y - h)-(x + h, y + h), (x + h, y - h)-(x - h, y + h).
std::array<MarkStroke, 2> MarqueX(BoardXY at, double h);
// Cross mark of arm 3: (x - 3, y)-(x + 3, y), (x, y - 3)-(x, y + 3).
std::array<MarkStroke, 2> MarqueCroix(BoardXY at);

// Cross marks of a discrete part: one on each pad that has a drill hole (a
// trimmer of kind 21 is laid out a quarter turn further); none for the
// surface-mounted kinds or an orientation that is none of 37 to 40.
std::vector<BoardXY> CroixTrans(int R, double x, double y, int kind);
// Cross marks of an IC record by its footprint: a DIL IC or DIP switch two
// rows of Int(M / 2) at pitch 10, LD apart (none when surface-mounted); a
// SIL part its row of M; a PLCC socket 8 n marks, four per position k on
// each of its two rows r (some coincide).
std::vector<BoardXY> CroixDIP(int function, int R, int M, double x, double y, int LD, int DC);
// The holes of a PLCC socket in the order its printed pads are walked: for
// r = 0, 1 and k = 0 .. n - 1 the four points (rS, 10k), (rS - 10, 10k),
// (10k, rS), (10k, rS - 10) of orientation 39, turned; the inner ring's
// corners come twice. None for a value that is no orientation.
std::vector<BoardXY> CroixPLCC(int R, int M, double x, double y);
// X marks (half size 3) of a D-sub connector: Int(M / 2) + 1 on row 1 and
// Int(M / 2) on row 2.
std::vector<BoardXY> MarquesSubD(int R, int M, double x, double y);

}  // namespace pelkor
