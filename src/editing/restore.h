// Restoring the edited element: RetraceEdit draws the element named by
// TypeRetrace and IndexRetrace in its normal look over the highlight, with
// its attached tracks and connections; PlacePastillesCompEdit puts the two
// pads of a two-lead part or capacitor on its pins and draws them.
#pragma once

#include <cstdint>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct EditState;
struct Program;

// A record that is no longer where it was noted (deleted, or the tables
// compacted since) is not drawn: only the board edges are.
void RetraceEdit(Board& b, Program& p, BoardScreen& screen);

// Pin 2 of a two-lead part lies L + F from pin 1, L alone for the SMD
// sizes (size index > 4), whose pads are square.
int32_t DistanceBroche2(int32_t L, int32_t F, int taille);

// The pads PastRondeComp1/2 (PastCarreeComp1/2 when S > 4) take the pins of
// the part at (x, y); PlacePastillesCompEdit also draws them there in the
// first pad's face colour. A pad index of 0 (no pad on that pin) is skipped,
// and so is a pin beyond the 32-bit range.
void PosePastillesComp(Board& b, const EditState& e, int32_t x, int32_t y, int R, int32_t L, int32_t F,
                       int S);
void PlacePastillesCompEdit(Board& b, Program& p, Picture& image1, int32_t x, int32_t y, int R,
                            int32_t L, int32_t F, int S);
// The same with the pads named by `pads` (PastRondeComp1 ... PastCarreeComp2):
// restoring another part than the edited one looks its pads up apart, so the
// edited part keeps those its write-back puts on its pins.
void PlacePastillesComp(Board& b, Program& p, Picture& image1, const EditState& pads, int32_t x, int32_t y,
                        int R, int32_t L, int32_t F, int S);

}  // namespace pelkor
