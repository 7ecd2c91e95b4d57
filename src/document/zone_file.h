// The zone file (.zci): the elements of a zone list with coordinates
// relative to the zone origin, inserted later at any point of any board.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "document/board.h"

namespace pelkor {

// One entry of a zone list: the zone kind (CodeZone, 1 to 16) and the index
// of the record in that kind's table.
struct ZoneEntry {
    int16_t kind = 0;
    int32_t index = 0;
};

// CodeZone: the zone tool's numbering of the element kinds.
enum CodeZone : int16_t {
    ZonePiste = 1, ZonePastRonde = 2, ZonePastCarree = 3, ZoneDip = 4, ZoneSurfRect = 5,
    ZoneComp = 6, ZoneCompR = 7, ZoneTrans = 8, ZoneLigne = 9, ZoneCercle = 10,
    ZoneTexte = 11, ZoneRect = 12, ZoneSurfTri = 13, ZoneLiaison = 14, ZoneSubD = 15,
    ZonePolygone = 16,
};

// Calls f(kind, table, counter) for the sixteen kinds in the order of the
// zone file's sections, which is also the order of a zone list.
template <class B, class F>
void ForEachZoneSection(B& b, F&& f)
{
    f(ZonePiste, b.TabPistes, b.NbPistes);
    f(ZonePastRonde, b.TabPastRondes, b.NbPastRondes);
    f(ZonePastCarree, b.TabPastCarrees, b.NbPastCarrees);
    f(ZoneTrans, b.TabTrans, b.NbTrans);
    f(ZoneDip, b.TabDip, b.NbDip);
    f(ZoneSubD, b.TabSubD, b.NbSubD);
    f(ZoneSurfRect, b.TabSurfRect, b.NbSurfRect);
    f(ZoneComp, b.TabComp, b.NbComp);
    f(ZoneCompR, b.TabCompR, b.NbCompR);
    f(ZoneLigne, b.TabLignes, b.NbLignes);
    f(ZoneLiaison, b.TabLiaisons, b.NbLiaisons);
    f(ZoneCercle, b.TabCercles, b.NbCercles);
    f(ZoneTexte, b.TabTextes, b.NbTextes);
    f(ZoneRect, b.TabRect, b.NbRect);
    f(ZoneSurfTri, b.TabSurfTri, b.NbSurfTri);
    f(ZonePolygone, b.TabPolygones, b.NbPolygones);
}

// With grid step 1, zone origins and insertion points are rounded to the
// nearest multiple of 5 (halves to even); other steps leave them as they are.
int32_t ArrondiPointZone(int32_t v, int pasGrille);

// The bytes of a zone file holding the listed elements relative to
// (originX, originY), section by section in file order. Entries of an
// unknown kind or naming no live record are left out. Throws FileError for a
// value the file cannot store.
std::string ZoneFileText(const Board& board, std::span<const ZoneEntry> entries, int32_t originX,
                         int32_t originY);

// Writes a zone file through a temporary file renamed over `path`; the
// origin is (xClic, yClic) rounded by ArrondiPointZone. Throws FileError.
void EcritureZone(const std::filesystem::path& path, const Board& board, std::span<const ZoneEntry> entries,
                  int32_t xClic, int32_t yClic, int pasGrille);

// Reads a zone file and appends its elements to the tables after the current
// records, moved by (deplacementX, deplacementY). D-sub connectors, whose pad
// radius the file does not carry, take `rayonSubD`. Only a complete read
// changes the board. Returns the header line (UTF-8). Throws FileError.
std::string LectureFichierZone(const std::filesystem::path& path, Board& board, int32_t deplacementX,
                               int32_t deplacementY, int16_t rayonSubD);
std::string InsereZoneDepuis(std::string_view bytes, Board& board, int32_t deplacementX, int32_t deplacementY,
                             int16_t rayonSubD);

}  // namespace pelkor
