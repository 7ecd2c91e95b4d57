// The footprint routines the 2D redraws call, one per layer of each package
// kind, gathered in one table so the redraws name them in one place. Each
// entry draws on Image1 from arguments passed by value, reads Zoom and the
// font sizes from the program, and never sets the draw mode.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/picture.h"

namespace pelkor {

struct Program;

struct FootprintCalls {
    using Img = Picture&;
    using Prog = const Program&;
    using i16 = int16_t;
    using i32 = int32_t;

    // Discrete parts: (R, x, y, C, enlarge, kind) / (R, x, y, kind) / (R, x, y, C, kind).
    std::function<void(Img, Prog, i16, i32, i32, VbColor, i16, i16)> TracePastTrans;
    std::function<void(Img, Prog, i16, i32, i32, i16)> TraceTrousTrans;
    std::function<void(Img, Prog, i16, i32, i32, VbColor, i16)> TraceTrans;
    std::function<void(Img, Prog, i16, i32, i32, i16)> TraceTransBroches;

    // DIL ICs and DIP switches: R, M, x, y, ...
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor, double, double, i16, i16)>
        TracePastillesDIL;                                                         // C, Xdp, Ydp, LD, DC
    std::function<void(Img, Prog, i16, i16, i32, i32, i16, i16)> TraceTrousDIL;     // LD, DC
    std::function<void(Img, Prog, i16, i16, i32, i32, i16, i16, i16)> TraceNumerosDIL;  // LD, Fa, DC
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor, i16, i16)> TraceBoitierDIL;  // C, LD, DC
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor, i16, i16)> TraceInterDILComp;

    // SIL parts: R, M, x, y, ...
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor, double, double)> SILTrace;
    std::function<void(Img, Prog, i16, i16, i32, i32)> SILTrous;
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor)> SILComp;

    // PLCC sockets: R, M, x, y, ...
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor, double)> TracePLCCPastilles;
    std::function<void(Img, Prog, i16, i16, i32, i32)> TracePLCCTrous;
    std::function<void(Img, Prog, i16, i16, i32, i32)> TracePLCCNumeros;
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor)> TracePLCCContour;

    // D-sub connectors: R, M, x, y, ...
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor, double)> TraceSubDPastilles;
    std::function<void(Img, Prog, i16, i16, i32, i32)> TraceSubDTrous;
    std::function<void(Img, Prog, i16, i16, i32, i32, VbColor)> TraceSubDContour;
    std::function<void(Img, Prog, i16, i16, i32, i32)> TraceSubDNumeros;

    // Two-lead parts (R, length, width, size index, lead length, x, y, C) and
    // capacitors or crystals (R, spacing, diameter, x, y, C).
    std::function<void(Img, Prog, i16, i16, i16, i16, i16, i32, i32, VbColor)> TraceCorpsAxial;
    std::function<void(Img, Prog, i16, i16, i16, i32, i32, VbColor)> TraceCorpsCondensateur;

    // Heat sinks: (x1, y1, x2, y2, R, C).
    std::function<void(Img, Prog, i32, i32, i32, i32, i16, VbColor)> TraceRadiateurCouche;
    std::function<void(Img, Prog, i32, i32, i32, i32, i16, VbColor)> TraceRadiateurDebout;
};

// The footprint routines of the program.
const FootprintCalls& Footprints();

}  // namespace pelkor
