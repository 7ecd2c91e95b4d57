/*
 * Tests the value decoding and colouring of colour-banded parts. DecodeBandes turns a value text
 * into two digits and a multiplier index, for resistors or inductors. DansZoneValeur and
 * TexteValeur find the board text lying on a two-lead part. CanauxBande gives the channels of one
 * band colour.
 */
#include <gtest/gtest.h>

#include "document/board.h"
#include "platform/colour.h"
#include "view3d/colour_bands.h"

namespace pelkor {
namespace {

// One expected decoding: the first digit, the second digit and the multiplier index.
struct Golden {
    const char* text;
    int d1, d2, m;
};

TEST(DecodeBandes, ResistorValues)
{
    // K and M add 3 and 6 to the exponent, and a decimal point or comma lowers it by one. So 47K
    // gives 3, 4.7K gives 2, 4.7M gives 5 and 100M gives 7. A plain 47 gives 0 and 100 gives 1,
    // while 4.7 and 1 get index 10. The other rows pin the decoder's output for the remaining
    // inputs.
    const Golden table[] = {
        {"47K", 4, 7, 3},  {"4.7K", 4, 7, 2}, {"4,7K", 4, 7, 2}, {"2.2K", 2, 2, 2},
        {"1.0K", 1, 0, 2}, {"1K", 1, 0, 2},   {"220K", 2, 2, 4}, {"1M", 1, 0, 5},
        {"4.7M", 4, 7, 5}, {"10M", 1, 0, 6},  {"100M", 1, 0, 7}, {"100", 1, 0, 1},
        {"47", 4, 7, 0},   {"10", 1, 0, 0},   {"4.7", 4, 7, 10}, {"1", 1, 0, 10},
        {"1000", 1, 0, 0}, {"4K7", 4, 0, 0},  {"47k", 4, 7, 0},  {"0.47", 0, 0, 0},
        {"", 0, 0, 0},     {"470R extra text", 4, 7, 0},
    };
    for (const Golden& g : table)
        EXPECT_EQ(DecodeBandes(g.text, kTailleResistance), (BandesValeur{g.d1, g.d2, g.m})) << g.text;
}

TEST(DecodeBandes, InductorValuesReadTheMicroSignAsOneCharacter)
{
    // Inductor values count in micro units: 10µ gives 0, and 1m is 1000µ, giving 2. Both 4.7 and
    // 4.7µ get index 11.
    const Golden table[] = {
        {"10\u00b5", 1, 0, 0},  {"100\u00b5", 1, 0, 1}, {"1m", 1, 0, 2},   {"10m", 1, 0, 3},
        {"100m", 1, 0, 4},      {"4.7m", 4, 7, 2},      {"2.2m", 2, 2, 2}, {"4.7\u00b5", 4, 7, 11},
        {"4.7", 4, 7, 11},      {"1", 1, 0, 11},        {"1000", 1, 0, 2}, {"470", 4, 7, 1},
        {"47", 4, 7, 0},        {"1\u00b5", 1, 0, 0},
    };
    for (const Golden& g : table)
        EXPECT_EQ(DecodeBandes(g.text, kTailleSelf), (BandesValeur{g.d1, g.d2, g.m})) << g.text;
    // Broken UTF-8 counts byte by byte and never reads past the text.
    EXPECT_EQ(DecodeBandes("4\xC2", kTailleSelf), (BandesValeur{4, 0, 0}));
}

class ValueZoneTest : public ::testing::Test {
protected:
    void text(int32_t x, int32_t y, const char* s)
    {
        BoardText t;
        t.x = x;
        t.y = y;
        t.text = s;
        AppendRecord(board.TabTextes, board.NbTextes, t);
    }

    Board board;
    // A part at (100, 50) with length 40, facing right unless a case turns it.
    TwoLeadPart part{100, 50, 40, OrientRight, 5, 5, 0};
};

TEST_F(ValueZoneTest, ZoneBordersAreExcludedAndTheFirstLeadIsIn)
{
    struct Case {
        int16_t R;
        int32_t tx, ty;
        bool inside;
    };
    // Facing right, the zone spans x from 100 to 140 with both ends excluded, and reaches y 56 but
    // not 57 or 43. The other orientations turn the zone, and orientation 41 has no zone.
    const Case cases[] = {
        {OrientRight, 100, 50, false}, {OrientRight, 140, 50, false}, {OrientRight, 101, 50, true},
        {OrientRight, 139, 56, true},  {OrientRight, 120, 57, false}, {OrientRight, 120, 43, false},
        {OrientLeft, 99, 50, true},    {OrientLeft, 60, 50, false},   {OrientUp, 50, 20, false},
        {OrientUp, 100, 20, true},     {OrientDown, 106, 89, true},   {OrientDown, 107, 60, false},
        {41, 101, 50, false},
    };
    for (const Case& c : cases) {
        TwoLeadPart p = part;
        p.orientation = c.R;
        EXPECT_EQ(DansZoneValeur(p, c.tx, c.ty), c.inside) << c.R << " " << c.tx << " " << c.ty;
    }
}

TEST_F(ValueZoneTest, HighestIndexWinsAndTextsOutsideAreIgnored)
{
    // With no texts the value is empty. The text at (300, 50) lies outside the zone and is
    // skipped, and among texts inside, the one added last wins.
    EXPECT_EQ(TexteValeur(board, part), "");
    text(120, 50, "47K");
    text(300, 50, "1M");
    EXPECT_EQ(TexteValeur(board, part), "47K");
    text(110, 52, "220K");
    EXPECT_EQ(TexteValeur(board, part), "220K");
}

TEST(BandColours, FortySevenKAtTheEdgeAndOnTheAxis)
{
    // Each band colour is rounded from its three channels. 255 is the edge value and 130 the axis
    // value, where colours are lighter: band 4 goes from (204, 204, 0) to (229, 229, 125).
    auto colour = [](int k, double v) {
        const auto c = CanauxBande(k, v);
        return rgbRound(c[0], c[1], c[2]);
    };
    EXPECT_EQ(colour(4, 255), rgb(204, 204, 0));
    EXPECT_EQ(colour(7, 255), rgb(128, 0, 191));
    EXPECT_EQ(colour(3, 255), rgb(191, 128, 0));
    EXPECT_EQ(colour(4, 130), rgb(229, 229, 125));
    EXPECT_EQ(colour(7, 130), rgb(190, 125, 222));
    EXPECT_EQ(colour(3, 130), rgb(222, 190, 125));
    EXPECT_EQ(colour(10, 255), rgb(0, 170, 128));
    // Index 11 shades exactly like index 1.
    EXPECT_EQ(colour(11, 130), colour(1, 130));
}

}  // namespace
}  // namespace pelkor
