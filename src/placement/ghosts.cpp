/*
 * Draws and erases the rubber feedback of placement: the ghost of the part or pad under the
 * pointer, and the elastic line, box, circle, triangle or polygon edge of drag tools. A copy is
 * erased by drawing the same shape again at the same place and in the same colour. FantomeVisible
 * and ElastiqueVisible record whether a copy is on screen, XFantome, YFantome, XPolyCourant and
 * YPolyCourant record where to erase it, and CouleurFantome records the colour the last ghost was
 * drawn in. Each mouse move erases the old copy before drawing the new one.
 */
#include "placement/ghosts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/board.h"
#include "placement/components.h"
#include "placement/outlines.h"
#include "footprints/footprints.h"
#include "view/primitives.h"
#include "placement/tool_codes.h"
#include "platform/picture.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

namespace pelkor {

namespace {

constexpr VbColor kViolet = 0x800080;

// A PLCC ghost shows only its pads. IC and DIP switch ghosts add their body, a SIL ghost shows
// only its pads, and any other function draws nothing.
void TraceFantomeCircuit(Program& p, Picture& image1, double x, double y, VbColor c, int dc)
{
    const int r = p.tools.Orientation;
    const int m = p.tools.NbBroches;
    const PlacementState& s = p.placement;
    if (EstPLCC(m)) {
        TracePLCCPastilles(image1, r, m, x, y, c, 3);
        return;
    }
    switch (p.tools.FonctionDIL) {
    case FunctionIc:
        TracePastillesDILMove(image1, r, m, x, y, c, p.parts.XPastDIL, p.parts.YPastDIL,
                                  EcartRangeesDIL(s), dc);
        TraceBoitierDIL(image1, r, m, x, y, kBlack, EcartRangeesDIL(s), dc);
        break;
    case FunctionDipSwitch:
        TracePastillesDILMove(image1, r, m, x, y, c, p.parts.XPastDIL, p.parts.YPastDIL,
                                  EcartRangeesDIL(s), dc);
        TraceInterDILComp(image1, r, m, x, y, kBlack, EcartRangeesDIL(s), dc);
        break;
    case FunctionSil:
        SILTraceMove(image1, r, m, x, y, c, p.parts.XPastDIL, p.parts.YPastDIL);
        break;
    default:
        break;
    }
}

// The SMD flag dc reaches only the DIL pad and body routines.
void TraceFantomeAvecCms(Program& p, Picture& image1, int32_t x, int32_t y, VbColor couleur, int dc)
{
    const int outil = p.tools.Outil;
    const int r = p.tools.Orientation;
    const int taillePast = p.tools.TaillePast;
    if (outil == CodesOutils::PastilleRonde) {
        // The round pad ghost has radius TaillePast + 1; the square ghost has half side
        // TaillePast.
        image1.circle(x, y, taillePast + 1, couleur);
    } else if (outil == CodesOutils::PastilleCarree) {
        image1.box(x - taillePast, y - taillePast, x + taillePast, y + taillePast, couleur);
    } else if (outil == CodesOutils::CircuitIntegre) {
        TraceFantomeCircuit(p, image1, x, y, couleur, dc);
    } else if (outil == CodesOutils::Transistor) {
        TracePastTrans(image1, r, x, y, couleur, 0, p.tools.TypeComposant);
        TraceTrans(image1, r, x, y, kBlack, p.tools.TypeComposant);
    } else if (CodesOutils::EstComposantAxial(outil)) {
        // A size index outside the tables simply draws no axial ghost, where PlaceComp's at()
        // would throw.
        const size_t t = size_t(p.placement.TailleComp);
        if (t < size_t(kTaillesComp))
            TraceCorpsAxial(image1, r, p.parts.LongComp[t], p.parts.LargComp[t], int(t),
                                p.parts.LongFils, x, y, kBlack);
    } else if (CodesOutils::EstCondensateur(outil)) {
        TraceCorpsCondensateur(image1, r, p.tools.EcartCompR, p.tools.DiamCompR, x, y, kBlack);
    } else if (outil == CodesOutils::SubD) {
        TraceSubDPastilles(image1, r, p.tools.NbBrochesSubD, x, y, couleur, p.tools.RayonSubD);
        TraceSubDContour(image1, r, p.tools.NbBrochesSubD, x, y, kBlack);
    }
}

// With no ghost on screen only the orientation changes. Otherwise the ghost is erased under the
// old orientation before the change and redrawn under the new one; swapping these steps would
// leave the old shape on screen.
void TourneFantome(Program& p, Picture& image1, int key, int dc)
{
    PlacementState& s = p.placement;
    if (s.FantomeVisible != 1) {
        p.tools.Orientation = int16_t(key);
        return;
    }
    const VbColor c = p.colours.CouleurCourante;
    image1.setFillStyle(kFillTransparent);
    TraceFantomeAvecCms(p, image1, s.XFantome, s.YFantome, c, dc);
    p.tools.Orientation = int16_t(key);
    TraceFantomeAvecCms(p, image1, s.XFantome, s.YFantome, c, dc);
}

// Only the horizontal distance counts. The 0.1 keeps the radius above zero: XClic 100 with x 100
// gives 0.1, and x 130 gives 30.1.
double RayonElastique(const PlacementState& s, int32_t x) { return 0.1 + std::abs(x - s.XClic); }

void TraceElastique(Program& p, Picture& image1, int32_t x, int32_t y)
{
    PlacementState& s = p.placement;
    const VbColor courante = p.colours.CouleurCourante;
    const VbColor vernis = p.colours.CouleurVernis;
    switch (p.tools.Outil) {
    case CodesOutils::Piste: image1.line(s.XClic, s.YClic, x, y, courante); break;
    case CodesOutils::SurfaceRect: image1.filledBox(s.XClic, s.YClic, x, y, courante); break;
    case CodesOutils::SurfaceTri:
        // Draws a right triangle with its right angle at (XClic, y): a vertical side from the
        // press, the hypotenuse, and a horizontal side.
        image1.line(s.XClic, s.YClic, s.XClic, y, courante);
        image1.line(s.XClic, s.YClic, x, y, courante);
        image1.line(s.XClic, y, x, y, courante);
        break;
    case CodesOutils::Ligne: image1.line(s.XClic, s.YClic, x, y, kBlack); break;
    case CodesOutils::Cercle:
    case CodesOutils::ContourCercle:
        s.RayonCercle = RayonElastique(s, x);
        image1.circle(s.XClic, s.YClic, s.RayonCercle,
                      p.tools.Outil == CodesOutils::Cercle ? kBlack : vernis);
        break;
    case CodesOutils::Rectangle: image1.box(s.XClic, s.YClic, x, y, kBlack); break;
    case CodesOutils::Liaison: image1.line(s.XClic, s.YClic, x, y, kViolet); break;
    case CodesOutils::ContourRect: image1.box(s.XClic, s.YClic, x, y, vernis); break;
    case CodesOutils::ContourPolygone: {
        // Clamping keeps the index within 1 .. kPolyPointsSaisie - 1 whatever NbPoints holds; the
        // edge starts at that last entered point.
        const size_t n = size_t(std::clamp<int>(p.tools.NbPoints, 1, kPolyPointsSaisie - 1));
        image1.line(s.PolyX[n], s.PolyY[n], x, y, vernis);
        break;
    }
    default: break;
    }
}

// A rectangle is a connector when TypeRect equals RectConnectorBase, or RectConnectorBase plus the
// connector pitch.
bool EstConnecteur(const Program& p)
{
    const int type = p.placement.TypeRect;
    return type == RectConnectorBase || type == RectConnectorBase + p.tools.PasConnecteur;
}

void EcritEtatConnecteur(Program& p)
{
    const PlacementState& s = p.placement;
    // Counts the rows and columns that the drag from the press to the pointer spans; the pin count
    // shown is their product.
    const GrilleConnecteur g =
        CompteGrilleConnecteur(s.XSouris - s.XClic, s.YSouris - s.YClic, p.tools.PasConnecteur);
    p.placement.StatusBar1[1] = ("Nb rangée(s)=" + Str(g.rangees) + "   Nb Colonne(s)=" + Str(g.colonnes)
                                 + "   NbBroches=" + Str(double(g.rangees * g.colonnes)))
                                    .toStdString();
}

}  // namespace

// Lists the same tools that TraceFantomeAvecCms has a branch for.
bool OutilAvecFantome(int outil)
{
    return outil == CodesOutils::PastilleRonde || outil == CodesOutils::PastilleCarree
        || outil == CodesOutils::CircuitIntegre || outil == CodesOutils::Transistor
        || CodesOutils::EstComposantAxial(outil) || CodesOutils::EstCondensateur(outil)
        || outil == CodesOutils::SubD;
}

void TraceFantome(Program& p, Picture& image1, int32_t x, int32_t y, VbColor couleur)
{
    TraceFantomeAvecCms(p, image1, x, y, couleur, p.placement.DILCMS);
}

void FantomeCircuitIntegre(Program& p, Picture& image1, VbColor couleur)
{
    TraceFantomeCircuit(p, image1, p.placement.XFantome, p.placement.YFantome, couleur,
                        p.placement.DILCMS);
}

void EffaceFantome(Program& p, Picture& image1)
{
    PlacementState& s = p.placement;
    // Calling this with no ghost on screen does nothing, so repeated erases cannot draw a stray
    // copy.
    if (s.FantomeVisible != 1)
        return;
    s.FantomeVisible = 0;
    image1.setDrawMode(DrawModes::NotXorPen);
    // The pen the move drew the ghost with, so the erase is exact.
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    TraceFantome(p, image1, s.XFantome, s.YFantome, p.colours.CouleurFantome);
    // Later drawing expects copy pen again.
    image1.setDrawMode(DrawModes::CopyPen);
}

void DeplaceFantome(Program& p, Picture& image1)
{
    PlacementState& s = p.placement;
    // IC parameters are re-read on each move, so the ghost follows dialog changes the same way
    // PlaceCircuitIntegre will.
    if (p.tools.Outil == CodesOutils::CircuitIntegre)
        LitParametresCircuit(p);
    const VbColor courante = p.colours.CouleurCourante;
    if (s.FantomeVisible == 1) {
        // The old copy is erased in CouleurFantome, its own colour, so the erase matches even if
        // the current colour changed since; that colour is then replaced by the current one.
        TraceFantome(p, image1, s.XFantome, s.YFantome, p.colours.CouleurFantome);
    } else {
        // On the first move there is nothing to erase; the ghost position is only recorded.
        s.XFantome = s.XSouris;
        s.YFantome = s.YSouris;
        s.FantomeVisible = 1;
    }
    TraceFantome(p, image1, s.XSouris, s.YSouris, courante);
    p.colours.CouleurFantome = courante;
}

// Pads are drawn at x1 ± pas·j, y1 ± pas·i, signed towards the second corner, so the first pad
// lies one pitch from the press point, not on it. Example: pitch 10 dragged left and down puts
// pads at (x1 - 10, y1 + 10), (x1 - 20, y1 + 10) and so on.
void TraceConnecteurMove(Program& p, Picture& image1, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         VbColor c)
{
    const int pas = p.tools.PasConnecteur;
    image1.setForeColor(c);
    image1.setFillColor(c);
    image1.setFillStyle(kFillTransparent);
    const GrilleConnecteur g = CompteGrilleConnecteur(x2 - x1, y2 - y1, pas);
    if (g.rangees > 0 && g.colonnes > 0) {
        const int rayon = RayonPastilleConnecteur(pas);
        const int sx = x2 > x1 ? 1 : -1;
        // Equal coordinates count as a negative direction.
        const int sy = y2 > y1 ? 1 : -1;
        for (int32_t i = 1; i <= g.rangees; ++i)
            for (int32_t j = 1; j <= g.colonnes; ++j)
                image1.circle(x1 + sx * pas * j, y1 + sy * pas * i, rayon, c);
    }
    image1.setFillStyle(kFillTransparent);
}

void DeplaceElastique(Program& p, Picture& image1)
{
    PlacementState& s = p.placement;
    const int outil = p.tools.Outil;
    const bool connecteur = outil == CodesOutils::Rectangle && EstConnecteur(p);
    if (outil == CodesOutils::Rectangle)
        s.StatusBar1[1] = Str(s.TypeRect).toStdString();
    // A polygon edge is erased at the last pointer position XPolyCourant; every other tool is
    // erased at XFantome.
    const int32_t xEfface = outil == CodesOutils::ContourPolygone ? s.XPolyCourant : s.XFantome;
    const int32_t yEfface = outil == CodesOutils::ContourPolygone ? s.YPolyCourant : s.YFantome;
    // The previous elastic, and its connector grid, is drawn again to erase it before the new one
    // is drawn at the pointer.
    if (s.ElastiqueVisible == 1) {
        TraceElastique(p, image1, xEfface, yEfface);
        if (connecteur)
            TraceConnecteurMove(p, image1, s.XClic, s.YClic, xEfface, yEfface, p.colours.CouleurCourante);
    }
    TraceElastique(p, image1, s.XSouris, s.YSouris);
    if (connecteur) {
        TraceConnecteurMove(p, image1, s.XClic, s.YClic, s.XSouris, s.YSouris, p.colours.CouleurCourante);
        EcritEtatConnecteur(p);
    }
    s.ElastiqueVisible = 1;
    if (outil == CodesOutils::ContourPolygone) {
        s.XPolyCourant = s.XSouris;
        s.YPolyCourant = s.YSouris;
    }
}

// Every rotation shares TourneFantome; only the IC variant takes its SMD flag from the caller
// instead of DILCMS.
void RotationFantomeTrans(Program& p, Picture& image1, int key) { TourneFantome(p, image1, key, p.placement.DILCMS); }
void RotationFantomeAxial(Program& p, Picture& image1, int key) { TourneFantome(p, image1, key, p.placement.DILCMS); }
void RotationFantomeCondo(Program& p, Picture& image1, int key) { TourneFantome(p, image1, key, p.placement.DILCMS); }
void RotationFantomeSubD(Program& p, Picture& image1, int key) { TourneFantome(p, image1, key, p.placement.DILCMS); }
void RotationFantomeCircuit(Program& p, Picture& image1, int key, int dc) { TourneFantome(p, image1, key, dc); }

}  // namespace pelkor
