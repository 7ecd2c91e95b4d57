// Routing one connection on the grid: a greedy best-first search from the
// start cell towards the target cell (priority: squared distance to the
// target, no path cost), the back-trace along decreasing step numbers, the
// straightening of detours, the 45-degree corner cuts, and the marking of
// the kept path as an obstacle for the connections that follow.
//
// The open list keeps the exact choice of the plain unsorted table it
// replaces: the entry of smallest priority, and among equal priorities the
// one at the lowest index, where removing an entry moves the last entry into
// its slot. A heap keyed by (priority, slot) gives that choice in log time.
#pragma once

#include <cstdint>
#include <vector>

#include "document/board.h"
#include "routing/router_canvas.h"
#include "routing/routing_grid.h"

namespace pelkor::routing {

// CodeDirection of the neighbour cursor.
inline constexpr int kNord = 2;
inline constexpr int kEst = 4;
inline constexpr int kSud = 8;
inline constexpr int kOuest = 1;

// Moves the cursor from the neighbour named by `code` to the next one
// clockwise (north, east, south, west) and updates the code; any other code
// leaves both unchanged.
void VoisinSuivant(Cellule& cursor, int& code);

inline constexpr int32_t kEtapeNonAtteinte = 65535;

// The search's working memory, reused from one connection to the next so
// that a connection costs what it touches, not the size of the grid.
class RechercheRoutage {
public:
    // Sizes the step map to the grid; every cell unreached.
    void Prepare(const GrilleRoutage& g);
    // Forgets the previous search (every cell unreached) in constant time.
    void NouvelleRecherche();

    // The step number of a cell in the current search, 65535 when unreached.
    int32_t Etape(const GrilleRoutage& g, Cellule c) const;

    // After a search: the kept path (CheminRoutage), target first.
    const std::vector<Cellule>& Chemin() const { return kept_; }
    // The track vertices of the kept path, target first.
    const std::vector<Cellule>& Sommets() const { return vertices_; }

    // Largest number of open cells held at once by the last search.
    size_t OuvertsMax() const { return openMax_; }

private:
    friend bool RoutageLiaison(GrilleRoutage&, RechercheRoutage&, Cellule, Cellule);

    bool Visited(size_t idx) const { return stamp_[idx] == generation_; }
    void SetStep(size_t idx, int32_t step)
    {
        stamp_[idx] = generation_;
        step_[idx] = step;
    }

    // Open list (slots 0 .. open count - 1) and its heap.
    void OpenPush(size_t cellIdx, uint32_t priority);
    size_t OpenPopMin();
    void HeapSiftUp(size_t pos);
    void HeapSiftDown(size_t pos);

    bool Search(const GrilleRoutage& g, Cellule from, Cellule to);
    bool BackTrace(const GrilleRoutage& g, Cellule from, Cellule to);
    void Straighten(const GrilleRoutage& g);
    void CutCorners(const GrilleRoutage& g);
    void KeepMarkAndVertices(GrilleRoutage& g);

    std::vector<uint32_t> stamp_;
    std::vector<int32_t> step_;
    uint32_t generation_ = 0;

    std::vector<uint32_t> openCell_;      // by slot: flat cell index
    std::vector<uint32_t> openPriority_;  // by slot
    std::vector<uint64_t> heap_;          // (priority << 32) | slot
    std::vector<uint32_t> heapPos_;       // by slot
    size_t openCount_ = 0;
    size_t openMax_ = 0;

    std::vector<int32_t> cols_, rows_;  // the path being reshaped, target first
    std::vector<uint8_t> present_;
    std::vector<Cellule> kept_;
    std::vector<Cellule> vertices_;
};

// Routes one connection from `depart` to `arrivee` on the grid: search,
// back-trace, straightening, corner cuts; on success the kept path cells
// receive 4 and the path and vertices are left in `travail`. The target need
// not be free; start and target in one cell is no route. Neighbours outside
// the grid proper are skipped.
bool RoutageLiaison(GrilleRoutage& g, RechercheRoutage& travail, Cellule depart, Cellule arrivee);

// Board point of a cell.
struct PointCarte {
    int32_t x = 0;
    int32_t y = 0;
};
inline PointCarte PointDeCellule(Cellule c, int32_t xMin, int32_t yMin)
{
    return {xMin + kTaillePasRoutage * c.col, yMin + kTaillePasRoutage * c.row};
}

// Draws the routed path and its vertices and appends one track per pair of
// consecutive differing vertices (from the target end towards the start end)
// with the given width and face. Returns the number of tracks appended.
int PoseTraces(Board& board, const RechercheRoutage& travail, int32_t xMin, int32_t yMin, int16_t largeur,
               int16_t face, RouterCanvas& canvas);

}  // namespace pelkor::routing
