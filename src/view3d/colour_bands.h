// The colour bands of resistors and inductors in the pseudo-3D pictures:
// which board text gives a part its value, the decoding of that text into
// two digits and a multiplier, and the band colour table. Pure functions
// over the board tables, shared by the screen and the printed pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/board.h"

namespace pelkor {

// Size indexes (CodeTailleComp) that wear bands.
inline constexpr int16_t kTailleResistance = 0;
inline constexpr int16_t kTailleSelf = 3;

struct BandesValeur {
    int d1 = 0;  // first digit, 0..9
    int d2 = 0;  // second digit, 0..9
    int m = 0;   // multiplier row of CodeBandeEcran: 0..7, 10 or 11
    bool operator==(const BandesValeur&) const = default;
};

// Whether a text anchored at (tx, ty) lies strictly inside the value zone
// of a two-lead part: along its axis between the first pin and the body's
// far end, and less than W + 2 from the axis. No zone for an orientation
// outside 37..40.
bool DansZoneValeur(const TwoLeadPart& part, int64_t tx, int64_t ty);

// The value text of a part: the text of the highest index anchored inside
// its value zone; empty when there is none.
std::string TexteValeur(const Board& board, const TwoLeadPart& part);

// The bands a value text gives for a size index: resistor rules for size 0,
// inductor rules (microhenries) for size 3; for any other size only d1 and
// d2. The text is UTF-8 and read by characters ("µ" is U+00B5).
BandesValeur DecodeBandes(std::string_view text, int16_t sizeIndex);

// The band table: the divisors of the red, green and blue channels of each
// row; at shade v, row k is RGB(255 - v/Rk, 255 - v/Gk, 255 - v/Bk).
struct DiviseursBande {
    double r, g, b;
};
inline constexpr std::array<DiviseursBande, 12> CodeBandeEcran{{
    {1, 1, 1},        // 0 black
    {1.5, 1.5, 1},    // 1 brown
    {5, 1, 1},        // 2 red
    {4, 2, 1},        // 3 orange
    {5, 5, 1},        // 4 yellow
    {1, 5, 1},        // 5 green
    {1, 1, 4},        // 6 blue
    {2, 1, 4},        // 7 violet
    {2, 2, 2},        // 8 grey
    {4, 4, 4},        // 9 white
    {1, 3, 2},        // 10 resistor x 0.1 (the resistor body's colour)
    {1.5, 1.5, 1},    // 11 inductor x 0.1
}};

using TableBandes = std::array<DiviseursBande, 12>;

// The three channels of band row k at shade v, unrounded; a row outside the
// table reads as row 0. The screen's table unless another is given.
std::array<double, 3> CanauxBande(int k, double v, const TableBandes& table = CodeBandeEcran);

}  // namespace pelkor
