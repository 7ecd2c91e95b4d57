// Footprints of every package kind on the board picture, one routine per
// layer per package. Each draws from arguments passed by value and reads no
// element table. None sets the draw mode: the caller chooses it, and the
// colour (white under copy mode paints an element out). Each routine sets
// the fill, fore colour or draw width it needs and leaves them as noted.
// Routines that write texts read Zoom and the font sizes from the program.
// The geometry itself is in footprint_figures.h and pin_positions.h.
#pragma once

#include "platform/drawing_surface.h"

namespace pelkor {

struct Program;

// ---- DIL ICs (and the pads, holes and numbers of DIP switches) ---------------------------
// R orientation 37..40, M pins, (Xn, Yn) the centre of pin 1, LD row spacing,
// DC -1 surface-mounted (pitch 5, pads 1.5 x 3, no holes), Fa the face.
// Pads filled with C whatever the fill style. Changes no setting.
void TracePastillesDIL(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C,
                       double Xdp, double Ydp, int LD, int DC);
// The same pads as boxes with the surface's fill (ghosts). Changes no setting.
void TracePastillesDILMove(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C,
                           double Xdp, double Ydp, int LD, int DC);
// White holes of radius 1; leaves a solid white fill. SMD: nothing, no change.
void TraceTrousDIL(DrawingSurface& image1, int R, int M, double Xn, double Yn, int LD, int DC);
// Leg stubs, body and notch in C; leaves a transparent fill.
void TraceBoitierDIL(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C, int LD,
                     int DC);
// Pin numbers in the fore colour, size Zoom x TaillePoliceBroches.
void TraceNumerosDIL(DrawingSurface& image1, const Program& p, int R, int M, double Xn, double Yn,
                     int LD, int Fa, int DC);

// ---- DIP switches ------------------------------------------------------------------------------
// Lever boxes and body in C; leaves a transparent fill.
void TraceInterDILComp(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C, int LD,
                       int DC);

// ---- SIL parts ---------------------------------------------------------------------------------
// Pads filled with C. Changes no setting.
void SILTrace(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C, double XDPast,
              double YDPast);
// White holes; leaves a transparent fill and a white fill colour.
void SILTrous(DrawingSurface& image1, int R, int M, double Xn, double Yn);
// Body box and pin-1 circle in C; leaves the fore colour black.
void SILComp(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C);
// Ghost: pad boxes in C with the surface's fill, then the body in black;
// leaves the fore colour black.
void SILTraceMove(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C,
                  double XDPast, double YDPast);

// ---- PLCC sockets (M > 43) ------------------------------------------------------------------------
// Pads of radius Rp outlined in C; sets the fill colour to C (the fill style
// is the caller's).
void TracePLCCPastilles(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C,
                        double Rp);
// White holes; leaves a solid white fill.
void TracePLCCTrous(DrawingSurface& image1, int R, int M, double Xn, double Yn);
// Outline with one cut corner in C. Changes no setting.
void TracePLCCContour(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C);
// Pin numbers in the fore colour, size Zoom x TaillePoliceBroches.
void TracePLCCNumeros(DrawingSurface& image1, const Program& p, int R, int M, double Xn, double Yn);

// ---- Discrete parts (TabTrans) --------------------------------------------------------------------------
// Pads in C enlarged by `marge` (round pads take the surface's fill). Changes no setting.
void TracePastTrans(DrawingSurface& image1, int R, double x, double y, VbColor C, double marge,
                    int kind);
// White drill holes; leaves a solid white fill.
void TraceTrousTrans(DrawingSurface& image1, int R, double x, double y, int kind);
// Pin letters in the fore colour, size Zoom x (TaillePoliceTrans + the kind's step).
void TraceTransBroches(DrawingSurface& image1, const Program& p, int R, double x, double y, int kind);
// Silkscreen outline in C; leaves a transparent fill (and draw width 1 after an LED).
void TraceTrans(DrawingSurface& image1, int R, double Xn, double Yn, VbColor C, int T);

// ---- Two-lead parts (TabComp) and capacitors or crystals (TabCompR) --------------------------------------
// Both leave a transparent fill and draw width 1.
void TraceCorpsAxial(DrawingSurface& image1, int R, double Lb, double Wb, int Tc, double Lf, double Xn,
                     double Yn, VbColor C);
void TraceCorpsCondensateur(DrawingSurface& image1, int R, double Ec, double Rc, double Xn, double Yn,
                            VbColor C);

// ---- D-sub connectors (TabSubD) -----------------------------------------------------------------------------
// Pads of radius Rp in C with the surface's fill. Changes no setting.
void TraceSubDPastilles(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C, double Rp);
// White holes of radius 1 with the surface's fill. Changes no setting.
void TraceSubDTrous(DrawingSurface& image1, int R, int M, double Xn, double Yn);
// Two boxes and two fixing holes in C; leaves a transparent fill and draw width 1.
void TraceSubDContour(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C);
// Pin numbers in the fore colour, size Zoom x TaillePoliceBroches.
void TraceSubDNumeros(DrawingSurface& image1, const Program& p, int R, int M, double Xn, double Yn);
// Ghost: the pads in C with radius RayonSubD, then the outline in colour 0.
void TraceSubD(DrawingSurface& image1, const Program& p, int R, int M, double Xn, double Yn, VbColor C);

// ---- Heat sinks (TabRect kinds 4 and 3) ------------------------------------------------------------------------
// Boxes in C with the surface's fill. Change no setting.
void TraceRadiateurDebout(DrawingSurface& image1, double X1, double Y1, double X2, double Y2, int R,
                          VbColor C);
void TraceRadiateurCouche(DrawingSurface& image1, double X1, double Y1, double X2, double Y2, int R,
                          VbColor C);

} // namespace pelkor
