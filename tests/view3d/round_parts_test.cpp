/*
 * Checks the tracers for round-bodied and switch parts: TraceImageSIL for SIL packages,
 * TraceImageCompR for radial parts, and TraceImageInterDip for DIP switches. Parts come from the
 * dip and compR helpers. Cylinder bodies are recorded as stacks of chords whose colour shades from
 * light to dark. The tests check chord counts and geometry, the first and last colours, and how
 * Zoom 0.5 or 2 changes the count. The DIP switch tests also check slot pitch, the number labels
 * and the reaction to the SMD flag, face and orientation.
 */
#include "view3d_fixture.h"

#include <cmath>

namespace pelkor::test {
namespace {

class RoundPartsTest : public View3DFixture {
protected:
    // Appends one IcPart with the given function; the first one added is TabDip[1].
    void dip(int16_t function, int16_t pins, int16_t R, int16_t face = 0, int16_t smd = 0, int16_t LD = 30,
             int32_t x = 100, int32_t y = 100)
    {
        IcPart d;
        d.x = x;
        d.y = y;
        d.pins = pins;
        d.orientation = R;
        d.face = face;
        d.smd = smd;
        d.function = function;
        d.rowSpacing = LD;
        Add(board.TabDip, board.NbDip, d);
    }

    // Appends a radial part at y 100 with length s, diameter d and the given variant.
    void compR(int16_t R, int16_t d, int16_t variant, int32_t x = 100, int16_t s = 20)
    {
        Add(board.TabCompR, board.NbCompR, RadialPart{x, 100, s, R, d, variant});
    }
};

TEST_F(RoundPartsTest, SilCylinderChords)
{
    dip(FunctionSil, 4, OrientRight);
    dip(FunctionSil, 4, OrientRight, 1, 0, 30, 100, 300);  // component side: no body
    TraceImageSIL(rec, board, p, 0);
    const auto chords = ops(DrawOp::Kind::FilledBox);
    // Only the face-0 part is drawn: 158 chords, with none from the component-side part.
    ASSERT_EQ(chords.size(), 158u);
    // The first chord spans the pins at x 100..130 at y 97.5. The middle chord 79 widens to
    // 97.5..132.5 at about y 100.
    EXPECT_NEAR(chords[0].y1, 97.5, 1e-6);
    EXPECT_NEAR(chords[0].x1, 100, 1e-6);
    EXPECT_NEAR(chords[0].x2, 130, 1e-6);
    // Each channel drops by 79 from the first chord to chord 79, for example 254 − 79 = 175.
    EXPECT_EQ(chords[0].color, rgb(254, 156, 97));
    EXPECT_NEAR(chords[79].y1, 100.02, 0.01);
    EXPECT_NEAR(chords[79].x1, 97.5, 0.01);
    EXPECT_NEAR(chords[79].x2, 132.5, 0.01);
    EXPECT_EQ(chords[79].color, rgb(175, 77, 18));
    const auto dot = ops(DrawOp::Kind::Circle, kWhite);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].x1, 100);
    EXPECT_EQ(rec.fillStyle(), kFillSolid);

    board.TabDip[1].orientation = OrientUp;
    rec.clear();
    TraceImageSIL(rec, board, p, 0);
    const auto vertical = ops(DrawOp::Kind::FilledBox);
    // Facing up, the chords become vertical boxes.
    EXPECT_NEAR(vertical[0].x1, 102.5, 1e-6);
    EXPECT_NEAR(std::fmin(vertical[79].y1, vertical[79].y2), 67.5, 0.01);
    EXPECT_NEAR(std::fmax(vertical[79].y1, vertical[79].y2), 102.5, 0.01);

    // At Zoom 0.5 the shade passes 97 by one step: the blue channel stays 0.
    p.view.Zoom = 0.5;
    rec.clear();
    TraceImageSIL(rec, board, p, 0);
    const auto half = ops(DrawOp::Kind::FilledBox);
    // Half the zoom gives 79 chords instead of 158.
    ASSERT_EQ(half.size(), 79u);
    EXPECT_EQ(half.back().color, rgb(156, 58, 0));
}

TEST_F(RoundPartsTest, CapacitorBodiesByDiameterAndVariant)
{
    compR(OrientRight, 7, 1, 0);
    compR(OrientRight, 8, 0, 300);
    compR(OrientRight, 7, 2, 600);
    TraceImageCompR(rec, board, p);
    const auto chords = ops(DrawOp::Kind::FilledBox);
    // 632 chords for three parts: the variant-2 part gets two stacks, a rim and a core.
    ASSERT_EQ(chords.size(), 4u * 158);
    EXPECT_EQ(chords[0].color, rgb(64, 200, 255));
    EXPECT_EQ(chords[157].color, rgb(14, 100, 205));
    EXPECT_EQ(chords[158].color, rgb(255, 255, 0));
    EXPECT_EQ(chords[315].color, rgb(128, 128, 0));
    EXPECT_EQ(chords[316].color, Grey(240));
    EXPECT_EQ(chords[473].color, Grey(83));    // rim never reaches its cap
    EXPECT_EQ(chords[474 + 140].color, Grey(115));
    EXPECT_NEAR(chords[474].y1, 95, 1e-6);     // core radius d - 2
    // The tracer leaves the fill colour at rgb(240, 240, 0).
    EXPECT_EQ(rec.fillColor(), rgb(240, 240, 0));

    p.view.Zoom = 0.5;
    rec.clear();
    TraceImageCompR(rec, board, p);
    const auto half = ops(DrawOp::Kind::FilledBox);
    ASSERT_EQ(half.size(), 4u * 79);
    EXPECT_EQ(half[78].color, rgb(14, 100, 205));
    EXPECT_EQ(half[157].color, rgb(127, 127, 0));  // the shade passes 127 by one step
}

TEST_F(RoundPartsTest, MirroredOrientationsGiveTheSamePicture)
{
    compR(OrientRight, 7, 1, 100);
    TraceImageCompR(rec, board, p);
    const DisplayList right = rec.ops();
    // A left-facing part at x 120 with length 20 must give the same boxes and colours as the
    // right-facing one at x 100.
    board.TabCompR[1] = RadialPart{120, 100, 20, OrientLeft, 7, 1};
    rec.clear();
    TraceImageCompR(rec, board, p);
    ASSERT_EQ(rec.ops().size(), right.size());
    for (size_t i = 0; i < right.size(); ++i) {
        EXPECT_TRUE(SameBox(rec.ops()[i], right[i].x1, right[i].y1, right[i].x2, right[i].y2)) << i;
        EXPECT_EQ(rec.ops()[i].color, right[i].color) << i;
    }
}

TEST_F(RoundPartsTest, DipSwitchPitchComesFromTheSmdFlagOnly)
{
    dip(FunctionDipSwitch, 6, OrientRight, 0, 0, 20);
    TraceImageInterDip(rec, board, p, 1);
    auto fentes = boxes(Grey(200));
    ASSERT_EQ(fentes.size(), 3u);
    // Through-hole slots are 10 apart although the row spacing is 20.
    EXPECT_EQ(fentes[1].x1 - fentes[0].x1, 10);
    EXPECT_TRUE(SameBox(fentes[0], 98, 85, 102, 95));

    board.TabDip[1].smd = -1;
    board.TabDip[1].face = 1;
    rec.clear();
    TraceImageInterDip(rec, board, p, 1);
    fentes = boxes(Grey(200));
    ASSERT_EQ(fentes.size(), 3u);
    // With smd −1 the pitch is 5, whatever the face.
    EXPECT_EQ(fentes[1].x1 - fentes[0].x1, 5);

    board.TabDip[1].face = 0;  // an SMD switch of the copper side: no picture
    rec.clear();
    TraceImageInterDip(rec, board, p, 1);
    EXPECT_TRUE(rec.ops().empty());
}

TEST_F(RoundPartsTest, DipSwitchOddPinsNumbersAndStrips)
{
    dip(FunctionDipSwitch, 7, OrientRight);
    TraceImageInterDip(rec, board, p, 1);
    // Seven pins still give three slots.
    EXPECT_EQ(boxes(Grey(200)).size(), 3u);
    const auto outline = ops(DrawOp::Kind::Box, rgb(255, 127, 127));
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_TRUE(SameBox(outline[0], 95, 68, 130, 102));  // E = 30
    EXPECT_EQ(ops(DrawOp::Kind::TextOut).size(), 4u);    // 1, 2, 3 and "ON"

    board = Board{};
    dip(FunctionDipSwitch, 22, OrientRight);
    rec.clear();
    TraceImageInterDip(rec, board, p, 1);
    const auto texts = ops(DrawOp::Kind::TextOut);
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[9].text, "10");
    // Number n at (X + 10 (n - 1) - w, Y - 6): w = 2 below 10, 3 from 10.
    EXPECT_EQ(texts[9].px - texts[8].px, 9);
    EXPECT_EQ(texts[0].px, rec.toPixelX(98));
    EXPECT_EQ(texts[11].text, "ON");
    EXPECT_EQ(texts[11].py, rec.toPixelY(70));
    EXPECT_EQ(rec.foreColor(), kWhite);

    const auto strips = [&] {
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
            if (op.y1 == op.y2)
                out.push_back(op);
        return out;
    };
    // 35 strips at Zoom 1 become 2 × 35 − 1 = 69 at Zoom 2. The last five all stop at rgb(191, 0,
    // 0).
    EXPECT_EQ(strips().size(), 35u);
    EXPECT_EQ(strips().back().color, rgb(221, 30, 30));
    p.view.Zoom = 2;
    rec.clear();
    TraceImageInterDip(rec, board, p, 1);
    const auto zoomed = strips();
    ASSERT_EQ(zoomed.size(), 69u);
    for (size_t i = 64; i < 69; ++i)
        EXPECT_EQ(zoomed[i].color, rgb(191, 0, 0)) << i;
    EXPECT_EQ(zoomed[63].color, rgb(192, 1, 1));
}

TEST_F(RoundPartsTest, DipSwitchOfUnknownOrientationDrawsNothingButTurnsTheForeColourWhite)
{
    dip(FunctionDipSwitch, 8, 41);
    // The fore colour is set to black first, so the test can see the tracer turn it white even
    // when it draws nothing.
    rec.setForeColor(kBlack);
    TraceImageInterDip(rec, board, p, 1);
    EXPECT_TRUE(rec.ops().empty());
    EXPECT_EQ(rec.foreColor(), kWhite);
}

}  // namespace
}  // namespace pelkor::test
