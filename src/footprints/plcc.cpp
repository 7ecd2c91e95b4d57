// PLCC sockets: a square ring of round pads, two rows on each side.
#include "footprints/figure_draw.h"
#include "footprints/footprint_figures.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "program/program.h"

#include <array>

namespace pelkor {

namespace {

// Label offset from the pad centre by the side the pad lies on, on screen:
// X = px + dx - w, Y = py + dy, w the number's length. Indexed by PlccSide.
struct LabelOffset {
    double dx, dy;
};
constexpr std::array<LabelOffset, 4> kPlccLabelOffsets = {{
    /* left   */ {5, -3},
    /* top    */ {0, 2},
    /* right  */ {-5, -3},
    /* bottom */ {0, -8},
}};

// Where a label departs from that rule.
struct LabelException {
    int R;
    int side;      // on screen
    int row;       // 0 outer, 1 inner, -1 both
    bool changesX; // else Y
    double offset; // the replacing dx or dy
};
constexpr std::array<LabelException, 5> kPlccLabelExceptions = {{
    {kOrientRight, PlccRight, 1, true, -6},
    {kOrientLeft, PlccTop, 0, false, 3},
    {kOrientUp, PlccTop, 0, false, 3},
    {kOrientLeft, PlccBottom, 0, false, -7},
    {kOrientUp, PlccBottom, -1, false, -7},
}};

BoardXY PlccLabelPosition(int R, const PinPad& pin)
{
    const int screenSide = (pin.side + QuarterTurns(R)) % 4;
    LabelOffset o = kPlccLabelOffsets[screenSide];
    for (const LabelException& e : kPlccLabelExceptions) {
        if (e.R == R && e.side == screenSide && (e.row < 0 || e.row == pin.row))
            (e.changesX ? o.dx : o.dy) = e.offset;
    }
    return {pin.centre.x + o.dx - LabelLength(pin.number), pin.centre.y + o.dy};
}

} // namespace

Figure FigurePLCCPastilles(int R, int M, double Xn, double Yn, double Rp)
{
    Figure fig;
    for (const PinPad& pin : PlccPins(R, M, Xn, Yn))
        fig.circle(pin.centre, Rp);
    return fig;
}

Figure FigurePLCCTrous(int R, int M, double Xn, double Yn)
{
    return FigurePLCCPastilles(R, M, Xn, Yn, 1);
}

Figure FigurePLCCContour(int R, int M, double Xn, double Yn)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid() || PlccPositionsPerRow(M) == 0)
        return fig;
    const double S = PlccSquareSide(M);
    // A square 5 points outside the outer rows with its pin-side corner cut.
    const std::array<BoardXY, 5> corners = {
        f(-10, S + 5), f(S + 5, S + 5), f(S + 5, -15), f(-15, -15), f(-15, S)};
    for (std::size_t k = 0; k < corners.size(); ++k)
        fig.line(corners[k], corners[(k + 1) % corners.size()]);
    return fig;
}

std::vector<PinLabel> NumerosPLCC(int R, int M, double Xn, double Yn)
{
    std::vector<PinLabel> labels;
    for (const PinPad& pin : PlccPins(R, M, Xn, Yn))
        labels.push_back({std::to_string(pin.number), PlccLabelPosition(R, pin), 0});
    return labels;
}

Figure FigurePLCCNumeros(int R, int M, double Xn, double Yn, double size)
{
    return FigureLabels(NumerosPLCC(R, M, Xn, Yn), size);
}

void TracePLCCPastilles(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C,
                        double Rp)
{
    image1.setFillColor(C);
    DrawFigure(image1, FigurePLCCPastilles(R, M, Xn, Yn, Rp), C, 1);
}

void TracePLCCTrous(DrawingSurface& image1, int R, int M, double Xn, double Yn)
{
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kWhite);
    DrawFigure(image1, FigurePLCCTrous(R, M, Xn, Yn), kWhite, 1);
}

void TracePLCCContour(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C)
{
    DrawFigure(image1, FigurePLCCContour(R, M, Xn, Yn), C, 1);
}

void TracePLCCNumeros(DrawingSurface& image1, const Program& p, int R, int M, double Xn, double Yn)
{
    DrawFigure(image1, FigurePLCCNumeros(R, M, Xn, Yn, p.parts.TaillePoliceBroches),
               image1.foreColor(), p.view.Zoom);
}

} // namespace pelkor
