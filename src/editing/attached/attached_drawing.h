// What the followers of attached ends draw, as a small interface: each
// moved track or connection is drawn once where it was (in the not-XOR pen
// that takes it off) and once where it goes. The board picture draws
// through PictureAttachedDrawing; tests record the calls instead.
#pragma once

#include <cstdint>

#include "document/board.h"

namespace pelkor {

class DrawingSurface;
struct Program;

class AttachedDrawing {
public:
    virtual ~AttachedDrawing() = default;
    // Connection row `row` as it now stands in the table (TraceLiaison).
    virtual void DrawConnection(const Board& board, int32_t row) = 0;
    // Track `track`'s line in its face colour with a pen of Zoom x its width;
    // the pen width is 1 again afterwards.
    virtual void DrawTrack(const Board& board, int32_t track) = 0;
    virtual void SetPenWidthOne() = 0;
    // The rubber band, in CouleurVernis: its line, and the outline of the
    // square of half side 5 points centred on its far end.
    virtual void DrawBandLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void DrawBandSquare(int32_t x, int32_t y) = 0;
};

// Draws on the board picture in the draw mode its caller has set.
class PictureAttachedDrawing : public AttachedDrawing {
public:
    PictureAttachedDrawing(DrawingSurface& image1, Program& p) : image1_(image1), p_(p) {}
    void DrawConnection(const Board& board, int32_t row) override;
    void DrawTrack(const Board& board, int32_t track) override;
    void SetPenWidthOne() override;
    void DrawBandLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void DrawBandSquare(int32_t x, int32_t y) override;

private:
    DrawingSurface& image1_;
    Program& p_;
};

}  // namespace pelkor
