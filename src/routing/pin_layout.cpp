#include "routing/pin_layout.h"

#include <array>
#include <utility>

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
    return ic.pins >= kPinsPlcc;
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

DiscretePins DiscretePinPositions(const DiscretePart& part)
{
    const DiscretePads pads = TransPads(part.orientation, part.x, part.y, part.kind);
    DiscretePins out;
    out.pins = InPadMakerOrder(pads.centres);
    if (!out.pins.empty())
        out.radius = static_cast<int16_t>(pads.size);
    return out;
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
