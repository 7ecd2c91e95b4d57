/*
 * Groups the nine part option dialogs as members that live as long as this object. They are
 * reached by form name for showing, caption passes and toolbar presets. Every lookup goes through
 * all(), which lists the dialogs in member order.
 */
#include "footprints/dialogs/part_option_dialogs.h"

#include "footprints/dialogs/dialog_controls.h"

namespace pelkor {

PartOptionDialogs::PartOptionDialogs(Program& p, const SettingsWriter& settings, QWidget* parent)
    : taille(p, parent),
      fils(p, settings, parent),
      tailleDIL(p, parent),
      dil(p, settings, parent),
      typeTransistor(p, parent),
      typeRajust(p, parent),
      couleurBout(p, parent),
      typeConnecteur(p, parent),
      subDNbB(p, parent),
      p_(p)
{
}

std::array<OptionDialog*, 9> PartOptionDialogs::all()
{
    // find, retranslate and applyCaption all walk this list in this order.
    return {&taille, &fils, &tailleDIL, &dil, &typeTransistor, &typeRajust, &couleurBout,
            &typeConnecteur, &subDNbB};
}

OptionDialog* PartOptionDialogs::find(std::string_view form)
{
    for (OptionDialog* d : all())
        if (d->formName() == form)
            return d;
    return nullptr;
}

bool PartOptionDialogs::show(std::string_view form)
{
    // "Fils" is not shown directly: DimFils drives it, and the outcome is read afterwards from the
    // dialog's result.
    if (form == fils.formName()) {
        DimFils(p_, fils);
        return fils.result() == QDialog::Accepted;
    }
    OptionDialog* d = find(form);
    // An unknown form gives false without showing anything.
    return d && d->showModal();
}

void PartOptionDialogs::presetTaille(std::string_view control, std::string_view text, int value)
{
    // These bar setters are not the silent ones, so the change rules run as if the user had moved
    // the bar. Unknown control names are ignored.
    if (control == "DefilementH1")
        taille.barreTaille().setBarValue(value);
    else if (control == "DefilementV1")
        taille.barreHauteur().setBarValue(value);
    else if (control == "Texte1")
        taille.setTexte1(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void PartOptionDialogs::retranslate(Langue langue)
{
    for (OptionDialog* d : all())
        d->retranslate(langue);
}

bool PartOptionDialogs::applyCaption(const Caption& caption)
{
    OptionDialog* d = find(caption.form);
    // The caption goes only to the dialog whose form name matches, and an unknown form gives
    // false.
    return d && d->applyCaption(caption);
}

}  // namespace pelkor
