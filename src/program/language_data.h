// The texts of the three languages, as data: one row per Texte slot and one
// row per caption or tooltip, each with its French, English and Spanish text.
#pragma once

#include <array>
#include <cstdint>

namespace pelkor {

// Column of a row's texts.
enum class Langue : uint8_t {
    Francais = 0,
    Anglais = 1,
    Espagnol = 2,
};

enum class CaptionKind : uint8_t {
    Caption,  // caption of a control, title of a form
    ToolTip,  // tooltip of a toolbar button or of Dessin3
};

// Where a row falls in a language pass; rows are stored in pass order.
enum class CaptionPhase : uint8_t {
    About,       // the about box, set first
    MainWindow,  // title and menu captions of Pelkor
    ToolTips,    // toolbar buttons, then Dessin3
    Dialogs,     // the other dialogs, in their fixed order
};

struct TexteRow {
    int16_t slot;
    std::array<const char*, 3> text;  // by Langue
};

struct CaptionRow {
    CaptionPhase phase;
    const char* form;     // "Pelkor" or a dialog's form name
    const char* control;  // "" for the form's own title
    int16_t index;        // member of a control array, or toolbar button number; -1 none
    const char* menu;     // Pelkor menu items: the menu holding the item ("" on the menu bar)
    CaptionKind kind;
    std::array<const char*, 3> text;  // by Langue; nullptr: that pass leaves the control as it is
};

extern const std::array<TexteRow, 157> kTexteRows;
extern const std::array<CaptionRow, 226> kCaptionRows;

}  // namespace pelkor
