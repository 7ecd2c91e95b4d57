// The printed push buttons, SMD cases, D-sub connectors, bridges, fuse
// holders and trimmers: recorded page ops in board points.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "print3d/part_pictures.h"
#include "print3d_fixture.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

// A rectangle with its corners in order, whatever order they were given in.
struct Rect {
    double x1, y1, x2, y2;
    // Defaulted equality compares the four corners exactly, as doubles.
    friend bool operator==(const Rect&, const Rect&) = default;
};
// Lets gtest print a Rect in failure messages.
std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
}
Rect Rectangle(const DrawOp& op)
{
    // Boxes and lines drawn either way round compare equal once passed through here; where
    // direction matters, a Rect is built from the raw corners instead.
    return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2),
            std::max(op.y1, op.y2)};
}

class Smd3D : public Print3DFixture {
protected:
    // A context is ready for every test; tests printing several pictures call nouvellePage between
    // them.
    Smd3D() { pc = std::make_unique<PrintContext>(placementNeutre()); }

    // Every figure of the page, in order.
    std::vector<DrawOp> figures() const
    {
        // Guarded so an untouched recorder gives an empty list.
        return recorder->pages().empty() ? std::vector<DrawOp>{} : Figures(recorder->pages()[0]);
    }
    std::vector<DrawOp> cercles() const { return ops(DrawOp::Kind::Circle); }
    // A fresh page for the next picture.
    void nouvellePage()
    {
        useRecorder();
        // Rebuilt after the recorder is replaced, so the context and its placement are taken from
        // the fresh page.
        pc = std::make_unique<PrintContext>(placementNeutre());
    }

    // Owned here so nouvellePage can replace it.
    std::unique_ptr<PrintContext> pc;
};

// ---- D-sub connectors ----------------------------------------------------------------

TEST_F(Smd3D, ANinePinDSubFacingRightHasItsInsulatorHolesPinsAndShell)
{
    ImprimeImageSubD(*pc, OrientRight, 9, 0, 0, F(), 0, 0);
    const auto noirs = boites(kBlack);
    ASSERT_EQ(noirs.size(), 3u);
    // Three black boxes: the front bar and the two end blocks that hold the mounting holes.
    EXPECT_EQ(Rectangle(noirs[0]), (Rect{-25, 15, 69.5, 30}));  // front bar
    EXPECT_EQ(Rectangle(noirs[1]), (Rect{-25, -10, -10, 30}));
    EXPECT_EQ(Rectangle(noirs[2]), (Rect{54.5, -10, 69.5, 30}));

    // The mounting holes: white outline, solid grey fill, radius 3, centred in the end blocks at x
    // -20 and 64.5.
    const auto trous = cercles();
    ASSERT_EQ(trous.size(), 2u);
    EXPECT_EQ(std::make_pair(trous[0].x1, trous[0].y1), std::make_pair(-20.0, 5.0));
    EXPECT_EQ(std::make_pair(trous[1].x1, trous[1].y1), std::make_pair(64.5, 5.0));
    EXPECT_DOUBLE_EQ(trous[0].r, 3);
    EXPECT_EQ(trous[0].color, kWhite);
    EXPECT_EQ(trous[0].state.fillColor, VbColor(0x808080));
    EXPECT_EQ(trous[0].state.fillStyle, kFillSolid);

    // Pins: grey, each with a white core; first row at 0, 11 ... 44, the
    // second at 5, 16, 27, 38.
    std::vector<double> broches;
    // The grey boxes are the pins; their centres give the five-pin row at an 11-point pitch, then
    // the four-pin row offset by 5.
    for (const DrawOp& op : boites(p.colours.CouleurGris))
        broches.push_back((op.x1 + op.x2) / 2);
    EXPECT_EQ(broches, (std::vector<double>{0, 11, 22, 33, 44, 5, 16, 27, 38}));

    // The shell: 31 rows from y 20, light gold to dark gold.
    const auto b = boites();
    // The shell's rows begin at the first light-gold box.
    const auto premiere = std::find_if(b.begin(), b.end(), [](const DrawOp& op) {
        return op.color == rgbRound(240, 240, 128);
    });
    ASSERT_NE(premiere, b.end());
    EXPECT_EQ(Rectangle(*premiere), (Rect{-6, 20, 49.5, 21}));
    // 31 one-point rows from y 20 to y 50, darkening to (180, 180, 8).
    EXPECT_EQ(Rectangle(premiere[30]), (Rect{-6, 50, 49.5, 51}));
    EXPECT_EQ(premiere[30].color, rgbRound(180, 180, 8));
    EXPECT_EQ(Rectangle(b.back()), (Rect{-25, 33, 69.5, 34}));  // the flange plate last
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 4);
}

TEST_F(Smd3D, ADSubOfAnUnknownOrientationPrintsNothingAndKeepsTheShadeStep)
{
    p.view.PasDegrade = 2.5f;
    pc->printer.setDrawWidth(9);
    // An unknown orientation draws nothing and keeps PasDegrade. The printer still ends up
    // transparent, grey-filled and with a pen of 1, as after a drawn connector.
    ImprimeImageSubD(*pc, 41, 9, 0, 0, F(), 0, 0);
    EXPECT_TRUE(figures().empty());
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 2.5f);
    EXPECT_EQ(pc->printer.fillStyle(), kFillTransparent);
    EXPECT_EQ(pc->printer.fillColor(), VbColor(0x808080));
    EXPECT_EQ(pc->printer.drawWidth(), 1);
}

// ---- SOT23 cases ----------------------------------------------------------------------

TEST_F(Smd3D, ASot23TransistorFacingRightShadesItsRowsFromDarkGreyToBlack)
{
    pc->printer.setFillColor(0x123456);
    // Size 12 is the transistor case; the fill colour set just before is checked at the end to
    // show the picture leaves it as found.
    ImprimeImageTransSOT23(*pc, 100, 200, OrientRight, F(), 12, 0, 0);
    const auto b = boites();
    ASSERT_EQ(b.size(), 15u);
    // Three leads come first, the far one wider, then the body rows.
    EXPECT_EQ(Rectangle(b[0]), (Rect{105, 199, 107, 201}));  // far lead
    EXPECT_EQ(Rectangle(b[1]), (Rect{99, 195, 100, 197}));
    EXPECT_EQ(Rectangle(b[2]), (Rect{99, 203, 100, 205}));
    // The rows fall from 64 by 64 / 12 ≈ 5.33 and are rounded: 64, 58.67→59, 53.33→53, down to
    // 5.33→5.
    const int gris[12] = {64, 59, 53, 48, 43, 37, 32, 27, 21, 16, 11, 5};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Rectangle(b[size_t(3 + k)]), (Rect{100, 194.0 + k, 105, 195.0 + k}));
        EXPECT_EQ(b[size_t(3 + k)].color, grey(gris[k]));
    }
    const auto cadres = ops(DrawOp::Kind::Box);
    ASSERT_EQ(cadres.size(), 3u);
    // A grey outline over the whole 5 by 12 body.
    EXPECT_EQ(Rectangle(cadres[0]), (Rect{100, 194, 105, 206}));
    EXPECT_EQ(cadres[0].color, p.colours.CouleurGris);
    // The black edges as given: the bottom one drawn from right to left.
    const auto coins = [](const DrawOp& op) { return Rect{op.x1, op.y1, op.x2, op.y2}; };
    // The dark right and bottom edges are drawn as boxes of no width.
    EXPECT_EQ(coins(cadres[1]), (Rect{105, 194, 105, 206}));
    EXPECT_EQ(coins(cadres[2]), (Rect{105, 206, 100, 206}));
    EXPECT_EQ(cadres[2].color, kBlack);
    EXPECT_TRUE(cercles().empty());
    EXPECT_EQ(pc->printer.fillColor(), VbColor(0x123456));
    // The shade step is left at 64 / 12.
    EXPECT_FLOAT_EQ(p.view.PasDegrade, float(64.0 / 12));
}

TEST_F(Smd3D, ASot23LedHasAFlatBodyAndARedLensTurningPaleAtItsFourteenthCircle)
{
    // Size 14 gives flat olive columns in place of shaded rows, plus a lens.
    ImprimeImageTransSOT23(*pc, 100, 200, OrientUp, F(), 14, 0, 0);
    const auto b = boites();
    ASSERT_EQ(b.size(), 15u);
    for (size_t k = 3; k < 15; ++k)
        EXPECT_EQ(b[k].color, rgbRound(127, 127, 0)) << k;
    EXPECT_EQ(Rectangle(b[3]), (Rect{94, 195, 95, 200}));  // columns from the left

    const auto c = cercles();
    // The lens is 19 circles shrinking by 0.1 from radius 2 to 0.2, centred at (100, 197.5) facing
    // up.
    ASSERT_EQ(c.size(), 19u);
    EXPECT_DOUBLE_EQ(c[0].x1, 100);
    EXPECT_DOUBLE_EQ(c[0].y1, 197.5);
    EXPECT_DOUBLE_EQ(c[0].r, 2);
    EXPECT_NEAR(c[18].r, 0.2, 1e-9);
    EXPECT_EQ(c[0].color, rgbRound(190, 0, 0));
    EXPECT_EQ(c[12].color, rgbRound(254, 64, 64));
    // From index 13 the red stops brightening and holds (255, 69, 69), and the fill colour matches
    // the outline.
    for (size_t k = 13; k < 19; ++k) {
        EXPECT_EQ(c[k].color, rgbRound(255, 69, 69)) << k;
        EXPECT_EQ(c[k].state.fillColor, c[k].color);
    }
    // That last lens colour remains the printer's fill colour.
    EXPECT_EQ(pc->printer.fillColor(), rgbRound(255, 69, 69));

    nouvellePage();
    ImprimeImageTransSOT23(*pc, 100, 200, OrientLeft, F(), 14, 0, 0);
    for (size_t k = 3; k < 15; ++k)
        EXPECT_EQ(boites()[k].color, rgbRound(150, 120, 0)) << k;
    // Facing left, the columns turn orange-olive and the lens centre moves to x 97.5.
    EXPECT_DOUBLE_EQ(cercles().at(0).x1, 97.5);
}

TEST_F(Smd3D, SmdCasesOfAnUnknownOrientationPrintNothing)
{
    p.view.PasDegrade = 3;
    for (int16_t T : {12, 14})
        ImprimeImageTransSOT23(*pc, 100, 200, 41, F(), T, 0, 0);
    ImprimeImageTransKTE(*pc, 100, 200, 36, F(), 15, 0, 0);
    EXPECT_TRUE(figures().empty());
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 3);
}

// ---- 1206 LED ----------------------------------------------------------------------------

TEST_F(Smd3D, An1206LedUprightShadesItsRowsFromOliveToDarkOlive)
{
    // Facing left, the pads lie above and below and twelve body rows run across, darkening from
    // (150, 120, 0) to (91, 61, 0).
    ImprimeImageLED1206(*pc, 100, 200, OrientLeft, F(), 13, 0, 0);
    const auto b = boites();
    ASSERT_EQ(b.size(), 14u);
    EXPECT_EQ(Rectangle(b[0]), (Rect{99, 193, 101, 194}));
    EXPECT_EQ(Rectangle(b[1]), (Rect{99, 206, 101, 207}));
    EXPECT_EQ(Rectangle(b[2]), (Rect{97, 194, 103, 195}));
    EXPECT_EQ(b[2].color, rgbRound(150, 120, 0));
    EXPECT_EQ(b[7].color, rgbRound(123, 93, 0));
    EXPECT_EQ(Rectangle(b[13]), (Rect{97, 205, 103, 206}));
    EXPECT_EQ(b[13].color, rgbRound(91, 61, 0));
    const auto cadres = ops(DrawOp::Kind::Box);
    ASSERT_EQ(cadres.size(), 3u);
    // The dark right and bottom edges, as boxes of no width.
    EXPECT_EQ(Rectangle(cadres[1]), (Rect{103, 194, 103, 206}));
    EXPECT_EQ(Rectangle(cadres[2]), (Rect{97, 206, 103, 206}));
    const auto c = cercles();
    ASSERT_EQ(c.size(), 19u);
    // The lens circles centre on the anchor.
    EXPECT_EQ(std::make_pair(c[0].x1, c[0].y1), std::make_pair(100.0, 200.0));

    // Across: pads left and right, columns from x 94 to x 105.
    nouvellePage();
    // Facing down, the pads sit left and right and the body shades in columns instead of rows.
    ImprimeImageLED1206(*pc, 100, 200, OrientDown, F(), 13, 0, 0);
    const auto a = boites();
    EXPECT_EQ(Rectangle(a[0]), (Rect{93, 199, 94, 201}));
    EXPECT_EQ(Rectangle(a[1]), (Rect{106, 199, 107, 201}));
    EXPECT_EQ(Rectangle(a[2]), (Rect{94, 197, 95, 203}));
    EXPECT_EQ(Rectangle(a[13]), (Rect{105, 197, 106, 203}));
    EXPECT_EQ(a[13].color, rgbRound(91, 61, 0));
}

TEST_F(Smd3D, An1206LedOfAnUnknownOrientationShadesItsLensWithItsOwnStep)
{
    ImprimeImageLED1206(*pc, 100, 200, OrientRight, F(), 13, 0, 0);
    // Reference lens colours, taken from a known orientation.
    std::vector<VbColor> attendu;
    for (const DrawOp& op : cercles())
        attendu.push_back(op.color);

    for (float laisse : {0.0f, 1.0f, 500.0f}) {
        SCOPED_TRACE(laisse);
        nouvellePage();
        p.view.PasDegrade = laisse;  // what the previous picture left
        ImprimeImageLED1206(*pc, 100, 200, 41, F(), 13, 0, 0);
        const auto f = figures();
        ASSERT_EQ(f.size(), 19u);
        for (size_t k = 0; k < f.size(); ++k) {
            // An unknown orientation draws only the 19 lens circles, in the reference colours,
            // whatever step an earlier picture left.
            EXPECT_EQ(f[k].kind, DrawOp::Kind::Circle);
            EXPECT_EQ(f[k].color, attendu[k]) << k;
        }
        EXPECT_EQ(p.view.PasDegrade, laisse);
    }
}

// ---- KTE ---------------------------------------------------------------------------------

TEST_F(Smd3D, AKteCaseFacingRightHasItsStripsEndStripAndHighlights)
{
    // Size 15 facing right: six lead boxes, thirty body strips, then four highlight figures.
    ImprimeImageTransKTE(*pc, 100, 200, OrientRight, F(), 15, 0, 0);
    const auto f = figures();
    ASSERT_EQ(f.size(), 6u + 30 + 4);
    EXPECT_EQ(Rectangle(f[0]), (Rect{99, 198, 105, 202}));  // middle lead
    EXPECT_EQ(Rectangle(f[6]), (Rect{105, 185, 145, 186}));
    // The strips fall from grey 64 to 2 by 64 / 30 a strip.
    EXPECT_EQ(f[6].color, grey(64));
    EXPECT_EQ(Rectangle(f[35]), (Rect{105, 214, 145, 215}));
    EXPECT_EQ(f[35].color, grey(2));
    EXPECT_EQ(f[37].kind, DrawOp::Kind::Line);  // end highlight at x 105
    EXPECT_EQ(Rectangle(f[37]), (Rect{105, 185, 105, 215}));
    // A white box at the far end, with a dark 0x303030 box just inside it.
    EXPECT_EQ(Rectangle(f[38]), (Rect{140, 185, 145, 215}));
    EXPECT_EQ(f[38].color, kWhite);
    EXPECT_EQ(Rectangle(f[39]), (Rect{137, 185, 140, 215}));
    EXPECT_EQ(f[39].color, VbColor(0x303030));
    EXPECT_FLOAT_EQ(p.view.PasDegrade, float(64.0 / 30));

    nouvellePage();
    // Facing up, the strips run vertically from x 85 and the last figure is a horizontal line at y
    // 163.
    ImprimeImageTransKTE(*pc, 100, 200, OrientUp, F(), 15, 0, 0);
    const auto g = figures();
    ASSERT_EQ(g.size(), 40u);
    EXPECT_EQ(Rectangle(g[6]), (Rect{85, 155, 86, 195}));
    EXPECT_EQ(g.back().kind, DrawOp::Kind::Line);
    EXPECT_EQ(Rectangle(g.back()), (Rect{85, 163, 115, 163}));
}

// ---- push buttons ------------------------------------------------------------------------

TEST_F(Smd3D, PushButtonsShadeTheirBodyAndCapByKind)
{
    struct Cas {
        int16_t T;
        VbColor corpsDebut, corpsFin, capDebut, capFin;
    } cas[] = {
        {25, rgbRound(255, 0, 0), rgbRound(175, 0, 0), rgbRound(255, 127, 127),
         rgbRound(223, 0, 0)},
        {29, grey(127), grey(87), grey(127), grey(95)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.T);
        nouvellePage();
        ImprimeImageBouton(*pc, 100, 200, OrientRight, F(), c.T, 0, 0);
        const auto b = boites();
        // 266 body chords, then 315 cap chords.
        ASSERT_EQ(b.size(), 266u + 315);
        EXPECT_EQ(b[0].color, c.corpsDebut);
        EXPECT_EQ(b[265].color, c.corpsFin);
        EXPECT_EQ(b[266].color, c.capDebut);
        // The cap's first chord is a point at the top of its circle, 15 above the anchor.
        EXPECT_NEAR(b[266].y1, 185, 1e-6);  // the cap's top chord, of no length
        EXPECT_NEAR(b[266].x2 - b[266].x1, 0, 1e-6);
        EXPECT_EQ(b.back().color, c.capFin);
        // The cap's colour bottoms out by chord 160 and holds for the rest of the disc.
        EXPECT_EQ(b[266 + 160].color, c.capFin);  // the whole lower half
        // Both kinds leave a shade step of 0.8 and a solid fill.
        EXPECT_FLOAT_EQ(p.view.PasDegrade, 0.8f);
        EXPECT_EQ(pc->printer.fillStyle(), kFillSolid);
    }

    // Flat on the left at 37, on the right at 39; the same light on the left.
    nouvellePage();
    ImprimeImageBouton(*pc, 100, 200, OrientLeft, F(), 25, 0, 0);
    const auto g = boites();
    EXPECT_NEAR(g[0].x1, 100 - 17.69, 0.01);
    EXPECT_EQ(g[0].color, rgbRound(255, 0, 0));

    nouvellePage();
    ImprimeImageBouton(*pc, 100, 200, 41, F(), 25, 0, 0);
    // An unknown orientation still draws the cap but no body.
    EXPECT_EQ(boites().size(), 315u);  // the cap alone
}

// ---- bridge rectifiers and fuse holders -------------------------------------------------

TEST_F(Smd3D, ABridgeRectifierDarkensByOneGreyAPoint)
{
    // A 40-point square: one row per point, grey falling by 1 from 128 to 89, then four bevel
    // boxes.
    ImprimeImagePont(*pc, 10, 10, 50, 50, F(), 0, 0);
    const auto b = boites();
    ASSERT_EQ(b.size(), 40u + 4);
    EXPECT_EQ(b[0].color, grey(128));
    EXPECT_EQ(Rectangle(b[39]), (Rect{10, 49, 50, 50}));
    EXPECT_EQ(b[39].color, grey(89));
    EXPECT_EQ(Rectangle(b[40]), (Rect{10, 10, 50, 11}));  // bevel: top light
    EXPECT_EQ(b[40].color, grey(160));
    // The last bevel box is the darkest edge, grey 32.
    EXPECT_EQ(b[43].color, grey(32));
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 1);

    nouvellePage();
    ImprimeImagePont(*pc, 0, 0, 20, 200, F(), 0, 0);
    const auto t = boites();
    // On a 200-point bridge the grey reaches 0 at row 128 and stays black for the remaining rows.
    EXPECT_EQ(t[127].color, grey(1));
    EXPECT_EQ(t[128].color, kBlack);
    EXPECT_EQ(t[199].color, kBlack);
}

TEST_F(Smd3D, FuseHoldersTakeTheirDirectionFromTheBox)
{
    // 80 by 20 is wider than tall, so it lies. It has 20 rows darkening by 8, four bevel boxes and
    // six further boxes.
    ImprimeImageFusible(*pc, 0, 0, 80, 20, F(), 0, 0);  // lying
    const auto b = boites();
    ASSERT_EQ(b.size(), 20u + 4 + 6);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(b[size_t(k)].color, grey(128 - 8 * k)) << k;
    // At row 16 the grey reaches 128 - 8 × 16 = 0 and stays black.
    for (int k = 16; k < 20; ++k)
        EXPECT_EQ(b[size_t(k)].color, kBlack) << k;
    EXPECT_EQ(Rectangle(b[24]), (Rect{3, 2, 18, 18}));
    // Light end caps, 15 by 16, inset from the box ends.
    EXPECT_EQ(b[24].color, grey(200));
    EXPECT_EQ(Rectangle(b[27]), (Rect{62, 2, 77, 18}));
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 8);

    nouvellePage();
    // A square box counts as standing: 40 rows at a step of 4.
    ImprimeImageFusible(*pc, 0, 0, 40, 40, F(), 0, 0);  // square: standing
    const auto s = boites();
    ASSERT_EQ(s.size(), 40u + 4 + 6);
    EXPECT_EQ(s[1].color, grey(124));
    EXPECT_EQ(Rectangle(s[44]), (Rect{2, 3, 38, 18}));  // clips at the top ...
    EXPECT_EQ(Rectangle(s[47]), (Rect{2, 22, 38, 37}));  // ... and at the bottom
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 4);
}

// ---- trimmers ---------------------------------------------------------------------------

TEST_F(Smd3D, TheSquareTrimmerIsTheSameInEveryOrientation)
{
    ImprimeImageAjustH508(*pc, 100, 200, OrientRight, F(), 0, 0);
    const auto reference = figures();
    // 30 shaded rows and 315 dial chords, then six further figures.
    ASSERT_EQ(reference.size(), 30u + 315 + 1 + 2 + 1 + 2);
    // The first 15 rows lower green and blue by 127 / 15 a row; the remaining 15 keep (0, 53,
    // 128).
    EXPECT_EQ(reference[14].color, rgbRound(0, 180 - 127.0 * 14 / 15, 255 - 127.0 * 14 / 15));
    for (size_t k = 15; k < 30; ++k)
        EXPECT_EQ(reference[k].color, rgbRound(0, 53, 128)) << k;
    EXPECT_EQ(reference[30].color, rgbRound(0, 0, 127));
    // The dial brightens from (0, 0, 127) and holds (128, 128, 254) from chord 255 on.
    EXPECT_EQ(reference[30 + 255].color, rgbRound(128, 128, 254));
    EXPECT_EQ(reference[30 + 314].color, rgbRound(128, 128, 254));
    // Orientations 37, 38, 40 and 0 give the same rectangles as facing right.
    for (int16_t R : {37, 38, 40, 0}) {
        SCOPED_TRACE(R);
        nouvellePage();
        ImprimeImageAjustH508(*pc, 100, 200, R, F(), 0, 0);
        const auto f = figures();
        ASSERT_EQ(f.size(), reference.size());
        for (size_t k = 0; k < f.size(); ++k)
            ASSERT_EQ(Rectangle(f[k]), Rectangle(reference[k])) << k;
    }

    // The dial's chords thicken with the scale: a tenth of a point at F 10.
    nouvellePage();
    ImprimeImageAjustH508(*pc, 100, 200, OrientRight, 10, 0, 0);
    const auto c = boites();
    // Chord thickness is one over the scale: 1 / 10 = 0.1 point.
    EXPECT_NEAR(c[100].y2 - c[100].y1, 0.1, 1e-9);
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 1);
}

TEST_F(Smd3D, TheUprightTrimmerTurnsItsBodyAndScrewButNotItsShading)
{
    struct Cas {
        int16_t R;
        size_t bandes;
        Rect corps;
        double vx, vy;
        VbColor derniere;
    } cas[] = {
        {OrientLeft, 10, {85, 195, 115, 205}, 110, 200, rgbRound(0, 66, 141)},
        {OrientRight, 10, {85, 195, 115, 205}, 90, 200, rgbRound(0, 66, 141)},
        {OrientUp, 30, {95, 185, 105, 215}, 100, 210, rgbRound(0, 57, 132)},
        {OrientDown, 30, {95, 185, 105, 215}, 100, 190, rgbRound(0, 57, 132)},
    };
    // Facing left or right gives a 30 × 10 body in 10 rows; facing up or down, 10 × 30 in 30 rows.
    // In every case the screw sits on the side opposite the facing.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.R);
        nouvellePage();
        ImprimeImageAjustVertical(*pc, 100, 200, c.R, F(), 0, 0);
        const auto b = boites();
        ASSERT_EQ(b.size(), c.bandes + 1);
        EXPECT_EQ(Rectangle(b[0]), (Rect{c.corps.x1, c.corps.y1, c.corps.x2, c.corps.y1 + 1}));
        // The last band's colour depends only on the band count, not on the facing.
        EXPECT_EQ(b[c.bandes - 1].color, c.derniere);
        const auto vis = cercles();
        ASSERT_EQ(vis.size(), 1u);
        EXPECT_EQ(std::make_pair(vis[0].x1, vis[0].y1), std::make_pair(c.vx, c.vy));
        const auto contour = ops(DrawOp::Kind::Box);
        ASSERT_EQ(contour.size(), 1u);
        EXPECT_EQ(Rectangle(contour[0]), c.corps);
        EXPECT_EQ(contour[0].state.fillStyle, kFillTransparent);
        const auto lignes = ops(DrawOp::Kind::Line);  // dark on the left and at the bottom
        ASSERT_EQ(lignes.size(), 2u);
        EXPECT_EQ(Rectangle(lignes[0]), (Rect{c.corps.x1, c.corps.y1, c.corps.x1, c.corps.y2}));
        EXPECT_EQ(Rectangle(lignes[1]), (Rect{c.corps.x1, c.corps.y2, c.corps.x2, c.corps.y2}));
        // The step is 127 over the even band count: 12.7 for 10 bands, 127 / 30 for 30.
        EXPECT_FLOAT_EQ(p.view.PasDegrade, float(127.0 / (2 * (c.bandes / 2))));
    }

    nouvellePage();
    p.view.PasDegrade = 7;
    pc->printer.setFillColor(0x123456);
    // An unknown orientation draws nothing and keeps both the step and the fill colour.
    ImprimeImageAjustVertical(*pc, 100, 200, 41, F(), 0, 0);
    EXPECT_TRUE(figures().empty());
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 7);
    EXPECT_EQ(pc->printer.fillColor(), VbColor(0x123456));
}

TEST_F(Smd3D, TheDiscTrimmerBouncesItsShadeAndTurnsOnlyItsSlot)
{
    ImprimeImageAjustH254(*pc, 100, 200, OrientRight, F(), 0, 0);
    const auto b = boites();
    // 315 body chords, 158 rotor chords and the slot.
    ASSERT_EQ(b.size(), 315u + 158 + 1);
    EXPECT_EQ(b[0].color, grey(240));
    EXPECT_EQ(b[239].color, rgbRound(1, 120, 120));
    // The body's shade turns back after chord 240: (1, 120, 120), (2, 121, 121), (1, 120, 120).
    EXPECT_EQ(b[240].color, rgbRound(2, 121, 121));
    EXPECT_EQ(b[241].color, rgbRound(1, 120, 120));
    EXPECT_EQ(b[315].color, grey(250));
    EXPECT_NEAR(b[315].x1, 94, 1e-6);  // the rotor's chords run from the left
    // The rotor darkens from grey 250 to 93.
    EXPECT_EQ(b[315 + 157].color, grey(93));
    EXPECT_EQ(Rectangle(b.back()), (Rect{97, 199, 103, 201}));
    EXPECT_FLOAT_EQ(p.view.PasDegrade, 1);

    const Rect horizontal{97, 199, 103, 201}, vertical{99, 197, 101, 203};
    using Cas = std::pair<int16_t, Rect>;
    // Only the slot turns with the orientation. 37 gives a horizontal slot; 38, 40 and 41 give a
    // vertical one, and the box count stays 474 throughout.
    for (auto [R, fente] : {Cas{37, horizontal}, Cas{38, vertical}, Cas{40, vertical},
                            Cas{41, vertical}}) {
        SCOPED_TRACE(R);
        nouvellePage();
        ImprimeImageAjustH254(*pc, 100, 200, R, F(), 0, 0);
        EXPECT_EQ(boites().size(), 474u);
        EXPECT_EQ(Rectangle(boites().back()), fente);
    }
}

TEST_F(Smd3D, TheCeramicTrimmerLiesAlongItsOrientation)
{
    // A marked copper colour and a wide pen show which figures take them and that the pen is reset
    // afterwards.
    p.colours.CouleurCuivre = 0x00FF00;
    pc->printer.setDrawWidth(5);
    ImprimeImageAjustCeramique(*pc, 100, 200, OrientRight, F(), 0, 0);
    const auto c = cercles();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(std::make_pair(c[0].x1, c[0].y1), std::make_pair(120.0, 200.0));  // rounded end
    EXPECT_DOUBLE_EQ(c[0].r, 15);
    // Pin discs 9 above and below the anchor, outlined in copper and filled yellow.
    EXPECT_EQ(std::make_pair(c[1].x1, c[1].y1), std::make_pair(100.0, 191.0));  // pin discs
    EXPECT_EQ(std::make_pair(c[2].x1, c[2].y1), std::make_pair(100.0, 209.0));
    EXPECT_EQ(c[1].color, VbColor(0x00FF00));
    EXPECT_EQ(c[1].state.fillColor, rgbRound(250, 250, 0));
    EXPECT_DOUBLE_EQ(c[3].r, 8);  // the ring, two pixels wide, hollow
    EXPECT_EQ(c[3].state.drawWidth, 2);
    EXPECT_EQ(c[3].state.fillStyle, kFillTransparent);

    const auto b = boites();
    ASSERT_EQ(b.size(), 3u + 158 + 1);
    EXPECT_EQ(Rectangle(b[0]), (Rect{95, 185, 120, 215}));
    // Two black bars along the body.
    EXPECT_EQ(Rectangle(b[1]), (Rect{100, 188, 120, 194}));
    EXPECT_EQ(b[1].color, kBlack);
    EXPECT_EQ(Rectangle(b[2]), (Rect{100, 206, 120, 212}));
    EXPECT_NEAR(b[3].y1, 187, 1e-6);  // horizontal chords from the top
    EXPECT_EQ(b[3].color, rgbRound(250, 250, 240));
    // The rotor chords start at y 187, 13 above the anchor, and shade from (250, 250, 240) to (93,
    // 93, 83).
    EXPECT_EQ(b[160].color, rgbRound(93, 93, 83));
    // The slot is a vertical box at the rounded end's centre, x 120.
    EXPECT_EQ(Rectangle(b.back()), (Rect{119, 195, 121, 205}));
    // The pen set to 5 before the picture ends at 1.
    EXPECT_EQ(pc->printer.drawWidth(), 1);

    struct Cas {
        int16_t R;
        double cx, cy;
        Rect corps, fente;
        bool verticales;
    } cas[] = {
        {OrientLeft, 80, 200, {80, 185, 105, 215}, {79, 195, 81, 205}, false},
        {OrientUp, 100, 180, {85, 180, 115, 205}, {95, 179, 105, 181}, true},
        {OrientDown, 100, 220, {85, 195, 115, 220}, {95, 219, 105, 221}, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.R);
        nouvellePage();
        // Facing left, up or down, the rounded end and slot move to the faced side. Facing up or
        // down, the rotor uses vertical chords starting 13 left of the centre.
        ImprimeImageAjustCeramique(*pc, 100, 200, k.R, F(), 0, 0);
        EXPECT_EQ(std::make_pair(cercles()[0].x1, cercles()[0].y1), std::make_pair(k.cx, k.cy));
        const auto g = boites();
        EXPECT_EQ(Rectangle(g[0]), k.corps);
        EXPECT_EQ(Rectangle(g.back()), k.fente);
        // The rotor's first chord: the disc's left edge, or its top.
        if (k.verticales)
            EXPECT_NEAR(g[3].x1, k.cx - 13, 1e-6);
        else
            EXPECT_NEAR(g[3].y1, k.cy - 13, 1e-6);
    }

    nouvellePage();
    pc->printer.setDrawWidth(5);
    // An unknown orientation draws nothing and keeps the pen at 5.
    ImprimeImageAjustCeramique(*pc, 100, 200, 41, F(), 0, 0);
    EXPECT_TRUE(figures().empty());
    EXPECT_EQ(pc->printer.drawWidth(), 5);
}

// ---- what each picture leaves to the next --------------------------------------------------

TEST_F(Smd3D, EachPictureLeavesThePrinterStateItsRowSays)
{
    // Marker values set before each picture, so a setting left as found can be told from one the
    // picture sets.
    constexpr VbColor kTrouve = 0x123456;
    constexpr int kPlumeTrouvee = 7;
    struct Ligne {
        const char* nom;
        std::optional<int> style;  // none: as found
        std::optional<VbColor> remplissage;
        std::optional<int> plume;
        float pas;
        // Each row's printer call, at the orientation and size written in it.
        std::function<void(PrintContext&, double)> imprime;
    } lignes[] = {
        {"bouton", kFillSolid, {}, {}, 0.8f,
         [](PrintContext& c, double F) { ImprimeImageBouton(c, 0, 0, 39, F, 26, 0, 0); }},
        {"H508", kFillTransparent, 0xF0F0F0, {}, 1,
         [](PrintContext& c, double F) { ImprimeImageAjustH508(c, 0, 0, 39, F, 0, 0); }},
        {"vertical", kFillTransparent, 0xC0C0C0, {}, 12.7f,
         [](PrintContext& c, double F) { ImprimeImageAjustVertical(c, 0, 0, 37, F, 0, 0); }},
        {"ceramique", kFillTransparent, kBlack, 1, 1,
         [](PrintContext& c, double F) { ImprimeImageAjustCeramique(c, 0, 0, 40, F, 0, 0); }},
        {"H254", {}, {}, {}, 1,
         [](PrintContext& c, double F) { ImprimeImageAjustH254(c, 0, 0, 38, F, 0, 0); }},
        {"subD", kFillTransparent, 0x808080, 1, 4,
         [](PrintContext& c, double F) { ImprimeImageSubD(c, 38, 25, 0, 0, F, 0, 0); }},
        {"SOT23", {}, {}, {}, float(64.0 / 12),
         [](PrintContext& c, double F) { ImprimeImageTransSOT23(c, 0, 0, 40, F, 12, 0, 0); }},
        {"SOT23 LED", {}, rgbRound(255, 69, 69), {}, float(64.0 / 12),
         [](PrintContext& c, double F) { ImprimeImageTransSOT23(c, 0, 0, 40, F, 14, 0, 0); }},
        {"1206", {}, rgbRound(255, 69, 69), {}, float(64.0 / 12),
         [](PrintContext& c, double F) { ImprimeImageLED1206(c, 0, 0, 37, F, 13, 0, 0); }},
        {"KTE", {}, {}, {}, float(64.0 / 30),
         [](PrintContext& c, double F) { ImprimeImageTransKTE(c, 0, 0, 37, F, 15, 0, 0); }},
        {"pont", {}, {}, {}, 1,
         [](PrintContext& c, double F) { ImprimeImagePont(c, 0, 0, 40, 30, F, 0, 0); }},
        {"fusible", {}, {}, {}, 4,
         [](PrintContext& c, double F) { ImprimeImageFusible(c, 0, 0, 20, 60, F, 0, 0); }},
    };
    // Every picture runs from both fill styles, since some leave the style as found and others set
    // it.
    for (const Ligne& l : lignes) {
        for (int style : {kFillSolid, kFillTransparent}) {
            SCOPED_TRACE(std::string(l.nom) + (style == kFillSolid ? " solid" : " transparent"));
            nouvellePage();
            pc->printer.setFillStyle(style);
            pc->printer.setFillColor(kTrouve);
            pc->printer.setDrawWidth(kPlumeTrouvee);
            l.imprime(*pc, F());
            EXPECT_FALSE(figures().empty());
            EXPECT_EQ(pc->printer.fillStyle(), l.style.value_or(style));
            EXPECT_EQ(pc->printer.fillColor(), l.remplissage.value_or(kTrouve));
            EXPECT_EQ(pc->printer.drawWidth(), l.plume.value_or(kPlumeTrouvee));
            // The step is the row's own value, whatever the previous row left.
            EXPECT_FLOAT_EQ(p.view.PasDegrade, l.pas);
        }
    }
}

// A hollow or a filled outline: the SMD outline box takes whatever fill the
// previous picture left.
TEST_F(Smd3D, TheSmdOutlineIsFilledAfterAPictureThatLeftTheFillSolid)
{
    // The button leaves the fill solid, so the 1206 outline drawn next is filled.
    ImprimeImageBouton(*pc, 0, 0, 39, F(), 25, 0, 0);
    ImprimeImageLED1206(*pc, 100, 100, 37, F(), 13, 0, 0);
    const auto cadre = ops(DrawOp::Kind::Box).at(0);
    EXPECT_EQ(cadre.state.fillStyle, kFillSolid);

    nouvellePage();
    ImprimeImageAjustH508(*pc, 0, 0, 39, F(), 0, 0);
    ImprimeImageLED1206(*pc, 100, 100, 37, F(), 13, 0, 0);
    EXPECT_EQ(ops(DrawOp::Kind::Box).back().state.fillStyle, kFillTransparent);
}

}  // namespace

namespace {

// On paper: board point (u, v) lands on page pixel (6 u, 6 v).
TEST_F(Smd3D, OnPaperTheBridgeRowsAndTheLedLensShowTheirColours)
{
    // Draws into a 600 × 600 image so its pixels can be read back.
    useImages({600, 600});
    PrintContext page = placementNeutre();
    ImprimeImagePont(page, 10, 10, 50, 50, F(), 0, 0);

    // An 1206 LED printed after a picture that left the fill transparent
    // shows its strips through the outline; after one that left it solid,
    // the outline covers them with the fill colour of that moment, and the
    // lens circles are discs.
    page.printer.setFillStyle(kFillTransparent);
    ImprimeImageLED1206(page, 70, 70, OrientLeft, F(), 13, 0, 0);
    page.printer.setFillStyle(kFillSolid);
    page.printer.setFillColor(0x123456);
    ImprimeImageLED1206(page, 70, 30, OrientLeft, F(), 13, 0, 0);
    printer->endDoc();

    // Board point to page pixel at 6 pixels a point; half-point offsets sample inside a row.
    const auto px = [](double u) { return int(6 * u); };
    // Bridge row index 10: 128 - 10 = 118.
    EXPECT_EQ(pixel(px(30), px(20.5)), grey(118));   // row 20: ten points down
    EXPECT_EQ(pixel(px(30), px(49.5)), grey(32));    // the dark bottom edge
    // The first LED's transparent outline shows its second strip.
    EXPECT_EQ(pixel(px(68.5), px(65.5)), rgbRound(145, 115, 0));  // second row
    // At the same spot on the second LED, the outline's solid 0x123456 fill hides the strips.
    EXPECT_EQ(pixel(px(68.5), px(25.5)), VbColor(0x123456));
    EXPECT_EQ(pixel(px(70), px(30)), rgbRound(255, 69, 69));  // the lens, a disc now
}

}  // namespace
