#include "editing/attached/movers.h"

#include <algorithm>
#include <optional>
#include <vector>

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

// Where the drag found the end at the press, when it was recorded.
std::optional<Point32> PlaceAuDepart(const std::vector<PlaceAvantGlissement>& places, const AttachedEnd& e)
{
    for (const PlaceAvantGlissement& pl : places)
        if (pl.index == e.index && (pl.end != 0) == (e.end != 0))
            return Point32{pl.x, pl.y};
    return std::nullopt;
}

// An end that lay on the fixed pin at the press stays; the others lay on
// the moving pin and take its new place. The press decides, not where the
// end is now: once the moving pin has passed over the fixed one, the ends
// of both pins share its place and could no longer be told apart. Without
// a recorded press, where the end is now decides.
auto StretchedEnd(const StretchStep& step, const std::vector<PlaceAvantGlissement>& atPress)
{
    const MovingPin moving = step.fixedLength ? MovingPin::None : PinMovedByHandle(step.poignee, step.orientation);
    return [moving, step, &atPress](const AttachedEnd& e, Point32 p) -> std::optional<NewEnd> {
        if (moving == MovingPin::None)
            return std::nullopt;
        const Point32 fixed = moving == MovingPin::Pin2 ? step.pin1 : step.pin2;
        const Point32 to = moving == MovingPin::Pin2 ? step.pin2 : step.pin1;
        if (const std::optional<Point32> start = PlaceAuDepart(atPress, e))
            return *start == fixed ? std::nullopt : std::optional<NewEnd>(NewEnd{to.x, to.y});
        return NewEnd{p.x != fixed.x ? to.x : p.x, p.y != fixed.y ? to.y : p.y};
    };
}

}  // namespace

bool EtireLiaisonsEdit(AttachedDrawing& d, Board& board, const AttachedState& s, const StretchStep& step)
{
    if (!IsSizeHandle(step.poignee))
        return true;
    return FollowEnds<ConnectionEnds>(d, board, s.ListeLiaisonsComp, StretchedEnd(step, s.LiaisonsAvantGlissement));
}

bool EtirePistesEdit(AttachedDrawing& d, Board& board, const AttachedState& s, const StretchStep& step)
{
    bool stretched = true;
    if (IsSizeHandle(step.poignee))
        stretched = FollowEnds<TrackEnds>(d, board, s.ListePistesComp, StretchedEnd(step, s.PistesAvantGlissement));
    d.SetPenWidthOne();
    return stretched;
}

}  // namespace pelkor
