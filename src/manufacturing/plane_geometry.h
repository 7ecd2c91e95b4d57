// The sizes and choices that the ground-plane, face-with-ground-plane and
// solder-mask pictures share with their printed twins, as plain functions of
// record fields. No Qt.
//
// Pad margin: the pad routines take a margin in board points added to every
// pad's radius or half side: 0 for the pads themselves (and for the openings
// of the solder mask and of the independent ground plane), the clearance
// IsolMasse for the cut around them in a face's ground plane.
#pragma once

#include "footprints/pin_positions.h"

#include <cstdint>
#include <vector>

namespace pelkor {

// ---- face filter of a face with its ground plane --------------------------------
// A round or square pad is drawn on face Fa when its face is Fa, or when Fa
// is 1 and the pad is the router's component-side copy (face 3).
bool PadOnFace(int face, int Fa);
// A discrete part, IC or D-sub is drawn on face Fa when its face is Fa, or
// when Fa is 1 and the part is the router's copy (face 2).
bool PartOnFace(int face, int Fa);

// ---- pads of an IC in a plane or a mask -----------------------------------------------
// Which pad routine an IC record takes (FootprintOfIc: a SIL part stays a SIL
// part whatever its pin count) and its pad sizes with the margin added: box
// half sizes for DIL, DIP switch and SIL pads (the DIL routine keeps its
// fixed 1.5 x 3 for a surface-mounted IC whatever these are), a radius for
// the round PLCC pads. `plccRadius` is the socket's pad radius before the
// margin: 3 on screen, XPastDIL on paper.
struct IcPlanePads {
    IcFootprint footprint = IcFootprint::Dil;
    double halfX = 0;
    double halfY = 0;
    double plccRadius = 0;
};
IcPlanePads IcPadsWithMargin(int function, int M, double xPastDil, double yPastDil, double plccRadius,
                             double margin);

// ---- screen pens of the face view (pixels) ----------------------------------------------------
// CInt(v): nearest integer, halves to the even neighbour.
int RoundHalfEven(double v);
// The knock-out pen: CInt(2 Zoom IsolMasse + 1) pixels, which widens every
// shape drawn at its own size by about IsolMasse on each side (1 pixel when
// IsolMasse is 0).
int KnockOutPenWidth(double zoom, double isolMasse);
// The pen that clears a track of `width` board points: CInt(Zoom (2 IsolMasse
// + width)); for a track thinner than one pixel (Zoom width < 1) CInt(2
// IsolMasse + 1), not multiplied by the zoom.
int TrackClearancePenWidth(double zoom, double width, double isolMasse);
// The pen of the track itself: CInt(Zoom width), 1 when Zoom width < 1.
int TrackPenWidth(double zoom, double width);

// ---- clearance picture of the copper side -----------------------------------------------------
// The green channel of each row y = yMin .. yMax - 1 of the gradient: a shade s
// starts at 0 and, after each row while below 120, grows by 150 / (yMax -
// yMin); the row's green is CInt(150 - s / 2), so it runs from 150 at the top
// to 90 at four fifths of the height and stays there. Empty when yMax <= yMin.
std::vector<int> IsolationGreens(int32_t yMin, int32_t yMax);

}  // namespace pelkor
