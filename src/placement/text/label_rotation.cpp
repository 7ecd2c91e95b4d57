/*
 * Keeps a part's linked label in the same place relative to the part when the edit tool turns it.
 * The label's distances from the part's anchor are measured against the label's current angle,
 * then laid out again on the side that the new orientation gives. Each public routine finds record
 * IndexEdition of its table through PieceEditee and hands the part's anchor and link to
 * ReplaceEtiquette, which rewrites only the label record and AngleTexte.
 */
#include "placement/text/label_rotation.h"

#include <cstddef>
#include <cstdlib>

#include "document/board.h"
#include "program/program.h"

namespace pelkor {

namespace {

// Discrete parts measure the two distances the other way round and read
// their labels a quarter turn further.
enum class Famille { Composant, Discret };

struct Distances {
    int64_t d1 = 0, d2 = 0;  // along and across the label's reading direction
};

// Both distances are absolute values, so the side of the anchor the label sat on is not kept. An
// angle other than 0, 90, 180, 270 or 360 gives zeros, which puts the label on the anchor.
Distances DistancesEtiquette(const BoardText& t, int64_t px, int64_t py, Famille f)
{
    const int64_t dx = std::llabs(int64_t(t.x) - px), dy = std::llabs(int64_t(t.y) - py);
    Distances d;
    switch (t.angle) {
    case 0: case 360: case 180: d = {dx, dy}; break;
    case 90: case 270: d = {dy, dx}; break;
    default: return {};
    }
    if (f == Famille::Discret)
        std::swap(d.d1, d.d2);
    return d;
}

void ReplaceEtiquette(Board& b, Program& p, int32_t px, int32_t py, int16_t lien, Famille f)
{
    if (lien < 1 || lien >= b.NbTextes || size_t(lien) >= b.TabTextes.size())
        return;
    BoardText& t = b.TabTextes[size_t(lien)];
    if (t.deleted)
        return;
    const int16_t orientation = p.edit.OrientationEdit;
    if (orientation < OrientLeft || orientation > OrientDown)
        return;
    const Distances d = DistancesEtiquette(t, px, py, f);
    struct Place {
        int64_t x, y;
        int16_t angle, angleDiscret;
    };
    Place n{};
    // Example: a label at (110, 95) of a part at (100, 100), read at angle 0, has d1 10 and d2 5.
    // Turning to OrientUp puts it at (95, 90) with angle 90, or 0 for a discrete part.
    switch (orientation) {
    case OrientLeft: n = {px - d.d1, py + d.d2, 180, 90}; break;
    case OrientUp: n = {px - d.d2, py - d.d1, 90, 0}; break;
    case OrientRight: n = {px + d.d1, py - d.d2, 0, 270}; break;
    default: n = {px + d.d2, py + d.d1, 270, 180}; break;
    }
    p.tools.AngleTexte = f == Famille::Discret ? n.angleDiscret : n.angle;
    t.x = int32_t(n.x);
    t.y = int32_t(n.y);
    t.angle = p.tools.AngleTexte;
}

// Record IndexEdition of a part table, when it is a live record.
template <class Record>
Record* PieceEditee(std::vector<Record>& table, int32_t nb, const Program& p)
{
    const int32_t i = p.viewLinks.IndexEdition;
    if (i < 1 || i >= nb || size_t(i) >= table.size() || table[size_t(i)].deleted)
        return nullptr;
    return &table[size_t(i)];
}

template <class Record>
void TourneEtiquette(Board& b, Program& p, std::vector<Record>& table, int32_t nb, Famille f)
{
    if (const Record* piece = PieceEditee(table, nb, p))
        ReplaceEtiquette(b, p, piece->x, piece->y, piece->linkedLabel, f);
}

}  // namespace

void TraceDipRotTexte(Board& b, Program& p)
{
    TourneEtiquette(b, p, b.TabDip, b.NbDip, Famille::Composant);
}

void TraceCompRotTexte(Board& b, Program& p)
{
    TourneEtiquette(b, p, b.TabComp, b.NbComp, Famille::Composant);
}

void TraceCompRRotTexte(Board& b, Program& p)
{
    TourneEtiquette(b, p, b.TabCompR, b.NbCompR, Famille::Composant);
}

void TraceTransRotTexte(Board& b, Program& p)
{
    TourneEtiquette(b, p, b.TabTrans, b.NbTrans, Famille::Discret);
}

}  // namespace pelkor
