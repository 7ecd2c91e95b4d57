/*
 * Tests the handles drawn over the element being edited: showing and erasing them, and catching
 * them with the pointer. Edite sets the kind and frame that the handle functions read from
 * p.viewLinks. Teste runs TestPetitsCarres at a board point and returns the caught handle code
 * with the cursor it chose. Each Teste call also checks that the image took that cursor. A code of
 * 0 with cursor 0 means nothing was caught.
 */
#include "edit_fixture.h"

#include "editing/handles.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;
namespace M = MousePointers;

class HandleTest : public EditTest {
protected:
    // Every later handle call reads the edited element from these two fields, so each case sets
    // both before testing.
    void Edite(int16_t kind, RectangleReel cadre)
    {
        p.viewLinks.TypeEdition = kind;
        p.viewLinks.CadreEdition = cadre;
    }
    // Returns {PoigneeEdition, CurseurEdition}, and fails the test if the image's pointer differs
    // from the cursor the hit test chose.
    std::pair<int, int> Teste(double x, double y)
    {
        TestPetitsCarres(b, p, image1, x, y);
        EXPECT_EQ(image1.mousePointer(), p.edit.CurseurEdition);
        return {p.edit.PoigneeEdition, p.edit.CurseurEdition};
    }
};

using Code = std::pair<int, int>;

TEST_F(HandleTest, HandlesShowAtEveryZoomAndAreCaughtWithinThreePixels)
{
    // In board units a pixel is 1 / zoom, so at zoom 2 the three-pixel reach is 1.5 points and at
    // zoom 0.5 it is 6.
    for (double zoom : {1.0, 2.0, 0.5}) {
        image1.setZoomScale(zoom, -60, -60);
        p.view.Zoom = zoom;
        // A hidden flag of 1 is what lets AffichePetitsCarres draw; drawing clears it to 0.
        p.edit.PoigneesCachees = 1;
        Edite(K::Piste, {0, 0, 40, 0});
        // Taken before drawing, so the picture after erasing can be compared with it.
        const QImage avant = Snapshot();
        AffichePetitsCarres(image1, p);
        EXPECT_EQ(p.edit.PoigneesCachees, 0);
        // Filled in the mask colour around the point, black outline 3 pixels out.
        const double pixel = 1 / zoom;
        EXPECT_EQ(At(40 + pixel, 0), p.colours.CouleurVernis) << zoom;
        EXPECT_NE(At(40 + 3 * pixel, 0), kWhite) << zoom;
        AffichePetitsCarres(image1, p);  // already shown: nothing drawn
        // Erasing with mode 0 brings back the picture from before the handles, even after a
        // second, empty draw.
        EffacePetitsCarres(b, p, screen, 0);
        EXPECT_EQ(Snapshot(), avant) << zoom;
        // Down already: nothing, even with mode 1.
        EffacePetitsCarres(b, p, screen, 1);
        EXPECT_EQ(Snapshot(), avant) << zoom;

        // Three pixels off on both axes still catches the second end, so the reach is a box per
        // axis, not a distance; 3.2 pixels along x misses.
        EXPECT_EQ(Teste(40 + 3 * pixel, 3 * pixel).first, CodesPoignee::Coin2) << zoom;
        EXPECT_NE(Teste(40 + 3.2 * pixel, 0).first, CodesPoignee::Coin2) << zoom;
    }
}

TEST_F(HandleTest, SegmentMoveZoneAndHandles)
{
    // With a grid step of 10, the press point (50, 54.9) snaps to (50, 50) for the drag origin.
    p.view.PasGrille = 10;
    Edite(K::Piste, {10, 50, 90, 50});
    EXPECT_EQ(Teste(50, 54.9), (Code{CodesPoignee::Deplacement, M::SizeAll}));
    EXPECT_DOUBLE_EQ(p.edit.OrigineGlisse.x, 50);
    EXPECT_DOUBLE_EQ(p.edit.OrigineGlisse.y, 50);  // the grid point nearest the pointer
    // The move zone stops strictly under 5 points from the segment: 54.9 is caught and 55 is not.
    // Past the first end, x = 5.1 is 4.9 away and caught, while x = 5 is 5 away and missed.
    EXPECT_EQ(Teste(50, 55), (Code{0, 0}));
    EXPECT_EQ(Teste(5.1, 50).first, CodesPoignee::Deplacement);
    EXPECT_EQ(Teste(5, 50).first, 0);
    // (12, 48) is 2 points from the first end (10, 50) on each axis, so it catches corner 1 with
    // the cross pointer.
    EXPECT_EQ(Teste(12, 48), (Code{CodesPoignee::Coin1, M::Cross}));
    // So short that both ends are within reach: the second end wins.
    Edite(K::Ligne, {0, 0, 2, 0});
    EXPECT_EQ(Teste(1, 0).first, CodesPoignee::Coin2);
    // Pads take the diagonal pointer.
    Edite(K::PastilleRonde, {-3, -3, 3, 3});
    EXPECT_EQ(Teste(3, 3), (Code{CodesPoignee::Coin2, M::SizeNWSE}));
}

TEST_F(HandleTest, BoxHandlesEdgeMiddlesWinOverCorners)
{
    // Codes 1 to 4 are corners, 5 to 8 edge middles and 9 the move zone inside. For an edge
    // middle, PointPoignee holds a frame corner on that edge, not the middle: the bottom middle
    // (20, 20) gives (0, 20).
    Edite(K::SurfaceRect, {0, 0, 40, 20});
    const struct {
        double x, y;
        Code code;
        double px, py;
    } cas[] = {
        {0, 0, {1, M::SizeNWSE}, 0, 0},  {40, 20, {2, M::SizeNWSE}, 40, 20},
        {40, 0, {3, M::SizeNESW}, 40, 0}, {0, 20, {4, M::SizeNESW}, 0, 20},
        {20, 0, {5, M::SizeNS}, 0, 0},   {20, 20, {6, M::SizeNS}, 0, 20},
        {0, 10, {7, M::SizeWE}, 0, 0},   {40, 10, {8, M::SizeWE}, 40, 0},
        {10, 5, {9, M::SizeAll}, 0, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Teste(c.x, c.y), c.code) << c.x << "," << c.y;
        // A move sets no grab point to check.
        if (c.code.first != 9) {
            EXPECT_DOUBLE_EQ(p.edit.PointPoignee.x, c.px);
            EXPECT_DOUBLE_EQ(p.edit.PointPoignee.y, c.py);
        }
    }
    // Narrower than the handles: the edge middle, tested last, wins.
    Edite(K::SurfaceRect, {0, 0, 2, 20});
    // At (1, 0) both top corners and the top middle are within reach; the middle, code 5, is the
    // one returned.
    EXPECT_EQ(Teste(1, 0).first, 5);
}

TEST_F(HandleTest, PartCornersFollowTheOrientationAndTheTriangleHasTwoGrips)
{
    // Corner 3 keeps its code, but its pointer follows the orientation: west-east when pointing
    // right, north-south when pointing down.
    Edite(K::CircuitIntegre, {-6, -33, 81, 3});
    p.edit.OrientationEdit = OrientRight;
    EXPECT_EQ(Teste(81, -33), (Code{3, M::SizeWE}));
    p.edit.OrientationEdit = OrientDown;
    EXPECT_EQ(Teste(81, -33), (Code{3, M::SizeNS}));
    // The triangle's frame runs from (40, 20) to (0, 0). Only (x2, y2) is a grip here, giving code
    // 2; the corner (40, 0) is not caught.
    Edite(K::SurfaceTri, {40, 20, 0, 0});
    EXPECT_EQ(Teste(40, 0).first, 0);  // drawn, not grabbed
    EXPECT_EQ(Teste(20, 10).first, CodesPoignee::Deplacement);
    EXPECT_EQ(Teste(0, 0), (Code{2, M::Cross}));
}

// A text's drag origin keeps the raw press point, 13.3, rather than a grid point.
TEST_F(HandleTest, TextAndPolygonMovesStartFromTheRawPoint)
{
    Edite(K::Texte, {0, 0, 30, 9});
    p.tools.AngleTexte = 90;
    EXPECT_EQ(Teste(13.3, 4.4).first, CodesPoignee::Deplacement);
    EXPECT_DOUBLE_EQ(p.edit.OrigineGlisse.x, 13.3);
    EXPECT_EQ(Teste(30, 9), (Code{2, M::SizeNESW}));

    // Vertices fill slots 1 to 3 of PolyX/PolyY. Vertex 1 (0, 0) and vertex 3 (1, 1) are both
    // within reach of (0.5, 0.5); the test expects vertex 3, with the vertex code 1 and the cross
    // pointer.
    p.viewLinks.TypeEdition = K::Polygone;
    p.tools.NbPoints = 4;
    p.placement.PolyX = {0, 0, 40, 1};
    p.placement.PolyY = {0, 0, 0, 1};
    p.edit.XMinPoly = 0;
    p.edit.XMaxPoly = 40;
    p.edit.YMinPoly = 0;
    p.edit.YMaxPoly = 20;
    EXPECT_EQ(Teste(0.5, 0.5), (Code{1, M::Cross}));
    EXPECT_EQ(p.edit.SommetPoignee, 3);
}

TEST_F(HandleTest, PolygonHandlesSetTheFrameToThePressAndPointer)
{
    p.viewLinks.TypeEdition = K::Polygone;
    p.tools.NbPoints = 3;
    p.placement.PolyX = {0, 0, 40};
    p.placement.PolyY = {0, 0, 20};
    p.placement.XClic = 5;
    p.placement.YClic = 6;
    p.placement.XSouris = 7;
    p.placement.YSouris = 8;
    // For a polygon, drawing the handles rebuilds the frame from the press point and the pointer:
    // x1 comes from XClic and y2 from YSouris. A handle is still drawn on the vertex (40, 20).
    AffichePetitsCarres(image1, p);
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.x1, 5);
    EXPECT_DOUBLE_EQ(p.viewLinks.CadreEdition.y2, 8);
    EXPECT_EQ(At(40, 20), p.colours.CouleurVernis);
}

}  // namespace
}  // namespace pelkor::test
