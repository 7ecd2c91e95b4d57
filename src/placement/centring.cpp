/*
 * Moves the whole board so that a snapped press point becomes the origin. PointDeCentrage snaps
 * the press to the grid. TranslateCircuit first checks that every live connection end stays within
 * 16 bits, and only then shifts the live records of each table. CentrageCircuit erases the ghost
 * before the move and asks for a redraw afterwards.
 */
#include "placement/centring.h"

#include "document/board.h"
#include "placement/ghosts.h"
#include "placement/grid_snap.h"
#include "program/program.h"

namespace pelkor {

namespace {

// Indices run from 1 up to the record count or the table size, whichever is smaller, so slot 0 and
// records marked deleted keep their coordinates.
template <class Record>
void TranslatePoints(std::vector<Record>& table, int32_t n, int32_t dx, int32_t dy)
{
    for (int32_t i = 1; i < n && size_t(i) < table.size(); ++i) {
        Record& r = table[size_t(i)];
        if (r.deleted)
            continue;
        r.x += dx;
        r.y += dy;
    }
}

template <class Record>
void TranslateSegments(std::vector<Record>& table, int32_t n, int32_t dx, int32_t dy)
{
    for (int32_t i = 1; i < n && size_t(i) < table.size(); ++i) {
        Record& r = table[size_t(i)];
        if (r.deleted)
            continue;
        r.x1 += dx;
        r.y1 += dy;
        r.x2 += dx;
        r.y2 += dy;
    }
}

bool Tient16Bits(int32_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

// Connections store their ends as int16, so a shift could wrap them. Checking every end before any
// table changes lets a failure leave the whole board unmoved.
bool LiaisonsDeplacables(const Board& b, int32_t dx, int32_t dy)
{
    for (int32_t i = 1; i < b.NbLiaisons && size_t(i) < b.TabLiaisons.size(); ++i) {
        const Connection& c = b.TabLiaisons[size_t(i)];
        if (c.deleted)
            continue;
        if (!Tient16Bits(c.x1 + dx) || !Tient16Bits(c.x2 + dx) || !Tient16Bits(c.y1 + dy)
            || !Tient16Bits(c.y2 + dy))
            return false;
    }
    return true;
}

}  // namespace

std::optional<PointCentrage> PointDeCentrage(double x, double y, int pasGrille)
{
    // PasGrille 1 is the finest grid; the origin is then snapped with step 10 instead.
    const int pas = pasGrille == 1 ? 10 : pasGrille;
    const auto xs = AligneSurGrille(x, pas);
    const auto ys = AligneSurGrille(y, pas);
    // If either coordinate fails to snap, no point is returned and CentrageCircuit moves nothing.
    if (!xs || !ys)
        return std::nullopt;
    return PointCentrage{*xs, *ys};
}

bool TranslateCircuit(Board& b, int32_t dx, int32_t dy)
{
    if (!LiaisonsDeplacables(b, dx, dy))
        return false;
    TranslateSegments(b.TabPistes, b.NbPistes, dx, dy);
    TranslatePoints(b.TabPastRondes, b.NbPastRondes, dx, dy);
    TranslatePoints(b.TabPastCarrees, b.NbPastCarrees, dx, dy);
    TranslatePoints(b.TabTrans, b.NbTrans, dx, dy);
    TranslatePoints(b.TabDip, b.NbDip, dx, dy);
    TranslatePoints(b.TabSubD, b.NbSubD, dx, dy);
    TranslateSegments(b.TabSurfRect, b.NbSurfRect, dx, dy);
    TranslateSegments(b.TabSurfTri, b.NbSurfTri, dx, dy);
    TranslatePoints(b.TabComp, b.NbComp, dx, dy);
    TranslatePoints(b.TabCompR, b.NbCompR, dx, dy);
    TranslateSegments(b.TabLignes, b.NbLignes, dx, dy);
    for (int32_t i = 1; i < b.NbLiaisons && size_t(i) < b.TabLiaisons.size(); ++i) {
        Connection& c = b.TabLiaisons[size_t(i)];
        if (c.deleted)
            continue;
        // LiaisonsDeplacables already checked each of these sums against the int16 range, so the
        // narrowing keeps the exact values.
        c.x1 = int16_t(c.x1 + dx);
        c.y1 = int16_t(c.y1 + dy);
        c.x2 = int16_t(c.x2 + dx);
        c.y2 = int16_t(c.y2 + dy);
    }
    TranslatePoints(b.TabCercles, b.NbCercles, dx, dy);
    TranslateSegments(b.TabRect, b.NbRect, dx, dy);
    TranslatePoints(b.TabTextes, b.NbTextes, dx, dy);
    TranslatePoints(b.TabPastMasse, b.NbPastMasse, dx, dy);
    for (int32_t i = 1; i < b.NbPolygones && size_t(i) < b.TabPolygones.size(); ++i) {
        Polygon& poly = b.TabPolygones[size_t(i)];
        if (poly.deleted)
            continue;
        // Only points 1 up to count - 1 are moved, and never past kPolygonPoints - 1.
        for (int k = 1; k < poly.count && k < kPolygonPoints; ++k) {
            poly.points[size_t(k)].x += dx;
            poly.points[size_t(k)].y += dy;
        }
    }
    return true;
}

void CentrageCircuit(Board& b, Program& p, Picture& image1, double x, double y)
{
    // The ghost sits at screen coordinates of the old layout, so it is erased before the board
    // moves.
    EffaceFantome(p, image1);
    // Example: a press that snaps to (120, -40) shifts every element by (-120, 40). The return
    // value of TranslateCircuit is ignored: if a connection would overflow, the board stays put
    // but is still redrawn.
    if (const auto point = PointDeCentrage(x, y, p.view.PasGrille))
        TranslateCircuit(b, -point->x, -point->y);
    RedessineVue(p.hooks, p.view.Vue3D);
}

}  // namespace pelkor
