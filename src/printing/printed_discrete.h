// Printed footprints of discrete parts and two-lead parts: pads, drill dots,
// pin letters, outlines and bodies. Each draws one record through the print
// mapping (board point (u, v) at OX + F u, OY + F v twips; a radius r as
// F r) or, for letters, through the printer-pixel mapping, in the colour it
// is given; none starts or ends a page or traps an error.
#pragma once

#include "platform/colour.h"
#include "printing/print_context.h"

namespace pelkor {

// Pads of a discrete part of kind T in orientation R, each enlarged by Isol.
void ImprimePastTrans(PrintContext& pc, int R, int T, double Xn, double Yn, VbColor C, double F,
                      double OX, double OY, double Isol);
// Drill dots inside the pads, filled with the printer's fill colour.
void ImprimeTrousTrans(PrintContext& pc, int R, int T, double Xn, double Yn, VbColor C, double F,
                       double OX, double OY);
// Pin letters at positions of the printer-pixel mapping; Xn and Yn are the
// caller's variables (a TO3 outline left them at its case centre).
void ImprimeTransBroches(PrintContext& pc, int R, int T, double& Xn, double& Yn,
                         double EchellePixels, double OrigineXPixels, double OrigineYPixels);
// Silkscreen outline; the TO3 figure (kind 5) leaves Xn or Yn at its case centre.
void ImprimeContourTrans(PrintContext& pc, int R, int T, double& Xn, double& Yn, VbColor C,
                         double F, double OX, double OY);
// Body of a two-lead part (TabComp).
void ImprimeCorpsAxial(PrintContext& pc, int R, double longueurCorps, double largeurCorps,
                       int tailleComp, double longueurFils, double Xn, double Yn, VbColor C, double F,
                       double OX, double OY);
// Oval body of a ceramic capacitor or crystal (TabCompR).
void ImprimeCorpsCondensateur(PrintContext& pc, int R, double diametre, double ecartement, double Xn,
                              double Yn, VbColor C, double F, double OX, double OY);

}  // namespace pelkor
