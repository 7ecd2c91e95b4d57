// Small helpers to put elements on a board in tests.
#pragma once

#include "document/board.h"
#include "program/program.h"

namespace pelkor::routing::test {

// Each Add function fills one record and hands it to AppendRecord with the board's table and its
// count, returning what AppendRecord returns; face defaults to 0.
inline int32_t AddRoundPad(Board& b, int32_t x, int32_t y, int16_t radius, int16_t face = 0)
{
    RoundPad r;
    r.x = x;
    r.y = y;
    r.radius = radius;
    r.face = face;
    return AppendRecord(b.TabPastRondes, b.NbPastRondes, r);
}

inline int32_t AddSquarePad(Board& b, int32_t x, int32_t y, int16_t half, int16_t face = 0)
{
    SquarePad s;
    s.x = x;
    s.y = y;
    s.halfSide = half;
    s.face = face;
    return AppendRecord(b.TabPastCarrees, b.NbPastCarrees, s);
}

// A track defaults to width 2 on face 0.
inline int32_t AddTrack(Board& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t face = 0,
                        int16_t width = 2)
{
    Track t;
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.width = width;
    t.face = face;
    return AppendRecord(b.TabPistes, b.NbPistes, t);
}

inline int32_t AddIc(Board& b, int32_t x, int32_t y, int16_t pins, int16_t orientation, int16_t rowSpacing,
                     int16_t face = 0, int16_t smd = 0, int16_t function = 0)
{
    IcPart ic;
    ic.x = x;
    ic.y = y;
    ic.pins = pins;
    ic.orientation = orientation;
    ic.rowSpacing = rowSpacing;
    ic.face = face;
    ic.smd = smd;
    ic.function = function;
    return AppendRecord(b.TabDip, b.NbDip, ic);
}

inline int32_t AddDiscrete(Board& b, int32_t x, int32_t y, int16_t kind, int16_t orientation, int16_t face = 0)
{
    DiscretePart p;
    p.x = x;
    p.y = y;
    p.kind = kind;
    p.orientation = orientation;
    p.face = face;
    return AppendRecord(b.TabTrans, b.NbTrans, p);
}

// Connection keeps its ends as int16_t, so the 32-bit arguments are narrowed explicitly; state and
// net default to 0.
inline int32_t AddConnection(Board& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t state = 0,
                             int16_t net = 0)
{
    Connection c;
    c.x1 = static_cast<int16_t>(x1);
    c.y1 = static_cast<int16_t>(y1);
    c.x2 = static_cast<int16_t>(x2);
    c.y2 = static_cast<int16_t>(y2);
    c.state = state;
    c.net = net;
    // After two calls NbLiaisons is 3 and the rows start at index 1, as the connections tests
    // show.
    return AppendRecord(b.TabLiaisons, b.NbLiaisons, c);
}

inline int32_t AddCopperRect(Board& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t face = 0)
{
    CopperRect r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.face = face;
    return AppendRecord(b.TabSurfRect, b.NbSurfRect, r);
}

// A Program as the start-up leaves it, with the router's status text.
inline Program StartedProgram()
{
    Program p;
    SetStartupDefaults(p);
    // PRouteDialog's test expects the status line "Pourcentage de liaisons routées :  100%" after
    // a full run, which begins with this text.
    p.language.Texte[46] = "Pourcentage de liaisons routées : ";
    return p;
}

}  // namespace pelkor::routing::test
