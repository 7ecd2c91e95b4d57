// The dialogs of the zone commands: "Copi", which chooses what a zone copy
// takes, and "PastiZone" / "PistiZone", which choose the new pad sizes or
// track widths of a zone. Each is created once and kept; its buttons and
// its close box hide it, so it keeps its choices from one use to the next.
#pragma once

#include <QDialog>

#include <array>

#include "program/zone_state.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace pelkor {

class CopiDialog : public QDialog {
    Q_OBJECT
public:
    explicit CopiDialog(QWidget* parent);
    // Shows the dialog modally from the states in `state`; OK leaves
    // CopieTotale and ResultatCopie 0, Annuler and the close box
    // ResultatCopie -1.
    void montre(CopiState& state);

    QRadioButton* option() const { return option_; }
    QCheckBox* box(int i) const { return boxes_[static_cast<size_t>(i)]; }
    QAbstractButton* okButton() const { return ok_; }
    QAbstractButton* annulerButton() const { return annuler_; }

private:
    void reject() override;

    CopiState* state_ = nullptr;
    QRadioButton* option_;
    std::array<QCheckBox*, 3> boxes_{};
    QAbstractButton* ok_;
    QAbstractButton* annuler_;
};

class TailleZoneDialog : public QDialog {
    Q_OBJECT
public:
    // form: "PastiZone" (pads: the slider is a diameter) or "PistiZone".
    TailleZoneDialog(const char* form, bool pastilles, QWidget* parent);
    // Shows the dialog modally from `d` (its proposal in HScroll1); the
    // sliders and option are written back, and annule is 1 after Annuler
    // or the close box.
    void montre(TailleZoneDialogue& d);

    QScrollBar* nouvelleTaille() const { return hScroll1_; }
    QScrollBar* pas() const { return hScroll2_; }
    QRadioButton* choix(int i) const { return options_[static_cast<size_t>(i)]; }
    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }
    QAbstractButton* okButton() const { return ok_; }
    QAbstractButton* annulerButton() const { return annuler_; }

private:
    void reject() override;
    void montreValeurs();

    bool pastilles_;
    bool annule_ = false;
    QScrollBar* hScroll1_;
    QScrollBar* hScroll2_;
    QLineEdit* texte1_;
    QLineEdit* texte2_;
    QLabel* label1_;
    QLabel* label2_;
    std::array<QRadioButton*, 3> options_{};
    QAbstractButton* ok_;
    QAbstractButton* annuler_;
};

}  // namespace pelkor
