// The printed push buttons, SMD cases, D-sub connectors, bridge rectifiers
// and fuse holders.
#include "print3d/part_pictures.h"
#include "print3d/screen_twin.h"
#include "view3d/view3d.h"

namespace pelkor {

void ImprimeImageTransSOT23(PrintContext&, int32_t, int32_t, int16_t, double, int16_t, double,
                            double)
{
}
void ImprimeImageLED1206(PrintContext&, int32_t, int32_t, int16_t, double, int16_t, double, double) {}
void ImprimeImageTransKTE(PrintContext&, int32_t, int32_t, int16_t, double, int16_t, double, double)
{
}
void ImprimeImageBouton(PrintContext&, int32_t, int32_t, int16_t, double, int16_t, double, double) {}

void ImprimeImageSubD(PrintContext& pc, int R, int M, double Xn, double Yn, double F, double OX,
                      double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    ZoomDImpression zoom(pc.p);
    TraceImageUneSubD(pc.printer, pc.p, R, M, Xn, Yn);
}

void ImprimeImagePont(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                      double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    ZoomDImpression zoom(pc.p);
    TraceImagePont(pc.printer, pc.p, Entier(Xn), Entier(Yn), Entier(Xnf), Entier(Ynf));
}

void ImprimeImageFusible(PrintContext& pc, double Xn, double Yn, double Xnf, double Ynf, double F,
                         double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    ZoomDImpression zoom(pc.p);
    TraceImageFusible(pc.printer, pc.p, Entier(Xn), Entier(Yn), Entier(Xnf), Entier(Ynf));
}

}  // namespace pelkor
