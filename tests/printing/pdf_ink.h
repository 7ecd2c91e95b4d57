// What the pages of a PDF that the printer wrote put on paper, read back
// from their content streams: the fill colour each text is shown in, and
// where the drawn paths lie across the page once every transformation in
// force is applied. Enough of the page description language for the files
// our printer writes (Flate-compressed content, RGB or grey fill colours).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/colour.h"

namespace pelkor::test {

// ReadPdfInk makes one of these for each page object that holds both a /Contents reference and a
// /MediaBox.
struct PdfPageInk {
    double pageWidth = 0;                      // the media box, in points
    std::vector<VbColor> textColours;          // one per text-showing operator, in order
    // Because these start at plus and minus infinity, a page with no path points keeps minX above
    // maxX.
    double minX = std::numeric_limits<double>::infinity();  // of the paths' points
    double maxX = -std::numeric_limits<double>::infinity();
};

namespace pdf_detail {

// The bytes of stream object `number`, inflated when compressed.
inline QByteArray StreamObject(const QByteArray& file, int number)
{
    // The number must start the text or follow whitespace, so 12 does not match inside 112 0 obj.
    const QRegularExpression start(QStringLiteral("(?:^|\\s)%1 0 obj").arg(number));
    const QString text = QString::fromLatin1(file);
    const QRegularExpressionMatch m = start.match(text);
    if (!m.hasMatch())
        return {};
    const qsizetype open = file.indexOf("stream", m.capturedEnd());
    const qsizetype close = file.indexOf("endstream", open);
    if (open < 0 || close < 0)
        return {};
    // Skip the six letters of stream and the end of line after it: CR LF, LF alone or CR alone.
    qsizetype from = open + 6;
    if (file[from] == '\r')
        ++from;
    if (file[from] == '\n')
        ++from;
    const QByteArray raw = file.mid(from, close - from);
    // Only the dictionary between the object header and stream is searched for the filter. A
    // stream without /FlateDecode is returned raw.
    if (!file.mid(m.capturedEnd(), open - m.capturedEnd()).contains("/FlateDecode"))
        return raw;
    // qUncompress wants the expected size first; it grows the buffer as needed.
    QByteArray sized(4, '\0');
    // The guess is eight times the compressed size, stored big-endian in the four bytes before the
    // data. For example, 1000 bytes give 8000, stored as 00 00 1F 40.
    const quint32 guess = quint32(raw.size()) * 8;
    for (int i = 0; i < 4; ++i)
        sized[i] = char((guess >> (24 - 8 * i)) & 0xFF);
    return qUncompress(sized + raw);
}

// Walks a content stream token by token. Numbers collect as operands, while names and strings are
// skipped. Every other token is taken as an operator and applied to the current state, then the
// operands are dropped.
class ContentReader {
public:
    explicit ContentReader(PdfPageInk& ink) : ink_(ink) {}

    void read(const QByteArray& s)
    {
        qsizetype i = 0;
        while (i < s.size()) {
            const char c = s[i];
            // The second > of a >> ends up here, after the < branch has stopped at the first one.
            if (std::isspace(static_cast<unsigned char>(c)) || c == '[' || c == ']' || c == '>') {
                ++i;
            } else if (c == '<') {
                // Hex strings and dictionary openings are skipped up to the next >. With no >
                // left, indexOf gives -1, so i becomes 0.
                i = s.indexOf('>', i) + 1;
            } else if (c == '(') {
                i = skipString(s, i);
            } else if (c == '/') {
                // Names are skipped, so a font or colour-space name never reaches numbers_.
                ++i;
                while (i < s.size() && !delimiter(s[i]))
                    ++i;
            } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
                const qsizetype from = i;
                while (i < s.size() && !delimiter(s[i]))
                    ++i;
                numbers_.push_back(s.mid(from, i - from).toDouble());
            } else {
                const qsizetype from = i;
                while (i < s.size() && !delimiter(s[i]))
                    ++i;
                if (i == from)
                    ++i;  // a delimiter of no use here
                apply(s.mid(from, i - from));
                numbers_.clear();
            }
            if (i <= 0)
                break;  // an unclosed hex string
        }
    }

private:
    struct State {
        QTransform ctm;
        VbColor fill = kBlack;
    };

    static bool delimiter(char c)
    {
        return std::isspace(static_cast<unsigned char>(c)) || QByteArray("()<>[]{}/%").contains(c);
    }

    // Starts on the opening parenthesis and returns the index just past its matching one. It
    // counts nested pairs and steps over the character after each backslash. An unclosed string
    // runs to the end of the stream.
    static qsizetype skipString(const QByteArray& s, qsizetype i)
    {
        int depth = 0;
        for (; i < s.size(); ++i) {
            if (s[i] == '\\')
                ++i;
            else if (s[i] == '(')
                ++depth;
            else if (s[i] == ')' && --depth == 0)
                return i + 1;
        }
        return i;
    }

    // Maps a component from 0..1 onto 0..255 with rounding, so 0.5 gives 128.
    static int channel(double v) { return int(std::lround(255 * v)); }

    void point(double x, double y)
    {
        // Only the x of the point, after the current transformation, is kept.
        const double px = state_.ctm.map(QPointF(x, y)).x();
        ink_.minX = std::min(ink_.minX, px);
        ink_.maxX = std::max(ink_.maxX, px);
    }

    void apply(const QByteArray& op)
    {
        const std::vector<double>& n = numbers_;
        if (op == "q") {
            // q and Q save and restore the transformation and the fill colour together. A Q with
            // nothing saved is ignored.
            saved_.push_back(state_);
        } else if (op == "Q" && !saved_.empty()) {
            state_ = saved_.back();
            saved_.pop_back();
        } else if (op == "cm" && n.size() == 6) {
            // QTransform maps row vectors, so the new matrix on the left acts first and the one
            // already in force acts after it.
            state_.ctm = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) * state_.ctm;
        } else if ((op == "scn" || op == "sc" || op == "rg") && n.size() >= 3) {
            // Only the last three operands are used, so a leading extra operand is passed over.
            // With fewer than three, as for a grey sc, the fill stays as it is.
            const size_t k = n.size() - 3;
            state_.fill = rgb(channel(n[k]), channel(n[k + 1]), channel(n[k + 2]));
        } else if (op == "g" && n.size() == 1) {
            state_.fill = rgb(channel(n[0]), channel(n[0]), channel(n[0]));
        } else if ((op == "m" || op == "l") && n.size() == 2) {
            point(n[0], n[1]);
        } else if (op == "c" && n.size() == 6) {
            for (size_t k = 0; k < 6; k += 2)
                point(n[k], n[k + 1]);
        } else if (op == "re" && n.size() == 4) {
            point(n[0], n[1]);
            point(n[0] + n[2], n[1] + n[3]);
        } else if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
            // Each text-showing operator records the fill in force. Stroking colours are not
            // followed.
            ink_.textColours.push_back(state_.fill);
        }
    }

    PdfPageInk& ink_;
    State state_;
    std::vector<State> saved_;
    std::vector<double> numbers_;
};

}  // namespace pdf_detail

// The pages of the file, in order.
inline std::vector<PdfPageInk> ReadPdfInk(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray file = f.readAll();
    const QString text = QString::fromLatin1(file);
    // The lookahead keeps /Pages from matching.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    const QRegularExpression media(QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+[-\\d.]+\\s+([-\\d.]+)"));
    std::vector<PdfPageInk> pages;
    auto it = page.globalMatch(text);
    while (it.hasNext()) {
        const qsizetype at = it.next().capturedStart();
        // A page counts only when its /Contents reference and /MediaBox sit in the page object
        // itself, before endobj.
        const qsizetype end = text.indexOf(QStringLiteral("endobj"), at);
        const QString object = text.mid(at, end - at);
        const QRegularExpressionMatch c = contents.match(object);
        const QRegularExpressionMatch mb = media.match(object);
        if (!c.hasMatch() || !mb.hasMatch())
            continue;
        PdfPageInk ink;
        // The first and third numbers of the box are its left and right edges, so [10 0 210 100]
        // gives 200.
        ink.pageWidth = mb.captured(2).toDouble() - mb.captured(1).toDouble();
        pdf_detail::ContentReader(ink).read(pdf_detail::StreamObject(file, c.captured(1).toInt()));
        pages.push_back(ink);
    }
    return pages;
}

}  // namespace pelkor::test
