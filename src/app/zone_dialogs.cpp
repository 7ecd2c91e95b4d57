/*
 * Builds the modal Copie dialog and the zone-size dialog from Qt widgets and exchanges their
 * values with state structs passed to montre. Each montre loads the struct into the controls, runs
 * exec, then writes the controls back, whether the dialog was accepted or cancelled. A cancel is
 * reported through a result field or flag that reject sets. The size dialog shows each slider's
 * value beside its length in millimetres, recomputed on every slider change.
 */
#include "app/zone_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/dialogs.h"
#include "zone/zone_sizes.h"

namespace pelkor {

namespace {

// Uses the first character of the system locale's decimal point, falling back to '.' when it is
// empty.
QString Millimetres(double mm)
{
    const QString sep = QLocale::system().decimalPoint();
    return QString::fromStdString(TexteMillimetres(mm, sep.isEmpty() ? '.' : sep.at(0).toLatin1()));
}

}  // namespace

// --- Copi -------------------------------------------------------------------

CopiDialog::CopiDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("Copi");
    setWindowTitle(QStringLiteral("Copie"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    const std::array<const char*, 3> captions = {"Pistes uniquement", "Pastilles uniquement", "DIL uniquement"};
    for (int i = 0; i < 3; ++i) {
        auto* box = Named(new QCheckBox(QString::fromUtf8(captions[static_cast<size_t>(i)]), this),
                          ControlName("Check3D1", i));
        boxes_[static_cast<size_t>(i)] = box;
        layout->addWidget(box);
        // Ticking any of the three restricted boxes clears the total-copy option, while unticking
        // leaves it alone.
        connect(box, &QCheckBox::clicked, this, [this](bool ticked) {
            if (ticked)
                option_->setChecked(false);
        });
    }
    option_ = Named(new QRadioButton(QStringLiteral("Copie totale"), this), "Option3D1");
    // Auto-exclusion is off so that the code and the boxes' handlers can clear this lone radio
    // button.
    option_->setAutoExclusive(false);
    layout->addWidget(option_);
    // The only option button of the form: a click sets it, never clears it.
    connect(option_, &QRadioButton::clicked, this, [this] { option_->setChecked(true); });
    auto* buttons = new QHBoxLayout;
    ok_ = MakeButton(this, "Command3D1", QStringLiteral("OK"));
    annuler_ = MakeButton(this, "Command3D2", QStringLiteral("Annuler"));
    buttons->addWidget(ok_);
    buttons->addWidget(annuler_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The fields are written only while montre is running and state_ is set.
        if (state_) {
            // -1 for a total copy, 0 otherwise.
            state_->CopieTotale = option_->isChecked() ? -1 : 0;
            state_->ResultatCopie = 0;
        }
        accept();
    });
    connect(annuler_, &QPushButton::clicked, this, &CopiDialog::reject);
    option_->setChecked(true);
}

void CopiDialog::montre(CopiState& state)
{
    // state_ is valid only for the span of exec, and it is cleared afterwards so that late signals
    // write nowhere.
    state_ = &state;
    option_->setChecked(state.optionTotale);
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(state.cases[i]);
    exec();
    // The controls are copied back after both OK and cancel, and ResultatCopie tells the two
    // apart.
    state.optionTotale = option_->isChecked();
    for (size_t i = 0; i < boxes_.size(); ++i)
        state.cases[i] = boxes_[i]->isChecked();
    state_ = nullptr;
}

void CopiDialog::reject()
{
    // The close box counts as Annuler.
    if (state_)
        state_->ResultatCopie = -1;
    QDialog::reject();
}

// --- PastiZone, PistiZone ------------------------------------------------------

TailleZoneDialog::TailleZoneDialog(const char* form, bool pastilles, QWidget* parent)
    : QDialog(parent), pastilles_(pastilles)
{
    setObjectName(form);
    setWindowTitle(pastilles ? QStringLiteral("Dimensions des pastilles") : QStringLiteral("Largeur des pistes"));
    setModal(true);
    // No close box: OK or Annuler.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    auto slider = [this](const char* name, int min, int max) {
        auto* s = Named(new QScrollBar(Qt::Horizontal, this), name);
        s->setRange(min, max);
        s->setMinimumWidth(82);
        return s;
    };
    auto lecture = [this](const char* name) {
        auto* t = Named(new QLineEdit(this), name);
        t->setAlignment(Qt::AlignCenter);
        return t;
    };
    auto label = [this](const char* name) {
        auto* l = Named(new QLabel(this), name);
        l->setStyleSheet(QStringLiteral("color: #FF0000;"));
        return l;
    };
    hScroll2_ = slider("HScroll2", TailleZoneDialogue::kPasMin, TailleZoneDialogue::kPasMax);
    texte2_ = lecture("Texte2");
    label2_ = label("Label2");
    hScroll1_ = slider("HScroll1", TailleZoneDialogue::kNouvelleMin, TailleZoneDialogue::kNouvelleMax);
    texte1_ = lecture("Texte1");
    label1_ = label("Label1");
    grid->addWidget(texte2_, 0, 0);
    grid->addWidget(label2_, 0, 1);
    grid->addWidget(texte1_, 0, 2);
    grid->addWidget(label1_, 0, 3);
    grid->addWidget(hScroll2_, 1, 0, 1, 2);
    grid->addWidget(hScroll1_, 1, 2, 1, 2);
    const std::array<const char*, 3> captions = {"Augmentation", "Diminution", "Taille unique"};
    for (int i = 0; i < 3; ++i)
        options_[static_cast<size_t>(i)] =
            Named(new QRadioButton(QString::fromUtf8(captions[static_cast<size_t>(i)]), this),
                  ControlName("Option3D1", i));
    grid->addWidget(options_[0], 2, 0, 1, 2);
    grid->addWidget(options_[1], 3, 0, 1, 2);
    grid->addWidget(options_[2], 2, 2, 1, 2);
    ok_ = MakeButton(this, "OK", QStringLiteral("OK"));
    annuler_ = MakeButton(this, "Command3D1", QStringLiteral("Annuler"));
    grid->addWidget(ok_, 4, 0, 1, 2);
    grid->addWidget(annuler_, 4, 2, 1, 2);

    // Both sliders refresh the read-outs on every change.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this] { montreValeurs(); });
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this] { montreValeurs(); });
    // Enter in the size box goes to OK; only the sliders set the values.
    connect(texte1_, &QLineEdit::returnPressed, this, [this] { ok_->setFocus(); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler_, &QPushButton::clicked, this, &TailleZoneDialog::reject);
    options_[0]->setChecked(true);
    hScroll1_->setValue(10);
    hScroll2_->setValue(1);
    montreValeurs();
}

void TailleZoneDialog::montreValeurs()
{
    texte1_->setText(QString::number(hScroll1_->value()));
    texte2_->setText(QString::number(hScroll2_->value()));
    // Each label shows the millimetre size of its slider, and the step size also depends on
    // whether the dialog is for pads or tracks.
    label1_->setText(Millimetres(MillimetresNouvelleTaille(hScroll1_->value())));
    label2_->setText(Millimetres(MillimetresPas(pastilles_, hScroll2_->value())));
}

void TailleZoneDialog::montre(TailleZoneDialogue& d)
{
    // Cleared before exec, so only a cancel during this run is reported.
    annule_ = false;
    hScroll1_->setValue(d.HScroll1);
    hScroll2_->setValue(d.HScroll2);
    // The stored option is clamped to the three buttons, so 5 selects Taille unique and -1 selects
    // Augmentation.
    options_[static_cast<size_t>(std::clamp<int>(d.option, 0, 2))]->setChecked(true);
    // setValue emits no change when the value is already the same, so the read-outs are refreshed
    // here explicitly.
    montreValeurs();
    exec();
    d.HScroll1 = hScroll1_->value();
    d.HScroll2 = hScroll2_->value();
    // The last checked button wins, and the three radio buttons share a parent, so they stay
    // mutually exclusive.
    for (int i = 0; i < 3; ++i)
        if (options_[static_cast<size_t>(i)]->isChecked())
            d.option = int16_t(i);
    // 1 when Annuler or Escape closed the dialog, 0 after OK.
    d.annule = annule_ ? 1 : 0;
}

void TailleZoneDialog::reject()
{
    // The form has no close box; Escape counts as Annuler.
    annule_ = true;
    QDialog::reject();
}

}  // namespace pelkor
