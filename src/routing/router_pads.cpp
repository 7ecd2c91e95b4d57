/*
 * Works on the part, pad and connection tables of a Board for routing. It marks the connections
 * that end on pins of some component-face parts, and it appends pad copies on the router faces at
 * the pins that each connection of a given state touches. It copies copper-face parts and pads
 * that nothing on the covering faces shares a position with, and it marks and compacts away
 * elements above FaceComponent. Positions match only as exact whole board points packed into
 * 64-bit keys. Hash indexes are built once per call, so each connection looks up just its two
 * ends. Every table walk starts at slot 1.
 */
#include "routing/router_pads.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "document/compaction.h"
#include "routing/pin_layout.h"

namespace pelkor::routing {

namespace {

// x goes in the high 32 bits and y in the low 32 bits, each first narrowed to int32; y passes
// through uint32 so a negative y cannot sign-extend into the x half.
uint64_t PointKey(int64_t x, int64_t y)
{
    return (uint64_t(uint32_t(int32_t(x))) << 32) | uint32_t(int32_t(y));
}

// A pin position as a key, or none when it is not a whole board point (no
// connection end can lie there).
bool PinKey(const PinPoint& p, uint64_t& key)
{
    // A pin at (12.5, 40) fails the floor test and is never indexed or matched; (12, 40) becomes
    // PointKey(12, 40).
    if (p.x != std::floor(p.x) || p.y != std::floor(p.y))
        return false;
    key = PointKey(static_cast<int64_t>(p.x), static_cast<int64_t>(p.y));
    return true;
}

// Visits slots 1 .. count-1 and also stops at the vector's size; slot 0 is never visited, and a
// count of 0 or 1 visits nothing.
template <class Table, class F>
void ForLive(Table& table, int32_t count, F&& f)
{
    for (int32_t i = 1; i < count && static_cast<size_t>(i) < table.size(); ++i)
        f(i, table[static_cast<size_t>(i)]);
}

// Connection rows by their end points.
class EndIndex {
public:
    // Each row is listed under both of its end keys; a row whose ends coincide appears twice under
    // one key, which only repeats the same assignment in MarkRowsAt.
    explicit EndIndex(const Board& b)
    {
        ForLive(b.TabLiaisons, b.NbLiaisons, [&](int32_t i, const Connection& c) {
            rows_[PointKey(c.x1, c.y1)].push_back(i);
            rows_[PointKey(c.x2, c.y2)].push_back(i);
        });
    }
    // Sets net to `value` on every row with an end exactly at p; a non-whole pin, or a point with
    // no connection end, changes nothing.
    void MarkRowsAt(Board& b, const PinPoint& p, int16_t value) const
    {
        uint64_t key;
        if (!PinKey(p, key))
            return;
        const auto it = rows_.find(key);
        if (it == rows_.end())
            return;
        for (int32_t row : it->second)
            b.TabLiaisons[static_cast<size_t>(row)].net = value;
    }

private:
    std::unordered_map<uint64_t, std::vector<int32_t>> rows_;
};

// The face of a two-lead part: that of the pad at its first pin.
int16_t TwoLeadFace(const Board& b, const TwoLeadPart& part)
{
    // Square pads are searched before round pads, so when both lie at the part's position the
    // square pad's face is returned; -1 when neither matches.
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[static_cast<size_t>(i)];
        if (s.x == part.x && s.y == part.y)
            return s.face;
    }
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[static_cast<size_t>(i)];
        if (r.x == part.x && r.y == part.y)
            return r.face;
    }
    return -1;
}

}  // namespace

void ChercheNetCMSFace2(Board& board)
{
    // Built once before the three walks; only net fields change afterwards, so the index holds
    // throughout.
    const EndIndex ends(board);
    constexpr int16_t kMarqueCMS = 1;
    ForLive(board.TabDip, board.NbDip, [&](int32_t, IcPart& ic) {
        // Only ICs with smd equal to -1 on FaceComponent go on; a PLCC gets rowSpacing from
        // PlccSide rounded to the nearest integer and marks no connection.
        if (ic.smd != -1 || ic.face != FaceComponent)
            return;
        if (IsPlcc(ic)) {
            ic.rowSpacing = static_cast<int16_t>(std::nearbyint(PlccSide(ic.pins)));
            return;
        }
        for (const PinPoint& p : LinePinPositions(ic))
            ends.MarkRowsAt(board, p, kMarqueCMS);
    });
    ForLive(board.TabTrans, board.NbTrans, [&](int32_t, const DiscretePart& part) {
        if (!IsSmdDiscreteKind(part.kind) || part.face != FaceComponent)
            return;
        for (const PinPoint& p : CollectorPinPositions(part))
            ends.MarkRowsAt(board, p, kMarqueCMS);
    });
    ForLive(board.TabComp, board.NbComp, [&](int32_t, const TwoLeadPart& part) {
        // The face is taken from the pad at the part's position, so a two-lead part with no pad
        // there gets -1 and is skipped.
        if (!IsSmdTwoLead(part) || TwoLeadFace(board, part) != FaceComponent)
            return;
        for (const PinPoint& p : TwoLeadPinPositions(part))
            ends.MarkRowsAt(board, p, kMarqueCMS);
    });
}

int16_t FaceCopiePastille(int16_t fa)
{
    // Face 0 maps to FaceRouterComponent; every other code maps to FaceRouterCopper.
    return fa == 0 ? FaceRouterComponent : FaceRouterCopper;
}

namespace {

// What lies at a board point among the elements of one face, in the order
// the pad makers visit them.
struct PinEntry {
    int32_t element = 0;  // index in its table
    // With element, identifies a Hit: one pin reached from both ends becomes a single Hit, and
    // every PLCC position shares order 0.
    int32_t order = 0;    // pin (or PLCC group) order within the element
    PinPoint pin;         // where the copy goes (pins of parts)
    bool plcc = false;
};

struct Hit {
    PinEntry entry;
    // Both flags are true when the connection's two ends share this point.
    bool end1 = false;
    bool end2 = false;
};

class PinIndex {
public:
    void Add(const PinPoint& p, const PinEntry& e)
    {
        uint64_t key;
        if (PinKey(p, key))
            entries_[key].push_back(e);
    }
    // Entries at end 1 or end 2, each once, in (element, order) order.
    std::vector<Hit> At(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        std::vector<Hit> hits;
        // An entry met at end 1 and again at end 2 sets both flags on one Hit instead of adding a
        // second; the linear search only spans the hits of one connection.
        auto collect = [&](int32_t x, int32_t y, bool first) {
            const auto it = entries_.find(PointKey(x, y));
            if (it == entries_.end())
                return;
            for (const PinEntry& e : it->second) {
                auto same = [&](const Hit& h) { return h.entry.element == e.element && h.entry.order == e.order; };
                auto found = std::find_if(hits.begin(), hits.end(), same);
                if (found == hits.end())
                    found = hits.insert(hits.end(), Hit{e});
                (first ? found->end1 : found->end2) = true;
            }
        };
        collect(x1, y1, true);
        collect(x2, y2, false);
        // Restores element-then-order visiting order regardless of hash-map order or which end
        // found the entry first; keys are distinct after merging, so the unstable sort is
        // harmless.
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            return a.entry.element != b.entry.element ? a.entry.element < b.entry.element
                                                      : a.entry.order < b.entry.order;
        });
        return hits;
    }

private:
    std::unordered_map<uint64_t, std::vector<PinEntry>> entries_;
};

// The elements of face `fa` by position, built once per call of the pad
// makers; the copies they append have other faces, so the index stays true.
struct FaceIndex {
    PinIndex roundPads, squarePads, discrete, ics;
};

FaceIndex BuildFaceIndex(const Board& b, int16_t fa)
{
    // Pads are keyed at their own position with order 0; part pins are keyed per pin with the pin
    // number as order, and pins off whole points are dropped by PinKey.
    FaceIndex idx;
    ForLive(b.TabPastRondes, b.NbPastRondes, [&](int32_t i, const RoundPad& r) {
        if (r.face == fa)
            idx.roundPads.Add({double(r.x), double(r.y)}, {i, 0, {}, false});
    });
    ForLive(b.TabPastCarrees, b.NbPastCarrees, [&](int32_t i, const SquarePad& s) {
        if (s.face == fa)
            idx.squarePads.Add({double(s.x), double(s.y)}, {i, 0, {}, false});
    });
    ForLive(b.TabTrans, b.NbTrans, [&](int32_t i, const DiscretePart& part) {
        if (part.face != fa)
            return;
        const DiscretePins pins = DiscretePinPositions(part);
        for (size_t k = 0; k < pins.pins.size(); ++k)
            idx.discrete.Add(pins.pins[k], {i, int32_t(k), pins.pins[k], false});
    });
    ForLive(b.TabDip, b.NbDip, [&](int32_t i, const IcPart& ic) {
        if (ic.face != fa)
            return;
        if (IsPlcc(ic)) {
            // The socket gives one pad per connection end, whichever of its
            // positions lies there.
            for (const PinPoint& p : PlccPinPositions(ic))
                idx.ics.Add(p, {i, 0, p, true});
            return;
        }
        const std::vector<PinPoint> pins = LinePinPositions(ic);
        for (size_t k = 0; k < pins.size(); ++k)
            idx.ics.Add(pins[k], {i, int32_t(k), pins[k], false});
    });
    return idx;
}

RoundPad RoundCopy(double x, double y, int16_t radius, int16_t face)
{
    RoundPad r;
    // The cast truncates toward zero; the callers pass pad positions or pins that passed PinKey,
    // so no position moves.
    r.x = static_cast<int32_t>(x);
    r.y = static_cast<int32_t>(y);
    r.radius = radius;
    r.face = face;
    return r;
}

SquarePad SquareCopy(double x, double y, int16_t half, int16_t face)
{
    SquarePad s;
    s.x = static_cast<int32_t>(x);
    s.y = static_cast<int32_t>(y);
    s.halfSide = half;
    s.face = face;
    return s;
}

// The three pad makers for the connection (x1, y1)-(x2, y2).
void PadCopiesForConnection(Board& b, const FaceIndex& idx, int16_t fa, const Connection& c)
{
    const int16_t copyFace = FaceCopiePastille(fa);
    // TracePastCircCarrFace: one copy per end that lies on the pad.
    for (const Hit& h : idx.roundPads.At(c.x1, c.y1, c.x2, c.y2)) {
        // The source is read by value before AppendRecord grows the same table, so no reference
        // into it is held across the append.
        const RoundPad src = b.TabPastRondes[static_cast<size_t>(h.entry.element)];
        // n is 0, 1 or 2: a connection with both ends on one pad yields two identical copies.
        for (int n = int(h.end1) + int(h.end2); n > 0; --n)
            AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundCopy(src.x, src.y, src.radius, copyFace));
    }
    for (const Hit& h : idx.squarePads.At(c.x1, c.y1, c.x2, c.y2)) {
        const SquarePad src = b.TabPastCarrees[static_cast<size_t>(h.entry.element)];
        for (int n = int(h.end1) + int(h.end2); n > 0; --n)
            AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquareCopy(src.x, src.y, src.halfSide, copyFace));
    }
    // TracePastAutoTrans: one round pad per pin on either end.
    for (const Hit& h : idx.discrete.At(c.x1, c.y1, c.x2, c.y2)) {
        // One round pad per pin hit, however many ends touch the pin; its radius comes from the
        // part's DiscretePinPositions.
        const int16_t radius = DiscretePinPositions(b.TabTrans[static_cast<size_t>(h.entry.element)]).radius;
        AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundCopy(h.entry.pin.x, h.entry.pin.y, radius, copyFace));
    }
    // TracePastAutoDIL: two square pads (one per face code) per pin of a DIL
    // or SIL layout; a round pad at each end a PLCC group lies on.
    const int16_t first = fa == 0 ? FaceRouterComponent : FaceRouterCopper;
    // first always equals copyFace and second is the other router face, so each DIL/SIL pin gets a
    // square pad on both.
    const int16_t second = fa == 0 ? FaceRouterCopper : FaceRouterComponent;
    for (const Hit& h : idx.ics.At(c.x1, c.y1, c.x2, c.y2)) {
        // All positions of one PLCC share order 0 and merge into one Hit; its radius-3 pads go at
        // the connection ends themselves, not at the indexed pin.
        if (h.entry.plcc) {
            if (h.end1)
                AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundCopy(c.x1, c.y1, 3, copyFace));
            if (h.end2)
                AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundCopy(c.x2, c.y2, 3, copyFace));
            continue;
        }
        // Half side 2 for ICs whose smd is -1, 3 otherwise.
        const int16_t half = b.TabDip[static_cast<size_t>(h.entry.element)].smd == -1 ? 2 : 3;
        AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquareCopy(h.entry.pin.x, h.entry.pin.y, half, first));
        AppendRecord(b.TabPastCarrees, b.NbPastCarrees, SquareCopy(h.entry.pin.x, h.entry.pin.y, half, second));
    }
}

}  // namespace

void TracePastAuto(Board& board, int16_t fa, int16_t etat)
{
    const FaceIndex idx = BuildFaceIndex(board, fa);
    // Runs over slots 1 .. NbLiaisons-1; each connection is read by value and matched only by its
    // two end points.
    for (int32_t i = 1; i < board.NbLiaisons; ++i) {
        const Connection c = board.TabLiaisons[static_cast<size_t>(i)];
        if (c.state == etat)
            PadCopiesForConnection(board, idx, fa, c);
    }
}

void TracePastAutoFace1(Board& board, int16_t fa)
{
    TracePastAuto(board, fa, 1);
    // After state-1 copies the tables are compacted; TracePastAutoFace2 leaves them uncompacted.
    CompacteTableaux(board);
}

void TracePastAutoFace2(Board& board, int16_t fa)
{
    TracePastAuto(board, fa, 2);
}

namespace {

// Copies, for the candidates present when it starts, every element that no
// element of the covering faces shares a position with; a copy covers the
// candidates after it.
template <class Record, class IsCandidate, class Covers, class MakeCopy>
void CopyUncovered(std::vector<Record>& table, int32_t& count, IsCandidate isCandidate, Covers covers,
                   MakeCopy makeCopy)
{
    // Positions held by any live covering record when the call starts.
    std::unordered_set<uint64_t> covered;
    ForLive(table, count, [&](int32_t, const Record& r) {
        if (covers(r))
            covered.insert(PointKey(r.x, r.y));
    });
    // present freezes the count, so copies appended here are never candidates themselves. A copy
    // that covers joins covered, so a later candidate at the same point is skipped. With two
    // FaceCopper round pads at (10, 20) and no component pad there, the first gets a
    // FaceRouterComponent copy that covers (10, 20), and the second gets none.
    const int32_t present = count;
    for (int32_t i = 1; i < present; ++i) {
        // Copied by value because the append below grows the same table.
        const Record r = table[static_cast<size_t>(i)];
        if (!isCandidate(r) || covered.count(PointKey(r.x, r.y)))
            continue;
        const Record copy = makeCopy(r);
        AppendRecord(table, count, copy);
        if (covers(copy))
            covered.insert(PointKey(copy.x, copy.y));
    }
}

}  // namespace

void PastillesDeuxFaces(Board& board)
{
    auto faceZero = [](const auto& r) { return r.face == FaceCopper; };
    auto aboveZero = [](const auto& r) { return r.face > FaceCopper; };
    CopyUncovered(board.TabTrans, board.NbTrans, faceZero, aboveZero, [](const DiscretePart& p) {
        // The copy takes position, orientation and kind onto FaceRouterCopper; other fields keep
        // DiscretePart's defaults.
        DiscretePart c;
        c.x = p.x;
        c.y = p.y;
        c.orientation = p.orientation;
        c.kind = p.kind;
        c.face = FaceRouterCopper;
        return c;
    });
    CopyUncovered(board.TabDip, board.NbDip, faceZero, aboveZero, [](const IcPart& ic) {
        IcPart c;
        c.x = ic.x;
        c.y = ic.y;
        c.pins = ic.pins;
        c.orientation = ic.orientation;
        c.rowSpacing = ic.rowSpacing;
        c.function = ic.function;  // a copy keeps what the part is
        c.smd = ic.smd;
        c.face = FaceRouterCopper;
        return c;
    });
    // Pads already on FaceRouterCopper are candidates too, and copies land on FaceRouterComponent,
    // which padCovers accepts, so each uncovered position gets at most one copy.
    auto padCandidate = [](const auto& r) { return r.face == FaceCopper || r.face == FaceRouterCopper; };
    auto padCovers = [](const auto& r) { return r.face == FaceComponent || r.face == FaceRouterComponent; };
    CopyUncovered(board.TabPastRondes, board.NbPastRondes, padCandidate, padCovers, [](const RoundPad& r) {
        return RoundCopy(r.x, r.y, r.radius, FaceRouterComponent);
    });
    CopyUncovered(board.TabPastCarrees, board.NbPastCarrees, padCandidate, padCovers, [](const SquarePad& s) {
        return SquareCopy(s.x, s.y, s.halfSide, FaceRouterComponent);
    });
}

void EffaceElementsAuto(Board& board)
{
    auto mark = [](auto& table, int32_t count) {
        ForLive(table, count, [](int32_t, auto& r) {
            // Marks records whose face code is above FaceComponent in the two part tables and the
            // two pad tables; connections are untouched, and compaction runs once after all four
            // passes.
            if (r.face > FaceComponent)
                MarqueEfface(r);
        });
    };
    mark(board.TabDip, board.NbDip);
    mark(board.TabTrans, board.NbTrans);
    mark(board.TabPastRondes, board.NbPastRondes);
    mark(board.TabPastCarrees, board.NbPastCarrees);
    CompacteTableaux(board);
}

}  // namespace pelkor::routing
