// State of the drawing area's pointer and keyboard input: the press and
// pointer points, the placement ghost, the polygon under way, the size
// slider, the status-bar texts that placement writes, and the parameters of
// the next part that no other state header holds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace pelkor {

struct Board;
struct Program;
class UndoRing;
struct BoardScreen;  // Image1 and the hidden text picture Image3 (view/screen_mapping.h)

// Room for the polygon being drawn: points 1 .. 50 (the board record's
// capacity) plus the repeat point that a closing enters.
inline constexpr int kPolyPointsSaisie = 52;

// Calls from placement into the tools that arrive with later subsystems.
// The main window binds them; an unbound hook does nothing.
struct PlacementHooks {
    // Edit tool (17): press and release with the raw point, a pointer move
    // with the buttons held and both points, a key (KeyDown code), a change of
    // the size slider while editing.
    std::function<void(Board&, Program&, BoardScreen&, double x, double y)> PressionEdition;
    std::function<void(Board&, Program&, BoardScreen&, double x, double y)> RelachementEdition;
    std::function<void(Board&, Program&, BoardScreen&, int button, double x, double y)> DeplacementEdition;
    std::function<void(Board&, Program&, BoardScreen&, int keyCode)> ToucheEdition;
    std::function<void(Board&, Program&, BoardScreen&, int value)> CurseurTailleEdition;
    // A component or drawing toolbar button pressed while the edited
    // element's handles are shown ends the edit; the font button while a text
    // is edited gives that text the chosen font (true: the edit tool took it).
    // Bound with the board picture, which the toolbars do not hold.
    std::function<void(Board&, Program&)> FinEditionBarre;
    std::function<bool(Board&, Program&)> PoliceEdition;
    // Zone tool (16): press (after XClic, YClic are set), release, the rubber
    // band of a move (erase at XFantome, draw at XSouris), Delete.
    std::function<void(Board&, Program&, BoardScreen&)> PressionZone;
    std::function<void(Board&, Program&, BoardScreen&)> RelachementZone;
    std::function<void(Board&, Program&, BoardScreen&)> DeplacementZone;
    std::function<void(Board&, Program&, BoardScreen&)> SuppressionZone;
    // The polygon-limit message box ("Nombre de segments alloué atteint",
    // title "Dépassement"); modal.
    std::function<void(const std::string& message, const std::string& title)> MessageInformation;
    // The key handler's error box: the error's own text under Texte(29).
    std::function<void(const std::string& message, const std::string& title)> MessageErreur;
};

struct PlacementState {
    // Press and pointer, snapped to the grid (board points).
    int32_t XClic = 0, YClic = 0;
    int32_t XSouris = 0, YSouris = 0;
    // Where the ghost or the rubber band was last drawn.
    int32_t XFantome = 0, YFantome = 0;
    int16_t FantomeVisible = 0;   // 1: the current tool's ghost is on the screen
    double RayonCercle = 0;       // circle rubber band (tools 8 and 12)
    // 1 once the rubber band of the drag under way is on the screen; the
    // press sets 0 so the first move of a drag has nothing to erase.
    int16_t ElastiqueVisible = 0;

    // Polygonal board edge under way: points 1 .. NbPoints (ToolState).
    std::array<int32_t, kPolyPointsSaisie> PolyX{};
    std::array<int32_t, kPolyPointsSaisie> PolyY{};
    int32_t XPolyCourant = 0, YPolyCourant = 0;

    int16_t OrientationTrace = 0;  // direction of the last rectangle drag
    int16_t CurseurImpose = 0;     // 1: the next slider change puts the size back

    // Edit-tool press bookkeeping kept by the press handler.
    double XClicEdition = 0, YClicEdition = 0;
    int16_t ToucheSuppr = 0;

    // Parameters of the next part that the toolbars and option dialogs set.
    int16_t TailleComp = 0;        // CodeTailleComp of the next two-lead part
    int16_t TypeCompR = 1;         // 1 ceramic capacitor, 2 crystal
    int16_t TypeRect = 1;          // CodeTypeRect of the next rectangle (8 + pitch after a connector)
    double LargeurDIL = 30;        // row spacing of the next IC
    int16_t DILCMS = 0;            // -1 surface-mounted next IC

    // Options of the IC size dialog as last read by the IC ghost: the
    // ticked index of LargDil (0..4) and of Option1 (0..2); -1 none.
    int16_t OptionLargDil = 1;
    int16_t OptionFonctionDil = 0;

    // Controls the main window mirrors: the size slider HScroll2 (0..32767)
    // and its text box Texte4; the three status-bar panels (index 1..3).
    int32_t HScroll2 = 0;
    std::string Texte4 = "1";
    std::array<std::string, 4> StatusBar1{};

    // The undo ring the release records into; the main window points it at
    // its own. Null: the slot index still advances, nothing is written.
    UndoRing* Annulation = nullptr;

    PlacementHooks hooks;
};

}  // namespace pelkor
