/*
 * Tests of the whole 3D page and its parts: the board body and edge lines from ImprimeImage3D, the
 * ground plane from ImprimeImagePMasse, polygon edges from ImprimeImageContourPolygone, and jobs
 * run through ImpressionProtegee or Imprimer_Click. Checks read recorded operations, pixels
 * rendered after useImages, or text colours read back from PDF files. Page3D's bindPage installs
 * the page hook that the print job calls, so a whole job draws this page on whatever printer the
 * job hands it.
 */
#include <gtest/gtest.h>

#include "print3d_fixture.h"
#include "printing/pdf_ink.h"
#include "printing/pdf_pages.h"
#include "printing/print_job.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

using namespace pelkor;
using namespace pelkor::test;

namespace {

class Page3D : public Print3DFixture {
protected:
    // The print job draws this page through its hook, as the main window binds it.
    void bindPage()
    {
        // Builds a fresh PrintContext on the printer the job passes, with board and p, so the page
        // lands on the job's printer and not only on the fixture's.
        p.hooks.ImprimeImage3D = [this](Printer& pr, double F, double OX, double OY) {
            PrintContext pc{pr, board, p, {}, {}};
            ImprimeImage3D(pc, F, OX, OY);
        };
    }
};

constexpr VbColor kVertCarte0 = 0xC800;  // RGB(0, 200, 0)

// The board's edge sides are drawn as lines in the varnish colour; this tells them apart from
// other lines.
bool EstLigneVernis(const DrawOp& op, VbColor vernis)
{
    return op.kind == DrawOp::Kind::Line && op.color == vernis;
}

// With no edge, the extents in viewLinks frame the board: the first grey box starts 50 left of
// XMin, a single box of kVertCarte0 starts at YMin, and exactly two varnish lines draw the top and
// right sides.
TEST_F(Page3D, ABoardWithoutEdgesPrintsItsExtentsWithTwoEdgeLinesAndEndsTheJob)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 3, 0});
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{300, 200, 3, 0});
    imprimePage();
    EXPECT_TRUE(recorder->ended());
    const ViewLinks& e = p.viewLinks;
    const auto grises = boites(0x808080);
    ASSERT_FALSE(grises.empty());
    EXPECT_DOUBLE_EQ(grises[0].x1, e.XMin - 50);
    const auto vert = boites(kVertCarte0);
    ASSERT_EQ(vert.size(), 1u);
    EXPECT_DOUBLE_EQ(vert[0].y1, e.YMin);
    const VbColor vernis = VbColor(p.colours.CouleurVernis);
    std::vector<DrawOp> lignes;
    for (const DrawOp& op : ops(DrawOp::Kind::Line))
        if (EstLigneVernis(op, vernis))
            lignes.push_back(op);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_DOUBLE_EQ(lignes[0].y2, e.YMin);   // the top side
    EXPECT_DOUBLE_EQ(lignes[1].x1, e.XMax);   // the right side
    EXPECT_DOUBLE_EQ(lignes[1].y2, e.YMax);
}

TEST_F(Page3D, AnEmptyBoardStillEndsTheJob)
{
    imprimePage();
    EXPECT_TRUE(recorder->ended());
}

TEST_F(Page3D, AnEdgeRectangleReplacesTheExtentsBoardAndOneStoredUpsideDownPrintsOnlyItsLines)
{
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 400, 100, 39, RectBoardEdge});
    imprimePage();
    // 100 rows from (0, 0), shade step 2 capped at 180: the last row is 200 - 180 / 2.
    EXPECT_EQ(boites(kVertCarte0).size(), 1u);
    EXPECT_EQ(boites(rgbRound(0, 110, 0)).size(), 10u);  // v = 180 from row 90 on

    board = Board{};
    // The same rectangle stored with y1 above y2 gives no shaded rows at all, yet still prints its
    // two varnish edge lines.
    add(board.TabRect, board.NbRect, Rectangle{0, 100, 400, 0, 39, RectBoardEdge});
    useRecorder();
    imprimePage();
    EXPECT_TRUE(boites(kVertCarte0).empty());
    const VbColor vernis = VbColor(p.colours.CouleurVernis);
    const auto lignes = ops(DrawOp::Kind::Line);
    ASSERT_EQ(std::count_if(lignes.begin(), lignes.end(), [&](const DrawOp& op) { return EstLigneVernis(op, vernis); }), 2);
}

TEST_F(Page3D, PadsOfFacesTwoAndThreePrintWithTheirSide)
{
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{100, 100, 5, 2});
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{200, 100, 5, 3});
    add(board.TabPistes, board.NbPistes, Track{100, 150, 200, 150, 4, 2});
    useImages({1400, 800});
    imprimePage(1, 20);
    const ViewLinks& e = p.viewLinks;
    // Maps a board point to a pixel as 6 × (20 + u − XMin); 20 pixels right of a pad centre is
    // about 3.3 points, inside the pad's radius of 5.
    auto px = [&](double u) { return int(6 * (20 + u - e.XMin)); };
    auto py = [&](double v) { return int(6 * (20 + v - e.YMin)); };
    EXPECT_EQ(pixel(px(100) + 20, py(100)), VbColor(0xA000));
    EXPECT_EQ(pixel(px(200) + 20, py(100)), VbColor(0x6000));
    EXPECT_EQ(pixel(px(100), py(100)), VbColor(0xFFFF));  // hole mark
    EXPECT_EQ(pixel(px(150), py(150)), VbColor(0x6000));  // a track off face 0
}

TEST_F(Page3D, TheGroundPlaneLiesBetweenTheBoardAndTheFirstTrack)
{
    add(board.TabRect, board.NbRect, Rectangle{0, 0, 400, 100, 39, RectBoardEdge});
    add(board.TabPistes, board.NbPistes, Track{100, 50, 200, 50, 4, 0});
    p.view.VueCochee = VueAffichage::FaceCuivrePlandeMasse;
    imprimePage();
    // Draw order is checked by the index of each kind's first operation; bord must be found, and
    // then the ground plane must come after it and before the first copper track.
    const long bord = premier([](const DrawOp& op) { return op.kind == DrawOp::Kind::FilledBox && op.color == 0xC800; });
    const long plan = premier([](const DrawOp& op) { return op.kind == DrawOp::Kind::FilledBox && op.color == rgbRound(0, 150, 0); });
    const long piste = premier([](const DrawOp& op) { return op.kind == DrawOp::Kind::Line && op.color == 0xA000; });
    ASSERT_GE(bord, 0);
    EXPECT_LT(bord, plan);
    EXPECT_LT(plan, piste);
}

TEST_F(Page3D, GroundPlaneShadesItsRowsAndKnocksOutPadsAndTracksOfItsFace)
{
    PrintContext pc = placementNeutre();
    // Cleared so only the four extents set next count: a plane 10 wide and 1000 high.
    p.viewLinks = {};
    p.viewLinks.XMin = 0, p.viewLinks.YMin = 0, p.viewLinks.XMax = 10, p.viewLinks.YMax = 1000;
    add(board.TabPastRondes, board.NbPastRondes, RoundPad{5, 5, 3, 1});
    add(board.TabPistes, board.NbPistes, Track{0, 500, 10, 500, 2, 0});
    add(board.TabPistes, board.NbPistes, Track{0, 600, 10, 600, 2, 1});
    ImprimeImagePMasse(pc, 0);
    const auto rangees = boites();
    ASSERT_GE(rangees.size(), 1000u);
    // The row shade darkens down the plane and has reached its floor of 90 by row 800, holding it
    // to the last row, 999.
    EXPECT_EQ(rangees[400].color, rgbRound(0, 120, 0));
    EXPECT_EQ(rangees[800].color, rgbRound(0, 90, 0));
    EXPECT_EQ(rangees[999].color, rgbRound(0, 90, 0));
    const auto cercles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(cercles.size(), 1u);
    // The round pad is cut out although its face number is 1, while of the two tracks only the
    // face-0 one is cut.
    EXPECT_DOUBLE_EQ(cercles[0].r, 5);  // radius 3 + clearance 2
    const auto lignes = ops(DrawOp::Kind::Line);
    ASSERT_EQ(lignes.size(), 2u);  // clearance and copper of the face-0 track only
    // The clearance line is the track width 2 plus 2 on each side, 6, times 6 pixels: 36; the
    // copper is 2 × 6 = 12.
    EXPECT_EQ(lignes[0].state.drawWidth, 6 * 6);
    EXPECT_EQ(lignes[1].color, VbColor(0xA000));
    EXPECT_EQ(lignes[1].state.drawWidth, 2 * 6);
}

TEST_F(Page3D, AGroundPlaneOfNoHeightKeepsItsKnockOuts)
{
    PrintContext pc = placementNeutre();
    p.viewLinks.XMin = 0, p.viewLinks.YMin = 10, p.viewLinks.XMax = 10, p.viewLinks.YMax = 10;
    add(board.TabPastCarrees, board.NbPastCarrees, SquarePad{5, 5, 3, 0});
    ImprimeImagePMasse(pc, 1);
    const auto b = boites();
    ASSERT_EQ(b.size(), 1u);
    // Zero height prints no rows, so the only box is the square pad's cut-out, starting at x 5 −
    // (3 + 2) = 0.
    EXPECT_DOUBLE_EQ(b[0].x1, 0);  // half side 3 + 2
}

TEST_F(Page3D, APolygonShadesInsideOutlinesInTheMaskColourAndLeavesItsNotchGrey)
{
    // 50 board points tall at 6 pixels a point: 300 pixels.
    Polygon l{};
    // The outline starts at points[1]: the six vertices from (10, 10) to (10, 60) make an L 50
    // points wide and tall, and points[0] stays out of it.
    const PolyPoint pts[] = {{0, 0}, {10, 10}, {60, 10}, {60, 30}, {30, 30}, {30, 60}, {10, 60}};
    for (size_t k = 0; k < std::size(pts); ++k)
        l.points[k] = pts[k];
    l.count = int16_t(std::size(pts));
    add(board.TabPolygones, board.NbPolygones, l);
    p.colours.CouleurVernis = 0x123456;
    useImages({600, 600});
    PrintContext pc = placementNeutre();
    p.print.ContourTrouve = 0;
    ImprimeImageContourPolygone(pc, 6, 0, 0);
    printer->endDoc();
    EXPECT_EQ(p.print.ContourTrouve, 1);
    // Pixel 210 lies 150 rows below the top edge at 60, half of the 300-pixel height, where the
    // gradient reads green 180.
    EXPECT_EQ(pixel(100, 60 + 150), rgbRound(0, 180, 0));
    EXPECT_EQ(pixel(300, 300), VbColor(0x808080));  // the notch of the L
    EXPECT_EQ(pixel(60, 200), VbColor(0x123456));   // its left side
}

TEST_F(Page3D, PolygonsWithoutPointsOrHeightPrintNoGradientButSetTheFlag)
{
    Polygon vide{};
    // A count of 1 holds no vertices, and plat's two vertices share y 10, so it has no height:
    // neither gives a Blit, one Polygon is drawn, and the flag is still set.
    vide.count = 1;
    Polygon plat{};
    plat.points[1] = {0, 10};
    plat.points[2] = {50, 10};
    plat.count = 3;
    add(board.TabPolygones, board.NbPolygones, vide);
    add(board.TabPolygones, board.NbPolygones, plat);
    PrintContext pc = placementNeutre();
    p.print.ContourTrouve = 0;
    ImprimeImageContourPolygone(pc, 6, 0, 0);
    EXPECT_EQ(p.print.ContourTrouve, 1);
    EXPECT_EQ(ops(DrawOp::Kind::Polygon).size(), 1u);
    EXPECT_TRUE(ops(DrawOp::Kind::Blit).empty());
}

TEST_F(Page3D, AFailingPrinterAbandonsTheJob)
{
    add(board.TabPistes, board.NbPistes, Track{100, 50, 200, 50, 4, 0});
    useRecorder();
    prepare(kModeImage3D);
    p.hooks.ImprimeImage3D = [this](Printer& pr, double F, double OX, double OY) {
        PrintContext pc{pr, board, p, {}, {}};
        ImprimeImage3D(pc, F, OX, OY);
    };
    // The third draw fails; the guarded print returns false, the job is aborted and not ended, and
    // exactly one message is raised.
    recorder->failOnDraw(3);
    PrintContext pc = context();
    EXPECT_FALSE(ImpressionProtegee(pc, [&] { ImprimeCircuit(pc); }));
    EXPECT_TRUE(recorder->aborted());
    EXPECT_FALSE(recorder->ended());
    ASSERT_EQ(messages.size(), 1u);
}

TEST_F(Page3D, AComponentListAfterThePageIsBlackAndAfterAColourLayerKeepsThatColour)
{
    add(board.TabPistes, board.NbPistes, Track{0, 0, 100, 0, 2, 0});
    for (const char* text : {"R1", "10k"}) {
        BoardText t;
        t.text = text;
        t.font = "Arial";
        t.size = 6;
        add(board.TabTextes, board.NbTextes, t);
    }
    bindPage();
    auto out = QtPrinterOutput::pdfFile(QString(), kDpi);
    // Kept before out is moved into Printer, so each print can set its own file name on the PDF
    // printer.
    QtPrinterOutput* pdf = out.get();
    printer = std::make_unique<Printer>(std::move(out));
    QTemporaryDir dir;

    // One printer for the whole run, as the dialog keeps it: each row's
    // board prints, then a list that must show all its texts in `ink`.
    struct Print {
        int mode;
        bool couleur;
    };
    struct Row {
        std::vector<Print> prints;
        VbColor ink;
        const char* after;
    };
    const VbColor cuivre = VbColor(p.colours.CouleurCuivre);
    // The printer lives across all rows, so each row starts in the state the previous row left it
    // in; a list keeps the copper colour only when a colour copper face was the last print before
    // it.
    const Row rows[] = {
        {{{20, false}}, kBlack, "the page, whose texts are white"},
        {{}, kBlack, "a list after the page"},
        {{{1, true}}, cuivre, "a copper face in colour"},
        {{{1, true}, {20, false}}, kBlack, "a copper face in colour, then the page"},
        {{{20, false}, {1, true}}, cuivre, "the page, then a copper face in colour"},
        {{{20, false}, {1, false}}, kBlack, "the page, then a copper face in black"},
    };
    PrintCommandLinks links;
    links.imprimante = [this] { return printer.get(); };
    int files = 0;
    auto imprime = [&](int mode, bool couleur, bool liste) {
        const QString path = dir.filePath(QStringLiteral("print%1.pdf").arg(++files));
        pdf->printer().setOutputFileName(path);
        // Imprimer_Click calls this, which applies the mode, colour and list choices for this one
        // print.
        links.montreDialogue = [&] {
            prepare(mode);
            p.print.Couleur = couleur;
            p.print.ListeComposants = liste;
        };
        EXPECT_TRUE(Imprimer_Click(board, p, links));
        return path;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("a list after ") + row.after);
        for (const Print& print : row.prints)
            imprime(print.mode, print.couleur, false);
        // Only the list's file is read back, and it must hold exactly one page.
        const std::vector<PdfPageInk> pages = ReadPdfInk(imprime(1, false, true));
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<VbColor>& colours = pages[0].textColours;
        ASSERT_FALSE(colours.empty());
        EXPECT_EQ(colours.front(), row.ink) << "the heading";
        // Every text colour on the list page, the heading first, must be the row's ink.
        EXPECT_EQ(std::count(colours.begin(), colours.end(), row.ink), std::ssize(colours));
    }
}

TEST_F(Page3D, APageWhoseEndFailsStillLeavesThePrinterInBlackForTheList)
{
    BoardText t;
    t.text = "R1";
    add(board.TabTextes, board.NbTextes, t);
    bindPage();
    useRecorder();
    prepare(kModeImage3D);
    // The end of the job fails, so the guarded print returns false, yet the fore colour must be
    // back to black for a later component list.
    recorder->failOnEnd("Queue refused the job");
    PrintContext pc = context();
    EXPECT_FALSE(ImpressionProtegee(pc, [&] { ImprimeCircuit(pc); }));
    EXPECT_EQ(printer->foreColor(), kBlack);
}

TEST_F(Page3D, APageWithAPolygonEdgePrintsIntoAPdfFile)
{
    Polygon carre{};
    carre.points[1] = {0, 0};
    carre.points[2] = {100, 0};
    carre.points[3] = {100, 80};
    carre.count = 4;
    add(board.TabPolygones, board.NbPolygones, carre);
    add(board.TabComp, board.NbComp, TwoLeadPart{20, 40, 30, OrientRight, 3, 5, 0});
    QTemporaryDir dir;
    const QString path = dir.filePath("image3d.pdf");
    printer = std::make_unique<Printer>(QtPrinterOutput::pdfFile(path, 600));
    imprimePage(1, 20);
    // After the page the document is no longer started and the file holds data.
    EXPECT_FALSE(printer->documentStarted());
    EXPECT_GT(QFile(path).size(), 0);
}

TEST_F(Page3D, AnLShapedEdgeInAPdfHasExactlyTheColoursOfThePrintedPage)
{
    // Skipped when the PDF reader is missing, since the comparison needs the file rendered back to
    // pixels.
    if (PdfReaderMissing())
        GTEST_SKIP() << "pdftocairo (poppler-utils) is not installed";
    Polygon l{};
    const PolyPoint pts[] = {{0, 0}, {0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
    for (size_t k = 0; k < std::size(pts); ++k)
        l.points[k] = pts[k];
    l.count = int16_t(std::size(pts));
    add(board.TabPolygones, board.NbPolygones, l);
    QTemporaryDir dir;
    const QString path = dir.filePath("image3d.pdf");
    auto pdf = QtPrinterOutput::pdfFile(path, kDpi);
    // A 100 mm square page; its layout is kept so the PDF reading and the drawn image use the same
    // printable area.
    pdf->printer().setPageSize(QPageSize(QSizeF(100, 100), QPageSize::Millimeter));
    const QPageLayout layout = pdf->printer().pageLayout();
    printer = std::make_unique<Printer>(std::move(pdf));
    imprimePage(1, 60);
    // The same page is printed a second time into images of the printable area's pixel size, so
    // the two renderings can be compared pixel for pixel.
    useImages(layout.paintRectPixels(kDpi).size());
    imprimePage(1, 60);

    const QImage read = PdfPrintableArea(path, layout, kDpi);
    const QImage& drawn = images->pages().at(0);
    ASSERT_EQ(read.size(), drawn.size());
    // The polygon's corner (0, 0) lies 80 board points, 480 pixels, from the page corner.
    EXPECT_EQ(fromPixel(read.pixel(480, 700)), VbColor(p.colours.CouleurVernis));
    EXPECT_EQ(DifferentPixels(read, drawn, read.rect()), 0);
    EXPECT_EQ(ColourSet(read, read.rect()), ColourSet(drawn, drawn.rect()));
}

}  // namespace
