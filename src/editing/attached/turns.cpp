/*
 * Turns attached ends by quarter turns when an edited element's orientation code changes.
 * TurnAbout applies QuarterTurnsBetween's count around a centre in 64 bits, and TurnedEnd wraps it
 * as the per-end callback that attached::AllFit tests and FollowEnds applies. The connection
 * rotators take the rubber band off, turn the ends and draw a fresh band. Rectangles turn about a
 * corner picked by the old orientation: their pads and the ends lying on them turn together, and
 * RotationCadreEdit computes the turned frame on its own.
 */
#include "editing/attached/turns.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "editing/attached/attached_ends.h"
#include "editing/attached/rubber_band.h"
#include "footprints/orientation.h"

namespace pelkor {

using attached::ConnectionEnds;
using attached::FollowEnds;
using attached::NewEnd;
using attached::TrackEnds;

int QuarterTurnsBetween(int before, int after)
{
    const int from = QuarterTurns(before), to = QuarterTurns(after);
    if (from < 0 || to < 0)
        return 0;
    // Adding 4 keeps the remainder non-negative when `to` is below `from`: from 3 to 1 gives (1 -
    // 3 + 4) % 4 = 2, a half turn.
    return (to - from + 4) % 4;
}

Point64 TurnAbout(Point32 centre, Point32 p, int before, int after)
{
    // The values are widened before subtracting, so offsets between far-apart 32-bit points do not
    // wrap; callers test the turned place against their table's range.
    const int64_t dx = int64_t(p.x) - centre.x, dy = int64_t(p.y) - centre.y;
    int64_t tx = dx, ty = dy;
    switch (QuarterTurnsBetween(before, after)) {
    case 1: tx = -dy; ty = dx; break;
    case 2: tx = -dx; ty = -dy; break;
    case 3: tx = dy; ty = -dx; break;
    default: break;
    }
    return {centre.x + tx, centre.y + ty};
}

namespace {

auto TurnedEnd(const TurnStep& step)
{
    // The step is captured by copy and every end gets a new place, so AllFit and FollowEnds see
    // the same turn for each end.
    return [step](const AttachedEnd&, Point32 p) -> std::optional<NewEnd> {
        const Point64 t = TurnAbout(step.centre, p, step.orientationAvant, step.orientationEdit);
        return NewEnd{t.x, t.y};
    };
}

bool TourneLiaisons(AttachedDrawing& d, Board& board, AttachedState& s, const AttachedList& list,
                    const TurnStep& step)
{
    // All ends are tested before the first draw, so a refused turn leaves the band and the
    // connections as they were.
    if (!attached::AllFit<ConnectionEnds>(board, list, TurnedEnd(step)))
        return false;
    d.SetPenWidthOne();
    // The band is taken off from the centre and the kept far end before the connections move,
    // since its redraw after the turn uses the new connection vectors.
    if (!list.empty())
        EffaceElastique(d, s, step.centre);
    FollowEnds<ConnectionEnds>(d, board, list, TurnedEnd(step));
    return true;
}

}  // namespace

bool TournePistes(AttachedDrawing& d, Board& board, const AttachedList& list, const TurnStep& step)
{
    const bool turned = FollowEnds<TrackEnds>(d, board, list, TurnedEnd(step));
    d.SetPenWidthOne();
    return turned;
}

bool TournePistesComp(AttachedDrawing& d, Board& board, const AttachedState& s, const TurnStep& step)
{
    return TournePistes(d, board, s.ListePistesComp, step);
}
bool TournePistesDIL(AttachedDrawing& d, Board& board, const AttachedState& s, const TurnStep& step)
{
    return TournePistes(d, board, s.ListePistesDIL, step);
}
bool TournePistesSubD(AttachedDrawing& d, Board& board, const AttachedState& s, const TurnStep& step)
{
    return TournePistes(d, board, s.ListePistesSubD, step);
}
bool TournePistesTrans(AttachedDrawing& d, Board& board, const AttachedState& s, const TurnStep& step)
{
    return TournePistes(d, board, s.ListePistesTrans, step);
}

bool TourneLiaisonsComp(AttachedDrawing& d, Board& board, AttachedState& s, const TurnStep& step, int pasGrille)
{
    if (!TourneLiaisons(d, board, s, s.ListeLiaisonsComp, step))
        return false;
    TraceElastiqueComp(d, board, s, step.centre, pasGrille);
    return true;
}
bool TourneLiaisonsDIL(AttachedDrawing& d, Board& board, AttachedState& s, const TurnStep& step, int pasGrille)
{
    if (!TourneLiaisons(d, board, s, s.ListeLiaisonsDIL, step))
        return false;
    TraceElastiqueDIL(d, board, s, step.centre, pasGrille);
    return true;
}
bool TourneLiaisonsSubD(AttachedDrawing& d, Board& board, AttachedState& s, const TurnStep& step, int pasGrille)
{
    if (!TourneLiaisons(d, board, s, s.ListeLiaisonsSubD, step))
        return false;
    TraceElastiqueSubD(d, board, s, step.centre, pasGrille);
    return true;
}
bool TourneLiaisonsTrans(AttachedDrawing& d, Board& board, AttachedState& s, const TurnStep& step, int pasGrille)
{
    if (!TourneLiaisons(d, board, s, s.ListeLiaisonsTrans, step))
        return false;
    TraceElastiqueTrans(d, board, s, step.centre, pasGrille);
    return true;
}

// ---- Rectangles ---------------------------------------------------------------------------

bool PivotOfFrame(const Frame32& f, int before, Point32& pivot)
{
    switch (before) {
    case kOrientLeft: pivot = {f.x2, f.y2}; return true;
    case kOrientUp: pivot = {f.x1, f.y2}; return true;
    case kOrientRight: pivot = {f.x1, f.y1}; return true;
    case kOrientDown: pivot = {f.x2, f.y1}; return true;
    default: return false;
    }
}

namespace {

uint64_t PointKey(Point32 p)
{
    // y goes through uint32_t so a negative y fills only the low half: (1, -1) packs to
    // 0x00000001FFFFFFFF, distinct from every other point.
    return (uint64_t(uint32_t(p.x)) << 32) | uint32_t(p.y);
}

struct PadTurn {
    int32_t pad;
    Point64 to;
};

}  // namespace

bool RotationPastillesRect(AttachedDrawing& d, Board& board, const AttachedState& s, const Frame32& frame,
                           int16_t orientationAvant, int16_t orientationEdit)
{
    Point32 pivot;
    if (!PivotOfFrame(frame, orientationAvant, pivot))
        return true;
    // A frame stored backward has no pivot its pads could turn about and stay
    // inside the turned frame: they stay where they are.
    if (frame.x1 > frame.x2 || frame.y1 > frame.y2)
        return true;
    // The outline's own pads (never another element's pad that lies inside
    // it), and where the old place of each goes.
    std::vector<PadTurn> turns;
    std::unordered_map<uint64_t, Point64> newPlaceOf;
    const int32_t n = std::min<int64_t>(board.NbPastRondes, int64_t(board.TabPastRondes.size()));
    for (int32_t p : s.PastillesConnecteur) {
        if (p < 1 || p >= n)
            continue;
        const RoundPad& pad = board.TabPastRondes[size_t(p)];
        const Point64 to = TurnAbout(pivot, {pad.x, pad.y}, orientationAvant, orientationEdit);
        // Any pad that would leave the track range refuses the whole turn before a single pad or
        // end has been written.
        if (!TrackEnds::Fits(to.x, to.y))
            return false;
        turns.push_back({p, to});
        // Two pads on the same old place turn to the same new place, so keeping only the first
        // entry loses nothing.
        newPlaceOf.emplace(PointKey({pad.x, pad.y}), to);
    }
    // A listed end follows the pad whose old place it lies on.
    const auto withPad = [&](const AttachedEnd&, Point32 e) -> std::optional<NewEnd> {
        const auto it = newPlaceOf.find(PointKey(e));
        if (it == newPlaceOf.end())
            return std::nullopt;
        return NewEnd{it->second.x, it->second.y};
    };
    // Ends are checked against the pad map while they still sit on the old pad places; pads are
    // written only once everything fits.
    if (!attached::AllFit<ConnectionEnds>(board, s.ListeLiaisonsPast, withPad) ||
        !attached::AllFit<TrackEnds>(board, s.ListePistesPast, withPad))
        return false;
    for (const PadTurn& t : turns) {
        RoundPad& pad = board.TabPastRondes[size_t(t.pad)];
        pad.x = int32_t(t.to.x);
        pad.y = int32_t(t.to.y);
    }
    // The ends are looked up by their current places, which the pad writes above leave untouched,
    // so moving the pads first does not change which ends follow.
    FollowEnds<ConnectionEnds>(d, board, s.ListeLiaisonsPast, withPad);
    FollowEnds<TrackEnds>(d, board, s.ListePistesPast, withPad);
    return true;
}

bool RotationCadreEdit(Frame32& cadre, int16_t orientationAvant, int16_t orientationEdit)
{
    const int64_t x1 = cadre.x1, y1 = cadre.y1, x2 = cadre.x2, y2 = cadre.y2;
    const int64_t W = x2 >= x1 ? x2 - x1 : x1 - x2;
    const int64_t H = y2 >= y1 ? y2 - y1 : y1 - y2;
    int64_t c[4] = {x1, y1, x2, y2};
    const auto set = [&c](int64_t a, int64_t b, int64_t e, int64_t f) {
        c[0] = a;
        c[1] = b;
        c[2] = e;
        c[3] = f;
    };
    // The key joins both codes, so 38 to 39 is 3839. For the frame (0, 0, 10, 4), W = 10 and H =
    // 4, and case 3839 gives (0, 4, 4, 14).
    switch (orientationAvant * 100 + orientationEdit) {
    case 3738: set(x1 + W, y2 - W, x1 + W + H, y2); break;
    case 3739: set(x2, y2, x2 + W, y2 + H); break;
    case 3740: set(x2 - H, y2, x2, y2 + W); break;
    case 3837: set(x1 - H, y2 - W, x1, y2); break;
    case 3839: set(x1, y1 + H, x1 + H, y1 + H + W); break;
    case 3840: set(x1 - W, y1 + H, x1, y1 + 2 * H); break;
    case 3937: set(x1 - W, y1, x1, y1 - H); break;
    case 3938: set(x1, y1 - W, x1 + H, y1); break;
    case 3940: set(x1 - H, y1, x1, y1 + W); break;
    case 4037: set(x2 - H, y1, x2, y1 - W); break;
    case 4038: set(x2, y1 - H, x2 + W, y1); break;
    case 4039: set(x2, y1, x2 + H, y1 + W); break;
    default: break;  // no turn, or a code outside 37 to 40
    }
    // All four corners are tested before the frame is written, so a refusal leaves it unchanged.
    for (int64_t v : c)
        if (!FitsTrack(v))
            return false;
    cadre = {int32_t(c[0]), int32_t(c[1]), int32_t(c[2]), int32_t(c[3])};
    return true;
}

}  // namespace pelkor
