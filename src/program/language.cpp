/*
 * Runs each language pass as a fixed sequence: about-box captions, main-window captions, the Texte
 * slots, tooltips, then dialog captions. Rows are read in stored order from kCaptionRows and
 * kTexteRows, so table order is the order the sink receives them in. CaptionText answers single
 * lookups from the same caption table.
 */
#include "program/language.h"

namespace pelkor {

namespace {

// The French pass fills these slots only after the toolbar tooltips.
constexpr int16_t kFrenchLateFirst = 120;
constexpr int16_t kFrenchLateLast = 163;

// Inclusive on both ends: slots 120 and 163 are late, 119 and 164 are not.
bool IsFrenchLateSlot(int16_t slot)
{
    return slot >= kFrenchLateFirst && slot <= kFrenchLateLast;
}

const char* TextOf(const std::array<const char*, 3>& texts, Langue langue)
{
    return texts[static_cast<size_t>(langue)];
}

// Sends only the rows of this phase, in table order, and skips a row whose text for this language
// is null, since that pass leaves the control as it is. With no sink nothing is sent, but the
// caller still fills the Texte slots.
void SendCaptions(CaptionPhase phase, Langue langue, const CaptionSink& sink)
{
    if (!sink)
        return;
    for (const CaptionRow& row : kCaptionRows) {
        const char* text = TextOf(row.text, langue);
        if (row.phase != phase || text == nullptr)
            continue;
        sink(Caption{row.form, row.control, row.index, row.kind, text});
    }
}

template <class Pred>
void FillSlots(LanguageState& l, Langue langue, Pred wanted)
{
    for (const TexteRow& row : kTexteRows) {
        if (wanted(row.slot))
            l.Texte[static_cast<size_t>(row.slot)] = TextOf(row.text, langue);
    }
}

}  // namespace

void RunLanguagePass(Langue langue, LanguageState& l, const CaptionSink& sink)
{
    const bool french = langue == Langue::Francais;
    SendCaptions(CaptionPhase::About, langue, sink);
    SendCaptions(CaptionPhase::MainWindow, langue, sink);
    // First slot pass: every slot for English and Spanish, but all except 120..163 for French, so
    // those French texts are written only after the tooltips have been sent.
    FillSlots(l, langue, [french](int16_t s) { return !(french && IsFrenchLateSlot(s)); });
    SendCaptions(CaptionPhase::ToolTips, langue, sink);
    if (french)
        FillSlots(l, langue, IsFrenchLateSlot);
    SendCaptions(CaptionPhase::Dialogs, langue, sink);
}

void TexteFrancais(LanguageState& l, const CaptionSink& sink)
{
    RunLanguagePass(Langue::Francais, l, sink);
}

void TexteAnglais(LanguageState& l, const CaptionSink& sink)
{
    RunLanguagePass(Langue::Anglais, l, sink);
}

void TexteEspagnol(LanguageState& l, const CaptionSink& sink)
{
    RunLanguagePass(Langue::Espagnol, l, sink);
}

std::optional<Langue> LangueChoisie(int16_t numLangue)
{
    switch (numLangue) {
    case 0:
    case 3:
        return Langue::Francais;
    case 1:
        return Langue::Anglais;
    case 2:
        return Langue::Espagnol;
    default:
        return std::nullopt;
    }
}

std::string_view HelpFileName(Langue langue)
{
    switch (langue) {
    case Langue::Anglais:
        return "PelkorANG.chm";
    case Langue::Espagnol:
        return "PelkorESP.chm";
    case Langue::Francais:
        break;
    }
    // French, and any Langue value outside the three named ones, fall through to the French help
    // file.
    return "PelkorFR.chm";
}

bool ApplyChosenLanguage(LanguageState& l, const std::filesystem::path& programFolder,
                         const CaptionSink& sink)
{
    const std::optional<Langue> langue = LangueChoisie(l.NumLangue);
    // Checked before anything is written, so an unknown NumLangue leaves Texte and FichierAide
    // untouched.
    if (!langue)
        return false;
    RunLanguagePass(*langue, l, sink);
    l.FichierAide = programFolder / HelpFileName(*langue);
    return true;
}

std::optional<std::string_view> CaptionText(Langue langue, std::string_view form,
                                             std::string_view control, int16_t index,
                                             CaptionKind kind)
{
    // The first row matching form, control, index and kind wins; phase and menu are not compared.
    // A matching row with no text in this language gives none, just as no matching row does.
    for (const CaptionRow& row : kCaptionRows) {
        if (row.form == form && row.control == control && row.index == index && row.kind == kind) {
            const char* text = TextOf(row.text, langue);
            if (text == nullptr)
                return std::nullopt;
            return std::string_view(text);
        }
    }
    return std::nullopt;
}

}  // namespace pelkor
