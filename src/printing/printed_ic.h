// Printed footprints of ICs, DIP switches, SIL parts, PLCC sockets, D-sub
// connectors and heat sinks. Each draws one record through the print mapping
// (board point (u, v) at OX + F u, OY + F v twips; a radius r as F r) or, for
// pin numbers, through the printer-pixel mapping; pin 1 lies at (Xn, Yn).
// None starts or ends a page or traps an error.
#pragma once

#include "platform/colour.h"
#include "printing/print_context.h"

namespace pelkor {

// Pads of a DIL package or DIP switch (pitch 5, 1.5 x 3 and no hole when DC is -1).
void ImprimePastillesDIL(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                         double OX, double OY, double Xdp, double Ydp, int LD, int DC);
// Pads of a SIL part, each with a white hole.
void ImprimeSIL(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F, double OX,
                double OY, double Xdp, double Ydp);
// Round pads of a PLCC socket of radius Rp, each with a white hole.
void ImprimePLCCPastilles(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                          double OX, double OY, double Rp);
// Round pads of a D-sub connector of radius Rp, then white holes.
void ImprimeSubDPastilles(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                          double OX, double OY, double Rp);
// Drill-plan marks of a D-sub connector: an X of half size 3 at every pin.
void ImprimeSubDPerce(PrintContext& pc, double Xn, double Yn, int M, int R, double F, double OX,
                      double OY);
// Silkscreen outline of a DIL package with its leads.
void ImprimeBoitierDIL(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                       double OX, double OY, int LD, int DC);
// Pin numbers of a DIL package or DIP switch; Fa is its face.
void ImprimeNumerosDIL(PrintContext& pc, int R, int M, double Xn, double Yn, double EchellePixels,
                       double OrigineXPixels, double OrigineYPixels, int LD, int Fa, int DC);
// Silkscreen outline of a DIP switch.
void ImprimeInterDILComp(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                         double OX, double OY, int LD, int DC);
// Box around the row of a SIL part, in black.
void ImprimeSILComp(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                    double OX, double OY, double Xdp, double Ydp);
// Silkscreen outline of a PLCC socket.
void ImprimePLCCContour(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                        double OX, double OY);
// Pin numbers of a PLCC socket.
void ImprimePLCCNumeros(PrintContext& pc, int R, int M, double Xn, double Yn, double EchellePixels,
                        double OrigineXPixels, double OrigineYPixels);
// Outline of a D-sub connector, in black.
void ImprimeSubDContour(PrintContext& pc, int R, int M, double Xn, double Yn, double F, double OX,
                        double OY);
// Pin numbers of a D-sub connector.
void ImprimeSubDNumeros(PrintContext& pc, int R, int M, double Xn, double Yn, double EchellePixels,
                        double OrigineXPixels, double OrigineYPixels);
// Lying (rectangle kind 3) and standing (kind 4) heat sinks with their fins.
void ImprimeRadiateurCouche(PrintContext& pc, double X1, double Y1, double X2, double Y2, int R,
                            VbColor C, double F, double OX, double OY);
void ImprimeRadiateurDebout(PrintContext& pc, double X1, double Y1, double X2, double Y2, int R,
                            VbColor C, double F, double OX, double OY);

}  // namespace pelkor
