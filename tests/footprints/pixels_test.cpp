// Footprints rendered on a real picture: a few pixels per kind, and the
// ghost rule (drawing the same footprint twice in not-XOR mode gives the
// picture back).
#include "footprints/footprints.h"
#include "footprint_test_support.h"
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelkor {
namespace {

using namespace test;

constexpr VbColor kRed = 0x0000FF;
constexpr VbColor kBlue = 0xFF0000;

// A 400 x 300 picture at Zoom 1 with the board origin at pixel (200, 150).
class FootprintPixels : public ::testing::Test {
protected:
    FootprintPixels() : image1(400, 300)
    {
        image1.setZoomScale(1, -200, -150);
        p = StartupProgram();
    }
    VbColor at(double x, double y) const { return image1.point(x, y); }
    bool blank() const
    {
        Picture white(400, 300);
        return image1.presented() == white.presented();
    }
    // Counts the pixels of a board rectangle that are not white.
    int inked(double x1, double y1, double x2, double y2) const
    {
        int n = 0;
        for (double y = y1; y <= y2; ++y)
            for (double x = x1; x <= x2; ++x)
                n += at(x, y) != kWhite;
        return n;
    }

    Picture image1;
    Program p;
};

TEST_F(FootprintPixels, DilCopperHolesOutlineAndNumbers)
{
    image1.setDrawMode(DrawModes::MaskPen);
    TracePastillesDIL(image1, 39, 8, -20, 20, kRed, 3, 3, 30, 0);
    image1.setDrawMode(DrawModes::CopyPen);
    TraceTrousDIL(image1, 39, 8, -20, 20, 30, 0);
    image1.setForeColor(kBlack);
    TraceNumerosDIL(image1, p, 39, 8, -20, 20, 30, 1, 0);
    TraceBoitierDIL(image1, 39, 8, -20, 20, kBlack, 30, 0);

    EXPECT_EQ(at(-21, 20), kWhite);    // the drill hole of pin 1 (its stub starts at the centre)
    EXPECT_EQ(at(-18, 20), kRed);      // its pad around it
    EXPECT_EQ(at(11, -10), kWhite);    // the hole of pin 5
    EXPECT_EQ(at(12, -12), kRed);
    EXPECT_EQ(at(0, 15), kBlack);      // the body's lower edge
    EXPECT_EQ(at(-20, 16), kBlack);    // a leg stub
    EXPECT_GT(inked(-22, 9, -16, 15), 0); // the number 1 above its pad
}

TEST_F(FootprintPixels, DilFacesMaskTogether)
{
    image1.setDrawMode(DrawModes::MaskPen);
    TracePastillesDIL(image1, 39, 2, 0, 0, kRed, 3, 3, 30, 0);
    TracePastillesDIL(image1, 39, 2, 0, 0, kBlue, 3, 3, 30, 0);
    EXPECT_EQ(at(0, 0), kBlack & 0x0000FF & 0xFF0000); // red AND blue
}

TEST_F(FootprintPixels, PlccGhostShowsEveryPadAndErasesItself)
{
    image1.setDrawMode(DrawModes::NotXorPen);
    image1.setFillStyle(kFillTransparent);
    TracePLCCPastilles(image1, 39, 44, -30, -30, kRed, 3);
    // Every pad appears, the shared inner corners too.
    for (auto [x, y] : {std::pair{-30, -30}, std::pair{20, -30}, std::pair{-30, 20}, std::pair{20, 20}})
        EXPECT_NE(at(x + 3, y), kWhite) << x << ", " << y;
    TracePLCCPastilles(image1, 39, 44, -30, -30, kRed, 3);
    EXPECT_TRUE(blank());
}

TEST_F(FootprintPixels, PlccPadsHolesAndOutline)
{
    image1.setFillStyle(kFillSolid);
    TracePLCCPastilles(image1, 39, 44, -30, -30, kRed, 3);
    TracePLCCTrous(image1, 39, 44, -30, -30);
    TracePLCCContour(image1, 39, 44, -30, -30, kBlack);
    EXPECT_EQ(at(-30, 0), kWhite);       // pin 1's hole
    EXPECT_EQ(at(-28, 0), kRed);
    EXPECT_EQ(at(0, 35), kBlack);        // the outline's bottom side
    EXPECT_EQ(at(-45, 35), kWhite);      // the cut corner
    EXPECT_EQ(at(-43, 32), kBlack);      // on the cut
}

TEST_F(FootprintPixels, SilBodyPaintedOutInWhite)
{
    image1.setFillStyle(kFillTransparent);
    SILComp(image1, 39, 4, 0, 0, kBlack);
    EXPECT_EQ(at(0, 5), kBlack);
    EXPECT_EQ(at(35, 0), kBlack);
    SILComp(image1, 39, 4, 0, 0, kWhite); // the delete path
    EXPECT_TRUE(blank());
}

TEST_F(FootprintPixels, DiscretePartsPadsHolesAndOutlines)
{
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kRed);
    TracePastTrans(image1, 39, 0, 0, kRed, 0, 2);
    TraceTrousTrans(image1, 39, 0, 0, 2);
    TraceTrans(image1, 39, 0, 0, kBlack, 2);
    EXPECT_EQ(at(5, 0), kWhite);  // hole of the front pad
    EXPECT_EQ(at(7, 0), kRed);
    EXPECT_EQ(at(10, 0), kBlack); // the arc runs through angle 0
    EXPECT_EQ(at(-10, 0), kWhite); // the gap on the left, closed by the flat face
    EXPECT_EQ(at(-7, 0), kBlack);
    EXPECT_EQ(image1.fillStyle(), kFillTransparent);

    // A push button leaves its gap on the right.
    TraceTrans(image1, 39, -100, 80, kBlack, 25);
    EXPECT_EQ(at(-120, 80), kBlack);
    EXPECT_EQ(at(-80, 80), kWhite);
    EXPECT_EQ(at(-82, 80), kBlack);
}

TEST_F(FootprintPixels, EveryOutlineDrawnTwiceInNotXorLeavesNoTrace)
{
    image1.setDrawMode(DrawModes::NotXorPen);
    for (int kind = 0; kind <= 31; ++kind) {
        for (int R : {37, 38, 39, 40, 0}) {
            TraceTrans(image1, R, 0, 0, kBlack, kind);
            TraceTrans(image1, R, 0, 0, kBlack, kind);
            ASSERT_TRUE(blank()) << "kind " << kind << " R " << R;
        }
    }
}

TEST_F(FootprintPixels, PinLettersAreWritten)
{
    image1.setForeColor(kBlack);
    TraceTransBroches(image1, p, 38, 0, 0, 4); // TO220: C, E, B in one row at y - 10, angle 0
    EXPECT_GT(inked(1, -10, 7, -4), 0);
    EXPECT_GT(inked(11, -10, 17, -4), 0);
    EXPECT_EQ(inked(-30, 10, 30, 40), 0);
}

TEST_F(FootprintPixels, TwoLeadBodies)
{
    TraceCorpsAxial(image1, 39, 40, 5, 0, 5, -100, 0, kBlack);
    EXPECT_EQ(at(-97, 0), kBlack);  // first lead
    EXPECT_EQ(at(-80, -5), kBlack); // the box
    EXPECT_EQ(at(-80, 0), kWhite);  // transparent inside
    TraceCorpsCondensateur(image1, 39, 20, 7, 50, 0, kBlack);
    EXPECT_EQ(at(43, 0), kBlack);   // the left half circle
    EXPECT_EQ(at(77, 0), kBlack);   // the right one
    EXPECT_EQ(at(60, 7), kBlack);
    EXPECT_EQ(at(60, 0), kWhite);
}

TEST_F(FootprintPixels, SubDAndHeatSink)
{
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kBlue);
    TraceSubDPastilles(image1, 39, 9, -150, -100, kBlue, 4);
    image1.setFillColor(kWhite);
    TraceSubDTrous(image1, 39, 9, -150, -100);
    TraceSubDContour(image1, 39, 9, -150, -100, kBlack);
    EXPECT_EQ(at(-150, -100), kWhite);
    EXPECT_EQ(at(-147, -100), kBlue);
    EXPECT_EQ(at(-175, -100), kBlack); // the wide box's left side
    EXPECT_EQ(at(-170, -92), kBlack);  // a fixing hole

    TraceRadiateurDebout(image1, 50, 50, 110, 150, 39, kBlack);
    EXPECT_EQ(at(56, 100), kBlack);    // the base plate's inner side
    EXPECT_EQ(at(80, 53), kBlack);     // the first low fin
    EXPECT_EQ(at(80, 56), kWhite);
}

} // namespace
} // namespace pelkor
