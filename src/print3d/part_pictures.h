// The printed part pictures the pseudo-3D page and its overlay call. Each
// draws one part (or one table of parts) on the printer through the print
// placement F, OX, OY: a board point (u, v) prints at (OX + F u, OY + F v).
// Those without a placement read EchelleImage, OrigineXImage and
// OrigineYImage of the print state. None of them writes its arguments or
// the board; the printer's fill style, fill colour and pen pass on from one
// picture to the next.
#pragma once

#include <cstdint>

#include "printing/print_context.h"

namespace pelkor {

// ---- ICs, DIP switches, SIL parts and round LEDs ----

// ICs (function 0): through-hole ones always, surface-mounted ones of face Fa.
void ImprimeImageDIL(PrintContext& pc, int Fa);
// SIL parts (function 2) of face Fa.
void ImprimeImageSIL(PrintContext& pc, int Fa);
// DIP switches (function 1): bodies and levers of the through-hole ones
// and of the surface-mounted ones of face VueFaces; numbers of all.
void ImprimeImageInterDIP(PrintContext& pc);
// The switch numbers and "ON" of one DIP switch of orientation R, M pins,
// pin 1 at (Xn, Yn), row spacing L and SMD flag DC, in white.
void ImprimeImageInterDILNum(PrintContext& pc, int R, int M, int32_t Xn, int32_t Yn, int L, int DC);
// The dome of a round LED of kind TYpT (7 to 10).
void ImprimeImageLED(PrintContext& pc, int32_t x, int32_t y, int16_t R, int16_t TYpT, double F,
                     double OX, double OY);

// ---- Transistor cases, screw head and trimmers ----

// Every discrete part of the table, in table order, by the routine of its
// kind (a kind without a picture prints nothing); each routine gets copies
// of its record's values.
void ImprimeImageTrans(PrintContext& pc, double F, double OX, double OY);
void ImprimeImageTO18(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                      double OY);
void ImprimeImageTO5(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                     double OY);
void ImprimeImageTO92(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                      double OY);
// Kind T 4 or 11 (11 with its lead stubs).
void ImprimeImageTO220V(PrintContext& pc, int16_t T, int32_t x, int32_t y, int16_t R, double F,
                        double OX, double OY);
void ImprimeImageTO220H(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                        double OY);
void ImprimeImageTO3(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                     double OY);
// A slotted screw head of radius r centred on (x, y). It leaves the pen one
// board point wide for what comes next.
void ImprimeImageDisque(PrintContext& pc, double x, double y, double r, double F, double OX,
                        double OY);
void ImprimeImageAjustH508(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                           double OY);
void ImprimeImageAjustVertical(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F,
                               double OX, double OY);
void ImprimeImageAjustH254(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                           double OY);
void ImprimeImageAjustCeramique(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F,
                                double OX, double OY);

// ---- Push buttons, SMD cases, D-sub connectors, bridges and fuses ----

// Kind T 14 draws the LED, any other the transistor.
void ImprimeImageTransSOT23(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, int16_t T,
                            double OX, double OY);
void ImprimeImageLED1206(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, int16_t T,
                         double OX, double OY);
void ImprimeImageTransKTE(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, int16_t T,
                          double OX, double OY);
// Kinds 25 to 30: red, green, blue, yellow, black, white.
void ImprimeImageBouton(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, int16_t TYpT,
                        double OX, double OY);
// One D-sub connector of M pins, pin 1 at (Xn, Yn), orientation R.
void ImprimeImageSubD(PrintContext& pc, int R, int M, double Xn, double Yn, double F, double OX,
                      double OY);
// A bridge rectifier (rectangle kind 10) and a fuse holder (kind 11).
void ImprimeImagePont(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                      double OX, double OY);
void ImprimeImageFusible(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                         double OX, double OY);

}  // namespace pelkor
