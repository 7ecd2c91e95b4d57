/*
 * Runs the automatic router over a board. Execute resets the connection marks, clears what an
 * earlier run added, measures the board and builds a grid of 5-point cells. It then routes
 * connection rows one at a time with RouteOne on the copper side, the component side or both, as
 * the layer option says. RouteOne frees the pads at a row's two ends, asks RoutageLiaison for a
 * path, lays the tracks with PoseTraces and marks the pads again. Run holds one call's references
 * and tally, and BilanRoutage carries the counts that Part() and the status text read.
 */
#include "routing/router_run.h"

#include <cmath>
#include <cstdio>

#include "routing/connections.h"
#include "routing/router_pads.h"

namespace pelkor::routing {

namespace {

// Str() of a share: leading blank for a number that is not negative, a full
// stop, no leading zero before it, up to 15 significant digits.
std::string StrNombre(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s = buf;
    const bool negative = !s.empty() && s[0] == '-';
    std::string digits = negative ? s.substr(1) : s;
    // Drops the zero before the point: 0.5 prints as "0.5" and becomes " .5", -0.25 becomes
    // "-.25", while 66.66 stays " 66.66".
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

// Floors to hundredths of a percent before dividing by 100. For 2 routed of 3: 10000 × 0.6667 =
// 6666.67, floored to 6666, gives 66.66. Part and Progress only reach it with rows above 0.
double ShareRoundedDown(int32_t nbRoutees, int32_t rows)
{
    return std::floor(10000.0 * (double(nbRoutees) / double(rows))) / 100.0;
}

}  // namespace

double BilanRoutage::Part() const
{
    // Row 0 of the connection table is never a connection (every loop starts at 1), so the share
    // is out of connections - 1; a table holding only row 0 reports 0.
    return connections > 1 ? ShareRoundedDown(NbRoutees, connections - 1) : 0.0;
}

std::string TexteProgression(const std::string& texte46, int32_t nbRoutees, int32_t nbLiaisons)
{
    return texte46 + StrNombre(ShareRoundedDown(nbRoutees, nbLiaisons - 1)) + "%";
}

namespace {

// Width given to every track this run lays; the two states below are written to a row routed on
// the copper or the component side, 0 meaning unrouted.
constexpr int16_t kLargeurPistesRoutees = 2;
constexpr int16_t kEtatCuivre = 1;
constexpr int16_t kEtatComposants = 2;

// RoutageAutomatique builds one Run per call and calls Execute once on it.
class Run {
public:
    // When the links give no canvas, canvas_ binds to nullCanvas_, a canvas the run owns;
    // nullCanvas_ is declared first, so it is constructed before canvas_ refers to it.
    Run(Board& board, Program& program, const RouterLinks& links, RouterWorkspace& ws)
        : b_(board), p_(program), links_(links), ws_(ws), canvas_(links.canvas ? *links.canvas : nullCanvas_)
    {
    }

    BilanRoutage Execute();

private:
    void ShowBothFaces();
    void EraseTracks();
    bool RouteOne(int32_t row, int16_t routedState);
    void Progress();
    void CopperPass();
    void RoutageFaceComposants();
    Cellule EndCell(int32_t x, int32_t y) const
    {
        return CelluleProche(x, y, ws_.extents.XMin, ws_.extents.YMin);
    }

    Board& b_;
    Program& p_;
    const RouterLinks& links_;
    RouterWorkspace& ws_;
    RouterCanvas nullCanvas_;
    RouterCanvas& canvas_;
    MarquageParams params_;
    BilanRoutage bilan_;
};

void Run::ShowBothFaces()
{
    // VueFaces becomes 2 even when the callback takes care of the redraw.
    p_.view.VueFaces = 2;
    if (links_.showBothFaces) {
        links_.showBothFaces();
        return;
    }
    Call(p_.hooks.EffaceFantome);
    RedessineVue(p_.hooks, p_.view.Vue3D);
}

void Run::EraseTracks()
{
    // Two default entries with NbPistes 1 leave no track to visit, since the tables are read from
    // row 1 to count - 1; every row goes back to unrouted, so all become eligible.
    b_.TabPistes.assign(2, Track{});
    b_.NbPistes = 1;
    for (int32_t i = 1; i < b_.NbLiaisons; ++i)
        b_.TabLiaisons[static_cast<size_t>(i)].state = 0;
    Call(p_.hooks.RetraceCircuit);
}

void Run::Progress()
{
    // Skips the text when there is no connection row, which keeps ShareRoundedDown from dividing
    // by zero.
    if (b_.NbLiaisons - 1 > 0 && links_.setStatusText)
        links_.setStatusText(TexteProgression(p_.language.Texte[46], bilan_.NbRoutees, b_.NbLiaisons));
}

// The per-connection steps, the same on both faces.
bool Run::RouteOne(int32_t row, int16_t routedState)
{
    GrilleRoutage& g = ws_.grille;
    const Connection c = b_.TabLiaisons[static_cast<size_t>(row)];
    // White while the route is searched; a row left unrouted is drawn again in the copper colour.
    canvas_.Line(c.x1, c.y1, c.x2, c.y2, kCouleurBlanc);
    const Cellule depart = EndCell(c.x1, c.y1);
    const Cellule arrivee = EndCell(c.x2, c.y2);
    // Free the pads at both ends, keeping their codes to mark them again.
    int16_t sauveDepart = 0;
    int16_t sauveArrivee = 0;
    auto freePad = [&](Cellule cell, int16_t& saved) {
        const int16_t code = g.Code(cell);
        // A cell outside the table reads 0, which is no pad code. EcritFormeCode frees the pad's
        // whole recorded shape, not only the end cell, so the search can enter the end.
        if (g.InGrid(cell.col, cell.row) && EstCodePastille(code)) {
            saved = code;
            EcritFormeCode(g, cell, code, kCelluleLibre);
        }
    };
    freePad(depart, sauveDepart);
    freePad(arrivee, sauveArrivee);

    bool found = false;
    // An end already on a path cell is not searched again, nor is a row with an end outside the
    // grid proper; either way the row is stored with state 0.
    const bool onPath = g.Code(depart) == kCelluleChemin || g.Code(arrivee) == kCelluleChemin;
    const bool inGrid = g.InGrid(depart.col, depart.row) && g.InGrid(arrivee.col, arrivee.row);
    if (!onPath && inGrid) {
        found = RoutageLiaison(g, ws_.recherche, depart, arrivee);
        if (found) {
            ++bilan_.NbRoutees;
            // PoseTraces lays the tracks on p_.tools.Face, which RoutageFaceComposants switches
            // for its pass.
            bilan_.tracksAdded += PoseTraces(b_, ws_.recherche, ws_.extents.XMin, ws_.extents.YMin,
                                             p_.tools.LargPiste, p_.tools.Face, canvas_);
        }
        Progress();
    }
    Connection& stored = b_.TabLiaisons[static_cast<size_t>(row)];
    if (found) {
        stored.state = routedState;
    } else {
        stored.state = 0;
        canvas_.Line(c.x1, c.y1, c.x2, c.y2, p_.colours.CouleurCuivre);
    }
    // Each saved code is written back over its own shape, replacing whatever the search left
    // there, so the pad blocks the rows routed after this one.
    if (sauveDepart != 0)
        EcritFormeCode(g, depart, sauveDepart, sauveDepart);
    if (sauveArrivee != 0)
        EcritFormeCode(g, arrivee, sauveArrivee, sauveArrivee);
    return found;
}

void Run::CopperPass()
{
    PrepareGrille(ws_.grille, b_, params_, FaceMarquee::Cuivre);
    // Only rows with net 0 and state 0: rows given a net number after Execute's reset, and rows
    // still routed from an earlier run, wait for the component side.
    for (int32_t i = 1; i < b_.NbLiaisons; ++i) {
        const Connection& c = b_.TabLiaisons[static_cast<size_t>(i)];
        if (c.net == 0 && c.state == 0)
            RouteOne(i, kEtatCuivre);
    }
    TracePastAutoFace1(b_, 1);
}

void Run::RoutageFaceComposants()
{
    // Set before the grid is prepared so that the tracks go to the component side; it is set back
    // to copper at the end.
    p_.tools.Face = FaceComponent;
    PrepareGrille(ws_.grille, b_, params_, FaceMarquee::Composants);
    // Every row still unrouted, including those held back from the copper pass or that failed
    // there.
    for (int32_t i = 1; i < b_.NbLiaisons; ++i)
        if (b_.TabLiaisons[static_cast<size_t>(i)].state == 0)
            RouteOne(i, kEtatComposants);
    TracePastAutoFace2(b_, 0);
    p_.tools.Face = FaceCopper;
}

BilanRoutage Run::Execute()
{
    const OptionsRoutage& o = p_.router.options;
    bilan_.connections = b_.NbLiaisons;
    // The sort only runs when PasseRoutage is above 1.
    if (o.Prioritaires && p_.router.PasseRoutage > 1)
        TriLiaisonsNonRoutees(b_);
    // Net numbers left by a pick of the edit tool, and marks of earlier
    // selections, would keep rows out of the copper pass: start afresh.
    for (int32_t i = 1; i < b_.NbLiaisons; ++i)
        b_.TabLiaisons[static_cast<size_t>(i)].net = 0;
    ChercheNetCMSFace2(b_);
    p_.tools.LargPiste = kLargeurPistesRoutees;
    ShowBothFaces();
    // Router-made elements are deleted before the extents are measured, so they no longer count in
    // them.
    EffaceElementsAuto(b_);
    if (o.EffacementPistes)
        EraseTracks();
    p_.tools.Face = FaceCopper;
    ws_.extents = CalculDimensionsCircuit(b_, p_.settings.InclusionTexte == -1, p_.view.Zoom, links_.measureText);
    const BoardExtents& e = ws_.extents;
    // Inverted extents mean an empty board; the run stops with routed false, after the tables have
    // already been cleaned.
    if (e.XMax < 0 && e.YMax < 0 && e.XMin > 0 && e.YMin > 0)
        return bilan_;
    // Extents 0..1000 by 0..600 give colMax 200 and ligneMax 120, so 203 × 123 = 24,969 cells with
    // the ring. The product is taken in size_t and checked before Cree allocates.
    const int64_t colMax = (int64_t(e.XMax) - e.XMin) / kTaillePasRoutage;
    const int64_t ligneMax = (int64_t(e.YMax) - e.YMin) / kTaillePasRoutage;
    if (colMax < 0 || ligneMax < 0 || size_t(colMax + 3) * size_t(ligneMax + 3) > kCellulesMax) {
        bilan_.boardTooLarge = true;
        return bilan_;
    }
    canvas_.SetCopyMode();
    ws_.grille.Cree(static_cast<int32_t>(colMax), static_cast<int32_t>(ligneMax));
    ws_.recherche.Prepare(ws_.grille);
    // Tracks block only when they were kept, since an erase leaves none to mark.
    params_ = {e.XMin, e.YMin, p_.parts.XPastDIL, p_.parts.YPastDIL, !o.EffacementPistes};
    bilan_.NbRoutees = 0;
    bilan_.routed = true;
    if (o.Couches == CouchesDouble || o.Couches == CouchesCuivre) {
        CopperPass();
        if (o.Couches == CouchesDouble) {
            if (o.PastFace2)
                PastillesDeuxFaces(b_);
            RoutageFaceComposants();
        }
    } else {
        RoutageFaceComposants();
    }
    ++p_.router.PasseRoutage;
    Call(p_.hooks.RetraceCircuit);
    InverseLiaisons(b_);
    return bilan_;
}

}  // namespace

BilanRoutage RoutageAutomatique(Board& board, Program& program, const RouterLinks& links,
                                RouterWorkspace* workspace)
{
    // Without a caller's workspace the grid lives only for this call.
    RouterWorkspace local;
    Run run(board, program, links, workspace ? *workspace : local);
    return run.Execute();
}

}  // namespace pelkor::routing
