/*
 * Draws the shaded bodies of radial parts on the board picture. TraceImageCompR derives the angle
 * and shade steps from Zoom and stores them in shared ViewState, and Balayage reads them there.
 * Corps chooses one of three shadings: crystals, bodies under kDiametreGrosCondensateur, and
 * larger bodies. Each body is swept along the lead span in the direction given by its orientation.
 */
#include "program/program.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

constexpr int16_t kDiametreGrosCondensateur = 8;

// One sweep of the rounded body of radius r around the two leads.
template <class Colour>
void Balayage(DrawingSurface& im, const Program& p, const RadialPart& c, double r,
              const ShadeRule& regle, Colour&& couleur)
{
    const double x = c.x, y = c.y, s = c.leadSpacing;
    // The shade starts at 0 and chordSweep advances it through the reference. Each chord's shade
    // is mapped to a colour by couleur.
    float v = 0;
    chordSweep(p.view.PasAngle, v, regle, [&](double a, float shade) {
        const VbColor col = couleur(double(shade));
        switch (c.orientation) {
        case OrientLeft: capsuleChord(im, Axis::Horizontal, x - s, x, y, r, a, 0, col); break;
        case OrientUp: capsuleChord(im, Axis::Vertical, y - s, y, x, r, a, 0, col); break;
        case OrientRight: capsuleChord(im, Axis::Horizontal, x, x + s, y, r, a, 0, col); break;
        // Down and any other orientation take the vertical span from y to y + s.
        default: capsuleChord(im, Axis::Vertical, y, y + s, x, r, a, 0, col); break;
        }
    });
}

void Corps(DrawingSurface& im, const Program& p, const RadialPart& c)
{
    const float pas = p.view.PasDegrade;
    const double d = c.bodyDiameter;
    if (c.variant == CompRCrystal) {
        // Crystals get two sweeps: the full diameter, then a lighter one 2 points narrower over
        // it.
        Balayage(im, p, c, d, ShadeRule{160, pas}, [](double v) { return grey(240 - v); });
        Balayage(im, p, c, d - 2, ShadeRule{140, pas}, [](double v) { return grey(255 - v); });
    } else if (c.bodyDiameter < kDiametreGrosCondensateur) {
        // Small bodies use a doubled shade step.
        Balayage(im, p, c, d, ShadeRule{200, 2 * pas},
                 [](double v) { return rgbRound(64 - v / 4, 200 - v / 2, 255 - v / 4); });
    } else {
        Balayage(im, p, c, d, ShadeRule{127, pas}, [](double v) { return rgbRound(255 - v, 255 - v, 0); });
    }
}

}  // namespace

void TraceImageCompR(DrawingSurface& image1, const Board& board, Program& p)
{
    // At Zoom 2 the angle step is 0.01 and the shade step 0.5, so a larger zoom sweeps finer.
    p.view.PasAngle = 0.02 / p.view.Zoom;
    p.view.PasDegrade = float(1 / p.view.Zoom);
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(rgbRound(240, 240, 0));
    for (int32_t k = 1; k < board.NbCompR; ++k) {
        const RadialPart& c = board.TabCompR[size_t(k)];
        // Only orientations from OrientLeft to OrientDown are drawn; others are skipped.
        if (c.orientation >= OrientLeft && c.orientation <= OrientDown)
            Corps(image1, p, c);
    }
}

}  // namespace pelkor
