/*
 * Draws a part's rubber band. FarEndOfBand sums the vectors of the live listed connections, each
 * from its attached end to its far end, scales the sum down and snaps it to the grid below.
 * TraceElastique draws the line and square and keeps the far end and start in AttachedState.
 * SuitElastique and EffaceElastique reuse those kept values to move or take off what was drawn, so
 * they follow a TraceElastique call.
 */
#include "editing/attached/rubber_band.h"

#include <algorithm>
#include <limits>

#include "editing/attached/attached_ends.h"

namespace pelkor {

namespace {

// Division rounded towards minus infinity.
int64_t FloorDiv(int64_t a, int64_t b)
{
    // C++ division truncates towards zero, so a negative quotient with a remainder comes out one
    // too high: FloorDiv(-7, 2) gives q = -3, remainder -1, signs differ, so the result is -4.
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int32_t Clamp32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool FarEndOfBand(const Board& board, const AttachedList& list, Point32 anchor, int pasGrille, Point32& farEnd)
{
    if (list.empty())
        return false;
    const int64_t n = list.Nb() - 1;
    int64_t sx = 0, sy = 0;
    for (const AttachedEnd& e : list) {
        if (!attached::ConnectionEnds::Live(board, e.index))
            continue;  // still counts in n, as a connection of length zero does
        const Connection& c = board.TabLiaisons[size_t(e.index)];
        const int64_t dx = int64_t(c.x2) - c.x1, dy = int64_t(c.y2) - c.y1;
        sx += e.end == 0 ? dx : -dx;  // from the attached end to the far end
        sy += e.end == 0 ? dy : -dy;
    }
    // A grid step below 1 becomes 1, so the sum is then just divided by n. With g = 10, n = 2 and
    // sx = 45, FloorDiv(45, 20) is 2 and the far end lies 20 to the right of the anchor, a whole
    // number of grid steps from it.
    const int64_t g = std::max(pasGrille, 1);
    farEnd = {Clamp32(anchor.x + g * FloorDiv(sx, g * n)), Clamp32(anchor.y + g * FloorDiv(sy, g * n))};
    return true;
}

bool TraceElastique(AttachedDrawing& d, const Board& board, AttachedState& s, const AttachedList& list,
                    Point32 anchor, int pasGrille)
{
    Point32 farEnd;
    if (!FarEndOfBand(board, list, anchor, pasGrille, farEnd))
        return false;
    s.XElastique = farEnd.x;
    s.YElastique = farEnd.y;
    s.XElastiqueDepart = anchor.x;
    s.YElastiqueDepart = anchor.y;
    d.DrawBandLine(anchor.x, anchor.y, farEnd.x, farEnd.y);
    d.DrawBandSquare(farEnd.x, farEnd.y);
    return true;
}

bool TraceElastiqueComp(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor, int pasGrille)
{
    if (s.ListeLiaisonsComp.empty())
        return false;
    d.SetPenWidthOne();
    return TraceElastique(d, board, s, s.ListeLiaisonsComp, anchor, pasGrille);
}

bool TraceElastiqueDIL(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor, int pasGrille)
{
    return TraceElastique(d, board, s, s.ListeLiaisonsDIL, anchor, pasGrille);
}

bool TraceElastiqueSubD(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor, int pasGrille)
{
    return TraceElastique(d, board, s, s.ListeLiaisonsSubD, anchor, pasGrille);
}

bool TraceElastiqueTrans(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor, int pasGrille)
{
    return TraceElastique(d, board, s, s.ListeLiaisonsTrans, anchor, pasGrille);
}

void SuitElastique(AttachedDrawing& d, AttachedState& s, Point32 newAnchor)
{
    // Reads the kept start before it is replaced below; swapping these steps would take off a line
    // that was never drawn.
    d.DrawBandLine(s.XElastiqueDepart, s.YElastiqueDepart, s.XElastique, s.YElastique);
    d.DrawBandLine(newAnchor.x, newAnchor.y, s.XElastique, s.YElastique);
    s.XElastiqueDepart = newAnchor.x;
    s.YElastiqueDepart = newAnchor.y;
}

void EffaceElastique(AttachedDrawing& d, const AttachedState& s, Point32 anchor)
{
    d.DrawBandSquare(s.XElastique, s.YElastique);
    d.DrawBandLine(anchor.x, anchor.y, s.XElastique, s.YElastique);
}

}  // namespace pelkor
