// The printed bodies of two-lead parts, ceramic capacitors and crystals:
// the screen's figures through the print mapping, but for the radial
// electrolytic, whose circle prints at the body length exactly.
#include "printing/printed_discrete.h"

#include "footprints/footprint_figures.h"
#include "printing/figure_print.h"

namespace pelkor {

namespace {

constexpr int kRadialElectrolytic = 4;

// The radial electrolytic on paper: one circle of radius L about the middle
// of its pins, without the screen's rounding and pin rings.
Figure PrintedRadialElectrolytic(int R, double L, double Xn, double Yn)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (f.valid())
        TurnedFigure(fig, f).circle(L / 2, 0, L);
    return fig;
}

} // namespace

void ImprimeCorpsAxial(PrintContext& pc, int R, double longueurCorps, double largeurCorps,
                       int tailleComp, double longueurFils, double Xn, double Yn, VbColor C, double F,
                       double OX, double OY)
{
    const Figure body =
        tailleComp == kRadialElectrolytic
            ? PrintedRadialElectrolytic(R, longueurCorps, Xn, Yn)
            : FigureCorpsAxial(R, longueurCorps, largeurCorps, tailleComp, longueurFils, Xn, Yn);
    ImprimeFigure(pc.printer, body, C, F, OX, OY);
}

void ImprimeCorpsCondensateur(PrintContext& pc, int R, double diametre, double ecartement, double Xn,
                              double Yn, VbColor C, double F, double OX, double OY)
{
    ImprimeFigure(pc.printer, FigureCorpsCondensateur(R, ecartement, diametre, Xn, Yn), C, F, OX, OY);
}

} // namespace pelkor
