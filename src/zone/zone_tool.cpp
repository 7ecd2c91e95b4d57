#include "zone/zone_tool.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "document/zone_file.h"
#include "placement/tool_codes.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/screen_mapping.h"
#include "zone/zone_selection.h"

namespace pelkor {

namespace {

constexpr int kBoutonZone = 5;
constexpr int kTexteEnregZone = 9;
constexpr int kTexteAjoutZone = 0;

// The action items of the Zone menu, by control name.
constexpr std::array<std::string_view, 12> kItemsZone = {
    "PoliceZ", "Copier", "deplacer", "Couper", "EnregZone", "AjoutZone",
    "PastZone", "PistZone", "ZoomZone", "RotationZone", "SymetrH", "SymetrV",
};

bool Coche(const Program& p, std::string_view item)
{
    auto it = p.app.Coches.find(item);
    return it != p.app.Coches.end() && it->second;
}

// What every action item does: status text, reset, its own check mark.
void ChoixItemZone(Program& p, std::string_view item, int texte)
{
    p.placement.StatusBar1[1] = p.language.Texte.at(static_cast<size_t>(texte));
    RazZone(p);
    p.app.Coches[std::string(item)] = true;
}

void TraceBoite(Picture& image1, const RectangleZone& r, int32_t dx, int32_t dy)
{
    image1.box(r.xmin + dx, r.ymin + dy, r.xmax + dx, r.ymax + dy, kBlack);
}

// The rubber band of the first drag: erase the last box, draw the new one.
void DeplaceElastiqueZone(Picture& image1, PlacementState& s)
{
    if (s.ElastiqueVisible == 1)
        image1.box(s.XClic, s.YClic, s.XFantome, s.YFantome, kBlack);
    image1.box(s.XClic, s.YClic, s.XSouris, s.YSouris, kBlack);
}

// The ghost of the zone during the second drag, shifted by the drag.
void DeplaceFantomeZone(Picture& image1, const PlacementState& s, const RectangleZone& r)
{
    image1.setMousePointer(MousePointers::SizeAll);
    if (s.ElastiqueVisible == 1)
        TraceBoite(image1, r, s.XFantome - s.XClic, s.YFantome - s.YClic);
    TraceBoite(image1, r, s.XSouris - s.XClic, s.YSouris - s.YClic);
}

RectangleZone RectangleOrdonne(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void RazZone(Program& p)
{
    for (std::string_view item : kItemsZone)
        p.app.Coches[std::string(item)] = false;
    const int16_t dernier = p.window.DernierBoutonBarre1;
    if (dernier > 0 && dernier < static_cast<int>(p.app.Barre1.button.size()))
        p.app.Barre1[dernier] = false;
    p.app.Barre1[kBoutonZone] = true;
    p.window.DernierBoutonBarre1 = kBoutonZone;
    p.tools.Outil = CodesOutils::Zone;
    p.app.ZoneDefinie = 0;
}

void EnregZone_Click(Program& p)
{
    ChoixItemZone(p, "EnregZone", kTexteEnregZone);
}

void AjoutZone_Click(Program& p)
{
    ChoixItemZone(p, "AjoutZone", kTexteAjoutZone);
    p.app.AjoutZoneEnCours = -1;
}

void PressionZone(Board&, Program& p, BoardScreen&)
{
    PlacementState& s = p.placement;
    if (p.app.ZoneDefinie == 0) {
        p.zone.RectZone.xmin = s.XClic;
        p.zone.RectZone.ymin = s.YClic;
        s.XFantome = s.XClic;
        s.YFantome = s.YClic;
    }
    // Nothing of this drag is on the screen yet.
    s.ElastiqueVisible = 0;
}

void DeplacementZone(Board&, Program& p, BoardScreen& screen)
{
    Picture& image1 = screen.Image1;
    PlacementState& s = p.placement;
    image1.setDrawStyle(kDrawStyleDot);
    image1.setDrawMode(DrawModes::NotXorPen);
    image1.setDrawWidth(1);
    image1.setFillStyle(kFillTransparent);
    if (p.app.ZoneDefinie == 0)
        DeplaceElastiqueZone(image1, s);
    else
        DeplaceFantomeZone(image1, s, p.zone.RectZone);
    s.ElastiqueVisible = 1;
    image1.setDrawStyle(kDrawStyleSolid);
}

void RelachementZone(Board& b, Program& p, BoardScreen& screen)
{
    PlacementState& s = p.placement;
    ZoneState& z = p.zone;
    p.app.ZoneDefinie = static_cast<int16_t>(~p.app.ZoneDefinie);
    const bool premier = p.app.ZoneDefinie == -1;
    if (premier) {
        z.RectZone = RectangleOrdonne(s.XClic, s.YClic, s.XSouris, s.YSouris);
        SelectionZone(b, p.view.VueFaces, z);
    } else {
        screen.Image1.setMousePointer(MousePointers::Arrow);
    }
    // The band stays on the screen until the next redraw; a new drag
    // starts its own.
    s.ElastiqueVisible = 0;
    if (Coche(p, "AjoutZone") && p.app.AjoutZoneEnCours == -1) {
        z.DeplacementX = ArrondiPointZone(s.XClic, p.view.PasGrille);
        z.DeplacementY = ArrondiPointZone(s.YClic, p.view.PasGrille);
        Call(p.app.fileHooks.LectureZone, z.DeplacementX, z.DeplacementY);
    }
    if (Coche(p, "EnregZone") && p.app.ZoneDefinie == -1)
        Call(p.app.fileHooks.EnregistreZone, EntreesZone(z), s.XClic, s.YClic);
}

void LieOutilZone(PlacementHooks& hooks)
{
    hooks.PressionZone = PressionZone;
    hooks.DeplacementZone = DeplacementZone;
    hooks.RelachementZone = RelachementZone;
}

}  // namespace pelkor
