// The font dialog Dialogue1 shows: the system's font chooser offering
// scalable fonts only. The main window binds it to
// Program::text.hooks.MontreDialoguePolice.
#pragma once

class QWidget;

namespace pelkor {

struct PoliceDialogue;

// Shows the font chooser modally, starting from `choix`. OK writes the
// chosen name, size in points, bold and italic into `choix` and returns
// true; Cancel returns false and leaves `choix` alone.
bool MontreDialoguePoliceQt(PoliceDialogue& choix, QWidget* parent = nullptr);

}  // namespace pelkor
