/*
 * Tests the Program's values at three moments: as constructed, after SetStartupDefaults, and after
 * SetSettingsReadFailureDefaults. The startup check runs forty-four scalar fields through one
 * table, converting each to double so integer, colour and floating fields share one comparison,
 * then checks arrays, strings and setting values on their own. The read-failure path is checked
 * both for the values it resets and for ones it must leave alone.
 */
#include <gtest/gtest.h>

#include <array>

#include "program/program.h"

namespace pelkor {
namespace {

TEST(ProgramDefaults, BeforeStartupEverythingIsZeroOrEmpty)
{
    // Constructed only, no start-up code run.
    const Program p;
    EXPECT_EQ(p.tools.Outil, 0);
    EXPECT_EQ(p.view.Vue3D, 0);
    EXPECT_EQ(p.language.NumLangue, 0);
    EXPECT_EQ(p.view.Zoom, 0);
    EXPECT_TRUE(p.document.NomFichier.empty());
    EXPECT_TRUE(p.settings.UniteMillimetres.isEmpty());
    // Every text slot, not a sample.
    for (const std::string& t : p.language.Texte)
        EXPECT_TRUE(t.empty());
}

TEST(ProgramDefaults, StartupSetsTheDocumentedValues)
{
    Program p;
    SetStartupDefaults(p);
    struct Case {
        const char* name;
        double actual;
        double expected;
    };
    // Colours are given in hex, so 0xFF0000 and 0xC000 compare as 16711680 and 49152 after
    // conversion to double.
    const Case cases[] = {
        {"PasConnecteur", double(p.tools.PasConnecteur), 10},
        {"PasseRoutage", double(p.router.PasseRoutage), 1},
        {"TypeComposant", double(p.tools.TypeComposant), 1},
        {"NbPoints", double(p.tools.NbPoints), 1},
        {"TaillePoliceTrans", double(p.parts.TaillePoliceTrans), 3},
        {"IndexAnnulation", double(p.document.IndexAnnulation), 0},
        {"OrientationEdit", double(p.edit.OrientationEdit), 39},
        {"TaillePast", double(p.tools.TaillePast), 3},
        {"XPastDIL", double(p.parts.XPastDIL), 3},
        {"YPastDIL", double(p.parts.YPastDIL), 3},
        {"ParamReserve", double(p.document.ParamReserve), 3},
        {"DiamPastComp", double(p.parts.DiamPastComp), 4},
        {"RayonSubD", double(p.tools.RayonSubD), 4},
        {"TaillePastZone", double(p.zone.TaillePastZone), 10},
        {"LargPisteZone", double(p.zone.LargPisteZone), 3},
        {"TailleRepere", p.edit.TailleRepere, 2},
        {"EcartCompR", double(p.tools.EcartCompR), 20},
        {"DiamCompR", double(p.tools.DiamCompR), 7},
        {"TaillePoliceBroches", double(p.parts.TaillePoliceBroches), 4},
        {"LongFils", double(p.parts.LongFils), 5},
        {"PoigneesCachees", double(p.edit.PoigneesCachees), 1},
        {"IsolMasse", double(p.view.IsolMasse), 2},
        {"Zoom", p.view.Zoom, 1},
        {"LargPiste", double(p.tools.LargPiste), 2},
        {"PasGrille", double(p.view.PasGrille), 10},
        {"EchelleImpression", p.print.EchelleImpression, 1},
        {"Orientation", double(p.tools.Orientation), 39},
        {"MargeRectZone", double(p.edit.MargeRectZone), 50},
        {"FacteurUnite", p.view.FacteurUnite, 0.254},
        {"TypeImpression", double(p.print.TypeImpression), 1},
        {"FacteurPistes", p.print.FacteurPistes, 1},
        {"TaillePasRoutage", double(p.router.TaillePasRoutage), 5},
        {"DernierBoutonBarre1", double(p.window.DernierBoutonBarre1), 1},
        {"CouleurCuivre", double(p.colours.CouleurCuivre), 255},
        {"CouleurComposants", double(p.colours.CouleurComposants), 0xFF0000},
        {"CouleurVernis", double(p.colours.CouleurVernis), 0xC000},
        {"CouleurGris", double(p.colours.CouleurGris), 0xC0C0C0},
        {"CouleurEdition", double(p.colours.CouleurEdition), 0xA07000},
        {"NbBroches", double(p.tools.NbBroches), 8},
        {"NbBrochesSubD", double(p.tools.NbBrochesSubD), 9},
        {"NbFichiers", double(p.document.NbFichiers), 1},
        {"InclusionTexte", double(p.settings.InclusionTexte), 0},
        {"LiaisonPiste", double(p.settings.LiaisonPiste), -1},
        {"TailleTexte", double(p.tools.TailleTexte), 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;

    // Nine lengths and nine widths, paired by index.
    EXPECT_EQ(p.parts.LongComp, (std::array<int16_t, 9>{40, 20, 50, 50, 20, 8, 12, 12, 18}));
    EXPECT_EQ(p.parts.LargComp, (std::array<int16_t, 9>{5, 3, 10, 7, 20, 5, 6, 10, 12}));
    // The millimetre setting is stored as the string "True", and UniteEnMillimetres reads that as
    // true.
    EXPECT_EQ(p.settings.UniteMillimetres, SettingValue::of(std::string("True")));
    EXPECT_TRUE(UniteEnMillimetres(p.settings));
    EXPECT_EQ(p.tools.PoliceTexte, "Arial");
    EXPECT_EQ(p.document.NomFichier, "Circuit1.Ci");
    // Only the first and fourth entries of ReservesFin are checked: -1 and 0.
    EXPECT_EQ(p.settings.ReservesFin[0], SettingValue::of(-1));
    EXPECT_EQ(p.settings.ReservesFin[3], SettingValue::of(0));
    EXPECT_TRUE(p.settings.ReserveLigne12.isEmpty());
}

TEST(ProgramDefaults, FailedSettingsReadResetsColoursAndSizes)
{
    Program p;
    SetStartupDefaults(p);
    // Seven values are moved off their defaults so a reset shows; CouleurEdition and LongFils are
    // among them to show what the path leaves.
    p.colours.CouleurCuivre = 1;
    p.colours.CouleurGris = 2;
    p.colours.CouleurEdition = 3;
    p.parts.YPastDIL = 2;
    p.view.Zoom = 4;
    p.view.PasGrille = 1;
    p.parts.LongFils = 15;

    SetSettingsReadFailureDefaults(p);

    EXPECT_EQ(p.colours.CouleurCuivre, 255);
    // CouleurCourante and CouleurFantome were not changed here, so 255 shows this path sets them,
    // not just restores them.
    EXPECT_EQ(p.colours.CouleurCourante, 255);
    EXPECT_EQ(p.colours.CouleurFantome, 255);
    EXPECT_EQ(p.colours.CouleurElement, 0xC0C0C0);
    EXPECT_EQ(p.parts.YPastDIL, 4);  // 4 on this path, not the 3 of the first defaults
    EXPECT_EQ(p.view.Zoom, 1);
    EXPECT_EQ(p.view.PasGrille, 10);
    // Not among the values this path resets.
    EXPECT_EQ(p.colours.CouleurEdition, 3);
    EXPECT_EQ(p.parts.LongFils, 15);
}

}  // namespace
}  // namespace pelkor
