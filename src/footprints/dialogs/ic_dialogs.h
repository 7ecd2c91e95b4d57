// The IC dialogs: "Taille DIL, PLCC, SIL" (form TailleDIL) chooses the pin
// count, function and row width of the next IC; "Pastilles DIL" (form DIL)
// chooses the half sizes of DIL pads and shows three sample pads.
#pragma once

#include "footprints/dialogs/option_dialog.h"

#include <memory>

class QCheckBox;

namespace pelkor {

class Picture;
class VbOptionArray;
class VbScrollBar;

// Pin count and package name for bar value v and function (0 IC, 1 DIP
// switch, 2 SIL): SIL v pins; otherwise 2v pins "DIL" up to v = 21 and
// 8v - 132 pins "PLCC" beyond.
struct BrochesCircuit {
    int16_t nbBroches;
    const char* type;
};
BrochesCircuit NombreBrochesCircuit(int v, int16_t fonction);

class TailleDILDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit TailleDILDialog(Program& p, QWidget* parent = nullptr);
    ~TailleDILDialog() override;

    VbScrollBar& barreBroches() { return *defilementH1_; }  // DéfilementH1
    VbOptionArray& fonctions() { return *option1_; }        // Option1(0..2)
    VbOptionArray& largeurs() { return *largDil_; }         // LargDil(0..4)

protected:
    void activate() override;

private:
    void recomputePins(bool withLabels);

    VbScrollBar* defilementH1_ = nullptr;
    std::unique_ptr<VbOptionArray> option1_;
    std::unique_ptr<VbOptionArray> largDil_;
};

class DILDialog : public OptionDialog {
    Q_OBJECT
public:
    DILDialog(Program& p, SettingsWriter settings, QWidget* parent = nullptr);
    ~DILDialog() override;

    VbScrollBar& barreX() { return *hScroll1_; }  // HScroll1
    VbScrollBar& barreY() { return *vScroll1_; }  // VScroll1
    QCheckBox& enregistrer() { return *check3D1_; }
    Picture& apercu() { return *samples_; }       // the dialog's own drawing, in pixels

protected:
    void activate() override;
    void acceptChoices() override;

private:
    void drawSamples();

    SettingsWriter settings_;
    Picture* samples_ = nullptr;
    VbScrollBar* hScroll1_ = nullptr;
    VbScrollBar* vScroll1_ = nullptr;
    QCheckBox* check3D1_ = nullptr;
};

// The three sample pads: boxes filled black, 5 pixels per point of half
// size, centred at (40, 70), (90, 70) and (140, 70), each with a white
// drill disc of radius 3.
void DessinePastillesDIL(Picture& image, int xPast, int yPast);

}  // namespace pelkor
