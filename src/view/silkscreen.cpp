/*
 * Draws the silkscreen layer onto Image1: part bodies, copper-side discrete parts, IC packages and
 * sub-D connectors, lines, rectangles, the connection list when AffNetList is set, and silkscreen
 * circles. Texts come last; each one is rendered into the hidden Image3 and XOR-copied onto Image1
 * at its board position. Per-text attributes pass through shared Program fields (TexteSaisi,
 * PoliceTexte, TailleTexte and the ViewLinks bold and italic flags), which PrepareImageTexte
 * reads. The PlanPerce view stops before the texts.
 */
#include <cmath>

#include "platform/vb_numerics.h"
#include "program/program.h"
#include "view/board_view.h"
#include "footprints/footprints.h"
#include "view/primitives.h"
#include "view/text_rotation.h"

namespace pelkor {

namespace {

constexpr int kPinsPlcc = 44;
constexpr VbColor kViolet = 0x800080;
constexpr VbColor kJaune = 0x00FFFF;

void TraceCorps(const Board& b, Picture& im)
{
    // Part tables start at index 1; NbComp and the other counts are one past the last entry.
    for (int32_t i = 1; i < b.NbComp; ++i) {
        const TwoLeadPart& c = b.TabComp[size_t(i)];
        TraceCorpsAxial(im, c.orientation, c.bodyLength, c.bodyWidth, c.sizeIndex,
                          c.leadLength, c.x, c.y, kBlack);
    }
    for (int32_t i = 1; i < b.NbCompR; ++i) {
        const RadialPart& c = b.TabCompR[size_t(i)];
        TraceCorpsCondensateur(im, c.orientation, c.leadSpacing, c.bodyDiameter, c.x, c.y,
                                 kBlack);
    }
}

// Discrete parts of the copper side only: the others are seen from below.
void TraceContoursDiscrets(const Board& b, Program& p, Picture& im)
{
    for (int32_t i = 1; i < b.NbTrans; ++i) {
        const DiscretePart& t = b.TabTrans[size_t(i)];
        if (t.face != 0)
            continue;
        im.setForeColor(kBlack);
        TraceTrans(im, t.orientation, t.x, t.y, kBlack, t.kind);
        TraceTransBroches(im, p, t.orientation, t.x, t.y, t.kind);
    }
}

void TraceBoitiers(const Board& b, Program& p, Picture& im)
{
    for (int32_t i = 1; i < b.NbDip; ++i) {
        const IcPart& d = b.TabDip[size_t(i)];
        const int16_t R = d.orientation, M = d.pins;
        // Tested first, so an IC with 44 or more pins is drawn as PLCC. Only SIL parts escape that
        // branch.
        if (M >= kPinsPlcc && d.function != FunctionSil)
            TracePLCCContour(im, R, M, d.x, d.y, kBlack);
        else if (d.function == FunctionIc)
            TraceBoitierDIL(im, R, M, d.x, d.y, kBlack, d.rowSpacing, d.smd);
        else if (d.function == FunctionDipSwitch)
            TraceInterDILComp(im, R, M, d.x, d.y, kBlack, d.rowSpacing, d.smd);
        else if (d.function == FunctionSil)
            SILComp(im, R, M, d.x, d.y, kBlack);
    }
    for (int32_t i = 1; i < b.NbSubD; ++i) {
        const SubDConnector& s = b.TabSubD[size_t(i)];
        im.setDrawMode(DrawModes::CopyPen);
        TraceSubDContour(im, s.orientation, s.pins, s.x, s.y, kBlack);
        TraceSubDNumeros(im, p, s.orientation, s.pins, s.x, s.y);
    }
}

void TraceRectangles(const Board& b, Program& p, Picture& im)
{
    for (int32_t i = 1; i < b.NbRect; ++i) {
        const Rectangle& r = b.TabRect[size_t(i)];
        int16_t k = r.kind;
        // Kinds above RectFuseHolder encode a connector: the excess over RectConnectorBase goes to
        // PasConnecteur for the numbering, and the rectangle is drawn as the base connector kind.
        if (k > RectFuseHolder) {
            p.tools.PasConnecteur = int16_t(k - RectConnectorBase);
            k = RectConnectorBase;
        }
        im.setDrawMode(DrawModes::CopyPen);
        switch (k) {
        case RectConnectorBase:
            im.box(r.x1, r.y1, r.x2, r.y2, kBlack);
            TraceNumerosConnecteur(im, p, r.x1, r.y1, r.x2, r.y2, r.orientation);
            im.box(r.x1, r.y1, r.x2, r.y2, kBlack);
            break;
        case RectSilkscreen: case RectTransformer: case RectClockBox: case RectRelay:
        case RectConverterBox: case RectBridge: case RectFuseHolder:
            im.box(r.x1, r.y1, r.x2, r.y2, kBlack);
            break;
        case RectLyingHeatSink:
            TraceRadiateurCouche(im, r.x1, r.y1, r.x2, r.y2, r.orientation, kBlack);
            break;
        case RectStandingHeatSink:
            TraceRadiateurDebout(im, r.x1, r.y1, r.x2, r.y2, r.orientation, kBlack);
            break;
        default:
            break;
        }
    }
}

void TraceLiaisons(const Board& b, const Program& p, Picture& im)
{
    for (int32_t i = 1; i < b.NbLiaisons; ++i) {
        const Connection& l = b.TabLiaisons[size_t(i)];
        // Only state 1 counts as routed and is drawn in the varnish colour. Any other state uses
        // kViolet for the line and kJaune for the end marks.
        const bool routee = l.state == 1;
        const VbColor trait = routee ? p.colours.CouleurVernis : kViolet;
        const VbColor bouts = routee ? p.colours.CouleurVernis : kJaune;
        im.line(l.x1, l.y1, l.x2, l.y2, trait);
        // Each end mark is a 3 x 3 block centred on the endpoint.
        im.filledBox(l.x1 - 1, l.y1 - 1, l.x1 + 1, l.y1 + 1, bouts);
        im.filledBox(l.x2 - 1, l.y2 - 1, l.x2 + 1, l.y2 + 1, bouts);
    }
}

}  // namespace

void TraceTexte(const BoardText& t, Program& p, BoardScreen& screen)
{
    ViewLinks& links = p.viewLinks;
    // The text's attributes are copied into the shared tool and link fields because
    // PrepareImageTexte measures TexteSaisi from them, not from t.
    links.GrasImageTexte = t.bold;
    links.ItaliqueImageTexte = t.italic;
    p.tools.TailleTexte = t.size;
    links.TexteSaisi = t.text;
    p.tools.PoliceTexte = t.font;
    int16_t angle = t.angle;
    Picture& im3 = screen.Image3;
    if (!PrepareImageTexte(im3, p, angle))
        return;
    im3.cls();
    // Passed as a copy, because TraceTexteRotation may turn an angle of 0 into 360.
    int16_t copie = angle;
    const double zoom = p.view.Zoom;
    TraceTexteRotation(im3, links.TexteSaisi, copie, p.tools.PoliceTexte, zoom * p.tools.TailleTexte,
                       0, t.bold, t.italic, 0, 0, 0, 0);
    const double ox = p.view.OrigineVueX, oy = p.view.OrigineVueY;
    // Board points become pixels by the same rule as PixelX. At Zoom 2 with OrigineVueX 200, a
    // text at x = 10 lands on pixel 420. SrcInvert XORs Image3's white-on-black text onto Image1.
    screen.Image1.blitFrom(ArrondiPixel(zoom * (ox + t.x)), ArrondiPixel(zoom * (oy + t.y)),
                           ArrondiPixel(zoom * im3.scaleWidth()),
                           ArrondiPixel(zoom * im3.scaleHeight()), im3,
                           ArrondiPixel(zoom * im3.scaleLeft()), ArrondiPixel(zoom * im3.scaleTop()),
                           BlitOp::SrcInvert);
    // Leaves the ghost at the last text drawn.
    p.placement.XFantome = t.x;
    p.placement.YFantome = t.y;
}

void TraceSerigraphie(const Board& board, Program& p, BoardScreen& screen, bool textes)
{
    Picture& im = screen.Image1;
    im.hideCaret();
    // MaskPen with a transparent fill lets outlines overlay what is already on Image1.
    im.setDrawMode(DrawModes::MaskPen);
    im.setFillStyle(kFillTransparent);
    im.setDrawWidth(1);
    im.setForeColor(kBlack);

    TraceCorps(board, im);
    TraceContoursDiscrets(board, p, im);
    TraceBoitiers(board, p, im);
    for (int32_t i = 1; i < board.NbLignes; ++i) {
        const SilkLine& l = board.TabLignes[size_t(i)];
        im.line(l.x1, l.y1, l.x2, l.y2, kBlack);
    }
    TraceRectangles(board, p, im);
    if (p.view.AffNetList)
        TraceLiaisons(board, p, im);
    for (int32_t i = 1; i < board.NbCercles; ++i) {
        const Circle& c = board.TabCercles[size_t(i)];
        if (c.kind == CircleSilkscreen)
            im.circle(c.x, c.y, c.radius, kBlack);
    }
    // In the PlanPerce view, the origin refresh, the texts and the clearing of TexteSaisi and
    // Image3 are all skipped.
    if (Coche(p.view, VueAffichage::PlanPerce))
        return;

    // Refreshes OrigineVueX/Y from Image1's current scale before TraceTexte places texts with
    // them.
    OrigineDepuisEchelle(im, p.view);
    if (textes)
        for (int32_t i = 1; i < board.NbTextes; ++i)
            TraceTexte(board.TabTextes[size_t(i)], p, screen);
    // Afterwards the text tool starts from an empty text and a cleared Image3.
    p.viewLinks.TexteSaisi.clear();
    screen.Image3.cls();
}

}  // namespace pelkor
