// The shading primitives of every pseudo-3D picture, on screen and on
// paper: the shade and its update rule, strip gradients, the bevel and the
// chord sweep. They draw through a DrawingSurface in its user scale (board
// points on the screen, printer units through the page's scale), so the
// printed page reuses them unchanged.
//
// The shade v is single precision, like the step that advances it; angles
// are double. Colours are formed with rgbRound (halves to even, clamped).
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/drawing_surface.h"
#include "platform/vb_numerics.h"

namespace pelkor {

// How a body's shade moves after each strip or chord: if v < cap, v += step;
// with a clamp, then v := cap when it went past. Without a clamp the shade
// stops at the first value at or above the cap.
struct ShadeRule {
    float cap = 0;
    float step = 0;
    bool clamp = false;
};

inline void updateShade(float& v, const ShadeRule& rule)
{
    if (v < rule.cap)
        v = v + rule.step;
    if (rule.clamp && v > rule.cap)
        v = rule.cap;
}

// The shade after `count` updates, exactly as that many calls of
// updateShade would leave it, without running them one by one: used for
// strips that lie off the picture. Stops early once the shade no longer
// changes.
void advanceShade(float& v, const ShadeRule& rule, int64_t count);

// Grey g: RGB(g, g, g), rounded as every computed colour.
inline VbColor grey(double g) { return rgbRound(g, g, g); }

// The half turn as the pictures take it at run time.
inline constexpr double kPiImage = 3.1415926;
inline constexpr double kDemiPiImage = kPiImage / 2;

// The part of the user scale the surface shows, widened by a margin of two
// device pixels (so a strip that touches the picture is always drawn).
struct UserSpan {
    double lo = 0;
    double hi = 0;
};
UserSpan visibleRows(const DrawingSurface& surface);
UserSpan visibleColumns(const DrawingSurface& surface);

// One-point strips travelling down: for t = first To last, the box
// (x1, t)-(x2, t + 1) in colour(v), then the shade update. Only the strips
// that reach the picture are drawn: the ones above it advance the shade
// undrawn, the ones below it end the loop, so the visible colours are those
// of the full loop and a body of any height costs what the picture shows.
template <class Colour>
void stripsDown(DrawingSurface& s, double x1, double x2, int64_t first, int64_t last, float& v,
                const ShadeRule& rule, Colour&& colour)
{
    if (last < first)
        return;
    const UserSpan cols = visibleColumns(s);
    if (std::fmax(x1, x2) < cols.lo || std::fmin(x1, x2) > cols.hi)
        return;
    const UserSpan rows = visibleRows(s);
    int64_t start = first;
    if (double(first) + 1 < rows.lo) {
        const double lastHidden = std::floor(rows.lo) - 1;
        start = int64_t(std::fmin(lastHidden, double(last) + 1));
        if (start > first)
            advanceShade(v, rule, start - first);
        else
            start = first;
    }
    const double end = std::fmin(double(last), std::ceil(rows.hi));
    for (int64_t t = start; double(t) <= end; ++t) {
        s.filledBox(x1, double(t), x2, double(t + 1), colour(v));
        updateShade(v, rule);
    }
}

// For q = from To to Step step by the For rule (both ends included when
// reached; a step of the wrong sign runs nothing): body(q) then the shade
// update. Strips one pixel apart use step +-1/Zoom.
template <class Body>
void stripsAlong(double from, double to, double step, float& v, const ShadeRule& rule, Body&& body)
{
    forStep<double>(from, to, step, [&](double q) {
        body(q, v);
        updateShade(v, rule);
    });
}

// The bevel around (Xn, Yn)-(Xnf, Ynf): top light, bottom dark, then right
// light and left dark over the whole height, each one board point wide.
void bevel(DrawingSurface& s, double Xn, double Yn, double Xnf, double Ynf, VbColor light,
           VbColor dark);

// For a = -pi/2 To +pi/2 Step step (the end included when reached):
// body(a, v) then the shade update. A step of 0 or less sweeps nothing.
template <class Body>
void chordSweep(double step, float& v, const ShadeRule& rule, Body&& body)
{
    stripsAlong(-kDemiPiImage, kDemiPiImage, step, v, rule, std::forward<Body>(body));
}

// One chord of a capsule around the axis from lo to hi, at angle a and
// radius r: lengthened by r cos a at both ends, offset r sin a from the
// axis. A horizontal capsule (axis along x at row `across`) paints the row
// across + r sin a, the first chord on top; a vertical one (axis along y at
// column `across`) the column across - r sin a, the first chord on the
// right. `thickness` 0 paints one pixel row (column), 1 one board point.
enum class Axis { Horizontal, Vertical };
void capsuleChord(DrawingSurface& s, Axis axis, double lo, double hi, double across, double r,
                  double a, double thickness, VbColor c);

}  // namespace pelkor
