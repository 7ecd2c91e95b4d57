// The printed IC, connector and heat-sink footprints: the screen's figures
// through the print mapping, with the few differences paper asks for (holes
// right after their pads, only through-hole DIL pads drilled, the DIP
// switch's larger levers) and the pin numbers placed in printer pixels.
#include "printing/printed_ic.h"

#include "footprints/footprint_figures.h"
#include "footprints/pin_positions.h"
#include "manufacturing/drill_marks.h"
#include "printing/figure_print.h"
#include "printing/printer_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pelkor {

namespace {

// One shape of a figure as a figure of its own.
Figure SeuleForme(const Shape& shape)
{
    Figure fig;
    fig.add(shape);
    return fig;
}

// Prints the shapes of two figures in turn: the first of `a`, the first of
// `b`, the second of `a`... and what is left of the longer one at the end.
// So each drill hole follows its pad, and each lever its lead.
void ImprimeAlternees(DrawingSurface& s, const Figure& a, VbColor ca, const Figure& b, VbColor cb,
                      double F, double OX, double OY)
{
    const std::vector<Shape>& sa = a.shapes();
    const std::vector<Shape>& sb = b.shapes();
    for (std::size_t k = 0; k < std::max(sa.size(), sb.size()); ++k) {
        if (k < sa.size())
            ImprimeFigure(s, SeuleForme(sa[k]), ca, F, OX, OY);
        if (k < sb.size())
            ImprimeFigure(s, SeuleForme(sb[k]), cb, F, OX, OY);
    }
}

// Pin numbers at printer pixels. The label points keep their half points
// (SMD packages); only the pixel is rounded, and kept inside 32 bits so a
// far-off package is clipped by the page instead of stopping the print.
void ImprimeNumeros(PrintContext& pc, const std::vector<PinLabel>& labels, double EchellePixels,
                    double OrigineXPixels, double OrigineYPixels)
{
    const double size = pc.p.print.EchelleImpression * pc.p.parts.TaillePoliceBroches;
    for (const PinLabel& label : labels) {
        const int32_t x = ArrondiBorne32(OrigineXPixels + EchellePixels * label.at.x);
        const int32_t y = ArrondiBorne32(OrigineYPixels + EchellePixels * label.at.y);
        ImprimeTexteRotation(pc, 1, label.text, label.angle, "Arial", size, 0, 0, 0, 0, 0, x, y);
    }
}

// Levers of a DIP switch, one per switch, 6 points along the row by 10
// across, centred half way from the first row to the body's far edge.
Figure LeviersInterDIL(int R, int M, double Xn, double Yn, int LD, int DC)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (!f.valid())
        return fig;
    const double P = DilPitch(DC);
    const double middle = (LD - P / 2) / 2;
    // Across the rows is -y in orientation 39: the second row lies above.
    for (int i = 0; i < DilPinsPerRow(M); ++i)
        fig.box(f(i * P - 3, -(middle - 5)), f(i * P + 3, -(middle + 5)));
    return fig;
}

}  // namespace

// ---- Pads ----------------------------------------------------------------------------------

void ImprimePastillesDIL(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                         double OX, double OY, double Xdp, double Ydp, int LD, int DC)
{
    pc.printer.setFillColor(kWhite);
    const Figure pads = FigurePastillesDIL(R, M, Xn, Yn, Xdp, Ydp, LD, DC, true);
    // Only a through-hole package is drilled on paper; an unknown flag keeps
    // the through-hole pads but gets no holes.
    const Figure holes = DC == 0 ? FigureTrousDIL(R, M, Xn, Yn, LD, DC) : Figure{};
    ImprimeAlternees(pc.printer, pads, C, holes, kWhite, F, OX, OY);
}

void ImprimeSIL(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F, double OX,
                double OY, double Xdp, double Ydp)
{
    pc.printer.setFillColor(kWhite);
    ImprimeAlternees(pc.printer, FigureSILTrace(R, M, Xn, Yn, Xdp, Ydp, true), C,
                     FigureSILTrous(R, M, Xn, Yn), kWhite, F, OX, OY);
}

void ImprimePLCCPastilles(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                          double OX, double OY, double Rp)
{
    Printer& pr = pc.printer;
    pr.setDrawMode(DrawModes::CopyPen);
    pr.setFillStyle(kFillSolid);
    // The whole n of the screen's layout, so a damaged pin count stays on the
    // grid; four pads, then their four holes, per step of the walk.
    const int n = PlccPositionsPerRow(M);
    const std::vector<DrillMark> centres = PlccDrillMarks(R, M, Xn, Yn);
    for (std::size_t step = 0; step < std::size_t(2 * n); ++step) {
        Figure pads, holes;
        for (std::size_t k = 4 * step; k < 4 * step + 4 && k < centres.size(); ++k) {
            pads.circle(centres[k].at, Rp);
            holes.circle(centres[k].at, 1);
        }
        pr.setFillColor(C);
        ImprimeFigure(pr, pads, C, F, OX, OY);
        pr.setFillColor(kWhite);
        ImprimeFigure(pr, holes, kWhite, F, OX, OY);
    }
    if (n == 0)
        pr.setFillColor(kWhite);
}

void ImprimeSubDPastilles(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                          double OX, double OY, double Rp)
{
    Printer& pr = pc.printer;
    pr.setDrawMode(DrawModes::CopyPen);
    pr.setFillStyle(kFillSolid);
    pr.setFillColor(C);
    ImprimeFigure(pr, FigureSubDPastilles(R, M, Xn, Yn, Rp), C, F, OX, OY);
    pr.setFillColor(kWhite);
    ImprimeFigure(pr, FigureSubDTrous(R, M, Xn, Yn), kWhite, F, OX, OY);
}

void ImprimeSubDPerce(PrintContext& pc, double Xn, double Yn, int M, int R, double F, double OX,
                      double OY)
{
    // The cross stays diagonal on the page whatever the orientation.
    Figure marks;
    for (const DrillMark& mark : SubDDrillMarks(R, M, Xn, Yn))
        for (const Stroke& stroke : MarkStrokes(mark))
            marks.line(stroke.from, stroke.to);
    ImprimeFigure(pc.printer, marks, kBlack, F, OX, OY);
}

// ---- Outlines and pin numbers ----------------------------------------------------------------

void ImprimeBoitierDIL(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                       double OX, double OY, int LD, int DC)
{
    ImprimeFigure(pc.printer, FigureBoitierDIL(R, M, Xn, Yn, LD, DC), C, F, OX, OY);
}

void ImprimeNumerosDIL(PrintContext& pc, int R, int M, double Xn, double Yn, double EchellePixels,
                       double OrigineXPixels, double OrigineYPixels, int LD, int Fa, int DC)
{
    ImprimeNumeros(pc, NumerosDIL(R, M, Xn, Yn, LD, Fa, DC), EchellePixels, OrigineXPixels,
                   OrigineYPixels);
}

void ImprimeInterDILComp(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                         double OX, double OY, int LD, int DC)
{
    // The DIL outline (leads of the first row first, then the second row's,
    // the body and the notch) with each lever right after its first-row lead.
    ImprimeAlternees(pc.printer, FigureBoitierDIL(R, M, Xn, Yn, LD, DC), C,
                     LeviersInterDIL(R, M, Xn, Yn, LD, DC), C, F, OX, OY);
}

void ImprimeSILComp(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor, double F,
                    double OX, double OY, double, double)
{
    // The screen's body box without its pin-1 circle, always black.
    const Figure screen = FigureSILComp(R, M, Xn, Yn);
    Figure body;
    for (const Shape& shape : screen.shapes())
        if (shape.kind != Shape::Kind::Circle)
            body.add(shape);
    ImprimeFigure(pc.printer, body, kBlack, F, OX, OY);
}

void ImprimePLCCContour(PrintContext& pc, int R, int M, double Xn, double Yn, VbColor C, double F,
                        double OX, double OY)
{
    ImprimeFigure(pc.printer, FigurePLCCContour(R, M, Xn, Yn), C, F, OX, OY);
}

void ImprimePLCCNumeros(PrintContext& pc, int R, int M, double Xn, double Yn, double EchellePixels,
                        double OrigineXPixels, double OrigineYPixels)
{
    ImprimeNumeros(pc, NumerosPLCC(R, M, Xn, Yn), EchellePixels, OrigineXPixels, OrigineYPixels);
}

void ImprimeSubDContour(PrintContext& pc, int R, int M, double Xn, double Yn, double F, double OX,
                        double OY)
{
    pc.printer.setFillStyle(kFillTransparent);
    pc.printer.setDrawWidth(1);
    ImprimeFigure(pc.printer, FigureSubDContour(R, M, Xn, Yn), kBlack, F, OX, OY);
}

void ImprimeSubDNumeros(PrintContext& pc, int R, int M, double Xn, double Yn, double EchellePixels,
                        double OrigineXPixels, double OrigineYPixels)
{
    pc.printer.setForeColor(kBlack);
    ImprimeNumeros(pc, NumerosSubD(R, M, Xn, Yn), EchellePixels, OrigineXPixels, OrigineYPixels);
}

// ---- Heat sinks --------------------------------------------------------------------------------

void ImprimeRadiateurCouche(PrintContext& pc, double X1, double Y1, double X2, double Y2, int R,
                            VbColor C, double F, double OX, double OY)
{
    ImprimeFigure(pc.printer, FigureRadiateurCouche(X1, Y1, X2, Y2, R), C, F, OX, OY);
}

void ImprimeRadiateurDebout(PrintContext& pc, double X1, double Y1, double X2, double Y2, int R,
                            VbColor C, double F, double OX, double OY)
{
    ImprimeFigure(pc.printer, FigureRadiateurDebout(X1, Y1, X2, Y2, R), C, F, OX, OY);
}

}  // namespace pelkor
