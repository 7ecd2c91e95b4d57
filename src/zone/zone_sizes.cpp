/*
 * Resizes the pads and tracks and restyles the texts that lie inside the zone rectangle, driven by
 * a size dialog and the font dialog. ZonePastilles and ZonePistes first find the largest size
 * already inside the zone and open the dialog on that proposal. Only when the dialog comes back
 * with annule at 0 do they apply NouvelleTaille to each matching record. Either way they then flip
 * ZoneDefinie and redraw. Pads are stored as radius or half side while the slider shows a
 * diameter, so pad sizes are doubled going into the dialog and halved coming out.
 */
#include "zone/zone_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "program/program.h"
#include "zone/zone_common.h"

namespace pelkor {

namespace {

// Upper bound for an enlarged size, so that adding the step cannot wrap the int16_t.
constexpr int16_t kTailleMax = std::numeric_limits<int16_t>::max();

template <class Table, class F>
void PourChaque(Table& table, int32_t counter, F&& f)
{
    // Index 0 is never visited. The walk stops at the smaller of the counter and the table size,
    // so a counter larger than the table reads no record past its end.
    const int32_t n = std::min<int32_t>(counter, static_cast<int32_t>(table.size()));
    for (int32_t i = 1; i < n; ++i)
        if (!table[static_cast<size_t>(i)].deleted)
            f(table[static_cast<size_t>(i)]);
}

bool PisteDedans(const Track& t, const RectangleZone& r)
{
    // Only one end needs to be inside, so a track that crosses the zone edge is resized as a
    // whole.
    return DansZone(r, t.x1, t.y1) || DansZone(r, t.x2, t.y2);
}

int Pas(const TailleZoneDialogue& d)
{
    // HScroll2 is the step slider; clamping keeps a stray value within the dialog's range.
    return std::clamp(d.HScroll2, TailleZoneDialogue::kPasMin, TailleZoneDialogue::kPasMax);
}

int NouvelleTailleCurseur(const TailleZoneDialogue& d)
{
    return std::clamp(d.HScroll1, TailleZoneDialogue::kNouvelleMin, TailleZoneDialogue::kNouvelleMax);
}

// The dialog opens on a fresh proposal, clamped to what its slider holds.
void ActiveDialogue(TailleZoneDialogue& d, int propose)
{
    // Cleared first, so that the value read after the dialog is only what this showing of it sets.
    d.annule = 0;
    d.HScroll1 = std::clamp(propose, TailleZoneDialogue::kNouvelleMin, TailleZoneDialogue::kNouvelleMax);
}

void ConsommeEtRetrace(Program& p)
{
    // Bitwise not turns -1 (zone drawn) into 0, so the next drag of the zone tool draws a new
    // zone.
    p.app.ZoneDefinie = static_cast<int16_t>(~p.app.ZoneDefinie);
    Call(p.hooks.RetraceCircuit);
}

}  // namespace

int16_t PlusGrandePastille(const Board& b, const RectangleZone& r)
{
    // Starts at 1, so a zone with no pad still proposes a size above 0.
    int16_t plus = 1;
    PourChaque(b.TabPastCarrees, b.NbPastCarrees, [&](const SquarePad& s) {
        if (DansZone(r, s.x, s.y))
            plus = std::max(plus, s.halfSide);
    });
    PourChaque(b.TabPastRondes, b.NbPastRondes, [&](const RoundPad& s) {
        if (DansZone(r, s.x, s.y))
            plus = std::max(plus, s.radius);
    });
    return plus;
}

int16_t PlusGrandePiste(const Board& b, const RectangleZone& r)
{
    int16_t plus = 1;
    PourChaque(b.TabPistes, b.NbPistes, [&](const Track& t) {
        if (PisteDedans(t, r))
            plus = std::max(plus, t.width);
    });
    return plus;
}

int16_t NouvelleTaille(int16_t taille, const TailleZoneDialogue& d, int16_t unique)
{
    const int s = Pas(d);
    switch (d.option) {
    case TailleZoneDialogue::Augmentation:
        // The sum is computed in int and capped, e.g. 32760 with a step of 20 gives 32767.
        return int16_t(std::min<int>(taille + s, kTailleMax));
    case TailleZoneDialogue::Diminution:
        // A reduction that would reach 0 or below leaves the size unchanged: 5 with a step of 10
        // stays 5, and 5 with a step of 4 gives 1.
        return taille - s > 0 ? int16_t(taille - s) : taille;
    case TailleZoneDialogue::TailleUnique:
        return unique;
    default:
        return taille;
    }
}

int16_t RayonUnique(const TailleZoneDialogue& d)
{
    // The slider value is a diameter. With the default rounding mode, 5 gives 2.5 and rounds to 2,
    // 7 gives 3.5 and rounds to 4, and 1 gives 0.5, which rounds to 0 and is raised to 1.
    return int16_t(std::max(1.0, std::nearbyint(NouvelleTailleCurseur(d) / 2.0)));
}

void AppliqueTaillePastilles(Board& b, const RectangleZone& r, const TailleZoneDialogue& d)
{
    const int16_t unique = RayonUnique(d);
    PourChaque(b.TabPastCarrees, b.NbPastCarrees, [&](SquarePad& s) {
        if (DansZone(r, s.x, s.y))
            s.halfSide = NouvelleTaille(s.halfSide, d, unique);
    });
    PourChaque(b.TabPastRondes, b.NbPastRondes, [&](RoundPad& s) {
        if (DansZone(r, s.x, s.y))
            s.radius = NouvelleTaille(s.radius, d, unique);
    });
}

void AppliqueLargeurPistes(Board& b, const RectangleZone& r, const TailleZoneDialogue& d)
{
    // Tracks take the slider value as the width itself, with no halving as for pads.
    const auto unique = int16_t(NouvelleTailleCurseur(d));
    PourChaque(b.TabPistes, b.NbPistes, [&](Track& t) {
        if (PisteDedans(t, r))
            t.width = NouvelleTaille(t.width, d, unique);
    });
}

double MillimetresNouvelleTaille(int hscroll1)
{
    // Each slider unit is 0.254 mm, e.g. 10 gives 2.54.
    return 0.254 * hscroll1;
}

double MillimetresPas(bool pastilles, int hscroll2)
{
    // For pads the step changes the radius, so the shown diameter changes by twice as much: a step
    // of 3 shows 1.524 for pads and 0.762 for tracks.
    return (pastilles ? 0.508 : 0.254) * hscroll2;
}

std::string TexteMillimetres(double mm, char separateur)
{
    char buffer[64];
    // %.15g drops trailing zeros, so 2.54 prints as "2.54"; the replace below then swaps in the
    // wanted separator.
    std::snprintf(buffer, sizeof buffer, "%.15g", mm);
    std::string texte(buffer);
    std::replace(texte.begin(), texte.end(), '.', separateur);
    return texte + "mm";
}

void AppliquePoliceZone(Board& b, const RectangleZone& r, const PoliceDialogue& police)
{
    PourChaque(b.TabTextes, b.NbTextes, [&](BoardText& t) {
        if (!DansZone(r, t.x, t.y))
            return;
        // An empty name or a size of 0 or less keeps the text's own value, but bold and italic are
        // always overwritten.
        if (!police.FontName.empty())
            t.font = police.FontName;
        if (police.FontSize > 0)
            t.size = police.FontSize;
        t.bold = police.FontBold ? -1 : 0;
        t.italic = police.FontItalic ? -1 : 0;
    });
}

void ZonePastilles(Board& b, Program& p)
{
    ZoneState& z = p.zone;
    TailleZoneDialogue& d = z.PastiZone;
    // Twice the largest radius or half side, so the dialog opens on a diameter.
    ActiveDialogue(d, 2 * PlusGrandePastille(b, z.RectZone));
    // Holds the proposal in radius units while the dialog is shown; after OK it is replaced with
    // the chosen size.
    z.TaillePastZone = d.HScroll1 / 2.0;
    Call(z.hooks.MontrePastiZone, d);
    z.AnnulPastillesZone = d.annule;
    if (d.annule == 0) {
        z.TaillePastZone = NouvelleTailleCurseur(d) / 2.0;
        AppliqueTaillePastilles(b, z.RectZone, d);
    }
    // Runs after Cancel too, so a cancelled dialog still uses up the zone.
    ConsommeEtRetrace(p);
}

void ZonePistes(Board& b, Program& p)
{
    ZoneState& z = p.zone;
    TailleZoneDialogue& d = z.PistiZone;
    // Track widths are proposed as they are.
    ActiveDialogue(d, PlusGrandePiste(b, z.RectZone));
    z.LargPisteZone = int16_t(d.HScroll1);
    Call(z.hooks.MontrePistiZone, d);
    z.AnnulPistesZone = d.annule;
    if (d.annule == 0) {
        z.LargPisteZone = int16_t(NouvelleTailleCurseur(d));
        AppliqueLargeurPistes(b, z.RectZone, d);
    }
    ConsommeEtRetrace(p);
}

void ZonePolice(Board& b, Program& p)
{
    const auto& montre = p.text.hooks.MontreDialoguePolice;
    // With no hook set, or when the hook returns false, no text changes, yet the zone is still
    // consumed below.
    if (montre && montre(p.text.Dialogue1))
        AppliquePoliceZone(b, p.zone.RectZone, p.text.Dialogue1);
    p.app.ZoneDefinie = static_cast<int16_t>(~p.app.ZoneDefinie);
    // Redraws through RedessineVue with the 3D flag, where the other two operations call
    // RetraceCircuit.
    RedessineVue(p.hooks, p.view.Vue3D);
}

}  // namespace pelkor
