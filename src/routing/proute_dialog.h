// The routing parameters dialog "PRoute" and the router button's action.
// The dialog is created once and kept: OK and Annuler hide it, and its
// options live in the program's router state between showings.
#pragma once

#include <QDialog>

#include <string_view>

#include "program/language.h"
#include "program/program.h"
#include "routing/router_run.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace pelkor::routing {

class PRouteDialog : public QDialog {
    Q_OBJECT
public:
    PRouteDialog(RouterState& state, QWidget* parent = nullptr);

    // Shows the dialog modally with the options of the state; OK leaves
    // ResultatRoutage 0 and the chosen options in the state; Annuler, Escape
    // and the close box leave -1 and the options as they were. Returns true
    // after OK.
    bool montre();

    // Captions of a language pass (the pass leaves what it does not name).
    void retranslate(Langue langue);
    bool applyCaption(const Caption& caption);

    // Controls by their form names ("SF" with index 0 or 1, "DF", "PastFace2",
    // "Check3D1" .. "Check3D3", "Command3D1" .. "Command3D3", "Frame3D1", "Frame3D2").
    QWidget* control(std::string_view name, int index = -1) const;

    void accept() override;
    void reject() override;

private:
    void loadOptions();
    void storeOptions();
    void updatePastFace2();

    RouterState& state_;
    QGroupBox* frame1_;
    QGroupBox* frame2_;
    QRadioButton* sf0_;
    QRadioButton* sf1_;
    QRadioButton* df_;
    QCheckBox* pastFace2_;
    QCheckBox* check1_;
    QCheckBox* check2_;
    QCheckBox* check3_;
    QPushButton* raz_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Button 15 of the bottom toolbar: the status text "Routage automatique",
// the dialog, then the run after OK or the 2D redraw otherwise. Returns the
// run's figures (routed false when no run was made).
BilanRoutage BoutonRoutage(PRouteDialog& dialog, Board& board, Program& program, const RouterLinks& links,
                           RouterWorkspace* workspace = nullptr);

}  // namespace pelkor::routing
