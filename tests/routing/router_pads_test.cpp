/*
 * Tests pin placement and the router's pad handling. The pin layout functions give pin points and
 * pad radii for PLCC, discrete, SIL and DIL parts, for each orientation from 37 to 40. The pad
 * functions act on a Board built with the board_builder helpers. They add pads at the ends of
 * routed connections, mark nets on surface-mounted pins of face 1, copy pads and parts for a
 * two-sided run, and remove records whose face is 2 or 3. Every Board table keeps slot 0 unused,
 * so each count is one above the number of records.
 */
#include "routing/router_pads.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board_builder.h"
#include "routing/pin_layout.h"

namespace pelkor::routing {
namespace {

using namespace test;

// Slot 0 is skipped, as NbPastRondes and NbPastCarrees both count it.
std::vector<RoundPad> RoundPads(const Board& b)
{
    return {b.TabPastRondes.begin() + 1, b.TabPastRondes.begin() + b.NbPastRondes};
}
std::vector<SquarePad> SquarePads(const Board& b)
{
    return {b.TabPastCarrees.begin() + 1, b.TabPastCarrees.begin() + b.NbPastCarrees};
}

TEST(PinLayout, PlccAndDiscreteExamples)
{
    IcPart plcc{300, 300, 44, 0, 37, 60};
    const std::vector<PinPoint> positions = PlccPinPositions(plcc);
    ASSERT_EQ(positions.size(), 44u);  // every pad once
    auto has = [&](PinPoint p) { return std::find(positions.begin(), positions.end(), p) != positions.end(); };
    // The far row's positions next to the anchor's corner (r = 1, k = 0).
    EXPECT_TRUE(has({240, 300}));
    EXPECT_TRUE(has({250, 300}));
    EXPECT_TRUE(has({300, 240}));
    EXPECT_TRUE(has({300, 250}));

    // Kind 2 at orientation 37 puts its side pins at y plus and minus 5 and its front pin 5 to the
    // left, with radius 3, as in the offsets table below.
    const DiscretePins to92 = DiscretePinPositions({50, 50, 2, 0, 37});
    EXPECT_EQ(to92.pins, (std::vector<PinPoint>{{50, 55}, {50, 45}, {45, 50}}));  // pins 1, 2, 3
    EXPECT_EQ(to92.radius, 3);
    // Kind 21 turns its side pins one step further, so at 37 they lie at x plus and minus 10. Its
    // front pin has offset 0 and sits on the centre.
    const DiscretePins trimmer = DiscretePinPositions({50, 50, 21, 0, 37});
    EXPECT_EQ(trimmer.pins, (std::vector<PinPoint>{{60, 50}, {40, 50}, {50, 50}}));
    EXPECT_EQ(trimmer.radius, 4);
    // Kind 7 has no front pin, so only the two side pins remain.
    EXPECT_EQ(DiscretePinPositions({50, 50, 7, 0, 39}).pins.size(), 2u);
    // Kind 11: side pins, front pin, then the rear side pins, each pair
    // right or down first whichever way the part turns.
    EXPECT_EQ(DiscretePinPositions({50, 60, 11, 0, 39}).pins,
              (std::vector<PinPoint>{{50, 65}, {50, 55}, {35, 60}, {35, 70}, {35, 50}}));
    EXPECT_EQ(DiscretePinPositions({50, 60, 11, 0, 37}).pins,
              (std::vector<PinPoint>{{50, 65}, {50, 55}, {65, 60}, {65, 70}, {65, 50}}));
    // At orientation 40 the side pins of kind 7 turn horizontal, at x plus and minus 5.
    EXPECT_EQ(DiscretePinPositions({50, 60, 7, 0, 40}).pins, (std::vector<PinPoint>{{55, 60}, {45, 60}}));
    // Kind 26 is outside the offsets table and gives four corner pins at plus and minus 10 in both
    // directions.
    EXPECT_EQ(DiscretePinPositions({50, 60, 26, 0, 38}).pins,
              (std::vector<PinPoint>{{40, 70}, {40, 50}, {60, 70}, {60, 50}}));

    IcPart sil{100, 100, 4, 0, 38, 0, 0, FunctionSil};
    // A SIL at orientation 38 lays its four pins 10 apart from the anchor towards smaller y.
    EXPECT_EQ(LinePinPositions(sil), (std::vector<PinPoint>{{100, 100}, {100, 90}, {100, 80}, {100, 70}}));
}

// The pad maker's pins of the discrete parts by their offsets a (the two
// side pins), b (the front pin) and radius r, for every orientation.
TEST(PinLayout, DiscretePinsByKindOffsets)
{
    // Each row of the table holds the kinds that share the side offset a, the front offset b,
    // whether a front pin exists, and the pad radius.
    struct Offsets {
        std::vector<int16_t> kinds;
        double a, b;
        bool third;
        int16_t r;
    };
    const Offsets table[] = {
        {{1, 2, 23}, 5, 5, true, 3},  {{3, 20}, 10, 10, true, 4}, {{4, 6}, 10, 0, true, 4},
        {{5}, 20, 50, true, 10},      {{7, 8, 9, 10}, 5, 0, false, 3}, {{11}, 5, -15, true, 4},
        {{12, 13, 14}, 5, 5, true, 2}, {{15}, 10, 0, true, 3},   {{21}, 10, 0, true, 4},
        {{22}, 10, 40, true, 4},
    };
    const double x = 100, y = 200;
    for (const Offsets& o : table)
        for (int16_t kind : o.kinds)
            for (int16_t orientation = 37; orientation <= 40; ++orientation) {
                // Kind 21 turns its side pins one step further.
                const int16_t side = kind == 21 ? int16_t(orientation == 40 ? 37 : orientation + 1) : orientation;
                const bool vertical = side == 37 || side == 39;  // side pins above and below
                std::vector<PinPoint> expected;
                expected.push_back(vertical ? PinPoint{x, y + o.a} : PinPoint{x + o.a, y});
                expected.push_back(vertical ? PinPoint{x, y - o.a} : PinPoint{x - o.a, y});
                // The front pin for orientations 37, 38, 39 and 40 lies left, up, right and down
                // by b. Kind 11 has b of -15, so at 37 its front pin is 15 to the right.
                const PinPoint front[4] = {{x - o.b, y}, {x, y - o.b}, {x + o.b, y}, {x, y + o.b}};
                if (o.third)
                    expected.push_back(front[orientation - 37]);
                // Kind 11 adds two rear pins 10 either side of its front pin, along the same axis
                // as the side pins.
                if (kind == 11) {
                    const PinPoint f = front[orientation - 37];
                    expected.push_back(vertical ? PinPoint{f.x, f.y + 10} : PinPoint{f.x + 10, f.y});
                    expected.push_back(vertical ? PinPoint{f.x, f.y - 10} : PinPoint{f.x - 10, f.y});
                }
                const DiscretePins got = DiscretePinPositions({100, 200, kind, 0, orientation});
                // Points are compared as text so that a failure prints every coordinate. Any
                // fraction is truncated by the int conversion.
                auto str = [](const std::vector<PinPoint>& v) {
                    std::string t;
                    for (const PinPoint& q : v)
                        t += "(" + std::to_string(int(q.x)) + "," + std::to_string(int(q.y)) + ")";
                    return t;
                };
                EXPECT_EQ(str(got.pins), str(expected)) << kind << " " << orientation;
                EXPECT_EQ(got.radius, o.r) << kind;
            }
}

TEST(TracePastAuto, CopiesOfPadsOnTheOtherFace)
{
    Board b;
    AddRoundPad(b, 100, 100, 4, 1);
    AddRoundPad(b, 200, 100, 5, 1);
    AddConnection(b, 100, 100, 200, 100, 1);
    AddConnection(b, 150, 150, 100, 100, 1);  // a second connection on the first pad
    AddConnection(b, 200, 100, 300, 300, 0);  // not routed: no copies
    // Each routed connection end on a pad adds a copy on FaceRouterCopper with the same radius,
    // after the originals. The pad at 100 ends two routed connections and gets two copies, which
    // makes 2 originals plus 3 copies.
    TracePastAutoFace1(b, 1);
    const std::vector<RoundPad> pads = RoundPads(b);
    ASSERT_EQ(pads.size(), 5u);
    EXPECT_EQ(pads[2].x, 100);
    EXPECT_EQ(pads[2].face, FaceRouterCopper);
    EXPECT_EQ(pads[2].radius, 4);
    EXPECT_EQ(pads[3].x, 200);
    EXPECT_EQ(pads[3].radius, 5);
    EXPECT_EQ(pads[4].x, 100);
    EXPECT_EQ(pads[4].face, FaceRouterCopper);
}

TEST(TracePastAuto, DilPinsGetTwoSquarePads)
{
    // In both through-hole (0) and surface-mounted (-1) form, one connection end on a DIL pin
    // gives two square pads, the copper one first and then the component one. The half side is 3
    // for through-hole and 2 for surface-mounted.
    for (int16_t smd : {0, -1}) {
        Board b;
        AddIc(b, 200, 100, 8, 39, 30, 1, smd);
        const int32_t x = smd == -1 ? 210 : 220;
        AddConnection(b, 50, 50, x, 70, 1);
        TracePastAutoFace1(b, 1);
        const std::vector<SquarePad> pads = SquarePads(b);
        ASSERT_EQ(pads.size(), 2u) << smd;
        EXPECT_EQ(pads[0].x, x);
        EXPECT_EQ(pads[0].y, 70);
        EXPECT_EQ(pads[0].halfSide, smd == -1 ? 2 : 3);
        EXPECT_EQ(pads[0].face, FaceRouterCopper);
        EXPECT_EQ(pads[1].face, FaceRouterComponent);
    }
    // Every pin of an 8-pin DIL on face 1 ends a routed connection: 16 pads.
    Board b;
    AddIc(b, 200, 100, 8, 39, 30, 1);
    IcPart ic{200, 100, 8, 1, 39, 30};
    const std::vector<PinPoint> pins = DilPinPositions(ic);
    // Pins are paired so that each of the 8 pins ends exactly one routed connection. With two pads
    // per end this gives 16 square pads.
    for (size_t k = 0; k + 1 < pins.size(); k += 2)
        AddConnection(b, int(pins[k].x), int(pins[k].y), int(pins[k + 1].x), int(pins[k + 1].y), 1);
    TracePastAutoFace1(b, 1);
    EXPECT_EQ(b.NbPastCarrees - 1, 16);
}

TEST(TracePastAuto, PlccDiscreteAndComponentSideFaces)
{
    Board b;
    AddIc(b, 300, 300, 44, 37, 60, 0);
    AddDiscrete(b, 50, 50, 2, 37, 0);
    AddDiscrete(b, 400, 50, 7, 39, 0);  // LED: no pad at its position
    AddConnection(b, 250, 300, 45, 50, 2);
    AddConnection(b, 400, 50, 400, 55, 2);
    // Connections in state 2 get pads on FaceRouterComponent. The TO92 pad at (45,50) is its front
    // pin for orientation 37, and the LED end at (400,55) is one of its side pins.
    TracePastAutoFace2(b, 0);
    const std::vector<RoundPad> pads = RoundPads(b);
    ASSERT_EQ(pads.size(), 3u);
    // Discrete parts come before ICs.
    EXPECT_EQ(pads[0].x, 45);
    EXPECT_EQ(pads[0].radius, 3);
    EXPECT_EQ(pads[0].face, FaceRouterComponent);
    EXPECT_EQ(pads[1].x, 250);
    EXPECT_EQ(pads[1].radius, 3);
    EXPECT_EQ(pads[2].y, 55);
}

// Only ends on a surface-mounted pin of a face-1 part set net to 1. Ends on through-hole, face-0
// and PLCC parts stay at 0.
TEST(ChercheNetCMSFace2, MarksRowsOnSurfaceMountedPinsOfTheComponentSide)
{
    Board b;
    AddIc(b, 100, 100, 8, 39, 20, 1, -1);       // SMD on face 1: marks
    AddIc(b, 300, 100, 8, 39, 30, 1, 0);        // through-hole: no
    AddIc(b, 500, 100, 8, 39, 20, 0, -1);       // SMD on face 0: no
    AddIc(b, 700, 100, 44, 39, 0, 1, -1);       // SMD PLCC: no mark, side written
    AddDiscrete(b, 100, 300, 12, 39, 1);        // SMD discrete on face 1
    TwoLeadPart smd;                            // 1206 on face 1 (its pads say so)
    smd.x = 100;
    smd.y = 500;
    smd.bodyLength = 12;
    smd.orientation = 39;
    smd.sizeIndex = 6;
    // The record is appended straight to TabComp, without the discrete helper, so only the two
    // face-1 square pads at its leads put it on face 1.
    AppendRecord(b.TabComp, b.NbComp, smd);
    AddSquarePad(b, 100, 500, 1, 1);
    AddSquarePad(b, 112, 500, 1, 1);
    const int r1 = AddConnection(b, 0, 0, 105, 100);
    const int r2 = AddConnection(b, 310, 100, 0, 0);
    const int r3 = AddConnection(b, 505, 100, 0, 0);
    const int r4 = AddConnection(b, 700, 100, 0, 0);
    const int r5 = AddConnection(b, 100, 295, 0, 0);  // a grid point of its pin
    const int r6 = AddConnection(b, 0, 0, 112, 500);
    ChercheNetCMSFace2(b);
    EXPECT_EQ(b.TabLiaisons[r1].net, 1);
    EXPECT_EQ(b.TabLiaisons[r2].net, 0);
    EXPECT_EQ(b.TabLiaisons[r3].net, 0);
    EXPECT_EQ(b.TabLiaisons[r4].net, 0);
    EXPECT_EQ(b.TabLiaisons[r5].net, 1);
    EXPECT_EQ(b.TabLiaisons[r6].net, 1);
    EXPECT_EQ(b.TabDip[4].rowSpacing, 60);
}

TEST(PastillesDeuxFaces, CopiesWhatHasNoComponentSideCounterpart)
{
    Board b;
    AddRoundPad(b, 10, 10, 4, 0);
    AddRoundPad(b, 10, 10, 4, 1);  // covers the first
    AddRoundPad(b, 50, 10, 4, 0);  // alone: copy face 3
    AddRoundPad(b, 50, 10, 6, 0);  // same place: covered by that copy
    AddSquarePad(b, 80, 10, 3, 2);
    AddDiscrete(b, 100, 100, 2, 37, 0);
    AddIc(b, 200, 200, 8, 39, 30, 0, -1, FunctionSil);
    // A round pad that already has a face-1 pad at the same place is not copied. The 6-radius pad
    // at (50,10) is covered by the copy of the 4-radius one, so only one round copy is added. The
    // square pad, the discrete part and the SIL are copied with their kind, function and smd flag
    // kept.
    PastillesDeuxFaces(b);
    const std::vector<RoundPad> pads = RoundPads(b);
    ASSERT_EQ(pads.size(), 5u);
    EXPECT_EQ(pads[4].x, 50);
    EXPECT_EQ(pads[4].face, FaceRouterComponent);
    ASSERT_EQ(b.NbPastCarrees - 1, 2);
    EXPECT_EQ(b.TabPastCarrees[2].face, FaceRouterComponent);
    ASSERT_EQ(b.NbTrans - 1, 2);
    EXPECT_EQ(b.TabTrans[2].face, FaceRouterCopper);
    EXPECT_EQ(b.TabTrans[2].kind, 2);
    ASSERT_EQ(b.NbDip - 1, 2);
    EXPECT_EQ(b.TabDip[2].face, FaceRouterCopper);
    EXPECT_EQ(b.TabDip[2].function, FunctionSil);
    EXPECT_EQ(b.TabDip[2].smd, -1);
}

TEST(EffaceElementsAuto, RemovesRouterMadeElementsOnly)
{
    Board b;
    AddRoundPad(b, 10, 10, 4, 0);
    AddRoundPad(b, 10, 10, 4, 2);
    AddSquarePad(b, 20, 10, 3, 3);
    AddDiscrete(b, 30, 30, 2, 37, 1);
    AddDiscrete(b, 30, 30, 2, 37, 2);
    AddIc(b, 100, 100, 8, 39, 30, 3);
    // Records on faces 2 and 3 are removed and records on faces 0 and 1 stay. That leaves one
    // round pad, no square pad, one discrete part and no IC.
    EffaceElementsAuto(b);
    EXPECT_EQ(b.NbPastRondes, 2);
    EXPECT_EQ(b.NbPastCarrees, 1);
    EXPECT_EQ(b.NbTrans, 2);
    EXPECT_EQ(b.NbDip, 1);
}

}  // namespace
}  // namespace pelkor::routing
