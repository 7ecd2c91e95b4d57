#include "routing/pin_layout.h"

#include <array>

namespace pelkor::routing {

bool IsOrientation(int orientation)
{
    return orientation >= OrientLeft && orientation <= OrientDown;
}

Direction AdvanceVector(int orientation)
{
    switch (orientation) {
    case OrientLeft: return {-1, 0};
    case OrientUp: return {0, -1};
    case OrientRight: return {1, 0};
    case OrientDown: return {0, 1};
    default: return {0, 0};
    }
}

int NextOrientation(int orientation)
{
    if (!IsOrientation(orientation))
        return orientation;
    return orientation == OrientDown ? OrientLeft : orientation + 1;
}

bool IsPlcc(const IcPart& ic)
{
    return ic.pins >= kPinsPlcc;
}

namespace {

// Offset of the second pin row for a row spacing e: (0, e) for 37,
// (-e, 0) for 38, (0, -e) for 39, (e, 0) for 40: the advance vector turned
// a quarter counter-clockwise on screen.
PinPoint SecondRowOffset(int orientation, double e)
{
    const Direction u = AdvanceVector(orientation);
    return {u.dy * e, -u.dx * e};
}

}  // namespace

std::vector<PinPoint> DilPinPositions(const IcPart& ic)
{
    std::vector<PinPoint> pins;
    if (!IsOrientation(ic.orientation) || ic.pins < 2)
        return pins;
    const Direction u = AdvanceVector(ic.orientation);
    const double pitch = ic.smd == -1 ? 5 : 10;
    const PinPoint row = SecondRowOffset(ic.orientation, ic.rowSpacing);
    const int perRow = ic.pins / 2;
    pins.reserve(static_cast<size_t>(2 * perRow));
    for (int r = 0; r <= 1; ++r)
        for (int k = 0; k < perRow; ++k)
            pins.push_back({ic.x + pitch * k * u.dx + r * row.x, ic.y + pitch * k * u.dy + r * row.y});
    return pins;
}

std::vector<PinPoint> SilPinPositions(const IcPart& ic)
{
    std::vector<PinPoint> pins;
    if (!IsOrientation(ic.orientation) || ic.pins < 1)
        return pins;
    const Direction u = AdvanceVector(ic.orientation);
    pins.reserve(static_cast<size_t>(ic.pins));
    for (int j = 0; j < ic.pins; ++j)
        pins.push_back({static_cast<double>(ic.x + 10 * j * u.dx), static_cast<double>(ic.y + 10 * j * u.dy)});
    return pins;
}

std::vector<PinPoint> LinePinPositions(const IcPart& ic)
{
    return ic.function == FunctionSil ? SilPinPositions(ic) : DilPinPositions(ic);
}

double PlccSide(int pins)
{
    return 10.0 * (pins + 4) / 8.0;
}

std::vector<PlccGroup> PlccPinGroups(const IcPart& ic)
{
    std::vector<PlccGroup> groups;
    if (!IsOrientation(ic.orientation) || ic.pins < 1)
        return groups;
    // Written for orientation 39; each further orientation turns the offsets
    // a quarter: (dx, dy) -> (-dy, dx).
    const double side = PlccSide(ic.pins);
    const int turns = (ic.orientation - OrientRight + 4) % 4;
    auto turn = [turns](double dx, double dy) {
        for (int t = 0; t < turns; ++t) {
            const double ndx = -dy;
            dy = dx;
            dx = ndx;
        }
        return PinPoint{dx, dy};
    };
    const double groupsPerRow = (ic.pins + 4) / 8.0;
    for (int r = 0; r <= 1; ++r) {
        for (int k = 0; k <= groupsPerRow - 1; ++k) {
            const double offsets[4][2] = {{side * r, 10.0 * k},
                                          {side * r - 10, 10.0 * k},
                                          {10.0 * k, side * r},
                                          {10.0 * k, side * r - 10}};
            PlccGroup g;
            for (int n = 0; n < 4; ++n) {
                const PinPoint d = turn(offsets[n][0], offsets[n][1]);
                g.p[n] = {ic.x + d.x, ic.y + d.y};
            }
            groups.push_back(g);
        }
    }
    return groups;
}

namespace {

struct DiscreteKindPins {
    int a = 0;
    int b = 0;
    bool thirdPin = false;
    int radius = 0;
};

// a, b and pad radius by kind; kinds absent from the table have no pins.
bool DiscreteKindTable(int kind, DiscreteKindPins& out)
{
    switch (kind) {
    case 1: case 2: case 23: out = {5, 5, true, 3}; return true;
    case 3: case 20: out = {10, 10, true, 4}; return true;
    case 4: case 6: out = {10, 0, true, 4}; return true;
    case 5: out = {20, 50, true, 10}; return true;
    case 7: case 8: case 9: case 10: out = {5, 0, false, 3}; return true;
    case 11: out = {5, -15, true, 4}; return true;
    case 12: case 13: case 14: out = {5, 5, true, 2}; return true;
    case 15: out = {10, 0, true, 3}; return true;
    case 21: out = {10, 0, true, 4}; return true;
    case 22: out = {10, 40, true, 4}; return true;
    default:
        if (kind >= 25 && kind <= 30) {
            out = {10, 10, true, 5};
            return true;
        }
        return false;
    }
}

// Offsets of pins 1 .. 5 for orientations 37 .. 40 (a and b symbolic):
// each entry is {ka, kb, c} meaning ka*a + kb*b + c.
struct Term {
    int ka, kb, c;
    double at(int a, int b) const { return ka * a + kb * b + c; }
};
struct PinOffset {
    Term dx, dy;
};
// [pin][orientation - 37]
constexpr PinOffset kDiscreteOffsets[5][4] = {
    // pin 1
    {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}},
    // pin 2
    {{{0, 0, 0}, {-1, 0, 0}}, {{-1, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {-1, 0, 0}}, {{-1, 0, 0}, {0, 0, 0}}},
    // pin 3
    {{{0, -1, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, -1, 0}}, {{0, 1, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}},
    // pin 4 (kind 11)
    {{{0, -1, 0}, {0, 0, 10}}, {{0, 0, 10}, {0, -1, 0}}, {{0, 1, 0}, {0, 0, 10}}, {{0, 0, 10}, {0, 1, 0}}},
    // pin 5 (kind 11)
    {{{0, -1, 0}, {0, 0, -10}}, {{0, 0, -10}, {0, -1, 0}}, {{0, 1, 0}, {0, 0, -10}}, {{0, 0, -10}, {0, 1, 0}}},
};

}  // namespace

bool IsSmdDiscreteKind(int kind)
{
    return kind >= 12 && kind <= 15;
}

DiscretePins DiscretePinPositions(const DiscretePart& part)
{
    DiscretePins out;
    DiscreteKindPins k;
    if (!IsOrientation(part.orientation) || !DiscreteKindTable(part.kind, k))
        return out;
    out.radius = static_cast<int16_t>(k.radius);
    // Kind 21 (vertical trimmer) has its two main pins a quarter turn further.
    const int o = part.orientation;
    const int oTurned = part.kind == 21 ? NextOrientation(o) : o;
    auto add = [&](int pin, int orientation) {
        const PinOffset& off = kDiscreteOffsets[pin][orientation - OrientLeft];
        out.pins.push_back({part.x + off.dx.at(k.a, k.b), part.y + off.dy.at(k.a, k.b)});
    };
    add(0, oTurned);
    add(1, oTurned);
    if (k.thirdPin)
        add(2, o);
    if (part.kind == 11) {
        add(3, oTurned);
        add(4, oTurned);
    }
    return out;
}

std::vector<PinPoint> TwoLeadPinPositions(const TwoLeadPart& part)
{
    const Direction u = AdvanceVector(part.orientation);
    const int d = part.bodyLength + part.leadLength;
    return {{static_cast<double>(part.x), static_cast<double>(part.y)},
            {static_cast<double>(part.x + d * u.dx), static_cast<double>(part.y + d * u.dy)}};
}

bool IsSmdTwoLead(const TwoLeadPart& part)
{
    return part.sizeIndex > 4;
}

}  // namespace pelkor::routing
