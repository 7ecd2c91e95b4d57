// Where the edit tool hands over to the attached-ends routines (the
// collectors, movers and rubber bands of the tracks and connections whose
// ends lie on the edited element's pins), which live in editing/attached.
// Each call names the edited element's kind; the attached-ends routines
// read the rest of the edit state. Until they are linked in, these calls
// collect, move and draw nothing.
#pragma once

#include <cstdint>

namespace pelkor {

struct Board;
struct Program;
class Picture;

// Selection of a pad, connector outline or part: collects the attached
// ends of the element just loaded into the edit state; for the parts also
// DeltaGlisse := (0, 0) and the rubber band of their connections.
void CollecteAttaches(Board& b, Program& p, Picture& image1, int16_t kind);

// Handle test on a track: collects the tracks linked to the handle
// `poignee` (0, 1, 2 or 9) of the edited track.
void CollectePistesLiees(Board& b, Program& p, Picture& image1, int16_t poignee);

// A move step of the edited pad by DeltaGlisse: its connections follow,
// and its tracks too when `pistes` (the LiaisonPiste preference) is set.
void SuitPastille(Board& b, Program& p, Picture& image1, bool pistes);

// A drag step of the edited track's handle `poignee`: the tracks linked to
// the dragged end (or to both, for a move) follow.
void SuitPiste(Board& b, Program& p, Picture& image1, int16_t poignee);

// A move step of the edited part by DeltaGlisse: its attached connections
// follow (and its tracks when LiaisonPiste is set), with its rubber band.
void SuitPiece(Board& b, Program& p, Picture& image1, int16_t kind);

// A stretch step of the edited two-lead part or capacitor: the attached
// ends on the pin that moved (pin 1 at XEdition, YEdition, pin 2 at XClic,
// YClic) follow it, with the rubber band.
void EtireAttaches(Board& b, Program& p, Picture& image1);

// An arrow-key turn of the edited part from OrientationAvant to
// OrientationEdit: its attached track and connection ends turn about
// (XEdition, YEdition), and its rubber band is drawn again. `largeur` is
// the row spacing of a DIL or PLCC, 1 for a SIL part, 0 otherwise.
void TourneAttaches(Board& b, Program& p, Picture& image1, int16_t kind, double largeur);

// A move step of the edited part by DeltaGlisse: its attached connections
// follow (and its tracks when LiaisonPiste is set), with its rubber band.
void SuitPiece(Board& b, Program& p, Picture& image1, int16_t kind);

// A stretch step of the edited two-lead part or capacitor: the attached
// ends on the pin that moved (pin 1 at XEdition, YEdition, pin 2 at XClic,
// YClic) follow it, with the rubber band.
void EtireAttaches(Board& b, Program& p, Picture& image1);

// An arrow-key turn of the edited rectangle: the round pads inside a
// connector outline turn with the ends on them, then the edit frame turns.
void TourneRectangle(Board& b, Program& p, Picture& image1);

// Restoring a part: takes its rubber band off when it has attached
// connections; true when it did (the caller then takes the copy pen).
bool EffaceElastiqueAttaches(Board& b, Program& p, Picture& image1, int16_t kind);

// Restoring an element: its attached tracks and connections drawn again in
// the pen in force, with a zero displacement (DeltaGlisse is zeroed first).
void RetraceAttaches(Board& b, Program& p, Picture& image1, int16_t kind);

}  // namespace pelkor
