/*
 * Collects the connection and track ends that lie on an edited element's pins into that element's
 * family's lists. Each collector builds a PinLookup from a set of whole-point pin positions, which
 * come from footprint geometry, one pad centre or the round pads inside a frame. It then sweeps
 * every live row of the connection or track table once, keeping each end whose point matches a
 * pin. Fill stable-sorts these hits by pin order when the family wants them by pin, then resets
 * the list and appends them. Connection collectors given both a board to mark and a mark write
 * that value into the net field of every hit row before filling. CherchePastillesRect fills
 * PastillesConnecteur, and ChercheAttachesPastillesConnecteur later reads it back.
 */
#include "editing/attached/collectors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "footprints/pin_positions.h"
#include "routing/pin_layout.h"

namespace pelkor {

namespace {

constexpr int16_t kMarqueCMS = 1;     // column 5: the row ends on a surface-mounted pin
// Marks are passed by address so that a null pointer can mean "leave column 5 as it is".
constexpr int16_t kMarqueTraversant = 0;

template <class Table>
int32_t LiveCount(const Table& table, int32_t counter)
{
    // The smaller of the counter and the table size, so loops never index past the table: counter
    // 10 with 7 rows gives 7. A zero or negative counter gives a loop from 1 that runs no times.
    return std::min<int64_t>(counter, static_cast<int64_t>(table.size()));
}

template <class Table>
bool IsLive(const Table& table, int32_t counter, int32_t i)
{
    // Row 0 is never live; valid rows run from 1 to the live count minus one.
    return i >= 1 && i < LiveCount(table, counter);
}

// The pins to look ends up in, each with its order (its position in the
// pin list; where pins coincide, the last one's). A bounding box turns most
// ends away before the map is asked.
class PinLookup {
public:
    explicit PinLookup(const std::vector<BoardXY>& pins)
    {
        for (size_t i = 0; i < pins.size(); ++i)
            Add(pins[i], static_cast<int32_t>(i));
    }
    explicit PinLookup(const std::vector<Point32>& pins)
    {
        for (size_t i = 0; i < pins.size(); ++i)
            Add(BoardXY{double(pins[i].x), double(pins[i].y)}, static_cast<int32_t>(i));
    }
    // The order of the pin at (x, y), or -1.
    int32_t Find(int64_t x, int64_t y) const
    {
        // With no pins added, xmin_ stays at the int64 maximum and xmax_ at the minimum, so every
        // point fails this test and the map is never searched.
        if (x < xmin_ || x > xmax_ || y < ymin_ || y > ymax_)
            return -1;
        const auto it = order_.find(Key(x, y));
        return it == order_.end() ? -1 : it->second;
    }

private:
    static uint64_t Key(int64_t x, int64_t y)
    {
        // Packs the low 32 bits of x above those of y, e.g. (-1, 2) gives 0xFFFFFFFF00000002. Add
        // admits only int32 points and Find's box test keeps queries inside their range, so two
        // distinct points never share a key.
        return (uint64_t(uint32_t(int32_t(x))) << 32) | uint32_t(int32_t(y));
    }
    // A pin off the whole points of the 32-bit plane can hold no end.
    void Add(const BoardXY& p, int32_t order)
    {
        constexpr double lo = std::numeric_limits<int32_t>::min();
        constexpr double hi = std::numeric_limits<int32_t>::max();
        // Turns away fractional coordinates (10.5 differs from its floor), NaN (which never equals
        // its floor) and values outside int32.
        if (p.x != std::floor(p.x) || p.y != std::floor(p.y) || p.x < lo || p.x > hi || p.y < lo || p.y > hi)
            return;
        const int64_t x = int64_t(p.x), y = int64_t(p.y);
        // A later pin at the same point overwrites the order, so a coincident end is found once,
        // with the last pin's order.
        order_[Key(x, y)] = order;
        xmin_ = std::min(xmin_, x);
        xmax_ = std::max(xmax_, x);
        ymin_ = std::min(ymin_, y);
        ymax_ = std::max(ymax_, y);
    }

    std::unordered_map<uint64_t, int32_t> order_;
    int64_t xmin_ = std::numeric_limits<int64_t>::max(), xmax_ = std::numeric_limits<int64_t>::min();
    int64_t ymin_ = std::numeric_limits<int64_t>::max(), ymax_ = std::numeric_limits<int64_t>::min();
};

enum class ListOrder { ByElement, ByPin };

// One matched end: pin is the order from PinLookup, index the table row, end 0 for the first end
// or 2 for the second.
struct Hit {
    int32_t pin;
    int32_t index;
    int16_t end;
};

// Calls f(index, end, x, y) for both ends of every live connection row, the
// first end before the second.
template <class F>
void ForEachConnectionEnd(const Board& b, F&& f)
{
    const int32_t n = LiveCount(b.TabLiaisons, b.NbLiaisons);
    for (int32_t r = 1; r < n; ++r) {
        const Connection& c = b.TabLiaisons[size_t(r)];
        // End codes are 0 for (x1, y1) and 2 for (x2, y2), in that order, which the by-element
        // order relies on.
        f(r, int16_t(0), c.x1, c.y1);
        f(r, int16_t(2), c.x2, c.y2);
    }
}

template <class F>
void ForEachTrackEnd(const Board& b, F&& f)
{
    const int32_t n = LiveCount(b.TabPistes, b.NbPistes);
    for (int32_t t = 1; t < n; ++t) {
        const Track& k = b.TabPistes[size_t(t)];
        f(t, int16_t(0), k.x1, k.y1);
        f(t, int16_t(2), k.x2, k.y2);
    }
}

void Fill(AttachedList& list, std::vector<Hit>& hits, ListOrder order)
{
    // A stable sort keeps row order within each pin: (pin 3, row 2), (pin 1, row 5), (pin 3, row
    // 7) become (1, 5), (3, 2), (3, 7).
    if (order == ListOrder::ByPin)
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.pin < b.pin; });
    // Emptied first, so the list holds only this collection's ends.
    list.Reset();
    for (const Hit& h : hits)
        list.Append(h.index, h.end);
}

// Lists every connection end on a pin; `mark`, when not null, is written
// into column 5 of each listed row.
void CollectConnections(Board* marked, const Board& b, AttachedList& list, const PinLookup& pins,
                        ListOrder order, const int16_t* mark)
{
    std::vector<Hit> hits;
    ForEachConnectionEnd(b, [&](int32_t r, int16_t end, int64_t x, int64_t y) {
        const int32_t pin = pins.Find(x, y);
        if (pin >= 0)
            hits.push_back({pin, r, end});
    });
    // A row with both ends on pins is written twice with the same value; pads, D-subs and outlines
    // pass null and leave rows unchanged.
    if (marked && mark)
        for (const Hit& h : hits)
            marked->TabLiaisons[size_t(h.index)].net = *mark;
    Fill(list, hits, order);
}

void CollectTracks(const Board& b, AttachedList& list, const PinLookup& pins, ListOrder order)
{
    std::vector<Hit> hits;
    ForEachTrackEnd(b, [&](int32_t t, int16_t end, int64_t x, int64_t y) {
        const int32_t pin = pins.Find(x, y);
        if (pin >= 0)
            hits.push_back({pin, t, end});
    });
    Fill(list, hits, order);
}

std::vector<BoardXY> Centres(const std::vector<PinPad>& pads)
{
    std::vector<BoardXY> centres;
    centres.reserve(pads.size());
    for (const PinPad& p : pads)
        centres.push_back(p.centre);
    return centres;
}

// ---- ICs ---------------------------------------------------------------------------

// The pins of IC record `ic`; a PLCC socket also gives its side S.
std::vector<BoardXY> IcPinCentres(const IcPart& ic, int16_t& largeurDIL)
{
    switch (FootprintOfIc(ic.function, ic.pins)) {
    case IcFootprint::Sil: return Centres(SilPins(ic.orientation, ic.pins, ic.x, ic.y));
    case IcFootprint::Plcc:
        // Held to the 16-bit row spacing (only a damaged file has so many pins).
        largeurDIL = static_cast<int16_t>(std::min(PlccSquareSide(ic.pins), 32767.0));
        return Centres(PlccPins(ic.orientation, ic.pins, ic.x, ic.y));
    // Every footprint other than SIL and PLCC is laid out as two rows largeurDIL apart, using the
    // record's SMD flag.
    default: return Centres(DilPins(ic.orientation, ic.pins, ic.x, ic.y, largeurDIL, ic.smd));
    }
}

// Column 5 of the rows on an IC's pins: a SIL is never surface-mounted, a
// PLCC leaves the column as it is.
const int16_t* IcMark(const IcPart& ic)
{
    // Must take the same footprint branch as IcPinCentres, so the mark matches the pins that were
    // collected.
    switch (FootprintOfIc(ic.function, ic.pins)) {
    case IcFootprint::Plcc: return nullptr;
    case IcFootprint::Sil: return &kMarqueTraversant;
    // An smd value of -1 is the only one that marks the rows as surface-mounted.
    default: return ic.smd == -1 ? &kMarqueCMS : &kMarqueTraversant;
    }
}

// ---- Discrete parts ------------------------------------------------------------------

std::vector<BoardXY> TransCandidates(const DiscretePart& record, int16_t orientationEdit)
{
    // A copy, so the board record keeps its own orientation while the pins are laid out at the
    // edit state's orientation.
    DiscretePart part = record;
    part.orientation = orientationEdit;
    return routing::CollectorPinPositions(part);
}

// ---- Connector outlines ----------------------------------------------------------------

bool InsideOutline(const RoundPad& pad, const Frame32& f)
{
    // Strict on all four sides, so a pad on the frame's edge is outside: with x1 0 and x2 100, a
    // pad at x 100 is not listed. Corners stored reversed (x1 > x2) admit no pad.
    return f.x1 < pad.x && pad.x < f.x2 && f.y1 < pad.y && pad.y < f.y2;
}

// Centres of the round pads strictly inside the frame, in pad order.
std::vector<BoardXY> PadsInsideOutline(const Board& b, const Frame32& f)
{
    std::vector<BoardXY> centres;
    const int32_t n = LiveCount(b.TabPastRondes, b.NbPastRondes);
    for (int32_t p = 1; p < n; ++p) {
        const RoundPad& pad = b.TabPastRondes[size_t(p)];
        if (InsideOutline(pad, f))
            centres.push_back({double(pad.x), double(pad.y)});
    }
    return centres;
}

}  // namespace

// ---- Pads and tracks ---------------------------------------------------------------

void ChercheLiaisonsPoint(const Board& board, AttachedState& s, Point32 centre)
{
    // A one-point lookup: only ends exactly on the centre match, with no mark written.
    CollectConnections(nullptr, board, s.ListeLiaisonsPast, PinLookup(std::vector<Point32>{centre}),
                       ListOrder::ByElement, nullptr);
}

void CherchePistesPoint(const Board& board, AttachedState& s, Point32 centre)
{
    CollectTracks(board, s.ListePistesPast, PinLookup(std::vector<Point32>{centre}), ListOrder::ByElement);
}

void CherchePistesLiees(const Board& board, AttachedState& s, int32_t indexEdition, const Frame32& cadre,
                        int mode)
{
    AttachedList& list = s.ListePistesLiees;
    list.Reset();
    // An unknown mode or a dead track index leaves the list empty, so the linked mover then has
    // nothing to move.
    if ((mode != 1 && mode != 2 && mode != 9) || !IsLive(board.TabPistes, board.NbPistes, indexEdition))
        return;
    const int16_t face = board.TabPistes[size_t(indexEdition)].face;
    // The frame's stored corners are the edited track's start and finish, not a normalised box.
    const Point32 start{cadre.x1, cadre.y1}, finish{cadre.x2, cadre.y2};
    const bool atStart = mode == 1 || mode == 9;
    const bool atFinish = mode == 2 || mode == 9;
    ForEachTrackEnd(board, [&](int32_t t, int16_t end, int32_t x, int32_t y) {
        // Skips the edited track itself and every track on another face.
        if (t == indexEdition || board.TabPistes[size_t(t)].face != face)
            return;
        const Point32 e{x, y};
        if (atStart && e == start)
            list.Append(t, end);
        // Not an else: in mode 9 an end equal to both start and finish is appended twice.
        if (atFinish && e == finish)
            list.Append(t, end);
    });
}

// ---- Two-lead parts ----------------------------------------------------------------------

std::vector<Point32> TwoLeadPins(const Board& board, TwoLeadTable table, const EditedPart& part)
{
    std::vector<BoardXY> pins;
    if (table == TwoLeadTable::Comp) {
        // A dead index gives no pins, so the lookup is empty and the collectors only empty their
        // lists.
        if (!IsLive(board.TabComp, board.NbComp, part.index))
            return {};
        const TwoLeadPart& c = board.TabComp[size_t(part.index)];
        pins = CompPins(part.orientation, c.bodyLength, c.leadLength, c.sizeIndex, part.at.x, part.at.y);
    } else {
        if (!IsLive(board.TabCompR, board.NbCompR, part.index))
            return {};
        const RadialPart& c = board.TabCompR[size_t(part.index)];
        pins = CompRPins(part.orientation, c.leadSpacing, part.at.x, part.at.y);
    }
    std::vector<Point32> out;
    // A pin whose truncated coordinate falls outside 32 bits is dropped and attaches nothing.
    for (const BoardXY& p : pins)  // whole points: lengths and position are
        if (FitsTrack(int64_t(p.x)) && FitsTrack(int64_t(p.y)))
            out.push_back({int32_t(p.x), int32_t(p.y)});
    return out;
}

void ChercheLiaisonsComp(Board& board, AttachedState& s, TwoLeadTable table, const EditedPart& part)
{
    // Only TabComp parts can be surface-mounted here; a TabCompR part always marks its rows 0.
    const bool smd = table == TwoLeadTable::Comp && IsLive(board.TabComp, board.NbComp, part.index) &&
                     routing::IsSmdTwoLead(board.TabComp[size_t(part.index)]);
    CollectConnections(&board, board, s.ListeLiaisonsComp, PinLookup(TwoLeadPins(board, table, part)),
                       ListOrder::ByElement, smd ? &kMarqueCMS : &kMarqueTraversant);
}

void CherchePistesComp(const Board& board, AttachedState& s, TwoLeadTable table, const EditedPart& part)
{
    CollectTracks(board, s.ListePistesComp, PinLookup(TwoLeadPins(board, table, part)), ListOrder::ByElement);
}

// ---- ICs ------------------------------------------------------------------------------------

void ChercheLiaisonsDIL(Board& board, AttachedState& s, int32_t indexEdition, int16_t& largeurDIL)
{
    // The list is reset even for a dead index, so ends left from an earlier selection cannot be
    // moved.
    if (!IsLive(board.TabDip, board.NbDip, indexEdition)) {
        s.ListeLiaisonsDIL.Reset();
        return;
    }
    // The record is copied because CollectConnections writes into the board while IcMark still
    // reads the record.
    const IcPart ic = board.TabDip[size_t(indexEdition)];
    const PinLookup pins(IcPinCentres(ic, largeurDIL));
    CollectConnections(&board, board, s.ListeLiaisonsDIL, pins, ListOrder::ByPin, IcMark(ic));
}

void CherchePistesDIL(const Board& board, AttachedState& s, int32_t indexEdition, int16_t& largeurDIL)
{
    if (!IsLive(board.TabDip, board.NbDip, indexEdition)) {
        s.ListePistesDIL.Reset();
        return;
    }
    const PinLookup pins(IcPinCentres(board.TabDip[size_t(indexEdition)], largeurDIL));
    CollectTracks(board, s.ListePistesDIL, pins, ListOrder::ByPin);
}

namespace {

// Always laid out as a SIL, whatever FootprintOfIc would say about the record.
std::vector<BoardXY> SilPinCentres(const Board& board, int32_t index)
{
    if (!IsLive(board.TabDip, board.NbDip, index))
        return {};
    const IcPart& ic = board.TabDip[size_t(index)];
    return Centres(SilPins(ic.orientation, ic.pins, ic.x, ic.y));
}

}  // namespace

void LectureSILNet(Board& board, AttachedState& s, int32_t indexEdition)
{
    CollectConnections(&board, board, s.ListeLiaisonsDIL, PinLookup(SilPinCentres(board, indexEdition)),
                       ListOrder::ByPin, &kMarqueTraversant);
}

void LectureSILPiste(const Board& board, AttachedState& s, int32_t indexEdition)
{
    CollectTracks(board, s.ListePistesDIL, PinLookup(SilPinCentres(board, indexEdition)), ListOrder::ByPin);
}

// ---- D-sub connectors -------------------------------------------------------------------------

namespace {

std::vector<BoardXY> SubDPinCentres(const Board& board, const EditedPart& part)
{
    // The pin count comes from the record; position and orientation come from the edit state.
    if (!IsLive(board.TabSubD, board.NbSubD, part.index))
        return {};
    return Centres(SubDPins(part.orientation, board.TabSubD[size_t(part.index)].pins, part.at.x, part.at.y));
}

}  // namespace

void ChercheLiaisonsSubD(const Board& board, AttachedState& s, const EditedPart& part)
{
    CollectConnections(nullptr, board, s.ListeLiaisonsSubD, PinLookup(SubDPinCentres(board, part)),
                       ListOrder::ByPin, nullptr);
}

void CherchePistesSubD(const Board& board, AttachedState& s, const EditedPart& part)
{
    CollectTracks(board, s.ListePistesSubD, PinLookup(SubDPinCentres(board, part)), ListOrder::ByPin);
}

// ---- Discrete parts ------------------------------------------------------------------------------

void ChercheLiaisonsTrans(Board& board, AttachedState& s, int32_t indexEdition, int16_t orientationEdit)
{
    if (!IsLive(board.TabTrans, board.NbTrans, indexEdition)) {
        s.ListeLiaisonsTrans.Reset();
        return;
    }
    const DiscretePart part = board.TabTrans[size_t(indexEdition)];
    // The kind alone chooses the mark; the orientation does not matter.
    const int16_t* mark = routing::IsSmdDiscreteKind(part.kind) ? &kMarqueCMS : &kMarqueTraversant;
    CollectConnections(&board, board, s.ListeLiaisonsTrans, PinLookup(TransCandidates(part, orientationEdit)),
                       ListOrder::ByElement, mark);
}

void CherchePistesTrans(const Board& board, AttachedState& s, int32_t indexEdition, int16_t orientationEdit)
{
    if (!IsLive(board.TabTrans, board.NbTrans, indexEdition)) {
        s.ListePistesTrans.Reset();
        return;
    }
    const PinLookup pins(TransCandidates(board.TabTrans[size_t(indexEdition)], orientationEdit));
    CollectTracks(board, s.ListePistesTrans, pins, ListOrder::ByElement);
}

// ---- Connector outlines -----------------------------------------------------------------------------

bool IsConnectorOutline(int16_t kind)
{
    // Relies on the order of the kind values: every kind numbered after RectFuseHolder counts as
    // an outline.
    return kind > RectFuseHolder;
}

void ChercheLiaisonsRect(const Board& board, AttachedState& s, const Frame32& cadre, int16_t kind)
{
    // Any other kind gives an empty lookup, so the list is only emptied.
    const std::vector<BoardXY> pads = IsConnectorOutline(kind) ? PadsInsideOutline(board, cadre)
                                                               : std::vector<BoardXY>{};
    CollectConnections(nullptr, board, s.ListeLiaisonsPast, PinLookup(pads), ListOrder::ByPin, nullptr);
}

void CherchePistesRect(const Board& board, AttachedState& s, const Frame32& cadre, int16_t kind)
{
    const std::vector<BoardXY> pads = IsConnectorOutline(kind) ? PadsInsideOutline(board, cadre)
                                                               : std::vector<BoardXY>{};
    CollectTracks(board, s.ListePistesPast, PinLookup(pads), ListOrder::ByPin);
}

void CherchePastillesRect(const Board& board, AttachedState& s, const Frame32& cadre, int16_t kind)
{
    // Reset at every rectangle selection, outlines or not, which ends any resize left over from
    // the outline edited before.
    s.PastillesConnecteur.clear();
    s.ConnecteurRedimensionne = false;
    s.GrilleFantomeAffichee = false;
    if (!IsConnectorOutline(kind))
        return;
    const int32_t n = LiveCount(board.TabPastRondes, board.NbPastRondes);
    for (int32_t p = 1; p < n; ++p) {
        const RoundPad& pad = board.TabPastRondes[size_t(p)];
        // Pads are stored by index, skipping deleted ones, so the pad movers can find them later.
        if (!pad.deleted && InsideOutline(pad, cadre))
            s.PastillesConnecteur.push_back(p);
    }
}

void ChercheAttachesPastillesConnecteur(const Board& board, AttachedState& s)
{
    std::vector<BoardXY> centres;
    const int32_t n = LiveCount(board.TabPastRondes, board.NbPastRondes);
    for (int32_t p : s.PastillesConnecteur) {
        // Each stored index is checked again against the current live count and deletion, since
        // the pads may have changed since the selection.
        if (p >= 1 && p < n && !board.TabPastRondes[size_t(p)].deleted)
            centres.push_back({double(board.TabPastRondes[size_t(p)].x), double(board.TabPastRondes[size_t(p)].y)});
    }
    // One lookup serves both collections, so the connection and track lists see the same pads.
    const PinLookup pins(centres);
    CollectConnections(nullptr, board, s.ListeLiaisonsPast, pins, ListOrder::ByPin, nullptr);
    CollectTracks(board, s.ListePistesPast, pins, ListOrder::ByPin);
}

}  // namespace pelkor
