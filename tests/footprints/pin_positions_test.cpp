/*
 * Checks the pure position functions: the orientation helpers, the DIL, SIL, PLCC and sub-D pin
 * lists, the discrete TransPads layouts, the choice of IC footprint, the bounds on pin counts and
 * the lead spacing of two-lead parts. Each list holds PinPad entries, with a number, a centre and
 * a row. TurnOffset with QuarterTurns maps an offset drawn at orientation 39 onto the other three
 * orientations. The DIL test shows that every DIL layout is the layout at 39 turned about its
 * anchor. Orientations outside 37 to 40 give empty lists or an invalid frame.
 */
#include "footprints/pin_positions.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace pelkor {
namespace {

using test::At;

// Pin number -> centre, for packages that number every pad once.
std::map<int, BoardXY> ByNumber(const std::vector<PinPad>& pins)
{
    std::map<int, BoardXY> m;
    for (const auto& p : pins) {
        // emplace keeps the first centre and returns false for a repeated number, so a repeated
        // number fails the test instead of being hidden.
        EXPECT_TRUE(m.emplace(p.number, p.centre).second) << "pin " << p.number << " twice";
    }
    return m;
}

TEST(Orientation, TurnRuleAndCycle)
{
    // Orientation 39 leaves the offset as it is. 40 maps (x, y) to (-y, x), 37 negates both, and
    // 38 maps to (y, -x): one, two and three quarter turns. The frame call adds TurnOffset(40) of
    // (10, 0), which is (0, 10), to (100, 200).
    EXPECT_EQ(TurnOffset(QuarterTurns(39), 3, 5), At(3, 5));
    EXPECT_EQ(TurnOffset(QuarterTurns(40), 3, 5), At(-5, 3));
    EXPECT_EQ(TurnOffset(QuarterTurns(37), 3, 5), At(-3, -5));
    EXPECT_EQ(TurnOffset(QuarterTurns(38), 3, 5), At(5, -3));
    EXPECT_EQ(QuarterTurns(36), -1);
    EXPECT_EQ(QuarterTurns(41), -1);
    EXPECT_EQ(NextOrientationClockwise(37), 38);
    EXPECT_EQ(NextOrientationClockwise(40), 37);
    EXPECT_EQ(NextOrientationClockwise(0), 0);
    EXPECT_FALSE(OrientedFrame(0, 1, 2).valid());
    EXPECT_EQ(OrientedFrame(40, 100, 200)(10, 0), At(100, 210));
}

TEST(DilPins, EightPinsAtRightWithRowSpacing30)
{
    // Four pins per row at pitch 10 along x. The second row is 30 lower and is numbered back from
    // 8, so pin 5 faces pin 4.
    const auto pins = ByNumber(DilPins(39, 8, 100, 200, 30, 0, 1));
    ASSERT_EQ(pins.size(), 8u);
    const std::map<int, BoardXY> expected = {
        {1, At(100, 200)}, {2, At(110, 200)}, {3, At(120, 200)}, {4, At(130, 200)},
        {8, At(100, 170)}, {7, At(110, 170)}, {6, At(120, 170)}, {5, At(130, 170)}};
    EXPECT_EQ(pins, expected);
}

TEST(DilPins, TurnedDownPinOneTopLeftSecondRowToTheRight)
{
    const auto pins = ByNumber(DilPins(40, 8, 100, 200, 30, 0, 1));
    for (int k = 0; k < 4; ++k) {
        // At orientation 40 both rows run along +y, and the second row lies at x + 30.
        EXPECT_EQ(pins.at(1 + k), At(100, 200 + 10 * k));
        EXPECT_EQ(pins.at(8 - k), At(130, 200 + 10 * k));
    }
}

TEST(DilPins, EveryOrientationIsTheTurnOfOrientation39)
{
    const auto base = DilPins(39, 14, 0, 0, 30, 0, 1);
    for (int R : {40, 37, 38}) {
        const auto turned = DilPins(R, 14, 50, -20, 30, 0, 1);
        ASSERT_EQ(turned.size(), base.size());
        // Pads are compared by index, so the order of the list is kept as well as the positions.
        for (std::size_t k = 0; k < base.size(); ++k) {
            const BoardXY t = TurnOffset(QuarterTurns(R), base[k].centre.x, base[k].centre.y);
            EXPECT_EQ(turned[k].centre, At(50 + t.x, -20 + t.y)) << "R " << R << " pad " << k;
            EXPECT_EQ(turned[k].number, base[k].number);
        }
    }
}

TEST(DilPins, SurfaceMountedPitchAndMirrorOnCopperFace)
{
    struct Case {
        int DC, Fa;
        std::vector<int> firstRow; // numbers along row 1
    } cases[] = {
        {0, 0, {1, 2, 3, 4}},  // through-hole: normal on both faces
        {0, 1, {1, 2, 3, 4}},
        {-1, 1, {1, 2, 3, 4}}, // SMD on the component face: normal
        {-1, 0, {8, 7, 6, 5}}, // SMD on the copper face: rows swap
    };
    for (const auto& c : cases) {
        const auto pins = DilPins(39, 8, 0, 0, 30, c.DC, c.Fa);
        ASSERT_EQ(pins.size(), 8u);
        // DC of -1 halves the pitch to 5. Only the combination DC -1 with Fa 0 swaps the numbers
        // between the rows, while the row positions stay the same.
        const double pitch = c.DC == -1 ? 5 : 10;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(pins[i].number, c.firstRow[i]) << "DC " << c.DC << " Fa " << c.Fa;
            EXPECT_EQ(pins[i].centre, At(pitch * i, 0));
            EXPECT_EQ(pins[4 + i].centre, At(pitch * i, -30));
        }
    }
}

TEST(DilPins, OddAndDegenerateCounts)
{
    const auto odd = DilPins(39, 7, 0, 0, 30, 0, 1);
    std::vector<int> numbers;
    for (const auto& p : odd)
        numbers.push_back(p.number);
    // Seven pins give three per row. The numbers run 1 to 3 and 7 down to 5, and no pad is
    // numbered 4.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 7, 6, 5}));
    EXPECT_TRUE(DilPins(39, 1, 0, 0, 30, 0, 1).empty());
    EXPECT_TRUE(DilPins(39, 0, 0, 0, 30, 0, 1).empty());
    EXPECT_TRUE(DilPins(39, -8, 0, 0, 30, 0, 1).empty());
    EXPECT_TRUE(DilPins(41, 8, 0, 0, 30, 0, 1).empty());
}

TEST(SilPins, OneRowAtPitchTenInEveryOrientation)
{
    const auto down = SilPins(40, 4, 10, 20);
    ASSERT_EQ(down.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(down[i].centre, At(10, 20 + 10 * i));
        EXPECT_EQ(down[i].number, i + 1);
    }
    // At orientation 37 the single row runs toward -x, and at 38 toward -y. The third pin is 20
    // from the anchor in both cases.
    EXPECT_EQ(SilPins(37, 3, 0, 0).back().centre, At(-20, 0));
    EXPECT_EQ(SilPins(38, 3, 0, 0).back().centre, At(0, -20));
    EXPECT_TRUE(SilPins(0, 3, 0, 0).empty());
}

TEST(PlccPins, FortyFourPinsAtRight)
{
    const auto list = PlccPins(39, 44, 100, 100);
    ASSERT_EQ(list.size(), 44u);
    const auto pins = ByNumber(list);
    for (int k = 1; k <= 44; ++k)
        EXPECT_EQ(pins.count(k), 1u) << k;
    EXPECT_EQ(pins.at(1), At(100, 130));
    EXPECT_EQ(pins.at(2), At(90, 130));
    // Pin 38 sits on the anchor, and pin 1 lies 30 below it on the inner column.
    EXPECT_EQ(pins.at(38), At(100, 100)); // the anchor

    // Down the left side, alternating inner and outer rows.
    const int left[] = {40, 41, 42, 43, 44, 1, 2, 3, 4, 5, 6};
    for (int k = 0; k < 11; ++k) {
        const BoardXY p = pins.at(left[k]);
        // (k + 1) / 2 moves y down by 10 after each pair. The x alternates between the outer
        // column at 90 and the inner column at 100. For example, k = 1 is pin 41 at (100, 110).
        EXPECT_EQ(p.y, 100 + 10 * ((k + 1) / 2)) << left[k];
        EXPECT_EQ(p.x, k % 2 == 0 ? 90 : 100) << left[k];
    }
    // Bottom 7..17 left to right, right side 18..28 upward, top 29..39 right to left.
    for (int k = 0; k < 11; ++k) {
        const int step = 10 * ((k + 1) / 2);
        EXPECT_EQ(pins.at(7 + k).x, 100 + step);
        EXPECT_EQ(pins.at(7 + k).y, k % 2 == 0 ? 160 : 150);
        EXPECT_EQ(pins.at(18 + k).y, 150 - step);
        EXPECT_EQ(pins.at(18 + k).x, k % 2 == 0 ? 160 : 150);
        EXPECT_EQ(pins.at(29 + k).x, 150 - step);
        EXPECT_EQ(pins.at(29 + k).y, k % 2 == 0 ? 90 : 100);
    }
    // Every pad lies on one of the pad columns or rows.
    auto onRing = [](double v) { return v == 90 || v == 100 || v == 150 || v == 160; };
    for (const auto& p : list)
        EXPECT_TRUE(onRing(p.centre.x) || onRing(p.centre.y)) << p.number;
}

TEST(PlccPins, PinOneInEveryOrientation)
{
    // Pin 1 lies at offset (0, 30) at orientation 39. Turning it gives (-30, 0) at 40, (0, -30) at
    // 37 and (30, 0) at 38.
    EXPECT_EQ(ByNumber(PlccPins(40, 44, 100, 100)).at(1), At(70, 100));
    EXPECT_EQ(ByNumber(PlccPins(37, 44, 100, 100)).at(1), At(100, 70));
    EXPECT_EQ(ByNumber(PlccPins(38, 44, 100, 100)).at(1), At(130, 100));
    EXPECT_TRUE(PlccPins(36, 44, 100, 100).empty());
}

TEST(PlccPins, FiftyTwoPinsPinOneOnOuterRow)
{
    const auto pins = ByNumber(PlccPins(39, 52, 0, 0));
    ASSERT_EQ(pins.size(), 52u);
    EXPECT_EQ(pins.at(1), At(-10, 30));
    EXPECT_EQ(pins.at(2), At(0, 40));
    EXPECT_EQ(pins.at(45), At(0, 0));
    // With 52 pins the anchor is pin 45 and pin 1 moves to the outer row at (-10, 30).
    EXPECT_EQ(PlccSquareSide(52), 70);
}

TEST(PlccPins, CountsOffTheSeriesBecomeTheSocketBelow)
{
    for (int M : {45, 47, 51}) {
        const auto list = PlccPins(39, M, 0, 0);
        EXPECT_EQ(list.size(), 44u) << M;
        // Counts between sizes in the series give exactly the 44-pin layout, numbers and centres
        // alike. Counts below the series, or negative ones, give nothing.
        EXPECT_EQ(ByNumber(list), ByNumber(PlccPins(39, 44, 0, 0))) << M;
    }
    EXPECT_EQ(PlccPins(39, 84, 0, 0).size(), 84u);
    EXPECT_EQ(PlccSquareSide(84), 110);
    EXPECT_TRUE(PlccPins(39, 11, 0, 0).empty());
    EXPECT_TRUE(PlccPins(39, -44, 0, 0).empty());
}

TEST(SubDPins, NinePinsAtRight)
{
    const auto pins = SubDPins(39, 9, 100, 100);
    ASSERT_EQ(pins.size(), 9u);
    const std::vector<PinPad> expected = {
        {5, At(100, 100), 0, 0}, {4, At(111, 100), 0, 0}, {3, At(122, 100), 0, 0},
        {2, At(133, 100), 0, 0}, {1, At(144, 100), 0, 0}, {9, At(105, 110), 1, 0},
        {8, At(116, 110), 1, 0}, {7, At(127, 110), 1, 0}, {6, At(138, 110), 1, 0}};
    // Row 0 holds five pins at pitch 11, numbered 5 down to 1. Row 1 holds four pins, starting at
    // (5, 10) and numbered 9 down to 6.
    EXPECT_EQ(pins, expected);
}

TEST(SubDPins, TwentyFivePinsUpAndFifteenPinRows)
{
    const auto pins = SubDPins(38, 25, 0, 0);
    ASSERT_EQ(pins.size(), 25u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(pins[i].number, 13 - i);
        // Orientation 38 turns the rows to run toward -y. Row 1 sits at x 10 and is shifted 5
        // along the row.
        EXPECT_EQ(pins[i].centre, At(0, -11 * i));
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(pins[13 + i].number, 25 - i);
        EXPECT_EQ(pins[13 + i].centre, At(10, -11 * i - 5));
    }
    const auto fifteen = SubDPins(39, 15, 0, 0);
    // A 15-pin part splits into rows of 8 and 7, and every number appears exactly once.
    EXPECT_EQ(std::count_if(fifteen.begin(), fifteen.end(), [](auto& p) { return p.row == 0; }), 8);
    EXPECT_EQ(std::count_if(fifteen.begin(), fifteen.end(), [](auto& p) { return p.row == 1; }), 7);
    EXPECT_EQ(ByNumber(fifteen).size(), 15u);
}

TEST(TransPads, LayoutsPerKindAtRight)
{
    struct Case {
        int kind;
        PadShape shape;
        double size, hole;
        std::vector<BoardXY> centres;
    } cases[] = {
        {1, PadShape::Round, 3, 1, {At(5, 0), At(0, 5), At(0, -5)}},      // TO18
        {4, PadShape::Round, 4, 1, {At(0, 0), At(0, 10), At(0, -10)}},    // TO220: in a line
        {5, PadShape::Round, 10, 2, {At(50, 0), At(0, 20), At(0, -20)}},  // TO3
        {22, PadShape::Round, 4, 1, {At(40, 0), At(0, 10), At(0, -10)}},  // ceramic trimmer
        {7, PadShape::Round, 4, 1, {At(0, 5), At(0, -5)}},                // LED
        {12, PadShape::Square, 2, 0, {At(6, 0), At(0, 4), At(0, -4)}},    // SOT23
        {13, PadShape::Square, 2, 0, {At(0, 6), At(0, -6)}},              // LED 1206
        {15, PadShape::Square, 3, 0, {At(0, 0), At(0, 10), At(0, -10)}},  // KTE
        {21, PadShape::Round, 4, 1, {At(0, 0), At(-10, 0), At(10, 0)}},   // drawn as 40
        {16, PadShape::None, 0, 0, {}},
        {19, PadShape::None, 0, 0, {}},
        {24, PadShape::None, 0, 0, {}},
        {0, PadShape::None, 0, 0, {}},
    };
    for (const auto& c : cases) {
        // Every layout is taken at orientation 39 on the origin, so the centres are the
        // untransformed offsets.
        const DiscretePads p = TransPads(39, 0, 0, c.kind);
        EXPECT_EQ(p.shape, c.shape) << c.kind;
        EXPECT_EQ(p.size, c.size) << c.kind;
        EXPECT_EQ(p.holeRadius, c.hole) << c.kind;
        EXPECT_EQ(p.centres, c.centres) << c.kind;
    }
}

TEST(TransPads, FivePinTo220InEveryOrientation)
{
    const std::map<int, std::vector<BoardXY>> expected = {
        {37, {At(15, 10), At(0, 5), At(15, 0), At(0, -5), At(15, -10)}},
        {38, {At(-10, 15), At(-5, 0), At(0, 15), At(5, 0), At(10, 15)}},
        {39, {At(-15, -10), At(0, -5), At(-15, 0), At(0, 5), At(-15, 10)}},
        {40, {At(10, -15), At(5, 0), At(0, -15), At(-5, 0), At(-10, -15)}},
    };
    for (const auto& [R, centres] : expected)
        EXPECT_EQ(TransPads(R, 0, 0, 11).centres, centres) << R;
}

TEST(TransPads, OrientationRulesOfTrimmersButtonsAndLed1206)
{
    // Stored 40, drawn as 37: the front pad on the anchor, the side pads at y -+ 10.
    EXPECT_EQ(TransPads(40, 0, 0, 21).centres, (std::vector{At(0, 0), At(0, -10), At(0, 10)}));
    const std::vector corners = {At(-10, 10), At(-10, -10), At(10, 10), At(10, -10)};
    // Kind 27 gives the same four corners for every R, including 0 and 99, which other kinds
    // reject.
    for (int R : {37, 38, 39, 40, 0, 99})
        EXPECT_EQ(TransPads(R, 0, 0, 27).centres, corners) << R;
    // Kind 13 at 37 negates the offsets of orientation 39, and 38 maps (0, 6) to (6, 0).
    EXPECT_EQ(TransPads(37, 0, 0, 13).centres, (std::vector{At(0, -6), At(0, 6)}));
    EXPECT_EQ(TransPads(38, 0, 0, 13).centres, (std::vector{At(6, 0), At(-6, 0)}));
    EXPECT_TRUE(TransPads(41, 0, 0, 1).centres.empty());
}

TEST(IcFootprints, TheFunctionDecidesBeforeThePinCount)
{
    // Function 2 always gives SIL. Functions 0 and 1 give PLCC at 44 or 52 pins, but function 0
    // gives DIL at 43. Function 1 gives a DIP switch at 16 pins, and an unknown function gives
    // DIL.
    EXPECT_EQ(FootprintOfIc(2, 45), IcFootprint::Sil);   // a long SIL part stays a SIL part
    EXPECT_EQ(FootprintOfIc(2, 8), IcFootprint::Sil);
    EXPECT_EQ(FootprintOfIc(0, 44), IcFootprint::Plcc);
    EXPECT_EQ(FootprintOfIc(1, 52), IcFootprint::Plcc);
    EXPECT_EQ(FootprintOfIc(1, 16), IcFootprint::DipSwitch);
    EXPECT_EQ(FootprintOfIc(0, 43), IcFootprint::Dil);
    EXPECT_EQ(FootprintOfIc(7, 8), IcFootprint::Dil);   // an unknown function from a file

    const auto sil = IcPins(2, 39, 45, 0, 0, 30, 0, 1);
    ASSERT_EQ(sil.size(), 45u);
    // A 45-pin SIL part at pitch 10 ends at 44 × 10 = 440.
    EXPECT_EQ(sil.back().centre, At(440, 0));
    EXPECT_EQ(IcPins(0, 39, 44, 0, 0, 60, 0, 1).size(), 44u);
    EXPECT_EQ(IcPins(1, 39, 8, 0, 0, 30, 0, 1), DilPins(39, 8, 0, 0, 30, 0, 1));
}

TEST(PinCounts, OutOfRangeCountsStayBounded)
{
    // Huge counts are first cut to 32767, so a row holds (32767 + 4) / 8 PLCC positions or 32767 /
    // 2 DIL pins. The most negative SIL count gives an empty list.
    EXPECT_EQ(PlccPositionsPerRow(2147483647), (32767 + 4) / 8);
    EXPECT_EQ(DilPinsPerRow(2147483647), 16383);
    EXPECT_TRUE(SilPins(39, -2147483647 - 1, 0, 0).empty());
}

TEST(CompPins, LeadSpacingBySizeIndex)
{
    // Resistor with the defaults: pins 45 apart.
    EXPECT_EQ(CompPins(39, 40, 5, 0, 100, 200), (std::vector{At(100, 200), At(145, 200)}));
    // Radial electrolytic and SMD: pin 2 at the body length.
    EXPECT_EQ(CompPins(40, 20, 0, 4, 0, 0), (std::vector{At(0, 0), At(0, 20)}));
    // At orientation 38 the offset (12, 0) turns to (0, -12), so pin 2 lands at y 38.
    EXPECT_EQ(CompPins(38, 12, 0, 6, 50, 50), (std::vector{At(50, 50), At(50, 38)}));
    EXPECT_EQ(CompRPins(37, 20, 0, 0), (std::vector{At(0, 0), At(-20, 0)}));
    // Orientation 0 gives no pins.
    EXPECT_TRUE(CompPins(0, 40, 5, 0, 0, 0).empty());
}

} // namespace
} // namespace pelkor
