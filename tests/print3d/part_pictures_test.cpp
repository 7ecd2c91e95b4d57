/*
 * Tests that printed part pictures (DIL and SIL ICs, D-sub connectors, fuses and discrete parts)
 * repeat the figures the screen routines draw for the same board. Each print goes through
 * placementNeutre onto the recorder; ecran runs the matching Trace routine on a RecordingSurface
 * at the print scale, and jumeaux compares the two figure lists. Other tests check the placement a
 * picture leaves behind, kinds and orientations that print nothing, and how SIL chord counts grow
 * with the print scale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/display_list.h"
#include "print3d/part_pictures.h"
#include "print3d_fixture.h"
#include "view3d/view3d.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

class PartPictures : public Print3DFixture {
protected:
    // An IC at (100, 200) with row spacing 30; function, smd and face default to 0.
    IcPart ci(int16_t pins, int16_t R, int16_t function = 0, int16_t smd = 0, int16_t face = 0)
    {
        IcPart d;
        d.x = 100, d.y = 200, d.pins = pins, d.orientation = R, d.rowSpacing = 30;
        d.function = function, d.smd = smd, d.face = face;
        return d;
    }

    // The screen picture's figures for the same board, on a recorder in
    // board points.
    std::vector<DrawOp> ecran(const std::function<void(DrawingSurface&, Program&)>& trace)
    {
        // A copy of p, so setting its zoom to the print scale leaves the fixture's own view
        // untouched.
        Program q = p;
        q.view.Zoom = p.print.EchelleImpression;
        RecordingSurface rec(4000, 4000);
        rec.setScale(-1000, -1000, 4000, 4000);
        trace(rec, q);
        return Figures(rec.ops());
    }
    std::vector<DrawOp> page() const
    {
        // Empty when nothing reached a page, so a picture that prints nothing compares as empty.
        return recorder->pages().empty() ? std::vector<DrawOp>{} : Figures(recorder->pages()[0]);
    }

    // The printed picture repeats the screen picture figure for figure.
    void jumeaux(const std::vector<DrawOp>& imprime, const std::vector<DrawOp>& vu)
    {
        // An empty screen picture would let the comparison pass with nothing in it, so it must
        // hold figures.
        ASSERT_FALSE(vu.empty());
        ExpectSameOps(imprime, vu, false);
    }
};

// Through-hole DIL ICs, the copper-side silhouettes of SMD ICs and PLCCs
// print the shapes of the screen.
TEST_F(PartPictures, IcsPrintTheScreenPictures)
{
    struct Cas {
        IcPart d;
        int Fa;
    } cas[] = {
        {ci(14, OrientLeft), 0},        {ci(15, OrientUp), 1},
        {ci(8, OrientLeft, 0, -1, 0), 0}, {ci(44, OrientDown), 0},
        {ci(84, OrientLeft), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.d.pins);
        board = Board{};
        useRecorder();
        add(board.TabDip, board.NbDip, c.d);
        PrintContext pc = placementNeutre();
        ImprimeImageDIL(pc, c.Fa);
        jumeaux(page(), ecran([&](DrawingSurface& s, Program& q) { TraceImageDIL(s, board, q, c.Fa); }));
    }
}

TEST_F(PartPictures, PicturesLieInThePlacementTheyAreGiven)
{
    add(board.TabDip, board.NbDip, ci(14, OrientRight));
    PrintContext pc = placementNeutre();
    const double avant = printer->scaleMap().fx;
    ImprimeImageDIL(pc, 0);
    const auto b = boites();
    ASSERT_FALSE(b.empty());
    // The picture's map uses F() × kDpi / 1440, and the printer's map is back to its earlier fx
    // once the picture ends.
    EXPECT_DOUBLE_EQ(b[0].map.fx, F() * kDpi / 1440.0);
    // The placement ends with the picture.
    EXPECT_EQ(printer->scaleMap().fx, avant);
}

TEST_F(PartPictures, KindsWithoutAPictureAndBadOrientationsPrintNothingUnexpected)
{
    // These discrete kinds print nothing, and a D-sub given orientation 41 prints nothing either.
    for (int16_t K : {0, 16, 19, 24, 31}) {
        board = Board{};
        useRecorder();
        add(board.TabTrans, board.NbTrans, DiscretePart{100, 200, K, 0, OrientUp});
        PrintContext pc = placementNeutre();
        ImprimeImageTrans(pc, F(), 0, 0);
        EXPECT_TRUE(page().empty()) << K;
    }
    useRecorder();
    PrintContext pc = placementNeutre();
    ImprimeImageSubD(pc, 41, 9, 0, 0, F(), 0, 0);
    EXPECT_TRUE(page().empty());
}

TEST_F(PartPictures, ANinePinDSubHasItsInsulatorAndFixingHoles)
{
    PrintContext pc = placementNeutre();
    // ImprimeImageSubD takes its place as arguments, so it can print before the board holds the
    // connector that TraceImageSubD reads.
    ImprimeImageSubD(pc, OrientRight, 9, 100, 100, F(), 0, 0);
    add(board.TabSubD, board.NbSubD, SubDConnector{100, 100, 9, 0, OrientRight, 0});
    jumeaux(page(), ecran([&](DrawingSurface& s, Program& q) { TraceImageSubD(s, board, q); }));
    double xmin = 1e9, xmax = -1e9;
    for (const DrawOp& op : boites()) {
        xmin = std::min({xmin, op.x1, op.x2});
        xmax = std::max({xmax, op.x1, op.x2});
    }
    EXPECT_DOUBLE_EQ(xmin, 100 - 25);
    EXPECT_DOUBLE_EQ(xmax, 100 + 69.5);
    std::vector<std::pair<double, double>> trous;
    for (const DrawOp& op : ops(DrawOp::Kind::Circle))
        if (op.r == 3)
            trous.push_back({op.x1, op.y1});
    // Each fixing hole sits 5 in from the extreme: 75 + 5 = 80 and 169.5 − 5 = 164.5, both at y
    // 105.
    EXPECT_EQ(trous, (std::vector<std::pair<double, double>>{{80, 105}, {164.5, 105}}));
}

TEST_F(PartPictures, FuseAndScrewHeadPrintTheScreenPictures)
{
    struct Cas {
        std::function<void(PrintContext&)> imprime;
        std::function<void(DrawingSurface&, Program&)> trace;
    } cas[] = {
        {[&](PrintContext& pc) { ImprimeImageFusible(pc, 0, 0, 80, 20, F(), 0, 0); },
         [](DrawingSurface& s, Program& q) { TraceImageFusible(s, q, 0, 0, 80, 20); }},
        {[&](PrintContext& pc) { ImprimeImageFusible(pc, 0, 0, 20, 80, F(), 0, 0); },
         [](DrawingSurface& s, Program& q) { TraceImageFusible(s, q, 0, 0, 20, 80); }},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        useRecorder();
        PrintContext pc = placementNeutre();
        cas[i].imprime(pc);
        jumeaux(page(), ecran(cas[i].trace));
    }
}

}  // namespace

namespace {

TEST_F(PartPictures, SilChordsFollowThePrintScale)
{
    struct Cas {
        double echelle;
        size_t cordes;
    } cas[] = {{0.5, 79}, {1, 158}, {2, 315}, {4, 629}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.echelle);
        board = Board{};
        useRecorder();
        add(board.TabDip, board.NbDip, ci(8, OrientRight, 2));
        PrintContext pc = placementNeutre(c.echelle);
        const double zoom = p.view.Zoom;
        ImprimeImageSIL(pc, 0);
        const auto b = boites();
        ASSERT_EQ(b.size(), c.cordes);
        if (c.echelle == 0.5)  // the shade overshoots its cap: channels stop at 0
            EXPECT_EQ(b.back().color, rgbRound(156, 58, 0));
        EXPECT_EQ(p.view.Zoom, zoom);  // the view keeps its own zoom
    }
}

}  // namespace
