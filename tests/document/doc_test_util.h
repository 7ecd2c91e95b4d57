#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "document/board.h"
#include "document/undo_ring.h"

namespace pelkor::test {

// Lines joined, each ended by CR LF.
inline std::string crlf(std::initializer_list<std::string_view> lines)
{
    std::string out;
    for (auto l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

// A count-line value padded to its 14-character print zone.
inline std::string zoned(std::string_view value)
{
    std::string s(value);
    s.resize(14, ' ');
    return s;
}

// Everything a snapshot keeps, as one string: two boards with equal
// fingerprints hold the same records and counters.
inline std::string fingerprint(const Board& b, const BoardSettings& s = {})
{
    return SnapshotText(b, s);
}

// A board with one record of every kind.
inline Board oneOfEach()
{
    Board b;
    EffaceTout(b);
    AppendRecord(b.TabPistes, b.NbPistes, Track{10, 20, 30, 20, 2, 0});
    AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{100, -50, 6, 1});
    AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquarePad{0, 0, 5, 0});
    AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{200, 100, 4, 0, 38, 1});
    AppendRecord(b.TabDip, b.NbDip, IcPart{300, 300, 14, 1, 39, 30, 1, 0, -1});
    AppendRecord(b.TabSubD, b.NbSubD, SubDConnector{400, 0, 9, 0, 40, 4});
    AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{1, 2, 3, 4, 1});
    AppendRecord(b.TabSurfTri, b.NbSurfTri, CopperTriangle{5, 6, 7, 8, 0});
    AppendRecord(b.TabComp, b.NbComp, TwoLeadPart{50, 60, 40, 37, 5, 5, 2, 1});
    AppendRecord(b.TabCompR, b.NbCompR, RadialPart{70, 80, 20, 40, 10, 2, 1});
    AppendRecord(b.TabLignes, b.NbLignes, SilkLine{-1, -2, -3, -4});
    AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{10, 20, 30, 40, 1, 7});
    AppendRecord(b.TabCercles, b.NbCercles, Circle{0, 0, 25, 2});
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 100, 50, 39, 13, 1, 1});
    BoardText t;
    t.x = 15; t.y = 25; t.size = 6.5f; t.bold = -1; t.italic = 0; t.angle = 90;
    t.text = "4.7\xC2\xB5";  // 4.7µ
    t.font = "Arial";
    AppendRecord(b.TabTextes, b.NbTextes, t);
    AppendRecord(b.TabPastMasse, b.NbPastMasse, GroundPad{9, 9, 3, 1});
    Polygon p;
    p.points[1] = {0, 0};
    p.points[2] = {10, 0};
    p.points[3] = {10, 10};
    p.count = 4;
    AppendRecord(b.TabPolygones, b.NbPolygones, p);
    return b;
}

// A private folder per test, emptied first.
inline std::filesystem::path scratchFolder(const std::string& name)
{
    auto dir = std::filesystem::temp_directory_path() / ("pelkor-doc-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace pelkor::test
