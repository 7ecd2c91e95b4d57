#include "zone/zone_selection.h"

#include <algorithm>

#include "document/board.h"
#include "program/zone_state.h"

namespace pelkor {

namespace {

enum class Test { Inclusive, Strict };
enum class Filtre { Aucun, Cuivre, Composant };

bool Dedans(const RectangleZone& r, int32_t x, int32_t y, Test test)
{
    if (test == Test::Strict)
        return r.xmin < x && x < r.xmax && r.ymin < y && y < r.ymax;
    return r.xmin <= x && x <= r.xmax && r.ymin <= y && y <= r.ymax;
}

// Copper filter: the face shown, or every face when both are shown. Part
// filter: also the parts of face 2 while the component side is shown.
bool FacePasse(Filtre filtre, int16_t face, int16_t vueFaces)
{
    const bool cuivre = face == vueFaces || vueFaces == 2;
    switch (filtre) {
    case Filtre::Aucun: return true;
    case Filtre::Cuivre: return cuivre;
    case Filtre::Composant: return cuivre || (face == 2 && vueFaces == 1);
    }
    return false;
}

class Listeur {
public:
    Listeur(int16_t vueFaces, ZoneState& zone) : vueFaces_(vueFaces), zone_(zone)
    {
        zone_.ListeZone.assign(1, ZoneEntry{});
        zone_.NbSelection = 1;
    }

    // point(record) gives the reference point; face(record) the face code.
    template <class Record, class Point, class Face>
    void table(const std::vector<Record>& tab, int32_t counter, CodeZone code, Test test, Filtre filtre,
               Point point, Face face)
    {
        const int32_t n = std::min<int32_t>(counter, static_cast<int32_t>(tab.size()));
        for (int32_t i = 1; i < n; ++i) {
            const Record& r = tab[static_cast<size_t>(i)];
            if (r.deleted || !FacePasse(filtre, face(r), vueFaces_))
                continue;
            const auto [x, y] = point(r);
            if (Dedans(zone_.RectZone, x, y, test))
                ajoute(code, i);
        }
    }

    void polygones(const Board& b)
    {
        const int32_t n = std::min<int32_t>(b.NbPolygones, static_cast<int32_t>(b.TabPolygones.size()));
        for (int32_t i = 1; i < n; ++i) {
            const Polygon& poly = b.TabPolygones[static_cast<size_t>(i)];
            if (poly.deleted)
                continue;
            const int last = std::min<int>(poly.count, kPolygonPoints);
            const auto first = poly.points.begin() + 1;
            const auto end = poly.points.begin() + std::max(1, last);
            if (std::any_of(first, end, [&](const PolyPoint& pt) {
                    return Dedans(zone_.RectZone, pt.x, pt.y, Test::Inclusive);
                }))
                ajoute(ZonePolygone, i);
        }
    }

private:
    void ajoute(CodeZone code, int32_t index)
    {
        zone_.ListeZone.push_back(ZoneEntry{code, index});
        ++zone_.NbSelection;
    }

    int16_t vueFaces_;
    ZoneState& zone_;
};

struct Centre {
    template <class R> std::pair<int32_t, int32_t> operator()(const R& r) const { return {r.x, r.y}; }
};
struct Coin1 {
    template <class R> std::pair<int32_t, int32_t> operator()(const R& r) const { return {r.x1, r.y1}; }
};
struct SaFace {
    template <class R> int16_t operator()(const R& r) const { return r.face; }
};
struct SansFace {
    template <class R> int16_t operator()(const R&) const { return 0; }
};

}  // namespace

void SelectionZone(const Board& b, int16_t vueFaces, ZoneState& zone)
{
    Listeur l(vueFaces, zone);
    const auto I = Test::Inclusive;
    const auto S = Test::Strict;
    l.table(b.TabPistes, b.NbPistes, ZonePiste, I, Filtre::Cuivre, Coin1{}, SaFace{});
    l.table(b.TabPastRondes, b.NbPastRondes, ZonePastRonde, I, Filtre::Composant, Centre{}, SaFace{});
    l.table(b.TabPastCarrees, b.NbPastCarrees, ZonePastCarree, I, Filtre::Composant, Centre{}, SaFace{});
    l.table(b.TabTrans, b.NbTrans, ZoneTrans, S, Filtre::Composant, Centre{}, SaFace{});
    l.table(b.TabDip, b.NbDip, ZoneDip, S, Filtre::Composant, Centre{}, SaFace{});
    l.table(b.TabSubD, b.NbSubD, ZoneSubD, S, Filtre::Composant, Centre{}, SaFace{});
    l.table(b.TabSurfRect, b.NbSurfRect, ZoneSurfRect, I, Filtre::Cuivre, Coin1{}, SaFace{});
    l.table(b.TabComp, b.NbComp, ZoneComp, I, Filtre::Aucun, Centre{}, SansFace{});
    l.table(b.TabCompR, b.NbCompR, ZoneCompR, I, Filtre::Aucun, Centre{}, SansFace{});
    l.table(b.TabLignes, b.NbLignes, ZoneLigne, I, Filtre::Aucun, Coin1{}, SansFace{});
    l.table(b.TabLiaisons, b.NbLiaisons, ZoneLiaison, I, Filtre::Aucun, Coin1{}, SansFace{});
    l.table(b.TabCercles, b.NbCercles, ZoneCercle, I, Filtre::Aucun, Centre{}, SansFace{});
    l.table(b.TabTextes, b.NbTextes, ZoneTexte, I, Filtre::Aucun, Centre{}, SansFace{});
    l.table(b.TabRect, b.NbRect, ZoneRect, I, Filtre::Aucun, Coin1{}, SansFace{});
    l.table(b.TabSurfTri, b.NbSurfTri, ZoneSurfTri, I, Filtre::Aucun, Coin1{}, SansFace{});
    l.polygones(b);
}

std::span<const ZoneEntry> EntreesZone(const ZoneState& zone)
{
    const size_t n = std::clamp<size_t>(static_cast<size_t>(std::max(zone.NbSelection, 1)), 1, zone.ListeZone.size());
    return std::span<const ZoneEntry>(zone.ListeZone).subspan(1, n - 1);
}

}  // namespace pelkor
