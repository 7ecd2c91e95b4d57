/*
 * Checks CalculDimensionsCircuit, which gives the bounding box of a board. It runs over a table of
 * boards and then over the text option. Each case fills a cleared board through its fill function
 * and compares all four edges. The text test also passes a scale and a measuring callback and
 * records each call.
 */
#include "document/extents.h"

#include <functional>

#include <gtest/gtest.h>

namespace pelkor {
namespace {

struct ExtentCase {
    const char* name;
    std::function<void(Board&)> fill;
    BoardExtents expected;
};

// Builds an IcPart field by field, so the cases name only position, pins, orientation, row spacing
// and the optional function and SMD values.
IcPart ic(int32_t x, int32_t y, int16_t pins, int16_t orientation, int16_t spacing, int16_t function = 0,
          int16_t smd = 0)
{
    IcPart p;
    p.x = x; p.y = y; p.pins = pins; p.orientation = orientation; p.rowSpacing = spacing;
    p.function = function; p.smd = smd;
    return p;
}

// Appends a round pad on face 0; the radius defaults to 5.
void pad(Board& b, int32_t x, int32_t y, int16_t radius = 5)
{
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{x, y, radius, 0});
}

TEST(Extents, TableOfBoards)
{
    // XMin and YMin start at 2980 and XMax and YMax at -2980, so an empty board returns these
    // unchanged. A pad at x 5000 leaves XMin at 2980. A pad of radius 30 and an all-zero rectangle
    // both reach 20 past their point.
    const ExtentCase cases[] = {
        {"empty", [](Board&) {}, {2980, 2980, -2980, -2980}},
        {"all-zero rectangle", [](Board& b) { AppendRecord(b.TabRect, b.NbRect, Rectangle{}); }, {-20, -20, 20, 20}},
        {"round pad", [](Board& b) { pad(b, 100, 200, 30); }, {80, 180, 120, 220}},
        {"far pad clamped by the start values", [](Board& b) { pad(b, 5000, 0); }, {2980, -20, 5020, 20}},
        {"point at -7", [](Board& b) { pad(b, -7, 0); }, {-30, -20, 10, 20}},
        {"DIL 8 pins left", [](Board& b) { AppendRecord(b.TabDip, b.NbDip, ic(200, 100, 8, 37, 30)); },
         {150, 80, 220, 150}},
        {"DIL and a pad",
         [](Board& b) {
             AppendRecord(b.TabDip, b.NbDip, ic(200, 100, 8, 37, 30));
             // The pad at 165 moves the left edge from the DIL's 150 to 145; the DIL keeps the
             // other three edges.
             pad(b, 165, 100);
         },
         {145, 80, 220, 150}},
        {"SMD DIL pitch 5", [](Board& b) { AppendRecord(b.TabDip, b.NbDip, ic(0, 0, 8, 39, 20, 0, -1)); },
         {-20, -40, 35, 20}},
        {"PLCC 44 right", [](Board& b) { AppendRecord(b.TabDip, b.NbDip, ic(100, 100, 44, 39, 0)); },
         {70, 70, 180, 180}},
        {"SIL 4 pins down", [](Board& b) { AppendRecord(b.TabDip, b.NbDip, ic(0, 0, 4, 40, 0, 2)); },
         {-20, -20, 30, 50}},
        {"D-sub 25 right", [](Board& b) { AppendRecord(b.TabSubD, b.NbSubD, SubDConnector{0, 0, 25, 0, 39, 4}); },
         {-50, -40, 180, 70}},
        {"radial capacitor down",
         [](Board& b) { AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{0, 0, 20, 40, 8, 5, 4, 0}); },
         {-40, -25, 40, 50}},
        {"radial capacitor and a pad",
         [](Board& b) {
             AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{0, 0, 20, 40, 8, 5, 4, 0});
             // The pad at -100 moves XMin to -120, twenty past its point, as the lone pad at 100
             // reaches 80.
             pad(b, -100, 0);
         },
         {-120, -25, 40, 50}},
        {"resistor right", [](Board& b) { AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{0, 0, 40, 39, 5, 5, 0, 0}); },
         {-20, -25, 65, 25}},
        {"crystal up", [](Board& b) { AppendRecord(b.TabCompR, b.NbCompR, RadialPart{0, 0, 20, 38, 10, 2, 0}); },
         {-30, -50, 30, 30}},
        {"TO3 standing", [](Board& b) { AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{0, 0, 5, 0, 38, 0}); },
         {-65, -105, 65, 105}},
        {"TO3 with a stray orientation",
         [](Board& b) { AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{0, 0, 5, 0, 0, 0}); },
         {-65, -105, 65, 105}},
        {"circle", [](Board& b) { AppendRecord(b.TabCercles, b.NbCercles, Circle{10, 10, 33, 1}); },
         {-45, -45, 60, 60}},
        {"part of no orientation adds nothing",
         [](Board& b) {
             // This connector has orientation 0 and adds nothing, so only the pad sets the box. A
             // TO3 with orientation 0 still gave its full box.
             AppendRecord(b.TabSubD, b.NbSubD, SubDConnector{500, 500, 9, 0, 0, 4});
             pad(b, 0, 0);
         },
         {-20, -20, 20, 20}},
    };
    for (const auto& c : cases) {
        Board b;
        EffaceTout(b);
        c.fill(b);
        // The default call leaves texts out.
        const BoardExtents e = CalculDimensionsCircuit(b);
        EXPECT_EQ(std::tie(e.XMin, e.YMin, e.XMax, e.YMax),
                  std::tie(c.expected.XMin, c.expected.YMin, c.expected.XMax, c.expected.YMax))
            << c.name;
    }
}

TEST(Extents, TextsCountOnlyWhenAskedAndUseTheMeasurement)
{
    Board b;
    EffaceTout(b);
    pad(b, 0, 100);
    BoardText t;
    t.x = 0; t.y = 100; t.size = 8; t.bold = -1; t.text = "R1"; t.font = "Arial";
    AppendRecord(b.TabTextes, b.NbTextes, t);
    // Angle 45 is not handled, so this text is measured but adds no edge; otherwise XMax would
    // pass 1000.
    t.x = 1000; t.angle = 45;  // no such angle: adds nothing
    AppendRecord(b.TabTextes, b.NbTextes, t);

    std::vector<std::tuple<std::string, double, bool>> calls;
    // Records the font, size and bold flag of every call and answers a box 40 wide and 8 high.
    const MeasureText measure = [&](const std::string& font, double size, bool bold, const std::string&) {
        calls.emplace_back(font, size, bold);
        return std::optional<TextBox>(TextBox{40, 8});
    };
    // With texts off, the callback is never called and the pad alone sets YMax to 120.
    const BoardExtents without = CalculDimensionsCircuit(b, false, 2.0, measure);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(without.YMax, 120);

    // The scale 2.0 turns size 8 into 16 before measuring, and bold -1 arrives as true.
    const BoardExtents with = CalculDimensionsCircuit(b, true, 2.0, measure);
    EXPECT_EQ(with.YMax, 125);  // 108 before the snap
    EXPECT_EQ(with.XMax, 60);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_tuple(std::string("Arial"), 16.0, true));

    b.TabTextes[1].angle = 90;
    // At angle 90 the box is turned: the height extends x and the width extends y downward.
    const BoardExtents turned = CalculDimensionsCircuit(b, true, 1.0, measure);
    EXPECT_EQ(turned.XMax, 25);  // x + h = 8
    EXPECT_EQ(turned.YMin, 40);  // y - w = 60

    const MeasureText fails = [](const std::string&, double, bool, const std::string&) {
        return std::optional<TextBox>{};
    };
    // A measurer that returns no box makes the text add nothing, so the result equals the
    // texts-off case.
    EXPECT_EQ(CalculDimensionsCircuit(b, true, 1.0, fails).YMax, 120);
}

}  // namespace
}  // namespace pelkor
