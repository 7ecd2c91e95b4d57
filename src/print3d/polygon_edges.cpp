// Polygonal board edges: a green gradient cut to each polygon off the
// page, painted over a black copy of the polygon inside a grey bounding
// box. Only the part of the bounding box that lies on the page is
// rasterised, so a huge polygon costs no more than the page.
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/picture.h"
#include "print3d/placement.h"
#include "print3d/print3d.h"
#include "program/program.h"
#include "view3d/shading.h"

namespace pelkor {

namespace {

constexpr VbColor kGrisFond = 0x808080;
constexpr float kCapPolygone = 240;

struct Boite {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The gradient rows of the part `zone` of the bounding box whose top page
// row is Y0, masked by the polygon: what the page ORs in.
void DegradeMasque(Picture& g, const QRect& zone, int32_t Y0, const std::vector<QPoint>& points,
                   VbColor vernis, float pas)
{
    float v = 0;
    const ShadeRule regle{kCapPolygone, pas};
    advanceShade(v, regle, int64_t(zone.top()) - Y0);
    for (int j = 0; j < zone.height(); ++j) {
        g.filledBox(0, j, zone.width(), j + 1, rgbRound(0, 240 - double(v) / 2, 0));
        updateShade(v, regle);
    }
    Picture masque(zone.width(), zone.height(), kBlack);
    std::vector<QPoint> deplaces;
    deplaces.reserve(points.size());
    for (const QPoint& q : points)
        deplaces.push_back(q - zone.topLeft());
    masque.setForeColor(vernis);
    masque.setFillStyle(kFillSolid);
    masque.setFillColor(kWhite);
    masque.polygon(deplaces);
    g.blitFrom(0, 0, zone.width(), zone.height(), masque, 0, 0, BlitOp::SrcAnd);
}

void Polygone(PrintContext& pc, const Polygon& poly, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    const VbColor vernis = VbColor(pc.p.colours.CouleurVernis);
    const int n = std::clamp<int>(poly.count, 1, kPolygonPoints);
    std::vector<QPoint> points;
    constexpr double inf = std::numeric_limits<double>::infinity();
    Boite b{inf, -inf, inf, -inf};
    for (int k = 1; k < n; ++k) {
        const double X = OX + F * poly.points[size_t(k)].x;
        const double Y = OY + F * poly.points[size_t(k)].y;
        points.emplace_back(ArrondiBorne32(X), ArrondiBorne32(Y));
        b.xmax = std::max(b.xmax, X);
        b.xmin = std::min(b.xmin, X);
        b.ymax = std::max(b.ymax, Y);
        b.ymin = std::min(b.ymin, Y);
    }
    pc.p.print.ContourTrouve = 1;
    if (points.empty())
        return;
    const double H = b.ymax - b.ymin;
    if (H == 0) {
        // No height to shade across: the outline alone.
        pr.setFillStyle(kFillTransparent);
        pr.polygon(points);
        pr.setFillStyle(kFillSolid);
        return;
    }
    pc.p.view.PasDegrade = float(240 / H);
    const double W = b.xmax - b.xmin;
    const int32_t X0 = ArrondiBorne32(b.xmin), Y0 = ArrondiBorne32(b.ymin);
    const QRect boite(X0, Y0, int(std::min(1 + W, 2e9) + 0.5), int(std::min(1 + H, 2e9) + 0.5));
    const QRect zone = boite & QRect(0, 0, pr.pixelWidth(), pr.pixelHeight());
    Picture g(std::max(zone.width(), 1), std::max(zone.height(), 1), kBlack);
    if (!zone.isEmpty())
        DegradeMasque(g, zone, Y0, points, vernis, pc.p.view.PasDegrade);
    {
        PlacementPixels pixels(pr);
        pr.filledBox(b.xmin, b.ymin, b.xmax, b.ymax, kGrisFond);
    }
    pr.setFillStyle(kFillSolid);
    pr.setFillColor(kBlack);
    pr.polygon(points);
    if (!zone.isEmpty())
        pr.blitFrom(zone.left(), zone.top(), zone.width(), zone.height(), g, 0, 0, BlitOp::SrcPaint);
}

}  // namespace

void ImprimeImageContourPolygone(PrintContext& pc, double F, double OX, double OY)
{
    Printer& pr = pc.printer;
    const VbColor vernis = VbColor(pc.p.colours.CouleurVernis);
    pr.setForeColor(vernis);
    pr.setFillColor(vernis);
    pr.setFillStyle(kFillSolid);
    const Board& b = pc.board;
    const int32_t n = b.NbPolygones;
    for (int32_t i = 1; i < n; ++i)
        Polygone(pc, b.TabPolygones[size_t(i)], F, OX, OY);
    pr.setFillStyle(kFillTransparent);
}

}  // namespace pelkor
