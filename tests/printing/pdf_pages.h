// A printed PDF read back as pixels through poppler's pdftocairo, without
// antialiasing, so that every pixel shows a colour the file itself holds
// (pdftoppm smooths images even when it draws them at their own size).
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <set>

#include "platform/colour.h"

namespace pelkor::test {

inline bool PdfReaderMissing()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftocairo")).isEmpty();
}

// The printable area of page 1 at `dpi`, pixel (0, 0) being the printer's
// device pixel (0, 0); a null image when the reader fails.
inline QImage PdfPrintableArea(const QString& pdf, const QPageLayout& layout, int dpi)
{
    const QRect area = layout.paintRectPixels(dpi);
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess reader;
    reader.start(QStringLiteral("pdftocairo"),
                 {"-r", QString::number(dpi), "-antialias", "none", "-f", "1", "-l", "1",
                  "-singlefile", "-png", "-x", QString::number(area.left()), "-y", QString::number(area.top()),
                  "-W", QString::number(area.width()), "-H", QString::number(area.height()), pdf, prefix});
    if (!reader.waitForFinished(120000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline std::set<VbColor> ColourSet(const QImage& image, const QRect& part)
{
    std::set<VbColor> out;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            out.insert(fromPixel(image.pixel(x, y)));
    return out;
}

// The pixels of `part` where `read` differs from `drawn`.
inline int DifferentPixels(const QImage& read, const QImage& drawn, const QRect& part)
{
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            n += read.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
    return n;
}

}  // namespace pelkor::test
