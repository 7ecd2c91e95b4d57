#pragma once

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace pelkor {

// Raised where the original conversions raised "Overflow": a value that does
// not fit the target integer is reported, never wrapped.
class OverflowError : public std::range_error {
public:
    OverflowError() : std::range_error("Overflow") {}
};

// Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
// Inline: every mapped point of every figure goes through it.
inline double roundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which we never change from
    // round-to-nearest-even; compute it explicitly to be independent of it.
    // Below 2^52 in magnitude the floor comes from a truncating conversion
    // (far cheaper than the library call every mapped point used to pay).
    // Zero keeps its sign, as floor would.
    double f;
    if (std::fabs(v) < 4503599627370496.0) {
        if (v == 0)
            return v;
        f = double(std::int64_t(v));
        if (f > v)
            f -= 1;
    } else {
        f = std::floor(v);
    }
    const double diff = v - f;
    if (diff < 0.5)
        return f;
    if (diff > 0.5)
        return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// 16-bit conversion with half-even rounding; throws OverflowError outside
// -32768..32767 (and for NaN).
std::int16_t CInt(double v);
// 32-bit conversion with half-even rounding; throws OverflowError outside range.
std::int32_t CLng(double v);
// Same conversions that report overflow through the result instead of throwing.
bool tryCInt(double v, std::int16_t& out);
bool tryCLng(double v, std::int32_t& out);

// Int(): the largest integer not above v (floor), as a real.
inline double Int(double v) { return std::floor(v); }
// Fix(): the integer part, truncated toward zero.
inline double Fix(double v) { return std::trunc(v); }

// Str(): a number as text with a leading blank when it is not negative, a
// full stop as decimal separator, no leading zero before the point (" .5"),
// at most `significantDigits` significant digits (15 for doubles, 7 for
// single-precision values), exponent form (" 1E+15") beyond that.
QString Str(double v, int significantDigits = 15);
inline QString StrSingle(float v) { return Str(v, 7); }

// Val(): the number at the start of a text, full stop as decimal separator,
// leading blanks skipped; reading stops at the first character that does not
// belong to the number; 0 when there is none.
double Val(const QString& text);

// Format(v, "0"), Format(v, "0.00"): fixed decimals, halves rounded away from
// zero, the decimal separator of the given locale (the user's by default).
QString formatFixed(double v, int decimals, const QLocale& locale = QLocale());
// Format(v) without a pattern: the general number format of the locale (up to
// 15 significant digits, no group separators, no leading blank).
QString formatGeneral(double v, const QLocale& locale = QLocale());

// For v = from To to Step step: the bounds are taken once, the counter
// accumulates the step in T, and a zero step or a step of the wrong sign for
// the range runs the body zero times (never an endless loop). The body may
// return bool; false leaves the loop (Exit For). Returns the counter value
// after the loop, as the original loop variable would hold it.
template <class T, class Body>
T forStep(T from, T to, T step, Body&& body)
{
    static_assert(std::is_arithmetic_v<T>);
    T v = from;
    if (step == T(0))
        return v;
    auto inRange = [&](T x) { return step > T(0) ? x <= to : x >= to; };
    for (; inRange(v); v = T(v + step)) {
        if constexpr (std::is_same_v<std::invoke_result_t<Body&, T>, bool>) {
            if (!body(v))
                return v;
        } else {
            body(v);
        }
    }
    return v;
}

} // namespace pelkor
