// Zooming on the zone: the board moves so that the zone's centre lies at
// the view's centre, and the zoom makes the zone fill the view's width.
#pragma once

#include <cstdint>

namespace pelkor {

struct Board;
struct Program;
class Picture;

// The whole zoom, 1 to 5, at which a zone `largeur` points wide fills a
// picture `pixels` wide (a zone of no width counts 1 point).
int ZoomPourLargeur(int pixels, int64_t largeur);

// The offset that brings `centre` to 0, on the grid: whole steps of
// `pasGrille`, or of 10 points on the 1-point grid (halves to even).
int64_t DecalageSurGrille(int64_t centre, int pasGrille);

// Moves every element of the board by the offset of the zone's centre,
// sets Zoom, Text1, Image1's scale and font size for it, consumes the
// zone, and redraws the grid and the board. A move that would carry a
// value out of its field's range (16 bits for connections) is refused:
// then the board, the zoom and the scale stay as they are.
void ZoomSurZone(Board& b, Program& p, Picture& image1);

}  // namespace pelkor
