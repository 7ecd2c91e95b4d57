/*
 * Draws the toolbar and face icons in code. ToolbarIcon picks a painter by toolbar and image
 * number through Barre1, Barre2 or Barre3 and passes it to Draw. Draw renders the painter on a
 * transparent square pixmap, scaled so every painter works in a 16-unit grid whatever the pixel
 * size. Before each shape, Pen sets a plain stroke and Fill sets a fill with an outline, and the
 * painters share a few colour constants.
 */
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace pelkor {

namespace {

// Shared colours; kCuivre and kComposant also colour the two face icons.
const QColor kCuivre(200, 40, 30);
const QColor kComposant(30, 60, 200);
const QColor kVert(0, 140, 60);
const QColor kGris(90, 90, 90);
const QColor kJaune(230, 190, 40);

using Painter = std::function<void(QPainter&, double s)>;

// Draws on a square of side `size`; s is the scale from a 16-unit grid.
QIcon Draw(int size, const Painter& paint)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);
    // For example, size 22 gives s = 1.375, so grid point 16 lands on pixel 22. s is passed on to
    // each painter, but the painters here ignore it.
    const double s = size / 16.0;
    g.scale(s, s);
    paint(g, s);
    return QIcon(pixmap);
}

void Pen(QPainter& g, const QColor& c, double w = 1.2)
{
    // Round caps and joins; clearing the brush makes the shapes that follow outlines only.
    g.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
}

void Fill(QPainter& g, const QColor& c, const QColor& outline = Qt::black)
{
    // A thin outline pen, black unless given, plus the fill brush for the shapes that follow.
    g.setPen(QPen(outline, 0.8));
    g.setBrush(c);
}

void Text(QPainter& g, const QString& t, double size = 8, bool bold = true)
{
    // The point size is in grid units, so the text scales with the icon; the text is centred in
    // the whole 16 x 16 grid.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(bold);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, t);
}

// --- top toolbar ---------------------------------------------------------------
void Dossier(QPainter& g, double)
{
    Fill(g, kJaune);
    g.drawRect(QRectF(1.5, 4.5, 13, 9));
    g.drawRect(QRectF(1.5, 3, 5, 2));
}
void Disquette(QPainter& g, double)
{
    Fill(g, QColor(60, 80, 160));
    g.drawRect(QRectF(2, 2, 12, 12));
    Fill(g, Qt::white);
    g.drawRect(QRectF(4.5, 2, 7, 4.5));
    // Only the brush changes, so this rectangle keeps the outline pen set by the last Fill.
    g.setBrush(kGris);
    g.drawRect(QRectF(5, 9.5, 6, 4.5));
}
void Imprimante(QPainter& g, double)
{
    Fill(g, Qt::white);
    g.drawRect(QRectF(4.5, 1.5, 7, 5));
    Fill(g, QColor(180, 180, 180));
    g.drawRect(QRectF(1.5, 6.5, 13, 6));
    Fill(g, Qt::white);
    g.drawRect(QRectF(4.5, 10.5, 7, 4));
}
void Zone(QPainter& g, double)
{
    // Each Draw starts a fresh painter whose brush is still empty, so this dashed rectangle is not
    // filled.
    g.setPen(QPen(Qt::black, 1, Qt::DashLine));
    g.drawRect(QRectF(2, 3, 12, 10));
    Fill(g, kCuivre);
    g.drawEllipse(QPointF(6, 8), 1.8, 1.8);
    g.drawEllipse(QPointF(10.5, 8), 1.8, 1.8);
}
void Crayon(QPainter& g, double)
{
    Fill(g, kJaune);
    QPolygonF p{{3, 13}, {4, 10}, {11.5, 2.5}, {13.5, 4.5}, {6, 12}};
    g.drawPolygon(p);
    Pen(g, Qt::black);
    g.drawLine(QPointF(3, 13), QPointF(5, 12.5));
}
void Gomme(QPainter& g, double)
{
    Fill(g, QColor(240, 120, 150));
    QPolygonF p{{2, 10}, {8, 4}, {14, 8}, {8, 14}};
    g.drawPolygon(p);
    Pen(g, kGris);
    g.drawLine(QPointF(5, 7), QPointF(11, 11));
}
void Police(QPainter& g, double) { Text(g, QStringLiteral("A"), 10); }
void Centrer(QPainter& g, double)
{
    Pen(g, Qt::black);
    g.drawEllipse(QPointF(8, 8), 4.5, 4.5);
    g.drawLine(QPointF(8, 1), QPointF(8, 15));
    g.drawLine(QPointF(1, 8), QPointF(15, 8));
}
void AlignerTexte(QPainter& g, double)
{
    Pen(g, kComposant);
    g.drawRect(QRectF(1.5, 3.5, 13, 9));
    Pen(g, Qt::black, 1.4);
    for (double y : {6.0, 8.5, 11.0})
        g.drawLine(QPointF(4, y), QPointF(12, y));
}
// `retour` mirrors both the curve and the head: d flips the head's offsets. With retour, x = 4 and
// d = 1 give the points (1.5,7), (5.5,5.5) and (5,10). Without it, x = 12 and d = -1 give
// (14.5,7), (10.5,5.5) and (11,10).
void Fleche(QPainter& g, bool retour)
{
    Pen(g, kVert, 1.8);
    QPainterPath path;
    if (retour) {
        path.moveTo(13, 12);
        path.cubicTo(13, 4, 6, 4, 4, 8);
    } else {
        path.moveTo(3, 12);
        path.cubicTo(3, 4, 10, 4, 12, 8);
    }
    g.drawPath(path);
    // The outline is the fill colour, so the head shows no black edge.
    Fill(g, kVert, kVert);
    const double x = retour ? 4 : 12;
    const double d = retour ? 1 : -1;
    g.drawPolygon(QPolygonF{{x - 2.5 * d, 7}, {x + 1.5 * d, 5.5}, {x + 1 * d, 10}});
}
void Loupe(QPainter& g, bool plus)
{
    Pen(g, Qt::black, 1.5);
    g.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    g.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    // The horizontal bar is always drawn; `plus` adds the vertical one, giving a plus sign instead
    // of a minus sign.
    g.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
    if (plus)
        g.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
}
void Aide(QPainter& g, double) { Text(g, QStringLiteral("?"), 11); }

// --- drawing tools -------------------------------------------------------------
void PastilleRonde(QPainter& g, double)
{
    Fill(g, kCuivre);
    g.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    Fill(g, Qt::white);
    g.drawEllipse(QPointF(8, 8), 1.8, 1.8);
}
void PastilleCarree(QPainter& g, double)
{
    Fill(g, kCuivre);
    g.drawRect(QRectF(2.5, 2.5, 11, 11));
    Fill(g, Qt::white);
    g.drawEllipse(QPointF(8, 8), 1.8, 1.8);
}
void Piste(QPainter& g, double)
{
    Pen(g, kCuivre, 2.5);
    g.drawPolyline(QPolygonF{{2, 13}, {7, 8}, {14, 8}});
}
void SurfaceRect(QPainter& g, double)
{
    Fill(g, kCuivre);
    g.drawRect(QRectF(2, 4, 12, 8));
}
void SurfaceTri(QPainter& g, double)
{
    Fill(g, kCuivre);
    g.drawPolygon(QPolygonF{{2.5, 2.5}, {2.5, 13.5}, {13.5, 13.5}});
}
void OutilTexte(QPainter& g, double) { Text(g, QStringLiteral("T"), 11); }
void Ligne(QPainter& g, double)
{
    Pen(g, kVert, 1.6);
    g.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
}
void Cercle(QPainter& g, double)
{
    Pen(g, kVert, 1.6);
    g.drawEllipse(QPointF(8, 8), 5.5, 5.5);
}
void Rectangle(QPainter& g, double)
{
    Pen(g, kVert, 1.6);
    g.drawRect(QRectF(2.5, 4, 11, 8));
}
void Contour(QPainter& g, int forme)
{
    // Pen is called only to clear the brush; the next line replaces its pen with a dashed one.
    Pen(g, QColor(0, 150, 0), 1.8);
    g.setPen(QPen(QColor(0, 150, 0), 1.8, Qt::DashLine));
    // forme 0 draws a rectangle, 1 a circle, and any other value a five-point polygon.
    if (forme == 0)
        g.drawRect(QRectF(2, 3, 12, 10));
    else if (forme == 1)
        g.drawEllipse(QPointF(8, 8), 6, 6);
    else
        g.drawPolygon(QPolygonF{{2, 5}, {8, 2}, {14, 6}, {12, 14}, {4, 13}});
}
void Liaison(QPainter& g, double)
{
    Fill(g, kCuivre);
    g.drawEllipse(QPointF(3.5, 12.5), 2, 2);
    g.drawEllipse(QPointF(12.5, 3.5), 2, 2);
    g.setPen(QPen(Qt::black, 1, Qt::DotLine));
    g.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 3.5));
}
void Routeur(QPainter& g, double)
{
    Pen(g, kCuivre, 1.8);
    g.drawPolyline(QPolygonF{{2, 13}, {2, 8}, {8, 8}, {8, 3}, {14, 3}});
    Pen(g, kComposant, 1.8);
    g.drawPolyline(QPolygonF{{2, 3}, {5, 3}, {5, 13}, {14, 13}});
}
// The smaller text size lets two characters fit in the grid.
void Vue(QPainter& g, const QString& t) { Text(g, t, 7.5); }

// --- components ----------------------------------------------------------------
void CircuitIntegre(QPainter& g, double)
{
    Fill(g, QColor(40, 40, 40));
    g.drawRect(QRectF(4, 2, 8, 12));
    Pen(g, kGris, 1.2);
    // Four leads on each side, at y 3.5, 6.5, 9.5 and 12.5.
    for (double y : {4.0, 7.0, 10.0, 13.0}) {
        g.drawLine(QPointF(1.5, y - 0.5), QPointF(4, y - 0.5));
        g.drawLine(QPointF(12, y - 0.5), QPointF(14.5, y - 0.5));
    }
}
void Transistor(QPainter& g, double)
{
    Fill(g, QColor(40, 40, 40));
    QPainterPath path;
    path.moveTo(3, 9);
    // The path starts one unit below the arc's left end. arcTo joins the two with a line, then
    // sweeps -180 degrees over the top to the right end, and closeSubpath returns to (3, 9),
    // giving a dome on a nearly flat base.
    path.arcTo(QRectF(3, 2, 10, 12), 180, -180);
    path.closeSubpath();
    g.drawPath(path);
    Pen(g, kGris);
    for (double x : {5.0, 8.0, 11.0})
        g.drawLine(QPointF(x, 9), QPointF(x, 14.5));
}
// The lead line is drawn first, so the body covers its middle. `bandes` adds one black stripe and
// one red stripe.
void CorpsAxial(QPainter& g, const QColor& corps, bool bandes)
{
    Pen(g, kGris, 1.2);
    g.drawLine(QPointF(1, 8), QPointF(15, 8));
    Fill(g, corps);
    g.drawRoundedRect(QRectF(4, 5.5, 8, 5), 1.5, 1.5);
    if (bandes) {
        Pen(g, Qt::black, 1);
        g.drawLine(QPointF(6, 5.5), QPointF(6, 10.5));
        Pen(g, Qt::red, 1);
        g.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
    }
}
void Ceramique(QPainter& g, double)
{
    Pen(g, kGris);
    g.drawLine(QPointF(6, 10), QPointF(6, 15));
    g.drawLine(QPointF(10, 10), QPointF(10, 15));
    Fill(g, QColor(220, 140, 40));
    g.drawEllipse(QRectF(3, 2, 10, 9));
}
void Diode(QPainter& g, double)
{
    CorpsAxial(g, QColor(40, 40, 40), false);
    // A white stripe near the right end of the dark body.
    Pen(g, Qt::white, 1.2);
    g.drawLine(QPointF(10, 5.5), QPointF(10, 10.5));
}
void ChimiqueRadial(QPainter& g, double)
{
    Fill(g, QColor(40, 70, 160));
    g.drawRoundedRect(QRectF(4, 1.5, 8, 11), 2, 2);
    Pen(g, kGris);
    g.drawLine(QPointF(6, 12.5), QPointF(6, 15));
    g.drawLine(QPointF(10, 12.5), QPointF(10, 15));
}
void Ajustable(QPainter& g, double)
{
    Fill(g, QColor(60, 110, 200));
    g.drawRect(QRectF(3, 3, 10, 10));
    Fill(g, Qt::white);
    g.drawEllipse(QPointF(8, 8), 3, 3);
    Pen(g, Qt::black);
    g.drawLine(QPointF(6, 8), QPointF(10, 8));
}
// `debout` picks a tall body with vertical lines; otherwise the body is wide with horizontal
// lines.
void Radiateur(QPainter& g, bool debout)
{
    Fill(g, QColor(170, 170, 180));
    if (debout) {
        g.drawRect(QRectF(3, 2, 10, 12));
        Pen(g, kGris);
        for (double x : {5.5, 8.0, 10.5})
            g.drawLine(QPointF(x, 3), QPointF(x, 13));
    } else {
        g.drawRect(QRectF(2, 4, 12, 8));
        Pen(g, kGris);
        for (double y : {6.0, 8.0, 10.0})
            g.drawLine(QPointF(3, y), QPointF(13, y));
    }
}
void Connecteur(QPainter& g, double)
{
    Pen(g, kVert, 1.2);
    g.drawRect(QRectF(2, 5, 12, 6));
    Fill(g, kCuivre);
    for (double x : {4.5, 8.0, 11.5})
        g.drawEllipse(QPointF(x, 8), 1.3, 1.3);
}
void SubD(QPainter& g, double)
{
    Fill(g, QColor(190, 190, 200));
    g.drawPolygon(QPolygonF{{1.5, 4}, {14.5, 4}, {12.5, 12}, {3.5, 12}});
    Fill(g, kCuivre);
    // Four pads on the upper row and three offset pads below.
    for (double x : {4.5, 6.8, 9.1, 11.4})
        g.drawEllipse(QPointF(x, 6.5), 0.8, 0.8);
    for (double x : {5.6, 8.0, 10.3})
        g.drawEllipse(QPointF(x, 9.5), 0.8, 0.8);
}
void Quartz(QPainter& g, double)
{
    Fill(g, QColor(200, 200, 210));
    g.drawRoundedRect(QRectF(2, 4, 12, 7), 3.5, 3.5);
    Pen(g, kGris);
    g.drawLine(QPointF(5, 11), QPointF(5, 15));
    g.drawLine(QPointF(11, 11), QPointF(11, 15));
}
void Bouton(QPainter& g, double)
{
    Fill(g, QColor(40, 40, 40));
    g.drawRect(QRectF(2.5, 2.5, 11, 11));
    Fill(g, QColor(220, 40, 40));
    g.drawEllipse(QPointF(8, 8), 3.5, 3.5);
}

// Images 1 .. 13 each pick a painter; any other number, 14 included, gives Aide, so an unknown
// image still yields an icon.
Painter Barre1(int image)
{
    switch (image) {
    case 1: return Dossier;
    case 2: return Disquette;
    case 3: return Imprimante;
    case 4: return Zone;
    case 5: return Crayon;
    case 6: return Gomme;
    case 7: return Police;
    case 8: return Centrer;
    case 9: return AlignerTexte;
    // These lambdas adapt painters whose second parameter is a flag rather than the scale, so they
    // fit the Painter type.
    case 10: return [](QPainter& g, double) { Fleche(g, true); };
    case 11: return [](QPainter& g, double) { Fleche(g, false); };
    case 12: return [](QPainter& g, double) { Loupe(g, true); };
    case 13: return [](QPainter& g, double) { Loupe(g, false); };
    default: return Aide;
    }
}

// Images 1 .. 14 pick a painter; any other number gives Bouton.
Painter Barre2(int image)
{
    switch (image) {
    case 1: return CircuitIntegre;
    case 2: return Transistor;
    case 3: return [](QPainter& g, double) { CorpsAxial(g, QColor(220, 200, 150), true); };
    case 4: return Ceramique;
    case 5: return Diode;
    case 6: return [](QPainter& g, double) { CorpsAxial(g, QColor(40, 70, 160), false); };
    case 7: return [](QPainter& g, double) { CorpsAxial(g, QColor(60, 150, 90), false); };
    case 8: return ChimiqueRadial;
    case 9: return Ajustable;
    case 10: return [](QPainter& g, double) { Radiateur(g, true); };
    case 11: return [](QPainter& g, double) { Radiateur(g, false); };
    case 12: return Connecteur;
    case 13: return SubD;
    case 14: return Quartz;
    default: return Bouton;
    }
}

// Images 1 .. 15 pick a painter; any other number draws the "3D" text.
Painter Barre3(int image)
{
    switch (image) {
    case 1: return PastilleRonde;
    case 2: return PastilleCarree;
    case 3: return Piste;
    case 4: return SurfaceRect;
    case 5: return SurfaceTri;
    case 6: return OutilTexte;
    case 7: return Ligne;
    case 8: return Cercle;
    case 9: return Rectangle;
    case 10: return [](QPainter& g, double) { Contour(g, 0); };
    case 11: return [](QPainter& g, double) { Contour(g, 1); };
    case 12: return [](QPainter& g, double) { Contour(g, 2); };
    case 13: return Liaison;
    case 14: return Routeur;
    case 15: return [](QPainter& g, double) { Vue(g, QStringLiteral("2D")); };
    default: return [](QPainter& g, double) { Vue(g, QStringLiteral("3D")); };
    }
}

}  // namespace

QIcon ToolbarIcon(int toolbar, int image)
{
    // Toolbar 1 is drawn at 16 px. Toolbar 2 and any other number are drawn at 22 px, and every
    // number other than 1 and 2 uses Barre3.
    switch (toolbar) {
    case 1:
        return Draw(16, Barre1(image));
    case 2:
        return Draw(22, Barre2(image));
    default:
        return Draw(22, Barre3(image));
    }
}

QIcon FaceIcon(bool componentSide)
{
    // A filled 12-unit square, kComposant for the component side and kCuivre otherwise, at 16 px.
    return Draw(16, [componentSide](QPainter& g, double) {
        Fill(g, componentSide ? kComposant : kCuivre);
        g.drawRect(QRectF(2, 2, 12, 12));
    });
}

}  // namespace pelkor
