// What the printed pictures that still repeat the screen pictures need: the
// screen pictures size their steps, pens and fonts by the view's zoom; on
// the page that is the print scale, for the length of one picture.
#pragma once

#include <cmath>
#include <cstdint>

#include "print3d/placement.h"
#include "printing/print_context.h"
#include "program/program.h"

namespace pelkor {

// The placement of the pictures that take none: the one the print job put
// into the print state.
inline PlacementImage PlacementDeLImage(PrintContext& pc)
{
    const PrintState& s = pc.p.print;
    return PlacementImage(pc.printer, s.EchelleImage, s.OrigineXImage, s.OrigineYImage);
}

class ZoomDImpression {
public:
    explicit ZoomDImpression(Program& p) : zoom_(p.view.Zoom), saved_(zoom_)
    {
        zoom_ = p.print.EchelleImpression;
    }
    ~ZoomDImpression() { zoom_ = saved_; }
    ZoomDImpression(const ZoomDImpression&) = delete;
    ZoomDImpression& operator=(const ZoomDImpression&) = delete;

private:
    double& zoom_;
    double saved_;
};

// Rectangle corners come from the 32-bit table: back to its integers.
inline int32_t Entier(double v) { return int32_t(std::lround(v)); }

}  // namespace pelkor
