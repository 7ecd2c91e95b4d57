/*
 * Checks the ghosts that follow the pointer before a part or pad is placed, and the rubber bands
 * drawn during a drag. Each is compared with a picture taken before it was drawn. EffaceFantome
 * must restore every pixel of the background, clear FantomeVisible and leave the draw mode at
 * CopyPen. Turning a ghost with the arrows, switching face with space, right presses and repaints
 * are checked the same way.
 */
#include <memory>

#include "placement/ghosts.h"
#include "placement/keyboard.h"
#include "placement/text/text_keys.h"
#include "placement/tool_codes.h"
#include "placement_fixture.h"

namespace pelkor::test {
namespace {

namespace T = CodesOutils;

// Something on the board under the ghosts, so an inexact erase shows.
void DrawBackground(Picture& pic)
{
    // Paints a box, a filled circle and a diagonal line in copy mode, so any ghost pixel left
    // behind or wrongly erased differs from the snapshot. The fill is set back to transparent
    // afterwards.
    pic.setDrawMode(DrawModes::CopyPen);
    pic.filledBox(-60, -60, 20, 10, 0x3366CC);
    pic.setFillStyle(kFillSolid);
    pic.setFillColor(0x00AA00);
    pic.circle(30, 30, 25, kBlack);
    pic.setFillStyle(kFillTransparent);
    pic.line(-100, 90, 100, -80, 0xFF00FF);
}

// Tools that show a ghost at the pointer before a click.
constexpr int kGhostTools[] = {
    T::PastilleRonde, T::PastilleCarree, T::CircuitIntegre, T::Transistor, T::Resistance,
    T::Diode, T::ChimiqueAxial, T::Self, T::ChimiqueRadial, T::Condensateur, T::Quartz, T::SubD,
};

// Tools that draw a rubber band from the press point while the button is held.
constexpr int kBandTools[] = {
    T::Piste, T::SurfaceRect, T::SurfaceTri, T::Ligne, T::Cercle, T::Rectangle,
    T::Liaison, T::ContourRect, T::ContourCercle, T::ContourPolygone,
};

class Ghosts : public PlacementTest {
protected:
    Ghosts() { DrawBackground(image1); }
};

TEST_F(Ghosts, EveryGhostIsErasedExactly)
{
    for (int outil : kGhostTools) {
        Outil(outil);
        const QImage before = Snapshot();
        // Two moves mean the ghost is erased and redrawn once before the final erase.
        Move(13, 7, 0);
        Move(-22, 18, 0);
        EXPECT_EQ(p.placement.FantomeVisible, 1);
        EffaceFantome(p, image1);
        EXPECT_EQ(p.placement.FantomeVisible, 0);
        EXPECT_EQ(Snapshot(), before) << "tool " << outil;
        EXPECT_EQ(image1.drawMode(), DrawModes::CopyPen);
    }
}

TEST_F(Ghosts, GhostShowsAtThePointerInTheFaceColour)
{
    Outil(T::PastilleRonde);
    Move(41, -19, 0);
    // Radius TaillePast + 1 = 4 around (40, -20), outline only.
    EXPECT_EQ(image1.point(44, -20), p.colours.CouleurCuivre);
    EXPECT_EQ(image1.point(40, -20), kWhite);
    EXPECT_EQ(p.placement.XFantome, 40);
}

TEST_F(Ghosts, TurningAGhostAndErasingItLeavesNoTrace)
{
    for (int outil : kGhostTools) {
        if (outil == T::PastilleRonde || outil == T::PastilleCarree)
            continue;  // pads do not turn
        Outil(outil);
        p.tools.Orientation = OrientRight;
        const QImage before = Snapshot();
        Move(10, 10, 0);
        // Up, left, down, down: each arrow redraws the ghost turned, and the repeated down leaves
        // it at OrientDown.
        for (int key : {OrientUp, OrientLeft, OrientDown, OrientDown})
            Image1KeyDown(b, p, screen, key, 0);
        EXPECT_EQ(p.tools.Orientation, OrientDown);
        EffaceFantome(p, image1);
        EXPECT_EQ(Snapshot(), before) << "tool " << outil;
    }
}

TEST_F(Ghosts, RubberBandsMoveWithoutTrace)
{
    // A second Program and picture get only the press and the last move, while the main one also
    // gets the moves between. Equal pictures mean each intermediate band was erased exactly.
    for (int outil : kBandTools) {
        Board otherBoard;
        Program other;
        SetStartupDefaults(other);
        ResetWorkingColours(other.colours);
        Picture reference(240, 240);
        reference.setZoomScale(1, -120, -120);
        DrawBackground(reference);
        image1.cls();  // start each tool from the same picture
        DrawBackground(image1);
        reference.setDrawMode(DrawModes::CopyPen);

        Outil(outil);
        other.tools.Outil = int16_t(outil);
        p.tools.NbPoints = other.tools.NbPoints = 1;
        Press(-30, -20);
        Move(50, 40);
        Move(-10, 70);
        Move(60, -50);
        Picture otherImage3(10, 10, kBlack);
        BoardScreen otherScreen{reference, otherImage3};
        Image1MouseDown(otherBoard, other, otherScreen, 1, 0, -30, -20);
        Image1MouseMove(otherBoard, other, otherScreen, 1, 0, 60, -50);
        EXPECT_EQ(Snapshot(), reference.presented()) << "tool " << outil;
        // Releasing ends the band before the next tool starts.
        Release(60, -50);
    }
}

TEST_F(Ghosts, RightPressErasesTheGhost)
{
    Outil(T::PastilleCarree);
    const QImage before = Snapshot();
    Move(0, 0, 0);
    // The right press erases the ghost and adds no pad, and its release adds none either.
    Press(0, 0, BoutonsSouris::Droit);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(p.placement.FantomeVisible, 0);
    EXPECT_EQ(b.NbPastCarrees, 1);
    Release(0, 0, BoutonsSouris::Droit);
    EXPECT_EQ(b.NbPastCarrees, 1);
}

TEST_F(Ghosts, SpaceSwitchesTheFaceAndTheGhostColour)
{
    // Binding the hook lets the space key erase the ghost before the face changes, so the next
    // ghost appears in the component colour.
    p.hooks.EffaceFantome = [this] { EffaceFantome(p, image1); };
    p.view.VueCochee = VueAffichage::FCuiComp;
    Outil(T::PastilleRonde);
    const QImage before = Snapshot();
    Move(80, 80, 0);
    Image1KeyPress(b, p, screen, 32);
    EXPECT_EQ(p.tools.Face, 1);
    EXPECT_EQ(Snapshot(), before);  // no trace of the copper-coloured ghost
    Move(80, 80, 0);
    EXPECT_EQ(image1.point(84, 80), p.colours.CouleurComposants);
    Image1KeyPress(b, p, screen, 32);
    EXPECT_EQ(p.tools.Face, 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Ghosts, RepaintThenMoveDrawsNoStrayGhost)
{
    int redraws = 0;
    p.hooks.RetraceCircuit = [&] {
        ++redraws;
        image1.cls();
        DrawBackground(image1);
    };
    Outil(T::PastilleRonde);
    const QImage before = Snapshot();
    Move(0, 0, 0);
    // With ImagePeinte cleared, the next move repaints once through RetraceCircuit. After that,
    // one erase must bring back the background with no leftover ghost.
    p.view.ImagePeinte = 0;
    Move(20, 20, 0);
    EXPECT_EQ(redraws, 1);
    EffaceFantome(p, image1);
    EXPECT_EQ(Snapshot(), before);
}

// A connector step of 10 over a 40 by 30 drag shows 2 rows, 3 columns and 6 pins. A 15 by 5 drag
// on grid 5 gives -1 rows and 0 pins, and rectangle type 1 shows a single number.
TEST_F(Ghosts, ConnectorGridCountsAreShown)
{
    p.tools.PasConnecteur = 10;
    p.placement.TypeRect = 8;
    Outil(T::Rectangle);
    Press(0, 0);
    Move(40, 30);
    EXPECT_EQ(p.placement.StatusBar1[1], "Nb rangée(s)= 2   Nb Colonne(s)= 3   NbBroches= 6");
    p.view.PasGrille = 5;
    Move(15, 5);
    EXPECT_EQ(p.placement.StatusBar1[1], "Nb rangée(s)=-1   Nb Colonne(s)= 0   NbBroches= 0");
    p.placement.TypeRect = 1;
    Move(20, 20);
    EXPECT_EQ(p.placement.StatusBar1[1], " 1");
}

}  // namespace
}  // namespace pelkor::test
