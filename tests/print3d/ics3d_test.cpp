/*
 * Checks the IC-family pictures: DIL and PLCC bodies, DIP switches, round LEDs and SIL parts. Each
 * test places one or more IcPart records at (100, 200) in board.TabDip through ci and pose, builds
 * a neutral placement, calls the picture, then inspects the recorded boxes, circles and texts. It
 * also checks the printer state and the view settings left behind. Helpers sort boxes by the span
 * they cover and by grey level. recommence resets both the board and the recorder between
 * sub-cases in one test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/display_list.h"
#include "print3d/part_pictures.h"
#include "print3d_fixture.h"
#include "print3d/placement.h"
#include "printing/printer_text.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

// The single colour every box of a copper-side surface-mounted IC is expected in.
constexpr VbColor kCuivre0 = 0x6000;

class Ics3D : public Print3DFixture {
protected:
    // Builds a record at (100, 200) with the given pin count and orientation. The defaults are row
    // spacing 30, function 0, smd 0 and face 0.
    IcPart ci(int16_t pins, int16_t R, int16_t LD = 30, int16_t function = 0, int16_t smd = 0,
              int16_t face = 0)
    {
        IcPart d;
        d.x = 100, d.y = 200, d.pins = pins, d.orientation = R, d.rowSpacing = LD;
        d.function = function, d.smd = smd, d.face = face;
        return d;
    }
    // Appends the record to board.TabDip through the shared add helper.
    void pose(const IcPart& d) { add(board.TabDip, board.NbDip, d); }
    // A fresh page and board.
    void recommence()
    {
        // Gives a sub-case a fresh board as well as a fresh recorder, so records posed earlier do
        // not print again.
        board = Board{};
        useRecorder();
    }

    // The grey of a strip (its red channel), or -1 for a colour that is no grey.
    static int gris(const DrawOp& op)
    {
        // The colour is read with red in the low byte, so 0x505050 gives 80, while 0xC0C0C0 gives
        // 192. A colour whose three channels differ gives -1.
        const int r = int(op.color & 0xFF), g = int((op.color >> 8) & 0xFF), b = int(op.color >> 16);
        return r == g && g == b ? r : -1;
    }
    // The boxes of the page that are strips of rows (y1 .. y2 one apart or
    // less) spanning x1..x2, in order.
    std::vector<DrawOp> rangees(double x1, double x2) const
    {
        // Keeps boxes whose x span is exactly x1 to x2, in either order, and that are at most 1
        // high. The exact comparison needs spans that are exact in doubles.
        std::vector<DrawOp> out;
        for (const DrawOp& op : boites())
            if (std::fmin(op.x1, op.x2) == x1 && std::fmax(op.x1, op.x2) == x2 &&
                std::fabs(op.y2 - op.y1) <= 1)
                out.push_back(op);
        return out;
    }
    std::vector<DrawOp> textes() const { return ops(DrawOp::Kind::TextOut); }
};

// ---- DIL ICs ---------------------------------------------------------------

TEST_F(Ics3D, EachPassDrawsThroughHoleIcsAndTheSurfaceMountedOnesOfItsFace)
{
    // smd, face, the pass Fa, and whether anything is drawn. Through-hole ICs draw in every pass.
    // smd -1 draws only when its face equals the pass. smd 3 on face 1 draws nothing in pass 0.
    struct Cas {
        int16_t smd, face;
        int Fa;
        bool dessine;
    } cas[] = {
        {0, 0, 0, true},  {0, 1, 0, true},  {0, 0, 1, true},   {-1, 0, 0, true},
        {-1, 0, 1, false}, {-1, 1, 0, false}, {-1, 1, 1, true}, {3, 1, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.smd << " " << c.face << " " << c.Fa);
        recommence();
        pose(ci(8, OrientRight, 30, 0, c.smd, c.face));
        // Function 1 and 2 records must never draw here, so any box comes from the first record.
        pose(ci(8, OrientRight, 30, 1));  // a DIP switch and a SIL part are not ICs
        pose(ci(8, OrientRight, 30, 2));
        PrintContext pc = placementNeutre();
        ImprimeImageDIL(pc, c.Fa);
        EXPECT_EQ(!boites().empty(), c.dessine);
        // Each pass leaves the fill transparent.
        EXPECT_EQ(printer->fillStyle(), kFillTransparent);
    }
}

TEST_F(Ics3D, SurfaceMountedIcOfTheCopperSideIsItsLeadsAndOneCopperBox)
{
    pose(ci(8, OrientRight, 30, 0, -1, 0));
    PrintContext pc = placementNeutre();
    ImprimeImageDIL(pc, 0);
    const auto b = boites();
    // Sixteen lead boxes, then one copper box, all in the same colour.
    ASSERT_EQ(b.size(), 4u * 4 + 1);
    for (const DrawOp& op : b)
        EXPECT_EQ(op.color, kCuivre0);
    // a from -3 to 2.5 M - 2, b from 3 to LD - 3, turned to orientation 39.
    EXPECT_DOUBLE_EQ(std::fmin(b.back().x1, b.back().x2), 97);
    EXPECT_DOUBLE_EQ(std::fmax(b.back().x1, b.back().x2), 118);
    EXPECT_DOUBLE_EQ(std::fmin(b.back().y1, b.back().y2), 173);
    EXPECT_DOUBLE_EQ(std::fmax(b.back().y1, b.back().y2), 197);
    EXPECT_TRUE(ops(DrawOp::Kind::Circle).empty());
}

TEST_F(Ics3D, ThroughHoleBodyIsShadedRowsEdgesNotchAndDot)
{
    pose(ci(14, OrientRight));
    PrintContext pc = placementNeutre();
    ImprimeImageDIL(pc, 1);
    const auto b = boites();
    // Four boxes for each of the 7 pins per row, then 19 strips, two edges and two notch boxes.
    ASSERT_EQ(b.size(), 4u * 7 + 19 + 2 + 2);
    // Rows y 176 to 194 across x 95..165, greys 80, 79, ...
    for (int k = 0; k < 19; ++k) {
        // The strips start at index 28, after the lead boxes.
        const DrawOp& s = b[size_t(28 + k)];
        EXPECT_DOUBLE_EQ(std::fmin(s.y1, s.y2), 176 + k);
        // Each strip spans 70, from x 95 to 165.
        EXPECT_DOUBLE_EQ(std::fabs(s.x2 - s.x1), 70);
        EXPECT_EQ(gris(s), 80 - k);
    }
    EXPECT_EQ(b[47].color, 0u);           // dark edge y 194..195
    EXPECT_DOUBLE_EQ(std::fmin(b[47].y1, b[47].y2), 194);
    EXPECT_EQ(b[48].color, 0xC0C0C0u);    // light edge y 175..176
    EXPECT_DOUBLE_EQ(std::fmin(b[48].y1, b[48].y2), 175);
    EXPECT_EQ(b[49].color, 0xC0C0C0u);    // notch
    EXPECT_DOUBLE_EQ(std::fmin(b[49].y1, b[49].y2), 182.5);
    EXPECT_EQ(b[50].color, 0x303030u);    // inner notch
    const auto c = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].x1, 100);
    // The dot lies at (100, 192) and is drawn filled. The white fill colour is left on the printer
    // afterwards.
    EXPECT_DOUBLE_EQ(c[0].y1, 192);
    EXPECT_EQ(c[0].state.fillStyle, kFillSolid);
    EXPECT_EQ(printer->fillColor(), kWhite);
    EXPECT_EQ(p.view.PasDegrade, 2);
}

TEST_F(Ics3D, NarrowOrOddIcsKeepTheirEdgesAndBodyLength)
{
    // LD 11: no strips, but edges, notch and dot.
    pose(ci(8, OrientLeft, 11));
    PrintContext pc = placementNeutre();
    ImprimeImageDIL(pc, 0);
    // With row spacing 11 no strips fit, so only 16 lead boxes, 2 edges and 2 notch boxes remain.
    EXPECT_EQ(boites().size(), 4u * 4 + 2 + 2);
    EXPECT_EQ(ops(DrawOp::Kind::Circle).size(), 1u);

    // 7 pins: three per row, the body still 5 x 7 long.
    recommence();
    // Seven pins give three per row, or 12 lead boxes, but the body keeps the length of four pins.
    pose(ci(7, OrientRight));
    PrintContext pc2 = placementNeutre();
    ImprimeImageDIL(pc2, 0);
    const auto b = boites();
    ASSERT_EQ(b.size(), 4u * 3 + 19 + 2 + 2);
    // b[12] is the first strip, and it ends at x 130 = 95 + 35.
    EXPECT_DOUBLE_EQ(std::fmax(b[12].x1, b[12].x2), 130);
}

TEST_F(Ics3D, SurfaceMountedBodyStripsFollowThePrintScaleAndStopAtGrey16)
{
    pose(ci(8, OrientRight, 60, 0, -1, 1));
    PrintContext pc = placementNeutre(4);
    ImprimeImageDIL(pc, 1);
    // At scale 4 the strips are packed denser. Zero-height ones are filtered out below to keep
    // only the body strips.
    const auto s = rangees(97, 118);
    ASSERT_GE(s.size(), 217u);
    std::vector<DrawOp> bandes;
    for (const DrawOp& op : s)
        if (op.y1 == op.y2)
            bandes.push_back(op);
    ASSERT_EQ(bandes.size(), 217u);
    // The strips step by 1/4 from 143 to 197: (197 - 143) × 4 + 1 gives 217.
    EXPECT_DOUBLE_EQ(bandes[0].y1, 143);
    EXPECT_DOUBLE_EQ(bandes[1].y1, 143.25);
    EXPECT_DOUBLE_EQ(bandes.back().y1, 197);
    EXPECT_EQ(gris(bandes[0]), 80);
    // The grey falls by one per strip from 80 to 17 at index 63, then holds at 16.
    EXPECT_EQ(gris(bandes[63]), 17);
    for (size_t k = 64; k < bandes.size(); ++k)
        EXPECT_EQ(gris(bandes[k]), 16);
}

TEST_F(Ics3D, SurfaceMountedVerticalBodiesOnPaper)
{
    // 40: zero-width columns from x + LD - 4 down to x + 3.
    pose(ci(8, OrientDown, 30, 0, -1, 1));
    PrintContext pc = placementNeutre(2);
    ImprimeImageDIL(pc, 1);
    auto b = boites();
    std::vector<DrawOp> colonnes;
    for (const DrawOp& op : b)
        if (op.x1 == op.x2 && gris(op) > 0 && gris(op) <= 80)
            colonnes.push_back(op);
    ASSERT_EQ(colonnes.size(), size_t((30 - 7) * 2 + 1));
    EXPECT_DOUBLE_EQ(colonnes.front().x1, 126);
    EXPECT_DOUBLE_EQ(colonnes.back().x1, 103);

    // 38: the dark edge is two points wide, x - LD + 3 to x - LD + 5.
    recommence();
    pose(ci(8, OrientUp, 30, 0, -1, 1));
    PrintContext pc2 = placementNeutre();
    ImprimeImageDIL(pc2, 1);
    b = boites();
    // Sixteen lead boxes, 25 body boxes, two edges and two notch boxes.
    ASSERT_EQ(b.size(), 4u * 4 + 25 + 2 + 2);
    // The second box after the body boxes is the dark edge.
    const DrawOp& sombre = b[16 + 25 + 1];
    EXPECT_EQ(sombre.color, 0u);
    // 100 - 30 + 3 gives 73, and + 5 gives 75.
    EXPECT_DOUBLE_EQ(std::fmin(sombre.x1, sombre.x2), 73);
    EXPECT_DOUBLE_EQ(std::fmax(sombre.x1, sombre.x2), 75);
}

// ---- PLCC ------------------------------------------------------------------

TEST_F(Ics3D, Plcc44ShadesItsBaseAndBodyDownThePage)
{
    pose(ci(44, OrientRight, 30, 0, -1, 0));
    PrintContext pc = placementNeutre();
    ImprimeImageDIL(pc, 0);
    // The base has 80 rows spanning x 85 to 165, from y 185 down to 264.
    const auto base = rangees(85, 165);
    ASSERT_EQ(base.size(), 80u);
    EXPECT_DOUBLE_EQ(base.front().y1, 185);
    EXPECT_DOUBLE_EQ(base.back().y1, 264);
    // The base darkens from (150, 64, 64) at its top row to (91, 34, 34) at its last.
    EXPECT_EQ(base.front().color, rgbRound(150, 64, 64));
    EXPECT_EQ(base.back().color, rgbRound(91, 34, 34));
    const auto corps = rangees(95, 155);
    ASSERT_EQ(corps.size(), 60u);
    EXPECT_EQ(gris(corps.front()), 80);
    EXPECT_EQ(gris(corps.back()), 36);
    // boites(0) keeps the black boxes, and exactly one is expected: the gap at x 93.
    const auto noir = boites(0);
    ASSERT_EQ(noir.size(), 1u);  // the gap
    EXPECT_DOUBLE_EQ(noir[0].x1, 93);
    EXPECT_DOUBLE_EQ(noir[0].y2, 257);
    // One light grey box and one white box per pin, 44 of each.
    EXPECT_EQ(boites(0xC0C0C0).size(), 44u);
    EXPECT_EQ(boites(kWhite).size(), 44u);
    const auto c = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].x1, 100);
    EXPECT_DOUBLE_EQ(c[0].y1, 225);
    EXPECT_EQ(printer->fillStyle(), kFillTransparent);
    EXPECT_EQ(p.view.PasDegrade, 1.5f);
}

TEST_F(Ics3D, LargePlccBaseReachesItsCapAndTurnedOnesStayLightestOnTop)
{
    // With 84 pins the base has 130 rows. It reaches (75, 26, 26) at row 100 and stays there.
    pose(ci(84, OrientRight));
    PrintContext pc = placementNeutre();
    ImprimeImageDIL(pc, 0);
    const auto base = rangees(85, 215);
    ASSERT_EQ(base.size(), 130u);
    EXPECT_NE(base[99].color, rgbRound(75, 26, 26));
    for (size_t k = 100; k < 130; ++k)
        EXPECT_EQ(base[k].color, rgbRound(75, 26, 26));

    recommence();
    // Facing left, the base shifts to x 35..115 and starts at y 135, still lightest at its top
    // row.
    pose(ci(44, OrientLeft));
    PrintContext pc2 = placementNeutre();
    ImprimeImageDIL(pc2, 0);
    const auto turned = rangees(35, 115);
    ASSERT_EQ(turned.size(), 80u);
    EXPECT_DOUBLE_EQ(turned.front().y1, 135);
    EXPECT_EQ(turned.front().color, rgbRound(150, 64, 64));
}

// ---- DIP switches ----------------------------------------------------------

TEST_F(Ics3D, DipSwitchBodyLeversNumbersAndOn)
{
    // VueFaces is set before the switch is drawn.
    p.view.VueFaces = 1;
    pose(ci(8, OrientRight, 30, 1));
    PrintContext pc = placementNeutre();
    ImprimeImageInterDIP(pc);
    const auto rang = rangees(95, 135);
    // 35 body rows from y 168 to 202, red from (255, 64, 64) darkening to (221, 30, 30).
    ASSERT_EQ(rang.size(), 35u);
    EXPECT_DOUBLE_EQ(rang.front().y1, 168);
    EXPECT_DOUBLE_EQ(rang.back().y1, 202);
    EXPECT_EQ(rang.front().color, rgbRound(255, 64, 64));
    EXPECT_EQ(rang.back().color, rgbRound(221, 30, 30));
    // The first Box op is the outline, with corners at (95, 202) and (135, 168).
    const auto contour = ops(DrawOp::Kind::Box);
    ASSERT_FALSE(contour.empty());
    EXPECT_EQ(contour[0].color, rgbRound(255, 127, 127));
    EXPECT_DOUBLE_EQ(contour[0].x1, 95);
    EXPECT_DOUBLE_EQ(contour[0].y1, 202);
    EXPECT_DOUBLE_EQ(contour[0].x2, 135);
    EXPECT_DOUBLE_EQ(contour[0].y2, 168);
    // Slots at x 100, 110, 120, 130 from y 180 to 190.
    const auto fentes = boites(grey(200));
    ASSERT_EQ(fentes.size(), 4u);
    EXPECT_DOUBLE_EQ(fentes[3].x1, 128);
    EXPECT_DOUBLE_EQ(fentes[3].y1, 180);

    const auto t = textes();
    ASSERT_EQ(t.size(), 5u);
    // Text positions are in pixels, so the board point is multiplied by EchellePixels and rounded:
    // switch i's number sits at 98 + 10 i.
    const double e = p.print.EchellePixels;
    // The expected height comes from the same font call at the pin font size plus one.
    const int hauteur = PolicePrinter(kDpi, "Arial", p.parts.TaillePoliceBroches + 1, 0, 0, 0, 0).height;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t[size_t(i)].text.toStdString(), std::to_string(i + 1));
        EXPECT_EQ(t[size_t(i)].px, std::lround(e * (98 + 10 * i)));
        EXPECT_EQ(t[size_t(i)].py, std::lround(e * 194));
    }
    EXPECT_EQ(t[4].text.toStdString(), "ON");
    EXPECT_EQ(t[4].px, std::lround(e * 100));
    EXPECT_EQ(t[4].py, std::lround(e * 170));
    // All five texts are white and unrotated.
    for (const DrawOp& op : t) {
        EXPECT_EQ(op.color, kWhite);
        EXPECT_EQ(op.font.height, hauteur);
        EXPECT_EQ(op.font.escapement, 0);
    }
    EXPECT_EQ(printer->fillStyle(), kFillTransparent);
    EXPECT_EQ(p.view.PasDegrade, 2);
}

TEST_F(Ics3D, DipSwitchRowsFollowThePrintScale)
{
    pose(ci(8, OrientLeft, 30, 1));
    PrintContext pc = placementNeutre(4);
    ImprimeImageInterDIP(pc);
    const auto rang = rangees(65, 105);
    // At scale 4 the rows step by 1/4: 34 × 4 + 1 gives 137.
    ASSERT_EQ(rang.size(), 137u);
    EXPECT_EQ(rang.back().color, rgbRound(191, 0, 0));
    // Orientation 37 is one point smaller than 39 and upside down.
    const auto t = textes();
    ASSERT_EQ(t.size(), 5u);
    // At scale 4 the font size is four times the pin font size, and escapement 1800 turns the text
    // half a turn.
    const double taille = 4.0 * p.parts.TaillePoliceBroches;
    EXPECT_EQ(t[0].font.height, PolicePrinter(kDpi, "Arial", taille, 0, 0, 0, 0).height);
    EXPECT_EQ(t[0].font.escapement, 1800);
}

TEST_F(Ics3D, HiddenOrUnturnedSwitchesPrintOnlyWhatTheyCan)
{
    // An SMD switch of the other face: its numbers (pitch 5) and "ON" only.
    p.view.VueFaces = 0;
    pose(ci(8, OrientRight, 20, 1, -1, 1));
    PrintContext pc = placementNeutre();
    ImprimeImageInterDIP(pc);
    EXPECT_TRUE(boites().empty());
    const auto t = textes();
    ASSERT_EQ(t.size(), 5u);
    // The second number sits at 100 + 5 - 2, the switches here being 5 apart.
    EXPECT_EQ(t[1].px, std::lround(p.print.EchellePixels * (100 + 5 - 2)));
    EXPECT_EQ(t[4].py, std::lround(p.print.EchellePixels * 180));

    // No orientation: nothing at all.
    recommence();
    // Orientation 12 draws nothing, yet PasDegrade is still reset from 7 to 2.
    pose(ci(8, 12, 30, 1));
    PrintContext pc2 = placementNeutre();
    p.view.PasDegrade = 7;
    ImprimeImageInterDIP(pc2);
    EXPECT_EQ(p.view.PasDegrade, 2);
    EXPECT_TRUE(boites().empty());
    EXPECT_TRUE(ops(DrawOp::Kind::Box).empty());
    EXPECT_TRUE(ops(DrawOp::Kind::Line).empty());
    EXPECT_TRUE(textes().empty());
}

TEST_F(Ics3D, DipSwitchOnThePage)
{
    // Renders to a 1000 × 1400 pixel image, so the test can read colours back after the page ends.
    useImages({1000, 1400});
    pose(ci(8, OrientRight, 30, 1));
    PrintContext pc = placementNeutre();
    // The one-point pen is set before the call, as a previous picture would leave it.
    printer->setDrawWidth(PlumeImage(F(), p.print.FacteurPlume));
    ImprimeImageInterDIP(pc);
    // The page is ended before any pixel is read.
    printer->endDoc();
    // Board point (u, v) is page pixel (6 u, 6 v).
    EXPECT_EQ(pixel(6 * 105, 6 * 185), rgbRound(238, 47, 47));  // body row 17, between two slots
    EXPECT_EQ(pixel(6 * 100, 6 * 188), grey(230));              // lever of switch 1
    EXPECT_EQ(pixel(6 * 100, 6 * 182), grey(200));              // its slot
}

// ---- Round LEDs ------------------------------------------------------------

TEST_F(Ics3D, LedIsAFlangeAndADomeOfStripsInItsColour)
{
    struct Cas {
        int16_t T;
        VbColor fondCollerette, fondDome;
    } cas[] = {
        {7, rgbRound(192, 4, 4), rgbRound(191, 1, 1)},
        {8, rgbRound(4, 192, 4), rgbRound(1, 191, 1)},
        {9, rgbRound(192, 192, 4), rgbRound(191, 191, 1)},
        {10, rgbRound(4, 4, 192), rgbRound(1, 1, 191)},
    };
    std::vector<DrawOp> premiere;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.T);
        recommence();
        PrintContext pc = placementNeutre();
        const int style = printer->fillStyle();
        // 37 + T % 4 gives each colour a different orientation: 7 → 40, 8 → 37, 9 → 38, 10 → 39.
        // The matching chord positions checked below show the LED ignores orientation.
        ImprimeImageLED(pc, 100, 200, int16_t(37 + c.T % 4), c.T, F(), 0, 0);
        const auto b = boites();
        // Two discs of 315 chords: the flange, then the dome.
        ASSERT_EQ(b.size(), 630u);
        EXPECT_EQ(b[0].color, kWhite);
        EXPECT_EQ(b[314].color, c.fondCollerette);
        EXPECT_EQ(b[315].color, kWhite);
        // The dome reaches its darkest colour at chord 212 and stays there to the end.
        EXPECT_NE(b[315 + 211].color, c.fondDome);
        for (size_t k = 315 + 212; k < 630; ++k)
            EXPECT_EQ(b[k].color, c.fondDome);
        EXPECT_NEAR(b[0].y2 - b[0].y1, 0.01 * F(), 1e-9);
        EXPECT_DOUBLE_EQ(b[0].x1, 100 - 9 * std::cos(-1.5707963));
        EXPECT_EQ(p.view.PasDegrade, 1.2f);
        // The LED leaves the fill style as it found it.
        EXPECT_EQ(printer->fillStyle(), style);
        if (premiere.empty())
            premiere = b;
        // Every 50th chord must lie at the same height as in the first case.
        for (size_t k = 0; k < b.size(); k += 50)
            EXPECT_EQ(b[k].y1, premiere[k].y1);
    }
    recommence();
    PrintContext pc = placementNeutre();
    // Kind 11 is no LED colour and draws nothing.
    ImprimeImageLED(pc, 100, 200, 39, 11, F(), 0, 0);
    EXPECT_TRUE(boites().empty());
}

// ---- SIL parts -------------------------------------------------------------

TEST_F(Ics3D, SilBodyIsOneSweepFromTanToBrown)
{
    // Only the first record is both a SIL part and on face 1, so only its 158 chords are drawn.
    pose(ci(4, OrientDown, 0, 2, 0, 1));
    pose(ci(4, OrientDown, 0, 2, 0, 0));  // the other face
    pose(ci(4, OrientDown, 0, 0, 0, 1));  // an IC
    PrintContext pc = placementNeutre();
    ImprimeImageSIL(pc, 1);
    const auto b = boites();
    ASSERT_EQ(b.size(), 158u);
    // The sweep runs from (254, 156, 97) and reaches (157, 59, 0) at chord 97, where it stays.
    EXPECT_EQ(b[0].color, rgbRound(254, 156, 97));
    EXPECT_NE(b[96].color, rgbRound(157, 59, 0));
    EXPECT_EQ(b[97].color, rgbRound(157, 59, 0));
    EXPECT_EQ(b.back().color, rgbRound(157, 59, 0));
    // From the right edge leftward, along y 200 - r cos a .. 230 + r cos a.
    EXPECT_NEAR(b[0].x1, 102.5, 1e-6);
    EXPECT_NEAR(b.back().x1, 97.5, 1e-3);
    EXPECT_DOUBLE_EQ(std::fmin(b[0].y1, b[0].y2), 200 - 2.5 * std::cos(-1.5707963));
    EXPECT_DOUBLE_EQ(b[50].x1, b[50].x2);
    EXPECT_EQ(b[0].state.fillStyle, kFillSolid);
    EXPECT_TRUE(ops(DrawOp::Kind::Circle).empty());
    // A SIL pass leaves PasAngle at 0.02 and PasDegrade at 1.
    EXPECT_DOUBLE_EQ(p.view.PasAngle, 0.02);
    EXPECT_EQ(p.view.PasDegrade, 1.0f);
}

TEST_F(Ics3D, SilOfOnePinIsADiscAndAnEmptyTableSetsTheFill)
{
    // Even with an empty table, the call sets the fill to solid and PasAngle to 0.01 at scale 2.
    PrintContext pc = placementNeutre(2);
    ImprimeImageSIL(pc, 0);
    EXPECT_EQ(printer->fillStyle(), kFillSolid);
    EXPECT_DOUBLE_EQ(p.view.PasAngle, 0.01);

    pose(ci(1, OrientRight, 0, 2));
    PrintContext pc2 = placementNeutre(2);
    ImprimeImageSIL(pc2, 0);
    const auto b = boites();
    // A one-pin SIL part is a single disc of 315 chords. Each chord is centred on x 100, so x1 +
    // x2 gives 200.
    ASSERT_EQ(b.size(), 315u);
    for (size_t k = 0; k < b.size(); k += 40)
        EXPECT_NEAR(b[k].x1 + b[k].x2, 200, 1e-9);
}

}  // namespace
