// Discrete parts (transistor cases, LEDs, trimmers, push buttons, SMD cases):
// pads, drill holes and pin letters.
#include "footprints/figure_draw.h"
#include "footprints/footprint_figures.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "program/program.h"

#include <array>
#include <optional>

namespace pelkor {

namespace {

// The letters of a kind, written beside the front, right and left pads, and
// the constants of their position formulas; k is added to the base size.
struct LetterRow {
    std::array<const char*, 3> letters;
    double P, Q, T, U, W, k;
};

// Only kinds 1 to 6, 11 and 15 have letters. Any other kind yields nothing, and FigureTransBroches
// then draws no text.
std::optional<LetterRow> LettersOf(int kind)
{
    switch (kind) {
    case 1: case 2: return LetterRow{{"B", "E", "C"}, 5, 5, 3, -1, 4, 0};    // TO18, TO92
    case 3: return LetterRow{{"B", "E", "C"}, 10, 10, 3, -1, 5, 1};          // TO5
    case 4: return LetterRow{{"C", "E", "B"}, 10, 0, -11, 2, -12, 1};        // TO220 vertical
    case 6: return LetterRow{{"C", "E", "B"}, 10, 0, -30, 0, -30, 1};        // TO220 horizontal
    case 15: return LetterRow{{"C", "E", "B"}, 10, 0, -15, 0, -15, 1};       // KTE
    case 5: return LetterRow{{"C", "B", "E"}, 20, 50, 10, -2, 12, 3};        // TO3
    case 11: return LetterRow{{"3", "5", "1"}, 10, 0, 18, -2, 20, 1};        // TO220, 5 pins
    default: return std::nullopt;
    }
}

// Text angle of the letters by quarter turns (39, 40, 37, 38).
constexpr std::array<int, 4> kLetterAngles = {270, 180, 90, 0};

// The quarter-turn index q runs 0 to 3 for 39, 40, 37 and 38. Example for kind 1 with q = 0 at
// (100, 100): the front letter goes at (102, 99), the right letter at (97, 104) and the left
// letter at (97, 94).
std::array<BoardXY, 3> LetterPositions(int q, double x, double y, const LetterRow& l)
{
    const double P = l.P, Q = l.Q, T = l.T, U = l.U, W = l.W;
    switch (q) {
    case 0: return {{{x + Q - T, y - U - 2}, {x - T, y + P - U - 2}, {x - T, y - P - U - 2}}};
    case 1: return {{{x - U, y + Q - T}, {x - P - U + 1, y - T}, {x + P - U + 1, y - T}}};
    case 2:
        return {{{x - Q + U + 1 + W, y - U}, {x + U + 1 + W, y - P - U}, {x + U + 1 + W, y + P - U}}};
    default: return {{{x + U, y - Q + U + W}, {x + P + U, y + U + W}, {x - P + U, y + U + W}}};
    }
}

// Pins 2 and 4 of the five-pin TO220, at fixed offsets by quarter turns.
constexpr std::array<std::array<BoardXY, 2>, 4> kTo220Pins2And4 = {{
    {{{-3, -7}, {-3, 4}}},
    {{{7, -3}, {-4, -3}}},
    {{{4, 7}, {4, -4}}},
    {{{-7, 3}, {4, 3}}},
}};

} // namespace

// Each pad's half size is the case's size plus margin m. Square pads become filled boxes, and the
// others are circles whose inside depends on the surface's fill.
Figure FigurePastTrans(int R, double x, double y, double m, int kind)
{
    Figure fig;
    const DiscretePads pads = TransPads(R, x, y, kind);
    const double size = pads.size + m;
    for (const BoardXY& c : pads.centres) {
        if (pads.shape == PadShape::Square)
            fig.filledBox({c.x - size, c.y - size}, {c.x + size, c.y + size});
        else
            fig.circle(c, size);
    }
    return fig;
}

// A hole radius of zero or less yields an empty figure, so no white circles are drawn.
Figure FigureTrousTrans(int R, double x, double y, int kind)
{
    Figure fig;
    const DiscretePads pads = TransPads(R, x, y, kind);
    if (pads.holeRadius > 0)
        for (const BoardXY& c : pads.centres)
            fig.circle(c, pads.holeRadius);
    return fig;
}

// Letters are drawn at baseSize + k and rounded to whole board points. An unknown kind or an
// orientation value that is no quarter turn gives an empty figure.
Figure FigureTransBroches(int R, double x, double y, int kind, double baseSize)
{
    Figure fig;
    const auto row = LettersOf(kind);
    const int q = QuarterTurns(R);
    if (!row || q < 0)
        return fig;
    const int angle = kLetterAngles[q];
    const double size = baseSize + row->k;
    const auto at = LetterPositions(q, x, y, *row);
    for (int k = 0; k < 3; ++k)
        fig.text(row->letters[k], WholePoints(at[k]), angle, size);
    // The five-pin TO220 row labels pins 3, 5 and 1, and the fixed offset table adds pins 2 and 4.
    if (kind == 11) {
        const auto& extra = kTo220Pins2And4[q];
        fig.text("2", WholePoints({x + extra[0].x, y + extra[0].y}), angle, size);
        fig.text("4", WholePoints({x + extra[1].x, y + extra[1].y}), angle, size);
    }
    return fig;
}

void TracePastTrans(DrawingSurface& image1, int R, double x, double y, VbColor C, double marge,
                    int kind)
{
    DrawFigure(image1, FigurePastTrans(R, x, y, marge, kind), C, 1);
}

// Holes are white circles on a solid white fill so they show through the pads drawn before; the
// fill style stays solid afterwards.
void TraceTrousTrans(DrawingSurface& image1, int R, double x, double y, int kind)
{
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kWhite);
    DrawFigure(image1, FigureTrousTrans(R, x, y, kind), kWhite, 1);
}

// Letter size comes from TaillePoliceTrans, drawn in the surface's current fore colour and scaled
// by the view zoom.
void TraceTransBroches(DrawingSurface& image1, const Program& p, int R, double x, double y, int kind)
{
    DrawFigure(image1, FigureTransBroches(R, x, y, kind, p.parts.TaillePoliceTrans),
               image1.foreColor(), p.view.Zoom);
}

} // namespace pelkor
