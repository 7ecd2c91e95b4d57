// The routing grid: square cells of 5 board points laid over the board
// extents, one code per cell (free, obstacle, routed path, or a pad code that
// remembers the pad's shape), and the marking of every element kind.
#pragma once

#include <cstdint>
#include <vector>

#include "document/board.h"

namespace pelkor::routing {

inline constexpr int kTaillePasRoutage = 5;  // cell size in board points

// CodeCelluleRoutage
inline constexpr int16_t kCelluleLibre = 0;
inline constexpr int16_t kCelluleObstacle = 1;
inline constexpr int16_t kCelluleChemin = 4;
inline constexpr int16_t kCodeCarre = 10000;   // + half side in cells
inline constexpr int16_t kCodeDisque = 20000;  // + radius in cells
inline constexpr int16_t kCodeBrocheLarge = 30000;  // + orientation code

struct Cellule {
    int32_t col = 0;
    int32_t row = 0;
    bool operator==(const Cellule&) const = default;
};

// GrilleRoutage: columns and rows -1 .. max + 1; the grid proper is 0 .. max,
// the outer ring is a margin that keeps whatever falls there out of harm.
class GrilleRoutage {
public:
    // Makes the table anew, every cell 0.
    void Cree(int32_t colMax, int32_t ligneMax);

    int32_t ColMax() const { return colMax_; }
    int32_t LigneMax() const { return ligneMax_; }
    int32_t Stride() const { return colMax_ + 3; }
    size_t CellCount() const { return cells_.size(); }

    bool InTable(int32_t c, int32_t r) const { return c >= -1 && c <= colMax_ + 1 && r >= -1 && r <= ligneMax_ + 1; }
    bool InGrid(int32_t c, int32_t r) const { return c >= 0 && c <= colMax_ && r >= 0 && r <= ligneMax_; }

    // Flat index of a cell of the table.
    size_t Index(int32_t c, int32_t r) const
    {
        return static_cast<size_t>(c + 1) + static_cast<size_t>(r + 1) * static_cast<size_t>(Stride());
    }
    // Code of a cell; 0 for a cell outside the table.
    int16_t Code(int32_t c, int32_t r) const { return InTable(c, r) ? cells_[Index(c, r)] : kCelluleLibre; }
    int16_t Code(Cellule cell) const { return Code(cell.col, cell.row); }
    // Writes a code; cells outside the table are clipped.
    void Marque(int32_t c, int32_t r, int16_t code)
    {
        if (InTable(c, r))
            cells_[Index(c, r)] = code;
    }
    int16_t CodeAt(size_t index) const { return cells_[index]; }
    void MarqueAt(size_t index, int16_t code) { cells_[index] = code; }

    // Every cell of the grid proper to 0 (the outer ring is left as it is).
    void EffaceGrillePropre();

private:
    int32_t colMax_ = -1;
    int32_t ligneMax_ = -1;
    std::vector<int16_t> cells_;
};

// Board point to cell: pads, parts and connection ends round to nearest
// (halves to even); tracks and copper areas round down.
Cellule CelluleProche(double x, double y, int32_t xMin, int32_t yMin);
Cellule CelluleInferieure(double x, double y, int32_t xMin, int32_t yMin);

// Nearest integer, halves to the even neighbour.
double ArrondiPair(double v);

// The border of the grid proper receives 1.
void MarqueCadreGrille(GrilleRoutage& g);
// A disc of radius r cells centred on (c, r) receives 20000 + radius.
void MarqueDisqueGrille(GrilleRoutage& g, int32_t col, int32_t row, int32_t radius);

// What the marking reads besides the board.
struct MarquageParams {
    int32_t XMin = 0;
    int32_t YMin = 0;
    int16_t XPastDIL = 3;
    int16_t YPastDIL = 3;
    bool marquePistes = false;  // tracks block (the erase-tracks box is clear)
};

// The face whose obstacles are marked.
enum class FaceMarquee { Cuivre, Composants };

// Clears the grid proper, marks the border and the obstacles of the face in
// their fixed order.
void PrepareGrille(GrilleRoutage& g, const Board& board, const MarquageParams& p, FaceMarquee face);

// Element markers, exposed for the tests.
void MarquePiste(GrilleRoutage& g, const Track& t, const MarquageParams& p);
void MarquePastCarree(GrilleRoutage& g, const SquarePad& pad, const MarquageParams& p);
void MarquePastRonde(GrilleRoutage& g, const RoundPad& pad, const MarquageParams& p);
void MarqueTrans(GrilleRoutage& g, const DiscretePart& part, const MarquageParams& p);
void MarqueDIL(GrilleRoutage& g, const IcPart& ic, const MarquageParams& p, FaceMarquee face);
void MarqueSIL(GrilleRoutage& g, const IcPart& ic, const MarquageParams& p);
void MarqueSubD(GrilleRoutage& g, const SubDConnector& subd, const MarquageParams& p);
void MarqueSurfRect(GrilleRoutage& g, const CopperRect& rect, const MarquageParams& p);
void MarqueSurfTri(GrilleRoutage& g, const CopperTriangle& tri, const MarquageParams& p);

// The pad codes that can be cleared around a connection end and marked again.
bool EstCodePastille(int16_t code);
// Writes `value` into every cell of the shape of `code` centred on the cell
// (cells outside the table are clipped).
void EcritFormeCode(GrilleRoutage& g, Cellule cell, int16_t code, int16_t value);

}  // namespace pelkor::routing
