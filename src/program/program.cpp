/*
 * Sets a Program's start-up defaults in steps that SetStartupDefaults runs in start-up order. A
 * smaller set of defaults covers the case where the settings file cannot be read. Each step
 * assigns fields directly, so anything run later overwrites them.
 */
#include "program/program.h"

namespace pelkor {

namespace {

// One shared starting orientation for both the edit tool and the placing tools.
constexpr int16_t kOrientationDroite = 39;

// Only the four base colours are set; the working colours keep whatever value they had.
void SetStartColours(Colours& c)
{
    c.CouleurCuivre = kCouleurCuivreDepart;
    c.CouleurComposants = kCouleurComposantsDepart;
    c.CouleurVernis = kCouleurVernisDepart;
    c.CouleurGris = kCouleurGrisDepart;
}

}  // namespace

void SetEarlyDefaults(Program& p)
{
    p.tools.PasConnecteur = 10;
    p.settings.RetraceEffacement = 0;
    p.settings.UniteMillimetres = SettingValue::of(std::string("True"));
    p.router.PasseRoutage = 1;
    p.tools.TypeComposant = 1;  // TO18
    p.tools.NbPoints = 1;
    p.parts.TaillePoliceTrans = 3;
    p.document.IndexAnnulation = 0;
    p.tools.FonctionDIL = 0;
    p.edit.OrientationEdit = kOrientationDroite;
    p.tools.TaillePast = 3;
    p.parts.XPastDIL = 3;
    p.parts.YPastDIL = 3;
    p.document.ParamReserve = 3;
    p.parts.DiamPastComp = 4;
    p.tools.RayonSubD = 4;
    p.zone.TaillePastZone = 10;
    p.zone.LargPisteZone = 3;
    p.edit.TailleRepere = 2;
    p.parts.LongComp = {40, 20, 50, 50, 20, 8, 12, 12, 18};
    p.parts.LargComp = {5, 3, 10, 7, 20, 5, 6, 10, 12};
    p.tools.EcartCompR = 20;
    p.tools.DiamCompR = 7;
    p.parts.TaillePoliceBroches = 4;
    p.parts.LongFils = 5;
    p.edit.PoigneesCachees = 1;
    p.view.IsolMasse = 2;
    p.view.Zoom = 1;
    p.tools.LargPiste = 2;
    p.view.PasGrille = 10;
    p.print.EchelleImpression = 1;
    p.tools.Orientation = kOrientationDroite;
    p.edit.MargeRectZone = 50;
    p.view.FacteurUnite = 0.254;
    p.tools.Face = 0;
    p.print.TypeImpression = 1;
    p.view.DernierDefilementX = 0;
    p.view.DernierDefilementY = 0;
    p.print.FacteurPistes = 1;
    p.router.TaillePasRoutage = 5;
    p.settings.ReservesFin = {SettingValue::of(-1), SettingValue::of(-1), SettingValue::of(-1),
                              SettingValue::of(0)};
    p.tools.AngleTexte = 0;
    p.window.DernierBoutonBarre1 = 1;
    p.window.AideOuverte = 0;
    p.tools.CouleurBouton = 0;
    // The working colours CouleurCourante, CouleurFantome and CouleurElement are not set in this
    // step and stay 0 until ResetWorkingColours runs.
    SetStartColours(p.colours);
    p.colours.CouleurEditionDepart = kCouleurEditionDepart;
    // After this step, the edit colour and its kept start-up copy hold the same value.
    p.colours.CouleurEdition = p.colours.CouleurEditionDepart;
}

void SetTextToolDefaults(Program& p)
{
    p.tools.PoliceTexte = "Arial";
    p.tools.GrasTexte = 0;
    p.tools.ItaliqueTexte = 0;
    p.tools.TailleTexte = 6;
}

void SetNewDocumentName(Program& p)
{
    p.document.NomFichier = kNomFichierNouveau;
}

void SetDefaultsAfterEmptyTables(Program& p)
{
    p.tools.NbBroches = 8;
    p.tools.NbBrochesSubD = 9;
    p.tools.TexteAffiche = 0;
    // Entry 1 as the next free slot means the recent-file menu is empty.
    p.document.NbFichiers = 1;
    p.settings.InclusionTexte = 0;
    p.settings.LiaisonPiste = -1;
}

// The four steps write disjoint fields, so the result does not depend on their order.
void SetStartupDefaults(Program& p)
{
    SetEarlyDefaults(p);
    SetTextToolDefaults(p);
    SetNewDocumentName(p);
    SetDefaultsAfterEmptyTables(p);
}

void SetSettingsReadFailureDefaults(Program& p)
{
    SetStartColours(p.colours);
    // Unlike the start-up, this also sets the working colours from the copper colour and the grey.
    ResetWorkingColours(p.colours);
    p.settings.RetraceEffacement = 0;
    p.settings.UniteMillimetres = SettingValue::of(std::string("True"));
    p.tools.TaillePast = 3;
    p.parts.XPastDIL = 3;
    // YPastDIL becomes 4 here, where the start-up sets 3; the other pad sizes match the start-up
    // values.
    p.parts.YPastDIL = 4;
    p.document.ParamReserve = 3;
    p.parts.DiamPastComp = 4;
    p.view.Zoom = 1;
    p.view.PasGrille = 10;
}

}  // namespace pelkor
