// Fixtures of the pseudo-3D tests: a board view as the main window sets it
// up (a 400 x 300 picture at Zoom 1, board origin at pixel (200, 150)), and
// a recorder whose user scale shows board points -500..1500 one to a pixel,
// for counting and inspecting primitives.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/display_list.h"
#include "view/view_fixture.h"
#include "view3d/view3d.h"

namespace pelkor::test {

class View3DFixture : public ViewFixture {
protected:
    View3DFixture() : rec(2000, 2000)
    {
        rec.setScale(-500, -500, 2000, 2000);
        p.view.Zoom = 1;
    }

    // The filled boxes recorded in colour c.
    std::vector<DrawOp> boxes(VbColor c) const { return ops(DrawOp::Kind::FilledBox, c); }

    std::vector<DrawOp> ops(DrawOp::Kind kind) const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : rec.ops())
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }

    std::vector<DrawOp> ops(DrawOp::Kind kind, VbColor c) const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : rec.ops())
            if (op.kind == kind && op.color == c)
                out.push_back(op);
        return out;
    }

    // Pixels of `colour` in a board-point box of Image1.
    int count(double x1, double y1, double x2, double y2, VbColor colour) const
    {
        int n = 0;
        for (int py = image1.toPixelY(y1); py <= image1.toPixelY(y2); ++py)
            for (int px = image1.toPixelX(x1); px <= image1.toPixelX(x2); ++px)
                n += image1.pixel(px, py) == colour;
        return n;
    }

    RecordingSurface rec;
};

// A recorded box with the corners given, in either order.
inline bool SameBox(const DrawOp& op, double x1, double y1, double x2, double y2)
{
    auto same = [](double a1, double a2, double b1, double b2) {
        return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
    };
    return same(op.x1, op.x2, x1, x2) && same(op.y1, op.y2, y1, y2);
}

inline VbColor Grey(int g) { return rgb(g, g, g); }

}  // namespace pelkor::test
