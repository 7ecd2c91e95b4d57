/*
 * Places ICs, discrete parts, D-subs, two-lead parts and radial capacitors at the snapped press
 * point XClic, YClic. Each routine reads the tool and placement state of Program, draws the
 * footprint on Image1 in a fixed order of draw modes, then appends one record to the matching
 * board table. Pads go down in mask pen, holes and pin numbers in copy pen, and bodies mostly in a
 * not-xor or similar mode. IC placement takes its row spacing, SMD flag and function from
 * LitParametresCircuit first. Two-lead parts and capacitors also add their two pads through the
 * pad routines.
 */
#include "placement/components.h"

#include "document/board.h"
#include "footprints/footprints.h"
#include "view/primitives.h"
#include "placement/simple_elements.h"
#include "platform/picture.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

namespace pelkor {

namespace {

constexpr int kPremiereTailleCMS = 5;  // CodeTailleComp 5.. are surface-mounted

// The pen and font state every IC and D-sub placement starts from.
void PrepareTraceBroches(Program& p, Picture& image1, VbColor couleurPlume)
{
    image1.setForeColor(couleurPlume);
    FontSpec police = image1.font();
    police.size = p.view.Zoom * p.parts.TaillePoliceBroches;
    police.bold = false;
    image1.setFont(police);
    image1.setFillStyle(kFillSolid);
    image1.setDrawWidth(1);
}

// at() throws on a bad TailleComp, so callers check TailleCompValide first, as PlaceComp does.
int16_t LongueurCorps(const Program& p) { return p.parts.LongComp.at(size_t(p.placement.TailleComp)); }
int16_t LargeurCorps(const Program& p) { return p.parts.LargComp.at(size_t(p.placement.TailleComp)); }

bool TailleCompValide(const Program& p)
{
    return p.placement.TailleComp >= 0 && p.placement.TailleComp < kTaillesComp;
}

}  // namespace

// Example: (100, 50) with d 30 and OrientLeft gives (70, 50). Any orientation other than left, up
// or down, right included, goes towards +x.
PointPlateau SecondePastille(int32_t x, int32_t y, int orientation, int32_t d)
{
    switch (orientation) {
    case OrientLeft: return {x - d, y};
    case OrientUp: return {x, y - d};
    case OrientDown: return {x, y + d};
    default: return {x + d, y};
    }
}

// When LargeurDIL cannot be rounded into an int16, the spacing falls back to 0.
int16_t EcartRangeesDIL(const PlacementState& s)
{
    int16_t ecart = 0;
    return tryCInt(s.LargeurDIL, ecart) ? ecart : int16_t(0);
}

// Example: 44 pins gives 10 * 48 / 8 = 60; 68 pins gives 90.
double CotePLCC(int m) { return 10.0 * (m + 4) / 8; }

// 43 pins is still a DIL part; 44 is the first PLCC.
bool EstPLCC(int nbBroches) { return nbBroches > kBrochesMaxDIL; }

void LitParametresCircuit(Program& p)
{
    PlacementState& s = p.placement;
    // A PLCC socket's size follows from its pin count; the dialog is not read.
    if (EstPLCC(p.tools.NbBroches)) {
        s.LargeurDIL = CotePLCC(p.tools.NbBroches);
        return;
    }
    // A function outside FunctionIc .. FunctionSil is ignored, and the previous FonctionDIL
    // stands.
    if (s.OptionFonctionDil >= FunctionIc && s.OptionFonctionDil <= FunctionSil)
        p.tools.FonctionDIL = s.OptionFonctionDil;
    // An option index outside kLargeursDIL leaves both LargeurDIL and DILCMS as they were.
    if (s.OptionLargDil >= 0 && size_t(s.OptionLargDil) < kLargeursDIL.size()) {
        s.LargeurDIL = kLargeursDIL[size_t(s.OptionLargDil)].largeur;
        s.DILCMS = kLargeursDIL[size_t(s.OptionLargDil)].cms;
    }
}

void PlaceCircuitIntegre(Board& b, Program& p, Picture& image1)
{
    // This must run before the spacing and SMD flag are read below, because it may rewrite
    // LargeurDIL and DILCMS.
    LitParametresCircuit(p);
    const PlacementState& s = p.placement;
    const int r = p.tools.Orientation;
    const int m = p.tools.NbBroches;
    const double x = s.XClic, y = s.YClic;
    const VbColor c = p.colours.CouleurCourante;
    const int16_t ld = EcartRangeesDIL(s);
    const int dc = s.DILCMS;
    PrepareTraceBroches(p, image1, c);
    // A PLCC socket ignores FonctionDIL. Its pads have radius 3 and its outline goes in copy pen,
    // not in the not-xor mode the DIL bodies use.
    if (EstPLCC(m)) {
        image1.setDrawMode(DrawModes::MaskPen);
        TracePLCCPastilles(image1, r, m, x, y, c, 3);
        image1.setDrawMode(DrawModes::CopyPen);
        TracePLCCTrous(image1, r, m, x, y);
        image1.setForeColor(kBlack);
        TracePLCCNumeros(image1, p, r, m, x, y);
        TracePLCCContour(image1, r, m, x, y, kBlack);
    } else {
        image1.setDrawMode(DrawModes::MaskPen);
        // A SIL part gets pads and holes but no pin numbers.
        if (p.tools.FonctionDIL == FunctionSil) {
            SILTrace(image1, r, m, x, y, c, p.parts.XPastDIL, p.parts.YPastDIL);
            image1.setDrawMode(DrawModes::CopyPen);
            SILTrous(image1, r, m, x, y);
        } else {
            TracePastillesDIL(image1, r, m, x, y, c, p.parts.XPastDIL, p.parts.YPastDIL, ld, dc);
            image1.setDrawMode(DrawModes::CopyPen);
            TraceTrousDIL(image1, r, m, x, y, ld, dc);
            image1.setForeColor(kBlack);
            TraceNumerosDIL(image1, p, r, m, x, y, ld, p.tools.Face, dc);
        }
        image1.setDrawMode(DrawModes::NotXorPen);
        switch (p.tools.FonctionDIL) {
        case FunctionIc: TraceBoitierDIL(image1, r, m, x, y, kBlack, ld, dc); break;
        case FunctionDipSwitch: TraceInterDILComp(image1, r, m, x, y, kBlack, ld, dc); break;
        case FunctionSil: SILComp(image1, r, m, x, y, kBlack); break;
        default: break;
        }
    }
    // With zero or fewer pins the footprint was still drawn, but no record is appended.
    if (m <= 0)
        return;
    IcPart ic;
    ic.x = s.XClic;
    ic.y = s.YClic;
    ic.pins = p.tools.NbBroches;
    ic.face = p.tools.Face;
    ic.orientation = p.tools.Orientation;
    ic.rowSpacing = ld;
    ic.function = p.tools.FonctionDIL;
    ic.smd = s.DILCMS;
    AppendRecord(b.TabDip, b.NbDip, ic);
}

void PlaceTrans(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    const int r = p.tools.Orientation;
    const int kind = p.tools.TypeComposant;
    const double x = s.XClic, y = s.YClic;
    // Pads in mask pen, body in merge-not pen, then the pads again in copy pen so that body
    // strokes crossing them are covered, then white holes and pin labels on top.
    image1.setForeColor(kBlack);
    image1.setDrawMode(DrawModes::MaskPen);
    image1.setFillStyle(kFillSolid);
    image1.setDrawWidth(1);
    image1.setFillColor(p.colours.CouleurCourante);
    TracePastTrans(image1, r, x, y, p.colours.CouleurCourante, 0, kind);
    image1.setDrawMode(DrawModes::MergeNotPen);
    TraceTrans(image1, r, x, y, kBlack, kind);
    image1.setDrawMode(DrawModes::CopyPen);
    TracePastTrans(image1, r, x, y, p.colours.CouleurCourante, 0, kind);
    image1.setFillColor(kWhite);
    TraceTrousTrans(image1, r, x, y, kind);
    TraceTransBroches(image1, p, r, x, y, kind);
    DiscretePart t;
    t.x = s.XClic;
    t.y = s.YClic;
    t.kind = p.tools.TypeComposant;
    t.face = p.tools.Face;
    t.orientation = p.tools.Orientation;
    AppendRecord(b.TabTrans, b.NbTrans, t);
}

void PlaceSubD(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    const int r = p.tools.Orientation;
    const int m = p.tools.NbBrochesSubD;
    const double x = s.XClic, y = s.YClic;
    const VbColor c = p.colours.CouleurCourante;
    PrepareTraceBroches(p, image1, c);
    // The D-sub pads fill with the current colour; the fill then switches to white for the holes.
    image1.setFillColor(c);
    image1.setDrawMode(DrawModes::MaskPen);
    TraceSubDPastilles(image1, r, m, x, y, c, p.tools.RayonSubD);
    image1.setDrawMode(DrawModes::CopyPen);
    image1.setFillColor(kWhite);
    TraceSubDTrous(image1, r, m, x, y);
    image1.setForeColor(kBlack);
    TraceSubDNumeros(image1, p, r, m, x, y);
    image1.setDrawMode(DrawModes::NotXorPen);
    TraceSubDContour(image1, r, m, x, y, kBlack);
    SubDConnector d;
    d.x = s.XClic;
    d.y = s.YClic;
    d.pins = p.tools.NbBrochesSubD;
    d.face = p.tools.Face;
    d.orientation = p.tools.Orientation;
    d.padRadius = p.tools.RayonSubD;
    AppendRecord(b.TabSubD, b.NbSubD, d);
}

void PlaceComp(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    // A part whose body has no size is not placed at all: no lone first pad.
    if (!TailleCompValide(p) || LongueurCorps(p) <= 0 || LargeurCorps(p) <= 0)
        return;
    const int r = p.tools.Orientation;
    const int taille = s.TailleComp;
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    image1.setDrawMode(DrawModes::NotXorPen);
    TraceCorpsAxial(image1, r, LongueurCorps(p), LargeurCorps(p), taille, p.parts.LongFils,
                        s.XClic, s.YClic, kBlack);
    // Sizes from kPremiereTailleCMS up are surface-mounted: square pads of half side DiamPastComp
    // - 3 instead of round pads.
    const bool cms = taille >= kPremiereTailleCMS;
    // Leads count only for sizes 0 to 3. Example: body 40 and LongFils 10 put the second pad 50
    // away at size 2, but 40 away at size 4. leadLength below follows the same split.
    const int32_t d = LongueurCorps(p) + (taille <= 3 ? p.parts.LongFils : 0);
    const PointPlateau second = SecondePastille(s.XClic, s.YClic, r, d);
    const VbColor c = p.colours.CouleurCourante;
    // Each pad goes through the single-pad routines, so it is drawn and stored like a pad placed
    // by hand.
    for (const PointPlateau& pin : {PointPlateau{s.XClic, s.YClic}, second}) {
        if (cms)
            AjoutPastilleCarree(b, p, image1, pin.x, pin.y, p.parts.DiamPastComp - 3, c, p.tools.Face);
        else
            AjoutPastilleRonde(b, p, image1, pin.x, pin.y, p.parts.DiamPastComp, c, p.tools.Face);
    }
    TwoLeadPart part;
    part.x = s.XClic;
    part.y = s.YClic;
    part.bodyLength = LongueurCorps(p);
    part.orientation = p.tools.Orientation;
    part.bodyWidth = LargeurCorps(p);
    part.leadLength = taille > 3 ? 0 : p.parts.LongFils;
    part.sizeIndex = s.TailleComp;
    AppendRecord(b.TabComp, b.NbComp, part);
}

void PlaceCompR(Board& b, Program& p, Picture& image1)
{
    const PlacementState& s = p.placement;
    // A capacitor without spacing or diameter is not placed at all.
    if (p.tools.EcartCompR <= 0 || p.tools.DiamCompR <= 0)
        return;
    const int r = p.tools.Orientation;
    image1.setFillStyle(kFillTransparent);
    image1.setDrawWidth(1);
    // The capacitor body is drawn in not-mask pen, unlike the not-xor pen of the axial body.
    image1.setDrawMode(DrawModes::NotMaskPen);
    TraceCorpsCondensateur(image1, r, p.tools.EcartCompR, p.tools.DiamCompR, s.XClic, s.YClic,
                               kBlack);
    // The second pad lies one lead spacing EcartCompR from the press, along the orientation.
    const PointPlateau second = SecondePastille(s.XClic, s.YClic, r, p.tools.EcartCompR);
    const VbColor c = p.colours.CouleurCourante;
    for (const PointPlateau& pin : {PointPlateau{s.XClic, s.YClic}, second})
        AjoutPastilleRonde(b, p, image1, pin.x, pin.y, p.parts.DiamPastComp, c, p.tools.Face);
    RadialPart part;
    part.x = s.XClic;
    part.y = s.YClic;
    part.leadSpacing = p.tools.EcartCompR;
    part.orientation = p.tools.Orientation;
    part.bodyDiameter = p.tools.DiamCompR;
    part.variant = s.TypeCompR;
    AppendRecord(b.TabCompR, b.NbCompR, part);
}

}  // namespace pelkor
