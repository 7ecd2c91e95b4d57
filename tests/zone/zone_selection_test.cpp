#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "document/board.h"
#include "document/compaction.h"
#include "program/zone_state.h"
#include "zone/zone_selection.h"

namespace pelkor {
namespace {

using Liste = std::vector<std::pair<int, int>>;

Liste Lue(ZoneState& z, const Board& b)
{
    Liste l;
    for (const ZoneEntry& e : EntreesZone(z, b))
        l.emplace_back(e.kind, e.index);
    return l;
}

// The zone (0, 0) - (100, 100) over a board with one or more elements of
// most kinds, inside, on the border and outside.
class SelectionZoneTest : public ::testing::Test {
protected:
    SelectionZoneTest()
    {
        z.RectZone = {0, 0, 100, 100};
        // Tracks: first end inside; only the second end inside; component side.
        AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 10, .y1 = 10, .x2 = 500, .y2 = 500, .face = 0});
        AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 500, .y1 = 500, .x2 = 10, .y2 = 10, .face = 0});
        AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 20, .y1 = 20, .face = 1});
        // A round pad on the border, a router copy (face 2) inside.
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 100, .y = 50, .face = 0});
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = 50, .y = 50, .face = 2});
        // Discrete parts: on the border (strict test), inside.
        AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{.x = 0, .y = 50});
        AppendRecord(b.TabTrans, b.NbTrans, DiscretePart{.x = 50, .y = 50});
        AppendRecord(b.TabDip, b.NbDip, IcPart{.x = 60, .y = 60});
        AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{.x1 = 0, .y1 = 0, .x2 = 300, .y2 = 300});
        AppendRecord(b.TabCercles, b.NbCercles, Circle{.x = 100, .y = 100});
        AppendRecord(b.TabTextes, b.NbTextes, BoardText{.x = -1, .y = 50});
        AppendRecord(b.TabTextes, b.NbTextes, BoardText{.x = 1, .y = 50});
        // Polygons: only the third point inside; none inside.
        Polygon dedans;
        dedans.count = 4;
        dedans.points[1] = {-50, -50};
        dedans.points[2] = {-50, 300};
        dedans.points[3] = {30, 30};
        AppendRecord(b.TabPolygones, b.NbPolygones, dedans);
        Polygon dehors = dedans;
        dehors.points[3] = {300, 300};
        AppendRecord(b.TabPolygones, b.NbPolygones, dehors);
    }

    Board b;
    ZoneState z;
};

TEST_F(SelectionZoneTest, ListsInTableOrderWithTheFaceFilterOfEachKind)
{
    struct Cas {
        int16_t vueFaces;
        Liste attendu;
    };
    // Table order: tracks, round pads, discrete parts, ICs, connections,
    // circles, texts, polygons (not the order of the codes). The parts lie
    // on the copper side; the pad of face 2 is a router copy, which the part
    // filter keeps while the component side is shown.
    const std::vector<Cas> cas = {
        {0, {{1, 1}, {2, 1}, {8, 2}, {4, 1}, {14, 1}, {10, 1}, {11, 2}, {16, 1}}},
        {1, {{1, 3}, {2, 2}, {14, 1}, {10, 1}, {11, 2}, {16, 1}}},
        {2, {{1, 1}, {1, 3}, {2, 1}, {2, 2}, {8, 2}, {4, 1}, {14, 1}, {10, 1}, {11, 2}, {16, 1}}},
    };
    for (const Cas& c : cas) {
        SelectionZone(b, c.vueFaces, z);
        EXPECT_EQ(Lue(z, b), c.attendu) << "VueFaces " << c.vueFaces;
        EXPECT_EQ(z.NbSelection, static_cast<int32_t>(c.attendu.size()) + 1);
    }
}

TEST_F(SelectionZoneTest, RebuildsTheListEachTimeAndSkipsDeletedRecords)
{
    SelectionZone(b, 2, z);
    ASSERT_FALSE(Lue(z, b).empty());
    MarqueEfface(b.TabPistes[1]);
    z.RectZone = {5, 5, 15, 15};
    SelectionZone(b, 2, z);
    EXPECT_EQ(Lue(z, b), Liste{});
    EXPECT_EQ(z.NbSelection, 1);

    // A zone of zero width still lists what lies on its line.
    z.RectZone = {50, 0, 50, 100};
    SelectionZone(b, 2, z);
    EXPECT_EQ(Lue(z, b), (Liste{{2, 2}}));
}

// Indices name records only until the tables are renumbered: a list built
// before a compaction, an undo or a reading is dropped, never reused.
TEST_F(SelectionZoneTest, AListOlderThanARenumberingIsEmptied)
{
    SelectionZone(b, 2, z);
    ASSERT_FALSE(Lue(z, b).empty());
    // Appends leave indices as they were.
    AppendRecord(b.TabPistes, b.NbPistes, Track{.x1 = 900, .y1 = 900});
    EXPECT_FALSE(Lue(z, b).empty());
    MarqueEfface(b.TabPistes[2]);
    CompacteTableaux(b);
    EXPECT_EQ(Lue(z, b), Liste{});
    EXPECT_EQ(z.NbSelection, 1);
}

TEST(SelectionZoneGrande, ListsMoreThanTenThousandElements)
{
    Board b;
    for (int i = 0; i < 12000; ++i)
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{.x = i % 100, .y = i / 100});
    ZoneState z;
    z.RectZone = {0, 0, 100, 200};
    SelectionZone(b, 2, z);
    const auto entrees = EntreesZone(z, b);
    ASSERT_EQ(entrees.size(), 12000u);
    EXPECT_EQ(entrees.back().index, 12000);
}

}  // namespace
}  // namespace pelkor
