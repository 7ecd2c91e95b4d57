// DIL ICs, DIP switches and SIL parts.
#include "footprints/figure_draw.h"
#include "footprints/footprint_figures.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "program/program.h"

#include <array>

namespace pelkor {

namespace {

// Offsets of the package frame (a along the rows from pin 1, b across
// towards the second row) in orientation 39, where the second row lies above.
struct DilFrame {
    OrientedFrame frame;
    BoardXY operator()(double a, double b) const { return frame(a, -b); }
};

// Pads of both rows as boxes of half size hu along the rows and hv across.
Figure DilPads(int R, int M, double Xn, double Yn, double hu, double hv, int LD, int DC, bool filled)
{
    Figure fig;
    for (const PinPad& pin : DilPins(R, M, Xn, Yn, LD, DC)) {
        // The half sizes turn with the package: along the rows is x for 39 and 37.
        const bool alongX = R == kOrientRight || R == kOrientLeft;
        const double hx = alongX ? hu : hv;
        const double hy = alongX ? hv : hu;
        const BoardXY a{pin.centre.x - hx, pin.centre.y - hy};
        const BoardXY b{pin.centre.x + hx, pin.centre.y + hy};
        filled ? fig.filledBox(a, b) : fig.box(a, b);
    }
    return fig;
}

// The body box shared by DIL ICs and DIP switches: half a pitch beyond the
// outer pins and between the ends of the leg stubs.
void DilBody(Figure& fig, const DilFrame& f, int M, double d, int LD)
{
    fig.box(f(-d / 2, d / 2), f(d * M / 2 - d / 2, LD - d / 2));
}

// Where a pin number stands from its pad centre: X = px + xDE (d + e) +
// xS s + xL L, Y = py + yDE (d + e) + yS s + yC, with L the number's length.
struct NumberRule {
    double xDE, xS, xL, yDE, yS, yC;
};
// [quarter turns][row]
constexpr std::array<std::array<NumberRule, 2>, 4> kDilNumberRules = {{
    /* 39 */ {{{0, 0, -1, -1, 0, 0}, {0, 0, -1, 0, 1, 0}}},
    /* 40 */ {{{1, 0, -2, 0, 0, -3}, {0, -1, -2, 0, 0, -3}}},
    /* 37 */ {{{0, 0, -1, 0, 1, 0}, {0, 0, -1, -1, 0, 0}}},
    /* 38 */ {{{0, -1, -2, 0, 0, -3}, {1, 0, -2, 0, 0, -3}}},
}};

} // namespace

// ---- DIL ------------------------------------------------------------------------------------

Figure FigurePastillesDIL(int R, int M, double Xn, double Yn, double Xdp, double Ydp, int LD, int DC,
                          bool filled)
{
    const bool smd = DC == -1;
    return DilPads(R, M, Xn, Yn, smd ? 1.5 : Xdp, smd ? 3.0 : Ydp, LD, DC, filled);
}

Figure FigureTrousDIL(int R, int M, double Xn, double Yn, int LD, int DC)
{
    Figure fig;
    if (DC == -1)
        return fig;
    for (const PinPad& pin : DilPins(R, M, Xn, Yn, LD, DC))
        fig.circle(pin.centre, 1);
    return fig;
}

Figure FigureBoitierDIL(int R, int M, double Xn, double Yn, int LD, int DC)
{
    Figure fig;
    const DilFrame f{OrientedFrame(R, Xn, Yn)};
    if (!f.frame.valid())
        return fig;
    const double d = DilPitch(DC);
    const double a = LD - d / 2;
    const int perRow = DilPinsPerRow(M);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < perRow; ++i)
            fig.line(f(d * i, a * r), f(d * i, a * r + d / 2));
    DilBody(fig, f, M, d, LD);
    fig.box(f(-d / 2, a / 2), f(0, a / 2 + d / 2));
    return fig;
}

std::vector<PinLabel> NumerosDIL(int R, int M, double Xn, double Yn, int LD, int Fa, int DC)
{
    std::vector<PinLabel> labels;
    const int q = QuarterTurns(R);
    if (q < 0)
        return labels;
    const double d = DilPitch(DC);
    const double s = d / 2 + 1;
    const double de = d + (DC == -1 ? 4 : 1);
    for (const PinPad& pin : DilPins(R, M, Xn, Yn, LD, DC, Fa)) {
        const NumberRule& k = kDilNumberRules[q][pin.row];
        const int L = LabelLength(pin.number);
        const BoardXY at{pin.centre.x + k.xDE * de + k.xS * s + k.xL * L,
                         pin.centre.y + k.yDE * de + k.yS * s + k.yC};
        labels.push_back({std::to_string(pin.number), at, 0});
    }
    return labels;
}

Figure FigureNumerosDIL(int R, int M, double Xn, double Yn, int LD, int Fa, int DC, double size)
{
    return FigureLabels(NumerosDIL(R, M, Xn, Yn, LD, Fa, DC), size);
}

void TracePastillesDIL(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C,
                       double Xdp, double Ydp, int LD, int DC)
{
    DrawFigure(image1, FigurePastillesDIL(R, M, Xn, Yn, Xdp, Ydp, LD, DC, true), C, 1);
}

void TracePastillesDILMove(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C,
                           double Xdp, double Ydp, int LD, int DC)
{
    DrawFigure(image1, FigurePastillesDIL(R, M, Xn, Yn, Xdp, Ydp, LD, DC, false), C, 1);
}

void TraceTrousDIL(DrawingSurface& image1, int R, int M, double Xn, double Yn, int LD, int DC)
{
    if (DC == -1)
        return; // surface-mounted: no holes, the fill is left alone
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kWhite);
    DrawFigure(image1, FigureTrousDIL(R, M, Xn, Yn, LD, DC), kWhite, 1);
}

void TraceBoitierDIL(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C, int LD,
                     int DC)
{
    image1.setFillStyle(kFillTransparent);
    DrawFigure(image1, FigureBoitierDIL(R, M, Xn, Yn, LD, DC), C, 1);
}

void TraceNumerosDIL(DrawingSurface& image1, const Program& p, int R, int M, double Xn, double Yn,
                     int LD, int Fa, int DC)
{
    DrawFigure(image1, FigureNumerosDIL(R, M, Xn, Yn, LD, Fa, DC, p.parts.TaillePoliceBroches),
               image1.foreColor(), p.view.Zoom);
}

// ---- DIP switches --------------------------------------------------------------------------

Figure FigureInterDILComp(int R, int M, double Xn, double Yn, int LD, int DC)
{
    Figure fig;
    const DilFrame f{OrientedFrame(R, Xn, Yn)};
    if (!f.frame.valid())
        return fig;
    // A row spacing of 20 is the SMD width, drawn at pitch 5 whatever the flag.
    const double d = DC == -1 || LD == 20 ? 5 : 10;
    const double middle = LD / 2.0 - d / 4; // a / 2
    const int switches = DilPinsPerRow(M);
    for (int i = 0; i < switches; ++i)
        fig.box(f(d * i - 2, middle - 2), f(d * i + 2, middle + 6));
    DilBody(fig, f, M, d, LD);
    return fig;
}

void TraceInterDILComp(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C, int LD,
                       int DC)
{
    image1.setFillStyle(kFillTransparent);
    DrawFigure(image1, FigureInterDILComp(R, M, Xn, Yn, LD, DC), C, 1);
}

// ---- SIL ----------------------------------------------------------------------------------

Figure FigureSILTrace(int R, int M, double Xn, double Yn, double XDPast, double YDPast, bool filled)
{
    Figure fig;
    const bool alongX = R == kOrientRight || R == kOrientLeft;
    const double hx = alongX ? XDPast : YDPast;
    const double hy = alongX ? YDPast : XDPast;
    for (const PinPad& pin : SilPins(R, M, Xn, Yn)) {
        const BoardXY a{pin.centre.x - hx, pin.centre.y - hy};
        const BoardXY b{pin.centre.x + hx, pin.centre.y + hy};
        filled ? fig.filledBox(a, b) : fig.box(a, b);
    }
    return fig;
}

Figure FigureSILTrous(int R, int M, double Xn, double Yn)
{
    Figure fig;
    for (const PinPad& pin : SilPins(R, M, Xn, Yn))
        fig.circle(pin.centre, 1);
    return fig;
}

Figure FigureSILComp(int R, int M, double Xn, double Yn)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (f.valid())
        fig.box(f(-5, -5), f(10.0 * M - 5, 5));
    fig.circle({Xn, Yn}, 5);
    return fig;
}

void SILTrace(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C, double XDPast,
              double YDPast)
{
    DrawFigure(image1, FigureSILTrace(R, M, Xn, Yn, XDPast, YDPast, true), C, 1);
}

void SILTrous(DrawingSurface& image1, int R, int M, double Xn, double Yn)
{
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kWhite);
    DrawFigure(image1, FigureSILTrous(R, M, Xn, Yn), kWhite, 1);
    image1.setFillStyle(kFillTransparent);
}

void SILComp(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C)
{
    // Drawn in the colour given, so that painting a part out in white or
    // highlighting it in the edit colour reaches its body too.
    DrawFigure(image1, FigureSILComp(R, M, Xn, Yn), C, 1);
    image1.setForeColor(kBlack);
}

void SILTraceMove(DrawingSurface& image1, int R, int M, double Xn, double Yn, VbColor C,
                  double XDPast, double YDPast)
{
    DrawFigure(image1, FigureSILTrace(R, M, Xn, Yn, XDPast, YDPast, false), C, 1);
    SILComp(image1, R, M, Xn, Yn, kBlack);
}

} // namespace pelkor
