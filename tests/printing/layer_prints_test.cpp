/*
 * Tests the layer print routines and the printer font. Each test fills board through add, calls
 * prepare with a print mode and optionally a scale, and takes a PrintContext from context(). It
 * then calls one routine, such as ImprimeFace or ImprimeContour, and reads the recorded operations
 * by kind, together with the pen and fill state each was drawn with. Loops over modes, faces or
 * scales call useRecorder and prepare again on each pass before printing. Several tests also check
 * that the printer's draw width or fill style is back at its resting value afterwards.
 */
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/layer_prints.h"
#include "printing/print_job.h"
#include "printing/printer_text.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

class LayerPrints : public PrintFixture {};

TEST_F(LayerPrints, PrinterFontFollowsTheResolutionAndKeepsAngleAndWeightRules)
{
    struct Case {
        double dpi, size;
        int angle, bold, italic;
        int height, escapement, weight;
        bool italicSet;
    };
    // Height is dpi / 72 times the size, cut to an integer, so 300 dpi at size 8 gives 33.
    // Escapement is ten times the angle, reduced modulo 3600: 4000 gives 40000, which becomes 400,
    // and -3600 gives 0. Bold -1 gives weight 600.
    const Case cases[] = {
        {600, 8, 0, 0, 0, 66, 0, 0, false},       // Int(600 / 72 x 8)
        {300, 8, 90, -1, -1, 33, 900, 600, true},
        {600, 8, 0, 1, 1, 66, 0, 0, false},       // only -1 counts as set
        {600, 8, 4000, 0, 0, 66, 400, 0, false},  // beyond 16 bits: modulo a turn
        {600, 8, -3600, 0, 0, 66, 0, 0, false},
    };
    for (const Case& c : cases) {
        const LogicalFont f = PolicePrinter(c.dpi, "Arial", c.size, 0, c.bold, c.italic, c.angle);
        EXPECT_EQ(f.height, c.height) << c.dpi << " " << c.size;
        EXPECT_EQ(f.escapement, c.escapement) << c.angle;
        EXPECT_EQ(f.weight, c.weight);
        EXPECT_EQ(f.italic, c.italicSet);
        EXPECT_FALSE(f.underline);
    }
}

TEST_F(LayerPrints, OutlineIsFilledOnlyInTheAreaModes)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 0});
    for (int mode : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 15, 16, 17, 18, 20}) {
        useRecorder();
        prepare(mode);
        PrintContext pc = context();
        ImprimeContour(pc, 14.4, 0, 0, 0xFF);
        const std::vector<DrawOp> boxes = ops(DrawOp::Kind::Box);
        ASSERT_EQ(boxes.size(), 1u) << mode;
        // The filled modes are 4, 6, 7, 8, 14, 16, 17 and 18. Every other mode, 20 included, draws
        // only the box outline.
        const bool filled = mode % 10 == 4 || (mode % 10 >= 6 && mode % 10 <= 8 && mode < 20);
        EXPECT_EQ(boxes[0].state.fillStyle == kFillSolid, filled) << "mode " << mode;
        EXPECT_EQ(boxes[0].color, 0xFF);
    }
}

TEST_F(LayerPrints, OutlinePrintsBoardEdgesInsteadOfTheExtentsBox)
{
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 100, 50, 39, RectBoardEdge});
    add(board.TabCercles, board.NbCercles, Circle{200, 200, 30, CircleBoardEdge});
    // With count 4, the three corners set at indices 1 to 3 are the ones printed.
    Polygon poly;
    poly.points[1] = {0, 0};
    poly.points[2] = {100, 0};
    poly.points[3] = {100, 100};
    poly.count = 4;
    add(board.TabPolygones, board.NbPolygones, poly);
    // These settings give 6 pixels per board point with the origin at (60, 120), so the corner
    // (100, 100) prints at (660, 720).
    prepare(4);
    p.print.EchellePixels = 6;
    p.print.OrigineXPixels = 60;
    p.print.OrigineYPixels = 120;
    PrintContext pc = context();
    ImprimeContour(pc, 14.4, 0, 0, 0xC000);
    EXPECT_EQ(ops(DrawOp::Kind::Box).size(), 1u);  // the rectangle only, no extents box
    EXPECT_EQ(ops(DrawOp::Kind::Circle).size(), 1u);
    const std::vector<DrawOp> polygons = ops(DrawOp::Kind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, (std::vector<QPoint>{{60, 120}, {660, 120}, {660, 720}}));
    // Mode 4 is a filled mode, so the board-edge polygon is filled with the colour passed in.
    EXPECT_EQ(polygons[0].state.fillColor, 0xC000);
}

TEST_F(LayerPrints, CopperFaceKeepsItsFaceRulesAndPadSizes)
{
    add(board.TabPastCarrees, board.NbPastCarrees, SquarePad{100, 100, 1, 1});
    add(board.TabPastCarrees, board.NbPastCarrees, SquarePad{200, 100, 3, 1});
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{300, 100, 4, 3});  // router pad
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{400, 100, 4, 2});  // with neither face
    // None of these pads prints on face 0.
    for (int Fa : {0, 1}) {
        useRecorder();
        prepare(Fa + 1);
        PrintContext pc = context();
        ImprimeFace(pc, Fa, 1, 0, 0);
        const std::vector<DrawOp> filled = ops(DrawOp::Kind::FilledBox);
        const std::vector<DrawOp> circles = ops(DrawOp::Kind::Circle);
        if (Fa == 0) {
            EXPECT_TRUE(filled.empty());
            EXPECT_TRUE(circles.empty());
            continue;
        }
        // On face 1 the two square pads print as filled boxes. The face-3 pad prints as a circle
        // with a white hole of radius 1, and the face-2 pad does not print.
        ASSERT_EQ(filled.size(), 2u);
        EXPECT_EQ(filled[0].x1, 98);  // half side 1 prints as +-2
        EXPECT_EQ(filled[0].x2, 102);
        EXPECT_EQ(filled[1].x1, 197);  // half side 3 as +-3
        ASSERT_EQ(circles.size(), 2u + 2u);  // the face-3 pad and its hole, two square-pad holes
        EXPECT_EQ(circles[0].x1, 300);
        EXPECT_EQ(circles[0].r, 4);
        EXPECT_EQ(circles[1].color, kWhite);
        EXPECT_EQ(circles[1].r, 1);
        EXPECT_EQ(circles[2].x1, 100);
    }
}

TEST_F(LayerPrints, TrackPensFollowScaleAndFactor)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    add(board.TabPistes, board.NbPistes, Track{0, 10, 100, 10, 3, 0});
    struct Case {
        double scale;
        int pen2, pen3;
    };
    // The pen is the track width times 6 at scale 1 and shrinks with the scale: width 3 gives 18,
    // and 9 at scale 0.5.
    for (const Case& c : {Case{1, 12, 18}, Case{0.5, 6, 9}}) {
        useRecorder();
        prepare(1, c.scale);
        PrintContext pc = context();
        ImprimeFace(pc, 0, 14.4 * c.scale, 0, 0);
        const std::vector<DrawOp> lines = ops(DrawOp::Kind::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].state.drawWidth, c.pen2) << c.scale;
        EXPECT_EQ(lines[1].state.drawWidth, c.pen3) << c.scale;
        // Once the tracks are printed, the draw width is back at 1.
        EXPECT_EQ(printer->drawWidth(), 1);
    }
}

TEST_F(LayerPrints, ColourBoxChoosesTheLayerColour)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    for (bool couleur : {false, true}) {
        useRecorder();
        prepare(1);
        p.print.Couleur = couleur;
        PrintContext pc = context();
        ImprimeFace(pc, 0, 14.4, 0, 0);
        EXPECT_EQ(ops(DrawOp::Kind::Line)[0].color, couleur ? p.colours.CouleurCuivre : kBlack);
        EXPECT_EQ(ops(DrawOp::Kind::Box)[0].color, kBlack);  // the outline stays black
    }
}

TEST_F(LayerPrints, SolderMaskOpensFreePadsOnePointWider)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 0});
    add(board.TabPastCarrees, board.NbPastCarrees, SquarePad{200, 100, 2, 1});
    add(board.TabPastMasse, board.NbPastMasse, GroundPad{300, 100, 5, 0});
    prepare(4);
    p.print.Couleur = true;
    PrintContext pc = context();
    ImprimeVernisEpargne(pc, 1, 0, 0);
    EXPECT_EQ(ops(DrawOp::Kind::Box)[0].state.fillColor, p.colours.CouleurVernis);
    // With Couleur set, the board box is filled with CouleurVernis under the white openings. The
    // round pad of radius 3 opens at radius 4, and the square pad of half side 2 opens from x 197.
    const std::vector<DrawOp> circles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);  // no opening for the ground-plane pad
    EXPECT_EQ(circles[0].r, 4);
    EXPECT_EQ(circles[0].state.fillColor, kWhite);
    const std::vector<DrawOp> filled = ops(DrawOp::Kind::FilledBox);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].x1, 197);
    EXPECT_EQ(filled[0].color, kWhite);
    EXPECT_EQ(printer->fillStyle(), kFillTransparent);
}

TEST_F(LayerPrints, GroundPlanePadsAreCopperWithAWhiteCentre)
{
    add(board.TabPastMasse, board.NbPastMasse, GroundPad{300, 100, 5, 0});
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 0});
    prepare(6);
    PrintContext pc = context();
    ImprimePlanMasse(pc, 1, 0, 0);
    const std::vector<DrawOp> circles = ops(DrawOp::Kind::Circle);
    // The round pad is cut out first. The ground pad then prints as a disc of its own radius, with
    // a white centre of radius 1.
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].color, kWhite);  // the pad cut out at its own size
    EXPECT_EQ(circles[0].r, 3);
    EXPECT_EQ(circles[1].state.fillColor, kBlack);  // "Couleur" not ticked: black copper
    EXPECT_EQ(circles[1].r, 5);
    EXPECT_EQ(circles[2].state.fillColor, kWhite);
    EXPECT_EQ(circles[2].r, 1);
}

TEST_F(LayerPrints, FaceWithGroundPlaneClearsWithTheViewsPenAndKeepsItsCopper)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 1});
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{150, 100, 3, 3});
    add(board.TabSurfRect, board.NbSurfRect, CopperRect{0, 200, 50, 250, 0});
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    add(board.TabPistes, board.NbPistes, Track{0, 50, 100, 50, 2, 1});  // other face
    // Mode 7 with Couleur set, at a factor of 14.4, where a track of width 2 gets a pen of 12.
    prepare(7);
    p.print.Couleur = true;
    PrintContext pc = context();
    ImprimeFacePlanMasse(pc, 0, 14.4, 0, 0);

    const std::vector<DrawOp> circles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);  // two clearances; neither pad is on face 0
    EXPECT_EQ(circles[0].state.drawWidth, 25);  // CInt(2 x 2 x 6 + 1)
    EXPECT_DOUBLE_EQ(circles[0].r, 14.4 * 5);   // radius + IsolMasse

    const std::vector<DrawOp> lines = ops(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);  // the face-0 track: clearance, then copper
    EXPECT_EQ(lines[0].color, kWhite);
    EXPECT_EQ(lines[0].state.drawWidth, 36);  // (2 + 4) x 6
    EXPECT_EQ(lines[1].color, p.colours.CouleurCuivre);
    EXPECT_EQ(lines[1].state.drawWidth, 12);

    // The copper rectangle: cleared, then printed again in the face colour.
    const std::vector<DrawOp> filled = ops(DrawOp::Kind::FilledBox);
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(filled[0].color, kWhite);
    EXPECT_EQ(filled[1].color, p.colours.CouleurCuivre);
    // The draw width is restored to 1 after the wide clearance pens.
    EXPECT_EQ(printer->drawWidth(), 1);
}

TEST_F(LayerPrints, FaceWithGroundPlanePrintsComponentSidePadsByTheCopperFaceFilter)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 2});
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{150, 100, 3, 3});
    prepare(8);
    PrintContext pc = context();
    // On face 1 both pads get clearances, but only the face-3 pad is printed again, with its hole.
    // That makes the third circle the copper at x 150.
    ImprimeFacePlanMasse(pc, 1, 1, 0, 0);
    const std::vector<DrawOp> circles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 2u + 2u);  // two clearances, the face-3 pad and its hole
    EXPECT_EQ(circles[2].x1, 150);
}

TEST_F(LayerPrints, SilkscreenPrintsFiguresAndTextsByMode)
{
    add(board.TabLignes, board.NbLignes, SilkLine{0, 0, 100, 0});
    add(board.TabCercles, board.NbCercles, Circle{50, 50, 10, CircleSilkscreen});
    add(board.TabCercles, board.NbCercles, Circle{50, 50, 20, CircleBoardEdge});
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 10, 10, 39, RectBoardEdge});
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 20, 20, 39, 8 + 5});  // connector outline
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 30, 30, 39, RectSilkscreen});
    BoardText t;
    t.x = 10;
    t.y = 20;
    t.size = 8;
    t.text = "R1";
    t.font = "MS Serif";
    add(board.TabTextes, board.NbTextes, t);

    // Mode 5 prints the figures only, and mode 15 prints the text as well. In both modes one of
    // the two circles and two of the three rectangles are drawn.
    for (int mode : {5, 15}) {
        useRecorder();
        prepare(mode);
        PrintContext pc = context();
        CalculeMappingsImpression(p.print);
        ImprimeSerigraphie(pc, 14.4, 0, 0);
        EXPECT_EQ(ops(DrawOp::Kind::Line).size(), 1u);
        EXPECT_EQ(ops(DrawOp::Kind::Circle).size(), 1u);
        EXPECT_EQ(ops(DrawOp::Kind::Box).size(), 2u);
        const std::vector<DrawOp> texts = ops(DrawOp::Kind::TextOut);
        if (mode == 5) {
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(board.TabTextes[1].font, "MS Serif");
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].font.faceName, "Arial");
            // 66 matches the 8-point, 600-dpi case of the font test.
            EXPECT_EQ(texts[0].font.height, 66);
            EXPECT_EQ(texts[0].px, ArrondiBorne32(p.print.OrigineXPixels + 60));
            EXPECT_EQ(board.TabTextes[1].font, "Arial");  // the board keeps the new name
        }
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(LayerPrints, FarTextsAreClippedNotAnError)
{
    BoardText t;
    t.x = 2000000000;
    t.y = -2000000000;
    t.size = 8;
    t.angle = 90;
    t.text = "far";
    t.font = "Arial";
    add(board.TabTextes, board.NbTextes, t);
    useImages({200, 200});
    // A text two billion points off the board is printed to 200 by 200 pixel images in mode 10 at
    // scale 4. It must leave messages empty and still give one page.
    prepare(10, 4);
    PrintContext pc = context();
    ImprimeCircuit(pc);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(images->pages().size(), 1u);
}

}  // namespace
