// The size slider HScroll2 of the bottom toolbar and its read-out Texte4.
// The slider's value lives in PlacementState::HScroll2; the main window
// mirrors it onto its scroll bar and forwards the user's changes here.
#pragma once

#include <cstdint>

namespace pelkor {

struct Board;
struct Program;
struct BoardScreen;

inline constexpr int32_t kHScroll2Max = 32767;

// The change event: v is the slider's new value (0 .. 32767). Sets the size
// of the next pad, track or IC, the ground-plane clearance, or (edit tool)
// the size of the selected element; with CurseurImpose 1 it puts the
// current size back into the slider instead.
void HScroll2Change(Board& b, Program& p, BoardScreen& screen, int32_t v);

// Writes the slider as a program does: the value is clamped to the
// slider's range and, when it differs from the current one, the change
// event runs.
void EcritHScroll2(Board& b, Program& p, BoardScreen& screen, int32_t v);

}  // namespace pelkor
