/*
 * Moves the board's texts onto the parts they lie on. Each live part gets a box, and every live
 * text whose anchor is strictly inside that box is restyled, measured and re-anchored on the part;
 * the part's link then names that text. Per-kind builders turn a part into an Ajustement, made of
 * a box, a style and a pose computed from the measured extent, and AjusteTextes applies it.
 * AligneTextes runs the part tables in a fixed order and then asks for a redraw, while rectangles
 * take their kind from a keyword at the start of the text.
 */
#include "placement/text/text_alignment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>

#include "document/board.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

namespace pelkor {

namespace {

constexpr const char* kPoliceAlignement = "ARIAL";

double r(double v) { return roundHalfEven(v); }

// Rounds half to even and clamps into the int32 range, so a far-off pose cannot overflow the
// stored coordinate.
int32_t Entier(double v)
{
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return int32_t(std::clamp(roundHalfEven(v), lo, hi));
}

// Strictly inside: x1 < Tx < x2 and y1 < Ty < y2.
struct Boite {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Edges are excluded: a text lying exactly on a box side belongs to no part.
    bool contient(const BoardText& t) const { return x1 < t.x && t.x < x2 && y1 < t.y && t.y < y2; }
};

// Measured extent of a text in board points: along the baseline, cell height.
struct Etendue {
    double lt = 0, ht = 0;
};

// Angle and anchor of a fitted text, before the anchor is rounded.
struct Pose {
    int16_t angle = 0;
    double x = 0, y = 0;
};

// What a fitted text becomes.
struct Style {
    bool change = true;       // false: size, bold and italic stay as they are
    float taille = 0;
    int16_t gras = 0;
    bool arial = true;        // the font name becomes "ARIAL"
    bool mesureGras = false;  // measured in bold whatever is stored
};

struct Ajustement {
    Boite boite;
    Style style;
    std::function<Pose(Etendue)> pose;
};

// Measures in pixels at the current zoom and divides back into board points; the last result is
// also left in LargeurTexte and HauteurTexte.
Etendue Mesure(Program& p, const MesureTexte& mesure, const BoardText& t, int16_t gras)
{
    const double zoom = ZoomTexte(p);
    const TextExtent e = mesure(t.text, t.font, zoom * t.size, gras, t.italic);
    const Etendue etendue{e.cx / zoom, e.cy / zoom};
    p.text.LargeurTexte = etendue.lt;
    p.text.HauteurTexte = etendue.ht;
    return etendue;
}

void NommeEtiquette(int16_t& lien, int32_t index)
{
    // An index above 32767 cannot be stored in the link, which then keeps its earlier value.
    if (index <= std::numeric_limits<int16_t>::max())
        lien = int16_t(index);
}

// Fits every live text whose anchor lies in the box, in table order; the
// link names the last one.
void AjusteTextes(Board& b, Program& p, const MesureTexte& mesure, const Ajustement& a, int16_t& lien)
{
    // Record 0 is never visited. When several texts fall in one box, each one is fitted and the
    // link ends on the highest index.
    for (int32_t i = 1; i < b.NbTextes && size_t(i) < b.TabTextes.size(); ++i) {
        BoardText& t = b.TabTextes[size_t(i)];
        if (t.deleted || !a.boite.contient(t))
            continue;
        // Italic is cleared only together with size and bold; a style with change false leaves all
        // three as they are.
        if (a.style.change) {
            t.size = a.style.taille;
            t.bold = a.style.gras;
            t.italic = 0;
        }
        if (a.style.arial)
            t.font = kPoliceAlignement;
        // With mesureGras the width comes from the bold face whatever the stored flag says, so a
        // SIL label is spaced as if it were bold.
        const Etendue e = Mesure(p, mesure, t, a.style.mesureGras ? int16_t(-1) : t.bold);
        const Pose pose = a.pose(e);
        t.angle = pose.angle;
        t.x = Entier(pose.x);
        t.y = Entier(pose.y);
        NommeEtiquette(lien, i);
    }
}

// --- two-lead parts -----------------------------------------------------------

float TailleAxiale(int orientation, int tailleComp)
{
    // Rows: orientations 37 .. 40; columns: diode, surface-mounted sizes, others.
    static constexpr std::array<std::array<float, 3>, 4> kTailles = {{
        {4, 3, 5}, {3, 3, 5}, {3, 3.5f, 5.5f}, {3, 3, 5},
    }};
    // Column 0 for size 1, column 1 for sizes 6 to 8, column 2 for every other size. The caller
    // has already checked the orientation, so the row index is 0 to 3.
    const int colonne = tailleComp == 1 ? 0 : (tailleComp >= 6 && tailleComp <= 8) ? 1 : 2;
    return kTailles[size_t(orientation - OrientLeft)][size_t(colonne)];
}

std::optional<Ajustement> AjustementAxial(const TwoLeadPart& c)
{
    const double px = c.x, py = c.y, u = c.bodyLength;
    const double x = c.leadLength == 0 ? 2 : c.leadLength;
    const bool cms = c.sizeIndex >= 6 && c.sizeIndex <= 8;
    // Sizes 6 to 8 use half the body width on each side, so their box is as deep as the body;
    // other sizes get twice that depth.
    const double v = cms ? c.bodyWidth / 2.0 : c.bodyWidth;
    const double milieu = r((u - x) / 2);
    if (c.orientation < OrientLeft || c.orientation > OrientDown)
        return std::nullopt;
    const Style style{true, TailleAxiale(c.orientation, c.sizeIndex), 0, true, false};
    switch (c.orientation) {
    case OrientLeft:
        return Ajustement{{px - u - x, px, py - v, py + v}, style, [=](Etendue e) {
                              return Pose{180, px - milieu + r(e.lt / 2) - x, r(py + e.ht / 2)};
                          }};
    case OrientUp:
        return Ajustement{{px - v, px + v, py - u - x, py}, style, [=](Etendue e) {
                              return Pose{90, r(px - e.ht / 2), py - milieu + r(e.lt / 2) - x};
                          }};
    case OrientRight:
        // Example for OrientRight: anchor 0, body 40 and lead 10 give milieu 15 and a box from 0
        // to 50. A text 20 long is anchored at 0 + 10 + 15 - 10 = 15, so it spans 15 to 35 around
        // the box centre 25.
        return Ajustement{{px, px + u + x, py - v, py + v}, style, [=](Etendue e) {
                              return Pose{0, px + x + milieu - r(e.lt / 2), r(py - e.ht / 2)};
                          }};
    default:
        return Ajustement{{px - v, px + v, py, py + u + x}, style, [=](Etendue e) {
                              return Pose{270, r(px + e.ht / 2), py + milieu - r(e.lt / 2) + x};
                          }};
    }
}

// --- ICs, DIP switches, SIL parts, PLCC sockets ------------------------------------

constexpr int kBrochesPLCC = 44;

std::optional<Ajustement> AjustementDIL(const IcPart& c)
{
    const double px = c.x, py = c.y, n = c.pins;
    const bool sil = c.function == FunctionSil;
    // A SIL part is 10 per pin long and other packages 5. Surface-mounted packages (smd -1) are
    // 2.5 per pin whatever their function, with the row spacing reduced by 5 instead of 3.
    double l = sil ? 10 * n : 5 * n;
    double w = c.rowSpacing - 3;
    if (c.smd == -1) {
        w = c.rowSpacing - 5;
        l = 2.5 * n;
    }
    // Packages of more than 4 pins get 6 points (6.2 facing right) and smaller ones 4. Only
    // non-SIL text is stored bold, while SIL text is measured bold.
    Style style{true, c.pins > 4 ? (c.orientation == OrientRight ? 6.2f : 6.0f) : 4.0f,
                int16_t(sil ? 0 : -1), true, sil};
    const double dl = r(l / 2), dw = r(w / 2);
    // A SIL box is 10 deep and centred on the pin row. Other packages' boxes lie wholly on one
    // side of the anchor, w deep, with the text pushed dw plus its own height, less 3, off the pin
    // row.
    if (sil) {
        switch (c.orientation) {
        case OrientLeft:
            return Ajustement{{px - l, px, py - 5, py + 5}, style,
                              [=](Etendue e) { return Pose{180, px - dl + r(e.lt / 2) + 3, py + 4}; }};
        case OrientUp:
            return Ajustement{{px - 5, px + 5, py - l, py}, style,
                              [=](Etendue e) { return Pose{90, px - 3, py - dl + r(e.lt / 2) + 3}; }};
        case OrientRight:
            return Ajustement{{px, px + l, py - 5, py + 5}, style,
                              [=](Etendue e) { return Pose{0, px + dl - r(e.lt / 2) - 3, py - 3}; }};
        case OrientDown:
            return Ajustement{{px - 5, px + 5, py, py + l}, style,
                              [=](Etendue e) { return Pose{270, px + 4, py + dl - r(e.lt / 2) - 3}; }};
        default: return std::nullopt;
        }
    }
    switch (c.orientation) {
    case OrientLeft:
        return Ajustement{{px - l, px, py, py + w}, style, [=](Etendue e) {
                              return Pose{180, px - dl + r(e.lt / 2) + 3, py + dw + r(e.ht) - 3};
                          }};
    case OrientUp:
        return Ajustement{{px - w, px, py - l, py}, style, [=](Etendue e) {
                              return Pose{90, px - dw - r(e.ht) + 3, py - dl + r(e.lt / 2) + 3};
                          }};
    case OrientRight:
        return Ajustement{{px, px + l, py - w, py}, style, [=](Etendue e) {
                              return Pose{0, px + dl - r(e.lt / 2) - 3, py - dw - r(e.ht) + 3};
                          }};
    case OrientDown:
        return Ajustement{{px, px + w, py, py + l}, style, [=](Etendue e) {
                              return Pose{270, px + dw + r(e.ht) - 3, py + dl - r(e.lt / 2) - 3};
                          }};
    default: return std::nullopt;
    }
}

std::optional<Ajustement> AjustementPLCC(const IcPart& c)
{
    const double px = c.x, py = c.y;
    // Example: 44 pins give s = 10 x 48 / 8 + 20 = 80 and ds 40. With OrientUp the box runs from
    // px - 15 to px + 65, and a text 30 long is anchored at px - 15 + 40 - 15 = px + 10, which
    // centres it on px + 25.
    const double s = 10.0 * (c.pins + 4) / 8 + 20;
    const double ds = r(s / 2);
    const Style style{true, 6, -1, true, false};
    switch (c.orientation) {
    case OrientLeft:
        // Each box is the s-sided square with one corner 15 beyond the anchor, turned with the
        // socket, and the text is centred on the square's middle.
        return Ajustement{{px - s + 15, px + 15, py - s + 15, py + 15}, style, [=](Etendue e) {
                              return Pose{90, px + 15 - ds - r(e.ht / 2), py + 15 - ds + r(e.lt / 2)};
                          }};
    case OrientUp:
        return Ajustement{{px - 15, px + s - 15, py - s + 15, py + 15}, style, [=](Etendue e) {
                              return Pose{0, px - 15 + ds - r(e.lt / 2), py + 15 - ds - r(e.ht / 2)};
                          }};
    case OrientRight:
        return Ajustement{{px - 15, px + s - 15, py - 15, py + s - 15}, style, [=](Etendue e) {
                              return Pose{270, px - 15 + ds + r(e.ht / 2), py - 15 + ds - r(e.lt / 2)};
                          }};
    case OrientDown:
        return Ajustement{{px - s + 15, px + 15, py - 15, py + s - 15}, style, [=](Etendue e) {
                              return Pose{180, px + 15 - ds + r(e.lt / 2), py - 15 + ds + r(e.ht / 2)};
                          }};
    default: return std::nullopt;
    }
}

// --- ceramic capacitors and crystals ----------------------------------------------

std::optional<Ajustement> AjustementCondensateur(const RadialPart& c)
{
    const double px = c.x, py = c.y, v = c.leadSpacing, d = c.bodyDiameter;
    // The box covers both leads plus one body diameter beyond them, and the text is centred on the
    // point halfway between the leads.
    const double dv = r(v / 2);
    const Style style{true, 5, 0, true, false};
    switch (c.orientation) {
    case OrientLeft:
        return Ajustement{{px - v - d, px + d, py - d, py + d}, style, [=](Etendue e) {
                              return Pose{180, px - dv + r(e.lt / 2), py + r(e.ht / 2)};
                          }};
    case OrientUp:
        return Ajustement{{px - d, px + d, py - v - d, py + d}, style, [=](Etendue e) {
                              return Pose{90, px - r(e.ht / 2), py - dv + r(e.lt / 2)};
                          }};
    case OrientRight:
        return Ajustement{{px - d, px + v + d, py - d, py + d}, style, [=](Etendue e) {
                              return Pose{0, px + dv - r(e.lt / 2), py - r(e.ht / 2)};
                          }};
    case OrientDown:
        return Ajustement{{px - d, px + d, py - d, py + v + d}, style, [=](Etendue e) {
                              return Pose{270, px + r(e.ht / 2), py + dv - r(e.lt / 2)};
                          }};
    default: return std::nullopt;
    }
}

// --- discrete parts ----------------------------------------------------------------

// Right, left, down and up distances of a discrete part's text box.
struct Cotes {
    double droite = 0, gauche = 0, bas = 0, haut = 0;
};

// The text box of a discrete part kind and the distance g of the text's
// cell from the anchor, across. Kinds whose body runs to one side give a
// box per orientation (37 .. 40); the others one box for all.
struct BoiteTrans {
    bool tourne = false;
    std::array<Cotes, 4> cotes{};  // by orientation; only [0] when the box does not turn
    int16_t g = 0;
};

BoiteTrans BoiteFixe(double cote, int16_t g)
{
    return BoiteTrans{false, {{{cote, cote, cote, cote}}}, g};
}

// Kinds missing from this switch, such as 16 to 19 and 24, give nothing, so their labels are left
// alone and their links unchanged.
std::optional<BoiteTrans> BoiteDuType(int kind)
{
    switch (kind) {
    case 1: case 2: case 23: return BoiteFixe(11, -2);
    case 3: case 20: return BoiteFixe(20, 7);
    case 4: case 11: return BoiteFixe(13, -4);
    case 5: return BoiteFixe(30, 4);
    case 7: case 8: case 9: case 10: return BoiteFixe(11, 8);
    case 12: case 14: return BoiteFixe(6, -5);
    case 13: return BoiteFixe(6, -3);
    case 21: return BoiteFixe(10, -4);
    case 25: case 26: case 27: case 28: case 29: case 30: return BoiteFixe(20, -25);
    // The ceramic trimmer's box is 15 deep across only at 37, 20 elsewhere.
    case 22: return BoiteTrans{true, {{{5, 45, 15, 15}, {20, 20, 5, 45}, {45, 5, 20, 20}, {20, 20, 45, 5}}}, -5};
    case 15: return BoiteTrans{true, {{{0, 40, 15, 15}, {15, 15, 0, 40}, {40, 0, 15, 15}, {15, 15, 40, 0}}}, -30};
    case 6: return BoiteTrans{true, {{{5, 55, 20, 20}, {20, 20, 5, 55}, {55, 5, 20, 20}, {20, 20, 55, 5}}}, -45};
    default: return std::nullopt;
    }
}

Cotes CotesBoite(const BoiteTrans& bt, int orientation)
{
    // A turning box is looked up by orientation 37 to 40; a fixed box always uses entry 0, which
    // has the same distance on all four sides.
    return bt.tourne ? bt.cotes[size_t(orientation - OrientLeft)] : bt.cotes[0];
}

Style StyleTrans(int kind, int16_t taillePoliceTrans)
{
    // Sizes are offsets from the discrete-part font size, and no discrete style renames the font.
    // Kinds 29 and 30 keep their size, bold and italic.
    const float t = taillePoliceTrans;
    switch (kind) {
    case 1: case 2: case 7: case 8: case 9: case 10: case 12: case 13: case 14:
        return Style{true, t, 0, false, false};
    case 5: case 6: case 15:
        return Style{true, t + 3, -1, false, false};
    case 29: case 30:
        return Style{false, 0, 0, false, false};
    default:  // 3, 4, 11, 20 .. 28
        return Style{true, t + 2, 0, false, false};
    }
}

// The turn 37, 38, 39, 40, 37: a vertical trimmer places its text as a part
// turned a quarter further.
int16_t OrientationSuivante(int16_t o)
{
    return o == OrientDown ? int16_t(OrientLeft) : int16_t(o + 1);
}

std::optional<Ajustement> AjustementTrans(const DiscretePart& c, int16_t taillePoliceTrans)
{
    const auto bt = BoiteDuType(c.kind);
    if (!bt || c.orientation < OrientLeft || c.orientation > OrientDown)
        return std::nullopt;
    const double px = c.x, py = c.y, g = bt->g;
    const Cotes k = CotesBoite(*bt, c.orientation);
    // The box follows the part's own orientation, but kind 21 takes its text pose from the next
    // orientation in the turn.
    const int16_t o = c.kind == 21 ? OrientationSuivante(c.orientation) : c.orientation;
    return Ajustement{{px - k.gauche, px + k.droite, py - k.haut, py + k.bas},
                      StyleTrans(c.kind, taillePoliceTrans), [=](Etendue e) {
                          const double demi = r(e.lt / 2);
                          // Along the reading direction the text is centred on the anchor, and
                          // across it the text's anchor sits g away. Example: OrientUp, anchor
                          // (100, 100), g 7 and a text 30 long give angle 0 at (85, 107).
                          switch (o) {
                          case OrientLeft: return Pose{90, px + g, py + demi};
                          case OrientUp: return Pose{0, px - demi, py + g};
                          case OrientRight: return Pose{270, px - g, py - demi};
                          default: return Pose{180, px + demi, py - g};
                          }
                      }};
}

// --- rectangles --------------------------------------------------------------------

struct RegleMot {
    std::string_view mot1, mot2;
    double wMin, wMax, hMin, hMax;
    int16_t type;
};

// Matching is case-sensitive on the two spellings and every size bound is strict. Connect has two
// rows, so that either a wide flat or a narrow tall rectangle qualifies.
constexpr std::array<RegleMot, 11> kReglesMots = {{
    {"transfo", "Transfo", 50, 300, 50, 300, RectTransformer},
    {"clock", "Clock", 10, 100, 10, 50, RectClockBox},
    {"TrHF", "TRHF", 10, 150, 10, 150, RectClockBox},
    {"relay", "Relay", 10, 100, 10, 50, RectRelay},
    {"relais", "Relais", 10, 100, 10, 70, RectRelay},
    {"connect", "Connect", 10, 500, 10, 70, RectConnectorBase},
    {"connect", "Connect", 10, 70, 10, 500, RectConnectorBase},
    {"convert", "Convert", 50, 400, 50, 400, RectConverterBox},
    {"self", "Self", 30, 200, 30, 200, RectConverterBox},
    {"pont", "Pont", 10, 50, 10, 50, RectBridge},
    {"fus", "Fus", 10, 110, 10, 110, RectFuseHolder},
}};

void AligneTextesRect(Board& b, Program& p, const MesureTexte& mesure, Rectangle& rect)
{
    const double x1 = rect.x1, y1 = rect.y1, y2 = rect.y2;
    const double w = std::abs(double(rect.x2) - rect.x1), h = std::abs(double(rect.y2) - rect.y1);
    const Boite boite{x1, double(rect.x2), y1, y2};
    // The link is cleared first, so a rectangle whose box holds no keyword text ends unlinked;
    // when several texts match, the kind and link come from the last one.
    rect.linkedLabel = 0;
    for (int32_t i = 1; i < b.NbTextes && size_t(i) < b.TabTextes.size(); ++i) {
        BoardText& t = b.TabTextes[size_t(i)];
        if (t.deleted || !boite.contient(t))
            continue;
        const int16_t type = TypeRectangleNomme(t.text, w, h);
        if (type == 0)
            continue;
        rect.kind = type;
        const Etendue e = Mesure(p, mesure, t, t.bold);
        const double milieuX = std::floor(x1 + w / 2);
        // A rectangle at least as wide as high gets a horizontal text centred in it, and a taller
        // one gets a text at 90. Example: x1 0, y1 0, 100 by 40 and a text 30 by 10 give an anchor
        // of (35, 15) at angle 0.
        if (w >= h) {
            t.angle = 0;
            t.x = Entier(milieuX - r(e.lt / 2));
            t.y = Entier(std::floor(y1 + h / 2) - r(e.ht / 2));
        } else {
            t.angle = 90;
            t.x = Entier(milieuX - r(e.ht / 2));
            t.y = Entier(std::floor(y2 - h / 2 + r(e.lt / 2)));
        }
        NommeEtiquette(rect.linkedLabel, i);
    }
}

// Calls fn for every live record of a part table.
template <class Record, class Fn>
void PourChaquePiece(std::vector<Record>& table, int32_t nb, Fn&& fn)
{
    // Index 0 and records marked deleted are skipped; nb bounds the walk as well as the table
    // size.
    for (int32_t i = 1; i < nb && size_t(i) < table.size(); ++i)
        if (!table[size_t(i)].deleted)
            fn(table[size_t(i)]);
}

void Applique(Board& b, Program& p, const MesureTexte& mesure,
              const std::optional<Ajustement>& a, int16_t& lien)
{
    // With no fit, because of an unknown kind or orientation, nothing is touched and the link
    // keeps whatever the caller left in it.
    if (a)
        AjusteTextes(b, p, mesure, *a, lien);
}

}  // namespace

int16_t TypeRectangleNomme(std::string_view texte, double w, double h)
{
    int16_t type = 0;
    for (const RegleMot& regle : kReglesMots) {
        // The loop does not stop at the first match, so the last row whose word and size bounds
        // fit gives the kind; 0 means no row fits. Example: "Connect J1" on a rectangle 200 by 30
        // matches only the first connect row.
        const bool mot = texte.starts_with(regle.mot1) || texte.starts_with(regle.mot2);
        if (mot && regle.wMin < w && w < regle.wMax && regle.hMin < h && h < regle.hMax)
            type = regle.type;
    }
    return type;
}

void AligneTextesTrans(Board& b, Program& p, const MesureTexte& mesure)
{
    const int16_t taille = p.parts.TaillePoliceTrans;
    // Unlike most other tables, the discrete parts' links are not cleared first, so a part whose
    // box holds no text keeps its old link.
    PourChaquePiece(b.TabTrans, b.NbTrans, [&](DiscretePart& c) {
        Applique(b, p, mesure, AjustementTrans(c, taille), c.linkedLabel);
    });
}

void AligneTextes(Board& b, Program& p, const MesureTexte& mesure)
{
    // Tables run in this order. A text lying in the boxes of two parts is fitted by each in turn,
    // ends where the last one puts it, and may be linked from both.
    AligneTextesTrans(b, p, mesure);
    PourChaquePiece(b.TabComp, b.NbComp, [&](TwoLeadPart& c) {
        c.linkedLabel = 0;
        Applique(b, p, mesure, AjustementAxial(c), c.linkedLabel);
    });
    PourChaquePiece(b.TabDip, b.NbDip, [&](IcPart& c) {
        // Packages of 44 pins or more that are not SIL are handled as PLCC sockets, whose link is
        // not cleared before the fit.
        if (c.pins >= kBrochesPLCC && c.function != FunctionSil) {
            Applique(b, p, mesure, AjustementPLCC(c), c.linkedLabel);
        } else {
            c.linkedLabel = 0;
            Applique(b, p, mesure, AjustementDIL(c), c.linkedLabel);
        }
    });
    PourChaquePiece(b.TabCompR, b.NbCompR, [&](RadialPart& c) {
        c.linkedLabel = 0;
        Applique(b, p, mesure, AjustementCondensateur(c), c.linkedLabel);
    });
    PourChaquePiece(b.TabRect, b.NbRect, [&](Rectangle& rect) {
        // Board-edge rectangles take no text.
        if (rect.kind != RectBoardEdge)
            AligneTextesRect(b, p, mesure, rect);
    });
    // Texts are marked shown and the view is redrawn once, after all tables are done.
    p.tools.TexteAffiche = 1;
    RedessineVue(p.hooks, p.view.Vue3D);
}

}  // namespace pelkor
