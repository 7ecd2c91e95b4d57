/*
 * Implements the drawing primitives over a DrawingSurface. Most of them draw straight in board
 * points; only polygons are converted to device pixels, after the view origin has been refreshed.
 * Board tables are 1-based: each loop runs from 1 to count-1, so entry 0 is never drawn.
 */
#include "view/primitives.h"

#include <QPoint>

#include <array>
#include <cmath>
#include <string>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/board_extents.h"
#include "view/screen_mapping.h"
#include "view/text_rotation.h"

namespace pelkor {

namespace {

constexpr int kConnectorFontSize = 4;
constexpr int32_t kLargeZonePitch = 20;

template <class Table>
bool IndexValide(const Table& table, int32_t counter, int32_t i)
{
    // Checks the counter and the real table size, so a counter above the stored entries cannot
    // read past them.
    return i >= 1 && i < counter && size_t(i) < table.size();
}

// The drill hole of a pad: a white disc of radius 1.
void TrouBlanc(DrawingSurface& image1, double x, double y)
{
    image1.setFillColor(kWhite);
    image1.circle(x, y, 1, kWhite);
}

// Points 1 .. count-1 of a polygon record as device pixels.
int PointsPolygonePixels(const Polygon& poly, const ViewState& view,
                         std::array<QPoint, kPolygonPoints>& out)
{
    // Clamping keeps a bad count from reading or writing past the fixed array; a count of 0 or 1
    // gives no point.
    const int last = std::clamp<int>(poly.count, 0, kPolygonPoints);
    int n = 0;
    for (int k = 1; k < last; ++k) {
        const PolyPoint& pt = poly.points[size_t(k)];
        out[size_t(n++)] = QPoint(PixelX(view, pt.x), PixelY(view, pt.y));
    }
    return n;
}

}  // namespace

VbColor CouleurFace(const Program& p, int16_t face)
{
    return face != 0 ? p.colours.CouleurComposants : p.colours.CouleurCuivre;
}

int LargeurTrait(double zoom, double width)
{
    // Zoom 0.4 with width 2 rounds 0.8 to 1; zoom 0.5 with width 1 rounds 0.5 to 0, raised to 1.
    // NaN fails the test and also gives 1.
    const double w = roundHalfEven(zoom * width);
    if (!(w >= 1))
        return 1;
    return w > 32767 ? 32767 : int(w);
}

void TracePiste(DrawingSurface& image1, const Board& board, Program& p, int32_t i)
{
    if (!IndexValide(board.TabPistes, board.NbPistes, i))
        return;
    const Track& t = board.TabPistes[size_t(i)];
    // Sets CouleurCourante as a side effect, which later drawing reads.
    p.colours.CouleurCourante = CouleurFace(p, t.face);
    image1.setDrawWidth(LargeurTrait(p.view.Zoom, t.width));
    image1.line(t.x1, t.y1, t.x2, t.y2, p.colours.CouleurCourante);
    // Width goes back to 1 so the next shape is not drawn thick.
    image1.setDrawWidth(1);
}

void TracePastRonde(DrawingSurface& image1, double x, double y, double r, VbColor C)
{
    image1.setDrawMode(DrawModes::CopyPen);
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(C);
    image1.setDrawWidth(1);
    image1.circle(x, y, r, C);
    // The hole comes after the disc so it is drawn on top of it.
    TrouBlanc(image1, x, y);
    image1.setFillStyle(kFillTransparent);
}

void TracePastCarree(DrawingSurface& image1, double Xn, double Yn, double R, VbColor C)
{
    image1.setDrawMode(DrawModes::CopyPen);
    image1.setFillStyle(kFillSolid);
    image1.setFillColor(C);
    image1.setDrawWidth(1);
    image1.box(Xn - R, Yn - R, Xn + R, Yn + R, C);
    image1.setFillStyle(kFillTransparent);
}

void TraceContour(DrawingSurface& image1, const Board& board, Program& p, int fill,
                  VbColor fillColour, VbColor lineColour)
{
    // Refreshes the extents that the fallback box at the end reads.
    CalculDimensionsCircuit(board, p, image1);
    const bool filled = fill == 1;
    image1.setFillStyle(filled ? kFillSolid : kFillTransparent);
    bool edge = false;

    for (int32_t i = 1; i < board.NbRect; ++i) {
        const Rectangle& r = board.TabRect[size_t(i)];
        if (r.kind != RectBoardEdge)
            continue;
        edge = true;
        image1.setFillColor(fillColour);
        // The fill goes first so the outline is drawn over it.
        if (filled)
            image1.filledBox(r.x1, r.y1, r.x2, r.y2, fillColour);
        image1.box(r.x1, r.y1, r.x2, r.y2, lineColour);
    }
    for (int32_t i = 1; i < board.NbCercles; ++i) {
        const Circle& c = board.TabCercles[size_t(i)];
        if (c.kind != CircleBoardEdge)
            continue;
        edge = true;
        image1.setFillColor(fillColour);
        image1.circle(c.x, c.y, c.radius, lineColour);
    }

    // Polygons take device pixels, so the origin is refreshed before PixelX/PixelY are used.
    OrigineDepuisEchelle(image1, p.view);
    image1.setForeColor(lineColour);
    std::array<QPoint, kPolygonPoints> points;
    for (int32_t i = 1; i < board.NbPolygones; ++i) {
        // Every polygon counts as an edge, whatever its record holds.
        edge = true;
        const int n = PointsPolygonePixels(board.TabPolygones[size_t(i)], p.view, points);
        image1.setFillColor(fillColour);
        image1.polygon(std::span<const QPoint>(points.data(), size_t(n)));
    }

    // With no edge of any kind, the extents box stands in as the outline.
    if (!edge) {
        const ViewLinks& e = p.viewLinks;
        image1.setFillColor(fillColour);
        image1.box(e.XMin, e.YMin, e.XMax, e.YMax, lineColour);
    }
}

void TracePastRondesZone(DrawingSurface& image1, const Board& board, const Program& p, int32_t x1,
                         int32_t y1, int32_t x2, int32_t y2, VbColor C)
{
    // A pitch of 20 or more gives radius 6, a smaller pitch gives 3.
    const double radius = p.tools.PasConnecteur >= kLargeZonePitch ? 6 : 3;
    image1.setDrawWidth(1);
    image1.setFillStyle(kFillSolid);
    for (int32_t i = 1; i < board.NbPastRondes; ++i) {
        const RoundPad& pad = board.TabPastRondes[size_t(i)];
        // Strict comparisons: a pad lying on the rectangle's border is skipped.
        if (!(x1 < pad.x && pad.x < x2 && y1 < pad.y && pad.y < y2))
            continue;
        image1.setFillColor(C);
        image1.setForeColor(C);
        image1.circle(pad.x, pad.y, radius, C);
        TrouBlanc(image1, pad.x, pad.y);
    }
    image1.setFillStyle(kFillTransparent);
}

void TraceNumerosConnecteur(DrawingSurface& image1, const Program& p, int32_t x1, int32_t y1,
                            int32_t x2, int32_t y2, int16_t R)
{
    image1.setForeColor(kBlack);
    // Text size grows with zoom: zoom 2 gives size 8.
    const double size = p.view.Zoom * kConnectorFontSize;
    PourChaqueNumeroConnecteur(x1, y1, x2, y2, R, p.tools.PasConnecteur,
                               [&](const NumeroConnecteur& n) {
                                   int16_t angle = 0;
                                   TraceTexteRotation(image1, std::to_string(n.N), angle, "Arial",
                                                      size, 0, 0, 0, 0, 0, int32_t(n.X),
                                                      int32_t(n.Y));
                               });
}

}  // namespace pelkor
