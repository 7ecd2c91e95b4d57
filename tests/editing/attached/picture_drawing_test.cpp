// The followers on the real board picture: in the not-XOR pen, moving,
// turning or banding leaves exactly the picture of the items at their new
// places, with nothing of the old ones.
#include <gtest/gtest.h>

#include <QImage>

#include "document/board.h"
#include "editing/attached/attached_drawing.h"
#include "editing/attached/movers.h"
#include "editing/attached/rubber_band.h"
#include "editing/attached/turns.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "program/program.h"

namespace pelkor::test {
namespace {

class PictureDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    PictureDrawingTest()
    {
        SetStartupDefaults(p);
        ResetWorkingColours(p.colours);
        p.view.Zoom = 1;
        row = AppendRecord(b.TabLiaisons, b.NbLiaisons, Connection{20, 20, 100, 100});
        track = AppendRecord(b.TabPistes, b.NbPistes, Track{30, 150, 150, 150, 4, 1});
        s.ListeLiaisonsComp.Append(row, 0);
        s.ListePistesComp.Append(track, 2);
    }

    // A white picture of board points 0..199 in the not-XOR pen.
    static void Prepare(Picture& image)
    {
        image.setZoomScale(1, 0, 0);
        image.setDrawMode(DrawModes::NotXorPen);
    }
    // The picture the board shows: its items drawn once on white.
    QImage Shown(const Board& board)
    {
        Picture fresh(200, 200);
        Prepare(fresh);
        PictureAttachedDrawing d(fresh, p);
        d.DrawConnection(board, row);
        d.DrawTrack(board, track);
        return fresh.presented().copy();
    }

    Program p;
    Board b;
    AttachedState s;
    int32_t row = 0, track = 0;
};

TEST_F(PictureDrawingTest, MovedAndTurnedItemsShowOnlyAtTheirNewPlaces)
{
    Picture image(200, 200);
    Prepare(image);
    PictureAttachedDrawing d(image, p);
    d.DrawConnection(b, row);
    d.DrawTrack(b, track);
    const QImage before = image.presented().copy();

    ASSERT_TRUE(DeplaceLiaisonsComp(d, b, s, {0, 0}));
    ASSERT_TRUE(DeplacePistesComp(d, b, s, {0, 0}));
    EXPECT_EQ(image.presented(), before);

    ASSERT_TRUE(DeplaceLiaisonsComp(d, b, s, {10, 5}));
    ASSERT_TRUE(DeplacePistesComp(d, b, s, {10, 5}));
    ASSERT_TRUE(TournePistesComp(d, b, s, {{100, 100}, 39, 40}));
    EXPECT_NE(image.presented(), before);
    EXPECT_EQ(image.presented(), Shown(b));
}

TEST_F(PictureDrawingTest, BandDrawnTwiceLeavesThePictureAsItWas)
{
    Picture image(200, 200);
    Prepare(image);
    PictureAttachedDrawing d(image, p);
    const QImage blank = image.presented().copy();
    ASSERT_TRUE(TraceElastiqueComp(d, b, s, {20, 20}, 10));
    EXPECT_NE(image.presented(), blank);
    EffaceElastique(d, s, {20, 20});
    EXPECT_EQ(image.presented(), blank);
}

}  // namespace
}  // namespace pelkor::test
