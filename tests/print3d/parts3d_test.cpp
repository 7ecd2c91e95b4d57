/*
 * Checks the pseudo-3D printing of two-lead board parts: band colours from the print table, the
 * rectangle searched for a value text, resistor and inductor bands read from that text, shaded
 * axial bodies, electrolytic discs, surface-mounted strips, and radial capacitors and crystals.
 * Each check adds parts to the fixture's board and prints them through a neutral placement. It
 * then reads back the recorded filled boxes and lines in drawing order, so expected indices count
 * figures in the order the printer emits them.
 */
#include <gtest/gtest.h>

#include <string>

#include "print3d/two_lead3d.h"
#include "print3d_fixture.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

class Parts3D : public Print3DFixture {
protected:
    void composants()
    {
        // The neutral placement sets the image scale that F() returns, so it runs first as its own
        // statement.
        PrintContext pc = placementNeutre();
        ImprimeImageComp(pc, F(), 0, 0);
    }
    void radiaux()
    {
        PrintContext pc = placementNeutre();
        ImprimeImageCompR(pc, F(), 0, 0);
    }
    void texte(int32_t x, int32_t y, const std::string& s)
    {
        BoardText t;
        t.x = x, t.y = y, t.text = s, t.size = 8, t.font = "Arial";
        add(board.TabTextes, board.NbTextes, t);
    }
    // Resistor (or inductor) at (100, 100) facing right: leads 5, body to 30, half width 3.
    static TwoLeadPart axial(int16_t taille, int16_t R = OrientRight, int16_t W = 3)
    {
        // Fields in order: anchor x and y, body length, orientation, half width, lead length and
        // the size passed in; the second lead ends at 100 + 30 + 5 = 135.
        return TwoLeadPart{100, 100, 30, R, W, 5, taille};
    }
};

VbColor CouleurBande(int code, double v)
{
    // Scales the band code's channels by the print factors at brightness v and rounds them; code 2
    // at 255 gives (191, 0, 0).
    const auto c = CanauxBande(code, v, FacteursBandes);
    return rgbRound(c[0], c[1], c[2]);
}

TEST_F(Parts3D, ThePrintBandTableGivesItsOwnColours)
{
    EXPECT_EQ(CouleurBande(0, 255), rgbRound(0, 0, 0));
    EXPECT_EQ(CouleurBande(2, 255), rgbRound(191, 0, 0));
    EXPECT_NE(FacteursBandes[1].r, CodeBandeEcran[1].r);
}

TEST_F(Parts3D, TheSearchRectangleRunsFromTheAnchorToTheSecondLeadExclusive)
{
    const TwoLeadPart r = axial(kTailleResistance);
    // Every side is strict: x must lie strictly between 100 and 135 and y within 3 of 100, so the
    // anchor column, x 135 and the rows at ±3 fall outside.
    struct Cas {
        int64_t tx, ty;
        bool dedans;
    } cas[] = {
        {100, 100, false},  // on the anchor's border
        {101, 100, true},  {134, 102, true},  // over the second lead, within W
        {135, 100, false}, {110, 103, false}, {110, 97, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DansRectangleValeur(r, c.tx, c.ty), c.dedans) << c.tx << ", " << c.ty;
    // An orientation outside the known ones matches nothing, even at a point inside the
    // right-facing rectangle.
    EXPECT_FALSE(DansRectangleValeur(axial(kTailleResistance, 41), 110, 100));
}

TEST_F(Parts3D, ResistorBandsComeFromTheLastTextOnTheBody)
{
    add(board.TabComp, board.NbComp, axial(kTailleResistance));
    // Both texts fall inside the rectangle; the bands follow the later one, 47, giving 4, 7 and a
    // 0 multiplier.
    texte(110, 100, "1");
    texte(120, 101, "47");
    composants();
    // First row at v = 255: body, then bands 4, 7, 0 and the fourth band.
    const auto b = boites();
    ASSERT_GE(b.size(), 5u);
    EXPECT_EQ(b[0].color, rgbRound(85, 182, 153));
    EXPECT_EQ(b[1].color, CouleurBande(4, 255));
    EXPECT_EQ(b[2].color, CouleurBande(7, 255));
    EXPECT_EQ(b[3].color, CouleurBande(0, 255));
    // The first band starts 4 points past the body's start, which is the anchor plus the 5-point
    // lead.
    EXPECT_DOUBLE_EQ(b[1].x1, 100 + 5 + 4);
    EXPECT_EQ(b[4].color, grey(255 - 255.0 / 4));
}

TEST_F(Parts3D, BandsResetForEveryPart)
{
    add(board.TabComp, board.NbComp, axial(kTailleSelf));
    add(board.TabComp, board.NbComp, TwoLeadPart{100, 200, 30, OrientRight, 3, 5, kTailleSelf});
    texte(110, 100, "4.7");
    composants();
    const auto b = boites();
    // Six rows of five boxes each per part: the inductor x 0.1 band, then
    // the second part's bands without a text: 0, 0, 0.
    ASSERT_EQ(b.size(), 60u);
    EXPECT_EQ(b[3].color, CouleurBande(11, 255));
    // The second part has no text inside its own rectangle, so its bands read 0 and do not carry
    // over the first part's digits.
    EXPECT_EQ(b[31].color, CouleurBande(0, 255));
    EXPECT_EQ(b[33].color, CouleurBande(0, 255));
}

TEST_F(Parts3D, AxialBodiesShadeAcrossTheirWidth)
{
    add(board.TabComp, board.NbComp, axial(1));
    composants();
    const auto b = boites();
    ASSERT_EQ(b.size(), 12u);  // six rows of body and cathode band
    std::vector<int> v;
    for (size_t i = 0; i < b.size(); i += 2)
        v.push_back(255 - (b[i].color & 0xFF));
    // The body darkens by 42 a row to the middle row, then lightens back.
    EXPECT_EQ(v, (std::vector<int>{255, 213, 171, 129, 171, 213}));
    EXPECT_EQ(b[0].color, rgbRound(0, 0, 0));
    EXPECT_DOUBLE_EQ(b[0].y1, 97);
    const auto fils = ops(DrawOp::Kind::Line);
    ASSERT_EQ(fils.size(), 2u);
    EXPECT_DOUBLE_EQ(fils[1].x2, 135);
}

TEST_F(Parts3D, ABodyOfNoWidthOrAnUnknownSizePrintsItsLeadsOnly)
{
    add(board.TabComp, board.NbComp, axial(kTailleResistance, OrientRight, 0));
    add(board.TabComp, board.NbComp, axial(9));
    add(board.TabComp, board.NbComp, axial(kTailleResistance, 36));
    composants();
    EXPECT_TRUE(boites().empty());
    // None of the three parts prints a body; four lead lines are drawn across them.
    EXPECT_EQ(ops(DrawOp::Kind::Line).size(), 4u);
}

TEST_F(Parts3D, RadialElectrolyticDiscsAndNoLeads)
{
    struct Cas {
        int16_t L;
        double exterieur, interieur;
    } cas[] = {{20, 20, 15}, {12, 10, 7.5}};
    for (const Cas& c : cas) {
        board = Board{};
        useRecorder();
        add(board.TabComp, board.NbComp, TwoLeadPart{100, 100, c.L, OrientDown, 3, 5, 4});
        composants();
        EXPECT_TRUE(ops(DrawOp::Kind::Line).empty());
        const auto b = boites();
        // Two discs of 315 chords each: the outer at indices 0 to 314, the inner from 315.
        ASSERT_EQ(b.size(), 630u);
        // The first chord of each disc lies on its top.
        EXPECT_NEAR(b[0].y1, 100 + c.L / 2.0 - c.exterieur, 1e-6);
        EXPECT_NEAR(b[315].y1, 100 + c.L / 2.0 - c.interieur, 1e-6);
        EXPECT_EQ(b[314].color, grey(0));
        EXPECT_EQ(b[629].color, grey(255 - 157));
    }
}

TEST_F(Parts3D, SurfaceMountedPartsStepOnePointAcrossTheirFullWidth)
{
    add(board.TabComp, board.NbComp, TwoLeadPart{100, 100, 20, OrientRight, 4, 0, 5});
    composants();
    // Four strips of body and two terminals each.
    EXPECT_EQ(boites().size(), 12u);
    // Here the width 4 is spanned whole: four one-point strips starting at y 98.
    EXPECT_DOUBLE_EQ(boites()[0].y1, 98);
}

TEST_F(Parts3D, CapacitorsAreBlueBelowEightAndYellowFromEight)
{
    add(board.TabCompR, board.NbCompR, RadialPart{100, 100, 10, OrientRight, 7, CompRCeramic});
    add(board.TabCompR, board.NbCompR, RadialPart{200, 100, 10, OrientRight, 8, CompRUnknown});
    // Orientation 12 draws no disc, so all 630 boxes come from the first two parts.
    add(board.TabCompR, board.NbCompR, RadialPart{300, 100, 10, 12, 8, CompRCeramic});
    radiaux();
    const auto b = boites();
    ASSERT_EQ(b.size(), 630u);
    EXPECT_EQ(b[0].color, rgbRound(64, 200, 255));
    EXPECT_EQ(b[314].color, rgbRound(32, 136, 223));
    EXPECT_EQ(b[315].color, rgbRound(255, 255, 0));
    EXPECT_EQ(b[629].color, rgbRound(128, 128, 0));
    EXPECT_DOUBLE_EQ(b[0].y2 - b[0].y1, 1);
}

TEST_F(Parts3D, CrystalsFallFromRightToLeftWhenUpright)
{
    add(board.TabCompR, board.NbCompR, RadialPart{100, 100, 10, OrientUp, 6, CompRCrystal});
    radiaux();
    const auto b = boites();
    ASSERT_EQ(b.size(), 630u);
    EXPECT_EQ(b[0].color, grey(100));
    EXPECT_EQ(b[314].color, grey(240));
    EXPECT_EQ(b[315].color, grey(115));
    // Upright crystals use vertical chords, swept from right to left.
    EXPECT_DOUBLE_EQ(b[0].x1, b[0].x2);  // a chord of no thickness
    EXPECT_GT(b[0].x1, b[314].x1);       // the first chord on the right
}

}  // namespace
