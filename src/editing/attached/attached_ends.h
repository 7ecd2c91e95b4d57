// Reading and writing the end of a connection row or a track that an
// attached-list entry names, and the one pattern every follower uses: check
// that every new end fits its table, then erase, change and redraw each
// listed item in list order.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "document/board.h"
#include "editing/attached/attached_drawing.h"
#include "editing/attached/attached_types.h"
#include "program/attached_state.h"

namespace pelkor::attached {

// Connection rows of TabLiaisons.
struct ConnectionEnds {
    static bool Live(const Board& b, int32_t i)
    {
        return i >= 1 && i < b.NbLiaisons && size_t(i) < b.TabLiaisons.size();
    }
    static Point32 Get(const Board& b, const AttachedEnd& e)
    {
        const Connection& c = b.TabLiaisons[size_t(e.index)];
        return e.end == 0 ? Point32{c.x1, c.y1} : Point32{c.x2, c.y2};
    }
    static void Set(Board& b, const AttachedEnd& e, Point32 p)
    {
        Connection& c = b.TabLiaisons[size_t(e.index)];
        (e.end == 0 ? c.x1 : c.x2) = int16_t(p.x);
        (e.end == 0 ? c.y1 : c.y2) = int16_t(p.y);
    }
    static bool Fits(int64_t x, int64_t y) { return FitsConnection(x) && FitsConnection(y); }
    static void Draw(AttachedDrawing& d, const Board& b, int32_t i) { d.DrawConnection(b, i); }
};

// Tracks of TabPistes.
struct TrackEnds {
    static bool Live(const Board& b, int32_t i)
    {
        return i >= 1 && i < b.NbPistes && size_t(i) < b.TabPistes.size();
    }
    static Point32 Get(const Board& b, const AttachedEnd& e)
    {
        const Track& t = b.TabPistes[size_t(e.index)];
        return e.end == 0 ? Point32{t.x1, t.y1} : Point32{t.x2, t.y2};
    }
    static void Set(Board& b, const AttachedEnd& e, Point32 p)
    {
        Track& t = b.TabPistes[size_t(e.index)];
        (e.end == 0 ? t.x1 : t.x2) = p.x;
        (e.end == 0 ? t.y1 : t.y2) = p.y;
    }
    static bool Fits(int64_t x, int64_t y) { return FitsTrack(x) && FitsTrack(y); }
    static void Draw(AttachedDrawing& d, const Board& b, int32_t i) { d.DrawTrack(b, i); }
};

// A new place for an end, computed in 64 bits so nothing wraps before the
// range test; nullopt leaves the end where it is.
struct NewEnd {
    int64_t x = 0, y = 0;
};

// Whether every listed end, changed in list order by newEnd(entry, end),
// stays in its table's range. An end listed twice is changed twice.
template <class Ends, class F>
bool AllFit(const Board& b, const AttachedList& list, F&& newEnd)
{
    std::map<std::pair<int32_t, bool>, Point32> changed;
    for (const AttachedEnd& e : list) {
        if (!Ends::Live(b, e.index))
            continue;
        const auto key = std::make_pair(e.index, e.end != 0);
        const auto it = changed.find(key);
        const Point32 now = it != changed.end() ? it->second : Ends::Get(b, e);
        const std::optional<NewEnd> next = newEnd(e, now);
        if (!next)
            continue;
        if (!Ends::Fits(next->x, next->y))
            return false;
        changed[key] = Point32{int32_t(next->x), int32_t(next->y)};
    }
    return true;
}

// Checks, then for each live entry in order: draws the item, changes the
// listed end, draws it again. Returns false, with nothing changed or drawn,
// when an end would not fit.
template <class Ends, class F>
bool FollowEnds(AttachedDrawing& d, Board& b, const AttachedList& list, F&& newEnd)
{
    if (!AllFit<Ends>(b, list, newEnd))
        return false;
    for (const AttachedEnd& e : list) {
        if (!Ends::Live(b, e.index))
            continue;
        Ends::Draw(d, b, e.index);
        if (const std::optional<NewEnd> next = newEnd(e, Ends::Get(b, e)))
            Ends::Set(b, e, Point32{int32_t(next->x), int32_t(next->y)});
        Ends::Draw(d, b, e.index);
    }
    return true;
}

inline NewEnd Shifted(Point32 p, Point32 delta)
{
    return {int64_t(p.x) + delta.x, int64_t(p.y) + delta.y};
}

}  // namespace pelkor::attached
