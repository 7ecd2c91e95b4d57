/*
 * Keeps the print extents current, through the main window's callback when one is bound. Also maps
 * board points to printer pixels, with the rounding bounded to 32 bits.
 */
#include "printing/print_context.h"

#include "document/extents.h"

namespace pelkor {

void CalculDimensions(PrintContext& pc)
{
    // A bound callback replaces the local computation entirely.
    if (pc.calculDimensions) {
        pc.calculDimensions();
        return;
    }
    const BoardExtents e = CalculDimensionsCircuit(pc.board);
    pc.p.viewLinks.XMin = e.XMin;
    pc.p.viewLinks.YMin = e.YMin;
    pc.p.viewLinks.XMax = e.XMax;
    pc.p.viewLinks.YMax = e.YMax;
}

QPoint PixelImpression(const PrintState& s, double x, double y)
{
    return QPoint(ArrondiBorne32(s.OrigineXPixels + s.EchellePixels * x),
                  ArrondiBorne32(s.OrigineYPixels + s.EchellePixels * y));
}

}  // namespace pelkor
