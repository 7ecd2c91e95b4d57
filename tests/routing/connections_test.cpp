/*
 * Checks the connection table helpers: numbering the nets of connections that share ends, the
 * colour of a net number, reversing every connection, and moving unrouted rows to the front. Rows
 * are added with AddConnection and read from index 1, since slot 0 of TabLiaisons holds no
 * connection.
 */
#include "routing/connections.h"

#include <gtest/gtest.h>

#include "board_builder.h"

namespace pelkor::routing {
namespace {

using test::AddConnection;

// Lists the net of every row from 1 to NbLiaisons - 1, in table order.
std::vector<int16_t> Numbers(const Board& b)
{
    std::vector<int16_t> n;
    for (int32_t i = 1; i < b.NbLiaisons; ++i)
        n.push_back(b.TabLiaisons[static_cast<size_t>(i)].net);
    return n;
}

TEST(NumeroteEquipotentielles, ConnectedComponentsInFirstMetOrder)
{
    struct Case {
        const char* name;
        std::vector<std::array<int, 4>> rows;
        std::vector<int16_t> numbers;
    };
    // In the last case row 3 lies on row 2's line between (1,1) and (5,5) but shares no end with
    // it, so only matching ends join rows.
    const std::vector<Case> cases = {
        {"isolated then a pair", {{0, 0, 10, 0}, {50, 50, 60, 60}, {60, 60, 70, 50}}, {1, 2, 2}},
        {"chain of three", {{0, 0, 10, 0}, {10, 0, 20, 0}, {20, 0, 30, 0}}, {1, 1, 1}},
        // An isolated row between two rows that share an end keeps its own number.
        {"isolated in the middle", {{0, 0, 10, 0}, {50, 50, 60, 60}, {10, 0, 20, 5}}, {1, 2, 1}},
        {"one row", {{0, 0, 10, 0}}, {1}},
        {"joined through a later row", {{0, 0, 10, 0}, {40, 0, 50, 0}, {10, 0, 40, 0}}, {1, 1, 1}},
        {"shared end-1 to end-2", {{5, 5, 9, 9}, {1, 1, 5, 5}, {2, 2, 3, 3}}, {1, 1, 2}},
    };
    for (const Case& k : cases) {
        Board b;
        for (const auto& r : k.rows)
            AddConnection(b, r[0], r[1], r[2], r[3], 0, 77);
        const std::vector<Equipotentielle> nets = NumeroteEquipotentielles(b);
        EXPECT_EQ(Numbers(b), k.numbers) << k.name;
        size_t members = 0;
        // Nets must be numbered 1, 2, ... in order, list their rows in ascending order, agree with
        // each row's net, and together hold as many rows as the table.
        for (size_t e = 0; e < nets.size(); ++e) {
            EXPECT_EQ(nets[e].numero, int16_t(e + 1)) << k.name;
            EXPECT_TRUE(std::is_sorted(nets[e].lignes.begin(), nets[e].lignes.end()));
            for (int32_t row : nets[e].lignes)
                EXPECT_EQ(b.TabLiaisons[static_cast<size_t>(row)].net, nets[e].numero);
            members += nets[e].lignes.size();
        }
        EXPECT_EQ(members, k.rows.size()) << k.name;
    }
}

TEST(NumeroteEquipotentielles, NetColours)
{
    // Consecutive net numbers give colours a fixed step apart; a large number must still fit in 24
    // bits.
    EXPECT_EQ(CouleurEquipotentielle(1), 0x2710);
    EXPECT_EQ(CouleurEquipotentielle(2), 0x4E20);
    EXPECT_EQ(CouleurEquipotentielle(3), 0x7530);
    EXPECT_LE(CouleurEquipotentielle(2000), 0xFFFFFF);
}

TEST(InverseLiaisons, SwapsEndsKeepsStateClearsNet)
{
    Board b;
    AddConnection(b, 10, 20, 30, 40, 1, 7);
    AddConnection(b, 1, 2, 3, 4, 2, 1);
    InverseLiaisons(b);
    // Reversing keeps the row count; the table holds slot 0 and one slot past the last row, and
    // both stay at zero.
    EXPECT_EQ(b.NbLiaisons, 3);
    const Connection& c = b.TabLiaisons[1];
    EXPECT_EQ(c.x1, 30);
    EXPECT_EQ(c.y1, 40);
    EXPECT_EQ(c.x2, 10);
    EXPECT_EQ(c.y2, 20);
    EXPECT_EQ(c.state, 1);
    EXPECT_EQ(c.net, 0);
    EXPECT_EQ(b.TabLiaisons[2].state, 2);
    ASSERT_EQ(b.TabLiaisons.size(), 4u);
    EXPECT_EQ(b.TabLiaisons[3].x1, 0);
    EXPECT_EQ(b.TabLiaisons[0].x1, 0);
}

TEST(TriLiaisonsNonRoutees, UnroutedFirstEachGroupInOrder)
{
    Board b;
    // x1 only labels the rows: states 1, 0, 2, 0 must come out as rows 2 and 4, with state 0,
    // first, then rows 1 and 3 in their old order, each row carrying its net along.
    AddConnection(b, 1, 0, 0, 0, 1, 5);
    AddConnection(b, 2, 0, 0, 0, 0, 6);
    AddConnection(b, 3, 0, 0, 0, 2, 7);
    AddConnection(b, 4, 0, 0, 0, 0, 8);
    TriLiaisonsNonRoutees(b);
    std::vector<int> order, nets;
    for (int i = 1; i < b.NbLiaisons; ++i) {
        order.push_back(b.TabLiaisons[static_cast<size_t>(i)].x1);
        nets.push_back(b.TabLiaisons[static_cast<size_t>(i)].net);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(nets, (std::vector<int>{6, 8, 5, 7}));
}

}  // namespace
}  // namespace pelkor::routing
