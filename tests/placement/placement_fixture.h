// A board, a program as the start-up leaves it and a board picture of its
// own, driven through the picture's handlers like the main window drives
// them.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "document/board.h"
#include "placement/pointer_input.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/screen_mapping.h"

namespace pelkor::test {

class PlacementTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    PlacementTest() : image1(240, 240), image3(10, 10, kBlack), screen{image1, image3}
    {
        PrepareImage3(image3);
        SetStartupDefaults(p);
        ResetWorkingColours(p.colours);
        // Board point (0, 0) in the middle of the picture, one pixel per point.
        image1.setZoomScale(1, -120, -120);
        p.view.OrigineVueX = 120;
        p.view.OrigineVueY = 120;
        p.view.ImagePeinte = 1;
    }

    void Outil(int outil) { p.tools.Outil = int16_t(outil); }

    void Press(double x, double y, int button = BoutonsSouris::Gauche)
    {
        Image1MouseDown(b, p, screen, button, 0, x, y);
    }
    void Move(double x, double y, int buttons = BoutonsSouris::Gauche)
    {
        Image1MouseMove(b, p, screen, buttons, 0, x, y);
    }
    void Release(double x, double y, int button = BoutonsSouris::Gauche)
    {
        Image1MouseUp(b, p, screen, button, 0, x, y);
    }
    // Press, one move with the left button held, release at the end point.
    void Drag(double x1, double y1, double x2, double y2)
    {
        Press(x1, y1);
        Move(x2, y2);
        Release(x2, y2);
    }
    // A click where the pointer already is: move there, press, release.
    void Click(double x, double y)
    {
        Move(x, y, 0);
        Press(x, y);
        Release(x, y);
    }

    QImage Snapshot() const { return image1.presented().copy(); }

    Board b;
    Program p;
    Picture image1;
    Picture image3;
    BoardScreen screen;
};

}  // namespace pelkor::test
