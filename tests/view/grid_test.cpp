/*
 * Checks the grid helpers using the shared ViewFixture picture and parameters: the pixel step
 * between grid lines, the frame the grid is aligned to, and how TraceGrille draws only into the
 * picture's background layer.
 */
#include "view_fixture.h"

#include "view/grid.h"

namespace pelkor::test {
namespace {

TEST(PasGrillePixels, StepIsZoomTimesGridButAtLeastFive)
{
    const struct {
        double zoom;
        int step;
        int pixels;
    } cases[] = {{1, 1, 5}, {1, 5, 5}, {0.5, 10, 5}, {0.5, 1, 5}, {2, 10, 20}, {5, 1, 5},
                 {4, 5, 20}, {1, 10, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(PasGrillePixels(c.zoom, c.step), c.pixels) << c.zoom << " x " << c.step;
}

TEST_F(ViewFixture, GridFrameIsAlignedToBlocksOfFourSteps)
{
    p.view.OrigineVueX = 100;
    p.view.OrigineVueY = 100;
    p.view.PasGrille = 10;
    p.viewLinks.CadreEdition = {3, 3, 57, 57};
    // Four steps of 10 make 40-point blocks, and both expected edges, 80 and 200, are multiples of
    // 40.
    const RectanglePixels r = RectangleGrilleCadre(p);
    EXPECT_EQ(r.left, 80);
    EXPECT_EQ(r.right, 200);
    EXPECT_EQ(r.top, 80);
    EXPECT_EQ(r.bottom, 200);

    p.viewLinks.CadreEdition = {3, 3, 57, 400000};
    EXPECT_EQ(RectangleGrilleCadre(p).bottom, 32767);  // 16 bits: clamped
}

TEST_F(ViewFixture, GridGoesToTheBackgroundOnly)
{
    image1.setDrawMode(DrawModes::CopyPen);
    image1.filledBox(-10, -10, 10, 10, 0x00FF00);
    TraceGrille(image1, p);
    EXPECT_FALSE(image1.persistent());
    EXPECT_EQ(image1.drawStyle(), kDrawStyleSolid);
    EXPECT_EQ(image1.screenLayer(), image1.backgroundLayer());
    EXPECT_NE(at(0, 0), 0x00FF00);
    // Lines every Zoom x PasGrille pixels from the picture's edges.
    const VbColor background = image1.pixel(5, 5);
    EXPECT_NE(image1.pixel(10, 5), background);
    EXPECT_NE(image1.pixel(200, 5), background);  // under the board origin
    EXPECT_EQ(image1.pixel(205, 5), background);
    setZoom(2);
    TraceGrille(image1, p);
    EXPECT_NE(image1.pixel(20, 5), background);
    // At zoom 2 the spacing doubles, so pixel 20 lies on a line while pixel 10, a line at zoom 1,
    // now falls between two.
    EXPECT_EQ(image1.pixel(10, 5), background);
}

}  // namespace
}  // namespace pelkor::test
