// Where the edit tool hands over to the attached-ends routines (the
// collectors, movers and rubber bands of the tracks and connections whose
// ends lie on the edited element's pins), which live in editing/attached.
// Each call names the edited element's kind; the attached-ends routines
// read the rest of the edit state. A step an attached end cannot take (it
// would leave its table's range) is refused whole: the callers ask the
// Accepte* tests first and then move neither the element nor its ends.
#pragma once

#include <cstdint>

namespace pelkor {

struct Board;
struct Program;
struct RectangleReel;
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
bool SuitPiste(Board& b, Program& p, Picture& image1, int16_t poignee);

// Whether the attached ends of the family of `kind` can all take the step
// DeltaGlisse (the tracks only when `pistes`).
bool AccepteDeplacement(const Board& b, const Program& p, int16_t kind, bool pistes);

// A move step of the edited part by DeltaGlisse: its attached connections
// follow (and its tracks when LiaisonPiste is set), with its rubber band.
void SuitPiece(Board& b, Program& p, Picture& image1, int16_t kind);

// A stretch step of the edited two-lead part or capacitor: the attached
// ends on the pin that moved (pin 1 at XEdition, YEdition, pin 2 at XClic,
// YClic) follow it, with the rubber band.
// `longueurFixe`: a surface-mounted part, whose length the handles keep.
void EtireAttaches(Board& b, Program& p, Picture& image1, bool longueurFixe);

// Whether the attached connection ends can take the pins' new places.
bool AccepteEtirement(const Program& p);

// An arrow-key turn of the edited part from OrientationAvant to
// OrientationEdit: its attached track and connection ends turn about
// (XEdition, YEdition), and its rubber band is drawn again. `largeur` is
// the row spacing of a DIL or PLCC, 1 for a SIL part, 0 otherwise.
void TourneAttaches(Board& b, Program& p, Picture& image1, int16_t kind, double largeur);

// Whether the attached ends can take the turn from OrientationEdit to
// `nouvelle` about (XEdition, YEdition).
bool AccepteTour(const Board& b, const Program& p, int16_t kind, int16_t nouvelle);

// An arrow-key turn of the edited rectangle: the round pads inside a
// connector outline turn with the ends on them, then the edit frame turns.
// False, with nothing turned, when a pad, an end or a corner would leave
// its range.
bool TourneRectangle(Board& b, Program& p, Picture& image1);

// A move step of the edited connector outline by DeltaGlisse, `avant` being
// its frame before the step: its round pads move, then the tracks and
// connections on them. False, with nothing moved, when one cannot.
bool DeplaceConnecteur(Board& b, Program& p, Picture& image1, const RectangleReel& avant);

// The press that may start a drag: remembers where the ends listed for the
// edited element (the linked tracks of a track) and a connector outline's
// own pads lie.
void RetientAvantGlissement(const Board& b, Program& p);

// A write-back that refused the dragged shape: those ends and pads go back
// where the press found them, so the tables hold the element and what it
// carries as they were. Each item is drawn off its dragged place and on at
// its old one (not-XOR pen); the draw mode is left as it was.
void RemetAvantGlissement(Board& b, Program& p, Picture& image1);

// Restoring a part: takes its rubber band off when it has attached
// connections; true when it did (the caller then takes the copy pen).
bool EffaceElastiqueAttaches(Board& b, Program& p, Picture& image1, int16_t kind);

// Restoring an element: its attached tracks and connections drawn again in
// the pen in force, with a zero displacement (DeltaGlisse is zeroed first).
void RetraceAttaches(Board& b, Program& p, Picture& image1, int16_t kind);

}  // namespace pelkor
