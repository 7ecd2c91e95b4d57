// The router run: prepares the tables, builds the grid of the copper side,
// routes the eligible connections one after the other, adds the router-made
// pads, optionally routes the component side, redraws and swaps the ends of
// every connection so the next run searches each one from its other end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "document/board.h"
#include "document/extents.h"
#include "program/program.h"
#include "routing/route_search.h"
#include "routing/router_canvas.h"
#include "routing/routing_grid.h"

namespace pelkor::routing {

// What a run needs from the window around it. Unset members do nothing.
struct RouterLinks {
    RouterCanvas* canvas = nullptr;                          // the board picture
    std::function<void(const std::string&)> setStatusText;   // first panel of the status bar
    std::function<void()> showBothFaces;                     // the "Faces cuivre et composant" view item
    MeasureText measureText;                                 // texts in the extents, when they count
};

// The grid and the search's working memory; a caller that keeps one between
// runs saves the allocations, and tests read the grid the last pass left.
struct RouterWorkspace {
    GrilleRoutage grille;
    RechercheRoutage recherche;
    BoardExtents extents;
};

// What a run did.
struct BilanRoutage {
    bool routed = false;        // false when the run stopped before the grid (empty board, or too large)
    bool boardTooLarge = false; // the extents need more grid cells than a run allows
    int32_t NbRoutees = 0;      // connections routed in this run, both passes
    int32_t connections = 0;    // rows of the connection table
    int32_t tracksAdded = 0;
    // Share routed, in percent, as the status bar shows it (two decimals, rounded down).
    double Part() const;
};

// Largest grid a run builds (cells, outer ring included).
inline constexpr size_t kCellulesMax = size_t(40) * 1000 * 1000;

// Texte(46) followed by the share with Str's leading blank and "%":
// "Pourcentage de liaisons routées :  66.66%".
std::string TexteProgression(const std::string& texte46, int32_t nbRoutees, int32_t nbLiaisons);

// The whole run with the options of program.router.options. Leaves LargPiste
// 2, Face 0, VueFaces 2; raises PasseRoutage unless it stopped early.
BilanRoutage RoutageAutomatique(Board& board, Program& program, const RouterLinks& links = {},
                                RouterWorkspace* workspace = nullptr);

}  // namespace pelkor::routing
