/*
 * Fills one FootprintCalls table whose entries ignore orientation, pin count and every size, and
 * draw only around the anchor (x, y) in the colour given. Pad layers get a filled square of half
 * side 3, outline and body layers an empty box of half side 5, hole and number layers nothing, and
 * heat sinks their own rectangle. Footprints() builds the table on its first call and hands the
 * same const object to every later caller.
 */
#include "view/footprint_calls.h"

namespace pelkor {

namespace {

// Until a package kind has its footprint, its anchor shows as a small mark:
// a filled square for a copper layer, an outline square for a silkscreen
// layer; holes and numbers draw nothing.
void MarquePastille(Picture& image1, int32_t x, int32_t y, VbColor c)
{
    image1.filledBox(x - 3, y - 3, x + 3, y + 3, c);
}

void MarqueContour(Picture& image1, int32_t x, int32_t y, VbColor c)
{
    image1.box(x - 5, y - 5, x + 5, y + 5, c);
}

FootprintCalls MakeFootprints()
{
    using Img = Picture&;
    using Prog = const Program&;
    using i16 = int16_t;
    using i32 = int32_t;
    FootprintCalls f;
    // A generic lambda that takes any arguments and does nothing, so the one object converts to
    // each std::function signature below.
    const auto nothing = [](auto&&...) {};

    f.TracePastTrans = [](Img im, Prog, i16, i32 x, i32 y, VbColor c, i16, i16) { MarquePastille(im, x, y, c); };
    f.TraceTrousTrans = nothing;
    f.TraceTrans = [](Img im, Prog, i16, i32 x, i32 y, VbColor c, i16) { MarqueContour(im, x, y, c); };
    f.TraceTransBroches = nothing;

    f.TracePastillesDIL = [](Img im, Prog, i16, i16, i32 x, i32 y, VbColor c, double, double, i16, i16) {
        MarquePastille(im, x, y, c);
    };
    f.TraceTrousDIL = nothing;
    f.TraceNumerosDIL = nothing;
    f.TraceBoitierDIL = [](Img im, Prog, i16, i16, i32 x, i32 y, VbColor c, i16, i16) { MarqueContour(im, x, y, c); };
    // Copies the std::function of TraceBoitierDIL, so DIP switches get the same outline as DIL
    // ICs; both members share one signature.
    f.TraceInterDILComp = f.TraceBoitierDIL;

    f.SILTrace = [](Img im, Prog, i16, i16, i32 x, i32 y, VbColor c, double, double) { MarquePastille(im, x, y, c); };
    f.SILTrous = nothing;
    f.SILComp = [](Img im, Prog, i16, i16, i32 x, i32 y, VbColor c) { MarqueContour(im, x, y, c); };

    f.TracePLCCPastilles = [](Img im, Prog, i16, i16, i32 x, i32 y, VbColor c, double) { MarquePastille(im, x, y, c); };
    f.TracePLCCTrous = nothing;
    f.TracePLCCNumeros = nothing;
    // PLCC, SIL and D-sub outlines share the signature of SILComp, so its lambda is copied rather
    // than written again.
    f.TracePLCCContour = f.SILComp;

    f.TraceSubDPastilles = f.TracePLCCPastilles;
    f.TraceSubDTrous = nothing;
    f.TraceSubDContour = f.SILComp;
    f.TraceSubDNumeros = nothing;

    f.TraceCorpsAxial = [](Img im, Prog, i16, i16, i16, i16, i16, i32 x, i32 y, VbColor c) { MarqueContour(im, x, y, c); };
    f.TraceCorpsCondensateur = [](Img im, Prog, i16, i16, i16, i32 x, i32 y, VbColor c) { MarqueContour(im, x, y, c); };
    // Orientation is ignored; the box spans the two given corners.
    f.TraceRadiateurCouche = [](Img im, Prog, i32 x1, i32 y1, i32 x2, i32 y2, i16, VbColor c) { im.box(x1, y1, x2, y2, c); };
    f.TraceRadiateurDebout = f.TraceRadiateurCouche;
    return f;
}

}  // namespace

const FootprintCalls& Footprints()
{
    // A function-local static, so MakeFootprints runs once, on the first call.
    static const FootprintCalls calls = MakeFootprints();
    return calls;
}

}  // namespace pelkor
