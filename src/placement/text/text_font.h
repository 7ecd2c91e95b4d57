// The text tool's font: taken from the font dialog's current choice, or
// chosen with the font command of the top toolbar.
#pragma once

namespace pelkor {

struct Program;
class Picture;

// Makes the font dialog's current choice (Dialogue1) the text tool's font
// and Image1's font (at Zoom x its size); an empty name or a size of 0 or
// less keeps the previous value. Called when the text tool is chosen and at
// the first key of every new text.
void AppliquePoliceTexte(Program& p, Picture& image1);

// The font command (button 9 of the top toolbar): shows the font dialog
// through hooks.MontreDialoguePolice. OK makes the choice the text tool's
// font (an empty name or a size of 0 or less keeps the previous value),
// sets Image1's font and writes the font's name and size into status
// panel 1. Cancel changes nothing. Nothing is redrawn.
void ChoixPolice(Program& p, Picture& image1);

}  // namespace pelkor
