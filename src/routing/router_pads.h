// Router-made pads: the marks that keep the copper-side pass away from the
// pins of surface-mounted parts of the component side, the copies of pads
// and parts that a routed connection needs on its own face, and the copies
// of a double-sided run. Copies carry the face codes 2 and 3 (CodeFaceRoutage).
#pragma once

#include <cstdint>

#include "document/board.h"

namespace pelkor::routing {

// Column 5 := 1 on every connection row with an end on a pin of a
// surface-mounted part of the component side: ICs in DIL or SIL layout,
// discrete parts of kinds 12 to 15 and two-lead parts of the surface-mounted
// sizes (whose face is that of the pad at their first pin). A surface-mounted
// PLCC marks nothing; its row-spacing field receives its side.
void ChercheNetCMSFace2(Board& board);

// Face code of a pad copy made for elements of face `fa` (the face opposite
// the routed one): 3 when fa is 0, else 2.
int16_t FaceCopiePastille(int16_t fa);

// For every row whose column 4 is `etat`, the copies of the pads, discrete
// part pins and IC pins of face `fa` that lie exactly on one of its ends:
// round and square pads first, then discrete parts, then ICs, each in table
// order.
void TracePastAuto(Board& board, int16_t fa, int16_t etat);
// The copper side's copies (rows routed on the copper side), then compaction.
void TracePastAutoFace1(Board& board, int16_t fa);
// The component side's copies (rows routed on the component side).
void TracePastAutoFace2(Board& board, int16_t fa);

// Copies on the component side of every copper-side part and pad that has no
// counterpart there.
void PastillesDeuxFaces(Board& board);

// Deletes the ICs, discrete parts, round and square pads whose face is above
// 1 (made by an earlier run) and compacts the tables.
void EffaceElementsAuto(Board& board);

}  // namespace pelkor::routing
