// Resizing a connector outline by its handles 1 to 8. Each drag step shows
// the pad grid of the dragged outline as a ghost and snaps the dragged
// corner or side onto the pitch, counted from the fixed side. The tables
// keep the outline and its own pads (those taken at selection) as they
// were until the write-back: there those pads, and only those, give way to
// the grid of the new corners, with one compaction. A pad of another
// element lying inside the outline is never touched, and a refused
// write-back leaves the outline with the pads it had.
#pragma once

namespace pelkor {

struct Board;
struct Program;
struct RectangleReel;
class Picture;

// One resize step, in the not-XOR pen, `cadre` being the edit frame with
// the pointer already in its dragged corner or side: the ghost grid of the
// previous step goes, the ghost grid of `cadre` is drawn (circles from
// corner (x1, y1) towards (x2, y2)), then the dragged corner or side moves
// onto the pitch unless the outline holds less than one row or column.
// Reads PasConnecteur and PoigneeEdition.
void TraceConnecteurEdit(Program& p, Picture& image1, RectangleReel& cadre);

// The release of a resize: its ghost grid goes (the new pads are drawn by
// the next full redraw, as the outline's other pads).
void FinRedimensionConnecteur(const Board& b, Program& p, Picture& image1);

// Write-back of the edited connector outline, once its corners are stored:
// after a resize its own pads are replaced by the pad grid of those
// corners on the working face (PastillesConnecteur then names the new
// pads, and the tracks and connection ends on them are listed afresh);
// the ends on pads given up stay where they are. `ecrit`: whether the
// corners were stored; when not, the resize is dropped and nothing changes.
void ValideGrilleConnecteur(Board& b, Program& p, bool ecrit);

}  // namespace pelkor
