// What the layer prints share: face filters, layer colours, track pens and
// the pad rule of IC records.
#pragma once

#include "manufacturing/plane_geometry.h"
#include "platform/colour.h"
#include "printing/print_context.h"

#include <stdexcept>

namespace pelkor {

// A print failure that was already shown to the user.
class ImpressionSignalee : public std::runtime_error {
public:
    ImpressionSignalee() : std::runtime_error("print failure already reported") {}
};

// The layer colour when the dialog's "Couleur" box is ticked, else black.
inline VbColor CouleurCouche(const Program& p, VbColor couleur) { return p.print.Couleur ? couleur : kBlack; }
// The face's own colour.
inline VbColor CouleurFace(const Program& p, int Fa)
{
    return Fa == 0 ? p.colours.CouleurCuivre : p.colours.CouleurComposants;
}

// The printed pen of a track of width w: F w / FacteurPlume printer pixels,
// rounded, at least one pixel.
int PlumePiste(const PrintState& s, double F, double w);

// The pads of one IC record by its footprint, in colour C, each grown by
// `marge` board points: a SIL part its row, a PLCC socket round pads of
// radius XPastDIL, a DIL IC or DIP switch two rows of XPastDIL by YPastDIL
// (fixed SMD pads when surface-mounted).
void ImprimePastillesIC(PrintContext& pc, const IcPart& ic, VbColor C, double F, double OX, double OY,
                        double marge);

// The board-edge rectangles as box outlines in colour C, or the extents box
// when the board has none (edge circles and polygons are not looked at).
void ImprimeRectanglesBord(PrintContext& pc, const PrintMapping& m, VbColor C);

// A copper triangle in printer pixels, corners (x1, y1), (x1, y2), (x2, y2),
// with the printer's pen and fill; a mirror is already in the pixel mapping.
void ImprimeTriangle(PrintContext& pc, const CopperTriangle& t);

// A disc of radius `rayon` in colour C with its white hole of one board point.
void ImprimePastilleTrouee(PrintContext& pc, const PrintMapping& m, double x, double y, double rayon, VbColor C);

}  // namespace pelkor
