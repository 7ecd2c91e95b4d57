// D-sub connectors: two rows of pads at pitch 11, row 2 half a pitch on.
#include "footprints/figure_draw.h"
#include "footprints/footprint_figures.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "program/program.h"

#include <array>

namespace pelkor {

namespace {

// A number's start from its pad centre: X = px + xC + xL L, Y = py + yC + yL L,
// L the number's length; by quarter turns (39, 40, 37, 38) and row.
struct SubDNumberRule {
    double xC, xL, yC, yL;
};
constexpr std::array<std::array<SubDNumberRule, 2>, 4> kSubDNumberRules = {{
    /* 39 */ {{{1, -1, -9, 0}, {1, -1, -9, 0}}},
    /* 40 */ {{{-9, 0, 3, -1}, {-9, 0, 0, 1}}},
    /* 37 */ {{{1, -1, -9, 0}, {1, -1, -9, 0}}},
    /* 38 */ {{{-10, 0, 3, -1}, {-9, 0, 0, 1}}},
}};
// Horizontal connectors write horizontally, vertical ones upwards.
constexpr std::array<int, 4> kSubDNumberAngles = {0, 90, 0, 90};

} // namespace

Figure FigureSubDPastilles(int R, int M, double Xn, double Yn, double Rp)
{
    Figure fig;
    for (const PinPad& pin : SubDPins(R, M, Xn, Yn))
        fig.circle(pin.centre, Rp);
    return fig;
}

Figure FigureSubDTrous(int R, int M, double Xn, double Yn)
{
    return FigureSubDPastilles(R, M, Xn, Yn, 1);
}

Figure FigureSubDContour(int R, int M, double Xn, double Yn)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return fig;
    TurnedFigure t(fig, f);
    const double w = SubDLength(M);
    t.box(-6, 20, w, 50);        // the narrow shell beyond row 2
    t.box(-25, -10, w + 20, 30); // the flange around both rows
    t.circle(-20, 5, 3);         // fixing holes
    t.circle(w + 15, 5, 3);
    return fig;
}

std::vector<PinLabel> NumerosSubD(int R, int M, double Xn, double Yn)
{
    std::vector<PinLabel> labels;
    const int q = QuarterTurns(R);
    if (q < 0)
        return labels;
    for (const PinPad& pin : SubDPins(R, M, Xn, Yn)) {
        const SubDNumberRule& k = kSubDNumberRules[q][pin.row];
        const int L = LabelLength(pin.number);
        const BoardXY at{pin.centre.x + k.xC + k.xL * L, pin.centre.y + k.yC + k.yL * L};
        labels.push_back({std::to_string(pin.number), at, kSubDNumberAngles[q]});
    }
    return labels;
}

Figure FigureSubDNumeros(int R, int M, double Xn, double Yn, double size)
{
    return FigureLabels(NumerosSubD(R, M, Xn, Yn), size);
}

void TraceSubDPastilles(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C, double Rp)
{
    DrawFigure(image1, FigureSubDPastilles(R, M, Xn, Yn, Rp), C, 1);
}

void TraceSubDTrous(DrawingSurface& image1, int R, int M, double Xn, double Yn)
{
    DrawFigure(image1, FigureSubDTrous(R, M, Xn, Yn), kWhite, 1);
}

void TraceSubDContour(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C)
{
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    DrawFigure(image1, FigureSubDContour(R, M, Xn, Yn), C, 1);
}

void TraceSubDNumeros(DrawingSurface& image1, const Program& p, int R, int M, double Xn, double Yn)
{
    DrawFigure(image1, FigureSubDNumeros(R, M, Xn, Yn, p.parts.TaillePoliceBroches),
               image1.foreColor(), p.view.Zoom);
}

void TraceSubD(DrawingSurface& image1, const Program& p, int R, int M, double Xn, double Yn, VbColor C)
{
    TraceSubDPastilles(image1, R, M, Xn, Yn, C, p.tools.RayonSubD);
    TraceSubDContour(image1, R, M, Xn, Yn, kBlack);
}

} // namespace pelkor
