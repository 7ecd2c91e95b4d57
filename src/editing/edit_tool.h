// The edit tool's branches of the drawing area's handlers: the press (hit
// test and selection, or grabbing a handle, or leaving the element), the
// pointer move (handle test), the release (write-back, handles shown
// again), the Space key (the next overlapping hit), Del and the arrows. The main window
// binds them into PlacementHooks with LieOutilEdition.
#pragma once

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;
struct PlacementHooks;

// (x, y): the unsnapped pointer in board points.
void PressionEdition(Board& b, Program& p, BoardScreen& screen, double x, double y);
void DeplacementEdition(Board& b, Program& p, BoardScreen& screen, int button, double x, double y);
void RelachementEdition(Board& b, Program& p, BoardScreen& screen, double x, double y);
// A key of the edit tool: Space cycles through the hits, Del deletes,
// the arrows turn.
void ToucheEditionClavier(Board& b, Program& p, BoardScreen& screen, int keyCode);
void EspaceEdition(Board& b, Program& p, BoardScreen& screen);

// The drag step and the write-back of the edited element by its kind. A
// write-back that refuses the dragged shape puts the ends and pads that the
// drag carried back where the press found them, and the edit goes on with
// the element as stored.
void DeplaceElementEdite(Board& b, Program& p, BoardScreen& screen, double x, double y);
void ValideElementEdite(Board& b, Program& p, BoardScreen& screen);

// A toolbar button pressed during an edit: with the handles shown, the
// handles go, the board is redrawn and no tool stays chosen.
void FinEditionBarre(Board& b, Program& p, BoardScreen& screen);
// The font button while a text is edited: the dialog starts on the text's
// own font, and the text takes the chosen font, size, bold and italic at
// once; the edit goes on with its handles. False when no text is edited
// (the button then sets the text tool's font).
bool PoliceEdition(Board& b, Program& p, BoardScreen& screen);

void LieOutilEdition(PlacementHooks& hooks);
// Also binds the toolbar branches, which need the board picture.
void LieOutilEdition(PlacementHooks& hooks, BoardScreen& screen);

}  // namespace pelkor
