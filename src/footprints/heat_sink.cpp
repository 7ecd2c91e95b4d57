// Heat sinks: rectangles of kind 4 (standing) and 3 (lying) with fins.
#include "footprints/figure_draw.h"
#include "footprints/footprint_figures.h"
#include "footprints/footprints.h"

#include <algorithm>

namespace pelkor {

namespace {

constexpr double kFinThickness = 3;
constexpr double kBasePlate = 6;

// The box in the heat sink's own axes: the fins are spaced along the
// spacing axis (y for 37 and 39, x for 38 and 40) and span the across axis.
struct HeatSinkFrame {
    bool spacingAlongY;
    double lo, hi;             // box edges on the spacing axis
    double acrossLo, acrossHi; // box edges on the across axis

    HeatSinkFrame(double X1, double Y1, double X2, double Y2, int R)
        : spacingAlongY(R == kOrientLeft || R == kOrientRight)
    {
        // Corners in either order give the same heat sink.
        const double xl = std::min(X1, X2), xh = std::max(X1, X2);
        const double yl = std::min(Y1, Y2), yh = std::max(Y1, Y2);
        lo = spacingAlongY ? yl : xl;
        hi = spacingAlongY ? yh : xh;
        acrossLo = spacingAlongY ? xl : yl;
        acrossHi = spacingAlongY ? xh : yh;
    }

    // A box over [s1, s2] on the spacing axis and [c1, c2] across it.
    void box(Figure& fig, double s1, double s2, double c1, double c2) const
    {
        if (spacingAlongY)
            fig.box({c1, s1}, {c2, s2});
        else
            fig.box({s1, c1}, {s2, c2});
    }

    // Fin pairs k = 0, 2, 4 ... while k <= n, a low fin marching in from the
    // low edge and a high fin from the high edge, spanning [c1, c2] across.
    void fins(Figure& fig, double c1, double c2) const
    {
        const double L = hi - lo;
        const double n = std::clamp(L / 40, 1.0, 10.0);
        const double s = std::clamp(L / 30, 5.0, 20.0);
        for (int k = 0; k <= n; k += 2)
            box(fig, lo + s * k, lo + s * k + kFinThickness, c1, c2);
        for (int k = 0; k <= n; k += 2)
            box(fig, hi - s * k - kFinThickness, hi - s * k, c1, c2);
    }
};

} // namespace

Figure FigureRadiateurDebout(double X1, double Y1, double X2, double Y2, int R)
{
    Figure fig;
    if (!IsOrientation(R))
        return fig;
    const HeatSinkFrame h(X1, Y1, X2, Y2, R);
    // The base plate lies on the side opposite the orientation's arrow: at
    // the low across edge for 39 and 40, at the high one for 37 and 38.
    const bool plateLow = R == kOrientRight || R == kOrientDown;
    if (plateLow) {
        h.box(fig, h.lo, h.hi, h.acrossLo, h.acrossLo + kBasePlate);
        h.fins(fig, h.acrossLo + kBasePlate, h.acrossHi);
    } else {
        h.box(fig, h.lo, h.hi, h.acrossHi - kBasePlate, h.acrossHi);
        h.fins(fig, h.acrossLo, h.acrossHi - kBasePlate);
    }
    return fig;
}

Figure FigureRadiateurCouche(double X1, double Y1, double X2, double Y2, int R)
{
    Figure fig;
    if (!IsOrientation(R))
        return fig;
    const HeatSinkFrame h(X1, Y1, X2, Y2, R);
    h.box(fig, h.lo, h.hi, h.acrossLo, h.acrossHi);
    h.fins(fig, h.acrossLo, h.acrossHi);
    return fig;
}

void TraceRadiateurDebout(DrawingSurface& image1, double X1, double Y1, double X2, double Y2, int R,
                          VbColor C)
{
    DrawFigure(image1, FigureRadiateurDebout(X1, Y1, X2, Y2, R), C, 1);
}

void TraceRadiateurCouche(DrawingSurface& image1, double X1, double Y1, double X2, double Y2, int R,
                          VbColor C)
{
    DrawFigure(image1, FigureRadiateurCouche(X1, Y1, X2, Y2, R), C, 1);
}

} // namespace pelkor
