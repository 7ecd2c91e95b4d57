/*
 * Runs the File menu's work on the whole board: open, save, save as, recent-file and command-line
 * opens, the erase dialog's result, zone file save and insert, and undo and redo. OuvreCircuit is
 * the one open path for all three ways of opening; the flags OuvertureRecente and
 * OuvertureLigneCommande make it skip the file dialog, and each caller sets its flag just before
 * the call and clears it just after. The values that travel with a board pass between Program and
 * the file and ring routines as a BoardSettings copy. Any FileError becomes a message box, and
 * Refresh mirrors each change onto the widgets.
 */
#include "app/file_commands.h"

#include "app/recent_files.h"
#include "document/text_items.h"

namespace pelkor {

namespace {

// Indices into the language text table, read through Texte; an index outside the table gives an
// empty string.
constexpr int kTexteZoneInsertion = 44;
constexpr int kTexteZoneEnregistrement = 45;
constexpr int kTexteNomIncorrect = 7;
constexpr int kTexteEnregistrement = 8;
constexpr int kTexteErreur = 29;
constexpr int kTexteOuverture = 33;
constexpr int kTexteNomZoneIncorrect = 178;

// Each pattern is passed to the file dialog as both filter and default name, and NomChoisi
// compares the answer against it.
const char* const kFiltreCircuit = "*.ci";
const char* const kFiltreZone = "*.zci";

void ShowFileError(EditorContext& ctx, const std::string& what)
{
    ctx.prompts.message(what, Texte(ctx.p, kTexteErreur), MessageIcon::Exclamation, MessageButtons::Ok);
}

void Busy(EditorContext& ctx, bool on)
{
    // Tests may leave setBusy unbound, and then the pointer is not changed.
    if (ctx.setBusy)
        ctx.setBusy(on);
}

void Retrace2D(EditorContext& ctx) { Call(ctx.p.hooks.RetraceCircuit); }
void RedrawByView(EditorContext& ctx) { RedessineVue(ctx.p.hooks, ctx.p.view.Vue3D); }

// Moves the grid check mark to the step (a step the menu does not offer
// moves none) and redraws grid and board in 2D.
void FollowGridStep(EditorContext& ctx)
{
    ViewState& v = ctx.p.view;
    switch (v.PasGrille) {
    case 1:
        v.GrilleCochee = ChoixGrille::Pas0254;
        break;
    case 5:
        v.GrilleCochee = ChoixGrille::Pas127;
        break;
    case 10:
        v.GrilleCochee = ChoixGrille::Pas254;
        break;
    default:
        break;
    }
    Call(ctx.commands.TraceGrille);
    Retrace2D(ctx);
}

void RememberOpenedFile(EditorContext& ctx)
{
    Program& p = ctx.p;
    // A recent-item open leaves the list and its file alone.
    if (p.app.OuvertureRecente != 0)
        return;
    // A command-line open comes before the start-up has read the stored list, so it is read first
    // and the new name joins it instead of replacing it.
    if (p.document.OuvertureLigneCommande != 0 && !p.app.NomsFichLu)
        LectureNomsFich(p, ctx.home);
    AjoutFichierRecent(p, p.document.NomFichier);
    try {
        EcritureNomsFich(p, ctx.home);
    } catch (const FileError& e) {
        // The board is open; only the list could not be kept.
        ShowFileError(ctx, e.what());
    }
}

template <class Record>
void EmptyTable(std::vector<Record>& table, int32_t& counter)
{
    // An emptied table keeps two default records and its counter goes back to 1; for example,
    // after box 0 TabPistes has size 2 and NbPistes is 1.
    table.assign(2, Record{});
    counter = 1;
}

void EmptyCategory(Board& b, int box)
{
    // Box numbers follow the erase dialog's five boxes; box 1 empties both pad tables.
    switch (box) {
    case 0:
        EmptyTable(b.TabPistes, b.NbPistes);
        break;
    case 1:
        EmptyTable(b.TabPastCarrees, b.NbPastCarrees);
        EmptyTable(b.TabPastRondes, b.NbPastRondes);
        break;
    case 2:
        EmptyTable(b.TabDip, b.NbDip);
        break;
    case 3:
        EmptyTable(b.TabLiaisons, b.NbLiaisons);
        break;
    case 4:
        EmptyTable(b.TabTextes, b.NbTextes);
        break;
    default:
        // An unknown box returns before renumbering is bumped, so only a real emptying counts.
        return;
    }
    ++b.renumbering;
}

// After an undo or redo the grid menu follows the step of the slot read,
// as after an Open.
void AfterRestore(EditorContext& ctx, bool restored, const BoardSettings& before)
{
    Program& p = ctx.p;
    // The ring's index is copied even when the step restored nothing.
    p.document.IndexAnnulation = ctx.ring.IndexAnnulation();
    // For example, moving from a slot with step 5 to one with step 10 moves the grid mark and
    // redraws in 2D; with an equal step the current view is redrawn.
    if (restored && p.view.PasGrille != before.PasGrille)
        FollowGridStep(ctx);
    else
        RedrawByView(ctx);
    Refresh(ctx);
}

using RingStep = bool (UndoRing::*)(Board&, BoardSettings&, std::string&);

void StepRing(EditorContext& ctx, RingStep step)
{
    // The step fills a copy, and the program takes it only when a slot was restored, so a step
    // past the ring's end leaves the program's values as they were.
    const BoardSettings before = CurrentBoardSettings(ctx.p);
    BoardSettings settings = before;
    const bool restored = (ctx.ring.*step)(ctx.board, settings, ctx.p.app.EnteteFichier);
    if (restored)
        ApplyBoardSettings(ctx.p, settings);
    AfterRestore(ctx, restored, before);
}

}  // namespace

// These two functions must copy the same four fields, or a value would be lost between the board
// and the program.
BoardSettings CurrentBoardSettings(const Program& p)
{
    BoardSettings s;
    s.PasGrille = p.view.PasGrille;
    s.ParamReserve = p.document.ParamReserve;
    s.XPastDIL = p.parts.XPastDIL;
    s.YPastDIL = p.parts.YPastDIL;
    return s;
}

void ApplyBoardSettings(Program& p, const BoardSettings& s)
{
    p.view.PasGrille = s.PasGrille;
    p.document.ParamReserve = s.ParamReserve;
    p.parts.XPastDIL = s.XPastDIL;
    p.parts.YPastDIL = s.YPastDIL;
}

void SetStatus(Program& p, int panel, const std::string& text)
{
    // Other panel numbers are ignored, and slot 0 of StatusBar1 is never written here.
    if (panel >= 1 && panel <= 3)
        p.placement.StatusBar1[static_cast<size_t>(panel)] = text;
}

const std::string& Texte(const Program& p, int slot)
{
    // Static, because the result is returned by reference.
    static const std::string empty;
    if (slot < 0 || slot >= kTexteSlotCount)
        return empty;
    return p.language.Texte[static_cast<size_t>(slot)];
}

bool NomChoisi(const std::string& name, const std::string& pattern)
{
    // Character codes compared as unsigned bytes, no case folding.
    return name.compare(pattern) > 0;
}

// The Open command; false when the board was not replaced.
static bool OuvreCircuit(EditorContext& ctx)
{
    Program& p = ctx.p;
    // Saved so every failure path can give back the old name.
    const std::string nomAvant = p.document.NomFichier;
    p.app.RelectureCi = 0;
    SetStatus(p, 1, Texte(p, kTexteOuverture));
    // Kept to decide after the read whether the grid menu must follow a new step.
    const int16_t pasAvant = p.view.PasGrille;
    Refresh(ctx);

    std::string nom = p.document.NomFichier;
    // A recent item or the command line has already put the path in NomFichier, so the dialog is
    // skipped.
    if (p.app.OuvertureRecente == 0 && p.document.OuvertureLigneCommande == 0)
        nom = ctx.prompts.openFile(kFiltreCircuit, kFiltreCircuit);
    if (!NomChoisi(nom, kFiltreCircuit)) {
        p.document.NomFichier = nomAvant;
        Busy(ctx, false);
        Refresh(ctx);
        return false;
    }

    // The tool is reset only once a name was chosen, so a cancelled dialog keeps it.
    p.tools.Outil = 0;
    Busy(ctx, true);
    // Starts from the current values; they reach the program only after the read succeeds.
    BoardSettings settings = CurrentBoardSettings(p);
    BoardFileInfo info;
    try {
        info = LectureCircuit(nom, ctx.board, settings);
    } catch (const FileError& e) {
        Busy(ctx, false);
        ShowFileError(ctx, e.what());
        p.document.NomFichier = nomAvant;
        Refresh(ctx);
        return false;
    }
    p.document.NomFichier = nom;
    ApplyBoardSettings(p, settings);
    p.app.EnteteFichier = info.EnteteFichier;
    p.app.RelectureCi = info.retryLayout ? 1 : 0;
    // The net list display is switched on by a file with a connection section and never switched
    // off here.
    if (info.connectionSection)
        p.view.AffNetList = true;

    // The opened board becomes the ring's starting slot, and the document takes the ring's index.
    ctx.ring.EnregistreOuverture(ctx.board, CurrentBoardSettings(p));
    p.document.IndexAnnulation = ctx.ring.IndexAnnulation();
    Busy(ctx, false);
    p.app.Caption = p.app.EnteteFichier + " " + p.document.NomFichier;

    if (p.view.PasGrille != pasAvant)
        FollowGridStep(ctx);
    else
        RedrawByView(ctx);
    SetStatus(p, 1, "");
    // The recent list changes only after a successful read.
    RememberOpenedFile(ctx);
    Refresh(ctx);
    return true;
}

void Ouvrir(EditorContext& ctx) { OuvreCircuit(ctx); }

// Writes the board under `nom`. The document takes that name only once the
// write succeeded, so a failed Save As leaves later Saves on the old path.
static bool EcritSous(EditorContext& ctx, const std::string& nom)
{
    Program& p = ctx.p;
    Busy(ctx, true);
    try {
        EcritureCircuit(nom, ctx.board, CurrentBoardSettings(p));
    } catch (const FileError& e) {
        Busy(ctx, false);
        ShowFileError(ctx, e.what());
        Refresh(ctx);
        return false;
    }
    Busy(ctx, false);
    p.document.NomFichier = nom;
    // After a save the caption uses this fixed title, not the file header that Open shows.
    p.app.Caption = "Parvelonix 2008 " + p.document.NomFichier;
    RedrawByView(ctx);
    Refresh(ctx);
    return true;
}

bool Enregistrer(EditorContext& ctx)
{
    Program& p = ctx.p;
    // A name equal to the pattern means the board was never named, so Save writes nothing and
    // shows a status text.
    if (p.document.NomFichier == kFiltreCircuit) {
        SetStatus(p, 1, Texte(p, kTexteNomIncorrect));
        RedrawByView(ctx);
        Refresh(ctx);
        return false;
    }
    return EcritSous(ctx, p.document.NomFichier);
}

bool EnregistrerSous(EditorContext& ctx)
{
    Program& p = ctx.p;
    SetStatus(p, 1, Texte(p, kTexteEnregistrement));
    Refresh(ctx);
    const std::string nom = ctx.prompts.saveFile(kFiltreCircuit, kFiltreCircuit);
    // On cancel the status panel keeps the "saving" text.
    if (!NomChoisi(nom, kFiltreCircuit))
        return false;
    return EcritSous(ctx, nom);
}

void OuvreFichierRecent(EditorContext& ctx, int k)
{
    Program& p = ctx.p;
    const std::string chosen = EchangeFichierRecent(p, k);
    // An empty answer means the item named no file, and nothing opens.
    if (chosen.empty())
        return;
    const std::string nomAvant = p.document.NomFichier;
    p.document.NomFichier = chosen;
    // The flag makes OuvreCircuit use NomFichier without the dialog and skip the recent-list
    // update.
    p.app.OuvertureRecente = 1;
    const bool opened = OuvreCircuit(ctx);
    p.app.OuvertureRecente = 0;
    if (!opened)
        p.document.NomFichier = nomAvant;  // the open board keeps its name
    Refresh(ctx);
}

void OuvreLigneCommande(EditorContext& ctx, const std::string& commandLine)
{
    Program& p = ctx.p;
    // Cleared first, so an empty command line leaves the flag at 0.
    p.document.OuvertureLigneCommande = 0;
    if (commandLine.empty())
        return;
    const std::string nomAvant = p.document.NomFichier;
    p.document.NomFichier = commandLine;
    p.document.OuvertureLigneCommande = 1;
    const bool opened = OuvreCircuit(ctx);
    p.document.OuvertureLigneCommande = 0;
    if (!opened)
        p.document.NomFichier = nomAvant;
}

void DemandeEffacement(EditorContext& ctx)
{
    // When unbound, the results left from the last showing are applied.
    if (ctx.showEffacement)
        ctx.showEffacement();
    AppliqueEffacement(ctx);
}

void AppliqueEffacement(EditorContext& ctx)
{
    Program& p = ctx.p;
    const EffacementState& e = p.app.effacement;
    // A nonzero result means the dialog was cancelled, and the board stays untouched.
    if (e.ResultatEffacement != 0)
        return;
    // A total erase turns off 3D and selects the both-faces view, through its menu handler when
    // one is bound and otherwise by setting the flags directly.
    if (e.EffacementTotal == -1) {
        p.view.Vue3D = 0;
        EffaceTout(ctx.board);
        if (ctx.commands.FCuiComp) {
            ctx.commands.FCuiComp();
        } else {
            p.view.VueFaces = 2;
            p.view.VueCochee = VueAffichage::FCuiComp;
        }
        Retrace2D(ctx);
        Refresh(ctx);
        return;
    }
    // Each ticked box empties its tables and retraces; with boxes 0 and 4 ticked, tracks go first,
    // then texts.
    for (int box = 0; box < static_cast<int>(e.cases.size()); ++box) {
        if (!e.cases[static_cast<size_t>(box)])
            continue;
        EmptyCategory(ctx.board, box);
        Retrace2D(ctx);
        p.view.Vue3D = 0;
    }
    Refresh(ctx);
}

void EnregistreZone(EditorContext& ctx, std::span<const ZoneEntry> entries, int32_t xClic, int32_t yClic)
{
    Program& p = ctx.p;
    SetStatus(p, 1, Texte(p, kTexteZoneEnregistrement));
    Refresh(ctx);
    p.app.NomFichierZone = ctx.prompts.saveFile(kFiltreZone, kFiltreZone);
    // A cancel only sets the status; it still reaches the toggle below, and only a write error
    // returns early.
    if (!NomChoisi(p.app.NomFichierZone, kFiltreZone)) {
        SetStatus(p, 1, Texte(p, kTexteNomZoneIncorrect));
    } else {
        Busy(ctx, true);
        try {
            EcritureZone(p.app.NomFichierZone, ctx.board, entries, xClic, yClic, p.view.PasGrille);
        } catch (const FileError& e) {
            Busy(ctx, false);
            ShowFileError(ctx, e.what());
            Refresh(ctx);
            return;
        }
    }
    // Bitwise not swaps 0 and -1.
    p.app.ZoneDefinie = static_cast<int16_t>(~p.app.ZoneDefinie);
    Retrace2D(ctx);
    Busy(ctx, false);
    Refresh(ctx);
}

void LectureZone(EditorContext& ctx, int32_t deplacementX, int32_t deplacementY)
{
    Program& p = ctx.p;
    SetStatus(p, 1, Texte(p, kTexteZoneInsertion));
    Refresh(ctx);
    p.app.NomFichierZone = ctx.prompts.openFile(kFiltreZone, kFiltreZone);
    if (!NomChoisi(p.app.NomFichierZone, kFiltreZone))
        return;
    // Cleared before the read and again after it succeeds, together with the AjoutZone tick; a
    // cancel or a failed read leaves both as they were.
    p.app.AjoutZoneEnCours = 0;
    p.tools.Outil = 0;
    Busy(ctx, true);
    try {
        // The zone file's header replaces the board's EnteteFichier.
        p.app.EnteteFichier =
            LectureFichierZone(p.app.NomFichierZone, ctx.board, deplacementX, deplacementY, p.tools.RayonSubD);
    } catch (const FileError& e) {
        Busy(ctx, false);
        ShowFileError(ctx, e.what());
        Refresh(ctx);
        return;
    }
    Busy(ctx, false);
    Retrace2D(ctx);
    p.app.AjoutZoneEnCours = 0;
    p.app.Coches["AjoutZone"] = false;
    Refresh(ctx);
}

// Undo and redo differ only in the ring member that StepRing calls.
void AnnuleEtape(EditorContext& ctx) { StepRing(ctx, &UndoRing::AnnuleEtape); }
void RetablitEtape(EditorContext& ctx) { StepRing(ctx, &UndoRing::RetablitEtape); }

}  // namespace pelkor
