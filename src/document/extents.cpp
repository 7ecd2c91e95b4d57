/*
 * Computes the board's bounding box by folding each element table, walked from record 1 to its
 * counter minus one, into one Box of doubles. Each kind adds its own approximation: ends for
 * segments and rectangles, anchors for pads, a half-size table for discrete parts, and reaches
 * turned by orientation for ICs, D-subs, two-lead and radial parts. Texts are added as measured
 * boxes only when asked. Box sides only move outward, and at the end each is snapped down to a
 * multiple of 5 and widened by 20.
 */
#include "document/extents.h"

#include <array>
#include <cmath>

namespace pelkor {

namespace {

// Candidates keep their fractions until the snap.
struct Box {
    // Starts inverted, so the first point inside ±3000 replaces both the minimum and the maximum
    // of its axis.
    double xMin = 3000, yMin = 3000, xMax = -3000, yMax = -3000;

    void extendXMin(double v) { if (v < xMin) xMin = v; }
    void extendXMax(double v) { if (v > xMax) xMax = v; }
    void extendYMin(double v) { if (v < yMin) yMin = v; }
    void extendYMax(double v) { if (v > yMax) yMax = v; }
    void add(double x, double y)
    {
        extendXMin(x); extendXMax(x); extendYMin(y); extendYMax(y);
    }
    void extend(double x0, double x1, double y0, double y1)
    {
        extendXMin(x0); extendXMax(x1); extendYMin(y0); extendYMax(y1);
    }
};

bool horizontal(int16_t o) { return o == OrientLeft || o == OrientRight; }

// Half sizes of discrete parts, across x and y, when lying left or right and
// when standing (every other orientation).
struct TransHalfSize {
    int16_t kind;
    double dxH, dyH, dxV, dyV;
};

constexpr std::array<TransHalfSize, 25> kTransHalfSizes{{
    {1, 15, 15, 15, 15}, {2, 15, 15, 15, 15}, {23, 15, 15, 15, 15},
    {3, 10, 20, 10, 20}, {20, 10, 20, 10, 20},
    {4, 20, 10, 10, 20}, {21, 20, 10, 10, 20},
    {5, 85, 45, 45, 85},
    {6, 90, 20, 20, 90},
    {7, 10, 10, 10, 10}, {8, 10, 10, 10, 10}, {9, 10, 10, 10, 10}, {10, 10, 10, 10, 10},
    {22, 30, 50, 30, 50},
    {25, 20, 20, 20, 20}, {26, 20, 20, 20, 20}, {27, 20, 20, 20, 20},
    {28, 20, 20, 20, 20}, {29, 20, 20, 20, 20}, {30, 20, 20, 20, 20},
    // Kinds without a drawn size of their own: the TO220 with 5 pins as the
    // standing TO220, the small SMD cases as LEDs, the KTE as the TO92.
    {11, 20, 10, 10, 20},
    {12, 10, 10, 10, 10}, {13, 10, 10, 10, 10}, {14, 10, 10, 10, 10},
    {15, 15, 15, 15, 15},
}};

void addTrans(Box& box, const DiscretePart& p)
{
    double dx = 0, dy = 0;  // unknown kinds count by their anchor
    for (const auto& h : kTransHalfSizes)
        if (h.kind == p.kind) {
            // Example: kind 4 at (100, 200) lying left takes 20 and 10, giving x 80 to 120 and y
            // 190 to 210; standing, it takes 10 and 20, giving x 90 to 110 and y 180 to 220.
            dx = horizontal(p.orientation) ? h.dxH : h.dxV;
            dy = horizontal(p.orientation) ? h.dyH : h.dyV;
        }
    box.extend(p.x - dx, p.x + dx, p.y - dy, p.y + dy);
}

// Rows of a body that lies along the orientation: the reach `along` the
// orientation from the anchor, and `side` on the first-row side.
void addRowsBody(Box& box, double x, double y, int16_t o, double along, double side)
{
    // Only the reach along the orientation and the first-row side are added here; the anchor added
    // afterwards bounds the other two sides, and an unknown orientation adds just the anchor.
    switch (o) {
    case OrientLeft: box.extendXMin(x - along); box.extendYMax(y + side); break;
    case OrientUp: box.extendXMin(x - side); box.extendYMin(y - along); break;
    case OrientRight: box.extendXMax(x + along); box.extendYMin(y - side); break;
    case OrientDown: box.extendXMax(x + side); box.extendYMax(y + along); break;
    default: break;
    }
    box.add(x, y);
}

void addPlcc(Box& box, const IcPart& p)
{
    const double x = p.x, y = p.y;
    // Example: 44 pins give 22 per side and d = 10 × 24 / 4 = 60; the orientation picks which two
    // sides are pushed out by d.
    const double d = 10.0 * (p.pins / 2.0 + 2.0) / 4.0;
    switch (p.orientation) {
    case OrientLeft: box.extendXMin(x - d); box.extendYMin(y - d); break;
    case OrientUp: box.extendXMax(x + d); box.extendYMin(y - d); break;
    case OrientRight: box.extendXMax(x + d); box.extendYMax(y + d); break;
    case OrientDown: box.extendXMin(x - d); box.extendYMax(y + d); break;
    default: break;
    }
    // A side is set 10 past the anchor only when the anchor lies beyond it, so the result depends
    // on what the box already holds.
    if (x > box.xMax) box.xMax = x + 10;
    if (y < box.yMin) box.yMin = y - 10;
    if (y > box.yMax) box.yMax = y + 10;
    if (x < box.xMin) box.xMin = x - 10;
}

void addIc(Box& box, const IcPart& p)
{
    // ICs and DIP switches with 22 or more pins per row count as PLCC; otherwise a 16-pin part, n
    // = 8, reaches 70 along at pitch 10, or 35 when smd is -1. Other functions add nothing, not
    // even the anchor.
    if (p.function == FunctionIc || p.function == FunctionDipSwitch) {
        const double n = p.pins / 2.0;
        if (n >= 22) {
            addPlcc(box, p);
            return;
        }
        const double pitch = p.smd == -1 ? 5 : 10;
        addRowsBody(box, p.x, p.y, p.orientation, (n - 1) * pitch, p.rowSpacing);
    } else if (p.function == FunctionSil) {
        addRowsBody(box, p.x, p.y, p.orientation, 10.0 * (p.pins - 1), 10);
    }
}

// A box given, for the orientation right, as reaches behind (-x), ahead (+x),
// to the first-row side (-y) and to the other side (+y); the other
// orientations turn it.
void addTurnedBox(Box& box, double x, double y, int16_t o, double behind, double ahead, double up, double down)
{
    // Example with behind 30, ahead 75, up 20, down 50 at (0, 0): right gives x −30 to 75 and y
    // −20 to 50; down gives x −50 to 20 and y −30 to 75. Other orientations add nothing.
    switch (o) {
    case OrientRight: box.extend(x - behind, x + ahead, y - up, y + down); break;
    case OrientLeft: box.extend(x - ahead, x + behind, y - down, y + up); break;
    case OrientDown: box.extend(x - down, x + up, y - behind, y + ahead); break;
    case OrientUp: box.extend(x - up, x + down, y - ahead, y + behind); break;
    default: break;
    }
}

void addSubD(Box& box, const SubDConnector& p)
{
    // A 9-pin D-sub has n = 5 and so reaches 11 × 5 + 20 = 75 ahead.
    const double n = std::floor(p.pins / 2.0) + 1;
    addTurnedBox(box, p.x, p.y, p.orientation, 30, 11 * n + 20, 20, 50);
}

void addComp(Box& box, const TwoLeadPart& p)
{
    // With l = 40 and e = 10, size index 4 reaches 10 behind, 60 ahead and 40 to each side; other
    // sizes reach nothing behind and l + e ahead.
    const double l = p.bodyLength, w = p.bodyWidth, e = p.leadLength;
    if (p.sizeIndex == 4)  // radial electrolytic capacitor
        addTurnedBox(box, p.x, p.y, p.orientation, l / 2 - e, l + l / 2, l, l);
    else
        addTurnedBox(box, p.x, p.y, p.orientation, 0, l + e, w, w);
}

void addCompR(Box& box, const RadialPart& p)
{
    const double s = p.leadSpacing, d = p.bodyDiameter;
    addTurnedBox(box, p.x, p.y, p.orientation, d, s + d, d, d);
}

void addText(Box& box, const BoardText& t, double zoom, const MeasureText& measure)
{
    const auto m = measure(t.font, t.size * zoom, t.bold != 0, t.text);
    if (!m)
        return;
    const double w = m->width, h = m->halfHeight, x = t.x, y = t.y;
    // Only the four right angles count: at 0 the text runs right from the anchor, centred on y; at
    // 90 it runs toward smaller y and at 270 toward larger y.
    switch (t.angle) {
    case 0: box.extend(x, x + w, y - h, y + h); break;
    case 180: box.extend(x - w, x, y - h, y + h); break;
    case 90: box.extend(x - h, x + h, y - w, y); break;
    case 270: box.extend(x - h, x + h, y, y + w); break;
    default: break;
    }
}

template <class R, class F>
void visit(const std::vector<R>& table, int32_t counter, F&& f)
{
    // Record 0 is never visited, and a counter of 1 or less visits nothing.
    for (int32_t i = 1; i < counter; ++i)
        f(table[static_cast<size_t>(i)]);
}

// Floors, also below zero: 7 gives 5 and −7 gives −10.
int32_t snapDown(double v) { return static_cast<int32_t>(5 * std::floor(v / 5)); }

}  // namespace

BoardExtents CalculDimensionsCircuit(const Board& b, bool inclureTexte, double zoom, const MeasureText& measure)
{
    Box box;
    auto addEnds = [&](const auto& r) { box.add(r.x1, r.y1); box.add(r.x2, r.y2); };
    auto addCentre = [&](const auto& r) { box.add(r.x, r.y); };

    visit(b.TabPistes, b.NbPistes, addEnds);
    visit(b.TabPastRondes, b.NbPastRondes, addCentre);
    visit(b.TabPastCarrees, b.NbPastCarrees, addCentre);
    visit(b.TabTrans, b.NbTrans, [&](const DiscretePart& p) { addTrans(box, p); });
    // The two passes put every non-SIL IC before any SIL part; the order matters because a PLCC's
    // anchor checks read the box built so far.
    visit(b.TabDip, b.NbDip, [&](const IcPart& p) { if (p.function != FunctionSil) addIc(box, p); });
    visit(b.TabDip, b.NbDip, [&](const IcPart& p) { if (p.function == FunctionSil) addIc(box, p); });
    visit(b.TabSubD, b.NbSubD, [&](const SubDConnector& p) { addSubD(box, p); });
    visit(b.TabSurfRect, b.NbSurfRect, addEnds);
    visit(b.TabSurfTri, b.NbSurfTri, addEnds);
    visit(b.TabPolygones, b.NbPolygones, [&](const Polygon& p) {
        const int last = std::min<int>(p.count, kPolygonPoints);
        for (int i = 1; i < last; ++i)
            box.add(p.points[static_cast<size_t>(i)].x, p.points[static_cast<size_t>(i)].y);
    });
    visit(b.TabComp, b.NbComp, [&](const TwoLeadPart& p) { addComp(box, p); });
    visit(b.TabCompR, b.NbCompR, [&](const RadialPart& p) { addCompR(box, p); });
    visit(b.TabLignes, b.NbLignes, addEnds);
    visit(b.TabLiaisons, b.NbLiaisons, addEnds);
    visit(b.TabCercles, b.NbCercles, [&](const Circle& c) {
        box.extend(c.x - c.radius, c.x + c.radius, c.y - c.radius, c.y + c.radius);
    });
    visit(b.TabRect, b.NbRect, addEnds);
    if (inclureTexte && measure)
        visit(b.TabTextes, b.NbTextes, [&](const BoardText& t) { addText(box, t, zoom, measure); });

    BoardExtents e;
    // Example: an xMin of 103.7 becomes 100 − 20 = 80 and an xMax of 103.7 becomes 100 + 20 = 120;
    // maxima snap down too before the margin is added.
    e.XMin = snapDown(box.xMin) - 20;
    e.YMin = snapDown(box.yMin) - 20;
    e.XMax = snapDown(box.xMax) + 20;
    e.YMax = snapDown(box.yMax) + 20;
    return e;
}

}  // namespace pelkor
