#include "editing/edit_tool.h"

#include <QPoint>

#include <array>

#include "document/board.h"
#include "editing/deletion.h"
#include "editing/drags.h"
#include "editing/edit_codes.h"
#include "editing/handles.h"
#include "editing/hit_test.h"
#include "editing/restore.h"
#include "editing/selection.h"
#include "editing/size_slider.h"
#include "editing/turns.h"
#include "editing/write_back.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"
#include "placement/text/text_image.h"
#include "program/program.h"

namespace pelkor {

namespace {

namespace K = CodesEdition;

// Ends the text caret of an edited text.
void QuitteTexte(Program& p, Picture& image1, bool listeVide)
{
    if (p.viewLinks.TypeEdition != K::Texte)
        return;
    CacheCurseurTexte(image1);
    if (listeVide)
        p.viewLinks.TypeEdition = 0;
}

// What the release sets up before the write-back of each kind.
void PrepareValidation(Program& p, Picture& image1)
{
    EditState& e = p.edit;
    ViewLinks& v = p.viewLinks;
    RectangleReel& c = v.CadreEdition;
    switch (v.TypeEdition) {
    case K::PastilleRonde: {
        e.EditionTournee = 0;
        const double t = e.TailleEdition;
        c = {v.XEdition - t, v.YEdition - t, v.XEdition + t, v.YEdition + t};
        break;
    }
    case K::PastilleCarree: {
        const double t = e.TailleEdition == 1 ? 3 : e.TailleEdition;
        c = {v.XEdition - t, v.YEdition - t, v.XEdition + t, v.YEdition + t};
        e.EditionTournee = 0;
        break;
    }
    case K::SurfaceTri: {
        OrigineDepuisEchelle(image1, p.view);
        e.EditionTournee = 0;
        p.placement.XClic = ArrondiPixel(c.x1);
        p.placement.YClic = ArrondiPixel(c.y1);
        p.placement.XSouris = ArrondiPixel(c.x2);
        p.placement.YSouris = ArrondiPixel(c.y2);
        break;
    }
    case K::Piste: case K::Ligne: case K::Liaison: case K::SurfaceRect: case K::Rectangle:
        e.EditionTournee = 0;
        break;
    case K::CircuitIntegre: case K::Composant: case K::CompR: case K::Transistor: case K::SubD:
        p.placement.XClic = v.XEdition;
        p.placement.YClic = v.YEdition;
        break;
    default:
        break;
    }
}

}  // namespace

void PressionEdition(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    EditState& e = p.edit;
    if (e.PoigneesCachees == 1) {
        e.PointClic = {x, y};
        e.IndexTouche = 1;
        e.ToucheEdition = 1;
        ChercheElementsPoint(b, p, screen, x, y);
        if (e.NbTouches > 1) {
            SelectionEdition(b, p, screen);
            TestPetitsCarres(b, p, screen.Image1, x, y);
        } else {
            QuitteTexte(p, screen.Image1, true);
            e.NbTouches = 1;
        }
    } else {
        QuitteTexte(p, screen.Image1, e.NbTouches == 1);
    }
    // On a handle or in the move zone this grabs the element; elsewhere it
    // ends the edit.
    EffacePetitsCarres(b, p, screen, 1);
    e.OrigineGlisseCercle = {x, y};
}

void DeplacementEdition(Board& b, Program& p, BoardScreen& screen, int button, double x, double y)
{
    Picture& image1 = screen.Image1;
    if (button == BoutonsSouris::Gauche) {
        image1.setDrawWidth(1);
        if (p.edit.PoigneeEdition > 0)
            DeplaceElementEdite(b, p, screen, x, y);
    } else if (p.edit.PoigneesCachees == 0) {
        TestPetitsCarres(b, p, image1, x, y);
    } else {
        image1.setMousePointer(MousePointers::Default);
    }
}

void RelachementEdition(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    EditState& e = p.edit;
    if (e.PoigneeEdition <= 0 || p.viewLinks.IndexEdition <= 0)
        return;
    // The element stays as the last drag step drew it.
    screen.Image1.setDrawMode(DrawModes::Nop);
    PrepareValidation(p, screen.Image1);
    ValideElementEdite(b, p, screen);
    AffichePetitsCarres(screen.Image1, p);
    if (p.viewLinks.TypeEdition == K::Texte)
        e.EditionTournee = 0;
    TestPetitsCarres(b, p, screen.Image1, x, y);
}

void EspaceEdition(Board& b, Program& p, BoardScreen& screen)
{
    EditState& e = p.edit;
    Picture& image1 = screen.Image1;
    if (e.NbTouches > 2) {
        e.IndexTouche = e.IndexTouche + 1 >= e.NbTouches ? 1 : e.IndexTouche + 1;
        const int32_t precedent = e.IndexTouche == 1 ? e.NbTouches - 1 : e.IndexTouche - 1;
        const Touche& t = e.ListeTouches[size_t(precedent)];
        e.TypeRetrace = t.kind;
        e.IndexRetrace = t.index;
        e.RenumerotationRetrace = b.renumbering;
        RetraceEdit(b, p, screen);
        if (e.PoigneesCachees == 0) {
            EffacePetitsCarres(b, p, screen, 1);
            CacheCurseurTexte(image1);
        }
        e.ToucheEdition = e.IndexTouche;
        SelectionEdition(b, p, screen);
        if (e.PoigneesCachees == 1)
            AffichePetitsCarres(image1, p);
        return;
    }
    bool redessine = false;
    if (e.PoigneesCachees == 0) {
        redessine = EffacePetitsCarres(b, p, screen, 1);
        CacheCurseurTexte(image1);
    }
    // After a full redraw the element already has its normal look; drawing
    // it again in the not-XOR pen would take it off.
    if (!redessine)
        RetraceEdit(b, p, screen);
    image1.setMousePointer(MousePointers::Default);
}

void ToucheEditionClavier(Board& b, Program& p, BoardScreen& screen, int keyCode)
{
    if (keyCode == CodesTouches::Espace)
        EspaceEdition(b, p, screen);
    else if (keyCode == CodesTouches::Suppr)
        SuppressionEdition(b, p, screen);
    else if (keyCode >= CodesTouches::Gauche && keyCode <= CodesTouches::Bas)
        TourneEdition(b, p, screen, keyCode);
}

void DeplaceElementEdite(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    DragEdition(b, p, screen, x, y);
}

void ValideElementEdite(Board& b, Program& p, BoardScreen&) { ValideEdition(b, p); }

void LieOutilEdition(PlacementHooks& hooks)
{
    hooks.PressionEdition = PressionEdition;
    hooks.DeplacementEdition = DeplacementEdition;
    hooks.RelachementEdition = RelachementEdition;
    hooks.ToucheEdition = ToucheEditionClavier;
    hooks.CurseurTailleEdition = CurseurTailleEdition;
}

}  // namespace pelkor
