// The printed footprints of discrete and two-lead parts, read back from the
// recorded page: mostly at F = 1 and no offset, so the page positions are
// the board points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "footprints/footprint_figures.h"
#include "print_fixture.h"
#include "printing/figure_print.h"
#include "printing/layer_prints.h"
#include "printing/printed_discrete.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

// Up to 8 significant digits, so π prints as 3.1415926 and angles compare as text. Testing v == 0
// turns −0 into 0, so a negated zero never prints as "-0".
std::string Num(double v)
{
    std::ostringstream s;
    s << std::setprecision(8) << (v == 0 ? 0.0 : v);
    return s.str();
}

// One recorded shape as text; lines and boxes with their ends in order, as
// neither the direction of a line nor the corner a box starts at shows.
std::string Describe(const DrawOp& op)
{
    // Each number is formatted through Num, so 1.5 prints as "1.5" and 100.0 as "100".
    auto pair = [](double a, double b) { return Num(a) + "," + Num(b); };
    auto ends = [&](const char* name) {
        std::string p1 = pair(op.x1, op.y1), p2 = pair(op.x2, op.y2);
        // Ends are ordered by x, then y, so line(106,58,102,54) and line(102,54,106,58) both read
        // "line(102,54,106,58)".
        if (std::make_pair(op.x2, op.y2) < std::make_pair(op.x1, op.y1))
            std::swap(p1, p2);
        return std::string(name) + "(" + p1 + "," + p2 + ")";
    };
    // Corners are given as the min and max of each axis, so a box drawn from any corner reads the
    // same.
    auto corners = [&](const char* name) {
        return std::string(name) + "(" + pair(std::min(op.x1, op.x2), std::min(op.y1, op.y2)) + "," +
               pair(std::max(op.x1, op.x2), std::max(op.y1, op.y2)) + ")";
    };
    switch (op.kind) {
    case DrawOp::Kind::Line: return ends("line");
    case DrawOp::Kind::Box: return corners("box");
    case DrawOp::Kind::FilledBox: return corners("filledBox");
    case DrawOp::Kind::Circle: return "circle(" + pair(op.x1, op.y1) + "," + Num(op.r) + ")";
    case DrawOp::Kind::Arc:
        return "arc(" + pair(op.x1, op.y1) + "," + Num(op.r) + "," + Num(op.a1) + "," + Num(op.a2) + ")";
    case DrawOp::Kind::TextOut:
        // Texts show their integer pixel position px, py, not the board coordinates.
        return "text(" + op.text.toStdString() + "," + std::to_string(op.px) + "," + std::to_string(op.py) + ")";
    // Kinds without a case all read "other", so a stray operation still breaks an expected list.
    default: return "other";
    }
}

using Shapes = std::vector<std::string>;

// Sorting makes a comparison ignore drawing order. Tests that compare drawn() unsorted also check
// the order.
Shapes Sorted(Shapes s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// The recorder, scale 1 and 600 dpi are set up directly without prepare, so F = 1 with zero
// offsets puts shapes at their board points.
class PrintedDiscrete : public PrintFixture {
protected:
    PrintedDiscrete()
    {
        useRecorder();
        p.print.ResolutionImprimante = kDpi;
        p.print.EchelleImpression = 1;
    }

    // Everything drawn since the last call, in drawing order.
    Shapes drawn()
    {
        // seen_ counts the operations of the last page already returned, so repeated calls hand
        // back only new shapes. It drops to 0 while no page exists.
        Shapes out;
        if (!recorder->pages().empty())
            for (size_t i = seen_; i < recorder->pages().back().size(); ++i)
                out.push_back(Describe(recorder->pages().back()[i]));
        seen_ = recorder->pages().empty() ? 0 : recorder->pages().back().size();
        return out;
    }
    // Requires at least one recorded operation on the last page.
    const DrawOp& lastOp() const { return recorder->pages().back().back(); }

    // Pads at F = 1 with no offset, grown by the margin isol and drawn in colour C.
    Shapes pads(int R, int T, double x, double y, double isol, VbColor C = kBlack)
    {
        PrintContext pc = context();
        ImprimePastTrans(pc, R, T, x, y, C, 1, 0, 0, isol);
        return Sorted(drawn());
    }
    // Drill dots drawn in white at F = 1 with no offset.
    Shapes dots(int R, int T, double x, double y)
    {
        PrintContext pc = context();
        ImprimeTrousTrans(pc, R, T, x, y, kWhite, 1, 0, 0);
        return Sorted(drawn());
    }
    // x and y are passed by reference because some kinds move the caller's point, as the TO3 tests
    // show.
    Shapes outline(int R, int T, double& x, double& y, double F = 1, double OX = 0, double OY = 0)
    {
        PrintContext pc = context();
        ImprimeContourTrans(pc, R, T, x, y, kBlack, F, OX, OY);
        return Sorted(drawn());
    }
    Shapes outlineAt(int R, int T, double x = 0, double y = 0) { return outline(R, T, x, y, 1, 0, 0); }
    // Left unsorted, so the letter order is checked too. scale is passed on as the printer-pixel
    // factor, and ox, oy as the pixel offsets.
    Shapes letters(int R, int T, double x, double y, double scale = 1, double ox = 0, double oy = 0)
    {
        PrintContext pc = context();
        ImprimeTransBroches(pc, R, T, x, y, scale, ox, oy);
        return drawn();
    }

private:
    size_t seen_ = 0;
};

// ---- The figure printer ---------------------------------------------------------------------------------

TEST_F(PrintedDiscrete, FiguresPrintThroughTheMappingUnrounded)
{
    Figure fig;
    fig.line({1, 2}, {3, 4});
    fig.box({0, 0}, {1.5, 2});
    fig.filledBox({-1, -1}, {1, 1});
    fig.circle({10, 20}, 5);
    fig.arc({0, 0}, 3, 0.5, 1.5);
    fig.text("X", {0, 0}, 0, 3);
    // Each point maps to (OX + 2x, OY + 2y): the line from (1, 2) to (3, 4) lands at (102, 54) to
    // (106, 58). The box's 1.5 becomes 103 unrounded, the circle's radius 5 becomes 10, and the
    // arc keeps its angles. The text is left out.
    ImprimeFigure(*printer, fig, 0xFF, 2, 100, 50);
    EXPECT_EQ(drawn(), (Shapes{"line(102,54,106,58)", "box(100,50,103,54)", "filledBox(98,48,102,52)",
                               "circle(120,90,10)", "arc(100,50,6,0.5,1.5)"}));  // no text
    EXPECT_EQ(lastOp().color, VbColor(0xFF));

    Figure widths;
    widths.drawWidth(3);
    ImprimeFigure(*printer, widths, 0, 1, 0, 0);
    // A pen width in the figure stays set on the printer after the figure is drawn.
    EXPECT_EQ(printer->drawWidth(), 3);
}

// ---- Two-lead bodies ---------------------------------------------------------------------------------

TEST_F(PrintedDiscrete, TwoLeadBodiesBySizeIndex)
{
    struct Case {
        const char* what;
        int R, L, W, size, P;
        Shapes expected;
    };
    // Horizontal at R 39 from (100, 100) with L 40, W 5 and P 5: a lead from 100 to 105, a body
    // from 105 to 140 spanning y 95 to 105, and a lead from 140 to 145. R 40 turns the same along
    // y. Size 1 adds a bar at 108 and size 2 adds one at 110.
    const Case cases[] = {
        {"resistor", 39, 40, 5, 0, 5,
         {"line(100,100,105,100)", "box(105,95,140,105)", "line(140,100,145,100)"}},
        {"diode", 39, 40, 5, 1, 5,
         {"line(100,100,105,100)", "box(105,95,140,105)", "line(140,100,145,100)", "line(108,95,108,105)"}},
        {"axial electrolytic", 39, 40, 5, 2, 5,
         {"line(100,100,105,100)", "box(105,95,140,105)", "line(140,100,145,100)", "line(110,95,110,105)"}},
        {"inductor turned down", 40, 40, 5, 3, 5,
         {"line(100,100,100,105)", "box(95,105,105,140)", "line(100,140,100,145)"}},
        {"radial electrolytic, no rounding and no pin rings", 39, 22, 0, 4, 0, {"circle(111,100,22)"}},
        {"SMD at 40", 40, 12, 6, 6, 0, {"box(97,100,103,112)"}},
        {"SMD size 5", 39, 12, 6, 5, 0, {"box(100,97,112,103)"}},
        {"no orientation", 0, 40, 5, 0, 5, {}},
        {"radial without orientation", 0, 22, 0, 4, 0, {}},
    };
    // R 0 draws nothing, whatever the size.
    for (const Case& c : cases) {
        PrintContext pc = context();
        ImprimeCorpsAxial(pc, c.R, c.L, c.W, c.size, c.P, 100, 100, kBlack, 1, 0, 0);
        EXPECT_EQ(drawn(), c.expected) << c.what;
    }
}

TEST_F(PrintedDiscrete, CapacitorOvalReachesAroundBothPins)
{
    PrintContext pc = context();
    // Horizontal oval: two half circles of radius 7 twenty points apart, joined by lines at y ±7.
    // The left arc runs from π/2 to 3π/2 and the right one from 3π/2 to π/2. R 40 stands the oval
    // along y, and R 0 draws nothing.
    ImprimeCorpsCondensateur(pc, 39, 7, 20, 0, 0, kBlack, 1, 0, 0);
    EXPECT_EQ(drawn(), (Shapes{"arc(0,0,7,1.5707963,4.7123889)", "line(0,-7,20,-7)", "line(0,7,20,7)",
                               "arc(20,0,7,4.7123889,1.5707963)"}));
    ImprimeCorpsCondensateur(pc, 40, 7, 20, 0, 0, kBlack, 1, 0, 0);
    EXPECT_EQ(drawn(), (Shapes{"arc(0,0,7,0,3.1415926)", "line(7,0,7,20)", "line(-7,0,-7,20)",
                               "arc(0,20,7,3.1415926,0)"}));
    ImprimeCorpsCondensateur(pc, 0, 7, 20, 0, 0, kBlack, 1, 0, 0);
    EXPECT_TRUE(drawn().empty());
}

// ---- Pads -------------------------------------------------------------------------------------------

TEST_F(PrintedDiscrete, PadsByKindOrientationAndMargin)
{
    struct Case {
        const char* what;
        int R, T;
        double isol;
        Shapes expected;
    };
    // The margin adds to every pad: TO18 circles of radius 3 become 5, and the 4-wide SOT23 boxes
    // grow by 2 on each side. Kinds 0, 16, 17, 18 and 31 draw no pads. The push button draws with
    // R 0 or 38, while TO18 with R 0 draws none.
    const Case cases[] = {
        {"TO18", 39, 1, 0, {"circle(0,-5,3)", "circle(0,5,3)", "circle(5,0,3)"}},
        {"TO18 with a margin", 39, 1, 2, {"circle(0,-5,5)", "circle(0,5,5)", "circle(5,0,5)"}},
        {"SOT23", 39, 12, 0, {"box(-2,-6,2,-2)", "box(-2,2,2,6)", "box(4,-2,8,2)"}},
        {"SOT23 with a margin", 39, 12, 2, {"box(-4,-8,4,0)", "box(-4,0,4,8)", "box(2,-4,10,4)"}},
        {"LED 1206", 40, 13, 0, {"box(-8,-2,-4,2)", "box(4,-2,8,2)"}},
        {"TO3 at 40", 40, 5, 0, {"circle(-20,0,10)", "circle(0,50,10)", "circle(20,0,10)"}},
        {"upright TO220: row across", 39, 4, 0, {"circle(0,-10,4)", "circle(0,0,4)", "circle(0,10,4)"}},
        {"vertical trimmer: row along", 39, 21, 0, {"circle(-10,0,4)", "circle(0,0,4)", "circle(10,0,4)"}},
        {"five-pin TO220", 39, 11, 0,
         {"circle(-15,-10,4)", "circle(-15,0,4)", "circle(-15,10,4)", "circle(0,-5,4)", "circle(0,5,4)"}},
        {"push button, radius 4, no orientation", 0, 25, 0,
         {"circle(-10,-10,4)", "circle(-10,10,4)", "circle(10,-10,4)", "circle(10,10,4)"}},
        {"push button with a margin", 38, 30, 2,
         {"circle(-10,-10,6)", "circle(-10,10,6)", "circle(10,-10,6)", "circle(10,10,6)"}},
        {"TO18 without orientation", 0, 1, 0, {}},
        {"kind 0", 39, 0, 0, {}},
        {"kind 16", 39, 16, 0, {}},
        {"kind 17", 39, 17, 0, {}},
        {"kind 18", 39, 18, 0, {}},
        {"kind 31", 39, 31, 0, {}},
    };
    // Sorting both sides makes the drawing order irrelevant here.
    for (const Case& c : cases)
        EXPECT_EQ(pads(c.R, c.T, 0, 0, c.isol), Sorted(c.expected)) << c.what;
}

TEST_F(PrintedDiscrete, PadsTakeTheCallersFillInTheirColour)
{
    // Square pads come out as outline boxes, so their fill comes only from the printer state set
    // here. Two kinds of three pads each make 6 operations.
    printer->setFillStyle(kFillSolid);
    printer->setFillColor(0xFF);
    pads(39, 12, 0, 0, 0, 0xFF);  // square pads: outline boxes, filled by the printer
    pads(39, 1, 0, 0, 0, 0xFF);
    for (const DrawOp& op : recorder->pages().back()) {
        EXPECT_TRUE(op.kind == DrawOp::Kind::Box || op.kind == DrawOp::Kind::Circle);
        EXPECT_EQ(op.color, VbColor(0xFF));
        EXPECT_EQ(op.state.fillStyle, kFillSolid);
        EXPECT_EQ(op.state.fillColor, VbColor(0xFF));
    }
    EXPECT_EQ(recorder->pages().back().size(), 6u);
}

// ---- Drill dots ------------------------------------------------------------------------------------------

TEST_F(PrintedDiscrete, DrillDotsByKindAndOrientation)
{
    struct Case {
        const char* what;
        int R, T;
        Shapes expected;
    };
    // Dots have radius 1, or 2 for TO3. SMD kinds 12 to 15 have no holes and draw none. The
    // vertical trimmer takes 37's dot layout at R 40 and 38's at R 37. The push button draws its
    // four dots with R 0.
    const Case cases[] = {
        {"TO18", 39, 1, {"circle(100,105,1)", "circle(100,95,1)", "circle(105,100,1)"}},
        {"TO220, first dot on the anchor", 37, 6, {"circle(100,100,1)", "circle(100,110,1)", "circle(100,90,1)"}},
        {"LED facing up", 38, 7, {"circle(105,100,1)", "circle(95,100,1)"}},
        {"TO3 facing down", 40, 5, {"circle(100,150,2)", "circle(120,100,2)", "circle(80,100,2)"}},
        {"vertical trimmer at 40 drawn as 37", 40, 21,
         {"circle(100,100,1)", "circle(100,110,1)", "circle(100,90,1)"}},
        {"vertical trimmer at 37 drawn as 38", 37, 21,
         {"circle(100,100,1)", "circle(110,100,1)", "circle(90,100,1)"}},
        {"five-pin TO220", 39, 11,
         {"circle(100,105,1)", "circle(100,95,1)", "circle(85,110,1)", "circle(85,90,1)", "circle(85,100,1)"}},
        {"push button, any orientation", 0, 27,
         {"circle(110,110,1)", "circle(110,90,1)", "circle(90,110,1)", "circle(90,90,1)"}},
        {"SOT23", 39, 12, {}},
        {"LED 1206", 39, 13, {}},
        {"LED SOT23", 39, 14, {}},
        {"KTE", 39, 15, {}},
        {"no orientation", 0, 1, {}},
        {"vertical trimmer, no orientation", 0, 21, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dots(c.R, c.T, 100, 100), Sorted(c.expected)) << c.what;
}

TEST_F(PrintedDiscrete, DrillDotsTakeTheCallersWhiteFill)
{
    printer->setFillStyle(kFillSolid);
    printer->setFillColor(kWhite);
    // Kind 2 gives three dots, each drawn white with the caller's solid white fill.
    dots(39, 2, 0, 0);
    ASSERT_EQ(recorder->pages().back().size(), 3u);
    for (const DrawOp& op : recorder->pages().back()) {
        EXPECT_EQ(op.color, kWhite);
        EXPECT_EQ(op.state.fillStyle, kFillSolid);
        EXPECT_EQ(op.state.fillColor, kWhite);
    }
}

// ---- Outlines ---------------------------------------------------------------------------------------

struct OutlineCase {
    const char* what;
    int R, T;
    Shapes expected;
};

TEST_F(PrintedDiscrete, OutlinesOfCansTo92AndPushButtons)
{
    // Cans draw a circle of radius 10, or 15 for TO5, with a tab box on the side R picks: +y at
    // 39, −x at 40, −y at 37, +x at 38. TO92 draws an arc with a flat chord at ±7 on the side the
    // arc leaves open. R 0 drops the tab, or the whole TO92.
    const OutlineCase cases[] = {
        {"TO18 at 39", 39, 1, {"box(-1,10,1,12)", "circle(0,0,10)"}},
        {"TO18 at 40", 40, 1, {"box(-12,-1,-10,1)", "circle(0,0,10)"}},
        {"TO18 at 37", 37, 1, {"box(-1,-12,1,-10)", "circle(0,0,10)"}},
        {"TO18 at 38", 38, 1, {"box(10,-1,12,1)", "circle(0,0,10)"}},
        {"TO18 without orientation: no tab", 0, 1, {"circle(0,0,10)"}},
        {"TO5 at 39", 39, 3, {"box(-2,15,2,18)", "circle(0,0,15)"}},
        {"TO92 at 39", 39, 2, {"arc(0,0,10,3.9315926,2.3615926)", "line(-7,-7,-7,7)"}},
        {"TO92 at 40", 40, 2, {"arc(0,0,10,2.3607963,0.7907963)", "line(-7,-7,7,-7)"}},
        {"TO92 at 37", 37, 2, {"arc(0,0,10,0.78,5.5023889)", "line(7,-7,7,7)"}},
        {"TO92 at 38", 38, 2, {"arc(0,0,10,5.5023889,3.9323889)", "line(-7,7,7,7)"}},
        {"TO92 without orientation", 0, 2, {}},
        {"push button at 39", 39, 25, {"arc(0,0,20,0.46,5.8231852)", "line(18,-9,18,9)"}},
        {"push button at 40", 40, 30, {"arc(0,0,20,5.1723889,4.2523889)", "line(-9,18,9,18)"}},
        {"push button without orientation", 0, 25, {}},
    };
    for (const OutlineCase& c : cases)
        EXPECT_EQ(outlineAt(c.R, c.T), Sorted(c.expected)) << c.what;
}

TEST_F(PrintedDiscrete, OutlinesOfLedsAndSmdCases)
{
    // At (100, 100) and compared unsorted, since each case draws at most one shape. R 41 also
    // counts as no orientation for the LED 1206.
    const OutlineCase cases[] = {
        {"red LED: the circle alone", 39, 7, {"circle(100,100,10)"}},
        {"blue LED without orientation", 0, 10, {"circle(100,100,10)"}},
        {"SOT23 at 39", 39, 12, {"box(100,94,105,106)"}},
        {"SOT23 at 37", 37, 12, {"box(95,94,100,106)"}},
        {"SOT23 at 40", 40, 12, {"box(94,100,106,105)"}},
        {"LED SOT23 at 38", 38, 14, {"box(94,95,106,100)"}},
        {"LED 1206 at 37", 37, 13, {"box(97,94,103,106)"}},
        {"LED 1206 at 38", 38, 13, {"box(94,97,106,103)"}},
        {"SOT23 without orientation", 0, 12, {}},
        {"LED 1206 without orientation", 41, 13, {}},
    };
    for (const OutlineCase& c : cases)
        EXPECT_EQ(outlineAt(c.R, c.T, 100, 100), c.expected) << c.what;
}

TEST_F(PrintedDiscrete, LedOutlineLeavesThePenAlone)
{
    printer->setDrawWidth(3);
    // Kind 8 outlines draw with the width 3 already set and leave it at 3.
    outlineAt(39, 8);
    EXPECT_EQ(printer->drawWidth(), 3);
    EXPECT_EQ(lastOp().state.drawWidth, 3);
}

TEST_F(PrintedDiscrete, OutlinesOfUprightTo220KteAndTrimmers)
{
    // The 5.08 trimmer and the 2.54 trimmer draw even without an orientation. The 5.08 one is
    // never turned, and the 2.54 one only swaps its slot line between x at 37 and 39 and y
    // otherwise.
    const OutlineCase cases[] = {
        {"upright TO220 at 39", 39, 4, {"box(-11,-16,8,16)"}},
        {"upright TO220 at 37", 37, 4, {"box(-8,-16,11,16)"}},
        {"upright TO220 at 40", 40, 4, {"box(-16,-11,16,8)"}},
        {"upright TO220 at 38", 38, 4, {"box(-16,-8,16,11)"}},
        {"five-pin TO220 at 37", 37, 11, {"box(-8,-16,11,16)"}},
        {"five-pin TO220 at 40", 40, 11, {"box(-16,-11,16,8)"}},
        {"upright TO220 without orientation", 0, 4, {}},
        {"KTE at 39", 39, 15,
         {"box(5,-15,45,15)", "line(40,-15,40,15)", "line(0,10,5,10)", "line(0,-10,5,-10)", "line(0,0,5,0)"}},
        {"KTE at 38", 38, 15,
         {"box(-15,-45,15,-5)", "line(-15,-40,15,-40)", "line(10,-5,10,0)", "line(-10,-5,-10,0)",
          "line(0,-5,0,0)"}},
        {"KTE without orientation", 0, 15, {}},
        {"trimmer 5.08 at 39", 39, 20, {"box(-15,-15,15,15)", "line(0,-5,0,5)", "circle(0,0,5)"}},
        {"trimmer 5.08 at 40: not turned", 40, 20, {"box(-15,-15,15,15)", "line(0,-5,0,5)", "circle(0,0,5)"}},
        {"trimmer 5.08 without orientation", 0, 20, {"box(-15,-15,15,15)", "line(0,-5,0,5)", "circle(0,0,5)"}},
        {"vertical trimmer at 39", 39, 21, {"box(-15,-6,15,6)", "circle(-10,0,4)"}},
        {"vertical trimmer at 40", 40, 21, {"box(-6,-15,6,15)", "circle(0,-10,4)"}},
        {"vertical trimmer at 37", 37, 21, {"box(-15,-6,15,6)", "circle(10,0,4)"}},
        {"vertical trimmer without orientation", 0, 21, {}},
        {"ceramic trimmer at 39", 39, 22,
         {"line(-5,-15,25,-15)", "line(-5,15,25,15)", "line(-5,-15,-5,15)", "line(20,0,30,0)", "circle(25,0,15)",
          "circle(25,0,5)"}},
        {"ceramic trimmer at 40", 40, 22,
         {"line(15,-5,15,25)", "line(-15,-5,-15,25)", "line(-15,-5,15,-5)", "line(0,20,0,30)", "circle(0,25,15)",
          "circle(0,25,5)"}},
        {"ceramic trimmer without orientation", 0, 22, {}},
        {"trimmer 2.54 at 37", 37, 23, {"circle(0,0,10)", "circle(0,0,6)", "line(-3,0,3,0)"}},
        {"trimmer 2.54 at 38", 38, 23, {"circle(0,0,10)", "circle(0,0,6)", "line(0,-3,0,3)"}},
        {"trimmer 2.54 at 39", 39, 23, {"circle(0,0,10)", "circle(0,0,6)", "line(-3,0,3,0)"}},
        {"trimmer 2.54 at 40", 40, 23, {"circle(0,0,10)", "circle(0,0,6)", "line(0,-3,0,3)"}},
        {"trimmer 2.54 without orientation", 0, 23, {"circle(0,0,10)", "circle(0,0,6)", "line(0,-3,0,3)"}},
    };
    for (const OutlineCase& c : cases)
        EXPECT_EQ(outlineAt(c.R, c.T), Sorted(c.expected)) << c.what;
}

TEST_F(PrintedDiscrete, FlatTo220KeepsTheCallersPoint)
{
    double x = 100, y = 200;
    // At R 39 the flat TO220 runs from x 100 out to 190 along +x, and at R 38 from y 200 up to
    // 110. Both leave the caller's point where it was.
    EXPECT_EQ(outline(39, 6, x, y),
              Sorted({"line(100,190,120,190)", "line(100,200,120,200)", "line(100,210,120,210)",
                      "box(120,180,160,220)", "line(150,180,150,220)", "box(160,180,190,220)",
                      "circle(175,200,6)"}));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(outline(38, 6, x, y),
              Sorted({"line(90,180,90,200)", "line(100,180,100,200)", "line(110,180,110,200)",
                      "box(80,140,120,180)", "line(80,150,120,150)", "box(80,110,120,140)",
                      "circle(100,125,6)"}));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
}

TEST_F(PrintedDiscrete, To3PrintsAboutItsCaseCentreAndLeavesTheCallerThere)
{
    double x = 100, y = 200;
    // At R 39 the case centre is 10 points back, at (90, 200). The two circles of radius 38 and 44
    // and the mounting holes at ±60 are drawn about it, and x and y are left there.
    EXPECT_EQ(outline(39, 5, x, y),
              Sorted({"line(111,239,157,212)", "line(111,161,157,188)", "line(23,212,69,239)",
                      "line(23,188,69,161)", "circle(90,200,38)", "circle(90,200,44)",
                      "arc(30,200,14,2.0707963,4.2123889)", "arc(150,200,14,5.2123889,1.0707963)",
                      "circle(30,200,7)", "circle(150,200,7)"}));
    EXPECT_EQ(x, 90);
    EXPECT_EQ(y, 200);

    x = 100, y = 200;
    const Shapes up = outline(38, 5, x, y);
    for (const char* s : {"circle(100,210,38)", "circle(100,210,44)", "circle(100,150,7)", "circle(100,270,7)",
                          "arc(100,150,14,0.5,2.6415926)", "arc(100,270,14,3.6415926,5.7831852)"})
        EXPECT_NE(std::find(up.begin(), up.end(), s), up.end()) << s;
    EXPECT_EQ(up.size(), 10u);
    EXPECT_EQ(x, 100);
    // At R 38 the centre moves 10 along +y instead, to (100, 210).
    EXPECT_EQ(y, 210);

    x = 100, y = 200;
    // R 0 draws nothing and leaves the point unchanged.
    EXPECT_TRUE(outline(0, 5, x, y).empty());
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
}

TEST_F(PrintedDiscrete, OutlinesLeaveTheFillTransparentAndUseTheirColour)
{
    // Among these kinds only 1 draws, yet every call leaves the fill transparent, even one that
    // draws nothing.
    for (int T : {0, 16, 19, 24, 31, -1, 1}) {
        printer->setFillStyle(kFillSolid);
        const Shapes s = outlineAt(39, T);
        EXPECT_EQ(printer->fillStyle(), kFillTransparent) << "kind " << T;
        EXPECT_EQ(s.empty(), T != 1) << "kind " << T;
    }
    printer->setForeColor(0xFF);
    outlineAt(39, 3);
    // The colour passed in wins over the printer's fore colour.
    EXPECT_EQ(lastOp().color, kBlack);
    EXPECT_EQ(lastOp().state.fillStyle, kFillTransparent);
}

TEST_F(PrintedDiscrete, OutlinesFollowTheMapping)
{
    double x = 10, y = 20;
    // F = 2 with offsets 100 and 50: the box's x from 10 − 15 to 10 + 15 maps to 2 × (−5) + 100 =
    // 90 and 2 × 25 + 100 = 150. The circle's radius 5 becomes 10.
    EXPECT_EQ(outline(39, 20, x, y, 2, 100, 50),
              Sorted({"box(90,60,150,120)", "line(120,80,120,100)", "circle(120,90,10)"}));
}

// ---- Pin letters ----------------------------------------------------------------------------------------

// The offsets from the anchor of every printed letter, by kind and orientation.
TEST_F(PrintedDiscrete, PinLettersStandBesideTheirPads)
{
    struct Case {
        int T, R;
        Shapes expected;  // text(letter, 100 + dx, 200 + dy)
    };
    // Transistor kinds print B, E and C, LED kinds 7 to 10 print − and +, and kind 11 prints 1 to
    // 5. Kinds 12 and above print nothing here, and so do R 0 and R 41.
    const Case cases[] = {
        {1, 37, {"text(B,99,201)", "text(E,104,196)", "text(C,104,206)"}},
        {2, 38, {"text(B,99,198)", "text(E,104,203)", "text(C,94,203)"}},
        {1, 39, {"text(B,102,199)", "text(E,97,204)", "text(C,97,194)"}},
        {2, 40, {"text(B,101,202)", "text(E,97,197)", "text(C,107,197)"}},
        {3, 37, {"text(B,95,201)", "text(E,105,191)", "text(C,105,211)"}},
        {3, 38, {"text(B,99,194)", "text(E,109,204)", "text(C,89,204)"}},
        {3, 39, {"text(B,107,199)", "text(E,97,209)", "text(C,97,189)"}},
        {3, 40, {"text(B,101,207)", "text(E,92,197)", "text(C,112,197)"}},
        {4, 37, {"text(C,91,198)", "text(E,91,188)", "text(B,91,208)"}},
        {4, 38, {"text(C,102,190)", "text(E,112,190)", "text(B,92,190)"}},
        {4, 39, {"text(C,111,196)", "text(E,111,206)", "text(B,111,186)"}},
        {4, 40, {"text(C,98,211)", "text(E,89,211)", "text(B,109,211)"}},
        {5, 37, {"text(C,50,202)", "text(B,103,182)", "text(E,103,222)"}},
        {5, 38, {"text(C,98,149)", "text(B,118,202)", "text(E,78,202)"}},
        {5, 39, {"text(C,149,200)", "text(B,96,220)", "text(E,96,180)"}},
        {5, 40, {"text(C,102,249)", "text(B,83,196)", "text(E,123,196)"}},
        {6, 37, {"text(C,71,200)", "text(E,71,190)", "text(B,71,210)"}},
        {6, 38, {"text(C,100,170)", "text(E,110,170)", "text(B,90,170)"}},
        {6, 39, {"text(C,130,198)", "text(E,130,208)", "text(B,130,188)"}},
        {6, 40, {"text(C,100,230)", "text(E,91,230)", "text(B,111,230)"}},
        {7, 37, {"text(-,104,192)", "text(+,104,202)"}},
        {8, 38, {"text(-,108,203)", "text(+,98,203)"}},
        {9, 39, {"text(-,93,200)", "text(+,93,190)"}},
        {10, 40, {"text(-,93,193)", "text(+,103,193)"}},
        {11, 37, {"text(3,119,202)", "text(5,119,192)", "text(1,119,212)", "text(2,104,207)", "text(4,104,196)"}},
        {11, 38, {"text(3,98,218)", "text(5,108,218)", "text(1,88,218)", "text(2,93,203)", "text(4,104,203)"}},
        {11, 39, {"text(3,82,200)", "text(5,82,210)", "text(1,82,190)", "text(2,97,193)", "text(4,97,204)"}},
        {11, 40, {"text(3,102,182)", "text(5,93,182)", "text(1,113,182)", "text(2,107,197)", "text(4,96,197)"}},
        {12, 39, {}},
        {13, 39, {}},
        {14, 39, {}},
        {15, 39, {}},
        {20, 39, {}},
        {23, 39, {}},
        {25, 39, {}},
        {1, 0, {}},
        {7, 41, {}},
    };
    // Order matters: letters() returns shapes unsorted.
    for (const Case& c : cases)
        EXPECT_EQ(letters(c.R, c.T, 100, 200), c.expected) << "kind " << c.T << " R " << c.R;
}

TEST_F(PrintedDiscrete, PinLettersInPrinterPixelsAndFont)
{
    struct Case {
        int T, R;
        double scale;
        int angle;
        int height;  // Int(600 / 72 x the size in points)
    };
    // Heights are Int(600 / 72 × pt): 25 is 3 pt, 50 is 6 pt, 33 is 4 pt and 16 is 2 pt. Kind 2 at
    // scale 2 doubles its 3 pt to 6, and kind 11 at scale 0.5 halves its 4 pt. Escapement is the
    // angle in tenths of a degree.
    const Case cases[] = {
        {2, 39, 1, 270, 25}, {2, 37, 2, 90, 50}, {5, 38, 1, 0, 50}, {7, 40, 1, 180, 33}, {11, 39, 0.5, 270, 16},
    };
    for (const Case& c : cases) {
        p.print.EchelleImpression = c.scale;
        letters(c.R, c.T, 100, 200, 6);
        const DrawOp& op = lastOp();
        EXPECT_EQ(op.font.faceName, QStringLiteral("Arial")) << c.T;
        EXPECT_EQ(op.font.escapement, 10 * c.angle) << c.T;
        EXPECT_EQ(op.font.height, c.height) << c.T;
        EXPECT_EQ(op.font.weight, 0) << c.T;
        EXPECT_FALSE(op.font.italic) << c.T;
    }
    p.print.EchelleImpression = 1;
    // With 6 pixels a point, B at offset (102, 199) lands at 6 × 102 = 612 and 6 × 199 = 1194.
    EXPECT_EQ(letters(39, 2, 100, 200, 6), (Shapes{"text(B,612,1194)", "text(E,582,1224)", "text(C,582,1164)"}));
    // Halves go to the even pixel.
    EXPECT_EQ(letters(39, 2, 100, 200, 6, 0.5, 0), (Shapes{"text(B,612,1194)", "text(E,582,1224)", "text(C,582,1164)"}));
    // 612 + 1.5 = 613.5 rounds to 614, while 612 + 0.5 = 612.5 rounds to 612.
    EXPECT_EQ(letters(39, 2, 100, 200, 6, 1.5, 0), (Shapes{"text(B,614,1194)", "text(E,584,1224)", "text(C,584,1164)"}));
}

TEST_F(PrintedDiscrete, PinLettersFarOffThePageAreClipped)
{
    PrintContext pc = context();
    // At scale 6 these points lie far outside the int range of pixel positions, yet each letter is
    // still drawn with no exception. The caller's x is untouched.
    double x = 4e9, y = -4e9;
    EXPECT_NO_THROW(ImprimeTransBroches(pc, 39, 2, x, y, 6, 0, 0));
    EXPECT_EQ(drawn().size(), 3u);
    EXPECT_EQ(letters(39, 1, 1e12, 0, 6).size(), 3u);
    EXPECT_EQ(x, 4e9);
}

TEST_F(PrintedDiscrete, To3LettersComeFromTheCaseCentre)
{
    double x = 100, y = 200;
    PrintContext pc = context();
    // The TO3 outline first moves the point to its case centre (90, 200), and the letters are
    // placed from there.
    ImprimeContourTrans(pc, 39, 5, x, y, kBlack, 1, 0, 0);
    drawn();
    // 49 from the case centre (90, 200): one point short of the collector pad.
    EXPECT_EQ(letters(39, 5, x, y), (Shapes{"text(C,139,200)", "text(B,86,220)", "text(E,86,180)"}));
}

// ---- In the layer prints ----------------------------------------------------------------------------

TEST_F(PrintedDiscrete, SilkscreenPrintsBodiesOutlinesAndLettersFromTheTo3CaseCentre)
{
    // DiscretePart's last field is the orientation R, and the third field the kind as in the other
    // tests.
    add(board.TabTrans, board.NbTrans, DiscretePart{100, 200, 5, 0, 39});  // TO3
    add(board.TabTrans, board.NbTrans, DiscretePart{300, 200, 2, 0, 39});  // TO92: from its own point
    // Mode 10 prints silkscreen, and CalculeMappingsImpression fills OrigineXPixels and
    // EchellePixels used by px below.
    prepare(10);
    CalculeMappingsImpression(p.print);
    PrintContext pc = context();
    ImprimeSerigraphie(pc, 1, 0, 0);
    const PrintState& s = p.print;
    auto px = [&](double x) { return ArrondiBorne32(s.OrigineXPixels + s.EchellePixels * x); };
    const std::vector<DrawOp> texts = ops(DrawOp::Kind::TextOut);
    // Three letters each: texts 0 to 2 come from the TO3 and 3 to 5 from the TO92. C sits at 90 +
    // 49 = 139 and B at 300 + 2 = 302.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, QStringLiteral("C"));
    EXPECT_EQ(texts[0].px, px(139));  // 49 from the case centre (90, 200)
    EXPECT_EQ(texts[3].text, QStringLiteral("B"));
    EXPECT_EQ(texts[3].px, px(302));
    // The record at index 1 is the TO3, still at 100 though its outline moved the point to 90.
    EXPECT_EQ(board.TabTrans[1].x, 100);  // the record keeps its point
}

TEST_F(PrintedDiscrete, CopperFacePrintsPadsThenWhiteDots)
{
    add(board.TabTrans, board.NbTrans, DiscretePart{100, 100, 1, 0, 39});  // TO18
    prepare(1);
    PrintContext pc = context();
    ImprimeFace(pc, 0, 1, 0, 0);
    // The first three circles are pads of radius 3 with a solid fill. The last three are white
    // dots of radius 1 drawn over them.
    const std::vector<DrawOp> circles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(circles[i].r, 3);
        EXPECT_EQ(circles[i].state.fillStyle, kFillSolid);
        EXPECT_EQ(circles[i + 3].r, 1);
        EXPECT_EQ(circles[i + 3].color, kWhite);
        EXPECT_EQ(circles[i + 3].state.fillColor, kWhite);
    }
}

// ---- On a page image --------------------------------------------------------------------------------

// The copper face's order: pads in the face colour with a solid fill, then
// white dots; 600 dpi at real size is 6 pixels per board point.
TEST_F(PrintedDiscrete, PadsWithDrillDotsOnAPageImage)
{
    // F = 14.4 maps a board point to 6 pixels here. The TO18 at (50, 50) centres on pixel 300, and
    // its pads at 5 points sit 30 pixels away.
    for (VbColor colour : {kBlack, VbColor(0xFF), VbColor(0xFF0000)}) {
        useImages({600, 600});
        PrintContext pc = context();
        printer->setFillStyle(kFillSolid);
        printer->setFillColor(colour);
        ImprimePastTrans(pc, 39, 1, 50, 50, colour, 14.4, 0, 0, 0);  // TO18: pads of radius 3
        printer->setFillColor(kWhite);
        ImprimeTrousTrans(pc, 39, 1, 50, 50, kWhite, 14.4, 0, 0);
        printer->endDoc();
        // A dot of radius 1 spans 6 pixels and a pad of radius 3 spans 18, so 12 pixels out falls
        // on copper and 24 on paper.
        for (auto [cx, cy] : {std::pair{330, 300}, {300, 330}, {300, 270}}) {
            EXPECT_EQ(pixel(cx, cy), kWhite) << colour;       // the dot's centre
            EXPECT_EQ(pixel(cx + 12, cy), colour) << colour;  // the ring of copper around it
            EXPECT_EQ(pixel(cx + 24, cy), kWhite) << colour;  // paper beyond the pad
        }
    }
}

}  // namespace
