// The router's pin positions are the footprints' own: for every package kind,
// orientation and size, the positions the router's pad makers test are the
// pad centres the footprints draw.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "footprints/pin_positions.h"
#include "routing/pin_layout.h"

namespace pelkor::routing {
namespace {

using PointSet = std::set<std::pair<double, double>>;

// Both overloads reduce pins to a set of centres, so order and duplicates play no part in the
// comparison.
PointSet Of(const std::vector<PinPoint>& pins)
{
    PointSet s;
    for (const PinPoint& p : pins)
        s.insert({p.x, p.y});
    return s;
}

PointSet Of(const std::vector<PinPad>& pads)
{
    PointSet s;
    for (const PinPad& p : pads)
        s.insert({p.centre.x, p.centre.y});
    return s;
}

TEST(PinAgreement, DilAndSil)
{
    // The DIL cases cover four orientations from 37 to 40, six pin counts, four row spacings and
    // smd 0 or -1: 192 comparisons in all.
    for (int16_t o = 37; o <= 40; ++o)
        for (int16_t pins : {4, 8, 14, 16, 24, 40})
            for (int16_t spacing : {20, 30, 40, 60})
                for (int16_t smd : {0, -1}) {
                    IcPart ic{100, 200, pins, 0, o, spacing, 0, FunctionIc, smd};
                    EXPECT_EQ(Of(DilPinPositions(ic)), Of(DilPins(o, pins, 100, 200, spacing, smd)))
                        << o << " " << pins << " " << spacing << " " << smd;
                }
    // The SIL cases try one to twelve pins in each orientation.
    for (int16_t o = 37; o <= 40; ++o)
        for (int16_t pins = 1; pins <= 12; ++pins) {
            IcPart ic{100, 200, pins, 0, o, 0, 0, FunctionSil};
            EXPECT_EQ(Of(SilPinPositions(ic)), Of(SilPins(o, pins, 100, 200))) << o << " " << pins;
        }
}

TEST(PinAgreement, Plcc)
{
    for (int16_t o = 37; o <= 40; ++o)
        for (int16_t pins : {44, 52, 68, 84}) {
            IcPart ic{300, 300, pins, 0, o, 0};
            EXPECT_EQ(Of(PlccPinPositions(ic)), Of(PlccPins(o, pins, 300, 300))) << o << " " << pins;
        }
}

TEST(PinAgreement, DiscreteParts)
{
    // The LEDs get smaller router pads than their footprint's, and the small
    // surface-mounted cases are tested at grid points beside their pads.
    for (int16_t kind = 0; kind <= 31; ++kind)
        for (int16_t o = 37; o <= 40; ++o) {
            if ((kind >= 7 && kind <= 10) || (kind >= 12 && kind <= 14))
                continue;
            const DiscretePins mine = DiscretePinPositions({50, 60, kind, 0, o});
            const DiscretePads theirs = TransPads(o, 50, 60, kind);
            EXPECT_EQ(Of(mine.pins), Of(theirs.centres)) << kind << " " << o;
            // A part with no pins has no radius worth comparing, so only its empty set is checked.
            if (!mine.pins.empty()) {
                EXPECT_EQ(mine.radius, theirs.size) << kind;
            }
        }
}

TEST(PinAgreement, TwoLeadParts)
{
    for (int16_t o = 37; o <= 40; ++o)
        for (int16_t size = 0; size <= 8; ++size) {
            TwoLeadPart part;
            part.x = 100;
            part.y = 100;
            part.orientation = o;
            part.bodyLength = 40;
            part.leadLength = size > 3 ? 0 : 5;  // as placement writes it
            part.sizeIndex = size;
            // CompPins always gets body length 40 and lead length 5, whatever the size index.
            EXPECT_EQ(Of(TwoLeadPinPositions(part)), Of(CompPins(o, 40, 5, size, 100, 100))) << o << " " << size;
        }
}

TEST(PinLayout, FunctionDecidesBeforeThePinCount)
{
    IcPart ic;
    ic.pins = 48;
    ic.orientation = OrientRight;
    ic.function = FunctionIc;
    // At 48 pins a FunctionIc part counts as PLCC, but a FunctionSil part with the same count does
    // not and gets all 48 pins in one line.
    EXPECT_TRUE(IsPlcc(ic));
    ic.function = FunctionSil;
    EXPECT_FALSE(IsPlcc(ic));
    EXPECT_EQ(LinePinPositions(ic).size(), 48u);
}

}  // namespace
}  // namespace pelkor::routing
