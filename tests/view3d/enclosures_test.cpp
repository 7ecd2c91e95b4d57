/*
 * Checks the pseudo-3D drawing of enclosures and connectors: cans with a lid, bridges, fuses,
 * black boxes, silkscreen circles and connector blocks. Most checks select the one-unit-high
 * filled strips spanning a given x range and sample their colours. Several drawers leave their
 * gradient step in PasDegrade, which the tests read back.
 */
#include "view3d_fixture.h"

namespace pelkor::test {
namespace {

class EnclosuresTest : public View3DFixture {
protected:
    // Filled boxes spanning exactly x1..x2 (in either order), in drawing order.
    std::vector<DrawOp> strips(double x1, double x2) const
    {
        std::vector<DrawOp> out;
        // Keeps only one-unit-high filled boxes whose ends match x1 and x2, in either order.
        for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
            if (((op.x1 == x1 && op.x2 == x2) || (op.x1 == x2 && op.x2 == x1)) && op.y2 - op.y1 == 1)
                out.push_back(op);
        return out;
    }

    void pad(int32_t x, int32_t y)
    {
        // Adds a round pad of size 4 on face 1, which places a connector screw or pin.
        Add(board.TabPastRondes, board.NbPastRondes, RoundPad{x, y, 4, 1});
    }
};

TEST_F(EnclosuresTest, CanAndLidGradients)
{
    TraceImageBoitier(rec, p, 0, 0, 100, 20);
    // Strips first, then the bevel's top and bottom rows.
    const auto outer = strips(0, 100);
    // A 20-high can gives 20 strips plus the bevel's top and bottom rows, the first of these white
    // at index 20.
    ASSERT_EQ(outer.size(), 22u);
    EXPECT_EQ(outer[0].color, Grey(220));
    EXPECT_EQ(outer[19].color, Grey(201));
    EXPECT_EQ(outer[20].color, kWhite);
    const auto lid = strips(3, 97);
    // The lid, inset by 3 on each side, gives 14 strips plus its own two bevel rows.
    ASSERT_EQ(lid.size(), 16u);
    EXPECT_EQ(lid[0].color, Grey(220));
    EXPECT_EQ(lid[13].color, Grey(207));
    // The bevel of the lid is drawn last: its dark left column.
    EXPECT_TRUE(SameBox(rec.ops().back(), 3, 3, 4, 17));
}

TEST_F(EnclosuresTest, BridgeReachesBlackAtItsThirtyThirdStripAndStaysThere)
{
    TraceImagePont(rec, p, 0, 0, 50, 40);
    const auto s = strips(0, 50);
    // 40 strips plus two bevel rows. The grey reaches 4 at index 31 and is black from 32 to 39.
    ASSERT_EQ(s.size(), 42u);  // with the bevel's top and bottom
    EXPECT_EQ(s[31].color, Grey(4));
    for (size_t i = 32; i < 40; ++i)
        EXPECT_EQ(s[i].color, kBlack) << i;
    EXPECT_EQ(p.view.PasDegrade, 4);
}

TEST_F(EnclosuresTest, FuseClipsFollowTheLongSide)
{
    // At 40 by 40 the two clips span the width near the top and bottom, with gradient step 4. At
    // 60 by 20 the long side is x, so the clips sit at the left and right ends and the step is 8.
    TraceImageFusible(rec, p, 0, 0, 40, 40);  // square: upright
    EXPECT_EQ(p.view.PasDegrade, 4);
    auto clips = boxes(Grey(200));
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(SameBox(clips[0], 2, 3, 38, 18));
    EXPECT_TRUE(SameBox(clips[1], 2, 37, 38, 22));
    EXPECT_EQ(boxes(kWhite).size(), 4u);

    rec.clear();
    TraceImageFusible(rec, p, 0, 0, 60, 20);
    EXPECT_EQ(p.view.PasDegrade, 8);
    clips = boxes(Grey(200));
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(SameBox(clips[0], 3, 2, 18, 18));
    EXPECT_TRUE(SameBox(clips[1], 57, 2, 42, 18));
}

TEST_F(EnclosuresTest, BoxWithoutHeightGetsItsBevelOnly)
{
    // A zero-height box still draws its four bevel boxes, but no strips.
    TraceImageBoitierNoir(rec, p, 0, 20, 50, 20);
    EXPECT_EQ(ops(DrawOp::Kind::FilledBox).size(), 4u);
}

TEST_F(EnclosuresTest, SilkscreenCirclesOfRadiusFiveGetAGreyDisc)
{
    // Only the silkscreen circle of radius exactly 5 gets the solid grey disc. The second white
    // outline is the radius-6 circle, drawn transparent.
    Add(board.TabCercles, board.NbCercles, Circle{0, 0, 5, CircleSilkscreen});
    Add(board.TabCercles, board.NbCercles, Circle{50, 0, 6, CircleSilkscreen});
    Add(board.TabCercles, board.NbCercles, Circle{100, 0, 30, CircleBoardEdge});
    TraceImageCercles(rec, board);
    const auto discs = ops(DrawOp::Kind::Circle, 0x808080);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].state.fillStyle, kFillSolid);
    const auto outlines = ops(DrawOp::Kind::Circle, kWhite);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[1].state.fillStyle, kFillTransparent);
    EXPECT_EQ(outlines[1].r, 6);
}

TEST_F(EnclosuresTest, ConnectorPitchChoosesScrewBlockOrPinHeader)
{
    // Pitch 19 gives the pin-header body (180, 180, 128), while pitch 20 gives the screw block,
    // whose 40 strips start at (128, 180, 180).
    p.tools.PasConnecteur = 19;
    TraceImageConnecteur(rec, board, p, 0, 0, 100, 25);
    EXPECT_EQ(strips(0, 100).front().color, rgb(180, 180, 128));
    rec.clear();
    p.tools.PasConnecteur = 20;
    TraceImageConnecteur(rec, board, p, 0, 0, 100, 40);
    const auto body = strips(0, 100);
    ASSERT_EQ(body.size(), 40u);
    EXPECT_EQ(body.front().color, rgb(128, 180, 180));
    EXPECT_EQ(body[32].color, rgb(0, 116, 116));
}

TEST_F(EnclosuresTest, ScrewBlockBandsAreAFifthOfTheShortSideAtMostEight)
{
    p.tools.PasConnecteur = 20;
    struct Case {
        int32_t w, h;
        double band;
        VbColor light;
        bool alongX;
    };
    // The light band is a fifth of the short side, capped at 8: 25 gives 5, 60 gives 12 cut to 8,
    // 20 gives 4 and 30 gives 6. It runs along x when the width exceeds the height, and otherwise
    // along y in another colour.
    for (const Case c : {Case{100, 25, 5, rgb(180, 240, 240), true}, Case{300, 60, 8, rgb(180, 240, 240), true},
                         Case{20, 100, 4, rgb(160, 220, 220), false}, Case{30, 30, 6, rgb(160, 220, 220), false}}) {
        rec.clear();
        TraceImageConnecteur(rec, board, p, 0, 0, c.w, c.h);
        const auto light = boxes(c.light);
        ASSERT_EQ(light.size(), 1u);
        if (c.alongX)
            EXPECT_TRUE(SameBox(light[0], 0, 0, c.w, c.band)) << c.w;
        else
            EXPECT_TRUE(SameBox(light[0], 0, 0, c.band, c.h)) << c.w;
    }
}

TEST_F(EnclosuresTest, ScrewsAndPinsOnlyOnPadsStrictlyInside)
{
    // Only the pad at (20, 10) is strictly inside 0..100 by 0..20. The pad on the left edge and
    // the one below the block are skipped.
    pad(0, 10);   // on the left edge
    pad(20, 10);  // inside
    pad(20, 30);  // outside
    p.tools.PasConnecteur = 20;
    TraceImageConnecteur(rec, board, p, 0, 0, 100, 20);
    const auto rings = ops(DrawOp::Kind::Circle);
    // One screw is four rings centred on the pad, the last of radius 5.6 in 0xB0A0A0, and the step
    // left in PasDegrade is 0.3.
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_EQ(rings[0].x1, 20);
    EXPECT_EQ(rings[3].r, 5.6);
    EXPECT_EQ(rings[3].color, 0xB0A0A0);
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 0.3f);

    rec.clear();
    p.tools.PasConnecteur = 10;
    // At pitch 10 the same pad gets a pin box from 19 to 21 by 9 to 11.
    TraceImageConnecteur(rec, board, p, 0, 0, 100, 20);
    const auto pins = boxes(0xC0FFFF);
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_TRUE(SameBox(pins[0], 19, 9, 21, 11));
}

TEST_F(EnclosuresTest, PinHeaderRecessGetsLighterDownward)
{
    p.tools.PasConnecteur = 10;
    TraceImageConnecteur(rec, board, p, 0, 0, 50, 10);
    // The recess is inset 3 from each end of the 50-wide header. Its four strips start at y 3 and
    // lighten from (128, 128, 64) to (140, 140, 70).
    const auto recess = strips(3, 47);
    ASSERT_EQ(recess.size(), 4u);
    EXPECT_EQ(recess[0].y1, 3);
    EXPECT_EQ(recess[0].color, rgb(128, 128, 64));
    EXPECT_EQ(recess[3].color, rgb(140, 140, 70));
}

}  // namespace
}  // namespace pelkor::test
