// Movers and stretchers of attached ends. During a drag every listed end
// moves with the element: each listed track or connection is drawn where it
// was (taking it off in the not-XOR pen), its listed end changes, and it is
// drawn again. Only the listed end changes; the other end of the item stays,
// so an item between two pins of the element is listed twice and moves
// whole. The lists are read, never changed.
//
// A step that would take a connection end outside the 16-bit range of
// TabLiaisons (or a track end outside 32 bits) is refused whole: the mover
// returns false having changed and drawn nothing. Callers that move the
// element itself can ask first with ConnectionsAcceptDelta /
// TracksAcceptDelta. With a zero delta a mover only draws each item twice,
// which leaves the picture as it was: that is how the selection and the
// restore of the edited element repaint the attached items (the restore
// passes a zero delta, never the last drag step's).
#pragma once

#include <cstdint>
#include <vector>

#include "document/board.h"
#include "editing/attached/attached_drawing.h"
#include "editing/attached/attached_types.h"
#include "program/attached_state.h"

namespace pelkor {

// Whether every end of the list can take the step `delta`.
bool ConnectionsAcceptDelta(const Board& board, const AttachedList& list, Point32 delta);
bool TracksAcceptDelta(const Board& board, const AttachedList& list, Point32 delta);

// The connection mover and the track mover, on any list. The connection
// mover sets the pen width to 1 first; the track mover draws each track
// with its own pen and leaves the width at 1.
bool DeplaceLiaisons(AttachedDrawing& d, Board& board, const AttachedList& list, Point32 delta);
bool DeplacePistes(AttachedDrawing& d, Board& board, const AttachedList& list, Point32 delta);

// The movers of each family (DeltaGlisse = delta).
inline bool DeplaceLiaisonsPast(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplaceLiaisons(d, b, s.ListeLiaisonsPast, delta);
}
inline bool DeplacePistesPast(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplacePistes(d, b, s.ListePistesPast, delta);
}
inline bool DeplaceLiaisonsComp(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplaceLiaisons(d, b, s.ListeLiaisonsComp, delta);
}
inline bool DeplacePistesComp(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplacePistes(d, b, s.ListePistesComp, delta);
}
inline bool DeplaceLiaisonsDIL(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplaceLiaisons(d, b, s.ListeLiaisonsDIL, delta);
}
inline bool DeplacePistesDIL(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplacePistes(d, b, s.ListePistesDIL, delta);
}
inline bool DeplaceLiaisonsSubD(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplaceLiaisons(d, b, s.ListeLiaisonsSubD, delta);
}
inline bool DeplacePistesSubD(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplacePistes(d, b, s.ListePistesSubD, delta);
}
inline bool DeplaceLiaisonsTrans(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplaceLiaisons(d, b, s.ListeLiaisonsTrans, delta);
}
inline bool DeplacePistesTrans(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplacePistes(d, b, s.ListePistesTrans, delta);
}

// The connection mover of a SIL part is that of the ICs.
inline bool TraceSILNet(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplaceLiaisonsDIL(d, b, s, delta);
}

// The tracks linked to the edited track, by the grabbed handle `mode`:
// 1 puts each listed end on the track's new start (x1, y1) of `cadre`, 2 on
// its new end (x2, y2), 9 moves it by `delta`; any other mode only draws.
bool DeplacePistesLiees(AttachedDrawing& d, Board& board, const AttachedState& s, int mode,
                        const Frame32& cadre, Point32 delta);

// ---- Connector outlines ---------------------------------------------------------
// The outline's own round pads (PastillesConnecteur, taken at selection)
// move by `delta`; a pad the outline passes over stays. Nothing moves when
// one of them would leave the board's coordinate range. Draws nothing.
bool DeplacePastillesConnecteur(Board& board, const std::vector<int32_t>& pads, Point32 delta);
// The ends on those pads, listed at the selection in the pad lists; tracks
// follow whatever the track-linking preference says.
inline bool DeplacePistesConnecteur(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplacePistesPast(d, b, s, delta);
}
inline bool DeplaceLiaisonsConnecteur(AttachedDrawing& d, Board& b, const AttachedState& s, Point32 delta)
{
    return DeplaceLiaisonsPast(d, b, s, delta);
}

// ---- Stretching a two-lead part, ceramic capacitor or crystal ---------------------
// One drag step by a handle: the pin on the side of the grabbed handle moves
// along the axis, the other stays.
struct StretchStep {
    int16_t poignee = 0;      // PoigneeEdition, 1 to 8 (others move nothing)
    int16_t orientation = 0;  // OrientationEdit
    Point32 pin1;             // XEdition, YEdition after the step
    Point32 pin2;             // pin 2 after the step (XClic, YClic)
    // A surface-mounted two-lead part keeps its length under the handles:
    // no end moves, whatever pin2 holds.
    bool fixedLength = false;
};
// The surface-mounted sizes (size index above 4): their drag handler does
// not change the length, so StretchStep::fixedLength is set for them.
inline bool TwoLeadLengthIsFixed(const TwoLeadPart& part)
{
    return part.sizeIndex > 4;
}
enum class MovingPin { None, Pin1, Pin2 };
MovingPin PinMovedByHandle(int poignee, int orientation);

// The listed ends at the moving pin go to its new place; those at the fixed
// pin stay. Which pin an end is on is decided by where it lay at the press
// (LiaisonsAvantGlissement, PistesAvantGlissement), so the ends of the moving
// pin follow it wherever it passes. Connection ends of ListeLiaisonsComp
// (pen width as the caller left it); track ends of ListePistesComp (pen
// width 1 afterwards).
bool EtireLiaisonsEdit(AttachedDrawing& d, Board& board, const AttachedState& s, const StretchStep& step);
bool EtirePistesEdit(AttachedDrawing& d, Board& board, const AttachedState& s, const StretchStep& step);

}  // namespace pelkor
