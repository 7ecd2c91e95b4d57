// The board picture and its screen mapping.
//
// The main window owns the two pictures of the board view and hands them to
// the view routines in a BoardScreen:
//   Image1  the board picture (white background; its persistent background
//           holds the grid only, everything else is drawn on the screen layer),
//   Image3  the hidden picture texts are rendered into (black background,
//           white fore colour, persistent mode on) before they are copied
//           onto Image1 with an XOR block transfer.
//
// The view never pans: the board origin sits near the middle of Image1 on a
// multiple of 10 board points, and scrolling moves the board data instead.
// A board point (x, y) lies at the device pixel
//   px = Zoom * (OrigineVueX + x),  py = Zoom * (OrigineVueY + y),
// rounded half to even where a whole pixel is needed.
#pragma once

#include <cstdint>

#include "platform/picture.h"
#include "program/view_state.h"

namespace pelkor {

struct BoardScreen {
    Picture& Image1;
    Picture& Image3;
};

// Sets Image3 up as the form designs it: black background, white fore
// colour, solid fill in light grey, persistent mode on.
void PrepareImage3(Picture& image3);

// Resize of Image1. Does nothing unless the main window is wider than 8000
// and higher than 4000 twips; otherwise sets the user scale from Zoom and
// the picture's size (origin near the middle, on a multiple of 10 points)
// and OrigineVueX/Y.
void Image1_Resize(Picture& image1, ViewState& view, double formWidthTwips, double formHeightTwips);

// Steps 2 to 4 of the resize: the user scale from Zoom. The zoom commands
// call it with wholePoints set, which rounds the scale's width and height
// to whole board points. A zoom of 0 or less, or a picture so large that
// the origin does not fit 16 bits, leaves the scale as it is.
void SetBoardScale(Picture& image1, ViewState& view, bool wholePoints = false);

// Paint of Image1: the system repainted the picture, which shows its
// persistent background (the grid) alone until the next full redraw.
// Call it when the window system lost the picture's content (uncovered),
// not for repaints the picture itself asked for.
void Image1_Paint(Picture& image1, ViewState& view);

// OrigineVueX/Y := -ScaleLeft/-ScaleTop of the picture's current scale.
void OrigineDepuisEchelle(const DrawingSurface& image1, ViewState& view);

// The pixel mapping, rounded half to even. Values far outside any picture
// are clamped (to +-2^30) instead of overflowing.
int32_t PixelX(const ViewState& view, double x);
int32_t PixelY(const ViewState& view, double y);
// A size in board points as pixels, by the same rule.
int32_t TaillePixels(double zoom, double size);
// Nearest integer, halves to even, clamped to +-2^30.
int32_t ArrondiPixel(double v);

// Twips per device pixel of a surface (15 on a 96-dpi screen).
double TwipsParPixel(const DrawingSurface& surface);

}  // namespace pelkor
