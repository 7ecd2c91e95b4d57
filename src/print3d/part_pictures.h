// The printed part pictures the pseudo-3D page and its overlay call: IC,
// SIL and DIP-switch bodies, the discrete parts (round LEDs among them), the
// D-sub connectors, bridge rectifiers, fuse holders and the slotted screw
// head. Each prints one table (or one record) through the print placement
// F, OX, OY; those without a placement read EchelleImage, OrigineXImage and
// OrigineYImage of the print state.
#pragma once

#include "printing/print_context.h"

namespace pelkor {

// ICs (function 0): through-hole ones always, surface-mounted ones of face Fa.
void ImprimeImageDIL(PrintContext& pc, int Fa);
// SIL parts (function 2) of face Fa.
void ImprimeImageSIL(PrintContext& pc, int Fa);
// DIP switches (function 1).
void ImprimeImageInterDIP(PrintContext& pc);
// Every discrete part by its kind.
void ImprimeImageTrans(PrintContext& pc, double F, double OX, double OY);
// One D-sub connector of M pins, pin 1 at (Xn, Yn), orientation R.
void ImprimeImageSubD(PrintContext& pc, int R, int M, double Xn, double Yn, double F, double OX,
                      double OY);
// A bridge rectifier (rectangle kind 10) and a fuse holder (kind 11).
void ImprimeImagePont(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                      double OX, double OY);
void ImprimeImageFusible(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                         double OX, double OY);
// A slotted screw head of radius r centred on (x, y).
void ImprimeImageDisque(PrintContext& pc, double x, double y, double r, double F, double OX,
                        double OY);

}  // namespace pelkor
