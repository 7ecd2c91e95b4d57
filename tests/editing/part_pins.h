// The pins of a stored part, as the footprints and the edit tool's
// collectors place them, in whole board points: where the ends that follow
// the part must lie.
#pragma once

#include <cmath>
#include <vector>

#include "document/board.h"
#include "editing/attached/attached_types.h"
#include "footprints/pin_positions.h"
#include "routing/pin_layout.h"

namespace pelkor::test {

inline Point32 Arrondi(const BoardXY& q) { return {int32_t(std::lround(q.x)), int32_t(std::lround(q.y))}; }

template <class V>
std::vector<Point32> Centres(const V& pins)
{
    std::vector<Point32> v;
    for (const auto& pin : pins) {
        if constexpr (requires { pin.centre; })
            v.push_back(Arrondi(pin.centre));
        else
            v.push_back(Arrondi(pin));
    }
    return v;
}

inline std::vector<Point32> BrochesIc(const IcPart& d)
{
    return Centres(IcPins(d.function, d.orientation, d.pins, d.x, d.y, d.rowSpacing, d.smd, d.face));
}
inline std::vector<Point32> BrochesSubD(const SubDConnector& s) { return Centres(SubDPins(s.orientation, s.pins, s.x, s.y)); }
inline std::vector<Point32> BrochesComp(const TwoLeadPart& c)
{
    return Centres(CompPins(c.orientation, c.bodyLength, c.leadLength, c.sizeIndex, c.x, c.y));
}
inline std::vector<Point32> BrochesCompR(const RadialPart& c)
{
    return Centres(CompRPins(c.orientation, c.leadSpacing, c.x, c.y));
}
// A discrete part's pins are the points where its collectors find ends.
inline std::vector<Point32> BrochesTrans(const DiscretePart& t) { return Centres(routing::CollectorPinPositions(t)); }

}  // namespace pelkor::test
