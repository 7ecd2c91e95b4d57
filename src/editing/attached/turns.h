// Turning attached ends with the arrow keys. The key's code becomes the
// element's orientation; the listed ends turn about the part's reference
// point (a rectangle: about its pivot corner) by the turn that takes the old
// orientation into the new one:
//
//   old \ new   37     38     39     40
//   37          none   cw     half   ccw
//   38          ccw    none   cw     half
//   39          half   ccw    none   cw
//   40          cw     half   ccw    none
//
// (cw: a quarter turn clockwise on screen, (dx, dy) -> (-dy, dx); any pair
// with a code outside 37 to 40: none). Tracks always follow a turn, whatever
// the track-linking preference. As with the movers, a turn that would take a
// connection end outside the 16-bit range is refused whole: the rotator
// returns false having changed and drawn nothing.
#pragma once

#include <cstdint>

#include "document/board.h"
#include "editing/attached/attached_drawing.h"
#include "editing/attached/attached_types.h"
#include "program/attached_state.h"

namespace pelkor {

// Quarter turns clockwise from `before` to `after`: 0 none, 1 clockwise,
// 2 half, 3 counter-clockwise.
int QuarterTurnsBetween(int before, int after);

// The point p turned about `centre` by QuarterTurnsBetween(before, after),
// in 64 bits.
struct Point64 {
    int64_t x = 0, y = 0;
    friend bool operator==(const Point64&, const Point64&) = default;
};
Point64 TurnAbout(Point32 centre, Point32 p, int before, int after);

// One arrow key on an edited part: (XEdition, YEdition), OrientationAvant,
// OrientationEdit.
struct TurnStep {
    Point32 centre;
    int16_t orientationAvant = 0;
    int16_t orientationEdit = 0;
};

// The track rotator on any list; pen width 1 afterwards.
bool TournePistes(AttachedDrawing& d, Board& board, const AttachedList& list, const TurnStep& step);

// The track rotators of each family.
bool TournePistesComp(AttachedDrawing& d, Board& board, const AttachedState& s, const TurnStep& step);
bool TournePistesDIL(AttachedDrawing& d, Board& board, const AttachedState& s, const TurnStep& step);
bool TournePistesSubD(AttachedDrawing& d, Board& board, const AttachedState& s, const TurnStep& step);
bool TournePistesTrans(AttachedDrawing& d, Board& board, const AttachedState& s, const TurnStep& step);

// The connection rotators of each family: with the pen width at 1 they take
// the rubber band off (when the list has entries), turn the listed ends and
// draw the band again from the turned connections, pasGrille being the grid
// step.
bool TourneLiaisonsComp(AttachedDrawing& d, Board& board, AttachedState& s, const TurnStep& step, int pasGrille);
bool TourneLiaisonsDIL(AttachedDrawing& d, Board& board, AttachedState& s, const TurnStep& step, int pasGrille);
bool TourneLiaisonsSubD(AttachedDrawing& d, Board& board, AttachedState& s, const TurnStep& step, int pasGrille);
bool TourneLiaisonsTrans(AttachedDrawing& d, Board& board, AttachedState& s, const TurnStep& step, int pasGrille);

// ---- Rectangles ----------------------------------------------------------------------
// The corner a rectangle turns about, chosen by the old orientation: 37
// (x2, y2), 38 (x1, y2), 39 (x1, y1), 40 (x2, y1). False for another value.
bool PivotOfFrame(const Frame32& frame, int before, Point32& pivot);

// Turns the outline's own round pads (PastillesConnecteur) about the pivot
// of `frame` (the frame before the turn), and with each pad the listed ends of the pad
// lists that lie on it; each listed item is drawn before and after. Draws
// no pad. Refused whole (false) when a pad or an end would leave its range.
bool RotationPastillesRect(AttachedDrawing& d, Board& board, const AttachedState& s, const Frame32& frame,
                           int16_t orientationAvant, int16_t orientationEdit);

// Turns the edit frame CadreEdition about the same pivot. The corners are
// those of the turned rectangle, not reordered (the write-back orders them).
// False, leaving the frame, when a corner would leave the 32-bit range.
bool RotationCadreEdit(Frame32& cadre, int16_t orientationAvant, int16_t orientationEdit);

}  // namespace pelkor
