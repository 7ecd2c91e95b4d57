/*
 * Figure keeps its shapes in the order they are added. Each builder appends through the private
 * add, which sets the kind and points and returns the new shape for the caller to fill in radius,
 * angles, text or width. TurnedFigure::arc maps offsets through its frame and takes start and end
 * angles at the frame's quarter-turn index.
 */
#include "footprints/figure.h"
#include "footprints/footprint_figures.h"

#include <cmath>

namespace pelkor {

// The returned reference holds only until the next append, since emplace_back may reallocate the
// vector.
Shape& Figure::add(Shape::Kind kind, BoardXY a, BoardXY b)
{
    Shape& s = shapes_.emplace_back();
    s.kind = kind;
    s.p1 = a;
    s.p2 = b;
    return s;
}

void Figure::circle(BoardXY c, double r)
{
    add(Shape::Kind::Circle, c).r = r;
}

void Figure::arc(BoardXY c, double r, double start, double end)
{
    Shape& s = add(Shape::Kind::Arc, c);
    s.r = r;
    s.a1 = start;
    s.a2 = end;
}

void Figure::text(const std::string& str, BoardXY at, int angle, double size)
{
    Shape& s = add(Shape::Kind::Text, at);
    s.text = str;
    s.angle = angle;
    s.size = size;
}

void Figure::drawWidth(int pixels)
{
    add(Shape::Kind::DrawWidth).width = pixels;
}

void TurnedFigure::arc(double x, double y, double r, const ArcAngles& angles)
{
    const int q = f_.quarterTurns();
    fig_.arc(f_(x, y), r, angles.start[q], angles.end[q]);
}

BoardXY WholePoints(BoardXY p)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return {std::nearbyint(p.x), std::nearbyint(p.y)};
}

Figure FigureLabels(const std::vector<PinLabel>& labels, double size)
{
    Figure fig;
    for (const PinLabel& l : labels)
        fig.text(l.text, WholePoints(l.at), l.angle, size);
    return fig;
}

// For example, 12 gives 3 and 7 gives 2.
int LabelLength(int number)
{
    return int(std::to_string(number).size()) + 1;
}

} // namespace pelkor
