/*
 * Draws connections onto a small Picture and checks pixels: one connection with its end boxes,
 * then the nets found by CalculEquipotentielles, each in its own colour, and one net redrawn in
 * the group colour. A QApplication must exist before the Picture is made, so every test calls
 * EnsureApplication first.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include "board_builder.h"
#include "platform/picture.h"
#include "routing/connection_drawing.h"

namespace pelkor::routing {
namespace {

using namespace test;

// Makes the QApplication once per process and never deletes it; argc and argv are static because
// Qt keeps referring to them for the application's whole life.
void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_routing";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

struct PictureFixture {
    Picture image1{120, 120};
    // With this scale the tests read board coordinates straight as pixels: the middle of
    // (10,20)-(30,40) is checked at (20,30).
    PictureFixture() { image1.setZoomScale(1, 0, 0); }
};

TEST(TraceLiaison, PurpleLineAndYellowEndBoxes)
{
    EnsureApplication();
    PictureFixture f;
    Board b;
    AddConnection(b, 10, 20, 30, 40, 1, 1);
    TraceLiaison(f.image1, b, 1);
    EXPECT_EQ(f.image1.pixel(20, 30), kCouleurLiaison);
    // The end box covers one pixel on each side of an end, so (31,41) is inside it while (33,43),
    // beyond the far end (30,40), stays white.
    for (int x = 9; x <= 11; ++x)
        for (int y = 19; y <= 21; ++y)
            EXPECT_EQ(f.image1.pixel(x, y), kCouleurBoutLiaison);
    EXPECT_EQ(f.image1.pixel(31, 41), kCouleurBoutLiaison);
    EXPECT_EQ(f.image1.pixel(33, 43), kWhite);
}

TEST(CalculEquipotentielles, NetColoursThenHighlight)
{
    EnsureApplication();
    PictureFixture f;
    Board b;
    AddConnection(b, 10, 10, 50, 10);
    AddConnection(b, 10, 60, 50, 60);
    AddConnection(b, 50, 60, 90, 100);
    // This draw mode must be replaced, since drawing the nets switches to CopyPen at width 3.
    f.image1.setDrawMode(DrawModes::NotXorPen);
    const std::vector<Equipotentielle> nets = CalculEquipotentielles(f.image1, b);
    ASSERT_EQ(nets.size(), 2u);
    EXPECT_EQ(f.image1.drawMode(), DrawModes::CopyPen);
    EXPECT_EQ(f.image1.drawWidth(), 3);
    EXPECT_EQ(f.image1.pixel(30, 10), 0x2710);
    EXPECT_EQ(f.image1.pixel(30, 11), 0x2710);  // three pixels wide
    EXPECT_EQ(f.image1.pixel(30, 60), 0x4E20);
    // Row 3 shares (50,60) with row 2, so both rows are in the second net and turn the group
    // colour, while row 1 keeps its net colour.
    TraceLiaisonsGroupe(f.image1, b, b.TabLiaisons[3].net);
    EXPECT_EQ(f.image1.pixel(30, 60), kCouleurGroupe);
    EXPECT_EQ(f.image1.pixel(70, 80), kCouleurGroupe);
    EXPECT_EQ(f.image1.pixel(30, 10), 0x2710);
}

}  // namespace
}  // namespace pelkor::routing
