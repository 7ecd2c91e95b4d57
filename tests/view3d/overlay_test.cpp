/*
 * Checks the overlay tracers of the 3D view: rectangles, texts, relays, transformers, lying and
 * standing heat sinks, polygon board outlines and D-sub connectors. Helpers append Rectangle,
 * BoardText, Polygon and SubDConnector records to the board. Most tests trace into the recorder
 * rec and inspect its operations. The polygon and text tests draw into screen or image1 and read
 * pixels back with at and count. Several tests also check state a tracer leaves behind: pen width,
 * colours, fill style, p.view.PasDegrade or p.tools.PasConnecteur.
 */
#include "view3d_fixture.h"

namespace pelkor::test {
namespace {

class OverlayTest : public View3DFixture {
protected:
    // Appends one rectangle of the given kind, facing right by default.
    void rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t kind, int16_t R = OrientRight)
    {
        Rectangle r;
        r.x1 = x1;
        r.y1 = y1;
        r.x2 = x2;
        r.y2 = y2;
        r.kind = kind;
        r.orientation = R;
        Add(board.TabRect, board.NbRect, r);
    }

    // Appends a size-6 text in Arial, "R1" by default. angle is passed to the tracer unchanged.
    void text(int32_t x, int32_t y, int16_t angle = 0, const char* what = "R1")
    {
        BoardText t;
        t.x = x;
        t.y = y;
        t.size = 6;
        t.angle = angle;
        t.text = what;
        t.font = "Arial";
        Add(board.TabTextes, board.NbTextes, t);
    }

    // Points are stored from index 1, so count ends one above the number of points. An empty list
    // gives count 1, and two points give 3.
    void polygon(std::initializer_list<PolyPoint> points)
    {
        Polygon poly;
        int16_t n = 1;
        for (const PolyPoint& pt : points)
            poly.points[size_t(n++)] = pt;
        poly.count = n;
        Add(board.TabPolygones, board.NbPolygones, poly);
    }

    // Filled boxes one point high spanning x1..x2, in drawing order.
    std::vector<DrawOp> rows(double x1, double x2) const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
            if (SameBox(op, x1, op.y1, x2, op.y1 + 1) || SameBox(op, x1, op.y2 - 1, x2, op.y2))
                out.push_back(op);
        return out;
    }
};

TEST_F(OverlayTest, EmptyBoardLeavesWidthOneAndWhiteForeColour)
{
    // The pen width is set to 3 beforehand so the test can see it reset to 1 even though the board
    // is empty.
    image1.setDrawWidth(3);
    TraceImageComposants(board, p, screen);
    EXPECT_EQ(image1.drawWidth(), 1);
    EXPECT_EQ(image1.foreColor(), kWhite);
}

TEST_F(OverlayTest, ConnectorKindsSetThePitchAndKindEightKeepsIt)
{
    p.tools.PasConnecteur = 10;
    rect(0, 0, 100, 20, RectConnectorBase);
    TraceImageRectangles(rec, board, p);
    EXPECT_EQ(p.tools.PasConnecteur, 10);
    // The base kind leaves the pitch at its earlier 10, while RectConnectorBase + 20 sets it to
    // 20.
    rect(0, 0, 100, 20, RectConnectorBase + 20);
    TraceImageRectangles(rec, board, p);
    EXPECT_EQ(p.tools.PasConnecteur, 20);
}

TEST_F(OverlayTest, SilkscreenRectanglesAreThinBarsOrOutlines)
{
    rect(0, 0, 200, 5, RectSilkscreen);
    TraceImageRectangles(rec, board, p);
    const auto bar = ops(DrawOp::Kind::FilledBox);
    ASSERT_EQ(bar.size(), 5u);
    // A 5-high bar gives one strip per unit, each 25.5 darker than the last: 255 − 4 × 25.5 = 153.
    const int greys[] = {255, 230, 204, 178, 153};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(bar[i].color, Grey(greys[i])) << i;

    board = Board{};
    rect(0, 0, 10, 10, RectSilkscreen);
    rect(0, 50, 5, 45, RectSilkscreen);  // y2 above y1: no strip
    rect(0, 60, 5, 60, RectSilkscreen);  // a bar of no height: nothing
    rect(0, 0, 5, 200, RectSilkscreen);
    rec.clear();
    TraceImageRectangles(rec, board, p);
    // All 200 strips come from the 5 × 200 bar. The 10 × 10 rectangle is drawn only as a white
    // outline.
    EXPECT_EQ(ops(DrawOp::Kind::FilledBox).size(), 200u);
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 255.0f / 400);
    const auto outlines = ops(DrawOp::Kind::Box, kWhite);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_TRUE(SameBox(outlines[0], 0, 0, 10, 10));
}

TEST_F(OverlayTest, TextColourFollowsWhatLiesUnderTheSamplePoint)
{
    image1.filledBox(10, 10, 40, 40, kWhite);
    image1.filledBox(-60, 10, -30, 40, 0x808080);
    struct Case {
        int32_t x, y;
        int16_t angle;
        VbColor colour;
    };
    // The white box covers 10..40 and the grey box covers −60..−30. Texts at (12, 12) at angle 0
    // and at (38, 38) at angle 180 both sample the white box and turn dark grey. Texts over the
    // grey box or over nothing stay white.
    for (const Case c : {Case{12, 12, 0, 0x303030}, Case{38, 38, 180, 0x303030}, Case{-50, 20, 0, kWhite},
                         Case{500, 500, 0, kWhite}}) {
        board = Board{};
        text(c.x, c.y, c.angle);
        TraceImageTextes(image1, board, p);
        EXPECT_EQ(image1.foreColor(), c.colour) << c.x;
    }
}

TEST_F(OverlayTest, RelayAndTransformerGradients)
{
    TraceImageRelais(rec, p, 0, 0, 100, 40);
    auto body = rows(0, 100);
    ASSERT_GE(body.size(), 40u);
    // The relay body shades over 40 rows from rgb(180, 88, 180) to rgb(102, 49, 102).
    EXPECT_EQ(body[0].color, rgb(180, 88, 180));
    EXPECT_EQ(body[39].color, rgb(102, 49, 102));
    rec.clear();
    TraceImageRelais(rec, p, 0, 0, 40, 100);
    // A relay taller than it is wide leaves PasDegrade at 1.
    EXPECT_EQ(p.view.PasDegrade, 1);

    rec.clear();
    TraceImageTransfo(rec, p, 0, 0, 200, 100);
    body = rows(0, 200);
    ASSERT_GE(body.size(), 100u);
    EXPECT_EQ(body[99].color, rgb(170, 90, 78));
    // The transformer's inner panel spans x 15..185 and starts lighter than the body, at rgb(220,
    // 140, 128).
    const auto panel = rows(15, 185);
    ASSERT_GE(panel.size(), 70u);
    EXPECT_EQ(panel[0].color, rgb(220, 140, 128));
}

TEST_F(OverlayTest, LyingHeatSinkFins)
{
    TraceImageRadiateurCouche(rec, p, 0, 0, 50, 120, OrientRight);
    const auto fins = rows(0, 50);
    ASSERT_EQ(fins.size(), 16u);
    // Facing right, the four fins are drawn in this order: top at 0, then 10, then bottom at 117,
    // then 107. Each fin is four rows whose grey falls by 26 from 128.
    const double tops[] = {0, 10, 117, 107};
    const int greys[] = {128, 102, 76, 50};
    for (size_t f = 0; f < 4; ++f)
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(fins[4 * f + k].y1, tops[f] + double(k));
            EXPECT_EQ(fins[4 * f + k].color, Grey(greys[k]));
        }

    rec.clear();
    TraceImageRadiateurCouche(rec, p, 0, 0, 600, 50, OrientUp);
    int columns = 0;
    for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
        columns += op.y1 == 0 && op.y2 == 50 && op.x2 - op.x1 == 1;
    // Facing up, there are 42 full-height one-unit columns, while 50 rows still span the whole
    // width.
    EXPECT_EQ(columns, 6 * 4 + 6 * 3);
    EXPECT_EQ(rows(0, 600).size(), 50u);

    rec.clear();
    // Orientations 36 and 41 record nothing from either heat-sink tracer.
    TraceImageRadiateurCouche(rec, p, 0, 0, 600, 50, 36);
    TraceImageRadiateurDebout(rec, p, 0, 0, 600, 50, 41);
    EXPECT_TRUE(rec.ops().empty());
}

TEST_F(OverlayTest, StandingHeatSinkFinsAndPlate)
{
    TraceImageRadiateurDebout(rec, p, 0, 0, 30, 200, OrientLeft);
    EXPECT_EQ(p.view.PasDegrade, 1);
    const auto all = ops(DrawOp::Kind::FilledBox);
    ASSERT_FALSE(all.empty());
    // Facing left, the first strip is the one-unit column at the right end, x 29..30.
    EXPECT_TRUE(SameBox(all[0], 29, 0, 30, 3));
    EXPECT_EQ(all[0].color, Grey(128));
    bool second = false;
    for (const DrawOp& op : all)
        second = second || (std::abs(op.y1 - 40.0 / 3) < 1e-9 && std::abs(op.y2 - 49.0 / 3) < 1e-9);
    EXPECT_TRUE(second);

    rec.clear();
    TraceImageRadiateurDebout(rec, p, 0, 0, 200, 30, OrientDown);
    EXPECT_TRUE(SameBox(ops(DrawOp::Kind::FilledBox)[0], 0, 0, 200, 1));
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 2);
}

TEST_F(OverlayTest, PolygonBoardsAreGradientsMaskedToTheirOutline)
{
    // Concave outline with a notch reaching (0, 0) from the bottom edge at y 50.
    polygon({{-100, -50}, {100, -50}, {100, 50}, {0, 0}, {-100, 50}});
    TraceImage3D(board, p, screen);
    // Green falls 1.2 per unit below the top edge at y −50. At y −48 that gives 240 − 2 × 1.2 =
    // 237.6, which rounds to 238.
    EXPECT_EQ(at(-80, -48), rgbRound(0, 240 - 2 * 2.4 / 2, 0));
    EXPECT_EQ(at(0, 30), 0x808080);  // the notch of the concave outline
    const VbColor low = at(-95, 40);
    EXPECT_EQ(redOf(low), 0);
    // y 40 is 90 units below the top, so the expected green is 240 − 90 × 1.2 = 132.
    EXPECT_NEAR(greenOf(low), 240 - 90 * 1.2, 1);
    EXPECT_EQ(at(-150, 0), 0x808080);  // no extents board
    EXPECT_EQ(at(100, 0), p.colours.CouleurVernis);
}

TEST_F(OverlayTest, DegeneratePolygons)
{
    // The two-point outline has no height but still sets f to 1, as an edge does.
    polygon({{-50, 0}, {50, 0}});  // no height: outline only, still a board edge
    int f = 0;
    TraceImageContourPolygone(screen, board, p, f);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(at(0, 0), p.colours.CouleurVernis);

    board = Board{};
    polygon({{-50, 0}});  // a single point: nothing
    polygon({});
    f = 0;
    rec.clear();
    TraceImageContourPolygone(screen, board, p, f);
    // A single point or an empty list leaves f at 0, yet the pen's fore colour is still set to
    // CouleurVernis.
    EXPECT_EQ(f, 0);
    EXPECT_EQ(image1.foreColor(), p.colours.CouleurVernis);
}

// The polygon's gradient leaves Image3 with a map of its own; the 2D redraw
// that follows still draws every text, at every angle, where a 2D redraw
// alone draws it.
TEST_F(OverlayTest, TextsOfThe2DRedrawSurviveAPolygonEdgeIn3D)
{
    // The triangle lies clear of the four texts, which use all four right angles.
    polygon({{-200, 100}, {-100, 100}, {-150, 150}});
    text(0, 0, 0, "HELLO");
    text(-120, -40, 90, "HELLO");
    text(150, -40, 180, "HELLO");
    text(100, 40, 270, "HELLO");
    RetraceCircuit(board, p, screen);
    // copy() keeps a separate image to compare against after the second redraw.
    const QImage alone = image1.presented().copy();
    const int inked = count(0, 0, 40, 12, kBlack);
    // More than 20 black pixels in the first text's area show that the text was drawn at all.
    ASSERT_GT(inked, 20);

    TraceImage3D(board, p, screen);
    RetraceCircuit(board, p, screen);
    EXPECT_EQ(count(0, 0, 40, 12, kBlack), inked);
    EXPECT_TRUE(image1.presented() == alone) << "every text drawn as without the pseudo-3D view";
}

TEST_F(OverlayTest, PolygonsFarOutsideThePictureCostNothing)
{
    polygon({{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}});
    TraceImage3D(board, p, screen);
    // Coordinates of ±2e9 must not make Image3 larger than the visible picture in image1.
    EXPECT_LE(image3.pixelWidth(), image1.pixelWidth());
    EXPECT_LE(image3.pixelHeight(), image1.pixelHeight());
}

}  // namespace
}  // namespace pelkor::test

namespace pelkor::test {
namespace {

class SubDTest : public View3DFixture {
protected:
    // Appends one D-sub connector, by default at (100, 200) on face 0 with pad radius 4.
    void subd(int16_t pins, int16_t R, int32_t x = 100, int32_t y = 200, int16_t face = 0, int16_t radius = 4)
    {
        SubDConnector s;
        s.x = x;
        s.y = y;
        s.pins = pins;
        s.orientation = R;
        s.face = face;
        s.padRadius = radius;
        Add(board.TabSubD, board.NbSubD, s);
    }

    // True when some box of colour c has exactly these corners, in this corner order.
    bool hasBox(VbColor c, double x1, double y1, double x2, double y2) const
    {
        for (const DrawOp& op : boxes(c))
            if (SameBox(op, x1, y1, x2, y2))
                return true;
        return false;
    }
};

TEST_F(SubDTest, NinePinsFacingRight)
{
    subd(9, OrientRight);
    TraceImageSubD(rec, board, p);
    const VbColor gris = p.colours.CouleurGris;
    // Facing right, five pins sit at x 100..144 with a step of 11, reaching from y 200 to 220.
    // Four pins sit half a step along at 105..138 and reach only to y 210. The two rows store
    // their x corners in opposite orders.
    for (double x : {100, 111, 122, 133, 144})
        EXPECT_TRUE(hasBox(gris, x - 1, 220, x + 1, 200)) << x;
    for (double x : {105, 116, 127, 138})
        EXPECT_TRUE(hasBox(gris, x + 1, 210, x - 1, 220)) << x;
    EXPECT_EQ(boxes(gris).size(), 9u);
    EXPECT_TRUE(hasBox(kBlack, 75, 230, 169.5, 215));
    EXPECT_TRUE(hasBox(rgb(240, 240, 128), 94, 220, 149.5, 221));
    EXPECT_TRUE(hasBox(rgb(180, 180, 8), 94, 250, 149.5, 251));
    EXPECT_TRUE(hasBox(rgb(180, 180, 40), 75, 230, 169.5, 233));
    // The two white-outlined mounting holes at x 80 and 164.5 are filled grey.
    const auto holes = ops(DrawOp::Kind::Circle, kWhite);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0].x1, 80);
    EXPECT_EQ(holes[1].x1, 164.5);
    EXPECT_EQ(holes[1].y1, 205);
    EXPECT_EQ(holes[1].state.fillColor, 0x808080);
    EXPECT_EQ(ops(DrawOp::Kind::Line, gris).size(), 5u);

    // Another face or pad radius changes nothing.
    const DisplayList first = rec.ops();
    board.TabSubD[1].face = 1;
    board.TabSubD[1].padRadius = 7;
    rec.clear();
    TraceImageSubD(rec, board, p);
    ASSERT_EQ(rec.ops().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(SameBox(rec.ops()[i], first[i].x1, first[i].y1, first[i].x2, first[i].y2));
}

TEST_F(SubDTest, TurnedPicturesKeepTheirLightFromTheTopOrLeft)
{
    subd(9, OrientLeft);
    TraceImageSubD(rec, board, p);
    // Facing left, the light strip still lies along the top edge, at y 150..151.
    EXPECT_TRUE(hasBox(rgb(240, 240, 128), 106, 150, 50.5, 151));
    const auto lines = ops(DrawOp::Kind::Line, p.colours.CouleurGris);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(SameBox(lines[0], 30.5, 170, 30.5, 210));
    EXPECT_TRUE(SameBox(lines[1], 110, 185, 110, 210));

    board = Board{};
    subd(25, OrientUp, 0, 0);
    rec.clear();
    TraceImageSubD(rec, board, p);
    // A 25-pin connector facing up at the origin has its pins running from y 0 up to y −132. The
    // light column lies on the left, at x 20..21.
    EXPECT_TRUE(hasBox(p.colours.CouleurGris, 20, 1, 0, -1));
    EXPECT_TRUE(hasBox(p.colours.CouleurGris, 20, -131, 0, -133));
    EXPECT_TRUE(hasBox(rgb(240, 240, 128), 20, 6, 21, -137.5));
    EXPECT_TRUE(hasBox(rgb(255, 255, 128), 50, 6, 49, -137.5));
    EXPECT_TRUE(hasBox(rgb(180, 180, 40), 49, 6, 48, -137.5));
}

TEST_F(SubDTest, UnknownOrientationDrawsNothingButSetsThePen)
{
    subd(9, 0);
    rec.setDrawWidth(3);
    // The pen is set to width 3 first, so the test can see that an unknown orientation still
    // resets it.
    TraceImageSubD(rec, board, p);
    EXPECT_TRUE(rec.ops().empty());
    EXPECT_EQ(rec.fillStyle(), kFillTransparent);
    EXPECT_EQ(rec.drawWidth(), 1);
    EXPECT_EQ(rec.fillColor(), 0x808080);
}

}  // namespace
}  // namespace pelkor::test
