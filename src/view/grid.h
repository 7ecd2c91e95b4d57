// The background grid of the board picture.
#pragma once

#include <cstdint>

#include "platform/picture.h"

namespace pelkor {

struct Program;

// Grid step in pixels: Zoom x PasGrille, but at least 5.
int32_t PasGrillePixels(double zoom, int pasGrille);

// Draws the whole grid into the persistent background of Image1 (clear,
// persistent mode on, clear, grid, persistent mode off, solid line style).
// The caller redraws the board right after; its first clear shows the grid.
void TraceGrille(Picture& image1, const Program& p);

// The grid rectangle of TraceGrilleCadre in pixels, aligned to blocks of
// four grid steps around the edit frame.
struct RectanglePixels {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
RectanglePixels RectangleGrilleCadre(const Program& p);

// Draws the grid on the screen layer only, around the edit frame
// CadreEdition (it vanishes at the next clear). Sets OrigineVueX/Y.
void TraceGrilleCadre(Picture& image1, Program& p);

}  // namespace pelkor
