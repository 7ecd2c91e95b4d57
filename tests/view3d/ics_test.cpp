/*
 * Checks the IC package pictures that TraceImageDIL records, for DIL and PLCC bodies, through-hole
 * and SMD parts, and both orientations. Each test places parts with the ic helper, traces one face
 * into the recorder rec, and then filters the recorded operations by kind and colour. The tests
 * compare their boxes, colours, counts and drawing order. Some checks also read state the tracer
 * leaves behind, such as the fill style and p.view.PasDegrade. Index-based checks such as pins[13]
 * or body[18] depend on the order in which the tracer records its operations.
 */
#include "view3d_fixture.h"

#include <algorithm>
#include <cmath>

namespace pelkor::test {
namespace {

class IcsTest : public View3DFixture {
protected:
    // Builds one IcPart and appends it to board.TabDip. By default it is a through-hole FunctionIc
    // part at (100, 100) on face 0 with row spacing 30. The first part added is later read back as
    // TabDip[1].
    void ic(int16_t pins, int16_t R, int32_t x = 100, int32_t y = 100, int16_t face = 0, int16_t smd = 0,
            int16_t function = FunctionIc, int16_t LD = 30)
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

    // Keeps only the body gradient strips. These are filled boxes at most one unit thick whose
    // colour is a pure grey from 16 to 80. Pins (0xC0C0C0), white stripes and black lines fall
    // outside that range.
    std::vector<DrawOp> bodyStrips() const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops(DrawOp::Kind::FilledBox)) {
            const int g = redOf(op.color);
            // Taking the smaller of width and height accepts both horizontal and vertical strips.
            const bool thin = std::min(std::abs(op.x2 - op.x1), std::abs(op.y2 - op.y1)) <= 1;
            // Comparing with Grey(g), where g is the red channel, rejects any colour whose three
            // channels differ.
            if (thin && op.color == Grey(g) && g >= 16 && g <= 80)
                out.push_back(op);
        }
        return out;
    }
};

TEST_F(IcsTest, ThroughHoleDilFacingRight)
{
    ic(14, OrientRight);
    TraceImageDIL(rec, board, p, 0);
    const auto pins = boxes(0xC0C0C0);
    // 7 pins a row, two rows, then the light edge and the notch.
    ASSERT_EQ(pins.size(), 16u);
    // Pins come in pairs across the two rows: pins[0] is at y 70..75 and pins[1] at y 95..100,
    // both at x 100. pins[13] is the seventh pair, at 100 + 6 × 10 = 160, so the pitch is 10.
    EXPECT_TRUE(SameBox(pins[0], 98, 75, 102, 70));
    EXPECT_TRUE(SameBox(pins[1], 98, 100, 102, 95));
    EXPECT_TRUE(SameBox(pins[13], 158, 100, 162, 95));
    const auto stripes = boxes(kWhite);
    EXPECT_TRUE(SameBox(stripes[1], 98, 99, 102, 98));
    const auto body = bodyStrips();
    // The 19 one-unit strips run down from y 76 and fade from grey 80 to grey 62.
    ASSERT_EQ(body.size(), 19u);
    EXPECT_TRUE(SameBox(body[0], 95, 76, 165, 77));
    EXPECT_EQ(body[0].color, Grey(80));
    EXPECT_EQ(body[18].color, Grey(62));
    // pins[14] and pins[15] are the light edge and the notch, recorded after the 14 pins in the
    // same grey.
    EXPECT_TRUE(SameBox(pins[14], 95, 76, 165, 75));
    EXPECT_TRUE(SameBox(pins[15], 95, 87.5, 100, 82.5));
    // The black box is the body's lower edge line at y 94..95, and 0x303030 shades the notch.
    EXPECT_TRUE(SameBox(boxes(kBlack)[0], 95, 95, 165, 94));
    EXPECT_TRUE(SameBox(boxes(0x303030)[0], 95, 86.5, 99, 82.5));
    // The pin-1 dot is filled solid, but the recorder ends with a transparent fill style.
    const auto dots = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].x1, 100);
    EXPECT_EQ(dots[0].y1, 92);
    EXPECT_EQ(dots[0].state.fillStyle, kFillSolid);
    EXPECT_EQ(rec.fillStyle(), kFillTransparent);
    EXPECT_EQ(p.view.PasDegrade, 2);
}

TEST_F(IcsTest, ThroughHoleDilFacingLeft)
{
    // Facing left mirrors the picture about (100, 100). Pins run towards smaller x (pins[13] at
    // 100 − 60 = 40), and the dot moves to y 108 = 200 − 92.
    ic(14, OrientLeft);
    TraceImageDIL(rec, board, p, 0);
    const auto pins = boxes(0xC0C0C0);
    EXPECT_TRUE(SameBox(pins[0], 102, 125, 98, 130));
    EXPECT_TRUE(SameBox(pins[1], 102, 100, 98, 105));
    EXPECT_TRUE(SameBox(pins[13], 42, 100, 38, 105));
    const auto body = bodyStrips();
    ASSERT_EQ(body.size(), 19u);
    EXPECT_TRUE(SameBox(body[0], 105, 106, 35, 107));
    EXPECT_EQ(ops(DrawOp::Kind::Circle)[0].y1, 108);
}

TEST_F(IcsTest, SmdPackagesAreDrawnOnTheCallOfTheirFace)
{
    ic(8, OrientRight, 100, 100, 1, -1);   // SMD, component side
    ic(8, OrientRight, 500, 100, 0, -1);   // SMD, copper side
    ic(8, OrientRight, 900, 100, 2, -1);   // SMD, router face: never
    ic(8, OrientRight, 1300, 100, 1, 0);   // through-hole: always
    // Groups consecutive filled boxes by x1 / 400, which gives 0, 1, 2 and 3 for the parts at x
    // 100, 500, 900 and 1300. Each part's boxes stay in its own bucket, for example 97..118 for
    // the first.
    auto drawnAt = [&](int Fa) {
        rec.clear();
        TraceImageDIL(rec, board, p, Fa);
        std::vector<int> xs;
        for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
            if (xs.empty() || xs.back() != int(op.x1) / 400)
                xs.push_back(int(op.x1) / 400);
        return xs;
    };
    // The face-0 call draws the copper-side SMD part and the through-hole part. The face-1 call
    // draws the component-side SMD part and the through-hole part. The face-2 SMD part appears in
    // neither call.
    EXPECT_EQ(drawnAt(0), (std::vector<int>{1, 3}));
    EXPECT_EQ(drawnAt(1), (std::vector<int>{0, 3}));

    // Face 0: a silhouette in the copper colour, no notch, no dot.
    board = Board{};
    // After the reset this part is TabDip[1] again; the next block changes its face.
    ic(8, OrientRight, 100, 100, 0, -1);
    rec.clear();
    TraceImageDIL(rec, board, p, 0);
    for (const DrawOp& op : rec.ops())
        EXPECT_EQ(op.color, 0x6000);
    const auto all = ops(DrawOp::Kind::FilledBox);
    EXPECT_TRUE(SameBox(all.back(), 97, 97, 118, 73));
    EXPECT_TRUE(SameBox(all[2], 99, 100, 101, 95));  // pitch 5, half width 1

    // Face 1 body: strips one pixel apart, twice as many at Zoom 2.
    board.TabDip[1].face = 1;
    rec.clear();
    TraceImageDIL(rec, board, p, 1);
    // 25 strips at Zoom 1 become 2 × 25 − 1 = 49 at Zoom 2.
    const size_t atZoom1 = bodyStrips().size();
    EXPECT_EQ(atZoom1, 25u);
    p.view.Zoom = 2;
    rec.clear();
    TraceImageDIL(rec, board, p, 1);
    EXPECT_EQ(bodyStrips().size(), 49u);
}

TEST_F(IcsTest, FunctionAndPinCountChooseThePicture)
{
    // A 43-pin part is still drawn as a DIL, and a 44-pin part as a PLCC. Hence the two dots, one
    // per IC.
    ic(43, OrientRight);
    ic(44, OrientRight, 400, 100);
    ic(14, OrientRight, 100, 300, 0, 0, FunctionDipSwitch);
    ic(14, OrientRight, 100, 400, 0, 0, FunctionSil);
    TraceImageDIL(rec, board, p, 0);
    EXPECT_EQ(ops(DrawOp::Kind::Circle).size(), 2u);  // one dot per IC
    EXPECT_FALSE(boxes(rgb(150, 64, 64)).empty());     // the PLCC frame
    // The DIP switch at y 300 and the SIL part at y 400 leave nothing for TraceImageDIL to record.
    for (const DrawOp& op : rec.ops())
        EXPECT_LT(op.y1, 300);
}

TEST_F(IcsTest, PlccFortyFourFacingLeft)
{
    ic(44, OrientLeft, 200, 200);
    TraceImageDIL(rec, board, p, 0);
    std::vector<DrawOp> frame, body;
    // Frame and body strips are recognised by their exact x span and a height of one unit. The
    // frame spans 135..215 and the body spans 145..205.
    for (const DrawOp& op : ops(DrawOp::Kind::FilledBox)) {
        if (SameBox(op, 215, op.y1, 135, op.y1 + 1))
            frame.push_back(op);
        if (SameBox(op, 205, op.y1, 145, op.y1 + 1))
            body.push_back(op);
    }
    // 80 frame strips run down from y 135 to 214 and end in dark red. Inside them, 60 body strips
    // start at y 145 and end at grey 36.
    ASSERT_EQ(frame.size(), 80u);
    EXPECT_EQ(frame.front().y1, 135);
    EXPECT_EQ(frame.back().y1, 214);
    EXPECT_EQ(frame.back().color, rgb(91, 34, 34));
    ASSERT_EQ(body.size(), 60u);
    EXPECT_EQ(body.front().y1, 145);
    EXPECT_EQ(body.back().color, Grey(36));
    EXPECT_TRUE(SameBox(boxes(kBlack)[0], 207, 207, 143, 143));
    const auto pins = boxes(0xC0C0C0);
    // 44 pins, 11 on each side. The first four go left, right, top and bottom in turn, all 3 units
    // long.
    ASSERT_EQ(pins.size(), 44u);
    EXPECT_TRUE(SameBox(pins[0], 145, 199, 142, 201));
    EXPECT_TRUE(SameBox(pins[1], 208, 199, 205, 201));
    EXPECT_TRUE(SameBox(pins[2], 199, 142, 201, 145));
    EXPECT_TRUE(SameBox(pins[3], 199, 208, 201, 205));
    EXPECT_TRUE(SameBox(pins[40], 145, 149, 142, 151));
    const auto dot = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].x1, 200);
    EXPECT_EQ(dot[0].y1, 175);
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 1.5f);
}

TEST_F(IcsTest, PlccOtherSizesAndOrientations)
{
    ic(44, OrientRight, 200, 200);
    TraceImageDIL(rec, board, p, 0);
    // Facing right, only the first frame strip keeps the light colour rgb(150, 64, 64).
    const auto frame = boxes(rgb(150, 64, 64));
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_TRUE(SameBox(frame[0], 185, 185, 265, 186));
    EXPECT_EQ(ops(DrawOp::Kind::Circle)[0].y1, 225);

    board = Board{};
    ic(84, OrientRight, 200, 200);
    rec.clear();
    TraceImageDIL(rec, board, p, 0);
    int frameStrips = 0, darkest = 0;
    for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
        if (op.x1 == 185 && op.x2 == 315) {
            ++frameStrips;
            darkest += op.color == rgb(75, 26, 26);
        }
    // An 84-pin frame is 130 strips high. The last 30 of them share the darkest colour rgb(75, 26,
    // 26).
    EXPECT_EQ(frameStrips, 130);
    EXPECT_EQ(darkest, 30);

    board = Board{};
    ic(46, OrientRight, 200, 200);
    rec.clear();
    TraceImageDIL(rec, board, p, 0);
    // 46 is not a multiple of four, and the tracer still draws 44 pins.
    EXPECT_EQ(boxes(0xC0C0C0).size(), 44u);
    EXPECT_EQ(ops(DrawOp::Kind::Circle)[0].y1, 200 - 5 + 31.25);
}

}  // namespace
}  // namespace pelkor::test
