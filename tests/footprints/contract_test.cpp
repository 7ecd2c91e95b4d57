// What every footprint routine promises its callers: it draws in the draw
// mode the caller chose and never changes it.
#include "footprints/footprints.h"
#include "footprint_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelkor {
namespace {

using namespace test;

// Each routine draws on a recording surface preset to MergeNotPen. It must record at least one
// operation, each operation must carry that mode, and the surface must still hold it afterwards.
TEST(FootprintContract, NoRoutineSetsTheDrawMode)
{
    // A start-up program is passed to the routines that draw pin numbers.
    const Program p = StartupProgram();
    const VbColor c = 0x00FF00;
    // Each entry pairs a name, used only in failure messages, with a lambda that binds fixed
    // arguments; p and c are captured by reference and outlive the loop.
    const std::vector<std::pair<const char*, std::function<void(DrawingSurface&)>>> routines = {
        {"TracePastillesDIL", [&](DrawingSurface& s) { TracePastillesDIL(s, 39, 8, 500, 500, c, 3, 3, 30, 0); }},
        {"TracePastillesDILMove", [&](DrawingSurface& s) { TracePastillesDILMove(s, 40, 8, 500, 500, c, 3, 3, 30, 0); }},
        {"TraceTrousDIL", [&](DrawingSurface& s) { TraceTrousDIL(s, 37, 8, 500, 500, 30, 0); }},
        {"TraceBoitierDIL", [&](DrawingSurface& s) { TraceBoitierDIL(s, 38, 8, 500, 500, c, 30, -1); }},
        {"TraceNumerosDIL", [&](DrawingSurface& s) { TraceNumerosDIL(s, p, 39, 8, 500, 500, 30, 0, -1); }},
        {"TraceInterDILComp", [&](DrawingSurface& s) { TraceInterDILComp(s, 39, 8, 500, 500, c, 30, 0); }},
        {"SILTrace", [&](DrawingSurface& s) { SILTrace(s, 39, 5, 500, 500, c, 3, 3); }},
        {"SILTrous", [&](DrawingSurface& s) { SILTrous(s, 39, 5, 500, 500); }},
        {"SILComp", [&](DrawingSurface& s) { SILComp(s, 39, 5, 500, 500, c); }},
        {"SILTraceMove", [&](DrawingSurface& s) { SILTraceMove(s, 39, 5, 500, 500, c, 3, 3); }},
        {"TracePLCCPastilles", [&](DrawingSurface& s) { TracePLCCPastilles(s, 39, 44, 500, 500, c, 3); }},
        {"TracePLCCTrous", [&](DrawingSurface& s) { TracePLCCTrous(s, 39, 44, 500, 500); }},
        {"TracePLCCContour", [&](DrawingSurface& s) { TracePLCCContour(s, 39, 44, 500, 500, c); }},
        {"TracePLCCNumeros", [&](DrawingSurface& s) { TracePLCCNumeros(s, p, 39, 44, 500, 500); }},
        {"TracePastTrans", [&](DrawingSurface& s) { TracePastTrans(s, 39, 500, 500, c, 2, 5); }},
        {"TraceTrousTrans", [&](DrawingSurface& s) { TraceTrousTrans(s, 39, 500, 500, 5); }},
        {"TraceTransBroches", [&](DrawingSurface& s) { TraceTransBroches(s, p, 39, 500, 500, 5); }},
        {"TraceTrans", [&](DrawingSurface& s) { TraceTrans(s, 39, 500, 500, c, 7); }},
        {"TraceCorpsAxial", [&](DrawingSurface& s) { TraceCorpsAxial(s, 39, 40, 5, 1, 5, 500, 500, c); }},
        {"TraceCorpsCondensateur", [&](DrawingSurface& s) { TraceCorpsCondensateur(s, 39, 20, 7, 500, 500, c); }},
        {"TraceSubDPastilles", [&](DrawingSurface& s) { TraceSubDPastilles(s, 39, 9, 500, 500, c, 4); }},
        {"TraceSubDTrous", [&](DrawingSurface& s) { TraceSubDTrous(s, 39, 9, 500, 500); }},
        {"TraceSubDContour", [&](DrawingSurface& s) { TraceSubDContour(s, 39, 9, 500, 500, c); }},
        {"TraceSubDNumeros", [&](DrawingSurface& s) { TraceSubDNumeros(s, p, 39, 9, 500, 500); }},
        {"TraceSubD", [&](DrawingSurface& s) { TraceSubD(s, p, 39, 9, 500, 500, c); }},
        {"TraceRadiateurDebout", [&](DrawingSurface& s) { TraceRadiateurDebout(s, 400, 400, 460, 500, 39, c); }},
        {"TraceRadiateurCouche", [&](DrawingSurface& s) { TraceRadiateurCouche(s, 400, 400, 460, 500, 38, c); }},
    };
    for (const auto& [name, draw] : routines) {
        // A fresh surface per routine keeps one routine's operations and mode apart from the next.
        RecordingSurface s;
        // The mode is set before the call, so any switch a routine makes shows up in a recorded
        // operation or in the final mode.
        s.setDrawMode(DrawModes::MergeNotPen);
        draw(s);
        // With no operations recorded, the per-operation check below would pass without testing
        // anything.
        EXPECT_FALSE(s.ops().empty()) << name;
        for (const auto& op : s.ops())
            EXPECT_EQ(op.state.drawMode, DrawModes::MergeNotPen) << name;
        // This catches a routine that changes the mode only after its last drawing operation.
        EXPECT_EQ(s.drawMode(), DrawModes::MergeNotPen) << name;
    }
}

} // namespace
} // namespace pelkor
