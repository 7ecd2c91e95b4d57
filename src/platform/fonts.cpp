#include "platform/fonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pelkor::fonts {

namespace {

QFont baseFont(const LogicalFont& font)
{
    QFont f(font.faceName.trimmed().isEmpty() ? QStringLiteral("Arial") : font.faceName.trimmed());
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    f.setWeight(QFont::Weight(std::clamp(font.weight <= 0 ? 400 : font.weight, 1, 1000)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

// (ascent + descent) / em of a face, measured once at a large size.
double cellPerEm(const QFont& base)
{
    static QHash<QString, double> cache;
    const QString key = base.family() + QLatin1Char('/') + QString::number(base.weight())
        + (base.italic() ? QStringLiteral("i") : QString());
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    QFont probe = base;
    probe.setPixelSize(1000);
    const QFontMetricsF m(probe);
    double ratio = (m.ascent() + m.descent()) / 1000.0;
    if (!(ratio > 0.2 && ratio < 5))
        ratio = 1.15;
    cache.insert(key, ratio);
    return ratio;
}

} // namespace

QFont toQFont(const LogicalFont& font)
{
    QFont f = baseFont(font);
    int em = 12;
    if (font.height > 0)
        em = int(std::lround(font.height / cellPerEm(f)));
    else if (font.height < 0)
        em = -font.height;
    f.setPixelSize(std::max(em, 1));
    if (font.width > 0) {
        const int natural = QFontMetrics(f).averageCharWidth();
        if (natural > 0)
            f.setStretch(std::clamp(int(std::lround(100.0 * font.width / natural)), 1, 4000));
    }
    return f;
}

int cellHeight(const LogicalFont& font, const QFont& qfont)
{
    if (font.height > 0)
        return font.height;
    const QFontMetrics m(qfont);
    return m.ascent() + m.descent();
}

int ascent(const QFont& qfont)
{
    return QFontMetrics(qfont).ascent();
}

TextExtent measure(const LogicalFont& font, const QString& text)
{
    const QFont f = toQFont(font);
    return TextExtent{text.isEmpty() ? 0 : QFontMetrics(f).horizontalAdvance(text),
                      cellHeight(font, f)};
}

int averageCharWidth(const LogicalFont& font)
{
    return QFontMetrics(toQFont(font)).averageCharWidth();
}

void drawText(QPainter& painter, int px, int py, const LogicalFont& font, VbColor color,
              const QString& text)
{
    if (text.isEmpty())
        return;
    const QFont f = toQFont(font);
    const int cell = cellHeight(font, f);
    const QFontMetrics m(f);
    // Place the glyphs' cell (ascent + descent) at the middle of the logical
    // cell, so rounding of the font size does not shift the baseline.
    const int base = (cell - (m.ascent() + m.descent())) / 2 + m.ascent();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(f);
    painter.setPen(QColor(redOf(color), greenOf(color), blueOf(color)));
    painter.translate(px, py);
    const int tenths = font.escapement % 3600;
    if (tenths != 0)
        painter.rotate(-tenths / 10.0);
    painter.drawText(0, base, text);
    painter.restore();
}

} // namespace pelkor::fonts
