#include "platform/printer.h"

#include "platform/picture.h"

#include <QPrinter>

namespace pelkor {

PageOutput::~PageOutput() = default;

struct QtPrinterOutput::Impl {};
std::unique_ptr<QtPrinterOutput> QtPrinterOutput::pdfFile(const QString&, int)
{
    return std::unique_ptr<QtPrinterOutput>(new QtPrinterOutput(std::make_unique<QPrinter>()));
}
QtPrinterOutput::QtPrinterOutput(std::unique_ptr<QPrinter> owned)
    : owned_(std::move(owned)), printer_(owned_.get()), impl_(std::make_unique<Impl>()) {}
QtPrinterOutput::QtPrinterOutput(QPrinter* printer) : printer_(printer), impl_(std::make_unique<Impl>()) {}
QtPrinterOutput::~QtPrinterOutput() = default;
int QtPrinterOutput::dpi() const { return 600; }
QSize QtPrinterOutput::pagePixels() const { return {}; }
void QtPrinterOutput::setOrientation(int) {}
int QtPrinterOutput::orientation() const { return 1; }
void QtPrinterOutput::begin() {}
void QtPrinterOutput::draw(const DrawOp&, const DisplayList&) {}
void QtPrinterOutput::newPage() {}
void QtPrinterOutput::end() {}

PageImageOutput::PageImageOutput(QSize pagePixels, int dpi) : size_(pagePixels), dpi_(dpi) {}
PageImageOutput::~PageImageOutput() = default;
QSize PageImageOutput::pagePixels() const { return size_; }
void PageImageOutput::setOrientation(int o) { orientation_ = o; }
void PageImageOutput::begin() {}
void PageImageOutput::draw(const DrawOp&, const DisplayList&) {}
void PageImageOutput::newPage() {}
void PageImageOutput::end() {}

RecordingPageOutput::RecordingPageOutput(QSize pagePixels, int dpi) : size_(pagePixels), dpi_(dpi) {}
QSize RecordingPageOutput::pagePixels() const { return size_; }
void RecordingPageOutput::begin() {}
void RecordingPageOutput::draw(const DrawOp&, const DisplayList&) {}
void RecordingPageOutput::newPage() {}
void RecordingPageOutput::end() {}

Printer::Printer(std::unique_ptr<PageOutput> output) : output_(std::move(output)) {}
Printer::~Printer() = default;
int Printer::pixelWidth() const { return output_->pagePixels().width(); }
int Printer::pixelHeight() const { return output_->pagePixels().height(); }
int Printer::logicalDpi() const { return output_->dpi(); }
double Printer::printableWidthMm() const { return 0; }
double Printer::printableHeightMm() const { return 0; }
void Printer::setOrientation(int o) { output_->setOrientation(o); }
int Printer::orientation() const { return output_->orientation(); }
void Printer::resetScaleToTwips() {}
void Printer::newPage() {}
void Printer::endDoc() {}
void Printer::line(double, double, double, double, VbColor) {}
void Printer::box(double, double, double, double, VbColor) {}
void Printer::filledBox(double, double, double, double, VbColor) {}
void Printer::circle(double, double, double, VbColor) {}
void Printer::arc(double, double, double, VbColor, double, double) {}
void Printer::pset(double, double, VbColor) {}
void Printer::cls() {}
void Printer::polygon(std::span<const QPoint>) {}
void Printer::textOut(int, int, const LogicalFont&, const QString&) {}
TextExtent Printer::measureText(const LogicalFont&, const QString&) const { return {}; }
void Printer::blitFrom(int, int, int, int, const Picture&, int, int, BlitOp) {}

} // namespace pelkor
