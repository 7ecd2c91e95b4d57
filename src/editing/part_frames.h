// Ghosts and edit frames of parts. Each Trace*Cadre routine draws the ghost
// of one part family in the draw mode the caller set (the not-XOR pen, so a
// second identical call takes it off), sets the edit frame CadreEdition
// from the part's position, sizes and orientation, and ends with
// EditionTournee := 0. A frame routine gives nothing for an orientation
// outside 37..40; the routine then leaves the frame as it was.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/picture.h"
#include "program/view_links.h"

namespace pelkor {

struct Program;

// Frames alone, in board points.
// Two-lead part: pin 2 lies L + F along the orientation; across it W (a
// half width) or W / 2 for the SMD sizes (size index > 4), plus 3.
std::optional<RectangleReel> CadreComp(int R, double L, double W, int taille, double F, double x, double y);
// Capacitor or crystal: leads S apart, reaching D beyond each, D + 3 across.
std::optional<RectangleReel> CadreCompR(int R, double S, double D, double x, double y);
// DIL IC or DIP switch of n pins (pitch 5 when smd is -1, else 10), rows
// `rangees` apart.
std::optional<RectangleReel> CadreDIL(int R, int n, double rangees, int smd, double x, double y);
// PLCC socket of n pins: side ((n + 4) / 8) x 10.
std::optional<RectangleReel> CadrePLCC(int R, int n, double x, double y);
// SIL part: 5 around the n pin centres at pitch 10.
std::optional<RectangleReel> CadreSIL(int R, int n, double x, double y);
// D-sub connector of n pins.
std::optional<RectangleReel> CadreSubD(int R, int n, double x, double y);
// Discrete part of kind `kind` (CodeTrans); a kind without a frame of its
// own gets the point (x, y).
std::optional<RectangleReel> CadreTrans(int R, int kind, double x, double y);

// The ghost routines. Arguments as the callers pass them: the edited
// part's values of the edit state.
void TraceCompCadre(Picture& image1, Program& p, int R, int L, int W, int taille, int F, double x,
                    double y, VbColor C);
// D of 0 becomes 1 in the caller's variable. Orientation from OrientationEdit.
void TraceCompRCadre(Picture& image1, Program& p, int S, int16_t& D, double x, double y, VbColor C);
// IC from NbBrochesEdition, OrientationEdit, XEdition, YEdition: the pads
// in CouleurGris (a PLCC's from 44 pins). NbBrochesCadre := the pins.
void TraceDILCadre(Picture& image1, Program& p, int rangees, int smd);
void TraceSIL(Picture& image1, Program& p);
// D-sub from NbBrochesSubDEdition: pads and outline in light grey.
void TraceSubDCadre(Picture& image1, Program& p);
// Discrete part at (x, y): pads in CouleurGris, outline in CouleurEdition.
void TraceTransCadre(Picture& image1, Program& p, double x, double y, int kind);

// The ghost of the edited part of kind `kind` (CodeEdition 9 to 12, 15) as
// the edit state describes it, with the body outline of an IC: drawn once
// it shows, drawn again it goes. Sets the frame as the routines above do.
void TraceFantomePiece(Picture& image1, Program& p, int16_t kind, bool sil);

}  // namespace pelkor
