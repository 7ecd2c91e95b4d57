// The edit tool's hit test: every element whose hit box holds the press
// point goes into the hit list, kind by kind in a fixed order and by table
// index within a kind. Hit boxes are axis-aligned boxes computed from the
// record with fixed margins, not the drawn shapes; the press point is the
// unsnapped pointer and keeps its fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "document/board.h"
#include "view/screen_mapping.h"

namespace pelkor {

struct Program;
struct EditState;
struct ViewState;

// An axis-aligned box; strict bounds unless `inclusive`.
struct BoiteTouche {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool inclusive = false;
    bool contient(double X, double Y) const
    {
        return inclusive ? (x1 <= X && X <= x2 && y1 <= Y && Y <= y2)
                         : (x1 < X && X < x2 && y1 < Y && Y < y2);
    }
};

// Hit boxes of the kinds that have one of their own; nothing for an
// orientation outside 37..40.
BoiteTouche BoiteSegment(double x1, double y1, double x2, double y2, double marge);
BoiteTouche BoitePastille(double x, double y);
// Two-lead part or capacitor: pin 1 at (x, y), the part reaching D along
// the orientation and w to each side.
std::optional<BoiteTouche> BoitePieceAxiale(double x, double y, int orientation, double D, double w);
std::optional<BoiteTouche> BoiteTrans(const DiscretePart& t);
std::optional<BoiteTouche> BoiteCircuit(const IcPart& d);
std::optional<BoiteTouche> BoiteSubD(const SubDConnector& s);
// The bounding box of points 1 .. count-1, bounds included; nothing for an
// outline without a point.
std::optional<BoiteTouche> BoitePolygone(const Polygon& poly);
// A text of extent W along its baseline and height H anchored at (x, y);
// nothing for an angle that is not a quarter turn.
std::optional<BoiteTouche> BoiteTexte(double x, double y, int angle, double W, double H);

// Whether a copper element of `face` is tested in the face view checked:
// both faces; face 0 with the copper face; the component side with the
// component face (face > 0 for pads, face 1 for everything else).
bool FaceTestee(const ViewState& v, int face, bool pastille);

// Empties the hit list (NbTouches 1) and appends one hit.
void VideTouches(EditState& e);
void AjouteTouche(EditState& e, int16_t kind, int32_t index);

// Fills the hit list for the press at (X, Y). A hit discrete part or
// silkscreen line gets its box drawn in purple on Image1 in the picture's
// current draw mode. Texts are measured at the current zoom on Image3.
void ChercheElementsPoint(const Board& b, Program& p, BoardScreen& screen, double X, double Y);
// Appends the texts hit at (X, Y).
void ChercheTextePoint(const Board& b, Program& p, BoardScreen& screen, double X, double Y);

// The pads on the two pins of a two-lead part or capacitor with pin 1 at
// (x, y): square pads when s > 4 (pin 2 d from pin 1), round pads otherwise
// (pin 2 d + e from pin 1). Exact equality, no face test; the highest index
// wins. Resets and sets only the pair of its own case.
void ChercheVoisinPastille(const Board& b, EditState& e, int32_t x, int32_t y, int orientation,
                           int32_t d, int32_t e2, int s);

// The edit tool's compaction: drops the hit-list slots whose index is -1
// (IndexTouche becomes 1), then squeezes the marked records out of the
// tables. The element to restore is forgotten, its index being stale.
void CompacteListeTouches(EditState& e);
void CompacteTableaux(Board& b, EditState& e);

// Before a compaction that only a table of kind `kind` undergoes, with
// `nouvelIndex` its old index -> new index (0 for a removed record): the
// slots of that kind follow their records, the slots of removed records
// go, and IndexTouche and ToucheEdition stay on the slots they named.
void RenumeroteTouches(EditState& e, int16_t kind, const std::vector<int32_t>& nouvelIndex);

}  // namespace pelkor
