#include "footprints/pin_positions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelkor {

namespace {

// Number of loop values 0, 1, 2 ... while i <= bound (a real bound).
int CountUpTo(double bound)
{
    return bound < 0 ? 0 : int(std::floor(bound)) + 1;
}

// Pin counts are 16-bit record fields; anything beyond is held to that range
// so no count arithmetic can overflow.
int PinCount(int M)
{
    return std::clamp(M, -32768, 32767);
}

} // namespace

// ---- DIL ------------------------------------------------------------------------

double DilPitch(int DC)
{
    return DC == -1 ? 5.0 : 10.0;
}

int DilPinsPerRow(int M)
{
    return CountUpTo(PinCount(M) / 2.0 - 1);
}

int DilPinNumber(int M, int row, int i, int DC, int Fa)
{
    const bool mirrored = DC == -1 && Fa == 0;
    const bool firstRowNumbers = (row == 0) != mirrored;
    return firstRowNumbers ? i + 1 : M - i;
}

std::vector<PinPad> DilPins(int R, int M, double Xn, double Yn, int LD, int DC, int Fa)
{
    std::vector<PinPad> pins;
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return pins;
    M = PinCount(M);
    const double d = DilPitch(DC);
    const int perRow = DilPinsPerRow(M);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < perRow; ++i)
            pins.push_back({DilPinNumber(M, row, i, DC, Fa), f(d * i, -double(LD) * row), row, 0});
    return pins;
}

// ---- SIL ------------------------------------------------------------------------

std::vector<PinPad> SilPins(int R, int M, double Xn, double Yn)
{
    std::vector<PinPad> pins;
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return pins;
    M = PinCount(M);
    for (int i = 0; i < M; ++i)
        pins.push_back({i + 1, f(10.0 * i, 0), 0, 0});
    return pins;
}

// ---- PLCC -----------------------------------------------------------------------

int PlccPositionsPerRow(int M)
{
    M = PinCount(M);
    return M < 12 ? 0 : (M + 4) / 8;
}

double PlccSquareSide(int M)
{
    return 10.0 * PlccPositionsPerRow(M);
}

namespace {

// One side of the socket in orientation 39. Positions along the side are
// 10 i; the inner row lies `innerAcross` from the anchor across the side and
// the outer row 10 further out. The pad numbers run from `base` by `step`
// per position, base = cM·M + cn·n + c.
struct PlccSideRow {
    int cM, cn, c, step;
};
struct PlccSideData {
    bool alongY;          // left and right sides run along y
    bool innerAtFarEdge;  // inner row at S - 10 (right, bottom) rather than 0
    int outward;          // -1 or +1: where the outer row lies
    int innerSkip;        // the inner position numbered by the neighbouring side: 0 or n - 1 (-1)
    PlccSideRow outer;
    PlccSideRow inner;
};

constexpr std::array<PlccSideData, 4> kPlccSides = {{
    /* left   */ {true, false, -1, 0, {1, -1, 2, 2}, {1, -1, 1, 2}},
    /* top    */ {false, false, -1, -1, {1, -1, 1, -2}, {1, -1, 0, -2}},
    /* right  */ {true, true, +1, -1, {1, -3, 2, -2}, {1, -3, 1, -2}},
    /* bottom */ {false, true, +1, 0, {0, 1, 1, 2}, {0, 1, 0, 2}},
}};

// The walk: j = 0 writes the left then the top side, j = 1 the right then the
// bottom side; at each position the outer pad comes before the inner one.
constexpr std::array<std::array<int, 2>, 2> kPlccWalk = {{{PlccLeft, PlccTop}, {PlccRight, PlccBottom}}};

int PlccNumber(const PlccSideRow& r, int M, int n, int i)
{
    const int number = r.cM * M + r.cn * n + r.c + r.step * i;
    return number > M ? number - M : number;
}

} // namespace

std::vector<PinPad> PlccPins(int R, int M, double Xn, double Yn)
{
    std::vector<PinPad> pins;
    const OrientedFrame f(R, Xn, Yn);
    const int n = PlccPositionsPerRow(M);
    if (!f.valid() || n == 0)
        return pins;
    const int pinCount = 8 * n - 4;
    const double S = 10.0 * n;
    for (const auto& sides : kPlccWalk) {
        for (int i = 0; i < n; ++i) {
            for (int side : sides) {
                const PlccSideData& sd = kPlccSides[side];
                const double along = 10.0 * i;
                const double inner = sd.innerAtFarEdge ? S - 10 : 0;
                for (int row = 0; row < 2; ++row) {
                    const bool isInner = row == 1;
                    const int skip = sd.innerSkip < 0 ? n - 1 : sd.innerSkip;
                    if (isInner && i == skip)
                        continue; // numbered by the neighbouring side
                    const double across = isInner ? inner : inner + 10.0 * sd.outward;
                    const BoardXY at = sd.alongY ? f(across, along) : f(along, across);
                    const int number = PlccNumber(isInner ? sd.inner : sd.outer, pinCount, n, i);
                    pins.push_back({number, at, row, side});
                }
            }
        }
    }
    return pins;
}

// ---- D-sub ----------------------------------------------------------------------

std::vector<PinPad> SubDPins(int R, int M, double Xn, double Yn)
{
    std::vector<PinPad> pins;
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return pins;
    M = PinCount(M);
    const double half = M / 2.0;
    const int row1 = CountUpTo(half);
    const int row2 = CountUpTo(half - 1);
    for (int i = 0; i < row1; ++i)
        pins.push_back({int(std::floor(half - i)) + 1, f(11.0 * i, 0), 0, 0});
    for (int i = 0; i < row2; ++i)
        pins.push_back({M - i, f(11.0 * i + 5, 10), 1, 0});
    return pins;
}

// ---- Discrete parts ---------------------------------------------------------------

namespace {

enum class TransLayout { None, Three, Two, Five, Corners };

struct TransKind {
    TransLayout layout = TransLayout::None;
    PadShape shape = PadShape::None;
    double a = 0;  // side pads: distance from the anchor across the part
    double b = 0;  // front pad: distance from the anchor along the orientation
    double r = 0;  // pad radius or half side
    double h = 0;  // drill-hole radius
};

TransKind TransKindOf(int kind)
{
    using L = TransLayout;
    using S = PadShape;
    switch (kind) {
    case 1: case 2: case 23: return {L::Three, S::Round, 5, 5, 3, 1};
    case 3: case 20: return {L::Three, S::Round, 10, 10, 4, 1};
    case 4: case 6: case 21: return {L::Three, S::Round, 10, 0, 4, 1};
    case 22: return {L::Three, S::Round, 10, 40, 4, 1};
    case 5: return {L::Three, S::Round, 20, 50, 10, 2};
    case 7: case 8: case 9: case 10: return {L::Two, S::Round, 5, 0, 4, 1};
    case 11: return {L::Five, S::Round, 5, 0, 4, 1};
    case 12: case 14: return {L::Three, S::Square, 4, 6, 2, 0};
    case 13: return {L::Two, S::Square, 6, 0, 2, 0};
    case 15: return {L::Three, S::Square, 10, 0, 3, 0};
    case 25: case 26: case 27: case 28: case 29: case 30: return {L::Corners, S::Round, 10, 0, 5, 1};
    default: return {}; // codes of no package, 19 and 24 among them: pads of radius 0, no copper
    }
}

} // namespace

DiscretePads TransPads(int R, double x, double y, int kind)
{
    const TransKind k = TransKindOf(kind);
    DiscretePads pads{k.shape, k.r, k.h, {}};
    auto& c = pads.centres;
    if (k.layout == TransLayout::Corners) {
        c = {{x - 10, y + 10}, {x - 10, y - 10}, {x + 10, y + 10}, {x + 10, y - 10}};
        return pads;
    }
    const OrientedFrame f(kind == 21 ? NextOrientationClockwise(R) : R, x, y);
    if (!f.valid() || k.layout == TransLayout::None) {
        pads.shape = PadShape::None;
        return pads;
    }
    // Orientation 39: the front pad lies along +x, the right side pad at +y.
    switch (k.layout) {
    case TransLayout::Three: c = {f(k.b, 0), f(0, k.a), f(0, -k.a)}; break;
    case TransLayout::Two: c = {f(0, k.a), f(0, -k.a)}; break;
    case TransLayout::Five:
        c = {f(-15, -10), f(0, -k.a), f(-15, 0), f(0, k.a), f(-15, 10)};
        break;
    default: break;
    }
    return pads;
}

// ---- Two-lead parts -----------------------------------------------------------------

std::vector<BoardXY> CompPins(int R, double Lb, double Lf, int Tc, double Xn, double Yn)
{
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return {};
    return {f(0, 0), f(Tc <= 3 ? Lb + Lf : Lb, 0)};
}

std::vector<BoardXY> CompRPins(int R, double Ec, double Xn, double Yn)
{
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return {};
    return {f(0, 0), f(Ec, 0)};
}

} // namespace pelkor

namespace pelkor {

IcFootprint FootprintOfIc(int function, int M)
{
    if (function == 2)
        return IcFootprint::Sil;
    if (M > 43)
        return IcFootprint::Plcc;
    return function == 1 ? IcFootprint::DipSwitch : IcFootprint::Dil;
}

std::vector<PinPad> IcPins(int function, int R, int M, double Xn, double Yn, int LD, int DC, int Fa)
{
    switch (FootprintOfIc(function, M)) {
    case IcFootprint::Sil: return SilPins(R, M, Xn, Yn);
    case IcFootprint::Plcc: return PlccPins(R, M, Xn, Yn);
    default: return DilPins(R, M, Xn, Yn, LD, DC, Fa);
    }
}

} // namespace pelkor
