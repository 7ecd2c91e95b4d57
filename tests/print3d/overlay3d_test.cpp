/*
 * Tests of the 3D overlay: silkscreen, connector, enclosure, heat-sink and clock-box rectangles,
 * board texts, and circles with silk lines. Each test fills board through add, prints with one
 * ImprimeImage routine under placementNeutre, then reads the recorded operations by kind through
 * ops or by colour through boites. Tests that print twice rebuild board and call useRecorder
 * before the second print.
 */
#include <gtest/gtest.h>

#include "print3d_fixture.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

class Overlay3D : public Print3DFixture {
protected:
    void rectangles()
    {
        PrintContext pc = placementNeutre();
        ImprimeImageRectangles(pc, F(), 0, 0);
    }
    // Stops at n or at the end of b, whichever comes first, so a test may ask for more colours
    // than were drawn: nine asked of three boxes gives three.
    std::vector<VbColor> couleurs(const std::vector<DrawOp>& b, size_t n) const
    {
        std::vector<VbColor> out;
        for (size_t i = 0; i < n && i < b.size(); ++i)
            out.push_back(b[i].color);
        return out;
    }
};

TEST_F(Overlay3D, AThinSilkscreenRectangleIsAGreyBarAndAWideOneAWhiteOutline)
{
    // Only three filled boxes may come out, in grey 255, 212 and 170, and a single white outline
    // whose y1 of 10 ties it to the second rectangle; the board-edge rectangle adds to neither.
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 100, 3, 39, RectSilkscreen});
    add(board.TabRect, board.NbRect, Rectangle{0, 10, 10, 20, 39, RectSilkscreen});
    add(board.TabRect, board.NbRect, Rectangle{0, 30, 5, 30, 39, RectSilkscreen});
    add(board.TabRect, board.NbRect, Rectangle{0, 40, 90, 50, 39, RectBoardEdge});
    rectangles();
    EXPECT_EQ(couleurs(boites(), 9), (std::vector<VbColor>{grey(255), grey(212), grey(170)}));
    const auto contours = ops(DrawOp::Kind::Box);
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(contours[0].color, kWhite);
    EXPECT_DOUBLE_EQ(contours[0].y1, 10);
}

TEST_F(Overlay3D, ConnectorKindsSetThePitchAndChooseTheStyle)
{
    // Kind 27 sets PasConnecteur to 19 and adds one box in 0xC0FFFF at the round pad; on the
    // rebuilt board, kinds 12 and 28 together leave 20.
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{10, 10, 3, 0});
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 100, 20, 39, 27});
    rectangles();
    EXPECT_EQ(p.tools.PasConnecteur, 19);
    EXPECT_EQ(boites(0xC0FFFF).size(), 1u);  // a pin at the pad inside

    board = Board{};
    useRecorder();
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 100, 20, 39, 12});
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 100, 20, 39, 28});
    rectangles();
    EXPECT_EQ(p.tools.PasConnecteur, 20);
}

TEST_F(Overlay3D, ScrewTerminalBandsFollowTheLongSides)
{
    struct Cas {
        Rectangle r;
        double x1, y1, x2, y2;  // the light band
    };
    const Cas cas[] = {
        {{0, 0, 100, 20, 39, 28}, 0, 0, 100, 4},
        {{0, 0, 100, 60, 39, 28}, 0, 0, 100, 8},
        {{0, 0, 23, 100, 39, 28}, 0, 0, 4.6, 100},
    };
    for (const Cas& c : cas) {
        board = Board{};
        useRecorder();
        add(board.TabRect, board.NbRect, c.r);
        rectangles();
        // Wider than tall picks the lighter band colour; only the 23 by 100 case takes the other,
        // and its band is 4.6 wide instead of 4 or 8 high.
        const bool large = c.r.x2 - c.r.x1 > c.r.y2 - c.r.y1;
        const auto bande = boites(large ? rgbRound(180, 240, 240) : rgbRound(160, 220, 220));
        ASSERT_EQ(bande.size(), 1u);
        EXPECT_DOUBLE_EQ(bande[0].x2, c.x2);
        EXPECT_DOUBLE_EQ(bande[0].y2, c.y2);
    }
}

TEST_F(Overlay3D, EnclosureShades)
{
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 12, 12, 39, RectRelay});
    rectangles();
    std::vector<int> verts;
    for (const DrawOp& op : boites())
        verts.push_back((op.color >> 8) & 0xFF);
    // Pads with zeros when fewer than four boxes were drawn, so the comparison fails instead of
    // reading past the end.
    verts.resize(4);
    EXPECT_EQ(verts, (std::vector<int>{88, 88, 87, 86}));

    board = Board{};
    useRecorder();
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 100, 31, 39, RectTransformer});
    rectangles();
    // 31 outer rows, 4 bevel strips, one inner row in the top colour, 4 more.
    const auto b = boites();
    ASSERT_EQ(b.size(), 31u + 4 + 1 + 4);
    // Index 35 follows the 31 rows and 4 strips, so it is the single inner row.
    EXPECT_EQ(b[35].color, rgbRound(220, 140, 128));
    EXPECT_DOUBLE_EQ(b[35].y1, 15);
}

TEST_F(Overlay3D, StandingHeatSinkSixtyHighPrintsThreeBlackBoxes)
{
    // The two rectangles differ only in their fifth field, yet three boxes come out in all: one
    // ending at y 3, one ending at x 6 and one starting at y 57, which is 60 − 3.
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 200, 60, 39, RectStandingHeatSink});
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 200, 60, 41, RectStandingHeatSink});
    rectangles();
    const auto b = boites();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_DOUBLE_EQ(b[0].y2, 3);
    EXPECT_DOUBLE_EQ(b[1].x2, 6);
    EXPECT_DOUBLE_EQ(b[2].y1, 57);
}

TEST_F(Overlay3D, LyingHeatSinkFinsRunFromGrey128)
{
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 100, 120, 39, RectLyingHeatSink});
    rectangles();
    const auto b = boites();
    ASSERT_EQ(b.size(), 101u + 2 * 2 * 4);  // plate columns, two fins from each edge
    // The plate columns start at x 100, and the fins after index 101 darken by 26 a step: 128,
    // 102, 76, 50.
    EXPECT_DOUBLE_EQ(b[0].x1, 100);
    EXPECT_EQ(couleurs({b.begin() + 101, b.end()}, 4),
              (std::vector<VbColor>{grey(128), grey(102), grey(76), grey(50)}));
}

TEST_F(Overlay3D, TheClockBoxMovesOnlyTheWorkingCorners)
{
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 20, 7, 39, RectClockBox});
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 20, 7, 39, RectClockBox});
    rectangles();
    const auto b = boites();
    // 7 rows, 4 bevel strips, 1 inner row, 4 inner strips, twice alike.
    ASSERT_EQ(b.size(), 32u);
    EXPECT_DOUBLE_EQ(b[16].y1, 0);
    // Printing leaves the stored second rectangle's x1 at 0, and the second set of 16 boxes again
    // begins at y1 0.
    EXPECT_EQ(board.TabRect[1].x1, 0);
}

TEST_F(Overlay3D, TextsPrintWhiteAtTheScaledSizeWithRoundedAnchors)
{
    PrintContext pc = placementNeutre(2);
    BoardText t;
    t.size = 6;
    t.text = "R1";
    t.font = "Arial";
    add(board.TabTextes, board.NbTextes, t);
    ImprimeImageTextes(pc, 1, 10.5, 11.5);
    const auto textes = ops(DrawOp::Kind::TextOut);
    ASSERT_EQ(textes.size(), 1u);
    // Size 6 at scale 2 gives height 100; 10.5 and 11.5 become 10 and 12, so halves round to the
    // even integer.
    EXPECT_EQ(textes[0].font.height, 100);
    EXPECT_EQ(textes[0].px, 10);
    EXPECT_EQ(textes[0].py, 12);
    EXPECT_EQ(textes[0].color, kWhite);
}

TEST_F(Overlay3D, TheOverlaySetsThePenAndCirclesGetTheirGreyDisc)
{
    add(board.TabCercles, board.NbCercles, Circle{50, 50, 5, CircleSilkscreen});
    add(board.TabCercles, board.NbCercles, Circle{80, 50, 7, CircleSilkscreen});
    add(board.TabCercles, board.NbCercles, Circle{80, 50, 9, CircleBoardEdge});
    add(board.TabLignes, board.NbLignes, SilkLine{0, 0, 0, 0});
    PrintContext pc = placementNeutre();
    ImprimeImageComposants(pc);
    const auto cercles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(cercles.size(), 3u);
    EXPECT_EQ(cercles[0].color, VbColor(0x808080));
    EXPECT_EQ(cercles[0].state.fillStyle, kFillSolid);
    EXPECT_EQ(cercles[2].state.fillStyle, kFillTransparent);
    const auto lignes = ops(DrawOp::Kind::Line);
    ASSERT_EQ(lignes.size(), 1u);  // a line of no length is still printed
    // The zero-length line still prints at width 6, and the printer is left with a white fore
    // colour.
    EXPECT_EQ(lignes[0].state.drawWidth, 6);
    EXPECT_EQ(printer->foreColor(), kWhite);
}

}  // namespace
