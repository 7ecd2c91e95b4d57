// Pad positions and pin numbers of the package kinds, as pure functions of a
// record's fields. The screen footprints, the router, the edit tool's
// collectors and the printed footprints all take their pins from here. No Qt.
//
// Every function returns the pads in drawing order; a value R that is no
// orientation (37 to 40) gives no pads unless a package says otherwise.
#pragma once

#include "footprints/orientation.h"

#include <vector>

namespace pelkor {

struct PinPad {
    int number = 0;   // pin number printed beside the pad (0: the package numbers none)
    BoardXY centre;   // pad centre in board points
    int row = 0;      // DIL, DIP switch, D-sub: 0 first row, 1 second row;
                      // PLCC: 0 outer row, 1 inner row
    int side = 0;     // PLCC: the side of orientation 39 the pad lies on (PlccSide)
    friend bool operator==(const PinPad&, const PinPad&) = default;
};

// ---- DIL ICs and DIP switches ----------------------------------------------
// Pitch along the rows: 5 for a surface-mounted package (DC = -1), else 10.
double DilPitch(int DC);
// Pads per row: Int(M / 2), 0 for fewer than 2 pins. An odd count leaves one
// pin out; the body still spans M / 2 pitches.
int DilPinsPerRow(int M);
// Pin number of row `row` (0, 1), index i: row 1 index i is pin i + 1 and
// row 2 index i is pin M - i, the two rows swapped for a surface-mounted
// package (DC = -1) on the copper face (Fa = 0).
int DilPinNumber(int M, int row, int i, int DC, int Fa);
// Row 1 (b = 0) then row 2 (b = LD), each from pin-1 end onward. Pad (i, row)
// lies at offset (d·i, -LD·row) of orientation 39 from pin 1 (Xn, Yn).
std::vector<PinPad> DilPins(int R, int M, double Xn, double Yn, int LD, int DC, int Fa = 1);

// ---- SIL parts -------------------------------------------------------------------
// One row of M pads at pitch 10 from pin 1, numbered 1 to M (SIL parts have
// no surface-mounted form).
std::vector<PinPad> SilPins(int R, int M, double Xn, double Yn);

// ---- PLCC sockets ------------------------------------------------------------------
enum PlccSide { PlccLeft = 0, PlccTop = 1, PlccRight = 2, PlccBottom = 3 }; // clockwise
// Pad positions per row, n = (M + 4) / 8. A count with M + 4 not a multiple
// of 8 (only a damaged file gives one) is drawn as the socket of the whole
// n below it, so positions and numbers stay whole; below 12 pins there is no
// socket (0).
int PlccPositionsPerRow(int M);
// The side length S = 10 n of the inner square.
double PlccSquareSide(int M);
// Every pad once (the four inner corners are shared by two sides), in the
// walk j = 0, 1; i = 0 .. n - 1; circles 1 to 4 of orientation 39, each pad
// with its number and the side of orientation 39 that numbers it. The
// anchor (Xn, Yn) is the top-left inner corner pad of orientation 39.
std::vector<PinPad> PlccPins(int R, int M, double Xn, double Yn);

// ---- D-sub connectors ---------------------------------------------------------------
// Row 1: i = 0 .. while i <= M/2 at offset (11 i, 0), pin Int(M/2 - i) + 1;
// row 2: i = 0 .. while i <= M/2 - 1 at (11 i + 5, 10), pin M - i. The
// anchor (Xn, Yn) is the first pad of row 1, pin Int(M/2) + 1.
std::vector<PinPad> SubDPins(int R, int M, double Xn, double Yn);
// How far the rows of M pins reach from the anchor (offset x of orientation
// 39), where the shell ends: 11 M / 2.
inline double SubDLength(int M) { return 11.0 * M / 2; }

// ---- Discrete parts (transistor cases, LEDs, trimmers, push buttons, SMD cases) --
enum class PadShape { None, Round, Square };
struct DiscretePads {
    PadShape shape = PadShape::None;
    double size = 0;        // radius (round) or half side (square), without margin
    double holeRadius = 0;  // 0: no drill hole (surface-mounted kinds)
    std::vector<BoardXY> centres;
};
// The pads of a `TabTrans` record of kind `kind` at anchor (x, y). A trimmer
// of kind 21 is laid out one quarter turn further; push buttons (25 to 30)
// ignore the orientation. The five-pin TO220 (11) lists its pads by pin
// number 1 to 5; three-pad kinds list the front pad, then the right and the
// left side pads. A kind without a package has no pads.
DiscretePads TransPads(int R, double x, double y, int kind);

// ---- Two-lead parts, capacitors and crystals ------------------------------------------
// Pin 2 of a `TabComp` body: Lb + Lf along the axis for size indexes up to 3,
// Lb for the others. Pin 1 is the anchor. Nothing for an invalid orientation.
std::vector<BoardXY> CompPins(int R, double Lb, double Lf, int Tc, double Xn, double Yn);
// Pins of a `TabCompR` body: the anchor and Ec along the axis.
std::vector<BoardXY> CompRPins(int R, double Ec, double Xn, double Yn);

} // namespace pelkor

namespace pelkor {

// ---- Which footprint an IC record takes ---------------------------------------------------
// The function decides first: a SIL part keeps its SIL footprint whatever its
// pin count; other records of more than 43 pins are PLCC sockets; function 1
// is a DIP switch and any other value a DIL IC.
enum class IcFootprint { Dil, DipSwitch, Sil, Plcc };
IcFootprint FootprintOfIc(int function, int M);
// The pins of an IC record by its footprint.
std::vector<PinPad> IcPins(int function, int R, int M, double Xn, double Yn, int LD, int DC, int Fa);

} // namespace pelkor
