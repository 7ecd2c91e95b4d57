/*
 * Centres and zooms the view on the zone. ZoomSurZone moves the board by the grid-rounded offset
 * that brings the zone's centre to 0. Only when that move succeeds does it derive the zoom from
 * the zone width and the picture width and update the zoom text, scale and font. Either way it
 * consumes the zone and redraws the grid and the board.
 */
#include "zone/zone_zoom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/picture.h"
#include "program/program.h"
#include "view/board_view.h"
#include "view/grid.h"
#include "zone/zone_common.h"

namespace pelkor {

namespace {

constexpr int kZoomMax = 5;

// Moves the board by the zone centre's offset; false when refused.
bool CentreZone(Board& b, const RectangleZone& r, int pasGrille)
{
    // Midpoint computed in 64 bits: xmin 100 and xmax 301 give 100 + 201 / 2 = 200.
    const int64_t cx = r.xmin + (int64_t(r.xmax) - r.xmin) / 2;
    const int64_t cy = r.ymin + (int64_t(r.ymax) - r.ymin) / 2;
    const int64_t dx = DecalageSurGrille(cx, pasGrille);
    const int64_t dy = DecalageSurGrille(cy, pasGrille);
    // Each offset must fit an int32_t before DeplaceCircuit is asked to make the move.
    return TientDans<int32_t>(dx) && TientDans<int32_t>(dy) && DeplaceCircuit(b, int32_t(dx), int32_t(dy));
}

}  // namespace

int ZoomPourLargeur(int pixels, int64_t largeur)
{
    const double w = largeur > 0 ? double(largeur) : 1.0;
    // 800 pixels over a width of 300 gives floor(2.67) = 2; over a width of 50 it gives 16, capped
    // at 5.
    return int(std::clamp(std::floor(pixels / w), 1.0, double(kZoomMax)));
}

int64_t DecalageSurGrille(int64_t centre, int pasGrille)
{
    // A step of 1 counts as 10, and 0 or less as 1. A centre of 237 with step 10 gives -23.7,
    // rounded to -24, so the offset is -240.
    const double pas = pasGrille == 1 ? 10.0 : double(std::max(pasGrille, 1));
    return int64_t(pas * std::nearbyint(double(-centre) / pas));
}

void ZoomSurZone(Board& b, Program& p, Picture& image1)
{
    const RectangleZone& r = p.zone.RectZone;
    if (CentreZone(b, r, p.view.PasGrille)) {
        p.view.Zoom = ZoomPourLargeur(image1.pixelWidth(), int64_t(r.xmax) - r.xmin);
        p.app.Text1 = std::to_string(int(p.view.Zoom));
        SetBoardScale(image1, p.view, true);
        FontSpec font = image1.font();
        // The text size follows the new zoom, so texts keep their size relative to the board.
        font.size = p.view.Zoom * p.tools.TailleTexte;
        image1.setFont(font);
    }
    image1.setDrawStyle(kDrawStyleSolid);
    p.app.ZoneDefinie = static_cast<int16_t>(~p.app.ZoneDefinie);
    TraceGrille(image1, p);
    RedessineVue(p.hooks, p.view.Vue3D);
}

}  // namespace pelkor
