/*
 * Draws the IC pictures of the pseudo-3D view. ImagesCI walks the IC table and sends parts of 44
 * or more pins to ImagePLCC and the others to ImageDIL, which works in a rotated frame, CadreCI,
 * so one set of offsets serves all four orientations. ImageDIL draws the pins first, then one of
 * three bodies: a flat copper outline for a surface-mounted part on face 0, a shaded
 * surface-mounted body, or a shaded through-hole body. Both shaded bodies store kPasCorpsCI in
 * PasDegrade, draw their edges and notch over the strips, and finish with the pin-1 dot.
 * ReglagesCI carries what the screen and paper pictures differ in.
 */
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view3d/ic_pictures.h"
#include "view3d/palette.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

using namespace palette3d;

constexpr int kBrochesPLCC = 44;
constexpr float kCapCorpsCI = 127;
constexpr float kPasCorpsCI = 2;

// Body grey starts at 80 and darkens by half the shade.
VbColor GrisCorps(float v) { return grey(80 - double(v) / 2); }

// The IC's frame: s along the row from pin 1, t across from the first row.
struct CadreCI {
    int R;
    double X, Y;

    // With R = OrientLeft, X = 100, Y = 50, s = 10, t = 3 maps to (90, 53). s runs to -x for Left,
    // -y for Up, +x for Right and +y for Down or any other R.
    void point(double s, double t, double& x, double& y) const
    {
        switch (R) {
        case OrientLeft: x = X - s; y = Y + t; break;
        case OrientUp: x = X - t; y = Y - s; break;
        case OrientRight: x = X + s; y = Y - t; break;
        default: x = X + t; y = Y + s; break;
        }
    }

    // Corners are mapped one by one, so filledBox may get them in any order after rotation.
    void boite(DrawingSurface& im, double s1, double t1, double s2, double t2, VbColor c) const
    {
        double x1, y1, x2, y2;
        point(s1, t1, x1, y1);
        point(s2, t2, x2, y2);
        im.filledBox(x1, y1, x2, y2, c);
    }
};

struct GeometrieDIL {
    double D;  // across position of the second row
    double P;  // pin pitch
    double h;  // pin half width
    int M;
};

void Broches(DrawingSurface& im, const CadreCI& f, const GeometrieDIL& g, VbColor broche, VbColor raie)
{
    // Pins i = 0 to M/2 - 1 per row at s = P * i: 14 pins with P = 10 give seven pins per row at 0
    // to 60.
    forStep<double>(0, g.M / 2.0 - 1, 1, [&](double i) {
        const double s = g.P * i, h = g.h, D = g.D;
        // Second-row pin from D to D + 5 with its stripe at D + 3 to D + 4; the first-row pin
        // spans 0 to 5 with its stripe at 1 to 2.
        f.boite(im, s - h, D, s + h, D + 5, broche);
        f.boite(im, s - h, D + 4, s + h, D + 3, raie);
        f.boite(im, s - h, 0, s + h, 5, broche);
        f.boite(im, s - h, 1, s + h, 2, raie);
    });
}

struct Boite {
    double x1, y1, x2, y2;
};

// The light edge strip, then the dark one; the dark one first when the
// edges go from the first row on and the dark one lies on its side.
void Bords(DrawingSurface& im, const Boite& clair, const Boite& sombre, bool sombreDAbord)
{
    // Whichever strip is drawn second covers the other where they overlap.
    if (sombreDAbord)
        im.filledBox(sombre.x1, sombre.y1, sombre.x2, sombre.y2, kBlack);
    im.filledBox(clair.x1, clair.y1, clair.x2, clair.y2, kGrisClair);
    if (!sombreDAbord)
        im.filledBox(sombre.x1, sombre.y1, sombre.x2, sombre.y2, kBlack);
}

void Silhouette(DrawingSurface& im, const CadreCI& f, const GeometrieDIL& g)
{
    // Spans s from -3 to 2.5 * M - 2 (18 for 8 pins) and t from 3 to D + 2.
    f.boite(im, -3, 3, 2.5 * g.M - 2, g.D + 2, kCuivreFace0);
}

void CorpsCms(DrawingSurface& im, Program& p, const CadreCI& f, const GeometrieDIL& g,
              const ReglagesCI& reglages)
{
    // The body runs 2.5 * M - 2 along the row: 18 points for 8 pins.
    const double X = f.X, Y = f.Y, D = g.D, bout = 2.5 * g.M - 2, pas = reglages.pasCms;
    float v = 0;
    p.view.PasDegrade = kPasCorpsCI;
    // Built after PasDegrade is stored so the rule reads this body's step.
    const ShadeRule regle{kCapCorpsCI, p.view.PasDegrade};
    switch (f.R) {
    case OrientLeft:
        // Zero-height strips every `pas` from the first row's side to the second; the light edge
        // and the black edge are drawn over their ends.
        stripsAlong(Y + 3, Y + D + 2, pas, v, regle,
                    [&](double y, float s) { im.filledBox(X + 3, y, X - bout, y, GrisCorps(s)); });
        im.filledBox(X + 3, Y + 3, X - bout, Y + 4, kGrisClair);
        im.filledBox(X + 3, Y + D + 2, X - bout, Y + D + 1, kBlack);
        break;
    case OrientUp:
        stripsAlong(X - 3, X - D - 2, -pas, v, regle,
                    [&](double x, float s) { im.filledBox(x, Y + 3, x, Y - bout, GrisCorps(s)); });
        im.filledBox(X - 3, Y + 3, X - 4, Y - bout, kGrisClair);
        // The dark edge of this orientation is `bordSombreCms38` wide rather than 1.
        im.filledBox(X - D - 2, Y + 3, X - D - 2 + reglages.bordSombreCms38, Y - bout, kBlack);
        break;
    case OrientRight:
        stripsAlong(Y - D - 2, Y - 3, pas, v, regle,
                    [&](double y, float s) { im.filledBox(X - 3, y, X + bout, y, GrisCorps(s)); });
        Bords(im, {X - 3, Y - D - 2, X + bout, Y - D - 1}, {X - 3, Y - 3, X + bout, Y - 4},
              reglages.bordsDepuisLaPremiereRangee);
        break;
    default:
        // Strips run back from the second row towards the first, each `epaisseurCms40` thick.
        stripsAlong(X + D + 1, X + 3, -pas, v, regle, [&](double x, float s) {
            im.filledBox(x, Y - 3, x + reglages.epaisseurCms40, Y + bout, GrisCorps(s));
        });
        Bords(im, {X + D + 2, Y - 3, X + D + 1, Y + bout}, {X + 3, Y - 3, X + 4, Y + bout},
              reglages.bordsDepuisLaPremiereRangee);
        break;
    }
    // The notch sits at the pin-1 end, centred across the rows: a light box 4 across with the
    // notch colour inset inside it.
    f.boite(im, -3, D / 2, 0, D / 2 + 4, kGrisClair);
    f.boite(im, -3, D / 2, -1, D / 2 + 3, kEncoche);
    double x, y;
    // The dot goes at s = 0, 5 across from the first row.
    f.point(0, 5, x, y);
    PointBlanc(im, x, y);
}

void CorpsTraversant(DrawingSurface& im, Program& p, const CadreCI& f, const GeometrieDIL& g,
                     const ReglagesCI& reglages)
{
    // The through-hole body runs 5 * M - 5 along the row (65 for 14 pins); m is the middle between
    // the rows.
    const double X = f.X, Y = f.Y, D = g.D, bout = 5.0 * g.M - 5, m = D / 2;
    float v = 0;
    p.view.PasDegrade = kPasCorpsCI;
    const ShadeRule regle{kCapCorpsCI, p.view.PasDegrade};
    switch (f.R) {
    case OrientLeft:
        // Strips 1 point apart, each covering y to y + 1.
        stripsAlong(Y + 6, Y + D - 1, 1, v, regle,
                    [&](double y, float s) { im.filledBox(X + 5, y, X - bout, y + 1, GrisCorps(s)); });
        im.filledBox(X + 5, Y + 5, X - bout, Y + 6, kGrisClair);
        im.filledBox(X + 5, Y + D - 1, X - bout, Y + D, kBlack);
        // Notch at the pin-1 end, centred on m.
        im.filledBox(X + 5, Y + m, X, Y + m + 5, kGrisClair);
        im.filledBox(X + 5, Y + m, X + 1, Y + m + 4, kEncoche);
        break;
    case OrientUp:
        stripsAlong(X - 6, X - D + 1, -1, v, regle,
                    [&](double x, float s) { im.filledBox(x, Y + 5, x + 1, Y - bout, GrisCorps(s)); });
        im.filledBox(X - 5, Y + 5, X - 6, Y - bout, kGrisClair);
        im.filledBox(X - D + 1, Y + 5, X - D, Y - bout, kBlack);
        im.filledBox(X - m, Y + 5, X - m - 5, Y, kGrisClair);
        im.filledBox(X - m, Y + 5, X - m - 4, Y + 1, kEncoche);
        break;
    case OrientRight:
        stripsAlong(Y - D + 1, Y - 6, 1, v, regle,
                    [&](double y, float s) { im.filledBox(X - 5, y, X + bout, y + 1, GrisCorps(s)); });
        Bords(im, {X - 5, Y - D + 1, X + bout, Y - D}, {X - 5, Y - 5, X + bout, Y - 6},
              reglages.bordsDepuisLaPremiereRangee);
        im.filledBox(X - 5, Y - m, X, Y - m - 5, kGrisClair);
        im.filledBox(X - 5, Y - m - 1, X - 1, Y - m - 5, kEncoche);
        break;
    default:
        stripsAlong(X + D - 1, X + 6, -1, v, regle,
                    [&](double x, float s) { im.filledBox(x, Y - 5, x + 1, Y + bout, GrisCorps(s)); });
        Bords(im, {X + D - 1, Y - 5, X + D, Y + bout}, {X + 5, Y - 5, X + 6, Y + bout},
              reglages.bordsDepuisLaPremiereRangee);
        im.filledBox(X + m, Y - 5, X + m + 5, Y, kGrisClair);
        im.filledBox(X + m + 1, Y - 5, X + m + 5, Y - 1, kEncoche);
        break;
    }
    double x, y;
    f.point(0, 8, x, y);
    PointBlanc(im, x, y);
}

void ImageDIL(DrawingSurface& im, Program& p, const IcPart& d, const ReglagesCI& reglages)
{
    // Only smd == -1 takes the surface-mounted pitch and body; other values are drawn as
    // through-hole.
    const bool cms = d.smd == -1;
    const CadreCI f{d.orientation, double(d.x), double(d.y)};
    // Row spacing 30 puts the second row at D = 25; surface-mounted pins lie 5 apart with half
    // width 1, through-hole ones 10 apart with half width 2.
    const GeometrieDIL g{double(d.rowSpacing) - 5, cms ? 5.0 : 10.0, cms ? 1.0 : 2.0, d.pins};
    // A surface-mounted part on face 0 shows pins and body in copper only, with no shading and no
    // dot.
    const bool silhouette = cms && d.face == 0;
    Broches(im, f, g, silhouette ? kCuivreFace0 : kGrisClair, silhouette ? kCuivreFace0 : kWhite);
    if (silhouette)
        Silhouette(im, f, g);
    else if (cms)
        CorpsCms(im, p, f, g, reglages);
    else
        CorpsTraversant(im, p, f, g, reglages);
}

}  // namespace

void PointBlanc(DrawingSurface& image1, double x, double y)
{
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(kWhite);
    image1.circle(x, y, 1, kWhite);
    // Left transparent so later outlines do not fill.
    image1.setFillStyle(kFillTransparent);
}

void TraceImageDIL(DrawingSurface& image1, const Board& board, Program& p, int Fa)
{
    // pasCms = 1 / Zoom puts SMD strips one pixel apart: zoom 4 gives 0.25 board points.
    ImagesCI(image1, board, p, Fa, ReglagesCI{1 / p.view.Zoom, 1, 1, false});
}

void ImagesCI(DrawingSurface& image1, const Board& board, Program& p, int Fa, const ReglagesCI& reglages)
{
    image1.setFillStyle(kFillTransparent);
    for (int32_t k = 1; k < board.NbDip; ++k) {
        const IcPart& d = board.TabDip[size_t(k)];
        if (d.function != FunctionIc)
            continue;
        // Through-hole parts (smd 0) are drawn on either face; any other part only on its own
        // face.
        if (!(d.smd == 0 || d.face == Fa))
            continue;
        // PLCC parts go to ImagePLCC for any orientation; DIL parts only for orientations 37 to
        // 40.
        if (d.pins >= kBrochesPLCC)
            ImagePLCC(image1, p, d.orientation, d.pins, d.x, d.y);
        else if (d.orientation >= OrientLeft && d.orientation <= OrientDown)
            ImageDIL(image1, p, d, reglages);
        // Reset after each IC so the next picture starts transparent whatever the last one left.
        image1.setFillStyle(kFillTransparent);
    }
}

}  // namespace pelkor
