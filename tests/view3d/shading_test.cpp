/*
 * Tests the shade ramp helpers: updateShade steps a float shade toward a cap, and advanceShade
 * must land exactly where the same number of single updates would. rgbRound and grey must round
 * halves to even and clamp each channel to 0..255. The strip tests draw into the fixture's
 * recorder or Image1. They check that stripsDown gives each strip the shade the full loop reaches
 * there and records only strips near the picture, that bevel's side columns own the corners, and
 * where chordSweep and capsuleChord start.
 */
#include "view3d_fixture.h"

#include "view3d/shading.h"

namespace pelkor::test {
namespace {

// Returns n shades, where element i is the shade after i updates from v; each value is pushed
// before its update, so out[0] is the start itself.
std::vector<float> Shades(float v, const ShadeRule& rule, int n)
{
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(v);
        updateShade(v, rule);
    }
    return out;
}

TEST(ShadeUpdate, ClampStopsAtTheCapAndWithoutItTheShadePassesByLessThanAStep)
{
    const auto clamped = Shades(0, ShadeRule{128, 4, true}, 40);
    // With step 4, index 1 is one step from 0 and index 32 is 32 × 4 = 128, the cap; the last
    // index, 39, shows that later updates hold it there.
    EXPECT_EQ(clamped[1], 4);
    EXPECT_EQ(clamped[32], 128);
    EXPECT_EQ(clamped.back(), 128);

    // Unclamped, 35 steps of 7 reach 245, the first multiple of 7 above 240, and the other 65 of
    // the 100 updates leave it there, 5 past the cap.
    float v = 0;
    for (int i = 0; i < 100; ++i)
        updateShade(v, ShadeRule{240, 7, false});
    EXPECT_EQ(v, 245);
}

TEST(ShadeUpdate, ChannelsRoundHalvesToEvenAndAreClamped)
{
    // Half to even: 119.5 and 120.5 both give 120 and 121.5 gives 122, while -1 and 300 are
    // clamped to 0 and 255.
    EXPECT_EQ(rgbRound(119.5, 120.5, 0), rgb(120, 120, 0));
    EXPECT_EQ(grey(121.5), Grey(122));
    EXPECT_EQ(rgbRound(-1, 300, 0), rgb(0, 255, 0));
}

// Skipping updates must leave the shade exactly where the updates one by
// one would, including steps too small to move a large shade.
TEST(ShadeUpdate, AdvanceEqualsTheUpdatesOneByOne)
{
    // count is int64_t because some cases run millions of updates; bouncing is the one field that
    // the three-value ShadeRule initialiser below does not set.
    struct Case {
        float start, cap, step;
        bool clamp;
        int64_t count;
        bool bouncing = false;
    };
    // The check is exact equality, so advanceShade must reproduce the float rounding of every
    // single addition; the cases cover tiny steps over millions of updates, a clamp, starts
    // already at or above the cap, and bouncing runs of both parities.
    const Case cases[] = {
        {0, 240, 240.0f / 7777, false, 5000},   {0, 240, 240.0f / 7777, false, 7777},
        {0, 180, 200.0f / 123457, false, 200000}, {0, 128, 4, true, 100},
        {128, 180, 4, true, 9},                   {0, 240, 240.0f / 3e6f, false, 3000000},
        {0, 120, 1e-9f, false, 100000},           {0.3f, 255, 0.3f, false, 1000},
        {0, 97, 0.5f, false, 300},                {5, 4, 1, false, 10},
        // A bouncing shade: climbing, then alternating around its cap by parity.
        {0, 238.5f, 1.5f, false, 1000, true},     {0, 238.5f, 1.5f, false, 1001, true},
        {0, 200, 0.3f, false, 1000000, true},     {250, 200, 3, false, 7, true},
    };
    for (const Case& c : cases) {
        ShadeRule rule{c.cap, c.step, c.clamp};
        rule.bouncing = c.bouncing;
        float slow = c.start;
        for (int64_t i = 0; i < c.count; ++i)
            updateShade(slow, rule);
        float fast = c.start;
        advanceShade(fast, rule, c.count);
        // The message prints cap, step and count so a failing case can be told apart.
        EXPECT_EQ(fast, slow) << c.cap << " " << c.step << " " << c.count;
    }
}

// Uses the fixture's recorder rec, Image1 and at() to inspect what the strip and chord helpers
// draw.
class StripsTest : public View3DFixture {};

// A first strip 5 past the last strip 4 makes the range empty: nothing is recorded and the shade
// is not updated, so 17 survives.
TEST_F(StripsTest, EmptyRangeDrawsNothingAndKeepsTheShade)
{
    float v = 17;
    stripsDown(rec, 0, 10, 5, 4, v, ShadeRule{128, 4, true}, [](float s) { return grey(s); });
    EXPECT_EQ(v, 17);
    EXPECT_TRUE(rec.ops().empty());
}

// Strips 0 to 3 are inclusive, giving four boxes one unit high across x 0..10; the top strip takes
// the shade before any update (200 - 0) and the fourth the shade after three steps of 4 (200 - 12
// = 188).
TEST_F(StripsTest, OnePointStripsRunDownFromTheTop)
{
    float v = 0;
    stripsDown(rec, 0, 10, 0, 3, v, ShadeRule{128, 4, true}, [](float s) { return grey(200 - s); });
    const auto all = ops(DrawOp::Kind::FilledBox);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(SameBox(all[0], 0, 0, 10, 1));
    EXPECT_EQ(all[0].color, Grey(200));
    EXPECT_TRUE(SameBox(all[3], 0, 3, 10, 4));
    EXPECT_EQ(all[3].color, Grey(188));
}

// A body far taller than the picture: only the strips near the picture are
// drawn, and each has the colour the full loop gives it.
TEST_F(StripsTest, HugeBodiesDrawOnlyVisibleStripsInTheirFullLoopColours)
{
    // 600000 strips, with a step of 240 / 600000 that takes the shade across the whole body from 0
    // to the cap.
    const int64_t first = -300000, last = 299999;
    const ShadeRule rule{240, float(240.0 / 600000), false};
    float v = 0;
    stripsDown(image1, -100, 100, first, last, v, rule,
               [](float s) { return rgbRound(0, 240 - double(s) / 2, 0); });
    // Replays the full loop from first without drawing up to row -149, then checks each row the
    // picture shows against the shade the loop has reached there.
    float full = 0;
    for (int64_t t = first; t < -149; ++t)
        updateShade(full, rule);
    for (int64_t t = -149; t < 149; ++t) {
        EXPECT_EQ(at(0, double(t) + 0.5), rgbRound(0, 240 - double(full) / 2, 0)) << t;
        updateShade(full, rule);
    }

    // Four billion strips do not fit in int32, hence the int64_t bounds; a 300-row picture
    // recording between 290 and 320 boxes shows that strips off the picture are not drawn.
    RecordingSurface small(400, 300);
    small.setScaleMap(image1.scaleMap());
    v = 0;
    stripsDown(small, -100, 100, int64_t(-2000000000), int64_t(2000000000), v, rule,
               [](float s) { return grey(s); });
    EXPECT_LT(small.ops().size(), 320u);
    EXPECT_GT(small.ops().size(), 290u);
}

TEST_F(StripsTest, BevelIsLightOnTopAndRightOverTheCorners)
{
    // Sampling at .5 hits pixel centres of the outermost rows and columns of the box -20..20 by
    // -10..10.
    bevel(image1, -20, -10, 20, 10, kWhite, kBlack);
    EXPECT_EQ(at(0, -9.5), kWhite);     // top
    EXPECT_EQ(at(0, 9.5), kBlack);      // bottom
    EXPECT_EQ(at(19.5, 9.5), kWhite);   // right column owns the bottom-right corner
    EXPECT_EQ(at(-19.5, -9.5), kBlack); // left column owns the top-left corner
}

TEST_F(StripsTest, ChordSweepStartsAtTheTopAndIncludesTheEnd)
{
    float v = 0;
    int chords = 0;
    double first = 0, lastAngle = 0;
    // Each chord calls back with its angle; first keeps the angle of the first call and lastAngle
    // the angle of the latest call.
    chordSweep(0.02, v, ShadeRule{255, 1}, [&](double a, float) {
        if (chords++ == 0)
            first = a;
        lastAngle = a;
    });
    // 158 calls and a final shade of 158 with step 1 show one shade update per chord.
    EXPECT_EQ(chords, 158);
    EXPECT_DOUBLE_EQ(first, -kDemiPiImage);
    EXPECT_LE(lastAngle, kDemiPiImage);
    EXPECT_EQ(v, 158);

    // Both chords are drawn at the starting angle -kDemiPiImage with 100 and 5 as shared
    // arguments: the horizontal one lands at y 100 - 5 and the vertical one at x 100 + 5.
    capsuleChord(rec, Axis::Horizontal, 10, 40, 100, 5, -kDemiPiImage, 0, kWhite);
    capsuleChord(rec, Axis::Vertical, 10, 40, 100, 5, -kDemiPiImage, 0, kWhite);
    const auto all = ops(DrawOp::Kind::FilledBox);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NEAR(all[0].y1, 95, 1e-6);  // the first horizontal chord is the top row
    EXPECT_NEAR(all[1].x1, 105, 1e-6); // the first vertical chord is the right column
}

}  // namespace
}  // namespace pelkor::test
