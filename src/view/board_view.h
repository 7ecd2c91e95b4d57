// The 2D board view: full redraw, silkscreen layer, redraw inside a
// rectangle, scrolling by moving the board data, the view, grid and unit
// menus, the working face, and two picture utilities.
//
// How the main window uses it:
//   - it owns one Board, one Program and the two pictures, and passes them
//     as (Board&, Program&, BoardScreen&) with BoardScreen{Image1, Image3};
//     Image3 is set up once with PrepareImage3 (screen_mapping.h);
//   - it binds p.hooks.RetraceCircuit to RetraceCircuit, and the hooks of
//     later subsystems (TraceImage3D, EffaceFantome, TraceFacePlanMasse,
//     p.viewLinks.hooks.PlanMasse_Click/VernisEp_Click/PlanPerce_Click);
//   - menu and toolbar events call the handlers below; afterwards it copies
//     the check marks (p.view.VueCochee, AffNetList, GrilleCochee,
//     MillimetresCoche), the face icons (Dessin3Visible, Dessin4Visible)
//     and the status bar panels (p.placement.StatusBar1) onto its widgets;
//   - a resize calls Image1_Resize (screen_mapping.h) then
//     RedessineApresRedimension; a system repaint calls Image1_Paint.
#pragma once

#include <cstdint>

#include "document/board.h"
#include "view/screen_mapping.h"

namespace pelkor {

struct Program;

// --- redraws -------------------------------------------------------------

// The full 2D redraw: drops the edit selection, clears Image1 (the grid
// stays), hands over to the view whose item is checked or draws the copper
// of the chosen faces in a fixed order, and ends with the silkscreen layer.
void RetraceCircuit(const Board& board, Program& p, BoardScreen& screen);

// The redraw after a command: the pseudo-3D hook while Vue3D is -1, else
// RetraceCircuit.
void RedessineSelonVue(const Board& board, Program& p, BoardScreen& screen);

// The main window's resize, once Image1 has its new size and scale:
// ImagePeinte := 1, the grid, the redraw by view.
void RedessineApresRedimension(const Board& board, Program& p, BoardScreen& screen);

// Everything over the copper: part bodies and outlines, pin letters and
// numbers, silkscreen lines, rectangles, connections, circles and, unless
// the drill plan is checked, the texts (rendered white on black in Image3,
// then XOR-blitted onto Image1). `textes` false leaves the texts out.
void TraceSerigraphie(const Board& board, Program& p, BoardScreen& screen, bool textes = true);

// One board text: rendered white on black in Image3, then copied onto
// Image1 with XOR, so a second copy at the same place removes it. Reads
// OrigineVueX/Y as they stand.
void TraceTexte(const BoardText& t, Program& p, BoardScreen& screen);

// Repairs the picture inside RectZone: the pixels there become exactly
// those of the 2D copper-and-silkscreen redraw of the face view, over the
// grid. Keeps the edit selection and the edit frame.
void RetraceCircuitComplet(const Board& board, Program& p, BoardScreen& screen);

// --- the view group --------------------------------------------------------

void FCuivre_Click(const Board& board, Program& p, BoardScreen& screen);
void FComp_Click(const Board& board, Program& p, BoardScreen& screen);
void FCuiComp_Click(const Board& board, Program& p, BoardScreen& screen);
void Dessin3_Click(const Board& board, Program& p, BoardScreen& screen);
void Dessin4_Click(const Board& board, Program& p, BoardScreen& screen);
// The face-plus-ground-plane views: draw over the current picture through
// the TraceFacePlanMasse hook; leave no tool and the size slider showing
// the clearance.
void FaceCuivrePlandeMasse_Click(Program& p);
void FaceComposantsPlandeMasse_Click(Program& p);
// The silkscreen-only picture.
void Serigraph_Click(const Board& board, Program& p, BoardScreen& screen);
// Toggles the connection display.
void AffNetList_Click(const Board& board, Program& p, BoardScreen& screen);
// Swaps the working face in the both-faces view (not with the text or
// edit tool). No redraw.
void ChangeFaceTravail(Program& p);

// --- grid and units --------------------------------------------------------

void Pas254_Click(const Board& board, Program& p, BoardScreen& screen);
void Pas127_Click(const Board& board, Program& p, BoardScreen& screen);
void Pas0254_Click(const Board& board, Program& p, BoardScreen& screen);
void millimetres_Click(Program& p);
void pouce_Click(Program& p);

// --- scrolling ---------------------------------------------------------------

// Scroll bar changes, with the bar's new value (1000 at the left/top end,
// -1000 at the right/bottom end). Moves every element by the change of the
// value rounded to tens, then redraws. A move that would carry a
// coordinate out of its range (16 bits for connections) is refused: the
// board stays as it is and the displacement is kept for a later change;
// the function then returns false.
bool HScroll1_Change(Board& board, Program& p, BoardScreen& screen, int value);
bool VScroll1_Change(Board& board, Program& p, BoardScreen& screen, int value);

// Adds dx to every x (dy to every y) of every table; false, with nothing
// moved, when some coordinate would leave its range.
bool DeplaceCircuit(Board& board, int32_t dx, int32_t dy);

// The scroll bars of the main form.
inline constexpr int kDefilementMin = 1000;
inline constexpr int kDefilementMax = -1000;
inline constexpr int kDefilementPetit = 10;
inline constexpr int kDefilementGrand = 100;

// --- picture utilities -------------------------------------------------------

// Hands the 100 x 100 pixel block at the last mouse point to SaveClipboard.
void SauveBlocCurseur(Picture& image1, Program& p);
// Softens the picture by averaging pixels along the diagonals.
void antialias(Picture& image1);

}  // namespace pelkor
