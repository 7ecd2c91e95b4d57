// The printed transistor cases, the screw head and the dispatcher over the
// discrete parts, on recorded page ops in board points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/display_list.h"
#include "print3d/part_pictures.h"
#include "print3d/placement.h"
#include "print3d_fixture.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

// Gris(g) gives a grey with all three channels at g, so Gris(255) is white and each lower value is
// one shade darker.
VbColor Gris(int g) { return rgb(g, g, g); }

// A box with the corners given, in either order.
bool MemeBoite(const DrawOp& op, double x1, double y1, double x2, double y2)
{
    // Each axis pair may be recorded in either order, so a box drawn from (x2, y2) to (x1, y1)
    // still matches. The comparison is exact, so callers pass corners that are exact in doubles.
    auto meme = [](double a1, double a2, double b1, double b2) {
        return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
    };
    // The two axes are matched separately, so a box with swapped x corners and unswapped y corners
    // still counts as the same box.
    return meme(op.x1, op.x2, x1, x2) && meme(op.y1, op.y2, y1, y2);
}

// Colours of ops[from] to ops[from + n - 1], cut off at the end of ops. A list that is too short
// gives fewer colours, and the comparison with a full expected vector then fails.
std::vector<VbColor> Couleurs(const std::vector<DrawOp>& ops, size_t from, size_t n)
{
    std::vector<VbColor> out;
    for (size_t i = from; i < from + n && i < ops.size(); ++i)
        out.push_back(ops[i].color);
    return out;
}

// Adds to the shared fixture the state a previous picture would leave, the one-point pen and a
// fresh-recorder helper, so each case can check what one call prints and leaves set.
class PrintedDiscreteParts : public Print3DFixture {
protected:
    // The printer state a previous picture left: transparent, a fill colour
    // and a pen of its own.
    void etatPrecedent()
    {
        // Every value here differs from what a picture sets. Finding 0x123456, pen 7 or PasDegrade
        // 9 afterwards therefore shows that the picture left that setting alone.
        printer->setFillStyle(kFillTransparent);
        printer->setFillColor(0x123456);
        printer->setDrawWidth(7);
        p.view.PasDegrade = 9;
    }
    // The pen width for one point at the fixture's F() and the current FacteurPlume. It is
    // computed through PlumeImage, so the expectation follows any change to FacteurPlume made
    // before the call.
    int plumeUnPoint() const { return PlumeImage(F(), p.print.FacteurPlume); }

    // Every op of the page (figures with their state), in order.
    DisplayList page() const
    {
        // Gives an empty list when nothing has been recorded, otherwise only the first page.
        return recorder->pages().empty() ? DisplayList{} : recorder->pages()[0];
    }
    // What one call prints on a fresh recorder.
    DisplayList imprime(const std::function<void(PrintContext&)>& f, double scale = 1)
    {
        // The recorder is replaced before the placement and the call, so the returned list holds
        // only what f drew.
        useRecorder();
        PrintContext pc = placementNeutre(scale);
        f(pc);
        return page();
    }
};

// ---- Conventions --------------------------------------------------------------------------------

TEST_F(PrintedDiscreteParts, ShadeStepsRoundHalvesToEvenAndSweepsCountTheirChords)
{
    // Orientation 0 takes the TO18 without its tab, leaving only its three discs.
    PrintContext pc = placementNeutre();
    // No tab: the three discs of 158 chords each, the first one by 0.5.
    ImprimeImageTO18(pc, 0, 0, 0, F(), 0, 0);
    const auto b = boites();
    // Three discs of 158 chords each: 0 to 157 in the first disc, 158 to 315 in the second, 316 to
    // 473 in the third.
    ASSERT_EQ(b.size(), 3u * 158);
    // Read as 255 minus 0.5 per chord, rounded half to even: 254.5 gives 254, 253.5 gives 254,
    // 252.5 gives 252 and 251.5 gives 252. That is why 254 and 252 each appear three times.
    EXPECT_EQ(Couleurs(b, 0, 9), (std::vector<VbColor>{Gris(255), Gris(254), Gris(254), Gris(254), Gris(253),
                                                         Gris(252), Gris(252), Gris(252), Gris(251)}));
    // The third disc, by 0.2.
    EXPECT_EQ(Couleurs(b, 316, 4), (std::vector<VbColor>{Gris(255), Gris(255), Gris(255), Gris(254)}));
    // The first chord is a dot on the top, the last at -pi/2 + 157 x 0.02.
    EXPECT_NEAR(b[0].y1, -9, 1e-9);
    // At -pi/2 the cosine is zero, so the top chord has no width.
    EXPECT_NEAR(b[0].x2 - b[0].x1, 0, 1e-6);
    // Index 157 is the last chord of the first disc, on the radius-9 circle around (0, 0).
    EXPECT_NEAR(b[157].y1, 9 * std::sin(-1.5707963 + 157 * 0.02), 1e-9);

    // An angle step of 0.01 sweeps 315 chords: the screw head.
    const DisplayList vis = imprime([&](PrintContext& c) { ImprimeImageDisque(c, 0, 0, 5, F(), 0, 0); });
    // The two boxes after the 315 chords are the slot and the line beside it, checked one by one
    // in the screw-head test.
    EXPECT_EQ(vis.size(), 315u + 2);
}

TEST_F(PrintedDiscreteParts, BouncingShadeAlternatesAroundItsCapAndCircleStacksFillThemselves)
{
    // With bouncing set, the shade is expected to climb by one per call from 0 to 239 and then
    // swing between 238 and 239.
    ShadeRule rebond{239, 1};
    rebond.bouncing = true;
    float v = 0;
    std::vector<float> fin;
    for (int i = 0; i < 243; ++i) {
        // Only the values before the updates of calls 238 to 242 are kept, so the check starts one
        // step before the cap is reached.
        if (i >= 238)
            fin.push_back(v);
        updateShade(v, rebond);
    }
    EXPECT_EQ(fin, (std::vector<float>{238, 239, 238, 239, 238}));

    PrintContext pc = placementNeutre();
    // The placement object lives until the end of the test, around the circleStack call.
    const PlacementImage placement(pc.printer, F(), 0, 0);
    printer->setFillStyle(kFillSolid);
    float s = 0;
    // Five circles of radius 5 down to 1 are expected. The shade rises by 10 per circle and the
    // lambda turns shade g into grey 255 - g, giving 255, 245, 235 and so on.
    circleStack(*printer, 10, 20, 5, 1, 1, s, ShadeRule{255, 10}, [](float g) { return Gris(255 - int(g)); });
    const auto cercles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(cercles.size(), 5u);
    for (size_t i = 0; i < cercles.size(); ++i) {
        EXPECT_EQ(cercles[i].r, 5.0 - double(i));
        EXPECT_EQ(cercles[i].color, Gris(255 - 10 * int(i)));
        // Each circle's fill colour equals its own draw colour, whatever fill colour was set
        // before.
        EXPECT_EQ(cercles[i].state.fillColor, cercles[i].color);
    }
}

// What each picture leaves set for the next one, when it was called after
// a picture that left the fill transparent, its own fill colour and pen.
TEST_F(PrintedDiscreteParts, EachPictureLeavesItsOwnPrinterStateToTheNext)
{
    // For each picture: the fill style, fill colour, pen and PasDegrade expected after it runs on
    // top of etatPrecedent. A value equal to etatPrecedent's means the picture leaves that setting
    // alone.
    struct Cas {
        const char* nom;
        std::function<void(PrintContext&)> imprime;
        int fillStyle;
        VbColor fillColor;
        bool plumeUnPoint;
        float pasDegrade;
    } cas[] = {
        {"TO18", [&](PrintContext& pc) { ImprimeImageTO18(pc, 0, 0, 39, F(), 0, 0); }, kFillSolid, 0x123456, false, 0.2f},
        {"TO5", [&](PrintContext& pc) { ImprimeImageTO5(pc, 0, 0, 41, F(), 0, 0); }, kFillSolid, 0x123456, false, 0.2f},
        {"TO92", [&](PrintContext& pc) { ImprimeImageTO92(pc, 0, 0, 38, F(), 0, 0); }, kFillSolid, 0x123456, false, 1},
        {"TO92 R 0", [&](PrintContext& pc) { ImprimeImageTO92(pc, 0, 0, 0, F(), 0, 0); }, kFillSolid, 0x123456, false, 9},
        {"TO220V", [&](PrintContext& pc) { ImprimeImageTO220V(pc, 11, 0, 0, 40, F(), 0, 0); }, kFillTransparent, 0x123456, false, 9},
        {"TO220H", [&](PrintContext& pc) { ImprimeImageTO220H(pc, 0, 0, 37, F(), 0, 0); }, kFillTransparent, 0x808080, true, 0.3f},
        {"TO220H R 0", [&](PrintContext& pc) { ImprimeImageTO220H(pc, 0, 0, 0, F(), 0, 0); }, kFillTransparent, 0x808080, false, 9},
        {"TO3", [&](PrintContext& pc) { ImprimeImageTO3(pc, 0, 0, 40, F(), 0, 0); }, kFillSolid, 0x808080, true, 0.4f},
        {"Disque", [&](PrintContext& pc) { ImprimeImageDisque(pc, 0, 0, 5, F(), 0, 0); }, kFillTransparent, 0x123456, true, 0.3f},
    };
    // Each case gets a fresh recorder and placement. The previous state is set last, so any change
    // the four checks see comes from the picture call.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        useRecorder();
        PrintContext pc = placementNeutre();
        etatPrecedent();
        c.imprime(pc);
        EXPECT_EQ(printer->fillStyle(), c.fillStyle);
        EXPECT_EQ(printer->fillColor(), c.fillColor);
        // The pen is either the one-point width the picture set, or still 7 from etatPrecedent.
        EXPECT_EQ(printer->drawWidth(), c.plumeUnPoint ? plumeUnPoint() : 7);
        EXPECT_EQ(p.view.PasDegrade, c.pasDegrade);
    }

    // The circles of a TO3 flange, which sets no fill style, are hollow
    // after the pictures before left it transparent, and filled after a TO92.
    for (const bool apresTO92 : {false, true}) {
        // An upright TO220 of kind 4 leaves the fill transparent, as the table above expects. A
        // TO92 in between leaves it solid, and the TO3 flange circle takes whichever style it
        // finds.
        useRecorder();
        PrintContext pc = placementNeutre();
        etatPrecedent();
        ImprimeImageTO220V(pc, 4, 0, 0, OrientRight, F(), 0, 0);
        if (apresTO92)
            ImprimeImageTO92(pc, 0, 0, OrientRight, F(), 0, 0);
        ImprimeImageTO3(pc, 300, 0, OrientRight, F(), 0, 0);
        const auto cercles = ops(DrawOp::Kind::Circle);
        ASSERT_EQ(cercles.size(), 3u);
        // Only the first circle, the flange, is checked.
        EXPECT_EQ(cercles[0].state.fillStyle, apresTO92 ? kFillSolid : kFillTransparent);
    }
}

// ---- The dispatcher -----------------------------------------------------------------------------

class Dispatch : public PrintedDiscreteParts {
protected:
    // The dispatcher reads board.TabTrans and gets F() and the offsets 11 and 22, which the direct
    // calls in the tests below repeat.
    DisplayList parLeDispatcher(double scale = 1)
    {
        return imprime([&](PrintContext& pc) { ImprimeImageTrans(pc, F(), 11, 22); }, scale);
    }
};

// Each kind goes to its routine with the record's point and orientation,
// the kind where that routine takes it, and the page's placement.
TEST_F(Dispatch, EveryKindPrintsWhatItsOwnRoutinePrints)
{
    using Routine = std::function<void(PrintContext&, int32_t, int32_t, int16_t, int16_t)>;
    // A fixed factor of 3 is passed both to the dispatcher and to each routine, so each pair
    // compares like with like.
    const double f = 3;
    struct Cas {
        std::vector<int16_t> kinds;
        Routine routine;
    } cas[] = {
        {{1}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageTO18(pc, x, y, R, f, 11, 22); }},
        {{2}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageTO92(pc, x, y, R, f, 11, 22); }},
        {{3}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageTO5(pc, x, y, R, f, 11, 22); }},
        {{4, 11}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t T) { ImprimeImageTO220V(pc, T, x, y, R, f, 11, 22); }},
        {{5}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageTO3(pc, x, y, R, f, 11, 22); }},
        {{6}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageTO220H(pc, x, y, R, f, 11, 22); }},
        {{7, 8, 9, 10}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t T) { ImprimeImageLED(pc, x, y, R, T, f, 11, 22); }},
        {{20}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageAjustH508(pc, x, y, R, f, 11, 22); }},
        {{21}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageAjustVertical(pc, x, y, R, f, 11, 22); }},
        {{22}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageAjustCeramique(pc, x, y, R, f, 11, 22); }},
        {{23}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t) { ImprimeImageAjustH254(pc, x, y, R, f, 11, 22); }},
        {{25, 26, 27, 28, 29, 30}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t T) { ImprimeImageBouton(pc, x, y, R, f, T, 11, 22); }},
        {{12, 14}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t T) { ImprimeImageTransSOT23(pc, x, y, R, f, T, 11, 22); }},
        {{13}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t T) { ImprimeImageLED1206(pc, x, y, R, f, T, 11, 22); }},
        {{15}, [&](PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t T) { ImprimeImageTransKTE(pc, x, y, R, f, T, 11, 22); }},
    };
    // Each listed kind is tried in all four orientations with a single record at (130, 250). The
    // dispatched page must match the direct call that gets the same point, orientation and, where
    // the routine takes one, the kind.
    for (const Cas& c : cas)
        for (const int16_t K : c.kinds)
            for (const int16_t R : {OrientLeft, OrientUp, OrientRight, OrientDown}) {
                SCOPED_TRACE(testing::Message() << "kind " << K << " R " << R);
                // The board is reset on every pass, so the table holds only this one record.
                board = Board{};
                add(board.TabTrans, board.NbTrans, DiscretePart{130, 250, K, 1, R});
                const DisplayList dispatche = imprime([&](PrintContext& pc) { ImprimeImageTrans(pc, f, 11, 22); });
                const DisplayList direct = imprime([&](PrintContext& pc) { c.routine(pc, 130, 250, R, K); });
                // ExpectSameOps compares the two recorded op lists.
                ExpectSameOps(dispatche, direct);
            }
}

// Kinds 16, 31, -3 and 24 print nothing here, so only four of the eight records appear in the
// expected page, in table order.
TEST_F(Dispatch, PartsPrintInTableOrderEachFromItsOwnRecord)
{
    // Two TO3 cases: the first moves its own centre, the second starts from
    // its record all the same. Kinds without a picture are passed over.
    const DiscretePart parts[] = {{100, 200, 5, 0, OrientRight}, {100, 200, 16, 0, OrientRight},
                                  {100, 200, 5, 0, OrientUp},    {-32767, 40, 2, 1, OrientDown},
                                  {0, 0, 31, 0, OrientDown},     {60, 70, 1, 0, 0},
                                  {60, 70, -3, 0, OrientLeft},   {60, 70, 24, 0, OrientLeft}};
    for (const DiscretePart& t : parts)
        add(board.TabTrans, board.NbTrans, t);
    // The board is copied before dispatch to show afterwards that the second record's x and the
    // counter are left as they were.
    const Board avant = board;
    const DisplayList dispatche = parLeDispatcher();
    const DisplayList direct = imprime([&](PrintContext& pc) {
        ImprimeImageTO3(pc, 100, 200, OrientRight, F(), 11, 22);
        ImprimeImageTO3(pc, 100, 200, OrientUp, F(), 11, 22);
        ImprimeImageTO92(pc, -32767, 40, OrientDown, F(), 11, 22);  // a deleted record still prints
        // Orientation 0 again gives the TO18 discs without the tab, as in the first test.
        ImprimeImageTO18(pc, 60, 70, 0, F(), 11, 22);               // discs without their tab
    });
    ExpectSameOps(dispatche, direct);
    EXPECT_EQ(board.TabTrans[1].x, avant.TabTrans[1].x);
    EXPECT_EQ(board.NbTrans, avant.NbTrans);
}

TEST_F(Dispatch, OnlyTheRecordsBelowTheCounterPrint)
{
    // With no records, not even a state op is recorded.
    EXPECT_TRUE(parLeDispatcher().empty());  // empty table: no call at all

    add(board.TabTrans, board.NbTrans, DiscretePart{100, 200, 2, 0, OrientRight});
    add(board.TabTrans, board.NbTrans, DiscretePart{300, 200, 2, 0, OrientRight});
    // Only the first record falls below a counter of 2, so the dispatcher prints the TO92 at x 100
    // alone.
    board.NbTrans = 2;  // the second record lies past the counter
    const DisplayList un = imprime([&](PrintContext& pc) { ImprimeImageTO92(pc, 100, 200, OrientRight, F(), 11, 22); });
    ExpectSameOps(parLeDispatcher(), un);

    // A counter past the end of the table stops at its end.
    board.NbTrans = 50;
    // Both records print once the counter runs past the table, and nothing beyond them.
    const DisplayList deux = imprime([&](PrintContext& pc) {
        ImprimeImageTO92(pc, 100, 200, OrientRight, F(), 11, 22);
        ImprimeImageTO92(pc, 300, 200, OrientRight, F(), 11, 22);
    });
    ExpectSameOps(parLeDispatcher(), deux);
}

// A draw failure thrown by the printer must pass through the dispatcher, and the placement it had
// must be restored.
TEST_F(Dispatch, APrinterFailureEndsTheDispatcherAndLeavesThePlacementAsFound)
{
    add(board.TabTrans, board.NbTrans, DiscretePart{100, 200, 2, 0, OrientRight});
    add(board.TabTrans, board.NbTrans, DiscretePart{300, 200, 2, 0, OrientRight});
    PrintContext pc = placementNeutre();
    const ScaleMap avant = printer->scaleMap();
    // The recorder throws on its 50th draw. A TO92 has 118 chords, so the failure falls inside the
    // first part.
    recorder->failOnDraw(50, "Paper jam");
    EXPECT_THROW(ImprimeImageTrans(pc, F(), 0, 0), PrinterError);
    // The first part's first 49 chords stay printed; the second part never starts.
    EXPECT_EQ(boites().size(), 49u);
    // scaleMap's fx and shiftX must equal the copy taken before the call, even though the call
    // ended with an exception.
    EXPECT_EQ(printer->scaleMap().fx, avant.fx);
    EXPECT_EQ(printer->scaleMap().shiftX, avant.shiftX);
}

// ---- TO18 and TO5 -------------------------------------------------------------------------------

TEST_F(PrintedDiscreteParts, RoundCansPrintTheirTabThenThreeDiscsDarkeningDownward)
{
    // For each orientation, the tab box around (100, 200) and its grey.
    struct Cas {
        int16_t R;
        double x1, y1, x2, y2;
        int gris;
    } tabs[] = {{OrientRight, 99, 200, 101, 212, 180},
                {OrientDown, 100, 199, 88, 201, 200},
                {OrientLeft, 99, 200, 101, 188, 240},
                {OrientUp, 100, 199, 112, 201, 200}};
    for (const Cas& c : tabs) {
        SCOPED_TRACE(c.R);
        useRecorder();
        PrintContext pc = placementNeutre();
        ImprimeImageTO18(pc, 100, 200, c.R, F(), 0, 0);
        const auto b = boites();
        // One tab box comes first, then the three discs of 158 chords.
        ASSERT_EQ(b.size(), 1u + 3 * 158);
        EXPECT_TRUE(MemeBoite(b[0], c.x1, c.y1, c.x2, c.y2));
        EXPECT_EQ(b[0].color, Gris(c.gris));
        // The last chord of each disc: 176, 98 and 224; the discs shrink.
        EXPECT_EQ(b[158].color, Gris(176));
        EXPECT_EQ(b[316].color, Gris(98));
        EXPECT_EQ(b[474].color, Gris(224));
        // Each disc's first chord lies on its top: 191, 192 and 193 against the centre 200 give
        // radii 9, 8 and 7.
        EXPECT_NEAR(b[1].y1, 191, 1e-9);
        EXPECT_NEAR(b[159].y1, 192, 1e-9);
        EXPECT_NEAR(b[317].y1, 193, 1e-9);
        // The chord's two y values are equal, so it has no height.
        EXPECT_EQ(b[1].y2, b[1].y1);  // the TO18's chords have no height of their own
    }

    // The TO5: larger, its tab 2 wide and 18 long, its chords 0.02 F high.
    for (const double echelle : {1.0, 4.0}) {
        useRecorder();
        PrintContext pc = placementNeutre(echelle);
        ImprimeImageTO5(pc, 100, 200, OrientLeft, F(), 0, 0);
        const auto b = boites();
        ASSERT_EQ(b.size(), 1u + 3 * 158);
        EXPECT_TRUE(MemeBoite(b[0], 98, 200, 102, 182));
        // The first chord at 185 puts the first disc's radius at 15 around y 200.
        EXPECT_NEAR(b[1].y1, 185, 1e-9);
        EXPECT_NEAR(b[1].y2 - b[1].y1, 0.02 * F(), 1e-9);
        EXPECT_EQ(b[158].color, Gris(176));
        EXPECT_EQ(b[474].color, Gris(224));
    }
}

// ---- TO92 ---------------------------------------------------------------------------------------

TEST_F(PrintedDiscreteParts, To92SweepsFromItsLightSideWhateverTheOrientation)
{
    // For each orientation, whether the chords are vertical and where the first one lies. Right
    // and Down start at angle -0.78539815 on the radius-8 circle, Left and Up at the full radius
    // 8.
    struct Cas {
        int16_t R;
        bool verticales;
        double premiere;  // the first chord's column (vertical) or row
    } cas[] = {{OrientRight, true, 100 + 8 * std::sin(-0.78539815)},
               {OrientDown, false, 200 + 8 * std::sin(-0.78539815)},
               {OrientLeft, true, 100 - 8},
               {OrientUp, false, 200 - 8}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.R);
        useRecorder();
        PrintContext pc = placementNeutre();
        ImprimeImageTO92(pc, 100, 200, c.R, F(), 0, 0);
        const auto b = boites();
        // 118 chords, each one grey darker than the last, from 127 down to 10.
        ASSERT_EQ(b.size(), 118u);
        for (size_t k = 0; k < b.size(); ++k)
            ASSERT_EQ(b[k].color, Gris(127 - int(k))) << k;
        EXPECT_EQ(b[0].state.fillStyle, kFillSolid);
        if (c.verticales) {
            EXPECT_NEAR(b[0].x1, c.premiere, 1e-6);
            EXPECT_EQ(b[0].x1, b[0].x2);
        } else {
            EXPECT_NEAR(b[0].y1, c.premiere, 1e-6);
            EXPECT_EQ(b[0].y1, b[0].y2);
        }
    }
    // The straight edge of 37 and 38 is the last chord, at a = 0.7692037.
    EXPECT_NEAR(boites().back().y1, 200 + 8 * std::sin(0.7692037), 1e-6);

    useRecorder();
    PrintContext pc = placementNeutre();
    // Orientation 41 is none the TO92 draws, and the page stays empty, with no state op either.
    ImprimeImageTO92(pc, 100, 200, 41, F(), 0, 0);
    EXPECT_TRUE(page().empty());
}

// ---- Upright TO220 ------------------------------------------------------------------------------

TEST_F(PrintedDiscreteParts, UprightTo220TurnsItsBoxesAndFacingDownSwapsTheBodyGreys)
{
    // The boxes facing right (dx1, dy1, dx2, dy2, grey), stubs of kind 11 first.
    struct Boite {
        // Offsets from the part point for the part facing right, and the grey expected for each
        // box.
        double dx1, dy1, dx2, dy2;
        int gris;
    };
    // The first three entries are the stubs, which only kind 11 draws. The next five are the body
    // and tab boxes that both kinds draw.
    const Boite droite[] = {{-15, -1, -5, 1, 240},  {-15, -11, -5, -9, 240}, {-15, 9, -5, 11, 240},
                            {-5, -18, -2, 18, 40},  {-2, -18, 5, 18, 80},    {1, -4, 5, 4, 240},
                            {1, -1, 3, 1, 80},      {5, -18, 8, 18, 200}};
    struct Cas {
        int16_t R;
        // Turns a right-facing offset into the case's orientation. For Down, the body corner (-5,
        // -18) becomes (18, -5).
        std::function<void(double, double, double&, double&)> tourne;
    } cas[] = {
        {OrientRight, [](double dx, double dy, double& u, double& v) { u = dx, v = dy; }},
        {OrientDown, [](double dx, double dy, double& u, double& v) { u = -dy, v = dx; }},
        {OrientLeft, [](double dx, double dy, double& u, double& v) { u = -dx, v = -dy; }},
        {OrientUp, [](double dx, double dy, double& u, double& v) { u = dy, v = -dx; }},
    };
    for (const Cas& c : cas)
        for (const int16_t T : {11, 4}) {
            SCOPED_TRACE(testing::Message() << "R " << c.R << " kind " << T);
            useRecorder();
            PrintContext pc = placementNeutre();
            ImprimeImageTO220V(pc, T, 100, 200, c.R, F(), 0, 0);
            const auto b = boites();
            const size_t stubs = T == 11 ? 3 : 0;
            ASSERT_EQ(b.size(), stubs + 5);
            for (size_t i = 0; i < b.size(); ++i) {
                // Without stubs, box 0 matches droite[3]. With stubs, boxes 0 to 2 map to the stub
                // entries and are matched below in any order.
                const Boite& d = droite[3 - stubs + i];
                double x1, y1, x2, y2;
                c.tourne(d.dx1, d.dy1, x1, y1);
                c.tourne(d.dx2, d.dy2, x2, y2);
                if (i >= stubs) {
                    EXPECT_TRUE(MemeBoite(b[i], 100 + x1, 200 + y1, 100 + x2, 200 + y2)) << i;
                } else {  // the stubs may come in any order among themselves
                    int trouves = 0;
                    for (size_t j = 0; j < 3; ++j) {
                        c.tourne(droite[j].dx1, droite[j].dy1, x1, y1);
                        c.tourne(droite[j].dx2, droite[j].dy2, x2, y2);
                        trouves += MemeBoite(b[i], 100 + x1, 200 + y1, 100 + x2, 200 + y2);
                    }
                    // Each stub box must match exactly one of the three turned stub entries.
                    EXPECT_EQ(trouves, 1) << i;
                }
                int gris = d.gris;
                // Facing down, the first two body boxes swap their greys: 120 - 40 gives 80 and
                // 120 - 80 gives 40.
                if (c.R == OrientDown && (gris == 40 || gris == 80) && i - stubs < 2)
                    gris = 120 - gris;
                EXPECT_EQ(b[i].color, Gris(gris)) << i;
            }
        }

    useRecorder();
    PrintContext pc = placementNeutre();
    // Orientation 0 draws nothing, not even a state op.
    ImprimeImageTO220V(pc, 11, 100, 200, 0, F(), 0, 0);
    EXPECT_TRUE(page().empty());
}

// ---- Flat TO220 ---------------------------------------------------------------------------------

TEST_F(PrintedDiscreteParts, FlatTo220StacksStepDownThePageAndItsScrewSitsOnTheTab)
{
    // Strip counts of the three stacks, and the centre of the screw, for each orientation.
    struct Cas {
        int16_t R;
        size_t lignes[3];
        double vx, vy;  // the screw
    } cas[] = {{OrientRight, {40, 40, 40}, 175, 200},
               {OrientLeft, {40, 40, 40}, 25, 200},
               {OrientUp, {32, 12, 32}, 100, 125},
               {OrientDown, {30, 10, 30}, 100, 275}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.R);
        useRecorder();
        PrintContext pc = placementNeutre();
        ImprimeImageTO220H(pc, 100, 200, c.R, F(), 0, 0);
        const auto b = boites();
        const size_t bandes = c.lignes[0] + c.lignes[1] + c.lignes[2];
        // The first six boxes are the leads and pads, then come the strips of the three stacks,
        // then the screw's 315 chords, slot and line.
        ASSERT_EQ(b.size(), 6 + bandes + 317);
        // Each stack starts again at its lightest on top.
        size_t k = 6;
        for (int s = 0; s < 3; ++s) {
            // The third stack starts at white. The second starts at 100 when facing down,
            // otherwise at 127, as does the first.
            const int base = s == 2 ? 255 : (s == 1 && c.R == OrientDown ? 100 : 127);
            EXPECT_EQ(b[k].color, Gris(base)) << s;
            // Strips go down the page: each one's y is above the next one's.
            EXPECT_LT(b[k].y1, b[k + 1].y1);
            k += c.lignes[s];
        }
        // The screw, radius 7, slot upright.
        EXPECT_TRUE(MemeBoite(b[6 + bandes + 315], c.vx - 1, c.vy - 7, c.vx + 1, c.vy + 7));
        EXPECT_EQ(b[6 + bandes + 315].color, kWhite);
    }

    // Facing right: leads from the pads at dy -10, 0, 10, then the stacks;
    // the body settles at grey 3 from its 32nd strip, the tab ends at 177.
    useRecorder();
    PrintContext pc = placementNeutre();
    ImprimeImageTO220H(pc, 100, 200, OrientRight, F(), 0, 0);
    const auto b = boites();
    EXPECT_TRUE(MemeBoite(b[0], 100, 189, 110, 191));
    EXPECT_TRUE(MemeBoite(b[1], 100, 199, 110, 201));
    EXPECT_TRUE(MemeBoite(b[2], 100, 209, 110, 211));
    EXPECT_TRUE(MemeBoite(b[3], 110, 188, 120, 192));
    EXPECT_TRUE(MemeBoite(b[6], 120, 180, 150, 181));
    // The body reaches grey 7 at strip 30 and grey 3 at strip 31, then stays at 3 through strip
    // 39.
    EXPECT_EQ(b[6 + 30].color, Gris(7));
    EXPECT_EQ(b[6 + 31].color, Gris(3));
    EXPECT_EQ(b[6 + 39].color, Gris(3));
    // The second stack loses 2 per strip: after 39 steps, 127 - 78 gives 49.
    EXPECT_EQ(b[6 + 79].color, Gris(127 - 2 * 39));  // the band never reaches its cap 125
    // The last strip of all, at index 6 + 119, is the tab's bottom row.
    EXPECT_TRUE(MemeBoite(b[6 + 119], 160, 219, 190, 220));
    EXPECT_EQ(b[6 + 119].color, Gris(177));

    // Orientation 36 prints nothing for the flat TO220.
    EXPECT_TRUE(imprime([&](PrintContext& c) { ImprimeImageTO220H(c, 100, 200, 36, F(), 0, 0); }).empty());
}

// ---- Screw head ---------------------------------------------------------------------------------

TEST_F(PrintedDiscreteParts, ScrewHeadDarkensDownwardUnderItsSlotAndSetsAOnePointPen)
{
    // Each radius is printed at scale 2, over the etatPrecedent state, and the board-point boxes
    // are expected to be the same as at scale 1.
    for (const double r : {5.0, 7.0, 10.0}) {
        SCOPED_TRACE(r);
        useRecorder();
        PrintContext pc = placementNeutre(2);
        etatPrecedent();
        ImprimeImageDisque(pc, 30, 40, r, F(), 0, 0);
        const auto b = boites();
        ASSERT_EQ(b.size(), 317u);
        EXPECT_EQ(b[0].color, Gris(255));
        EXPECT_NEAR(b[0].y1, 40 - r, 1e-9);
        // The last of the 315 chords ends at grey 161.
        EXPECT_EQ(b[314].color, Gris(161));
        EXPECT_TRUE(MemeBoite(b[315], 29, 40 - r, 31, 40 + r));
        EXPECT_EQ(b[315].color, kWhite);
        // A zero-width box at x 31 over the head's full height, in light grey, beside the white
        // slot.
        EXPECT_TRUE(MemeBoite(b[316], 31, 40 - r, 31, 40 + r));
        EXPECT_EQ(b[316].color, VbColor(0xC0C0C0));
        // Every box carries the one-point pen in its state, not the 7 that etatPrecedent left.
        for (const DrawOp& op : b)
            ASSERT_EQ(op.state.drawWidth, plumeUnPoint());
    }
}

// ---- TO3 ----------------------------------------------------------------------------------------

TEST_F(PrintedDiscreteParts, To3FlangeHasItsWidePenAndTheCapItsThinOne)
{
    PrintContext pc = placementNeutre();
    // FacteurPlume is changed after the placement and before the call. The widths checked below
    // follow from this value and the factor 3.
    p.print.FacteurPlume = 2;
    ImprimeImageTO3(pc, 100, 200, OrientRight, 3, 0, 0);
    const auto lignes = ops(DrawOp::Kind::Line);
    // 20 flange lines, all with pen width 21 and colour 0xF0F0F0.
    ASSERT_EQ(lignes.size(), 20u);
    for (const DrawOp& l : lignes) {
        EXPECT_EQ(l.state.drawWidth, 21);
        EXPECT_EQ(l.color, VbColor(0xF0F0F0));
    }
    // Centre (90, 200); the last set of lines is 16 points in.
    EXPECT_EQ(lignes[0].x1, 108);
    EXPECT_EQ(lignes[0].y1, 240);
    EXPECT_EQ(lignes[0].x2, 154);
    EXPECT_EQ(lignes[0].y2, 214);
    // lines[19] is lines[0] reflected through (90, 200), then moved 16 in y: x 108 reflects to 72,
    // y 240 reflects to 160 and lands at 176.
    EXPECT_EQ(lignes[19].x1, 72);
    EXPECT_EQ(lignes[19].y1, 176);
    EXPECT_EQ(lignes[19].x2, 26);
    EXPECT_EQ(lignes[19].y2, 202);

    const auto cercles = ops(DrawOp::Kind::Circle);
    ASSERT_EQ(cercles.size(), 3u);
    // The flange circle has radius 44. The ears at x 150 and 30 lie 60 on either side of the
    // centre 90.
    EXPECT_EQ(cercles[0].r, 44);
    EXPECT_EQ(cercles[1].x1, 150);
    EXPECT_EQ(cercles[2].x1, 30);
    EXPECT_EQ(cercles[2].state.fillColor, VbColor(0xF0F0F0));

    const auto b = boites();
    // Two ear screws of 317 boxes each, then the cap's three discs of 315 chords.
    ASSERT_EQ(b.size(), 2u * 317 + 3 * 315);
    // The positive ear's screw first, radius 10.
    EXPECT_TRUE(MemeBoite(b[315], 149, 190, 151, 210));
    EXPECT_TRUE(MemeBoite(b[317 + 315], 29, 190, 31, 210));
    EXPECT_EQ(b[0].state.fillColor, VbColor(0x808080));
    // The cap: three discs of chords 0.01 F high, with the one-point pen.
    const size_t cap = 2 * 317;
    EXPECT_EQ(b[cap].state.drawWidth, 2);
    EXPECT_EQ(b[cap].state.fillStyle, kFillSolid);
    // The cap's top chord lies at radius 43 above y 200, and 0.01 times the factor 3 gives the
    // height 0.03.
    EXPECT_NEAR(b[cap].y1, 200 - 43, 1e-9);
    EXPECT_NEAR(b[cap].y2 - b[cap].y1, 0.03, 1e-12);
    // Indices 314, 629 and 944 are the last chords of the cap's three discs.
    EXPECT_EQ(b[cap + 314].color, Gris(161));
    EXPECT_EQ(b[cap + 629].color, Gris(67));
    EXPECT_EQ(b[cap + 944].color, Gris(129));
    EXPECT_EQ(printer->drawWidth(), 2);
    EXPECT_EQ(p.view.PasDegrade, 0.4f);
}

TEST_F(PrintedDiscreteParts, To3TurnsItsAxisWithTheOrientationAndOtherwisePrintsTheCapAlone)
{
    // The centre lies 10 back from (100, 200), against the facing. The first ear is 60 further
    // along +x or +y in every orientation.
    struct Cas {
        int16_t R;
        double cx, cy, ex, ey;  // the centre and the first ear
    } cas[] = {{OrientLeft, 110, 200, 170, 200},
               {OrientRight, 90, 200, 150, 200},
               {OrientUp, 100, 210, 100, 270},
               {OrientDown, 100, 190, 100, 250}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.R);
        useRecorder();
        PrintContext pc = placementNeutre();
        ImprimeImageTO3(pc, 100, 200, c.R, F(), 0, 0);
        const auto cercles = ops(DrawOp::Kind::Circle);
        ASSERT_EQ(cercles.size(), 3u);
        EXPECT_EQ(cercles[0].x1, c.cx);
        EXPECT_EQ(cercles[0].y1, c.cy);
        EXPECT_EQ(cercles[1].x1, c.ex);
        EXPECT_EQ(cercles[1].y1, c.ey);
    }

    useRecorder();
    PrintContext pc = placementNeutre();
    etatPrecedent();
    // Orientation 0 prints only the cap: 945 chords with no state op among them. The fill colour
    // is left at 0x123456, while the fill style and pen are set.
    ImprimeImageTO3(pc, 100, 200, 0, F(), 0, 0);
    const auto b = boites();
    ASSERT_EQ(b.size(), 3u * 315);
    EXPECT_EQ(page().size(), b.size());
    EXPECT_NEAR(b[0].y1, 200 - 43, 1e-9);
    EXPECT_EQ(printer->fillStyle(), kFillSolid);
    EXPECT_EQ(printer->fillColor(), VbColor(0x123456));
    EXPECT_EQ(printer->drawWidth(), plumeUnPoint());
}

}  // namespace
