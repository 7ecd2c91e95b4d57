/*
 * Keeps the image of the typed or edited text in step with the board. The text is measured and
 * rendered into Image3, and TransfereImageTexte inverts Image3 onto Image1, so the same transfer
 * twice at one point restores the pixels beneath. TraceTexteSaisi therefore inverts once to take
 * off the old image when TexteAffiche is 1, renders anew, inverts again to show it and sets
 * TexteAffiche to 1. Callers must keep that flag true to the screen, or an image is left behind or
 * an inverted copy is drawn onto the board.
 */
#include "placement/text/text_image.h"

#include <cstddef>

#include "document/board.h"
#include "placement/text/measure.h"
#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/text_rotation.h"

namespace pelkor {

namespace {

constexpr int kTexteEdite = 13;   // CodeEdition of a text
constexpr int kOutilEdition = 17;
constexpr double kMargeCurseur = 2;          // points between the text's end and the caret
constexpr double kHauteurParLongueur = 1.4;  // text height / caret length

bool EditionTexte(const Program& p)
{
    return p.tools.Outil == kOutilEdition && p.viewLinks.TypeEdition == kTexteEdite;
}

// Draws `text` into Image3 at AngleTexte from its origin corner, in the text
// tool's font and the render flags.
void DessineDansImage3(BoardScreen& screen, const Program& p, const std::string& text)
{
    int16_t angle = p.tools.AngleTexte;  // the drawing turns 0 into 360: keep ours
    TraceTexteRotation(screen.Image3, text, angle, p.tools.PoliceTexte,
                       ZoomTexte(p) * p.tools.TailleTexte, 0, p.viewLinks.GrasImageTexte,
                       p.viewLinks.ItaliqueImageTexte, 0, 0, 0, 0);
}

void MesureDansImage3(BoardScreen& screen, Program& p, const std::string& text)
{
    const TextExtent e = MesureTexteRotation(screen.Image3, text, p.tools.PoliceTexte,
                                             ZoomTexte(p) * p.tools.TailleTexte,
                                             p.viewLinks.GrasImageTexte,
                                             p.viewLinks.ItaliqueImageTexte);
    // Stored in board points: a text 60 pixels wide at zoom 2 gives LargeurTexte 30.
    p.text.LargeurTexte = e.cx / ZoomTexte(p);
    p.text.HauteurTexte = e.cy / ZoomTexte(p);
}

// The far corner of CadreEdition from its first corner and the measured size.
void RecalculeCadre(Program& p, int angle)
{
    RectangleReel& cadre = p.viewLinks.CadreEdition;
    const CoinTexte c = CoinOppose(cadre.x1, cadre.y1, p.text.LargeurTexte, p.text.HauteurTexte, angle);
    cadre.x2 = ArrondiPixel(c.x);
    cadre.y2 = ArrondiPixel(c.y);
}

// Image3 sized, turned and cleared for TexteSaisi at `angle`; the frame's
// far corner from the measured size.
void PrepareImage(BoardScreen& screen, Program& p, int16_t angle)
{
    // RecalculeCadre reads LargeurTexte and HauteurTexte, so the text must be measured before
    // this.
    PrepareImageTexte(screen.Image3, p, angle);
    RecalculeCadre(p, angle);
}

void RafraichitOrigine(const BoardScreen& screen, Program& p)
{
    OrigineDepuisEchelle(screen.Image1, p.view);
}

bool AngleDroit(int angle)
{
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

// Top-left pixel of the caret for a text anchored at (xa, ya) ending at
// (xe, ye); the caret is `longueur` pixels across the baseline.
struct PositionCurseur {
    int x = 0, y = 0;
};
// Each case puts the caret m points past the text's end along the reading direction and m points
// off the anchor across it; at 180 and 270 the caret length is also subtracted from the cross
// coordinate. At angle 0, zoom 1 and origin (0, 0), a text from (10, 20) to (50, 20) puts the
// caret at (52, 22).
PositionCurseur PositionDuCurseur(double zoom, double xa, double ya, double xe, double ye, int angle,
                                  double longueur, double ox, double oy)
{
    // Board point to pixel: the view origin is added, then the sum is scaled by the zoom.
    const auto P = [&](double u) { return zoom * (ox + u); };
    const auto Q = [&](double v) { return zoom * (oy + v); };
    const double m = kMargeCurseur;
    switch (angle) {
    case 0: return {ArrondiPixel(P(xe + m)), ArrondiPixel(Q(ya + m))};
    case 90: return {ArrondiPixel(P(xa + m)), ArrondiPixel(Q(ye - m))};
    case 180: return {ArrondiPixel(P(xe - m)), ArrondiPixel(Q(ya - m) - longueur)};
    default: return {ArrondiPixel(P(xa - m) - longueur), ArrondiPixel(Q(ye + m))};  // 270
    }
}

double LongueurCurseur(const Program& p, double hauteur)
{
    // Example: a 14-point height at zoom 1 gives a caret 10 pixels long.
    return ZoomTexte(p) * hauteur / kHauteurParLongueur;
}

// End of a text of `largeur` points anchored at (x, y), along its reading
// direction.
CoinTexte FinDuTexte(double x, double y, double largeur, int angle)
{
    // For example, at 90 a 40-point text anchored at (10, 100) ends at (10, 60).
    switch (angle) {
    case 0: return {x + largeur, y};
    case 90: return {x, y - largeur};
    case 180: return {x - largeur, y};
    default: return {x, y + largeur};  // 270
    }
}

}  // namespace

int16_t AngleTouche(int keyCode)
{
    switch (keyCode) {
    case OrientLeft: return 180;
    case OrientUp: return 90;
    case OrientRight: return 0;
    case OrientDown: return 270;
    default: return -1;
    }
}

CoinTexte CoinOppose(double x1, double y1, double w, double h, int angle)
{
    // At 90 the width runs along -y and the height along +x: w 40 and h 12 from (10, 100) give
    // (22, 60).
    switch (angle) {
    case 0: return {x1 + w, y1 + h};
    case 90: return {x1 + h, y1 - w};
    case 180: return {x1 - w, y1 - h};
    case 270: return {x1 - h, y1 + w};
    default: return {x1, y1};
    }
}

void TransfereImageTexte(BoardScreen& screen, const Program& p, double x, double y)
{
    const Picture& image3 = screen.Image3;
    const double zoom = ZoomTexte(p);
    // The destination is the pixel of (x, y); the size and source offset are Image3's scale
    // rectangle times the zoom, so all of the rendered text is inverted.
    screen.Image1.blitFrom(PixelX(p.view, x), PixelY(p.view, y),
                           ArrondiPixel(zoom * image3.scaleWidth()),
                           ArrondiPixel(zoom * image3.scaleHeight()), image3,
                           ArrondiPixel(zoom * image3.scaleLeft()),
                           ArrondiPixel(zoom * image3.scaleTop()), BlitOp::SrcInvert);
}

void TraceTexteSaisi(BoardScreen& screen, Program& p, double x, double y, const std::string& text)
{
    // The origin is refreshed from Image1's scale before any point-to-pixel conversion.
    RafraichitOrigine(screen, p);
    const bool affiche = p.tools.TexteAffiche == 1;
    // This transfer uses Image3 as it still stands, so it must come before PrepareImage clears it.
    // It removes the old image only if that image was shown at this same (x, y).
    if (affiche)
        TransfereImageTexte(screen, p, x, y);
    // Measured first because PrepareImage derives the frame's far corner from this size.
    MesureDansImage3(screen, p, text);
    PrepareImage(screen, p, p.tools.AngleTexte);
    DessineDansImage3(screen, p, text);
    if (affiche)
        TransfereImageTexte(screen, p, x, y);
    p.tools.TexteAffiche = 1;
    MesureDansImage3(screen, p, text);
    if (EditionTexte(p))
        RecalculeCadre(p, p.tools.AngleTexte);
}

void CreeCurseurTexte(Picture& image1, const Program& p, double xa, double ya, double xe, double ye,
                      int angle, double hauteur, double origineX, double origineY)
{
    if (AngleDroit(angle)) {
        const double longueur = LongueurCurseur(p, hauteur);
        const int l = ArrondiPixel(longueur);
        // At 0 and 180 the caret is 1 pixel wide and l high; at 90 and 270 it is l wide and 1
        // high.
        if (angle == 0 || angle == 180)
            image1.createCaret(1, l);
        else
            image1.createCaret(l, 1);
        const PositionCurseur pos =
            PositionDuCurseur(ZoomTexte(p), xa, ya, xe, ye, angle, longueur, origineX, origineY);
        image1.setCaretPos(pos.x, pos.y);
    }
    image1.showCaret();
}

void PlaceCurseurTexte(Picture& image1, const Program& p, double x, double y, double largeur,
                       double hauteur, int angle, double origineX, double origineY)
{
    if (!AngleDroit(angle))
        return;
    const CoinTexte fin = FinDuTexte(x, y, largeur, angle);
    const PositionCurseur pos = PositionDuCurseur(ZoomTexte(p), x, y, fin.x, fin.y, angle,
                                                  LongueurCurseur(p, hauteur), origineX, origineY);
    image1.setCaretPos(pos.x, pos.y);
}

void CacheCurseurTexte(Picture& image1)
{
    image1.hideCaret();
}

void DeplaceImageTexte(BoardScreen& screen, Program& p, double x, double y)
{
    int16_t xr = 0, yr = 0;
    // A coordinate outside the 16-bit range leaves the image, the caret and the state unchanged.
    if (!tryCInt(x, xr) || !tryCInt(y, yr))
        return;
    RafraichitOrigine(screen, p);
    TextState& t = p.text;
    // With nothing shown, the image is only drawn at the new point; otherwise it is first taken
    // off at the stored XTexte, YTexte.
    if (p.tools.TexteAffiche == 0) {
        t.XTexte = xr;
        t.YTexte = yr;
    } else {
        TransfereImageTexte(screen, p, t.XTexte, t.YTexte);
    }
    TransfereImageTexte(screen, p, xr, yr);
    t.XTexte = xr;
    t.YTexte = yr;
    p.tools.TexteAffiche = 1;
    PlaceCurseurTexte(screen.Image1, p, t.XTexte, t.YTexte, t.LargeurTexte, t.HauteurTexte,
                      p.tools.AngleTexte, p.view.OrigineVueX, p.view.OrigineVueY);
}

void RotationFantomeTexte(Board& b, Program& p, BoardScreen& screen)
{
    RafraichitOrigine(screen, p);
    RectangleReel& cadre = p.viewLinks.CadreEdition;
    // A text's anchor is a whole point.
    const int32_t x1 = ArrondiPixel(cadre.x1), y1 = ArrondiPixel(cadre.y1);
    TextState& t = p.text;
    // The caller set TexteAffiche to 0 on the arrow key, and Image3 still holds the text at its
    // old angle. One transfer before Image3 is redrawn takes that image off at the frame corner.
    if (p.tools.TexteAffiche == 0) {
        t.XAncreEdition = x1;
        t.YAncreEdition = y1;
        TransfereImageTexte(screen, p, cadre.x1, cadre.y1);
    }
    PrepareImage(screen, p, p.tools.AngleTexte);
    DessineDansImage3(screen, p, p.viewLinks.TexteSaisi);
    TransfereImageTexte(screen, p, cadre.x1, cadre.y1);

    const int32_t index = p.viewLinks.IndexEdition;
    // Index 0, an index at or past NbTextes, or a deleted record leaves the board untouched; the
    // image and anchors still change.
    if (index >= 1 && index < b.NbTextes && size_t(index) < b.TabTextes.size()
        && !b.TabTextes[size_t(index)].deleted) {
        BoardText& record = b.TabTextes[size_t(index)];
        record.angle = p.tools.AngleTexte;
        record.x = x1;
        record.y = y1;
    }
    t.XAncreEdition = x1;
    t.YAncreEdition = y1;
    // RectZone takes the frame rounded to whole points, with the far corner that PrepareImage
    // computed for the new angle.
    p.viewLinks.RectZone = {x1, y1, ArrondiPixel(cadre.x2), ArrondiPixel(cadre.y2)};
    p.tools.TexteAffiche = 1;
    p.edit.EditionTournee = 0;
}

}  // namespace pelkor
