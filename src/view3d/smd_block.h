// The shaded block of a surface-mounted two-lead part, on the screen and on
// paper: rows across its width W centred on c0, each drawn by the caller in
// the body colour and the bright colour of its two end caps.
#pragma once

#include "platform/vb_numerics.h"
#include "view3d/shading.h"

namespace pelkor {

// Stores the block's step Int(200 / W) in pasDegrade, then for each row c
// (from c0 - W / 2 by rowStep): rangee(c, body, cap), and the shade: down by
// two steps on the first point, up by two steps to 150 across the middle
// and by one more step up to 200 on the last two points. `brun` halves the
// red fade (the larger sizes' brown body).
template <class Rangee>
void BlocCmsOmbre(double c0, double W, double rowStep, bool brun, float& pasDegrade, Rangee&& rangee)
{
    pasDegrade = float(Int(200 / W));
    const float pas = pasDegrade;
    float v = 0;
    forStep<double>(c0 - W / 2, c0 + (W - 1) / 2, rowStep, [&](double c) {
        const double s = v;
        rangee(c, rgbRound(200 - (brun ? s / 2 : s), 200 - s, 200 - s), grey(255 - s / 2));
        if (c < c0 - W / 2 + 1) {
            if (v > 0)
                v = v - 2 * pas;
        } else if (v < 150) {
            v = v + 2 * pas;
        }
        if (c > c0 + W / 2 - 2) {
            if (v < 200)
                v = v + pas;
            if (v > 200)
                v = 200;
        }
    });
}

}  // namespace pelkor
