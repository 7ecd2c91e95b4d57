/*
 * Connects the program's edit state and drawing surface to the attached-end routines. FamilleDe
 * picks the connection and track lists for the edited kind and Collecte fills them through the
 * collectors. The move, stretch and turn entry points build their step from Program fields and
 * drive the movers, rotators and rubber band through a PictureAttachedDrawing. The Accepte
 * functions test a move, stretch or turn without changing anything, so a caller can ask them
 * before the routine that performs it. RetientAvantGlissement records where a drag's ends and pads
 * start, and RemetAvantGlissement puts them back from that record.
 */
#include "editing/attached_calls.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "document/board.h"
#include "editing/attached/attached_ends.h"
#include "editing/attached/collectors.h"
#include "editing/attached/movers.h"
#include "editing/attached/rubber_band.h"
#include "editing/attached/turns.h"
#include "editing/edit_codes.h"
#include "platform/picture.h"
#include "program/program.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

// The two lists of a family of edited elements.
struct Famille {
    // Null for a kind with no family; callers test this before using either list.
    const AttachedList* liaisons = nullptr;
    const AttachedList* pistes = nullptr;
    bool elastique = false;  // parts pull a rubber band, pads do not
};

Famille FamilleDe(const AttachedState& s, int16_t kind)
{
    // Round and square pads and rectangles share the pad lists, and the two two-lead kinds share
    // one family.
    switch (kind) {
    case K::PastilleRonde: case K::PastilleCarree: case K::Rectangle:
        return {&s.ListeLiaisonsPast, &s.ListePistesPast, false};
    case K::Composant: case K::CompR:
        return {&s.ListeLiaisonsComp, &s.ListePistesComp, true};
    case K::CircuitIntegre:
        return {&s.ListeLiaisonsDIL, &s.ListePistesDIL, true};
    case K::SubD:
        return {&s.ListeLiaisonsSubD, &s.ListePistesSubD, true};
    case K::Transistor:
        return {&s.ListeLiaisonsTrans, &s.ListePistesTrans, true};
    default:
        return {};
    }
}

Point32 Ancre(const Program& p)
{
    return {p.viewLinks.XEdition, p.viewLinks.YEdition};
}

Point32 Delta(const Program& p)
{
    return {p.edit.DeltaGlisseX, p.edit.DeltaGlisseY};
}

int32_t Arrondi(double v)
{
    // lround rounds halves away from zero (2.5 gives 3); the clamp keeps the result inside int32_t
    // before the cast.
    return int32_t(std::clamp(std::lround(v), long(INT32_MIN), long(INT32_MAX)));
}

Frame32 Cadre(const Program& p)
{
    const RectangleReel& c = p.viewLinks.CadreEdition;
    return {Arrondi(c.x1), Arrondi(c.y1), Arrondi(c.x2), Arrondi(c.y2)};
}

EditedPart PieceEditee(const Program& p)
{
    return {p.viewLinks.IndexEdition, Ancre(p), p.edit.OrientationEdit};
}

int16_t GenreRect(const Board& b, const Program& p)
{
    const int32_t i = p.viewLinks.IndexEdition;
    // Index 0 and indices at or past NbRect give kind 0.
    return i >= 1 && i < b.NbRect ? b.TabRect[size_t(i)].kind : int16_t(0);
}

void Collecte(Board& b, Program& p, int16_t kind)
{
    AttachedState& s = p.attached;
    switch (kind) {
    case K::PastilleRonde: case K::PastilleCarree:
        CherchePistesPoint(b, s, Ancre(p));
        ChercheLiaisonsPoint(b, s, Ancre(p));
        break;
    case K::Rectangle:
        ChercheLiaisonsRect(b, s, Cadre(p), GenreRect(b, p));
        CherchePistesRect(b, s, Cadre(p), GenreRect(b, p));
        CherchePastillesRect(b, s, Cadre(p), GenreRect(b, p));
        break;
    case K::Composant: case K::CompR: {
        // CompR and Composant use the same collectors with a different two-lead table.
        const TwoLeadTable t = kind == K::CompR ? TwoLeadTable::CompR : TwoLeadTable::Comp;
        ChercheLiaisonsComp(b, s, t, PieceEditee(p));
        CherchePistesComp(b, s, t, PieceEditee(p));
        break;
    }
    case K::CircuitIntegre: {
        // The real width is clamped before narrowing, so a width above INT16_MAX becomes INT16_MAX
        // and a negative one becomes 0.
        int16_t largeur = int16_t(std::clamp(p.placement.LargeurDIL, 0.0, double(INT16_MAX)));
        ChercheLiaisonsDIL(b, s, p.viewLinks.IndexEdition, largeur);
        CherchePistesDIL(b, s, p.viewLinks.IndexEdition, largeur);
        break;
    }
    case K::SubD:
        ChercheLiaisonsSubD(b, s, PieceEditee(p));
        CherchePistesSubD(b, s, PieceEditee(p));
        break;
    case K::Transistor:
        ChercheLiaisonsTrans(b, s, p.viewLinks.IndexEdition, p.edit.OrientationEdit);
        CherchePistesTrans(b, s, p.viewLinks.IndexEdition, p.edit.OrientationEdit);
        break;
    default:
        break;
    }
}

// Moves the family's ends by `delta`, tracks only when `pistes`. The caller
// has asked AccepteDeplacement first, so neither mover refuses.
void Deplace(AttachedDrawing& d, Board& b, const Famille& f, Point32 delta, bool pistes)
{
    // FamilleDe sets both lists together, so a non-null connection list means the track list can
    // be dereferenced.
    if (!f.liaisons)
        return;
    DeplaceLiaisons(d, b, *f.liaisons, delta);
    if (pistes)
        DeplacePistes(d, b, *f.pistes, delta);
}

void TraceElastiqueFamille(AttachedDrawing& d, Board& b, Program& p, const Famille& f)
{
    // Pad families pull no band.
    if (f.elastique)
        TraceElastique(d, b, p.attached, *f.liaisons, Ancre(p), p.view.PasGrille);
}

// The listed ends of `list` turned by `step` all stay in their table.
template <class Ends>
bool TourneDansLesBornes(const Board& b, const AttachedList& list, const TurnStep& step)
{
    return attached::AllFit<Ends>(b, list, [&](const AttachedEnd&, Point32 now) {
        const Point64 q = TurnAbout(step.centre, now, step.orientationAvant, step.orientationEdit);
        return std::optional<attached::NewEnd>(attached::NewEnd{q.x, q.y});
    });
}

TurnStep PasDeTour(const Program& p)
{
    // Turns from OrientationAvant to OrientationEdit, whereas AccepteTour tests from
    // OrientationEdit to the proposed code; the two agree once the new code is stored in
    // OrientationEdit and the old one in OrientationAvant.
    return {Ancre(p), p.edit.OrientationAvant, p.edit.OrientationEdit};
}

// What a drag of the edited element carries: the ends listed for it (the
// tracks linked to a track's ends) and a connector outline's own pads.
struct Porte {
    const AttachedList* liaisons = nullptr;
    const AttachedList* pistes = nullptr;
    const std::vector<int32_t>* pastilles = nullptr;
};

Porte PorteParGlissement(const Board& b, const Program& p)
{
    const AttachedState& s = p.attached;
    const int16_t kind = p.viewLinks.TypeEdition;
    // A dragged track carries only the tracks linked to its ends, with no connections and no pads.
    if (kind == K::Piste)
        return {nullptr, &s.ListePistesLiees, nullptr};
    if (kind != K::Rectangle) {
        const Famille f = FamilleDe(s, kind);
        return {f.liaisons, f.pistes, nullptr};
    }
    // Other rectangles carry nothing: the pad lists are another element's.
    if (!IsConnectorOutline(GenreRect(b, p)))
        return {};
    return {&s.ListeLiaisonsPast, &s.ListePistesPast, &s.PastillesConnecteur};
}

template <class Ends>
void RetientBouts(const Board& b, const AttachedList* list, std::vector<PlaceAvantGlissement>& places)
{
    // Cleared first so that a family without a list leaves an empty record rather than the
    // previous drag's record.
    places.clear();
    if (!list)
        return;
    for (const AttachedEnd& e : *list) {
        // Dead items are left out of the record, so RemetBouts finds no place for them.
        if (!Ends::Live(b, e.index))
            continue;
        const Point32 at = Ends::Get(b, e);
        places.push_back({e.index, e.end, at.x, at.y});
    }
}

// Every listed end goes back to its remembered place, through the one
// pattern of the movers: the item is drawn off, changed and drawn on.
template <class Ends>
void RemetBouts(AttachedDrawing& d, Board& b, const AttachedList* list,
                const std::vector<PlaceAvantGlissement>& places)
{
    if (!list)
        return;
    attached::FollowEnds<Ends>(d, b, *list, [&](const AttachedEnd& e, Point32) -> std::optional<attached::NewEnd> {
        // A linear search per end; the end field is compared only as zero or non-zero, matching
        // how it was recorded.
        const auto it = std::find_if(places.begin(), places.end(), [&](const PlaceAvantGlissement& pl) {
            return pl.index == e.index && (pl.end != 0) == (e.end != 0);
        });
        if (it == places.end())
            return std::nullopt;
        return attached::NewEnd{it->x, it->y};
    });
}

}  // namespace

void RetientAvantGlissement(const Board& b, Program& p)
{
    AttachedState& s = p.attached;
    const Porte porte = PorteParGlissement(b, p);
    RetientBouts<attached::ConnectionEnds>(b, porte.liaisons, s.LiaisonsAvantGlissement);
    RetientBouts<attached::TrackEnds>(b, porte.pistes, s.PistesAvantGlissement);
    s.PastillesAvantGlissement.clear();
    if (!porte.pastilles)
        return;
    // Pads are recorded only when the index lies inside both the count and the table; the end
    // field is unused for pads and stored as 0.
    for (int32_t i : *porte.pastilles)
        if (i >= 1 && i < b.NbPastRondes && size_t(i) < b.TabPastRondes.size())
            s.PastillesAvantGlissement.push_back({i, 0, b.TabPastRondes[size_t(i)].x, b.TabPastRondes[size_t(i)].y});
}

void RemetAvantGlissement(Board& b, Program& p, Picture& image1)
{
    const AttachedState& s = p.attached;
    const Porte porte = PorteParGlissement(b, p);
    // The caller's draw mode is put back after the ends are drawn in not-XOR mode.
    const int mode = image1.drawMode();
    image1.setDrawMode(DrawModes::NotXorPen);
    PictureAttachedDrawing d(image1, p);
    d.SetPenWidthOne();
    RemetBouts<attached::ConnectionEnds>(d, b, porte.liaisons, s.LiaisonsAvantGlissement);
    RemetBouts<attached::TrackEnds>(d, b, porte.pistes, s.PistesAvantGlissement);
    d.SetPenWidthOne();
    image1.setDrawMode(mode);
    // Pads are written back without being drawn, after the draw mode is restored.
    for (const PlaceAvantGlissement& pl : s.PastillesAvantGlissement) {
        if (pl.index < b.NbPastRondes && size_t(pl.index) < b.TabPastRondes.size()) {
            b.TabPastRondes[size_t(pl.index)].x = pl.x;
            b.TabPastRondes[size_t(pl.index)].y = pl.y;
        }
    }
}

bool AccepteDeplacement(const Board& b, const Program& p, int16_t kind, bool pistes)
{
    const Famille f = FamilleDe(p.attached, kind);
    // A kind with no family has nothing attached and is always accepted.
    if (!f.liaisons)
        return true;
    const Point32 delta = Delta(p);
    // Tracks are tested only when they will follow, matching the `pistes` flag passed to Deplace.
    return ConnectionsAcceptDelta(b, *f.liaisons, delta) && (!pistes || TracksAcceptDelta(b, *f.pistes, delta));
}

void CollecteAttaches(Board& b, Program& p, Picture& image1, int16_t kind)
{
    // The drag offset is reset first, since later drag steps read it through Delta.
    p.edit.DeltaGlisseX = 0;
    p.edit.DeltaGlisseY = 0;
    Collecte(b, p, kind);
    const Famille f = FamilleDe(p.attached, kind);
    if (!f.liaisons)
        return;
    const int mode = image1.drawMode();
    image1.setDrawMode(DrawModes::NotXorPen);
    PictureAttachedDrawing d(image1, p);
    // A move by (0, 0), tracks included, draws each collected item through the movers' draw
    // pattern without changing its place; the band follows for parts.
    Deplace(d, b, f, {0, 0}, true);
    TraceElastiqueFamille(d, b, p, f);
    image1.setDrawMode(mode);
}

void CollectePistesLiees(Board& b, Program& p, Picture&, int16_t poignee)
{
    // The picture is unused here; the linked tracks are found from the edited index, the frame and
    // the grabbed handle.
    CherchePistesLiees(b, p.attached, p.viewLinks.IndexEdition, Cadre(p), poignee);
}

void SuitPastille(Board& b, Program& p, Picture& image1, bool pistes)
{
    PictureAttachedDrawing d(image1, p);
    // Pads always use the pad lists, whichever pad kind is edited.
    Deplace(d, b, FamilleDe(p.attached, K::PastilleRonde), Delta(p), pistes);
}

bool SuitPiste(Board& b, Program& p, Picture& image1, int16_t poignee)
{
    PictureAttachedDrawing d(image1, p);
    return DeplacePistesLiees(d, b, p.attached, poignee, Cadre(p), Delta(p));
}

void SuitPiece(Board& b, Program& p, Picture& image1, int16_t kind)
{
    const Famille f = FamilleDe(p.attached, kind);
    if (!f.liaisons)
        return;
    PictureAttachedDrawing d(image1, p);
    // Tracks follow a part only when the LiaisonPiste setting is -1.
    Deplace(d, b, f, Delta(p), p.settings.LiaisonPiste == -1);
    // The band moves only when the list has entries, which is the condition SuitElastique
    // requires.
    if (!f.liaisons->empty())
        SuitElastique(d, p.attached, Ancre(p));
}

bool AccepteEtirement(const Program& p)
{
    // Only the two-lead connection list is tested: while it is empty, any stretch is accepted.
    if (p.attached.ListeLiaisonsComp.empty())
        return true;
    const PlacementState& pl = p.placement;
    // Both the anchor and the click point must fit the connection range.
    return FitsConnection(p.viewLinks.XEdition) && FitsConnection(p.viewLinks.YEdition)
           && FitsConnection(pl.XClic) && FitsConnection(pl.YClic);
}

void EtireAttaches(Board& b, Program& p, Picture& image1, bool longueurFixe)
{
    PictureAttachedDrawing d(image1, p);
    // The step carries the handle, the orientation, the anchor, the click point and whether the
    // length is kept; connections and tracks are stretched by the same step.
    const StretchStep pas{p.edit.PoigneeEdition, p.edit.OrientationEdit, Ancre(p),
                          {p.placement.XClic, p.placement.YClic}, longueurFixe};
    EtireLiaisonsEdit(d, b, p.attached, pas);
    EtirePistesEdit(d, b, p.attached, pas);
}

bool AccepteTour(const Board& b, const Program& p, int16_t kind, int16_t nouvelle)
{
    // A rectangle turns about its corner: TourneRectangle tests its own turn.
    const Famille f = FamilleDe(p.attached, kind);
    // Families without a band (pads, rectangles and unknown kinds) are accepted here; for the
    // others FamilleDe gives both lists.
    if (!f.elastique)
        return true;
    const TurnStep pas{Ancre(p), p.edit.OrientationEdit, nouvelle};
    return TourneDansLesBornes<attached::ConnectionEnds>(b, *f.liaisons, pas)
           && TourneDansLesBornes<attached::TrackEnds>(b, *f.pistes, pas);
}

void TourneAttaches(Board& b, Program& p, Picture& image1, int16_t kind, double)
{
    PictureAttachedDrawing d(image1, p);
    const TurnStep pas = PasDeTour(p);
    AttachedState& s = p.attached;
    const int grille = p.view.PasGrille;
    switch (kind) {
    case K::Composant: case K::CompR:
        // Tracks are turned before connections, and the connection rotator takes the band off and
        // draws it again from the turned connections.
        TournePistesComp(d, b, s, pas);
        TourneLiaisonsComp(d, b, s, pas, grille);
        break;
    case K::CircuitIntegre:
        TournePistesDIL(d, b, s, pas);
        TourneLiaisonsDIL(d, b, s, pas, grille);
        break;
    case K::SubD:
        TournePistesSubD(d, b, s, pas);
        TourneLiaisonsSubD(d, b, s, pas, grille);
        break;
    case K::Transistor:
        TournePistesTrans(d, b, s, pas);
        TourneLiaisonsTrans(d, b, s, pas, grille);
        break;
    default:
        break;
    }
}

bool TourneRectangle(Board& b, Program& p, Picture& image1)
{
    Frame32 cadre = Cadre(p);
    // The turn is computed on a copy, so CadreEdition is written only after both the frame and the
    // pads have been accepted.
    Frame32 tourne = cadre;
    const int16_t avant = p.edit.OrientationAvant, apres = p.edit.OrientationEdit;
    if (!RotationCadreEdit(tourne, avant, apres))
        return false;
    PictureAttachedDrawing d(image1, p);
    // Only a connector outline carries its pads round; other frames turn alone.
    if (IsConnectorOutline(GenreRect(b, p)) && !RotationPastillesRect(d, b, p.attached, cadre, avant, apres))
        return false;
    RectangleReel& c = p.viewLinks.CadreEdition;
    c = {double(tourne.x1), double(tourne.y1), double(tourne.x2), double(tourne.y2)};
    return true;
}

bool EffaceElastiqueAttaches(Board&, Program& p, Picture& image1, int16_t kind)
{
    const Famille f = FamilleDe(p.attached, kind);
    // False when nothing is drawn: the family has no band, or it has no listed connections.
    if (!f.elastique || f.liaisons->empty())
        return false;
    // The draw mode is set to not-XOR and left that way for the caller.
    image1.setDrawMode(DrawModes::NotXorPen);
    PictureAttachedDrawing d(image1, p);
    EffaceElastique(d, p.attached, Ancre(p));
    return true;
}

void RetraceAttaches(Board& b, Program& p, Picture& image1, int16_t kind)
{
    p.edit.DeltaGlisseX = 0;
    p.edit.DeltaGlisseY = 0;
    PictureAttachedDrawing d(image1, p);
    // Draws the family's ends where they are, tracks included, through a move by (0, 0).
    Deplace(d, b, FamilleDe(p.attached, kind), {0, 0}, true);
}

bool DeplaceConnecteur(Board& b, Program& p, Picture& image1, const RectangleReel&)
{
    const Point32 delta = Delta(p);
    const AttachedState& s = p.attached;
    // Ends are tested before any pad moves, and the pad move comes before any end is drawn or
    // moved.
    if (!ConnectionsAcceptDelta(b, s.ListeLiaisonsPast, delta) || !TracksAcceptDelta(b, s.ListePistesPast, delta))
        return false;
    if (!DeplacePastillesConnecteur(b, s.PastillesConnecteur, delta))
        return false;
    PictureAttachedDrawing d(image1, p);
    DeplacePistesConnecteur(d, b, s, delta);
    DeplaceLiaisonsConnecteur(d, b, s, delta);
    return true;
}

}  // namespace pelkor
