// The transistor-case pictures that the screen and the printed page draw
// with the same shapes in the same order; each caller gives its own sizes,
// steps, caps, colours and pens. Points are board points in the surface's
// user scale.
//
// `pasDegrade`: where given, each gradient's step is stored there before
// the gradient and the shade advances by the stored value (the printed
// page keeps the program's PasDegrade so); null keeps the steps local.
#pragma once

#include <functional>
#include <span>

#include "platform/drawing_surface.h"

namespace pelkor {

// One disc of horizontal chords shaded from white: radius, step and cap.
struct DisqueDegrade {
    double rayon;
    float pas;
    float cap;
};

// Where a case puts a screw head: its centre, in board points.
using PoseVis = std::function<void(double x, double y)>;

// TO18 and TO5 cans: the tab that shows the orientation, the fill style
// solid, then three discs swept at 0.02 whatever the orientation.
struct ImageBoitierRond {
    double demiLargeurPatte;
    double longueurPatte;
    DisqueDegrade disques[3];
    double epaisseurCorde;  // height of each chord, board points
};
void TraceBoitierRond(DrawingSurface& im, double x, double y, int R, const ImageBoitierRond& b,
                      float* pasDegrade);

// TO92: the fill style solid, then a dark disc with one flat side turned
// by the orientation (nothing for an R outside 37..40).
void TraceTO92(DrawingSurface& im, double x, double y, int R, float* pasDegrade);

// Upright TO220 of kind K (11 adds the lead stubs), the case 2 x
// `demiLongueur` long (nothing for an R outside 37..40).
void TraceTO220Debout(DrawingSurface& im, double x, double y, int R, int K, double demiLongueur);

// One stack of horizontal strips of the flat TO220, offsets from the
// anchor: rows first..last, columns c1..c2, grey base - v.
struct PileTO220 {
    double premiereLigne, derniereLigne, c1, c2, base;
    float pas, cap;
};

// Flat TO220: fill colour &H808080, leads, then body, band and tab by
// orientation, and the screw 75 points out on the tab.
struct ImageTO220Couche {
    double premierFil;       // row of the first lead, the case facing left: -10 or 10
    PileTO220 piles[4][3];   // orientations 37 to 40: body, band, tab
    PoseVis vis;
};
void TraceTO220Couche(DrawingSurface& im, double x, double y, int R, const ImageTO220Couche& t,
                      float* pasDegrade);

// TO3: flange bands, cap and ears, a screw in each ear (for an R of 37 to
// 40), then three shaded discs on the case centre.
struct ImageTO3 {
    int plumeBride;
    VbColor bride;
    std::span<const double> retraits;  // insets of the successive flange line sets
    int plumeChapeau;
    DisqueDegrade disques[3];
    double epaisseurCorde;
    PoseVis vis;
};
void TraceTO3(DrawingSurface& im, double x, double y, int R, const ImageTO3& t, float* pasDegrade);

// A slotted screw head of radius r: the pen, 315 chords shaded by 0.3
// (stored in pasDegrade), the white slot and its shadow line.
void TraceVis(DrawingSurface& im, double x, double y, double r, int plume, VbColor ombre,
              float& pasDegrade);

}  // namespace pelkor
