/*
 * Routes one connection on a cell grid. Search floods outward from the start, always expanding the
 * open cell nearest the target by squared distance, and stamps each free cell it reaches with its
 * step count. BackTrace then walks from the target back to the start through ever lower steps, and
 * Straighten and CutCorners shorten that walk. KeepMarkAndVertices marks the result in the grid
 * and keeps its turning points, which PoseTraces turns into tracks. RoutageLiaison calls these
 * steps in the order they need.
 */
#include "routing/route_search.h"

#include <algorithm>
#include <limits>

namespace pelkor::routing {

// Moves the cursor clockwise from one neighbour of a centre cell to the next. With centre (5,5),
// north (5,4) goes to east (6,5), then south (5,6), west (4,5) and back to north. Other codes
// leave both cursor and code unchanged.
void VoisinSuivant(Cellule& cursor, int& code)
{
    switch (code) {
    case kNord: cursor.col += 1; cursor.row += 1; code = kEst; break;
    case kEst: cursor.col -= 1; cursor.row += 1; code = kSud; break;
    case kSud: cursor.col -= 1; cursor.row -= 1; code = kOuest; break;
    case kOuest: cursor.col += 1; cursor.row -= 1; code = kNord; break;
    default: break;
    }
}

namespace {

// Neighbours in the order north, east, south, west (the order of the cursor).
constexpr int kNeighbourDc[4] = {0, 1, 0, -1};
constexpr int kNeighbourDr[4] = {-1, 0, 1, 0};

uint32_t Priority(Cellule c, Cellule target)
{
    // Squared distance, computed in 64 bits and clamped to the 32 bits of a heap key's upper half:
    // (3,4) against (0,0) gives 25.
    const int64_t dx = c.col - target.col;
    const int64_t dy = c.row - target.row;
    const int64_t p = dx * dx + dy * dy;
    return p > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                    : static_cast<uint32_t>(p);
}

Cellule CellOfIndex(const GrilleRoutage& g, size_t idx)
{
    const auto stride = static_cast<size_t>(g.Stride());
    // Subtracting one from each axis means index stride + 1 maps to cell (0, 0) and index 0 to
    // (-1, -1).
    return {static_cast<int32_t>(idx % stride) - 1, static_cast<int32_t>(idx / stride) - 1};
}

}  // namespace

void RechercheRoutage::Prepare(const GrilleRoutage& g)
{
    stamp_.assign(g.CellCount(), 0);
    step_.assign(g.CellCount(), 0);
    generation_ = 0;
}

void RechercheRoutage::NouvelleRecherche()
{
    if (++generation_ == 0) {  // wrapped: clear the stamps once
        std::fill(stamp_.begin(), stamp_.end(), 0);
        generation_ = 1;
    }
    // Every call also empties the open list, the kept path and the vertices, so Chemin and Sommets
    // of a failed route are empty.
    openCount_ = 0;
    openMax_ = 0;
    heap_.clear();
    kept_.clear();
    vertices_.clear();
}

int32_t RechercheRoutage::Etape(const GrilleRoutage& g, Cellule c) const
{
    // The size check also returns unreached before Prepare has sized the stamps for this grid.
    if (!g.InGrid(c.col, c.row) || stamp_.size() != g.CellCount())
        return kEtapeNonAtteinte;
    const size_t idx = g.Index(c.col, c.row);
    return Visited(idx) ? step_[idx] : kEtapeNonAtteinte;
}

// --- open list -----------------------------------------------------------

void RechercheRoutage::HeapSiftUp(size_t pos)
{
    // Heap keys are priority << 32 | slot, so entries of equal priority come out lowest slot
    // first. heapPos_ maps each slot to its place in heap_ and is updated on every move. The key
    // is held aside and written once where it settles.
    const uint64_t key = heap_[pos];
    while (pos > 0) {
        const size_t parent = (pos - 1) / 2;
        if (heap_[parent] <= key)
            break;
        heap_[pos] = heap_[parent];
        heapPos_[heap_[pos] & 0xFFFFFFFFu] = static_cast<uint32_t>(pos);
        pos = parent;
    }
    heap_[pos] = key;
    heapPos_[key & 0xFFFFFFFFu] = static_cast<uint32_t>(pos);
}

void RechercheRoutage::HeapSiftDown(size_t pos)
{
    const uint64_t key = heap_[pos];
    const size_t n = heap_.size();
    for (;;) {
        size_t child = 2 * pos + 1;
        if (child >= n)
            break;
        // Takes the smaller child; the loop stops at a leaf or when no child is smaller than the
        // key.
        if (child + 1 < n && heap_[child + 1] < heap_[child])
            ++child;
        if (heap_[child] >= key)
            break;
        heap_[pos] = heap_[child];
        heapPos_[heap_[pos] & 0xFFFFFFFFu] = static_cast<uint32_t>(pos);
        pos = child;
    }
    heap_[pos] = key;
    heapPos_[key & 0xFFFFFFFFu] = static_cast<uint32_t>(pos);
}

void RechercheRoutage::OpenPush(size_t cellIdx, uint32_t priority)
{
    // Slots stay dense, from 0 to openCount_ - 1; the three per-slot tables grow to twice the
    // needed count, so pushes rarely resize them.
    const size_t slot = openCount_++;
    if (openCell_.size() < openCount_) {
        openCell_.resize(openCount_ * 2);
        openPriority_.resize(openCount_ * 2);
        heapPos_.resize(openCount_ * 2);
    }
    openCell_[slot] = static_cast<uint32_t>(cellIdx);
    openPriority_[slot] = priority;
    heap_.push_back((uint64_t(priority) << 32) | slot);
    HeapSiftUp(heap_.size() - 1);
    openMax_ = std::max(openMax_, openCount_);
}

// Takes the entry of smallest priority (lowest slot among equals) out of
// the open list; the last entry moves into its slot, as in the plain table.
size_t RechercheRoutage::OpenPopMin()
{
    const auto slot = static_cast<size_t>(heap_.front() & 0xFFFFFFFFu);
    const size_t cell = openCell_[slot];
    heap_.front() = heap_.back();
    heap_.pop_back();
    if (!heap_.empty())
        HeapSiftDown(0);
    const size_t last = openCount_ - 1;
    // The moved entry's slot number drops from last to slot, which lowers its key, so sifting up
    // alone restores the heap order.
    if (slot != last) {
        openCell_[slot] = openCell_[last];
        openPriority_[slot] = openPriority_[last];
        const size_t pos = heapPos_[last];
        heap_[pos] = (uint64_t(openPriority_[slot]) << 32) | slot;
        HeapSiftUp(pos);
    }
    --openCount_;
    return cell;
}

// --- search and back-trace -------------------------------------------------

bool RechercheRoutage::Search(const GrilleRoutage& g, Cellule from, Cellule to)
{
    const size_t startIdx = g.Index(from.col, from.row);
    // Each reached cell's step is one more than that of the neighbour that reached it, so from any
    // reached cell a neighbour one step lower leads back to step 1 at the start.
    SetStep(startIdx, 1);
    OpenPush(startIdx, Priority(from, to));
    while (openCount_ > 0) {
        const size_t curIdx = OpenPopMin();
        const Cellule cur = CellOfIndex(g, curIdx);
        const int32_t nextStep = step_[curIdx] + 1;
        for (int n = 0; n < 4; ++n) {
            const Cellule nb{cur.col + kNeighbourDc[n], cur.row + kNeighbourDr[n]};
            if (!g.InGrid(nb.col, nb.row))
                continue;
            const size_t idx = g.Index(nb.col, nb.row);
            // Only free cells enter the open list, and a visited cell keeps the step it got first.
            if (!Visited(idx) && g.CodeAt(idx) == kCelluleLibre) {
                SetStep(idx, nextStep);
                OpenPush(idx, Priority(nb, to));
            }
            // The target is accepted as soon as it is a neighbour, whatever its code, so a target
            // on a cell that is not free is still reached; it is stamped only when it is free.
            if (nb == to)
                return true;
        }
    }
    // An empty open list means every free cell reachable from the start was seen without meeting
    // the target.
    return false;
}

bool RechercheRoutage::BackTrace(const GrilleRoutage& g, Cellule from, Cellule to)
{
    cols_.clear();
    rows_.clear();
    Cellule cur = to;
    // The walk runs from target to start, so cols_ and rows_ list the path target first and start
    // last; the target itself need not be stamped.
    while (!(cur == from)) {
        int32_t best = std::numeric_limits<int32_t>::max();
        Cellule next = cur;
        for (int n = 0; n < 4; ++n) {
            const Cellule nb{cur.col + kNeighbourDc[n], cur.row + kNeighbourDr[n]};
            if (!g.InGrid(nb.col, nb.row))
                continue;
            const size_t idx = g.Index(nb.col, nb.row);
            // Strict less-than keeps the first of equal neighbours in north, east, south, west
            // order.
            if (Visited(idx) && step_[idx] < best) {
                best = step_[idx];
                next = nb;
            }
        }
        if (next == cur)  // cannot happen after a success; never loop forever
            return false;
        cols_.push_back(cur.col);
        rows_.push_back(cur.row);
        cur = next;
    }
    cols_.push_back(from.col);
    rows_.push_back(from.row);
    return true;
}

// --- straightening ---------------------------------------------------------

namespace {

// Counts of 1-flags over the steps between consecutive points.
class Fenwick {
public:
    explicit Fenwick(size_t n) : t_(n + 1, 0) {}
    void Add(size_t i, int v)
    {
        // i & (~i + 1) is the lowest set bit of i; the stored index is one-based.
        for (++i; i < t_.size(); i += i & (~i + 1))
            t_[i] += v;
    }
    int Prefix(size_t i) const  // sum of 0 .. i-1
    {
        int s = 0;
        for (; i > 0; i -= i & (~i + 1))
            s += t_[i];
        return s;
    }
    int Range(size_t lo, size_t hi) const { return Prefix(hi + 1) - Prefix(lo); }  // lo .. hi

private:
    std::vector<int> t_;
};

// Range minimum and maximum with point updates.
class MinMaxTree {
public:
    explicit MinMaxTree(const std::vector<int32_t>& v)
    {
        size_ = 1;
        // Leaves are padded up to a power of two, and the padding holds the extreme sentinels, so
        // it never changes a query.
        while (size_ < v.size())
            size_ *= 2;
        min_.assign(2 * size_, std::numeric_limits<int32_t>::max());
        max_.assign(2 * size_, std::numeric_limits<int32_t>::min());
        for (size_t i = 0; i < v.size(); ++i)
            min_[size_ + i] = max_[size_ + i] = v[i];
        for (size_t i = size_ - 1; i > 0; --i)
            Pull(i);
    }
    void Set(size_t i, int32_t value)
    {
        i += size_;
        min_[i] = max_[i] = value;
        for (i /= 2; i > 0; i /= 2)
            Pull(i);
    }
    void Query(size_t lo, size_t hi, int32_t& mn, int32_t& mx) const  // lo .. hi
    {
        mn = std::numeric_limits<int32_t>::max();
        mx = std::numeric_limits<int32_t>::min();
        // Walks bottom-up over the half-open leaf range [lo, hi + 1), taking a node whenever a
        // bound sits on an odd position.
        for (size_t l = lo + size_, r = hi + size_ + 1; l < r; l /= 2, r /= 2) {
            if (l & 1) {
                mn = std::min(mn, min_[l]);
                mx = std::max(mx, max_[l++]);
            }
            if (r & 1) {
                mn = std::min(mn, min_[--r]);
                mx = std::max(mx, max_[r]);
            }
        }
    }

private:
    void Pull(size_t i)
    {
        min_[i] = std::min(min_[2 * i], min_[2 * i + 1]);
        max_[i] = std::max(max_[2 * i], max_[2 * i + 1]);
    }
    size_t size_ = 1;
    std::vector<int32_t> min_, max_;
};

// For one grid line (a row, or a column) inside the path's bounding box:
// the first blocked position at or after each position, built on first use.
// The grid does not change while a path is straightened (only path cells,
// which are free, are written), so the tables stay valid.
class BlockedLines {
public:
    BlockedLines(const GrilleRoutage& g, bool rows, int32_t lineLo, int32_t lineHi, int32_t posLo, int32_t posHi)
        : g_(g), rows_(rows), lineLo_(lineLo), posLo_(posLo), posHi_(posHi),
          next_(static_cast<size_t>(lineHi - lineLo + 1))
    {
    }
    // True when no cell of the line from position a to b holds a code above 0.
    bool Free(int32_t line, int32_t a, int32_t b)
    {
        std::vector<int32_t>& next = next_[static_cast<size_t>(line - lineLo_)];
        if (next.empty())
            Build(line, next);
        // After a line's table is built, Free answers in constant time; a and b must lie within
        // posLo_ .. posHi_.
        return next[static_cast<size_t>(a - posLo_)] > b;
    }

private:
    void Build(int32_t line, std::vector<int32_t>& next) const
    {
        next.resize(static_cast<size_t>(posHi_ - posLo_ + 1));
        // Scans back from the far end. With positions 0 .. 5 and a blocked cell at 3, next becomes
        // 3, 3, 3, 3, 6, 6, so Free(0, 2) is true and Free(0, 3) is false.
        int32_t blocked = posHi_ + 1;
        for (int32_t p = posHi_; p >= posLo_; --p) {
            // For a row the line is the row and p the column; for a column it is the reverse.
            const int16_t code = rows_ ? g_.Code(p, line) : g_.Code(line, p);
            if (code > 0)
                blocked = p;
            next[static_cast<size_t>(p - posLo_)] = blocked;
        }
    }
    const GrilleRoutage& g_;
    bool rows_;
    int32_t lineLo_, posLo_, posHi_;
    std::vector<std::vector<int32_t>> next_;
};

// One axis of the straightening: the coordinate that a flattening sets
// (`fixed`, the row for a row flattening) and the one it keeps (`kept`).
struct Axis {
    std::vector<int32_t>& fixed;
    std::vector<int32_t>& kept;
    std::vector<uint8_t>& stepFlags;  // 1 where point k -> k+1 changes `fixed`
    Fenwick& steps;                   // their counts
    MinMaxTree& fixedTree;
    MinMaxTree& keptTree;
    BlockedLines& lines;  // lines of constant `fixed`
};

// The flattening of one ordered pair (i, j) along one axis: when points i
// and j share their `fixed` coordinate and the line between them is free,
// the points between move onto it.
void Flatten(Axis& a, size_t i, size_t j)
{
    const int32_t line = a.fixed[j];
    if (a.fixed[i] != line)
        return;
    const size_t lo = std::min(i, j);
    const size_t hi = std::max(i, j);
    // Counts the steps k -> k + 1, for k from lo to hi - 1, that change the fixed coordinate.
    if (a.steps.Range(lo, hi - 1) == 0)
        return;  // every point between already lies on the line
    int32_t from, to;
    // The kept coordinates of points lo .. hi bound the stretch of the line that the moved points
    // will occupy, and no cell of that stretch may hold a code above 0.
    a.keptTree.Query(lo, hi, from, to);
    if (!a.lines.Free(line, from, to))
        return;
    for (size_t k = lo + 1; k < hi; ++k) {
        if (a.fixed[k] != line) {
            // Points (0,0), (0,-1), (1,-1), (2,-1), (2,0), given as (column, row), of a longer
            // path flattened onto row 0 become (0,0), (0,0), (1,0), (2,0), (2,0). Consecutive
            // points can repeat, and the vertex pass and PoseTraces absorb the repeats.
            a.fixed[k] = line;
            a.fixedTree.Set(k, line);
        }
    }
    // No step between lo and hi changes the coordinate any more; flags only
    // ever go from 1 to 0.
    for (size_t k = lo; k < hi; ++k) {
        if (a.stepFlags[k]) {
            a.stepFlags[k] = 0;
            a.steps.Add(k, -1);
        }
    }
}

}  // namespace

void RechercheRoutage::Straighten(const GrilleRoutage& g)
{
    const size_t n = cols_.size();
    if (n < 3)
        return;
    const size_t anchors = n - 1;  // the start point never serves as an anchor
    // The box covers the anchors only, and flattening moves points only onto lines that an anchor
    // already uses, so every table and tree query stays inside it.
    const auto [cMin, cMax] = std::minmax_element(cols_.begin(), cols_.begin() + static_cast<std::ptrdiff_t>(anchors));
    const auto [rMin, rMax] = std::minmax_element(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(anchors));
    const int32_t c0 = *cMin, c1 = *cMax, r0 = *rMin, r1 = *rMax;

    std::vector<int32_t>& cols = cols_;
    std::vector<int32_t>& rows = rows_;
    Fenwick vertical(anchors), horizontal(anchors);
    std::vector<uint8_t> verticalFlags(anchors, 0), horizontalFlags(anchors, 0);
    // Flags cover only the steps k -> k + 1 between anchors; the step into the start point is
    // never counted.
    for (size_t k = 0; k + 1 < anchors; ++k) {
        if (rows[k] != rows[k + 1]) {
            verticalFlags[k] = 1;
            vertical.Add(k, 1);
        }
        if (cols[k] != cols[k + 1]) {
            horizontalFlags[k] = 1;
            horizontal.Add(k, 1);
        }
    }
    std::vector<int32_t> colsA(cols.begin(), cols.begin() + static_cast<std::ptrdiff_t>(anchors));
    std::vector<int32_t> rowsA(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(anchors));
    MinMaxTree colTree(colsA), rowTree(rowsA);
    BlockedLines rowLines(g, true, r0, r1, c0, c1);
    BlockedLines colLines(g, false, c0, c1, r0, r1);
    Axis byRow{rows, cols, verticalFlags, vertical, rowTree, colTree, rowLines};
    Axis byCol{cols, rows, horizontalFlags, horizontal, colTree, rowTree, colLines};

    for (size_t i = 0; i < anchors; ++i) {
        // Points i never move while they serve as the outer anchor.
        const int32_t ri = rows[i];
        const int32_t ci = cols[i];
        for (size_t j = 0; j < anchors; ++j) {
            // Only pairs sharing a row or a column can flatten. Each pair is tried along both axes
            // and comes up once from each end.
            if (j == i || (rows[j] != ri && cols[j] != ci))
                continue;
            Flatten(byRow, i, j);
            Flatten(byCol, i, j);
        }
    }
}

// --- corner cuts, keeping, vertices -----------------------------------------

void RechercheRoutage::CutCorners(const GrilleRoutage& g)
{
    const size_t n = cols_.size();
    present_.assign(n, 1);
    auto cornerFree = [&](int32_t c, int32_t r) {
        const int16_t code = g.Code(c, r);
        return code == kCelluleLibre || code == kCelluleChemin;
    };
    auto three = [&](size_t i) { return i + 2 < n && present_[i] && present_[i + 1] && present_[i + 2]; };
    size_t i = 0;
    while (i + 2 < n) {
        bool cut = false;
        // A horizontal step followed by a vertical one, as in (0,0), (1,0), (1,1) given as
        // (column, row). If the other corner (0,1) is free or already path, the corner point (1,0)
        // is dropped and the path cuts across the diagonal.
        if (three(i) && rows_[i + 1] == rows_[i] && cols_[i + 2] == cols_[i + 1]
            && cornerFree(cols_[i], rows_[i + 2])) {
            present_[i + 1] = 0;
            // Skipping two makes the point the cut kept the first point of the next test.
            i += 2;
            cut = true;
        }
        // The mirrored turn, vertical then horizontal, checks the corner at (cols_[i + 2],
        // rows_[i]); it can fire in the same pass, from where the first cut left off.
        if (three(i) && cols_[i + 1] == cols_[i] && rows_[i + 2] == rows_[i + 1]
            && cornerFree(cols_[i + 2], rows_[i])) {
            present_[i + 1] = 0;
            i += 2;
            cut = true;
        }
        if (!cut)
            ++i;
    }
}

void RechercheRoutage::KeepMarkAndVertices(GrilleRoutage& g)
{
    kept_.clear();
    for (size_t k = 0; k < cols_.size(); ++k)
        if (present_[k])
            kept_.push_back({cols_[k], rows_[k]});
    // Once marked as path, these cells are no longer free, so later searches cannot enter them;
    // corner cuts still accept them.
    for (const Cellule& c : kept_)
        g.Marque(c.col, c.row, kCelluleChemin);

    vertices_.clear();
    const size_t m = kept_.size();
    vertices_.push_back(kept_.front());
    // A point becomes a vertex when the step into it differs from the step out of it: (0,0),
    // (1,0), (2,0), (2,1) give the vertices (0,0), (2,0), (2,1).
    for (size_t k = 1; k + 1 < m; ++k) {
        const Cellule in{kept_[k].col - kept_[k - 1].col, kept_[k].row - kept_[k - 1].row};
        const Cellule out{kept_[k + 1].col - kept_[k].col, kept_[k + 1].row - kept_[k].row};
        if (!(in == out))
            vertices_.push_back(kept_[k]);
    }
    vertices_.push_back(kept_.back());
}

bool RoutageLiaison(GrilleRoutage& g, RechercheRoutage& travail, Cellule depart, Cellule arrivee)
{
    // Sizes the search tables the first time and again whenever the grid's cell count changes.
    if (travail.stamp_.size() != g.CellCount())
        travail.Prepare(g);
    // Called before any check, so a failed call still leaves the previous path and vertices
    // cleared.
    travail.NouvelleRecherche();
    if (!g.InGrid(depart.col, depart.row) || !g.InGrid(arrivee.col, arrivee.row))
        return false;
    // Both ends in one cell: the search would meet the target from a
    // neighbour and report a route without a single track.
    if (depart == arrivee)
        return false;
    // Only KeepMarkAndVertices writes to the grid, so every failure leaves the grid unchanged.
    if (!travail.Search(g, depart, arrivee))
        return false;
    if (!travail.BackTrace(g, depart, arrivee))
        return false;
    travail.Straighten(g);
    travail.CutCorners(g);
    travail.KeepMarkAndVertices(g);
    return true;
}

int PoseTraces(Board& board, const RechercheRoutage& travail, int32_t xMin, int32_t yMin, int16_t largeur,
               int16_t face, RouterCanvas& canvas)
{
    const std::vector<Cellule>& kept = travail.Chemin();
    // Draws every kept step in the path colour, diagonal cuts included; points come target first,
    // as BackTrace left them.
    for (size_t k = 1; k < kept.size(); ++k) {
        const PointCarte a = PointDeCellule(kept[k - 1], xMin, yMin);
        const PointCarte b = PointDeCellule(kept[k], xMin, yMin);
        canvas.Line(a.x, a.y, b.x, b.y, kCouleurChemin);
    }
    const std::vector<Cellule>& vertices = travail.Sommets();
    int tracks = 0;
    for (size_t k = 0; k < vertices.size(); ++k) {
        const PointCarte p = PointDeCellule(vertices[k], xMin, yMin);
        canvas.FilledBox(p.x - 1, p.y - 1, p.x + 1, p.y + 1, kCouleurSommet);
        // Every vertex gets its box, but only a change of position makes a track, so repeated
        // vertices from flattening add none. Three vertices (0,0), (2,0), (2,1) give two tracks.
        if (k == 0 || vertices[k] == vertices[k - 1])
            continue;
        const PointCarte q = PointDeCellule(vertices[k - 1], xMin, yMin);
        Track t;
        t.x1 = q.x;
        t.y1 = q.y;
        t.x2 = p.x;
        t.y2 = p.y;
        t.width = largeur;
        t.face = face;
        AppendRecord(board.TabPistes, board.NbPistes, t);
        ++tracks;
    }
    return tracks;
}

}  // namespace pelkor::routing
