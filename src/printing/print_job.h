// The print command and the print job of the board.
#pragma once

#include <functional>
#include <string>

#include "printing/print_context.h"

namespace pelkor {

// The board in the print mode TypeImpression, one page a layer (mode 3: the
// copper side on page 1, the component side on page 2), the silkscreen last
// on the page of the last layer; ends the document.
void ImprimeCircuit(PrintContext& pc);

// Runs `impression`; on any failure the document is dropped (no half print
// is delivered) and the failure's text shown once, in a box titled
// Texte(47). Returns true when the print went through.
bool ImpressionProtegee(PrintContext& pc, const std::function<void()>& impression);

// What the print command asks of the main window and the dialog.
struct PrintCommandLinks {
    std::function<void()> calculDimensions;   // board extents into p.viewLinks
    std::function<void()> montreDialogue;     // the print dialog, modal
    std::function<Printer*()> imprimante;     // the printer chosen in the dialog
    std::function<void()> montreStatut;       // show the status bar now
    std::function<void(const std::string& text, const std::string& title)> messageErreur;
};

// The command of "&Imprimer" and button 3 of the top toolbar: the extents,
// the dialog, then the component list or the board (with Texte(32) in
// status panel 1). Returns true when a document was printed.
bool Imprimer_Click(Board& board, Program& p, const PrintCommandLinks& links);

}  // namespace pelkor
