#include "routing/pin_layout.h"

#include <array>
#include <utility>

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

// The pins of a discrete part as its footprint draws them, for orientation
// 39: two side pins at (0, +-a), a front pin at (b, 0) when the kind has
// one; kind 11 has five pins, push buttons four corner pins.
enum class TransLayout { None, Three, Two, Five, Corners };
struct DiscreteKindPins {
    TransLayout layout = TransLayout::None;
    int a = 0;
    int b = 0;
    int radius = 0;
};

DiscreteKindPins DiscreteKindTable(int kind)
{
    using L = TransLayout;
    switch (kind) {
    case 1: case 2: case 23: return {L::Three, 5, 5, 3};
    case 3: case 20: return {L::Three, 10, 10, 4};
    case 4: case 6: case 21: return {L::Three, 10, 0, 4};
    case 22: return {L::Three, 10, 40, 4};
    case 5: return {L::Three, 20, 50, 10};
    case 7: case 8: case 9: case 10: return {L::Two, 5, 0, 4};
    case 11: return {L::Five, 5, -15, 4};
    case 12: case 14: return {L::Three, 4, 6, 2};
    case 13: return {L::Two, 6, 0, 2};
    case 15: return {L::Three, 10, 0, 3};
    default:
        if (kind >= 25 && kind <= 30)
            return {L::Corners, 10, 10, 5};
        return {};
    }
}

// Offset (dx, dy) of orientation 39 turned to orientation o.
PinPoint Turned(int o, double dx, double dy)
{
    const Direction u = AdvanceVector(o);   // image of (1, 0)
    const PinPoint v{-double(u.dy), double(u.dx)};  // image of (0, 1)
    return {dx * u.dx + dy * v.x, dx * u.dy + dy * v.y};
}

}  // namespace

bool IsSmdDiscreteKind(int kind)
{
    return kind >= 12 && kind <= 15;
}

DiscretePins DiscretePinPositions(const DiscretePart& part)
{
    DiscretePins out;
    const DiscreteKindPins k = DiscreteKindTable(part.kind);
    out.radius = static_cast<int16_t>(k.radius);
    auto at = [&](int o, double dx, double dy) {
        const PinPoint d = Turned(o, dx, dy);
        return PinPoint{part.x + d.x, part.y + d.y};
    };
    auto add = [&](int o, double dx, double dy) { out.pins.push_back(at(o, dx, dy)); };
    // Of two pins placed symmetrically, pin 1 (4) is the one further right or down.
    auto addPair = [&](int o, double dx, double dy1, double dy2) {
        PinPoint p = at(o, dx, dy1), q = at(o, dx, dy2);
        if (p.x + p.y < q.x + q.y)
            std::swap(p, q);
        out.pins.push_back(p);
        out.pins.push_back(q);
    };
    if (k.layout == TransLayout::Corners) {  // whatever the orientation
        for (int sx : {-1, 1})
            for (int sy : {1, -1})
                out.pins.push_back({double(part.x + sx * k.a), double(part.y + sy * k.a)});
        return out;
    }
    // A vertical trimmer (kind 21) is laid out a quarter turn further.
    const int o = part.kind == 21 ? NextOrientation(part.orientation) : part.orientation;
    if (k.layout == TransLayout::None || !IsOrientation(o)) {
        out.radius = 0;
        return out;
    }
    addPair(o, 0, k.a, -k.a);
    if (k.layout == TransLayout::Three || k.layout == TransLayout::Five)
        add(o, k.b, 0);
    if (k.layout == TransLayout::Five)
        addPair(o, k.b, 10, -10);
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
