// The print dialog "Impression": the output and its page, the scale, the
// track width factor, the page offsets with a preview of the board's extents
// box on the page, the print mode and the options. Built once and kept: OK,
// Annuler, Escape and the close box hide it, so its choices carry over to
// the next print. Every handler is a public function, so the dialog can be
// driven without being shown.
#pragma once

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/picture.h"
#include "platform/printer.h"
#include "program/language.h"
#include "program/print_state.h"
#include "program/view_links.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pelkor {

class PictureWidget;
class PrintSystem;
class VbOptionArray;
class VbScrollBar;

// The extents box on the preview, in tenths of a millimetre of the page.
struct BoiteApercu {
    double left = 0, top = 0, right = 0, bottom = 0;
};
BoiteApercu CalculeApercu(const PrintState& s, const ViewLinks& extents);

// The scale typed in Texte1: the number at the start of the text (a point as
// decimal separator, leading blanks skipped); no number or 0 gives 1, above
// 4 gives 4, below 0.5 gives 0.5.
double EchelleTapee(const QString& text);

// The output named in the printer list: "PDF" or a system printer's name.
using OutputFactory = std::function<std::unique_ptr<PageOutput>(const QString& name)>;

class Impression : public QDialog {
    Q_OBJECT
public:
    static const QString kPdf;  // "PDF"

    // The queues of `system` are offered after "PDF", as they are at each
    // showing; `factory` makes the output of a name (default: a 600 dpi PDF
    // file, or the system's queue of that name).
    Impression(PrintState& state, const ViewLinks& extents, QWidget* parent = nullptr,
               OutputFactory factory = {}, std::shared_ptr<PrintSystem> system = {});
    ~Impression() override;

    // Shows the dialog modally; ResultatImpression tells how it closed.
    void montre();
    // What every showing does first (Activate).
    void activate();

    // The printer object of the chosen output; its settings stay between prints.
    Printer& printer() { return *printer_; }
    QString imprimanteChoisie() const;
    void choisitImprimante(const QString& name);

    // Controls by their form names ("Option9" with index 0 to 2).
    QWidget* control(std::string_view name, int index = -1) const;
    bool applyCaption(const Caption& caption);
    const Picture& apercu() const { return picture1_; }

    // Handlers, as the user's actions run them.
    void okClick();
    void annulClick();
    void texte1Change(const QString& text);
    void reject() override;

private:
    void build();
    void load();
    void listeImprimantes();
    void litImprimante();
    void apercuPage();
    void interlocks();
    void defilementH1Change(int value);
    void hScroll2Change(int value);
    void option7Click();
    void option8Click();
    void option9Click(int index);
    void circuitToggled(bool on);
    void serigraphToggled(bool on);
    void listeCompToggled(bool on);
    void mirroirToggled(bool on);
    void optionSelected(QRadioButton* option);
    void deselectionne(QRadioButton* option);
    void enableFaces(bool on);
    void orientationFromPrinter();

    PrintState& s_;
    const ViewLinks& extents_;
    std::shared_ptr<PrintSystem> system_;
    OutputFactory factory_;
    std::unique_ptr<Printer> printer_;
    Picture picture1_;

    QComboBox* imprimantes_ = nullptr;
    VbScrollBar* defilementH1_ = nullptr;
    QLineEdit* texte1_ = nullptr;
    std::unique_ptr<VbOptionArray> option9_;
    QLineEdit* texte3_ = nullptr;
    VbScrollBar* hScroll2_ = nullptr;
    QLineEdit* texte2_ = nullptr;
    QRadioButton* option7_ = nullptr;
    QRadioButton* option8_ = nullptr;
    VbScrollBar* hScroll1_ = nullptr;
    VbScrollBar* vScroll1_ = nullptr;
    QLineEdit* texte4_ = nullptr;
    QLineEdit* texte5_ = nullptr;
    PictureWidget* preview_ = nullptr;
    QCheckBox* circuit_ = nullptr;
    QCheckBox* serigraph_ = nullptr;
    QCheckBox* listeComp_ = nullptr;
    QCheckBox* couleur_ = nullptr;
    QCheckBox* mirroir_ = nullptr;
    QCheckBox* faceCuivre_ = nullptr;
    QCheckBox* faceComposants_ = nullptr;
    // Print-mode options Option1 .. Option6, by number.
    std::array<QRadioButton*, 7> options_{};
    QButtonGroup* modes_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* annul_ = nullptr;
};

}  // namespace pelkor
