/*
 * Builds printer fonts, writes rotated text at printer pixels and draws the board outline.
 * ImprimeTexteRotation gets its font from PolicePrinter at the print resolution and hands it to
 * textOut. ImprimeContour recomputes the dimensions first, then strokes or fills each board-edge
 * rectangle and circle and every polygon, and falls back to the extents box when none of these was
 * drawn.
 */
#include "printing/printer_text.h"

#include <QString>

#include <cstdlib>
#include <vector>

namespace pelkor {

namespace {

// The modes that print an area of copper or mask fill the outline.
bool ImprimeEnSurface(int16_t mode)
{
    switch (mode) {
    case 4: case 6: case 7: case 8:
    case 14: case 16: case 17: case 18:
        return true;
    default:
        return false;
    }
}

}  // namespace

LogicalFont PolicePrinter(double resolution, const std::string& fontName, double size, int width,
                          int bold, int italic, int angle)
{
    // The escapement is a 16-bit value of tenths of a degree: a larger angle
    // is the same direction modulo a full turn.
    if (std::abs(10L * angle) > 32767)
        angle %= 360;
    // For example, angle 4000 (40000 tenths) becomes 40, and -4000 becomes -40, since % keeps the
    // sign.
    return LogicalFont::forPrinter(QString::fromStdString(fontName), size, int(resolution), width,
                                   bold, italic, angle);
}

void ImprimeTexteRotation(PrintContext& pc, int /*mode*/, const std::string& text, int angle,
                          const std::string& fontName, double size, int width, int bold, int italic,
                          int /*underline*/, int /*strikeOut*/, int32_t x, int32_t y)
{
    const LogicalFont font =
        PolicePrinter(pc.p.print.ResolutionImprimante, fontName, size, width, bold, italic, angle);
    pc.printer.textOut(x, y, font, QString::fromStdString(text));
}

void ImprimeContour(PrintContext& pc, double F, double OX, double OY, VbColor C)
{
    CalculDimensions(pc);
    Printer& pr = pc.printer;
    const Board& b = pc.board;
    const PrintMapping m = Mapping(F, OX, OY);
    pr.setFillStyle(kFillTransparent);
    pr.setForeColor(C);
    // Transparent is set first, so the outline modes never inherit a solid fill left by an earlier
    // print; only the area modes switch to solid fill in C.
    if (ImprimeEnSurface(pc.p.print.TypeImpression)) {
        pr.setFillStyle(kFillSolid);
        pr.setFillColor(C);
    }
    // Set by any board-edge rectangle or circle and by any polygon at all, since polygons are not
    // filtered by kind.
    bool contour = false;
    // The board tables are numbered from 1; entry 0 is skipped.
    for (int32_t i = 1; i < b.NbRect; ++i) {
        const Rectangle& r = b.TabRect[i];
        if (r.kind != RectBoardEdge)
            continue;
        contour = true;
        pr.box(TwipsX(m, r.x1), TwipsY(m, r.y1), TwipsX(m, r.x2), TwipsY(m, r.y2), C);
    }
    for (int32_t i = 1; i < b.NbCercles; ++i) {
        const Circle& c = b.TabCercles[i];
        if (c.kind != CircleBoardEdge)
            continue;
        contour = true;
        pr.circle(TwipsX(m, c.x), TwipsY(m, c.y), F * c.radius, C);
    }
    for (int32_t i = 1; i < b.NbPolygones; ++i) {
        const Polygon& poly = b.TabPolygones[i];
        contour = true;
        std::vector<QPoint> points;
        // Points 1 .. count - 1 are taken, capped below kPolygonPoints, and they go through
        // PixelImpression rather than the twips mapping m.
        for (int k = 1; k < poly.count && k < kPolygonPoints; ++k)
            points.push_back(PixelImpression(pc.p.print, poly.points[k].x, poly.points[k].y));
        pr.polygon(points);
    }
    // With nothing drawn, the view extents XMin..XMax, YMin..YMax stand in as the outline.
    if (!contour) {
        const ViewLinks& e = pc.p.viewLinks;
        pr.box(TwipsX(m, e.XMin), TwipsY(m, e.YMin), TwipsX(m, e.XMax), TwipsY(m, e.YMax), C);
    }
}

}  // namespace pelkor
