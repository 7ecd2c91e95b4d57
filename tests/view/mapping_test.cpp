/*
 * Checks the mapping between board points and picture pixels. It covers how Image1_Resize sets the
 * picture's scale and the view origin, how PixelX and PixelY round and clamp, and how Image1_Paint
 * clears the drawn layer while keeping the background.
 */
#include "view_fixture.h"

#include "platform/tarvex32.h"

namespace pelkor::test {
namespace {

struct ResizeCase {
    int width;
    double zoom;
    double scaleWidth;
    double scaleLeft;
};

TEST(Image1Resize, WorkedExamplesPutTheOriginOnATenNearTheMiddle)
{
    // Scale width is the pixel width divided by the zoom. Scale left is minus half of that,
    // rounded to tens with halves to even. For example, 757 / 2 = 378.5 gives 37.85 tens, which
    // rounds to -380; 270 / 2 = 135 gives 13.5 tens, which rounds to 14.
    const ResizeCase cases[] = {
        {1000, 2, 500, -250},
        {757, 1, 757, -380},
        {250, 1, 250, -120},  // 12.5 -> 12
        {270, 1, 270, -140},  // 13.5 -> 14
        {1000, 0.5, 2000, -1000},
    };
    for (const ResizeCase& c : cases) {
        Picture image1(c.width, 200);
        ViewState view;
        view.Zoom = c.zoom;
        Image1_Resize(image1, view, kFormWidthTwips, kFormHeightTwips);
        EXPECT_FLOAT_EQ(image1.scaleWidth(), c.scaleWidth) << c.width << " @ " << c.zoom;
        EXPECT_EQ(image1.scaleLeft(), c.scaleLeft) << c.width << " @ " << c.zoom;
        // In each case the view origin is the negation of scale left.
        EXPECT_EQ(view.OrigineVueX, -c.scaleLeft);
    }
}

TEST(Image1Resize, ASmallMainWindowKeepsTheOldMapping)
{
    Picture image1(757, 200);
    // With this flag set, later resizes must keep the origin and the device position of board
    // points, while the extent follows the new pixel size.
    image1.keepMappingOnResize(true);
    ViewState view;
    view.Zoom = 2;
    Image1_Resize(image1, view, kFormWidthTwips, kFormHeightTwips);
    const ScaleMap before = image1.scaleMap();
    for (auto [pw, ph] : {std::pair{1000, 400}, {500, 100}}) {
        image1.resize(pw, ph);
        for (auto [w, h] : {std::pair{8000.0, 9000.0}, {12000.0, 4000.0}})
            Image1_Resize(image1, view, w, h);
        EXPECT_EQ(image1.scaleLeft(), -190);
        EXPECT_EQ(view.OrigineVueX, 190);
        EXPECT_EQ(image1.scaleMap().toDeviceX(100), before.toDeviceX(100)) << pw;
        EXPECT_EQ(image1.scaleMap().toDeviceY(-30), before.toDeviceY(-30)) << ph;
        EXPECT_FLOAT_EQ(image1.scaleWidth(), pw / 2.0) << "the extent follows the picture";
    }
    Image1_Resize(image1, view, 8001, 4001);
    EXPECT_EQ(image1.scaleLeft(), -120);  // 500 pixels at zoom 2: 250 / 20 = 12.5 -> 12
}

TEST(PixelMapping, HalvesGoToTheEvenPixel)
{
    ViewState view;
    view.Zoom = 0.5;
    view.OrigineVueX = 0;
    // Halves round to the even neighbour, so 12.5 goes down while 13.5 on the next line goes up.
    EXPECT_EQ(PixelX(view, 25), 12);  // 12.5
    EXPECT_EQ(PixelX(view, 27), 14);  // 13.5
    view.OrigineVueY = 380;
    view.Zoom = 1;
    EXPECT_EQ(PixelY(view, -380), 0);
    EXPECT_EQ(PixelX(view, 3e12), 1 << 30);  // clamped, not wrapped
}

TEST_F(ViewFixture, PaintShowsTheGridAloneUntilTheNextRedraw)
{
    image1.setPersistent(true);
    image1.pset(-100, -100, 0x123456);  // stands for the grid
    image1.setPersistent(false);
    image1.filledBox(0, 0, 10, 10, 0x0000FF);
    // ImagePeinte is set beforehand so the test can see Image1_Paint reset it to 0.
    p.view.ImagePeinte = 1;

    Image1_Paint(image1, p.view);
    EXPECT_EQ(p.view.ImagePeinte, 0);
    // After the paint the drawn box is gone and only the background pixel remains.
    EXPECT_EQ(at(5, 5), kWhite);
    EXPECT_EQ(at(-100, -100), 0x123456);

    image1.filledBox(0, 0, 10, 10, 0x0000FF);
    image1.cls();  // a clear never removes the background
    EXPECT_EQ(at(-100, -100), 0x123456);
}

}  // namespace
}  // namespace pelkor::test
