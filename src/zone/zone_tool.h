// The zone tool (tool 16): its press, rubber band and release, and the
// Zone menu items that choose what a release does.
#pragma once

#include <string_view>
#include <vector>

namespace pelkor {

struct Board;
struct Program;
struct BoardScreen;
struct PlacementHooks;

// Unchecks every action item of the Zone menu, shows button 5 of the top
// toolbar pressed and takes the zone tool with no zone drawn.
void RazZone(Program& p);

// The twelve action items of the Zone menu, by control name, in menu order
// of their handlers' table.
std::vector<std::string_view> ItemsActionZone();

// Choice of an action item: its status text, RazZone, its check mark
// ("AjoutZone" also arms the insertion). An unknown name does nothing.
void ClicMenuZone(Program& p, std::string_view item);

// Zone > "&Enregistrer": the next zone drawn is written to a zone file.
void EnregZone_Click(Program& p);
// Zone > "&Ajouter": the next click of the zone tool inserts a zone file.
void AjoutZone_Click(Program& p);

// Drawing-area handlers of the zone tool, called by placement once XClic /
// XSouris are up to date (press and moves of the left button only). The
// release lists a new zone and runs what the checked item asks of it: the
// move or copy of a second release, the save, insertion, rotation, mirrors,
// fonts, pad sizes, track widths or zoom of a first one. The Del key
// (SuppressionZone, zone_copy_delete.h) deletes the listed elements.
void PressionZone(Board& b, Program& p, BoardScreen& screen);
void DeplacementZone(Board& b, Program& p, BoardScreen& screen);
void RelachementZone(Board& b, Program& p, BoardScreen& screen);

// Points the placement hooks of the zone tool at the handlers above.
void LieOutilZone(PlacementHooks& hooks);

}  // namespace pelkor
