// The routing of one connection written the plain way: an unsorted open
// list scanned in full for every removal, the straightening that tries every
// ordered pair of points and tests every point between them, the grid cells
// written exactly where the steps say. Slow, but obviously the described
// behaviour; the tests hold the fast search to it.
#pragma once

#include <vector>

#include "routing/routing_grid.h"

namespace pelkor::routing::test {

struct ReferenceResult {
    bool found = false;
    std::vector<Cellule> kept;
};

// Finds a path by best-first search on squared distance to the target, traces it back from target
// to start along falling step counts, straightens it and cuts corners, then marks every kept cell
// with code 4 and returns them in order from target to start.
inline ReferenceResult ReferenceRoute(GrilleRoutage& g, Cellule start, Cellule target)
{
    ReferenceResult res;
    if (start == target)  // nothing to lay: not routed
        return res;
    // The step table has a one-cell frame all round: W counts columns -1 to ColMax + 1, and cell
    // (c, r) sits at c + 1 + (r + 1) * W; grid cells start at 65535, meaning unvisited, and frame
    // cells stay at 0.
    const int W = g.ColMax() + 3;
    std::vector<int> step(g.CellCount(), 0);
    for (int r = 0; r <= g.LigneMax(); ++r)
        for (int c = 0; c <= g.ColMax(); ++c)
            step[static_cast<size_t>(c + 1 + (r + 1) * W)] = 65535;
    auto S = [&](Cellule c) -> int& { return step[static_cast<size_t>(c.col + 1 + (c.row + 1) * W)]; };
    auto prio = [&](Cellule c) {
        return (c.col - target.col) * (c.col - target.col) + (c.row - target.row) * (c.row - target.row);
    };
    const int dc[4] = {0, 1, 0, -1};
    const int dr[4] = {-1, 0, 1, 0};

    std::vector<Cellule> open{start};
    std::vector<int> pr{prio(start)};
    S(start) = 1;
    bool found = false;
    while (!open.empty() && !found) {
        // Takes the lowest priority, the first one on ties, then fills its hole with the last
        // entry, so the list order changes with every removal.
        size_t best = 0;
        for (size_t k = 1; k < open.size(); ++k)
            if (pr[k] < pr[best])
                best = k;
        const Cellule cur = open[best];
        open[best] = open.back();
        pr[best] = pr.back();
        open.pop_back();
        pr.pop_back();
        // Neighbours go up, right, down, left; only an unvisited cell of code 0 is opened,
        // numbered one step past the current cell.
        for (int n = 0; n < 4; ++n) {
            const Cellule nb{cur.col + dc[n], cur.row + dr[n]};
            if (!g.InGrid(nb.col, nb.row))
                continue;
            if (S(nb) == 65535 && g.Code(nb) == 0) {
                S(nb) = S(cur) + 1;
                open.push_back(nb);
                pr.push_back(prio(nb));
            }
            // The target ends the search as soon as it is a neighbour, whatever its code, so it
            // need not be free.
            if (nb == target) {
                found = true;
                break;
            }
        }
    }
    if (!found)
        return res;

    // Back-trace; index 0 unused so the indices read as in the description.
    std::vector<Cellule> P{{0, 0}};
    // P[1] is the target and P[n] is the start.
    Cellule cur = target;
    while (!(cur == start)) {
        // Each step moves to the neighbour with the lowest step count, the first in up, right,
        // down, left order on ties; the start holds 1, the lowest count, so the walk ends there.
        int min = 65535;
        Cellule next = cur;
        for (int n = 0; n < 4; ++n) {
            const Cellule nb{cur.col + dc[n], cur.row + dr[n]};
            if (g.InGrid(nb.col, nb.row) && S(nb) < min) {
                min = S(nb);
                next = nb;
            }
        }
        P.push_back(cur);
        cur = next;
    }
    P.push_back(start);
    const int n = static_cast<int>(P.size()) - 1;

    // For each ordered pair of points 1 to n - 1 on one row, every point between them moves onto
    // that row if each such cell has code 0 or less, and its old cell is cleared first; columns
    // work the same way. For P[2] = (3,5) and P[4] = (6,5), P[3] moves to row 5 if (P[3].col, 5)
    // is free.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = 1; j <= n - 1; ++j) {
            if (i == j)
                continue;
            if (P[i].row == P[j].row) {
                const int lo = std::min(i, j), hi = std::max(i, j);
                bool ok = true;
                for (int k = lo; k <= hi; ++k)
                    if (g.Code(P[k].col, P[j].row) > 0)
                        ok = false;
                if (ok)
                    for (int k = lo; k <= hi; ++k) {
                        g.Marque(P[k].col, P[k].row, 0);
                        P[k].row = P[j].row;
                    }
            }
            if (P[i].col == P[j].col) {
                const int lo = std::min(i, j), hi = std::max(i, j);
                bool ok = true;
                for (int k = lo; k <= hi; ++k)
                    if (g.Code(P[j].col, P[k].row) > 0)
                        ok = false;
                if (ok)
                    for (int k = lo; k <= hi; ++k) {
                        g.Marque(P[k].col, P[k].row, 0);
                        P[k].col = P[j].col;
                    }
            }
        }

    // present marks the points still on the path; a cut point stays in P but is skipped at the
    // end.
    std::vector<bool> present(static_cast<size_t>(n + 3), false);
    for (int k = 1; k <= n; ++k)
        present[static_cast<size_t>(k)] = true;
    auto pres = [&](int k) { return present[static_cast<size_t>(k)]; };
    // A corner may be crossed when its cell is free, with code 0, or holds code 4, the code this
    // search gives to kept cells.
    auto okCorner = [&](int c, int r) { return g.Code(c, r) == 0 || g.Code(c, r) == 4; };
    int i = 1;
    while (i + 2 <= n) {
        bool cut = false;
        // A row step then a column step, as in (2,2), (3,2), (3,3), drops the middle point when
        // the corner (2,3) allows it, and the walk jumps past the cut.
        if (pres(i) && pres(i + 1) && pres(i + 2) && P[i + 1].row == P[i].row && P[i + 2].col == P[i + 1].col
            && okCorner(P[i].col, P[i + 2].row)) {
            g.Marque(P[i + 1].col, P[i + 1].row, 0);
            present[static_cast<size_t>(i + 1)] = false;
            i += 2;
            cut = true;
        }
        // The column-then-row check runs on the new i as well, so two cuts can happen in one pass.
        if (i + 2 <= n && pres(i) && pres(i + 1) && pres(i + 2) && P[i + 1].col == P[i].col
            && P[i + 2].row == P[i + 1].row && okCorner(P[i + 2].col, P[i].row)) {
            g.Marque(P[i + 1].col, P[i + 1].row, 0);
            present[static_cast<size_t>(i + 1)] = false;
            i += 2;
            cut = true;
        }
        if (!cut)
            ++i;
    }
    for (int k = 1; k <= n; ++k)
        if (pres(k))
            res.kept.push_back(P[static_cast<size_t>(k)]);
    // Only kept points get code 4; the cells of cut and moved points were cleared above.
    for (const Cellule& c : res.kept)
        g.Marque(c.col, c.row, 4);
    res.found = true;
    return res;
}

}  // namespace pelkor::routing::test
