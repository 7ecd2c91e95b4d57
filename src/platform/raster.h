#pragma once

// Pixel rasteriser behind Picture (internal to the platform layer). Every
// routine computes the set of pixels a figure covers and applies the raster
// operation once per pixel; see drawing_surface.h for the rule.

#include "platform/colour.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <span>
#include <vector>

namespace pelkor::raster {

// A binary raster operation with a fixed pen colour, reduced per bit to
// result = (destination AND andMask) XOR xorMask.
struct Rop {
    std::uint32_t andMask = 0;
    std::uint32_t xorMask = 0;
    bool isNop() const { return andMask == 0xFFFFFF && xorMask == 0; }
};
Rop makeRop(int drawMode, VbColor pen);

// Writable view of an RGB32 image.
class Target {
public:
    explicit Target(QImage& image);
    int width() const { return w_; }
    int height() const { return h_; }
    // Applies rop to [x0, x1] of row y, clipped to the image.
    void span(std::int64_t y, std::int64_t x0, std::int64_t x1, const Rop& rop);
    void pixel(std::int64_t x, std::int64_t y, const Rop& rop);

private:
    std::uint32_t* bits_;
    std::int64_t stride_;
    int w_;
    int h_;
};

// Pen of width w: for each row offset dy in [lo, hi] the covered dx range.
struct Pen {
    explicit Pen(int width);
    int width;
    int lo;
    int hi;
    std::vector<int> rowStart; // indexed dy - lo
    std::vector<int> rowEnd;
    int minStart; // extent of all rows together
    int maxEnd;
};

void line(Target& t, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
          int width, bool dotted, const Rop& rop);
void box(Target& t, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width,
         bool dotted, const Rop& border, const Rop* fill);
void filledBox(Target& t, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
               int width, const Rop& rop);
void circle(Target& t, std::int64_t cx, std::int64_t cy, double radius, int width, const Rop& ring,
            const Rop* fill);
void arc(Target& t, std::int64_t cx, std::int64_t cy, double radius, int width, double start,
         double end, const Rop& rop);
void polygon(Target& t, std::span<const QPoint> points, int width, const Rop& outline,
             const Rop* fill);

// Block transfer of the normalised rectangle; src may be the same image.
enum class BlitKind { Copy, Xor, And, Or };
void blit(QImage& dst, int dx, int dy, int width, int height, const QImage& src, int sx, int sy,
          BlitKind kind);

} // namespace pelkor::raster
