// The trimmer and push-button pictures of the pseudo-3D view, branches of
// TraceImageTrans that the printed page draws too: the same shapes in the
// same order, with the few numbers that differ on paper passed in.
//
// `pasDegrade` is where a picture stores the step of each gradient before
// drawing it: the printed pictures keep it in PasDegrade, the screen
// pictures nowhere (null).
#pragma once

#include "platform/drawing_surface.h"

namespace pelkor {

struct Program;

inline void NoterPasDegrade(float* pasDegrade, float pas)
{
    if (pasDegrade)
        *pasDegrade = pas;
}

// Kind 20: square blue body and a dial whose chords are `epaisseurRotor`
// board points high (0: one pixel row). Any orientation.
void TraceImageAjustH508(DrawingSurface& im, double x, double y, double epaisseurRotor,
                         float* pasDegrade);
// Kind 21: flat blue body with a knob at one end; nothing for an R outside
// 37..40.
void TraceImageAjustVertical(DrawingSurface& im, double x, double y, int R, float* pasDegrade);
// Kind 22: white body with its rounded end `distance` points from the
// anchor along R, and a dial of chords `pasAngle` apart; nothing for an R
// outside 37..40.
void TraceImageAjustCeramique(DrawingSurface& im, const Program& p, double x, double y, int R,
                              double distance, double pasAngle, float* pasDegrade);
// Kind 23: a round dome with an inner disc and a slot turned by R.
void TraceImageAjustH254(DrawingSurface& im, double x, double y, int R, float* pasDegrade);
// Kinds 25 to 30: a skirt with one straight side toward R (none for an R
// outside 37..40), and the top disc.
void TraceImageBouton(DrawingSurface& im, double x, double y, int R, int K, float* pasDegrade);

}  // namespace pelkor
