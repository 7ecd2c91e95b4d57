/*
 * Walks a figure's shapes in order and forwards each one to the surface, with points mapped as OX
 * + F u and radii as F r. A draw-width shape changes the pen for every shape after it. Text shapes
 * draw nothing, and arc angles pass through unscaled.
 */
#include "printing/figure_print.h"

namespace pelkor {

void ImprimeFigure(DrawingSurface& s, const Figure& figure, VbColor c, double F, double OX, double OY)
{
    auto x = [&](double u) { return OX + F * u; };
    auto y = [&](double v) { return OY + F * v; };
    for (const Shape& sh : figure.shapes()) {
        switch (sh.kind) {
        case Shape::Kind::Line: s.line(x(sh.p1.x), y(sh.p1.y), x(sh.p2.x), y(sh.p2.y), c); break;
        case Shape::Kind::Box: s.box(x(sh.p1.x), y(sh.p1.y), x(sh.p2.x), y(sh.p2.y), c); break;
        case Shape::Kind::FilledBox:
            s.filledBox(x(sh.p1.x), y(sh.p1.y), x(sh.p2.x), y(sh.p2.y), c);
            break;
        case Shape::Kind::Circle: s.circle(x(sh.p1.x), y(sh.p1.y), F * sh.r, c); break;
        case Shape::Kind::Arc: s.arc(x(sh.p1.x), y(sh.p1.y), F * sh.r, c, sh.a1, sh.a2); break;
        case Shape::Kind::Text: break;
        case Shape::Kind::DrawWidth: s.setDrawWidth(sh.width); break;
        }
    }
}

} // namespace pelkor
