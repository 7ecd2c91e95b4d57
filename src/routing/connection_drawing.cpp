/*
 * Draws rows of the board's connection table onto a drawing surface: one row with its end boxes,
 * every net in its own colour once the nets are numbered, or the rows of one net highlighted.
 * PictureRouterCanvas passes the router's drawing calls straight to the same surface, so a router
 * run draws on the board picture.
 */
#include "routing/connection_drawing.h"

#include "platform/drawing_surface.h"

namespace pelkor::routing {

void TraceLiaison(DrawingSurface& image1, const Board& board, int32_t i)
{
    if (i < 0 || static_cast<size_t>(i) >= board.TabLiaisons.size())
        return;
    const Connection& c = board.TabLiaisons[static_cast<size_t>(i)];
    image1.line(c.x1, c.y1, c.x2, c.y2, kCouleurLiaison);
    image1.filledBox(c.x1 - 1, c.y1 - 1, c.x1 + 1, c.y1 + 1, kCouleurBoutLiaison);
    image1.filledBox(c.x2 - 1, c.y2 - 1, c.x2 + 1, c.y2 + 1, kCouleurBoutLiaison);
}

std::vector<Equipotentielle> CalculEquipotentielles(DrawingSurface& image1, Board& board)
{
    image1.setDrawMode(DrawModes::CopyPen);
    image1.setDrawWidth(3);
    // Numbering also writes each row's net into column 5, which TraceLiaisonsGroupe later
    // compares; the mode and width set above stay in force after the call.
    std::vector<Equipotentielle> nets = NumeroteEquipotentielles(board);
    for (const Equipotentielle& net : nets) {
        const VbColor colour = CouleurEquipotentielle(net.numero);
        for (int32_t row : net.lignes) {
            const Connection& c = board.TabLiaisons[static_cast<size_t>(row)];
            image1.line(c.x1, c.y1, c.x2, c.y2, colour);
        }
    }
    return nets;
}

void TraceLiaisonsGroupe(DrawingSurface& image1, const Board& board, int16_t net)
{
    // Starts at 1 because row 0 of the table holds no connection, as in the numbering.
    for (int32_t i = 1; i < board.NbLiaisons; ++i) {
        const Connection& c = board.TabLiaisons[static_cast<size_t>(i)];
        if (c.net == net)
            image1.line(c.x1, c.y1, c.x2, c.y2, kCouleurGroupe);
    }
}

void PictureRouterCanvas::SetCopyMode()
{
    image1_.setDrawMode(DrawModes::CopyPen);
}

void PictureRouterCanvas::Line(double x1, double y1, double x2, double y2, int32_t colour)
{
    image1_.line(x1, y1, x2, y2, colour);
}

void PictureRouterCanvas::FilledBox(double x1, double y1, double x2, double y2, int32_t colour)
{
    image1_.filledBox(x1, y1, x2, y2, colour);
}

}  // namespace pelkor::routing
