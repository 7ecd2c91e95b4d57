// The component options dialog (form Fils): lead length of two-lead parts
// and pad radius of the pads placed with them; and the menu handler
// DimFils that opens it and keeps the current two-lead size on the grid.
#pragma once

#include "footprints/dialogs/option_dialog.h"

#include <memory>

class QCheckBox;

namespace pelkor {

class Picture;
class VbOptionArray;

class FilsDialog : public OptionDialog {
    Q_OBJECT
public:
    FilsDialog(Program& p, SettingsWriter settings, QWidget* parent = nullptr);
    ~FilsDialog() override;

    // After the settings file was read: marks the lead-length option of
    // index floor(LongFils / 5) and the pad option of DiamPastComp - 3. A
    // changed mark sets its value as a click does; a value with no option
    // of its index stays as it is.
    void markFromSettings();

    VbOptionArray& longueurFils() { return *option3D1_; }   // Option3D1(0..3)
    VbOptionArray& diametrePastilles() { return *option3D2_; }  // Option3D2(0..2)
    QCheckBox& enregistrer() { return *check3D1_; }          // Check3D1
    Picture& croquis() { return *sketch_; }                  // the lead-length sketch, in twips

protected:
    // The marks follow the values in force, which start-up leaves unmarked
    // when the settings file could not be read.
    void activate() override;
    void acceptChoices() override;

private:
    void drawSketch();

    SettingsWriter settings_;
    Picture* sketch_ = nullptr;
    std::unique_ptr<VbOptionArray> option3D1_;
    std::unique_ptr<VbOptionArray> option3D2_;
    QCheckBox* check3D1_ = nullptr;
};

// The pin distance of the current two-lead size: LongFils + LongComp(TailleComp).
int DistanceBrochesActuelle(const Program& p);

// After the dialog: sets the body length of the current size so that its
// pins, s apart before, lie a whole number of grid steps apart with the new
// lead length (halves to even), the body at least 10 and at most 100 long.
// Only the through-hole axial sizes 0 to 3 have leads; the radial and SMD
// sizes keep their length.
void RecaleCorpsSurGrille(Program& p, int s);

// The menu item DimFils: shows the dialog modally, re-grids after OK and
// redraws the board.
void DimFils(Program& p, FilsDialog& dialog);

}  // namespace pelkor
