#include "editing/attached/movers.h"

#include <algorithm>

#include "editing/attached/attached_ends.h"

namespace pelkor {

using attached::ConnectionEnds;
using attached::FollowEnds;
using attached::NewEnd;
using attached::TrackEnds;

namespace {

auto ShiftBy(Point32 delta)
{
    return [delta](const AttachedEnd&, Point32 p) -> std::optional<NewEnd> { return attached::Shifted(p, delta); };
}

}  // namespace

bool ConnectionsAcceptDelta(const Board& board, const AttachedList& list, Point32 delta)
{
    return attached::AllFit<ConnectionEnds>(board, list, ShiftBy(delta));
}

bool TracksAcceptDelta(const Board& board, const AttachedList& list, Point32 delta)
{
    return attached::AllFit<TrackEnds>(board, list, ShiftBy(delta));
}

bool DeplaceLiaisons(AttachedDrawing& d, Board& board, const AttachedList& list, Point32 delta)
{
    if (!ConnectionsAcceptDelta(board, list, delta))
        return false;
    d.SetPenWidthOne();
    return FollowEnds<ConnectionEnds>(d, board, list, ShiftBy(delta));
}

bool DeplacePistes(AttachedDrawing& d, Board& board, const AttachedList& list, Point32 delta)
{
    const bool moved = FollowEnds<TrackEnds>(d, board, list, ShiftBy(delta));
    d.SetPenWidthOne();
    return moved;
}

bool DeplacePistesLiees(AttachedDrawing& d, Board& board, const AttachedState& s, int mode,
                        const Frame32& cadre, Point32 delta)
{
    const auto linked = [&](const AttachedEnd&, Point32 p) -> std::optional<NewEnd> {
        switch (mode) {
        case 1: return NewEnd{cadre.x1, cadre.y1};
        case 2: return NewEnd{cadre.x2, cadre.y2};
        case 9: return attached::Shifted(p, delta);
        default: return std::nullopt;
        }
    };
    const bool moved = FollowEnds<TrackEnds>(d, board, s.ListePistesLiees, linked);
    d.SetPenWidthOne();
    return moved;
}

// ---- Connector outlines ----------------------------------------------------------

bool DeplacePastillesConnecteur(Board& board, const std::vector<int32_t>& pads, Point32 delta)
{
    const int32_t n = std::min<int64_t>(board.NbPastRondes, int64_t(board.TabPastRondes.size()));
    auto valide = [n](int32_t p) { return p >= 1 && p < n; };
    for (int32_t p : pads) {
        if (!valide(p))
            continue;
        const RoundPad& pad = board.TabPastRondes[size_t(p)];
        const NewEnd to = attached::Shifted({pad.x, pad.y}, delta);
        if (!TrackEnds::Fits(to.x, to.y))
            return false;
    }
    for (int32_t p : pads) {
        if (!valide(p))
            continue;
        RoundPad& pad = board.TabPastRondes[size_t(p)];
        pad.x += delta.x;
        pad.y += delta.y;
    }
    return true;
}

// ---- Stretching ---------------------------------------------------------------------

MovingPin PinMovedByHandle(int poignee, int orientation)
{
    using enum MovingPin;
    // Rows: handles 1 to 8; columns: orientations 37 to 40.
    static constexpr MovingPin kTable[8][4] = {
        {Pin2, Pin2, Pin1, Pin1},  // 1 corner (x1, y1)
        {Pin1, Pin1, Pin2, Pin2},  // 2 corner (x2, y2)
        {Pin1, Pin2, Pin2, Pin1},  // 3 corner (x2, y1)
        {Pin2, Pin1, Pin1, Pin2},  // 4 corner (x1, y2)
        {None, Pin2, None, Pin1},  // 5 middle of the top edge
        {None, Pin1, None, Pin2},  // 6 middle of the bottom edge
        {Pin2, None, Pin1, None},  // 7 middle of the left edge
        {Pin1, None, Pin2, None},  // 8 middle of the right edge
    };
    if (poignee < 1 || poignee > 8 || orientation < 37 || orientation > 40)
        return None;
    return kTable[poignee - 1][orientation - 37];
}

namespace {

bool IsSizeHandle(int poignee)
{
    return poignee >= 1 && poignee <= 8;
}

// An end at the moving pin still holds the pin's old place, which differs
// from the fixed pin along the axis only: that coordinate takes the moving
// pin's new value. An end at the fixed pin equals it and stays.
auto StretchedEnd(const StretchStep& step)
{
    const MovingPin moving = step.fixedLength ? MovingPin::None : PinMovedByHandle(step.poignee, step.orientation);
    return [moving, step](const AttachedEnd&, Point32 p) -> std::optional<NewEnd> {
        if (moving == MovingPin::None)
            return std::nullopt;
        const Point32 fixed = moving == MovingPin::Pin2 ? step.pin1 : step.pin2;
        const Point32 to = moving == MovingPin::Pin2 ? step.pin2 : step.pin1;
        return NewEnd{p.x != fixed.x ? to.x : p.x, p.y != fixed.y ? to.y : p.y};
    };
}

}  // namespace

bool EtireLiaisonsEdit(AttachedDrawing& d, Board& board, const AttachedState& s, const StretchStep& step)
{
    if (!IsSizeHandle(step.poignee))
        return true;
    return FollowEnds<ConnectionEnds>(d, board, s.ListeLiaisonsComp, StretchedEnd(step));
}

bool EtirePistesEdit(AttachedDrawing& d, Board& board, const AttachedState& s, const StretchStep& step)
{
    bool stretched = true;
    if (IsSizeHandle(step.poignee))
        stretched = FollowEnds<TrackEnds>(d, board, s.ListePistesComp, StretchedEnd(step));
    d.SetPenWidthOne();
    return stretched;
}

}  // namespace pelkor
