/*
 * Drives the edit tool through hover, press, move and release to check how each element kind
 * follows a drag: the grid it snaps to, what the status bar shows during the drag, and what the
 * board tables hold after the release. A first press and release selects the element and shows its
 * handles. A second press on a handle or on the body starts the drag, and the handle found at the
 * hover decides whether the element moves, resizes, stretches or changes its pin count. Most tests
 * check both the live edit state and the stored record.
 */
#include "edit_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "editing/edit_tool.h"
#include "placement/pointer_input.h"
#include "platform/vb_numerics.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;

class DragTest : public EditTest {
protected:
    DragTest() { LieOutilEdition(p.placement.hooks); }
    // Selects the element under (x, y), then drags from (x, y) through the
    // given points and releases at the last one.
    void Drag(double x, double y, std::initializer_list<std::pair<double, double>> pas)
    {
        Hover(x, y);
        Press(x, y);
        Release(x, y);
        Hover(x, y);
        Press(x, y);
        // With no moves, the release falls back to the press point.
        double fx = x, fy = y;
        for (auto [mx, my] : pas) {
            Move(mx, my);
            fx = mx;
            fy = my;
        }
        Release(fx, fy);
    }
};

TEST_F(DragTest, MovingAPadSnapsToTheGridAndIsWrittenAtTheRelease)
{
    Pastille(0, 0, 4);
    // From the pad's centre: its handle corners are 4 points away, out of reach.
    Drag(0, 0, {{8, 3}, {21, 9}});
    // (21, 9) snaps to the grid point (20, 10), and the pad is written there only at the release.
    EXPECT_EQ(b.TabPastRondes[1].x, 20);
    EXPECT_EQ(b.TabPastRondes[1].y, 10);
    // The old place is erased to white, and the pad is drawn grey at its new place.
    EXPECT_EQ(At(0, 2), kWhite);  // nothing left at the old place
    EXPECT_EQ(At(22, 10), p.colours.CouleurGris);
    // Handles hidden during the drag are shown again after the release.
    EXPECT_EQ(p.edit.PoigneesCachees, 0);
}

TEST_F(DragTest, ResizingAPadCountsTheHorizontalDistanceOnly)
{
    Pastille(0, 0, 4);
    Hover(1, 1);
    Press(1, 1);
    Release(1, 1);
    Hover(4, 4);
    ASSERT_EQ(p.edit.PoigneeEdition, CodesPoignee::Coin2);
    Press(4, 4);
    // Only the horizontal distance from the centre counts and the fraction is dropped: 9.7 gives a
    // radius of 9 whatever the y of 40.
    Move(9.7, 40);
    EXPECT_FLOAT_EQ(p.edit.TailleEdition, 9);
    // 0.2 would give 0, but the size has a floor of 1; the status shows the diameter, twice the
    // radius, in the view's unit.
    Move(0.2, 3);
    EXPECT_FLOAT_EQ(p.edit.TailleEdition, 1);
    EXPECT_EQ(p.placement.Texte4, formatGeneral(2 * p.view.FacteurUnite).toStdString());
    Move(6.5, 0);
    Release(6.5, 0);
    EXPECT_EQ(b.TabPastRondes[1].radius, 6);
}

TEST_F(DragTest, TrackEndFollowsTheGridPointAndTheStatusShowsItsLengths)
{
    Piste(0, 0, 40, 0);
    Hover(20, 1);
    Press(20, 1);
    Release(20, 1);
    Hover(40, 0);
    Press(40, 0);
    Move(25, 0);  // halves go to the even grid step: 20
    Release(25, 0);
    EXPECT_EQ(b.TabPistes[1].x2, 20);
    // The status gives the track's x and y extents in points and in millimetres, 20 points reading
    // 5.08 mm.
    EXPECT_EQ(p.placement.StatusBar1[1], "20 (5.08mm) , 0 (0mm)");
}

TEST_F(DragTest, CircleMovesInWholeGridStepsFromTheLastPoint)
{
    AppendRecord(b.TabCercles, b.NbCercles, Circle{0, 0, 20, CircleSilkscreen});
    Hover(1, 1);
    Press(1, 1);
    Release(1, 1);
    Hover(1, 1);
    Press(1, 1);
    Move(4, 1);  // less than half a step: no move
    EXPECT_EQ(b.TabCercles[1].x, 0);
    // The 10-point move from the press at x 1 is one whole step, so the circle lands on 10 and the
    // release keeps it there.
    Move(11, 1);
    EXPECT_EQ(b.TabCercles[1].x, 10);
    Release(11, 1);
    EXPECT_EQ(b.TabCercles[1].x, 10);
}

TEST_F(DragTest, ACopperRectangleDraggedPastItsCornerIsStoredSorted)
{
    AppendRecord(b.TabSurfRect, b.NbSurfRect, CopperRect{0, 0, 40, 20, 0});
    Hover(10, 5);
    Press(10, 5);
    Release(10, 5);
    Hover(0, 0);
    Press(0, 0);
    // Corner 1 is dragged from (0, 0) past corner 2 at (40, 20); the status shows width 20 and
    // height 10 of the frame between (40, 20) and (60, 30).
    Move(60, 30);
    EXPECT_EQ(p.placement.StatusBar1[1], "20 (5.08mm) , 10 (2.54mm)");
    Release(60, 30);
    const CopperRect& r = b.TabSurfRect[1];
    // Stored with the smaller coordinates first, so the record is not inverted.
    EXPECT_EQ((std::array<int32_t, 4>{r.x1, r.y1, r.x2, r.y2}), (std::array<int32_t, 4>{40, 20, 60, 30}));
}

TEST_F(DragTest, APolygonVertexDragChangesOnlyThatVertex)
{
    Polygon poly;
    poly.points[1] = {0, 0};
    poly.points[2] = {40, 0};
    poly.points[3] = {40, 40};
    // Vertices start at slot 1, so a count of 4 holds three vertices.
    poly.count = 4;
    AppendRecord(b.TabPolygones, b.NbPolygones, poly);
    Hover(20, 10);
    Press(20, 10);
    Release(20, 10);
    Hover(40, 40);
    Press(40, 40);
    Move(60, 50);
    // The polygon's live bounds widen to take in the vertex being dragged.
    EXPECT_DOUBLE_EQ(p.edit.XMaxPoly, 60);
    Release(60, 50);
    const Polygon& r = b.TabPolygones[1];
    EXPECT_EQ(r.points[3].x, 60);
    EXPECT_EQ(r.points[3].y, 50);
    EXPECT_EQ(r.points[2].x, 40);
    EXPECT_EQ(r.count, 4);
}

TEST_F(DragTest, RectangleEdgesMoveOnlyTheirCoordinate)
{
    AppendRecord(b.TabRect, b.NbRect, Rectangle{0, 0, 40, 20, OrientRight, RectSilkscreen});
    Hover(10, 5);
    Press(10, 5);
    Release(10, 5);
    Hover(40, 10);
    // (40, 10) is the middle of the right edge; this handle moves x2 only, so the pointer's y of
    // 14 is ignored.
    ASSERT_EQ(p.edit.PoigneeEdition, CodesPoignee::MilieuX2);
    Press(40, 10);
    Move(60, 14);
    EXPECT_EQ(p.placement.StatusBar1[1], "60 (15.24mm) , 20 (5.08mm)");
    Release(60, 14);
    const Rectangle& r = b.TabRect[1];
    EXPECT_EQ((std::array<int32_t, 4>{r.x1, r.y1, r.x2, r.y2}), (std::array<int32_t, 4>{0, 0, 60, 20}));
}

TEST_F(DragTest, TextsFollowThePointerExactlyAndTheSizeHandleHasAFloor)
{
    BoardText t;
    t.x = -50;
    t.y = -50;
    t.size = 8;
    t.text = "VCC";
    t.font = "Arial";
    AppendRecord(b.TabTextes, b.NbTextes, t);
    Hover(-45, -46);
    Press(-45, -46);
    Release(-45, -46);
    ASSERT_EQ(p.viewLinks.TypeEdition, CodesEdition::Texte);
    const RectangleReel cadre = p.viewLinks.CadreEdition;
    Hover(cadre.x2, cadre.y2);
    ASSERT_EQ(p.edit.PoigneeEdition, CodesPoignee::Coin2);
    Press(cadre.x2, cadre.y2);
    // Dragging corner 2 toward the text's origin shrinks it, and the size goes into the table
    // during the move, not only at the release.
    Move(-49, -49);
    EXPECT_FLOAT_EQ(b.TabTextes[1].size, 5.36f);  // written at once
    Release(-49, -49);
    EXPECT_FLOAT_EQ(b.TabTextes[1].size, 5.36f);
    // The release leaves the text caret shown.
    EXPECT_TRUE(image1.caret().visible);

    Hover(-46, -47);
    ASSERT_EQ(p.edit.PoigneeEdition, CodesPoignee::Deplacement);
    Press(-46, -47);
    // The move is not snapped: the offset (10.5, 3.25) is applied as it is and rounded only when
    // written back.
    Move(-35.5, -43.75);
    Release(-35.5, -43.75);
    EXPECT_EQ(b.TabTextes[1].x, -40);  // -39.5, halves to even at the write-back
    EXPECT_EQ(b.TabTextes[1].y, -47);  // -46.75
}

TEST_F(DragTest, PartsMoveWithTheirValueTextAndTheirPads)
{
    IcPart ic;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 30;
    // Label 1 is linked to the IC, so the text in slot 1 moves with it.
    ic.linkedLabel = 1;
    AppendRecord(b.TabDip, b.NbDip, ic);
    BoardText label;
    label.y = 10;
    label.text = "IC1";
    label.font = "Arial";
    label.size = 6;
    AppendRecord(b.TabTextes, b.NbTextes, label);
    // The drag from (10, -15) to (30, 5) shifts the IC and its label by (20, 20).
    Drag(10, -15, {{21, -4}, {30, 5}});
    EXPECT_EQ(b.TabDip[1].x, 20);
    EXPECT_EQ(b.TabDip[1].y, 20);
    EXPECT_EQ(b.TabTextes[1].x, 20);
    EXPECT_EQ(b.TabTextes[1].y, 30);
    EXPECT_EQ(p.placement.StatusBar1[1], "Nombre de broches= 8");

    Hover(100, 100);
    Press(100, 100);  // leaves the IC
    Release(100, 100);
    Resistance(-100, -100, OrientRight);
    Pastille(-100, -100, 3);
    Pastille(-55, -100, 3);
    // A (10, 20) shift: the resistor and both pads on its pins, at x -100 and -55, move by it.
    Drag(-80, -99, {{-70, -79}});
    EXPECT_EQ(b.TabComp[1].x, -90);
    EXPECT_EQ(b.TabComp[1].y, -80);
    EXPECT_EQ(b.TabPastRondes[1].x, -90);
    EXPECT_EQ(b.TabPastRondes[2].x, -45);
    EXPECT_EQ(b.TabPastRondes[2].y, -80);
}

TEST_F(DragTest, PinCountsFollowTheHandle)
{
    IcPart ic;
    ic.pins = 8;
    ic.orientation = OrientRight;
    ic.rowSpacing = 30;
    AppendRecord(b.TabDip, b.NbDip, ic);
    SubDConnector subd;
    subd.x = -100;
    subd.y = 60;
    subd.pins = 9;
    subd.orientation = OrientRight;
    subd.padRadius = 4;
    AppendRecord(b.TabSubD, b.NbSubD, subd);

    Hover(10, -15);
    Press(10, -15);
    Release(10, -15);
    const RectangleReel f = p.viewLinks.CadreEdition;
    Hover(f.x2, f.y2);
    ASSERT_EQ(p.edit.PoigneeEdition, CodesPoignee::Coin2);
    Press(f.x2, f.y2);
    // The grid is changed after the press, so the move snaps to 5 points.
    p.view.PasGrille = 5;
    Move(75, 3);  // on the 5-point grid: seven and a half pitches from pin 1
    EXPECT_EQ(p.placement.StatusBar1[1], "Nombre de broches= 14");
    Release(75, 3);
    EXPECT_EQ(b.TabDip[1].pins, 14);

    Hover(110, 110);
    Press(110, 110);
    Release(110, 110);
    Hover(-90, 65);
    Press(-90, 65);
    Release(-90, 65);
    ASSERT_EQ(p.viewLinks.TypeEdition, CodesEdition::SubD);
    const RectangleReel g = p.viewLinks.CadreEdition;
    Hover(g.x2, g.y2);
    Press(g.x2, g.y2);
    p.view.PasGrille = 1;
    Move(-34, 70);  // dx 66: 2 x Int(66 / 11) = 12 gives 15 pins
    Release(-34, 70);
    EXPECT_EQ(b.TabSubD[1].pins, 15);
}

TEST_F(DragTest, APinCountDraggedToNothingKeepsTheCountFromBeforeTheDrag)
{
    // Grid 5, each part at (-100, -100) pointing right. A first drag of
    // corner 2 stores a count; a second one through a smaller count to a
    // count that is not positive stores nothing, and the edit goes on with
    // the stored count.
    struct Cas {
        const char* nom;
        std::function<void()> pose;
        PointEdition corps;                  // a press on its body
        std::vector<PointEdition> premier;   // first drag of corner 2
        int16_t stocke;
        std::vector<PointEdition> second;    // second drag of corner 2
        int16_t pendant;                     // the count while the second drag ends
    };
    auto ic = [&](int16_t pins, int16_t function) {
        // Each call returns a setup that places an IC of the given pin count and function at
        // (-100, -100), pointing right.
        return [=, this] {
            IcPart d;
            d.x = -100;
            d.y = -100;
            d.pins = pins;
            d.function = function;
            d.orientation = OrientRight;
            d.rowSpacing = 30;
            AppendRecord(b.TabDip, b.NbDip, d);
        };
    };
    const Cas cas[] = {
        {"DIL", ic(16, FunctionIc), {-90, -110}, {{-25, -95}}, 14, {{-88, -95}, {-95, -95}}, 0},
        {"SIL", ic(4, FunctionSil), {-90, -100}, {{-25, -100}}, 7, {{-88, -100}, {-95, -100}}, 0},
        // Corner 2 of a PLCC counts its distance across the first row.
        {"PLCC", ic(44, FunctionIc), {-90, -90}, {{-40, -30}}, 52, {{-40, -40}, {-40, -95}}, -4},
        {"D-sub",
         [&] {
             SubDConnector s;
             s.x = -100;
             s.y = -100;
             s.pins = 9;
             s.orientation = OrientRight;
             s.padRadius = 4;
             AppendRecord(b.TabSubD, b.NbSubD, s);
         },
         {-90, -90}, {{10, -70}}, 25, {{-70, -70}, {-95, -70}}, 9},
    };
    // Grabs corner 2 of the live frame, moves along the path and releases at its last point.
    auto coin2 = [&](const std::vector<PointEdition>& chemin) {
        const RectangleReel f = p.viewLinks.CadreEdition;
        Hover(f.x2, f.y2);
        ASSERT_EQ(p.edit.PoigneeEdition, CodesPoignee::Coin2);
        Press(f.x2, f.y2);
        for (const PointEdition& pt : chemin)
            Move(pt.x, pt.y);
        Release(chemin.back().x, chemin.back().y);
    };
    // Reads the stored count from the IC table when it holds a part, else from the D-sub table.
    auto stockees = [&] { return b.NbDip > 1 ? b.TabDip[1].pins : b.TabSubD[1].pins; };
    for (const Cas& c : cas) {
        b = Board();
        p.view.PasGrille = 5;
        // A click on bare board ends the previous case's edit before the next board is laid out.
        Hover(110, 110);
        Press(110, 110);  // nothing there: no edit
        Release(110, 110);
        c.pose();
        Hover(c.corps.x, c.corps.y);
        Press(c.corps.x, c.corps.y);
        Release(c.corps.x, c.corps.y);
        // The press on the body must leave a live edit, or the corner drags would do nothing.
        ASSERT_GT(p.viewLinks.IndexEdition, 0) << c.nom;
        coin2(c.premier);
        EXPECT_EQ(stockees(), c.stocke) << c.nom;
        coin2(c.second);
        // A positive count at the end of the second drag stays; otherwise the count from the first
        // drag stays, and the edit's count and the status agree with it.
        const int16_t apres = c.pendant > 0 ? c.pendant : c.stocke;
        EXPECT_EQ(stockees(), apres) << c.nom;
        EXPECT_EQ(p.edit.NbBrochesCadre, apres) << c.nom;
        EXPECT_EQ(p.placement.StatusBar1[1], "Nombre de broches= " + std::to_string(apres)) << c.nom;
    }
}

TEST_F(DragTest, StretchingATwoLeadPartMovesAPinOrSetsTheWidth)
{
    struct Cas {
        // Handle and pointer, then the expected stored x, body length, body width, and the x of
        // pads 1 and 2.
        double hx, hy, px, py;
        int32_t x;
        int16_t L, W;
        int32_t pad1x, pad2x;
    } cas[] = {
        {150, 100, 200, 100, 100, 90, 5, 100, 200},  // handle 8: pin 2
        {100, 92, 120, 90, 120, 20, 10, 120, 150},   // handle 1: pin 1 and width
    };
    for (const Cas& c : cas) {
        b = Board();
        Hover(110, 110);
        Press(110, 110);  // nothing there: no edit
        Release(110, 110);
        // A board is rebuilt in each case, so the second case starts from the same resistor and
        // pads.
        Resistance(100, 100, OrientRight, 40, 10);
        Pastille(100, 100, 3);
        Pastille(150, 100, 3);
        Hover(110, 101);
        Press(110, 101);
        Release(110, 101);
        ASSERT_EQ(p.viewLinks.TypeEdition, CodesEdition::Composant);
        Hover(c.hx, c.hy);
        Press(c.hx, c.hy);
        Move(c.px, c.py);
        Release(c.px, c.py);
        const TwoLeadPart& r = b.TabComp[1];
        EXPECT_EQ(r.x, c.x) << c.hx;
        EXPECT_EQ(r.bodyLength, c.L) << c.hx;
        EXPECT_EQ(r.bodyWidth, c.W) << c.hx;
        EXPECT_EQ(b.TabPastRondes[1].x, c.pad1x) << c.hx;
        EXPECT_EQ(b.TabPastRondes[2].x, c.pad2x) << c.hx;
    }
}

TEST_F(DragTest, ACapacitorsFrameEndStaysUnderThePointer)
{
    RadialPart c;
    c.x = 0;
    c.y = 0;
    c.leadSpacing = 20;
    c.orientation = OrientRight;
    c.bodyDiameter = 4;
    c.variant = CompRCeramic;
    AppendRecord(b.TabCompR, b.NbCompR, c);
    Pastille(0, 0, 3);
    Pastille(20, 0, 3);
    Hover(10, 1);
    Press(10, 1);
    Release(10, 1);
    ASSERT_EQ(p.viewLinks.TypeEdition, CodesEdition::CompR);
    Hover(24, 0);  // handle 8: the frame end 4 beyond pin 2
    ASSERT_EQ(p.edit.PoigneeEdition, CodesPoignee::MilieuX2);
    Press(24, 0);
    // The frame end follows the pointer to 50, so pin 2 and its pad land 4 before it, at 46.
    Move(50, 0);
    Release(50, 0);
    EXPECT_EQ(b.TabCompR[1].leadSpacing, 46);
    EXPECT_EQ(b.TabPastRondes[2].x, 46);
}

}  // namespace
}  // namespace pelkor::test
