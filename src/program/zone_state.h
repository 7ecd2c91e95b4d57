// State of the zone tool: the zone list, the zone rectangle, the offset of
// an insertion, and the values offered by the zone commands. (The zone flag
// ZoneDefinie and the insertion flag AjoutZoneEnCours live in AppState, the
// check marks of the Zone menu in AppState::Coches.)
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "document/zone_file.h"

namespace pelkor {

// The zone rectangle; after a first release xmin <= xmax and ymin <= ymax.
struct RectangleZone {
    int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// The copy dialog "Copi": its controls keep their states from one copy to
// the next, and its answer.
struct CopiState {
    bool optionTotale = true;     // Option3D1 "Copie totale"
    std::array<bool, 3> cases{};  // Check3D1(0..2): tracks, pads, ICs
    int16_t CopieTotale = 0;      // -1 when OK closed it with "Copie totale" set
    int16_t ResultatCopie = 0;    // 0 after OK, -1 after Annuler or the close box
};

// The pad-size and track-width dialogs "PastiZone" and "PistiZone" (the
// same controls): the sliders, the option chosen and the cancel flag.
struct TailleZoneDialogue {
    enum Choix : int16_t { Augmentation = 0, Diminution = 1, TailleUnique = 2 };
    static constexpr int kNouvelleMin = 1, kNouvelleMax = 100;  // HScroll1
    static constexpr int kPasMin = 1, kPasMax = 20;             // HScroll2
    int HScroll1 = 10;      // new size: pad diameter or track width, points
    int HScroll2 = 1;       // step, points of radius or of width
    int16_t option = Augmentation;
    int16_t annule = 0;     // 1 after Annuler
};

// The zone commands' modal dialogs, bound by the main window. Each shows
// its dialog and returns when it is hidden, its answer left in the state.
struct ZoneHooks {
    std::function<void(CopiState&)> MontreCopi;
    std::function<void(TailleZoneDialogue&)> MontrePastiZone;
    std::function<void(TailleZoneDialogue&)> MontrePistiZone;
};

struct ZoneState {
    double TaillePastZone = 0;    // new pad radius of the zone pad command (may end in .5)
    int16_t LargPisteZone = 0;    // new width of the zone track command
    int16_t AnnulPastillesZone = 0, AnnulPistesZone = 0;  // 1 after Annuler

    // The zone list: entries 1 .. NbSelection-1 are live, entry 0 is unused.
    // It grows as needed, so a zone of any size is listed whole.
    std::vector<ZoneEntry> ListeZone = std::vector<ZoneEntry>(1);
    int32_t NbSelection = 1;
    // Board::renumbering when the list was built: a list older than the
    // last renumbering of the tables names the wrong records and is dropped.
    uint64_t renumberingListe = 0;
    RectangleZone RectZone;
    // Offset of a move, a copy or an insertion (board points).
    int32_t DeplacementX = 0, DeplacementY = 0;

    CopiState copi;
    TailleZoneDialogue PastiZone, PistiZone;
    ZoneHooks hooks;
};

}  // namespace pelkor
