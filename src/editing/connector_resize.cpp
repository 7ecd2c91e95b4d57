#include "editing/connector_resize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "document/board.h"
#include "document/compaction.h"
#include "editing/attached/collectors.h"
#include "editing/edit_codes.h"
#include "editing/hit_test.h"
#include "placement/ghosts.h"
#include "placement/outlines.h"
#include "platform/picture.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

namespace pelkor {

namespace {

int32_t EnPoints(double v)
{
    return int32_t(std::clamp(roundHalfEven(v), double(INT32_MIN), double(INT32_MAX)));
}

// The ghost grid drawn once more takes it off the screen (not-XOR pen).
void TraceGrilleFantome(Program& p, Picture& image1, const std::array<int32_t, 4>& g)
{
    TraceConnecteurMove(p, image1, g[0], g[1], g[2], g[3], kBlack);
}

// The edited record when it is a live connector outline.
const Rectangle* ConnecteurEdite(const Board& b, const Program& p)
{
    const int32_t i = p.viewLinks.IndexEdition;
    if (i < 1 || i >= b.NbRect || size_t(i) >= b.TabRect.size())
        return nullptr;
    const Rectangle& r = b.TabRect[size_t(i)];
    return !r.deleted && IsConnectorOutline(r.kind) ? &r : nullptr;
}

// Marks the outline's own pads and squeezes them out of the table; the hit
// list keeps naming the elements it named.
void RetirePastilles(Board& b, EditState& e, const std::vector<int32_t>& pads)
{
    const int32_t n = std::min<int64_t>(b.NbPastRondes, int64_t(b.TabPastRondes.size()));
    bool marque = false;
    for (int32_t i : pads) {
        if (i >= 1 && i < n && !b.TabPastRondes[size_t(i)].deleted) {
            MarqueEfface(b.TabPastRondes[size_t(i)]);
            marque = true;
        }
    }
    if (!marque)
        return;
    std::vector<int32_t> nouvelIndex(size_t(std::max(n, 1)), 0);
    for (int32_t i = 1, k = 1; i < n; ++i)
        if (!b.TabPastRondes[size_t(i)].deleted)
            nouvelIndex[size_t(i)] = k++;
    RenumeroteTouches(e, CodesEdition::PastilleRonde, nouvelIndex);
    CompacteTableaux(b);
}

}  // namespace

void TraceConnecteurEdit(Program& p, Picture& image1, RectangleReel& cadre)
{
    AttachedState& s = p.attached;
    // The outline's pads stay in the tables until the write-back; only the
    // ghost of the previous step goes.
    if (s.GrilleFantomeAffichee)
        TraceGrilleFantome(p, image1, s.GrilleFantome);
    std::array<int32_t, 4> c{EnPoints(cadre.x1), EnPoints(cadre.y1), EnPoints(cadre.x2), EnPoints(cadre.y2)};
    TraceGrilleFantome(p, image1, c);
    s.GrilleFantome = c;
    s.GrilleFantomeAffichee = true;
    s.ConnecteurRedimensionne = true;
    if (AjusteConnecteur(p.tools.PasConnecteur, c[0], c[1], c[2], c[3], p.edit.PoigneeEdition))
        cadre = {double(c[0]), double(c[1]), double(c[2]), double(c[3])};
}

void FinRedimensionConnecteur(const Board& b, Program& p, Picture& image1)
{
    AttachedState& s = p.attached;
    if (!s.GrilleFantomeAffichee)
        return;
    s.GrilleFantomeAffichee = false;
    const Rectangle* r = ConnecteurEdite(b, p);
    if (!r)
        return;
    p.tools.PasConnecteur = int16_t(r->kind - RectConnectorBase);
    image1.setDrawMode(DrawModes::NotXorPen);
    TraceGrilleFantome(p, image1, s.GrilleFantome);
}

void ValideGrilleConnecteur(Board& b, Program& p, bool ecrit)
{
    AttachedState& s = p.attached;
    if (!s.ConnecteurRedimensionne)
        return;
    s.ConnecteurRedimensionne = false;
    const Rectangle* r = ConnecteurEdite(b, p);
    if (!ecrit || !r)
        return;
    p.tools.PasConnecteur = int16_t(r->kind - RectConnectorBase);
    const int32_t rect = p.viewLinks.IndexEdition;
    RetirePastilles(b, p.edit, s.PastillesConnecteur);
    // The compaction took no rectangle out: the outline keeps its index.
    const Rectangle& coins = b.TabRect[size_t(rect)];
    int32_t x1 = coins.x1, y1 = coins.y1, x2 = coins.x2, y2 = coins.y2;
    const int32_t premiere = b.NbPastRondes;
    PlaceConnecteur(b, p, x1, y1, x2, y2);
    s.PastillesConnecteur.clear();
    for (int32_t i = premiere; i < b.NbPastRondes; ++i)
        s.PastillesConnecteur.push_back(i);
    ChercheAttachesPastillesConnecteur(b, s);
}

}  // namespace pelkor
