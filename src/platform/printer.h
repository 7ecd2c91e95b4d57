#pragma once

#include "platform/display_list.h"

#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class QPrinter;

namespace pelkor {

class PrintSystem;

// A failure of the printer or of the output file; carries the message to show.
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

// Where printed pages go. The printer hands every call to its output as it
// comes, together with the page so far (for the raster operations, which an
// output that cannot read its page back emulates from it).
class PageOutput {
public:
    virtual ~PageOutput();
    virtual int dpi() const = 0;
    // Printable area in device pixels for the current orientation.
    virtual QSize pagePixels() const = 0;
    // 1 portrait, 2 landscape; takes effect for the next document.
    virtual void setOrientation(int orientation) = 0;
    virtual int orientation() const = 0;
    virtual void begin() = 0; // throws PrinterError
    virtual void draw(const DrawOp& op, const DisplayList& pageSoFar) = 0;
    // Whether draw() reads pageSoFar; the printer keeps a page's ops only
    // for an output that does.
    virtual bool readsPageSoFar() const { return false; }
    virtual void newPage() = 0;
    virtual void end() = 0; // throws PrinterError
    // Drops the document under way: nothing of it is delivered. Never throws.
    virtual void abort() = 0;

    // Pages mirrored left to right, text included (for a print read from
    // the back of a film); takes effect for the next document.
    void setMirrored(bool on) { mirrored_ = on; }
    bool mirrored() const { return mirrored_; }

protected:
    bool mirrored_ = false;
};

// QPrinter: a PDF file at the given resolution, a queue of the print
// system, or a real printer that the caller set up. Draws vector shapes,
// without antialiasing; raster operations other than copy are emulated by
// rendering the affected area of the page through an off-page image, which
// the PDF keeps without loss.
class QtPrinterOutput : public PageOutput {
public:
    // A PDF file (A4 unless the caller changes the printer afterwards).
    static std::unique_ptr<QtPrinterOutput> pdfFile(const QString& path, int dpi = 600);
    // A queue of the print system, with the page and resolution the system
    // gives it (a 600 dpi A4 page when it gives none): the document goes
    // into a spool PDF that the end of the document hands to that queue;
    // a queue that refuses it, or no longer exists, fails the end.
    static std::unique_ptr<QtPrinterOutput> systemPrinter(const QString& queue,
                                                          std::shared_ptr<PrintSystem> system);
    // A printer owned by the caller, which must outlive this output.
    explicit QtPrinterOutput(QPrinter* printer);
    ~QtPrinterOutput() override;

    int dpi() const override;
    QSize pagePixels() const override;
    void setOrientation(int orientation) override;
    int orientation() const override;
    void begin() override;
    void draw(const DrawOp& op, const DisplayList& pageSoFar) override;
    bool readsPageSoFar() const override { return true; }
    void newPage() override;
    void end() override;
    // Cancels the job; a PDF file is removed, a system queue gets nothing.
    void abort() override;

    QPrinter& printer() { return *printer_; }

private:
    struct Impl;
    QtPrinterOutput(std::unique_ptr<QPrinter> owned);
    std::unique_ptr<QPrinter> owned_;
    QPrinter* printer_;
    std::unique_ptr<Impl> impl_;
};

// Pages as images (RGB32, white paper), drawn with the screen raster rule at
// the given resolution: for tests and previews.
class PageImageOutput : public PageOutput {
public:
    PageImageOutput(QSize pagePixels, int dpi);
    ~PageImageOutput() override;

    int dpi() const override { return dpi_; }
    QSize pagePixels() const override;
    void setOrientation(int orientation) override;
    int orientation() const override { return orientation_; }
    void begin() override;
    void draw(const DrawOp& op, const DisplayList& pageSoFar) override;
    void newPage() override;
    void end() override;
    void abort() override; // no page is kept

    // Finished pages (a page is finished by newPage() or the end of the document).
    const std::vector<QImage>& pages() const { return pages_; }

private:
    std::unique_ptr<Picture> blankPage() const;
    QImage finishedPage() const;

    QSize size_;
    int dpi_;
    int orientation_ = 1;
    std::vector<QImage> pages_;
    std::unique_ptr<Picture> current_;
};

// Keeps the display list of every page.
class RecordingPageOutput : public PageOutput {
public:
    explicit RecordingPageOutput(QSize pagePixels = {4960, 7016}, int dpi = 600);

    int dpi() const override { return dpi_; }
    QSize pagePixels() const override;
    void setOrientation(int orientation) override { orientation_ = orientation; }
    int orientation() const override { return orientation_; }
    void begin() override;
    void draw(const DrawOp& op, const DisplayList& pageSoFar) override;
    void newPage() override;
    void end() override;
    void abort() override;

    const std::vector<DisplayList>& pages() const { return pages_; }
    bool ended() const { return ended_; }
    bool aborted() const { return aborted_; }

    // Failures on demand: the n-th drawing call from now (1 = the next one)
    // throws a PrinterError with `message`, and so does the end of the
    // document when failOnEnd is set.
    void failOnDraw(int n, const QString& message = QStringLiteral("Printer failure"));
    void failOnEnd(const QString& message = QStringLiteral("Printer failure"));

private:
    QSize size_;
    int dpi_;
    int orientation_ = 1;
    std::vector<DisplayList> pages_;
    bool ended_ = false;
    bool aborted_ = false;
    int drawsBeforeFailure_ = 0;
    bool failOnEnd_ = false;
    QString failure_;
};

// The printer object: the drawing vocabulary of a picture on pages. Its
// default scale is twips (1440 per inch) from the top-left corner of the
// printable area; device-pixel calls (polygon, textOut, blitFrom) take
// printer pixels. A filled box also strokes its border with the draw width.
// The document starts with the first output and ends with endDoc(); output
// failures are thrown as PrinterError.
class Printer : public OpSurface {
public:
    explicit Printer(std::unique_ptr<PageOutput> output);
    ~Printer() override;

    int pixelWidth() const override;
    int pixelHeight() const override;
    int logicalDpi() const override;
    int resolutionDpi() const { return logicalDpi(); } // LOGPIXELSX
    // Printable area in millimetres (HORZSIZE, VERTSIZE).
    double printableWidthMm() const;
    double printableHeightMm() const;

    // 1 portrait, 2 landscape; resets the scale to twips of the new page.
    void setOrientation(int orientation);
    int orientation() const;
    void setPrintQuality(int quality) { quality_ = quality; }
    int printQuality() const { return quality_; }
    // Back to the default scale: twips of the printable area.
    void resetScaleToTwips();
    // The next document's pages mirrored left to right (see PageOutput).
    void setMirrored(bool on) { output_->setMirrored(on); }

    void newPage();
    void endDoc();
    // Drops the document under way (KillDoc); the next output starts a new
    // one. Never throws.
    void abortDoc();
    bool documentStarted() const { return started_; }
    // Page number of the page under way (1 for the first).
    int page() const { return page_; }

    void cls() override; // a printer cannot clear the paper: ignored
    void polygon(std::span<const QPoint> points) override;
    void textOut(int px, int py, const LogicalFont& font, const QString& text) override;
    TextExtent measureText(const LogicalFont& font, const QString& text) const override;
    void blitFrom(int dx, int dy, int width, int height, const Picture& src, int sx, int sy,
                  BlitOp op) override;

    PageOutput& output() { return *output_; }

protected:
    DrawOp& beginOp(DrawOp::Kind kind) override { return prepare(kind); }
    void endOp(DrawOp& op) override { send(op); }

private:
    DrawOp& prepare(DrawOp::Kind kind);
    void send(DrawOp& op);
    void ensureStarted();

    std::unique_ptr<PageOutput> output_;
    DisplayList pageOps_;  // the page so far, for an output that reads it
    DrawOp scratch_;       // the op under way otherwise
    bool started_ = false;
    int page_ = 1;
    int quality_ = 0;
};

} // namespace pelkor
