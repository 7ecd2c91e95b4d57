// Drawing of the connection table on the board picture: one connection,
// the nets in their colours, the highlight of one net, and the drawing a
// router run does while it works.
#pragma once

#include <cstdint>
#include <vector>

#include "document/board.h"
#include "routing/connections.h"
#include "routing/router_canvas.h"

namespace pelkor {

class DrawingSurface;

namespace routing {

inline constexpr int32_t kCouleurLiaison = 0x800080;     // purple line
inline constexpr int32_t kCouleurBoutLiaison = 0xFFFF;   // yellow end boxes
inline constexpr int32_t kCouleurGroupe = 0x8080FF;      // highlighted net

// Draws row i in the picture's current mode and width: the line and a
// filled box of 3 x 3 points at each end. A row outside the table draws nothing.
void TraceLiaison(DrawingSurface& image1, const Board& board, int32_t i);

// Numbers the nets (column 5 of every row), sets copy mode and a 3-pixel
// pen, and draws every connection in the colour of its net. Returns the nets.
std::vector<Equipotentielle> CalculEquipotentielles(DrawingSurface& image1, Board& board);

// Draws the rows of net number `net` in the highlight colour, in the
// picture's current mode and width, without end boxes.
void TraceLiaisonsGroupe(DrawingSurface& image1, const Board& board, int16_t net);

// The router's drawing on a picture.
class PictureRouterCanvas : public RouterCanvas {
public:
    explicit PictureRouterCanvas(DrawingSurface& image1) : image1_(image1) {}
    void SetCopyMode() override;
    void Line(double x1, double y1, double x2, double y2, int32_t colour) override;
    void FilledBox(double x1, double y1, double x2, double y2, int32_t colour) override;

private:
    DrawingSurface& image1_;
};

}  // namespace routing
}  // namespace pelkor
