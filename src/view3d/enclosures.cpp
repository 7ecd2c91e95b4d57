/*
 * Draws the silkscreen circles and the shaded pictures of enclosures, bridges and fuses in the
 * pseudo-3D view. Every box picture goes through CorpsGris, which stores its step in the shared
 * p.view.PasDegrade before building the shade rule from it, so each call leaves that value at its
 * own step. The fuse chooses its step and the place of its two metal clips by whether it lies
 * wider than tall.
 */
#include <cmath>

#include "program/program.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

// A silkscreen circle of exactly this radius gets a solid grey disc under its white outline; other
// radii get the outline only.
constexpr int16_t kRayonCercleGris = 5;
constexpr VbColor kGrisDisque = 0x808080;
constexpr float kCapBoitier = 128;

// The clamped gradient of an enclosure from grey `base` down, one strip per
// board point from Yn to Ynf - 1, then its bevel.
void CorpsGris(DrawingSurface& im, Program& p, double base, float pas, double Xn, double Yn,
               double Xnf, double Ynf, VbColor clair, VbColor sombre)
{
    float v = 0;
    // The ShadeRule below is built from PasDegrade, so the step must be stored first.
    p.view.PasDegrade = pas;
    stripsDown(im, Xn, Xnf, int64_t(Yn), int64_t(Ynf) - 1, v,
               ShadeRule{kCapBoitier, p.view.PasDegrade, true},
               [base](float shade) { return grey(base - double(shade)); });
    bevel(im, Xn, Yn, Xnf, Ynf, clair, sombre);
}

// True only when the x extent strictly exceeds the y extent, so a square box counts as upright.
bool PlusLargeQueHaut(double Xn, double Yn, double Xnf, double Ynf)
{
    return std::abs(Xnf - Xn) > std::abs(Ynf - Yn);
}

// A metal clip of the fuse holder with its two white highlights.
void Agrafe(DrawingSurface& im, double x1, double y1, double x2, double y2, double a1, double b1,
            double a2, double b2, double c1, double d1, double c2, double d2)
{
    im.filledBox(x1, y1, x2, y2, grey(200));
    im.filledBox(a1, b1, a2, b2, kWhite);
    im.filledBox(c1, d1, c2, d2, kWhite);
}

}  // namespace

void TraceImageCercles(DrawingSurface& image1, const Board& board)
{
    // Entries run from index 1 to NbCercles - 1; index 0 is never drawn.
    for (int32_t i = 1; i < board.NbCercles; ++i) {
        const Circle& c = board.TabCercles[size_t(i)];
        if (c.kind != CircleSilkscreen)
            continue;
        if (c.radius == kRayonCercleGris) {
            image1.setFillStyle(kFillSolid);
            image1.setFillColor(kGrisDisque);
            image1.circle(c.x, c.y, kRayonCercleGris, kGrisDisque);
        }
        // Reset for every circle so the white outline never fills and the grey disc drawn just
        // before stays visible inside it.
        image1.setFillStyle(kFillTransparent);
        image1.circle(c.x, c.y, c.radius, kWhite);
    }
}

void TraceImageBoitier(DrawingSurface& image1, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
                       int32_t Ynf)
{
    // Drawn twice, the second body inset by 3 points on every side, giving a framed lid: a box 0,0
    // to 100,60 gets an inner body 3,3 to 97,57. Each call starts its shade again from 0.
    CorpsGris(image1, p, 220, 1, Xn, Yn, Xnf, Ynf, kWhite, grey(96));
    CorpsGris(image1, p, 220, 1, double(Xn) + 3, double(Yn) + 3, double(Xnf) - 3, double(Ynf) - 3,
              kWhite, grey(96));
}

void TraceImageBoitierNoir(DrawingSurface& image1, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
                           int32_t Ynf)
{
    // Darker base and bevel colours than the enclosure, and a single body with no inset.
    CorpsGris(image1, p, 128, 1, Xn, Yn, Xnf, Ynf, grey(168), grey(32));
}

void TraceImagePont(DrawingSurface& image1, Program& p, int32_t Xn, int32_t Yn, int32_t Xnf,
                    int32_t Ynf)
{
    // A bridge is shaded with step 4 unless a caller gives its own step through TraceImagePontPas.
    TraceImagePontPas(image1, p, 4, Xn, Yn, Xnf, Ynf);
}

void TraceImagePontPas(DrawingSurface& image1, Program& p, float pas, int32_t Xn, int32_t Yn,
                       int32_t Xnf, int32_t Ynf)
{
    CorpsGris(image1, p, 128, pas, Xn, Yn, Xnf, Ynf, grey(160), grey(32));
}

void TraceImageFusible(DrawingSurface& image1, Program& p, int32_t Xn0, int32_t Yn0, int32_t Xnf0,
                       int32_t Ynf0)
{
    const double Xn = Xn0, Yn = Yn0, Xnf = Xnf0, Ynf = Ynf0;
    const bool couche = PlusLargeQueHaut(Xn, Yn, Xnf, Ynf);
    // A lying fuse, say 40 wide and 20 tall, shades with step 8; an upright one with step 4.
    CorpsGris(image1, p, 128, couche ? 8 : 4, Xn, Yn, Xnf, Ynf, grey(160), grey(32));
    if (couche) {
        // Lying: one clip at each end, 15 points long and 2 points in from the long edges, with a
        // white highlight 1 point high along each long side.
        Agrafe(image1, Xn + 3, Yn + 2, Xn + 18, Ynf - 2, Xn + 3, Yn + 3, Xn + 18, Yn + 4, Xn + 3,
               Ynf - 3, Xn + 18, Ynf - 4);
        Agrafe(image1, Xnf - 3, Yn + 2, Xnf - 18, Ynf - 2, Xnf - 3, Yn + 3, Xnf - 18, Yn + 4,
               Xnf - 3, Ynf - 3, Xnf - 18, Ynf - 4);
    } else {
        // Upright: the clips span the width 3 to 18 points in from the top and bottom edges, with
        // white highlights 1 point wide down their sides.
        Agrafe(image1, Xn + 2, Yn + 3, Xnf - 2, Yn + 18, Xn + 3, Yn + 3, Xn + 4, Yn + 18, Xnf - 3,
               Yn + 3, Xnf - 4, Yn + 18);
        Agrafe(image1, Xn + 2, Ynf - 3, Xnf - 2, Ynf - 18, Xn + 3, Ynf - 3, Xn + 4, Ynf - 18,
               Xnf - 3, Ynf - 3, Xnf - 4, Ynf - 18);
    }
}

}  // namespace pelkor
