// The printed part pictures are the screen pictures drawn on the printer:
// under a PlacementImage the printer takes board points, so the screen
// routines' geometry and shading sequences serve the page unchanged.
#include "print3d/part_pictures.h"

#include <cmath>
#include <cstdint>

#include "print3d/placement.h"
#include "program/program.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

// The placement of the pictures that take none: the one the print job put
// into the print state.
PlacementImage PlacementDeLImage(PrintContext& pc)
{
    const PrintState& s = pc.p.print;
    return PlacementImage(pc.printer, s.EchelleImage, s.OrigineXImage, s.OrigineYImage);
}

// The screen pictures size their steps, pens and fonts by the view's zoom;
// on the page that is the print scale, for the length of one picture.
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
int32_t Entier(double v) { return int32_t(std::lround(v)); }

}  // namespace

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

void ImprimeImageTrans(PrintContext& pc, double F, double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    ZoomDImpression zoom(pc.p);
    TraceImageTrans(pc.printer, pc.board, pc.p);
}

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

void ImprimeImageDisque(PrintContext& pc, double x, double y, double r, double F, double OX,
                        double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    ZoomDImpression zoom(pc.p);
    TraceImageDisque(pc.printer, pc.p, x, y, r);
}

}  // namespace pelkor
