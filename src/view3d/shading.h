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
// stops at the first value at or above the cap. A falling shade instead
// moves down towards 0: if v > 0, v -= step (the cap is not read). A
// bouncing shade steps back down once it has reached the cap, so it ends
// up alternating one step apart around it.
struct ShadeRule {
    float cap = 0;
    float step = 0;
    bool clamp = false;
    bool falling = false;
    bool bouncing = false;
};

inline void updateShade(float& v, const ShadeRule& rule)
{
    if (rule.falling) {
        if (v > 0)
            v = v - rule.step;
        return;
    }
    if (v < rule.cap)
        v = v + rule.step;
    else if (rule.bouncing)
        v = v - rule.step;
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

// For t = first To last Step dir (dir +1 or -1, fractional bounds allowed):
// body(t, v) then the shade update, for strips that each cover t to t + 1
// of the running coordinate. `visible` is the span of that coordinate the
// surface shows; `across` says whether the strips' other extent reaches the
// picture at all. Strips before the picture advance the shade undrawn (at
// the cost of a few additions), strips past it end the loop, so the visible
// strips have the colours of the full loop and a body of any size costs
// what the picture shows. A body wholly beside the picture only advances
// the shade.
template <class Body>
void stripLoop(double first, double last, double dir, const UserSpan& visible, bool across, float& v,
               const ShadeRule& rule, Body&& body)
{
    if (dir > 0 ? last < first : last > first)
        return;
    const double lastIndex = std::floor((last - first) / dir);
    if (!across) {
        advanceShade(v, rule, int64_t(lastIndex) + 1);
        return;
    }
    double k = 0;
    const double hidden = dir > 0 ? std::floor(visible.lo - 1 - first) : std::floor(first - visible.hi);
    if (hidden > 0) {
        k = std::fmin(hidden, lastIndex + 1);
        advanceShade(v, rule, int64_t(k));
    }
    for (; k <= lastIndex; ++k) {
        const double t = first + dir * k;
        if (dir > 0 ? t > visible.hi : t + 1 < visible.lo)
            break;
        body(t, v);
        updateShade(v, rule);
    }
}

// Whether the span a..b (either order) reaches the visible span.
inline bool reaches(const UserSpan& visible, double a, double b)
{
    return std::fmax(a, b) >= visible.lo && std::fmin(a, b) <= visible.hi;
}

// One-point strips travelling down: for t = first To last, the box
// (x1, t)-(x2, t + 1) in colour(v), then the shade update (see stripLoop
// for what the picture does not show).
template <class Colour>
void stripsDown(DrawingSurface& s, double x1, double x2, double first, double last, float& v,
                const ShadeRule& rule, Colour&& colour)
{
    stripLoop(first, last, 1, visibleRows(s), reaches(visibleColumns(s), x1, x2), v, rule,
              [&](double t, float shade) { s.filledBox(x1, t, x2, t + 1, colour(shade)); });
}

// Strips one board point thick along x: for t = first To last Step dir, the
// box (t, y1)-(t + 1, y2) in colour(v), then the shade update.
template <class Colour>
void stripsAcross(DrawingSurface& s, double y1, double y2, double first, double last, double dir,
                  float& v, const ShadeRule& rule, Colour&& colour)
{
    stripLoop(first, last, dir, visibleColumns(s), reaches(visibleRows(s), y1, y2), v, rule,
              [&](double t, float shade) { s.filledBox(t, y1, t + 1, y2, colour(shade)); });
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
