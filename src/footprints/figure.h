// The geometry of one footprint layer as data: what to draw where, in board
// points, before any surface sees it. The screen routines draw figures on
// the board picture; the printed footprints can draw the same figures on the
// printer. No Qt.
#pragma once

#include "footprints/orientation.h"

#include <array>
#include <string>
#include <vector>

namespace pelkor {

struct Shape {
    enum class Kind {
        Line,      // p1 - p2
        Box,       // outline over corners p1, p2; inside by the surface's fill
        FilledBox, // over corners p1, p2, filled with the drawing colour
        Circle,    // centre p1, radius r; inside by the surface's fill
        Arc,       // centre p1, radius r, counter-clockwise from a1 to a2 (radians)
        Text,      // `text` from p1 (whole board points) at `angle` degrees,
                   // font size `size` in board points (times the zoom on screen)
        DrawWidth, // the pen width becomes `width` pixels for what follows
    };
    Kind kind = Kind::Line;
    BoardXY p1, p2;
    double r = 0;
    double a1 = 0, a2 = 0;
    std::string text;
    int angle = 0;
    double size = 0;
    int width = 0;
};

// An arc's start and end angles for each orientation, indexed by quarter
// turns (39, 40, 37, 38): the footprint tables give them per orientation.
struct ArcAngles {
    std::array<double, 4> start;
    std::array<double, 4> end;
};

// The figure in absolute board points.
class Figure {
public:
    void line(BoardXY a, BoardXY b) { add(Shape::Kind::Line, a, b); }
    void box(BoardXY a, BoardXY b) { add(Shape::Kind::Box, a, b); }
    void filledBox(BoardXY a, BoardXY b) { add(Shape::Kind::FilledBox, a, b); }
    void circle(BoardXY c, double r);
    void arc(BoardXY c, double r, double start, double end);
    void text(const std::string& s, BoardXY at, int angle, double size);
    void drawWidth(int pixels);
    // A shape taken over from another figure.
    void add(const Shape& shape) { shapes_.push_back(shape); }

    const std::vector<Shape>& shapes() const { return shapes_; }
    bool empty() const { return shapes_.empty(); }

private:
    Shape& add(Shape::Kind kind, BoardXY a = {}, BoardXY b = {});
    std::vector<Shape> shapes_;
};

// Adds shapes given as offsets of orientation 39 from an anchor, turned by
// the frame's orientation. Radii do not turn; arcs take their angles from a
// per-orientation table.
class TurnedFigure {
public:
    TurnedFigure(Figure& figure, const OrientedFrame& frame) : fig_(figure), f_(frame) {}
    void line(double x1, double y1, double x2, double y2) { fig_.line(f_(x1, y1), f_(x2, y2)); }
    void box(double x1, double y1, double x2, double y2) { fig_.box(f_(x1, y1), f_(x2, y2)); }
    void filledBox(double x1, double y1, double x2, double y2)
    {
        fig_.filledBox(f_(x1, y1), f_(x2, y2));
    }
    void circle(double x, double y, double r) { fig_.circle(f_(x, y), r); }
    void arc(double x, double y, double r, const ArcAngles& angles);
    BoardXY at(double x, double y) const { return f_(x, y); }

private:
    Figure& fig_;
    const OrientedFrame& f_;
};

// A text position rounded to whole board points, halves to the even neighbour.
BoardXY WholePoints(BoardXY p);

// Digits of a pin number plus one: the width of the number written with a
// leading sign position, which the label offsets use.
int LabelLength(int number);

} // namespace pelkor
