/*
 * Tests the whole automatic routing run RoutageAutomatique. A fixture holds a board, a started
 * program, a canvas that records what is drawn, the status texts and a workspace kept between
 * runs, so tests can read its grid afterwards. The tests cover the progress text, a worked route,
 * settings restored after a run, and component-side and double-sided modes. They also check which
 * connections are skipped and the order used on a second run. Whole-board dumps are compared with
 * golden files under PELKOR_TEST_DATA_DIR.
 */
#include "routing/router_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "board_builder.h"

namespace pelkor::routing {
namespace {

using namespace test;

// Records what the run draws.
class RecordingCanvas : public RouterCanvas {
public:
    struct Line {
        double x1, y1, x2, y2;
        int32_t colour;
    };
    // Each drawn line is kept with its colour, so tests can look for lines in the copper colour.
    void Line(double x1, double y1, double x2, double y2, int32_t colour) override
    {
        lines.push_back({x1, y1, x2, y2, colour});
    }
    void SetCopyMode() override { copyMode = true; }
    std::vector<struct Line> lines;
    bool copyMode = false;
};

struct RunFixture {
    Board board;
    Program program = StartedProgram();
    RecordingCanvas canvas;
    std::vector<std::string> status;
    int redraws = 0;
    RouterWorkspace ws;

    // The hook and the links capture this, so they are set on every call. Passing &ws keeps the
    // search grid readable after the run.
    BilanRoutage Run()
    {
        program.hooks.RetraceCircuit = [this] { ++redraws; };
        RouterLinks links;
        links.canvas = &canvas;
        links.setStatusText = [this](const std::string& s) { status.push_back(s); };
        return RoutageAutomatique(board, program, links, &ws);
    }
};

TEST(TexteProgression, ShareRoundedDownWithStrBlank)
{
    const std::string t46 = "Pourcentage de liaisons routées : ";
    // The second count includes the unused slot 0, so 2 of 4 means 2 of 3 connections. 66.666 is
    // truncated to 66.66, and 1 of 201 is 1/200, shown as .5 with no leading zero.
    EXPECT_EQ(TexteProgression(t46, 2, 4), t46 + " 66.66%");
    EXPECT_EQ(TexteProgression(t46, 1, 2), t46 + " 100%");
    EXPECT_EQ(TexteProgression(t46, 0, 2), t46 + " 0%");
    EXPECT_EQ(TexteProgression(t46, 1, 201), t46 + " .5%");
}

TEST(RoutageAutomatique, WorkedByHandAroundAPadOfAnotherNet)
{
    // Extents 80..170 x 80..120: grid 18 x 8, the pads in cells (4,4),
    // (9,4) and (14,4), discs of radius 1. The search climbs over the middle
    // pad along row 2; the corner beside the pad stays square in the grid
    // walk but the cuts at both ends give 45-degree tracks.
    RunFixture f;
    AddRoundPad(f.board, 100, 100, 4);
    AddRoundPad(f.board, 125, 100, 4);
    AddRoundPad(f.board, 150, 100, 4);
    AddConnection(f.board, 100, 100, 150, 100);
    f.Run();
    // The tracks run from the target (150,100) back to the start (100,100). Each diagonal spans 5
    // or 10 units in both x and y.
    const std::vector<std::vector<int32_t>> expected = {
        {150, 100, 150, 95}, {150, 95, 145, 90}, {145, 90, 120, 90}, {120, 90, 110, 100}, {110, 100, 100, 100}};
    ASSERT_EQ(f.board.NbPistes - 1, static_cast<int32_t>(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        const Track& t = f.board.TabPistes[k + 1];
        EXPECT_EQ((std::vector<int32_t>{t.x1, t.y1, t.x2, t.y2}), expected[k]) << k;
        EXPECT_EQ(t.width, 2);
        EXPECT_EQ(t.face, 0);
    }
    // The pads are marked again after the search.
    EXPECT_EQ(f.ws.grille.Code(4, 4), 20001);
    EXPECT_EQ(f.ws.grille.Code(14, 5), 20001);
    ASSERT_FALSE(f.status.empty());
    // The double space comes from the number formatting that follows the label.
    EXPECT_EQ(f.status.back(), "Pourcentage de liaisons routées :  100%");
}

TEST(RoutageAutomatique, RoutesAConnectionBetweenTwoPads)
{
    RunFixture f;
    AddRoundPad(f.board, 100, 100, 4);
    AddRoundPad(f.board, 200, 100, 4);
    AddConnection(f.board, 100, 100, 200, 100);
    // Track width and face are set away from their defaults to show that the run restores
    // LargPiste to 2 and Face to 0. The track is still laid with width 2 on face 0.
    f.program.tools.LargPiste = 5;
    f.program.tools.Face = 1;
    const BilanRoutage r = f.Run();
    EXPECT_TRUE(r.routed);
    EXPECT_EQ(r.NbRoutees, 1);
    EXPECT_DOUBLE_EQ(r.Part(), 100);
    ASSERT_EQ(f.board.NbPistes, 2);
    const Track& t = f.board.TabPistes[1];
    EXPECT_EQ(t.x1, 200);
    EXPECT_EQ(t.x2, 100);
    EXPECT_EQ(t.width, 2);
    EXPECT_EQ(t.face, 0);
    const Connection& c = f.board.TabLiaisons[1];
    EXPECT_EQ(c.state, 1);
    EXPECT_EQ(c.net, 0);
    EXPECT_EQ(c.x1, 200);  // ends swapped for the next run
    // Starting from a pass number of 1, one run leaves it at 2. The empty board test below keeps
    // it at 1.
    EXPECT_EQ(f.program.router.PasseRoutage, 2);
    EXPECT_EQ(f.program.tools.LargPiste, 2);
    EXPECT_EQ(f.program.tools.Face, 0);
    EXPECT_EQ(f.program.view.VueFaces, 2);
    EXPECT_TRUE(f.canvas.copyMode);
    ASSERT_FALSE(f.status.empty());
    EXPECT_EQ(f.status.back(), "Pourcentage de liaisons routées :  100%");
    // The pads are marked again after the search.
    EXPECT_EQ(f.ws.grille.Code(CelluleProche(100, 100, f.ws.extents.XMin, f.ws.extents.YMin)), 20001);
}

TEST(RoutageAutomatique, EmptyBoardStopsAfterErasingTracks)
{
    RunFixture f;
    AddTrack(f.board, 10, 10, 50, 10);
    // With no connection the run reports nothing routed once the existing track is erased, and the
    // pass number does not advance.
    const BilanRoutage r = f.Run();
    EXPECT_FALSE(r.routed);
    EXPECT_EQ(f.board.NbPistes, 1);
    EXPECT_EQ(f.program.router.PasseRoutage, 1);
    EXPECT_EQ(f.program.tools.LargPiste, 2);
}

TEST(RoutageAutomatique, StaleNetNumbersDoNotStopTheCopperPass)
{
    RunFixture f;
    // The connections carry net numbers 5 and 1 before the copper-side run, and both still route.
    AddConnection(f.board, 100, 100, 200, 100, 0, 5);
    AddConnection(f.board, 100, 200, 200, 200, 0, 1);
    EXPECT_EQ(f.Run().NbRoutees, 2);
}

TEST(RoutageAutomatique, ComponentSideOnly)
{
    RunFixture f;
    f.program.router.options.Couches = CouchesComposants;
    AddConnection(f.board, 100, 100, 200, 100);
    // The face-0 track crosses the straight line between the ends. A component-side route ignores
    // it and stays at y 100 on face 1.
    AddTrack(f.board, 150, 50, 150, 150, 0);
    f.program.router.options.EffacementPistes = false;
    f.Run();
    ASSERT_EQ(f.board.NbPistes, 3);
    EXPECT_EQ(f.board.TabPistes[2].face, 1);
    EXPECT_EQ(f.board.TabPistes[2].y1, 100);  // straight across the copper-side track
    EXPECT_EQ(f.board.TabLiaisons[1].state, 2);
}

TEST(RoutageAutomatique, DoubleSidedRoutesWhatTheCopperSideCannot)
{
    RunFixture f;
    f.program.router.options.Couches = CouchesDouble;
    f.program.router.options.EffacementPistes = false;
    AddRoundPad(f.board, 100, 100, 3, 1);
    AddRoundPad(f.board, 200, 100, 3, 1);
    AddConnection(f.board, 100, 100, 200, 100);
    // A closed copper-side box around the first pad.
    AddCopperRect(f.board, 80, 80, 120, 120, 0);
    const BilanRoutage r = f.Run();
    EXPECT_EQ(r.NbRoutees, 1);
    EXPECT_EQ(f.board.TabLiaisons[1].state, 2);
    ASSERT_GE(f.board.NbPistes, 2);
    EXPECT_EQ(f.board.TabPistes[1].face, 1);
    // The copper side drew the failed connection in its colour.
    bool copperLine = false;
    for (const auto& l : f.canvas.lines)
        copperLine |= l.colour == f.program.colours.CouleurCuivre;
    EXPECT_TRUE(copperLine);
    EXPECT_EQ(f.program.tools.Face, 0);
}

TEST(RoutageAutomatique, EndOnAPathOfThisPassIsNotSearched)
{
    RunFixture f;
    AddConnection(f.board, 100, 100, 200, 100);
    // The second connection starts at (150,100), on the first one's route. It stays in state 0
    // without a search, so only one status text is added.
    AddConnection(f.board, 150, 100, 150, 200);  // starts on the first path
    const BilanRoutage r = f.Run();
    EXPECT_EQ(r.NbRoutees, 1);
    EXPECT_EQ(f.board.TabLiaisons[2].state, 0);
    EXPECT_EQ(f.status.size(), 1u);  // no search, no new text
}

TEST(RoutageAutomatique, UnroutedFirstOnTheNextRun)
{
    RunFixture f;
    f.program.router.options.Prioritaires = true;
    AddConnection(f.board, 100, 100, 200, 100);
    AddConnection(f.board, 150, 100, 150, 200);
    AddConnection(f.board, 100, 300, 200, 300);
    f.Run();
    // Prioritaires moves the connection left unrouted by the first run into slot 1 for the second.
    // Two runs raise the pass number from 1 to 3.
    f.Run();
    // The row left unrouted by the first run was routed first by the second.
    EXPECT_EQ(f.board.TabLiaisons[1].x1, 150);
    EXPECT_EQ(f.board.TabLiaisons[1].state, 1);
    EXPECT_EQ(f.program.router.PasseRoutage, 3);
}

// --- golden boards ---------------------------------------------------------------

std::string Dump(const Board& b)
{
    // Counts leave out slot 0. Tracks, connections and pads are written one per line, and parts
    // and ICs only as counts.
    std::ostringstream o;
    o << "tracks " << b.NbPistes - 1 << "\n";
    for (int i = 1; i < b.NbPistes; ++i) {
        const Track& t = b.TabPistes[static_cast<size_t>(i)];
        o << t.x1 << " " << t.y1 << " " << t.x2 << " " << t.y2 << " " << t.width << " " << t.face << "\n";
    }
    o << "connections " << b.NbLiaisons - 1 << "\n";
    for (int i = 1; i < b.NbLiaisons; ++i) {
        const Connection& c = b.TabLiaisons[static_cast<size_t>(i)];
        o << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2 << " " << c.state << " " << c.net << "\n";
    }
    o << "round pads " << b.NbPastRondes - 1 << "\n";
    for (int i = 1; i < b.NbPastRondes; ++i) {
        const RoundPad& r = b.TabPastRondes[static_cast<size_t>(i)];
        o << r.x << " " << r.y << " " << r.radius << " " << r.face << "\n";
    }
    o << "square pads " << b.NbPastCarrees - 1 << "\n";
    for (int i = 1; i < b.NbPastCarrees; ++i) {
        const SquarePad& s = b.TabPastCarrees[static_cast<size_t>(i)];
        o << s.x << " " << s.y << " " << s.halfSide << " " << s.face << "\n";
    }
    o << "parts " << b.NbTrans - 1 << " ics " << b.NbDip - 1 << "\n";
    return o.str();
}

void CheckGolden(const std::string& name, const std::string& actual)
{
    const std::string path = std::string(PELKOR_TEST_DATA_DIR) + "/" + name + ".golden";
    // When PELKOR_UPDATE_GOLDEN is set, the golden file is rewritten from the actual dump instead
    // of being compared.
    if (std::getenv("PELKOR_UPDATE_GOLDEN")) {
        std::ofstream(path) << actual;
        return;
    }
    std::ifstream in(path);
    // ASSERT returns from this void function, so a missing file fails without reading the stream.
    ASSERT_TRUE(in) << "missing " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << name;
}

// Four DIL ICs in a row, a TO92, two pads and a copper area in the way;
// connections between pins of different ICs, some of them long.
void SingleSidedBoard(Board& b)
{
    for (int k = 0; k < 4; ++k)
        AddIc(b, 100 + 120 * k, 200, 14, 39, 30);
    AddDiscrete(b, 300, 320, 2, 39);
    AddRoundPad(b, 80, 320, 5);
    AddRoundPad(b, 560, 320, 5);
    AddCopperRect(b, 250, 100, 330, 140, 0);
    AddTrack(b, 60, 260, 600, 260, 0);
    // Each row gives the two ends of one connection as x1 y1 x2 y2, mostly on DIL pins, the TO92
    // and the two pads.
    const int pairs[][4] = {{100, 200, 220, 170}, {110, 170, 340, 200}, {130, 200, 460, 170},
                            {150, 170, 470, 200}, {80, 320, 300, 325}, {560, 320, 295, 320},
                            {240, 200, 250, 170}, {120, 200, 480, 200}, {360, 170, 140, 170},
                            {300, 315, 400, 200}, {160, 200, 520, 170}, {80, 320, 560, 320}};
    for (const auto& p : pairs)
        AddConnection(b, p[0], p[1], p[2], p[3]);
}

TEST(RoutageAutomatique, GoldenSingleSided)
{
    RunFixture f;
    SingleSidedBoard(f.board);
    f.Run();
    CheckGolden("single_sided", Dump(f.board));
}

TEST(RoutageAutomatique, GoldenSingleSidedSecondRunKeepingTracks)
{
    RunFixture f;
    SingleSidedBoard(f.board);
    f.Run();
    // The second run keeps the first run's tracks and routes the connections left unrouted first.
    f.program.router.options.EffacementPistes = false;
    f.program.router.options.Prioritaires = true;
    f.Run();
    CheckGolden("single_sided_second_run", Dump(f.board));
}

// Surface-mounted parts on the component side, pads on both faces, large
// DIL pads, and the copies of a double-sided run.
void DoubleSidedBoard(Board& b)
{
    AddIc(b, 100, 100, 16, 39, 30, 0);
    AddIc(b, 300, 100, 8, 39, 20, 1, -1);
    AddIc(b, 100, 300, 6, 40, 0, 0, 0, FunctionSil);
    AddIc(b, 400, 300, 44, 39, 60, 0);
    AddDiscrete(b, 300, 250, 12, 39, 1);
    AddDiscrete(b, 200, 400, 3, 37, 0);
    AddRoundPad(b, 50, 450, 4, 0);
    AddRoundPad(b, 550, 450, 4, 1);
    AddSquarePad(b, 550, 50, 4, 0);
    AddCopperRect(b, 150, 180, 250, 220, 0);
    AddCopperRect(b, 150, 180, 250, 220, 1);
    // Each row gives the two ends of one connection, joining pins of the ICs, the discrete parts
    // and the pads on both faces.
    const int pairs[][4] = {{100, 100, 300, 100}, {110, 100, 305, 100}, {120, 70, 310, 80},
                            {100, 300, 300, 245}, {100, 310, 300, 255}, {190, 400, 400, 300},
                            {50, 450, 550, 450}, {550, 50, 130, 70}, {210, 400, 460, 330},
                            {140, 100, 100, 320}, {315, 100, 550, 450}, {200, 395, 470, 300}};
    for (const auto& p : pairs)
        AddConnection(b, p[0], p[1], p[2], p[3]);
}

TEST(RoutageAutomatique, GoldenDoubleSided)
{
    RunFixture f;
    DoubleSidedBoard(f.board);
    f.program.router.options.Couches = CouchesDouble;
    // PastFace2 and a DIL pad size of 4 change the pads the double-sided run adds, and the dump
    // records them.
    f.program.router.options.PastFace2 = true;
    f.program.parts.YPastDIL = 4;
    f.Run();
    CheckGolden("double_sided", Dump(f.board));
}

TEST(RoutageAutomatique, GoldenComponentSideOnly)
{
    RunFixture f;
    DoubleSidedBoard(f.board);
    f.program.router.options.Couches = CouchesComposants;
    // This run uses XPastDIL set to 4 instead of YPastDIL, on the same board routed on the
    // component side only.
    f.program.parts.XPastDIL = 4;
    f.Run();
    CheckGolden("component_side", Dump(f.board));
}

}  // namespace
}  // namespace pelkor::routing
