// New pad sizes, track widths and fonts for what lies inside the zone.
#pragma once

#include <cstdint>
#include <string>

#include "document/board.h"
#include "program/text_state.h"
#include "program/zone_state.h"

namespace pelkor {

struct Program;

// The largest radius or half side of the pads whose centre lies inside
// (any face), at least 1.
int16_t PlusGrandePastille(const Board& b, const RectangleZone& r);
// The largest width of the tracks with an end inside (any face), at least 1.
int16_t PlusGrandePiste(const Board& b, const RectangleZone& r);

// A pad size or track width after the dialog's choice: enlarged by the
// step (at most 32767), reduced by it when at least 1 is left, or set to
// `unique`.
int16_t NouvelleTaille(int16_t taille, const TailleZoneDialogue& d, int16_t unique);

// The single pad radius of "Taille unique": half the slider's diameter,
// rounded half to even, at least 1.
int16_t RayonUnique(const TailleZoneDialogue& d);

// Applies the dialog's choice to the square pads and then the round pads
// whose centre lies inside; to the tracks with an end inside.
void AppliqueTaillePastilles(Board& b, const RectangleZone& r, const TailleZoneDialogue& d);
void AppliqueLargeurPistes(Board& b, const RectangleZone& r, const TailleZoneDialogue& d);

// The millimetres the dialogs show: the new pad diameter or track width
// of the slider's value, and the change per step (diameter for pads).
double MillimetresNouvelleTaille(int hscroll1);
double MillimetresPas(bool pastilles, int hscroll2);
// "2.54mm": at most 15 significant digits, a 0 before the separator of a
// value below 1, `separateur` as the decimal separator.
std::string TexteMillimetres(double mm, char separateur = '.');

// Gives every text whose anchor lies inside the font's name (unless
// empty), size (when positive), bold and italic.
void AppliquePoliceZone(Board& b, const RectangleZone& r, const PoliceDialogue& police);

// The Zone menu's operations as the zone tool's release runs them: the
// largest size proposed in the dialog, the change after OK, the zone
// consumed (also after Annuler) and the redraw.
void ZonePastilles(Board& b, Program& p);
void ZonePistes(Board& b, Program& p);
// The font dialog; Cancel changes no text.
void ZonePolice(Board& b, Program& p);

}  // namespace pelkor
