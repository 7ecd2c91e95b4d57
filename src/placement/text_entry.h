// The text tool's steps in the pointer and key handlers; the typed text's
// image, caret and key filter belong to the text tools (placement/text).
#pragma once

namespace pelkor {

struct Board;
struct Program;
struct BoardScreen;

// Press of the text tool: a typed text becomes a record at the raw pointer
// position rounded to whole points (refused outside the 16-bit range) and
// its image stays where it was dropped; the caret is hidden in every case.
void DeposeTexte(Board& b, Program& p, BoardScreen& screen, double x, double y);

// Arrow key with the text tool: the typed text turns to the key's angle and
// the caret is made anew at its anchor.
void TourneTexteSaisi(Program& p, BoardScreen& screen, int keyCode);

}  // namespace pelkor
