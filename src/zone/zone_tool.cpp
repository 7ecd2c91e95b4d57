/*
 * Runs the zone tool. A Zone menu item picks an operation, a first press, drag and release draws
 * and lists the zone, and a second drag moves or copies it. ZoneDefinie is the shared state: 0
 * means no zone and -1 a zone drawn. Each release toggles it, and the operations run on a first
 * release toggle it back themselves. The menu check marks in Coches tell RelachementZone what to
 * do, and ClicMenuZone clears them all through RazZone before checking the chosen item. The
 * placement fields XClic, XSouris, XFantome and ElastiqueVisible carry each drag from press
 * through moves to release.
 */
#include "zone/zone_tool.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "document/zone_file.h"
#include "placement/text/measure.h"
#include "placement/tool_codes.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/screen_mapping.h"
#include "zone/zone_copy_delete.h"
#include "zone/zone_move.h"
#include "zone/zone_selection.h"
#include "zone/zone_sizes.h"
#include "zone/zone_transform.h"
#include "zone/zone_zoom.h"

namespace pelkor {

namespace {

// Index of the Barre1 button that is shown pressed while the zone tool is active.
constexpr int kBoutonZone = 5;

// The action items of the Zone menu, by control name, with the status text
// each writes.
struct ItemZone {
    std::string_view nom;
    int texte;
};
// Order matters, because ItemsActionZone returns the names in this order. texte is an index into
// the language's Texte table.
constexpr std::array<ItemZone, 12> kItemsZone = {{
    {"deplacer", 4}, {"Copier", 1}, {"Couper", 3}, {"EnregZone", 9}, {"AjoutZone", 0}, {"RotationZone", 40},
    {"SymetrH", 41}, {"SymetrV", 42}, {"PoliceZ", 39}, {"PastZone", 37}, {"PistZone", 38}, {"ZoomZone", 43},
}};

bool Coche(const Program& p, std::string_view item)
{
    auto it = p.app.Coches.find(item);
    // Uses find rather than operator[], so an item with no entry reads as unchecked and no entry
    // is added.
    return it != p.app.Coches.end() && it->second;
}

void TraceBoite(Picture& image1, const RectangleZone& r, int32_t dx, int32_t dy)
{
    // Draws the zone rectangle shifted by the drag offset (dx, dy).
    image1.box(r.xmin + dx, r.ymin + dy, r.xmax + dx, r.ymax + dy, kBlack);
}

// The rubber band of the first drag: erase the last box, draw the new one.
void DeplaceElastiqueZone(Picture& image1, PlacementState& s)
{
    // In NotXorPen mode, drawing the same box a second time erases it. The previous box, whose
    // corner XFantome/YFantome must still hold, is therefore drawn again before the new one.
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
    // Puts the corners in order, so a drag in any direction gives xmin <= xmax and ymin <= ymax.
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void RazZone(Program& p)
{
    for (const ItemZone& item : kItemsZone)
        p.app.Coches[std::string(item.nom)] = false;
    const int16_t dernier = p.window.DernierBoutonBarre1;
    // The previous button is released only when its index is above 0 and within Barre1.
    if (dernier > 0 && dernier < static_cast<int>(p.app.Barre1.button.size()))
        p.app.Barre1[dernier] = false;
    p.app.Barre1[kBoutonZone] = true;
    p.window.DernierBoutonBarre1 = kBoutonZone;
    p.tools.Outil = CodesOutils::Zone;
    p.app.ZoneDefinie = 0;
}

std::vector<std::string_view> ItemsActionZone()
{
    std::vector<std::string_view> noms;
    for (const ItemZone& item : kItemsZone)
        noms.push_back(item.nom);
    return noms;
}

void ClicMenuZone(Program& p, std::string_view item)
{
    const auto it = std::find_if(kItemsZone.begin(), kItemsZone.end(),
                                 [&](const ItemZone& i) { return i.nom == item; });
    if (it == kItemsZone.end())
        return;
    // at() throws if the item's text index lies beyond the language table.
    p.placement.StatusBar1[1] = p.language.Texte.at(static_cast<size_t>(it->texte));
    RazZone(p);
    if (item == "AjoutZone")
        p.app.AjoutZoneEnCours = -1;
    p.app.Coches[std::string(item)] = true;
}

void EnregZone_Click(Program& p)
{
    ClicMenuZone(p, "EnregZone");
}

void AjoutZone_Click(Program& p)
{
    ClicMenuZone(p, "AjoutZone");
}

void PressionZone(Board&, Program& p, BoardScreen&)
{
    PlacementState& s = p.placement;
    // Only a press with no zone drawn starts a new rectangle. With a zone drawn, the press starts
    // the move drag, and XClic becomes the origin of its offset.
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
    // A dotted line drawn with NotXorPen, so that drawing a box again erases it.
    image1.setDrawStyle(kDrawStyleDot);
    image1.setDrawMode(DrawModes::NotXorPen);
    image1.setDrawWidth(1);
    image1.setFillStyle(kFillTransparent);
    if (p.app.ZoneDefinie == 0)
        DeplaceElastiqueZone(image1, s);
    else
        DeplaceFantomeZone(image1, s, p.zone.RectZone);
    // Set after drawing, so the next move knows there is a box to erase first.
    s.ElastiqueVisible = 1;
    image1.setDrawStyle(kDrawStyleSolid);
}

void RelachementZone(Board& b, Program& p, BoardScreen& screen)
{
    PlacementState& s = p.placement;
    ZoneState& z = p.zone;
    int16_t& definie = p.app.ZoneDefinie;
    // A first release turns 0 into -1 (zone now drawn), and a second release turns -1 back into 0.
    definie = static_cast<int16_t>(~definie);
    if (definie == -1)
        z.RectZone = RectangleOrdonne(s.XClic, s.YClic, s.XSouris, s.YSouris);
    else
        screen.Image1.setMousePointer(MousePointers::Arrow);
    // The band stays on the screen until the next redraw; a new drag
    // starts its own.
    s.ElastiqueVisible = 0;
    // The move runs on the second release, by the drag offset: a press at x 100 and a release at x
    // 130 move the zone's content by 30.
    if (Coche(p, "deplacer") && definie == 0) {
        z.DeplacementX = s.XSouris - s.XClic;
        z.DeplacementY = s.YSouris - s.YClic;
        DeplaceZone(b, p);
    }
    // Lists the elements of the new zone on the visible faces, for the operations that follow and
    // for the Del key.
    if (definie == -1)
        SelectionZone(b, p.view.VueFaces, z);
    if (Coche(p, "AjoutZone") && p.app.AjoutZoneEnCours == -1) {
        // Inserts at the press point rounded by ArrondiPointZone with the grid step, whether a
        // zone is drawn or not.
        z.DeplacementX = ArrondiPointZone(s.XClic, p.view.PasGrille);
        z.DeplacementY = ArrondiPointZone(s.YClic, p.view.PasGrille);
        Call(p.app.fileHooks.LectureZone, z.DeplacementX, z.DeplacementY);
    }
    if (Coche(p, "EnregZone") && definie == -1)
        Call(p.app.fileHooks.EnregistreZone, EntreesZone(z, b), s.XClic, s.YClic);
    // Each operation of a first release consumes the zone itself.
    const MesureTexte mesure = MesureSurImage(screen.Image1);
    const std::array<std::pair<std::string_view, std::function<void()>>, 7> premieres = {{
        {"RotationZone", [&] { TourneZone(b, p); }},
        {"SymetrH", [&] { SymetrieHZone(b, p, mesure); }},
        {"SymetrV", [&] { SymetrieVZone(b, p, mesure); }},
        {"PoliceZ", [&] { ZonePolice(b, p); }},
        {"PastZone", [&] { ZonePastilles(b, p); }},
        {"PistZone", [&] { ZonePistes(b, p); }},
        {"ZoomZone", [&] { ZoomSurZone(b, p, screen.Image1); }},
    }};
    // definie refers to the live flag. Once an operation has consumed the zone, later entries read
    // 0 and do not run.
    for (const auto& [item, operation] : premieres)
        if (Coche(p, item) && definie == -1)
            operation();
    // The copy runs on the second release, after ZoneDefinie has gone back to 0.
    if (Coche(p, "Copier") && definie == 0)
        CopieZone(b, p);
}

void LieOutilZone(PlacementHooks& hooks)
{
    hooks.PressionZone = PressionZone;
    hooks.DeplacementZone = DeplacementZone;
    hooks.RelachementZone = RelachementZone;
    hooks.SuppressionZone = SuppressionZone;
}

}  // namespace pelkor
