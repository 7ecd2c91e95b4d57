// The geometry of every footprint layer as a figure (figure.h), built from
// the same arguments as the screen routine of the same name in footprints.h.
// The screen routines draw these figures; the printed footprints and other
// pictures can reuse them. Sizes of texts are in board points (the screen
// multiplies them by the zoom). No Qt.
#pragma once

#include "footprints/figure.h"

#include <string>
#include <vector>

namespace pelkor {

// A pin number and the start of its text in board points, before the screen
// rounds it to whole points; the printer places it in its own pixels.
struct PinLabel {
    std::string text;
    BoardXY at;
    int angle = 0;
};
// The labels as texts of `size` at whole board points, halves to even.
Figure FigureLabels(const std::vector<PinLabel>& labels, double size);

// ---- DIL ICs and DIP switches --------------------------------------------------------
// Pads: boxes of half size Xdp along the rows and Ydp across (1.5 x 3 for a
// surface-mounted package), filled with the colour or, for ghosts, outlines
// with the surface's fill.
Figure FigurePastillesDIL(int R, int M, double Xn, double Yn, double Xdp, double Ydp, int LD, int DC,
                          bool filled);
// Drill holes: a circle of radius 1 on every pad; none for SMD.
Figure FigureTrousDIL(int R, int M, double Xn, double Yn, int LD, int DC);
// Leg stubs, body box and pin-1 notch.
Figure FigureBoitierDIL(int R, int M, double Xn, double Yn, int LD, int DC);
// Pin numbers beside the pads, inside the body, horizontal.
Figure FigureNumerosDIL(int R, int M, double Xn, double Yn, int LD, int Fa, int DC, double size);
std::vector<PinLabel> NumerosDIL(int R, int M, double Xn, double Yn, int LD, int Fa, int DC);
// DIP switch: one lever box per switch, then the body box.
Figure FigureInterDILComp(int R, int M, double Xn, double Yn, int LD, int DC);

// ---- SIL parts -------------------------------------------------------------------------------
Figure FigureSILTrace(int R, int M, double Xn, double Yn, double XDPast, double YDPast, bool filled);
Figure FigureSILTrous(int R, int M, double Xn, double Yn);
// Body box 5 points around the row, then the pin-1 circle of radius 5 (drawn
// for any orientation value).
Figure FigureSILComp(int R, int M, double Xn, double Yn);

// ---- PLCC sockets -------------------------------------------------------------------------------
Figure FigurePLCCPastilles(int R, int M, double Xn, double Yn, double Rp);
Figure FigurePLCCTrous(int R, int M, double Xn, double Yn);
Figure FigurePLCCContour(int R, int M, double Xn, double Yn);
Figure FigurePLCCNumeros(int R, int M, double Xn, double Yn, double size);
std::vector<PinLabel> NumerosPLCC(int R, int M, double Xn, double Yn);

// ---- Discrete parts ---------------------------------------------------------------------------------
// Pads enlarged by the margin m (round pads: circles with the surface's fill;
// square pads: filled boxes).
Figure FigurePastTrans(int R, double x, double y, double m, int kind);
Figure FigureTrousTrans(int R, double x, double y, int kind);
// Pin letters; `baseSize` is TaillePoliceTrans, to which each kind adds its own step.
Figure FigureTransBroches(int R, double x, double y, int kind, double baseSize);
// Silkscreen outline. Kinds 7 to 10 (LEDs) include pen-width changes.
Figure FigureTrans(int R, double Xn, double Yn, int T);

// ---- Two-lead parts, capacitors and crystals --------------------------------------------------------
Figure FigureCorpsAxial(int R, double Lb, double Wb, int Tc, double Lf, double Xn, double Yn);
Figure FigureCorpsCondensateur(int R, double Ec, double Rc, double Xn, double Yn);

// ---- D-sub connectors -----------------------------------------------------------------------------------
Figure FigureSubDPastilles(int R, int M, double Xn, double Yn, double Rp);
Figure FigureSubDTrous(int R, int M, double Xn, double Yn);
Figure FigureSubDContour(int R, int M, double Xn, double Yn);
Figure FigureSubDNumeros(int R, int M, double Xn, double Yn, double size);
std::vector<PinLabel> NumerosSubD(int R, int M, double Xn, double Yn);

// ---- Heat sinks ---------------------------------------------------------------------------------------------
Figure FigureRadiateurDebout(double X1, double Y1, double X2, double Y2, int R);
Figure FigureRadiateurCouche(double X1, double Y1, double X2, double Y2, int R);

} // namespace pelkor
