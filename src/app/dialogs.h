// The small dialogs of the main window: the erase dialog "Effacement", the
// preferences "Prefere", the colours "Couleurs", the about box "about" and
// the clipboard options "ClipB". Each is created once and kept; OK and the
// cancel buttons hide it, so it keeps its choices from one showing to the
// next. Controls carry their form names ("Check3D1_2" for member 2 of the
// array Check3D1) so the language passes can reach them.
#pragma once

#include <QDialog>
#include <QPushButton>

#include <array>
#include <functional>

#include "program/program.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace pelkor {

// A push button named for its captions; Return on it is a click, never the
// dialog's default.
inline QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A control given the name that the language captions address.
template <class W>
W* Named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// Object name of a control or a member of a control array.
QString ControlName(std::string_view control, int index = -1);

// Sets the caption of the named control of `form` (its title when the
// control is empty). Returns false when the form has no such control.
bool SetControlCaption(QWidget& form, std::string_view control, int index, const QString& text);

class EffacementDialog : public QDialog {
    Q_OBJECT
public:
    EffacementDialog(EffacementState& state, QWidget* parent);
    // Shows the dialog modally; its answer is left in the state. Closing it
    // with the window's close box counts as Annuler.
    void montre();

    QRadioButton* option() const { return option_; }
    QCheckBox* box(int i) const { return boxes_[static_cast<size_t>(i)]; }
    QAbstractButton* okButton() const { return ok_; }
    QAbstractButton* annulerButton() const { return annuler_; }

private:
    void reject() override;

    EffacementState& state_;
    QRadioButton* option_;
    std::array<QCheckBox*, 5> boxes_{};
    QAbstractButton* ok_;
    QAbstractButton* annuler_;
};

class PrefereDialog : public QDialog {
    Q_OBJECT
public:
    PrefereDialog(SettingsState& settings, QWidget* parent);
    // The boxes show the preference values (the start-up's step).
    void montreValeurs();
    // The language option selected: 1 English, 2 Spanish, 3 French.
    int16_t langueChoisie() const;
    bool enregistrer() const;

    // Run by OK after the dialog hides: stores the language choice, writes
    // the settings, applies the language.
    std::function<void(int16_t langue, bool enregistrer)> onOk;

private:
    SettingsState& settings_;
    QCheckBox* effaceRetrace_;
    QCheckBox* incluTexte_;
    QCheckBox* liePiste_;
    std::array<QRadioButton*, 4> langues_{};
    QCheckBox* enregistrer_;
};

class CouleursDialog : public QDialog {
    Q_OBJECT
public:
    CouleursDialog(Colours& colours, ToolState& tools, QWidget* parent);
    // The panels take the colours of their variables.
    void montreCouleurs();
    bool enregistrer() const;

    // The platform's colour dialog: the chosen colour, nothing when cancelled.
    std::function<std::optional<int32_t>(int32_t current)> chooseColour;
    // Run by OK: writes the settings when asked to.
    std::function<void(bool enregistrer)> onOk;

    // A click on colour button i (0 copper, 1 component side, 2 solder mask,
    // 3 edit colour).
    void choisitCouleur(int i);

private:
    int32_t& variable(int i);

    Colours& colours_;
    ToolState& tools_;
    std::array<QLabel*, 4> panels_{};
    QCheckBox* enregistrer_;
};

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
    static const char* adresse();
    // The link's click: a short pressed look, then the address opens.
    void clicAdresse();
    std::function<void(const QString& url)> openUrl;

private:
    QLabel* lien_;
};

class ClipBDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClipBDialog(QWidget* parent);
    // 0 "avec sérigraphie", 1 "sans sérigraphie".
    int choix() const;
    QRadioButton* option(int i) const { return options_[static_cast<size_t>(i)]; }
    QAbstractButton* okButton() const { return ok_; }

private:
    void closeEvent(QCloseEvent* event) override;

    std::array<QRadioButton*, 2> options_{};
    QAbstractButton* ok_;
};

}  // namespace pelkor
