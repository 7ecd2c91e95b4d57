/*
 * Tests the grid route search. RoutageLiaison walks a GrilleRoutage from one cell to another and
 * fills a RechercheRoutage workspace with the kept path (Chemin) and its vertices (Sommets). It
 * marks the kept cells with code 4 in the grid, and PoseTraces turns the workspace into tracks on
 * a Board. The helpers build a framed free grid, run one search and lay its tracks, then read the
 * tracks back. Worked cases pin the neighbour order, the corner cuts and the tie-breaking. A
 * seeded random comparison checks every choice and every grid code against the plain search from
 * reference_search.h.
 */
#include "routing/route_search.h"

#include <gtest/gtest.h>

#include <random>

#include "board_builder.h"
#include "reference_search.h"

namespace pelkor::routing {
namespace {

// Builds a cols by rows grid whose frame is marked by MarqueCadreGrille, with the interior left
// unmarked, so each test starts from an empty board.
GrilleRoutage FreeGrid(int cols, int rows)
{
    GrilleRoutage g;
    g.Cree(cols, rows);
    MarqueCadreGrille(g);
    return g;
}

std::vector<Track> Tracks(const Board& b)
{
    // Slot 0 of TabPistes is never a track and NbPistes counts it, so the tracks are indices 1 to
    // NbPistes - 1. For example, NbPistes 2 gives one track.
    return {b.TabPistes.begin() + 1, b.TabPistes.begin() + b.NbPistes};
}

struct Routed {
    bool found = false;
    Board board;
};

// Tracks are laid only when the search succeeds, so a failed route leaves the board empty. With
// these arguments, cell (6,5) lands at (30,25) in the next tests, which is five units per cell.
Routed Route(GrilleRoutage& g, Cellule from, Cellule to)
{
    Routed r;
    RechercheRoutage w;
    r.found = RoutageLiaison(g, w, from, to);
    if (r.found) {
        RouterCanvas canvas;
        PoseTraces(r.board, w, 0, 0, 2, 0, canvas);
    }
    return r;
}

// Each call moves the cell to the next neighbour of (10,10) and advances the code, going north,
// east, south, west and back to north. A code of 3 leaves both the cell and the code as they were.
TEST(VoisinSuivant, VisitsNorthEastSouthWestThenStays)
{
    Cellule c{10, 9};  // north of (10, 10)
    int code = kNord;
    VoisinSuivant(c, code);
    EXPECT_EQ(c, (Cellule{11, 10}));
    EXPECT_EQ(code, kEst);
    VoisinSuivant(c, code);
    EXPECT_EQ(c, (Cellule{10, 11}));
    VoisinSuivant(c, code);
    EXPECT_EQ(c, (Cellule{9, 10}));
    EXPECT_EQ(code, kOuest);
    VoisinSuivant(c, code);
    EXPECT_EQ(c, (Cellule{10, 9}));
    EXPECT_EQ(code, kNord);
    code = 3;
    VoisinSuivant(c, code);
    EXPECT_EQ(c, (Cellule{10, 9}));
    EXPECT_EQ(code, 3);
}

// The single track runs from the target (6,5) at x 30 back to the start (5,5) at x 25. Both end
// cells are left marked 4.
TEST(RoutageLiaison, OneCellEastGivesOneTrackFromTargetToStart)
{
    GrilleRoutage g = FreeGrid(20, 20);
    const Routed r = Route(g, {5, 5}, {6, 5});
    ASSERT_TRUE(r.found);
    const std::vector<Track> t = Tracks(r.board);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 30);
    EXPECT_EQ(t[0].y1, 25);
    EXPECT_EQ(t[0].x2, 25);
    EXPECT_EQ(t[0].y2, 25);
    EXPECT_EQ(t[0].width, 2);
    EXPECT_EQ(g.Code(5, 5), 4);
    EXPECT_EQ(g.Code(6, 5), 4);
}

// The 20-cell straight run becomes one track. The staircase from (5,15) to (15,5) also becomes one
// track, and its equal x and y spans make it a 45-degree line.
TEST(RoutageLiaison, StraightRunAndStaircaseGiveOneTrackEach)
{
    GrilleRoutage g = FreeGrid(40, 40);
    const Routed straight = Route(g, {5, 5}, {25, 5});
    ASSERT_EQ(Tracks(straight.board).size(), 1u);
    GrilleRoutage h = FreeGrid(40, 40);
    const Routed diagonal = Route(h, {5, 15}, {15, 5});
    const std::vector<Track> t = Tracks(diagonal.board);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(std::abs(t[0].x2 - t[0].x1), std::abs(t[0].y2 - t[0].y1));
}

// Rows 4 and 6 (except column 10) bound row 5, column 11 closes the east side and column 9 from
// row 6 down closes the west. Cell (9,6) is therefore the inside of the corner at (10,5).
TEST(RoutageLiaison, CornerIsCutOnlyWhenTheInsideCellIsFreeOrAPath)
{
    // An L forced by walls: along row 5 to column 10, then down column 10.
    auto lGrid = [](int16_t inside) {
        GrilleRoutage g = FreeGrid(20, 20);
        for (int c = 1; c <= 19; ++c)
            if (c != 10) g.Marque(c, 6, 1);
        for (int c = 1; c <= 19; ++c) g.Marque(c, 4, 1);
        for (int r = 1; r <= 19; ++r) g.Marque(11, r, 1);
        for (int r = 6; r <= 19; ++r) g.Marque(9, r, 1);
        g.Marque(9, 6, inside);
        return g;
    };
    // Inside 4 is an earlier path and inside 1 is an obstacle. Only the path lets the corner
    // (10,5) be cut, which gives three tracks and code 0 there. With the obstacle the square
    // corner stays as two tracks with (10,5) marked 4.
    for (int16_t inside : {4, 1}) {
        GrilleRoutage g = lGrid(inside);
        const Routed r = Route(g, {3, 5}, {10, 12});
        ASSERT_TRUE(r.found) << inside;
        const bool cut = inside != 1;
        EXPECT_EQ(Tracks(r.board).size(), cut ? 3u : 2u) << inside;
        EXPECT_EQ(g.Code(10, 5), cut ? 0 : 4) << inside;
    }
}

TEST(RoutageLiaison, BlockedTargetNextToAReachedCellIsFound)
{
    GrilleRoutage g = FreeGrid(20, 20);
    // The target itself is marked 1 and is still reached, then re-marked 4.
    g.Marque(10, 10, 1);
    EXPECT_TRUE(Route(g, {5, 10}, {10, 10}).found);
    EXPECT_EQ(g.Code(10, 10), 4);
}

TEST(RoutageLiaison, WorkedByHandOnAFreeGrid)
{
    // From (5,5) to (10,8), worked step by step from the rules: the greedy
    // search reaches the target from (10,7); the back-trace gives (10,8)
    // (10,7) (10,6) (9,6) (9,5) (8,5) (7,5) (6,5) (5,5); nothing straightens;
    // the corner cuts drop (10,6) and (9,5).
    GrilleRoutage g = FreeGrid(20, 20);
    RechercheRoutage w;
    ASSERT_TRUE(RoutageLiaison(g, w, {5, 5}, {10, 8}));
    // Chemin holds the cells left after the corner cuts, from target to start. Sommets keeps only
    // the ends and the cells where the direction changes.
    EXPECT_EQ(w.Chemin(), (std::vector<Cellule>{{10, 8}, {10, 7}, {9, 6}, {8, 5}, {7, 5}, {6, 5}, {5, 5}}));
    EXPECT_EQ(w.Sommets(), (std::vector<Cellule>{{10, 8}, {10, 7}, {8, 5}, {5, 5}}));
    // Cells dropped by a cut go back to 0, while the diagonal's inside cell (9,6) stays marked 4.
    EXPECT_EQ(g.Code(10, 6), 0);
    EXPECT_EQ(g.Code(9, 5), 0);
    EXPECT_EQ(g.Code(9, 6), 4);
    Board b;
    RouterCanvas canvas;
    // PoseTraces returns the number of tracks laid, one per pair of consecutive vertices, so four
    // vertices give 3.
    ASSERT_EQ(PoseTraces(b, w, 0, 0, 2, 0, canvas), 3);
    const std::vector<Track> t = Tracks(b);
    // Each vertex is its cell times five: (10,8) gives (50,40), (10,7) gives (50,35), (8,5) gives
    // (40,25) and (5,5) gives (25,25).
    EXPECT_EQ((std::vector<int32_t>{t[0].x1, t[0].y1, t[0].x2, t[0].y2}), (std::vector<int32_t>{50, 40, 50, 35}));
    EXPECT_EQ((std::vector<int32_t>{t[1].x1, t[1].y1, t[1].x2, t[1].y2}), (std::vector<int32_t>{50, 35, 40, 25}));
    EXPECT_EQ((std::vector<int32_t>{t[2].x1, t[2].y1, t[2].x2, t[2].y2}), (std::vector<int32_t>{40, 25, 25, 25}));
}

TEST(RoutageLiaison, FailuresLeaveTheGridAlone)
{
    GrilleRoutage g = FreeGrid(20, 20);
    // A start equal to its target counts as a failure.
    EXPECT_FALSE(Route(g, {5, 5}, {5, 5}).found);  // start and target in one cell
    for (int r = 1; r < 20; ++r)
        g.Marque(10, r, 1);
    EXPECT_FALSE(Route(g, {5, 5}, {15, 5}).found);
    // After both failures no interior cell is left marked 4.
    for (int c = 1; c < 20; ++c)
        for (int r = 1; r < 20; ++r)
            EXPECT_NE(g.Code(c, r), 4);
}

TEST(RoutageLiaison, RoutesAlongTheFirstRowAndColumnOfTheGrid)
{
    // A wall leaves only row 1 free: the search goes on through it.
    GrilleRoutage g = FreeGrid(20, 20);
    for (int r = 2; r < 20; ++r)
        g.Marque(10, r, 1);
    EXPECT_TRUE(Route(g, {5, 10}, {15, 10}).found);
    // The only gap in the wall is row 1, so the path must have used and marked (10,1).
    EXPECT_EQ(g.Code(10, 1), 4);
    // A target on the border is reached from the cell inside it.
    GrilleRoutage h = FreeGrid(20, 20);
    EXPECT_TRUE(Route(h, {5, 5}, {5, 0}).found);
}

TEST(RoutageLiaison, EqualPrioritiesTakeTheLowestSlotAfterSwapRemoval)
{
    // From (10,10) to (10,5) with (10,9) blocked: east and west of the start
    // have equal priority; east holds slot 0 and west slot 2, so east is
    // taken and the route goes round on the east side.
    GrilleRoutage g = FreeGrid(20, 20);
    g.Marque(10, 9, 1);
    RechercheRoutage w;
    ASSERT_TRUE(RoutageLiaison(g, w, {10, 10}, {10, 5}));
    // The east detour marks (11,9), and the west cell (9,9) is never marked.
    EXPECT_EQ(g.Code(11, 9), 4);
    EXPECT_EQ(g.Code(9, 9), 0);
    test::ReferenceResult ref;
    GrilleRoutage h = FreeGrid(20, 20);
    h.Marque(10, 9, 1);
    // The reference search gets its own identical grid, since the fast search has already written
    // marks into g.
    ref = test::ReferenceRoute(h, {10, 10}, {10, 5});
    EXPECT_EQ(w.Chemin(), ref.kept);
}

// The fast search makes exactly the choices of the plain one, on grids with
// scattered and walled obstacles, earlier paths (4) and blocked targets.
TEST(RoutageLiaison, SameRoutesAsThePlainSearch)
{
    // The fixed seed makes the 1500 trials and any failing trial number repeatable.
    std::mt19937 rng(12345);
    int routed = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        // Sizes range from 8 to 57 in each direction.
        const int cols = 8 + int(rng() % 50), rows = 8 + int(rng() % 50);
        GrilleRoutage g = FreeGrid(cols, rows);
        // Up to 44 percent of interior cells are marked. A roll divisible by 7 gives an earlier
        // path (4) instead of an obstacle (1).
        const int density = int(rng() % 45);
        for (int c = 1; c < cols; ++c)
            for (int r = 1; r < rows; ++r) {
                const int roll = int(rng() % 100);
                if (roll < density)
                    g.Marque(c, r, roll % 7 == 0 ? 4 : 1);
            }
        // Every sixth column gets a wall in every third trial. Each wall cell is skipped with a
        // one-in-ten chance, which leaves random gaps.
        if (trial % 3 == 0)  // walls with gaps make long detours
            for (int c = 2; c < cols; c += 6)
                for (int r = 1; r < rows; ++r)
                    if (rng() % 10 != 0)
                        g.Marque(c, r, 1);
        // Both ends fall inside the frame, in 1 to cols - 1 and 1 to rows - 1.
        const Cellule from{1 + int(rng() % (cols - 1)), 1 + int(rng() % (rows - 1))};
        const Cellule to{1 + int(rng() % (cols - 1)), 1 + int(rng() % (rows - 1))};
        // The start is always cleared. In every fifth trial the target keeps whatever was drawn
        // there, so blocked targets are covered.
        g.Marque(from.col, from.row, 0);
        if (trial % 5 != 0)
            g.Marque(to.col, to.row, 0);
        GrilleRoutage h = g;
        RechercheRoutage w;
        const bool fast = RoutageLiaison(g, w, from, to);
        const test::ReferenceResult ref = test::ReferenceRoute(h, from, to);
        ASSERT_EQ(fast, ref.found) << trial;
        if (!fast)
            continue;
        ++routed;
        ASSERT_EQ(w.Chemin(), ref.kept) << trial;
        // The comparison extends two cells past each edge, so marks on or beyond the frame must
        // match as well.
        for (int c = -1; c <= cols + 1; ++c)
            for (int r = -1; r <= rows + 1; ++r)
                ASSERT_EQ(g.Code(c, r), h.Code(c, r)) << trial << " " << c << "," << r;
    }
    // At least 500 trials must route, so the path comparison is not carried only by failures.
    EXPECT_GT(routed, 500);
}

TEST(RoutageLiaison, WorkspaceIsReusedAcrossGridsAndSearches)
{
    RechercheRoutage w;
    // One workspace serves grids of 10, 30 and then 12 cells, growing and then shrinking. After
    // each search the start's Etape reads 1, whatever the earlier grid or search left behind.
    for (int size : {10, 30, 12}) {
        GrilleRoutage g = FreeGrid(size, size);
        for (int k = 0; k < 3; ++k) {
            const Cellule a{2, 2 + k}, b{size - 2, 2 + k};
            ASSERT_TRUE(RoutageLiaison(g, w, a, b));
            EXPECT_EQ(w.Etape(g, a), 1);
        }
    }
}

}  // namespace
}  // namespace pelkor::routing
