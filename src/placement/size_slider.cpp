#include "placement/size_slider.h"

#include <algorithm>

#include "placement/ghosts.h"
#include "placement/tool_codes.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/screen_mapping.h"

namespace pelkor {

namespace {

namespace T = CodesOutils;

std::string Nombre(double v) { return formatGeneral(v).toStdString(); }

// Takes the current size back into the slider when a tool button asked for
// it; true when it did.
// The tools whose ghost takes its size from the slider.
bool FantomeSuitCurseur(int outil)
{
    return outil == T::PastilleRonde || outil == T::PastilleCarree || outil == T::CircuitIntegre;
}

bool ImposeCurseur(Board& b, Program& p, BoardScreen& screen, int32_t valeur)
{
    PlacementState& s = p.placement;
    if (s.CurseurImpose != 1)
        return false;
    EcritHScroll2(b, p, screen, valeur);
    s.CurseurImpose = 0;
    return true;
}

void IsolementPlanMasse(Board& b, Program& p, BoardScreen& screen, int32_t v)
{
    const bool cuivre = Coche(p.view, VueAffichage::FaceCuivrePlandeMasse);
    if (!ImposeCurseur(b, p, screen, p.view.IsolMasse))
        p.view.IsolMasse = int16_t(v);
    p.placement.Texte4 = Nombre(p.view.FacteurUnite * p.view.IsolMasse);
    Call(p.hooks.TraceFacePlanMasse, cuivre ? 0 : 1);
}

void TailleOutil(Board& b, Program& p, BoardScreen& screen, int32_t v)
{
    ToolState& t = p.tools;
    const double f = p.view.FacteurUnite;
    switch (t.Outil) {
    case T::PastilleRonde:
    case T::PastilleCarree:
        if (!ImposeCurseur(b, p, screen, t.TaillePast - 1))
            t.TaillePast = int16_t(std::min(v + 1, kHScroll2Max));
        if (t.TaillePast <= 0)
            t.TaillePast = 1;
        p.placement.Texte4 = Nombre(2 * f * t.TaillePast);
        break;
    case T::Piste:
        if (!ImposeCurseur(b, p, screen, t.LargPiste))
            t.LargPiste = int16_t(v);
        p.placement.Texte4 = Nombre(f * t.LargPiste);
        break;
    case T::CircuitIntegre:
        if (!ImposeCurseur(b, p, screen, CInt(t.NbBroches / 2.0)))
            t.NbBroches = int16_t(2 * std::min(v, kHScroll2Max / 2));
        p.placement.Texte4 = std::to_string(t.NbBroches);
        break;
    default:
        break;
    }
}

}  // namespace

void EcritHScroll2(Board& b, Program& p, BoardScreen& screen, int32_t v)
{
    v = std::clamp<int32_t>(v, 0, kHScroll2Max);
    if (v == p.placement.HScroll2)
        return;
    p.placement.HScroll2 = v;
    HScroll2Change(b, p, screen, v);
}

void HScroll2Change(Board& b, Program& p, BoardScreen& screen, int32_t v)
{
    v = std::clamp<int32_t>(v, 0, kHScroll2Max);
    p.placement.HScroll2 = v;
    if (p.tools.Outil == T::AucunOutil
        && (Coche(p.view, VueAffichage::FaceCuivrePlandeMasse)
            || Coche(p.view, VueAffichage::FaceComposantsPlandeMasse)))
        IsolementPlanMasse(b, p, screen, v);
    // The ghost on the screen was drawn at the old size: take it off before
    // the size changes, or the next move could not erase it.
    if (FantomeSuitCurseur(p.tools.Outil))
        EffaceFantome(p, screen.Image1);
    TailleOutil(b, p, screen, v);
    if (p.tools.Outil == T::Edition && p.placement.hooks.CurseurTailleEdition)
        p.placement.hooks.CurseurTailleEdition(b, p, screen, v);
}

}  // namespace pelkor
