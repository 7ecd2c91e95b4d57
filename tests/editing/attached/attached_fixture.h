// A board with helpers to add the elements ends attach to, and a drawing
// that records every call with the item's coordinates at that moment, so a
// test sees each item taken off where it was and drawn where it went.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "document/board.h"
#include "editing/attached/attached_drawing.h"
#include "editing/attached/attached_types.h"
#include "program/attached_state.h"

namespace pelkor::test {

struct DrawCall {
    char what;  // 'L' connection, 'P' track, 'W' pen width 1, 'B' band line, 'S' band square
    int32_t index = 0;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

inline void PrintTo(const DrawCall& c, std::ostream* os)
{
    *os << c.what << '#' << c.index << " (" << c.x1 << ',' << c.y1 << ")-(" << c.x2 << ',' << c.y2 << ')';
}

class RecordingDrawing : public AttachedDrawing {
public:
    void DrawConnection(const Board& b, int32_t row) override
    {
        const Connection& c = b.TabLiaisons[size_t(row)];
        calls.push_back({'L', row, c.x1, c.y1, c.x2, c.y2});
    }
    void DrawTrack(const Board& b, int32_t track) override
    {
        const Track& t = b.TabPistes[size_t(track)];
        calls.push_back({'P', track, t.x1, t.y1, t.x2, t.y2});
    }
    void SetPenWidthOne() override { calls.push_back({'W'}); }
    void DrawBandLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        calls.push_back({'B', 0, x1, y1, x2, y2});
    }
    void DrawBandSquare(int32_t x, int32_t y) override { calls.push_back({'S', 0, x, y, x, y}); }

    // The calls of one kind, in order.
    std::vector<DrawCall> Only(char what) const
    {
        std::vector<DrawCall> out;
        for (const DrawCall& c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }

    std::vector<DrawCall> calls;
};

class AttachedTest : public ::testing::Test {
protected:
    int32_t Connect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t net = 0)
    {
        Connection c;
        c.x1 = int16_t(x1);
        c.y1 = int16_t(y1);
        c.x2 = int16_t(x2);
        c.y2 = int16_t(y2);
        c.net = net;
        return AppendRecord(b.TabLiaisons, b.NbLiaisons, c);
    }
    int32_t AddTrack(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t face = 0, int16_t width = 3)
    {
        return AppendRecord(b.TabPistes, b.NbPistes, Track{x1, y1, x2, y2, width, face});
    }
    int32_t AddRoundPad(int32_t x, int32_t y) { return AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{x, y, 3, 0}); }

    const Connection& Row(int32_t r) const { return b.TabLiaisons[size_t(r)]; }
    const Track& TrackAt(int32_t t) const { return b.TabPistes[size_t(t)]; }
    Point32 End(int32_t r, int end) const
    {
        return end == 0 ? Point32{Row(r).x1, Row(r).y1} : Point32{Row(r).x2, Row(r).y2};
    }

    static std::vector<AttachedEnd> Entries(const AttachedList& list) { return {list.begin(), list.end()}; }

    Board b;
    AttachedState s;
    RecordingDrawing d;
};

}  // namespace pelkor::test

namespace pelkor {
inline void PrintTo(const AttachedEnd& e, std::ostream* os) { *os << '{' << e.index << ',' << e.end << '}'; }
inline void PrintTo(const Point32& p, std::ostream* os) { *os << '(' << p.x << ',' << p.y << ')'; }
}  // namespace pelkor
