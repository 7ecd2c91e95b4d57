// The printed IC, DIP-switch, SIL and round-LED pictures.
#include "print3d/part_pictures.h"
#include "print3d/screen_twin.h"
#include "view3d/view3d.h"

namespace pelkor {

void ImprimeImageDIL(PrintContext& pc, int Fa)
{
    PlacementImage placement = PlacementDeLImage(pc);
    ZoomDImpression zoom(pc.p);
    TraceImageDIL(pc.printer, pc.board, pc.p, Fa);
}

void ImprimeImageSIL(PrintContext& pc, int Fa)
{
    PlacementImage placement = PlacementDeLImage(pc);
    ZoomDImpression zoom(pc.p);
    TraceImageSIL(pc.printer, pc.board, pc.p, Fa);
}

// The overlay prints the component side, as the screen overlay draws it.
void ImprimeImageInterDIP(PrintContext& pc)
{
    PlacementImage placement = PlacementDeLImage(pc);
    ZoomDImpression zoom(pc.p);
    TraceImageInterDip(pc.printer, pc.board, pc.p, 1);
}

void ImprimeImageLED(PrintContext&, int32_t, int32_t, int16_t, int16_t, double, double, double) {}

}  // namespace pelkor
