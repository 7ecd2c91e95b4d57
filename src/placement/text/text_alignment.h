// The alignment command: every board text whose anchor lies inside the body
// of a part is given the size, weight and angle of the part's kind and
// orientation, moved onto the body to read along it, and linked to the part
// as its label; a text beginning with a known word inside a rectangle gives
// the rectangle its kind and is centred in it.
//
// The main window calls AligneTextes (board, p, MesureSurImage (Image1))
// from the menu item AligneTexte and from button 11 of ToolBar1 (after that
// button erased the ghost and released the tool buttons).
//
// Records carrying the deleted mark are passed over: a deleted text is never
// moved or linked and a deleted part links nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "placement/text/measure.h"

namespace pelkor {

struct Board;
struct Program;

// The whole command: discrete parts, two-lead parts, ICs, capacitors and
// crystals, rectangles; then TexteAffiche 1 and the redraw of the current
// view. No undo snapshot of its own.
void AligneTextes(Board& b, Program& p, const MesureTexte& mesure);

// Its first step: the texts on discrete parts.
void AligneTextesTrans(Board& b, Program& p, const MesureTexte& mesure);

// The rectangle kind (5 .. 11) a text beginning with one of the known words
// gives a rectangle of w x h points; 0 when no rule matches. When several
// rules match, the last one's kind.
int16_t TypeRectangleNomme(std::string_view texte, double w, double h);

}  // namespace pelkor
