#include "routing/pin_layout.h"

#include <array>
#include <utility>

#include "footprints/orientation.h"

namespace pelkor::routing {

namespace {

template <class Pads>
std::vector<PinPoint> CentresOf(const Pads& pads)
{
    std::vector<PinPoint> centres;
    centres.reserve(pads.size());
    for (const PinPad& p : pads)
        centres.push_back(p.centre);
    return centres;
}

}  // namespace

bool IsPlcc(const IcPart& ic)
{
    return ic.pins >= kPinsPlcc && ic.function != FunctionSil;
}

std::vector<PinPoint> DilPinPositions(const IcPart& ic)
{
    return CentresOf(DilPins(ic.orientation, ic.pins, ic.x, ic.y, ic.rowSpacing, ic.smd));
}

std::vector<PinPoint> SilPinPositions(const IcPart& ic)
{
    return CentresOf(SilPins(ic.orientation, ic.pins, ic.x, ic.y));
}

std::vector<PinPoint> LinePinPositions(const IcPart& ic)
{
    return ic.function == FunctionSil ? SilPinPositions(ic) : DilPinPositions(ic);
}

std::vector<PinPoint> PlccPinPositions(const IcPart& ic)
{
    return CentresOf(PlccPins(ic.orientation, ic.pins, ic.x, ic.y));
}

double PlccSide(int pins)
{
    return 10.0 * (pins + 4) / 8.0;
}

namespace {

// The footprints list a discrete part's pads as: two side pads (right, then
// left); three-pad kinds the front pad, then the two side pads; kind 11 by
// its pin numbers; push buttons their four corners. Each step below takes
// one pad, or a pair of symmetric pads of which the one further right or
// down goes first; -1 ends a row.
struct PadStep {
    int first = -1;
    int second = -1;  // -1: a single pad
};
using PadOrder = std::array<PadStep, 4>;

constexpr std::array<PadOrder, 6> kPadOrderByCount = {{
    /* 0 */ {},
    /* 1 */ {},
    /* 2 */ {{{0, 1}}},
    /* 3 */ {{{1, 2}, {0, -1}}},
    /* 4 */ {{{0, -1}, {1, -1}, {2, -1}, {3, -1}}},
    /* 5 */ {{{3, 1}, {2, -1}, {4, 0}}},
}};

std::vector<PinPoint> InPadMakerOrder(const std::vector<BoardXY>& pads)
{
    std::vector<PinPoint> pins;
    if (pads.size() >= kPadOrderByCount.size())
        return pads;
    for (const PadStep& s : kPadOrderByCount[pads.size()]) {
        if (s.first < 0)
            break;
        PinPoint p = pads[size_t(s.first)];
        if (s.second >= 0) {
            PinPoint q = pads[size_t(s.second)];
            if (p.x + p.y < q.x + q.y)
                std::swap(p, q);
            pins.push_back(p);
            p = q;
        }
        pins.push_back(p);
    }
    return pins;
}

}  // namespace

bool IsSmdDiscreteKind(int kind)
{
    return kind >= 12 && kind <= 15;
}

namespace {

// The pad maker's own offsets, on the 5-point grid the connection ends are
// snapped to: a across the part (the two side pins), b along it (the front
// pin), and the radius of the pads it lays.
struct PadMakerOffsets {
    double a = 0;
    double b = 0;
    bool front = false;
    int16_t radius = 0;
};

bool PadMakerOffsetsOf(int kind, PadMakerOffsets& k)
{
    switch (kind) {
    case 1: case 2: case 23: k = {5, 5, true, 3}; return true;
    case 3: case 20: k = {10, 10, true, 4}; return true;
    case 4: case 6: case 21: k = {10, 0, true, 4}; return true;
    case 5: k = {20, 50, true, 10}; return true;
    case 7: case 8: case 9: case 10: k = {5, 0, false, 3}; return true;
    case 11: k = {5, -15, true, 4}; return true;
    case 12: case 13: case 14: k = {5, 5, true, 2}; return true;
    case 15: k = {10, 0, true, 3}; return true;
    case 22: k = {10, 40, true, 4}; return true;
    default: return false;
    }
}

// One step of the orientation 37 left, 38 up, 39 right, 40 down.
PinPoint Ahead(int orientation, double d)
{
    static constexpr int kDx[4] = {-1, 0, 1, 0};
    static constexpr int kDy[4] = {0, -1, 0, 1};
    return {d * kDx[orientation - kOrientLeft], d * kDy[orientation - kOrientLeft]};
}

}  // namespace

DiscretePins DiscretePinPositions(const DiscretePart& part)
{
    DiscretePins out;
    if (part.kind >= 25 && part.kind <= 30) {  // push buttons: their four corner pins
        const DiscretePads pads = TransPads(part.orientation, part.x, part.y, part.kind);
        out.pins = InPadMakerOrder(pads.centres);
        if (!out.pins.empty())
            out.radius = static_cast<int16_t>(pads.size);
        return out;
    }
    PadMakerOffsets k;
    if (!IsOrientation(part.orientation) || !PadMakerOffsetsOf(part.kind, k))
        return out;
    const double x = part.x, y = part.y;
    // Kind 21 stands turned one step: its side pins follow the turned part.
    const int side = part.kind == 21 ? NextOrientationClockwise(part.orientation) : part.orientation;
    const bool upright = side == kOrientLeft || side == kOrientRight;  // side pins above and below
    const PinPoint across = upright ? PinPoint{0, 1} : PinPoint{1, 0};
    out.pins.push_back({x + k.a * across.x, y + k.a * across.y});
    out.pins.push_back({x - k.a * across.x, y - k.a * across.y});
    if (k.front) {
        const PinPoint f = Ahead(part.orientation, k.b);
        out.pins.push_back({x + f.x, y + f.y});
        if (part.kind == 11) {  // the two rear side pins beside the front pin
            out.pins.push_back({x + f.x + 10 * across.x, y + f.y + 10 * across.y});
            out.pins.push_back({x + f.x - 10 * across.x, y + f.y - 10 * across.y});
        }
    }
    out.radius = k.radius;
    return out;
}

std::vector<PinPoint> CollectorPinPositions(const DiscretePart& part)
{
    double a = 0, b = 0;
    switch (part.kind) {
    case 1: case 2: case 23: case 12: case 14: a = 5; b = 5; break;
    case 3: case 20: a = 10; b = 10; break;
    case 4: case 6: case 15: case 21: a = 10; b = 0; break;
    case 5: a = 20; b = 50; break;
    case 7: case 8: case 9: case 10: case 13: a = 5; b = 0; break;
    case 11: a = 5; b = -15; break;
    case 22: a = 10; b = 40; break;
    default:
        if (part.kind >= 25 && part.kind <= 30) {
            a = 10;
            b = 10;
        }
        break;
    }
    const int o = part.kind == 21 ? NextOrientationClockwise(part.orientation) : part.orientation;
    if (!IsOrientation(o))
        return {};
    // Offsets of orientation 39, turned a quarter (dx, dy) -> (-dy, dx) per step.
    const PinPoint right[7] = {{b, 0}, {b, -10}, {b, 10}, {0, a}, {0, -a}, {-a, a}, {-a, -a}};
    std::vector<PinPoint> pins;
    for (PinPoint d : right) {
        // 39 -> 40 -> 37 -> 38: quarter turns from 39.
        const int turns = (o - kOrientRight + 4) % 4;
        for (int t = 0; t < turns; ++t)
            d = {-d.y, d.x};
        pins.push_back({part.x + d.x, part.y + d.y});
    }
    return pins;
}

std::vector<PinPoint> TwoLeadPinPositions(const TwoLeadPart& part)
{
    return CompPins(part.orientation, part.bodyLength, part.leadLength, part.sizeIndex, part.x, part.y);
}

bool IsSmdTwoLead(const TwoLeadPart& part)
{
    return part.sizeIndex > 4;
}

}  // namespace pelkor::routing
