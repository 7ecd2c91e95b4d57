// Random short gesture sequences of the edit tool, driven through the board
// picture's handlers as the main window drives them, on a board holding a
// part of every kind with tracks and connections on its pins. After every
// gesture the stored board must still hold together:
//   1. the track and connection ends that lay on a part's pins before the
//      gesture lie on the same pins of the part as stored after it;
//   2. the pads of a two-lead part or capacitor sit on its pins, and a
//      connector outline's pads lie on its pitch grid inside it;
//   3. nothing else changed: the unrelated records, the parts not edited,
//      the far ends of the tracks and connections;
//   4. Del followed by undo gives back the board as it was before the Del.
//
// Each part lives in a cell of its own, and the gestures are chosen so that
// its pins stay near the middle of it, while the far ends of its tracks and
// connections lie at the cell's rim: no pin ever comes onto an end that was
// not on a pin, which the edit tool would rightly take along from the next
// selection on. A seed whose part leaves that middle all the same ends there.
//
// A failure names the seed and lists the gestures so far, each with the
// pointer and key events it sent, so it can be replayed.
#include "edit_fixture.h"
#include "part_pins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "document/board_file.h"
#include "document/undo_ring.h"
#include "editing/attached/attached_types.h"
#include "editing/attached/turns.h"
#include "editing/edit_tool.h"
#include "editing/hit_test.h"
#include "footprints/pin_positions.h"
#include "placement/keyboard.h"
#include "placement/outlines.h"
#include "placement/pointer_input.h"
#include "routing/pin_layout.h"
#include "view/board_view.h"

namespace pelkor::test {
namespace {

namespace K = CodesEdition;
namespace T = CodesTouches;

constexpr int kGrille = 5;
// Bounded by seeds and gestures, not by time: a few seconds in all, also
// under the sanitizers.
constexpr int kGestes = 12;
constexpr int kSemences = 96;
// The gestures keep a part's pins and pads within the middle of its cell
// +- kPortee; the cells lie 260 apart.
constexpr int32_t kPortee = 100;
// The connector outline turns about a corner and moves by its size: it is
// kept nearer the middle of its cell.
constexpr int32_t kPorteeConnecteur = 60;
// Pins beyond this could meet the far ends, which lie at kBord.
constexpr int32_t kCellule = 105;
constexpr int32_t kBord = 118;
constexpr int16_t kPasConnecteur = 10;
// The round pads of the two-lead part (1, 2), the capacitor (3, 4) and the
// lone pad (5) come first: a connector resize squeezes only its own pads,
// from 6 on, out of the table, so these keep their indices.
constexpr int32_t kPastilleComp = 1;
constexpr int32_t kPastilleCompR = 3;
constexpr int32_t kPastilleSeule = 5;
constexpr int32_t kPastillesConnecteur = 6;

enum class Genre { Comp, CompR, Trans, Dil, Sil, Plcc, SubD, Connecteur };

struct Piece {
    Genre genre;
    const char* nom;
    int16_t type;   // CodesEdition
    int32_t index;  // in its table
    Point32 centre; // middle of its cell
};

// One end of a track or connection.
struct Bout {
    bool piste = false;
    int32_t index = 0;
    int fin = 0;  // 0: (x1, y1), 1: (x2, y2)
};

// An end that lay on a pin of a part when the gesture began.
struct Attache {
    Bout bout;
    size_t piece = 0;
    size_t broche = 0;     // in the part's pin list
    int32_t pastille = 0;  // for a connector outline: the pad it lay on
    Point32 avant;
};

Point32 Lit(const Board& b, const Bout& e)
{
    if (e.piste) {
        const Track& t = b.TabPistes[size_t(e.index)];
        return e.fin == 0 ? Point32{t.x1, t.y1} : Point32{t.x2, t.y2};
    }
    const Connection& c = b.TabLiaisons[size_t(e.index)];
    return e.fin == 0 ? Point32{c.x1, c.y1} : Point32{c.x2, c.y2};
}

void Ecrit(Board& b, const Bout& e, Point32 v)
{
    if (e.piste) {
        Track& t = b.TabPistes[size_t(e.index)];
        (e.fin == 0 ? t.x1 : t.x2) = v.x;
        (e.fin == 0 ? t.y1 : t.y2) = v.y;
    } else {
        Connection& c = b.TabLiaisons[size_t(e.index)];
        (e.fin == 0 ? c.x1 : c.x2) = int16_t(v.x);
        (e.fin == 0 ? c.y1 : c.y2) = int16_t(v.y);
    }
}

std::string Texte(Point32 q) { return "(" + std::to_string(q.x) + "," + std::to_string(q.y) + ")"; }

std::string Nom(const Bout& e)
{
    return std::string(e.piste ? "track " : "connection ") + std::to_string(e.index) + (e.fin == 0 ? " start" : " end");
}

// The grid point the handlers snap a pointer position to.
int32_t Aligne(double v) { return int32_t(std::nearbyint(v / kGrille)) * kGrille; }

int32_t Cheb(Point32 a, Point32 b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

bool Dans(Point32 q, Point32 centre, int32_t r) { return Cheb(q, centre) <= r; }


// The round pads strictly inside a connector outline: its pins.
std::vector<int32_t> PastillesDans(const Board& b, const Rectangle& r)
{
    std::vector<int32_t> v;
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& pad = b.TabPastRondes[size_t(i)];
        if (r.x1 < pad.x && pad.x < r.x2 && r.y1 < pad.y && pad.y < r.y2)
            v.push_back(i);
    }
    return v;
}

Point32 PositionPastille(const Board& b, int32_t i) { return {b.TabPastRondes[size_t(i)].x, b.TabPastRondes[size_t(i)].y}; }

const char* NomTouche(int k)
{
    switch (k) {
    case T::Gauche: return "left";
    case T::Haut: return "up";
    case T::Droite: return "right";
    case T::Bas: return "down";
    case T::Espace: return "space";
    case T::Suppr: return "del";
    default: return "?";
    }
}

// The first line where two board texts differ, with the line before it.
std::string Difference(const std::string& attendu, const std::string& obtenu)
{
    auto lignes = [](const std::string& s) {
        std::vector<std::string> v;
        std::istringstream in(s);
        for (std::string l; std::getline(in, l);)
            v.push_back(l);
        return v;
    };
    const std::vector<std::string> a = lignes(attendu), o = lignes(obtenu);
    size_t i = 0;
    while (i < a.size() && i < o.size() && a[i] == o[i])
        ++i;
    std::string r = "first difference at line " + std::to_string(i + 1);
    if (i > 0)
        r += " (after \"" + a[i - 1] + "\")";
    r += ": expected \"" + (i < a.size() ? a[i] : std::string("<end>")) + "\", stored \""
         + (i < o.size() ? o[i] : std::string("<end>")) + "\"";
    return r;
}

class GestureSequenceTest : public EditTest, public ::testing::WithParamInterface<int> {
protected:
    GestureSequenceTest() : anneau_(std::filesystem::path{}), hasard_(uint32_t(GetParam()))
    {
        LieOutilEdition(p.placement.hooks);
        p.settings.LiaisonPiste = -1;  // tracks follow too
        p.view.PasGrille = kGrille;
        image1.resize(800, 800);
        image1.setZoomScale(1, -400, -400);
        p.view.OrigineVueX = 400;
        p.view.OrigineVueY = 400;
        p.placement.Annulation = &anneau_;
    }

    // ---- the board ---------------------------------------------------------------

    void Pose()
    {
        pieces_ = {
            {Genre::Comp, "two-lead part", K::Composant, 1, {-260, -260}},
            {Genre::CompR, "capacitor", K::CompR, 1, {0, -260}},
            {Genre::Trans, "discrete part", K::Transistor, 1, {260, -260}},
            {Genre::Dil, "DIL", K::CircuitIntegre, 1, {-260, 0}},
            {Genre::Sil, "SIL", K::CircuitIntegre, 2, {0, 0}},
            {Genre::Plcc, "PLCC", K::CircuitIntegre, 3, {260, 0}},
            {Genre::SubD, "D-sub", K::SubD, 1, {-260, 260}},
            {Genre::Connecteur, "connector outline", K::Rectangle, 1, {260, 260}},
        };
        const Point32 libre{0, 260};  // the cell of the unrelated records

        TwoLeadPart c;
        c.x = -285;
        c.y = -260;
        c.orientation = OrientRight;
        c.bodyLength = 40;
        c.leadLength = 10;
        c.bodyWidth = 5;
        c.sizeIndex = 0;
        AppendRecord(b.TabComp, b.NbComp, c);
        for (Point32 q : BrochesComp(c))
            AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{q.x, q.y, 3, 0});
        ASSERT_EQ(b.NbPastRondes, kPastilleCompR);

        RadialPart r;
        r.x = -10;
        r.y = -260;
        r.orientation = OrientRight;
        r.leadSpacing = 20;
        r.bodyDiameter = 7;
        r.variant = CompRCeramic;
        AppendRecord(b.TabCompR, b.NbCompR, r);
        for (Point32 q : BrochesCompR(r))
            AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{q.x, q.y, 3, 0});

        ASSERT_EQ(AppendRecord(b.TabPastRondes, b.NbPastRondes, RoundPad{libre.x - 20, libre.y - 30, 4, 0}),
                  kPastilleSeule);

        DiscretePart t;
        t.x = 260;
        t.y = -260;
        t.kind = 3;
        t.orientation = OrientRight;
        AppendRecord(b.TabTrans, b.NbTrans, t);

        IcPart dil;
        dil.x = -295;
        dil.y = 15;
        dil.pins = 16;
        dil.orientation = OrientRight;
        dil.rowSpacing = 30;
        AppendRecord(b.TabDip, b.NbDip, dil);
        IcPart sil;
        sil.x = -15;
        sil.y = 0;
        sil.pins = 4;
        sil.orientation = OrientRight;
        sil.rowSpacing = 30;
        sil.function = FunctionSil;
        AppendRecord(b.TabDip, b.NbDip, sil);
        IcPart plcc;
        plcc.x = 230;
        plcc.y = -30;
        plcc.pins = 44;
        plcc.orientation = OrientRight;
        plcc.rowSpacing = 60;
        AppendRecord(b.TabDip, b.NbDip, plcc);

        SubDConnector s;
        s.x = -280;
        s.y = 255;
        s.pins = 9;
        s.orientation = OrientRight;
        s.padRadius = p.tools.RayonSubD;  // what its write-back stores
        AppendRecord(b.TabSubD, b.NbSubD, s);

        Rectangle o{235, 240, 285, 280, OrientRight, int16_t(RectConnectorBase + kPasConnecteur)};
        o.face = p.tools.Face;  // what its write-back stores
        AppendRecord(b.TabRect, b.NbRect, o);
        p.tools.PasConnecteur = kPasConnecteur;
        PlaceConnecteur(b, p, o.x1, o.y1, o.x2, o.y2);

        AppendRecord(b.TabPistes, b.NbPistes, Track{libre.x - 60, libre.y + 30, libre.x + 60, libre.y + 30, 2, 0});
        AppendRecord(b.TabLiaisons, b.NbLiaisons,
                     Connection{int16_t(libre.x - 60), int16_t(libre.y + 50), int16_t(libre.x + 60), int16_t(libre.y + 70)});
        AppendRecord(b.TabTextes, b.NbTextes, BoardText{libre.x - 40, libre.y - 70, 8, 0, 0, 0, "LIBRE", "Arial"});

        // Of the points where the discrete part's collectors look, those
        // that are its pads.
        std::vector<size_t> patins;
        const DiscretePads pads = TransPads(t.orientation, t.x, t.y, t.kind);
        const std::vector<Point32> centres = Centres(pads.centres), points = BrochesTrans(t);
        for (size_t k = 0; k < points.size(); ++k)
            if (std::find(centres.begin(), centres.end(), points[k]) != centres.end())
                patins.push_back(k);
        ASSERT_GE(patins.size(), 3u);

        // Tracks and connections on some pins of each part (1 a track, 2 a
        // connection, 3 both), their far ends on no pin.
        const std::vector<std::vector<std::pair<size_t, int>>> bouts = {
            {{0, 3}, {1, 3}},
            {{0, 3}, {1, 3}},
            {{patins[0], 1}, {patins[1], 2}, {patins[2], 3}},
            {{0, 1}, {3, 2}, {8, 3}, {15, 2}},
            {{0, 1}, {2, 2}, {3, 1}},
            {{0, 1}, {10, 2}, {25, 1}, {40, 2}},
            {{0, 1}, {4, 2}, {6, 3}},
            {{0, 1}, {5, 2}, {11, 3}},
        };
        for (size_t i = 0; i < pieces_.size(); ++i) {
            const std::vector<Point32> broches = Broches(b, pieces_[i]);
            int n = 0;
            for (const auto& [k, quoi] : bouts[i]) {
                ASSERT_LT(k, broches.size()) << pieces_[i].nom;
                const Point32 pin = broches[k];
                if (quoi & 1) {
                    const Point32 loin = Loin(pieces_[i], pin, n++);
                    const int32_t t = AppendRecord(b.TabPistes, b.NbPistes, Track{pin.x, pin.y, loin.x, loin.y, 2, 0});
                    proprietairePiste_.resize(size_t(t) + 1, -1);
                    proprietairePiste_[size_t(t)] = int(i);
                }
                if (quoi & 2) {
                    const Point32 loin = Loin(pieces_[i], pin, n++);
                    const int32_t c = AppendRecord(b.TabLiaisons, b.NbLiaisons,
                                                   Connection{int16_t(loin.x), int16_t(loin.y), int16_t(pin.x), int16_t(pin.y)});
                    proprietaireLiaison_.resize(size_t(c) + 1, -1);
                    proprietaireLiaison_[size_t(c)] = int(i);
                }
            }
        }
        // One end of each on one pin, the far end on none; the unrelated
        // ones on none.
        for (int32_t i = 1; i < b.NbPistes; ++i)
            ASSERT_EQ(Proprietaires(Lit(b, Bout{true, i, 0})) + Proprietaires(Lit(b, Bout{true, i, 1})),
                      size_t(i) < proprietairePiste_.size() && proprietairePiste_[size_t(i)] >= 0 ? 1 : 0)
                << "track " << i;
        for (int32_t i = 1; i < b.NbLiaisons; ++i)
            ASSERT_EQ(Proprietaires(Lit(b, Bout{false, i, 0})) + Proprietaires(Lit(b, Bout{false, i, 1})),
                      size_t(i) < proprietaireLiaison_.size() && proprietaireLiaison_[size_t(i)] >= 0 ? 1 : 0)
                << "connection " << i;
        ASSERT_EQ(b.NbPastRondes, kPastillesConnecteur + 12);

        anneau_.EnregistreOuverture(b, Reglages());
        p.document.IndexAnnulation = anneau_.IndexAnnulation();
    }

    // A far end for an end on `pin`: on the rim of the part's cell, on the
    // pin's side, out of reach of every pin.
    static Point32 Loin(const Piece& x, Point32 pin, int n)
    {
        const int sx = pin.x >= x.centre.x ? 1 : -1;
        const int32_t y = std::clamp(pin.y + 7 * n, x.centre.y - kBord, x.centre.y + kBord);
        return {x.centre.x + sx * kBord, y};
    }

    // How many pins of all parts lie on q.
    int Proprietaires(Point32 q) const
    {
        int n = 0;
        for (const Piece& x : pieces_)
            for (Point32 pin : Broches(b, x))
                n += pin == q;
        return n;
    }

    BoardSettings Reglages() const
    {
        BoardSettings s;
        s.PasGrille = p.view.PasGrille;
        s.ParamReserve = p.document.ParamReserve;
        s.XPastDIL = p.parts.XPastDIL;
        s.YPastDIL = p.parts.YPastDIL;
        return s;
    }

    static std::string TexteCircuit(const Board& plateau) { return BoardFileText(plateau, BoardSettings{}); }

    static std::vector<Point32> Broches(const Board& plateau, const Piece& x)
    {
        switch (x.genre) {
        case Genre::Comp: return BrochesComp(plateau.TabComp[size_t(x.index)]);
        case Genre::CompR: return BrochesCompR(plateau.TabCompR[size_t(x.index)]);
        case Genre::Trans: return BrochesTrans(plateau.TabTrans[size_t(x.index)]);
        case Genre::Dil: case Genre::Sil: case Genre::Plcc: return BrochesIc(plateau.TabDip[size_t(x.index)]);
        case Genre::SubD: return BrochesSubD(plateau.TabSubD[size_t(x.index)]);
        case Genre::Connecteur: {
            std::vector<Point32> v;
            for (int32_t i : PastillesDans(plateau, plateau.TabRect[size_t(x.index)]))
                v.push_back(PositionPastille(plateau, i));
            return v;
        }
        }
        return {};
    }

    // The pins and pads of a part, and the corners of a connector outline.
    std::vector<Point32> Emprise(const Piece& x) const
    {
        std::vector<Point32> v = Broches(b, x);
        if (x.genre == Genre::Comp || x.genre == Genre::CompR) {
            const int32_t i = x.genre == Genre::Comp ? kPastilleComp : kPastilleCompR;
            v.push_back(PositionPastille(b, i));
            v.push_back(PositionPastille(b, i + 1));
        } else if (x.genre == Genre::Connecteur) {
            const Rectangle& r = b.TabRect[size_t(x.index)];
            v.push_back({r.x1, r.y1});
            v.push_back({r.x2, r.y2});
        }
        return v;
    }

    bool DansSaCellule() const
    {
        for (const Piece& x : pieces_)
            for (Point32 q : Emprise(x))
                if (!Dans(q, x.centre, kCellule))
                    return false;
        return true;
    }

    // ---- the edit state ------------------------------------------------------------

    std::optional<size_t> PieceEditee() const
    {
        for (size_t i = 0; i < pieces_.size(); ++i)
            if (p.viewLinks.TypeEdition == pieces_[i].type && p.viewLinks.IndexEdition == pieces_[i].index)
                return i;
        return std::nullopt;
    }
    bool PoigneesMontrees() const { return p.edit.PoigneesCachees == 0; }
    void Observe()
    {
        if (const auto i = PieceEditee())
            editees_[*i] = true;
    }

    // ---- events, each noted in the gesture under way ----------------------------------

    void Note(const std::string& s) { geste_ += " " + s; }
    void Survol(Point32 q)
    {
        Image1MouseMove(b, p, screen, 0, 0, q.x, q.y);
        Note("hover" + Texte(q));
        Observe();
    }
    void Appui(Point32 q)
    {
        Image1MouseDown(b, p, screen, BoutonsSouris::Gauche, 0, q.x, q.y);
        Note("press" + Texte(q));
        Observe();
    }
    void Tire(Point32 q)
    {
        Image1MouseMove(b, p, screen, BoutonsSouris::Gauche, 0, q.x, q.y);
        Note("move" + Texte(q));
        Observe();
    }
    void Lache(Point32 q)
    {
        Image1MouseUp(b, p, screen, BoutonsSouris::Gauche, 0, q.x, q.y);
        Note("release" + Texte(q));
        Observe();
    }
    void Touche(int k)
    {
        Image1KeyDown(b, p, screen, k, 0);
        Note(std::string("key ") + NomTouche(k));
        Observe();
    }
    void Clic(Point32 q)
    {
        Survol(q);
        Appui(q);
        Lache(q);
    }

    // ---- where to click --------------------------------------------------------------

    // The middle of the box where the hit test finds the part.
    std::optional<Point32> Corps(const Piece& x) const
    {
        std::optional<BoiteTouche> boite;
        switch (x.genre) {
        case Genre::Comp: {
            const TwoLeadPart& c = b.TabComp[size_t(x.index)];
            boite = BoitePieceAxiale(c.x, c.y, c.orientation, c.bodyLength + c.leadLength, c.bodyWidth);
            break;
        }
        case Genre::CompR: {
            const RadialPart& c = b.TabCompR[size_t(x.index)];
            boite = BoitePieceAxiale(c.x, c.y, c.orientation, c.leadSpacing, c.bodyDiameter);
            break;
        }
        case Genre::Trans: boite = BoiteTrans(b.TabTrans[size_t(x.index)]); break;
        case Genre::Dil: case Genre::Sil: case Genre::Plcc: boite = BoiteCircuit(b.TabDip[size_t(x.index)]); break;
        case Genre::SubD: boite = BoiteSubD(b.TabSubD[size_t(x.index)]); break;
        case Genre::Connecteur: {
            const Rectangle& r = b.TabRect[size_t(x.index)];
            boite = BoiteSegment(r.x1, r.y1, r.x2, r.y2, 0);
            break;
        }
        }
        if (!boite)
            return std::nullopt;
        return Point32{int32_t(std::lround((boite->x1 + boite->x2) / 2)), int32_t(std::lround((boite->y1 + boite->y2) / 2))};
    }

    // A point between the cells, where nothing lies.
    Point32 Vide()
    {
        static const Point32 points[] = {{130, 130}, {-130, 130}, {130, -130}, {-130, -130}};
        return points[Tirage(0, 3)];
    }

    // The handles of the edited element on its edit frame, then the middle
    // of its move zone.
    std::vector<Point32> Poignees() const
    {
        const RectangleReel& c = p.viewLinks.CadreEdition;
        auto pt = [](double x, double y) { return Point32{int32_t(std::lround(x)), int32_t(std::lround(y))}; };
        const double xm = (c.x1 + c.x2) / 2, ym = (c.y1 + c.y2) / 2;
        std::vector<Point32> v = {pt(c.x1, c.y1), pt(c.x1, c.y2), pt(c.x2, c.y1), pt(c.x2, c.y2)};
        switch (p.viewLinks.TypeEdition) {
        case K::Composant: case K::CompR: case K::Rectangle:
            for (Point32 q : {pt(xm, c.y1), pt(c.x1, ym), pt(xm, c.y2), pt(c.x2, ym)})
                v.push_back(q);
            break;
        default:
            break;
        }
        v.push_back(pt(xm, ym));
        return v;
    }

    // ---- where gestures may take a part ----------------------------------------------------

    // Draws and shuffles straight from the generator's output, so a seed
    // gives the same gestures with any standard library.
    int Tirage(int a, int z) { return a + int(hasard_() % uint32_t(z - a + 1)); }
    template <class V>
    void Melange(V& v)
    {
        for (size_t n = v.size(); n > 1; --n)
            std::swap(v[n - 1], v[size_t(Tirage(0, int(n) - 1))]);
    }
    Point32 PointGrille(Point32 centre, int32_t r)
    {
        return {centre.x + kGrille * Tirage(-r / kGrille, r / kGrille), centre.y + kGrille * Tirage(-r / kGrille, r / kGrille)};
    }

    bool ToutDans(const std::vector<Point32>& v, Point32 centre, int32_t r) const
    {
        return std::all_of(v.begin(), v.end(), [&](Point32 q) { return Dans(q, centre, r); });
    }

    // Whether the part moved by `d` and turned to `touche` stays in its cell.
    bool TourPossible(const Piece& x, int touche, Point32 d = {}) const
    {
        const int16_t R = int16_t(touche);
        auto place = [&](auto rec) {
            rec.orientation = R;
            rec.x += d.x;
            rec.y += d.y;
            return rec;
        };
        switch (x.genre) {
        case Genre::Comp: return ToutDans(BrochesComp(place(b.TabComp[size_t(x.index)])), x.centre, kPortee);
        case Genre::CompR: return ToutDans(BrochesCompR(place(b.TabCompR[size_t(x.index)])), x.centre, kPortee);
        case Genre::Trans: return ToutDans(BrochesTrans(place(b.TabTrans[size_t(x.index)])), x.centre, kPortee);
        case Genre::Dil: case Genre::Sil: case Genre::Plcc:
            return ToutDans(BrochesIc(place(b.TabDip[size_t(x.index)])), x.centre, kPortee);
        case Genre::SubD: return ToutDans(BrochesSubD(place(b.TabSubD[size_t(x.index)])), x.centre, kPortee);
        case Genre::Connecteur: {
            const Rectangle& r = b.TabRect[size_t(x.index)];
            Frame32 f{r.x1 + d.x, r.y1 + d.y, r.x2 + d.x, r.y2 + d.y};
            if (!RotationCadreEdit(f, r.orientation, R))
                return false;
            return ToutDans({{f.x1, f.y1}, {f.x2, f.y2}}, x.centre, kPorteeConnecteur);
        }
        }
        return false;
    }

    // Moves of the whole part that keep it near the middle of its cell.
    std::vector<Point32> Deplacements(const Piece& x)
    {
        const std::vector<Point32> emprise = Emprise(x);
        const int32_t r = x.genre == Genre::Connecteur ? kPorteeConnecteur : 80;
        std::vector<Point32> v;
        for (int essai = 0; essai < 40 && v.size() < 4; ++essai) {
            const Point32 d = PointGrille({0, 0}, 60);
            std::vector<Point32> deplace;
            for (Point32 q : emprise)
                deplace.push_back({q.x + d.x, q.y + d.y});
            if (ToutDans(deplace, x.centre, r))
                v.push_back(d);
        }
        return v;
    }

    // Pin counts a resize handle can give an IC or D-sub with the pointer at
    // `q`, taking the distance along either axis (which one acts depends on
    // the orientation and the handle).
    std::vector<int> NombresBroches(const Piece& x, Point32 q) const
    {
        std::vector<int> v;
        auto pour = [&](double d) {
            if (x.genre == Genre::SubD) {
                const int m = 2 * int(d / 11);
                v.push_back(m < 12 ? 9 : m < 20 ? 15 : 25);
                return;
            }
            const IcPart& ic = b.TabDip[size_t(x.index)];
            switch (FootprintOfIc(ic.function, ic.pins)) {
            case IcFootprint::Sil: v.push_back(int(d / 10)); break;
            case IcFootprint::Plcc: v.push_back(8 * int(d / 10) - 4); break;
            default: v.push_back(2 * int(d / (ic.smd == -1 ? 5 : 10))); break;
            }
        };
        const Point32 a = x.genre == Genre::SubD ? Point32{b.TabSubD[size_t(x.index)].x, b.TabSubD[size_t(x.index)].y}
                                                 : Point32{b.TabDip[size_t(x.index)].x, b.TabDip[size_t(x.index)].y};
        pour(std::abs(q.x - a.x));
        pour(std::abs(q.y - a.y));
        return v;
    }

    // Whether a resize handle dragged to `q` keeps the part in its cell,
    // whatever the handle moves.
    bool RedimensionPossible(const Piece& x, Point32 q) const
    {
        if (!Dans(q, x.centre, kPortee))
            return false;
        switch (x.genre) {
        case Genre::Comp: case Genre::CompR: {
            // A pin goes to the pointer, or to its mirror through the other
            // pin; a capacitor's pins keep its diameter from the pointer.
            const std::vector<Point32> broches = Broches(b, x);
            int32_t marge = 0;
            if (x.genre == Genre::CompR)
                marge = std::max<int32_t>(b.TabCompR[size_t(x.index)].bodyDiameter, Cheb(broches[0], q));
            return std::all_of(broches.begin(), broches.end(), [&](Point32 pin) {
                return Cheb(pin, x.centre) + Cheb(pin, q) + marge <= kPortee;
            });
        }
        case Genre::Dil: case Genre::Sil: case Genre::Plcc:
            for (int n : NombresBroches(x, q)) {
                IcPart d = b.TabDip[size_t(x.index)];
                d.pins = int16_t(n);
                if (n > 0 && !ToutDans(BrochesIc(d), x.centre, kPortee))
                    return false;
            }
            return true;
        case Genre::SubD:
            for (int n : NombresBroches(x, q)) {
                SubDConnector s = b.TabSubD[size_t(x.index)];
                s.pins = int16_t(n);
                if (!ToutDans(BrochesSubD(s), x.centre, kPortee))
                    return false;
            }
            return true;
        case Genre::Trans:
            return true;  // its handles change nothing
        case Genre::Connecteur: {
            // The dragged side lands at the pointer's distance from the fixed
            // side, on its own side of it.
            const Rectangle& r = b.TabRect[size_t(x.index)];
            const int32_t ex = std::max(std::abs(q.x - r.x1), std::abs(q.x - r.x2));
            const int32_t ey = std::max(std::abs(q.y - r.y1), std::abs(q.y - r.y2));
            const std::vector<Point32> coins = {{std::min(r.x1, r.x2 - ex), std::min(r.y1, r.y2 - ey)},
                                                {std::max(r.x2, r.x1 + ex), std::max(r.y2, r.y1 + ey)}};
            return ToutDans(coins, x.centre, kPorteeConnecteur);
        }
        }
        return false;
    }

    // Pointer places for a resize handle: onto each pin, just past it, onto
    // the anchor (no pins, no length), along the axes (no width), and
    // anywhere in the cell.
    std::vector<Point32> Redimensions(const Piece& x)
    {
        std::vector<Point32> reperes = Broches(b, x);
        if (x.genre == Genre::Connecteur) {
            const Rectangle& r = b.TabRect[size_t(x.index)];
            reperes = {{r.x1, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}, {r.x2, r.y1}};
        } else if (reperes.size() > 6) {
            Melange(reperes);
            reperes.resize(6);
        }
        std::vector<Point32> candidats;
        for (Point32 q : reperes) {
            candidats.push_back(q);
            for (int d : {-20, -10, -5, 5, 10, 20}) {
                candidats.push_back({q.x + d, q.y});
                candidats.push_back({q.x, q.y + d});
            }
        }
        for (int n = 0; n < 8; ++n)
            candidats.push_back(PointGrille(x.centre, x.genre == Genre::Connecteur ? kPorteeConnecteur : kPortee));
        std::vector<Point32> v;
        for (Point32 q : candidats)
            if (RedimensionPossible(x, q))
                v.push_back(q);
        Melange(v);
        return v;
    }

    // An arrow key the part can take, if any.
    std::optional<int> Fleche(const Piece& x)
    {
        std::vector<int> touches = {T::Gauche, T::Haut, T::Droite, T::Bas};
        Melange(touches);
        for (int k : touches)
            if (TourPossible(x, k))
                return k;
        return std::nullopt;
    }

    // ---- gestures ---------------------------------------------------------------------

    // A click on the part's body; a second one when the first only ended
    // another element's edit, then Space through the elements found there.
    void Choisit(const Piece& x)
    {
        const auto corps = Corps(x);
        if (!corps)
            return;
        const size_t i = size_t(&x - pieces_.data());
        Clic(*corps);
        if (PieceEditee() != i)
            Clic(*corps);
        for (int n = 0; n < 50 && PieceEditee() != i && p.edit.NbTouches > 2; ++n)
            Touche(T::Espace);
    }

    void Selectionne(const Piece& x)
    {
        geste_ = std::string("select ") + x.nom + ":";
        Choisit(x);
    }

    void PressionVide()
    {
        geste_ = "press on bare board:";
        Clic(Vide());
    }

    // Press on a handle or in the move zone of the edited part (or on the
    // body of a part not edited, which selects and grabs it at once), one or
    // more moves with the button held, and the release; with `fleche`, an
    // arrow key while the button is held.
    void Glisse(const Piece& x, bool fleche)
    {
        const size_t i = size_t(&x - pieces_.data());
        geste_ = std::string(fleche ? "drag with an arrow key " : "drag ") + x.nom + ":";
        Point32 depart;
        // Mostly the part is selected first; else the press on its body
        // selects and grabs it at once.
        if ((PieceEditee() != i || !PoigneesMontrees()) && Tirage(0, 3) > 0)
            Choisit(x);
        if (PieceEditee() == i && PoigneesMontrees()) {
            const std::vector<Point32> poignees = Poignees();
            // The move zone, or any handle.
            depart = Tirage(0, 2) == 0 ? poignees.back() : poignees[size_t(Tirage(0, int(poignees.size()) - 2))];
        } else {
            if (PoigneesMontrees())
                Clic(Vide());  // ends the other element's edit
            const auto corps = Corps(x);
            if (!corps)
                return;
            depart = *corps;
        }
        Survol(depart);
        Appui(depart);
        const int16_t poignee = p.edit.PoigneeEdition;
        Note("[handle " + std::to_string(poignee) + "]");
        if (PieceEditee() != i || poignee <= 0) {
            // The press took another element or ended the edit.
            Lache(depart);
            return;
        }
        std::optional<int> touche;
        if (fleche)
            touche = Fleche(x);
        std::vector<Point32> cibles;
        if (poignee == CodesPoignee::Deplacement) {
            // The turn may come at any step of the move.
            const Point32 origine{Aligne(depart.x), Aligne(depart.y)};
            for (Point32 d : Deplacements(x))
                if (!touche || TourPossible(x, *touche, d))
                    cibles.push_back({origine.x + d.x, origine.y + d.y});
        } else {
            cibles = Redimensions(x);
            // Often through a pin first: onto the other pin of a two-lead
            // part, onto pin 1 of an IC.
            const std::vector<Point32> broches = Broches(b, x);
            if (!broches.empty() && Tirage(0, 1) == 0) {
                const Point32 q = broches[size_t(Tirage(0, std::min(1, int(broches.size()) - 1)))];
                if (RedimensionPossible(x, q))
                    cibles.insert(cibles.begin(), q);
            }
        }
        if (cibles.empty())
            cibles.push_back(depart);
        const size_t pas = size_t(Tirage(1, std::min(3, int(cibles.size()))));
        const size_t quand = size_t(Tirage(0, int(pas) - 1));
        for (size_t n = 0; n < pas; ++n) {
            if (touche && n == quand)
                Touche(*touche);
            Tire(cibles[n]);
        }
        Lache(cibles[pas - 1]);
    }

    void Tourne()
    {
        geste_ = "arrow key:";
        const auto i = PieceEditee();
        std::optional<int> touche = i ? Fleche(pieces_[*i]) : std::optional<int>(Tirage(T::Gauche, T::Bas));
        if (touche)
            Touche(*touche);
    }

    void Espace()
    {
        geste_ = "space:";
        Touche(T::Espace);
    }

    // Del, then undo as the main window runs it, on a part selected by a
    // click after a press on bare board: the undo slot before the current
    // one holds the board as it stood before the Del.
    std::vector<std::string> SupprimeEtAnnule(const Piece& x)
    {
        std::vector<std::string> pb;
        const size_t i = size_t(&x - pieces_.data());
        geste_ = std::string("del and undo ") + x.nom + ":";
        Clic(Vide());
        const std::string avantClic = TexteCircuit(b);
        const auto corps = Corps(x);
        if (corps) {
            Clic(*corps);
            for (int n = 0; n < 50 && PieceEditee() != i && p.edit.NbTouches > 2; ++n)
                Touche(T::Espace);
        }
        if (TexteCircuit(b) != avantClic)
            pb.push_back("selecting the part by a click changed the board: "
                         + Difference(avantClic, TexteCircuit(b)));
        // Del deletes the element its hit slot names, which the selection
        // made the part.
        const int32_t slot = p.edit.ToucheEdition;
        const bool cible = PieceEditee() == i && slot >= 1 && slot < p.edit.NbTouches
                           && p.edit.ListeTouches[size_t(slot)].kind == x.type
                           && p.edit.ListeTouches[size_t(slot)].index == x.index;
        const std::string avant = TexteCircuit(b);
        const Board plateau = b;
        Touche(T::Suppr);
        if (cible) {
            auto moins = [&](int32_t avantNb, int32_t apresNb, const char* quoi, int32_t n) {
                if (apresNb != avantNb - n)
                    pb.push_back(std::string("Del left ") + std::to_string(apresNb) + " as count of " + quoi
                                 + ", expected " + std::to_string(avantNb - n));
            };
            switch (x.genre) {
            case Genre::Comp:
                moins(plateau.NbComp, b.NbComp, "two-lead parts", 1);
                moins(plateau.NbPastRondes, b.NbPastRondes, "round pads", 2);
                break;
            case Genre::CompR:
                moins(plateau.NbCompR, b.NbCompR, "capacitors", 1);
                moins(plateau.NbPastRondes, b.NbPastRondes, "round pads", 2);
                break;
            case Genre::Trans: moins(plateau.NbTrans, b.NbTrans, "discrete parts", 1); break;
            case Genre::Dil: case Genre::Sil: case Genre::Plcc: moins(plateau.NbDip, b.NbDip, "ICs", 1); break;
            case Genre::SubD: moins(plateau.NbSubD, b.NbSubD, "D-subs", 1); break;
            case Genre::Connecteur:
                moins(plateau.NbRect, b.NbRect, "rectangles", 1);
                moins(plateau.NbPastRondes, b.NbPastRondes, "round pads",
                      int32_t(PastillesDans(plateau, plateau.TabRect[size_t(x.index)]).size()));
                break;
            }
        }
        BoardSettings reglages = Reglages();
        std::string entete;
        const bool annule = anneau_.AnnuleEtape(b, reglages, entete);
        annule_ = true;  // the undo renumbers the tables, which lays no grid
        Note("undo");
        p.document.IndexAnnulation = anneau_.IndexAnnulation();
        RedessineSelonVue(b, p, screen);
        if (!annule)
            pb.push_back("undo after Del restored nothing");
        else if (TexteCircuit(b) != avant)
            pb.push_back("undo after Del: " + Difference(avant, TexteCircuit(b)));
        return pb;
    }

    // ---- the checks ----------------------------------------------------------------------

    // The board and its attachments as a gesture finds them.
    struct Avant {
        Board plateau;
        std::vector<Attache> attaches;
        std::vector<std::vector<int32_t>> pastillesConnecteur;  // per part, for a connector outline
    };

    Avant Capture() const
    {
        Avant a{b, {}, std::vector<std::vector<int32_t>>(pieces_.size())};
        std::vector<std::vector<Point32>> broches;
        for (size_t i = 0; i < pieces_.size(); ++i) {
            broches.push_back(Broches(b, pieces_[i]));
            if (pieces_[i].genre == Genre::Connecteur)
                a.pastillesConnecteur[i] = PastillesDans(b, b.TabRect[size_t(pieces_[i].index)]);
        }
        auto range = [&](const Bout& e) {
            if (detaches_.count(Cle(e)))
                return;
            const Point32 q = Lit(b, e);
            for (size_t i = 0; i < pieces_.size(); ++i)
                for (size_t k = 0; k < broches[i].size(); ++k)
                    if (broches[i][k] == q) {
                        const int32_t pad = pieces_[i].genre == Genre::Connecteur ? a.pastillesConnecteur[i][k] : 0;
                        a.attaches.push_back({e, i, k, pad, q});
                        return;
                    }
        };
        for (int32_t t = 1; t < b.NbPistes; ++t)
            for (int fin = 0; fin < 2; ++fin)
                range(Bout{true, t, fin});
        for (int32_t c = 1; c < b.NbLiaisons; ++c)
            for (int fin = 0; fin < 2; ++fin)
                range(Bout{false, c, fin});
        return a;
    }

    // The fields of an edited part that no gesture changes, and a shape its
    // write-back accepts.
    void ChampsGardes(const Board& avant, const Piece& x, std::vector<std::string>& pb) const
    {
        const std::string nom = x.nom;
        auto exige = [&](bool ok, const std::string& quoi) {
            if (!ok)
                pb.push_back(nom + ": " + quoi);
        };
        auto orientation = [&](int R) { exige(R >= OrientLeft && R <= OrientDown, "orientation " + std::to_string(R)); };
        const size_t n = size_t(x.index);
        switch (x.genre) {
        case Genre::Comp: {
            const TwoLeadPart &a = avant.TabComp[n], &c = b.TabComp[n];
            exige(c.leadLength == a.leadLength && c.sizeIndex == a.sizeIndex, "lead length or size changed");
            exige(c.bodyLength > 0 && c.bodyWidth > 0,
                  "stored with length " + std::to_string(c.bodyLength) + ", width " + std::to_string(c.bodyWidth));
            orientation(c.orientation);
            break;
        }
        case Genre::CompR: {
            const RadialPart &a = avant.TabCompR[n], &c = b.TabCompR[n];
            exige(c.variant == a.variant, "variant changed");
            exige(c.leadSpacing > 0 && c.bodyDiameter > 0, "stored with lead spacing " + std::to_string(c.leadSpacing)
                                                               + ", diameter " + std::to_string(c.bodyDiameter));
            orientation(c.orientation);
            break;
        }
        case Genre::Trans: {
            const DiscretePart &a = avant.TabTrans[n], &t = b.TabTrans[n];
            exige(t.kind == a.kind && t.face == a.face, "kind or face changed");
            orientation(t.orientation);
            break;
        }
        case Genre::Dil: case Genre::Sil: case Genre::Plcc: {
            const IcPart &a = avant.TabDip[n], &d = b.TabDip[n];
            exige(d.rowSpacing == a.rowSpacing && d.function == a.function && d.smd == a.smd && d.face == a.face,
                  "row spacing, function, SMD flag or face changed");
            exige(d.pins > 0, "stored with " + std::to_string(d.pins) + " pins");
            orientation(d.orientation);
            break;
        }
        case Genre::SubD: {
            const SubDConnector &a = avant.TabSubD[n], &s = b.TabSubD[n];
            exige(s.face == a.face && s.padRadius == a.padRadius, "face or pad radius changed");
            exige(s.pins == 9 || s.pins == 15 || s.pins == 25, "stored with " + std::to_string(s.pins) + " pins");
            orientation(s.orientation);
            break;
        }
        case Genre::Connecteur: {
            const Rectangle &a = avant.TabRect[n], &r = b.TabRect[n];
            exige(r.kind == a.kind && r.face == a.face, "kind or face changed");
            exige(r.x1 < r.x2 && r.y1 < r.y2, "corners not in order");
            orientation(r.orientation);
            break;
        }
        }
    }

    void CopiePiece(const Board& de, Board& vers, const Piece& x) const
    {
        const size_t n = size_t(x.index);
        switch (x.genre) {
        case Genre::Comp: vers.TabComp[n] = de.TabComp[n]; break;
        case Genre::CompR: vers.TabCompR[n] = de.TabCompR[n]; break;
        case Genre::Trans: vers.TabTrans[n] = de.TabTrans[n]; break;
        case Genre::Dil: case Genre::Sil: case Genre::Plcc: vers.TabDip[n] = de.TabDip[n]; break;
        case Genre::SubD: vers.TabSubD[n] = de.TabSubD[n]; break;
        case Genre::Connecteur: vers.TabRect[n] = de.TabRect[n]; break;
        }
    }

    // Where an end on pin k of the edited part must be now. The pin count
    // a resize handle gives an IC or D-sub moves no end: the ends follow the
    // part's move and turn with the pins it had.
    std::vector<Point32> BrochesSuivies(const Board& avant, const Piece& x) const
    {
        const size_t n = size_t(x.index);
        switch (x.genre) {
        case Genre::Dil: case Genre::Sil: case Genre::Plcc: {
            IcPart d = b.TabDip[n];
            d.pins = avant.TabDip[n].pins;
            return BrochesIc(d);
        }
        case Genre::SubD: {
            SubDConnector s = b.TabSubD[n];
            s.pins = avant.TabSubD[n].pins;
            return BrochesSubD(s);
        }
        default:
            return Broches(b, x);
        }
    }

    // Where `q` goes when it moves and turns with an IC or D-sub as the part
    // did in the gesture; nothing for other parts.
    std::optional<Point32> SuitLaPiece(const Board& avant, const Piece& x, Point32 q) const
    {
        const size_t n = size_t(x.index);
        Point32 a, a2;
        int16_t r = 0, r2 = 0;
        if (x.genre == Genre::Dil || x.genre == Genre::Sil || x.genre == Genre::Plcc) {
            a = {avant.TabDip[n].x, avant.TabDip[n].y};
            a2 = {b.TabDip[n].x, b.TabDip[n].y};
            r = avant.TabDip[n].orientation;
            r2 = b.TabDip[n].orientation;
        } else if (x.genre == Genre::SubD) {
            a = {avant.TabSubD[n].x, avant.TabSubD[n].y};
            a2 = {b.TabSubD[n].x, b.TabSubD[n].y};
            r = avant.TabSubD[n].orientation;
            r2 = b.TabSubD[n].orientation;
        } else {
            return std::nullopt;
        }
        const Point64 t = TurnAbout(a, q, r, r2);
        return Point32{int32_t(t.x + a2.x - a.x), int32_t(t.y + a2.y - a.y)};
    }

    // Whether the connector outline laid a new pad grid: its old pads went
    // out of the table, its new ones at the end of it.
    bool Regrille(const Board& avant) const
    {
        return !annule_ && (b.renumbering != avant.renumbering || b.NbPastRondes != avant.NbPastRondes);
    }

    std::vector<std::string> Verifie(const Avant& av) const
    {
        std::vector<std::string> pb;
        const Board& avant = av.plateau;
        Board attendu = avant;
        for (size_t i = 0; i < pieces_.size(); ++i) {
            if (!editees_[i])
                continue;
            ChampsGardes(avant, pieces_[i], pb);
            CopiePiece(b, attendu, pieces_[i]);
        }

        // 1. The ends that lay on the pins of an edited part are on them still.
        for (const Attache& a : av.attaches) {
            if (!editees_[a.piece])
                continue;  // the board comparison below wants it unchanged
            const Piece& x = pieces_[a.piece];
            const Point32 now = Lit(b, a.bout);
            Ecrit(attendu, a.bout, now);
            const std::string quoi = Nom(a.bout) + " was on pin " + std::to_string(a.broche + 1) + " of the " + x.nom
                                     + " at " + Texte(a.avant) + ", now at " + Texte(now);
            if (x.genre == Genre::Connecteur) {
                const Rectangle& r = b.TabRect[size_t(x.index)];
                const std::vector<int32_t> dedans = PastillesDans(b, r);
                if (!Regrille(avant)) {
                    // Moved or turned: the pads and the ends on them went together.
                    if (std::find(dedans.begin(), dedans.end(), a.pastille) == dedans.end())
                        pb.push_back(quoi + "; its pad " + std::to_string(a.pastille) + " left the outline");
                    else if (now != PositionPastille(b, a.pastille))
                        pb.push_back(quoi + "; its pad is at " + Texte(PositionPastille(b, a.pastille)));
                } else {
                    // Resized, which lays a new pad grid: the ends on pads
                    // given up stay where they were.
                    const bool surPastille = std::any_of(dedans.begin(), dedans.end(),
                                                         [&](int32_t j) { return PositionPastille(b, j) == now; });
                    if (!surPastille && now != a.avant)
                        pb.push_back(quoi + ", on no pad of the resized outline");
                }
                continue;
            }
            const std::vector<Point32> broches = BrochesSuivies(avant, x);
            if (a.broche >= broches.size())
                pb.push_back(quoi + "; the part has no such pin now");
            else if (now != broches[a.broche]) {
                const auto autre = std::find(broches.begin(), broches.end(), now);
                pb.push_back(quoi + "; that pin is at " + Texte(broches[a.broche])
                             + (autre != broches.end() ? ", the end is on pin " + std::to_string(autre - broches.begin() + 1)
                                                       : std::string()));
            }
        }

        // The ends a part left on pins it gave up at a resize are carried or
        // not by what its lists held when it was last selected: an IC or
        // D-sub may carry them as if the pins were still there, a connector
        // outline that relisted them on its new grid carries them with its
        // pads, and a pad that comes onto one later carries it only from the
        // next selection on.
        auto libre = [&](const Bout& e, int proprietaire) {
            if (proprietaire < 0 || !editees_[size_t(proprietaire)] || !detaches_.count(Cle(e)))
                return;
            const Piece& x = pieces_[size_t(proprietaire)];
            const Point32 was = Lit(avant, e), now = Lit(b, e);
            if (now == was)
                return;
            bool suit = false;
            if (x.genre == Genre::Connecteur) {
                const std::vector<Point32> pads = Broches(b, x);
                suit = std::find(pads.begin(), pads.end(), now) != pads.end();
            } else {
                const auto suivi = SuitLaPiece(avant, x, was);
                suit = suivi && now == *suivi;
            }
            if (suit)
                Ecrit(attendu, e, now);
        };
        for (int32_t t = 1; t < b.NbPistes && size_t(t) < proprietairePiste_.size(); ++t)
            for (int fin = 0; fin < 2; ++fin)
                libre(Bout{true, t, fin}, proprietairePiste_[size_t(t)]);
        for (int32_t c = 1; c < b.NbLiaisons && size_t(c) < proprietaireLiaison_.size(); ++c)
            for (int fin = 0; fin < 2; ++fin)
                libre(Bout{false, c, fin}, proprietaireLiaison_[size_t(c)]);

        // The other ends stay where they are: those on no pin, and those on
        // the pins of a part no gesture touched.
        auto immobile = [&](const Bout& e, int proprietaire) {
            const Point32 was = Lit(avant, e), now = Lit(attendu, e), stored = Lit(b, e);
            if (stored == now)
                return;
            const auto a = std::find_if(av.attaches.begin(), av.attaches.end(),
                                        [&](const Attache& t) { return Cle(t.bout) == Cle(e); });
            if (a != av.attaches.end() && editees_[a->piece])
                return;  // checked above
            const std::string ou = a != av.attaches.end()
                                       ? std::string(", on pin ") + std::to_string(a->broche + 1) + " of the "
                                             + pieces_[a->piece].nom + ", which was not edited,"
                                       : std::string(proprietaire >= 0 ? std::string(" (laid for the ")
                                                                             + pieces_[size_t(proprietaire)].nom + ")"
                                                                       : "")
                                             + ", on no pin,";
            pb.push_back(Nom(e) + ou + " moved from " + Texte(was) + " to " + Texte(stored));
            Ecrit(attendu, e, stored);
        };
        for (int32_t t = 1; t < b.NbPistes && t < avant.NbPistes; ++t)
            for (int fin = 0; fin < 2; ++fin)
                immobile(Bout{true, t, fin}, size_t(t) < proprietairePiste_.size() ? proprietairePiste_[size_t(t)] : -1);
        for (int32_t c = 1; c < b.NbLiaisons && c < avant.NbLiaisons; ++c)
            for (int fin = 0; fin < 2; ++fin)
                immobile(Bout{false, c, fin}, size_t(c) < proprietaireLiaison_.size() ? proprietaireLiaison_[size_t(c)] : -1);

        // 2. The pads of the two-lead part and the capacitor are on their pins;
        // the connector's pads on its grid inside it.
        for (size_t i = 0; i < pieces_.size(); ++i) {
            const Piece& x = pieces_[i];
            if (x.genre == Genre::Comp || x.genre == Genre::CompR) {
                const int32_t premiere = x.genre == Genre::Comp ? kPastilleComp : kPastilleCompR;
                const std::vector<Point32> broches = Broches(b, x);
                for (int32_t k = 0; k < 2; ++k) {
                    const Point32 pad = PositionPastille(b, premiere + k);
                    if (size_t(k) >= broches.size() || pad != broches[size_t(k)])
                        pb.push_back(std::string("pad ") + std::to_string(premiere + k) + " of the " + x.nom + " is at "
                                     + Texte(pad) + ", its pin " + std::to_string(k + 1) + " at "
                                     + (size_t(k) < broches.size() ? Texte(broches[size_t(k)]) : "<none>"));
                    if (editees_[i]) {
                        attendu.TabPastRondes[size_t(premiere + k)].x = pad.x;
                        attendu.TabPastRondes[size_t(premiere + k)].y = pad.y;
                    }
                }
            } else if (x.genre == Genre::Connecteur) {
                VerifieGrille(avant, x, pb);
                if (editees_[i]) {
                    attendu.TabPastRondes.resize(size_t(kPastillesConnecteur));
                    for (size_t j = size_t(kPastillesConnecteur); j < b.TabPastRondes.size(); ++j)
                        attendu.TabPastRondes.push_back(b.TabPastRondes[j]);
                    attendu.NbPastRondes = b.NbPastRondes;
                }
            }
        }

        // 3. Nothing else changed.
        const std::string attenduTexte = TexteCircuit(attendu), obtenu = TexteCircuit(b);
        if (attenduTexte != obtenu)
            pb.push_back("a record that should not change did: " + Difference(attenduTexte, obtenu));
        return pb;
    }

    void VerifieGrille(const Board& avant, const Piece& x, std::vector<std::string>& pb) const
    {
        const Rectangle& r = b.TabRect[size_t(x.index)];
        const int pas = r.kind - RectConnectorBase;
        std::vector<Point32> pads;
        for (int32_t j = kPastillesConnecteur; j < b.NbPastRondes; ++j)
            pads.push_back(PositionPastille(b, j));
        const std::string cadre = Texte({r.x1, r.y1}) + "-" + Texte({r.x2, r.y2});
        for (Point32 q : pads) {
            if (!(r.x1 < q.x && q.x < r.x2 && r.y1 < q.y && q.y < r.y2))
                pb.push_back("connector pad at " + Texte(q) + " lies outside its outline " + cadre);
            if ((q.x - pads[0].x) % pas != 0 || (q.y - pads[0].y) % pas != 0)
                pb.push_back("connector pad at " + Texte(q) + " is off the pitch grid of the pad at " + Texte(pads[0]));
        }
        if (!Regrille(avant))
            return;
        // A resize lays the grid of the new corners.
        const GrilleConnecteur g = CompteGrilleConnecteur(r.x2 - r.x1, r.y2 - r.y1, pas);
        std::vector<Point32> grille;
        for (int32_t i = 1; i <= g.rangees; ++i)
            for (int32_t j = 1; j <= g.colonnes; ++j)
                grille.push_back({r.x1 + j * pas, r.y1 + i * pas});
        auto trie = [](std::vector<Point32> v) {
            std::sort(v.begin(), v.end(), [](Point32 a, Point32 c) { return std::pair(a.x, a.y) < std::pair(c.x, c.y); });
            return v;
        };
        if (trie(pads) != trie(grille))
            pb.push_back("the resized outline " + cadre + " holds " + std::to_string(pads.size()) + " pads, not its "
                         + std::to_string(grille.size()) + " grid points");
    }

    // ---- the sequence ----------------------------------------------------------------------

    std::string Journal() const
    {
        std::string s;
        for (size_t n = 0; n < journal_.size(); ++n)
            s += "  " + std::to_string(n + 1) + ". " + journal_[n] + "\n";
        return s;
    }

    static std::tuple<bool, int32_t, int> Cle(const Bout& e) { return {e.piste, e.index, e.fin}; }

    // Notes the ends that an IC, a D-sub or a connector outline left on pins
    // it no longer has.
    void Detache(const Avant& av)
    {
        for (const Attache& a : av.attaches) {
            const Piece& x = pieces_[a.piece];
            if (x.genre == Genre::Comp || x.genre == Genre::CompR || x.genre == Genre::Trans)
                continue;
            const std::vector<Point32> broches = Broches(b, x);
            if (std::find(broches.begin(), broches.end(), Lit(b, a.bout)) == broches.end())
                detaches_.insert(Cle(a.bout));
        }
    }

    void Sequence()
    {
        for (int n = 0; n < kGestes; ++n) {
            const Avant av = Capture();
            editees_.assign(pieces_.size(), false);
            annule_ = false;
            Observe();
            geste_.clear();
            std::vector<std::string> pb;
            const Piece& x = pieces_[size_t(Tirage(0, int(pieces_.size()) - 1))];
            const auto editee = PieceEditee();
            // The edited part most of the time, so gestures build on each other.
            const Piece& y = editee && Tirage(0, 3) > 0 ? pieces_[*editee] : x;
            const int choix = Tirage(0, 99);
            if (choix < 10)
                Selectionne(x);
            else if (choix < 16)
                PressionVide();
            else if (choix < 56)
                Glisse(y, false);
            else if (choix < 72)
                Tourne();
            else if (choix < 84)
                Glisse(y, true);
            else if (choix < 90)
                Espace();
            else
                pb = SupprimeEtAnnule(y);
            journal_.push_back(geste_);
            for (const std::string& e : Verifie(av))
                pb.push_back(e);
            if (!pb.empty()) {
                std::string message = "seed " + std::to_string(GetParam()) + ", after gesture "
                                      + std::to_string(journal_.size()) + ":\n";
                for (const std::string& e : pb)
                    message += "  - " + e + "\n";
                ADD_FAILURE() << message << "gestures:\n" << Journal();
                return;
            }
            if (!DansSaCellule())
                return;  // what follows could not tell whose ends are whose
            Detache(av);
        }
    }

    UndoRing anneau_;
    std::mt19937 hasard_;
    // The part each track and connection was laid for (-1: none).
    std::vector<int> proprietairePiste_, proprietaireLiaison_;
    // Ends left on pins an IC, D-sub or connector outline gave up: on a pin
    // or not, no longer taken for attached.
    std::set<std::tuple<bool, int32_t, int>> detaches_;
    std::vector<Piece> pieces_;
    std::vector<bool> editees_;
    bool annule_ = false;
    std::string geste_;
    std::vector<std::string> journal_;
};

TEST_P(GestureSequenceTest, KeepsEndsOnPinsAndLeavesTheRestAlone)
{
    Pose();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(DansSaCellule());
    Sequence();
}

INSTANTIATE_TEST_SUITE_P(GestureSequences, GestureSequenceTest, ::testing::Range(1, kSemences + 1));

}  // namespace
}  // namespace pelkor::test
