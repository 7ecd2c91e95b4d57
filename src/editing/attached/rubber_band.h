// The rubber band of the edited part: a line from the part's anchor to the
// anchor plus the mean vector of its attached connections (from the pin end
// to the far end), rounded down to the grid on each axis, with a square of
// half side 5 points at its far end. Drawn in the caller's draw mode (not-XOR
// during edits, so drawing it again takes it off).
#pragma once

#include <cstdint>

#include "document/board.h"
#include "editing/attached/attached_drawing.h"
#include "editing/attached/attached_types.h"
#include "program/attached_state.h"

namespace pelkor {

// The far end for the connection list `list` of a part anchored at
// `anchor`, with the grid step pasGrille (below 1 counts as 1). Sums and
// differences are formed in 64 bits: no connection length wraps. False for
// an empty list.
bool FarEndOfBand(const Board& board, const AttachedList& list, Point32 anchor, int pasGrille, Point32& farEnd);

// Draws the band of `list` from `anchor` and keeps its far end in
// XElastique, YElastique and its start in XElastiqueDepart,
// YElastiqueDepart. An empty list draws nothing and changes nothing.
// Returns whether a band was drawn.
bool TraceElastique(AttachedDrawing& d, const Board& board, AttachedState& s, const AttachedList& list,
                    Point32 anchor, int pasGrille);

// One per family. The two-lead routine sets the pen width to 1 before it
// draws; the discrete-part routine keeps its start in the same pair as the
// others.
bool TraceElastiqueComp(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor, int pasGrille);
bool TraceElastiqueDIL(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor, int pasGrille);
bool TraceElastiqueSubD(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor, int pasGrille);
bool TraceElastiqueTrans(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor, int pasGrille);

// The band of a SIL part is the IC band: the same mean vector from the
// listed ends (nothing in the editor turns a SIL by other routines).
inline bool CalculEquiCentreSIL(AttachedDrawing& d, const Board& board, AttachedState& s, Point32 anchor,
                                int pasGrille)
{
    return TraceElastiqueDIL(d, board, s, anchor, pasGrille);
}

// A drag step of the part: the band's line is taken off from its kept start
// and drawn from `newAnchor` to the same far end, which becomes the kept
// start. The square stays. Call only while the family's list has entries.
void SuitElastique(AttachedDrawing& d, AttachedState& s, Point32 newAnchor);

// Takes the band off as the rotators do before a turn: its square, and its
// line from `anchor` to the far end.
void EffaceElastique(AttachedDrawing& d, const AttachedState& s, Point32 anchor);

}  // namespace pelkor
