// The edit tool dragging a 40-pin IC whose 40 pins each carry a track and a
// connection: one drag step (erase, move, ghost and rubber bands again), and
// one whole grab-move-release whose release writes the part back and takes
// the undo snapshot, on a 10,000-element board.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "document/board.h"
#include "document/undo_ring.h"
#include "editing/edit_codes.h"
#include "editing/edit_tool.h"
#include "footprints/pin_positions.h"
#include "generated_board.h"
#include "placement/pointer_input.h"
#include "platform/gui_app.h"
#include "platform/picture.h"
#include "program/program.h"
#include "view/screen_mapping.h"

using namespace pelkor;
using pelkor::bench::MakeBoard;

namespace {

constexpr int16_t kBroches = 40;
constexpr int16_t kEcartement = 60;
// Right of the generated board, so a click meets the IC alone.
constexpr int32_t kX0 = 1100;
constexpr double kPrise = kX0 + 10;  // inside the body

struct Edition {
    Picture image1{1920, 1080};
    Picture image3{10, 10, kBlack};
    BoardScreen screen{image1, image3};
    Program p;
    Board b;
    explicit Edition(int elements) : b(MakeBoard(elements))
    {
        ensureGuiApplication();
        PrepareImage3(image3);
        SetStartupDefaults(p);
        ResetWorkingColours(p.colours);
        image1.setZoomScale(1, kX0 - 200, -540);
        p.view.OrigineVueX = -(kX0 - 200);
        p.view.OrigineVueY = 540;
        p.view.ImagePeinte = 1;
        p.tools.Outil = kOutilEdition;
        p.settings.LiaisonPiste = -1;  // tracks follow the part too
        LieOutilEdition(p.placement.hooks);
        AjouteCircuitRelie();
    }

    // The IC with pin 1 on (kX0, 0) facing right, a track and a connection
    // leaving each pin.
    void AjouteCircuitRelie()
    {
        IcPart ic;
        ic.x = kX0;
        ic.pins = kBroches;
        ic.orientation = OrientRight;
        ic.rowSpacing = kEcartement;
        AppendRecord(b.TabDip, b.NbDip, ic);
        for (const PinPad& pad : IcPins(ic.function, ic.orientation, ic.pins, ic.x, ic.y, ic.rowSpacing,
                                        ic.smd, ic.face)) {
            const auto x = int32_t(pad.centre.x), y = int32_t(pad.centre.y);
            const int32_t dehors = y < 0 ? y - 40 : y + 40;
            AppendRecord(b.TabPistes, b.NbPistes, Track{x, y, x, dehors, 2, 0});
            AppendRecord(b.TabLiaisons, b.NbLiaisons,
                         Connection{int16_t(x), int16_t(y), int16_t(x + 20), int16_t(dehors)});
        }
    }

    void Survole(double x, double y) { Image1MouseMove(b, p, screen, 0, 0, x, y); }
    void Appuie(double x, double y) { Image1MouseDown(b, p, screen, BoutonsSouris::Gauche, 0, x, y); }
    void Glisse(double x, double y) { Image1MouseMove(b, p, screen, BoutonsSouris::Gauche, 0, x, y); }
    void Lache(double x, double y) { Image1MouseUp(b, p, screen, BoutonsSouris::Gauche, 0, x, y); }

    // Selects the IC by a click inside its body.
    void SelectionneCircuit()
    {
        Survole(kPrise, -kEcartement / 2);
        Appuie(kPrise, -kEcartement / 2);
        Lache(kPrise, -kEcartement / 2);
    }
};

void BM_DragStepIcWithAttachedEnds(benchmark::State& state)
{
    Edition e(int(state.range(0)));
    e.SelectionneCircuit();
    e.Survole(kPrise, -kEcartement / 2);
    e.Appuie(kPrise, -kEcartement / 2);
    double dx = 0;
    for (auto _ : state) {
        dx = dx == 0 ? 10 : 0;  // to and fro, one grid step
        e.Glisse(kPrise + dx, -kEcartement / 2);
        benchmark::DoNotOptimize(e.image1.pixel(960, 540));
    }
    e.Lache(kPrise + dx, -kEcartement / 2);
    if (e.b.TabPistes[size_t(e.b.NbPistes - 1)].x1 == e.b.TabPistes[size_t(e.b.NbPistes - 1)].x2 && dx != 0)
        state.SkipWithError("the tracks did not follow the IC");
}

void BM_WriteBackWithUndoSnapshot(benchmark::State& state)
{
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / "pelkor-bench-undo";
    std::filesystem::create_directories(dossier);
    UndoRing annulation(dossier);
    Edition e(int(state.range(0)));
    e.p.placement.Annulation = &annulation;
    e.SelectionneCircuit();
    double x = kPrise;
    for (auto _ : state) {
        e.Survole(x, -kEcartement / 2);
        e.Appuie(x, -kEcartement / 2);
        x = x == kPrise ? kPrise + 10 : kPrise;
        e.Glisse(x, -kEcartement / 2);
        e.Lache(x, -kEcartement / 2);
        benchmark::DoNotOptimize(e.b.TabDip[size_t(e.b.NbDip - 1)].x);
    }
    if (annulation.IndexAnnulation() == 0 || e.p.viewLinks.TypeEdition != CodesEdition::CircuitIntegre)
        state.SkipWithError("the IC was not edited or no undo snapshot was taken");
    state.counters["ic_x"] = e.b.TabDip[size_t(e.b.NbDip - 1)].x;
    state.counters["track_x"] = e.b.TabPistes[size_t(e.b.NbPistes - 1)].x1;
    std::filesystem::remove_all(dossier);
}

BENCHMARK(BM_DragStepIcWithAttachedEnds)->ArgNames({"elements"})->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBackWithUndoSnapshot)->ArgNames({"elements"})->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
