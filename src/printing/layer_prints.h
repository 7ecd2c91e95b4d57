// The layer prints of the board print modes. Each draws on the printer's
// current page through the print mapping F, OX, OY (board point (u, v) at
// OX + F u, OY + F v twips) and neither pages nor ends the document.
#pragma once

#include "printing/print_context.h"

namespace pelkor {

// Copper of face Fa (0 copper side, 1 component side): modes 1, 2, 3.
void ImprimeFace(PrintContext& pc, int Fa, double F, double OX, double OY);
// Solder mask with an opening over every pad: mode 4.
void ImprimeVernisEpargne(PrintContext& pc, double F, double OX, double OY);
// Independent ground plane: mode 6.
void ImprimePlanMasse(PrintContext& pc, double F, double OX, double OY);
// Face Fa with its ground plane and the clearance around every element: modes 7, 8.
void ImprimeFacePlanMasse(PrintContext& pc, int Fa, double F, double OX, double OY);
// Drill plan: the outline and a mark on every hole: mode 5.
void ImprimePlanPercage(PrintContext& pc, double F, double OX, double OY);
// Silkscreen in black: modes 10 to 18 and, without the texts, mode 5. A
// failure shows its text in a box titled Texte(47) and is passed on as
// ImpressionSignalee, so the job drops the document without a second box.
void ImprimeSerigraphie(PrintContext& pc, double F, double OX, double OY);

}  // namespace pelkor
