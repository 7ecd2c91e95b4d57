// State of the main window's toolbars, menus, status bar, recent-file menu,
// file commands and small dialogs. The main window mirrors it onto its
// widgets (data flows state -> UI only); any subsystem that presses a
// button, ticks a menu item or writes a status text by program writes it
// here and then calls hooks.RafraichitInterface.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/zone_file.h"

namespace pelkor {

// Pressed states of one toolbar's buttons, by button index (1 .. 19; the
// separators count).
struct ToolbarPressed {
    std::array<bool, 20> button{};
    bool& operator[](int index) { return button.at(static_cast<size_t>(index)); }
    bool operator[](int index) const { return button.at(static_cast<size_t>(index)); }
};

// Results and choices of the erase dialog `Effacement`.
struct EffacementState {
    int16_t ResultatEffacement = 0;  // 0 after OK, -1 after Annuler
    int16_t EffacementTotal = 0;     // -1 when "Effacement total" was selected at OK
    bool optionTotal = true;         // Option3D1, selected at the first show
    std::array<bool, 5> cases{};     // Check3D1(0..4): tracks, pads, ICs, connections, texts
};

// Calls into the file commands of the main window from the subsystems that
// trigger them (the zone tool's release and delete key). Unbound: nothing.
struct FileCommandHooks {
    // Saves the listed zone elements relative to (xClic, yClic).
    std::function<void(std::span<const ZoneEntry> entries, int32_t xClic, int32_t yClic)> EnregistreZone;
    // Inserts a zone file at (deplacementX, deplacementY).
    std::function<void(int32_t deplacementX, int32_t deplacementY)> LectureZone;
    // Shows the erase dialog modally; its answer is left in EffacementState.
    std::function<void()> MontreEffacement;
};

struct AppState {
    // --- toolbars ---------------------------------------------------------
    ToolbarPressed Barre1, Barre2, Barre3;
    int16_t DernierBoutonBarre2 = 0;  // last clicked Toolbar2 button, 0 none
    int16_t DernierBoutonBarre3 = 0;  // last clicked Toolbar3 button, 0 none
    int32_t HelpContextImage1 = 0;    // context help number of the board picture
    std::string Text1 = "1";          // zoom read-out of ToolBar1

    // --- caption, menus -----------------------------------------------------
    // (The status-bar panels, the size slider HScroll2, its read-out Texte4
    // and CurseurImpose live in PlacementState.)
    std::string Caption = "Parvelonix 2008";  // title of the main window
    // Check marks of the Zone menu's items by control name; an item not
    // listed is not ticked; "deplacer" is ticked by design. (The view, grid
    // and unit items keep theirs in ViewState.)
    std::map<std::string, bool, std::less<>> Coches = {{"deplacer", true}};

    // --- recent-file menu ---------------------------------------------------
    // Captions of the menu items Nfichier(1 .. NbFichiers); [0] unused,
    // [1] the separator "-". NbFichiers (document state) counts item 1.
    std::vector<std::string> Nfichier = {"", "-"};
    bool NomsFichLu = false;  // LectureNomsFich has run in this run

    // --- file commands ------------------------------------------------------
    std::string EnteteFichier;     // header of the last board, snapshot or zone file read
    int16_t RelectureCi = 0;       // 1 while an Open retries in the older IC layout
    int16_t OuvertureRecente = 0;  // 1 while an Open runs for a recent-file item
    std::string NomFichierZone;    // path named in the last zone dialog
    int16_t ZoneDefinie = 0;       // -1 a zone has just been drawn and listed
    int16_t AjoutZoneEnCours = 0;  // -1 while a zone insertion is armed

    // --- small dialogs ------------------------------------------------------
    EffacementState effacement;
    int16_t ClipBChoix = 0;  // ClipB: 0 with the silkscreen, 1 without

    // The captions and tooltips set by the last language passes, by key
    // CaptionKey(); dialogs created later read their texts here.
    std::map<std::string, std::string, std::less<>> Captions;

    FileCommandHooks fileHooks;
};

// Key of a caption in AppState::Captions: "form.control(index)" with a
// trailing "#tip" for tooltips.
inline std::string CaptionKey(std::string_view form, std::string_view control, int index = -1,
                              bool toolTip = false)
{
    std::string key(form);
    key += '.';
    key += control;
    if (index >= 0)
        key += "(" + std::to_string(index) + ")";
    if (toolTip)
        key += "#tip";
    return key;
}

}  // namespace pelkor
