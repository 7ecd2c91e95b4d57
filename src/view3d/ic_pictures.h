// Pieces shared by the IC pictures of the pseudo-3D view and of the printed
// pseudo-3D page: the two draw the same shapes and differ in a few numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "document/board.h"
#include "platform/drawing_surface.h"

namespace pelkor {

struct Program;

// The pin-1 dot: a white disc of radius 1, drawn solid; leaves the fill
// style transparent and the fill colour white.
void PointBlanc(DrawingSurface& image1, double x, double y);

// The PLCC picture of an IC of M pins (44 or more) with its reference point
// at (X, Y): framed grey body, pins on four sides, dot. Nothing for an
// orientation outside 37..40.
void ImagePLCC(DrawingSurface& image1, Program& p, int R, int M, double X, double Y);

// What the DIL pictures of the screen and of paper differ in. The strips of
// a surface-mounted body lie `pasCms` board points apart (one screen pixel,
// or one pen line on paper) and are `epaisseurCms40` thick in orientation
// 40; its dark edge in orientation 38 is `bordSombreCms38` wide. The two
// edge strips of a body come light then dark, or, with
// `bordsDepuisLaPremiereRangee`, the one on the first row's side first.
struct ReglagesCI {
    double pasCms = 1;
    double epaisseurCms40 = 1;
    double bordSombreCms38 = 1;
    bool bordsDepuisLaPremiereRangee = false;
};

// The ICs of function 0, in table order: through-hole ones always,
// surface-mounted ones whose face is Fa; DIL below 44 pins, PLCC from 44.
// Leaves the fill style transparent.
void ImagesCI(DrawingSurface& image1, const Board& board, Program& p, int Fa, const ReglagesCI& reglages);

// The shaded red body of a DIP switch (orientation 37..40) of pitch P: rows
// (37, 39) or columns (38, 40) `pas` board points apart, from the top or
// left edge. Sets PasDegrade to 2, also for another orientation, which
// draws nothing.
void DegradeInter(DrawingSurface& im, Program& p, int R, double X, double Y, double LD, double P,
                  int M, double pas);

// The slot and lever of every switch of a DIP switch (orientation 37..40).
void Leviers(DrawingSurface& im, int R, int M, double X, double Y, double LD, double P);

// The pin pitch of a DIP switch by its SMD flag.
double PasInter(int DC);

// Where the switch numbers and "ON" of a DIP switch go: `texte` receives
// each text, its angle and its anchor in board points. Nothing for an
// orientation outside 37..40.
using PoseTexte = std::function<void(const std::string& text, int16_t angle, double x, double y)>;
void PlaceNumerosInter(int R, int M, double Xn, double Yn, double L, int DC, const PoseTexte& texte);

// The shaded cylinder of a SIL part: one chord sweep over its stadium at
// PasAngle, the shade stepping by PasDegrade.
void BalayageSIL(DrawingSurface& im, const Program& p, const IcPart& d);

}  // namespace pelkor
