// All part option dialogs of the main window, made once and kept for the
// process: shown by form name, given their captions by the language
// passes, and the "Dimensions" presets of the toolbar buttons.
#pragma once

#include "footprints/dialogs/component_options_dialog.h"
#include "footprints/dialogs/ic_dialogs.h"
#include "footprints/dialogs/part_kind_dialogs.h"
#include "footprints/dialogs/size_dialog.h"

#include <array>
#include <string_view>

namespace pelkor {

class PartOptionDialogs {
public:
    PartOptionDialogs(Program& p, const SettingsWriter& settings, QWidget* parent = nullptr);

    // Shows the dialog of form `form` modally ("Taille", "Fils", "TailleDIL",
    // "DIL", "TypeTransistor", "TypeRajust", "CouleurBout", "TypeConnecteur",
    // "SubDNbB"); "Fils" runs the whole DimFils menu handler. Returns true
    // after OK; false after a cancel or for an unknown form.
    bool show(std::string_view form);
    OptionDialog* find(std::string_view form);

    // A toolbar button presets a control of "Dimensions": "DefilementH1" and
    // "DefilementV1" move the bars to `value` (running their change rules),
    // "Texte1" takes `text`.
    void presetTaille(std::string_view control, std::string_view text, int value);

    void retranslate(Langue langue);
    bool applyCaption(const Caption& caption);

    TailleDialog taille;
    FilsDialog fils;
    TailleDILDialog tailleDIL;
    DILDialog dil;
    TypeTransistorDialog typeTransistor;
    TypeRajustDialog typeRajust;
    CouleurBoutDialog couleurBout;
    TypeConnecteurDialog typeConnecteur;
    SubDNbBDialog subDNbB;

private:
    std::array<OptionDialog*, 9> all();
    Program& p_;
};

}  // namespace pelkor
