/*
 * Drives the Printer through three kinds of page output: in-memory page images, PDF files written
 * through Qt's printer, and a recorder that keeps each page as a display list. It then checks what
 * lands on each. A shared helper draws the same marks in twips, so pixel positions follow from the
 * twip-to-pixel ratio. Each test builds a Printer over an output it still reaches by raw pointer,
 * draws, and ends or aborts the document before inspecting pages. The recorder can also be told to
 * fail on a chosen draw or at the end, to exercise error paths.
 */
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "platform/printer.h"

#include "printing/pdf_pages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

using namespace pelkor;

namespace {

class PrinterTest : public ::testing::Test {
protected:
    // Runs ensureGuiApplication once before any test of this fixture draws text or images.
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

// A4-ish page at 100 dpi: one twip is 1/14.4 pixel.
constexpr int kDpi = 100;
// At 100 dpi this page is 8 by 11 inches: 800 pixels times 14.4 gives a scale width of 11520
// twips, and 8 inches gives 203.2 mm of printable width.
const QSize kPage(800, 1100);

// Reads a page pixel back as a VbColor, so checks compare against the same packed colours the
// drawing calls took.
VbColor at(const QImage& img, int x, int y)
{
    return fromPixel(img.pixel(x, y));
}

// A little layer print: F = 14.4 twips per board point puts board point u at
// pixel u at 100 dpi.
void printMarks(Printer& p)
{
    const double f = 14.4;
    p.setDrawWidth(1);
    // Runs from 144 to 1584 twips across at 144 down, which is pixels 10 to 110 on row 10, one
    // pixel thick, so row 11 stays white.
    p.line(f * 10, f * 10, f * 110, f * 10, 0xFF);      // red line on row 10
    p.setDrawWidth(3);
    // Spans pixels 20 to 40 across and 30 to 50 down. A draw width of 3 covers the edge pixel and
    // one on either side, which is why pixel 19 is border and pixel 18 is white.
    p.filledBox(f * 20, f * 30, f * 40, f * 50, 0xFF0000); // blue box, border 3 px
    p.setDrawWidth(1);
    p.setFillStyle(kFillSolid);
    p.setFillColor(0x00FF00);
    // A radius of 288 twips is 20 pixels, so pixel (100,121) falls just outside the disc.
    p.circle(f * 100, f * 100, f * 20, 0x00FF00);          // green disc
    // Fill is switched off and the fore colour set to black before the text. The font is sized for
    // the printer's own dpi, so its pixel height scales with the output.
    p.setFillStyle(kFillTransparent);
    p.setForeColor(0);
    p.textOut(300, 300, LogicalFont::forPrinter("Arial", 12, p.resolutionDpi(), 0, -1, 0, 0), "Pin 1");
}

} // namespace

TEST_F(PrinterTest, PageImagesShowTheMarksAtTheTwipMapping)
{
    // The Printer takes ownership of the output, so a raw pointer is kept to reach the pages after
    // endDoc.
    auto out = std::make_unique<PageImageOutput>(kPage, kDpi);
    PageImageOutput* pages = out.get();
    Printer printer(std::move(out));
    EXPECT_EQ(printer.resolutionDpi(), 100);
    EXPECT_DOUBLE_EQ(printer.scaleWidth(), 800 * 14.4);
    EXPECT_NEAR(printer.printableWidthMm(), 203.2, 1e-9);
    printMarks(printer);
    EXPECT_EQ(printer.page(), 1);
    // The diagonal on page 2 runs 1440 twips, one inch or 100 pixels, so (50,50) lies on it and
    // (60,50) does not.
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    printer.line(0, 0, 1440, 1440, 0);
    printer.endDoc();

    ASSERT_EQ(pages->pages().size(), 2u);
    const QImage& page = pages->pages()[0];
    EXPECT_EQ(page.size(), kPage);
    EXPECT_EQ(at(page, 60, 10), 0xFF);
    EXPECT_EQ(at(page, 60, 11), kWhite);
    EXPECT_EQ(at(page, 30, 40), 0xFF0000);
    EXPECT_EQ(at(page, 19, 40), 0xFF0000); // the border of the filled box
    EXPECT_EQ(at(page, 18, 40), kWhite);
    EXPECT_EQ(at(page, 100, 100), 0x00FF00);
    EXPECT_EQ(at(page, 100, 121), kWhite);
    // Glyph shapes depend on the font, so the check only asks for some black pixel in a 60 by 30
    // area from the text anchor.
    bool text = false;
    for (int y = 300; y < 330; ++y)
        for (int x = 300; x < 360; ++x)
            text |= at(page, x, y) == 0;
    EXPECT_TRUE(text);
    EXPECT_EQ(at(pages->pages()[1], 50, 50), 0);
    EXPECT_EQ(at(pages->pages()[1], 60, 50), kWhite);
}

TEST_F(PrinterTest, PdfFileAt600DpiHoldsThePage)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/page.pdf";
    Printer printer(QtPrinterOutput::pdfFile(path, 600));
    EXPECT_EQ(printer.resolutionDpi(), 600);
    // More than 4500 device pixels means over 7.5 inches of printable width at 600 dpi.
    EXPECT_GT(printer.pixelWidth(), 4500);
    printMarks(printer);
    // A raster operation on paper goes through an off-page image.
    Picture stamp(40, 40, 0x0000FF);
    // SrcPaint ORs the blue stamp over whatever the page already holds at that spot.
    printer.blitFrom(10, 10, 40, 40, stamp, 0, 0, BlitOp::SrcPaint);
    printer.newPage();
    printer.line(0, 0, 1440, 1440);
    printer.endDoc();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Page objects are counted by "/Type /Page" followed by a line end or a space, which leaves
    // out the "/Type /Pages" node. Two pages were drawn, so exactly two must appear.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}

// Areas a PDF can only take as images: a copy of a many-coloured picture, a
// picture ORed over a grey ground, a line in a mask pen; over device pixels.
void printRasterAreas(Printer& p)
{
    // One scale unit per device pixel, so the coordinates below are the pixels compared later.
    p.setScale(0, 0, p.pixelWidth(), p.pixelHeight());
    p.filledBox(20, 20, 219, 219, 0x808080);
    Picture pattern(100, 100, kBlack);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            pattern.setPixel(x, y, rgb(2 * x, 255 - 2 * y, (7 * x + 3 * y) % 256));
    p.blitFrom(30, 30, 100, 100, pattern, 0, 0, BlitOp::SrcCopy);
    // ORed over the grey ground and over part of the copied picture, since pixels 110 to 129
    // overlap the copy at 30 to 129.
    p.blitFrom(110, 110, 100, 100, pattern, 0, 0, BlitOp::SrcPaint);
    p.setDrawMode(DrawModes::MaskPen);
    p.setDrawWidth(9);
    p.line(40, 200, 200, 40, 0x33CC99);
    p.endDoc();
}

TEST_F(PrinterTest, RasterAreasOfAPdfKeepTheExactColoursDrawn)
{
    using namespace pelkor::test;
    if (PdfReaderMissing())
        GTEST_SKIP() << "pdftocairo (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("raster.pdf");
    auto pdf = QtPrinterOutput::pdfFile(path, 600);
    // A one-inch page keeps the rendered comparison small. The layout is read after the size is
    // set, so the image output gets the same printable area in 600-dpi pixels.
    pdf->printer().setPageSize(QPageSize(QSizeF(1, 1), QPageSize::Inch));
    const QPageLayout layout = pdf->printer().pageLayout();
    Printer onPaper(std::move(pdf));
    auto images = std::make_unique<PageImageOutput>(layout.paintRectPixels(600).size(), 600);
    const PageImageOutput& drawn = *images;
    Printer onImages(std::move(images));
    printRasterAreas(onPaper);
    // The same drawing goes to both outputs, and the image output serves as the reference for the
    // PDF.
    printRasterAreas(onImages);

    // Rasterises the written PDF over the layout's printable area at 600 dpi. The test is skipped
    // above when no PDF reader is available.
    const QImage read = PdfPrintableArea(path, layout, 600);
    ASSERT_EQ(read.size(), drawn.pages().at(0).size());
    // Zero differing pixels plus equal colour sets show that the PDF carries exactly the drawn
    // colours.
    EXPECT_EQ(DifferentPixels(read, drawn.pages()[0], read.rect()), 0);
    EXPECT_EQ(ColourSet(read, read.rect()), ColourSet(drawn.pages()[0], read.rect()));
}

TEST_F(PrinterTest, UnwritablePdfIsReportedAsAPrinterError)
{
    // The target folder does not exist, yet constructing the Printer does not throw. The failure
    // comes out of the first draw as a PrinterError.
    Printer printer(QtPrinterOutput::pdfFile("/nonexistent-folder/x/page.pdf", 600));
    EXPECT_THROW(printer.line(0, 0, 100, 100, 0), PrinterError);
}

TEST_F(PrinterTest, RasterOperationsOnPaperCombineWithThePage)
{
    // The polygon-edge recipe: a grey box, a black polygon outlined in a
    // colour, then a gradient ORed over it.
    auto out = std::make_unique<PageImageOutput>(QSize(200, 200), kDpi);
    PageImageOutput* pages = out.get();
    Printer printer(std::move(out));
    // On a 200-pixel page, a 200 by 200 scale makes one unit one pixel.
    printer.setScale(0, 0, 200, 200); // pixels
    printer.filledBox(10, 10, 90, 90, 0x808080);
    printer.setForeColor(0x0000FF);
    printer.setFillStyle(kFillSolid);
    printer.setFillColor(0);
    // Corners (10,10), (90,10) and (10,90): points with x + y above 100, such as (80,80), lie
    // outside the triangle but inside the grey box.
    const std::vector<QPoint> tri{{10, 10}, {90, 10}, {10, 90}};
    printer.polygon(tri);
    Picture gradient(81, 81, 0x00F000);
    // The picture is a single colour despite its name. ORing it gives black | 0x00F000 = 0x00F000
    // inside the triangle, 0x80F080 on the grey, and 0x00F0FF on the blue outline.
    printer.blitFrom(10, 10, 81, 81, gradient, 0, 0, BlitOp::SrcPaint);
    printer.endDoc();
    const QImage& page = pages->pages().at(0);
    EXPECT_EQ(at(page, 30, 30), 0x00F000);         // black inside OR green
    EXPECT_EQ(at(page, 80, 80), 0x808080 | 0x00F000); // grey outside the polygon
    EXPECT_EQ(at(page, 50, 10), 0x0000FF | 0x00F000); // outline OR green
}

TEST_F(PrinterTest, RecorderKeepsEveryPageWithItsState)
{
    auto out = std::make_unique<RecordingPageOutput>(QSize(4960, 7016), 600);
    RecordingPageOutput* rec = out.get();
    Printer printer(std::move(out));
    printMarks(printer);
    printer.newPage();
    printer.setDrawMode(DrawModes::CopyPen);
    printer.box(0, 0, 10, 10, 0);
    printer.endDoc();
    ASSERT_EQ(rec->pages().size(), 2u);
    EXPECT_TRUE(rec->ended());
    const DisplayList& first = rec->pages()[0];
    // The setters in printMarks add no entries of their own. Only the four drawing calls are
    // recorded, each carrying the state in force when it was made.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].kind, DrawOp::Kind::Line);
    EXPECT_EQ(first[1].kind, DrawOp::Kind::FilledBox);
    EXPECT_EQ(first[1].state.drawWidth, 3);
    EXPECT_EQ(first[2].kind, DrawOp::Kind::Circle);
    EXPECT_EQ(first[2].state.fillStyle, kFillSolid);
    EXPECT_EQ(first[3].kind, DrawOp::Kind::TextOut);
    EXPECT_EQ(first[3].font.height, 100); // Int(600 / 72 x 12)
    // The box on the second page is its only entry; setDrawMode added nothing.
    EXPECT_EQ(rec->pages()[1].size(), 1u);
}

TEST_F(PrinterTest, PrintTextAdvancesLikeThePrintStatement)
{
    Printer printer(std::make_unique<RecordingPageOutput>(QSize(4960, 7016), 600));
    printer.setFont(FontSpec{"Arial", 10, true, false, false, false});
    printer.setCurrentX(0);
    printer.setCurrentY(0);
    printer.printText("Nombre");
    EXPECT_GT(printer.currentX(), 0);
    const double afterWord = printer.currentX();
    printer.printText("Nombre");
    // Printing the same word again advances by the same width, so X doubles.
    EXPECT_NEAR(printer.currentX(), 2 * afterWord, 1e-9);
    // newLine returns X to 0 and moves Y down by one text height.
    printer.newLine();
    EXPECT_EQ(printer.currentX(), 0);
    EXPECT_NEAR(printer.currentY(), printer.textHeight(), 1e-9);
    // textHeight is in twips: 10 points is 200 twips, and the band leaves room for the font's line
    // spacing.
    EXPECT_GT(printer.textHeight(), 200); // about 10 points = 200 twips
    EXPECT_LT(printer.textHeight(), 300);

    // Columns of the average character width; zones of 14 columns.
    const double col = printer.columnWidth();
    EXPECT_GT(col, 50);
    printer.tabToColumn(10);
    // Columns count from 1, so column 10 starts 9 column widths in.
    EXPECT_NEAR(printer.currentX(), 9 * col, 1e-9);
    // From 9 columns the next zone boundary is at 14 columns.
    printer.nextPrintZone();
    EXPECT_NEAR(printer.currentX(), 14 * col, 1e-9);
    printer.nextPrintZone(); // at a zone start: on to the next one
    EXPECT_NEAR(printer.currentX(), 28 * col, 1e-9);
}

TEST_F(PrinterTest, AbortedPdfLeavesNoFileAndTheNextDocumentStartsAfresh)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("board.pdf");
    Printer printer(QtPrinterOutput::pdfFile(path, 300));
    printMarks(printer);
    // The first draw started the document; no explicit start call is made.
    EXPECT_TRUE(printer.documentStarted());
    printer.abortDoc();
    EXPECT_FALSE(printer.documentStarted());
    // Aborting removes the partly written file.
    EXPECT_FALSE(QFile::exists(path));

    // The same Printer starts a fresh document on its next draw and writes the file at endDoc.
    printMarks(printer);
    printer.endDoc();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_GT(QFile(path).size(), 0);
}

TEST_F(PrinterTest, RecorderFailsOnDemandAndRecordsTheAbort)
{
    auto out = std::make_unique<RecordingPageOutput>();
    RecordingPageOutput* rec = out.get();
    Printer printer(std::move(out));
    // Makes the second draw call fail with this message, while the first is recorded normally.
    rec->failOnDraw(2, "Paper jam");
    printer.line(0, 0, 10, 10, 0);
    try {
        printer.line(0, 0, 20, 20, 0);
        FAIL() << "the second draw should fail";
    } catch (const PrinterError& e) {
        EXPECT_STREQ(e.what(), "Paper jam");
    }
    printer.abortDoc();
    EXPECT_TRUE(rec->aborted());
    EXPECT_FALSE(rec->ended());
    // After the abort the recorder holds one page with only the first line; the failed draw was
    // not recorded.
    ASSERT_EQ(rec->pages().size(), 1u);
    EXPECT_EQ(rec->pages()[0].size(), 1u);

    // A failing end leaves the document under way until it is dropped.
    rec->failOnEnd("Out of paper");
    printer.line(0, 0, 10, 10, 0);
    // endDoc throws and the document still counts as started, so only abortDoc ends it, and the
    // recorder never marks it ended.
    EXPECT_THROW(printer.endDoc(), PrinterError);
    EXPECT_TRUE(printer.documentStarted());
    printer.abortDoc();
    EXPECT_FALSE(printer.documentStarted());
    EXPECT_FALSE(rec->ended());
}
