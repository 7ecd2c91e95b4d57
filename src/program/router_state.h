// Autorouter parameters kept between runs of the router.
#pragma once

#include <cstdint>

namespace pelkor {

// Layer choice of the routing parameters dialog.
enum ChoixCouchesRoutage : int16_t {
    CouchesCuivre = 0,      // "Simple face (cuivre)"
    CouchesComposants = 1,  // "Simple face (composants)"
    CouchesDouble = 2,      // "Double faces"
};

// The options of the routing parameters dialog. They live as long as the
// program (the dialog is hidden, never destroyed) and are never saved; the
// initial values are those the dialog shows when first opened.
struct OptionsRoutage {
    int16_t Couches = CouchesCuivre;
    bool PastFace2 = false;         // "Placement des pastilles face 1 et 2" (double-sided runs only)
    bool EffacementPistes = true;   // "Effacement des pistes existantes"
    bool Prioritaires = false;      // "Liaisons non routées prioritaires"
    bool TriLiaisons = true;        // "Tri des liaisons" (shown, has no effect on a run)
};

struct RouterState {
    int16_t PasseRoutage = 0;      // router run counter (1 at start-up and after RAZ)
    int16_t TaillePasRoutage = 0;  // router cell size in points
    int16_t ResultatRoutage = 0;   // 0 after OK in the routing dialog, -1 after Annuler
    OptionsRoutage options;
};

}  // namespace pelkor
