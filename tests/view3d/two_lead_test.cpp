/*
 * Draws two-lead parts through TraceImageComp into the fixture's recorder and checks the
 * primitives. Leads are white lines, and bodies are one-unit filled rows whose shade ramps by
 * PasDegrade up to an axis row and back down. The tests also cover diode rings, resistor bands
 * read from a board text, SMD blocks, radial cans drawn as line rings, and parts that get leads
 * alone or nothing. part and text append records to board, and rowsX picks the recorded boxes of
 * one x span so each feature can be read in drawing order.
 */
#include "view3d_fixture.h"

#include <cmath>

namespace pelkor::test {
namespace {

class TwoLeadTest : public View3DFixture {
protected:
    // Takes its arguments in K, R, L, W, F order and stores them in TwoLeadPart's field order x,
    // y, L, R, W, F, K; the first part lands at TabComp[1], which the tests later edit.
    void part(int16_t K, int16_t R, int16_t L, int16_t W, int16_t F, int32_t x = 100, int32_t y = 50)
    {
        Add(board.TabComp, board.NbComp, TwoLeadPart{x, y, L, R, W, F, K});
    }

    void text(int32_t x, int32_t y, const char* s)
    {
        BoardText t;
        t.x = x;
        t.y = y;
        t.text = s;
        Add(board.TabTextes, board.NbTextes, t);
    }

    // Filled boxes spanning x1..x2 along x, in drawing order.
    std::vector<DrawOp> rowsX(double x1, double x2) const
    {
        std::vector<DrawOp> out;
        // A box matches in either x order, since a turned part can record x1 greater than x2, as
        // rowsX(95, 60) below expects.
        for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
            if ((op.x1 == x1 && op.x2 == x2) || (op.x1 == x2 && op.x2 == x1))
                out.push_back(op);
        return out;
    }
};

TEST_F(TwoLeadTest, ResistorRowsLeadsAndShadeAtRight)
{
    // At (100, 50) with L 40 and F 5, the leads run 100-105 and 140-145 and the body rows fill
    // 105..140: ten rows from y 45 to 55 for W 5.
    part(0, OrientRight, 40, 5, 5);
    TraceImageComp(rec, board, p);
    const auto leads = ops(DrawOp::Kind::Line, kWhite);
    ASSERT_EQ(leads.size(), 2u);
    EXPECT_TRUE(SameBox(leads[0], 100, 50, 105, 50));
    EXPECT_TRUE(SameBox(leads[1], 140, 50, 145, 50));
    EXPECT_EQ(p.view.PasDegrade, 25);
    const auto rows = rowsX(105, 140);
    ASSERT_EQ(rows.size(), 10u);
    // Red rises by PasDegrade, 25, on each row up to 125 on the sixth row, then falls back
    // symmetrically.
    const int reds[] = {0, 25, 50, 75, 100, 125, 100, 75, 50, 25};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].y1, 45 + double(i));
        EXPECT_EQ(rows[i].y2, 46 + double(i));
        EXPECT_EQ(redOf(rows[i].color), reds[i]) << i;
    }
}

TEST_F(TwoLeadTest, OtherOrientationsTurnTheFrame)
{
    // Turned left, the same numbers mirror about x 100: the leads run 100-95 and 60-55, and the
    // body lies between 95 and 60.
    part(0, OrientLeft, 40, 5, 5);
    TraceImageComp(rec, board, p);
    auto leads = ops(DrawOp::Kind::Line, kWhite);
    ASSERT_EQ(leads.size(), 2u);
    EXPECT_TRUE(SameBox(leads[0], 100, 50, 95, 50));
    EXPECT_TRUE(SameBox(leads[1], 60, 50, 55, 50));
    EXPECT_EQ(rowsX(95, 60).size(), 10u);

    // Turned down, the leads run along y and the body becomes one-unit columns from y 55 to 90,
    // the first at x 95..96 and another at 104..105.
    board.TabComp[1].orientation = OrientDown;
    rec.clear();
    TraceImageComp(rec, board, p);
    leads = ops(DrawOp::Kind::Line, kWhite);
    EXPECT_TRUE(SameBox(leads[0], 100, 50, 100, 55));
    EXPECT_TRUE(SameBox(leads[1], 100, 90, 100, 95));
    const auto columns = rowsX(95, 96);
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns[0].y1, 55);
    EXPECT_EQ(columns[0].y2, 90);
    EXPECT_EQ(rowsX(104, 105).front().y1, 55);
}

TEST_F(TwoLeadTest, DiodeBodyAndRing)
{
    part(1, OrientRight, 40, 3, 5);
    TraceImageComp(rec, board, p);
    // With W 3, PasDegrade becomes 42 and the ramp peaks at 126 on the fourth of six rows.
    EXPECT_EQ(p.view.PasDegrade, 42);
    const auto body = rowsX(105, 140);
    // The ring is a one-unit column at x 108..109 with its own lighter grey ramp over the same six
    // rows, peaking on the same row.
    const auto ring = rowsX(108, 109);
    ASSERT_EQ(body.size(), 6u);
    ASSERT_EQ(ring.size(), 6u);
    const int bodyGreys[] = {0, 42, 84, 126, 84, 42};
    const int ringGreys[] = {191, 202, 212, 223, 212, 202};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(body[i].color, Grey(bodyGreys[i])) << i;
        EXPECT_EQ(ring[i].color, Grey(ringGreys[i])) << i;
    }
}

TEST_F(TwoLeadTest, ResistorBandsComeFromTheValueText)
{
    part(0, OrientRight, 40, 5, 5);
    // The text lies inside the part at (120, 50); by the resistor colour code, 47K gives yellow,
    // violet and orange bands at x 109, 112 and 115, plus a grey band at 136.
    text(120, 50, "47K");
    TraceImageComp(rec, board, p);
    // first(a) returns, in drawing order, the rows of the band that starts at x 105 + a.
    const auto first = [&](double a) { return rowsX(105 + a, 106 + a); };
    EXPECT_EQ(first(4)[0].color, rgb(204, 204, 0));
    EXPECT_EQ(first(7)[0].color, rgb(128, 0, 191));
    EXPECT_EQ(first(10)[0].color, rgb(191, 128, 0));
    EXPECT_EQ(rowsX(136, 137)[0].color, Grey(191));
    // The axis row (the sixth) at v = 130.
    EXPECT_EQ(first(4)[5].color, rgb(229, 229, 125));
    EXPECT_EQ(first(7)[5].color, rgb(190, 125, 222));
    EXPECT_EQ(first(10)[5].color, rgb(222, 190, 125));
    EXPECT_EQ(rowsX(136, 137)[5].color, Grey(222));

    board.TabTextes[1].x = 300;  // text moved out of the zone: black bands
    rec.clear();
    TraceImageComp(rec, board, p);
    EXPECT_EQ(first(4)[0].color, kBlack);
    EXPECT_EQ(first(10)[0].color, kBlack);
}

TEST_F(TwoLeadTest, SmdBlocksShadeOnePixelRowAtATime)
{
    // Kind 6 with L 12, W 6 and no lead length: six body rows across 100..112 starting at y 47,
    // with greys falling by 66 a row between flat pairs at each edge, and end blocks at 100..102
    // falling by 33.
    part(6, OrientRight, 12, 6, 0);
    TraceImageComp(rec, board, p);
    auto body = rowsX(100, 112);
    ASSERT_EQ(body.size(), 6u);
    const int greys[] = {200, 200, 134, 68, 2, 2};
    const int ends[] = {255, 255, 222, 189, 156, 156};
    const auto endBoxes = rowsX(100, 102);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(body[i].color, Grey(greys[i])) << i;
        EXPECT_EQ(endBoxes[i].color, Grey(ends[i])) << i;
    }
    EXPECT_EQ(body[0].y1, 47);

    board.TabComp[1] = TwoLeadPart{100, 50, 12, OrientRight, 10, 0, 7};
    rec.clear();
    TraceImageComp(rec, board, p);
    body = rowsX(100, 112);
    ASSERT_EQ(body.size(), 10u);
    // Kind 7 with W 10 gives ten rows; the shade v stays at 0 for two rows, climbs by 40 a row and
    // holds at 160, and the colour takes v/2 off red and v off green and blue.
    const int vs[] = {0, 0, 40, 80, 120, 160, 160, 160, 160, 160};
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(body[i].color, rgbRound(200 - vs[i] / 2.0, 200 - vs[i], 200 - vs[i])) << i;

    // Zoom 2 doubles the rows to 20, one per pixel row, and doubles the lead width to 2.
    setZoom(2);
    rec.clear();
    TraceImageComp(rec, board, p);
    EXPECT_EQ(rowsX(100, 112).size(), 20u);
    EXPECT_EQ(ops(DrawOp::Kind::Line, kWhite)[0].state.drawWidth, 2);
}

TEST_F(TwoLeadTest, RadialCanRadiiAndCentre)
{
    struct Case {
        int16_t L;
        double outer;
    };
    // Outer radius by L: 20 gives 20, 12 and 7 give 10, and 13 gives 15; the board is reset each
    // time, so only this part is drawn.
    for (const Case c : {Case{20, 20}, Case{12, 10}, Case{7, 10}, Case{13, 15}}) {
        board = Board{};
        part(4, OrientRight, c.L, 10, 0);
        rec.clear();
        TraceImageComp(rec, board, p);
        const auto lines = ops(DrawOp::Kind::Line);
        ASSERT_EQ(lines.size(), 2u * 629) << c.L;
        EXPECT_NEAR(lines[0].y1, 50 - c.outer, 1e-6) << c.L;
        EXPECT_NEAR(lines[314].x1 + lines[314].x2, 2 * (100 + c.L / 2.0), 1e-6) << c.L;
        EXPECT_NEAR(lines[629].y1, 50 - 0.75 * c.outer, 1e-6) << c.L;
        EXPECT_EQ(lines[628].color, kBlack);
        EXPECT_EQ(lines[0].state.drawWidth, 1);
    }
    // The fill style is left transparent after the cans are drawn.
    EXPECT_EQ(rec.fillStyle(), kFillTransparent);
}

TEST_F(TwoLeadTest, UnknownKindsAndWidthsGetLeadsAloneAndBadOrientationsNothing)
{
    // Kinds 9 and -1 and width 0 each draw their two leads, 6 lines in all; orientation 41 draws
    // nothing for kind 0 or kind 4; no part draws a body box.
    part(9, OrientRight, 40, 5, 5);
    part(-1, OrientRight, 40, 5, 5);
    part(0, OrientRight, 40, 0, 5);
    part(0, 41, 40, 5, 5);
    part(4, 41, 40, 5, 5);
    TraceImageComp(rec, board, p);
    EXPECT_EQ(ops(DrawOp::Kind::Line).size(), 6u);
    EXPECT_TRUE(ops(DrawOp::Kind::FilledBox).empty());
}

}  // namespace
}  // namespace pelkor::test
