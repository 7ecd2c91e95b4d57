/*
 * Draws the shaded pictures of heat sinks, lying and upright, of relays and of transformers. Each
 * shape is a run of strips whose colour comes from a running shade v, with the step stored in the
 * shared p.view.PasDegrade; Rangees and Colonnes wrap the strip helpers with the heat-sink grey
 * and rule. Fin positions come from Repartition and PourChaqueAilette: fins at even k up to N, S *
 * k from each end of the side. Shapes drawn later cover earlier ones, so the drawing order decides
 * what shows.
 */
#include <algorithm>
#include <cmath>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view3d/heat_sink_fins.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

constexpr double kEpaisseurAilette = 3;
constexpr double kLargeurSemelle = 7;
// Every heat-sink strip uses cap 128 and the given step.
constexpr ShadeRule RegleRadiateur(float pas) { return ShadeRule{128, pas, true}; }

VbColor GrisRadiateur(float v) { return grey(128 - double(v)); }

// Row strips at s from `first` to `last` over (a, b), travelling down.
void Rangees(DrawingSurface& im, float& v, float pas, double a, double b, double first, double last)
{
    stripsDown(im, a, b, first, last, v, RegleRadiateur(pas), GrisRadiateur);
}

// Column strips at s from `first` to `last` by `dir` over (a, b).
void Colonnes(DrawingSurface& im, float& v, float pas, double a, double b, double first, double last, double dir)
{
    stripsAcross(im, a, b, first, last, dir, v, RegleRadiateur(pas), GrisRadiateur);
}

}  // namespace

void TraceImageRadiateurCouche(DrawingSurface& image1, Program& p, double x1, double y1, double x2,
                               double y2, int R)
{
    // Any orientation outside OrientLeft..OrientDown draws nothing and leaves PasDegrade
    // unchanged.
    if (R < OrientLeft || R > OrientDown)
        return;
    const double t = kEpaisseurAilette;
    float v = 0;
    // The base plate is shaded with step 2 before the fins change the step.
    p.view.PasDegrade = 2;
    if (R == OrientLeft || R == OrientRight) {
        const Ailettes a = Repartition(y2 - y1);
        Colonnes(image1, v, p.view.PasDegrade, y1, y2, x2 - 1, x1, -1);
        // Int(80 / 3) gives a fin step of 26.
        p.view.PasDegrade = float(Int(80 / t));
        // A side of 200 gives N = 5 and S = 6.67, so fins at k = 0, 2, 4 start 0, 13.3 and 26.7
        // points from y1, each 3 points thick.
        PourChaqueAilette(a.N, [&](double f) {
            // Each fin starts again from the base grey rather than continuing the previous fin's
            // shade.
            v = 0;
            Rangees(image1, v, p.view.PasDegrade, x1, x2, y1 + a.S * f, y1 + a.S * f + 3);
        });
        // The same fins mirrored from y2 inwards.
        PourChaqueAilette(a.N, [&](double f) {
            v = 0;
            Rangees(image1, v, p.view.PasDegrade, x1, x2, y2 - a.S * f - 3, y2 - a.S * f);
        });
    } else {
        const Ailettes a = Repartition(x2 - x1);
        Rangees(image1, v, p.view.PasDegrade, x1, x2, y1, y2 - 1);
        p.view.PasDegrade = float(Int(80 / t));
        PourChaqueAilette(a.N, [&](double f) {
            v = 0;
            // Columns run from 3 points in back to the fin's edge, direction -1.
            Colonnes(image1, v, p.view.PasDegrade, y1, y2, x1 + a.S * f + 3, x1 + a.S * f, -1);
        });
        PourChaqueAilette(a.N, [&](double f) {
            v = 0;
            Colonnes(image1, v, p.view.PasDegrade, y1, y2, x2 - 1 - a.S * f, x2 - a.S * f - 3, -1);
        });
    }
}

void TraceImageRadiateurDebout(DrawingSurface& image1, Program& p, double x1, double y1, double x2,
                               double y2, int R)
{
    if (R < OrientLeft || R > OrientDown)
        return;
    const double t = kEpaisseurAilette, e = kLargeurSemelle;
    const bool enLargeur = R == OrientUp || R == OrientDown;
    const Ailettes a = Repartition(enLargeur ? x2 - x1 : y2 - y1);
    // Left uses 5, Down 10, Up and Right 8; with a side of 200 (N = 5) Left gets a step of 1.
    const double K = R == OrientLeft ? 5 : R == OrientDown ? 10 : 8;
    p.view.PasDegrade = float(K / a.N);
    // Copied once so every fin and the sole share the same step.
    const float pas = p.view.PasDegrade;
    float v = 0;

    // Fins of 37 and 39 run along x over a band of y; fins of 38 and 40
    // run down over a band of x. `depuisFin` measures the band from the
    // far side (y2 or x2).
    const auto ailettes = [&](bool depuisFin) {
        PourChaqueAilette(a.N, [&](double f) {
            v = 0;
            const double o = a.S * f;
            if (enLargeur) {
                const double b1 = depuisFin ? x2 - o - t : x1 + o;
                Rangees(image1, v, pas, b1, b1 + t, y1, y2);
            } else {
                const double b1 = depuisFin ? y2 - o - t : y1 + o;
                // Left starts its columns one point inside x2; the other side orientations start
                // at x2.
                Colonnes(image1, v, pas, b1, b1 + t, R == OrientLeft ? x2 - 1 : x2, x1, -1);
            }
        });
    };
    // The order sets the overlap: the 7-point sole is drawn between the two fin sets for Left and
    // Right, after them for Up, and before them for Down.
    switch (R) {
    case OrientLeft:
        ailettes(false);
        v = 0;
        Rangees(image1, v, pas, x2 - e, x2, y1, y2 - 1);
        ailettes(true);
        break;
    case OrientUp:
        ailettes(false);
        ailettes(true);
        Rangees(image1, v, pas, x1, x2, y2 - e, y2);
        break;
    case OrientRight:
        ailettes(false);
        // The sole of Right runs from x1 to x1 + 6, direction +1.
        Colonnes(image1, v, pas, y1, y2, x1, x1 + e - 1, 1);
        ailettes(true);
        break;
    default:
        v = 0;
        Rangees(image1, v, pas, x1, x2, y1, y1 + e - 1);
        ailettes(false);
        ailettes(true);
        break;
    }
}

void TraceImageRelais(DrawingSurface& image1, Program& p, double x1, double y1, double x2, double y2)
{
    float v = 0;
    // A relay wider than tall shades with step 2, otherwise with step 1.
    p.view.PasDegrade = std::abs(x2 - x1) > std::abs(y2 - y1) ? 2.0f : 1.0f;
    stripsDown(image1, x1, x2, y1, y2 - 1, v, ShadeRule{128, p.view.PasDegrade, true}, [](float s) {
        const double d = s;
        // Purple: red and blue fall by the shade, green by half of it.
        return rgbRound(180 - d, 88 - d / 2, 180 - d);
    });
    bevel(image1, x1, y1, x2, y2, rgbRound(200, 128, 200), rgbRound(72, 0, 72));
}

void TraceImageTransfo(DrawingSurface& image1, Program& p, double x1, double y1, double x2, double y2)
{
    const auto panneau = [&](double l, double h, double r, double b) {
        float v = 0;
        // Each panel resets the shade and the step, so both panels start from the same colour.
        p.view.PasDegrade = 0.5f;
        stripsDown(image1, l, r, h, b - 1, v, ShadeRule{128, p.view.PasDegrade, true}, [](float s) {
            const double d = s;
            return rgbRound(220 - d, 140 - d, 128 - d);
        });
        bevel(image1, l, h, r, b, rgbRound(255, 155, 128), rgbRound(96, 32, 32));
    };
    panneau(x1, y1, x2, y2);
    // The inner panel is inset by 15 on every side: 0 to 100 gives 15 to 85.
    panneau(x1 + 15, y1 + 15, x2 - 15, y2 - 15);
}

}  // namespace pelkor
