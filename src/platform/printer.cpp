/*
 * Puts the printer object's drawing on pages. Printer, an OpSurface, turns each call into a DrawOp
 * that holds a copy of its state and scale. The first call starts the document with begin(), and
 * each op then goes to a PageOutput together with the ops of the page so far. QtPrinterOutput
 * paints vector shapes on a QPrinter, which writes a PDF file or a spool file handed to a
 * PrintSystem queue at end(). For raster modes it replays the page into an off-page Picture and
 * places that as an image. PageImageOutput replays ops into Picture pages, RecordingPageOutput
 * stores them and can fail on demand, and every output expects begin, then draws and new pages,
 * then end or abort.
 */
#include "platform/printer.h"

#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/print_system.h"
#include "platform/raster.h"
#include "platform/vb_numerics.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace pelkor {

PageOutput::~PageOutput() = default;

namespace {

constexpr double kTwipsPerInch = 1440.0;
// 2^30 keeps every rounded coordinate within int range for the int casts in footprint.
constexpr double kPixelLimit = double(1 << 30);

double pixelOf(double u)
{
    // Huge values clamp, so a coordinate of 1e12 becomes 1073741824.
    return std::clamp(roundHalfEven(u), -kPixelLimit, kPixelLimit);
}

QColor qcolor(VbColor c)
{
    return toQColor(c);
}

// The device-pixel rectangle an operation can change (for the emulation of
// raster operations on paper), or an empty one.
QRect footprint(const DrawOp& op)
{
    const ScaleMap& m = op.map;
    // Widens the box by the whole draw width plus 2 pixels on each side, more than a centred pen
    // reaches; drawWidth 3 pads by 5.
    const int pad = op.state.drawWidth + 2;
    auto around = [&](double x0, double y0, double x1, double y1) {
        const double l = std::min(x0, x1), r = std::max(x0, x1);
        const double t = std::min(y0, y1), b = std::max(y0, y1);
        // A non-finite coordinate gives an empty rect: draw() then skips the op, and the replay
        // filter never matches it.
        if (!std::isfinite(l) || !std::isfinite(r) || !std::isfinite(t) || !std::isfinite(b))
            return QRect();
        return QRect(QPoint(int(pixelOf(l)) - pad, int(pixelOf(t)) - pad),
                     QPoint(int(pixelOf(r)) + pad, int(pixelOf(b)) + pad));
    };
    switch (op.kind) {
    case DrawOp::Kind::Line:
    case DrawOp::Kind::Box:
    case DrawOp::Kind::FilledBox:
        return around(m.toDeviceX(op.x1), m.toDeviceY(op.y1), m.toDeviceX(op.x2),
                      m.toDeviceY(op.y2));
    case DrawOp::Kind::Circle:
    case DrawOp::Kind::Arc: {
        // The radius uses the horizontal scale only, as circle() does, with one extra pixel for
        // rounding.
        const double r = std::fabs(op.r * m.fx) + 1;
        const double cx = m.toDeviceX(op.x1), cy = m.toDeviceY(op.y1);
        return around(cx - r, cy - r, cx + r, cy + r);
    }
    case DrawOp::Kind::PSet:
        return around(m.toDeviceX(op.x1), m.toDeviceY(op.y1), m.toDeviceX(op.x1),
                      m.toDeviceY(op.y1));
    case DrawOp::Kind::Polygon: {
        QRect r;
        for (const QPoint& p : op.points)
            r |= QRect(p, QSize(1, 1));
        return r.adjusted(-pad, -pad, pad, pad);
    }
    case DrawOp::Kind::Blit:
        // A blit changes exactly its own cells, so it gets no pen padding.
        return QRect(op.px, op.py, op.width, op.height);
    // TextOut, Cls and NewPage get no footprint; draw() therefore replays every TextOut regardless
    // of area.
    default:
        return {};
    }
}

bool needsRasterEmulation(const DrawOp& op)
{
    // Blits need emulation for any operation other than a plain copy, while text and Cls never do;
    // every other shape needs it whenever its draw mode is not CopyPen.
    if (op.kind == DrawOp::Kind::Blit)
        return op.blitOp != BlitOp::SrcCopy;
    if (op.kind == DrawOp::Kind::TextOut || op.kind == DrawOp::Kind::Cls)
        return false;
    return op.state.drawMode != DrawModes::CopyPen;
}

// Vector rendering of one operation with the geometry of the raster rule:
// corners on pixel cells, pens of drawWidth device pixels.
class VectorPainter {
public:
    explicit VectorPainter(QPainter& p) : p_(p) {}

    void draw(const DrawOp& op)
    {
        const ScaleMap& m = op.map;
        const DrawState& s = op.state;
        switch (op.kind) {
        case DrawOp::Kind::Line:
            strokeLine(QPointF(cell(m.toDeviceX(op.x1)), cell(m.toDeviceY(op.y1))),
                       QPointF(cell(m.toDeviceX(op.x2)), cell(m.toDeviceY(op.y2))), s, op.color);
            break;
        case DrawOp::Kind::Box:
            box(op, false);
            break;
        case DrawOp::Kind::FilledBox:
            box(op, true);
            break;
        case DrawOp::Kind::Circle:
            circle(op);
            break;
        case DrawOp::Kind::Arc:
            arc(op);
            break;
        case DrawOp::Kind::PSet: {
            const QRectF r = outer(m.toDeviceX(op.x1), m.toDeviceY(op.y1), m.toDeviceX(op.x1),
                                   m.toDeviceY(op.y1), s.drawWidth);
            p_.fillRect(r, qcolor(op.color));
            break;
        }
        case DrawOp::Kind::Polygon:
            polygon(op);
            break;
        case DrawOp::Kind::TextOut:
            fonts::drawText(p_, op.px, op.py, op.font, op.color, op.text);
            break;
        case DrawOp::Kind::Blit:
            if (op.source)
                p_.drawImage(QPoint(op.px, op.py), *op.source);
            break;
        case DrawOp::Kind::Cls:
        case DrawOp::Kind::NewPage:
            break;
        }
    }

private:
    // The centre of the pixel that u rounds to, so a 1-pixel pen covers exactly that cell.
    static double cell(double u) { return pixelOf(u) + 0.5; }

    static QRectF outer(double x1, double y1, double x2, double y2, int width)
    {
        // Splits the width around the pixel: width 4 at x = 10 gives l = 8 and r = 12, four
        // pixels; widths 0 and 1 both cover the single pixel.
        const int lo = -(width / 2), hi = (width - 1) / 2;
        const double l = std::min(pixelOf(x1), pixelOf(x2)) + lo;
        const double r = std::max(pixelOf(x1), pixelOf(x2)) + hi + 1;
        const double t = std::min(pixelOf(y1), pixelOf(y2)) + lo;
        const double b = std::max(pixelOf(y1), pixelOf(y2)) + hi + 1;
        return QRectF(QPointF(l, t), QPointF(r, b));
    }

    QPen pen(const DrawState& s, VbColor c) const
    {
        QPen pen(qcolor(c));
        // A draw width of 0 still strokes one pixel.
        pen.setWidthF(std::max(s.drawWidth, 1));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // Only a thin pen is dotted; wider pens stay solid.
        if (s.drawStyle == kDrawStyleDot && s.drawWidth <= 1)
            pen.setStyle(Qt::DotLine);
        return pen;
    }

    void strokeLine(QPointF a, QPointF b, const DrawState& s, VbColor c)
    {
        p_.setPen(pen(s, c));
        p_.setBrush(Qt::NoBrush);
        if (a == b)
            p_.drawPoint(a);
        else
            p_.drawLine(a, b);
    }

    void box(const DrawOp& op, bool filled)
    {
        const ScaleMap& m = op.map;
        const DrawState& s = op.state;
        const QRectF out = outer(m.toDeviceX(op.x1), m.toDeviceY(op.y1), m.toDeviceX(op.x2),
                                 m.toDeviceY(op.y2), s.drawWidth);
        if (filled) {
            p_.fillRect(out, qcolor(op.color));
            return;
        }
        const double w = std::max(s.drawWidth, 1);
        // The border is a ring of w pixels inside the outer rectangle; when nothing is left
        // inside, the whole rectangle takes the border colour.
        const QRectF in = out.adjusted(w, w, -w, -w);
        if (in.width() > 0 && in.height() > 0) {
            // The interior is filled first so the border ring lands on top of it.
            if (s.fillStyle == kFillSolid)
                p_.fillRect(in, qcolor(s.fillColor));
            QPainterPath ring;
            ring.addRect(out);
            ring.addRect(in);
            ring.setFillRule(Qt::OddEvenFill);
            p_.fillPath(ring, qcolor(op.color));
        } else {
            p_.fillRect(out, qcolor(op.color));
        }
    }

    void circle(const DrawOp& op)
    {
        const ScaleMap& m = op.map;
        const DrawState& s = op.state;
        const QPointF c(cell(m.toDeviceX(op.x1)), cell(m.toDeviceY(op.y1)));
        // Scaling by fx alone keeps the circle round when the two axes have different scales.
        const double r = std::fabs(op.r * m.fx);
        p_.setPen(pen(s, op.color));
        p_.setBrush(s.fillStyle == kFillSolid ? QBrush(qcolor(s.fillColor)) : QBrush(Qt::NoBrush));
        p_.drawEllipse(c, r, r);
    }

    void arc(const DrawOp& op)
    {
        constexpr double twoPi = 6.283185307179586;
        const ScaleMap& m = op.map;
        const QPointF c(cell(m.toDeviceX(op.x1)), cell(m.toDeviceY(op.y1)));
        const double r = std::fabs(op.r * m.fx);
        // Only the magnitude of each angle sets the arc, reduced into [0, 2π); a negative angle
        // also draws the radius at that end. a1 = 0.5 and a2 = 0.25 wrap to a sweep of 2π − 0.25.
        const double a0 = std::fmod(std::fabs(op.a1), twoPi), a1 = std::fmod(std::fabs(op.a2), twoPi);
        double sweep = a1 - a0;
        if (sweep < 0)
            sweep += twoPi;
        p_.setPen(pen(op.state, op.color));
        p_.setBrush(Qt::NoBrush);
        const QRectF rect(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // QPainter takes sixteenths of a degree, counted anticlockwise from three o'clock: an
        // angle of π/2 becomes 1440.
        p_.drawArc(rect, int(std::lround(a0 * 180 / M_PI * 16)), int(std::lround(sweep * 180 / M_PI * 16)));
        auto edge = [&](double a) {
            // y is subtracted because device y grows downward.
            p_.drawLine(c, QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a)));
        };
        if (op.a1 < 0)
            edge(a0);
        if (op.a2 < 0)
            edge(a1);
    }

    void polygon(const DrawOp& op)
    {
        // Fewer than two points draw nothing; a fill needs at least three.
        if (op.points.size() < 2)
            return;
        QPolygonF poly;
        for (const QPoint& pt : op.points)
            poly << QPointF(pt.x() + 0.5, pt.y() + 0.5);
        const DrawState& s = op.state;
        // The outline takes the state's foreColor rather than op.color.
        p_.setPen(pen(s, s.foreColor));
        p_.setBrush(s.fillStyle == kFillSolid && op.points.size() >= 3
                        ? QBrush(qcolor(s.fillColor))
                        : QBrush(Qt::NoBrush));
        p_.drawPolygon(poly, Qt::OddEvenFill);
    }

    QPainter& p_;
};

} // namespace

// --- QPrinter -------------------------------------------------------------------

struct QtPrinterOutput::Impl {
    QPainter painter;
    // A system queue's output: the queue, and the folder of its spool file.
    std::shared_ptr<PrintSystem> system;
    QString queue;
    std::unique_ptr<QTemporaryDir> spool;

    // Names the target for the error message of begin(): the queue, else the output file, else the
    // printer's name.
    QString destination(const QPrinter& printer) const
    {
        if (system)
            return queue;
        return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    }

    void handToQueue(const QString& file) const
    {
        // The spool file goes whether or not the queue takes it.
        const auto removeFile = qScopeGuard([&] { QFile::remove(file); });
        system->submit(queue, file, QStringLiteral("Pelkor"));
    }
};

std::unique_ptr<QtPrinterOutput> QtPrinterOutput::pdfFile(const QString& path, int dpi)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setResolution(dpi);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(3, 3, 3, 3), QPageLayout::Millimeter);
    return std::unique_ptr<QtPrinterOutput>(new QtPrinterOutput(std::move(printer)));
}

std::unique_ptr<QtPrinterOutput> QtPrinterOutput::systemPrinter(const QString& queue,
                                                                std::shared_ptr<PrintSystem> system)
{
    Q_ASSERT(system);
    auto spool = std::make_unique<QTemporaryDir>();
    // Without a usable temporary folder the file name stays empty, and begin() then refuses to
    // start.
    auto output = pdfFile(spool->isValid() ? spool->filePath(QStringLiteral("job.pdf")) : QString(), 600);
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (!info.isNull()) {
        // The queue's page and resolution, read without printing through it.
        const QPrinter probe(info, QPrinter::HighResolution);
        output->printer_->setResolution(probe.resolution());
        output->printer_->setPageLayout(probe.pageLayout());
    }
    output->impl_->system = std::move(system);
    output->impl_->queue = queue;
    output->impl_->spool = std::move(spool);
    return output;
}

QtPrinterOutput::QtPrinterOutput(std::unique_ptr<QPrinter> owned)
    : owned_(std::move(owned)), printer_(owned_.get()), impl_(std::make_unique<Impl>())
{
}

QtPrinterOutput::QtPrinterOutput(QPrinter* printer)
    : printer_(printer), impl_(std::make_unique<Impl>())
{
}

QtPrinterOutput::~QtPrinterOutput()
{
    // Ends a painter still active, so a document under way is closed before the printer goes.
    if (impl_->painter.isActive())
        impl_->painter.end();
}

int QtPrinterOutput::dpi() const
{
    return printer_->resolution();
}

QSize QtPrinterOutput::pagePixels() const
{
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).size();
}

void QtPrinterOutput::setOrientation(int orientation)
{
    // Any value other than 2 means portrait.
    printer_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int QtPrinterOutput::orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void QtPrinterOutput::begin()
{
    // A queue output also needs its spool folder; a plain file or printer needs only the painter.
    const bool spoolReady = !impl_->system || impl_->spool->isValid();
    if (!spoolReady || !impl_->painter.begin(printer_))
        throw PrinterError(QStringLiteral("Cannot print to %1").arg(impl_->destination(*printer_)));
    // A printer's paint engine outlives its documents and keeps the pen,
    // brush and transformation the last one left (a white pen, a mirror);
    // a new document hands it the painter's fresh state in full.
    if (QPaintEngine* engine = impl_->painter.paintEngine())
        engine->setDirty(QPaintEngine::AllDirty);
    impl_->painter.setRenderHint(QPainter::Antialiasing, false);
    impl_->painter.setRenderHint(QPainter::TextAntialiasing, false);
    // The page areas drawn as images hold exact colours: no JPEG in a PDF.
    impl_->painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // Translating by the page width and then scaling x by −1 mirrors every shape and text across
    // the page.
    if (mirrored_) {
        impl_->painter.translate(pagePixels().width(), 0);
        impl_->painter.scale(-1, 1);
    }
}

void QtPrinterOutput::draw(const DrawOp& op, const DisplayList& pageSoFar)
{
    QPainter& painter = impl_->painter;
    if (!needsRasterEmulation(op)) {
        VectorPainter(painter).draw(op);
        return;
    }
    // Paper cannot be read back: render the page so far over the area this
    // operation changes, apply it there in pixels, and put that area on the
    // page as an image.
    const QRect area = footprint(op) & QRect(QPoint(0, 0), pagePixels());
    // The area is clipped to the page; an op wholly off the page is dropped.
    if (area.isEmpty())
        return;
    // prepare() has already appended op to pageSoFar, so this loop replays it last, over the
    // earlier ops that touch the area, with the area's top-left as origin.
    Picture region(area.width(), area.height(), kWhite);
    for (const DrawOp& earlier : pageSoFar)
        if (footprint(earlier).intersects(area) || earlier.kind == DrawOp::Kind::TextOut)
            replayOnto(region, earlier, area.topLeft());
    // The region's pixels cover the page there, including what the vector pass drew earlier.
    painter.drawImage(area.topLeft(), region.drawingLayer());
}

void QtPrinterOutput::newPage()
{
    // QPrinter::newPage() reports failure as false, turned here into an exception.
    if (!printer_->newPage())
        throw PrinterError(QStringLiteral("The printer did not accept a new page"));
}

void QtPrinterOutput::end()
{
    if (impl_->painter.isActive() && !impl_->painter.end())
        throw PrinterError(QStringLiteral("The printed document could not be finished"));
    // The spool file is submitted only after the painter has finished writing it.
    if (impl_->system)
        impl_->handToQueue(printer_->outputFileName());
}

void QtPrinterOutput::abort()
{
    const QString file = printer_->outputFileName();
    if (impl_->painter.isActive()) {
        // An empty file name means a printer set up by the caller, whose job is cancelled with
        // QPrinter::abort().
        if (file.isEmpty())
            printer_->abort();
        impl_->painter.end();
    }
    if (!file.isEmpty())
        QFile::remove(file);
}

// --- page images -------------------------------------------------------------------

PageImageOutput::PageImageOutput(QSize pagePixels, int dpi) : size_(pagePixels), dpi_(dpi) {}

PageImageOutput::~PageImageOutput() = default;

QSize PageImageOutput::pagePixels() const
{
    // Landscape swaps width and height of the configured size.
    return orientation_ == 2 ? size_.transposed() : size_;
}

void PageImageOutput::setOrientation(int orientation)
{
    // Any value other than 2 is stored as portrait.
    orientation_ = orientation == 2 ? 2 : 1;
}

// A white page drawn in its persistent layer, so the screen layer keeps
// sharing the blank pixels instead of copying a whole page.
std::unique_ptr<Picture> PageImageOutput::blankPage() const
{
    // Both sizes follow the orientation in effect when the page is created.
    auto page = std::make_unique<Picture>(pagePixels().width(), pagePixels().height(), kWhite);
    page->setPersistent(true);
    return page;
}

void PageImageOutput::begin()
{
    pages_.clear();
    current_ = blankPage();
}

void PageImageOutput::draw(const DrawOp& op, const DisplayList&)
{
    // Ops before begin() or after end() or abort() draw nothing.
    if (current_)
        replayOnto(*current_, op);
}

QImage PageImageOutput::finishedPage() const
{
    // mirrored(true, false) flips left to right only.
    const QImage& page = current_->drawingLayer();
    // The page's picture is dropped next, so the image shares its pixels.
    return mirrored_ ? page.mirrored(true, false) : page;
}

void PageImageOutput::newPage()
{
    // Without a page under way, newPage and end have nothing to finish.
    if (!current_)
        return;
    pages_.push_back(finishedPage());
    current_ = blankPage();
}

void PageImageOutput::end()
{
    if (!current_)
        return;
    pages_.push_back(finishedPage());
    current_.reset();
}

void PageImageOutput::abort()
{
    current_.reset();
    pages_.clear();
}

// --- recorder ---------------------------------------------------------------------------

RecordingPageOutput::RecordingPageOutput(QSize pagePixels, int dpi) : size_(pagePixels), dpi_(dpi)
{
}

QSize RecordingPageOutput::pagePixels() const
{
    return orientation_ == 2 ? size_.transposed() : size_;
}

void RecordingPageOutput::begin()
{
    // A document starts with one empty page and clears earlier pages and flags.
    pages_.assign(1, DisplayList{});
    ended_ = false;
    aborted_ = false;
}

void RecordingPageOutput::draw(const DrawOp& op, const DisplayList&)
{
    // With n = 1 the next draw throws and is not recorded; a count of 0 or less never throws.
    if (drawsBeforeFailure_ > 0 && --drawsBeforeFailure_ == 0)
        throw PrinterError(failure_);
    pages_.back().push_back(op);
}

void RecordingPageOutput::failOnDraw(int n, const QString& message)
{
    drawsBeforeFailure_ = n;
    failure_ = message;
}

void RecordingPageOutput::failOnEnd(const QString& message)
{
    failOnEnd_ = true;
    failure_ = message;
}

void RecordingPageOutput::abort()
{
    aborted_ = true;
}

void RecordingPageOutput::newPage()
{
    // Pages are recorded only when begin() has created the first one.
    pages_.emplace_back();
}

void RecordingPageOutput::end()
{
    // The failure stays set, so each later end throws too and ended() stays false.
    if (failOnEnd_)
        throw PrinterError(failure_);
    ended_ = true;
}

// --- the printer object ---------------------------------------------------------------------

Printer::Printer(std::unique_ptr<PageOutput> output) : output_(std::move(output))
{
    // The output already knows its resolution and page, so the default twip scale fits from the
    // start.
    resetScaleToTwips();
}

Printer::~Printer() = default;

int Printer::pixelWidth() const
{
    return output_->pagePixels().width();
}

int Printer::pixelHeight() const
{
    return output_->pagePixels().height();
}

int Printer::logicalDpi() const
{
    return output_->dpi();
}

double Printer::printableWidthMm() const
{
    // 4960 pixels at 600 dpi give 4960 × 25.4 / 600 ≈ 209.97 mm.
    return pixelWidth() * 25.4 / logicalDpi();
}

double Printer::printableHeightMm() const
{
    return pixelHeight() * 25.4 / logicalDpi();
}

void Printer::setOrientation(int orientation)
{
    output_->setOrientation(orientation);
    // A scale set before is lost, since the page's pixel size has changed.
    resetScaleToTwips();
}

int Printer::orientation() const
{
    return output_->orientation();
}

void Printer::resetScaleToTwips()
{
    // At 600 dpi a pixel is 2.4 twips, so a 4960-pixel width becomes 11904 twips.
    const double twipsPerPixel = kTwipsPerInch / logicalDpi();
    setScale(0, 0, pixelWidth() * twipsPerPixel, pixelHeight() * twipsPerPixel);
}

void Printer::ensureStarted()
{
    if (started_)
        return;
    // If begin() throws, started_ stays false and the next drawing call tries again.
    output_->begin();
    started_ = true;
    page_ = 1;
    pageOps_.clear();
}

DrawOp& Printer::prepare(DrawOp::Kind kind)
{
    ensureStarted();
    // An output that reads the page gets the op appended to pageOps_, so it also appears in the
    // list passed to draw(); otherwise the reused scratch_ op is reset.
    DrawOp& op = output_->readsPageSoFar() ? pageOps_.emplace_back() : (scratch_ = DrawOp{});
    op.kind = kind;
    // State and scale are copied now, so later changes leave this op as it was.
    op.state = state_;
    op.map = map_;
    return op;
}

void Printer::send(DrawOp& op)
{
    output_->draw(op, pageOps_);
}

void Printer::newPage()
{
    // A new page before any drawing still starts the document, so the blank first page is emitted.
    ensureStarted();
    output_->newPage();
    pageOps_.clear();
    ++page_;
}

void Printer::endDoc()
{
    if (!started_)
        return;
    // A failed end leaves the document under way, for abortDoc() to drop.
    output_->end();
    started_ = false;
    pageOps_.clear();
    page_ = 1;
}

void Printer::abortDoc()
{
    if (!started_)
        return;
    // The printer's state is cleared before the output drops its document.
    started_ = false;
    pageOps_.clear();
    page_ = 1;
    output_->abort();
}

void Printer::cls()
{
}

void Printer::polygon(std::span<const QPoint> points)
{
    DrawOp& op = prepare(DrawOp::Kind::Polygon);
    // The points are copied into the op.
    op.points.assign(points.begin(), points.end());
    send(op);
}

void Printer::textOut(int px, int py, const LogicalFont& font, const QString& text)
{
    // Empty text returns before prepare(), so it neither starts a document nor records an op.
    if (text.isEmpty())
        return;
    DrawOp& op = prepare(DrawOp::Kind::TextOut);
    // The colour is the fore colour at the time of the call.
    op.px = px, op.py = py, op.font = font, op.text = text, op.color = foreColor();
    send(op);
}

TextExtent Printer::measureText(const LogicalFont& font, const QString& text) const
{
    return fonts::measure(font, text);
}

void Printer::blitFrom(int dx, int dy, int width, int height, const Picture& src, int sx, int sy,
                       BlitOp blit)
{
    QImage source = blitSource(src, dx, dy, width, height, sx, sy);
    // An empty source skips the op, again without starting a document.
    if (source.isNull())
        return;
    DrawOp& op = prepare(DrawOp::Kind::Blit);
    op.px = dx, op.py = dy, op.width = width, op.height = height, op.blitOp = blit;
    op.source = std::move(source);
    send(op);
}

} // namespace pelkor
