/*
 * Redraws the board picture. RetraceCircuit clears Image1, sets mask-pen solid drawing, and lets a
 * ground-plane face view or a fabrication view take over. Otherwise PasseCuivre draws the board
 * edge, tracks, copper surfaces, discrete parts, ICs, D-subs and pads, then the silkscreen,
 * filtered by VueFaces. Copper goes down in MaskPen, so it combines with what is already drawn,
 * and holes in CopyPen, so their white covers it. RetraceCircuitComplet runs the same pass on an
 * off-screen copy seeded with the grid, then copies back only the zone rectangle.
 */
#include <QPoint>

#include <array>

#include "platform/tarvex32.h"
#include "program/program.h"
#include "view/board_view.h"
#include "footprints/footprints.h"
#include "view/grid.h"
#include "view/primitives.h"

namespace pelkor {

namespace {

constexpr int kPlccPadHalfSize = 3;
constexpr int kPinsPlcc = 44;

// Visibility by face f under the face filter V.
bool CuivreVisible(int f, int V) { return V == 2 || f == V; }
// A face-2 part also shows under the component filter 1.
bool ComposantVisible(int f, int V) { return V == 2 || f == V || (f == 2 && V == 1); }
bool PastilleVisible(int f, int V)
{
    // Face-2 pads show under the copper filter 0 and face-3 pads under the component filter 1;
    // filter 2 shows all.
    return V == 2 || f == V || (f == 2 && V == 0) || (f == 3 && V == 1);
}

// Pads added by the router on face 2 belong to the copper side.
VbColor CouleurPastille(const Program& p, int16_t face)
{
    return face == 0 || face == 2 ? p.colours.CouleurCuivre : p.colours.CouleurComposants;
}

// The face filter from the three face items; unchanged when none is checked.
void VueFacesDepuisMenu(ViewState& v)
{
    // The copper item wins if more than one is checked.
    if (Coche(v, VueAffichage::FCuivre))
        v.VueFaces = 0;
    else if (Coche(v, VueAffichage::FComp))
        v.VueFaces = 1;
    else if (Coche(v, VueAffichage::FCuiComp))
        v.VueFaces = 2;
}

void DemarreDessin(Picture& image1)
{
    image1.setDrawMode(DrawModes::MaskPen);
    image1.setDrawWidth(1);
    image1.setFillStyle(kFillSolid);
    image1.setDrawStyle(kDrawStyleSolid);
}

void TracePistes(const Board& b, Program& p, Picture& im)
{
    const int V = p.view.VueFaces;
    for (int32_t i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[size_t(i)];
        // Colour and CouleurCourante are set even for a hidden track, so CouleurCourante ends as
        // the last track's colour until PasseCuivre resets it.
        const VbColor c = CouleurFace(p, t.face);
        im.setForeColor(c);
        p.colours.CouleurCourante = c;
        if (!CuivreVisible(t.face, V))
            continue;
        // The width is left as set; TraceSurfaces puts it back to 1 next.
        im.setDrawWidth(LargeurTrait(p.view.Zoom, t.width));
        im.line(t.x1, t.y1, t.x2, t.y2, c);
    }
}

void TraceSurfaces(const Board& b, Program& p, Picture& im)
{
    const int V = p.view.VueFaces;
    im.setDrawWidth(1);
    im.setDrawMode(DrawModes::MaskPen);
    for (int32_t i = 1; i < b.NbSurfRect; ++i) {
        const CopperRect& r = b.TabSurfRect[size_t(i)];
        if (CuivreVisible(r.face, V))
            im.filledBox(r.x1, r.y1, r.x2, r.y2, CouleurFace(p, r.face));
    }
    im.setFillStyle(kFillSolid);
    OrigineDepuisEchelle(im, p.view);
    for (int32_t i = 1; i < b.NbSurfTri; ++i) {
        const CopperTriangle& t = b.TabSurfTri[size_t(i)];
        if (!CuivreVisible(t.face, V))
            continue;
        const VbColor c = CouleurFace(p, t.face);
        im.setFillColor(c);
        im.setForeColor(c);
        // A right triangle with its square corner at (x1, y2).
        const std::array<QPoint, 3> pts{QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y1)),
                                        QPoint(PixelX(p.view, t.x1), PixelY(p.view, t.y2)),
                                        QPoint(PixelX(p.view, t.x2), PixelY(p.view, t.y2))};
        im.polygon(pts);
    }
}

void TraceComposantsDiscrets(const Board& b, Program& p, Picture& im)
{
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        if (!ComposantVisible(t.face, p.view.VueFaces))
            continue;
        const VbColor c = CouleurFace(p, t.face);
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        im.setDrawMode(DrawModes::MaskPen);
        // The pads fill in the part colour, the outline is black, then the holes go down in
        // CopyPen so their white covers the copper.
        TracePastTrans(im, t.orientation, t.x, t.y, c, 0, t.kind);
        TraceTrans(im, t.orientation, t.x, t.y, kBlack, t.kind);
        im.setDrawMode(DrawModes::CopyPen);
        TraceTrousTrans(im, t.orientation, t.x, t.y, t.kind);
    }
}

void TraceCircuitIntegre(const IcPart& d, Program& p, Picture& im)
{
    const VbColor c = CouleurFace(p, d.face);
    const int16_t R = d.orientation, M = d.pins;
    // The function decides before the pin count: a SIL part stays a SIL
    // part whatever its length; only ICs of 44 pins and more are sockets.
    if (d.function == FunctionSil || (M < kPinsPlcc && d.function > FunctionSil)) {
        im.setDrawMode(DrawModes::MaskPen);
        SILTrace(im, R, M, d.x, d.y, c, p.parts.XPastDIL, p.parts.YPastDIL);
        im.setDrawMode(DrawModes::CopyPen);
        SILTrous(im, R, M, d.x, d.y);
    } else if (M < kPinsPlcc) {
        im.setDrawMode(DrawModes::MaskPen);
        TracePastillesDIL(im, R, M, d.x, d.y, c, p.parts.XPastDIL, p.parts.YPastDIL,
                            d.rowSpacing, d.smd);
        im.setDrawMode(DrawModes::CopyPen);
        TraceTrousDIL(im, R, M, d.x, d.y, d.rowSpacing, d.smd);
        im.setForeColor(kBlack);
        TraceNumerosDIL(im, p, R, M, d.x, d.y, d.rowSpacing, d.face, d.smd);
    } else {
        im.setDrawMode(DrawModes::MaskPen);
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        TracePLCCPastilles(im, R, M, d.x, d.y, c, kPlccPadHalfSize);
        im.setDrawMode(DrawModes::CopyPen);
        im.setFillColor(kWhite);
        TracePLCCTrous(im, R, M, d.x, d.y);
        im.setForeColor(kBlack);
        TracePLCCNumeros(im, p, R, M, d.x, d.y);
    }
}

void TraceCircuitsIntegres(const Board& b, Program& p, Picture& im)
{
    im.setDrawMode(DrawModes::CopyPen);
    im.setFillStyle(kFillSolid);
    im.setDrawWidth(1);
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        if (ComposantVisible(d.face, p.view.VueFaces))
            TraceCircuitIntegre(d, p, im);
    }
}

void TraceSubDs(const Board& b, Program& p, Picture& im)
{
    // D-sub connectors are drawn without checking VueFaces.
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        const VbColor c = CouleurFace(p, s.face);
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        im.setForeColor(c);
        im.setDrawMode(DrawModes::MaskPen);
        TraceSubDPastilles(im, s.orientation, s.pins, s.x, s.y, c, s.padRadius);
        im.setDrawMode(DrawModes::CopyPen);
        im.setFillColor(kWhite);
        TraceSubDTrous(im, s.orientation, s.pins, s.x, s.y);
    }
}

void TrouPastille(Picture& im, double x, double y)
{
    im.setDrawMode(DrawModes::CopyPen);
    im.setFillColor(kWhite);
    im.circle(x, y, 1, kWhite);
}

void TracePastilles(const Board& b, Program& p, Picture& im)
{
    const int V = p.view.VueFaces;
    for (int32_t i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[size_t(i)];
        if (!PastilleVisible(r.face, V))
            continue;
        const VbColor c = CouleurPastille(p, r.face);
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        im.setForeColor(c);
        im.setDrawMode(DrawModes::MaskPen);
        im.circle(r.x, r.y, r.radius, c);
        TrouPastille(im, r.x, r.y);
    }
    for (int32_t i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[size_t(i)];
        if (!PastilleVisible(s.face, V))
            continue;
        const VbColor c = CouleurPastille(p, s.face);
        im.setFillStyle(kFillSolid);
        im.setFillColor(c);
        im.setDrawMode(DrawModes::MaskPen);
        // Very small pads are widened so they stay visible, and keep no hole.
        const double h = s.halfSide < 3 ? 2 : s.halfSide;
        im.filledBox(s.x - h, s.y - h, s.x + h, s.y + h, c);
        if (s.halfSide > 1)
            TrouPastille(im, s.x, s.y);
    }
}

// The copper pass over the face filter, then the silkscreen layer.
void PasseCuivre(const Board& b, Program& p, BoardScreen& screen, bool textes)
{
    Picture& im = screen.Image1;
    VueFacesDepuisMenu(p.view);
    // The board edge comes first, unfilled, with the varnish colour as both fill and line.
    TraceContour(im, b, p, 0, p.colours.CouleurVernis, p.colours.CouleurVernis);
    TracePistes(b, p, im);
    TraceSurfaces(b, p, im);
    TraceComposantsDiscrets(b, p, im);
    TraceCircuitsIntegres(b, p, im);
    TraceSubDs(b, p, im);
    TracePastilles(b, p, im);
    TraceSerigraphie(b, p, screen, textes);
    // Brings CouleurCourante back to the current tool face after the tracks changed it.
    p.colours.CouleurCourante = CouleurFace(p, p.tools.Face);
}

// Runs the handler of a view that draws the whole picture itself; false
// when the checked item is a face view.
bool TraceVueFabrication(const Board& b, Program& p, BoardScreen& screen)
{
    switch (p.view.VueCochee) {
    case VueAffichage::PlanMasse: Call(p.viewLinks.hooks.PlanMasse_Click); return true;
    case VueAffichage::Serigraph: Serigraph_Click(b, p, screen); return true;
    case VueAffichage::VernisEp: Call(p.viewLinks.hooks.VernisEp_Click); return true;
    case VueAffichage::PlanPerce: Call(p.viewLinks.hooks.PlanPerce_Click); return true;
    default: return false;
    }
}

}  // namespace

void RetraceCircuit(const Board& board, Program& p, BoardScreen& screen)
{
    // Clears the edited element and hides the handles before anything is drawn.
    p.viewLinks.TypeEdition = 0;
    p.viewLinks.IndexEdition = 0;
    p.edit.PoigneesCachees = 1;
    screen.Image1.cls();
    DemarreDessin(screen.Image1);

    // A face with its ground plane is drawn by its own view, which already
    // puts the silkscreen layer with its texts over it: the pass below adds
    // the copper of the face but not the texts a second time (a second XOR
    // copy would remove them). Without that view the pass draws them.
    bool planDeMasse = bool(p.hooks.TraceFacePlanMasse);
    if (Coche(p.view, VueAffichage::FaceComposantsPlandeMasse)) {
        FaceComposantsPlandeMasse_Click(p);
        p.view.VueFaces = 1;
    } else if (Coche(p.view, VueAffichage::FaceCuivrePlandeMasse)) {
        FaceCuivrePlandeMasse_Click(p);
        p.view.VueFaces = 0;
    } else {
        planDeMasse = false;
    }
    // The fabrication views draw the whole picture themselves, so the copper pass is skipped.
    if (TraceVueFabrication(board, p, screen))
        return;
    PasseCuivre(board, p, screen, !planDeMasse);
}

void RedessineSelonVue(const Board& board, Program& p, BoardScreen& screen)
{
    // A Vue3D of -1 hands the redraw to the 3D hook.
    if (p.view.Vue3D == -1)
        Call(p.hooks.TraceImage3D);
    else
        RetraceCircuit(board, p, screen);
}

void RedessineApresRedimension(const Board& board, Program& p, BoardScreen& screen)
{
    // The grid goes into the background first, so the board redraw's first clear shows it.
    p.view.ImagePeinte = 1;
    TraceGrille(screen.Image1, p);
    RedessineSelonVue(board, p, screen);
}

void RetraceCircuitComplet(const Board& board, Program& p, BoardScreen& screen)
{
    Picture& im = screen.Image1;
    // Draw the face view in full on a copy of the picture that shows the
    // grid alone, then bring the rectangle's pixels over.
    Picture copie(im.pixelWidth(), im.pixelHeight(), im.backColor());
    copie.setScaleMap(im.scaleMap());
    copie.setState(im.state());
    copie.setPersistent(true);
    // Seeds the copy's persistent background with Image1's background, so the copy starts as the
    // grid alone.
    copie.blitImage(0, 0, im.backgroundLayer(), BlitOp::SrcCopy);
    copie.setPersistent(false);
    DemarreDessin(copie);

    // The edit frame is saved and put back after the pass, so the caller sees it unchanged.
    const RectangleReel cadre = p.viewLinks.CadreEdition;
    // Image3 is shared; only the drawing target is the copy.
    BoardScreen ecranCopie{copie, screen.Image3};
    PasseCuivre(board, p, ecranCopie, true);
    p.viewLinks.CadreEdition = cadre;

    OrigineDepuisEchelle(im, p.view);
    const RectanglePoints& z = p.viewLinks.RectZone;
    // min and max let the zone corners come in either order.
    const int32_t x1 = PixelX(p.view, std::min(z.x1, z.x2)), x2 = PixelX(p.view, std::max(z.x1, z.x2));
    const int32_t y1 = PixelY(p.view, std::min(z.y1, z.y2)), y2 = PixelY(p.view, std::max(z.y1, z.y2));
    const int32_t left = std::max(x1, 0), top = std::max(y1, 0);
    // Clamped to the picture: a zone from pixel -10 to 50 copies from 0 to 50; nothing is copied
    // when the zone lies wholly outside.
    const int32_t right = std::min(x2, im.pixelWidth() - 1), bottom = std::min(y2, im.pixelHeight() - 1);
    if (right >= left && bottom >= top)
        im.blitFrom(left, top, right - left + 1, bottom - top + 1, copie, left, top, BlitOp::SrcCopy);
    // Copies the drawing state of the copy back, so Image1 keeps the settings the pass left.
    im.setState(copie.state());
}

}  // namespace pelkor
