// Six small routines that draw recurring things on the board picture in
// board points: a track, a round pad, a square pad, the board edges, the
// round pads inside a rectangle and the pin numbers of a connector outline.
// Only TracePastRonde and TracePastCarree set the draw mode; the others draw
// in the mode the caller chose.
#pragma once

#include <cstdint>
#include <utility>

#include "document/board.h"
#include "platform/drawing_surface.h"

namespace pelkor {

struct Program;

// Colour of a copper element on screen: CouleurCuivre for face 0,
// CouleurComposants for any other face.
VbColor CouleurFace(const Program& p, int16_t face);

// Draw width of a track: Zoom x width rounded (halves to even), at least 1.
int LargeurTrait(double zoom, double width);

// Track i of TabPistes in its face colour (CouleurCourante := that colour);
// the draw width goes back to 1 at the end. An index outside 1..NbPistes-1
// draws nothing.
void TracePiste(DrawingSurface& image1, const Board& board, Program& p, int32_t i);

// A round pad: a disc of radius r in C with a white drill hole of radius 1.
// Leaves draw mode 13, width 1, fill colour white, fill style transparent.
void TracePastRonde(DrawingSurface& image1, double x, double y, double r, VbColor C);

// A square pad of half side R filled with C, no hole. Leaves draw mode 13,
// width 1, fill colour C, fill style transparent.
void TracePastCarree(DrawingSurface& image1, double Xn, double Yn, double R, VbColor C);

// Every board edge (rectangles and circles of kind 2, polygons), filled
// with fillColour when fill is 1, outlined in lineColour; the extents box
// when the board has no edge. Recomputes the board extents first.
void TraceContour(DrawingSurface& image1, const Board& board, Program& p, int fill,
                  VbColor fillColour, VbColor lineColour);

// The round pads strictly inside (x1, y1)-(x2, y2) as the corners are given
// (a rectangle given backwards finds none), radius 6 when PasConnecteur is
// 20 or more, else 3, each with a white hole.
void TracePastRondesZone(DrawingSurface& image1, const Board& board, const Program& p, int32_t x1,
                         int32_t y1, int32_t x2, int32_t y2, VbColor C);

// The pin numbers of a connector outline at the pitch PasConnecteur, for
// the orientation R (37 to 40; any other draws nothing). A pitch of 0 or
// less draws nothing.
void TraceNumerosConnecteur(DrawingSurface& image1, const Program& p, int32_t x1, int32_t y1,
                            int32_t x2, int32_t y2, int16_t R);

// One connector number: its value N and the board point its text starts at.
struct NumeroConnecteur {
    int64_t N;
    int64_t X, Y;
};

// Calls f(NumeroConnecteur) for each number TraceNumerosConnecteur writes,
// in drawing order: rows A and columns B (A the smaller count) of the pads
// strictly inside the rectangle at the given pitch.
template <class F>
void PourChaqueNumeroConnecteur(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t R,
                                int32_t pitch, F&& f)
{
    if (pitch <= 0 || R < OrientLeft || R > OrientDown)
        return;
    const int64_t p = pitch;
    int64_t A = (y2 >= y1 ? int64_t(y2) - y1 : int64_t(y1) - y2) / p - 1;
    int64_t B = (x2 >= x1 ? int64_t(x2) - x1 : int64_t(x1) - x2) / p - 1;
    if (A > B)
        std::swap(A, B);
    for (int64_t i = 1; i <= A; ++i)
        for (int64_t j = 1; j <= B; ++j) {
            switch (R) {
            case OrientRight: f(NumeroConnecteur{(i - 1) * B + j, x1 + j * p - 2, y1 + i * p + 2}); break;
            case OrientLeft: f(NumeroConnecteur{i * B - j + 1, x1 + j * p - 2, y2 - i * p + 2}); break;
            case OrientUp: f(NumeroConnecteur{i * B - j + 1, x2 - i * p - 2, y1 + j * p + 2}); break;
            default: f(NumeroConnecteur{(A - i) * B + j, x1 + i * p - 2, y1 + j * p + 2}); break;
            }
        }
}

}  // namespace pelkor
