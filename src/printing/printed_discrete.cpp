// The printed discrete-part footprints: the screen's geometry through the
// print mapping, except where paper wants otherwise (push-button pads,
// square pads taking the printer's fill, a few outlines, the pin letters of
// TO3 cases and LEDs).
#include "printing/printed_discrete.h"

#include <array>

#include "footprints/footprint_figures.h"
#include "footprints/pin_positions.h"
#include "printing/figure_print.h"
#include "printing/printer_text.h"

namespace pelkor {

namespace {

constexpr double kPrintedButtonPadRadius = 4; // the screen draws 5

bool IsPushButton(int T) { return T >= 25 && T <= 30; }
bool IsLed(int T) { return T >= 7 && T <= 10; }

// Pads as circles and outline boxes: both take the printer's fill, which
// the callers set to the pad colour or to white.
Figure PrintedPads(int R, int T, double Xn, double Yn, double Isol)
{
    Figure fig;
    const DiscretePads pads = TransPads(R, Xn, Yn, T);
    const double size = (IsPushButton(T) ? kPrintedButtonPadRadius : pads.size) + Isol;
    for (const BoardXY& c : pads.centres) {
        if (pads.shape == PadShape::Square)
            fig.box({c.x - size, c.y - size}, {c.x + size, c.y + size});
        else if (pads.shape == PadShape::Round)
            fig.circle(c, size);
    }
    return fig;
}

// ---- Outlines that differ from the screen's -----------------------------------------------------

// An LED is its body circle alone: no polarity mark, no pen change.
Figure PrintedLed(double Xn, double Yn)
{
    Figure fig;
    fig.circle({Xn, Yn}, 10);
    return fig;
}

// Upright and five-pin TO220: the box reaches further behind the pins than
// ahead of them, over the second row of the five-pin case.
Figure PrintedTo220Vertical(int R, double Xn, double Yn)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (f.valid())
        TurnedFigure(fig, f).box(8, -16, -11, 16);
    return fig;
}

// Horizontal 5.08 mm trimmer: the same drawing for any orientation value,
// its slot upright.
Figure PrintedTrimmerHorizontal508(double Xn, double Yn)
{
    Figure fig;
    fig.box({Xn - 15, Yn - 15}, {Xn + 15, Yn + 15});
    fig.line({Xn, Yn - 5}, {Xn, Yn + 5});
    fig.circle({Xn, Yn}, 5);
    return fig;
}

// Vertical trimmer: the wiper circle over the pad behind the anchor.
Figure PrintedTrimmerVertical(int R, double Xn, double Yn)
{
    Figure fig;
    const OrientedFrame f(R, Xn, Yn);
    if (f.valid()) {
        TurnedFigure t(fig, f);
        t.box(-15, 6, 15, -6);
        t.circle(-10, 0, 4);
    }
    return fig;
}

Figure PrintedOutline(int R, int T, double Xn, double Yn)
{
    if (IsLed(T))
        return PrintedLed(Xn, Yn);
    switch (T) {
    case 4: case 11: return PrintedTo220Vertical(R, Xn, Yn);
    case 20: return PrintedTrimmerHorizontal508(Xn, Yn);
    case 21: return PrintedTrimmerVertical(R, Xn, Yn);
    default: return FigureTrans(R, Xn, Yn, T);
    }
}

// The TO3 case centre: 10 points behind the pin pads along the orientation.
BoardXY To3CaseCentre(int R, double Xn, double Yn)
{
    return OrientedFrame(R, Xn, Yn)(-10, 0);
}

// ---- Pin letters ------------------------------------------------------------------------------------

struct Letter {
    const char* text;
    double dx, dy;
};

// Text angle by quarter turns (39, 40, 37, 38), as on screen.
constexpr std::array<int, 4> kLetterAngles = {270, 180, 90, 0};

// TO3 letters from the case centre, beside their pads, by quarter turns.
constexpr std::array<std::array<Letter, 3>, 4> kTo3Letters = {{
    {{{"C", 49, 0}, {"B", -4, 20}, {"E", -4, -20}}},
    {{{"C", 2, 49}, {"B", -17, -4}, {"E", 23, -4}}},
    {{{"C", -50, 2}, {"B", 3, -18}, {"E", 3, 22}}},
    {{{"C", -2, -51}, {"B", 18, 2}, {"E", -22, 2}}},
}};
constexpr double kTo3LetterStep = 3;

// LED polarity beside the two pads, by quarter turns.
constexpr std::array<std::array<Letter, 2>, 4> kLedLetters = {{
    {{{"-", -7, 0}, {"+", -7, -10}}},
    {{{"-", -7, -7}, {"+", 3, -7}}},
    {{{"-", 4, -8}, {"+", 4, 2}}},
    {{{"-", 8, 3}, {"+", -2, 3}}},
}};
constexpr double kLedLetterStep = 1;

template <std::size_t N>
Figure LetterFigure(const std::array<Letter, N>& letters, int q, double Xn, double Yn, double size)
{
    Figure fig;
    for (const Letter& l : letters)
        fig.text(l.text, {Xn + l.dx, Yn + l.dy}, kLetterAngles[q], size);
    return fig;
}

// The letters of a kind as text shapes; the kinds the screen letters
// without a printed counterpart (KTE) print none.
Figure PrintedLetters(int R, int T, double Xn, double Yn, double baseSize)
{
    const int q = QuarterTurns(R);
    if (q < 0)
        return {};
    if (T == 5)
        return LetterFigure(kTo3Letters[q], q, Xn, Yn, baseSize + kTo3LetterStep);
    if (IsLed(T))
        return LetterFigure(kLedLetters[q], q, Xn, Yn, baseSize + kLedLetterStep);
    switch (T) {
    case 1: case 2: case 3: case 4: case 6: case 11: return FigureTransBroches(R, Xn, Yn, T, baseSize);
    default: return {};
    }
}

} // namespace

void ImprimePastTrans(PrintContext& pc, int R, int T, double Xn, double Yn, VbColor C, double F,
                      double OX, double OY, double Isol)
{
    ImprimeFigure(pc.printer, PrintedPads(R, T, Xn, Yn, Isol), C, F, OX, OY);
}

void ImprimeTrousTrans(PrintContext& pc, int R, int T, double Xn, double Yn, VbColor C, double F,
                       double OX, double OY)
{
    ImprimeFigure(pc.printer, FigureTrousTrans(R, Xn, Yn, T), C, F, OX, OY);
}

void ImprimeTransBroches(PrintContext& pc, int R, int T, double& Xn, double& Yn,
                         double EchellePixels, double OrigineXPixels, double OrigineYPixels)
{
    const double echelle = pc.p.print.EchelleImpression;
    const Figure letters = PrintedLetters(R, T, Xn, Yn, pc.p.parts.TaillePoliceTrans);
    for (const Shape& s : letters.shapes()) {
        if (s.kind != Shape::Kind::Text)
            continue;
        // Rounded and kept in 32 bits: a letter far off the page is clipped.
        const int32_t x = ArrondiBorne32(OrigineXPixels + EchellePixels * s.p1.x);
        const int32_t y = ArrondiBorne32(OrigineYPixels + EchellePixels * s.p1.y);
        ImprimeTexteRotation(pc, 1, s.text, s.angle, "Arial", echelle * s.size, 0, 0, 0, 0, 0, x, y);
    }
}

void ImprimeContourTrans(PrintContext& pc, int R, int T, double& Xn, double& Yn, VbColor C,
                         double F, double OX, double OY)
{
    pc.printer.setFillStyle(kFillTransparent);
    ImprimeFigure(pc.printer, PrintedOutline(R, T, Xn, Yn), C, F, OX, OY);
    // The TO3 leaves its caller's point at the case centre, where its
    // letters are placed from.
    if (T == 5 && IsOrientation(R)) {
        const BoardXY centre = To3CaseCentre(R, Xn, Yn);
        Xn = centre.x;
        Yn = centre.y;
    }
}

} // namespace pelkor
