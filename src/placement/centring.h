// The centring tool: the pressed point becomes the board origin.
#pragma once

#include <cstdint>
#include <optional>

namespace pelkor {

struct Board;
struct Program;
class Picture;

// The point the centring snaps a press to: step 10 on the finest grid,
// otherwise the grid step. Nothing when it lies outside the 16-bit range.
struct PointCentrage {
    int32_t x = 0, y = 0;
};
std::optional<PointCentrage> PointDeCentrage(double x, double y, int pasGrille);

// Moves every element by (dx, dy). Records carrying the deleted mark are left
// alone. Returns false, moving nothing, when a connection end would leave
// the 16-bit range.
bool TranslateCircuit(Board& b, int32_t dx, int32_t dy);

// Erases the ghost, moves the board so that the snapped press point becomes
// (0, 0) and redraws it.
void CentrageCircuit(Board& b, Program& p, Picture& image1, double x, double y);

}  // namespace pelkor
