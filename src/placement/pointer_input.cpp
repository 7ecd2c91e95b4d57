/*
 * Turns press, move and release on the board picture into tool actions. Each handler snaps the
 * pointer to the grid first and returns at once when the position does not fit 16 bits. The press
 * stores XClic, YClic and, by tool, places a pad or component at once, starts a rubber band or
 * passes to the zone, edit and text hooks. A move updates XSouris, YSouris, the status-bar
 * coordinates and the ghost or band in not-XOR mode. A release completes the dragged element and,
 * while the tool code is above 0, records an undo step.
 */
#include "placement/pointer_input.h"

#include "document/board.h"
#include "document/board_file.h"
#include "document/undo_ring.h"
#include "placement/centring.h"
#include "placement/components.h"
#include "placement/ghosts.h"
#include "placement/grid_snap.h"
#include "placement/outlines.h"
#include "placement/simple_elements.h"
#include "placement/text/text_image.h"
#include "placement/text_entry.h"
#include "view/screen_mapping.h"
#include "placement/tool_codes.h"
#include "platform/picture.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

namespace pelkor {

namespace {

namespace T = CodesOutils;

// Slot count for the undo index when no UndoRing is attached.
constexpr int16_t kEmplacementsAnnulation = 9;

// The grid point under (x, y); nothing when it lies outside the 16-bit range.
bool AligneSouris(const Program& p, double x, double y, int32_t& xs, int32_t& ys)
{
    const auto ax = AligneSurGrille(x, p.view.PasGrille);
    const auto ay = AligneSurGrille(y, p.view.PasGrille);
    if (!ax || !ay)
        return false;
    xs = *ax;
    ys = *ay;
    return true;
}

bool OutilElastique(int outil)
{
    switch (outil) {
    case T::Piste: case T::SurfaceRect: case T::SurfaceTri: case T::Ligne: case T::Cercle:
    case T::Rectangle: case T::Liaison: case T::ContourRect: case T::ContourPolygone: case T::Zone:
        return true;
    default:
        return outil == T::ContourCercle;
    }
}

// The band starts at the click with ElastiqueVisible 0, so the first move has no band to erase.
void DebuteElastique(PlacementState& s)
{
    s.XFantome = s.XClic;
    s.YFantome = s.YClic;
    s.ElastiqueVisible = 0;
}

// The press in the independent ground-plane, drill-plan and solder-mask views.
void PressionVueFabrication(Board& b, Program& p, Picture& image1)
{
    // Only the ground-plane view takes presses: pad tools add a ground pad, the edit tool deletes
    // those under the click; the drill-plan and solder-mask views ignore them.
    if (!Coche(p.view, VueAffichage::PlanMasse))
        return;
    const int outil = p.tools.Outil;
    if (outil == T::PastilleRonde || outil == T::PastilleCarree)
        AjoutPastilleMasse(b, p, image1);
    else if (outil == T::Edition)
        SupprimePastillesMasse(b, p, image1);
}

void PressionGauche(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    Picture& image1 = screen.Image1;
    PlacementState& s = p.placement;
    const int outil = p.tools.Outil;
    const VbColor c = p.colours.CouleurCourante;
    switch (outil) {
    case T::PastilleRonde:
        AjoutPastilleRonde(b, p, image1, s.XClic, s.YClic, p.tools.TaillePast, c, p.tools.Face);
        break;
    case T::PastilleCarree:
        AjoutPastilleCarree(b, p, image1, s.XClic, s.YClic, p.tools.TaillePast, c, p.tools.Face);
        break;
    case T::Texte:
        DeposeTexte(b, p, screen, x, y);
        break;
    case T::ContourPolygone:
        PressionPolygone(p);
        s.ElastiqueVisible = 0;
        break;
    case T::Zone:
        // A new band starts only while no zone is defined; the zone hook runs either way.
        if (p.app.ZoneDefinie == 0)
            DebuteElastique(s);
        if (s.hooks.PressionZone)
            s.hooks.PressionZone(b, p, screen);
        break;
    case T::Edition:
        if (s.hooks.PressionEdition)
            s.hooks.PressionEdition(b, p, screen, x, y);
        // The raw, unsnapped position is stored after the hook has run, so the hook still sees the
        // previous edit click.
        s.XClicEdition = x;
        s.YClicEdition = y;
        break;
    case T::CircuitIntegre: PlaceCircuitIntegre(b, p, image1); break;
    case T::Transistor: PlaceTrans(b, p, image1); break;
    case T::Condensateur: case T::Quartz: PlaceCompR(b, p, image1); break;
    case T::SubD: PlaceSubD(b, p, image1); break;
    default:
        // Axial components are a range test, not a case label, so they are checked ahead of the
        // rubber-band tools.
        if (T::EstComposantAxial(outil))
            PlaceComp(b, p, image1);
        else if (OutilElastique(outil))
            DebuteElastique(s);
        break;
    }
}

void RelachementGauche(Board& b, Program& p, BoardScreen& screen, double x, double y)
{
    Picture& image1 = screen.Image1;
    PlacementState& s = p.placement;
    switch (p.tools.Outil) {
    case T::Piste: PlacePiste(b, p, image1); break;
    case T::SurfaceRect: PlaceSurfaceRect(b, p, image1); break;
    case T::SurfaceTri: PlaceSurfaceTri(b, p, image1); break;
    case T::Ligne: PlaceLigne(b, p, image1); break;
    case T::Cercle: PlaceCercle(b, p, image1, CircleSilkscreen); break;
    case T::ContourCercle: PlaceCercle(b, p, image1, CircleBoardEdge); break;
    case T::Rectangle:
    case T::ContourRect: PlaceRectangle(b, p, image1); break;
    case T::Liaison: PlaceLiaison(b, p, image1); break;
    case T::ContourPolygone: RelachementPolygone(p); break;
    case T::Zone:
        if (s.hooks.RelachementZone)
            s.hooks.RelachementZone(b, p, screen);
        break;
    case T::Edition:
        if (s.hooks.RelachementEdition)
            s.hooks.RelachementEdition(b, p, screen, x, y);
        break;
    default:
        break;
    }
    // Every left release clears the band flag, whatever the tool, so the next move erases nothing.
    s.ElastiqueVisible = 0;
}

void EcritCoordonnees(Program& p)
{
    const PlacementState& s = p.placement;
    const double f = p.view.FacteurUnite;
    auto paire = [](double a, double b) {
        return (formatFixed(a, 2) + " , " + formatFixed(b, 2)).toStdString();
    };
    // Field 2 is the pointer from the view origin and field 3 the drag extent since the click,
    // both scaled by FacteurUnite: FacteurUnite 0.5, XSouris 40 and XClic 10 show 15.00 in field
    // 3.
    p.placement.StatusBar1[2] = paire(f * (p.view.OrigineVueX + s.XSouris), f * (p.view.OrigineVueY + s.YSouris));
    p.placement.StatusBar1[3] = paire(f * (s.XSouris - s.XClic), f * (s.YSouris - s.YClic));
}

}  // namespace

bool VueFabrication(const Program& p)
{
    return Coche(p.view, VueAffichage::PlanMasse) || Coche(p.view, VueAffichage::PlanPerce)
        || Coche(p.view, VueAffichage::VernisEp);
}

void EnregistreAnnulation(const Board& b, Program& p)
{
    int16_t& index = p.document.IndexAnnulation;
    // With a ring the whole board and its grid, reserve and DIL pad settings are saved, and the
    // index is read back from the ring.
    if (UndoRing* ring = p.placement.Annulation) {
        BoardSettings settings;
        settings.PasGrille = p.view.PasGrille;
        settings.ParamReserve = p.document.ParamReserve;
        settings.XPastDIL = p.parts.XPastDIL;
        settings.YPastDIL = p.parts.YPastDIL;
        ring->AvanceAnnulation(b, settings);
        index = ring->IndexAnnulation();
    } else {
        // Without a ring only the index turns: 8 becomes 9, then 9 becomes 1, and a negative index
        // also becomes 1.
        index = int16_t(index >= kEmplacementsAnnulation || index < 0 ? 1 : index + 1);
    }
}

void Image1MouseDown(Board& b, Program& p, BoardScreen& screen, int button, int, double x, double y)
{
    Picture& image1 = screen.Image1;
    PlacementState& s = p.placement;
    image1.setDrawStyle(kDrawStyleSolid);
    int32_t xs = 0, ys = 0;
    // A refused position leaves XClic, YClic and the whole state untouched.
    if (!AligneSouris(p, x, y, xs, ys))
        return;  // beyond the board's 16-bit grid: refused
    s.XClic = xs;
    s.YClic = ys;
    // Centring takes the raw pointer, not the snapped point, and skips the rest of the press.
    if (p.tools.Outil == T::Centrage) {
        CentrageCircuit(b, p, image1, x, y);
        return;
    }
    if (button == BoutonsSouris::Gauche) {
        // Tool codes below 10 press in mask mode, the others in copy mode.
        image1.setDrawMode(p.tools.Outil < 10 ? DrawModes::MaskPen : DrawModes::CopyPen);
        if (VueFabrication(p))
            PressionVueFabrication(b, p, image1);
        else
            PressionGauche(b, p, screen, x, y);
    }
    image1.setDrawMode(DrawModes::CopyPen);
    // While a polygon is under way the right press does nothing here, leaving the button to the
    // release that closes it; otherwise it drops the ghost and restores the pointer shape.
    if (button == BoutonsSouris::Droit && p.tools.NbPoints <= 1) {
        image1.setMousePointer(MousePointers::Default);
        EffaceFantome(p, image1);
    }
}

void Image1MouseUp(Board& b, Program& p, BoardScreen& screen, int button, int, double x, double y)
{
    Picture& image1 = screen.Image1;
    image1.setDrawMode(DrawModes::MaskPen);
    if (button == BoutonsSouris::Gauche)
        RelachementGauche(b, p, screen, x, y);
    // Only a polygon with NbPoints above 1 is closed; a right release before that leaves it open.
    if (button == BoutonsSouris::Droit && p.tools.NbPoints > 1 && p.tools.Outil == T::ContourPolygone)
        FermeturePolygone(b, p, image1);
    // The undo step is taken after any release with a tool code above 0, even when nothing was
    // added.
    if (p.tools.Outil > 0)
        EnregistreAnnulation(b, p);
}

void Image1MouseMove(Board& b, Program& p, BoardScreen& screen, int button, int, double x, double y)
{
    Picture& image1 = screen.Image1;
    PlacementState& s = p.placement;
    // A move with ImagePeinte 0 repaints the whole view before any not-XOR drawing.
    if (p.view.ImagePeinte == 0) {
        RedessineVue(p.hooks, p.view.Vue3D);
        p.view.ImagePeinte = 1;
        // The full redraw took every ghost and band off the screen.
        s.FantomeVisible = 0;
        s.ElastiqueVisible = 0;
    }
    image1.setDrawStyle(kDrawStyleSolid);
    int32_t xs = 0, ys = 0;
    // An unsnappable pointer leaves XSouris, YSouris and the ghost position as they were.
    if (!AligneSouris(p, x, y, xs, ys))
        return;
    s.XSouris = xs;
    s.YSouris = ys;
    EcritCoordonnees(p);
    image1.setDrawMode(DrawModes::NotXorPen);
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    const int outil = p.tools.Outil;
    // Ghosts follow the pointer with any buttons; bands stretch only while the left button alone
    // is held.
    if (OutilAvecFantome(outil)) {
        DeplaceFantome(p, image1);
    } else if (outil == T::Zone) {
        if (button == BoutonsSouris::Gauche && s.hooks.DeplacementZone)
            s.hooks.DeplacementZone(b, p, screen);
    } else if (OutilElastique(outil)) {
        if (button == BoutonsSouris::Gauche)
            DeplaceElastique(p, image1);
    } else if (outil == T::Edition) {
        if (s.hooks.DeplacementEdition)
            s.hooks.DeplacementEdition(b, p, screen, button, x, y);
    } else if (outil == T::Texte) {
        DeplaceImageTexte(screen, p, x, y);
    }
    // Each accepted move ends with the ghost position at the pointer, for the next move to start
    // from.
    s.XFantome = s.XSouris;
    s.YFantome = s.YSouris;
}

}  // namespace pelkor
