#include "footprints/footprints.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace pelkor {
namespace {

using namespace test;

constexpr VbColor kRed = 0x0000FF;

TEST(PlccPads, FortyFourPinsOneCircleEachOnTheRing)
{
    RecordingSurface s;
    s.setFillStyle(kFillSolid);
    TracePLCCPastilles(s, 39, 44, 100, 100, kRed, 3);
    const auto circles = Circles(s);
    ASSERT_EQ(circles.size(), 44u); // the shared inner corners are drawn once
    std::set<std::pair<double, double>> distinct;
    auto onRing = [](double v) { return v == 90 || v == 100 || v == 150 || v == 160; };
    for (const auto& c : circles) {
        distinct.insert({c.x, c.y});
        EXPECT_EQ(c.r, 3);
        EXPECT_TRUE(onRing(c.x) || onRing(c.y)) << c.x << ", " << c.y;
        EXPECT_FALSE((c.x == 90 || c.x == 160) && (c.y == 90 || c.y == 160)) << "no outer corner";
    }
    EXPECT_EQ(distinct.size(), 44u);
    EXPECT_TRUE(AllIn(ShapeColours(s), kRed));
    EXPECT_EQ(s.fillColor(), kRed);
    EXPECT_EQ(s.fillStyle(), kFillSolid); // the caller's
}

TEST(PlccHoles, WhiteOnEveryPad)
{
    RecordingSurface s;
    TracePLCCTrous(s, 40, 52, 0, 0);
    EXPECT_EQ(Circles(s).size(), 52u);
    EXPECT_TRUE(AllIn(ShapeColours(s), kWhite));
    EXPECT_EQ(s.fillStyle(), kFillSolid);
    EXPECT_EQ(s.fillColor(), kWhite);
}

TEST(PlccOutline, CutCornerTurnsWithTheSocket)
{
    const double S = 60, X = 100, Y = 100;
    struct Case {
        int R;
        std::vector<BoardXY> points;
    } cases[] = {
        {39, {At(X - 10, Y + S + 5), At(X + S + 5, Y + S + 5), At(X + S + 5, Y - 15), At(X - 15, Y - 15), At(X - 15, Y + S)}},
        {40, {At(X - S - 5, Y - 10), At(X - S - 5, Y + S + 5), At(X + 15, Y + S + 5), At(X + 15, Y - 15), At(X - S, Y - 15)}},
        {37, {At(X + 10, Y - S - 5), At(X - S - 5, Y - S - 5), At(X - S - 5, Y + 15), At(X + 15, Y + 15), At(X + 15, Y - S)}},
        {38, {At(X + S + 5, Y + 10), At(X + S + 5, Y - S - 5), At(X - 15, Y - S - 5), At(X - 15, Y + 15), At(X + S, Y + 15)}},
    };
    for (const auto& c : cases) {
        RecordingSurface s;
        TracePLCCContour(s, c.R, 44, X, Y, kBlack);
        const auto lines = Lines(s);
        ASSERT_EQ(lines.size(), 5u) << c.R;
        for (std::size_t k = 0; k < 5; ++k) {
            const BoardXY a = c.points[k], b = c.points[(k + 1) % 5];
            EXPECT_EQ(lines[k], (Seg{a.x, a.y, b.x, b.y})) << "R " << c.R << " line " << k;
        }
    }
}

TEST(PlccNumbers, LabelsBesideTheirPads)
{
    const Program p = StartupProgram();
    struct Case {
        int R;
        std::string text;
        int x, y;
    } cases[] = {
        {39, "1", 103, 127},  // left side, inner row: 5 right of the pad
        {39, "2", 93, 127},   // left side, outer row
        {39, "18", 152, 147}, // right side, outer row
        {39, "19", 141, 137}, // right side, inner row: one point further left
        {39, "29", 147, 92},  // top, outer row: below the pad
        {39, "7", 98, 152},   // bottom, outer row: above the pad
        {37, "1", 93, 67},    // pin 1 now on the right side at (100, 70)
        {37, "7", 98, 43},    // top side, outer row at 37: 3 below the pad
        {37, "39", 97, 103},  // bottom side, outer row at 37: 7 above the pad
        {38, "1", 128, 93},   // bottom side at 38, both rows: 7 above the pad
        {40, "1", 68, 102},   // top side at 40
    };
    for (const auto& c : cases) {
        RecordingSurface s;
        TracePLCCNumeros(s, p, c.R, 44, 100, 100);
        const TextRec t = TextOf(s, c.text);
        EXPECT_EQ(std::tie(t.x, t.y), std::tie(c.x, c.y)) << "R " << c.R << " pin " << c.text;
        EXPECT_EQ(t.escapement, 3600);
        EXPECT_EQ(t.height, 6);
    }
}

TEST(PlccNumbers, EveryPinNumberedOnceInEveryOrientation)
{
    const Program p = StartupProgram();
    for (int R : {37, 38, 39, 40}) {
        for (int M : {44, 52, 68, 84}) {
            RecordingSurface s;
            TracePLCCNumeros(s, p, R, M, 500, 500); // texts inside the surface
            std::set<std::string> seen;
            for (const auto& t : Texts(s))
                seen.insert(t.text);
            EXPECT_EQ(seen.size(), std::size_t(M)) << "R " << R << " M " << M;
            EXPECT_EQ(Texts(s).size(), std::size_t(M));
        }
    }
}

TEST(Plcc, NoOrientationDrawsNothingAndOddCountsStayWhole)
{
    const Program p = StartupProgram();
    RecordingSurface none;
    TracePLCCPastilles(none, 41, 44, 0, 0, kRed, 3);
    TracePLCCTrous(none, 41, 44, 0, 0);
    TracePLCCContour(none, 41, 44, 0, 0, kBlack);
    TracePLCCNumeros(none, p, 41, 44, 0, 0);
    EXPECT_TRUE(none.ops().empty());

    // A 45-pin record from a file is drawn as the 44-pin socket, with whole numbers.
    RecordingSurface odd;
    TracePLCCNumeros(odd, p, 39, 45, 100, 100);
    TracePLCCContour(odd, 39, 45, 100, 100, kBlack);
    EXPECT_EQ(Texts(odd).size(), 44u);
    EXPECT_EQ(TextOf(odd, "1").x, 103);
    EXPECT_EQ(Lines(odd)[1], (Seg{165, 165, 165, 85}));
}

} // namespace
} // namespace pelkor
