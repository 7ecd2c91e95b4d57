// Helpers for the footprint tests: readable printing of positions, and the
// recorded calls of a RecordingSurface reduced to what a footprint fixes.
#pragma once

#include "footprints/pin_positions.h"
#include "platform/display_list.h"
#include "program/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace pelkor {

inline void PrintTo(const BoardXY& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const PinPad& p, std::ostream* os)
{
    *os << "pin " << p.number << " at (" << p.centre.x << ", " << p.centre.y << ") row " << p.row;
}

namespace test {

inline BoardXY At(double x, double y) { return {x, y}; }

// A box by its two corners, lowest first, whatever order it was drawn in.
struct Rect {
    double x1, y1, x2, y2;
    friend bool operator==(const Rect&, const Rect&) = default;
    friend void PrintTo(const Rect& r, std::ostream* os)
    {
        *os << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
    }
};
inline Rect R(double x1, double y1, double x2, double y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

struct Seg {
    double x1, y1, x2, y2;
    friend bool operator==(const Seg&, const Seg&) = default;
    friend void PrintTo(const Seg& s, std::ostream* os)
    {
        *os << "(" << s.x1 << ", " << s.y1 << ")->(" << s.x2 << ", " << s.y2 << ")";
    }
};

struct Circ {
    double x, y, r;
    friend bool operator==(const Circ&, const Circ&) = default;
    friend void PrintTo(const Circ& c, std::ostream* os)
    {
        *os << "(" << c.x << ", " << c.y << ") r " << c.r;
    }
};

struct ArcRec {
    double x, y, r, a1, a2;
    friend bool operator==(const ArcRec&, const ArcRec&) = default;
    friend void PrintTo(const ArcRec& a, std::ostream* os)
    {
        *os << "(" << a.x << ", " << a.y << ") r " << a.r << " " << a.a1 << "->" << a.a2;
    }
};

// A text as written: its start pixel (the recorder maps board points 1:1),
// the escapement in tenths of a degree and the cell height in pixels.
struct TextRec {
    std::string text;
    int x, y;
    int escapement;
    int height;
    friend bool operator==(const TextRec&, const TextRec&) = default;
    friend void PrintTo(const TextRec& t, std::ostream* os)
    {
        *os << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") esc " << t.escapement << " h "
            << t.height;
    }
};

inline std::vector<Rect> Boxes(const RecordingSurface& s, DrawOp::Kind kind = DrawOp::Kind::Box)
{
    std::vector<Rect> out;
    for (const auto& op : s.ops())
        if (op.kind == kind)
            out.push_back(R(op.x1, op.y1, op.x2, op.y2));
    return out;
}
inline std::vector<Rect> FilledBoxes(const RecordingSurface& s)
{
    return Boxes(s, DrawOp::Kind::FilledBox);
}
inline std::vector<Seg> Lines(const RecordingSurface& s)
{
    std::vector<Seg> out;
    for (const auto& op : s.ops())
        if (op.kind == DrawOp::Kind::Line)
            out.push_back({op.x1, op.y1, op.x2, op.y2});
    return out;
}
inline std::vector<Circ> Circles(const RecordingSurface& s)
{
    std::vector<Circ> out;
    for (const auto& op : s.ops())
        if (op.kind == DrawOp::Kind::Circle)
            out.push_back({op.x1, op.y1, op.r});
    return out;
}
inline std::vector<ArcRec> Arcs(const RecordingSurface& s)
{
    std::vector<ArcRec> out;
    for (const auto& op : s.ops())
        if (op.kind == DrawOp::Kind::Arc)
            out.push_back({op.x1, op.y1, op.r, op.a1, op.a2});
    return out;
}
inline std::vector<TextRec> Texts(const RecordingSurface& s)
{
    std::vector<TextRec> out;
    for (const auto& op : s.ops())
        if (op.kind == DrawOp::Kind::TextOut)
            out.push_back({op.text.toStdString(), op.px, op.py, op.font.escapement, op.font.height});
    return out;
}
// The text written as `text`, or a failure when there is not exactly one.
inline TextRec TextOf(const RecordingSurface& s, const std::string& text)
{
    std::vector<TextRec> found;
    for (const auto& t : Texts(s))
        if (t.text == text)
            found.push_back(t);
    EXPECT_EQ(found.size(), 1u) << "text " << text;
    return found.empty() ? TextRec{} : found.front();
}
// Every colour the recorded shapes (not texts) were drawn in.
inline std::vector<VbColor> ShapeColours(const RecordingSurface& s)
{
    std::vector<VbColor> out;
    for (const auto& op : s.ops())
        if (op.kind != DrawOp::Kind::TextOut)
            out.push_back(op.color);
    return out;
}
inline bool AllIn(const std::vector<VbColor>& colours, VbColor c)
{
    return std::all_of(colours.begin(), colours.end(), [c](VbColor v) { return v == c; });
}
template <class T>
bool Contains(const std::vector<T>& v, const T& x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}
template <class T>
std::vector<T> Sorted(std::vector<T> v)
{
    std::sort(v.begin(), v.end(), [](const T& a, const T& b) {
        return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    });
    return v;
}

// A program with the start-up defaults (Zoom 1, pin numbers 4, letters 3).
inline Program StartupProgram()
{
    Program p;
    SetStartupDefaults(p);
    return p;
}

} // namespace test
} // namespace pelkor
