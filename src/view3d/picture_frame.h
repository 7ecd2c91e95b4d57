// A pseudo-3D picture's offsets turned with its part about the anchor.
// Most pictures give their offsets facing right (39); some are drawn facing
// left (37), which is the same turn with the offsets negated.
#pragma once

#include "footprints/orientation.h"
#include "platform/drawing_surface.h"

namespace pelkor {

class CadreImage {
public:
    static CadreImage FaceADroite(int R, double x, double y) { return {R, x, y, 1}; }
    static CadreImage FaceAGauche(int R, double x, double y) { return {R, x, y, -1}; }

    int R() const { return R_; }
    double x() const { return frame_.anchor().x; }
    double y() const { return frame_.anchor().y; }

    void point(double dx, double dy, double& px, double& py) const
    {
        const BoardXY b = frame_(sens_ * dx, sens_ * dy);
        px = b.x;
        py = b.y;
    }

    void boite(DrawingSurface& im, double dx1, double dy1, double dx2, double dy2, VbColor c) const
    {
        double x1, y1, x2, y2;
        point(dx1, dy1, x1, y1);
        point(dx2, dy2, x2, y2);
        im.filledBox(x1, y1, x2, y2, c);
    }

    void cercle(DrawingSurface& im, double dx, double dy, double r, VbColor c) const
    {
        double cx, cy;
        point(dx, dy, cx, cy);
        im.circle(cx, cy, r, c);
    }

private:
    CadreImage(int R, double x, double y, double sens) : R_(R), frame_(R, x, y), sens_(sens) {}

    int R_;
    OrientedFrame frame_;
    double sens_;
};

}  // namespace pelkor
