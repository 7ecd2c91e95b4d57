/*
 * Tests TraceTrans, which draws the outline of a discrete part chosen by a kind number in one of
 * the orientations 37 to 40 around an anchor. Each case records the shapes on a RecordingSurface
 * and compares boxes, lines, circles and arcs, with arc angles in radians. Kinds cover cans,
 * TO-92, TO-220, TO-3, LEDs, SMD cases, trimmers and push buttons. The tests also check that the
 * fill is left transparent, even for kinds and orientations that draw nothing.
 */
#include "footprints/footprints.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace pelkor {
namespace {

using namespace test;

constexpr VbColor kEdit = 0xA07000;

// Starting with a solid fill lets the tests see TraceTrans clear it; the outline is drawn in kEdit
// at (x, y).
RecordingSurface Outline(int R, int kind, double x = 0, double y = 0)
{
    RecordingSurface s;
    s.setFillStyle(kFillSolid);
    TraceTrans(s, R, x, y, kEdit, kind);
    return s;
}

TEST(DiscreteOutline, MetalCansTabMarkPerOrientationCanAlways)
{
    struct Case {
        int kind, R;
        std::vector<Rect> tab;
        double radius;
    } cases[] = {
        {1, 39, {R(-1, 10, 1, 12)}, 10},  {1, 40, {R(-12, -1, -10, 1)}, 10},
        {1, 37, {R(-1, -12, 1, -10)}, 10}, {1, 38, {R(10, -1, 12, 1)}, 10},
        {1, 0, {}, 10},                    {1, 41, {}, 10},
        {3, 39, {R(-2, 15, 2, 18)}, 15},  {3, 40, {R(-18, -2, -15, 2)}, 15},
        {3, 37, {R(-2, -18, 2, -15)}, 15}, {3, 38, {R(15, -2, 18, 2)}, 15},
    };
    for (const auto& c : cases) {
        const auto s = Outline(c.R, c.kind);
        // Kinds 1 and 3 draw a circle of radius 10 or 15 plus a tab just outside it, placed per
        // orientation; R 0 or 41 keeps the circle but drops the tab.
        EXPECT_EQ(Boxes(s), c.tab) << c.kind << " " << c.R;
        EXPECT_EQ(Circles(s), (std::vector<Circ>{{0, 0, c.radius}})) << c.kind << " " << c.R;
        EXPECT_TRUE(AllIn(ShapeColours(s), kEdit));
        EXPECT_EQ(s.fillStyle(), kFillTransparent);
    }
}

TEST(DiscreteOutline, To92ArcAndFlatFace)
{
    struct Case {
        int R;
        double a1, a2;
        Seg face;
    } cases[] = {
        {39, 3.9315926, 2.3615926, {-7, -7, -7, 7}},
        {40, 2.3607963, 0.7907963, {7, -7, -7, -7}},
        {37, 0.78, 5.5023889, {7, 7, 7, -7}},
        {38, 5.5023889, 3.9323889, {-7, 7, 7, 7}},
    };
    for (const auto& c : cases) {
        const auto s = Outline(c.R, 2);
        // Kind 2 draws one arc of radius 10 and a flat face at 7 from the centre; the face is
        // compared through R so that its ends match as a rectangle.
        EXPECT_EQ(Arcs(s), (std::vector<ArcRec>{{0, 0, 10, c.a1, c.a2}})) << c.R;
        ASSERT_EQ(Lines(s).size(), 1u);
        EXPECT_EQ(R(Lines(s)[0].x1, Lines(s)[0].y1, Lines(s)[0].x2, Lines(s)[0].y2),
                  R(c.face.x1, c.face.y1, c.face.x2, c.face.y2))
            << c.R;
    }
}

TEST(DiscreteOutline, To220VerticalBoxServesBothPinCounts)
{
    const std::pair<int, Rect> cases[] = {
        {39, R(-8, -16, 11, 16)}, {40, R(-16, -8, 16, 11)}, {37, R(-11, -16, 8, 16)}, {38, R(-16, -11, 16, 8)}};
    for (const auto& [Rr, box] : cases) {
        for (int kind : {4, 11}) {
            const auto s = Outline(Rr, kind);
            EXPECT_EQ(Boxes(s), (std::vector{box})) << Rr << " " << kind;
            // Kinds 4 and 11 draw the same single box, and the op count proves nothing else is
            // drawn.
            EXPECT_EQ(s.ops().size(), 1u);
        }
    }
}

TEST(DiscreteOutline, To220HorizontalReachesNinetyPointsAlongTheArrow)
{
    const auto s = Outline(39, 6, 100, 100);
    // At 39 from (100, 100) the three leads run from x 100 to 120 at y 90, 100 and 110; the body
    // box spans x 120..160 with a divider at x 150, and the tab box spans 160..190 with a hole of
    // radius 6 at 175.
    EXPECT_EQ(Lines(s), (std::vector<Seg>{{100, 90, 120, 90}, {100, 100, 120, 100}, {100, 110, 120, 110},
                                          {150, 80, 150, 120}}));
    EXPECT_EQ(Boxes(s), (std::vector{R(120, 80, 160, 120), R(160, 80, 190, 120)}));
    EXPECT_EQ(Circles(s), (std::vector<Circ>{{175, 100, 6}}));
    const auto down = Outline(40, 6, 100, 100);
    // At 40 the same tab and hole lie along y below the anchor.
    EXPECT_EQ(Boxes(down)[1], R(80, 160, 120, 190));
    EXPECT_EQ(Circles(down), (std::vector<Circ>{{100, 175, 6}}));
}

// The smallest and largest x a recorded outline reaches.
std::pair<double, double> ExtentX(const RecordingSurface& s)
{
    // lo starts at the largest double and hi at its negative, so the first shape sets both.
    double lo = std::numeric_limits<double>::max(), hi = -lo;
    for (const auto& l : Lines(s))
        lo = std::min({lo, l.x1, l.x2}), hi = std::max({hi, l.x1, l.x2});
    for (const auto& c : Circles(s))
        lo = std::min(lo, c.x - c.r), hi = std::max(hi, c.x + c.r);
    for (const auto& a : Arcs(s))
        lo = std::min(lo, a.x - a.r), hi = std::max(hi, a.x + a.r);
    return {lo, hi};
}

TEST(DiscreteOutline, To3CaseEarsAndExtent)
{
    const auto s = Outline(39, 5, 100, 100);
    EXPECT_EQ(Circles(s), (std::vector<Circ>{{90, 100, 38}, {90, 100, 44}, {30, 100, 7}, {150, 100, 7}}));
    EXPECT_EQ(Arcs(s), (std::vector<ArcRec>{{30, 100, 14, 2.0707963, 4.2123889},
                                            {150, 100, 14, 5.2123889, 1.0707963}}));
    EXPECT_EQ(Lines(s).size(), 4u);
    // The case circles have radii 38 and 44 about (90, 100), the mounting holes lie at x 30 and
    // 150, and the ear arcs of radius 14 reach 30 - 14 = 16 and 150 + 14 = 164.
    EXPECT_EQ(ExtentX(s), (std::pair<double, double>{16, 164}));
}

TEST(DiscreteOutline, To3EarArcsPerOrientation)
{
    struct Case {
        int R;
        std::vector<ArcRec> ears; // sorted by centre
    } cases[] = {
        {40, {{0, -70, 14, 0.5, 2.6415926}, {0, 50, 14, 3.6415926, 5.7831852}}},
        {37, {{-50, 0, 14, 2.0707963, 4.2123889}, {70, 0, 14, 5.2123889, 1.0707963}}},
        {38, {{0, -50, 14, 0.5, 2.6415926}, {0, 70, 14, 3.6415926, 5.7831852}}},
    };
    for (const auto& c : cases) {
        auto arcs = Arcs(Outline(c.R, 5));
        // Sorting by x + y fixes the order of the two ears whatever order they were drawn in.
        std::sort(arcs.begin(), arcs.end(), [](auto& a, auto& b) { return a.x + a.y < b.x + b.y; });
        EXPECT_EQ(arcs, c.ears) << c.R;
    }
    const auto down = Outline(40, 5);
    EXPECT_EQ(Circles(down)[0], (Circ{0, -10, 38})); // the case 10 behind the anchor
    // R 0 draws nothing for the TO-3 case.
    EXPECT_TRUE(Outline(0, 5).ops().empty());
}

TEST(DiscreteOutline, LedsThickPlusSignAndPenBackToOne)
{
    for (int kind : {7, 8, 9, 10}) {
        RecordingSurface s;
        s.setDrawWidth(3);
        TraceTrans(s, 40, 0, 0, kEdit, kind);
        const auto& ops = s.ops();
        ASSERT_EQ(ops.size(), 3u);
        EXPECT_EQ(ops[0].kind, DrawOp::Kind::Circle);
        EXPECT_EQ(ops[0].state.drawWidth, 3); // the body at the caller's width
        // The plus sign is drawn at width 2.
        EXPECT_EQ(ops[1].state.drawWidth, 2);
        // Centre (4, -7) at 40: a stroke along x, then one along y.
        EXPECT_EQ(Lines(s), (std::vector<Seg>{{6, -7, 2, -7}, {4, -9, 4, -5}}));
        // The pen ends at width 1, not at the caller's 3.
        EXPECT_EQ(s.drawWidth(), 1);
    }
    RecordingSurface none;
    none.setDrawWidth(3);
    TraceTrans(none, 0, 0, 0, kEdit, 7);
    // With R 0 the LED body is still drawn but the plus sign is not, and the width still ends at
    // 1.
    EXPECT_EQ(Circles(none), (std::vector<Circ>{{0, 0, 10}}));
    EXPECT_TRUE(Lines(none).empty());
    EXPECT_EQ(none.drawWidth(), 1);
}

TEST(DiscreteOutline, SurfaceMountedCases)
{
    const std::pair<int, Rect> sot23[] = {
        {39, R(0, -6, 5, 6)}, {40, R(-6, 0, 6, 5)}, {37, R(-5, -6, 0, 6)}, {38, R(-6, -5, 6, 0)}};
    for (const auto& [Rr, box] : sot23) {
        // Kinds 12 and 14 give the same box per orientation, and kind 13 gives a centred 6 by 12
        // box.
        EXPECT_EQ(Boxes(Outline(Rr, 12)), (std::vector{box})) << Rr;
        EXPECT_EQ(Boxes(Outline(Rr, 14)), (std::vector{box})) << Rr;
    }
    EXPECT_EQ(Boxes(Outline(37, 13)), (std::vector{R(-3, -6, 3, 6)}));
    EXPECT_EQ(Boxes(Outline(38, 13)), (std::vector{R(-6, -3, 6, 3)}));

    const auto kte = Outline(39, 15);
    EXPECT_EQ(Boxes(kte), (std::vector{R(5, -15, 45, 15)}));
    // Kind 15 at 39 has a body box from x 5 to 45, a line at x 40 and three stubs from x 0 to 5 at
    // y 10, -10 and 0.
    EXPECT_EQ(Lines(kte), (std::vector<Seg>{{40, -15, 40, 15}, {0, 10, 5, 10}, {0, -10, 5, -10}, {0, 0, 5, 0}}));
    for (int kind : {12, 13, 14, 15})
        EXPECT_TRUE(Outline(0, kind).ops().empty());
}

TEST(DiscreteOutline, Trimmers)
{
    // 5.08 mm horizontal: one drawing for every orientation value.
    for (int R : {37, 38, 39, 40, 0}) {
        const auto s = Outline(R, 20);
        // Kind 20 ignores the orientation, even R 0.
        EXPECT_EQ(Boxes(s), (std::vector{test::R(-15, -15, 15, 15)})) << R;
        EXPECT_EQ(Lines(s), (std::vector<Seg>{{-5, 0, 5, 0}}));
        EXPECT_EQ(Circles(s), (std::vector<Circ>{{0, 0, 5}}));
    }
    // Vertical: the small circle 10 towards the arrow.
    EXPECT_EQ(Circles(Outline(38, 21)), (std::vector<Circ>{{0, -10, 4}}));
    EXPECT_EQ(Boxes(Outline(38, 21)), (std::vector{R(-6, -15, 6, 15)}));
    EXPECT_EQ(Circles(Outline(37, 21)), (std::vector<Circ>{{-10, 0, 4}}));
    EXPECT_EQ(Boxes(Outline(37, 21)), (std::vector{R(-15, -6, 15, 6)}));
    // Ceramic at 39.
    const auto ceramic = Outline(39, 22);
    EXPECT_EQ(Lines(ceramic), (std::vector<Seg>{{-5, -15, 25, -15}, {-5, 15, 25, 15}, {-5, -15, -5, 15}, {20, 0, 30, 0}}));
    EXPECT_EQ(Circles(ceramic), (std::vector<Circ>{{25, 0, 15}, {25, 0, 5}}));
    // 2.54 mm horizontal: the slot along x for 37 and 39, along y otherwise.
    for (int R : {37, 39})
        EXPECT_EQ(Lines(Outline(R, 23)), (std::vector<Seg>{{-3, 0, 3, 0}})) << R;
    for (int R : {38, 40, 0})
        EXPECT_EQ(Lines(Outline(R, 23)), (std::vector<Seg>{{0, -3, 0, 3}})) << R;
    // Kind 23 draws concentric circles of radius 10 and 6, and at R 0 its slot runs along y as for
    // 38 and 40.
    EXPECT_EQ(Circles(Outline(0, 23)), (std::vector<Circ>{{0, 0, 10}, {0, 0, 6}}));
    // Unlike kinds 20 and 23, kinds 21 and 22 draw nothing at R 0.
    EXPECT_TRUE(Outline(0, 21).ops().empty());
    EXPECT_TRUE(Outline(0, 22).ops().empty());
}

TEST(DiscreteOutline, PushButtonsFlatFaceTowardsTheArrow)
{
    struct Case {
        int R;
        double a1, a2;
        Rect face;
    } cases[] = {
        {39, 0.46, 5.8231852, R(18, -9, 18, 9)},
        {40, 5.1723889, 4.2523889, R(-9, 18, 9, 18)},
        {37, 3.6015926, 2.6815926, R(-18, -9, -18, 9)},
        {38, 2.0307963, 1.1107963, R(-9, -18, 9, -18)},
    };
    // Kinds 25 to 30 draw the same button: an arc of radius 20 left open towards the arrow and
    // closed by a straight face at distance 18.
    for (int kind = 25; kind <= 30; ++kind) {
        for (const auto& c : cases) {
            const auto s = Outline(c.R, kind);
            EXPECT_EQ(Arcs(s), (std::vector<ArcRec>{{0, 0, 20, c.a1, c.a2}})) << kind << " " << c.R;
            const Seg l = Lines(s).at(0);
            EXPECT_EQ(R(l.x1, l.y1, l.x2, l.y2), c.face);
        }
        // R 0 draws no button.
        EXPECT_TRUE(Outline(0, kind).ops().empty());
    }
}

TEST(DiscreteOutline, KindsWithoutADrawingStillClearTheFill)
{
    // These kinds, a negative one included, draw nothing at 39 but still leave the fill
    // transparent.
    for (int kind : {0, 16, 17, 18, 19, 24, 31, -1}) {
        const auto s = Outline(39, kind);
        EXPECT_TRUE(s.ops().empty()) << kind;
        EXPECT_EQ(s.fillStyle(), kFillTransparent);
    }
    // Orientation 41 draws nothing for kinds 2, 4, 6 and 11.
    for (int kind : {2, 4, 6, 11})
        EXPECT_TRUE(Outline(41, kind).ops().empty()) << kind;
}

} // namespace
} // namespace pelkor
