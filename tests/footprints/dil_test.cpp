/*
 * Tests the drawing of DIL and SIL footprints onto a recording surface that logs each shape
 * together with the draw state in force. A DIL part is drawn in separate passes: pads, white
 * holes, body outline with notch and pin stubs, pin numbers, and DIP-switch levers. Each pass
 * takes an orientation code R (37, 38, 39 or 40 here), the pin count M, the pin-1 anchor, the row
 * spacing and the SMD flag DC, where -1 means SMD. The tests check the geometry and the fill style
 * and colour that each pass leaves for the next.
 */
#include "footprints/footprints.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

namespace pelkor {
namespace {

using namespace test;

constexpr VbColor kRed = 0x0000FF;

TEST(DilPads, EightPinsAtRightAreSquaresOfSideSix)
{
    RecordingSurface s;
    const DrawState before = s.state();
    // Orientation 39, 8 pins, pin 1 at (100, 200), half sizes 3 and 3, row spacing 30,
    // through-hole: pads step 10 along x, with row 1 at y 200 and row 2 at y 170.
    TracePastillesDIL(s, 39, 8, 100, 200, kRed, 3, 3, 30, 0);
    std::vector<Rect> expected;
    for (int i = 0; i < 4; ++i)
        expected.push_back(R(97 + 10 * i, 197, 103 + 10 * i, 203));
    for (int i = 0; i < 4; ++i)
        expected.push_back(R(97 + 10 * i, 167, 103 + 10 * i, 173));
    EXPECT_EQ(FilledBoxes(s), expected);
    EXPECT_TRUE(AllIn(ShapeColours(s), kRed));
    // The pad pass puts back the fill style and colour it found.
    EXPECT_EQ(s.fillStyle(), before.fillStyle);
    EXPECT_EQ(s.fillColor(), before.fillColor);
}

TEST(DilPads, HalfSizesTurnWithThePackage)
{
    // Along the rows 2, across 4: at 40 the rows run along y.
    RecordingSurface s;
    // At 40 the pads step 10 along y, row 2 lies at x 30, and the half sizes swap, giving 4 in x
    // and 2 in y.
    TracePastillesDIL(s, 40, 4, 0, 0, kRed, 2, 4, 30, 0);
    EXPECT_EQ(FilledBoxes(s), (std::vector{R(-4, -2, 4, 2), R(-4, 8, 4, 12), R(26, -2, 34, 2),
                                           R(26, 8, 34, 12)}));
}

TEST(DilPads, SurfaceMountedIgnoresTheSettingsAndGhostsAreOutlines)
{
    RecordingSurface s;
    // With DC -1 the given half sizes 4 and 5 are ignored: the pitch becomes 5 and the pads are
    // 1.5 by 3 half sizes.
    TracePastillesDIL(s, 39, 4, 0, 0, kRed, 4, 5, 30, -1);
    EXPECT_EQ(FilledBoxes(s), (std::vector{R(-1.5, -3, 1.5, 3), R(3.5, -3, 6.5, 3),
                                           R(-1.5, -33, 1.5, -27), R(3.5, -33, 6.5, -27)}));
    RecordingSurface ghost;
    // The Move variant draws the same rectangles unfilled, as a ghost outline.
    TracePastillesDILMove(ghost, 39, 4, 0, 0, kRed, 4, 5, 30, -1);
    EXPECT_EQ(Boxes(ghost), FilledBoxes(s));
    EXPECT_TRUE(FilledBoxes(ghost).empty());
}

TEST(DilHoles, WhiteHolesOnThroughHolePadsOnly)
{
    RecordingSurface s;
    // At 38 row 1 runs towards negative y and row 2 lies at x -30; each hole is a white circle of
    // radius 1, and the pass leaves a solid white fill.
    TraceTrousDIL(s, 38, 4, 0, 0, 30, 0);
    EXPECT_EQ(Circles(s), (std::vector<Circ>{{0, 0, 1}, {0, -10, 1}, {-30, 0, 1}, {-30, -10, 1}}));
    EXPECT_TRUE(AllIn(ShapeColours(s), kWhite));
    EXPECT_EQ(s.fillStyle(), kFillSolid);
    EXPECT_EQ(s.fillColor(), kWhite);

    RecordingSurface smd;
    smd.setFillStyle(kFillTransparent);
    smd.setFillColor(kRed);
    // SMD parts get no holes, and the surface state is left untouched.
    TraceTrousDIL(smd, 38, 4, 0, 0, 30, -1);
    EXPECT_TRUE(smd.ops().empty());
    EXPECT_EQ(smd.fillStyle(), kFillTransparent);
    EXPECT_EQ(smd.fillColor(), kRed);
}

TEST(DilOutline, EightPinExampleAtRight)
{
    RecordingSurface s;
    s.setFillStyle(kFillSolid);
    TraceBoitierDIL(s, 39, 8, 100, 200, kBlack, 30, 0);
    // The body reaches half a pitch past the pads, from (95, 195) to (135, 175); the 5-wide notch
    // spans y 187.5 to 182.5, centred on 185, midway between the rows.
    EXPECT_EQ(Boxes(s), (std::vector{R(95, 195, 135, 175), R(95, 187.5, 100, 182.5)}));
    const auto stubs = Lines(s);
    // There is one stub per pin, each 5 long from its pad towards the body.
    ASSERT_EQ(stubs.size(), 8u);
    EXPECT_EQ(stubs[0], (Seg{100, 200, 100, 195}));  // row 1: from the pad towards row 2
    EXPECT_EQ(stubs[4], (Seg{100, 175, 100, 170}));  // row 2: up to its pad
    // The outline pass ends with a transparent fill even though it started solid.
    EXPECT_EQ(s.fillStyle(), kFillTransparent);
}

TEST(DilOutline, BodyAndNotchInEveryOrientation)
{
    const double Xn = 100, Yn = 200, LD = 30;
    const int M = 8;
    for (int DC : {0, -1}) {
        // d is the pitch; a is the row spacing less half a pitch and places the notch; len is the
        // body extent along the row. For DC 0 and M 8: d 10, a 25, len 35, half a pitch past the
        // last pad at 30.
        const double d = DC == -1 ? 5 : 10;
        const double a = LD - d / 2;
        const double len = d * M / 2 - d / 2;
        struct Case {
            int R;
            Rect body, notch;
        } cases[] = {
            {39, R(Xn - d / 2, Yn - d / 2, Xn + len, Yn - LD + d / 2),
             R(Xn - d / 2, Yn - a / 2, Xn, Yn - a / 2 - d / 2)},
            {40, R(Xn + d / 2, Yn - d / 2, Xn + LD - d / 2, Yn + len),
             R(Xn + a / 2, Yn - d / 2, Xn + a / 2 + d / 2, Yn)},
            {37, R(Xn + d / 2, Yn + d / 2, Xn - len, Yn + LD - d / 2),
             R(Xn + d / 2, Yn + a / 2, Xn, Yn + a / 2 + d / 2)},
            {38, R(Xn - d / 2, Yn + d / 2, Xn - LD + d / 2, Yn - len),
             R(Xn - a / 2, Yn + d / 2, Xn - a / 2 - d / 2, Yn)},
        };
        for (const auto& c : cases) {
            RecordingSurface s;
            TraceBoitierDIL(s, c.R, M, Xn, Yn, kBlack, int(LD), DC);
            EXPECT_EQ(Boxes(s), (std::vector{c.body, c.notch})) << "R " << c.R << " DC " << DC;
            EXPECT_EQ(Lines(s).size(), 8u);
        }
    }
}

TEST(DilOutline, NoOrientationDrawsNothingButStillClearsTheFill)
{
    RecordingSurface s;
    s.setFillStyle(kFillSolid);
    // R 0 matches no orientation, yet the fill is still cleared.
    TraceBoitierDIL(s, 0, 8, 0, 0, kBlack, 30, 0);
    EXPECT_TRUE(s.ops().empty());
    EXPECT_EQ(s.fillStyle(), kFillTransparent);
}

TEST(DilNumbers, PositionsPerOrientationAndRow)
{
    // The numbers depend on program settings such as the zoom, taken from StartupProgram.
    const Program p = StartupProgram();
    struct Case {
        int R, M, DC, Fa;
        std::string text;
        int x, y;
    } cases[] = {
        // 8 pins, row spacing 30, pin 1 at (100, 200).
        {39, 8, 0, 1, "1", 98, 189},  // above its pad, inside the body
        {39, 8, 0, 1, "8", 98, 176},  // below the pad of row 2
        {37, 8, 0, 1, "1", 98, 206},
        {37, 8, 0, 1, "8", 98, 219},
        {40, 8, 0, 1, "1", 107, 197}, // right of its pad
        {40, 8, 0, 1, "8", 120, 197}, // left of the pad of row 2 at x 130
        {38, 8, 0, 1, "1", 90, 197},
        {38, 8, 0, 1, "8", 77, 197},
        // Two-digit numbers start one point further left (two when vertical).
        {39, 20, 0, 1, "9", 178, 189},
        {39, 20, 0, 1, "10", 187, 189},
        {40, 20, 0, 1, "9", 107, 277},
        {40, 20, 0, 1, "10", 105, 287},
        // SMD on the copper face: row 1 carries M .. M/2 + 1, s = 3.5, d + e = 9.
        {39, 8, -1, 0, "8", 98, 191},
        {39, 8, -1, 0, "1", 98, 174}, // row 2 at y 170: 173.5 -> 174
        {39, 8, -1, 1, "1", 98, 191},
    };
    for (const auto& c : cases) {
        RecordingSurface s;
        // Fa is the face: with DC -1 and Fa 0 row 1 carries the pins from M downwards, while Fa 1
        // keeps the normal order.
        TraceNumerosDIL(s, p, c.R, c.M, 100, 200, 30, c.Fa, c.DC);
        const TextRec t = TextOf(s, c.text);
        EXPECT_EQ(std::tie(t.x, t.y), std::tie(c.x, c.y))
            << "R " << c.R << " M " << c.M << " DC " << c.DC << " Fa " << c.Fa << " pin " << c.text;
        EXPECT_EQ(t.escapement, 3600);
        EXPECT_EQ(t.height, 6); // Zoom 1, size 4: 5.76 pixels
        // Each pin gets exactly one number, so there are M texts.
        EXPECT_EQ(Texts(s).size(), std::size_t(c.M));
    }
}

TEST(DilNumbers, HalfPointsRoundToEvenAndSizeFollowsTheZoom)
{
    Program p = StartupProgram();
    // Pin 1 lands at 103.5 and 104.5, and both round half to even to 104.
    for (auto [Yn, y] : {std::pair{100, 104}, std::pair{101, 104}}) {
        RecordingSurface s;
        TraceNumerosDIL(s, p, 37, 8, 500, Yn, 30, 1, -1); // row 1 at 37: Y = Yn + 3.5
        EXPECT_EQ(TextOf(s, "1").y, y) << Yn;
    }
    // Zoom 2 doubles the text height from 6 to 12.
    p.view.Zoom = 2;
    RecordingSurface s;
    TraceNumerosDIL(s, p, 39, 8, 500, 500, 30, 1, 0);
    EXPECT_EQ(TextOf(s, "1").height, 12);
}

TEST(DilNumbers, OddCountLeavesTheMiddlePinOut)
{
    RecordingSurface s;
    TraceNumerosDIL(s, StartupProgram(), 39, 7, 500, 500, 30, 1, 0);
    std::vector<std::string> numbers;
    for (const auto& t : Texts(s))
        numbers.push_back(t.text);
    // With 7 pins, pin 4 gets no number; row 1 carries 1..3 and row 2 carries 7..5.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "7", "6", "5"}));
    RecordingSurface body;
    TraceBoitierDIL(body, 39, 7, 0, 0, kBlack, 30, 0);
    // len = 70 / 2 - 5 = 30, so the body spans x -5 to 30.
    EXPECT_EQ(Boxes(body)[0], R(-5, -5, 30, -25)); // still 3.5 pitches long
}

TEST(DipSwitch, LeversAndBody)
{
    struct Case {
        int LD, DC;
        double d;
    } cases[] = {{30, 0, 10}, {20, 0, 5}, {30, -1, 5}};
    for (const auto& c : cases) {
        RecordingSurface s;
        s.setFillStyle(kFillSolid);
        TraceInterDILComp(s, 39, 8, 0, 0, kBlack, c.LD, c.DC);
        // half places the lever centres: half the row spacing less a quarter pitch. Each lever box
        // is 4 wide and runs from half + 2 to half - 6 in negative y.
        const double half = c.LD / 2.0 - c.d / 4;
        std::vector<Rect> expected;
        for (int i = 0; i < 4; ++i)
            expected.push_back(R(c.d * i - 2, -half + 2, c.d * i + 2, -half - 6));
        // The pitch d is 5 when the row spacing is 20 or the part is SMD; the body box follows the
        // DIL outline with that pitch.
        expected.push_back(R(-c.d / 2, -c.d / 2, c.d * 4 - c.d / 2, -c.LD + c.d / 2));
        EXPECT_EQ(Boxes(s), expected) << "LD " << c.LD << " DC " << c.DC;
        // The switch gets no pin stubs and leaves the fill transparent.
        EXPECT_TRUE(Lines(s).empty());
        EXPECT_EQ(s.fillStyle(), kFillTransparent);
    }
    // The worked example: levers from y -10.5 to -18.5.
    RecordingSurface s;
    TraceInterDILComp(s, 39, 8, 0, 0, kBlack, 30, 0);
    EXPECT_EQ(Boxes(s)[0], R(-2, -10.5, 2, -18.5));
}

TEST(Sil, PadsHolesAndBodyTurnedDown)
{
    RecordingSurface pads;
    // At 40 the SIL pads step 10 along y from (10, 20), each spanning x 7..13 and 4 in y.
    SILTrace(pads, 40, 4, 10, 20, kRed, 2, 3);
    std::vector<Rect> expected;
    for (int i = 0; i < 4; ++i)
        expected.push_back(R(7, 18 + 10 * i, 13, 22 + 10 * i)); // 2 YDPast across x
    EXPECT_EQ(FilledBoxes(pads), expected);

    RecordingSurface holes;
    // With 0 pins the DIL hole pass draws nothing, so all four circles come from SILTrous; the
    // last lands at (10, 50).
    TraceTrousDIL(holes, 40, 0, 0, 0, 0, 0); // nothing drawn for 0 pins
    SILTrous(holes, 40, 4, 10, 20);
    EXPECT_EQ(Circles(holes).size(), 4u);
    EXPECT_EQ(Circles(holes)[3], (Circ{10, 50, 1}));
    // SILTrous leaves the fill transparent and the fill colour white.
    EXPECT_EQ(holes.fillStyle(), kFillTransparent);
    EXPECT_EQ(holes.fillColor(), kWhite);

    RecordingSurface body;
    SILComp(body, 40, 4, 10, 20, kBlack);
    // The body box lies half a pitch around the pads, with a pin-1 circle of radius 5 at the
    // anchor.
    EXPECT_EQ(Boxes(body), (std::vector{R(5, 15, 15, 55)}));
    EXPECT_EQ(Circles(body), (std::vector<Circ>{{10, 20, 5}}));
}

TEST(Sil, BodyTakesTheColourItIsGiven)
{
    // Painting a SIL part out in white, or highlighting it, reaches its body.
    for (VbColor c : {kWhite, VbColor(0xA07000)}) {
        RecordingSurface s;
        s.setForeColor(kRed);
        SILComp(s, 39, 3, 0, 0, c);
        EXPECT_TRUE(AllIn(ShapeColours(s), c));
        EXPECT_EQ(ShapeColours(s).size(), 2u);
        // SILComp leaves the fore colour black whatever it was before.
        EXPECT_EQ(s.foreColor(), kBlack);
    }
}

TEST(Sil, OnePinBodyAndGhost)
{
    RecordingSurface one;
    SILComp(one, 39, 1, 0, 0, kBlack);
    // A single pin gives a box one pitch square around the anchor.
    EXPECT_EQ(Boxes(one), (std::vector{R(-5, -5, 5, 5)}));

    RecordingSurface ghost;
    SILTraceMove(ghost, 39, 2, 0, 0, kRed, 3, 3);
    EXPECT_TRUE(FilledBoxes(ghost).empty());
    const auto boxes = Boxes(ghost);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], R(-3, -3, 3, 3));
    EXPECT_EQ(boxes[2], R(-5, -5, 15, 5));
    const auto colours = ShapeColours(ghost);
    // The ghost draws two pad outlines in the given colour and the body box and pin-1 circle in
    // black.
    EXPECT_EQ(colours, (std::vector<VbColor>{kRed, kRed, kBlack, kBlack}));
}

TEST(Sil, NoOrientationStillDrawsThePinOneCircle)
{
    RecordingSurface s;
    s.setFillStyle(kFillTransparent);
    // At R 0 the pad and hole passes and the body box draw nothing, but SILComp still draws the
    // pin-1 circle at its anchor.
    SILTrace(s, 0, 4, 0, 0, kRed, 3, 3);
    SILTrous(s, 0, 4, 0, 0);
    SILComp(s, 0, 4, 7, 8, kBlack);
    EXPECT_EQ(Circles(s), (std::vector<Circ>{{7, 8, 5}}));
    EXPECT_TRUE(Boxes(s).empty());
    EXPECT_TRUE(FilledBoxes(s).empty());
}

} // namespace
} // namespace pelkor
