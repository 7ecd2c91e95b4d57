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

// The drag step and the write-back of the edited element by its kind.
void DeplaceElementEdite(Board& b, Program& p, BoardScreen& screen, double x, double y);
void ValideElementEdite(Board& b, Program& p, BoardScreen& screen);

void LieOutilEdition(PlacementHooks& hooks);

}  // namespace pelkor
