#include "editing/turns.h"

#include "document/board.h"
#include "editing/attached_calls.h"
#include "editing/edit_codes.h"
#include "editing/handles.h"
#include "editing/part_frames.h"
#include "editing/selection.h"
#include "editing/write_back.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "placement/text/label_rotation.h"
#include "placement/text/text_image.h"
#include "program/program.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

bool Tourne(int16_t kind)
{
    switch (kind) {
    case K::Rectangle: case K::CircuitIntegre: case K::Composant: case K::CompR: case K::Transistor:
    case K::Texte: case K::SubD:
        return true;
    default:
        return false;
    }
}

void NouvelleOrientation(Program& p, int key)
{
    p.edit.OrientationAvant = p.edit.OrientationEdit;
    p.edit.OrientationEdit = int16_t(key);
}

bool EstSIL(const Board& b, const Program& p)
{
    const int32_t i = p.viewLinks.IndexEdition;
    if (i < 1 || i >= b.NbDip)
        return false;
    const IcPart& d = b.TabDip[size_t(i)];
    return FootprintOfIc(d.function, d.pins) == IcFootprint::Sil;
}

// Ghost off, turn, ghost on, for a part family.
template <class Fantome>
void TournePiece(Program& p, int key, Fantome&& fantome)
{
    fantome();
    NouvelleOrientation(p, key);
    fantome();
}

void TourneTexte(Board& b, Program& p, BoardScreen& screen, int key)
{
    p.tools.TexteAffiche = 0;
    p.tools.AngleTexte = AngleTouche(key);
    RotationFantomeTexte(b, p, screen);
    const RectangleReel& c = p.viewLinks.CadreEdition;
    TraceTexteSaisi(screen, p, c.x1, c.y1, p.viewLinks.TexteSaisi);
    CreeCurseurTexte(screen.Image1, p, c.x1, c.y1, c.x2, c.y2, p.tools.AngleTexte, p.text.HauteurTexte,
                     p.view.OrigineVueX, p.view.OrigineVueY);
    AffichePetitsCarres(screen.Image1, p);
}

// The value label of a turned part turns with it (a D-sub has none).
void TourneEtiquettePiece(Board& b, Program& p, int16_t kind)
{
    switch (kind) {
    case K::Transistor: TraceTransRotTexte(b, p); break;
    case K::CircuitIntegre: TraceDipRotTexte(b, p); break;
    case K::Composant: TraceCompRotTexte(b, p); break;
    case K::CompR: TraceCompRRotTexte(b, p); break;
    default: break;
    }
}

// The turn of the edited element by its kind; false when its write-back
// refuses the turned shape.
bool TourneElement(Board& b, Program& p, BoardScreen& screen, int16_t kind, int key)
{
    Picture& im = screen.Image1;
    EditState& e = p.edit;
    ViewLinks& v = p.viewLinks;
    switch (kind) {
    case K::Rectangle: {
        // The box comes off at the old frame and back at the turned one.
        const VbColor c = p.colours.CouleurEdition;
        const RectangleReel& f = v.CadreEdition;
        im.box(f.x1, f.y1, f.x2, f.y2, c);
        NouvelleOrientation(p, key);
        if (!TourneRectangle(b, p, im))
            e.OrientationEdit = e.OrientationAvant;
        im.box(f.x1, f.y1, f.x2, f.y2, c);
        AffichePetitsCarres(im, p);
        e.EditionTournee = 0;
        return ValideRect(b, p);
    }
    case K::Transistor: case K::CircuitIntegre: case K::SubD: case K::Composant: case K::CompR: {
        // Ghost off, turn, ghost on; the ends on its pins and its label turn
        // with it, then the part is written.
        const bool sil = kind == K::CircuitIntegre && EstSIL(b, p);
        TournePiece(p, key, [&] { TraceFantomePiece(im, p, kind, sil); });
        const double largeur = kind != K::CircuitIntegre ? 0 : sil ? 1 : p.placement.LargeurDIL;
        TourneAttaches(b, p, im, kind, largeur);
        TourneEtiquettePiece(b, p, kind);
        AffichePetitsCarres(im, p);
        return ValideEdition(b, p);
    }
    case K::Texte:
        TourneTexte(b, p, screen, key);
        return true;
    default:
        return true;
    }
}

}  // namespace

void TourneEdition(Board& b, Program& p, BoardScreen& screen, int key)
{
    Picture& im = screen.Image1;
    EditState& e = p.edit;
    ViewLinks& v = p.viewLinks;
    im.setDrawMode(DrawModes::NotXorPen);
    im.setDrawWidth(1);
    e.ModificationEnCours = 1;
    const int16_t kind = v.TypeEdition;
    // A turn an attached end cannot take turns nothing.
    if (Tourne(kind) && v.IndexEdition > 0 && AccepteTour(b, p, kind, int16_t(key))) {
        if (e.EditionTournee == 0) {
            EffacePetitsCarres(b, p, screen, 1);
            e.EditionTournee = 1;
        }
        // The ends, pads and label turn before the write-back: a turn it
        // refuses gives the board back as it was, and the element as stored.
        const Board avant = b;
        if (!TourneElement(b, p, screen, kind, key)) {
            b = avant;
            ReprendElementStocke(b, p, screen);
            AffichePetitsCarres(im, p);
            e.EditionTournee = 0;
        }
    }
    e.ModificationEnCours = 0;
}

}  // namespace pelkor
