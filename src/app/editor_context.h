// What the commands of the main window work on: the program-wide state, the
// board, the undo ring, the platform dialogs and the calls into the
// subsystems that serve some buttons. The main window owns the objects and
// builds one context; tests build their own around a plain Board and
// Program.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/prompts.h"
#include "document/board.h"
#include "document/board_file.h"
#include "document/undo_ring.h"
#include "program/program.h"

namespace pelkor {

// Commands of other subsystems that toolbar buttons run. The main window
// binds each to its routine; an unbound one does nothing.
struct SubsystemCommands {
    std::function<void()> Imprimer;             // the print dialog
    std::function<void()> ChoixPolice;          // font of the text tool
    std::function<void()> AligneTextes;         // fit part labels into their bodies
    std::function<void()> AppliquePoliceTexte;  // text tool font onto Image1
    std::function<void()> RoutageAutomatique;   // the router
    std::function<int()> PRoute;                // router dialog: 0 OK, -1 cancel
    std::function<void()> EffacePetitsCarres;   // remove the edit handles
    std::function<void()> TraceGrille;          // background grid of Image1
    std::function<void()> EffaceImage3;         // clear the hidden text picture
    std::function<void()> CacheCurseurTexte;    // hide the text caret of Image1
    std::function<void()> FCuiComp;             // the view of both faces (its menu item's click)
    std::function<void()> EchelleZoom;          // Image1's scale and font for a new Zoom
    std::function<void()> ChangeHScroll2;       // the size slider's change handler
    std::function<void()> HelpCircuit;          // the help viewer
    // Shows the option dialog `form` of a part tool modally ("Taille",
    // "TailleDIL", "TypeTransistor", ...).
    std::function<void(std::string_view form)> MontreDialogue;
    // Presets of the Taille dialog's controls by name ("Texte1",
    // "DefilementH1", "DefilementV1"), for the size controls of a tool.
    std::function<void(std::string_view control, std::string_view text, int value)> PresetTaille;
};

struct EditorContext {
    Program& p;
    Board& board;
    UndoRing& ring;
    Prompts& prompts;
    std::filesystem::path home;           // folder of the settings, recent list and snapshots
    std::filesystem::path programFolder;  // folder of the help files
    std::function<void(bool busy)> setBusy;  // the hourglass pointer
    std::function<void()> showEffacement;    // the erase dialog, modal
    SubsystemCommands commands;
};

// The values that travel with a board, taken from and put into the program.
BoardSettings CurrentBoardSettings(const Program& p);
void ApplyBoardSettings(Program& p, const BoardSettings& s);

// The main window's state changed: mirror it onto the widgets.
inline void Refresh(EditorContext& ctx) { Call(ctx.p.hooks.RafraichitInterface); }

// Status panel 1..3 of StatusBar1.
void SetStatus(Program& p, int panel, const std::string& text);
const std::string& Texte(const Program& p, int slot);

}  // namespace pelkor
