#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace pelkor::raster {

namespace {

using i64 = std::int64_t;
constexpr std::uint32_t kRgbMask = 0xFFFFFF;

// floor((2a + b) / 2b) for b > 0: a / b rounded, halves upward.
i64 roundDiv(i64 a, i64 b)
{
    const __int128 num = 2 * __int128(a) + b;
    const __int128 den = 2 * __int128(b);
    __int128 q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0)))
        --q;
    return i64(q);
}

// Largest h >= 0 with h * h <= v (v >= 0).
i64 isqrtFloor(double v)
{
    i64 h = i64(std::floor(std::sqrt(v)));
    while (double(h + 1) * double(h + 1) <= v)
        ++h;
    while (h > 0 && double(h) * double(h) > v)
        --h;
    return h;
}

// The minor coordinate of a digital line step by step: at step t it is
// base + roundDiv(t * num, den) (den > 0, |num| <= den), kept as quotient and
// remainder so each step costs an addition instead of a wide division.
class MinorAxis {
public:
    MinorAxis(i64 base, i64 num, i64 den, i64 t)
        : twoNum_(2 * num), twoDen_(2 * den)
    {
        const __int128 n = 2 * __int128(t) * num + den;
        q_ = roundDiv(t * num, den);
        r_ = i64(n - __int128(q_) * twoDen_);
        q_ += base;
    }
    i64 value() const { return q_; }
    void step()
    {
        r_ += twoNum_;
        if (r_ >= twoDen_) {
            r_ -= twoDen_;
            ++q_;
        } else if (r_ < 0) {
            r_ += twoDen_;
            --q_;
        }
    }

private:
    i64 twoNum_, twoDen_, q_, r_;
};

// Walks the pixels of a digital line from the end with the smaller major
// coordinate, restricted to [clipLo, clipHi] on the major axis. visit(x, y, t)
// gets the step index t counted from that end.
template <class Visit>
void walkLine(i64 x1, i64 y1, i64 x2, i64 y2, i64 clipLoX, i64 clipHiX, i64 clipLoY, i64 clipHiY,
              Visit&& visit)
{
    const i64 adx = x2 > x1 ? x2 - x1 : x1 - x2;
    const i64 ady = y2 > y1 ? y2 - y1 : y1 - y2;
    if (adx >= ady) {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const i64 dx = x2 - x1, dy = y2 - y1;
        const i64 from = std::max(x1, clipLoX), to = std::min(x2, clipHiX);
        if (from > to)
            return;
        if (dx == 0) {
            visit(from, y1, from - x1);
            return;
        }
        MinorAxis y(y1, dy, dx, from - x1);
        for (i64 x = from; x <= to; ++x, y.step())
            visit(x, y.value(), x - x1);
    } else {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const i64 dx = x2 - x1, dy = y2 - y1;
        const i64 from = std::max(y1, clipLoY), to = std::min(y2, clipHiY);
        if (from > to)
            return;
        MinorAxis x(x1, dx, dy, from - y1);
        for (i64 y = from; y <= to; ++y, x.step())
            visit(x.value(), y, y - y1);
    }
}

// Per-row [min, max] coverage over a range of rows.
class RowCoverage {
public:
    void reset(i64 firstRow, i64 lastRow)
    {
        first_ = firstRow;
        const std::size_t n = lastRow >= firstRow ? std::size_t(lastRow - firstRow + 1) : 0;
        lo_.assign(n, INT64_MAX);
        hi_.assign(n, INT64_MIN);
    }
    void add(i64 y, i64 x0, i64 x1)
    {
        const i64 i = y - first_;
        if (i < 0 || i >= i64(lo_.size()))
            return;
        lo_[std::size_t(i)] = std::min(lo_[std::size_t(i)], x0);
        hi_[std::size_t(i)] = std::max(hi_[std::size_t(i)], x1);
    }
    template <class F>
    void forEach(F&& f) const
    {
        for (std::size_t i = 0; i < lo_.size(); ++i)
            if (lo_[i] <= hi_[i])
                f(first_ + i64(i), lo_[i], hi_[i]);
    }

private:
    i64 first_ = 0;
    std::vector<i64> lo_, hi_;
};

struct Span {
    i64 y, x0, x1;
    bool operator<(const Span& o) const { return y != o.y ? y < o.y : x0 < o.x0; }
};

// Sorts and merges overlapping or touching spans of the same row.
void normalise(std::vector<Span>& spans)
{
    std::sort(spans.begin(), spans.end());
    std::size_t out = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (out > 0 && spans[out - 1].y == spans[i].y && spans[i].x0 <= spans[out - 1].x1 + 1) {
            spans[out - 1].x1 = std::max(spans[out - 1].x1, spans[i].x1);
        } else {
            spans[out++] = spans[i];
        }
    }
    spans.resize(out);
}

// Coverage of one pen line, as per-row spans clipped to the image rows. The
// walk's steps are gathered into runs along one axis (a flat line moves
// along a row for many steps, a steep one down a column), so each run adds
// the pen once per pen row instead of once per step.
void lineCoverage(const Target& t, const Pen& pen, i64 x1, i64 y1, i64 x2, i64 y2,
                  RowCoverage& rows)
{
    const i64 top = std::max<i64>(std::min(y1, y2) + pen.lo, 0);
    const i64 bottom = std::min<i64>(std::max(y1, y2) + pen.hi, t.height() - 1);
    rows.reset(top, bottom);
    if (top > bottom)
        return;
    const auto start = [&](int dy) { return pen.rowStart[std::size_t(dy - pen.lo)]; };
    const auto end = [&](int dy) { return pen.rowEnd[std::size_t(dy - pen.lo)]; };
    // Steps (x0..x1, y): every pen row once, stretched over the run.
    // Only the pen rows that land on the image's rows count: wide pens
    // reach far beyond them.
    const auto rowRun = [&](i64 y, i64 xa, i64 xb) {
        const int from = int(std::max<i64>(pen.lo, top - y)), to = int(std::min<i64>(pen.hi, bottom - y));
        for (int dy = from; dy <= to; ++dy)
            rows.add(y + dy, xa + start(dy), xb + end(dy));
    };
    // Steps (x, ya..yb): a row far enough inside the run meets every pen
    // row, so it takes the pen's overall extent.
    const auto columnRun = [&](i64 x, i64 ya, i64 yb) {
        const i64 from = std::max(ya + pen.lo, top), to = std::min(yb + pen.hi, bottom);
        for (i64 y = from; y <= to; ++y) {
            const int dlo = int(std::max<i64>(pen.lo, y - yb));
            const int dhi = int(std::min<i64>(pen.hi, y - ya));
            if (dlo == pen.lo && dhi == pen.hi) {
                rows.add(y, x + pen.minStart, x + pen.maxEnd);
                continue;
            }
            // The spans of one column are nested about x: the widest pen
            // row of the range, the one nearest the centre, covers them all.
            const int widest = std::clamp(0, dlo, dhi);
            rows.add(y, x + start(widest), x + end(widest));
        }
    };
    const bool flat = (x2 > x1 ? x2 - x1 : x1 - x2) >= (y2 > y1 ? y2 - y1 : y1 - y2);
    bool open = false;
    i64 fixed = 0, runFrom = 0, runTo = 0; // the run's constant coordinate and its extent
    walkLine(x1, y1, x2, y2, -pen.hi, i64(t.width()) - 1 - pen.lo, top - pen.hi, bottom - pen.lo,
             [&](i64 x, i64 y, i64) {
                 const i64 along = flat ? x : y, across = flat ? y : x;
                 if (open && across == fixed) {
                     runTo = along;
                     return;
                 }
                 if (open)
                     flat ? rowRun(fixed, runFrom, runTo) : columnRun(fixed, runFrom, runTo);
                 open = true;
                 fixed = across;
                 runFrom = runTo = along;
             });
    if (open)
        flat ? rowRun(fixed, runFrom, runTo) : columnRun(fixed, runFrom, runTo);
}

// Pens are rebuilt for every figure otherwise; widths are few.
const Pen& penOfWidth(int width)
{
    constexpr int kCachedWidths = 256;
    if (width < 1 || width >= kCachedWidths) {
        thread_local Pen wide(1);
        if (wide.width != std::max(width, 1))
            wide = Pen(width);
        return wide;
    }
    thread_local std::vector<std::unique_ptr<Pen>> pens(kCachedWidths);
    auto& pen = pens[std::size_t(width)];
    if (!pen)
        pen = std::make_unique<Pen>(width);
    return *pen;
}

} // namespace

Rop makeRop(int drawMode, VbColor pen)
{
    const unsigned table = unsigned(std::clamp(drawMode, 1, 16) - 1);
    const std::uint32_t p = toPixel(pen) & kRgbMask;
    auto bitMask = [&](int bit) { return (table >> bit) & 1u ? kRgbMask : 0u; };
    // Truth-table bit index is 2 * pen + destination.
    const std::uint32_t whenD0 = (p & bitMask(2)) | (~p & bitMask(0));
    const std::uint32_t whenD1 = (p & bitMask(3)) | (~p & bitMask(1));
    return Rop{(whenD0 ^ whenD1) & kRgbMask, whenD0 & kRgbMask};
}

Target::Target(QImage& image)
    : bits_(reinterpret_cast<std::uint32_t*>(image.bits())),
      stride_(image.bytesPerLine() / 4), w_(image.width()), h_(image.height())
{
}

void Target::span(i64 y, i64 x0, i64 x1, const Rop& rop)
{
    if (y < 0 || y >= h_)
        return;
    x0 = std::max<i64>(x0, 0);
    x1 = std::min<i64>(x1, w_ - 1);
    if (x0 > x1 || rop.isNop())
        return;
    std::uint32_t* p = bits_ + y * stride_ + x0;
    std::uint32_t* const end = bits_ + y * stride_ + x1 + 1;
    if (rop.andMask == 0) {
        std::fill(p, end, 0xFF000000u | rop.xorMask);
        return;
    }
    for (; p != end; ++p)
        *p = 0xFF000000u | ((*p & rop.andMask) ^ rop.xorMask);
}

void Target::pixel(i64 x, i64 y, const Rop& rop)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    std::uint32_t& p = bits_[y * stride_ + x];
    p = 0xFF000000u | ((p & rop.andMask) ^ rop.xorMask);
}

Pen::Pen(int w) : width(std::max(w, 1)), lo(-(width / 2)), hi((width - 1) / 2)
{
    const double o = width % 2 == 0 ? 0.5 : 0.0;
    const double r2 = (width / 2.0) * (width / 2.0);
    rowStart.reserve(std::size_t(hi - lo + 1));
    rowEnd.reserve(std::size_t(hi - lo + 1));
    for (int dy = lo; dy <= hi; ++dy) {
        // (dx + o)^2 <= r2 - (dy + o)^2: every value is a whole number of
        // quarters, so the square root decides each dx exactly.
        const double v = r2 - (dy + o) * (dy + o);
        int s = hi + 1, e = lo - 1;
        if (v >= 0) {
            const double reach = std::sqrt(v);
            s = std::max(lo, int(std::ceil(-reach - o)));
            e = std::min(hi, int(std::floor(reach - o)));
        }
        rowStart.push_back(s);
        rowEnd.push_back(e);
    }
    minStart = *std::min_element(rowStart.begin(), rowStart.end());
    maxEnd = *std::max_element(rowEnd.begin(), rowEnd.end());
}

void line(Target& t, i64 x1, i64 y1, i64 x2, i64 y2, int width, bool dotted, const Rop& rop)
{
    if (dotted && width <= 1) {
        walkLine(x1, y1, x2, y2, 0, t.width() - 1, 0, t.height() - 1, [&](i64 x, i64 y, i64 step) {
            if (step % 2 == 0)
                t.pixel(x, y, rop);
        });
        return;
    }
    if (width <= 1) {
        // A one-pixel pen meets each row in one unbroken run of steps: paint
        // the runs as they end, with no per-row bookkeeping.
        bool open = false;
        i64 runY = 0, runFrom = 0, runTo = 0;
        walkLine(x1, y1, x2, y2, 0, t.width() - 1, 0, t.height() - 1, [&](i64 x, i64 y, i64) {
            if (open && y == runY) {
                runFrom = std::min(runFrom, x);
                runTo = std::max(runTo, x);
                return;
            }
            if (open)
                t.span(runY, runFrom, runTo, rop);
            open = true;
            runY = y;
            runFrom = runTo = x;
        });
        if (open)
            t.span(runY, runFrom, runTo, rop);
        return;
    }
    const Pen& pen = penOfWidth(width);
    thread_local RowCoverage rows;
    lineCoverage(t, pen, x1, y1, x2, y2, rows);
    rows.forEach([&](i64 y, i64 a, i64 b) { t.span(y, a, b, rop); });
}

namespace {

// Every other pixel of the perimeter of [x0, x1] x [y0, y1], walked clockwise
// from the top-left corner, each pixel once.
void dottedPerimeter(Target& t, i64 x0, i64 y0, i64 x1, i64 y1, const Rop& rop)
{
    if (x0 == x1 || y0 == y1) {
        line(t, x0, y0, x1, y1, 1, true, rop);
        return;
    }
    auto run = [&](i64 tStart, i64 fromX, i64 fromY, i64 dx, i64 dy, i64 count) {
        // Visible part only: the walk is a straight run along one axis.
        i64 k0 = 0, k1 = count - 1;
        auto clipAxis = [&](i64 from, i64 d, i64 limit) {
            if (d == 0) {
                if (from < 0 || from >= limit)
                    k1 = -1;
                return;
            }
            const i64 a = d > 0 ? -from : from - (limit - 1);
            const i64 b = d > 0 ? limit - 1 - from : from;
            k0 = std::max(k0, a);
            k1 = std::min(k1, b);
        };
        clipAxis(fromX, dx, t.width());
        clipAxis(fromY, dy, t.height());
        for (i64 k = k0; k <= k1; ++k)
            if ((tStart + k) % 2 == 0)
                t.pixel(fromX + k * dx, fromY + k * dy, rop);
    };
    const i64 w = x1 - x0, h = y1 - y0;
    run(0, x0, y0, 1, 0, w + 1);            // top, left to right
    run(w + 1, x1, y0 + 1, 0, 1, h);        // right, downward
    run(w + 1 + h, x1 - 1, y1, -1, 0, w);   // bottom, right to left
    run(2 * w + 1 + h, x0, y1 - 1, 0, -1, h - 1); // left, upward
}

} // namespace

void box(Target& t, i64 x1, i64 y1, i64 x2, i64 y2, int width, bool dotted, const Rop& border,
         const Rop* fill)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (dotted && width <= 1) {
        dottedPerimeter(t, x1, y1, x2, y2, border);
        if (fill)
            for (i64 y = std::max<i64>(y1 + 1, 0); y <= std::min<i64>(y2 - 1, t.height() - 1); ++y)
                t.span(y, x1 + 1, x2 - 1, *fill);
        return;
    }
    const Pen& pen = penOfWidth(width);
    const i64 ox0 = x1 + pen.lo, ox1 = x2 + pen.hi, oy0 = y1 + pen.lo, oy1 = y2 + pen.hi;
    const i64 ix0 = x1 + pen.hi + 1, ix1 = x2 + pen.lo - 1, iy0 = y1 + pen.hi + 1,
              iy1 = y2 + pen.lo - 1;
    const bool hasInside = ix0 <= ix1 && iy0 <= iy1;
    const i64 first = std::max<i64>(oy0, 0), last = std::min<i64>(oy1, t.height() - 1);
    for (i64 y = first; y <= last; ++y) {
        if (hasInside && y >= iy0 && y <= iy1) {
            t.span(y, ox0, ix0 - 1, border);
            t.span(y, ix1 + 1, ox1, border);
            if (fill)
                t.span(y, ix0, ix1, *fill);
        } else {
            t.span(y, ox0, ox1, border);
        }
    }
}

void filledBox(Target& t, i64 x1, i64 y1, i64 x2, i64 y2, int width, const Rop& rop)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const Pen& pen = penOfWidth(width);
    const i64 first = std::max<i64>(y1 + pen.lo, 0), last = std::min<i64>(y2 + pen.hi, t.height() - 1);
    for (i64 y = first; y <= last; ++y)
        t.span(y, x1 + pen.lo, x2 + pen.hi, rop);
}

namespace {

// Half-width of the disc D(rho) on row dy, or -1 when the row misses it.
i64 discHalfWidth(double rho, i64 dy)
{
    if (rho < 0)
        return -1;
    const double v = (rho + 0.5) * (rho + 0.5) - double(dy) * double(dy);
    return v < 0 ? -1 : isqrtFloor(v);
}

// The rows of a ring of one radius and pen width, as half-widths of the outer
// and inner discs per row offset from the centre (-1: the row misses it).
struct RingProfile {
    i64 reach = 0;
    std::vector<i64> outer, inner; // indexed dy + reach
};

RingProfile makeRingProfile(double radius, int width)
{
    RingProfile p;
    const double outer = radius + (width - 1) / 2.0;
    const double inner = radius - (width + 1) / 2.0;
    p.reach = i64(std::ceil(outer + 0.5));
    for (i64 dy = -p.reach; dy <= p.reach; ++dy) {
        p.outer.push_back(discHalfWidth(outer, dy));
        p.inner.push_back(discHalfWidth(inner, dy));
    }
    return p;
}

// Pads repeat a handful of radii thousands of times: their profiles are kept,
// in slots chosen by hash. A ring seen for the first time in its slot is
// only noted (one-off radii are worked out row by row, as large rings are);
// the second sighting keeps its profile.
const RingProfile* cachedRingProfile(double radius, int width)
{
    constexpr double kLargestKept = 2048;
    constexpr std::size_t kSlots = 256;
    if (!(radius + width < kLargestKept))
        return nullptr;
    struct Slot {
        double radius = -1;
        int width = 0;
        bool kept = false;
        RingProfile profile;
    };
    thread_local std::vector<Slot> rings(kSlots);
    const std::size_t h = std::hash<double>()(radius) * 31 + std::size_t(width);
    Slot& slot = rings[(h ^ (h >> 17)) % kSlots];
    if (slot.radius == radius && slot.width == width) {
        if (!slot.kept) {
            slot.profile = makeRingProfile(radius, width);
            slot.kept = true;
        }
        return &slot.profile;
    }
    slot.radius = radius;
    slot.width = width;
    slot.kept = false;
    return nullptr;
}

template <class Row>
void ringRows(const Target& t, i64 cy, double radius, int width, Row&& row)
{
    if (const RingProfile* p = cachedRingProfile(radius, width)) {
        const i64 first = std::max<i64>(cy - p->reach, 0);
        const i64 last = std::min<i64>(cy + p->reach, t.height() - 1);
        for (i64 y = first; y <= last; ++y) {
            const std::size_t i = std::size_t(y - cy + p->reach);
            if (p->outer[i] >= 0)
                row(y, p->outer[i], p->inner[i]);
        }
        return;
    }
    const double outer = radius + (width - 1) / 2.0;
    const double inner = radius - (width + 1) / 2.0;
    const i64 reach = i64(std::ceil(outer + 0.5));
    const i64 first = std::max<i64>(cy - reach, 0), last = std::min<i64>(cy + reach, t.height() - 1);
    for (i64 y = first; y <= last; ++y) {
        const i64 ho = discHalfWidth(outer, y - cy);
        if (ho >= 0)
            row(y, ho, discHalfWidth(inner, y - cy));
    }
}

} // namespace

void circle(Target& t, i64 cx, i64 cy, double radius, int width, const Rop& ring, const Rop* fill)
{
    radius = std::fabs(radius);
    ringRows(t, cy, radius, std::max(width, 1), [&](i64 y, i64 ho, i64 hi) {
        if (hi < 0) {
            t.span(y, cx - ho, cx + ho, ring);
            return;
        }
        t.span(y, cx - ho, cx - hi - 1, ring);
        t.span(y, cx + hi + 1, cx + ho, ring);
        if (fill)
            t.span(y, cx - hi, cx + hi, *fill);
    });
}

void arc(Target& t, i64 cx, i64 cy, double radius, int width, double start, double end,
         const Rop& rop)
{
    constexpr double twoPi = 6.283185307179586;
    radius = std::fabs(radius);
    const bool startEdge = start < 0, endEdge = end < 0;
    auto norm = [&](double a) {
        a = std::fmod(std::fabs(a), twoPi);
        return a < 0 ? a + twoPi : a;
    };
    const double a0 = norm(start), a1 = norm(end);
    auto onArc = [&](double a) { return a0 <= a1 ? (a >= a0 && a <= a1) : (a >= a0 || a <= a1); };

    std::vector<Span> spans;
    ringRows(t, cy, radius, std::max(width, 1), [&](i64 y, i64 ho, i64 hi) {
        for (i64 x = std::max<i64>(cx - ho, 0); x <= std::min<i64>(cx + ho, t.width() - 1); ++x) {
            if (hi >= 0 && x >= cx - hi && x <= cx + hi)
                continue;
            double a = std::atan2(double(cy - y), double(x - cx));
            if (a < 0)
                a += twoPi;
            if (onArc(a))
                spans.push_back({y, x, x});
        }
    });
    const Pen& pen = penOfWidth(width);
    auto radiusLine = [&](double a) {
        const i64 ex = cx + i64(std::llround(radius * std::cos(a)));
        const i64 ey = cy - i64(std::llround(radius * std::sin(a)));
        RowCoverage rows;
        lineCoverage(t, pen, cx, cy, ex, ey, rows);
        rows.forEach([&](i64 y, i64 a0s, i64 b) { spans.push_back({y, a0s, b}); });
    };
    if (startEdge)
        radiusLine(a0);
    if (endEdge)
        radiusLine(a1);
    normalise(spans);
    for (const Span& s : spans)
        t.span(s.y, s.x0, s.x1, rop);
}

void polygon(Target& t, std::span<const QPoint> pts, int width, const Rop& outline, const Rop* fill)
{
    const std::size_t n = pts.size();
    if (n < 2)
        return;
    const Pen& pen = penOfWidth(width);
    std::vector<Span> edge;
    RowCoverage rows;
    for (std::size_t i = 0; i < n; ++i) {
        const QPoint a = pts[i], b = pts[(i + 1) % n];
        if (n == 2 && i == 1)
            break;
        lineCoverage(t, pen, a.x(), a.y(), b.x(), b.y(), rows);
        rows.forEach([&](i64 y, i64 x0, i64 x1) { edge.push_back({y, x0, x1}); });
    }
    normalise(edge);

    if (fill && n >= 3) {
        i64 minY = INT64_MAX, maxY = INT64_MIN;
        for (const QPoint& p : pts) {
            minY = std::min<i64>(minY, p.y());
            maxY = std::max<i64>(maxY, p.y());
        }
        minY = std::max<i64>(minY, 0);
        maxY = std::min<i64>(maxY, t.height() - 1);
        std::vector<double> xs;
        std::size_t e = 0;
        for (i64 y = minY; y <= maxY; ++y) {
            xs.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const QPoint a = pts[i], b = pts[(i + 1) % n];
                const i64 ya = a.y(), yb = b.y();
                if (ya == yb || y < std::min(ya, yb) || y >= std::max(ya, yb))
                    continue;
                xs.push_back(a.x() + double(y - ya) * double(b.x() - a.x()) / double(yb - ya));
            }
            std::sort(xs.begin(), xs.end());
            while (e < edge.size() && edge[e].y < y)
                ++e;
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                i64 from = i64(std::ceil(xs[k]));
                const i64 to = i64(std::ceil(xs[k + 1])) - 1;
                // The inside minus the outline of this row.
                for (std::size_t j = e; j < edge.size() && edge[j].y == y && from <= to; ++j) {
                    if (edge[j].x1 < from)
                        continue;
                    if (edge[j].x0 > to)
                        break;
                    t.span(y, from, std::min(to, edge[j].x0 - 1), *fill);
                    from = edge[j].x1 + 1;
                }
                t.span(y, from, to, *fill);
            }
        }
    }
    for (const Span& s : edge)
        t.span(s.y, s.x0, s.x1, outline);
}

void blit(QImage& dst, int dx, int dy, int width, int height, const QImage& src, int sx, int sy,
          BlitKind kind)
{
    if (width < 0) {
        dx += width;
        sx += width;
        width = -width;
    }
    if (height < 0) {
        dy += height;
        sy += height;
        height = -height;
    }
    // Clip against both images.
    auto clip = [](int& d, int& s, int& len, int dLimit, int sLimit) {
        const int shift = std::max({0, -d, -s});
        d += shift;
        s += shift;
        len -= shift;
        len = std::min({len, dLimit - d, sLimit - s});
    };
    clip(dx, sx, width, dst.width(), src.width());
    clip(dy, sy, height, dst.height(), src.height());
    if (width <= 0 || height <= 0)
        return;
    // A copy when both are one image, so overlapping areas read the old pixels.
    const QImage source = (&src == &dst || src.constBits() == dst.constBits())
        ? src.copy(sx, sy, width, height)
        : QImage();
    const QImage& s = source.isNull() ? src : source;
    const int ox = source.isNull() ? sx : 0, oy = source.isNull() ? sy : 0;
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(s.constScanLine(oy + row)) + ox;
        auto* out = reinterpret_cast<std::uint32_t*>(dst.scanLine(dy + row)) + dx;
        switch (kind) {
        case BlitKind::Copy:
            for (int i = 0; i < width; ++i)
                out[i] = 0xFF000000u | in[i];
            break;
        case BlitKind::Xor:
            for (int i = 0; i < width; ++i)
                out[i] = 0xFF000000u | ((out[i] ^ in[i]) & kRgbMask);
            break;
        case BlitKind::And:
            for (int i = 0; i < width; ++i)
                out[i] = 0xFF000000u | (out[i] & in[i]);
            break;
        case BlitKind::Or:
            for (int i = 0; i < width; ++i)
                out[i] = 0xFF000000u | in[i] | out[i];
            break;
        }
    }
}

} // namespace pelkor::raster
