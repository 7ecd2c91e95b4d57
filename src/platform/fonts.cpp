/*
 * Maps LogicalFont values to non-antialiased QFonts and measures and draws text with them. Cell
 * heights are converted to em sizes using a per-face ratio. A per-thread least-recently-used cache
 * keyed by font and text stores both the measured extents and, where possible, the rendered text
 * as horizontal runs of pixels. measure and textRuns fill their parts of a cache entry on first
 * use. renderRuns gives up on antialiased pixels, ink at the border, scratch images that are too
 * large, or turns that are not multiples of 90 degrees.
 */
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <unordered_map>

namespace pelkor::fonts {

namespace {

QFont baseFont(const LogicalFont& font)
{
    // A blank face falls back to Arial; a weight of 0 or less means normal, 400.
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
    // A ratio outside this range is treated as a bad measurement and replaced by 1.15.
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
    // A positive height is a cell height and is converted to an em size. For example, 14 pixels
    // with a ratio of 1.15 gives 12. A height of 0 uses 12.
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

namespace {

TextExtent measureUncached(const LogicalFont& font, const QString& text)
{
    const QFont f = toQFont(font);
    return TextExtent{text.isEmpty() ? 0 : QFontMetrics(f).horizontalAdvance(text),
                      cellHeight(font, f)};
}

} // namespace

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
    // Escapement is counter-clockwise, but Qt rotates clockwise with y down, so the angle is
    // negated.
    const int tenths = font.escapement % 3600;
    if (tenths != 0)
        painter.rotate(-tenths / 10.0);
    painter.drawText(0, base, text);
    painter.restore();
}

namespace {

// Largest scratch image a text is rendered into before it is kept as runs;
// anything bigger is drawn directly each time.
constexpr qsizetype kMaxRunImagePixels = 1 << 22;
constexpr std::size_t kTextCacheEntries = 4096;

// Renders the text white on black with its cell corner inside a scratch image
// wide enough for any glyph overhang, and reads back the set pixels as runs.
// Fails when a pixel is neither black nor white or ink reaches the border.
bool renderRuns(const LogicalFont& font, const QString& text, std::vector<TextRun>& runs)
{
    // Glyphs turned by other angles land on positions rounded after the
    // turn, which depend on where the text starts: those are not reusable.
    const int tenths = font.escapement % 3600;
    if (tenths % 900 != 0)
        return false;
    const QFont f = toQFont(font);
    const QFontMetrics m(f);
    const int cell = std::max(cellHeight(font, f), m.ascent() + m.descent());
    // The margin is a cell plus 4 pixels on every side, so overhanging glyphs stay clear of the
    // border check below.
    const int margin = std::max(cell, 1) + 4;
    const QRectF unturned(-margin, -margin, m.horizontalAdvance(text) + 2.0 * margin,
                          cell + 2.0 * margin);
    QTransform turn;
    if (tenths != 0)
        turn.rotate(-tenths / 10.0);
    const QRectF box = turn.mapRect(unturned);
    const int left = int(std::floor(box.left())) - 1, top = int(std::floor(box.top())) - 1;
    const int width = int(std::ceil(box.right())) + 2 - left;
    const int height = int(std::ceil(box.bottom())) + 2 - top;
    if (qsizetype(width) * height > kMaxRunImagePixels)
        return false;

    // The text is drawn white on black at (-left, -top), so scratch pixel (x, y) is offset (x +
    // left, y + top) from the cell corner.
    QImage scratch(width, height, QImage::Format_RGB32);
    scratch.fill(0xFF000000u);
    QPainter painter(&scratch);
    drawText(painter, -left, -top, font, kWhite, text);
    painter.end();

    runs.clear();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = row[x] & 0xFFFFFFu;
            if (v == 0)
                continue;
            // Any grey pixel means antialiasing took place, and ink on the edge may have been cut
            // off; either case makes the runs unusable, so the caller draws the text directly.
            if (v != 0xFFFFFFu || x == 0 || y == 0 || x == width - 1 || y == height - 1)
                return false;
            int end = x;
            while (end + 1 < width && (row[end + 1] & 0xFFFFFFu) == 0xFFFFFFu)
                ++end;
            // Each run is one row and the first and last columns of a span of white pixels, given
            // relative to the cell corner.
            runs.push_back(TextRun{y + top, x + left, end + left});
            x = end;
        }
    }
    return true;
}

struct TextKey {
    LogicalFont font;
    QString text;

    bool operator==(const TextKey& o) const
    {
        const LogicalFont& a = font;
        const LogicalFont& b = o.font;
        return text == o.text && a.height == b.height && a.width == b.width
            && a.escapement == b.escapement && a.weight == b.weight && a.italic == b.italic
            && a.underline == b.underline && a.strikeOut == b.strikeOut
            && a.faceName == b.faceName;
    }
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const
    {
        const LogicalFont& f = k.font;
        std::size_t h = qHash(k.text);
        h = h * 31 + qHash(f.faceName);
        h = h * 31 + std::size_t(f.height) * 131 + std::size_t(f.width);
        h = h * 31 + std::size_t(f.escapement) * 7 + std::size_t(f.weight);
        return h * 8 + (f.italic ? 4 : 0) + (f.underline ? 2 : 0) + (f.strikeOut ? 1 : 0);
    }
};

// extent is filled by measure. rendered records that renderRuns was tried, and heldAsRuns records
// whether it succeeded, so a failure is not retried.
struct CachedText {
    std::optional<TextExtent> extent;
    bool rendered = false;
    bool heldAsRuns = false;
    std::vector<TextRun> runs;
};

// Least-recently-used cache of measured and rendered texts, per thread (Qt
// fonts are not shared across threads).
class TextCache {
public:
    CachedText& entry(const LogicalFont& font, const QString& text)
    {
        TextKey key{font, text};
        auto it = index_.find(key);
        if (it != index_.end()) {
            // splice moves the node without invalidating the iterator stored in index_.
            order_.splice(order_.begin(), order_, it->second);
            return it->second->second;
        }
        // When full, the least recently used entry (the back of the list) is evicted first.
        if (order_.size() >= kTextCacheEntries) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(key, CachedText{});
        index_.emplace(std::move(key), order_.begin());
        // The returned reference is valid only until a later entry call evicts it.
        return order_.front().second;
    }

private:
    using Entries = std::list<std::pair<TextKey, CachedText>>;
    Entries order_;
    std::unordered_map<TextKey, Entries::iterator, TextKeyHash> index_;
};

TextCache& textCache()
{
    thread_local TextCache cache;
    return cache;
}

} // namespace

TextExtent measure(const LogicalFont& font, const QString& text)
{
    CachedText& e = textCache().entry(font, text);
    if (!e.extent)
        e.extent = measureUncached(font, text);
    return *e.extent;
}

const std::vector<TextRun>* textRuns(const LogicalFont& font, const QString& text)
{
    // Returns null when the text cannot be held as runs. A non-null pointer refers into this
    // thread's cache and is valid only until the entry is evicted.
    CachedText& e = textCache().entry(font, text);
    if (!e.rendered) {
        e.rendered = true;
        e.heldAsRuns = renderRuns(font, text, e.runs);
        if (!e.heldAsRuns)
            e.runs = {};
    }
    return e.heldAsRuns ? &e.runs : nullptr;
}

} // namespace pelkor::fonts
