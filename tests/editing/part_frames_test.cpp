/*
 * Tests the frame functions, which give each part family's rectangle from its orientation, sizes
 * and position, and the ghost tracers that draw a part's outline while it is placed. ExpectCadre
 * checks that a frame exists and matches four coordinates. The ghost case draws with NotXorPen, so
 * a second identical call must restore the picture. It also checks the fields the tracers leave
 * set: the rotation flag, the frame's pin count and the edit frame.
 */
#include "edit_fixture.h"

#include "editing/part_frames.h"

namespace pelkor::test {
namespace {

// Coordinates come in the order x1, x2, y1, y2, not as two corner points.
void ExpectCadre(const std::optional<RectangleReel>& c, double x1, double x2, double y1, double y2,
                 const char* nom)
{
    ASSERT_TRUE(c) << nom;
    EXPECT_DOUBLE_EQ(c->x1, x1) << nom;
    EXPECT_DOUBLE_EQ(c->x2, x2) << nom;
    EXPECT_DOUBLE_EQ(c->y1, y1) << nom;
    EXPECT_DOUBLE_EQ(c->y2, y2) << nom;
}

TEST(PartFrames, FramesOfEachFamily)
{
    // A resistor pointing right at (100, 200) spans its 40-point body plus 5-point lead, so x runs
    // 100 to 145. Its y spans 8 to each side.
    ExpectCadre(CadreComp(OrientRight, 40, 5, 0, 5, 100, 200), 100, 145, 192, 208, "resistor 39");
    ExpectCadre(CadreComp(OrientLeft, 40, 5, 0, 5, 100, 200), 55, 100, 192, 208, "resistor 37");
    // The SMD frame's half width follows the width argument: 6 gives 6 and 5 gives 5.5.
    ExpectCadre(CadreComp(OrientRight, 12, 6, 6, 0, 0, 0), 0, 12, -6, 6, "SMD width 6");
    ExpectCadre(CadreComp(OrientRight, 12, 5, 6, 0, 0, 0), 0, 12, -5.5, 5.5, "SMD width 5");
    ExpectCadre(CadreCompR(OrientDown, 20, 4, 0, 0), -7, 7, -4, 24, "capacitor 40");
    ExpectCadre(CadreDIL(OrientRight, 16, 30, 0, 0, 0), -6, 81, -33, 3, "DIL 16");
    // With -1 as its fourth argument, the same 16-pin DIL ends at x = 41 instead of 81.
    ExpectCadre(CadreDIL(OrientRight, 16, 30, -1, 0, 0), -6, 41, -33, 3, "SMD DIL 16");
    ExpectCadre(CadreDIL(OrientUp, 8, 30, 0, 0, 0), -33, 3, -41, 6, "DIL 8 turned up");
    ExpectCadre(CadrePLCC(OrientRight, 44, 0, 0), -10, 60, -10, 60, "PLCC 44");
    ExpectCadre(CadrePLCC(OrientLeft, 52, 0, 0), -70, 10, -70, 10, "PLCC 52");
    ExpectCadre(CadreSIL(OrientDown, 4, 0, 0), -5, 5, -5, 35, "SIL 4");
    ExpectCadre(CadreSubD(OrientRight, 9, 0, 0), -20, 59.5, -20, 30, "D-sub 9");
    ExpectCadre(CadreSubD(OrientUp, 25, 0, 0), -20, 30, -142.5, 10, "D-sub 25");
    ExpectCadre(CadreTrans(OrientUp, 5, 0, 0), -30, 30, -70, 50, "TO3 38");
    ExpectCadre(CadreTrans(OrientRight, 6, 0, 0), -10, 90, -20, 20, "TO220 horizontal");
    // An unknown transistor kind collapses the frame to its position point (7, 8).
    ExpectCadre(CadreTrans(OrientRight, 99, 7, 8), 7, 7, 8, 8, "unknown kind");
    // Orientation 0 or 41 yields no frame.
    EXPECT_FALSE(CadreComp(0, 40, 5, 0, 5, 0, 0));
    EXPECT_FALSE(CadreSubD(41, 9, 0, 0));
}

class GhostTest : public EditTest {};

TEST_F(GhostTest, TwoCallsLeaveThePictureAsItWasAndSetTheFrame)
{
    // NotXorPen makes each drawing undo the previous identical one, which the loop relies on.
    image1.setDrawMode(DrawModes::NotXorPen);
    const QImage avant = Snapshot();
    EditState& e = p.edit;
    e.OrientationEdit = OrientRight;
    p.viewLinks.XEdition = -50;
    p.viewLinks.YEdition = 0;
    e.NbBrochesEdition = 8;
    e.NbBrochesSubDEdition = 9;
    int16_t diametre = 0;
    // Each of the six ghosts must change the picture on its first call and restore it on its
    // second.
    const auto ghosts = {
        std::function<void()>([&] { TraceCompCadre(image1, p, OrientRight, 40, 5, 0, 5, -50, 0, p.colours.CouleurEdition); }),
        std::function<void()>([&] { TraceCompRCadre(image1, p, 20, diametre, -50, 0, p.colours.CouleurEdition); }),
        std::function<void()>([&] { TraceDILCadre(image1, p, 30, 0); }),
        std::function<void()>([&] { TraceSIL(image1, p); }),
        std::function<void()>([&] { TraceSubDCadre(image1, p); }),
        std::function<void()>([&] { TraceTransCadre(image1, p, -50, 0, 5); }),
    };
    for (const auto& ghost : ghosts) {
        // The flag is set before each ghost, and the test expects it to be 0 after two calls.
        e.EditionTournee = 1;
        ghost();
        EXPECT_NE(Snapshot(), avant);
        ghost();
        EXPECT_EQ(Snapshot(), avant);
        EXPECT_EQ(e.EditionTournee, 0);
    }
    // The capacitor's diameter of 0 became 1 in the caller's variable.
    EXPECT_EQ(diametre, 1);
    // The last value matches the D-sub's 9 pins, not the DIL's 8.
    EXPECT_EQ(e.NbBrochesCadre, 9);
    const RectangleReel& c = p.viewLinks.CadreEdition;
    // The frame is from the last ghost, the TO3 at (-50, 0) pointing right.
    EXPECT_DOUBLE_EQ(c.x1, -100);  // TO3 at (-50, 0) pointing right: 50 behind
    EXPECT_DOUBLE_EQ(c.x2, 20);
}

TEST_F(GhostTest, AWrongOrientationKeepsThePreviousFrame)
{
    p.viewLinks.CadreEdition = {1, 2, 3, 4};
    p.edit.OrientationEdit = 12;
    // Orientation 12 is not a valid direction, so the frame set just before stays as it was.
    TraceTransCadre(image1, p, 0, 0, 5);
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x2, 3);
}

}  // namespace
}  // namespace pelkor::test
