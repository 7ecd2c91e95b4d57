/*
 * Checks how board items are stamped into a routing grid of cells: the grid's size and border, the
 * codes left by round and square pads, tracks, discrete parts, DIL, PLCC and Sub-D packages and
 * copper areas, and how marks at the edge and code shapes behave. Each test builds a fresh grid
 * through EmptyGrid or Cree, calls one marking function with literal coordinates, and compares the
 * cells holding a code, gathered by CellsWith, against a hand-built set. Coordinates here map to
 * cells at five units per cell, so (100, 100) lands on cell (20, 20).
 */
#include "routing/routing_grid.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board_builder.h"

namespace pelkor::routing {
namespace {

using test::AddIc;

using CellSet = std::set<std::pair<int, int>>;

// Cells of the grid proper holding `code`.
CellSet CellsWith(const GrilleRoutage& g, int16_t code)
{
    // Scans from -1 to Max + 1 on both axes, so the outer ring that Cree adds is included and
    // codes written onto it are counted.
    CellSet s;
    for (int r = -1; r <= g.LigneMax() + 1; ++r)
        for (int c = -1; c <= g.ColMax() + 1; ++c)
            if (g.Code(c, r) == code)
                s.insert({c, r});
    return s;
}

// The default 60 by 60 leaves room for marks centred on cell (20, 20) without reaching the edge;
// tests of edge marks or exact track cells pass smaller sizes.
GrilleRoutage EmptyGrid(int cols = 60, int rows = 60)
{
    GrilleRoutage g;
    g.Cree(cols, rows);
    return g;
}

TEST(RoutingGrid, SizeAndBorderOfA100By50Board)
{
    GrilleRoutage g;
    // A 100 by 50 board at five units per cell gives 20 columns and 10 rows; with the ring at -1
    // and Max + 1 on both axes, that is 23 by 13 cells.
    g.Cree((100 - 0) / 5, (50 - 0) / 5);
    MarqueCadreGrille(g);
    EXPECT_EQ(g.ColMax(), 20);
    EXPECT_EQ(g.LigneMax(), 10);
    EXPECT_EQ(g.CellCount(), 23u * 13u);
    for (int c = -1; c <= 21; ++c)
        for (int r = -1; r <= 11; ++r) {
            // MarqueCadreGrille writes 1 on columns 0 and 20 and rows 0 and 10, and leaves the
            // outer ring at 0.
            const bool ring = c == -1 || c == 21 || r == -1 || r == 11;
            const bool border = !ring && (c == 0 || c == 20 || r == 0 || r == 10);
            EXPECT_EQ(g.Code(c, r), border ? 1 : 0) << c << "," << r;
        }
}

TEST(RoutingGrid, PadCodesBySize)
{
    struct Case {
        bool square;
        int16_t size;
        int16_t code;
        size_t cells;
    };
    // Square codes are 10000 + n for a block 2n + 1 wide (9 cells for 10001, 49 for 10003). Round
    // codes are 20000 + r for a disc of radius r (5 cells for 20001, 13 for 20002). Size 3 of
    // either shape gives a single cell of 1.
    const Case cases[] = {
        {true, 3, 1, 1},          {true, 4, 10001, 9},      {true, 13, 10003, 49},
        {false, 3, 1, 1},         {false, 4, 20001, 5},     {false, 12, 20002, 13},
    };
    for (const Case& k : cases) {
        GrilleRoutage g = EmptyGrid();
        MarquageParams p;
        if (k.square)
            MarquePastCarree(g, {100, 100, k.size, 0}, p);
        else
            MarquePastRonde(g, {100, 100, k.size, 0}, p);
        const CellSet cells = CellsWith(g, k.code);
        EXPECT_EQ(cells.size(), k.cells) << k.square << " " << k.size;
        EXPECT_TRUE(cells.count({20, 20}));
    }
    // Radius 4: the centre and its four neighbours.
    GrilleRoutage g = EmptyGrid();
    MarquePastRonde(g, {100, 100, 4, 0}, {});
    EXPECT_EQ(CellsWith(g, 20001), (CellSet{{20, 20}, {20, 19}, {20, 21}, {19, 20}, {21, 20}}));
}

TEST(RoutingGrid, PadsRoundToNearestTracksRoundDown)
{
    MarquageParams p;
    p.XMin = 100;
    p.YMin = 200;
    // (103 - 100) / 5 = 0.6 cells: a pad goes to the nearest column, 1, and a track end down to
    // column 0.
    EXPECT_EQ(CelluleProche(103, 200, p.XMin, p.YMin).col, 1);
    EXPECT_EQ(CelluleInferieure(103, 200, p.XMin, p.YMin).col, 0);
    // Halves go to the even neighbour.
    EXPECT_EQ(CelluleProche(112.5, 200, p.XMin, p.YMin).col, 2);
    EXPECT_EQ(CelluleProche(117.5, 200, p.XMin, p.YMin).col, 4);
}

TEST(RoutingGrid, TrackWalksFromSecondEndRoundingHalvesToEven)
{
    GrilleRoutage g = EmptyGrid(10, 10);
    // From cell (4, 2) back to (0, 0) the walk steps one column at a time and interpolates the
    // row: 1.5 rounds to 2 and 0.5 to 0, both even, which gives (3, 2) and (1, 0).
    MarquePiste(g, {0, 0, 20, 10, 2, 0}, {});
    EXPECT_EQ(CellsWith(g, 1), (CellSet{{4, 2}, {3, 2}, {2, 1}, {1, 0}, {0, 0}}));

    // Both ends in one cell mark that cell; a vertical track marks its column.
    GrilleRoutage h = EmptyGrid(10, 10);
    // Ends (11, 11) and (13, 12) both round down to cell (2, 2); the vertical track at x 30 covers
    // rows 1 to 4 of column 6.
    MarquePiste(h, {11, 11, 13, 12, 2, 0}, {});
    MarquePiste(h, {30, 5, 30, 20, 2, 0}, {});
    EXPECT_EQ(CellsWith(h, 1), (CellSet{{2, 2}, {6, 1}, {6, 2}, {6, 3}, {6, 4}}));
}

TEST(RoutingGrid, TracksCountOnlyOnTheirFaceAndWhenKept)
{
    Board b;
    test::AddTrack(b, 50, 50, 100, 50, 0);
    test::AddTrack(b, 50, 80, 100, 80, 1);
    GrilleRoutage g = EmptyGrid(40, 40);
    MarquageParams p;
    p.marquePistes = true;
    // The track at y 50 lies on row 10 and the one at y 80 on row 16. Face 0 is marked only for
    // Cuivre, and face 1 only for Composants.
    PrepareGrille(g, b, p, FaceMarquee::Cuivre);
    EXPECT_EQ(g.Code(15, 10), 1);
    EXPECT_EQ(g.Code(15, 16), 0);
    // The same grid is prepared again and the face-0 mark is gone, so PrepareGrille starts from a
    // cleared grid rather than adding to the old marks.
    PrepareGrille(g, b, p, FaceMarquee::Composants);
    EXPECT_EQ(g.Code(15, 10), 0);
    EXPECT_EQ(g.Code(15, 16), 1);
    p.marquePistes = false;
    PrepareGrille(g, b, p, FaceMarquee::Composants);
    EXPECT_EQ(g.Code(15, 16), 0);
}

TEST(RoutingGrid, DiscretePartPins)
{
    struct Case {
        int16_t kind, orientation;
        CellSet centres;  // disc centres, radius from the code
        int16_t code;
    };
    // Each expected pattern is rebuilt with MarqueDisqueGrille at radius code - 20000, so only the
    // disc centres are spelled out. Writing the last code as 1 + 19999 makes that radius 0.
    const Case cases[] = {
        {5, 39, {{30, 20}, {20, 24}, {20, 16}}, 20002},
        {21, 40, {{20, 22}, {20, 18}, {20, 20}}, 20001},
        {21, 37, {{22, 20}, {18, 20}, {20, 20}}, 20001},
        {2, 37, {{20, 21}, {20, 19}, {19, 20}}, 1 + 19999},
    };
    for (const Case& k : cases) {
        GrilleRoutage g = EmptyGrid();
        MarqueTrans(g, {100, 100, k.kind, 0, k.orientation}, {});
        GrilleRoutage expected = EmptyGrid();
        for (auto [c, r] : k.centres)
            MarqueDisqueGrille(expected, c, r, k.code - 20000);
        EXPECT_EQ(CellsWith(g, k.code), CellsWith(expected, k.code)) << k.kind << " " << k.orientation;
    }
    // Push buttons: four discs of radius 1 diagonally two cells away, whatever the orientation.
    for (int16_t kind = 25; kind <= 30; ++kind)
        for (int16_t o = 37; o <= 40; ++o) {
            GrilleRoutage g = EmptyGrid();
            MarqueTrans(g, {100, 100, kind, 0, o}, {});
            // Four discs of radius 1, 5 cells each, make 20 cells. (18, 18) and (22, 22) are two
            // of the diagonal centres, and the part's own centre stays free.
            EXPECT_EQ(CellsWith(g, 20001).size(), 20u);
            EXPECT_EQ(g.Code(18, 18), 20001);
            EXPECT_EQ(g.Code(22, 22), 20001);
            EXPECT_EQ(g.Code(20, 20), 0);
        }
}

TEST(RoutingGrid, DilPins)
{
    MarquageParams p;
    // 14 pins, spacing 30, orientation 39, small pads: single cells of 1.
    {
        GrilleRoutage g = EmptyGrid();
        // Spacing 30 puts the second row six cells from the first, at row 14. Pins run every two
        // columns, 7 per row.
        MarqueDIL(g, IcPart{100, 100, 14, 0, 39, 30}, p, FaceMarquee::Cuivre);
        CellSet expected;
        for (int j = 0; j < 7; ++j) {
            expected.insert({20 + 2 * j, 20});
            expected.insert({20 + 2 * j, 14});
        }
        EXPECT_EQ(CellsWith(g, 1), expected);
    }
    // YPastDIL 4: each pin and the cells above and below get 30039; with
    // XPastDIL 4 too, the cells left and right as well.
    {
        p.YPastDIL = 4;
        GrilleRoutage g = EmptyGrid();
        MarqueDIL(g, IcPart{100, 100, 14, 0, 39, 30}, p, FaceMarquee::Cuivre);
        // 14 pins of three cells each give 42.
        EXPECT_EQ(CellsWith(g, 30039).size(), 42u);
        EXPECT_EQ(g.Code(20, 19), 30039);
        EXPECT_EQ(g.Code(20, 15), 30039);
        EXPECT_EQ(g.Code(21, 20), 0);
        // p still holds YPastDIL 4, so this adds the horizontal neighbours to the vertical ones.
        p.XPastDIL = 4;
        GrilleRoutage h = EmptyGrid();
        MarqueDIL(h, IcPart{100, 100, 14, 0, 39, 30}, p, FaceMarquee::Cuivre);
        EXPECT_EQ(h.Code(21, 20), 30039);
        EXPECT_EQ(h.Code(19, 20), 30039);
    }
    // Surface-mounted, spacing 20, small pads: pitch of one cell.
    {
        MarquageParams small;
        GrilleRoutage g = EmptyGrid();
        // Spacing 20 puts the rows four cells apart, at 20 and 16, with four pins per row on
        // adjacent columns.
        MarqueDIL(g, IcPart{100, 100, 8, 0, 39, 20, 0, 0, -1}, small, FaceMarquee::Cuivre);
        EXPECT_EQ(CellsWith(g, 1), (CellSet{{20, 20}, {21, 20}, {22, 20}, {23, 20},
                                             {20, 16}, {21, 16}, {22, 16}, {23, 16}}));
    }
    // Through-hole DIL with YPastDIL 3: large marks on the component side only.
    {
        MarquageParams small;
        GrilleRoutage g = EmptyGrid();
        MarqueDIL(g, IcPart{100, 100, 8, 0, 39, 30}, small, FaceMarquee::Composants);
        // Eight pins of three cells each give 24, and no pin is left as a single cell of 1.
        EXPECT_EQ(CellsWith(g, 30039).size(), 24u);
        EXPECT_TRUE(CellsWith(g, 1).empty());
    }
}

TEST(RoutingGrid, PlccSidesAtAPitchOfTwoCells)
{
    GrilleRoutage g = EmptyGrid();
    MarqueDIL(g, IcPart{100, 100, 44, 0, 39, 60}, {}, FaceMarquee::Cuivre);
    // n = 6, S = 12: A = (c + 12h, r + 2j) and A - 2u, B = (c + 2j, r + 12h) and B + 2q.
    CellSet expected;
    // Where two sides meet, as at (20, 20), the set absorbs the duplicate inserts.
    for (int h = 0; h <= 1; ++h)
        for (int j = 0; j < 6; ++j) {
            expected.insert({20 + 12 * h, 20 + 2 * j});
            expected.insert({18 + 12 * h, 20 + 2 * j});
            expected.insert({20 + 2 * j, 20 + 12 * h});
            expected.insert({20 + 2 * j, 18 + 12 * h});
        }
    EXPECT_EQ(CellsWith(g, 1), expected);
}

TEST(RoutingGrid, SubDBand)
{
    GrilleRoutage g = EmptyGrid();
    // With 9 and 4 as given, the band spans columns 20 to 29 and rows 20 to 23, 40 cells of 20001.
    MarqueSubD(g, {100, 100, 9, 0, 39, 4}, {});
    CellSet expected;
    for (int j = 0; j <= 9; ++j)
        for (int k = 0; k <= 3; ++k)
            expected.insert({20 + j, 20 + k});
    EXPECT_EQ(CellsWith(g, 20001), expected);
}

TEST(RoutingGrid, CopperAreas)
{
    GrilleRoutage g = EmptyGrid();
    // The corners fall in cells (10, 10) and (14, 13). Only the outline is written: two rows of 5
    // cells plus two inner rows with 2 side cells each, 14 cells.
    MarqueSurfRect(g, {50, 50, 70, 65, 0}, {});
    EXPECT_EQ(CellsWith(g, 1).size(), 5u + 5u + 2u + 2u);
    EXPECT_EQ(g.Code(12, 12), 0);  // inside stays free

    GrilleRoutage t = EmptyGrid();
    // Corners (10,10), (10,30), (30,30) in cells (2,2), (2,6), (6,6).
    MarqueSurfTri(t, {10, 10, 30, 30, 0}, {});
    // The far corner (6, 6) is marked. (6, 5) lies outside the triangle, off the diagonal from (2,
    // 2) to (6, 6). The column through x 10 is solid from row 2 to row 6.
    EXPECT_EQ(t.Code(6, 6), 1);
    EXPECT_EQ(t.Code(6, 5), 0);
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ(t.Code(2, r), 1);
    // Degenerate: both corners in one column fill that column.
    GrilleRoutage d = EmptyGrid();
    // x 10 and x 12 both fall in column 2.
    MarqueSurfTri(d, {10, 10, 12, 30, 0}, {});
    EXPECT_EQ(CellsWith(d, 1), (CellSet{{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}));
}

TEST(RoutingGrid, MarksOutsideTheTableAreClipped)
{
    GrilleRoutage g = EmptyGrid(4, 4);
    MarquePastRonde(g, {0, 0, 40, 0}, {});  // a disc of 8 cells around (0, 0)
    MarqueSubD(g, {20, 20, 25, 0, 39, 4}, {});
    // Both marks overrun the 4 by 4 grid, yet the ring cells they cover, (-1, -1) and (5, 5),
    // still receive their codes.
    EXPECT_EQ(g.Code(-1, -1), 20008);
    EXPECT_EQ(g.Code(5, 5), 20001);
}

TEST(RoutingGrid, ShapeOfACodeClearsAndRestoresAroundTheEnd)
{
    GrilleRoutage g = EmptyGrid();
    MarquePastCarree(g, {100, 100, 13, 0}, {});
    // EcritFormeCode writes its last argument over the shape the code stands for, centred on the
    // cell. 0 clears the 7 by 7 block of 10003, and writing 10003 back restores all 49 cells.
    EcritFormeCode(g, {20, 20}, 10003, 0);
    EXPECT_TRUE(CellsWith(g, 10003).empty());
    EcritFormeCode(g, {20, 20}, 10003, 10003);
    EXPECT_EQ(CellsWith(g, 10003).size(), 49u);

    GrilleRoutage h = EmptyGrid();
    // 30038 is a horizontal bar of three cells.
    EcritFormeCode(h, {20, 20}, 30038, 30038);
    EXPECT_EQ(CellsWith(h, 30038), (CellSet{{19, 20}, {20, 20}, {21, 20}}));
    // EstCodePastille accepts the single-cell code 1, 20003 and 30040, and refuses 0 and 4.
    EXPECT_TRUE(EstCodePastille(1));
    EXPECT_TRUE(EstCodePastille(20003));
    EXPECT_TRUE(EstCodePastille(30040));
    EXPECT_FALSE(EstCodePastille(0));
    EXPECT_FALSE(EstCodePastille(4));
}

}  // namespace
}  // namespace pelkor::routing
