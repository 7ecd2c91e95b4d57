/*
 * Marks the edited element deleted with what belongs to it, then compacts the tables and redraws.
 * SuppressionEdition checks that hit slot ToucheEdition still names the element under edit and
 * hands the slot to EffaceElementSelectionne. That routine routes the slot's kind and index
 * through MarqueElement, which finds the live record with Vivant, marks it with any pads it
 * carries, and copies some of its settings into the tools. A slot index of -1 afterwards signals
 * that something was marked and the tables need compacting; the elements at the click point are
 * then searched again.
 */
#include "editing/deletion.h"

#include "document/board.h"
#include "editing/edit_codes.h"
#include "editing/handles.h"
#include "editing/hit_test.h"
#include "program/program.h"
#include "view/board_view.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

// Gives record i only when it is live. Tables start at index 1, `counter` is one past the last
// used slot, and the vector's own size is checked too, so a deleted, zero, negative or too large
// index gives null.
template <class R>
R* Vivant(std::vector<R>& table, int32_t counter, int32_t i)
{
    const bool ok = i >= 1 && i < counter && size_t(i) < table.size() && !table[size_t(i)].deleted;
    return ok ? &table[size_t(i)] : nullptr;
}

template <class R>
void Marque(std::vector<R>& table, int32_t counter, int32_t i)
{
    // Indices that name no live record, such as a pin index left at 0, change nothing.
    if (R* r = Vivant(table, counter, i))
        MarqueEfface(*r);
}

// The pads on the pins of a two-lead part or capacitor, marked with it.
void MarquePastillesComp(Board& b, EditState& e, int32_t x, int32_t y, int R, int32_t L, int32_t F, int S)
{
    // The pad indices read below are those ChercheVoisinPastille leaves in the edit state for the
    // two pins.
    ChercheVoisinPastille(b, e, x, y, R, L, F, S);
    // A size index above 4 looks in the square pad table, any other in the round one; for a
    // capacitor its variant takes that place.
    if (S > 4) {
        Marque(b.TabPastCarrees, b.NbPastCarrees, e.PastCarreeComp1);
        Marque(b.TabPastCarrees, b.NbPastCarrees, e.PastCarreeComp2);
    } else {
        Marque(b.TabPastRondes, b.NbPastRondes, e.PastRondeComp1);
        Marque(b.TabPastRondes, b.NbPastRondes, e.PastRondeComp2);
    }
}

// Marks record i of the table of kind k with what goes with it; false when
// there is no such live record.
bool MarqueElement(Board& b, Program& p, int16_t k, int32_t i)
{
    switch (k) {
    case K::PastilleRonde:
        if (auto r = Vivant(b.TabPastRondes, b.NbPastRondes, i)) return MarqueEfface(*r), true;
        return false;
    case K::PastilleCarree:
        if (auto r = Vivant(b.TabPastCarrees, b.NbPastCarrees, i)) return MarqueEfface(*r), true;
        return false;
    case K::Piste:
        if (auto r = Vivant(b.TabPistes, b.NbPistes, i)) return MarqueEfface(*r), true;
        return false;
    case K::SurfaceRect:
        if (auto r = Vivant(b.TabSurfRect, b.NbSurfRect, i)) return MarqueEfface(*r), true;
        return false;
    case K::SurfaceTri:
        if (auto r = Vivant(b.TabSurfTri, b.NbSurfTri, i)) return MarqueEfface(*r), true;
        return false;
    case K::Ligne:
        if (auto r = Vivant(b.TabLignes, b.NbLignes, i)) return MarqueEfface(*r), true;
        return false;
    case K::Rectangle:
        if (auto r = Vivant(b.TabRect, b.NbRect, i)) {
            // The base connector kind and the kinds above RectFuseHolder take the round pads
            // inside them along; any other rectangle is marked alone.
            if (r->kind == RectConnectorBase || r->kind > RectFuseHolder) {
                // Only the kinds above RectFuseHolder set the pitch, as their distance from
                // RectConnectorBase: a kind 3 above the base gives pitch 3.
                if (r->kind > RectFuseHolder)
                    p.tools.PasConnecteur = int16_t(r->kind - RectConnectorBase);
                // The outline's own corners, whatever the frame holds now;
                // the compaction inside leaves this record where it is.
                const Rectangle coins = *r;
                MarqueEfface(*r);
                // A pad counts as inside only strictly between the corners, so a pad on the
                // outline's edge stays.
                for (int32_t j = 1; j < b.NbPastRondes; ++j) {
                    RoundPad& pad = b.TabPastRondes[size_t(j)];
                    if (coins.x1 < pad.x && pad.x < coins.x2 && coins.y1 < pad.y && pad.y < coins.y2)
                        MarqueEfface(pad);
                }
            } else {
                MarqueEfface(*r);
            }
            return true;
        }
        return false;
    case K::Cercle:
        if (auto r = Vivant(b.TabCercles, b.NbCercles, i)) return MarqueEfface(*r), true;
        return false;
    case K::CircuitIntegre:
        if (auto d = Vivant(b.TabDip, b.NbDip, i)) {
            // The IC's row spacing and surface-mount flag are left in the placement and edit state
            // before the record is marked.
            p.placement.LargeurDIL = d->rowSpacing;
            p.edit.CMSEdition = d->smd;
            MarqueEfface(*d);
            return true;
        }
        return false;
    case K::Composant:
        if (auto c = Vivant(b.TabComp, b.NbComp, i)) {
            MarqueEfface(*c);
            MarquePastillesComp(b, p.edit, c->x, c->y, c->orientation, c->bodyLength, c->leadLength,
                                c->sizeIndex);
            return true;
        }
        return false;
    case K::CompR:
        if (auto c = Vivant(b.TabCompR, b.NbCompR, i)) {
            MarqueEfface(*c);
            MarquePastillesComp(b, p.edit, c->x, c->y, c->orientation, c->leadSpacing, 0, c->variant);
            return true;
        }
        return false;
    case K::Transistor:
        if (auto r = Vivant(b.TabTrans, b.NbTrans, i)) return MarqueEfface(*r), true;
        return false;
    case K::Texte:
        if (auto t = Vivant(b.TabTextes, b.NbTextes, i)) {
            // The deleted text's font, size and angle stay with the text tool.
            p.viewLinks.GrasImageTexte = t->bold;
            p.viewLinks.ItaliqueImageTexte = t->italic;
            p.tools.TailleTexte = t->size;
            p.viewLinks.TexteSaisi = t->text;
            p.tools.AngleTexte = t->angle;
            p.tools.PoliceTexte = t->font;
            MarqueEfface(*t);
            return true;
        }
        return false;
    case K::Liaison:
        if (auto r = Vivant(b.TabLiaisons, b.NbLiaisons, i)) return MarqueEfface(*r), true;
        return false;
    case K::SubD:
        if (auto r = Vivant(b.TabSubD, b.NbSubD, i)) return MarqueEfface(*r), true;
        return false;
    case K::Polygone:
        if (auto poly = Vivant(b.TabPolygones, b.NbPolygones, i)) {
            // count is one more than the number of vertices, which sit at 1 to count - 1: a count
            // of 5 copies points 1 to 4, and the copy stops at kPolygonPoints.
            p.tools.NbPoints = poly->count;
            for (int j = 1; j < poly->count && j < kPolygonPoints; ++j) {
                p.placement.PolyX[size_t(j)] = poly->points[size_t(j)].x;
                p.placement.PolyY[size_t(j)] = poly->points[size_t(j)].y;
            }
            MarqueEfface(*poly);
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace

void EffaceElementSelectionne(Board& b, Program& p, int32_t n)
{
    EditState& e = p.edit;
    // Valid slots run from 1 to NbTouches - 1.
    if (n < 1 || n >= e.NbTouches || size_t(n) >= e.ListeTouches.size())
        return;
    Touche& t = e.ListeTouches[size_t(n)];
    // The -1 index tells SuppressionEdition that a record was marked and the tables must be
    // compacted; a failed mark leaves the slot as it was.
    if (MarqueElement(b, p, t.kind, t.index))
        t.index = -1;
}

void EffacePastillesRect(Board& b, Program& p, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Strict bounds, as in the connector case of MarqueElement; pads already deleted are skipped.
    for (int32_t j = 1; j < b.NbPastRondes; ++j) {
        RoundPad& pad = b.TabPastRondes[size_t(j)];
        if (!pad.deleted && x1 < pad.x && pad.x < x2 && y1 < pad.y && pad.y < y2)
            MarqueEfface(pad);
    }
    // The compaction runs even when no pad was marked.
    CompacteTableaux(b, p.edit);
}

void SuppressionEdition(Board& b, Program& p, BoardScreen& screen)
{
    EditState& e = p.edit;
    const int32_t n = e.ToucheEdition;
    const bool slotValide = n >= 1 && n < e.NbTouches && size_t(n) < e.ListeTouches.size();
    // A copy taken before the deletion changes the slot's index; the slot itself is read again
    // below to see whether anything was marked.
    const Touche t = slotValide ? e.ListeTouches[size_t(n)] : Touche{};
    // Only the element being edited is deleted.
    if (t.kind == 0 || t.kind != p.viewLinks.TypeEdition || t.index != p.viewLinks.IndexEdition)
        return;
    // Runs while the edited record is still in its table.
    EffacePetitsCarres(b, p, screen, 0);
    EffaceElementSelectionne(b, p, n);
    if (e.ListeTouches[size_t(n)].index == -1)
        CompacteTableaux(b, e);
    // A zero Vue3D redraws the 2D board; any other value calls the 3D hook instead.
    if (p.view.Vue3D == 0)
        RetraceCircuit(b, p, screen);
    else
        Call(p.hooks.TraceImage3D);
    // The elements at the click point are searched again now that the tables have changed.
    ChercheElementsPoint(b, p, screen, e.PointClic.x, e.PointClic.y);
    e.EditionTournee = 0;
}

}  // namespace pelkor
