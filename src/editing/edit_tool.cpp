#include "editing/edit_tool.h"

#include <QPoint>

#include <algorithm>
#include <array>

#include "document/board.h"
#include "editing/attached_calls.h"
#include "editing/connector_resize.h"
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
#include "placement/tool_codes.h"
#include "placement/text/text_image.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/board_view.h"
#include "view/grid.h"
#include "view/text_rotation.h"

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

// The font dialog starts on the text's own font, so OK without a change
// leaves the text as it is.
PoliceDialogue PoliceDuTexte(const BoardText& t)
{
    PoliceDialogue d;
    d.FontName = t.font;
    d.FontSize = t.size;
    d.FontBold = t.bold != 0;
    d.FontItalic = t.italic != 0;
    return d;
}

// The edited text takes the dialog's choice; its frame follows the new
// size and the board is redrawn.
void AppliquePoliceEditee(Board& b, Program& p, BoardScreen& screen, BoardText& t, const PoliceDialogue& choix)
{
    ViewLinks& v = p.viewLinks;
    // An empty name or a size that is not positive keeps the text's own.
    p.tools.PoliceTexte = choix.FontName.empty() ? t.font : choix.FontName;
    p.tools.TailleTexte = choix.FontSize > 0 ? choix.FontSize : t.size;
    v.GrasImageTexte = choix.FontBold ? int16_t(-1) : int16_t(0);
    v.ItaliqueImageTexte = choix.FontItalic ? int16_t(-1) : int16_t(0);
    v.TexteSaisi = t.text;
    // Measures the text in its new font and sets the far corner of the frame.
    int16_t angle = t.angle;
    PrepareImageTexte(screen.Image3, p, angle);
    t.font = p.tools.PoliceTexte;
    t.size = p.tools.TailleTexte;
    t.bold = v.GrasImageTexte;
    t.italic = v.ItaliqueImageTexte;
    t.x = int32_t(roundHalfEven(v.CadreEdition.x1));
    t.y = int32_t(roundHalfEven(v.CadreEdition.y1));
    if (p.view.Vue3D == 0) {
        // The redraw repairs the picture around the text's new frame.
        const RectangleReel& c = v.CadreEdition;
        const int32_t marge = p.edit.MargeRectZone;
        v.RectZone = {int32_t(roundHalfEven(std::min(c.x1, c.x2))) - marge,
                      int32_t(roundHalfEven(std::min(c.y1, c.y2))) - marge,
                      int32_t(roundHalfEven(std::max(c.x1, c.x2))) + marge,
                      int32_t(roundHalfEven(std::max(c.y1, c.y2))) + marge};
        TraceGrilleCadre(screen.Image1, p);
        RetraceCircuitComplet(b, p, screen);
    } else {
        Call(p.hooks.TraceImage3D);
    }
    // The redraw used the text variables for every text: the edited text
    // gives them back, so a drag, a key or the release after the dialog goes
    // on with it.
    SelectionTexte(b, p, screen, t);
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
            // Nothing is under the press: the release has nothing to write
            // back, whatever handle the last handle test left named.
            e.PoigneeEdition = 0;
        }
    } else {
        QuitteTexte(p, screen.Image1, e.NbTouches == 1);
    }
    // On a handle or in the move zone this grabs the element; elsewhere it
    // ends the edit.
    EffacePetitsCarres(b, p, screen, 1);
    e.OrigineGlisseCercle = {x, y};
    RetientAvantGlissement(b, p);
    e.BoutonTenu = true;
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
    e.BoutonTenu = false;
    // A press that found nothing left no element: there is nothing to write
    // back and no handle to show.
    if (e.PoigneeEdition <= 0 || p.viewLinks.IndexEdition <= 0 || p.viewLinks.TypeEdition <= 0)
        return;
    FinRedimensionConnecteur(b, p, screen.Image1);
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
    // A turn, a new hit or a deletion belongs to an element at rest: in the
    // middle of a drag it would leave the element and what the drag carries
    // apart at the release.
    if (p.edit.BoutonTenu && p.edit.PoigneeEdition > 0)
        return;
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

void ValideElementEdite(Board& b, Program& p, BoardScreen& screen)
{
    if (ValideEdition(b, p))
        return;
    RemetAvantGlissement(b, p, screen.Image1);
    ReprendElementStocke(b, p, screen);
}

void FinEditionBarre(Board& b, Program& p, BoardScreen& screen)
{
    if (p.tools.Outil != CodesOutils::Edition || p.edit.PoigneesCachees != 0)
        return;
    EffacePetitsCarres(b, p, screen, 1);
    RetraceCircuit(b, p, screen);
    screen.Image1.setMousePointer(MousePointers::Default);
    p.tools.Outil = 0;
}

bool PoliceEdition(Board& b, Program& p, BoardScreen& screen)
{
    ViewLinks& v = p.viewLinks;
    if (p.tools.Outil != CodesOutils::Edition || v.TypeEdition != K::Texte)
        return false;
    const int32_t i = v.IndexEdition;
    if (i < 1 || i >= b.NbTextes || size_t(i) >= b.TabTextes.size())
        return false;
    BoardText& t = b.TabTextes[size_t(i)];
    // Like the slider and the arrows, the dialog changes the element: its
    // handles only go down, wherever the pointer was last seen, and come
    // back on the new frame, so the edit goes on.
    EditState& e = p.edit;
    const bool montrees = e.PoigneesCachees == 0;
    e.ModificationEnCours = 1;
    EffacePetitsCarres(b, p, screen, 1);
    e.ModificationEnCours = 0;
    PoliceDialogue choix = PoliceDuTexte(t);
    if (p.text.hooks.MontreDialoguePolice && p.text.hooks.MontreDialoguePolice(choix)) {
        p.text.Dialogue1 = choix;
        AppliquePoliceEditee(b, p, screen, t, choix);
    }
    if (montrees)
        AffichePetitsCarres(screen.Image1, p);
    return true;
}

void LieOutilEdition(PlacementHooks& hooks, BoardScreen& screen)
{
    LieOutilEdition(hooks);
    hooks.FinEditionBarre = [&screen](Board& b, Program& p) { FinEditionBarre(b, p, screen); };
    hooks.PoliceEdition = [&screen](Board& b, Program& p) { return PoliceEdition(b, p, screen); };
}

void LieOutilEdition(PlacementHooks& hooks)
{
    hooks.PressionEdition = PressionEdition;
    hooks.DeplacementEdition = DeplacementEdition;
    hooks.RelachementEdition = RelachementEdition;
    hooks.ToucheEdition = ToucheEditionClavier;
    hooks.CurseurTailleEdition = CurseurTailleEdition;
}

}  // namespace pelkor
