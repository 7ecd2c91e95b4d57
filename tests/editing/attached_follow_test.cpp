// The tracks and connections on an edited element's pins follow it through
// the edit tool: moved, turned, stretched, written back at the release.
#include "edit_fixture.h"

#include <functional>
#include <string>

#include "document/board_file.h"
#include "editing/attached/attached_types.h"
#include "editing/edit_tool.h"
#include "footprints/pin_positions.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class AttachedFollowTest : public EditTest {
protected:
    AttachedFollowTest()
    {
        LieOutilEdition(p.placement.hooks);
        p.settings.LiaisonPiste = -1;  // tracks follow too
    }
    // Grabs the selected element at (x, y) and drags it to (tx, ty).
    void Glisse(double x, double y, double tx, double ty)
    {
        Hover(x, y);
        Press(x, y);
        Move(tx, ty);
        Release(tx, ty);
    }
    Point32 Debut(const Connection& c) const { return {c.x1, c.y1}; }
    Point32 Debut(const Track& t) const { return {t.x1, t.y1}; }
    Point32 Fin(const Connection& c) const { return {c.x2, c.y2}; }
    Point32 Fin(const Track& t) const { return {t.x2, t.y2}; }
    Point32 Broche(const IcPart& d, int numero) const
    {
        for (const PinPad& pad : IcPins(d.function, d.orientation, d.pins, d.x, d.y, d.rowSpacing, d.smd, d.face))
            if (pad.number == numero)
                return {int32_t(pad.centre.x), int32_t(pad.centre.y)};
        return {};
    }
};

TEST_F(AttachedFollowTest, ADilsTracksAndConnectionsFollowItsMoveAndTurn)
{
    IcPart ic;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 30;
    AppendRecord(b.TabDip, b.NbDip, ic);
    Piste(0, 0, 0, 60);         // on pin 1
    Liaison(-60, 60, 10, 0);    // its second end on pin 2
    Liaison(-60, -60, -80, 0);  // on no pin
    const int16_t annulation = p.document.IndexAnnulation;

    Click(10, -15);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::CircuitIntegre);
    Glisse(10, -15, 30, 5);
    ASSERT_EQ(b.TabDip[1].x, 20);
    EXPECT_EQ(Debut(b.TabPistes[1]), (Point32{20, 20}));
    EXPECT_EQ(Fin(b.TabPistes[1]), (Point32{0, 60}));
    EXPECT_EQ(Fin(b.TabLiaisons[1]), (Point32{30, 20}));
    EXPECT_EQ(Debut(b.TabLiaisons[1]), (Point32{-60, 60}));
    EXPECT_EQ(Debut(b.TabLiaisons[2]), (Point32{-60, -60}));
    EXPECT_NE(p.document.IndexAnnulation, annulation);

    // Turned about pin 1: the end on pin 2 stays on pin 2.
    Key(CodesTouches::Bas);
    ASSERT_EQ(b.TabDip[1].orientation, OrientDown);
    EXPECT_EQ(Fin(b.TabLiaisons[1]), Broche(b.TabDip[1], 2));
    EXPECT_NE(Fin(b.TabLiaisons[1]), (Point32{30, 20}));
    EXPECT_EQ(Debut(b.TabPistes[1]), Broche(b.TabDip[1], 1));

    // Leaving the part redraws the board: the lists are read no more.
    Click(110, 110);
    EXPECT_EQ(Fin(b.TabLiaisons[1]), Broche(b.TabDip[1], 2));
}

TEST_F(AttachedFollowTest, TracksStayUnlessTheyAreToldToFollow)
{
    p.settings.LiaisonPiste = 0;
    Pastille(0, 0, 4);
    Piste(0, 0, 50, 0);
    Liaison(0, 0, -50, 0);
    Click(0, 0);
    // The press hits the pad, the track and the connection: Space walks to the pad.
    for (int n = 0; n < 3 && p.viewLinks.TypeEdition != K::PastilleRonde; ++n)
        Key(CodesTouches::Espace);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::PastilleRonde);
    Glisse(0, 0, 20, 20);
    ASSERT_EQ(b.TabPastRondes[1].x, 20);
    EXPECT_EQ(Debut(b.TabPistes[1]), (Point32{0, 0}));
    EXPECT_EQ(Debut(b.TabLiaisons[1]), (Point32{20, 20}));
}

TEST_F(AttachedFollowTest, AStretchedTwoLeadPartTakesTheEndsOnItsMovingPin)
{
    Resistance(100, 100, OrientRight, 40, 10);
    Pastille(100, 100, 3);
    Pastille(150, 100, 3);
    Liaison(100, 100, 100, 50);  // pin 1, which stays
    Liaison(150, 100, 150, 50);  // pin 2, which moves
    Piste(150, 100, 200, 50);
    Click(110, 101);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Composant);
    Glisse(150, 100, 200, 100);  // handle 8: pin 2 to x = 200
    ASSERT_EQ(b.TabComp[1].bodyLength, 90);
    EXPECT_EQ(Debut(b.TabLiaisons[1]), (Point32{100, 100}));
    EXPECT_EQ(Debut(b.TabLiaisons[2]), (Point32{200, 100}));
    EXPECT_EQ(Debut(b.TabPistes[1]), (Point32{200, 100}));
    EXPECT_EQ(b.TabPastRondes[2].x, 200);
}

TEST_F(AttachedFollowTest, ARefusedWriteBackLeavesPadsTracksAndConnectionsAsBeforeTheDrag)
{
    // Pads on (-150, 0) and (-100, 0), a connection and a track from
    // (-150, 0); each drag ends in a shape the write-back refuses.
    struct Cas {
        const char* nom;
        int16_t kind;
        std::function<void()> pose;
        double px, py, tx, ty;  // the handle grabbed and where it goes
    };
    const Cas cas[] = {
        {"two-lead part, pin 1 past pin 2", K::Composant,
         [&] { Resistance(-150, 0, OrientRight, 40, 10); }, -150, 0, -90, 0},
        {"capacitor, pin 1 past pin 2", K::CompR,
         [&] {
             RadialPart c;
             c.x = -150;
             c.leadSpacing = 50;
             c.bodyDiameter = 5;
             c.orientation = OrientRight;
             AppendRecord(b.TabCompR, b.NbCompR, c);
         },
         -155, 0, -90, 0},
        {"track, end onto its other end", K::Piste,
         [&] {
             Piste(-150, 0, -100, 0);
             Piste(-100, 0, -100, 40);  // linked to the dragged end
         },
         -100, 0, -150, 0},
    };
    p.view.PasGrille = 5;
    for (const Cas& c : cas) {
        b = Board();
        Click(110, 110);  // nothing there: no edit
        c.pose();
        Pastille(-150, 0, 3);
        Pastille(-100, 0, 3);
        Liaison(-150, 0, -180, 30);
        Piste(-150, 0, -180, -30);
        Click(-125, 0);
        ASSERT_EQ(p.viewLinks.TypeEdition, c.kind) << c.nom;
        const std::string avant = BoardFileText(b, BoardSettings{});
        Glisse(c.px, c.py, c.tx, c.ty);
        // What a save would write is what it wrote before the drag.
        EXPECT_EQ(BoardFileText(b, BoardSettings{}), avant) << c.nom;
    }
}

TEST_F(AttachedFollowTest, AConnectorOutlineCarriesItsPadsAndTheirEnds)
{
    // Pitch 10: two pads inside the outline, one outside it.
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 30, 20, OrientRight, int16_t(RectConnectorBase + 10)});
    Pastille(10, 10, 3);
    Pastille(20, 10, 3);
    Pastille(60, 10, 3);
    Liaison(10, 10, 10, 60);
    Piste(20, 10, 20, 80);
    Liaison(60, 10, 60, 60);
    const int16_t annulation = p.document.IndexAnnulation;
    Click(26, 16);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Rectangle);
    Glisse(26, 16, 46, -4);
    const Rectangle& r = b.TabRect[1];
    EXPECT_EQ((std::array<int32_t, 4>{r.x1, r.y1, r.x2, r.y2}), (std::array<int32_t, 4>{20, -20, 50, 0}));
    EXPECT_EQ(b.TabPastRondes[1].x, 30);
    EXPECT_EQ(b.TabPastRondes[1].y, -10);
    EXPECT_EQ(b.TabPastRondes[3].x, 60);
    EXPECT_EQ(Debut(b.TabLiaisons[1]), (Point32{30, -10}));
    EXPECT_EQ(Debut(b.TabPistes[1]), (Point32{40, -10}));
    EXPECT_EQ(Debut(b.TabLiaisons[2]), (Point32{60, 10}));
    EXPECT_NE(p.document.IndexAnnulation, annulation);

    // Turned: the pads and the ends on them turn about the same corner.
    Key(CodesTouches::Bas);
    EXPECT_EQ(b.TabRect[1].orientation, OrientDown);
    const RoundPad& pad = b.TabPastRondes[1];
    EXPECT_EQ(Debut(b.TabLiaisons[1]), (Point32{pad.x, pad.y}));
    EXPECT_NE((Point32{pad.x, pad.y}), (Point32{30, -10}));
    EXPECT_EQ(Debut(b.TabPistes[1]), (Point32{b.TabPastRondes[2].x, b.TabPastRondes[2].y}));
}

TEST_F(AttachedFollowTest, AConnectorOutlineNeverSweepsUpThePadsItPassesOver)
{
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 30, 20, OrientRight, int16_t(RectConnectorBase + 10)});
    Pastille(10, 10, 3);
    Pastille(20, 10, 3);
    Pastille(50, 10, 3);  // another part's pad, in the outline's path
    Piste(50, 10, 50, 80);
    Click(26, 16);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::Rectangle);
    // One drag in three steps: the outline passes over the pad at (50, 10).
    Hover(26, 16);
    Press(26, 16);
    Move(46, 16);
    Move(66, 16);
    Move(86, 16);
    Release(86, 16);
    EXPECT_EQ(b.TabRect[1].x1, 60);
    EXPECT_EQ(b.TabPastRondes[1].x, 70);
    EXPECT_EQ(b.TabPastRondes[2].x, 80);
    EXPECT_EQ((Point32{b.TabPastRondes[3].x, b.TabPastRondes[3].y}), (Point32{50, 10}));
    EXPECT_EQ(Debut(b.TabPistes[1]), (Point32{50, 10}));
}

TEST_F(AttachedFollowTest, ATurnAConnectionEndCannotTakeTurnsNothing)
{
    // Turning would take the end on pin 8 past the 16-bit limit of the
    // connection table: the part, its tracks and its connections all stay.
    IcPart ic;
    ic.x = 32740;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 30;
    AppendRecord(b.TabDip, b.NbDip, ic);
    Liaison(32740, -30, 32700, -60);  // pin 8
    Piste(32750, 0, 32750, 60);        // pin 2
    image1.setZoomScale(1, 32640, -120);
    p.view.OrigineVueX = -32640;
    Click(32750, -15);
    ASSERT_EQ(p.viewLinks.TypeEdition, K::CircuitIntegre);
    Key(CodesTouches::Bas);
    EXPECT_EQ(b.TabDip[1].orientation, OrientRight);
    EXPECT_EQ(p.edit.OrientationEdit, OrientRight);
    EXPECT_EQ(Debut(b.TabLiaisons[1]), (Point32{32740, -30}));
    EXPECT_EQ(Debut(b.TabPistes[1]), (Point32{32750, 0}));
}

}  // namespace
}  // namespace pelkor::test
