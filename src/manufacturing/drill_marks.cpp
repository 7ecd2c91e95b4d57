#include "manufacturing/drill_marks.h"

#include "footprints/pin_positions.h"

#include <cstddef>

namespace pelkor {

namespace {

DrillMark Cross(BoardXY at) { return {DrillMark::Shape::Cross, at, kCrossHalfLength}; }

std::vector<DrillMark> CrossesOn(const std::vector<PinPad>& pins)
{
    std::vector<DrillMark> marks;
    marks.reserve(pins.size());
    for (const PinPad& pin : pins)
        marks.push_back(Cross(pin.centre));
    return marks;
}

}  // namespace

// The socket's pads as its template marks them: for r = 0, 1 and i = 0 to
// n - 1, the outer and inner pad of the first side pair and of the second
// (orientation 39: (S r, 10 i), (S r - 10, 10 i), (10 i, S r), (10 i, S r - 10)).
// The inner corner pads belong to two sides and are marked once for each.
std::vector<DrillMark> PlccDrillMarks(int R, int M, double Xn, double Yn)
{
    std::vector<DrillMark> marks;
    const OrientedFrame f(R, Xn, Yn);
    const int n = PlccPositionsPerRow(M);
    if (!f.valid())
        return marks;
    const double S = PlccSquareSide(M);
    marks.reserve(std::size_t(8 * n));
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < n; ++i) {
            const double side = S * r, along = 10.0 * i;
            marks.push_back(Cross(f(side, along)));
            marks.push_back(Cross(f(side - 10, along)));
            marks.push_back(Cross(f(along, side)));
            marks.push_back(Cross(f(along, side - 10)));
        }
    return marks;
}

std::array<Stroke, 2> MarkStrokes(const DrillMark& m)
{
    const double x = m.at.x, y = m.at.y;
    if (m.shape == DrillMark::Shape::Cross) {
        const double h = kCrossHalfLength;
        return {Stroke{{x - h, y}, {x + h, y}}, Stroke{{x, y - h}, {x, y + h}}};
    }
    const double h = m.half;
    return {Stroke{{x - h, y - h}, {x + h, y + h}}, Stroke{{x + h, y - h}, {x - h, y + h}}};
}

DrillMark PadDrillMark(double x, double y, double size)
{
    return {DrillMark::Shape::X, {x, y}, size};
}

std::vector<DrillMark> DiscreteDrillMarks(int R, double x, double y, int kind)
{
    const DiscretePads pads = TransPads(R, x, y, kind);
    std::vector<DrillMark> marks;
    if (pads.shape == PadShape::None || pads.holeRadius <= 0)
        return marks;
    for (const BoardXY& c : pads.centres)
        marks.push_back(Cross(c));
    return marks;
}

std::vector<DrillMark> IcDrillMarks(int function, int R, int M, double Xn, double Yn, int LD, int DC)
{
    switch (FootprintOfIc(function, M)) {
    case IcFootprint::Sil: return CrossesOn(SilPins(R, M, Xn, Yn));
    case IcFootprint::Plcc: return PlccDrillMarks(R, M, Xn, Yn);
    default:
        if (DC == -1)
            return {};
        return CrossesOn(DilPins(R, M, Xn, Yn, LD, DC));
    }
}

std::vector<DrillMark> SubDDrillMarks(int R, int M, double Xn, double Yn)
{
    std::vector<DrillMark> marks;
    for (const PinPad& pin : SubDPins(R, M, Xn, Yn))
        marks.push_back(PadDrillMark(pin.centre.x, pin.centre.y, kSubDMarkHalfSize));
    return marks;
}

}  // namespace pelkor
