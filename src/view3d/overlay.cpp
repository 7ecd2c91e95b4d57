// The component overlay of the pseudo-3D picture, drawn last by the redraw
// so that everything standing on the board covers the board: rectangles by
// kind, silkscreen lines and texts in a colour chosen against what lies
// under them; and the polygonal board edges, drawn first.
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "program/program.h"
#include "view/screen_mapping.h"
#include "view/text_rotation.h"
#include "view3d/shading.h"
#include "view3d/view3d.h"

namespace pelkor {

namespace {

constexpr int kBarreMince = 10;        // a silkscreen rectangle with a side below this is a bar
constexpr VbColor kFondClair = 0xDD0000;  // texts over anything above it are dark
constexpr VbColor kTexteSombre = 0x303030;
constexpr VbColor kFond = 0x808080;

// A silkscreen rectangle: a thin bar shaded from the top, or a white outline.
void RectangleSerigraphie(DrawingSurface& im, Program& p, const Rectangle& r)
{
    const double W = std::abs(double(r.x2) - r.x1), H = std::abs(double(r.y2) - r.y1);
    const bool barre = (W > 0 && W < kBarreMince) || (H > 0 && H < kBarreMince);
    if (!barre) {
        im.box(r.x1, r.y1, r.x2, r.y2, kWhite);
        return;
    }
    // A bar of no height has no strips (its step would divide by zero).
    if (H == 0)
        return;
    float v = 0;
    p.view.PasDegrade = float(255 / (2 * H));
    stripsDown(im, r.x1, r.x2, r.y1, double(r.y2) - 1, v, ShadeRule{240, p.view.PasDegrade},
               [](float s) { return grey(255 - double(s)); });
}

// The text's sample point, 3 points into its cell along its reading and
// downward directions.
void PointEchantillon(const BoardText& t, double& x, double& y)
{
    switch (t.angle) {
    case 90: x = t.x + 3.0; y = t.y - 3.0; break;
    case 180: x = t.x - 3.0; y = t.y - 3.0; break;
    case 270: x = t.x - 3.0; y = t.y + 3.0; break;
    default: x = t.x + 3.0; y = t.y + 3.0; break;
    }
}

// Points 1 .. count-1 of a polygon as pixels of the board picture.
std::vector<QPoint> PointsPixels(const Polygon& poly, const ViewState& view)
{
    std::vector<QPoint> out;
    const int last = std::clamp<int>(poly.count, 0, kPolygonPoints);
    for (int k = 1; k < last; ++k)
        out.emplace_back(PixelX(view, poly.points[size_t(k)].x), PixelY(view, poly.points[size_t(k)].y));
    return out;
}

struct Boite {
    double xmin = 32767, ymin = 32767, xmax = -32767, ymax = -32767;
};

Boite BoiteEnglobante(const Polygon& poly)
{
    Boite b;
    const int last = std::clamp<int>(poly.count, 0, kPolygonPoints);
    for (int k = 1; k < last; ++k) {
        const PolyPoint& pt = poly.points[size_t(k)];
        b.xmin = std::min<double>(b.xmin, pt.x);
        b.xmax = std::max<double>(b.xmax, pt.x);
        b.ymin = std::min<double>(b.ymin, pt.y);
        b.ymax = std::max<double>(b.ymax, pt.y);
    }
    return b;
}

// One polygonal board: a black box with the polygon white inside it makes
// the mask; the gradient, painted in Image3 over the visible part of the
// box, keeps only the inside (AND); the box goes back to grey with the
// polygon black, and the masked gradient is ORed into it.
void ContourPolygone(BoardScreen& screen, Program& p, const Polygon& poly, int& f)
{
    Picture& im = screen.Image1;
    const std::vector<QPoint> points = PointsPixels(poly, p.view);
    if (points.size() < 2)
        return;
    const Boite b = BoiteEnglobante(poly);
    f = 1;
    if (b.ymax == b.ymin) {
        im.polygon(points);  // no height: its outline alone
        return;
    }
    im.filledBox(b.xmin, b.ymin, b.xmax, b.ymax, kBlack);
    im.setFillStyle(kFillSolid);
    im.setFillColor(kWhite);
    im.polygon(points);

    const double zoom = p.view.Zoom;
    const int32_t left = PixelX(p.view, b.xmin), top = PixelY(p.view, b.ymin);
    const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int32_t x1 = int32_t(std::min<double>(left + roundHalfEven(zoom * (b.xmax - b.xmin + 1)), im.pixelWidth()));
    const int32_t y1 = int32_t(std::min<double>(top + roundHalfEven(zoom * (b.ymax - b.ymin + 1)), im.pixelHeight()));
    const bool visible = x1 > x0 && y1 > y0;
    Picture& im3 = screen.Image3;
    if (visible) {
        im3.resize(x1 - x0, y1 - y0);
        ScaleMap m = im.scaleMap();
        m.shiftX += x0;
        m.shiftY += y0;
        im3.setScaleMap(m);
        im3.setDrawMode(DrawModes::CopyPen);
        im3.setDrawWidth(1);
        float v = 0;
        p.view.PasDegrade = float(240 / (b.ymax - b.ymin));
        stripsDown(im3, b.xmin, b.xmax + 1, b.ymin, b.ymax + 1, v, ShadeRule{240, p.view.PasDegrade},
                   [](float s) { return rgbRound(0, 240 - double(s) / 2, 0); });
        im3.blitFrom(0, 0, x1 - x0, y1 - y0, im, x0, y0, BlitOp::SrcAnd);
    } else {
        p.view.PasDegrade = float(240 / (b.ymax - b.ymin));
    }
    im.setFillStyle(kFillSolid);
    im.filledBox(b.xmin, b.ymin, b.xmax, b.ymax, kFond);
    im.setFillColor(kBlack);
    im.polygon(points);
    if (visible)
        im.blitFrom(x0, y0, x1 - x0, y1 - y0, im3, 0, 0, BlitOp::SrcPaint);
}

}  // namespace

void TraceImageContourPolygone(BoardScreen& screen, const Board& board, Program& p, int& f)
{
    screen.Image1.setForeColor(p.colours.CouleurVernis);
    OrigineDepuisEchelle(screen.Image1, p.view);
    for (int32_t i = 1; i < board.NbPolygones; ++i)
        ContourPolygone(screen, p, board.TabPolygones[size_t(i)], f);
}

void TraceImageRectangles(DrawingSurface& image1, const Board& board, Program& p)
{
    image1.setDrawWidth(1);
    for (int32_t i = 1; i < board.NbRect; ++i) {
        const Rectangle& r = board.TabRect[size_t(i)];
        int K = r.kind;
        if (K > RectFuseHolder) {
            p.tools.PasConnecteur = int16_t(K - RectConnectorBase);
            K = RectConnectorBase;
        }
        image1.setDrawMode(DrawModes::CopyPen);
        switch (K) {
        case RectSilkscreen: RectangleSerigraphie(image1, p, r); break;
        case RectLyingHeatSink: TraceImageRadiateurCouche(image1, p, r.x1, r.y1, r.x2, r.y2, r.orientation); break;
        case RectStandingHeatSink: TraceImageRadiateurDebout(image1, p, r.x1, r.y1, r.x2, r.y2, r.orientation); break;
        case RectTransformer: TraceImageTransfo(image1, p, r.x1, r.y1, r.x2, r.y2); break;
        case RectClockBox: TraceImageBoitier(image1, p, r.x1, r.y1, r.x2, r.y2); break;
        case RectRelay: TraceImageRelais(image1, p, r.x1, r.y1, r.x2, r.y2); break;
        case RectConnectorBase: TraceImageConnecteur(image1, board, p, r.x1, r.y1, r.x2, r.y2); break;
        case RectConverterBox: TraceImageBoitierNoir(image1, p, r.x1, r.y1, r.x2, r.y2); break;
        case RectBridge: TraceImagePont(image1, p, r.x1, r.y1, r.x2, r.y2); break;
        case RectFuseHolder: TraceImageFusible(image1, p, r.x1, r.y1, r.x2, r.y2); break;
        default: break;  // board edges are drawn by the redraw itself
        }
    }
}

void TraceImageLignes(DrawingSurface& image1, const Board& board)
{
    for (int32_t i = 1; i < board.NbLignes; ++i) {
        const SilkLine& l = board.TabLignes[size_t(i)];
        image1.line(l.x1, l.y1, l.x2, l.y2, kWhite);
    }
}

void TraceImageTextes(Picture& image1, const Board& board, const Program& p)
{
    image1.setForeColor(kWhite);
    for (int32_t i = 1; i < board.NbTextes; ++i) {
        const BoardText& t = board.TabTextes[size_t(i)];
        double sx = 0, sy = 0;
        PointEchantillon(t, sx, sy);
        image1.setForeColor(image1.point(sx, sy) > kFondClair ? kTexteSombre : kWhite);
        int16_t angle = t.angle;
        TraceTexteRotation(image1, t.text, angle, t.font, double(t.size) * p.view.Zoom, 0, t.bold, t.italic,
                           0, 0, t.x, t.y);
    }
}

void TraceImageComposants(const Board& board, Program& p, BoardScreen& screen)
{
    Picture& im = screen.Image1;
    TraceImageCercles(im, board);
    TraceImageCompR(im, board, p);
    TraceImageLignes(im, board);
    TraceImageDIL(im, board, p, 1);
    TraceImageInterDip(im, board, p, 1);
    TraceImageSubD(im, board, p);
    TraceImageRectangles(im, board, p);
    TraceImageTrans(im, board, p);
    TraceImageComp(im, board, p);
    TraceImageTextes(im, board, p);
}

}  // namespace pelkor
