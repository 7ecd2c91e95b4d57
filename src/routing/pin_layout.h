// Pin positions of the parts, in board points, as the router's pad makers
// and its search for surface-mounted pins need them: DIL, SIL and PLCC
// layouts of an IC, the pins of a discrete part and of a two-lead part.
#pragma once

#include <cstdint>
#include <vector>

#include "document/board.h"

namespace pelkor::routing {

struct PinPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PinPoint&) const = default;
};

// Unit vectors of an orientation code (37 left, 38 up, 39 right, 40 down).
struct Direction {
    int dx = 0;
    int dy = 0;
};
bool IsOrientation(int orientation);
// Advance along the pin line: (-1,0), (0,-1), (1,0), (0,1); (0,0) for any other code.
Direction AdvanceVector(int orientation);
// 37 -> 38 -> 39 -> 40 -> 37; other codes unchanged.
int NextOrientation(int orientation);

// ICs with 44 pins or more are PLCC sockets.
inline constexpr int kPinsPlcc = 44;
bool IsPlcc(const IcPart& ic);

// DIL layout: rows r = 0 then 1, k = 0 .. pins/2 - 1 in each; pitch 5 for a
// surface-mounted IC, else 10; the second row lies the row spacing away.
std::vector<PinPoint> DilPinPositions(const IcPart& ic);
// SIL layout: pins 0 .. pins-1 at a pitch of 10 along the orientation.
std::vector<PinPoint> SilPinPositions(const IcPart& ic);
// The pins of a DIL-layout IC by its function: SIL parts get their single
// row, every other function the DIL layout.
std::vector<PinPoint> LinePinPositions(const IcPart& ic);

// PLCC layout: for r = 0, 1 and k = 0 .. (pins+4)/8 - 1 a group of four
// positions, side S = 10 * (pins + 4) / 8.
struct PlccGroup {
    PinPoint p[4];
};
double PlccSide(int pins);
std::vector<PlccGroup> PlccPinGroups(const IcPart& ic);

// Discrete parts (CodeTrans), at the pad centres and with the pad radius of
// their footprints: the two side pins, then the front pin when the kind has
// one, then for kind 11 its two other pins; push buttons have four corner
// pins whatever their orientation. Kinds without a package have no pins.
struct DiscretePins {
    std::vector<PinPoint> pins;
    int16_t radius = 0;
};
DiscretePins DiscretePinPositions(const DiscretePart& part);
// Surface-mounted discrete kinds 12 to 15.
bool IsSmdDiscreteKind(int kind);

// The two pins of a two-lead part: its position and the point body length +
// lead length further along its orientation.
std::vector<PinPoint> TwoLeadPinPositions(const TwoLeadPart& part);
// Size indexes above 4 are the surface-mounted sizes.
bool IsSmdTwoLead(const TwoLeadPart& part);

// True when the pin lies exactly on the board point.
inline bool OnPoint(const PinPoint& p, int32_t x, int32_t y)
{
    return p.x == static_cast<double>(x) && p.y == static_cast<double>(y);
}

}  // namespace pelkor::routing
