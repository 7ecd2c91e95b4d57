/*
 * Applies the size slider to the pad or track being edited: it redraws its ghost and writes the
 * new size straight into the record. CurseurTailleEdition filters by kind, hides the handles
 * unless a turn already hid them, and sets the NOT-XOR pen that TaillePastille and the track
 * branch rely on. A shape drawn twice in that pen leaves the picture as it was, so the old ghost
 * is drawn once to erase it and the new one once to show it. TailleEditionAvant and
 * LargPisteEditionAvant record which ghost is on screen.
 */
#include "editing/size_slider.h"

#include "document/board.h"
#include "editing/edit_codes.h"
#include "editing/handles.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/primitives.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

std::string Nombre(double v) { return formatGeneral(v).toStdString(); }

template <class R>
R* Edite(std::vector<R>& table, int32_t counter, const Program& p)
{
    // Slot 0 is never an edited record. The counter bounds the used slots and the vector size
    // guards the access, so a stale or deleted IndexEdition gives null.
    const int32_t i = p.viewLinks.IndexEdition;
    const bool vivant = i >= 1 && i < counter && size_t(i) < table.size() && !table[size_t(i)].deleted;
    return vivant ? &table[size_t(i)] : nullptr;
}

// A pad's ghost goes from the size shown to v, its record takes v.
template <class Pad, class Ghost>
void TaillePastille(Program& p, Picture& im, Pad* pad, int16_t Pad::*taille, int v, Ghost&& ghost)
{
    EditState& e = p.edit;
    ViewLinks& l = p.viewLinks;
    if (!pad || v == e.TailleEditionAvant)
        return;
    // The radius or half-side is shown doubled, as a diameter or side: v = 20 shows 40 ×
    // FacteurUnite.
    p.placement.Texte4 = Nombre(2 * p.view.FacteurUnite * v);
    im.setDrawWidth(1);
    im.setFillStyle(kFillSolid);
    im.setFillColor(p.colours.CouleurGris);
    ghost(l.XEdition, l.YEdition, e.TailleEditionAvant);
    e.TailleEdition = float(v);
    ghost(l.XEdition, l.YEdition, e.TailleEdition);
    im.setFillStyle(kFillTransparent);
    pad->*taille = int16_t(v);
    // The frame is the square of half-side v around the centre: v = 20 at (100, 50) gives (80, 30)
    // to (120, 70).
    l.CadreEdition = {double(l.XEdition) - v, double(l.YEdition) - v, double(l.XEdition) + v,
                      double(l.YEdition) + v};
    e.TailleEditionAvant = float(v);
}

// Pads and tracks have a size the slider sets.
bool ATaille(int16_t kind)
{
    return kind == K::PastilleRonde || kind == K::PastilleCarree || kind == K::Piste;
}

}  // namespace

void CurseurTailleEdition(Board& b, Program& p, BoardScreen& screen, int v)
{
    EditState& e = p.edit;
    Picture& im = screen.Image1;
    e.LargPisteEdition = v;
    if (!ATaille(p.viewLinks.TypeEdition))
        return;  // nothing to resize: the handles and the edit stay as they are
    e.ModificationEnCours = 1;
    if (e.EditionTournee == 0)
        EffacePetitsCarres(b, p, screen, 1);
    im.setDrawMode(DrawModes::NotXorPen);
    const VbColor gris = p.colours.CouleurGris;
    // The upper bound keeps the int16_t casts below from wrapping; a slider value of 0 or less
    // draws and writes nothing.
    const bool valeur = v >= 1 && v <= INT16_MAX;
    switch (p.viewLinks.TypeEdition) {
    case K::PastilleRonde:
        if (valeur)
            TaillePastille(p, im, Edite(b.TabPastRondes, b.NbPastRondes, p), &RoundPad::radius, v,
                           [&](double x, double y, double r) { im.circle(x, y, r, gris); });
        AffichePetitsCarres(im, p);
        break;
    case K::PastilleCarree:
        if (valeur)
            TaillePastille(p, im, Edite(b.TabPastCarrees, b.NbPastCarrees, p), &SquarePad::halfSide, v,
                           [&](double x, double y, double s) { im.filledBox(x - s, y - s, x + s, y + s, gris); });
        AffichePetitsCarres(im, p);
        break;
    case K::Piste:
        if (Track* t = Edite(b.TabPistes, b.NbPistes, p); t && valeur && v != e.LargPisteEditionAvant) {
            const RectangleReel& c = p.viewLinks.CadreEdition;
            p.placement.Texte4 = Nombre(p.view.FacteurUnite * v);
            im.setDrawWidth(LargeurTrait(p.view.Zoom, e.LargPisteEditionAvant));
            im.line(c.x1, c.y1, c.x2, c.y2, gris);
            im.setDrawWidth(LargeurTrait(p.view.Zoom, v));
            im.line(c.x1, c.y1, c.x2, c.y2, gris);
            im.setDrawWidth(1);
            e.LargPisteEditionAvant = v;
            t->width = int16_t(v);
        }
        AffichePetitsCarres(im, p);
        break;
    }
    e.ModificationEnCours = 0;
}

}  // namespace pelkor
