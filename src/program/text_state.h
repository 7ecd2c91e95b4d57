// State of the text tool that the other state headers do not hold: where
// the typed text's image stands, its measured size, the font dialog's last
// choice, and the anchor the edit tool's text turn keeps.
//
// Held elsewhere: TexteSaisi and the render flags (GrasRendu, ItaliqueRendu
// as GrasImageTexte, ItaliqueImageTexte) in ViewLinks; PoliceTexte,
// TailleTexte, GrasTexte, ItaliqueTexte, AngleTexte and TexteAffiche in
// ToolState; TypeEdition, IndexEdition, CadreEdition and RectZone in
// ViewLinks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pelkor {

// The font dialog's current values: kept between showings (a cancelled
// showing leaves them as they were) and shared by every command that shows
// it (the font command, the zone font command).
struct PoliceDialogue {
    std::string FontName = "Arial";
    float FontSize = 6;
    bool FontBold = false;
    bool FontItalic = false;
};

// Calls of the text routines into the main window and the edit tool. An
// unbound hook does nothing (an unbound font dialog counts as cancelled).
struct TextHooks {
    // Shows the font dialog modally starting from `choix`; on OK writes the
    // chosen font into `choix` and returns true, on Cancel returns false and
    // leaves it alone.
    std::function<bool(PoliceDialogue& choix)> MontreDialoguePolice;
    // The edit tool's handles: take them off the screen (argument as the
    // edit tool defines it), put them back.
    std::function<void(int n)> EffacePetitsCarres;
    std::function<void()> AffichePetitsCarres;
};

struct TextState {
    // Anchor of the typed text's image in board points (the pointer rounded
    // to whole points; with a selected text, its position).
    double XTexte = 0, YTexte = 0;
    // Size of the text last rendered or measured, in board points: extent
    // along the baseline and cell height.
    double LargeurTexte = 0, HauteurTexte = 0;

    PoliceDialogue Dialogue1;

    // Edit tool: the fixed corner of the frame while a text is turned.
    int32_t XAncreEdition = 0, YAncreEdition = 0;

    TextHooks hooks;
};

}  // namespace pelkor
