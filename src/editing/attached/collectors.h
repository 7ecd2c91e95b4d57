// Collectors of attached ends: when an element becomes the edited element,
// each lists the connection ends and track ends lying exactly on its pins
// (no tolerance, no face test) into its family's lists, emptying them
// first. The pins come from the footprints' own geometry, so an end is
// attached exactly when it lies on a pad the board shows.
//
// Each collector makes one pass over the connection or track table (pins
// are looked up by point), so a selection costs the same whatever the pin
// count. Entries stand in the order the edit tool relies on: by element
// (row or track ascending, first end before second) for pads, two-lead and
// discrete parts; by pin, then element, for ICs, D-subs and connector
// outlines. An end is listed at most once per collection, also where two
// pins coincide.
#pragma once

#include <cstdint>
#include <vector>

#include "document/board.h"
#include "editing/attached/attached_types.h"
#include "program/attached_state.h"

namespace pelkor {

// The edited part as the edit state holds it: IndexEdition, (XEdition,
// YEdition) and OrientationEdit.
struct EditedPart {
    int32_t index = 0;
    Point32 at;
    int16_t orientation = 0;
};

// ---- Pads and tracks ---------------------------------------------------------
// Ends on the centre of the edited round or square pad, both faces.
void ChercheLiaisonsPoint(const Board& board, AttachedState& s, Point32 centre);
void CherchePistesPoint(const Board& board, AttachedState& s, Point32 centre);
// Ends of the other tracks on the edited track's face that lie on its
// grabbed end: mode 1 its start (x1, y1) of `cadre`, 2 its end (x2, y2),
// 9 both (an end on both is listed twice); any other mode lists nothing.
void CherchePistesLiees(const Board& board, AttachedState& s, int32_t indexEdition,
                        const Frame32& cadre, int mode);

// ---- Two-lead parts (TabComp), ceramic capacitors and crystals (TabCompR) -------
enum class TwoLeadTable { Comp, CompR };
// The two pins of the edited part: its record's lengths at the edit state's
// position and orientation. None for an orientation outside 37 to 40.
std::vector<Point32> TwoLeadPins(const Board& board, TwoLeadTable table, const EditedPart& part);
// Also marks every listed row's column 5: 1 on a surface-mounted two-lead
// part (size index above 4), 0 otherwise.
void ChercheLiaisonsComp(Board& board, AttachedState& s, TwoLeadTable table, const EditedPart& part);
void CherchePistesComp(const Board& board, AttachedState& s, TwoLeadTable table,
                       const EditedPart& part);

// ---- ICs of TabDip -------------------------------------------------------------
// Position, orientation, pin count and SMD flag come from the record; the
// two rows of a DIL or DIP switch lie `largeurDIL` (LargeurDIL) apart. For a
// PLCC socket `largeurDIL` becomes the side S of the socket. The connection
// collector marks column 5 of a DIL's listed rows (1 surface-mounted, 0
// through-hole) and leaves it on a PLCC's. A SIL record is collected as by
// the SIL collectors below.
void ChercheLiaisonsDIL(Board& board, AttachedState& s, int32_t indexEdition, int16_t& largeurDIL);
void CherchePistesDIL(const Board& board, AttachedState& s, int32_t indexEdition, int16_t& largeurDIL);
// SIL parts into the same lists, from their record; the connection
// collector sets column 5 of every listed row to 0.
void LectureSILNet(Board& board, AttachedState& s, int32_t indexEdition);
void LectureSILPiste(const Board& board, AttachedState& s, int32_t indexEdition);

// ---- D-sub connectors ------------------------------------------------------------
// Pin count from the record, position and orientation from `part`.
void ChercheLiaisonsSubD(const Board& board, AttachedState& s, const EditedPart& part);
void CherchePistesSubD(const Board& board, AttachedState& s, const EditedPart& part);

// ---- Discrete parts (TabTrans) -----------------------------------------------------
// Kind and position from the record, orientation `orientationEdit`. The
// connection collector marks column 5 of every listed row: 1 for the
// surface-mounted kinds 12 to 15, 0 for the others.
void ChercheLiaisonsTrans(Board& board, AttachedState& s, int32_t indexEdition, int16_t orientationEdit);
void CherchePistesTrans(const Board& board, AttachedState& s, int32_t indexEdition,
                        int16_t orientationEdit);

// ---- Connector outlines (rectangles of kind above 11) ---------------------------
bool IsConnectorOutline(int16_t kind);
// Ends on the round pads strictly inside `cadre`, into the pad lists. Called
// at the selection of every rectangle: for any other kind they only empty
// the lists, so a later turn moves no end left by an earlier selection.
void ChercheLiaisonsRect(const Board& board, AttachedState& s, const Frame32& cadre, int16_t kind);
void CherchePistesRect(const Board& board, AttachedState& s, const Frame32& cadre, int16_t kind);
// The round pads strictly inside a connector outline, by index, into
// PastillesConnecteur; none for any other rectangle.
// Also ends any resize under way of the outline edited before.
void CherchePastillesRect(const Board& board, AttachedState& s, const Frame32& cadre, int16_t kind);
// The connection and track ends on the outline's own pads
// (PastillesConnecteur), once those pads have changed: the ends on pads the
// outline has given up are no longer listed, and no pad of another element
// lying inside it is taken for one of its own.
void ChercheAttachesPastillesConnecteur(const Board& board, AttachedState& s);

}  // namespace pelkor
