/*
 * Paints the ground plane of face Fa: a green gradient over the whole view, then the clearance
 * round every pad, discrete part, IC and connector, and last the clearance lines of the tracks on
 * that face, all in the varnish colour. The clearances are drawn over the gradient, so they cut it
 * back wherever a part or track sits. The fill style is solid while the pad clearances are drawn,
 * so circles and outlines come out filled, then transparent for the track lines. The pen is set
 * back to 1 at the end for later drawing.
 */
#include "footprints/footprints.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

// ICs of 44 pins or more take PLCC pads of this radius, widened by the clearance.
constexpr int kBrochesPLCC = 44;
constexpr double kRayonPastillePLCC = 3;

// The pen of a track's clearance line, in pixels: the track and the
// clearance on both sides, at least the clearance itself for tracks thinner
// than a pixel.
int LargeurIsolement(double zoom, double width, int isol)
{
    // Zoom 2, width 10, clearance 3 gives roundHalfEven(2 * 16) = 32 pixels; zoom 0.05 on the same
    // track gives 0.5 < 1, so 2 * 3 + 1 = 7.
    const double w = zoom * width < 1 ? 2.0 * isol + 1 : roundHalfEven(zoom * (width + 2.0 * isol));
    // The negated test also sends a NaN width to 1.
    if (!(w >= 1))
        return 1;
    // Clamped so the width fits a 16-bit pen.
    return w > 32767 ? 32767 : int(w);
}

void Degrade(DrawingSurface& im, Program& p, int Fa)
{
    const ViewLinks& e = p.viewLinks;
    // Face 0 gets a brighter green and a higher cap than the other face.
    const double base = Fa == 0 ? 150 : 100;
    const float cap = Fa == 0 ? 120 : 80;
    float v = 0;
    // Spreads the base over the view's height: 300 rows with base 150 give a step of 0.5 per row.
    p.view.PasDegrade = float(base / (double(e.YMax) - e.YMin));
    stripsDown(im, e.XMin, e.XMax, e.YMin, int64_t(e.YMax) - 1, v, ShadeRule{cap, p.view.PasDegrade},
               [base](float shade) { return rgbRound(0, base - double(shade) / 2, 0); });
}

void Isolements(DrawingSurface& im, const Board& b, const Program& p)
{
    const VbColor c = p.colours.CouleurVernis;
    const double isol = p.view.IsolMasse;
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        im.circle(r.x, r.y, r.radius + isol, c);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[size_t(i)];
        const double e = s.halfSide + isol;
        im.filledBox(s.x - e, s.y - e, s.x + e, s.y + e, c);
    }
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        TracePastTrans(im, t.orientation, t.x, t.y, c, isol, t.kind);
    }
    const double xp = isol + p.parts.XPastDIL, yp = isol + p.parts.YPastDIL;
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        // Functions above FunctionDipSwitch take SIL pads; the others take DIL pads below 44 pins
        // and PLCC pads from 44 on.
        if (d.function > FunctionDipSwitch)
            SILTrace(im, d.orientation, d.pins, d.x, d.y, c, xp, yp);
        else if (d.pins < kBrochesPLCC)
            TracePastillesDIL(im, d.orientation, d.pins, d.x, d.y, c, xp, yp, d.rowSpacing, d.smd);
        else
            TracePLCCPastilles(im, d.orientation, d.pins, d.x, d.y, c, isol + kRayonPastillePLCC);
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        TraceSubDPastilles(im, s.orientation, s.pins, s.x, s.y, c, s.padRadius + isol);
    }
}

void IsolementsPistes(DrawingSurface& im, const Board& b, const Program& p, int Fa)
{
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        // Only tracks of the face being drawn get a clearance line.
        if (t.face != Fa)
            continue;
        // The pen is set per track, since each track has its own width.
        im.setDrawWidth(LargeurIsolement(p.view.Zoom, t.width, p.view.IsolMasse));
        im.line(t.x1, t.y1, t.x2, t.y2, p.colours.CouleurVernis);
    }
}

}  // namespace

void TraceImagePMasseFace(DrawingSurface& image1, const Board& board, Program& p, int Fa)
{
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(p.colours.CouleurVernis);
    Degrade(image1, p, Fa);
    Isolements(image1, board, p);
    image1.setFillStyle(kFillTransparent);
    IsolementsPistes(image1, board, p, Fa);
    image1.setDrawWidth(1);
}

}  // namespace pelkor
