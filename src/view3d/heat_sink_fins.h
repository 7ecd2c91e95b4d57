// The fin layout of a heat sink, on screen and on paper: fin numbers
// k = 0, 2, 4 ... up to N, at the offset S x k from an edge.
#pragma once

#include <algorithm>

#include "platform/vb_numerics.h"

namespace pelkor {

// Fin count bound and spacing from the length of the side the fins are
// spread along: both fractional, never rounded.
struct Ailettes {
    double N, S;
};
inline Ailettes Repartition(double L) { return {std::clamp(L / 40, 1.0, 10.0), std::clamp(L / 30, 5.0, 20.0)}; }

// For f = 0 To N Step 2.
template <class F>
void PourChaqueAilette(double N, F&& f)
{
    forStep<double>(0, N, 2, [&](double k) { f(k); });
}

}  // namespace pelkor
