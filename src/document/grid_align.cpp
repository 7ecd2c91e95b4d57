/*
 * Snaps board coordinates in place to a grid step. snap divides by the step, rounds to nearest
 * with halves to even in the default rounding mode, multiplies back and writes only if the result
 * fits the field's type. each walks records 1 to counter − 1, and two-point records snap both
 * ends.
 */
#include "document/grid_align.h"

#include <cmath>
#include <limits>

namespace pelkor {

namespace {

template <class T>
void snap(T& v, int step)
{
    // Example with step 10: 25 becomes 20 and 35 becomes 40; an int16 field at 32767 would become
    // 32770, so it stays.
    const double snapped = std::nearbyint(static_cast<double>(v) / step) * step;
    if (snapped >= std::numeric_limits<T>::min() && snapped <= std::numeric_limits<T>::max())
        v = static_cast<T>(snapped);
}

template <class R, class F>
void each(std::vector<R>& table, int32_t counter, F&& f)
{
    for (int32_t i = 1; i < counter; ++i)
        f(table[static_cast<size_t>(i)]);
}

}  // namespace

void AligneSurGrille(Board& b, int step)
{
    if (step <= 1)
        return;
    auto ends = [step](auto& r) { snap(r.x1, step); snap(r.y1, step); snap(r.x2, step); snap(r.y2, step); };
    auto anchor = [step](auto& r) { snap(r.x, step); snap(r.y, step); };
    each(b.TabPistes, b.NbPistes, ends);
    each(b.TabSurfRect, b.NbSurfRect, ends);
    each(b.TabSurfTri, b.NbSurfTri, ends);
    each(b.TabTrans, b.NbTrans, anchor);
    each(b.TabDip, b.NbDip, anchor);
    each(b.TabPastRondes, b.NbPastRondes, anchor);
    each(b.TabPastCarrees, b.NbPastCarrees, anchor);
    each(b.TabComp, b.NbComp, anchor);
    each(b.TabCompR, b.NbCompR, anchor);
    each(b.TabLignes, b.NbLignes, ends);
    each(b.TabLiaisons, b.NbLiaisons, ends);
    each(b.TabCercles, b.NbCercles, anchor);
    each(b.TabRect, b.NbRect, ends);
    each(b.TabTextes, b.NbTextes, anchor);
}

}  // namespace pelkor
