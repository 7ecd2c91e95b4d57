/*
 * Turns clicks on the three toolbars into editor state. Each button table gives a button's index,
 * style and help context, and PresseBouton updates the pressed states from that style.
 * ClicBarre1/2/3 then release the other toolbars, set the help context and run the button's action
 * on the shared Program. The last button clicked on each toolbar is stored, so the next click can
 * release it and a right click can open that tool's option dialog. Actions reach the rest of the
 * editor through ctx.commands and p.hooks, mostly through Call or a null check, and zoom stepping
 * is a set of plain functions on the zoom value.
 */
#include "app/toolbars.h"

#include <array>
#include <cmath>
#include <string>

#include "app/file_commands.h"
#include "platform/vb_numerics.h"

namespace pelkor {

namespace {

using S = ButtonStyle;

// Entries are in index order and every index from 1 to 19 appears once, which FindButton and the
// outward group scan in PresseBouton rely on. Buttons 5 and 6 toggle, and the other buttons spring
// back.
constexpr std::array<ToolbarButton, 19> kToolBar1 = {{
    {1, S::Plain, 610},     {2, S::Plain, 610},  {3, S::Plain, 620},      {4, S::Separator, 0},
    {5, S::Check, 630},     {6, S::Check, 1010}, {7, S::Plain, 1010},     {8, S::Separator, 0},
    {9, S::Plain, 690},     {10, S::Plain, 510}, {11, S::Plain, 660},     {12, S::Separator, 0},
    {13, S::Plain, 670},    {14, S::Plain, 670}, {15, S::Separator, 0},   {16, S::Plain, 680},
    {17, S::Plain, 680},    {18, S::Separator, 0}, {19, S::Plain, 0},
}};

// All fifteen component buttons form one group, so pressing any of them releases the other
// fourteen.
constexpr std::array<ToolbarButton, 15> kToolbar2 = {{
    {1, S::Group, 320},  {2, S::Group, 350},  {3, S::Group, 330},  {4, S::Group, 330},  {5, S::Group, 330},
    {6, S::Group, 330},  {7, S::Group, 330},  {8, S::Group, 340},  {9, S::Group, 380},  {10, S::Group, 360},
    {11, S::Group, 360}, {12, S::Group, 370}, {13, S::Group, 370}, {14, S::Group, 340}, {15, S::Group, 390},
}};

// Buttons 1 to 12 form one group, which the separator at 13 ends. Button 14 toggles.
constexpr std::array<ToolbarButton, 19> kToolbar3 = {{
    {1, S::Group, 310},   {2, S::Group, 310},  {3, S::Group, 410},     {4, S::Group, 430},
    {5, S::Group, 420},   {6, S::Group, 3100}, {7, S::Group, 450},     {8, S::Group, 460},
    {9, S::Group, 470},   {10, S::Group, 480}, {11, S::Group, 480},    {12, S::Group, 480},
    {13, S::Separator, 0}, {14, S::Check, 710}, {15, S::Plain, 720},   {16, S::Separator, 0},
    {17, S::Plain, 810},  {18, S::Plain, 820}, {19, S::Separator, 0},
}};

// Toolbar2: the tool each component button chooses and the dialog of its
// right click.
struct ComponentButton {
    // The tool number that a click stores into p.tools.Outil.
    int16_t outil;
    // The name handed to MontreDialogue on a right click. An empty name means the right click only
    // redraws.
    std::string_view dialogue;
};
// Indexed directly by button number, so entry 0 is filler and entries 1 to 15 match kToolbar2.
constexpr std::array<ComponentButton, 16> kComposants = {{
    {0, ""},
    {21, "TailleDIL"},      // 1 ICs, DIP switches, SIL
    {22, "TypeTransistor"}, // 2 discrete parts
    {23, "Taille"},         // 3 resistors
    {24, "Taille"},         // 4 ceramic capacitors
    {30, "Taille"},         // 5 diodes
    {31, "Taille"},         // 6 axial electrolytics
    {32, "Taille"},         // 7 inductors
    {33, "Taille"},         // 8 radial electrolytics
    {22, "TypeRajust"},     // 9 trimmers
    {9, ""},                // 10 standing heat sinks
    {9, ""},                // 11 lying heat sinks
    {9, "TypeConnecteur"},  // 12 connectors
    {29, "SubDNbB"},        // 13 D-sub connectors
    {34, "Taille"},         // 14 crystals
    {22, "CouleurBout"},    // 15 push buttons
}};

// Toolbar3: the tool of each drawing button (0: the button keeps the tool).
constexpr std::array<int16_t, 20> kOutilsDessin = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 0, 10, 0, 0, 0, 0, 0};

// Index of the status text shown while automatic routing runs.
constexpr int kTexteRoutage = 63;
constexpr int16_t kOutilZone = 16;
constexpr int16_t kOutilEdition = 17;
constexpr int16_t kOutilCentrage = 18;
constexpr int16_t kOrientationDroite = 39;

// Releases one button. Index 0, which means no button has been clicked yet, is ignored, and so is
// any index outside the pressed array.
void Release(ToolbarPressed& pressed, int index)
{
    if (index > 0 && index < static_cast<int>(pressed.button.size()))
        pressed[index] = false;
}

// A click on an index that the table lacks gives help context 0.
void SetHelpContext(Program& p, std::span<const ToolbarButton> buttons, int index)
{
    const ToolbarButton* b = FindButton(buttons, index);
    p.app.HelpContextImage1 = b ? b->helpContext : 0;
}

// Redraws in the mode that Vue3D gives, so a 3D view stays 3D.
void RedrawByView(EditorContext& ctx) { RedessineVue(ctx.p.hooks, ctx.p.view.Vue3D); }

// A number in the user's number format, as a text box shows it.
std::string UserNumber(double v) { return formatGeneral(v).toStdString(); }
// Str() form: a leading blank before a positive number, a full stop.
std::string StrNumber(double v) { return Str(v).toStdString(); }

// The value is stored first because the ChangeHScroll2 command reads it from p.placement.
void SetSlider(EditorContext& ctx, int value)
{
    ctx.p.placement.HScroll2 = value;
    Call(ctx.commands.ChangeHScroll2);
}

// Does nothing when no PresetTaille command is installed. The presets still update the status and
// placement fields.
void PresetTaille(EditorContext& ctx, std::string_view control, const std::string& text, int value)
{
    if (ctx.commands.PresetTaille)
        ctx.commands.PresetTaille(control, text, value);
}

// Buttons 3 and 5 to 8: the body of the next two-lead part.
void PresetCorps(EditorContext& ctx)
{
    Program& p = ctx.p;
    // Clamps the stored size into the table bounds before LongComp and LargComp are indexed, so a
    // negative TailleComp uses entry 0.
    const size_t taille = static_cast<size_t>(std::clamp<int>(p.placement.TailleComp, 0, kTaillesComp - 1));
    const double longueur = p.parts.LongComp[taille];
    const double largeur = p.parts.LargComp[taille];
    // The length goes to the horizontal slider and its text box. The width goes to the vertical
    // slider and, scaled, to status panel 2.
    PresetTaille(ctx, "DefilementH1", {}, CInt(longueur));
    PresetTaille(ctx, "Texte1", UserNumber(p.view.FacteurUnite * longueur), 0);
    PresetTaille(ctx, "DefilementV1", {}, CInt(largeur));
    SetStatus(p, 2, UserNumber(p.view.FacteurUnite * largeur));
    // Clears the forced cursor that ClicBarre2 set to 1 before the action.
    p.placement.CurseurImpose = 0;
}

// Buttons 4 and 14: lead spacing and diameter of the next capacitor or crystal.
void PresetCondensateur(EditorContext& ctx, int16_t typeCompR)
{
    Program& p = ctx.p;
    PresetTaille(ctx, "DefilementH1", {}, CInt(p.tools.EcartCompR));
    PresetTaille(ctx, "Texte1", UserNumber(p.view.FacteurUnite * p.tools.EcartCompR), 0);
    PresetTaille(ctx, "DefilementV1", {}, CInt(p.tools.DiamCompR));
    SetStatus(p, 2, UserNumber(p.view.FacteurUnite * p.tools.DiamCompR));
    // Set to 1 for button 4 and 2 for button 14.
    p.placement.TypeCompR = typeCompR;
    p.placement.CurseurImpose = 0;
}

void PresetCircuit(EditorContext& ctx)
{
    Program& p = ctx.p;
    PresetTaille(ctx, "Texte1", StrNumber(p.tools.NbBroches), 0);
    // The pin count goes to the text box in Str() form and to the slider unchanged, while Texte4
    // keeps the copy in user format.
    SetSlider(ctx, p.tools.NbBroches);
    p.placement.Texte4 = UserNumber(p.tools.NbBroches);
}

void PresetPastille(EditorContext& ctx)
{
    Program& p = ctx.p;
    // The text shows twice the scaled size, and the slider holds one less than TaillePast. With
    // TaillePast 5 and FacteurUnite 1, the text gets 10 and the slider gets 4.
    const double diametre = 2 * p.view.FacteurUnite * p.tools.TaillePast;
    PresetTaille(ctx, "Texte1", StrNumber(diametre), 0);
    SetSlider(ctx, p.tools.TaillePast - 1);
    p.placement.Texte4 = UserNumber(diametre);
}

void PresetPiste(EditorContext& ctx)
{
    Program& p = ctx.p;
    // Unlike the pad, the track width is shown once, and the slider takes LargPiste unchanged.
    const double largeur = p.view.FacteurUnite * p.tools.LargPiste;
    PresetTaille(ctx, "Texte1", StrNumber(largeur), 0);
    SetSlider(ctx, p.tools.LargPiste);
    p.placement.Texte4 = UserNumber(largeur);
}

void ActionComposant(EditorContext& ctx, int index)
{
    Program& p = ctx.p;
    // Assumes an index from 1 to 15, since ClicBarre2 rejects any other index before calling.
    p.tools.Outil = kComposants[static_cast<size_t>(index)].outil;
    // Gives the ghost drawing the colour of the current working face.
    auto ghostFollowsFace = [&p] { p.colours.CouleurFantome = p.colours.CouleurCourante; };
    switch (index) {
    case 1:
        PresetCircuit(ctx);
        ghostFollowsFace();
        break;
    case 2:
        p.tools.TypeComposant = TypeComposantDiscret(p.dialogs);
        break;
    case 3:
        ghostFollowsFace();
        // OptionCMS 0 keeps size 0, and any other value is shifted by 4. So OptionCMS 2 gives size
        // 6, which is above the 1 to 4 that buttons 5 to 8 use.
        p.placement.TailleComp = static_cast<int16_t>(p.dialogs.OptionCMS == 0 ? 0 : p.dialogs.OptionCMS + 4);
        PresetCorps(ctx);
        break;
    case 4:
        PresetCondensateur(ctx, 1);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        ghostFollowsFace();
        // Buttons 5, 6, 7 and 8 give sizes 1, 2, 3 and 4.
        p.placement.TailleComp = static_cast<int16_t>(index - 4);
        PresetCorps(ctx);
        break;
    case 9:
        p.tools.TypeComposant = TypeComposantAjustable(p.dialogs);
        break;
    case 10:
    case 11:
        // Button 10 gives rectangle type 4 and button 11 gives type 3, and both start with the
        // same orientation.
        p.placement.TypeRect = index == 10 ? 4 : 3;
        p.edit.OrientationEdit = kOrientationDroite;
        break;
    case 12:
        p.placement.TypeRect = 8;
        p.tools.TexteAffiche = 0;
        break;
    case 13:
        p.tools.TexteAffiche = 0;
        break;
    case 14:
        PresetCondensateur(ctx, 2);
        break;
    case 15:
        // Push-button colours map to component types from 25 up, so colour 0 gives type 25.
        p.tools.TypeComposant = static_cast<int16_t>(p.tools.CouleurBouton + 25);
        break;
    default:
        break;
    }
}

void ActionDessin(EditorContext& ctx, int index)
{
    Program& p = ctx.p;
    // A zero entry keeps the current tool and its displayed text. Button 14 is a check button, yet
    // its entry 10 still switches the tool.
    if (kOutilsDessin[static_cast<size_t>(index)] != 0) {
        p.tools.Outil = kOutilsDessin[static_cast<size_t>(index)];
        p.tools.TexteAffiche = 0;
    }
    switch (index) {
    case 1:
    case 2:
        PresetPastille(ctx);
        p.colours.CouleurFantome = p.colours.CouleurCourante;
        break;
    case 3:
        PresetPiste(ctx);
        p.colours.CouleurFantome = p.colours.CouleurCourante;
        // Clears typed text and the overlay before the track tool starts.
        p.viewLinks.TexteSaisi.clear();
        Call(ctx.commands.EffaceImage3);
        break;
    case 6:
        p.tools.AngleTexte = 0;
        p.viewLinks.TexteSaisi.clear();
        Call(ctx.commands.AppliquePoliceTexte);
        break;
    case 9:
        p.placement.TypeRect = 1;
        break;
    case 10:
        p.placement.TypeRect = 2;
        break;
    case 12:
        p.tools.NbPoints = 1;
        break;
    case 15: {
        // The routing text is shown and refreshed before PRoute runs, so it stays visible while
        // routing goes on.
        SetStatus(p, 1, Texte(p, kTexteRoutage));
        Refresh(ctx);
        // With no PRoute command the result is -1, and the circuit is only redrawn. A result of 0
        // starts automatic routing.
        const int resultat = ctx.commands.PRoute ? ctx.commands.PRoute() : -1;
        if (resultat == 0)
            Call(ctx.commands.RoutageAutomatique);
        else
            Call(p.hooks.RetraceCircuit);
        // Buttons 15, 17 and 18 return early. They keep the current tool and leave the status text
        // as they set it.
        return;
    }
    case 17:
        Call(p.hooks.RetraceCircuit);
        // Button 17 returns to the flat view. Button 18 draws the 3D picture and sets Vue3D to -1,
        // which OutilEdition and RedrawByView read.
        p.view.Vue3D = 0;
        return;
    case 18:
        Call(ctx.commands.CacheCurseurTexte);
        Call(p.hooks.TraceImage3D);
        p.view.Vue3D = -1;
        return;
    default:
        break;
    }
    // The status text follows the tool number, so tool 3 shows text 52.
    const int16_t outil = kOutilsDessin[static_cast<size_t>(index)];
    if (outil != 0)
        SetStatus(p, 1, Texte(p, 49 + outil));
}

void Zoom(EditorContext& ctx, bool avant)
{
    Program& p = ctx.p;
    // Zooming in goes from 1 to 2 and from 0.5 to 1. Zooming out goes from 1 to 0.5.
    p.view.Zoom = avant ? ZoomAvant(p.view.Zoom) : ZoomArriere(p.view.Zoom);
    p.app.Text1 = TexteZoom(p.view.Zoom);
    // The marker size shrinks as the zoom grows: zoom 0.5 gives 4 and zoom 2 gives 1.
    p.edit.TailleRepere = 2 / p.view.Zoom;
    // The scale, then the grid, then the picture are redrawn after the new zoom is stored.
    Call(ctx.commands.EchelleZoom);
    Call(ctx.commands.TraceGrille);
    RedrawByView(ctx);
}

void OutilEdition(EditorContext& ctx)
{
    Program& p = ctx.p;
    p.tools.Outil = kOutilEdition;
    p.tools.TexteAffiche = 0;
    p.viewLinks.TexteSaisi.clear();
    Call(ctx.commands.EffaceImage3);
    // Editing works on the flat view, so leaving 3D first sets Vue3D to 0 and retraces the
    // circuit.
    if (p.view.Vue3D == -1) {
        p.view.Vue3D = 0;
        Call(p.hooks.RetraceCircuit);
    }
    p.placement.CurseurImpose = 1;
}

void ActionBarre1(EditorContext& ctx, int index)
{
    Program& p = ctx.p;
    switch (index) {
    case 1:
        Ouvrir(ctx);
        break;
    case 2:
        EnregistrerSous(ctx);
        break;
    case 3:
        Call(ctx.commands.Imprimer);
        break;
    case 5:
        p.tools.Outil = kOutilZone;
        p.app.ZoneDefinie = 0;
        // Starts zone selection with no zone defined yet and an addition marked in progress (-1).
        p.app.AjoutZoneEnCours = -1;
        break;
    case 6:
        OutilEdition(ctx);
        break;
    case 7:
        DemandeEffacement(ctx);
        break;
    case 9:
        // If an installed PoliceEdition hook returns true, it handles the font of the text being
        // edited. Otherwise the font dialog opens.
        if (!(p.placement.hooks.PoliceEdition && p.placement.hooks.PoliceEdition(ctx.board, p)))
            Call(ctx.commands.ChoixPolice);
        break;
    case 10:
        p.tools.Outil = kOutilCentrage;
        break;
    case 11:
        Call(ctx.commands.AligneTextes);
        break;
    case 13:
        AnnuleEtape(ctx);
        break;
    case 14:
        RetablitEtape(ctx);
        break;
    case 16:
    case 17:
        // Button 16 zooms in and button 17 zooms out.
        Zoom(ctx, index == 16);
        break;
    case 19:
        Call(ctx.commands.HelpCircuit);
        break;
    default:
        break;
    }
}

}  // namespace

// Spans over the static tables, so they stay valid for the whole run.
std::span<const ToolbarButton> ToolBar1Buttons() { return kToolBar1; }
std::span<const ToolbarButton> Toolbar2Buttons() { return kToolbar2; }
std::span<const ToolbarButton> Toolbar3Buttons() { return kToolbar3; }

// Searches by the stored index, not by position, so separators keep their place in the numbering.
const ToolbarButton* FindButton(std::span<const ToolbarButton> buttons, int index)
{
    for (const ToolbarButton& b : buttons) {
        if (b.index == index)
            return &b;
    }
    return nullptr;
}

bool PresseBouton(ToolbarPressed& pressed, std::span<const ToolbarButton> buttons, int index)
{
    // An unknown index changes no state and returns false.
    const ToolbarButton* b = FindButton(buttons, index);
    if (!b)
        return false;
    switch (b->style) {
    case ButtonStyle::Plain:
    case ButtonStyle::Separator:
        // Plain and separator buttons never stay down.
        pressed[index] = false;
        break;
    case ButtonStyle::Check:
        pressed[index] = !pressed[index];
        break;
    case ButtonStyle::Group:
        // The group is the run of group buttons around this one.
        for (int i = index - 1; i >= 1; --i) {
            // On toolbar 3, scanning down from button 5 releases 4, 3, 2 and 1, then stops below
            // 1.
            const ToolbarButton* o = FindButton(buttons, i);
            if (!o || o->style != ButtonStyle::Group)
                break;
            pressed[i] = false;
        }
        // The upward scan has no bound of its own. It stops at the first index that is missing or
        // is not a group button, such as 13 on toolbar 3.
        for (int i = index + 1;; ++i) {
            const ToolbarButton* o = FindButton(buttons, i);
            if (!o || o->style != ButtonStyle::Group)
                break;
            pressed[i] = false;
        }
        // The clicked group button always ends pressed, even when it was already down.
        pressed[index] = true;
        break;
    }
    // Because pressed is indexed by button number, index must lie within it.
    return pressed[index];
}

void ClicBarre1(EditorContext& ctx, int index)
{
    Program& p = ctx.p;
    // Erases the ghost drawing before anything else changes.
    Call(p.hooks.EffaceFantome);
    // The font button acts on a text being edited; that edit goes on.
    const bool policeEdition = index == 9 && p.tools.Outil == kOutilEdition && p.viewLinks.TypeEdition == 13;
    // The zoom buttons, and the font button during a text edit, keep the tool and the other
    // toolbars' pressed buttons. Every other top button releases them and clears the tool.
    if (index != 16 && index != 17 && !policeEdition) {
        Release(p.app.Barre2, p.app.DernierBoutonBarre2);
        Release(p.app.Barre3, p.app.DernierBoutonBarre3);
        p.tools.Outil = 0;
    }
    SetHelpContext(p, kToolBar1, index);
    ActionBarre1(ctx, index);
    // The previous top button is released only when it differs from this one. That keeps a check
    // button's toggle from PresseBouton, so a second click on the same button is not undone.
    if (p.window.DernierBoutonBarre1 > 0 && p.window.DernierBoutonBarre1 != index)
        Release(p.app.Barre1, p.window.DernierBoutonBarre1);
    p.window.DernierBoutonBarre1 = static_cast<int16_t>(index);
    Refresh(ctx);
}

void ClicBarre2(EditorContext& ctx, int index)
{
    Program& p = ctx.p;
    // Only component buttons 1 to 15 act, which also keeps kComposants in bounds.
    if (index < 1 || index > 15)
        return;
    // Lets an ongoing edit end before the tool changes.
    if (p.placement.hooks.FinEditionBarre)
        p.placement.hooks.FinEditionBarre(ctx.board, p);
    Call(p.hooks.EffaceFantome);
    Release(p.app.Barre1, p.window.DernierBoutonBarre1);
    Release(p.app.Barre3, p.app.DernierBoutonBarre3);
    SetHelpContext(p, kToolbar2, index);
    // The forced cursor is on by default, and the body and capacitor presets turn it off again.
    p.placement.CurseurImpose = 1;
    ActionComposant(ctx, index);
    if (p.app.DernierBoutonBarre2 > 0 && p.app.DernierBoutonBarre2 != index)
        Release(p.app.Barre2, p.app.DernierBoutonBarre2);
    p.app.DernierBoutonBarre2 = static_cast<int16_t>(index);
    // The status text follows the button, so button 1 shows text 70.
    SetStatus(p, 1, Texte(p, 69 + index));
    Refresh(ctx);
}

void ClicBarre3(EditorContext& ctx, int index)
{
    Program& p = ctx.p;
    const ToolbarButton* b = FindButton(kToolbar3, index);
    // Separators and unknown indices do nothing.
    if (!b || b->style == ButtonStyle::Separator)
        return;
    Release(p.app.Barre1, p.window.DernierBoutonBarre1);
    Release(p.app.Barre2, p.app.DernierBoutonBarre2);
    SetHelpContext(p, kToolbar3, index);
    Call(p.hooks.EffaceFantome);
    p.placement.CurseurImpose = 1;
    ActionDessin(ctx, index);
    // Set again after the action, so a drawing button always leaves CurseurImpose at 1 whatever
    // the action did.
    p.placement.CurseurImpose = 1;
    if (p.app.DernierBoutonBarre3 > 0 && p.app.DernierBoutonBarre3 != index)
        Release(p.app.Barre3, p.app.DernierBoutonBarre3);
    p.app.DernierBoutonBarre3 = static_cast<int16_t>(index);
    Refresh(ctx);
}

std::string_view DialogueBarre2(int dernierBouton)
{
    // Values out of range, including 0 before any click, give no dialog.
    if (dernierBouton < 1 || dernierBouton > 15)
        return {};
    return kComposants[static_cast<size_t>(dernierBouton)].dialogue;
}

std::string_view DialogueBarre3(int dernierBouton)
{
    // Only buttons 1 to 3, the pad and track tools, open the Taille dialog.
    return dernierBouton >= 1 && dernierBouton <= 3 ? std::string_view("Taille") : std::string_view();
}

namespace {

void RightClick(EditorContext& ctx, std::string_view dialogue)
{
    // The redraw and refresh happen even with no dialog, so a right click after buttons 10 or 11
    // still repaints.
    if (!dialogue.empty() && ctx.commands.MontreDialogue)
        ctx.commands.MontreDialogue(dialogue);
    RedrawByView(ctx);
    Refresh(ctx);
}

}  // namespace

void MouseDownBarre2(EditorContext& ctx, int button)
{
    // Any other mouse button does nothing.
    if (button != 2)
        return;
    // Toolbar2 erases the ghost before its dialog, and Toolbar3 does not.
    Call(ctx.p.hooks.EffaceFantome);
    RightClick(ctx, DialogueBarre2(ctx.p.app.DernierBoutonBarre2));
}

void MouseDownBarre3(EditorContext& ctx, int button)
{
    if (button != 2)
        return;
    RightClick(ctx, DialogueBarre3(ctx.p.app.DernierBoutonBarre3));
}

double ZoomAvant(double zoom)
{
    // The step of +1 applies only strictly between 0.5 and 5, so 5 and 6 stay where they are, and
    // the final check lifts 0.5 to 1.
    if (zoom > 0.5 && zoom < 5)
        zoom += 1;
    return zoom < 1 ? 1 : zoom;
}

double ZoomArriere(double zoom)
{
    // 1 drops to the half step. Values at or below 0.5 stay, and anything above 1 loses 1, so 6
    // gives 5 and 2 gives 1.
    if (zoom == 1)
        return 0.5;
    return zoom > 1 ? zoom - 1 : zoom;
}

std::string TexteZoom(double zoom)
{
    // Rounds to the nearest whole number, so 3 gives "3".
    if (zoom <= 0.5)
        return "1/2";
    return std::to_string(static_cast<long long>(std::nearbyint(zoom)));
}

}  // namespace pelkor
