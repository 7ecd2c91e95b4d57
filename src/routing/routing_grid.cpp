/*
 * Builds and fills the routing grid. Each cell holds one code, and each element kind has a marker
 * that turns its position and size, in 5-point cells, into the cells it blocks. Small pads and
 * tracks write plain obstacles (1). Larger pads, disc pins and wide IC pins write a code that also
 * records their shape (square half side, disc radius or pin orientation), so EcritFormeCode can
 * clear and rewrite that same shape around a connection end. PrepareGrille clears the grid proper,
 * marks its border, then runs the markers table by table in a fixed order; a later mark overwrites
 * an earlier one in a shared cell.
 */
#include "routing/routing_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "footprints/orientation.h"
#include "routing/pin_layout.h"

namespace pelkor::routing {

void GrilleRoutage::Cree(int32_t colMax, int32_t ligneMax)
{
    colMax_ = colMax;
    ligneMax_ = ligneMax;
    // colMax + 1 columns of the grid proper plus one ring column on each side: Cree(200, 120)
    // allocates 203 × 123 cells.
    cells_.assign(static_cast<size_t>(colMax + 3) * static_cast<size_t>(ligneMax + 3), kCelluleLibre);
}

void GrilleRoutage::EffaceGrillePropre()
{
    // Row by row, because each table row also holds two ring cells: Index(0, r) skips column -1,
    // and colMax + 1 cells stop before column colMax + 1.
    for (int32_t r = 0; r <= ligneMax_; ++r)
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, r)), colMax_ + 1, kCelluleLibre);
}

double ArrondiPair(double v)
{
    // nearbyint follows the current rounding mode, by default to nearest with halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

Cellule CelluleProche(double x, double y, int32_t xMin, int32_t yMin)
{
    // An end 12.5 points right of xMin is 2.5 cells and goes to column 2; 17.5 points goes to 4.
    return {static_cast<int32_t>(ArrondiPair((x - xMin) / kTaillePasRoutage)),
            static_cast<int32_t>(ArrondiPair((y - yMin) / kTaillePasRoutage))};
}

Cellule CelluleInferieure(double x, double y, int32_t xMin, int32_t yMin)
{
    // A point 1 point left of xMin gives -0.2, hence column -1 in the outer ring; from 6 points
    // left on it falls outside the table and Marque drops it.
    return {static_cast<int32_t>(std::floor((x - xMin) / kTaillePasRoutage)),
            static_cast<int32_t>(std::floor((y - yMin) / kTaillePasRoutage))};
}

void MarqueCadreGrille(GrilleRoutage& g)
{
    // Only the edge cells of the grid proper are marked; the ring outside it keeps whatever Cree
    // or earlier marks left.
    for (int32_t r = 0; r <= g.LigneMax(); ++r) {
        g.Marque(0, r, kCelluleObstacle);
        g.Marque(g.ColMax(), r, kCelluleObstacle);
    }
    for (int32_t c = 0; c <= g.ColMax(); ++c) {
        g.Marque(c, 0, kCelluleObstacle);
        g.Marque(c, g.LigneMax(), kCelluleObstacle);
    }
}

namespace {

// A step of one cell.
struct Direction {
    int dx = 0;
    int dy = 0;
};

// One cell along the pin line: the footprints' +x of orientation 39 turned
// to the orientation; (0, 0) for a code that is no orientation.
Direction AdvanceVector(int orientation)
{
    if (!IsOrientation(orientation))
        return {};
    const BoardXY u = TurnOffset(QuarterTurns(orientation), 1, 0);
    return {static_cast<int>(u.x), static_cast<int>(u.y)};
}

// Column by column from the centre, at offset v the column spans ±floor(sqrt(r² - v²)) rows.
// Radius 2 gives half heights 2, 1, 0, so 5 + 2×3 + 2×1 = 13 cells, while radius 0 gives the
// centre alone. Column v = 0 is written twice with the same value.
void WriteDisc(GrilleRoutage& g, int32_t col, int32_t row, int32_t radius, int16_t value)
{
    for (int32_t v = 0; v <= radius; ++v) {
        const auto a = static_cast<int32_t>(std::floor(std::sqrt(double(radius) * radius - double(v) * v)));
        for (int32_t r = row - a; r <= row + a; ++r) {
            g.Marque(col + v, r, value);
            g.Marque(col - v, r, value);
        }
    }
}

// (2·half + 1)² cells: half 2 gives 25.
void WriteSquare(GrilleRoutage& g, int32_t col, int32_t row, int32_t half, int16_t value)
{
    for (int32_t i = -half; i <= half; ++i)
        for (int32_t k = -half; k <= half; ++k)
            g.Marque(col + i, row + k, value);
}

// Unit vector across the pin line: (0, 1) for 37 and 39, (1, 0) for 38 and 40.
Direction AcrossVector(int orientation)
{
    const Direction u = AdvanceVector(orientation);
    return {std::abs(u.dy), std::abs(u.dx)};
}

// The cell and its two neighbours across the pin line.
void WriteAcross(GrilleRoutage& g, Cellule p, int orientation, int16_t value)
{
    const Direction z = AcrossVector(orientation);
    g.Marque(p.col, p.row, value);
    g.Marque(p.col - z.dx, p.row - z.dy, value);
    g.Marque(p.col + z.dx, p.row + z.dy, value);
}

// The cell and its two neighbours along the pin line.
void WriteAlong(GrilleRoutage& g, Cellule p, int orientation, int16_t value)
{
    const Direction u = AdvanceVector(orientation);
    g.Marque(p.col, p.row, value);
    g.Marque(p.col - u.dx, p.row - u.dy, value);
    g.Marque(p.col + u.dx, p.row + u.dy, value);
}

// 30000 + orientation keeps which way the pin runs, so EcritFormeCode can rewrite the same three
// cells across it.
int16_t LargePinCode(int orientation)
{
    return static_cast<int16_t>(kCodeBrocheLarge + orientation);
}

// Board points to whole cells, halves to even: 10 gives 2, 12.5 gives 2, 17.5 gives 4.
int32_t CellsOfSize(double size)
{
    return static_cast<int32_t>(ArrondiPair(size / kTaillePasRoutage));
}

}  // namespace

void MarqueDisqueGrille(GrilleRoutage& g, int32_t col, int32_t row, int32_t radius)
{
    // The code 20000 + radius lets EcritFormeCode rebuild this very disc later.
    WriteDisc(g, col, row, radius, static_cast<int16_t>(kCodeDisque + radius));
}

void MarquePiste(GrilleRoutage& g, const Track& t, const MarquageParams& p)
{
    // Both ends round down to cells; a track is one cell wide and writes plain obstacles only.
    const Cellule a = CelluleInferieure(t.x1, t.y1, p.XMin, p.YMin);
    const Cellule b = CelluleInferieure(t.x2, t.y2, p.XMin, p.YMin);
    const int32_t dx = std::abs(b.col - a.col);
    const int32_t dy = std::abs(b.row - a.row);
    if (dx == 0 && dy == 0) {  // both ends in one cell
        g.Marque(b.col, b.row, kCelluleObstacle);
        return;
    }
    // Walk from the second end to the first.
    if (dx >= dy) {
        const double m = double(dy) / dx;
        for (int32_t w = 0; w <= dx; ++w) {
            const int32_t col = b.col > a.col ? b.col - w : b.col + w;
            double row;
            // When b is right of a only the offset m·w is rounded, and otherwise the whole b.row ±
            // m·w; at a half the results can differ, because the even neighbour depends on b.row.
            if (b.col > a.col)
                row = b.row > a.row ? b.row - ArrondiPair(m * w) : b.row + ArrondiPair(m * w);
            else
                row = ArrondiPair(b.row > a.row ? b.row - m * w : b.row + m * w);
            g.Marque(col, static_cast<int32_t>(row), kCelluleObstacle);
        }
    } else {
        // Same walk with the axes swapped: one cell per row.
        const double m = double(dx) / dy;
        for (int32_t w = 0; w <= dy; ++w) {
            const int32_t row = b.row > a.row ? b.row - w : b.row + w;
            const double col = ArrondiPair(b.col > a.col ? b.col - m * w : b.col + m * w);
            g.Marque(static_cast<int32_t>(col), row, kCelluleObstacle);
        }
    }
}

void MarquePastCarree(GrilleRoutage& g, const SquarePad& pad, const MarquageParams& p)
{
    const Cellule c = CelluleProche(pad.x, pad.y, p.XMin, p.YMin);
    // A half side of 3 points or less, under a cell, makes one plain obstacle. Otherwise halfSide
    // 10 gives half 2, a 5 × 5 square coded 10002, and halfSide 4 gives a 3 × 3 square coded
    // 10001.
    if (pad.halfSide <= 3) {
        g.Marque(c.col, c.row, kCelluleObstacle);
        return;
    }
    const int32_t half = CellsOfSize(pad.halfSide);
    WriteSquare(g, c.col, c.row, half, static_cast<int16_t>(kCodeCarre + half));
}

void MarquePastRonde(GrilleRoutage& g, const RoundPad& pad, const MarquageParams& p)
{
    const Cellule c = CelluleProche(pad.x, pad.y, p.XMin, p.YMin);
    // Radius 12 gives 2 cells, a 13-cell disc coded 20002; radius 4 gives a 5-cell disc coded
    // 20001.
    if (pad.radius <= 3) {
        g.Marque(c.col, c.row, kCelluleObstacle);
        return;
    }
    MarqueDisqueGrille(g, c.col, c.row, CellsOfSize(pad.radius));
}

namespace {

// Grid pins of a discrete part, in cells: a (main pins across), b (third pin
// along), disc radius R, which pins exist.
struct TransCells {
    int a = 0;
    int b = 0;
    int radius = 0;
    bool third = false;
    bool extra = false;       // kind 11: three pins behind the part
    bool turned = false;      // kind 21: orientation one step further
    bool fourCorners = false; // push buttons
};

// Kinds 16 to 19, 24, and anything below 1 or above 30 return false, and MarqueTrans then marks
// nothing.
bool TransCellTable(int kind, TransCells& t)
{
    switch (kind) {
    case 1: case 2: case 12: case 14: case 23: t = {1, 1, 0, true}; return true;
    case 13: t = {1, 0, 0, false}; return true;
    case 3: case 20: t = {2, 2, 1, true}; return true;
    case 4: case 6: t = {2, 0, 1, true}; return true;
    case 5: t = {4, 10, 2, true}; return true;
    case 7: case 8: case 9: case 10: t = {1, 0, 1, false}; return true;
    case 11: t = {1, 3, 1, false, true}; return true;
    case 15: t = {2, 0, 0, true}; return true;
    case 21: t = {2, 0, 1, true, false, true}; return true;
    case 22: t = {2, 8, 1, true}; return true;
    default:
        if (kind >= 25 && kind <= 30) {
            t = {0, 0, 1, false, false, false, true};
            return true;
        }
        return false;
    }
}

}  // namespace

void MarqueTrans(GrilleRoutage& g, const DiscretePart& part, const MarquageParams& p)
{
    TransCells t;
    if (!TransCellTable(part.kind, t))
        return;
    const Cellule c = CelluleProche(part.x, part.y, p.XMin, p.YMin);
    // The four corner discs sit 2 cells off the centre on both axes and are marked before the
    // orientation check, so these kinds are marked whatever their orientation.
    if (t.fourCorners) {
        MarqueDisqueGrille(g, c.col - 2, c.row - 2, t.radius);
        MarqueDisqueGrille(g, c.col - 2, c.row + 2, t.radius);
        MarqueDisqueGrille(g, c.col + 2, c.row - 2, t.radius);
        MarqueDisqueGrille(g, c.col + 2, c.row + 2, t.radius);
        return;
    }
    if (!IsOrientation(part.orientation))
        return;
    // Kind 3 (a 2, b 2, radius 1) gives radius-1 discs 2 cells either side across the pin line and
    // one 2 cells ahead along it. Kind 13 (a 1, radius 0) gives just the two cells either side,
    // each coded 20000.
    const int o = t.turned ? NextOrientationClockwise(part.orientation) : part.orientation;
    const Direction u = AdvanceVector(o);
    const Direction z = AcrossVector(o);
    auto disc = [&](int32_t col, int32_t row) { MarqueDisqueGrille(g, col, row, t.radius); };
    if (t.third)
        disc(c.col + t.b * u.dx, c.row + t.b * u.dy);
    // Kind 11: three discs b = 3 cells behind the centre, 2 cells apart across the pin line; its
    // third is false, so nothing is marked ahead.
    if (t.extra) {
        const int32_t bc = c.col - t.b * u.dx;
        const int32_t br = c.row - t.b * u.dy;
        disc(bc, br);
        disc(bc - 2 * z.dx, br - 2 * z.dy);
        disc(bc + 2 * z.dx, br + 2 * z.dy);
    }
    disc(c.col + t.a * z.dx, c.row + t.a * z.dy);
    disc(c.col - t.a * z.dx, c.row - t.a * z.dy);
}

namespace {

// n = (pins + 4) / 8 and side = round(2n): 44 pins give n = 6, side 12, j = 0..5. For h = 0 and 1,
// cells 2 apart run along -q at offset side·h along u, each with a twin 2 back along u. Cells 2
// apart also run along u at offset -side·h along q, each with a twin 2 ahead along q. All are
// plain obstacles, and the face and pad options are not read.
void MarquePLCC(GrilleRoutage& g, const IcPart& ic, Cellule c)
{
    const Direction u = AdvanceVector(ic.orientation);
    const Direction q{u.dy, -u.dx};  // direction of the second row
    const double n = (ic.pins + 4) / 8.0;
    const auto side = static_cast<int32_t>(ArrondiPair(2 * n));
    for (int32_t h = 0; h <= 1; ++h) {
        for (int32_t j = 0; j <= n - 1; ++j) {
            const Cellule a{c.col + side * h * u.dx - 2 * j * q.dx, c.row + side * h * u.dy - 2 * j * q.dy};
            g.Marque(a.col, a.row, kCelluleObstacle);
            g.Marque(a.col - 2 * u.dx, a.row - 2 * u.dy, kCelluleObstacle);
            const Cellule b{c.col + 2 * j * u.dx - side * h * q.dx, c.row + 2 * j * u.dy - side * h * q.dy};
            g.Marque(b.col, b.row, kCelluleObstacle);
            g.Marque(b.col + 2 * q.dx, b.row + 2 * q.dy, kCelluleObstacle);
        }
    }
}

}  // namespace

void MarqueDIL(GrilleRoutage& g, const IcPart& ic, const MarquageParams& p, FaceMarquee face)
{
    if (!IsOrientation(ic.orientation))
        return;
    const Cellule c = CelluleProche(ic.x, ic.y, p.XMin, p.YMin);
    if (IsPlcc(ic)) {
        MarquePLCC(g, ic, c);
        return;
    }
    const int o = ic.orientation;
    const Direction u = AdvanceVector(o);
    // Row spacing in cells: 20 points give 4, 30 give 6.
    const double s = ic.rowSpacing / double(kTaillePasRoutage);
    const bool smd = ic.smd == -1;
    // On the copper side pins are large only with YPastDIL 4 and either s over 4 or smd 0. On the
    // component side every smd 0 IC is large, plus wide ones when YPastDIL is 4.
    const bool large = face == FaceMarquee::Cuivre ? (p.YPastDIL == 4 && (s > 4 || ic.smd == 0))
                                                   : (ic.smd == 0 || (p.YPastDIL == 4 && s > 4));
    // Large pins sit 2 cells apart; otherwise 1 cell when s is exactly 4 or the IC has smd -1,
    // else 2.
    const int32_t pitch = large ? 2 : ((s == 4 || smd) ? 1 : 2);
    const int16_t largeCode = LargePinCode(o);
    for (int32_t t = 0; t <= 1; ++t) {
        // Second row offset (0, s), (-s, 0), (0, -s), (s, 0) by orientation.
        const auto vc = static_cast<int32_t>(ArrondiPair(t * u.dy * s));
        const auto vr = static_cast<int32_t>(ArrondiPair(-t * u.dx * s));
        for (int32_t j = 0; j < ic.pins / 2; ++j) {
            const Cellule pin{c.col + pitch * j * u.dx + vc, c.row + pitch * j * u.dy + vr};
            if (large)
                WriteAcross(g, pin, o, largeCode);
            else
                g.Marque(pin.col, pin.row, kCelluleObstacle);
            // With XPastDIL 4 each position also gets three cells along the pin line, placed 2·j
            // cells out whatever the pitch.
            if (p.XPastDIL == 4)
                WriteAlong(g, {c.col + 2 * j * u.dx + vc, c.row + 2 * j * u.dy + vr}, o, largeCode);
        }
    }
}

void MarqueSIL(GrilleRoutage& g, const IcPart& ic, const MarquageParams& p)
{
    if (!IsOrientation(ic.orientation))
        return;
    const Cellule c = CelluleProche(ic.x, ic.y, p.XMin, p.YMin);
    const int o = ic.orientation;
    const Direction u = AdvanceVector(o);
    const int16_t largeCode = LargePinCode(o);
    // Pins every 2 cells in one row; with both options at 4, each pin becomes a five-cell plus
    // coded 30000 + orientation.
    for (int32_t j = 0; j < ic.pins; ++j) {
        const Cellule pin{c.col + 2 * j * u.dx, c.row + 2 * j * u.dy};
        if (p.YPastDIL == 4)
            WriteAcross(g, pin, o, largeCode);
        else
            g.Marque(pin.col, pin.row, kCelluleObstacle);
        if (p.XPastDIL == 4)
            WriteAlong(g, pin, o, largeCode);
    }
}

void MarqueSubD(GrilleRoutage& g, const SubDConnector& subd, const MarquageParams& p)
{
    if (!IsOrientation(subd.orientation))
        return;
    const Cellule c = CelluleProche(subd.x, subd.y, p.XMin, p.YMin);
    const Direction u = AdvanceVector(subd.orientation);
    // Not discs: a block of n + 1 cells along u by 4 along d, every cell coded 20000 + radius.
    // With n = floor(1.1·pins), 9 pins give a 10 × 4 block. Freeing a connection end inside it
    // clears a whole disc of that radius around the end.
    const Direction d{-u.dy, u.dx};
    const int32_t radius = CellsOfSize(subd.padRadius);
    const auto n = static_cast<int32_t>(std::floor(1.1 * subd.pins));
    const auto code = static_cast<int16_t>(kCodeDisque + radius);
    for (int32_t j = 0; j <= n; ++j)
        for (int32_t k = 0; k <= 3; ++k)
            g.Marque(c.col + j * u.dx + k * d.dx, c.row + j * u.dy + k * d.dy, code);
}

void MarqueSurfRect(GrilleRoutage& g, const CopperRect& rect, const MarquageParams& p)
{
    // Only the outline blocks and the inside stays free; min and max make the order of the corners
    // irrelevant.
    const Cellule a = CelluleInferieure(std::min(rect.x1, rect.x2), std::min(rect.y1, rect.y2), p.XMin, p.YMin);
    const Cellule b = CelluleInferieure(std::max(rect.x1, rect.x2), std::max(rect.y1, rect.y2), p.XMin, p.YMin);
    for (int32_t col = a.col; col <= b.col; ++col) {
        g.Marque(col, a.row, kCelluleObstacle);
        g.Marque(col, b.row, kCelluleObstacle);
    }
    for (int32_t row = a.row; row <= b.row; ++row) {
        g.Marque(a.col, row, kCelluleObstacle);
        g.Marque(b.col, row, kCelluleObstacle);
    }
}

void MarqueSurfTri(GrilleRoutage& g, const CopperTriangle& tri, const MarquageParams& p)
{
    const Cellule a = CelluleInferieure(tri.x1, tri.y1, p.XMin, p.YMin);
    const Cellule b = CelluleInferieure(tri.x2, tri.y2, p.XMin, p.YMin);
    const int32_t dx = std::abs(b.col - a.col);
    const int32_t dy = std::abs(b.row - a.row);
    // Column by column from b toward a, rows run from b.row toward a.row over a height e =
    // round(m·w), filling a right triangle with corners b, a and (a.col, b.row). From a = (0, 0)
    // to b = (4, 2), columns 4..0 get rows 2, 2, 1..2, 0..2, 0..2.
    auto fill = [&](int32_t col, int32_t e) {
        const int32_t from = b.row > a.row ? b.row - e : b.row;
        const int32_t to = b.row > a.row ? b.row : b.row + e;
        for (int32_t row = from; row <= to; ++row)
            g.Marque(col, row, kCelluleObstacle);
    };
    if (dx == 0) {  // both corners in one column: the whole column side
        fill(b.col, dy);
        return;
    }
    const double m = double(dy) / dx;
    for (int32_t w = 0; w <= dx; ++w)
        fill(b.col > a.col ? b.col - w : b.col + w, static_cast<int32_t>(ArrondiPair(m * w)));
}

void PrepareGrille(GrilleRoutage& g, const Board& board, const MarquageParams& p, FaceMarquee face)
{
    const bool copper = face == FaceMarquee::Cuivre;
    const int16_t routedFace = copper ? FaceCopper : FaceComponent;
    g.EffaceGrillePropre();
    MarqueCadreGrille(g);
    // Visits rows 1 to count - 1 that exist in the table and are not deleted; row 0 is never read.
    auto forEach = [](const auto& table, int32_t count, auto&& f) {
        for (int32_t i = 1; i < count && static_cast<size_t>(i) < table.size(); ++i)
            if (!table[static_cast<size_t>(i)].deleted)
                f(table[static_cast<size_t>(i)]);
    };
    if (p.marquePistes)
        forEach(board.TabPistes, board.NbPistes, [&](const Track& t) {
            if (t.face == routedFace)
                MarquePiste(g, t, p);
        });
    // Pads get no face test and block on both faces.
    forEach(board.TabPastCarrees, board.NbPastCarrees, [&](const SquarePad& s) { MarquePastCarree(g, s, p); });
    forEach(board.TabPastRondes, board.NbPastRondes, [&](const RoundPad& r) { MarquePastRonde(g, r, p); });
    forEach(board.TabTrans, board.NbTrans, [&](const DiscretePart& t) {
        // A surface-mounted part only blocks its own face; the copper side
        // keeps the marking of every part.
        if (copper || !IsSmdDiscreteKind(t.kind) || t.face == FaceComponent)
            MarqueTrans(g, t, p);
    });
    auto dil = [&](const IcPart& ic) {
        if (ic.function != FunctionIc && ic.function != FunctionDipSwitch)
            return;
        // On the component side only ICs with smd -1 on that face, or with a row spacing over 20
        // points (over 4 cells), are marked.
        if (copper || (ic.smd == -1 && ic.face == FaceComponent) || ic.rowSpacing > 20)
            MarqueDIL(g, ic, p, face);
    };
    auto sil = [&](const IcPart& ic) {
        if (ic.function == FunctionSil)
            MarqueSIL(g, ic, p);
    };
    auto subd = [&](const SubDConnector& s) { MarqueSubD(g, s, p); };
    forEach(board.TabDip, board.NbDip, dil);
    // SIL and SubD markers run in opposite orders on the two faces, and where their cells meet the
    // later one's code stays.
    if (copper) {
        forEach(board.TabDip, board.NbDip, sil);
        forEach(board.TabSubD, board.NbSubD, subd);
    } else {
        forEach(board.TabSubD, board.NbSubD, subd);
        forEach(board.TabDip, board.NbDip, sil);
    }
    forEach(board.TabSurfRect, board.NbSurfRect, [&](const CopperRect& r) {
        if (r.face == routedFace)
            MarqueSurfRect(g, r, p);
    });
    forEach(board.TabSurfTri, board.NbSurfTri, [&](const CopperTriangle& t) {
        if (t.face == routedFace)
            MarqueSurfTri(g, t, p);
    });
}

bool EstCodePastille(int16_t code)
{
    // Obstacle 1 and every code from 10000 up except exactly 30000; free (0) and path (4) cells
    // never count as pads.
    return code == kCelluleObstacle || (code >= kCodeCarre && code != kCodeBrocheLarge);
}

void EcritFormeCode(GrilleRoutage& g, Cellule cell, int16_t code, int16_t value)
{
    // The code alone picks the shape and its size: 10002 rewrites a 5 × 5 square, 20001 a radius-1
    // disc, 30000 + orientation three cells across the pin. Other codes below 10000, and 30000
    // itself, write nothing. RouteOne passes 0 to free a pad and the code itself to restore it.
    if (code == kCelluleObstacle) {
        g.Marque(cell.col, cell.row, value);
    } else if (code >= kCodeCarre && code < kCodeDisque) {
        WriteSquare(g, cell.col, cell.row, code - kCodeCarre, value);
    } else if (code >= kCodeDisque && code < kCodeBrocheLarge) {
        WriteDisc(g, cell.col, cell.row, code - kCodeDisque, value);
    } else if (code > kCodeBrocheLarge) {
        const int orientation = code - kCodeBrocheLarge;
        // A code whose excess over 30000 is no orientation falls back to the single cell.
        if (IsOrientation(orientation))
            WriteAcross(g, cell, orientation, value);
        else
            g.Marque(cell.col, cell.row, value);
    }
}

}  // namespace pelkor::routing
