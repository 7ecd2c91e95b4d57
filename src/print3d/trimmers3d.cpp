// The printed trimmers: the screen's pictures through the print placement,
// with the steps stored in PasDegrade and the few numbers paper has of its
// own (the square trimmer's dial chords thicken with the scale, the ceramic
// trimmer's dial sits closer to its pins and sweeps at one step whatever
// the orientation).
#include "print3d/part_pictures.h"
#include "print3d/placement.h"
#include "program/program.h"
#include "view3d/trimmers_buttons.h"

namespace pelkor {

namespace {

// The ceramic trimmer's dial centre lies this far from its anchor along R.
constexpr double kDistanceRotorCeramique = 20;
constexpr double kPasAngleRotorCeramique = 0.02;

}  // namespace

void ImprimeImageAjustH508(PrintContext& pc, int32_t x, int32_t y, int16_t, double F, double OX,
                           double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    // The dial's chords are 0.01 F board points high: one printer unit at F = 10.
    TraceImageAjustH508(pc.printer, x, y, 0.01 * F, &pc.p.view.PasDegrade);
}

void ImprimeImageAjustVertical(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F,
                               double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    TraceImageAjustVertical(pc.printer, x, y, R, &pc.p.view.PasDegrade);
}

void ImprimeImageAjustH254(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F, double OX,
                           double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    TraceImageAjustH254(pc.printer, x, y, R, &pc.p.view.PasDegrade);
}

void ImprimeImageAjustCeramique(PrintContext& pc, int32_t x, int32_t y, int16_t R, double F,
                                double OX, double OY)
{
    PlacementImage placement(pc.printer, F, OX, OY);
    TraceImageAjustCeramique(pc.printer, pc.p, x, y, R, kDistanceRotorCeramique,
                             kPasAngleRotorCeramique, &pc.p.view.PasDegrade);
}

}  // namespace pelkor
