// Ceramic capacitors and crystals on the pseudo-3D page: the oval body
// around the two leads swept in chords, the shade running across the lead
// axis; a crystal is a grey can with a rim, a capacitor blue below a
// diameter of 8 and yellow from 8 on.
#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "program/program.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

constexpr int16_t kDiametreJaune = 8;

// How one body shades: the start value, the step and the limit of its rule.
struct Teinte {
    float debut;
    ShadeRule regle;
};

Teinte Montante(float limite, float pas) { return {0, ShadeRule{limite, pas}}; }
Teinte Descendante(float debut, float pas) { return {debut, ShadeRule{0, pas, false, true}}; }

// The chords of one body of radius r: rows (37, 39) running down, columns
// (38, 40) running right to left; a capacitor's chords are one point
// thick, a crystal's have none.
template <class Colour>
void Corps(Printer& pr, Program& p, const RadialPart& c, double r, const Teinte& t, double epaisseur,
           Colour&& couleur)
{
    const double x = c.x, y = c.y, s = c.leadSpacing;
    p.view.PasDegrade = t.regle.step;
    float v = t.debut;
    chordSweep(0.01, v, t.regle, [&](double a, float shade) {
        const VbColor col = couleur(double(shade));
        switch (c.orientation) {
        case OrientLeft: capsuleChord(pr, Axis::Horizontal, x - s, x, y, r, a, epaisseur, col); break;
        case OrientRight: capsuleChord(pr, Axis::Horizontal, x, x + s, y, r, a, epaisseur, col); break;
        case OrientUp: capsuleChord(pr, Axis::Vertical, y - s, y, x, r, a, epaisseur, col); break;
        default: capsuleChord(pr, Axis::Vertical, y, y + s, x, r, a, epaisseur, col); break;
        }
    });
}

Teinte CristalExterieur(int R)
{
    switch (R) {
    case OrientUp: return Descendante(140, 0.5f);
    case OrientDown: return Montante(140, 0.5f);
    default: return Montante(160, 0.5f);
    }
}

Teinte CristalInterieur(int R)
{
    switch (R) {
    case OrientLeft: return Montante(140, 0.5f);
    case OrientUp: return Descendante(140, 0.5f);
    case OrientRight: return Montante(160, 0.5f);
    default: return Montante(127, 0.5f);
    }
}

Teinte CondensateurBleu(int R)
{
    switch (R) {
    case OrientLeft: return Montante(200, 1);
    case OrientRight: return Montante(127, 1);
    default: return Descendante(200, 1);
    }
}

void Partie(Printer& pr, Program& p, const RadialPart& c)
{
    const int R = c.orientation;
    if (R < OrientLeft || R > OrientDown)
        return;
    const double d = c.bodyDiameter;
    if (c.variant == CompRCrystal) {
        Corps(pr, p, c, d, CristalExterieur(R), 0, [](double v) { return grey(240 - v); });
        Corps(pr, p, c, d - 2, CristalInterieur(R), 0, [](double v) { return grey(255 - v); });
    } else if (c.bodyDiameter < kDiametreJaune) {
        Corps(pr, p, c, d, CondensateurBleu(R), 1,
              [](double v) { return rgbRound(64 - v / 4, 200 - v / 2, 255 - v / 4); });
    } else {
        Corps(pr, p, c, d, Montante(127, 0.5f), 1, [](double v) { return rgbRound(255 - v, 255 - v, 0); });
    }
}

}  // namespace

void ImprimeImageCompR(PrintContext& pc, double F, double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    const Board& b = pc.board;
    const int32_t n = b.NbCompR;
    for (int32_t i = 1; i < n; ++i)
        Partie(pc.printer, pc.p, b.TabCompR[size_t(i)]);
}

}  // namespace pelkor
