// The printed discrete-part and two-lead footprints: not printed yet.
#include "printing/printed_discrete.h"

namespace pelkor {

// Draws nothing, so the page is left as it was.
void ImprimePastTrans(PrintContext&, int, int, double, double, VbColor, double, double, double, double) {}

void ImprimeTrousTrans(PrintContext&, int, int, double, double, VbColor, double, double, double) {}

// Draws nothing and never writes Xn or Yn, so the caller's variables keep their values.
void ImprimeTransBroches(PrintContext&, int, int, double&, double&, double, double, double) {}

// Draws nothing and leaves Xn and Yn unchanged, so no case centre is reported back to the caller.
void ImprimeContourTrans(PrintContext&, int, int, double&, double&, VbColor, double, double, double) {}

void ImprimeCorpsAxial(PrintContext&, int, double, double, int, double, double, double, VbColor, double,
                       double, double)
{
}

void ImprimeCorpsCondensateur(PrintContext&, int, double, double, double, double, VbColor, double, double,
                              double)
{
}

}  // namespace pelkor
