// Writing the edited element back: at the release of a drag (and after an
// arrow-key turn), the edit state goes into the record IndexEdition of the
// table of TypeEdition, when a guard on the new geometry holds. Values are
// rounded to the nearest whole number (halves to even); a value that does
// not fit its field refuses the whole write, so nothing is ever wrapped.
// Each routine returns whether it wrote.
#pragma once

#include <cstdint>

namespace pelkor {

struct Board;
struct Program;

bool ValidePastRonde(Board& b, Program& p);
bool ValidePastCarree(Board& b, Program& p);
bool ValidePiste(Board& b, Program& p);
// Sorts CadreEdition's corners first, whether it writes or not.
bool ValideSurfRect(Board& b, Program& p);
// From XClic, YClic, XSouris, YSouris, corners as dragged.
bool ValideSurfTri(Board& b, Program& p);
bool ValideLigne(Board& b, Program& p);
// Sorts CadreEdition's corners when it writes; the face becomes Face. A
// resized connector outline takes the pad grid of its new corners.
bool ValideRect(Board& b, Program& p);
bool ValideCercle(Board& b, Program& p);
bool ValideDIL(Board& b, Program& p);
// A two-lead part or capacitor takes its two pads along to its pins.
bool ValideComp(Board& b, Program& p);
bool ValideCompR(Board& b, Program& p);
bool ValideTrans(Board& b, Program& p);
// The text keeps its own bold and italic.
bool ValideTexte(Board& b, Program& p, double x, double y);
bool ValideLiaison(Board& b, Program& p);
bool ValideSubD(Board& b, Program& p);
bool ValidePolygone(Board& b, Program& p);

// The write-back of the edited element's kind (ValideTexte at the frame's
// first corner).
bool ValideEdition(Board& b, Program& p);

}  // namespace pelkor
