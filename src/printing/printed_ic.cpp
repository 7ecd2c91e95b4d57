// The printed IC, connector and heat-sink footprints: not printed yet.
#include "printing/printed_ic.h"

namespace pelkor {

void ImprimePastillesDIL(PrintContext&, int, int, double, double, VbColor, double, double, double, double,
                         double, int, int)
{
}

void ImprimeSIL(PrintContext&, int, int, double, double, VbColor, double, double, double, double, double) {}

void ImprimePLCCPastilles(PrintContext&, int, int, double, double, VbColor, double, double, double, double) {}

void ImprimeSubDPastilles(PrintContext&, int, int, double, double, VbColor, double, double, double, double) {}

void ImprimeSubDPerce(PrintContext&, double, double, int, int, double, double, double) {}

void ImprimeBoitierDIL(PrintContext&, int, int, double, double, VbColor, double, double, double, int, int) {}

void ImprimeNumerosDIL(PrintContext&, int, int, double, double, double, double, double, int, int, int) {}

void ImprimeInterDILComp(PrintContext&, int, int, double, double, VbColor, double, double, double, int, int) {}

void ImprimeSILComp(PrintContext&, int, int, double, double, VbColor, double, double, double, double, double) {}

void ImprimePLCCContour(PrintContext&, int, int, double, double, VbColor, double, double, double) {}

void ImprimePLCCNumeros(PrintContext&, int, int, double, double, double, double, double) {}

void ImprimeSubDContour(PrintContext&, int, int, double, double, double, double, double) {}

void ImprimeSubDNumeros(PrintContext&, int, int, double, double, double, double, double) {}

void ImprimeRadiateurCouche(PrintContext&, double, double, double, double, int, VbColor, double, double,
                            double)
{
}

void ImprimeRadiateurDebout(PrintContext&, double, double, double, double, int, VbColor, double, double,
                            double)
{
}

}  // namespace pelkor
