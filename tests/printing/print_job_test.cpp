/*
 * Tests run whole board prints through the fixture's printer and check what comes out: recorded
 * draw operations, page-image pixels, or PDF files read back for where their ink lies and what
 * colour their texts are. Each test fills the board tables with add, calls prepare for the state
 * the dialog's OK would leave, and only then prints. print() wraps ImprimeCircuit in
 * ImpressionProtegee and returns its result. The failure tests show that a printer error is
 * reported once through the context's message callback and leaves the document aborted rather than
 * ended. Imprimer_Click is tested through PrintCommandLinks, whose callbacks supply the printer
 * and set the print state.
 */
#include <gtest/gtest.h>

#include "pdf_ink.h"
#include "print_fixture.h"
#include "printing/print_job.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>

using namespace pelkor;
using namespace pelkor::test;

namespace {

class PrintJob : public PrintFixture {
protected:
    // The context carries the fixture's message callback, so anything ImpressionProtegee reports
    // lands in messages.
    bool print()
    {
        PrintContext pc = context();
        return ImpressionProtegee(pc, [&] { ImprimeCircuit(pc); });
    }

    // One printer on PDF files for a run of prints, each into a file of its own.
    void usePdf()
    {
        // The file name starts empty; nextPdf must set one before each print.
        auto out = QtPrinterOutput::pdfFile(QString(), kDpi);
        pdf = out.get();
        printer = std::make_unique<Printer>(std::move(out));
    }
    QString nextPdf()
    {
        // ++pdfCount numbers the files from print1.pdf, so no print overwrites an earlier one.
        const QString path = pdfFolder.filePath(QStringLiteral("print%1.pdf").arg(++pdfCount));
        pdf->printer().setOutputFileName(path);
        return path;
    }

    QtPrinterOutput* pdf = nullptr;
    QTemporaryDir pdfFolder;
    int pdfCount = 0;
};

// Zero offsets put the extents box's corner at pixel (0, 0). Its outline is one pixel thick: (w/2,
// 0) is inked but (w/2, 1) is not.
TEST_F(PrintJob, HalfScaleAtZeroOffsetsPutsTheExtentsBoxInThePageCorner)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 0});
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{300, 200, 3, 0});
    useImages({1000, 1000});
    prepare(1, 0.5);
    ASSERT_TRUE(print());
    // Half scale at 600 dpi: 3 pixels a board point, from the extents' corner.
    const ViewLinks& e = p.viewLinks;
    const int w = 3 * (e.XMax - e.XMin), h = 3 * (e.YMax - e.YMin);
    EXPECT_EQ(pixel(0, 0), kBlack);
    EXPECT_EQ(pixel(w, h), kBlack);
    EXPECT_EQ(pixel(w + 1, h + 1), kWhite);
    EXPECT_EQ(pixel(w / 2, 0), kBlack);
    EXPECT_EQ(pixel(w / 2, 1), kWhite);
    // Pixel 6 from the pad's centre falls in the copper ring between its hole and its 9-pixel rim,
    // and pixel 11 falls past the rim.
    const int padX = 3 * (100 - e.XMin), padY = 3 * (100 - e.YMin);
    EXPECT_EQ(pixel(padX + 6, padY), kBlack);  // radius 3: 9 pixels
    EXPECT_EQ(pixel(padX, padY), kWhite);      // its hole
    EXPECT_EQ(pixel(padX + 11, padY), kWhite);
}

// Full scale with offset 10 gives px(u) = 6 × (10 + u − XMin). A mirrored pixel on the 1200-wide
// page sits at 1199 − px. The track's midpoint at 110 must be inked only at its mirrored place.
TEST_F(PrintJob, MirrorPrintsThePageAsThePreviewShowsIt)
{
    add(board.TabPistes, board.NbPistes, Track{100, 100, 120, 100, 2, 0});
    add(board.TabSurfTri, board.NbSurfTri, CopperTriangle{100, 150, 140, 190, 0});
    useImages({1200, 1500});
    prepare(1, 1, 10, 10);
    p.print.Miroir = true;
    ASSERT_TRUE(print());
    const ViewLinks& e = p.viewLinks;
    auto px = [&](double u) { return int(6 * (10 + u - e.XMin)); };
    auto py = [&](double v) { return int(6 * (10 + v - e.YMin)); };
    EXPECT_EQ(pixel(1199 - px(110), py(100)), kBlack);
    EXPECT_EQ(pixel(px(110), py(100)), kWhite);
    // The triangle mirrored once, with the rest of the face.
    EXPECT_EQ(pixel(1199 - px(100) - 3, py(185)), kBlack);
    EXPECT_EQ(pixel(px(100) + 3, py(185)), kWhite);
    EXPECT_EQ(pixel(1199 - px(e.XMin), py(e.YMin) + 30), kBlack);  // the extents box
}

// One printer makes seven PDFs in a row, switching the mirror flag and the orientation. Each print
// must follow only its own mirror flag, so neither a mirrored print before it nor an orientation
// change may leave the page flipped.
TEST_F(PrintJob, EveryPdfPrintIsMirroredExactlyWhenMirrorIsTicked)
{
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 200, 200, 0, RectBoardEdge});
    add(board.TabPistes, board.NbPistes, Track{20, 100, 180, 100, 2, 0});
    usePdf();
    struct Step {
        bool mirror;
        int orientation;
    };
    const Step steps[] = {{false, 1}, {true, 1}, {false, 1}, {false, 2}, {true, 2}, {false, 2}, {false, 1}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        printer->setOrientation(step.orientation);
        const QString path = nextPdf();
        prepare(1);
        p.print.Miroir = step.mirror;
        ASSERT_TRUE(print()) << i;
        const std::vector<PdfPageInk> pages = ReadPdfInk(path);
        ASSERT_EQ(pages.size(), 1u) << i;
        // The board, 2 inches wide, lies at the page's left edge, or at its
        // right edge when mirrored.
        const PdfPageInk& ink = pages[0];
        // A print with no ink would give a min X no lower than its max X, and the side check would
        // then mean nothing.
        ASSERT_LT(ink.minX, ink.maxX) << i;
        if (step.mirror)
            EXPECT_GT(ink.minX, ink.pageWidth / 2) << "print " << i << " should be mirrored";
        else
            EXPECT_LT(ink.maxX, ink.pageWidth / 2) << "print " << i << " should not be mirrored";
    }
}

// The first pass prints the board into its own file, ending on the pad's white hole. The second
// pass prints the component list, whose file is then read. Every text colour in it must be black,
// not the white left over from the board.
TEST_F(PrintJob, ComponentListAfterABoardPrintShowsItsTextsInBlack)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    // The board print ends with this pad's white hole.
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{50, 50, 5, 0});
    for (const char* text : {"R1", "10k"}) {
        BoardText t;
        t.text = text;
        add(board.TabTextes, board.NbTextes, t);
    }
    usePdf();
    PrintCommandLinks links;
    links.imprimante = [this] { return printer.get(); };
    for (const bool liste : {false, true}) {
        const QString path = nextPdf();
        // Imprimer_Click calls montreDialogue where it needs the print state set; here that runs
        // prepare and picks list or board.
        links.montreDialogue = [&] {
            prepare(1);
            p.print.ListeComposants = liste;
        };
        ASSERT_TRUE(Imprimer_Click(board, p, links)) << liste;
        if (!liste)
            continue;
        const std::vector<PdfPageInk> pages = ReadPdfInk(path);
        ASSERT_EQ(pages.size(), 1u);
        // The heading first, then "page 1", the column titles and the rows.
        const std::vector<VbColor>& colours = pages[0].textColours;
        ASSERT_FALSE(colours.empty());
        EXPECT_EQ(colours.front(), kBlack) << "the heading";
        // The count of black entries equals the whole size only when every text is black.
        EXPECT_EQ(std::count(colours.begin(), colours.end(), kBlack), std::ssize(colours));
    }
}

// silkPage equal to pages means no page may hold the silkscreen line. Modes 1 and 3 print one and
// two copper pages without it, and mode 13 prints two pages with it on the second. Modes 11, 10, 5
// and 15 print a single page that holds it.
TEST_F(PrintJob, PagesByMode)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    add(board.TabLignes, board.NbLignes, SilkLine{0, 50, 100, 50});
    struct Case {
        int mode;
        size_t pages;
        size_t silkPage;  // the page with the silkscreen line, or pages for none
    };
    const Case cases[] = {{1, 1, 1}, {3, 2, 2}, {13, 2, 1}, {11, 1, 0}, {10, 1, 0}, {5, 1, 0}, {15, 1, 0}};
    for (const Case& c : cases) {
        // A fresh recorder each case, so page counts start from zero.
        useRecorder();
        prepare(c.mode);
        ASSERT_TRUE(print()) << c.mode;
        EXPECT_TRUE(recorder->ended()) << c.mode;
        ASSERT_EQ(recorder->pages().size(), c.pages) << c.mode;
        for (size_t page = 0; page < c.pages; ++page) {
            size_t silkLines = 0;
            for (const DrawOp& op : ops(DrawOp::Kind::Line, page))
                silkLines += op.state.drawWidth == 1 ? 1 : 0;  // tracks have wider pens
            EXPECT_EQ(silkLines, page == c.silkPage ? 1u : 0u) << "mode " << c.mode << " page " << page;
        }
    }
}

// Mode 0 records no page and never starts the printer's document.
TEST_F(PrintJob, ModeZeroPrintsNothing)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    prepare(0);
    ASSERT_TRUE(print());
    EXPECT_TRUE(recorder->pages().empty());
    EXPECT_FALSE(printer->documentStarted());
}

// Mode 20 draws nothing while ImprimeImage3D is unbound, and still returns true.
TEST_F(PrintJob, PseudoThreeDPageGoesThroughItsHook)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 0});
    prepare(20, 2, 5, 7);
    ASSERT_TRUE(print());  // unbound: nothing
    EXPECT_TRUE(recorder->pages().empty());

    double seen[3] = {};
    p.hooks.ImprimeImage3D = [&](Printer& pr, double F, double OX, double OY) {
        seen[0] = F, seen[1] = OX, seen[2] = OY;
        pr.line(0, 0, 10, 10, 0);
        pr.endDoc();
    };
    ASSERT_TRUE(print());
    const ViewLinks& e = p.viewLinks;
    // The hook's values are 14.4 times the page-point values: F = 14.4 × 2 = 28.8, and origin X =
    // 14.4 × (5 − 2 × XMin). EchellePixels is 6 pixels a point × 2 = 12. The recorder ends only
    // because the hook itself calls endDoc.
    EXPECT_DOUBLE_EQ(seen[0], 28.8);
    EXPECT_DOUBLE_EQ(seen[1], 14.4 * (5 - 2 * e.XMin));
    EXPECT_DOUBLE_EQ(seen[2], 14.4 * (7 - 2 * e.YMin));
    EXPECT_DOUBLE_EQ(p.print.EchelleImage, 28.8);
    EXPECT_EQ(p.print.OrigineYImage, ArrondiBorne32(14.4 * (7 - 2 * e.YMin)));
    EXPECT_DOUBLE_EQ(p.print.EchellePixels, 12);
    EXPECT_TRUE(recorder->ended());
}

// The draw number passed to failOnDraw picks where the print fails. Whatever the draw, print()
// must return false, the recorder must be aborted and not ended, and exactly one message must
// carry the printer's text under the printer-error title.
TEST_F(PrintJob, PrinterFailureDropsTheDocumentAndShowsOneBox)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    add(board.TabLignes, board.NbLignes, SilkLine{0, 50, 100, 50});
    struct Case {
        int mode;
        int failingDraw;
    };
    // In the copper face; in the silkscreen (its own trap), after the face.
    for (const Case& c : {Case{1, 2}, Case{11, 3}, Case{10, 1}}) {
        useRecorder();
        prepare(c.mode);
        recorder->failOnDraw(c.failingDraw, "Paper jam");
        // messages persists across the loop, so each case starts from an empty list.
        messages.clear();
        EXPECT_FALSE(print()) << c.mode;
        EXPECT_FALSE(recorder->ended());
        EXPECT_TRUE(recorder->aborted());
        EXPECT_FALSE(printer->documentStarted());
        ASSERT_EQ(messages.size(), 1u) << c.mode;
        EXPECT_EQ(messages[0].text, "Paper jam");
        EXPECT_EQ(messages[0].title, "Erreur imprimante");
    }
}

// A failure raised at the document's end also aborts it and reports one message.
TEST_F(PrintJob, FailureAtTheEndOfTheDocumentIsNoSuccess)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    prepare(1);
    recorder->failOnEnd("Disk full");
    EXPECT_FALSE(print());
    EXPECT_TRUE(recorder->aborted());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Disk full");
}

// A cancelled dialog prints nothing and leaves the status bar text as it was. With the list ticked
// the command prints texts and no board lines. With it unticked the board's one track is a line,
// and the status bar shows the French print message.
TEST_F(PrintJob, CommandPrintsNothingAfterCancelAndTheListInsteadOfTheBoard)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    BoardText t;
    t.text = "R1";
    add(board.TabTextes, board.NbTextes, t);
    prepare(1);
    p.placement.StatusBar1[1] = "before";
    PrintCommandLinks links;
    links.imprimante = [this] { return printer.get(); };
    links.montreDialogue = [this] { p.print.ResultatImpression = 0; };
    EXPECT_FALSE(Imprimer_Click(board, p, links));
    EXPECT_TRUE(recorder->pages().empty());
    EXPECT_EQ(p.placement.StatusBar1[1], "before");

    links.montreDialogue = [this] {
        p.print.ResultatImpression = 1;
        p.print.ListeComposants = true;
    };
    EXPECT_TRUE(Imprimer_Click(board, p, links));
    EXPECT_TRUE(ops(DrawOp::Kind::Line).empty());
    EXPECT_FALSE(ops(DrawOp::Kind::TextOut).empty());
    EXPECT_TRUE(recorder->ended());

    links.montreDialogue = [this] {
        p.print.ResultatImpression = 1;
        p.print.ListeComposants = false;
    };
    EXPECT_TRUE(Imprimer_Click(board, p, links));
    EXPECT_EQ(ops(DrawOp::Kind::Line).size(), 1u);
    EXPECT_EQ(p.placement.StatusBar1[1], "Impression du circuit en cours");
}

// Mode 11 prints into the named PDF without any message. A path inside folders that do not exist
// fails with one printer-error message and leaves no file behind.
TEST_F(PrintJob, BoardPrintsIntoAPdfFileOrReportsWhyNot)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    add(board.TabLignes, board.NbLignes, SilkLine{0, 50, 100, 50});
    QTemporaryDir dir;
    const QString path = dir.filePath("board.pdf");
    printer = std::make_unique<Printer>(QtPrinterOutput::pdfFile(path, 600));
    prepare(11);
    ASSERT_TRUE(print());
    EXPECT_GT(QFile(path).size(), 0);
    EXPECT_TRUE(messages.empty());

    const QString unwritable = dir.filePath("missing/folder/board.pdf");
    printer = std::make_unique<Printer>(QtPrinterOutput::pdfFile(unwritable, 600));
    EXPECT_FALSE(print());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Erreur imprimante");
    EXPECT_FALSE(QFile::exists(unwritable));
}

}  // namespace
