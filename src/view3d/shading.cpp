#include "view3d/shading.h"

#include <algorithm>
#include <cmath>

namespace pelkor {

namespace {

constexpr double kMarginPixels = 2;

UserSpan span(double a, double b)
{
    return a <= b ? UserSpan{a, b} : UserSpan{b, a};
}

// How many more updates of `inc` keep v + k x inc strictly below `limit`
// (the updates whose starting value is below it).
int64_t stepsBelow(double v, double inc, double limit)
{
    if (!(v < limit))
        return 0;
    auto k = int64_t(std::ceil((limit - v) / inc));
    while (k > 0 && v + double(k - 1) * inc >= limit)
        --k;
    while (v + double(k) * inc < limit)
        ++k;
    return k;
}

// A bouncing shade climbs as a plain one until it reaches the cap, then
// settles into a cycle of two values: the rest of the updates only count
// by their parity.
void advanceBouncingShade(float& v, ShadeRule rule, int64_t count)
{
    ShadeRule rising = rule;
    rising.bouncing = false;
    while (count > 0 && v < rule.cap) {
        const float before = v;
        updateShade(v, rising);
        --count;
        if (v == before)
            return;  // a step too small to move the shade
    }
    float twoBack = v;
    for (int64_t i = 0; count > 0; ++i) {
        updateShade(v, rule);
        --count;
        if (i % 2 == 1) {
            if (v == twoBack) {
                if (count % 2 == 1)
                    updateShade(v, rule);
                return;
            }
            twoBack = v;
        }
    }
}

}  // namespace

void advanceShade(float& v, const ShadeRule& rule, int64_t count)
{
    // Within one binade of v a float addition of the same step moves v by
    // the same amount each time (after at most one rounding tie), so the
    // updates are taken there in one go; each pass crosses a binade or ends.
    if (rule.falling) {
        // A falling shade stops at its first value at or below 0.
        while (count-- > 0 && v > 0 && rule.step > 0)
            updateShade(v, rule);
        return;
    }
    if (rule.bouncing) {
        advanceBouncingShade(v, rule, count);
        return;
    }
    while (count > 0) {
        const float before = v;
        updateShade(v, rule);
        --count;
        if (v == before || count == 0)
            return;
        if (!(v > 0) || !(v < rule.cap) || !(rule.step > 0))
            continue;
        const float next = v + rule.step;
        const double inc = double(next) - double(v);
        if (!(inc > 0) || double(next + rule.step) - double(next) != inc)
            continue;
        int exponent = 0;
        std::frexp(double(v), &exponent);
        const double binadeEnd = std::ldexp(1.0, exponent);
        // Updates taken from v: while v is below the cap, and their results
        // stay inside the binade (one more may land on its end).
        const int64_t belowCap = stepsBelow(v, inc, rule.cap);
        const int64_t inBinade = stepsBelow(v + inc, inc, binadeEnd);
        const int64_t k = std::min({count, belowCap, inBinade});
        if (k <= 0)
            continue;
        v = float(double(v) + double(k) * inc);
        count -= k;
        if (rule.clamp && v > rule.cap)
            v = rule.cap;
    }
}

UserSpan visibleRows(const DrawingSurface& surface)
{
    const ScaleMap& m = surface.scaleMap();
    const double margin = kMarginPixels / std::fabs(m.fy);
    UserSpan s = span(m.fromDeviceY(0), m.fromDeviceY(surface.pixelHeight()));
    return {s.lo - margin, s.hi + margin};
}

UserSpan visibleColumns(const DrawingSurface& surface)
{
    const ScaleMap& m = surface.scaleMap();
    const double margin = kMarginPixels / std::fabs(m.fx);
    UserSpan s = span(m.fromDeviceX(0), m.fromDeviceX(surface.pixelWidth()));
    return {s.lo - margin, s.hi + margin};
}

void bevel(DrawingSurface& s, double Xn, double Yn, double Xnf, double Ynf, VbColor light,
           VbColor dark)
{
    s.filledBox(Xn, Yn, Xnf, Yn + 1, light);
    s.filledBox(Xn, Ynf - 1, Xnf, Ynf, dark);
    s.filledBox(Xnf - 1, Yn, Xnf, Ynf, light);
    s.filledBox(Xn, Yn, Xn + 1, Ynf, dark);
}

void capsuleChord(DrawingSurface& s, Axis axis, double lo, double hi, double across, double r,
                  double a, double thickness, VbColor c)
{
    const double along = r * std::cos(a);
    if (axis == Axis::Horizontal) {
        const double row = across + r * std::sin(a);
        s.filledBox(lo - along, row, hi + along, row + thickness, c);
    } else {
        const double column = across - r * std::sin(a);
        s.filledBox(column, hi + along, column + thickness, lo - along, c);
    }
}

}  // namespace pelkor
