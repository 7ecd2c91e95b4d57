// Bodies of two-lead parts (TabComp) and of ceramic capacitors and crystals
// (TabCompR). Offsets (a, b) run along the axis from pin 1 towards pin 2
// and across it; orientation 39 has a along +x.
#include "footprints/figure_draw.h"
#include "footprints/footprint_figures.h"
#include "footprints/footprints.h"

#include <cmath>

namespace pelkor {

namespace {

constexpr double kHalfPi = 3.1415926 / 2;
constexpr double kPi = 3.1415926;
constexpr double kThreeHalvesPi = 9.4247778 / 2;

// The half circles of the capacitor body, indexed 39, 40, 37, 38: around
// pin 1 the half facing away from pin 2, around pin 2 the other.
constexpr ArcAngles kPin1Half = {{kHalfPi, 0, kThreeHalvesPi, kPi},
                                 {kThreeHalvesPi, kPi, kHalfPi, 0}};
constexpr ArcAngles kPin2Half = {{kThreeHalvesPi, kPi, kHalfPi, 0},
                                 {kHalfPi, 0, kThreeHalvesPi, kPi}};

constexpr int kRadialElectrolytic = 4;
constexpr int kAxialElectrolytic = 2;
constexpr int kDiode = 1;

// Radius of a radial electrolytic's body: Lb rounded to a multiple of 5
// (halves of 5 to the even multiple of 5), at least 10.
double RadialBodyRadius(double Lb)
{
    const double r = 5 * std::nearbyint(Lb / 5);
    return r < 10 ? 10 : r;
}

} // namespace

Figure FigureCorpsAxial(int R, double Lb, double Wb, int Tc, double Lf, double Xn, double Yn)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return fig;
    TurnedFigure t(fig, f);
    if (Tc > kRadialElectrolytic) { // SMD sizes: the body alone, Wb its whole width
        t.box(0, Wb / 2, Lb, -Wb / 2);
        return fig;
    }
    if (Tc == kRadialElectrolytic) {
        t.circle(Lb / 2, 0, RadialBodyRadius(Lb));
        t.circle(0, 0, 5);
        t.circle(Lb, 0, 5);
        return fig;
    }
    t.line(0, 0, Lf, 0);
    t.box(Lf, -Wb, Lb, Wb);
    t.line(Lb, 0, Lb + Lf, 0);
    // The polarity band of an electrolytic and the cathode band of a diode
    // lie at the pin-1 end of the body.
    if (Tc == kAxialElectrolytic)
        t.line(Lf + 5, -Wb, Lf + 5, Wb);
    if (Tc == kDiode)
        t.line(Lf + 3, -Wb, Lf + 3, Wb);
    return fig;
}

Figure FigureCorpsCondensateur(int R, double Ec, double Rc, double Xn, double Yn)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return fig;
    TurnedFigure t(fig, f);
    t.arc(0, 0, Rc, kPin1Half);
    t.line(0, -Rc, Ec, -Rc);
    t.line(0, Rc, Ec, Rc);
    t.arc(Ec, 0, Rc, kPin2Half);
    return fig;
}

void TraceCorpsAxial(DrawingSurface& image1, int R, double Lb, double Wb, int Tc, double Lf, double Xn,
                     double Yn, VbColor C)
{
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    DrawFigure(image1, FigureCorpsAxial(R, Lb, Wb, Tc, Lf, Xn, Yn), C, 1);
}

void TraceCorpsCondensateur(DrawingSurface& image1, int R, double Ec, double Rc, double Xn, double Yn,
                            VbColor C)
{
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    DrawFigure(image1, FigureCorpsCondensateur(R, Ec, Rc, Xn, Yn), C, 1);
}

} // namespace pelkor
