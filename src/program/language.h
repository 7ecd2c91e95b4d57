// The three language passes. Each fills the Texte table and hands every
// caption and tooltip it sets, in its fixed order, to a sink that applies
// it to the named control (the main window and its dialogs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "program/language_data.h"
#include "program/language_state.h"

namespace pelkor {

// One caption or tooltip set by a pass.
struct Caption {
    std::string_view form;     // "Pelkor" or a dialog's form name
    std::string_view control;  // "" for the title of the form itself
    int16_t index = -1;        // control-array member or toolbar button number; -1 none
    CaptionKind kind = CaptionKind::Caption;
    std::string_view text;
};

using CaptionSink = std::function<void(const Caption&)>;

void TexteFrancais(LanguageState& l, const CaptionSink& sink = {});
void TexteAnglais(LanguageState& l, const CaptionSink& sink = {});
void TexteEspagnol(LanguageState& l, const CaptionSink& sink = {});
void RunLanguagePass(Langue langue, LanguageState& l, const CaptionSink& sink = {});

// The pass that NumLangue chooses: 1 English, 2 Spanish, 0 and 3 French;
// none for any other value.
std::optional<Langue> LangueChoisie(int16_t numLangue);

// "PelkorFR.chm", "PelkorANG.chm" or "PelkorESP.chm".
std::string_view HelpFileName(Langue langue);

// Runs the pass that l.NumLangue chooses and points FichierAide at that
// language's help file in programFolder. Returns false, changing nothing,
// when NumLangue chooses no language.
bool ApplyChosenLanguage(LanguageState& l, const std::filesystem::path& programFolder,
                         const CaptionSink& sink = {});

// The text a pass of `langue` gives the control, or none when that pass
// leaves it unchanged (or does not name it).
std::optional<std::string_view> CaptionText(Langue langue, std::string_view form,
                                             std::string_view control, int16_t index = -1,
                                             CaptionKind kind = CaptionKind::Caption);

}  // namespace pelkor
