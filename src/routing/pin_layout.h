// The pins of the parts as the router's pad makers and its search for
// surface-mounted pins visit them. The IC positions are the footprints' own
// (footprints/pin_positions.h); discrete parts use the router's own offsets
// on the 5-point grid, which is where connection ends can lie.
#pragma once

#include <cstdint>
#include <vector>

#include "document/board.h"
#include "footprints/pin_positions.h"

namespace pelkor::routing {

using PinPoint = BoardXY;

// ICs with 44 pins or more are PLCC sockets, whatever their function.
inline constexpr int kPinsPlcc = 44;
bool IsPlcc(const IcPart& ic);

// DIL layout: the first row, then the second, each from pin 1 onward.
std::vector<PinPoint> DilPinPositions(const IcPart& ic);
// SIL layout: one row from pin 1.
std::vector<PinPoint> SilPinPositions(const IcPart& ic);
// The pins of an IC that is no PLCC socket, by its function: SIL parts get
// their single row, every other function the DIL layout.
std::vector<PinPoint> LinePinPositions(const IcPart& ic);
// Every pad position of a PLCC socket, in no particular order.
std::vector<PinPoint> PlccPinPositions(const IcPart& ic);
// The side 10 (pins + 4) / 8 that a surface-mounted PLCC writes into its
// row spacing.
double PlccSide(int pins);

// Discrete parts (CodeTrans), with the radius of the pads the pad maker
// lays, in the order it tests them: the two side pins (the one further
// right or down first), then the front pin when the kind has one, then for
// kind 11 its two rear side pins in the same manner; push buttons have their
// four corner pins whatever their orientation. Other kinds have no pins.
struct DiscretePins {
    std::vector<PinPoint> pins;
    int16_t radius = 0;
};
DiscretePins DiscretePinPositions(const DiscretePart& part);
// The seven points at which the attached-connection search of a discrete
// part finds connection ends (the ones the surface-mounted marks use).
std::vector<PinPoint> CollectorPinPositions(const DiscretePart& part);
// Surface-mounted discrete kinds 12 to 15.
bool IsSmdDiscreteKind(int kind);

// The two pins of a two-lead part, as its footprint places them.
std::vector<PinPoint> TwoLeadPinPositions(const TwoLeadPart& part);
// Size indexes above 4 are the surface-mounted sizes.
bool IsSmdTwoLead(const TwoLeadPart& part);

}  // namespace pelkor::routing
