/*
 * Colours and sweeps the round LED discs.
 */
#include "view3d/round_led.h"

#include "view3d/shading.h"

namespace pelkor {

VbColor CouleurLED(int K, float v)
{
    // For v = 40: fonce = 215, clair = 245, so kind 7 gives (245, 215, 215).
    const double s = v, fonce = 255 - s, clair = 255 - s / 4;
    switch (K) {
    case 7: return rgbRound(clair, fonce, fonce);
    case 8: return rgbRound(fonce, clair, fonce);
    case 9: return rgbRound(clair, clair, fonce);
    default: return rgbRound(fonce, fonce, clair);
    }
}

void DisqueLED(DrawingSurface& im, double x, double y, double r, int K, float pas, float cap,
               double hauteur)
{
    float v = 0;
    chordSweep(0.01, v, ShadeRule{cap, pas}, [&](double a, float s) {
        capsuleChord(im, Axis::Horizontal, x, x, y, r, a, hauteur, CouleurLED(K, s));
    });
}

}  // namespace pelkor
