// The component overlay of the pseudo-3D page: the pen once, then every
// element kind in a fixed order; the rectangle dispatch; silkscreen
// circles, lines and texts.
#include <cmath>
#include <cstdlib>

#include "print3d/part_pictures.h"
#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "printing/printer_text.h"
#include "program/program.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

// White draws every silkscreen outline, ring, line and text of the overlay.
constexpr VbColor kBlanc = 0xFFFFFF;
constexpr VbColor kGrisFond = 0x808080;
// Rectangle kinds above this are connectors, and the kind also carries a value for PasConnecteur.
constexpr int kRectMaxSimple = 11;

// A kind-1 rectangle: a grey bar when a side is 1 to 9 points long, else a
// white outline. A bar of no height prints nothing.
void RectangleSerigraphie(PrintContext& pc, double x1, double y1, double x2, double y2)
{
    Printer& pr = pc.printer;
    // Example: corners (0,0) and (5,40) give dx 5, so a thin side makes a bar. Corners (0,0) and
    // (20,40) give an outline. Corners (0,0) and (30,0) have a side of 0, which does not count as
    // thin, so they also print as an outline.
    const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    if ((dx > 0 && dx < 10) || (dy > 0 && dy < 10)) {
        if (dy == 0)
            return;
        // The step goes into the shared view state; for dy 40 it is 255 / 80 = 3.1875. Rows run
        // from y1 to y2 - 1, each in grey of 255 minus the current shade.
        pc.p.view.PasDegrade = float(255 / (2 * dy));
        float v = 0;
        stripsDown(pr, x1, x2, y1, y2 - 1, v, ShadeRule{240, pc.p.view.PasDegrade},
                   [](float shade) { return grey(255 - double(shade)); });
        return;
    }
    pr.box(x1, y1, x2, y2, kBlanc);
}

}  // namespace

// Sets the pen once for the whole overlay: black, transparent fill, one board point wide. This
// needs FacteurPlume, which the page sets first. Each kind then prints over the ones before, and
// the texts take the print state's pixel mapping instead of the image placement.
void ImprimeImageComposants(PrintContext& pc)
{
    Printer& pr = pc.printer;
    const PrintState& s = pc.p.print;
    const double F = s.EchelleImage, OX = s.OrigineXImage, OY = s.OrigineYImage;
    pr.setFillStyle(kFillTransparent);
    pr.setForeColor(kBlack);
    pr.setDrawWidth(Plume(s.EchelleImage / s.FacteurPlume));
    ImprimeImageComp(pc, F, OX, OY);
    ImprimeImageCompR(pc, F, OX, OY);
    ImprimeImageLignes(pc, F, OX, OY);
    ImprimeImageDIL(pc, 1);
    ImprimeImageInterDIP(pc);
    ImprimeImageRectangles(pc, F, OX, OY);
    ImprimeImageTrans(pc, F, OX, OY);
    ImprimeImageCercles(pc, F, OX, OY);
    ImprimeImageTextes(pc, s.EchellePixels, s.OrigineXPixels, s.OrigineYPixels);
}

// Entries run from 1 to NbRect - 1, so slot 0 is never read and an NbRect of 1 or less prints
// nothing. Only the heat sinks take the orientation.
void ImprimeImageRectangles(PrintContext& pc, double F, double OX, double OY)
{
    const Board& b = pc.board;
    const int32_t n = b.NbRect;
    for (int32_t i = 1; i < n; ++i) {
        const Rectangle& r = b.TabRect[size_t(i)];
        // Working copies: a picture may move them, the record stays.
        double Xn = r.x1, Yn = r.y1, Xnf = r.x2, Ynf = r.y2;
        const int R = r.orientation;
        int kind = r.kind;
        // Every connector shares the base picture; the kind's offset from RectConnectorBase
        // travels through the tools state, and each connector overwrites it.
        if (kind > kRectMaxSimple) {
            pc.p.tools.PasConnecteur = int16_t(kind - RectConnectorBase);
            kind = RectConnectorBase;
        }
        switch (kind) {
        case RectSilkscreen: {
            // Only this case opens a placement here, because RectangleSerigraphie draws straight
            // on the printer in board points.
            PlacementImage placement(pc.printer, F, OX, OY);
            RectangleSerigraphie(pc, Xn, Yn, Xnf, Ynf);
            break;
        }
        case RectLyingHeatSink: ImprimeImageRadiateurCouche(pc, Xn, Yn, Xnf, Ynf, R, F, OX, OY); break;
        case RectStandingHeatSink: ImprimeImageRadiateurDebout(pc, Xn, Yn, Xnf, Ynf, R, F, OX, OY); break;
        case RectTransformer: ImprimeImageTransfo(pc, Xn, Yn, Xnf, Ynf, F, OX, OY); break;
        case RectClockBox: ImprimeImageBoitier(pc, Xn, Yn, Xnf, Ynf, F, OX, OY); break;
        case RectRelay: ImprimeImageRelais(pc, Xn, Yn, Xnf, Ynf, F, OX, OY); break;
        case RectConnectorBase: ImprimeImageConnecteur(pc, Xn, Yn, Xnf, Ynf, F, OX, OY); break;
        case RectConverterBox: ImprimeImageBoitierNoir(pc, Xn, Yn, Xnf, Ynf, F, OX, OY); break;
        case RectBridge: ImprimeImagePont(pc, Xn, Yn, Xnf, Ynf, F, OX, OY); break;
        case RectFuseHolder: ImprimeImageFusible(pc, Xn, Yn, Xnf, Ynf, F, OX, OY); break;
        default: break;
        }
    }
}

void ImprimeImageCercles(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    PlacementImage placement(pr, F, OX, OY);
    const Board& b = pc.board;
    const int32_t n = b.NbCercles;
    for (int32_t i = 1; i < n; ++i) {
        const Circle& c = b.TabCercles[size_t(i)];
        if (c.kind != CircleSilkscreen)
            continue;
        // A radius of exactly 5 first gets a solid grey disc, so the white ring is drawn over a
        // filled centre.
        if (c.radius == 5) {
            pr.setFillStyle(kFillSolid);
            pr.setFillColor(kGrisFond);
            pr.circle(c.x, c.y, 5, kGrisFond);
        }
        // The transparent fill stays set for the next circle and for the callers after.
        pr.setFillStyle(kFillTransparent);
        pr.circle(c.x, c.y, c.radius, kBlanc);
    }
}

void ImprimeImageLignes(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    PlacementImage placement(pr, F, OX, OY);
    const Board& b = pc.board;
    const int32_t n = b.NbLignes;
    for (int32_t i = 1; i < n; ++i) {
        const SilkLine& l = b.TabLignes[size_t(i)];
        pr.line(l.x1, l.y1, l.x2, l.y2, kBlanc);
    }
}

// Here F, OX and OY are the pixel scale and origins, so no placement is opened. Sizes are
// multiplied by EchelleImpression, and white stays the fore colour afterwards.
void ImprimeImageTextes(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    pr.setForeColor(kBlanc);
    pr.setFillStyle(kFillTransparent);
    const Board& b = pc.board;
    const double echelle = pc.p.print.EchelleImpression;
    const int32_t n = b.NbTextes;
    for (int32_t i = 1; i < n; ++i) {
        const BoardText& t = b.TabTextes[size_t(i)];
        // Positions stay 32-bit: a far text falls off the page instead of
        // ending the print.
        ImprimeTexteRotation(pc, 1, t.text, t.angle, t.font, echelle * t.size, 0, t.bold, t.italic, 0,
                             0, PixelPlacement(OX, F, t.x), PixelPlacement(OY, F, t.y));
    }
}

}  // namespace pelkor
