// The key-press handler of the board picture: the working-face switch with
// Space, and the typing of a text with the text tool or into a text
// selected with the edit tool. The main window calls Image1KeyPress from
// the picture's key-press event (PictureWidget::onKeyPress), after the
// key-down handler has run for the same key.
#pragma once

#include <string>

#include "view/screen_mapping.h"

namespace pelkor {

struct Board;
struct Program;

// What one typed character does to a text: Backspace (8) removes the last
// character; a code above 32 is appended as its Windows-1252 character,
// a comma (44) as a full stop and a double quote (34) as the character of
// code 31; any other code (Space, Enter, Escape, Tab, Backspace on an
// empty text) changes nothing. Returns true when the text changed.
bool AppliqueTouche(std::string& texte, int keyAscii);

// The handler (keyAscii: the character code of the key). Space first
// switches the working face through the view's ChangeFaceTravail (which
// does nothing with the text or edit tool or unless both faces are shown).
void Image1KeyPress(Board& b, Program& p, BoardScreen& screen, int keyAscii);

}  // namespace pelkor
