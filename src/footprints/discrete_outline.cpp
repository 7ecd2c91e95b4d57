// Silkscreen outlines of the discrete parts, one drawing per kind for
// orientation 39, turned for the others. Arcs take their angles per
// orientation from the tables below (indexed 39, 40, 37, 38).
#include "footprints/figure_draw.h"
#include "footprints/footprint_figures.h"
#include "footprints/footprints.h"

namespace pelkor {

namespace {

// TO92: the arc's gap is closed by the flat face on the left at 39.
constexpr ArcAngles kTo92Arc = {{3.9315926, 2.3607963, 0.78, 5.5023889},
                                {2.3615926, 0.7907963, 5.5023889, 3.9323889}};
// TO3: the rounded ends of the two mounting ears, 70 points behind the
// anchor (ear A) and 50 points ahead of it (ear B) at 39.
constexpr ArcAngles kTo3EarA = {{2.0707963, 0.5, 5.2123889, 3.6415926},
                                {4.2123889, 2.6415926, 1.0707963, 5.7831852}};
constexpr ArcAngles kTo3EarB = {{5.2123889, 3.6415926, 2.0707963, 0.5},
                                {1.0707963, 5.7831852, 4.2123889, 2.6415926}};
// Push buttons: the gap closed by the flat face on the right at 39.
constexpr ArcAngles kButtonArc = {{0.46, 5.1723889, 3.6015926, 2.0307963},
                                  {5.8231852, 4.2523889, 2.6815926, 1.1107963}};

// TO18 (can radius 10) and TO5 (15): a tab mark, then the can; the can
// alone for a value that is no orientation.
void MetalCan(Figure& fig, const OrientedFrame& f, double radius, double tabHalf, double tabDepth)
{
    if (f.valid())
        TurnedFigure(fig, f).box(-tabHalf, radius, tabHalf, radius + tabDepth);
    fig.circle(f.anchor(), radius);
}

void To92(TurnedFigure& t)
{
    t.arc(0, 0, 10, kTo92Arc);
    t.line(-7, -7, -7, 7);
}

void To220Vertical(TurnedFigure& t)
{
    t.box(-8, -16, 11, 16);
}

void To220Horizontal(TurnedFigure& t)
{
    for (double y : {-10.0, 0.0, 10.0})
        t.line(0, y, 20, y);
    t.box(20, -20, 60, 20);
    t.line(50, -20, 50, 20);
    t.box(60, -20, 90, 20);
    t.circle(75, 0, 6);
}

void To3(TurnedFigure& t)
{
    t.line(11, 39, 57, 12);
    t.line(11, -39, 57, -12);
    t.line(-31, 39, -77, 12);
    t.line(-31, -39, -77, -12);
    t.circle(-10, 0, 38);
    t.circle(-10, 0, 44);
    t.arc(-70, 0, 14, kTo3EarA);
    t.arc(50, 0, 14, kTo3EarB);
    t.circle(-70, 0, 7);
    t.circle(50, 0, 7);
}

// LEDs: the body at the caller's pen width, a thick plus sign beside the
// first pad, and the pen back to 1 whatever it was.
void Led(Figure& fig, const OrientedFrame& f)
{
    fig.circle(f.anchor(), 10);
    fig.drawWidth(2);
    if (f.valid()) {
        TurnedFigure t(fig, f);
        t.line(-7, -6, -7, -2);
        t.line(-9, -4, -5, -4);
    }
    fig.drawWidth(1);
}

void KteTransistor(TurnedFigure& t)
{
    t.box(5, -15, 45, 15);
    t.line(40, -15, 40, 15);
    for (double y : {10.0, -10.0, 0.0})
        t.line(0, y, 5, y);
}

// Horizontal 5.08 mm trimmer: the same drawing in every orientation.
void TrimmerHorizontal508(Figure& fig, BoardXY a)
{
    const OrientedFrame upright(kOrientRight, a.x, a.y);
    TurnedFigure t(fig, upright);
    t.box(-15, -15, 15, 15);
    t.line(-5, 0, 5, 0);
    t.circle(0, 0, 5);
}

void TrimmerVertical(TurnedFigure& t)
{
    t.box(-15, -6, 15, 6);
    t.circle(10, 0, 4);
}

void TrimmerCeramic(TurnedFigure& t)
{
    t.line(-5, -15, 25, -15);
    t.line(-5, 15, 25, 15);
    t.line(-5, -15, -5, 15);
    t.line(20, 0, 30, 0);
    t.circle(25, 0, 15);
    t.circle(25, 0, 5);
}

// Horizontal 2.54 mm trimmer: two circles and a slot along x for 37 and 39,
// along y for every other value.
void TrimmerHorizontal254(Figure& fig, int R, BoardXY a)
{
    fig.circle(a, 10);
    fig.circle(a, 6);
    if (R == kOrientLeft || R == kOrientRight)
        fig.line({a.x - 3, a.y}, {a.x + 3, a.y});
    else
        fig.line({a.x, a.y - 3}, {a.x, a.y + 3});
}

void PushButton(TurnedFigure& t)
{
    t.arc(0, 0, 20, kButtonArc);
    t.line(18, -9, 18, 9);
}

} // namespace

Figure FigureTrans(int R, double Xn, double Yn, int T)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    TurnedFigure t(fig, f);
    // Kinds that draw something for any orientation value.
    switch (T) {
    case 1: MetalCan(fig, f, 10, 1, 2); return fig;
    case 3: MetalCan(fig, f, 15, 2, 3); return fig;
    case 7: case 8: case 9: case 10: Led(fig, f); return fig;
    case 20: TrimmerHorizontal508(fig, f.anchor()); return fig;
    case 23: TrimmerHorizontal254(fig, R, f.anchor()); return fig;
    default: break;
    }
    if (!f.valid())
        return fig;
    switch (T) {
    case 2: To92(t); break;
    case 4: case 11: To220Vertical(t); break;
    case 5: To3(t); break;
    case 6: To220Horizontal(t); break;
    case 12: case 14: t.box(0, -6, 5, 6); break; // SOT23
    case 13: t.box(-3, -6, 3, 6); break;         // LED 1206
    case 15: KteTransistor(t); break;
    case 21: TrimmerVertical(t); break;
    case 22: TrimmerCeramic(t); break;
    case 25: case 26: case 27: case 28: case 29: case 30: PushButton(t); break;
    default: break; // codes of no package
    }
    return fig;
}

void TraceTrans(DrawingSurface& image1, int R, double Xn, double Yn, VbColor C, int T)
{
    image1.setFillStyle(kFillTransparent);
    DrawFigure(image1, FigureTrans(R, Xn, Yn, T), C, 1);
}

} // namespace pelkor
