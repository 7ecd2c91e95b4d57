// The part kind dialogs: "Type de composant discret" (TypeTransistor),
// "R ou C ajustable" (TypeRajust), "Couleur du bouton" (CouleurBout),
// "SubD" (SubDNbB), each a set of options that take effect at once, and
// "Type de connecteur" (TypeConnecteur), a pitch bar.
#pragma once

#include "footprints/dialogs/option_dialog.h"

#include <memory>
#include <vector>

namespace pelkor {

class VbOptionArray;
class VbScrollBar;

// Options shown together, under an optional heading.
struct OptionGroup {
    const char* heading;  // nullptr: none
    std::vector<int> indexes;
};

// How one kind dialog is made: its form, title, option array and captions.
struct KindDialogForm {
    std::string_view form;
    const char* title;
    const char* optionControl;
    std::vector<const char*> captions;  // by option index
    std::vector<OptionGroup> groups;    // display order; empty: all in index order
    const char* frameControl;           // frame around the options; nullptr: none
    const char* frameCaption;
    const char* okControl;
};

// A kind dialog: one option array and OK; a click on option i calls choose(i).
class KindOptionDialog : public OptionDialog {
    Q_OBJECT
public:
    KindOptionDialog(Program& p, const KindDialogForm& form, QWidget* parent = nullptr);
    ~KindOptionDialog() override;

    VbOptionArray& options() { return *options_; }

protected:
    virtual void choose(int index) = 0;

private:
    std::unique_ptr<VbOptionArray> options_;
};

// Kind of the next discrete part: TypeComposant := option + 1.
class TypeTransistorDialog : public KindOptionDialog {
    Q_OBJECT
public:
    explicit TypeTransistorDialog(Program& p, QWidget* parent = nullptr);

protected:
    void choose(int index) override;
};

// Kind of the next trimmer: TypeComposant := option + 20.
class TypeRajustDialog : public KindOptionDialog {
    Q_OBJECT
public:
    explicit TypeRajustDialog(Program& p, QWidget* parent = nullptr);

protected:
    void choose(int index) override;
};

// Colour of the next push button: CouleurBouton := option; OK derives
// TypeComposant := CouleurBouton + 25. It has no close box.
class CouleurBoutDialog : public KindOptionDialog {
    Q_OBJECT
public:
    explicit CouleurBoutDialog(Program& p, QWidget* parent = nullptr);

protected:
    void choose(int index) override;
    void acceptChoices() override;
};

// Pin count of the next D-sub connector: 9, 15 or 25.
class SubDNbBDialog : public KindOptionDialog {
    Q_OBJECT
public:
    explicit SubDNbBDialog(Program& p, QWidget* parent = nullptr);

protected:
    void choose(int index) override;
};

// Pin pitch of the next connector outline: the bar's value v (5 to 100
// points) gives PasConnecteur := v and TypeRect := v + 8, shown in mm.
class TypeConnecteurDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit TypeConnecteurDialog(Program& p, QWidget* parent = nullptr);
    ~TypeConnecteurDialog() override;

    VbScrollBar& barrePas() { return *hScroll1_; }  // HScroll1

protected:
    void activate() override;

private:
    void load();
    void takePitch(int v);
    void showPitch(double points);

    VbScrollBar* hScroll1_ = nullptr;
    bool loaded_ = false;
};

}  // namespace pelkor
