/*
 * Handles the view menu commands: single-face and two-face views, ground-plane views, the
 * silkscreen view, the net list toggle, grid steps and display units. Most handlers update
 * ViewState, erase the ghost through EffaceFantome before changing the colours it was drawn in,
 * and redraw through RedessineSelonVue. ChangeFaceTravail switches the working face within the
 * two-face view. Tool numbers and status text slots are fixed indexes into the tool and language
 * tables.
 */
#include "program/program.h"
#include "view/board_view.h"
#include "view/grid.h"
#include "view/primitives.h"

namespace pelkor {

namespace {

constexpr int16_t kOutilTexte = 6;
constexpr int16_t kOutilEdition = 17;
constexpr int kTexteFaceCuivre = 30;
constexpr int kTexteFaceComposants = 31;

// A single face view: it also becomes the working face, with its colour
// and its icon. The ghost goes first, in the colour it was drawn in.
void ChoisitFaceUnique(const Board& board, Program& p, BoardScreen& screen, int16_t face)
{
    // VueFaces 0 is the copper face and 1 the component face; FCuiComp uses 2 for both.
    p.view.VueFaces = face;
    p.view.VueCochee = face == 0 ? VueAffichage::FCuivre : VueAffichage::FComp;
    Call(p.hooks.EffaceFantome);
    p.tools.Face = face;
    p.colours.CouleurCourante = CouleurFace(p, face);
    // The ghost colour follows the new working colour, so the next ghost is erased in the colour
    // it is drawn in.
    p.colours.CouleurFantome = p.colours.CouleurCourante;
    p.view.Dessin3Visible = face == 0;
    p.view.Dessin4Visible = face != 0;
    RedessineSelonVue(board, p, screen);
}

void ChoisitPlanDeMasse(Program& p, VueAffichage item, int face)
{
    // Resets the tool to 0 and forces the cursor before the ground-plane hook draws the chosen
    // face.
    p.placement.CurseurImpose = 1;
    p.tools.Outil = 0;
    p.view.VueCochee = item;
    Call(p.hooks.EffaceFantome);
    Call(p.hooks.TraceFacePlanMasse, face);
}

struct ChoixPas {
    ChoixGrille item;
    int16_t pas;
    int texte;  // status text slot
};

void ChoisitPasGrille(const Board& board, Program& p, BoardScreen& screen, const ChoixPas& c)
{
    // Slot 1 of the status bar shows the step's text.
    p.placement.StatusBar1[1] = p.language.Texte[size_t(c.texte)];
    p.view.GrilleCochee = c.item;
    p.view.PasGrille = c.pas;
    // Scrolling by dimensions moves by the same step as the grid.
    p.view.PasDefilementDimensions = c.pas;
    // The grid is drawn first so the circuit is drawn over it.
    TraceGrille(screen.Image1, p);
    // The 2D picture whatever the view mode: Vue3D stays, so the next
    // redraw by view brings the pseudo-3D picture back.
    RetraceCircuit(board, p, screen);
}

}  // namespace

void FCuivre_Click(const Board& board, Program& p, BoardScreen& screen)
{
    ChoisitFaceUnique(board, p, screen, 0);
}

void FComp_Click(const Board& board, Program& p, BoardScreen& screen)
{
    ChoisitFaceUnique(board, p, screen, 1);
}

void FCuiComp_Click(const Board& board, Program& p, BoardScreen& screen)
{
    p.view.VueFaces = 2;
    p.view.VueCochee = VueAffichage::FCuiComp;
    Call(p.hooks.EffaceFantome);
    RedessineSelonVue(board, p, screen);
}

void Dessin3_Click(const Board& board, Program& p, BoardScreen& screen)
{
    FComp_Click(board, p, screen);
}

void Dessin4_Click(const Board& board, Program& p, BoardScreen& screen)
{
    FComp_Click(board, p, screen);
}

void FaceCuivrePlandeMasse_Click(Program& p)
{
    ChoisitPlanDeMasse(p, VueAffichage::FaceCuivrePlandeMasse, 0);
}

void FaceComposantsPlandeMasse_Click(Program& p)
{
    ChoisitPlanDeMasse(p, VueAffichage::FaceComposantsPlandeMasse, 1);
}

void Serigraph_Click(const Board& board, Program& p, BoardScreen& screen)
{
    p.view.VueCochee = VueAffichage::Serigraph;
    Call(p.hooks.EffaceFantome);
    Picture& im = screen.Image1;
    im.cls();
    im.setDrawMode(DrawModes::CopyPen);
    im.setFillStyle(kFillSolid);
    // Image1 is cleared in copy mode with a solid fill, then the outline is drawn with kWhite and
    // kBlack before the silkscreen is drawn over it.
    TraceContour(im, board, p, 0, kWhite, kBlack);
    TraceSerigraphie(board, p, screen);
}

void AffNetList_Click(const Board& board, Program& p, BoardScreen& screen)
{
    // Toggles and redraws. TraceSerigraphie draws connections only while the flag is set.
    p.view.AffNetList = !p.view.AffNetList;
    RedessineSelonVue(board, p, screen);
}

void ChangeFaceTravail(Program& p)
{
    // Switches only in the two-face view, and never while the text or edit tool is active.
    if (p.tools.Outil == kOutilTexte || p.tools.Outil == kOutilEdition
        || !Coche(p.view, VueAffichage::FCuiComp))
        return;
    const bool versCuivre = p.tools.Face == 1;
    p.tools.Face = versCuivre ? 0 : 1;
    p.colours.CouleurCourante = versCuivre ? p.colours.CouleurCuivre : p.colours.CouleurComposants;
    // The ghost on screen was drawn in the other face's colour.
    p.colours.CouleurFantome = versCuivre ? p.colours.CouleurComposants : p.colours.CouleurCuivre;
    p.placement.StatusBar1[1] =
        p.language.Texte[size_t(versCuivre ? kTexteFaceCuivre : kTexteFaceComposants)];
    p.view.Dessin3Visible = versCuivre;
    p.view.Dessin4Visible = !versCuivre;
    Call(p.hooks.EffaceFantome);
    // The ghost restarts at the mouse position.
    p.placement.XFantome = p.placement.XSouris;
    p.placement.YFantome = p.placement.YSouris;
}

void Pas254_Click(const Board& board, Program& p, BoardScreen& screen)
{
    // A 10-point step. With FacteurUnite 0.254 it reads as 10 x 0.254 = 2.54.
    ChoisitPasGrille(board, p, screen, {ChoixGrille::Pas254, 10, 36});
}

void Pas127_Click(const Board& board, Program& p, BoardScreen& screen)
{
    ChoisitPasGrille(board, p, screen, {ChoixGrille::Pas127, 5, 35});
}

void Pas0254_Click(const Board& board, Program& p, BoardScreen& screen)
{
    ChoisitPasGrille(board, p, screen, {ChoixGrille::Pas0254, 1, 34});
}

void millimetres_Click(Program& p)
{
    // Changes only the unit factor and the menu check; nothing is redrawn.
    p.view.FacteurUnite = 0.254;
    p.view.MillimetresCoche = true;
}

void pouce_Click(Program& p)
{
    p.view.FacteurUnite = 0.1;
    p.view.MillimetresCoche = false;
}

}  // namespace pelkor
