#include "printing/layer_common.h"

#include <algorithm>
#include <cmath>

#include "footprints/pin_positions.h"
#include "printing/printed_ic.h"

namespace pelkor {

int PlumePiste(const PrintState& s, double F, double w)
{
    if (s.FacteurPlume == 0)
        return 1;
    // A mirrored page passes a negative F: the pen keeps its width.
    const double pixels = std::fabs(F) * w / s.FacteurPlume;
    return std::max(1, ArrondiBorne32(pixels));
}

void ImprimePastillesIC(PrintContext& pc, const IcPart& ic, VbColor C, double F, double OX, double OY,
                        double hx, double hy, double rp)
{
    switch (FootprintOfIc(ic.function, ic.pins)) {
    case IcFootprint::Sil:
        ImprimeSIL(pc, ic.orientation, ic.pins, ic.x, ic.y, C, F, OX, OY, hx, hy);
        break;
    case IcFootprint::Plcc:
        ImprimePLCCPastilles(pc, ic.orientation, ic.pins, ic.x, ic.y, C, F, OX, OY, rp);
        break;
    case IcFootprint::Dil:
    case IcFootprint::DipSwitch:
        ImprimePastillesDIL(pc, ic.orientation, ic.pins, ic.x, ic.y, C, F, OX, OY, hx, hy, ic.rowSpacing,
                            ic.smd);
        break;
    }
}

}  // namespace pelkor
