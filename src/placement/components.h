// Placing components with one left press at the snapped point XClic, YClic
// in the current Orientation: each draws the footprint and appends the
// part's record (two-lead parts and capacitors also their two pads).
#pragma once

#include <cstdint>

namespace pelkor {

struct Board;
struct Program;
struct PlacementState;
class Picture;

void PlaceCircuitIntegre(Board& b, Program& p, Picture& image1);  // tool 21
void PlaceTrans(Board& b, Program& p, Picture& image1);           // tool 22
void PlaceComp(Board& b, Program& p, Picture& image1);            // tools 23, 30 to 33
void PlaceCompR(Board& b, Program& p, Picture& image1);           // tools 24, 34
void PlaceSubD(Board& b, Program& p, Picture& image1);            // tool 29

// The second pad of a two-lead part or capacitor, d points from the first
// along the orientation.
struct PointPlateau {
    int32_t x = 0, y = 0;
};
PointPlateau SecondePastille(int32_t x, int32_t y, int orientation, int32_t d);

// An IC of more than 43 pins is a PLCC socket, whatever its function, as the
// board redraw shows it.
inline constexpr int kBrochesMaxDIL = 43;
bool EstPLCC(int nbBroches);

// The row spacing, SMD flag and function of the next IC: a PLCC socket's
// side, or what the ticked options of the IC size dialog give.
void LitParametresCircuit(Program& p);

// The row spacing of the next IC as the record and the footprints take it.
int16_t EcartRangeesDIL(const PlacementState& s);

// Row spacing of a PLCC socket of m pins: its side, 10 x (m + 4) / 8.
double CotePLCC(int m);

}  // namespace pelkor
