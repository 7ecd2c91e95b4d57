// The manufacturing views of the board picture: the independent ground
// plane, a face with its ground plane and clearance, the solder mask and the
// drill plan. Each takes the place of the normal 2D drawing while its item
// of the view group is checked; they read the board and change nothing in
// it. Layers are painted in copy-pen mode; white stands for no copper in a
// plane and for no varnish in the mask.
//
// How the main window uses it: it binds p.viewLinks.hooks.PlanMasse_Click,
// VernisEp_Click and PlanPerce_Click to the three Click handlers and
// p.hooks.TraceFacePlanMasse to TraceFacePlanMasse, all with its board,
// program and screen. The menu items and the 2D redraw call the hooks.
#pragma once

#include "document/board.h"
#include "view/screen_mapping.h"

namespace pelkor {

class DrawingSurface;
struct DrillMark;
struct Program;

// --- independent ground plane ---------------------------------------------------------
// Checks PlanMasse, clears Image1 and draws the board area in CouleurCuivre
// with a white opening of exactly the pad size at every pad of every face,
// and each ground-plane pad in copper with a white hole of radius 1.
void PlanMasse_Click(const Board& board, Program& p, BoardScreen& screen);

// --- face with its ground plane ---------------------------------------------------------
// Draws face Fa (0 copper side, 1 component side) with its ground plane over
// the present picture: the board in the face colour (CouleurCourante := that
// colour), every copper element of every face cleared by IsolMasse, then the
// ground-plane pads, the tracks, pads and parts of face Fa in the face
// colour, and the silkscreen layer with its texts.
void TraceFacePlanMasse(const Board& board, Program& p, BoardScreen& screen, int Fa);

// The clearance zones of the copper side in CouleurVernis over a green
// gradient across the board extents as they stand. No item draws it.
void TraceIsolationMasse(const Board& board, Program& p, DrawingSurface& image1);

// --- solder mask ------------------------------------------------------------------------
// Checks VernisEp, clears Image1 and draws the board area in CouleurVernis
// with a white opening of exactly the pad size at every pad of every face;
// ground-plane pads, tracks and copper areas stay covered.
void VernisEp_Click(const Board& board, Program& p, BoardScreen& screen);

// --- drill plan -----------------------------------------------------------------------------
// Checks PlanPerce, clears Image1, draws the board area white with black
// edges, a black mark on every drill hole and the silkscreen layer without
// its texts.
void PlanPerce_Click(const Board& board, Program& p, BoardScreen& screen);

// The marks of the drill plan alone (pads, discrete parts, ICs, D-subs,
// ground-plane pads, in that order) in black, with the surface's pen.
void TraceMarquesPercage(const Board& board, DrawingSurface& image1);

// The X marks of one D-sub connector: anchor (Xn, Yn), M pins, orientation R.
void SubDTracePerce(DrawingSurface& image1, double Xn, double Yn, int M, int R);

// One drill mark as its two black strokes.
void TraceMarquePercage(DrawingSurface& image1, const DrillMark& mark);

}  // namespace pelkor
