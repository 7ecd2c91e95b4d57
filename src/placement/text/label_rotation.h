// Re-placement of a part's linked label when the edit tool turns the part
// with an arrow key: the label keeps its distances from the part's anchor
// along and across its reading direction and takes the angle of the new
// orientation. Each routine works on record IndexEdition of its table with
// the new orientation OrientationEdit, rewrites the label's record (x, y,
// angle), sets AngleTexte to the new angle and draws nothing.
//
// The key handler calls them within one arrow key of the edit tool, after
// the attached tracks and connections were turned and before the handles
// are drawn and the part is written back:
//   TraceDipRotTexte    IC, DIP switch, SIL part, PLCC socket (TabDip)
//   TraceCompRotTexte   two-lead part (TabComp)
//   TraceCompRRotTexte  capacitor or crystal (TabCompR)
//   TraceTransRotTexte  discrete part (TabTrans)
//
// A link that does not name a live text (0, a text marked deleted, an index
// beyond the table) changes nothing.
#pragma once

namespace pelkor {

struct Board;
struct Program;

void TraceDipRotTexte(Board& b, Program& p);
void TraceCompRotTexte(Board& b, Program& p);
void TraceCompRRotTexte(Board& b, Program& p);
void TraceTransRotTexte(Board& b, Program& p);

}  // namespace pelkor
