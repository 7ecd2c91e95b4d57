/*
 * Computes the edit frames of parts and draws their ghosts on Image1. Each Cadre function turns an
 * orientation, the pin 1 position and the part's sizes into a frame, most through CadreOriente and
 * the rest through a four-case switch of their own. Each Trace routine sets up the pen, draws the
 * ghost through the footprint routines, then passes the frame to PoseCadre, which writes it into
 * viewLinks.CadreEdition and clears EditionTournee. TraceFantomePiece picks the routine from the
 * edit code and reads sizes from p.edit and the position from XEdition and YEdition.
 */
#include "editing/part_frames.h"

#include "document/board.h"
#include "footprints/footprints.h"
#include "footprints/pin_positions.h"
#include "program/program.h"

namespace pelkor {

namespace {

constexpr VbColor kGrisSubD = 0xC0C0C0;
constexpr double kRayonPlcc = 3;

// The frame reaching `avant` ahead of (x, y) along the orientation,
// `arriere` behind it, `cote` to each side.
std::optional<RectangleReel> CadreOriente(int R, double x, double y, double arriere, double avant,
                                          double cote1, double cote2)
{
    // Worked example: OrientRight at (100, 50) with arriere 5, avant 85 and both sides 5 gives
    // corners (95, 45) and (185, 55). In every orientation cote1 reaches toward the lower
    // coordinate and cote2 toward the higher one.
    switch (R) {
    case OrientLeft: return RectangleReel{x - avant, y - cote1, x + arriere, y + cote2};
    case OrientUp: return RectangleReel{x - cote1, y - avant, x + cote2, y + arriere};
    case OrientRight: return RectangleReel{x - arriere, y - cote1, x + avant, y + cote2};
    case OrientDown: return RectangleReel{x - cote1, y - arriere, x + cote2, y + avant};
    default: return std::nullopt;
    }
}

// Width 1 and a transparent fill, so the shapes drawn next are outlines that leave what lies under
// them visible.
void Prepare(Picture& image1)
{
    image1.setDrawWidth(1);
    image1.setFillStyle(kFillTransparent);
}

// A missing frame keeps the previous CadreEdition, but EditionTournee is cleared either way.
void PoseCadre(Program& p, const std::optional<RectangleReel>& cadre)
{
    if (cadre)
        p.viewLinks.CadreEdition = *cadre;
    p.edit.EditionTournee = 0;
}

// Frame sizes of a discrete part: s across, a behind pin 1, c ahead of it.
struct TailleCadreTrans {
    double s = 0, a = 0, c = 0;
};

// Kinds not listed and outside 25..30 get all sizes 0, so CadreTrans shrinks to the point (x, y).
// Example: kind 5 facing OrientUp at (0, 0) gives s 30, a 50, c 70 and corners (-30, -70), (30,
// 50).
TailleCadreTrans TailleDeTrans(int kind)
{
    switch (kind) {
    case 1: case 2: case 7: case 8: case 9: case 10: case 23: return {10, 10, 10};
    case 3: case 20: return {15, 15, 15};
    case 4: case 11: return {15, 10, 13};
    case 5: return {30, 50, 70};
    case 6: return {20, 10, 90};
    case 21: return {5, 15, 15};
    case 22: return {20, 10, 40};
    case 12: case 14: return {10, 5, 10};
    case 13: return {10, 5, 5};
    case 15: return {10, 0, 45};
    default: return kind >= 25 && kind <= 30 ? TailleCadreTrans{15, 15, 15} : TailleCadreTrans{};
    }
}

}  // namespace

std::optional<RectangleReel> CadreComp(int R, double L, double W, int taille, double F, double x, double y)
{
    // SMD sizes (index above 4) use half the width. Example: L 40, F 10, W 8, size 2, OrientRight
    // at (0, 0) gives H 8 and corners (0, -11), (50, 11); nothing reaches behind pin 1.
    const double H = taille > 4 ? W / 2 : W;
    return CadreOriente(R, x, y, 0, L + F, H + 3, H + 3);
}

std::optional<RectangleReel> CadreCompR(int R, double S, double D, double x, double y)
{
    // Example: S 20, D 5, OrientDown at (0, 0) gives corners (-8, -5), (8, 25).
    return CadreOriente(R, x, y, D, S + D, D + 3, D + 3);
}

std::optional<RectangleReel> CadreDIL(int R, int n, double rangees, int smd, double x, double y)
{
    // Example: 14 pins at pitch 10 give h 70; facing OrientRight at (0, 0) with rows 30 apart the
    // corners are (-6, -33), (71, 3). An odd n adds a half pitch, as the division is in floating
    // point.
    const double h = (n / 2.0) * (smd == -1 ? 5 : 10);
    // The second row lies on the left of the direction the pins advance.
    switch (R) {
    case OrientLeft: return RectangleReel{x - h - 1, y - 3, x + 6, y + rangees + 3};
    case OrientUp: return RectangleReel{x - rangees - 3, y - h - 1, x + 3, y + 6};
    case OrientRight: return RectangleReel{x - 6, y - rangees - 3, x + h + 1, y + 3};
    case OrientDown: return RectangleReel{x - 3, y - 6, x + rangees + 3, y + h + 1};
    default: return std::nullopt;
    }
}

std::optional<RectangleReel> CadrePLCC(int R, int n, double x, double y)
{
    // Floating-point side: 44 pins give 60, 20 pins give 30. The frame reaches 10 behind pin 1 and
    // 10 beside it.
    const double s = ((n + 4) / 8.0) * 10;
    switch (R) {
    case OrientLeft: return RectangleReel{x - s, y - s, x + 10, y + 10};
    case OrientUp: return RectangleReel{x - 10, y - s, x + s, y + 10};
    case OrientRight: return RectangleReel{x - 10, y - 10, x + s, y + s};
    case OrientDown: return RectangleReel{x - s, y - 10, x + 10, y + s};
    default: return std::nullopt;
    }
}

std::optional<RectangleReel> CadreSIL(int R, int n, double x, double y)
{
    // Example: 8 pins facing OrientRight at (0, 0) have centres from 0 to 70, so the corners are
    // (-5, -5), (75, 5).
    return CadreOriente(R, x, y, 5, 10.0 * n - 5, 5, 5);
}

std::optional<RectangleReel> CadreSubD(int R, int n, double x, double y)
{
    // h is 5.5 per pin, 49.5 for 9 pins. The margins are not symmetric about pin 1, so each
    // orientation has its own case.
    const double h = (n / 2.0) * 11;
    switch (R) {
    case OrientLeft: return RectangleReel{x - h - 10, y - 30, x + 15, y + 20};
    case OrientUp: return RectangleReel{x - 20, y - h - 5, x + 30, y + 10};
    case OrientRight: return RectangleReel{x - 20, y - 20, x + h + 10, y + 30};
    case OrientDown: return RectangleReel{x - 30, y - 10, x + 20, y + h + 5};
    default: return std::nullopt;
    }
}

std::optional<RectangleReel> CadreTrans(int R, int kind, double x, double y)
{
    const TailleCadreTrans t = TailleDeTrans(kind);
    return CadreOriente(R, x, y, t.a, t.c, t.s, t.s);
}

void TraceCompCadre(Picture& image1, Program& p, int R, int L, int W, int taille, int F, double x,
                    double y, VbColor C)
{
    Prepare(image1);
    TraceCorpsAxial(image1, R, L, W, taille, F, x, y, C);
    PoseCadre(p, CadreComp(R, L, W, taille, F, x, y));
}

void TraceCompRCadre(Picture& image1, Program& p, int S, int16_t& D, double x, double y, VbColor C)
{
    // Written back through the reference, so a zero diameter is stored as 1 before the body and
    // the frame use it.
    if (D == 0)
        D = 1;
    Prepare(image1);
    const int R = p.edit.OrientationEdit;
    TraceCorpsCondensateur(image1, R, S, D, x, y, C);
    PoseCadre(p, CadreCompR(R, S, D, x, y));
}

void TraceDILCadre(Picture& image1, Program& p, int rangees, int smd)
{
    const EditState& e = p.edit;
    const int R = e.OrientationEdit, n = e.NbBrochesEdition;
    const double x = p.viewLinks.XEdition, y = p.viewLinks.YEdition;
    Prepare(image1);
    p.edit.NbBrochesCadre = e.NbBrochesEdition;
    // The PLCC choice goes through FootprintOfIc with FunctionIc and the edited pin count; the
    // frame then follows the same branch as the pads.
    if (FootprintOfIc(FunctionIc, n) == IcFootprint::Plcc) {
        TracePLCCPastilles(image1, R, n, x, y, p.colours.CouleurGris, kRayonPlcc);
        PoseCadre(p, CadrePLCC(R, n, x, y));
    } else {
        TracePastillesDILMove(image1, R, n, x, y, p.colours.CouleurGris, p.parts.XPastDIL,
                              p.parts.YPastDIL, rangees, smd);
        PoseCadre(p, CadreDIL(R, n, rangees, smd, x, y));
    }
}

void TraceSIL(Picture& image1, Program& p)
{
    const EditState& e = p.edit;
    const int R = e.OrientationEdit, n = e.NbBrochesEdition;
    const double x = p.viewLinks.XEdition, y = p.viewLinks.YEdition;
    Prepare(image1);
    p.edit.NbBrochesCadre = e.NbBrochesEdition;
    // A SIL part keeps its SIL footprint whatever its pin count.
    SILTraceMove(image1, R, n, x, y, p.colours.CouleurGris, p.parts.XPastDIL, p.parts.YPastDIL);
    PoseCadre(p, CadreSIL(R, n, x, y));
}

void TraceSubDCadre(Picture& image1, Program& p)
{
    const EditState& e = p.edit;
    const int R = e.OrientationEdit, n = e.NbBrochesSubDEdition;
    const double x = p.viewLinks.XEdition, y = p.viewLinks.YEdition;
    Prepare(image1);
    TraceSubD(image1, p, R, n, x, y, kGrisSubD);
    p.edit.NbBrochesCadre = e.NbBrochesSubDEdition;
    PoseCadre(p, CadreSubD(R, n, x, y));
}

void TraceTransCadre(Picture& image1, Program& p, double x, double y, int kind)
{
    const int R = p.edit.OrientationEdit;
    // This routine does not call Prepare: the fill style becomes transparent only after the pads
    // and outline are drawn, so they use the fill the caller left.
    image1.setDrawWidth(1);
    TracePastTrans(image1, R, x, y, p.colours.CouleurGris, 0, kind);
    TraceTrans(image1, R, x, y, p.colours.CouleurEdition, kind);
    image1.setFillStyle(kFillTransparent);
    PoseCadre(p, CadreTrans(R, kind, x, y));
}

void TraceFantomePiece(Picture& image1, Program& p, int16_t kind, bool sil)
{
    EditState& e = p.edit;
    const double x = p.viewLinks.XEdition, y = p.viewLinks.YEdition;
    const VbColor c = p.colours.CouleurEdition;
    switch (kind) {
    case 9:
        if (sil) {
            TraceSIL(image1, p);
            SILComp(image1, e.OrientationEdit, e.NbBrochesEdition, x, y, c);
        } else {
            // LargeurDIL is truncated to an int before the frame and the body outline use it as
            // row spacing.
            const int largeur = int(p.placement.LargeurDIL);
            TraceDILCadre(image1, p, largeur, e.CMSEdition);
            if (FootprintOfIc(FunctionIc, e.NbBrochesEdition) == IcFootprint::Plcc)
                TracePLCCContour(image1, e.OrientationEdit, e.NbBrochesEdition, x, y, c);
            else
                TraceBoitierDIL(image1, e.OrientationEdit, e.NbBrochesEdition, x, y, c, largeur, e.CMSEdition);
        }
        break;
    case 10:
        TraceCompCadre(image1, p, e.OrientationEdit, e.LongueurEdition, e.LargeurCompEdition, e.TailleCompEdition,
                       e.FilEdition, x, y, c);
        break;
    // LargeurCompEdition goes by reference as D, so a zero there becomes 1 in p.edit.
    case 11: TraceCompRCadre(image1, p, e.LongueurEdition, e.LargeurCompEdition, x, y, c); break;
    case 12: TraceTransCadre(image1, p, x, y, e.TypeTransEdition); break;
    case 15: TraceSubDCadre(image1, p); break;
    // Other codes draw nothing and leave the frame and EditionTournee as they were.
    default: break;
    }
}

}  // namespace pelkor
