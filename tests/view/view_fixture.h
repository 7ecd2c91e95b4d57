// A board view as the main window sets it up: a program after its start-up
// defaults, a 400 x 300 board picture at Zoom 1 (board origin at pixel
// (200, 150)) and the hidden text picture.
#pragma once

#include <gtest/gtest.h>

#include "document/board.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/board_view.h"
#include "view/screen_mapping.h"

namespace pelkor::test {

inline constexpr double kFormWidthTwips = 12000;
inline constexpr double kFormHeightTwips = 9000;

class ViewFixture : public ::testing::Test {
protected:
    ViewFixture() : image1(400, 300), image3(1, 1, kBlack), screen{image1, image3}
    {
        SetStartupDefaults(p);
        ResetWorkingColours(p.colours);
        PrepareImage3(image3);
        Image1_Resize(image1, p.view, kFormWidthTwips, kFormHeightTwips);
    }

    void setZoom(double zoom)
    {
        p.view.Zoom = zoom;
        SetBoardScale(image1, p.view);
    }

    // The colour of the pixel under a board point.
    VbColor at(double x, double y) const { return image1.point(x, y); }

    Board board;
    Program p;
    Picture image1;
    Picture image3;
    BoardScreen screen;
};

template <class Record, class Table>
inline void Add(Table& table, int32_t& counter, const Record& r)
{
    AppendRecord(table, counter, r);
}

}  // namespace pelkor::test
