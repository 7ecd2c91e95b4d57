/*
 * Checks how discrete parts are drawn on a RecordingSurface: copper pads with TracePastTrans,
 * drill holes with TraceTrousTrans and pin letters with TraceTransBroches. The recorded operations
 * are reduced by the support helpers and compared with the TransPads layouts, placed at the
 * anchor. Pads are drawn in the caller's colour and leave the caller's fill settings unchanged.
 * Holes are drawn in white, and letters are checked for their text, start point, escapement and
 * shared height. Only orientations 37 to 40 draw anything, apart from kind 25, which ignores the
 * orientation.
 */
#include "footprints/footprints.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace pelkor {
namespace {

using namespace test;

constexpr VbColor kRed = 0x0000FF;

// ---- pads and holes ----------------------------------------------------------------------

TEST(DiscretePads, RoundPadsWithMarginAndTheCallersFill)
{
    RecordingSurface s;
    s.setFillStyle(kFillSolid);
    s.setFillColor(kRed);
    // Kind 1 has round pads of size 3 at (5, 0), (0, 5) and (0, -5). The last argument adds 2, so
    // each circle has radius 3 + 2 = 5, centred on those offsets from (100, 100).
    TracePastTrans(s, 39, 100, 100, kRed, 2, 1); // TO18, ground-plane margin
    EXPECT_EQ(Circles(s), (std::vector<Circ>{{105, 100, 5}, {100, 105, 5}, {100, 95, 5}}));
    EXPECT_TRUE(AllIn(ShapeColours(s), kRed));
    // The caller's solid fill and colour are still set afterwards, so the pad tracer leaves these
    // settings as it found them.
    EXPECT_EQ(s.fillStyle(), kFillSolid);
    EXPECT_EQ(s.fillColor(), kRed);
}

TEST(DiscretePads, SquarePadsAreFilledBoxes)
{
    RecordingSurface s;
    // Kind 12 pads are size 2, and the margin of 2 makes the half side 4. The pad centred at (6,
    // 0) gives the box (2, -4)-(10, 4).
    TracePastTrans(s, 39, 0, 0, kRed, 2, 12); // SOT23 with margin: half side 4
    EXPECT_EQ(FilledBoxes(s), (std::vector{R(2, -4, 10, 4), R(-4, 0, 4, 8), R(-4, -8, 4, 0)}));
    RecordingSurface led;
    // At orientation 40 the kind 13 centres (0, 6) and (0, -6) turn to (-6, 0) and (6, 0). Size 2
    // with no margin gives a half side of 2, so the first box is (-8, -2)-(-4, 2).
    TracePastTrans(led, 40, 0, 0, kRed, 0, 13); // LED 1206: two squares at (x -+ 6, y)
    EXPECT_EQ(FilledBoxes(led), (std::vector{R(-8, -2, -4, 2), R(4, -2, 8, 2)}));
}

TEST(DiscretePads, PushButtonsIgnoreTheOrientationOthersNeedOne)
{
    // Orientation 0 is in the list to show that kind 25 draws the same four corner pads without
    // looking at the orientation at all.
    for (int R : {37, 38, 39, 40, 0}) {
        RecordingSurface s;
        TracePastTrans(s, R, 0, 0, kRed, 0, 25);
        EXPECT_EQ(Circles(s), (std::vector<Circ>{{-10, 10, 5}, {-10, -10, 5}, {10, 10, 5}, {10, -10, 5}}));
    }
    // Orientation 41 lies just past the valid range, so none of these kinds records any pad or
    // hole.
    for (int kind : {1, 5, 7, 11, 12, 21}) {
        RecordingSurface s;
        TracePastTrans(s, 41, 0, 0, kRed, 0, kind);
        TraceTrousTrans(s, 41, 0, 0, kind);
        EXPECT_TRUE(s.ops().empty()) << kind;
    }
}

TEST(DiscretePads, KindsWithoutAPackageDrawNoCopper)
{
    // These kinds have PadShape::None in TransPads, so nothing is recorded, even with a margin. A
    // negative kind behaves the same way.
    for (int kind : {0, 16, 19, 24, 31, -3}) {
        RecordingSurface s;
        TracePastTrans(s, 39, 0, 0, kRed, 2, kind);
        TraceTrousTrans(s, 39, 0, 0, kind);
        EXPECT_TRUE(s.ops().empty()) << kind;
    }
}

TEST(DiscreteHoles, RadiusByKindNeverGrowingSurfaceMountedNone)
{
    struct Case {
        int kind;
        std::vector<Circ> holes;
    } cases[] = {
        {5, {{50, 0, 2}, {0, 20, 2}, {0, -20, 2}}},             // TO3: radius 2
        {7, {{0, 5, 1}, {0, -5, 1}}},                           // LED: side pads only
        {21, {{0, 0, 1}, {-10, 0, 1}, {10, 0, 1}}},             // drawn as 40
        {11, {{-15, -10, 1}, {0, -5, 1}, {-15, 0, 1}, {0, 5, 1}, {-15, 10, 1}}},
        {12, {}},
        {15, {}},
    };
    // The hole radius is the TransPads hole radius, with no margin applied: 2 for kind 5 and 1 for
    // the others. Kinds 12 and 15 have a hole radius of 0 and record no circle at all.
    for (const auto& c : cases) {
        RecordingSurface s;
        TraceTrousTrans(s, 39, 0, 0, c.kind);
        EXPECT_EQ(Circles(s), c.holes) << c.kind;
        EXPECT_TRUE(AllIn(ShapeColours(s), kWhite));
        // Nothing was set on the surface beforehand, yet it ends with a solid white fill: the hole
        // tracer leaves its own fill in place.
        EXPECT_EQ(s.fillStyle(), kFillSolid);
        EXPECT_EQ(s.fillColor(), kWhite);
    }
}

// ---- pin letters ---------------------------------------------------------------------------

TEST(DiscreteLetters, PositionsOfEveryKindAndOrientation)
{
    // The order of the letters depends on the kind, as the rows below show: B, E, C for kinds 1 to
    // 3; C, E, B for kinds 4, 6 and 15; C, B, E for kind 5; and 3, 5, 1 for kind 11.
    struct Case {
        int kind, R;
        const char* l1;
        int x1, y1;
        const char* l2;
        int x2, y2;
        const char* l3;
        int x3, y3;
    } cases[] = {
        {1, 37, "B", -1, 1, "E", 4, -4, "C", 4, 6},      {1, 38, "B", -1, -2, "E", 4, 3, "C", -6, 3},
        {1, 39, "B", 2, -1, "E", -3, 4, "C", -3, -6},    {1, 40, "B", 1, 2, "E", -3, -3, "C", 7, -3},
        {2, 39, "B", 2, -1, "E", -3, 4, "C", -3, -6},
        {3, 37, "B", -5, 1, "E", 5, -9, "C", 5, 11},     {3, 38, "B", -1, -6, "E", 9, 4, "C", -11, 4},
        {3, 39, "B", 7, -1, "E", -3, 9, "C", -3, -11},   {3, 40, "B", 1, 7, "E", -8, -3, "C", 12, -3},
        {4, 37, "C", -9, -2, "E", -9, -12, "B", -9, 8},  {4, 38, "C", 2, -10, "E", 12, -10, "B", -8, -10},
        {4, 39, "C", 11, -4, "E", 11, 6, "B", 11, -14},  {4, 40, "C", -2, 11, "E", -11, 11, "B", 9, 11},
        {6, 37, "C", -29, 0, "E", -29, -10, "B", -29, 10}, {6, 38, "C", 0, -30, "E", 10, -30, "B", -10, -30},
        {6, 39, "C", 30, -2, "E", 30, 8, "B", 30, -12},  {6, 40, "C", 0, 30, "E", -9, 30, "B", 11, 30},
        {15, 37, "C", -14, 0, "E", -14, -10, "B", -14, 10}, {15, 38, "C", 0, -15, "E", 10, -15, "B", -10, -15},
        {15, 39, "C", 15, -2, "E", 15, 8, "B", 15, -12}, {15, 40, "C", 0, 15, "E", -9, 15, "B", 11, 15},
        {5, 37, "C", -39, 2, "B", 11, -18, "E", 11, 22}, {5, 38, "C", -2, -40, "B", 18, 10, "E", -22, 10},
        {5, 39, "C", 40, 0, "B", -10, 20, "E", -10, -20}, {5, 40, "C", 2, 40, "B", -17, -10, "E", 23, -10},
        {11, 37, "3", 19, 2, "5", 19, -8, "1", 19, 12},  {11, 38, "3", -2, 18, "5", 8, 18, "1", -12, 18},
        {11, 39, "3", -18, 0, "5", -18, 10, "1", -18, -10}, {11, 40, "3", 2, -18, "5", -7, -18, "1", 13, -18},
    };
    // Each orientation writes its letters at one fixed escapement, so the text turns with the
    // part. Orientation 38 uses 3600, not 0.
    const std::map<int, int> escapement = {{37, 900}, {38, 3600}, {39, 2700}, {40, 1800}};
    const Program p = StartupProgram();
    const int X = 200, Y = 300;
    for (const auto& c : cases) {
        RecordingSurface s;
        TraceTransBroches(s, p, c.R, X, Y, c.kind);
        const auto texts = Texts(s);
        // This assertion keeps the copy of the first three texts from running past the end. Kind
        // 11 writes five texts, and only its first three are compared here.
        ASSERT_GE(texts.size(), 3u) << c.kind << " " << c.R;
        const std::vector<TextRec> first3(texts.begin(), texts.begin() + 3);
        const int esc = escapement.at(c.R);
        // The height is read from the first text, so this test only checks that all three texts
        // share it. SizeByKindAndZoom checks the value itself.
        const int h = first3[0].height;
        EXPECT_EQ(first3, (std::vector<TextRec>{{c.l1, X + c.x1, Y + c.y1, esc, h},
                                                 {c.l2, X + c.x2, Y + c.y2, esc, h},
                                                 {c.l3, X + c.x3, Y + c.y3, esc, h}}))
            << "kind " << c.kind << " R " << c.R;
    }
}

TEST(DiscreteLetters, FivePinTo220AddsPinsTwoAndFour)
{
    const Program p = StartupProgram();
    // Offsets of pins 2 and 4 from the anchor (500, 500) for each orientation of kind 11.
    const std::map<int, std::pair<BoardXY, BoardXY>> expected = {
        {37, {At(4, 7), At(4, -4)}},
        {38, {At(-7, 3), At(4, 3)}},
        {39, {At(-3, -7), At(-3, 4)}},
        {40, {At(7, -3), At(-4, -3)}},
    };
    for (const auto& [R, pos] : expected) {
        RecordingSurface s;
        TraceTransBroches(s, p, R, 500, 500, 11);
        ASSERT_EQ(Texts(s).size(), 5u);
        const TextRec two = TextOf(s, "2"), four = TextOf(s, "4");
        EXPECT_EQ(At(two.x - 500, two.y - 500), pos.first) << R;
        EXPECT_EQ(At(four.x - 500, four.y - 500), pos.second) << R;
    }
}

TEST(DiscreteLetters, SizeByKindAndZoom)
{
    Program p = StartupProgram();
    struct Case {
        double zoom;
        int kind, height;
    } cases[] = {
        {1, 1, 4},  {1, 4, 6},  {1, 5, 9},    // sizes 3, 4, 6: cells 4.32, 5.76, 8.64
        {5, 1, 22}, {5, 4, 29}, {5, 5, 43},   // sizes 15, 20, 30
    };
    for (const auto& c : cases) {
        // The expected height is the cell rounded to the nearest pixel. At zoom 5, kind 1 has size
        // 15, and 15 × 1.44 = 21.6 gives 22, while 43.2 for kind 5 gives 43.
        p.view.Zoom = c.zoom;
        RecordingSurface s;
        TraceTransBroches(s, p, 39, 500, 500, c.kind);
        ASSERT_FALSE(Texts(s).empty());
        EXPECT_EQ(Texts(s)[0].height, c.height) << "zoom " << c.zoom << " kind " << c.kind;
    }
}

TEST(DiscreteLetters, KindsWithoutLettersAndBadOrientations)
{
    const Program p = StartupProgram();
    // These kinds write no letters in any valid orientation. They include the LEDs, the
    // surface-mount parts, kinds 21 and 22, the push button and the kinds with no package.
    for (int kind : {7, 10, 12, 13, 14, 20, 21, 22, 23, 25, 30, 0, 16}) {
        for (int R : {37, 38, 39, 40}) {
            RecordingSurface s;
            TraceTransBroches(s, p, R, 0, 0, kind);
            EXPECT_TRUE(s.ops().empty()) << kind << " " << R;
        }
    }
    for (int kind : {1, 5, 11}) {
        RecordingSurface s;
        // Orientation 36 is below the range, so even the kinds that have letters write nothing.
        TraceTransBroches(s, p, 36, 0, 0, kind);
        EXPECT_TRUE(s.ops().empty()) << kind;
    }
}

} // namespace
} // namespace pelkor
