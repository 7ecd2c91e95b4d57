/*
 * Pins down the numeric helpers. It covers rounding conversions to 16- and 32-bit integers with
 * halves to even and overflow errors, Int and Fix, and the Str and Val text conversions. It also
 * covers locale-aware fixed and general formatting and a counted loop helper with start, end and
 * step. Each test is a table of inputs with exact expected results.
 */
#include "platform/vb_numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace pelkor;

TEST(VbNumerics, ConversionsRoundHalvesToEven)
{
    struct Case {
        double in;
        int out;
    };
    // Halves go to the even neighbour, so 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2, and
    // values just inside the 16-bit range still convert.
    for (const Case& c : std::vector<Case>{{12.5, 12}, {13.5, 14}, {-2.5, -2}, {-3.5, -4},
                                            {0.49999, 0}, {5.76, 6}, {11.52, 12}, {-0.5, 0},
                                            {32767.4, 32767}, {-32768.4, -32768}}) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // -2147483648.5 is halfway, and its even neighbour is the lowest 32-bit value, so there is no
    // overflow.
    EXPECT_EQ(CLng(-2147483648.5), -2147483648LL); // half to even stays in range
}

// Rounding as a double, near every boundary: halves, negative values and
// zero (sign kept), values beyond 2^52, infinities and NaN.
TEST(VbNumerics, RoundHalfEvenMatchesFloorBasedRounding)
{
    // Reference: take the floor and choose by the fraction, using fmod at exactly one half to see
    // whether the floor is even. For -0.3 this gives -1 + 1, a positive zero, and for -0.0 it
    // returns the negative-zero floor itself.
    const auto reference = [](double v) {
        const double f = std::floor(v), diff = v - f;
        if (diff != 0.5)
            return diff < 0.5 ? f : f + 1;
        return std::fmod(f, 2.0) == 0 ? f : f + 1;
    };
    const double big = 4503599627370496.0; // 2^52
    // 0.49999999999999994 is the largest double below one half and must give 0. 2^52 - 0.5 has an
    // odd floor and rounds up to 2^52, and from 2^52 on every double is whole.
    std::vector<double> values{0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                               -0.49999999999999994, -0.3, -1.0, -1e-300, 1e-300, big - 0.5,
                               -(big - 0.5), big, -big, big + 1, -big - 1, 1e300, -1e300,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    // Quarter steps from -500 to 500, some nudged through i % 3: i = 6 gives exactly 1.5, which
    // rounds to 2, and i = 2 gives 0.5 + 2e-9, which rounds to 1.
    for (int i = -2000; i <= 2000; ++i)
        values.push_back(i * 0.25 + (i % 3) * 1e-9);
    for (double v : values) {
        const double r = roundHalfEven(v), expected = reference(v);
        EXPECT_EQ(r, expected) << v;
        EXPECT_EQ(std::signbit(r), std::signbit(expected)) << v;
    }
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(VbNumerics, OverflowIsReportedNotWrapped)
{
    // 32767.5 rounds to 32768 and -32768.6 to -32769, both outside 16 bits; NaN and infinity
    // overflow too.
    for (double v : {32767.5, 40000.0, -32768.6, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()})
        EXPECT_THROW(CInt(v), OverflowError) << v;
    EXPECT_THROW(CLng(2147483647.5), OverflowError);
    EXPECT_THROW(CLng(-3e9), OverflowError);
    std::int16_t s = 7;
    // On failure tryCInt returns false and leaves its target untouched.
    EXPECT_FALSE(tryCInt(1e6, s));
    EXPECT_EQ(s, 7);
}

TEST(VbNumerics, IntFloorsAndFixTruncates)
{
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.1), -3);
    EXPECT_EQ(Fix(-2.7), -2);
}

TEST(VbNumerics, StrHasLeadingBlankForNonNegativeNumbers)
{
    struct Case {
        double in;
        const char* out;
    };
    // A blank takes the sign's place for non-negative numbers, fractions drop the zero before the
    // point, and 1e15 switches to exponent form while a 15-digit whole number stays plain.
    for (const Case& c : std::vector<Case>{{0, " 0"},
                                            {5, " 5"},
                                            {-5, "-5"},
                                            {0.55, " .55"},
                                            {-0.5, "-.5"},
                                            {1.5, " 1.5"},
                                            {1234567, " 1234567"},
                                            {100, " 100"},
                                            {0.0001, " .0001"},
                                            {1e15, " 1E+15"},
                                            {123456789012345.0, " 123456789012345"}})
        EXPECT_EQ(Str(c.in).toStdString(), c.out) << c.in;
    // Single-precision values print from their float form, so 0.1f shows as .1 rather than its
    // double expansion.
    EXPECT_EQ(StrSingle(0.1f).toStdString(), " .1");
    EXPECT_EQ(StrSingle(2.4f).toStdString(), " 2.4");
}

TEST(VbNumerics, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* in;
        double out;
    };
    // Reading stops at the first character that cannot continue a number. A comma is not a decimal
    // point, leading blanks are skipped, an exponent is read, and text with no number gives 0.
    for (const Case& c : std::vector<Case>{{"1,5", 1}, {"6", 6}, {"", 0}, {"abc", 0},
                                            {"  2.25mm", 2.25}, {"-3.5", -3.5}, {".5", 0.5},
                                            {"1e2", 100}, {"4.", 4}})
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(VbNumerics, FormatsUseTheLocaleSeparatorAndRoundHalvesAway)
{
    const QLocale c(QLocale::C);
    const QLocale fr(QLocale::French, QLocale::France);
    // Fixed format rounds halves away from zero, 2.5 to 3 and -2.5 to -3, takes the separator from
    // the locale, and uses no thousands grouping.
    EXPECT_EQ(formatFixed(2.5, 0, c), "3");
    EXPECT_EQ(formatFixed(-2.5, 0, c), "-3");
    EXPECT_EQ(formatFixed(1.005, 2, c), "1.00"); // 1.00499999... in binary
    EXPECT_EQ(formatFixed(12.345, 2, fr), "12,35");
    EXPECT_EQ(formatFixed(1234.5, 2, fr), "1234,50");
    // -0.001 rounds to zero and prints without a minus sign.
    EXPECT_EQ(formatFixed(-0.001, 2, c), "0.00");
    EXPECT_EQ(formatGeneral(1.5, fr), "1,5");
    EXPECT_EQ(formatGeneral(2, c), "2");
    EXPECT_EQ(formatGeneral(0.1, c), "0.1");
}

TEST(VbNumerics, ForStepRunsLikeTheOriginalLoop)
{
    std::vector<double> seen;
    // With step 0.25 the body sees 0 to 1 inclusive, and the value returned is the first one past
    // the end, 1.25.
    double after = forStep(0.0, 1.0, 0.25, [&](double v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<double>{0, 0.25, 0.5, 0.75, 1.0}));
    EXPECT_DOUBLE_EQ(after, 1.25);

    seen.clear();
    after = forStep(3.0, 1.0, -1.0, [&](double v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<double>{3, 2, 1}));
    EXPECT_DOUBLE_EQ(after, 0);

    int runs = 0;
    // A zero step runs nothing and returns the start value.
    EXPECT_EQ(forStep(0, 10, 0, [&](int) { ++runs; }), 0); // zero step: never endless
    forStep(0, 10, -1, [&](int) { ++runs; });               // wrong sign
    forStep(5, 1, 1, [&](int) { ++runs; });                 // empty range
    EXPECT_EQ(runs, 0);

    // Exit For, and the end taken once even if the body could change it.
    int last = forStep(1, 100, 1, [&](int v) { return v < 7; });
    EXPECT_EQ(last, 7);

    // Single-precision accumulation: 0.1f steps from 0 to 1 miss the end.
    int count = 0;
    // Adding 0.1f ten times lands just above 1.0f, so the body runs only for the ten values below
    // it.
    forStep(0.0f, 1.0f, 0.1f, [&](float) { ++count; });
    EXPECT_EQ(count, 10);
}
