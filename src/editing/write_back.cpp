/*
 * Copies the edit state of the element being edited into its board record, with one routine per
 * kind and ValideEdition choosing by TypeEdition. Each routine first finds the live record through
 * Edite. It then checks the new geometry (no zero-length segment, no flat rectangle, a positive
 * size or pin count, non-empty text) and converts each coordinate to its field's width. Fields are
 * assigned only after every check passes, so a refused write leaves the record as it was. Two-lead
 * and radial parts also place their pin pads, and a rectangle passes its outcome on to
 * ValideGrilleConnecteur.
 */
#include "editing/write_back.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "document/board.h"
#include "document/text_items.h"
#include "editing/connector_resize.h"
#include "editing/edit_codes.h"
#include "editing/hit_test.h"
#include "editing/restore.h"
#include "program/program.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

// Null when RoundToRange reports that the value does not fit int32_t, so the caller refuses the
// write instead of truncating.
std::optional<int32_t> En32(double v)
{
    int64_t out = 0;
    if (!RoundToRange(v, INT32_MIN, INT32_MAX, out))
        return std::nullopt;
    return int32_t(out);
}

std::optional<int16_t> En16(double v)
{
    int64_t out = 0;
    if (!RoundToRange(v, INT16_MIN, INT16_MAX, out))
        return std::nullopt;
    return int16_t(out);
}

// The edited record of a table, when IndexEdition names a live one.
template <class R>
R* Edite(std::vector<R>& table, int32_t counter, const Program& p)
{
    const int32_t i = p.viewLinks.IndexEdition;
    // Slot 0 is never used. The counter bounds the filled slots and the vector size bounds the
    // access, so a stale or deleted index yields null.
    const bool vivant = i >= 1 && i < counter && size_t(i) < table.size() && !table[size_t(i)].deleted;
    return vivant ? &table[size_t(i)] : nullptr;
}

void Trie(RectangleReel& c)
{
    // Orders the corners so that x1 <= x2 and y1 <= y2: (10, 5) to (2, 8) becomes (2, 5) to (10,
    // 8).
    if (c.x1 > c.x2)
        std::swap(c.x1, c.x2);
    if (c.y1 > c.y2)
        std::swap(c.y1, c.y2);
}

// Centre and size of a pad or circle: the size's whole part must be positive.
struct CentreTaille {
    int32_t x = 0, y = 0;
    int16_t taille = 0;
};

std::optional<CentreTaille> LitCentreTaille(const Program& p)
{
    const float t = p.edit.TailleEdition;
    // The negated test also refuses a NaN size. A size of 0.7 floors to 0 and is refused; 1.5
    // passes.
    if (!(std::floor(t) > 0))
        return std::nullopt;
    const auto taille = En16(t);
    if (!taille)
        return std::nullopt;
    return CentreTaille{p.viewLinks.XEdition, p.viewLinks.YEdition, *taille};
}

struct Segment32 {
    int32_t x1, y1, x2, y2;
};

std::optional<Segment32> Cadre32(const RectangleReel& c)
{
    // All four corners must fit 32 bits; a single one that does not refuses the whole frame.
    const auto x1 = En32(c.x1), y1 = En32(c.y1), x2 = En32(c.x2), y2 = En32(c.y2);
    if (!x1 || !y1 || !x2 || !y2)
        return std::nullopt;
    return Segment32{*x1, *y1, *x2, *y2};
}

bool SegmentNonNul(const RectangleReel& c) { return c.x1 != c.x2 || c.y1 != c.y2; }

template <class R>
bool ValideSegment(std::vector<R>& table, int32_t counter, Program& p)
{
    const RectangleReel& c = p.viewLinks.CadreEdition;
    R* r = Edite(table, counter, p);
    const auto s = Cadre32(c);
    // The ends are kept in drag order, unsorted, and a segment whose two ends coincide is refused.
    if (!r || !SegmentNonNul(c) || !s)
        return false;
    r->x1 = s->x1;
    r->y1 = s->y1;
    r->x2 = s->x2;
    r->y2 = s->y2;
    return true;
}

template <class Pad>
bool ValidePastille(std::vector<Pad>& table, int32_t counter, Program& p, int16_t Pad::*taille)
{
    Pad* pad = Edite(table, counter, p);
    // Serves round pads, square pads and circles alike; the member pointer picks the size field.
    const auto v = LitCentreTaille(p);
    if (!pad || !v)
        return false;
    pad->x = v->x;
    pad->y = v->y;
    pad->*taille = v->taille;
    return true;
}

}  // namespace

bool ValidePastRonde(Board& b, Program& p)
{
    return ValidePastille(b.TabPastRondes, b.NbPastRondes, p, &RoundPad::radius);
}

bool ValidePastCarree(Board& b, Program& p)
{
    return ValidePastille(b.TabPastCarrees, b.NbPastCarrees, p, &SquarePad::halfSide);
}

bool ValidePiste(Board& b, Program& p) { return ValideSegment(b.TabPistes, b.NbPistes, p); }

bool ValideLigne(Board& b, Program& p) { return ValideSegment(b.TabLignes, b.NbLignes, p); }

bool ValideSurfRect(Board& b, Program& p)
{
    RectangleReel& c = p.viewLinks.CadreEdition;
    // The corners are sorted before any check, so the frame stays sorted even when the write is
    // refused.
    Trie(c);
    CopperRect* r = Edite(b.TabSurfRect, b.NbSurfRect, p);
    const auto s = Cadre32(c);
    if (!r || c.x1 == c.x2 || c.y1 == c.y2 || !s)
        return false;
    r->x1 = s->x1;
    r->x2 = s->x2;
    r->y1 = s->y1;
    r->y2 = s->y2;
    return true;
}

bool ValideSurfTri(Board& b, Program& p)
{
    const PlacementState& s = p.placement;
    CopperTriangle* t = Edite(b.TabSurfTri, b.NbSurfTri, p);
    // A drag with no extent on either axis would give a flat triangle and is refused.
    if (!t || s.XSouris == s.XClic || s.YSouris == s.YClic)
        return false;
    t->x1 = s.XClic;
    t->y1 = s.YClic;
    t->x2 = s.XSouris;
    t->y2 = s.YSouris;
    return true;
}

namespace {

// The corners, orientation and face of the edited rectangle, under its guard.
bool EcritRect(Board& b, Program& p)
{
    RectangleReel& c = p.viewLinks.CadreEdition;
    Rectangle* r = Edite(b.TabRect, b.NbRect, p);
    // The flatness test runs on the corners as dragged, before sorting; their order does not
    // affect it.
    if (!r || c.x1 == c.x2 || c.y1 == c.y2)
        return false;
    Trie(c);
    const auto s = Cadre32(c);
    if (!s)
        return false;
    r->x1 = s->x1;
    r->x2 = s->x2;
    r->y1 = s->y1;
    r->y2 = s->y2;
    // Orientation and face are stored along with the corners, so an arrow-key turn is saved by
    // this same write.
    r->orientation = p.edit.OrientationEdit;
    r->face = p.tools.Face;
    return true;
}

}  // namespace

bool ValideRect(Board& b, Program& p)
{
    // EcritRect runs first so that ValideGrilleConnecteur learns whether the outline was written;
    // the grid routine is called either way.
    const bool ecrit = EcritRect(b, p);
    // A resized connector outline and its pad grid are stored together.
    ValideGrilleConnecteur(b, p, ecrit);
    return ecrit;
}

bool ValideCercle(Board& b, Program& p)
{
    return ValidePastille(b.TabCercles, b.NbCercles, p, &Circle::radius);
}

bool ValideDIL(Board& b, Program& p)
{
    IcPart* d = Edite(b.TabDip, b.NbDip, p);
    // A pin count of zero or less refuses the part.
    if (!d || p.edit.NbBrochesCadre <= 0)
        return false;
    d->x = p.viewLinks.XEdition;
    d->y = p.viewLinks.YEdition;
    d->pins = p.edit.NbBrochesCadre;
    d->orientation = p.edit.OrientationEdit;
    return true;
}

bool ValideComp(Board& b, Program& p)
{
    const EditState& e = p.edit;
    TwoLeadPart* c = Edite(b.TabComp, b.NbComp, p);
    // Both body dimensions must be positive.
    if (!c || e.LongueurEdition <= 0 || e.LargeurCompEdition <= 0)
        return false;
    c->x = p.viewLinks.XEdition;
    c->y = p.viewLinks.YEdition;
    c->bodyLength = e.LongueurEdition;
    c->bodyWidth = e.LargeurCompEdition;
    c->orientation = e.OrientationEdit;
    // The pads found on the pins at the selection go with the part, so the
    // board never holds the part and its pads apart.
    PosePastillesComp(b, e, c->x, c->y, c->orientation, c->bodyLength, c->leadLength, c->sizeIndex);
    return true;
}

bool ValideCompR(Board& b, Program& p)
{
    const EditState& e = p.edit;
    RadialPart* c = Edite(b.TabCompR, b.NbCompR, p);
    if (!c || e.LongueurEdition <= 0 || e.LargeurCompEdition <= 0)
        return false;
    c->x = p.viewLinks.XEdition;
    c->y = p.viewLinks.YEdition;
    c->orientation = e.OrientationEdit;
    c->leadSpacing = e.LongueurEdition;
    c->bodyDiameter = e.LargeurCompEdition;
    // The lead spacing goes where ValideComp passes the body length, with 0 as the lead length and
    // the variant as the size index.
    PosePastillesComp(b, e, c->x, c->y, c->orientation, c->leadSpacing, 0, c->variant);
    return true;
}

bool ValideTrans(Board& b, Program& p)
{
    DiscretePart* t = Edite(b.TabTrans, b.NbTrans, p);
    // Only a live record is required; position, kind and orientation are copied unchecked.
    if (!t)
        return false;
    t->x = p.viewLinks.XEdition;
    t->y = p.viewLinks.YEdition;
    t->kind = p.edit.TypeTransEdition;
    t->orientation = p.edit.OrientationEdit;
    return true;
}

bool ValideTexte(Board& b, Program& p, double x, double y)
{
    BoardText* t = Edite(b.TabTextes, b.NbTextes, p);
    const auto x16 = En16(x), y16 = En16(y);
    // Empty text is refused, and the position must fit the 16-bit fields: x = 40000 refuses the
    // whole write.
    if (!t || p.viewLinks.TexteSaisi.empty() || !x16 || !y16)
        return false;
    t->x = *x16;
    t->y = *y16;
    t->size = p.tools.TailleTexte;
    t->bold = p.viewLinks.GrasImageTexte;
    t->italic = p.viewLinks.ItaliqueImageTexte;
    t->angle = p.tools.AngleTexte;
    t->text = p.viewLinks.TexteSaisi;
    t->font = p.tools.PoliceTexte;
    return true;
}

bool ValideLiaison(Board& b, Program& p)
{
    const RectangleReel& c = p.viewLinks.CadreEdition;
    Connection* l = Edite(b.TabLiaisons, b.NbLiaisons, p);
    const auto x1 = En16(c.x1), y1 = En16(c.y1), x2 = En16(c.x2), y2 = En16(c.y2);
    // Connections store 16-bit ends, whereas tracks and lines go through the 32-bit Cadre32.
    if (!l || !SegmentNonNul(c) || !x1 || !y1 || !x2 || !y2)
        return false;
    l->x1 = *x1;
    l->y1 = *y1;
    l->x2 = *x2;
    l->y2 = *y2;
    return true;
}

bool ValideSubD(Board& b, Program& p)
{
    SubDConnector* s = Edite(b.TabSubD, b.NbSubD, p);
    if (!s || p.edit.NbBrochesCadre <= 0)
        return false;
    s->x = p.viewLinks.XEdition;
    s->y = p.viewLinks.YEdition;
    s->pins = p.edit.NbBrochesCadre;
    s->orientation = p.edit.OrientationEdit;
    // The pad radius comes from the tool setting rather than from the edit state.
    s->padRadius = p.tools.RayonSubD;
    return true;
}

bool ValidePolygone(Board& b, Program& p)
{
    Polygon* poly = Edite(b.TabPolygones, b.NbPolygones, p);
    const int n = p.tools.NbPoints;
    // An n above kPolygonPoints would index past points, so it is refused.
    if (!poly || n < 1 || n > kPolygonPoints)
        return false;
    poly->count = int16_t(n);
    // Copies slots 1 to n-1 of PolyX and PolyY into the same slots of points: n = 4 copies slots
    // 1, 2 and 3.
    for (int i = 1; i < n; ++i)
        poly->points[size_t(i)] = {p.placement.PolyX[size_t(i)], p.placement.PolyY[size_t(i)]};
    return true;
}

bool ValideEdition(Board& b, Program& p)
{
    switch (p.viewLinks.TypeEdition) {
    case K::PastilleRonde: return ValidePastRonde(b, p);
    case K::PastilleCarree: return ValidePastCarree(b, p);
    case K::Piste: return ValidePiste(b, p);
    case K::SurfaceRect: return ValideSurfRect(b, p);
    case K::SurfaceTri: return ValideSurfTri(b, p);
    case K::Ligne: return ValideLigne(b, p);
    case K::Rectangle: return ValideRect(b, p);
    case K::Cercle: return ValideCercle(b, p);
    case K::CircuitIntegre: return ValideDIL(b, p);
    case K::Composant: return ValideComp(b, p);
    case K::CompR: return ValideCompR(b, p);
    case K::Transistor: return ValideTrans(b, p);
    case K::Texte:
        return ValideTexte(b, p, p.viewLinks.CadreEdition.x1, p.viewLinks.CadreEdition.y1);
    case K::Liaison: return ValideLiaison(b, p);
    case K::SubD: return ValideSubD(b, p);
    case K::Polygone: return ValidePolygone(b, p);
    // An unknown kind writes nothing and returns false.
    default: return false;
    }
}

}  // namespace pelkor
