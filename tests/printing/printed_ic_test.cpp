/*
 * Checks the board-printing routines for DIL, SIL, DIP-switch, PLCC and D-sub packages and heat
 * sinks by recording every drawing call and comparing shapes, colours, printer state and text
 * pixels with hand-traced numbers. The fixture records into a display list read from page 0. Tests
 * that run several cases call useRecorder() again and build a local PrintContext, so each case's
 * assertions see only its own ops. Board points map to output as offset plus scale factor times
 * point, e.g. offset 1000 and scale 2 put x 10 at 1020. The last test instead renders to a page
 * image and samples pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "print_fixture.h"
#include "printing/printed_ic.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

using Box = std::tuple<double, double, double, double>;
using Point = std::pair<double, double>;

// Circles keep their centre in x1,y1, so Centre reads only those two fields; Corners serves boxes
// and lines alike.
Box Corners(const DrawOp& op) { return {op.x1, op.y1, op.x2, op.y2}; }
Point Centre(const DrawOp& op) { return {op.x1, op.y1}; }
// A box whatever the order of its corners.
Box Ordered(const Box& b)
{
    const auto [x1, y1, x2, y2] = b;
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}
// Shapes whose routines store corners in reversed order (D-sub outlines, heat sinks) compare equal
// only after ordering.
Box Ordered(const DrawOp& op) { return Ordered(Corners(op)); }
// Around(100, 200, 3, 3) gives {97, 197, 103, 203}: a box of half sizes hx, hy about a centre.
Box Around(double cx, double cy, double hx, double hy) { return {cx - hx, cy - hy, cx + hx, cy + hy}; }

class PrintedIc : public PrintFixture {
protected:
    PrintedIc()
    {
        // Every test starts recording; scale 1 and resolution kDpi are the settings the font
        // heights below assume (4 points gives 33 at 600 dpi).
        useRecorder();
        p.print.EchelleImpression = 1;
        p.print.ResolutionImprimante = kDpi;
    }

    // Every drawing call recorded so far, in order.
    const DisplayList& all() const { return recorder->pages().at(0); }
    // True when no page exists or page 0 holds no op; the checks on orientation 41 and on DIL pin
    // counts 0 and 1 rely on this.
    bool nothingPrinted() const { return recorder->pages().empty() || all().empty(); }
    // Corners of every op of one kind, in recording order, so indexes follow the draw order within
    // that kind.
    std::vector<Box> boxes(DrawOp::Kind kind) const
    {
        std::vector<Box> out;
        for (const DrawOp& op : ops(kind))
            out.push_back(Corners(op));
        return out;
    }
    // Texts with their printer pixels.
    std::vector<std::tuple<std::string, int, int>> texts() const
    {
        std::vector<std::tuple<std::string, int, int>> out;
        for (const DrawOp& op : ops(DrawOp::Kind::TextOut))
            out.emplace_back(op.text.toStdString(), op.px, op.py);
        return out;
    }

    // A context on the printer of the test's start.
    PrintContext& pc()
    {
        if (!pc_)
            pc_.emplace(context());
        return *pc_;
    }

private:
    // Empty until pc() is first called.
    std::optional<PrintContext> pc_;
};

// ---- DIL pads ---------------------------------------------------------------------------------

TEST_F(PrintedIc, DilPadsEachFollowedByItsWhiteHole)
{
    // Solid fill is set first; the final check shows the last white hole leaves the fill colour
    // white.
    printer->setFillStyle(kFillSolid);
    // R 39, 8 pins, anchor (100,200), colour 0xFF, scale 1, offset 0,0, half sizes 3 x 3, row
    // spacing 30, DC 0.
    ImprimePastillesDIL(pc(), 39, 8, 100, 200, 0xFF, 1, 0, 0, 3, 3, 30, 0);
    const DisplayList& list = all();
    // Eight pads, each followed at once by its hole: 16 ops.
    ASSERT_EQ(list.size(), 16u);
    // Row 1 runs right from the anchor at pitch 10; row 2 lies 30 lower at y 170 and also runs
    // left to right.
    const std::vector<Point> centres = {{100, 200}, {110, 200}, {120, 200}, {130, 200},
                                        {100, 170}, {110, 170}, {120, 170}, {130, 170}};
    for (size_t k = 0; k < centres.size(); ++k) {
        const DrawOp& pad = list[2 * k];
        const DrawOp& hole = list[2 * k + 1];
        EXPECT_EQ(pad.kind, DrawOp::Kind::FilledBox);
        EXPECT_EQ(pad.color, 0xFFu);
        EXPECT_EQ(Corners(pad), Around(centres[k].first, centres[k].second, 3, 3));
        EXPECT_EQ(hole.kind, DrawOp::Kind::Circle);
        EXPECT_EQ(Centre(hole), centres[k]);
        EXPECT_EQ(hole.r, 1);
        EXPECT_EQ(hole.color, kWhite);
        EXPECT_EQ(hole.state.fillColor, kWhite);
    }
    EXPECT_EQ(printer->state().fillColor, kWhite);
}

TEST_F(PrintedIc, DilPadLayoutsByOrientationFlagAndPinCount)
{
    struct Case {
        int R, M, DC;
        double Xdp, Ydp;
        size_t pads, holes;
        Box first, last;
    };
    // R 38 runs rows toward smaller x (last pad at 70) and swaps half sizes; R 40 puts row 2 at y
    // 230; M 7 yields 6 pads, since the count is M / 2 * 2; DC 1 keeps pads but drops holes.
    const Case cases[] = {
        // Half sizes turn with the package: 8 wide at 38, 4 wide at 39.
        {38, 8, 0, 2, 4, 8, 8, Around(100, 200, 4, 2), Around(70, 170, 4, 2)},
        {39, 8, 0, 2, 4, 8, 8, Around(100, 200, 2, 4), Around(130, 170, 2, 4)},
        // SMD: pitch 5, 1.5 x 3 whatever Xdp and Ydp, no holes.
        {39, 14, -1, 3, 3, 14, 0, Around(100, 200, 1.5, 3), Around(130, 170, 1.5, 3)},
        {40, 14, -1, 3, 3, 14, 0, Around(100, 200, 3, 1.5), Around(130, 230, 3, 1.5)},
        // Any other flag: through-hole pads, but no holes.
        {39, 8, 1, 3, 3, 8, 0, Around(100, 200, 3, 3), Around(130, 170, 3, 3)},
        {37, 7, 0, 3, 3, 6, 6, Around(100, 200, 3, 3), Around(80, 230, 3, 3)},
    };
    for (const Case& c : cases) {
        // A fresh recorder and context per case, so pad and hole counts hold only this case's ops.
        useRecorder();
        PrintContext ctx = context();
        ImprimePastillesDIL(ctx, c.R, c.M, 100, 200, 0, 1, 0, 0, c.Xdp, c.Ydp, 30, c.DC);
        const auto pads = boxes(DrawOp::Kind::FilledBox);
        SCOPED_TRACE(testing::Message() << "R " << c.R << " M " << c.M << " DC " << c.DC);
        ASSERT_EQ(pads.size(), c.pads);
        EXPECT_EQ(pads.front(), c.first);
        EXPECT_EQ(pads.back(), c.last);
        EXPECT_EQ(ops(DrawOp::Kind::Circle).size(), c.holes);
    }
    // One or no pins print nothing at all.
    for (int M : {0, 1}) {
        useRecorder();
        PrintContext ctx = context();
        ImprimePastillesDIL(ctx, 39, M, 100, 200, 0, 1, 0, 0, 3, 3, 30, 0);
        EXPECT_TRUE(nothingPrinted());
    }
}

TEST_F(PrintedIc, DilPadsFollowThePrintMapping)
{
    // Scale 2, offset (1000,500): centre 1000 + 2*10 = 1020, 500 + 2*20 = 540; half size 3 becomes
    // 6 and hole radius 1 becomes 2.
    ImprimePastillesDIL(pc(), 39, 2, 10, 20, 0, 2, 1000, 500, 3, 3, 30, 0);
    EXPECT_EQ(Corners(all()[0]), (Box{1014, 534, 1026, 546}));
    EXPECT_EQ(Centre(all()[1]), (Point{1020, 540}));
    EXPECT_EQ(all()[1].r, 2);
}

TEST_F(PrintedIc, NoOrientationPrintsNoPadsButLeavesTheFillWhite)
{
    // The fill is set to 0xFF first, so the check proves the routines reset it even though they
    // draw nothing.
    printer->setFillColor(0xFF);
    ImprimePastillesDIL(pc(), 41, 8, 100, 200, 0xFF, 1, 0, 0, 3, 3, 30, 0);
    ImprimeSIL(pc(), 41, 3, 100, 200, 0xFF, 1, 0, 0, 3, 3);
    ImprimePLCCPastilles(pc(), 41, 44, 100, 200, 0xFF, 1, 0, 0, 3);
    EXPECT_EQ(printer->state().fillColor, kWhite);
    // Set again so the D-sub routines are shown to reset it on their own.
    printer->setFillColor(0xFF);
    ImprimeSubDPastilles(pc(), 41, 9, 100, 200, 0xFF, 1, 0, 0, 4);
    ImprimeSubDPerce(pc(), 100, 200, 9, 41, 1, 0, 0);
    EXPECT_EQ(printer->state().fillColor, kWhite);
    EXPECT_EQ(printer->state().fillStyle, kFillSolid);
    // Draw mode 13 is also left in place.
    EXPECT_EQ(printer->state().drawMode, 13);
    EXPECT_TRUE(nothingPrinted());
}

// ---- DIL outline and numbers ------------------------------------------------------------------

TEST_F(PrintedIc, DilOutlineLeadsBodyAndNotch)
{
    // Leads 5 long hang from each row (200 to 195, 175 to 170); the body spans between lead ends
    // and x 95..135; the notch is 5 wide at the left, centred at y 185 midway between rows.
    ImprimeBoitierDIL(pc(), 39, 8, 100, 200, 0, 1, 0, 0, 30, 0);
    const auto leads = boxes(DrawOp::Kind::Line);
    ASSERT_EQ(leads.size(), 8u);
    EXPECT_EQ(leads[0], (Box{100, 200, 100, 195}));
    EXPECT_EQ(leads[3], (Box{130, 200, 130, 195}));
    EXPECT_EQ(leads[4], (Box{100, 175, 100, 170}));
    EXPECT_EQ(boxes(DrawOp::Kind::Box), (std::vector<Box>{{95, 195, 135, 175}, {95, 187.5, 100, 182.5}}));

    useRecorder();
    PrintContext smd = context();
    // DC -1 halves pitch and lead length: second lead at x 105, 2.5 long; body 97.5..117.5, 2.5
    // beyond the pins at 100..115.
    ImprimeBoitierDIL(smd, 39, 8, 100, 200, 0, 1, 0, 0, 30, -1);
    EXPECT_EQ(boxes(DrawOp::Kind::Line)[1], (Box{105, 200, 105, 197.5}));
    EXPECT_EQ(boxes(DrawOp::Kind::Box)[0], (Box{97.5, 197.5, 117.5, 172.5}));
}

TEST_F(PrintedIc, DilNumbersAtPrinterPixels)
{
    using T = std::tuple<std::string, int, int>;
    // Labels sit 2 left of each pin, at 189 under row 1 and 176 over row 2; row 2 counts down from
    // 8, so 8 faces 1.
    ImprimeNumerosDIL(pc(), 39, 8, 100, 200, 1, 0, 0, 30, 1, 0);
    EXPECT_EQ(texts(), (std::vector<T>{{"1", 98, 189}, {"2", 108, 189}, {"3", 118, 189}, {"4", 128, 189},
                                       {"8", 98, 176}, {"7", 108, 176}, {"6", 118, 176}, {"5", 128, 176}}));
    const DrawOp first = ops(DrawOp::Kind::TextOut)[0];
    EXPECT_EQ(first.font.faceName, "Arial");
    EXPECT_EQ(first.font.height, 33);  // 4 points at 600 dpi
    EXPECT_EQ(first.font.escapement, 0);

    struct Case {
        int R, M, Fa, DC;
        double E;
        T expected;  // the first text of row 1
    };
    // Each case checks t[M / 2], the fifth text for 8 pins; on the copper face with DC -1 it is
    // "1" at 174, so pin 1's row is printed second.
    const Case cases[] = {
        {39, 8, 0, -1, 1, {"1", 98, 174}},      // SMD on the copper face: rows swapped
        {39, 8, 1, -1, 1, {"8", 98, 174}},      // SMD on the component face
        {39, 8, 0, 0, 1, {"8", 98, 176}},       // through-hole on the copper face
        {39, 8, 1, -1, 6, {"8", 588, 1041}},    // half a point kept: 173.5 x 6
        {38, 10, 1, 0, 1, {"10", 75, 197}},     // two digits start 2 L to the left
    };
    for (const Case& c : cases) {
        useRecorder();
        PrintContext ctx = context();
        ImprimeNumerosDIL(ctx, c.R, c.M, 100, 200, c.E, 0, 0, 30, c.Fa, c.DC);
        const auto t = texts();
        // One label per printed pin: M / 2 * 2.
        ASSERT_EQ(t.size(), size_t(c.M / 2 * 2));
        EXPECT_EQ(t[c.M / 2], c.expected) << "R " << c.R << " Fa " << c.Fa << " DC " << c.DC;
    }
}

TEST_F(PrintedIc, DilNumberPixelsScaleAndStayOnFarPackages)
{
    using T = std::tuple<std::string, int, int>;
    // Scale 2 doubles only the font: the text lands at 888 = 300 + 6*98 and 1434 = 300 + 6*189, no
    // doubling.
    p.print.EchelleImpression = 2;
    ImprimeNumerosDIL(pc(), 39, 2, 100, 200, 6, 300, 300, 30, 1, 0);
    EXPECT_EQ(texts()[0], (T{"1", 888, 1434}));
    EXPECT_EQ(ops(DrawOp::Kind::TextOut)[0].font.height, 66);  // 8 points

    // Far beyond 16 bits of pixels: printed off the page, no failure.
    useRecorder();
    PrintContext ctx = context();
    // 20000 * 6 exceeds 16 bits; the expected x is 6 * (20000 - 2) = 119988, the usual 2 left of
    // the pin.
    EXPECT_NO_THROW(ImprimeNumerosDIL(ctx, 39, 2, 20000, 200, 6, 0, 0, 30, 1, 0));
    EXPECT_EQ(std::get<1>(texts()[0]), 6 * 19998);

    useRecorder();
    PrintContext none = context();
    // Orientation 41 prints neither numbers nor outline.
    ImprimeNumerosDIL(none, 41, 8, 100, 200, 1, 0, 0, 30, 1, 0);
    ImprimeBoitierDIL(none, 41, 8, 100, 200, 0, 1, 0, 0, 30, 0);
    EXPECT_TRUE(nothingPrinted());
}

// ---- SIL parts and DIP switches -------------------------------------------------------------------

TEST_F(PrintedIc, SilPadsWithHolesAndABlackBox)
{
    // R 40 runs pins along +y at pitch 10 and swaps half sizes: Xdp 3 becomes the y half, Ydp 2
    // the x half, giving {48, 47, 52, 53}.
    ImprimeSIL(pc(), 40, 3, 50, 50, 0xFF, 1, 0, 0, 3, 2);
    const DisplayList& list = all();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(Corners(list[0]), (Box{48, 47, 52, 53}));
    EXPECT_EQ(Centre(list[1]), (Point{50, 50}));
    EXPECT_EQ(Corners(list[2]), (Box{48, 57, 52, 63}));
    EXPECT_EQ(Corners(list[4]), (Box{48, 67, 52, 73}));
    EXPECT_EQ(Centre(list[5]), (Point{50, 70}));
    EXPECT_EQ(list[5].color, kWhite);

    useRecorder();
    PrintContext ctx = context();
    // R 39 draws x 95..135 (5 beyond pins 100..130) at y 200 ± 5; R 37 runs toward smaller x, 105
    // to 65; R 41 draws nothing.
    ImprimeSILComp(ctx, 39, 4, 100, 200, 0xFF, 1, 0, 0, 3, 3);
    ImprimeSILComp(ctx, 37, 4, 100, 200, 0xFF, 1, 0, 0, 3, 3);
    ImprimeSILComp(ctx, 41, 4, 100, 200, 0xFF, 1, 0, 0, 3, 3);
    ASSERT_EQ(all().size(), 2u);  // no pin-1 circle
    EXPECT_EQ(boxes(DrawOp::Kind::Box), (std::vector<Box>{{95, 195, 135, 205}, {105, 205, 65, 195}}));
    for (const DrawOp& op : all())
        EXPECT_EQ(op.color, kBlack);

    useRecorder();
    PrintContext empty = context();
    // Zero pins still reset the fill to white.
    printer->setFillColor(0xFF);
    ImprimeSIL(empty, 39, 0, 50, 50, 0xFF, 1, 0, 0, 3, 2);
    EXPECT_EQ(printer->state().fillColor, kWhite);
}

TEST_F(PrintedIc, SwitchLeversFollowTheirLeads)
{
    // Levers go only along row 1, each after its lead: 6 wide, 192.5 to 182.5. Then row 2's 4
    // leads, body and notch: 4*2 + 4 + 2 = 14 ops.
    ImprimeInterDILComp(pc(), 39, 8, 100, 200, 0, 1, 0, 0, 30, 0);
    const DisplayList& list = all();
    ASSERT_EQ(list.size(), 14u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[2 * i].kind, DrawOp::Kind::Line);
        EXPECT_EQ(Corners(list[2 * i]), (Box{100.0 + 10 * i, 200, 100.0 + 10 * i, 195}));
        EXPECT_EQ(Corners(list[2 * i + 1]), (Box{97.0 + 10 * i, 192.5, 103.0 + 10 * i, 182.5}));
    }
    EXPECT_EQ(Corners(list[8]), (Box{100, 175, 100, 170}));  // then the second row's leads
    EXPECT_EQ(Corners(list[12]), (Box{95, 195, 135, 175}));  // body
    EXPECT_EQ(Corners(list[13]), (Box{95, 187.5, 100, 182.5}));  // notch

    struct Case {
        int LD, DC;
        Box secondLever;
    };
    const Case cases[] = {
        {30, -1, {102, 191.25, 108, 181.25}},  // pitch 5: levers overlap by a point
        {20, 0, {107, 197.5, 113, 187.5}},     // spacing 20 keeps pitch 10
    };
    for (const Case& c : cases) {
        useRecorder();
        PrintContext ctx = context();
        ImprimeInterDILComp(ctx, 39, 8, 100, 200, 0, 1, 0, 0, c.LD, c.DC);
        EXPECT_EQ(Corners(all()[3]), c.secondLever) << "LD " << c.LD << " DC " << c.DC;
    }
}

// ---- PLCC sockets ---------------------------------------------------------------------------------

TEST_F(PrintedIc, PlccPadsStepByStepWithTheirHoles)
{
    // 44 pins are drawn in 12 steps of 8 circles, 4 pads then their 4 holes; the 48 pad centres
    // cover 44 pins with each corner drawn twice.
    ImprimePLCCPastilles(pc(), 39, 44, 100, 200, 0xFF, 1, 0, 0, 3);
    const auto circles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 96u);
    // First step: anchor, 10 left, anchor again, 10 down.
    const std::vector<Point> firstStep = {{100, 200}, {90, 200}, {100, 200}, {100, 190}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Centre(circles[k]), firstStep[k]);
        EXPECT_EQ(circles[k].r, 3);
        EXPECT_EQ(circles[k].color, 0xFFu);
        EXPECT_EQ(circles[k].state.fillColor, 0xFFu);
        EXPECT_EQ(Centre(circles[4 + k]), firstStep[k]);
        EXPECT_EQ(circles[4 + k].r, 1);
        EXPECT_EQ(circles[4 + k].state.fillColor, kWhite);
    }
    // Only the pad half of each group of 8.
    std::multiset<Point> centres;
    for (size_t k = 0; k < circles.size(); k += 8)
        for (size_t c = k; c < k + 4; ++c)
            centres.insert(Centre(circles[c]));
    EXPECT_EQ(std::set<Point>(centres.begin(), centres.end()).size(), 44u);
    for (Point corner : {Point{100, 200}, Point{150, 200}, Point{100, 250}, Point{150, 250}})
        EXPECT_EQ(centres.count(corner), 2u);
    // Pad x runs from 90 to 160.
    EXPECT_EQ(centres.begin()->first, 90);
    EXPECT_EQ(centres.rbegin()->first, 160);
    // Draw mode 13 and solid fill remain afterwards.
    EXPECT_EQ(printer->state().drawMode, 13);
    EXPECT_EQ(printer->state().fillStyle, kFillSolid);
}

TEST_F(PrintedIc, PlccPadLayoutsByOrientationAndPinCount)
{
    struct Case {
        int R, M;
        size_t distinct;
        double xMin, xMax, yMin, yMax;
    };
    // R 37 shifts the square to x 40..110, y 140..210; 52 pins widen it by 10 a side; 48, not
    // handled, keeps the 44-pin layout.
    const Case cases[] = {
        {37, 44, 44, 40, 110, 140, 210},
        {39, 52, 52, 90, 170, 190, 270},
        {39, 48, 44, 90, 160, 190, 260},  // a damaged count keeps the whole layout of 44
    };
    for (const Case& c : cases) {
        useRecorder();
        PrintContext ctx = context();
        ImprimePLCCPastilles(ctx, c.R, c.M, 100, 200, 0, 1, 0, 0, 3);
        std::set<double> xs, ys;
        std::set<Point> centres;
        for (const DrawOp& op : ops(DrawOp::Kind::Circle)) {
            centres.insert(Centre(op));
            xs.insert(op.x1);
            ys.insert(op.y1);
        }
        SCOPED_TRACE(testing::Message() << "R " << c.R << " M " << c.M);
        EXPECT_EQ(centres.size(), c.distinct);
        EXPECT_EQ(*xs.begin(), c.xMin);
        EXPECT_EQ(*xs.rbegin(), c.xMax);
        EXPECT_EQ(*ys.begin(), c.yMin);
        EXPECT_EQ(*ys.rbegin(), c.yMax);
    }
    useRecorder();
    PrintContext ctx = context();
    // Scale 2, offset (500,1000): 500 + 2*100 = 700 and 1000 + 2*200 = 1400; pad radius 3 becomes
    // 6, hole radius 2.
    ImprimePLCCPastilles(ctx, 39, 44, 100, 200, 0, 2, 500, 1000, 3);
    EXPECT_EQ(Centre(all()[0]), (Point{700, 1400}));
    EXPECT_EQ(all()[0].r, 6);
    EXPECT_EQ(all()[4].r, 2);
}

TEST_F(PrintedIc, PlccOutlineTurnsWithThePackage)
{
    // R 39 and 37 each draw one closed five-line outline with a chamfered corner; 41 draws
    // nothing, so 10 lines in all.
    ImprimePLCCContour(pc(), 39, 44, 100, 200, 0, 1, 0, 0);
    ImprimePLCCContour(pc(), 37, 44, 100, 200, 0, 1, 0, 0);
    ImprimePLCCContour(pc(), 41, 44, 100, 200, 0, 1, 0, 0);
    const auto lines = boxes(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 10u);
    // R 39 spans (85,185)..(165,265), chamfered (85,260) to (90,265); R 37 mirrors it through the
    // anchor.
    const std::vector<Point> right = {{90, 265}, {165, 265}, {165, 185}, {85, 185}, {85, 260}, {90, 265}};
    const std::vector<Point> left = {{110, 135}, {35, 135}, {35, 215}, {115, 215}, {115, 140}, {110, 135}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(lines[k], (Box{right[k].first, right[k].second, right[k + 1].first, right[k + 1].second}));
        EXPECT_EQ(lines[5 + k], (Box{left[k].first, left[k].second, left[k + 1].first, left[k + 1].second}));
    }
}

TEST_F(PrintedIc, PlccNumbersWithTheirExceptions)
{
    using T = std::tuple<std::string, int, int>;
    // Scale 6: labels start 40, 39, 38 then 42; "40" sits at 6 * (92,197) and "1" at 6 *
    // (103,227).
    ImprimePLCCNumeros(pc(), 39, 44, 100, 200, 6, 0, 0);
    const auto t = texts();
    ASSERT_EQ(t.size(), 44u);
    EXPECT_EQ(std::get<0>(t[0]), "40");
    EXPECT_EQ(std::get<0>(t[1]), "39");
    EXPECT_EQ(std::get<0>(t[2]), "38");
    EXPECT_EQ(std::get<0>(t[3]), "42");
    EXPECT_EQ(t[0], (T{"40", 552, 1182}));
    EXPECT_EQ(t[2], (T{"38", 582, 1212}));
    EXPECT_NE(std::find(t.begin(), t.end(), T{"1", 618, 1362}), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), T{"27", 846, 1182}), t.end());  // right inner: 6 left

    // 52 pins give labels 1..52; 48 falls back to the 44 labels 1..44.
    for (auto [M, labels] : {std::pair{52, 52u}, std::pair{48, 44u}}) {
        useRecorder();
        PrintContext ctx = context();
        ImprimePLCCNumeros(ctx, 39, M, 100, 200, 1, 0, 0);
        std::set<std::string> numbers;
        for (const auto& [text, x, y] : texts())
            numbers.insert(text);
        EXPECT_EQ(numbers.size(), labels) << M;
        EXPECT_TRUE(numbers.count("1") == 1 && numbers.count(std::to_string(labels)) == 1) << M;
    }
    useRecorder();
    PrintContext none = context();
    ImprimePLCCNumeros(none, 41, 44, 100, 200, 6, 0, 0);
    EXPECT_TRUE(nothingPrinted());
}

// ---- D-sub connectors -----------------------------------------------------------------------------

TEST_F(PrintedIc, SubDPadsThenHolesRowByRow)
{
    // 9 pins: row 1 has five pads at pitch 11, row 2 four pads 10 lower and 5 to the right; all
    // pads first, then all holes.
    ImprimeSubDPastilles(pc(), 39, 9, 100, 200, 0xFF, 1, 0, 0, 4);
    const auto circles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 18u);
    const std::vector<Point> centres = {{100, 200}, {111, 200}, {122, 200}, {133, 200}, {144, 200},
                                        {105, 210}, {116, 210}, {127, 210}, {138, 210}};
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(Centre(circles[k]), centres[k]);
        EXPECT_EQ(circles[k].r, 4);
        EXPECT_EQ(circles[k].state.fillColor, 0xFFu);
        EXPECT_EQ(circles[k].state.fillStyle, kFillSolid);
        EXPECT_EQ(Centre(circles[9 + k]), centres[k]);
        EXPECT_EQ(circles[9 + k].r, 1);
        EXPECT_EQ(circles[9 + k].color, kWhite);
        EXPECT_EQ(circles[9 + k].state.fillColor, kWhite);
    }

    struct Case {
        int R, M;
        Point row1Last, row2First;
        size_t pads;
    };
    // Positions are in board points before scale 2 and offset (1000,500). R 37 runs row 1 to x 56;
    // R 38 and 40 run it down to y 156 or up to 244; 15 pins end row 1 at 100 + 7*11 = 177, 25
    // pins at 232.
    const Case cases[] = {
        {37, 9, {56, 200}, {95, 190}, 9},
        {38, 9, {100, 156}, {110, 195}, 9},
        {40, 9, {100, 244}, {90, 205}, 9},
        {39, 15, {177, 200}, {105, 210}, 15},
        {39, 25, {232, 200}, {105, 210}, 25},
    };
    for (const Case& c : cases) {
        useRecorder();
        PrintContext ctx = context();
        ImprimeSubDPastilles(ctx, c.R, c.M, 100, 200, 0, 2, 1000, 500, 4);
        const auto all = ops(DrawOp::Kind::Circle);
        SCOPED_TRACE(testing::Message() << "R " << c.R << " M " << c.M);
        ASSERT_EQ(all.size(), 2 * c.pads);
        // Row 1 holds M / 2 + 1 pads: 5 of 9.
        const size_t row1 = c.M / 2 + 1;
        EXPECT_EQ(Centre(all[row1 - 1]), (Point{1000 + 2 * c.row1Last.first, 500 + 2 * c.row1Last.second}));
        EXPECT_EQ(Centre(all[row1]), (Point{1000 + 2 * c.row2First.first, 500 + 2 * c.row2First.second}));
        EXPECT_EQ(all[0].r, 8);
        EXPECT_EQ(all[c.pads].r, 2);
    }
}

TEST_F(PrintedIc, SubDDrillMarksAreDiagonalCrosses)
{
    ImprimeSubDPerce(pc(), 100, 200, 9, 39, 1, 0, 0);
    auto lines = boxes(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[8], (Box{141, 197, 147, 203}));
    EXPECT_EQ(lines[9], (Box{147, 197, 141, 203}));
    for (const DrawOp& op : all())
        EXPECT_EQ(op.color, kBlack);

    useRecorder();
    PrintContext ctx = context();
    // R 38's ninth pin: row 2 starts at (110,195) and steps 11 downward, 195 - 33 = 162.
    ImprimeSubDPerce(ctx, 100, 200, 9, 38, 1, 0, 0);
    lines = boxes(DrawOp::Kind::Line);
    EXPECT_EQ(lines[16], (Box{107, 159, 113, 165}));
    EXPECT_EQ(lines[17], (Box{113, 159, 107, 165}));

    useRecorder();
    PrintContext one = context();
    // Zero pins still mark one pin at the anchor.
    ImprimeSubDPerce(one, 100, 200, 0, 39, 1, 0, 0);
    EXPECT_EQ(boxes(DrawOp::Kind::Line).size(), 2u);  // one pin at the anchor
}

TEST_F(PrintedIc, SubDOutlineInFourOrientations)
{
    struct Case {
        int R, M;
        Box shell, flange;
        Point hole1, hole2;
    };
    // Shell and flange start from the anchor; 25 pins widen both by 88 = 8 more row-1 pins * 11.
    // Mounting holes lie 5 inside the flange ends.
    const Case cases[] = {
        {39, 9, {94, 220, 149.5, 250}, {75, 190, 169.5, 230}, {80, 205}, {164.5, 205}},
        {37, 9, {106, 180, 50.5, 150}, {125, 210, 30.5, 170}, {120, 195}, {35.5, 195}},
        {38, 9, {120, 206, 150, 150.5}, {90, 225, 130, 130.5}, {105, 220}, {105, 135.5}},
        {40, 9, {80, 194, 50, 249.5}, {110, 175, 70, 269.5}, {95, 180}, {95, 264.5}},
        {39, 25, {94, 220, 237.5, 250}, {75, 190, 257.5, 230}, {80, 205}, {252.5, 205}},
    };
    for (const Case& c : cases) {
        useRecorder();
        PrintContext ctx = context();
        // Solid fill and width 3 set first show the outline is drawn transparent, width 1,
        // whatever came before.
        printer->setFillStyle(kFillSolid);
        printer->setDrawWidth(3);
        ImprimeSubDContour(ctx, c.R, c.M, 100, 200, 1, 0, 0);
        SCOPED_TRACE(testing::Message() << "R " << c.R << " M " << c.M);
        ASSERT_EQ(all().size(), 4u);
        // Compared ordered because R 37 and 38 store reversed corners.
        EXPECT_EQ(Ordered(all()[0]), Ordered(c.shell));
        EXPECT_EQ(Ordered(all()[1]), Ordered(c.flange));
        EXPECT_EQ(Centre(all()[2]), c.hole1);
        EXPECT_EQ(Centre(all()[3]), c.hole2);
        EXPECT_EQ(all()[3].r, 3);
        for (const DrawOp& op : all()) {
            EXPECT_EQ(op.color, kBlack);
            EXPECT_EQ(op.state.fillStyle, kFillTransparent);
            EXPECT_EQ(op.state.drawWidth, 1);
        }
    }
}

TEST_F(PrintedIc, SubDNumbersByOrientation)
{
    using T = std::tuple<std::string, int, int>;
    // Scale 6: row 1 reads 5 down to 1 left to right; "5" at 6 * (99,191) is 1 left and 9 above
    // its pad, "9" starts row 2 at 6 * (104,201).
    ImprimeSubDNumeros(pc(), 39, 9, 100, 200, 6, 0, 0);
    auto t = texts();
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0], (T{"5", 594, 1146}));
    EXPECT_EQ(t[4], (T{"1", 6 * 143, 6 * 191}));
    EXPECT_EQ(t[5], (T{"9", 6 * 104, 6 * 201}));
    EXPECT_EQ(printer->state().foreColor, kBlack);

    struct Case {
        int R, M, angle;
        T first, row2First;
    };
    // R 38 and 40 rotate text 90 degrees, escapement 900 in tenths; 25 pins start at "13".
    const Case cases[] = {
        {37, 9, 0, {"5", 99, 191}, {"9", 94, 181}},
        {38, 9, 90, {"5", 90, 201}, {"9", 101, 197}},
        {40, 9, 90, {"5", 91, 201}, {"9", 81, 207}},
        {39, 25, 0, {"13", 98, 191}, {"25", 103, 201}},
    };
    for (const Case& c : cases) {
        useRecorder();
        PrintContext ctx = context();
        ImprimeSubDNumeros(ctx, c.R, c.M, 100, 200, 1, 0, 0);
        t = texts();
        SCOPED_TRACE(testing::Message() << "R " << c.R << " M " << c.M);
        EXPECT_EQ(t.at(0), c.first);
        EXPECT_EQ(t.at(c.M / 2 + 1), c.row2First);
        EXPECT_EQ(ops(DrawOp::Kind::TextOut)[0].font.escapement, 10 * c.angle);
    }

    useRecorder();
    PrintContext none = context();
    // Foreground set to 0xFF first: orientation 41 prints nothing yet resets it to black and the
    // fill to transparent.
    printer->setForeColor(0xFF);
    ImprimeSubDNumeros(none, 41, 9, 100, 200, 6, 0, 0);
    ImprimeSubDContour(none, 41, 9, 100, 200, 1, 0, 0);
    EXPECT_TRUE(nothingPrinted());
    EXPECT_EQ(printer->state().foreColor, kBlack);
    EXPECT_EQ(printer->state().fillStyle, kFillTransparent);
}

// ---- Heat sinks -----------------------------------------------------------------------------------

TEST_F(PrintedIc, StandingHeatSinkPlateAndFins)
{
    // R 40: a plate 6 deep across the top, then fins 3 wide down to 100 at steps of 2p, p = 200/30
    // ≈ 6.67; three from the left end, then three from the right.
    ImprimeRadiateurDebout(pc(), 0, 0, 200, 100, 40, 0, 1, 0, 0);
    std::vector<Box> shapes;
    for (const DrawOp& op : all())
        shapes.push_back(Ordered(op));
    const double p = 200.0 / 30;
    const std::vector<Box> expected = {
        {0, 0, 200, 6},
        {0, 6, 3, 100}, {2 * p, 6, 2 * p + 3, 100}, {4 * p, 6, 4 * p + 3, 100},
        {197, 6, 200, 100}, {200 - 2 * p - 3, 6, 200 - 2 * p, 100}, {200 - 4 * p - 3, 6, 200 - 4 * p, 100},
    };
    ASSERT_EQ(shapes.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        // x compared with a tolerance because multiples of p are not exact; y values are.
        EXPECT_NEAR(std::get<0>(shapes[k]), std::get<0>(expected[k]), 1e-9) << k;
        EXPECT_NEAR(std::get<2>(shapes[k]), std::get<2>(expected[k]), 1e-9) << k;
        EXPECT_EQ(std::get<1>(shapes[k]), std::get<1>(expected[k])) << k;
        EXPECT_EQ(std::get<3>(shapes[k]), std::get<3>(expected[k])) << k;
    }
}

TEST_F(PrintedIc, LyingHeatSinkFinsByLengthAndCornerOrder)
{
    struct Case {
        double s;
        size_t finsPerEnd;
        double secondOffset;
    };
    // Longer boxes get more fins per end; the second fin starts 10, 20 or 40 from the edge.
    const Case cases[] = {{40, 1, 0}, {100, 2, 10}, {300, 4, 20}, {600, 6, 40}};
    for (const Case& c : cases) {
        useRecorder();
        PrintContext ctx = context();
        ImprimeRadiateurCouche(ctx, 0, 0, 50, c.s, 39, 0, 1, 0, 0);
        const auto shapes = boxes(DrawOp::Kind::Box);
        SCOPED_TRACE(testing::Message() << "s " << c.s);
        ASSERT_EQ(shapes.size(), 1 + 2 * c.finsPerEnd);
        EXPECT_EQ(Ordered(all()[0]), (Box{0, 0, 50, c.s}));
        if (c.finsPerEnd > 1)
            EXPECT_EQ(Ordered(all()[2]), (Box{0, c.secondOffset, 50, c.secondOffset + 3}));
    }
    // Stored with reversed corners: the fins stay inside the box.
    useRecorder();
    PrintContext ctx = context();
    // Reversed corners still give box plus 2 fins per end, as for length 100.
    ImprimeRadiateurCouche(ctx, 50, 100, 0, 0, 39, 0, 1, 0, 0);
    for (const DrawOp& op : all()) {
        const auto [x1, y1, x2, y2] = Ordered(op);
        EXPECT_TRUE(x1 >= 0 && y1 >= 0 && x2 <= 50 && y2 <= 100);
    }
    EXPECT_EQ(all().size(), 5u);

    useRecorder();
    PrintContext none = context();
    // R 41 lying and R 36 standing draw nothing.
    ImprimeRadiateurCouche(none, 0, 0, 50, 100, 41, 0, 1, 0, 0);
    ImprimeRadiateurDebout(none, 0, 0, 50, 100, 36, 0, 1, 0, 0);
    EXPECT_TRUE(nothingPrinted());
}

// ---- On a page image --------------------------------------------------------------------------------

TEST_F(PrintedIc, PadsPrintBlackWithAWhiteHoleOnAPageImage)
{
    useImages({1400, 1800});
    PrintContext ctx = context();
    printer->setFillStyle(kFillSolid);
    const double F = 14.4;  // twips per board point at scale 1: 6 pixels at 600 dpi
    // F puts (100,200) at pixel (600,1200); pad half size 3 is 18 px, hole radius 1 is 6 px.
    ImprimePastillesDIL(ctx, 39, 8, 100, 200, kBlack, F, 0, 0, 3, 3, 30, 0);
    ImprimeSubDPastilles(ctx, 39, 9, 100, 100, kBlack, F, 0, 0, 4);
    printer->endDoc();
    EXPECT_EQ(pixel(600, 1200), kWhite);       // hole centre
    EXPECT_EQ(pixel(600 + 12, 1200), kBlack);  // pad, 2 points out
    EXPECT_EQ(pixel(600, 600), kWhite);        // D-sub hole
    // The D-sub pad radius 4 is 24 px and the pitch 11 is 66 px, so 33 px out falls in the gap
    // between pad edges, 24..42.
    EXPECT_EQ(pixel(600 + 18, 600), kBlack);
    EXPECT_EQ(pixel(600 + 33, 600), kWhite);   // between the pads
}

}  // namespace
