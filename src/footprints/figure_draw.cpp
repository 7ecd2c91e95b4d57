/*
 * Draws a figure's shapes in list order on the surface: lines, boxes, circles and arcs in colour
 * c, and texts through DrawText at zoom times their size. A DrawWidth shape changes the pen for
 * every later shape.
 */
#include "footprints/figure_draw.h"

#include "view/text_rotation.h"

#include <cmath>

namespace pelkor {

namespace {

void DrawText(DrawingSurface& s, const Shape& t, double zoom)
{
    constexpr double kLimit = 2147483647.0;
    // The position is cast to int32_t below, so a text outside that range is skipped rather than
    // converted.
    if (std::abs(t.p1.x) > kLimit || std::abs(t.p1.y) > kLimit)
        return; // no text position outside the board's 32-bit range
    int16_t angle = int16_t(t.angle);
    TraceTexteRotation(s, t.text, angle, "Arial", zoom * t.size, 0, 0, 0, 0, 0, int32_t(t.p1.x),
                       int32_t(t.p1.y));
}

} // namespace

void DrawFigure(DrawingSurface& s, const Figure& figure, VbColor c, double zoom)
{
    for (const Shape& sh : figure.shapes()) {
        switch (sh.kind) {
        case Shape::Kind::Line: s.line(sh.p1.x, sh.p1.y, sh.p2.x, sh.p2.y, c); break;
        case Shape::Kind::Box: s.box(sh.p1.x, sh.p1.y, sh.p2.x, sh.p2.y, c); break;
        case Shape::Kind::FilledBox: s.filledBox(sh.p1.x, sh.p1.y, sh.p2.x, sh.p2.y, c); break;
        case Shape::Kind::Circle: s.circle(sh.p1.x, sh.p1.y, sh.r, c); break;
        case Shape::Kind::Arc: s.arc(sh.p1.x, sh.p1.y, sh.r, c, sh.a1, sh.a2); break;
        case Shape::Kind::Text: DrawText(s, sh, zoom); break;
        // The width stays set on the surface after the figure ends.
        case Shape::Kind::DrawWidth: s.setDrawWidth(sh.width); break;
        }
    }
}

} // namespace pelkor
