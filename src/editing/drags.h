// Drag steps of pads, tracks, copper areas, silkscreen lines, circles,
// connections, polygonal board edges, rectangles and texts: each mouse move with the left
// button on a grabbed handle changes the edited geometry in the edit state,
// takes the ghost off where it was and draws it where it goes (not-XOR
// pen), moves the attached ends and writes the feedback. The tables are
// only written at the release, except the centre of a moved circle.
#pragma once

#include <cstdint>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;

// Pads take the raw pointer; the others the grid point (XSouris, YSouris).
void EditPastRonde(Board& b, Program& p, Picture& image1, double x, double y);
void EditPastCarree(Board& b, Program& p, Picture& image1, double x, double y);
void EditPiste(Board& b, Program& p, Picture& image1, double x, double y);
void EditSurfRect(Program& p, Picture& image1, double x, double y);
void EditSurfTri(Program& p, Picture& image1, double x, double y);
void EditLigne(Program& p, Picture& image1, double x, double y);
void EditCercle(Board& b, Program& p, Picture& image1, double x, double y);
void EditLiaison(Program& p, Picture& image1, double x, double y);
void EditPolygone(Program& p, Picture& image1, double x, double y);

// A rectangle's corners and edges, or a move. A connector outline moves
// with its pads, or resizes onto its pitch (TraceConnecteurEdit).
void EditRect(Board& b, Program& p, Picture& image1, double x, double y);
// A text follows the raw pointer (handle 9) or takes its size from the
// distance of handle 2 across its lines (at least 8 points high, size
// 0.67 x the height, written into the record at once).
void EditTexte(Board& b, Program& p, BoardScreen& screen, double x, double y);
void TraceTexteTaille(Board& b, Program& p, BoardScreen& screen);

// A drag step of the edited part. The move zone (handle 9): its ghost, its
// value text and its attached ends follow the grid point. The other
// handles set the pin count of an IC, SIL part or D-sub from the pointer's
// distance to pin 1 (also a count of 0 or below, which the write-back
// refuses, keeping the stored count);
// the handles of a through-hole two-lead part or of a capacitor move a pin
// or set its width (the pads go onto the pins at the write-back); discrete
// parts only move.
void DeplacePiece(Board& b, Program& p, Picture& image1, int16_t kind, double x, double y);
void RedimensionnePiece(Board& b, Program& p, Picture& image1, int16_t kind, double x, double y);
void EtireComposant(Board& b, Program& p, Picture& image1, int16_t kind, double x, double y);

// The drag step of the edited element's kind; kinds without a drag of
// their own here change nothing.
void DragEdition(Board& b, Program& p, BoardScreen& screen, double x, double y);

}  // namespace pelkor
