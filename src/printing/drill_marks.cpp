/*
 * Works out where drill-plan marks go, in board points, from a part record's fields, without
 * drawing anything. Pin lists from the footprint helpers are reduced to their centres, and PLCC
 * sockets are walked on their own. Discrete parts yield their pad centres only when the pads have
 * a drill hole. MarqueX and MarqueCroix then turn one position into two strokes.
 */
#include "printing/drill_marks.h"

#include "footprints/pin_positions.h"

namespace pelkor {

namespace {

std::vector<BoardXY> Centres(const std::vector<PinPad>& pins)
{
    std::vector<BoardXY> out;
    out.reserve(pins.size());
    for (const PinPad& pin : pins)
        out.push_back(pin.centre);
    return out;
}

}  // namespace

// PLCC marks of orientation 39, turned: for r = 0, 1 and k = 0 .. n - 1 the
// four points (rS, 10k), (rS - 10, 10k), (10k, rS), (10k, rS - 10).
std::vector<BoardXY> CroixPLCC(int R, int M, double x, double y)
{
    std::vector<BoardXY> out;
    const int q = QuarterTurns(R);
    const int n = PlccPositionsPerRow(M);
    // QuarterTurns gives a negative value for an R that is no orientation, and then there are no
    // marks.
    if (q < 0)
        return out;
    // S is the row length. With n = 5, S = 50, so row r = 1 stands at 50 and its inner points at
    // 40.
    const double S = 10.0 * n;
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < n; ++k) {
            const double along = 10.0 * k, across = r * S;
            // Each position gives four points. For k = 2, r = 1, S = 50 they are (50,20), (40,20),
            // (20,50) and (20,40), each turned by q and then offset to (x, y).
            for (BoardXY d : {BoardXY{across, along}, BoardXY{across - 10, along}, BoardXY{along, across},
                              BoardXY{along, across - 10}}) {
                const BoardXY t = TurnOffset(q, d.x, d.y);
                out.push_back({x + t.x, y + t.y});
            }
        }
    }
    return out;
}

std::array<MarkStroke, 2> MarqueX(BoardXY at, double h)
{
    return {MarkStroke{{at.x - h, at.y - h}, {at.x + h, at.y + h}},
            MarkStroke{{at.x + h, at.y - h}, {at.x - h, at.y + h}}};
}

std::array<MarkStroke, 2> MarqueCroix(BoardXY at)
{
    return {MarkStroke{{at.x - 3, at.y}, {at.x + 3, at.y}}, MarkStroke{{at.x, at.y - 3}, {at.x, at.y + 3}}};
}

std::vector<BoardXY> CroixTrans(int R, double x, double y, int kind)
{
    if (!IsOrientation(R))
        return {};
    const DiscretePads pads = TransPads(R, x, y, kind);
    // A pad set with no hole radius gets no marks.
    if (pads.holeRadius <= 0)
        return {};
    return pads.centres;
}

std::vector<BoardXY> CroixDIP(int function, int R, int M, double x, double y, int LD, int DC)
{
    switch (FootprintOfIc(function, M)) {
    case IcFootprint::Sil:
        return Centres(SilPins(R, M, x, y));
    case IcFootprint::Plcc:
        return CroixPLCC(R, M, x, y);
    case IcFootprint::Dil:
    case IcFootprint::DipSwitch:
        break;
    }
    // For a DIL IC or DIP switch, a DC of -1 yields no marks. Any other value goes on to the two
    // pin rows.
    if (DC == -1)
        return {};
    return Centres(DilPins(R, M, x, y, LD, DC));
}

std::vector<BoardXY> MarquesSubD(int R, int M, double x, double y)
{
    return Centres(SubDPins(R, M, x, y));
}

}  // namespace pelkor
