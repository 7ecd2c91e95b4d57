// The round LED of the pseudo-3D pictures (discrete kinds 7 to 10), shared
// by the screen and the printed page: two discs swept from white at the
// top, darkening downward in the LED's colour.
#pragma once

#include "platform/drawing_surface.h"

namespace pelkor {

// The colour of shade v for an LED of kind K: 7 red, 8 green, 9 yellow, any
// other blue; the LED's own channels fall by v / 4, the others by v.
VbColor CouleurLED(int K, float v);

// One disc of an LED of kind K at (x, y): a chord sweep of radius r at the
// angle step 0.01, each chord `hauteur` board points high, the shade from 0
// stepping by `pas` while below `cap`.
void DisqueLED(DrawingSurface& im, double x, double y, double r, int K, float pas, float cap,
               double hauteur);

}  // namespace pelkor
