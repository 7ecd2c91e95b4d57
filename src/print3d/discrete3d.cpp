// The printed discrete parts: the dispatcher over the table, the transistor
// cases, the screw head and the trimmers.
#include "print3d/part_pictures.h"
#include "print3d/screen_twin.h"
#include "view3d/view3d.h"

namespace pelkor {

void ImprimeImageTrans(PrintContext& pc, double F, double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    ZoomDImpression zoom(pc.p);
    TraceImageTrans(pc.printer, pc.board, pc.p);
}

void ImprimeImageTO18(PrintContext&, int32_t, int32_t, int16_t, double, double, double) {}
void ImprimeImageTO5(PrintContext&, int32_t, int32_t, int16_t, double, double, double) {}
void ImprimeImageTO92(PrintContext&, int32_t, int32_t, int16_t, double, double, double) {}
void ImprimeImageTO220V(PrintContext&, int16_t, int32_t, int32_t, int16_t, double, double, double) {}
void ImprimeImageTO220H(PrintContext&, int32_t, int32_t, int16_t, double, double, double) {}
void ImprimeImageTO3(PrintContext&, int32_t, int32_t, int16_t, double, double, double) {}

void ImprimeImageDisque(PrintContext& pc, double x, double y, double r, double F, double OX,
                        double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    ZoomDImpression zoom(pc.p);
    TraceImageDisque(pc.printer, pc.p, x, y, r);
}


}  // namespace pelkor
