#include "editing/attached/attached_drawing.h"

#include "platform/drawing_surface.h"
#include "program/program.h"
#include "routing/connection_drawing.h"
#include "view/primitives.h"

namespace pelkor {

namespace {

// Half side of the square at the far end of a rubber band, in board points
// whatever the zoom.
constexpr int32_t kBandSquareHalfSide = 5;

}  // namespace

void PictureAttachedDrawing::DrawConnection(const Board& board, int32_t row)
{
    routing::TraceLiaison(image1_, board, row);
}

void PictureAttachedDrawing::DrawTrack(const Board& board, int32_t track)
{
    TracePiste(image1_, board, p_, track);
}

void PictureAttachedDrawing::SetPenWidthOne()
{
    image1_.setDrawWidth(1);
}

void PictureAttachedDrawing::DrawBandLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    image1_.line(x1, y1, x2, y2, p_.colours.CouleurVernis);
}

void PictureAttachedDrawing::DrawBandSquare(int32_t x, int32_t y)
{
    const double h = kBandSquareHalfSide;
    const int fill = image1_.fillStyle();
    image1_.setFillStyle(kFillTransparent);
    image1_.box(x - h, y - h, x + h, y + h, p_.colours.CouleurVernis);
    image1_.setFillStyle(fill);
}

}  // namespace pelkor
