// The "Dimensions" dialog (form Taille): the size of the next pad, track,
// two-lead part, capacitor or crystal for the current tool, and the
// through-hole or SMD type of two-lead parts, with a preview.
#pragma once

#include "footprints/dialogs/option_dialog.h"
#include "footprints/dialogs/size_rules.h"

#include <memory>

class QLineEdit;

namespace pelkor {

class PictureWidget;
class VbOptionArray;
class VbScrollBar;

class TailleDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit TailleDialog(Program& p, QWidget* parent = nullptr);
    ~TailleDialog() override;

    // The component or bottom toolbar chose tool Outil: for a two-lead tool
    // sets TailleComp, puts the bars at the body length and width and shows
    // the body length; for a capacitor or crystal puts the bars at the lead
    // spacing and end radius; for pads and tracks only writes the size into
    // Texte1. A bar that moves runs its change rule.
    void presetForTool();
    // Small and large change of the size bar from the grid step the grid
    // items left (ViewState::PasDefilementDimensions; 0 keeps them).
    void syncBarSteps();
    // Writes Texte1 as a toolbar button does.
    void setTexte1(const QString& text);

    VbScrollBar& barreTaille() { return *defilementH1_; }   // DéfilementH1
    VbScrollBar& barreHauteur() { return *defilementV1_; }  // DéfilementV1
    VbOptionArray& typeComposant() { return *option1_; }    // Option1
    Picture& apercu() { return *image2_; }                  // Image2

protected:
    void activate() override;

private:
    void changeTaille(int v);
    void scrollTaille(int v);
    void changeHauteur(int w);
    void display(const AffichageTaille& a);
    void showValue(double v);

    Picture* image2_ = nullptr;
    VbScrollBar* defilementH1_ = nullptr;
    VbScrollBar* defilementV1_ = nullptr;
    std::unique_ptr<VbOptionArray> option1_;
};

}  // namespace pelkor
