// The printed discrete parts: the dispatcher over the table, the transistor
// cases, the screw head and the trimmers.
#include "print3d/part_pictures.h"

#include <algorithm>

#include "print3d/placement.h"
#include "view3d/discrete_pictures.h"

namespace pelkor {

namespace {

// The routine of one record's kind, with the arguments in its own order.
void ImprimeUnePiece(PrintContext& pc, int16_t T, int32_t x, int32_t y, int16_t R, double F,
                     double OX, double OY)
{
    // Several kinds share one routine and pass T so that routine can tell them apart: 4 and 11, 7
    // to 10, 12 and 14, and 25 to 30. Kinds 13 and 15 also receive T.
    switch (T) {
    case 1: ImprimeImageTO18(pc, x, y, R, F, OX, OY); break;
    case 2: ImprimeImageTO92(pc, x, y, R, F, OX, OY); break;
    case 3: ImprimeImageTO5(pc, x, y, R, F, OX, OY); break;
    case 4:
    // This routine takes T before the position, while the others take it later or not at all.
    case 11: ImprimeImageTO220V(pc, T, x, y, R, F, OX, OY); break;
    case 6: ImprimeImageTO220H(pc, x, y, R, F, OX, OY); break;
    case 5: ImprimeImageTO3(pc, x, y, R, F, OX, OY); break;
    case 7:
    case 8:
    case 9:
    case 10: ImprimeImageLED(pc, x, y, R, T, F, OX, OY); break;
    case 20: ImprimeImageAjustH508(pc, x, y, R, F, OX, OY); break;
    case 21: ImprimeImageAjustVertical(pc, x, y, R, F, OX, OY); break;
    case 22: ImprimeImageAjustCeramique(pc, x, y, R, F, OX, OY); break;
    case 23: ImprimeImageAjustH254(pc, x, y, R, F, OX, OY); break;
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30: ImprimeImageBouton(pc, x, y, R, F, T, OX, OY); break;
    case 12:
    case 14: ImprimeImageTransSOT23(pc, x, y, R, F, T, OX, OY); break;
    case 13: ImprimeImageLED1206(pc, x, y, R, F, T, OX, OY); break;
    case 15: ImprimeImageTransKTE(pc, x, y, R, F, T, OX, OY); break;
    // Kinds not listed here draw nothing: 0, 16 to 19, 24, anything above 30 and negative values.
    default: break;  // a kind without a picture
    }
}

// The pen one board point wide on paper, or k points.
int PlumePoints(const PrintContext& pc, double F, double k = 1)
{
    // k board points become a pen width through PlumeImage, using the print state's pen factor.
    return PlumeImage(F, pc.p.print.FacteurPlume, k);
}

}  // namespace

void ImprimeImageTrans(PrintContext& pc, double F, double OX, double OY)
{
    const Board& board = pc.board;
    // The count is taken once; a table shorter than it ends the loop.
    const int32_t n = std::min<int64_t>(board.NbTrans, int64_t(board.TabTrans.size()));
    // Record 0 is skipped. For example, NbTrans 5 with a table of 3 entries gives n = 3, so only
    // records 1 and 2 are drawn.
    for (int32_t i = 1; i < n; ++i) {
        const DiscretePart& t = board.TabTrans[size_t(i)];
        ImprimeUnePiece(pc, t.kind, t.x, t.y, t.orientation, F, OX, OY);
    }
}

void ImprimeImageTO18(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                      double OY)
{
    // The placement stays in force for the whole routine, including the trace call.
    const PlacementImage placement(pc.printer, F, OX, OY);
    const ImageBoitierRond to18{1, 12, {{9, 0.5f, 254}, {8, 1, 254}, {7, 0.2f, 254}}, 0};
    // The view's shade step is passed by address to a non-const pointer, so TraceBoitierRond may
    // read or change it.
    TraceBoitierRond(pc.printer, x, y, R, to18, &pc.p.view.PasDegrade);
}

void ImprimeImageTO5(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                     double OY)
{
    const PlacementImage placement(pc.printer, F, OX, OY);
    // The chords thicken with the scale.
    const ImageBoitierRond to5{2, 18, {{15, 0.5f, 255}, {13, 1, 255}, {12, 0.2f, 254}}, 0.02 * F};
    TraceBoitierRond(pc.printer, x, y, R, to5, &pc.p.view.PasDegrade);
}

void ImprimeImageTO92(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                      double OY)
{
    const PlacementImage placement(pc.printer, F, OX, OY);
    // No case description is built for the TO92; TraceTO92 takes only the position, the
    // orientation and the shade step.
    TraceTO92(pc.printer, x, y, R, &pc.p.view.PasDegrade);
}

void ImprimeImageTO220V(PrintContext& pc, int16_t T, int32_t x, int32_t y, int16_t R, double F,
                        double OX, double OY)
{
    const PlacementImage placement(pc.printer, F, OX, OY);
    // T is forwarded so that kinds 4 and 11 are drawn differently by the same tracer.
    TraceTO220Debout(pc.printer, x, y, R, T, 18);
}

void ImprimeImageTO220H(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                        double OY)
{
    const PlacementImage placement(pc.printer, F, OX, OY);
    // On paper the first lead lies at dy -10 facing right.
    const ImageTO220Couche papier{
        10,
        {{{-20, 19, -50, -20, 127, 2, 125}, {-20, 19, -60, -50, 127, 10, 117}, {-20, 19, -90, -60, 255, 1, 253}},
         {{-50, -19, -20, 20, 127, 3, 124}, {-60, -49, -20, 20, 127, 4, 120}, {-90, -59, -20, 20, 255, 2, 253}},
         {{-20, 19, 20, 50, 127, 4, 123}, {-20, 19, 50, 60, 127, 2, 125}, {-20, 19, 60, 90, 255, 2, 253}},
         {{20, 49, -20, 20, 127, 3, 124}, {50, 59, -20, 20, 100, 10, 90}, {60, 89, -20, 20, 255, 2, 253}}},
        [&](double sx, double sy) { ImprimeImageDisque(pc, sx, sy, 7, F, OX, OY); }};
    // The description carries a callback that TraceTO220Couche calls to draw a screw disc of
    // radius 7 at the points it chooses, with the same F, OX and OY.
    TraceTO220Couche(pc.printer, x, y, R, papier, &pc.p.view.PasDegrade);
}

void ImprimeImageTO3(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                     double OY)
{
    const PlacementImage placement(pc.printer, F, OX, OY);
    static constexpr double kRetraits[] = {0, 4, 8, 12, 16};
    // Two pen widths come from the print scale, 14 points and 1 point. The disc callback draws
    // screws of radius 10.
    const ImageTO3 papier{PlumePoints(pc, F, 14),
                          0xF0F0F0,
                          kRetraits,
                          PlumePoints(pc, F),
                          {{43, 0.3f, 254}, {38, 0.6f, 254}, {36, 0.4f, 254}},
                          0.01 * F,
                          [&](double sx, double sy) { ImprimeImageDisque(pc, sx, sy, 10, F, OX, OY); }};
    TraceTO3(pc.printer, x, y, R, papier, &pc.p.view.PasDegrade);
}

void ImprimeImageDisque(PrintContext& pc, double x, double y, double r, double F, double OX,
                        double OY)
{
    const PlacementImage placement(pc.printer, F, OX, OY);
    // Unlike the case tracers, TraceVis receives the shade step by value, so it uses whatever
    // PasDegrade currently holds and cannot change it.
    TraceVis(pc.printer, x, y, r, PlumePoints(pc, F), 0xC0C0C0, pc.p.view.PasDegrade);
}


}  // namespace pelkor
