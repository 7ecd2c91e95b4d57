/*
 * Tests the language passes that fill the numbered text slots of a LanguageState and send window
 * captions to a sink. Checks cover which slots each pass fills, the exact blanks it keeps, sample
 * texts, how NumLangue picks a pass and a help file, and the order captions reach the sink.
 * Controls stands in for the windows: it keeps the last text sent for each form, control, index
 * and kind, so a later pass can be seen overwriting an earlier one or leaving it alone. The
 * caption table kCaptionRows is checked for duplicate keys and for non-ASCII names.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "program/language.h"

namespace pelkor {
namespace {

constexpr Langue kLangues[] = {Langue::Francais, Langue::Anglais, Langue::Espagnol};

// Inclusive ranges of the slots every pass fills; gaps such as 49, 85, 87 and 116 to 119 stay
// empty. Sizes 49+35+1+28+13+3+14+2+3+2+7 give 157.
std::set<int> FilledSlots()
{
    std::set<int> s;
    const std::pair<int, int> ranges[] = {{0, 48},    {50, 84},   {86, 86},   {88, 115},
                                          {120, 132}, {135, 137}, {140, 153}, {155, 156},
                                          {161, 163}, {165, 166}, {177, 183}};
    for (auto [a, b] : ranges)
        for (int i = a; i <= b; ++i)
            s.insert(i);
    return s;
}

// A fresh state, so the slots show only what this one pass wrote.
LanguageState AfterPass(Langue langue)
{
    LanguageState l;
    RunLanguagePass(langue, l);
    return l;
}

TEST(Texts, EveryPassFillsTheSameSlotsAndNoOther)
{
    const std::set<int> filled = FilledSlots();
    // Guards the range table itself before it is used as the expected answer.
    ASSERT_EQ(filled.size(), 157u);
    for (Langue langue : kLangues) {
        const LanguageState l = AfterPass(langue);
        // Both directions are checked: a filled slot must be in the set, and an empty one must not
        // be.
        for (int slot = 0; slot < kTexteSlotCount; ++slot)
            EXPECT_EQ(!l.Texte[slot].empty(), filled.count(slot) == 1)
                << "slot " << slot << " language " << int(langue);
    }
    const LanguageState fr = AfterPass(Langue::Francais);
    EXPECT_EQ(fr.Texte[85], "");
    EXPECT_EQ(fr.Texte[116], "");
    EXPECT_EQ(fr.Texte[200], "");
}

// Which slots end with a blank or hold two blanks in a row, per language.
TEST(Texts, TrailingAndDoubleBlanksAreKept)
{
    // Slot 46 ends with a blank in all three languages; most of the other blanks differ by
    // language.
    const std::map<Langue, std::set<int>> trailing = {
        {Langue::Francais, {46, 66}},
        {Langue::Anglais, {46, 66, 61, 80, 62, 131, 132, 152}},
        {Langue::Espagnol, {46, 61, 80, 25, 35, 36, 59, 60, 67, 99, 155, 156, 179}},
    };
    const std::map<Langue, std::set<int>> doubled = {
        {Langue::Francais, {}},
        {Langue::Anglais, {3, 166}},
        {Langue::Espagnol, {56, 57}},
    };
    for (Langue langue : kLangues) {
        const LanguageState l = AfterPass(langue);
        std::set<int> endsWithBlank, twoBlanks;
        for (int slot = 0; slot < kTexteSlotCount; ++slot) {
            const std::string& t = l.Texte[slot];
            // back is read only on non-empty text.
            if (!t.empty() && t.back() == ' ')
                endsWithBlank.insert(slot);
            if (t.find("  ") != std::string::npos)
                twoBlanks.insert(slot);
        }
        EXPECT_EQ(endsWithBlank, trailing.at(langue)) << int(langue);
        EXPECT_EQ(twoBlanks, doubled.at(langue)) << int(langue);
    }
}

TEST(Texts, SpotChecks)
{
    struct Case {
        Langue langue;
        int slot;
        const char* text;
    };
    // Exact texts, including the trailing blanks of 46, 66 and Spanish 155, and the doubled blanks
    // of English 3 and Spanish 56.
    const Case cases[] = {
        {Langue::Francais, 46, "Pourcentage de liaisons routées : "},
        {Langue::Anglais, 46, "Percentage of routing connexions : "},
        {Langue::Espagnol, 46, "Porcentaje de las conexiones de la encaminamiento : "},
        {Langue::Francais, 10, "Erreur fichier ini"},
        {Langue::Anglais, 10, "File ini error"},
        {Langue::Espagnol, 10, "Archivo ini error"},
        {Langue::Anglais, 3, "Delete selected zone ; select zone  with the selected tool Then press 'Del' key."},
        {Langue::Espagnol, 56, "Coloque  una línea de serigrafia"},
        {Langue::Francais, 68, "Quitter"},
        {Langue::Francais, 155, "Quitter l'application"},
        {Langue::Francais, 156, "Sauvegarde avant de quitter ?"},
        {Langue::Espagnol, 155, "Salga De Parvelonix "},
        {Langue::Anglais, 36, "Drawing of the grid by step of 0.254 mm"},
        {Langue::Francais, 66, "Edition (taille, rotation par les flêches), effacement: validation = touche 'suppr' "},
        {Langue::Espagnol, 103, "nùmero de contactos"},
        {Langue::Anglais, 183, "Choice of fonts"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfterPass(c.langue).Texte[c.slot], c.text) << c.slot;
}

TEST(Texts, NumLangueChoosesThePass)
{
    // Both 0 and 3 choose French; values outside the handled set give nullopt.
    EXPECT_EQ(LangueChoisie(0), Langue::Francais);
    EXPECT_EQ(LangueChoisie(3), Langue::Francais);
    EXPECT_EQ(LangueChoisie(1), Langue::Anglais);
    EXPECT_EQ(LangueChoisie(2), Langue::Espagnol);
    EXPECT_EQ(LangueChoisie(4), std::nullopt);
    EXPECT_EQ(LangueChoisie(-1), std::nullopt);

    const std::filesystem::path folder = "/opt/pelkor";
    const struct {
        int16_t num;
        const char* slot10;
        const char* help;
    } cases[] = {
        {0, "Erreur fichier ini", "PelkorFR.chm"},
        {3, "Erreur fichier ini", "PelkorFR.chm"},
        {1, "File ini error", "PelkorANG.chm"},
        {2, "Archivo ini error", "PelkorESP.chm"},
    };
    for (const auto& c : cases) {
        LanguageState l;
        // The English base comes first, as at start-up, so only what ApplyChosenLanguage changes
        // shows; for 1 slot 10 keeps the same English text.
        TexteAnglais(l);
        l.NumLangue = c.num;
        EXPECT_TRUE(ApplyChosenLanguage(l, folder));
        EXPECT_EQ(l.Texte[10], c.slot10);
        // The help file is the chosen language's file joined to the given folder.
        EXPECT_EQ(l.FichierAide, folder / c.help);
    }

    // Any other value changes nothing: the English base stays.
    LanguageState l;
    TexteAnglais(l);
    l.NumLangue = 4;
    // An unhandled number returns false and leaves the help file unset.
    EXPECT_FALSE(ApplyChosenLanguage(l, folder));
    EXPECT_EQ(l.Texte[10], "File ini error");
    EXPECT_TRUE(l.FichierAide.empty());
}

// The controls as a window would show them: what the passes left there.
using Key = std::tuple<std::string, std::string, int, CaptionKind>;
// Records captions by full key; a later caption with the same key replaces the earlier one.
struct Controls {
    std::map<Key, std::string> shown;
    CaptionSink Sink()
    {
        return [this](const Caption& c) {
            shown[{std::string(c.form), std::string(c.control), c.index, c.kind}] = c.text;
        };
    }
    std::string At(const std::string& form, const std::string& control, int index = -1,
                   CaptionKind kind = CaptionKind::Caption) const
    {
        const auto it = shown.find({form, control, index, kind});
        // "(design)" marks a key no pass has sent, meaning the control keeps whatever text it was
        // built with.
        return it == shown.end() ? "(design)" : it->second;
    }
};

// Runs English, Spanish, English, French on the same controls. The English pass sends nothing for
// Effacement or PRoute.Command3D2, so the Spanish texts stay after switching back. French sets
// Effacement but not Command3D2, and does not touch TypeRajust index 3.
TEST(Captions, PassesLeaveWhatTheyDoNotSet)
{
    Controls w;
    LanguageState l;
    TexteAnglais(l, w.Sink());  // the English base of the start-up
    EXPECT_EQ(w.At("Effacement", ""), "(design)");
    EXPECT_EQ(w.At("PRoute", "Command3D2"), "(design)");

    TexteEspagnol(l, w.Sink());
    EXPECT_EQ(w.At("Fils", "Option3D1", 0), "3");
    EXPECT_EQ(w.At("Fils", "Option3D1", 3), "15");
    EXPECT_EQ(w.At("TypeRajust", "Option3D1", 2), "Ceramic");
    EXPECT_EQ(w.At("TypeRajust", "Option3D1", 3), "Horizontale 1/10 inch");

    TexteAnglais(l, w.Sink());  // Spanish to English at run time
    EXPECT_EQ(w.At("PRoute", "Command3D2"), "Cancelar");
    EXPECT_EQ(w.At("Effacement", ""), "Cancelacíon");

    TexteFrancais(l, w.Sink());
    EXPECT_EQ(w.At("PRoute", "Command3D2"), "Cancelar");
    EXPECT_EQ(w.At("Effacement", ""), "Effacement");
    EXPECT_EQ(w.At("TypeRajust", "Option3D1", 0), "Horizontale");
    EXPECT_EQ(w.At("TypeRajust", "Option3D1", 3), "Horizontale 1/10 inch");
}

TEST(Captions, TitlesAndSpotChecks)
{
    for (Langue langue : kLangues) {
        Controls w;
        LanguageState l;
        RunLanguagePass(langue, l, w.Sink());
        EXPECT_EQ(w.At("Pelkor", ""), "Parvelonix 2008");
        // The about box text begins with a blank in every language.
        EXPECT_EQ(w.At("about", "").front(), ' ');
    }
    // CaptionText looks up a single row without running a pass; nullopt means that language has no
    // row for the key, as with the English Effacement title checked above.
    EXPECT_EQ(CaptionText(Langue::Anglais, "Pelkor", "PlanMasse"), "&Ground &mask independent");
    EXPECT_EQ(CaptionText(Langue::Francais, "Pelkor", "deplacer"), "&Déplacer");
    EXPECT_EQ(CaptionText(Langue::Espagnol, "Pelkor", "PastZone"), "Redonda o cuadrada pista ");
    EXPECT_EQ(CaptionText(Langue::Francais, "Pelkor", "ToolBar1", 17, CaptionKind::ToolTip),
              "Zoom arriére");
    EXPECT_EQ(CaptionText(Langue::Anglais, "Pelkor", "Toolbar2", 9, CaptionKind::ToolTip),
              "Ajustable R or C ");
    EXPECT_EQ(CaptionText(Langue::Espagnol, "Pelkor", "Dessin3", -1, CaptionKind::ToolTip),
              "Face active");
    EXPECT_EQ(CaptionText(Langue::Anglais, "Pelkor", "ToolBar1", 4, CaptionKind::ToolTip),
              std::nullopt);
    EXPECT_EQ(CaptionText(Langue::Anglais, "Effacement", ""), std::nullopt);
    EXPECT_EQ(CaptionText(Langue::Espagnol, "Impression", "Frame2"), "Cualidad ");
    EXPECT_EQ(CaptionText(Langue::Francais, "Impression", "Option5"), "Plan de masse ");
}

// A pass sets the about box, the main window's captions, its slots, the
// tooltips, then the dialogs in their fixed order; French fills slots 120
// to 163 only after the tooltips.
TEST(Captions, PassOrder)
{
    LanguageState l;
    TexteAnglais(l);
    std::vector<std::string> forms;
    std::string slot0AtFirstTip, slot120AtFirstTip, slot120AtFirstDialog;
    // Records each form once per run of consecutive captions, and snapshots slots 0 and 120 at the
    // first tooltip and at the first caption of a dialog other than Pelkor and about.
    CaptionSink sink = [&](const Caption& c) {
        const std::string form(c.form);
        if (c.kind == CaptionKind::ToolTip && slot0AtFirstTip.empty()) {
            slot0AtFirstTip = l.Texte[0];
            slot120AtFirstTip = l.Texte[120];
        }
        if (form != "Pelkor" && form != "about" && slot120AtFirstDialog.empty())
            slot120AtFirstDialog = l.Texte[120];
        if (forms.empty() || forms.back() != form)
            forms.push_back(form);
    };
    TexteFrancais(l, sink);
    const std::vector<std::string> expected = {
        "about",      "Pelkor",    "Couleurs",   "DIL",  "Fils",       "Impression",
        "PastiZone",  "PistiZone", "Prefere",    "PRoute", "Taille",   "TailleDIL",
        "Effacement", "Copi",      "TypeRajust", "TypeTransistor", "SubDNbB", "CouleurBout"};
    EXPECT_EQ(forms, expected);
    // At the first tooltip slot 0 already holds its final French text while slot 120 still holds
    // the English base; by the first dialog it is French.
    EXPECT_EQ(slot0AtFirstTip, AfterPass(Langue::Francais).Texte[0]);
    EXPECT_EQ(slot120AtFirstTip, "Round pads");
    EXPECT_EQ(slot120AtFirstDialog, "Pastille ronde");
}

TEST(Captions, KeysAreUniqueAndPlainAscii)
{
    std::set<std::tuple<std::string, std::string, int, CaptionKind>> keys;
    // Each key of form, control, index and kind may appear once; every byte of the form, control
    // and menu names must be below 0x80.
    for (const CaptionRow& row : kCaptionRows) {
        EXPECT_TRUE(keys.insert({row.form, row.control, row.index, row.kind}).second)
            << row.form << "." << row.control << "(" << row.index << ")";
        for (const char* name : {row.form, row.control, row.menu})
            for (const char* ch = name; *ch; ++ch)
                EXPECT_LT(static_cast<unsigned char>(*ch), 0x80) << name;
    }
}

}  // namespace
}  // namespace pelkor
