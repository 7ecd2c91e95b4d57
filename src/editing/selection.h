// Selecting a hit: SelectionEdition makes the element of hit slot
// IndexTouche the edited element. It redraws the board without it, draws
// it in its highlight look in the not-XOR pen, loads the edit state the
// handles, drags, turns and write-backs work on, sets the size slider for
// pads and tracks, writes the status text, and for pads and parts collects
// the attached tracks and connections. The handles are left off the
// screen; the caller shows them.
#pragma once

#include <cstdint>
#include <string>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct BoardText;
struct Program;

// A slot that is out of the list or names no live record leaves the edit
// state empty (kind 0, index 0) after the redraw, and draws nothing.
void SelectionEdition(Board& b, Program& p, BoardScreen& screen);

// After a refused write-back or turn: the edit state becomes the stored
// element again (its shape, orientation and the handles' frame), so the next
// turn, move or drag starts from what the board holds. Selects it afresh
// when slot IndexTouche still names it; the handles are left down.
void ReprendElementStocke(Board& b, Program& p, BoardScreen& screen);

// The text t becomes the edited text over a picture that shows it: its
// values become the text tool's, Image3 holds its image, and the frame and
// the caret follow it.
void SelectionTexte(Board& b, Program& p, BoardScreen& screen, const BoardText& t);

// The text record IndexEdition becomes the text tool's text (string, angle,
// bold, italic, font, size) and its image is shown at (x, y).
void PrepareDeplaceTexte(Board& b, Program& p, BoardScreen& screen, double x, double y);

// Status texts. Lengths read "value (value x 0.254mm)", the factor fixed
// whatever the display unit.
std::string TexteDimensions(double dx, double dy);
std::string TexteConnecteur(double dx, double dy, int pas);
std::string TexteCercle(const Program& p, double rayon);
std::string TexteComposant(const Program& p, double L, double W);

}  // namespace pelkor
