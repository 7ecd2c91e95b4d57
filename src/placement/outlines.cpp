/*
 * Places the TabRect kinds and polygonal board edges. PlaceRectangle orders the dragged corners,
 * draws the kind chosen by TypeRect and appends a Rectangle record; connector outlines also get
 * round pads from PlaceConnecteur. AjusteConnecteur and CompteGrilleConnecteur share the pitch
 * arithmetic for placement and edit handles. Polygon vertices collect in PolyX/PolyY from index 1
 * while p.tools.NbPoints grows: the press picks the point to start from, each left release enters
 * the current point, and a right release closes, stores and resets NbPoints to 1.
 */
#include "placement/outlines.h"

#include <QPoint>

#include <cstdlib>
#include <utility>
#include <vector>

#include "document/board.h"
#include "footprints/footprints.h"
#include "view/primitives.h"
#include "platform/picture.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

namespace pelkor {

namespace {

constexpr VbColor kVertContour = 0xA000;
// Polygon points the user can enter: the board record's capacity.
constexpr int kPointsPolygoneMax = kPolygonPoints - 1;

// The far corner of a connector drag moved onto the pitch grid, counted from
// the fixed corner; unchanged when it would not fit.
int32_t SurPasConnecteur(int32_t fixe, int32_t mobile, int pas)
{
    int16_t n = 0;
    // Example: pitch 25, fixed 100, mobile 163: 63 / 25 = 2.52 rounds to 3, giving 175.
    if (!tryCInt(double(mobile - fixe) / pas, n))
        return mobile;
    return fixe + int32_t(n) * pas;
}

// Stores the current point in the slot after nbPoints, then counts it; callers test nbPoints
// against kPointsPolygoneMax first.
void EntrePointPolygone(PlacementState& s, int16_t& nbPoints)
{
    s.PolyX[size_t(nbPoints + 1)] = s.XPolyCourant;
    s.PolyY[size_t(nbPoints + 1)] = s.YPolyCourant;
    ++nbPoints;
}

}  // namespace

GrilleConnecteur CompteGrilleConnecteur(int32_t dx, int32_t dy, int pas)
{
    if (pas <= 0)
        return {};
    // Rows come from dy and columns from dx, and the minus 1 leaves out the pitch points on the
    // outline itself: dx 100 and dy 50 at pitch 25 give 3 columns and 1 row.
    return {int32_t(Int(std::abs(double(dy)) / pas)) - 1, int32_t(Int(std::abs(double(dx)) / pas)) - 1};
}

int16_t OrientationDuTrace(int32_t dx, int32_t dy, int16_t precedente)
{
    // A drag along one axis or exactly diagonal keeps the previous orientation; otherwise the
    // longer extent picks the axis and its sign the side, so dx -30, dy 10 gives OrientLeft.
    if (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy))
        return precedente;
    if (std::abs(dx) > std::abs(dy))
        return dx < 0 ? OrientLeft : OrientRight;
    return dy < 0 ? OrientUp : OrientDown;
}

bool AjusteConnecteur(int pas, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int poignee)
{
    // The counts come from the extent before any move: an x extent of 110 at pitch 25 gives 3
    // columns and a width of 100, so handle 8 sets x2 to x1 + 100.
    const auto [rangees, colonnes] = CompteGrilleConnecteur(x2 - x1, y2 - y1, pas);
    if (pas <= 0 || colonnes <= 0 || rangees <= 0)
        return false;
    const int32_t largeur = (colonnes + 1) * pas;
    const int32_t hauteur = (rangees + 1) * pas;
    // Handles 1 to 4 move a corner and 5 to 8 one side, keeping the opposite one fixed; 0 and
    // other values move nothing but still return true.
    switch (poignee) {
    case 1: x1 = x2 - largeur; y1 = y2 - hauteur; break;
    case 2: x2 = x1 + largeur; y2 = y1 + hauteur; break;
    case 3: x2 = x1 + largeur; y1 = y2 - hauteur; break;
    case 4: x1 = x2 - largeur; y2 = y1 + hauteur; break;
    case 5: y1 = y2 - hauteur; break;
    case 6: y2 = y1 + hauteur; break;
    case 7: x1 = x2 - largeur; break;
    case 8: x2 = x1 + largeur; break;
    default: break;
    }
    return true;
}

void PlaceConnecteur(Board& b, Program& p, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                     int poignee)
{
    const int pas = p.tools.PasConnecteur;
    // Snapping first makes the pad grid below fit the written-back corners; an outline without a
    // whole row or column gets no pads.
    if (!AjusteConnecteur(pas, x1, y1, x2, y2, poignee))
        return;
    const auto [rangees, colonnes] = CompteGrilleConnecteur(x2 - x1, y2 - y1, pas);
    RoundPad pad;
    pad.radius = int16_t(RayonPastilleConnecteur(pas));
    pad.face = p.tools.Face;
    for (int32_t i = 1; i <= rangees; ++i) {
        for (int32_t j = 1; j <= colonnes; ++j) {
            pad.x = x1 + j * pas;
            pad.y = y1 + i * pas;
            AppendRecord(b.TabPastRondes, b.NbPastRondes, pad);
        }
    }
}

void PlaceRectangle(Board& b, Program& p, Picture& image1)
{
    PlacementState& s = p.placement;
    image1.setDrawMode(DrawModes::CopyPen);
    // The orientation comes from the raw drag, before the corners are swapped, and is kept even
    // when the drag is refused just below.
    s.OrientationTrace = OrientationDuTrace(s.XSouris - s.XClic, s.YSouris - s.YClic,
                                            s.OrientationTrace);
    if (s.XSouris == s.XClic || s.YSouris == s.YClic)
        return;
    // The corners are ordered in the state itself, so the record and any later reader see the
    // smaller x and y in XClic, YClic.
    if (s.XClic > s.XSouris)
        std::swap(s.XClic, s.XSouris);
    if (s.YClic > s.YSouris)
        std::swap(s.YClic, s.YSouris);
    // A kind above RectFuseHolder carries a connector's pitch added to RectConnectorBase; the
    // pitch goes to PasConnecteur and the kind is put back together after drawing.
    if (s.TypeRect > RectFuseHolder) {
        p.tools.PasConnecteur = int16_t(s.TypeRect - RectConnectorBase);
        s.TypeRect = RectConnectorBase;
    }
    image1.setDrawWidth(1);
    switch (s.TypeRect) {
    case RectSilkscreen:
        image1.box(s.XClic, s.YClic, s.XSouris, s.YSouris, kBlack);
        break;
    case RectBoardEdge:
        image1.box(s.XClic, s.YClic, s.XSouris, s.YSouris, kVertContour);
        break;
    case RectLyingHeatSink:
    case RectStandingHeatSink:
        // White first: it takes the rubber band off the screen.
        image1.box(s.XClic, s.YClic, s.XSouris, s.YSouris, kWhite);
        if (s.TypeRect == RectLyingHeatSink)
            TraceRadiateurCouche(image1, s.XClic, s.YClic, s.XSouris, s.YSouris,
                                     p.edit.OrientationEdit, kBlack);
        else
            TraceRadiateurDebout(image1, s.XClic, s.YClic, s.XSouris, s.YSouris,
                                     p.edit.OrientationEdit, kBlack);
        break;
    case RectConnectorBase: {
        image1.box(s.XClic, s.YClic, s.XSouris, s.YSouris, kWhite);
        const int pas = p.tools.PasConnecteur;
        // With no positive pitch the corners stay unsnapped, and PlaceConnecteur then adds no
        // pads.
        if (pas > 0) {
            s.XSouris = SurPasConnecteur(s.XClic, s.XSouris, pas);
            s.YSouris = SurPasConnecteur(s.YClic, s.YSouris, pas);
        }
        PlaceConnecteur(b, p, s.XClic, s.YClic, s.XSouris, s.YSouris);
        TracePastRondesZone(image1, b, p, s.XClic, s.YClic, s.XSouris, s.YSouris,
                                p.colours.CouleurCourante);
        TraceNumerosConnecteur(image1, p, s.XClic, s.YClic, s.XSouris, s.YSouris,
                                   s.OrientationTrace);
        p.edit.OrientationEdit = s.OrientationTrace;
        image1.box(s.XClic, s.YClic, s.XSouris, s.YSouris, kBlack);
        break;
    }
    default:
        break;  // kinds given only by the text alignment: nothing drawn
    }
    // The record keeps the pitch-carrying kind, so the connector's pitch is stored with it.
    if (s.TypeRect == RectConnectorBase)
        s.TypeRect = int16_t(RectConnectorBase + p.tools.PasConnecteur);
    Rectangle r;
    r.x1 = s.XClic;
    r.y1 = s.YClic;
    r.x2 = s.XSouris;
    r.y2 = s.YSouris;
    r.orientation = p.edit.OrientationEdit;
    r.kind = s.TypeRect;
    r.face = p.tools.Face;
    AppendRecord(b.TabRect, b.NbRect, r);
}

void PressionPolygone(Program& p)
{
    PlacementState& s = p.placement;
    const int16_t n = p.tools.NbPoints;
    // With at most one point the press becomes the first vertex; otherwise the band starts again
    // from the last point entered.
    if (n <= 1) {
        s.PolyX[1] = s.XClic;
        s.PolyY[1] = s.YClic;
        s.XPolyCourant = s.XClic;
        s.YPolyCourant = s.YClic;
    } else {
        s.XPolyCourant = s.PolyX[size_t(n)];
        s.YPolyCourant = s.PolyY[size_t(n)];
    }
}

void RelachementPolygone(Program& p)
{
    int16_t& n = p.tools.NbPoints;
    if (n < 1)
        n = 1;
    if (n >= kPointsPolygoneMax) {
        // The record is full: the point is refused and the user told so.
        if (p.placement.hooks.MessageInformation)
            p.placement.hooks.MessageInformation("Nombre de segments alloué atteint", "Dépassement");
        return;
    }
    EntrePointPolygone(p.placement, n);
}

void FermeturePolygone(Board& b, Program& p, Picture& image1)
{
    int16_t& n = p.tools.NbPoints;
    // The closing enters the last point once more; FermePolygone leaves that
    // repeat out, so even a full record keeps every point entered.
    if (n <= kPointsPolygoneMax)
        EntrePointPolygone(p.placement, n);
    FermePolygone(b, p, image1);
}

void FermePolygone(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    int16_t& n = p.tools.NbPoints;
    // n - 1 leaves out the repeat entered by the closing, capped at the record's capacity: n of 5
    // takes indices 1 to 4 and a count of 5.
    const int points = std::min<int>(n - 1, kPointsPolygoneMax);
    image1.setForeColor(p.colours.CouleurVernis);
    Polygon poly;
    poly.count = int16_t(points + 1);
    std::vector<QPoint> pixels;
    // Board points are converted to pixels here, shifted by the picture's scale origin and
    // multiplied by the zoom, for the pixel list polygon draws.
    const double origineX = -image1.scaleLeft();
    const double origineY = -image1.scaleTop();
    const double zoom = p.view.Zoom;
    for (int i = 1; i <= points; ++i) {
        poly.points[size_t(i)] = {s.PolyX[size_t(i)], s.PolyY[size_t(i)]};
        pixels.emplace_back(CLng(zoom * (origineX + s.PolyX[size_t(i)])),
                            CLng(zoom * (origineY + s.PolyY[size_t(i)])));
    }
    image1.setFillStyle(kFillTransparent);
    image1.polygon(pixels);
    // NbPoints goes back to 1 for the next polygon; one with no point is drawn but never stored.
    n = 1;
    if (points > 0)
        AppendRecord(b.TabPolygones, b.NbPolygones, poly);
}

}  // namespace pelkor
