/*
 * Converts numbers the way a BASIC-style runtime does. CInt and CLng round half to even and raise
 * OverflowError, as thin wrappers over tryCInt and tryCLng, which report overflow through their
 * result. Str and Val turn numbers into text and back with a full stop as the decimal separator,
 * and Str gets its digits and exponent from the local significant helper. formatFixed and
 * formatGeneral format through a copy of the given locale with group separators switched off. No
 * state is kept between calls.
 */
#include "platform/vb_numerics.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace pelkor {

bool tryCInt(double v, std::int16_t& out)
{
    const double r = roundHalfEven(v);
    // The test is written as a negated "inside" check so that NaN, which compares false with
    // everything, is refused as well. It runs after rounding: 32767.4 becomes 32767 and passes,
    // while 32767.5 becomes 32768 and fails.
    if (!(r >= -32768.0 && r <= 32767.0))
        return false;
    // r is already a whole number inside the range here, so the cast is exact.
    out = std::int16_t(r);
    return true;
}

bool tryCLng(double v, std::int32_t& out)
{
    const double r = roundHalfEven(v);
    // The same rule for 32 bits: 2147483647.5 rounds half-even to 2147483648 and is rejected.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return false;
    out = std::int32_t(r);
    return true;
}

std::int16_t CInt(double v)
{
    std::int16_t out;
    if (!tryCInt(v, out))
        throw OverflowError();
    return out;
}

std::int32_t CLng(double v)
{
    std::int32_t out;
    if (!tryCLng(v, out))
        throw OverflowError();
    return out;
}

namespace {

// Digits and decimal exponent of |v| rounded to `digits` significant digits.
void significant(double v, int digits, std::string& mantissa, int& exponent)
{
    char buf[64];
    // "%.*e" with digits - 1 decimals yields exactly `digits` significant digits, and snprintf
    // does the rounding: 123.456 with 4 digits gives "1.235e+02".
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(v));
    std::string s(buf);
    const auto e = s.find('e');
    // The exponent is read after the 'e', so "+02" gives 2.
    exponent = std::stoi(s.substr(e + 1));
    mantissa.clear();
    // The point is dropped to keep only the digits, so "1.235" becomes "1235".
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            mantissa.push_back(s[i]);
    // Trailing zeros are removed but one digit always stays: 1.5 with 4 digits gives "1500", which
    // becomes "15".
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
}

} // namespace

QString Str(double v, int significantDigits)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    // -0 also compares equal to 0, so it prints as " 0" with no minus sign.
    if (v == 0)
        return QStringLiteral(" 0");
    std::string digits;
    int exp = 0;
    significant(v, significantDigits, digits, exp);
    QString out = v < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const QString d = QString::fromStdString(digits);
    const int n = int(d.size());
    // The exponent form is used from 10^significantDigits upward or below 1E-5, with at least two
    // exponent digits: 1e15 at 15 digits gives " 1E+15" and 0.000001 gives " 1E-06".
    if (exp >= significantDigits || exp < -5) {
        out += d.left(1);
        if (n > 1)
            out += QLatin1Char('.') + d.mid(1);
        out += QStringLiteral("E%1%2").arg(exp < 0 ? '-' : '+').arg(std::abs(exp), 2, 10, QLatin1Char('0'));
    } else if (exp < 0) {
        // Values below 1 have no leading zero: 0.5 (digits "5", exponent -1) gives " .5", and
        // 0.025 (exponent -2) gives " .025".
        out += QLatin1Char('.') + QString(-exp - 1, QLatin1Char('0')) + d;
    } else if (n <= exp + 1) {
        // Whole numbers are padded with zeros: 1500 has digits "15" and exponent 3, so two zeros
        // are added.
        out += d + QString(exp + 1 - n, QLatin1Char('0'));
    } else {
        // Otherwise the point goes after exponent + 1 digits: 123.45 has digits "12345" and
        // exponent 2, giving " 123.45".
        out += d.left(exp + 1) + QLatin1Char('.') + d.mid(exp + 1);
    }
    return out;
}

double Val(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    // Only spaces and tabs are skipped, not other whitespace.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    std::string num;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        num.push_back(char(text[i++].unicode()));
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            num.push_back(char(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            num.push_back('.');
            point = true;
        } else {
            // Any other character, including a second full stop, ends the number: "1.2.3" reads as
            // 1.2.
            break;
        }
    }
    // Text with no digits, such as "-", "." or "abc", gives 0. Text such as "  -.5x" gives -0.5.
    if (!digits)
        return 0;
    // Exponent part (1E3, 2.5e-2).
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        int j = i + 1;
        std::string e = "e";
        if (j < n && (text[j] == u'-' || text[j] == u'+'))
            e.push_back(char(text[j++].unicode()));
        bool expDigits = false;
        for (; j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9'; ++j) {
            e.push_back(char(text[j].unicode()));
            expDigits = true;
        }
        // The exponent is added only when at least one digit follows it, so "1E" and "1E+" both
        // read as 1.
        if (expDigits)
            num += e;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    // An out-of-range value such as "1E999" makes strtod return infinity, which is turned into 0.
    return std::isfinite(v) ? v : 0;
}

QString formatFixed(double v, int decimals, const QLocale& locale)
{
    // For example, 2 decimals give a scale of 100.
    const double scale = std::pow(10.0, decimals);
    // Halves away from zero, on the decimal value as written (2.675 is
    // 2.67499999... in binary; the original formatter also saw that value).
    double r = std::round(v * scale) / scale;
    // For example, -0.004 with 2 decimals rounds to -0.0, which compares equal to 0, so it is
    // replaced with +0 and prints as "0.00".
    if (r == 0)
        r = 0; // no "-0"
    QLocale l = locale;
    // The locale is copied, so the caller's locale keeps its own options. Without group
    // separators, 1234.5 prints as "1234.50".
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(r, 'f', decimals);
}

QString formatGeneral(double v, const QLocale& locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Zero, including -0, returns "0" before the locale is used at all.
    if (v == 0)
        return QStringLiteral("0");
    // The 'g' format with 15 significant digits chooses between fixed and exponent form.
    return l.toString(v, 'g', 15);
}

} // namespace pelkor
