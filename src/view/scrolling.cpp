/*
 * Scrolls the board by moving every stored coordinate instead of panning the view. The scroll bar
 * handlers round the bar's value to a multiple of 10 and apply only the difference from the last
 * applied value, kept in DernierDefilementX/Y. DeplaceCircuit makes two passes over every table
 * with the same visitor: the first checks that each shifted value still fits its own field type,
 * and the second writes the shift. A move is therefore applied to all coordinates or to none.
 */
#include <cstdint>
#include <limits>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/board_view.h"

namespace pelkor {

namespace {

template <class T>
bool Tient(int64_t v)
{
    // The sum is formed in 64 bits so the test itself cannot overflow.
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

// Applies f(x-field, y-field) to every coordinate pair of every table, in
// table order.
template <class F>
void PourChaqueCoordonnee(Board& b, F&& f)
{
    auto deux = [&](auto& table, int32_t n) {
        // Entry 0 is skipped, and a count past the table's size stops at the table's end.
        for (int32_t i = 1; i < n && size_t(i) < table.size(); ++i) {
            auto& r = table[size_t(i)];
            f(r.x1, r.y1);
            f(r.x2, r.y2);
        }
    };
    auto un = [&](auto& table, int32_t n) {
        for (int32_t i = 1; i < n && size_t(i) < table.size(); ++i)
            f(table[size_t(i)].x, table[size_t(i)].y);
    };
    deux(b.TabPistes, b.NbPistes);
    un(b.TabPastRondes, b.NbPastRondes);
    un(b.TabPastCarrees, b.NbPastCarrees);
    un(b.TabTrans, b.NbTrans);
    un(b.TabDip, b.NbDip);
    un(b.TabSubD, b.NbSubD);
    deux(b.TabSurfRect, b.NbSurfRect);
    deux(b.TabSurfTri, b.NbSurfTri);
    un(b.TabComp, b.NbComp);
    un(b.TabCompR, b.NbCompR);
    deux(b.TabLignes, b.NbLignes);
    deux(b.TabLiaisons, b.NbLiaisons);
    un(b.TabCercles, b.NbCercles);
    deux(b.TabRect, b.NbRect);
    for (int32_t i = 1; i < b.NbPolygones && size_t(i) < b.TabPolygones.size(); ++i) {
        Polygon& poly = b.TabPolygones[size_t(i)];
        // Polygon points also start at 1 and are capped at kPolygonPoints.
        for (int k = 1; k < poly.count && k < kPolygonPoints; ++k)
            f(poly.points[size_t(k)].x, poly.points[size_t(k)].y);
    }
    un(b.TabTextes, b.NbTextes);
    un(b.TabPastMasse, b.NbPastMasse);
}

bool Deplace(Program& p, Board& board, BoardScreen& screen, int value, bool horizontal)
{
    Call(p.hooks.EffaceFantome);
    // Halves go to even: 25 gives 20 and 35 gives 40.
    const int32_t n = int32_t(10 * roundHalfEven(value / 10.0));
    int32_t& dernier = horizontal ? p.view.DernierDefilementX : p.view.DernierDefilementY;
    const int32_t d = n - dernier;
    // A refused move keeps the old value in dernier, so the next call measures its difference from
    // the last move that succeeded.
    const bool ok = d == 0 || DeplaceCircuit(board, horizontal ? d : 0, horizontal ? 0 : d);
    if (ok)
        dernier = n;
    // Redraws whether or not the move succeeded.
    RedessineSelonVue(board, p, screen);
    return ok;
}

}  // namespace

bool DeplaceCircuit(Board& board, int32_t dx, int32_t dy)
{
    bool tient = true;
    PourChaqueCoordonnee(board, [&](auto& x, auto& y) {
        using T = std::remove_reference_t<decltype(x)>;
        // T is each field's own type, so fields of different widths are checked against their own
        // limits. An int16_t field at 32760 moved by 10 fails and nothing is moved.
        tient = tient && Tient<T>(int64_t(x) + dx) && Tient<T>(int64_t(y) + dy);
    });
    if (!tient)
        return false;
    PourChaqueCoordonnee(board, [&](auto& x, auto& y) {
        using T = std::remove_reference_t<decltype(x)>;
        x = T(x + dx);
        y = T(y + dy);
    });
    return true;
}

bool HScroll1_Change(Board& board, Program& p, BoardScreen& screen, int value)
{
    return Deplace(p, board, screen, value, true);
}

bool VScroll1_Change(Board& board, Program& p, BoardScreen& screen, int value)
{
    return Deplace(p, board, screen, value, false);
}

}  // namespace pelkor
