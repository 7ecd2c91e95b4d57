/*
 * Builds the two IC dialogs and the helpers they share. In TailleDILDialog the pin bar and the
 * Fonctions options both lead to recomputePins, which turns the bar value and FonctionDIL into
 * NbBroches and the two text boxes, while the width options write DILCMS and OptionLargDil
 * directly. DILDialog's two bars write XPastDIL and YPastDIL, update their text boxes and redraw
 * the sample pads through DessinePastillesDIL; activate first brings stored sizes into the bars'
 * ranges. Both dialogs list the values they write for restoresOnCancel.
 */
#include "footprints/dialogs/ic_dialogs.h"

#include "footprints/dialogs/dialog_controls.h"
#include "platform/picture.h"
#include "platform/picture_widget.h"
#include "program/program.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace pelkor {

namespace {

// Bar value 21 is the last DIL, 42 pins; 22 is the first PLCC, 44 pins.
constexpr int kDernierDIL = 21;  // bar values above give a PLCC
constexpr int16_t kTexteNombreBroches = 103;

constexpr std::array<const char*, 3> kFonctions = {"Circuit intégré", "Switch", "SIL"};
constexpr std::array<const char*, 5> kLargeurs = {"5,08 mm (CMS)", "7,62 mm (3inch)",
                                                  "10,16mm (4 inch)", "15,24mm (6 inch)",
                                                  "7,62 mm (CMS)"};

// Sample pads, in pixels of the dialog.
constexpr std::array<int, 3> kCentresX = {40, 90, 140};
constexpr int kCentreY = 70;
constexpr int kPixelsParPoint = 5;
constexpr int kRayonTrou = 3;
constexpr int kApercuLargeur = 180;
constexpr int kApercuHauteur = 100;
constexpr VbColor kBleu = 0xFF0000;

// Option i gets captions[i] and is named control with index i, so indexes run from 0 in caption
// order.
QGroupBox* optionFrame(QWidget* parent, const char* title, VbOptionArray& options,
                       const char* control, const auto& captions,
                       const std::function<void(std::string_view, int, QWidget*)>& name)
{
    auto* frame = new QGroupBox(QString::fromUtf8(title), parent);
    auto* layout = new QVBoxLayout(frame);
    for (int i = 0; i < int(captions.size()); ++i) {
        QRadioButton* b = options.add(i, QString::fromUtf8(captions[size_t(i)]), frame);
        layout->addWidget(b);
        name(control, i, b);
    }
    return frame;
}

QLineEdit* readOnlyText(QWidget* parent, const QString& text = {})
{
    auto* t = new QLineEdit(text, parent);
    t->setReadOnly(true);
    return t;
}

}  // namespace

BrochesCircuit NombreBrochesCircuit(int v, int16_t fonction)
{
    // Functions 0 and 1 both use the DIL and PLCC rule; only a function above 1 takes the bar
    // value as the pin count.
    if (fonction > 1)
        return {int16_t(v), "SIL"};
    // At v = 100, the bar's maximum, 8v - 132 gives 668 pins.
    if (v > kDernierDIL)
        return {int16_t(8 * v - 132), "PLCC"};
    return {int16_t(2 * v), "DIL"};
}

// --- "Taille DIL, PLCC, SIL" ------------------------------------------------------

TailleDILDialog::TailleDILDialog(Program& p, QWidget* parent)
    : OptionDialog(p, "TailleDIL", QStringLiteral("Taille DIL, PLCC, SIL"), parent),
      option1_(std::make_unique<VbOptionArray>(this)),
      largDil_(std::make_unique<VbOptionArray>(this))
{
    const auto name = [this](std::string_view c, int i, QWidget* w) { nameControl(c, i, w); };

    auto* label2 = new QLabel(QStringLiteral("Type :"), this);
    auto* texte2 = readOnlyText(this);
    auto* label1 = new QLabel(QStringLiteral("Nombre de broches :"), this);
    auto* texte1 = readOnlyText(this);
    // Range 1 to 100 starting at 4, that is 8 pins DIL for function 0.
    defilementH1_ = new VbScrollBar(Qt::Horizontal, 1, 100, 4, this);
    defilementH1_->onChange = [this](int) { recomputePins(true); };

    QGroupBox* frame1 = optionFrame(this, "Fonctions", *option1_, "Option1", kFonctions, name);
    QGroupBox* frame3D1 = optionFrame(this, "Largeur DIL", *largDil_, "LargDil", kLargeurs, name);
    // The initial marks are set silently, so no value is written until the user acts.
    option1_->selectSilently(0);
    largDil_->selectSilently(1);
    option1_->onClick = [this](int i) {
        p_.tools.FonctionDIL = int16_t(i);
        p_.placement.OptionFonctionDil = int16_t(i);
        recomputePins(false);
    };
    // Option i reads kLargeursDIL[i], so the order of kLargeurs has to match that table.
    largDil_->onClick = [this](int i) {
        p_.placement.DILCMS = kLargeursDIL[size_t(i)].cms;
        p_.placement.OptionLargDil = int16_t(i);
    };

    auto* command1 = new QPushButton(QStringLiteral("OK"), this);
    connect(command1, &QPushButton::clicked, this, &TailleDILDialog::clickOk);

    name("Label1", -1, label1);
    name("Label2", -1, label2);
    name("Texte1", -1, texte1);
    name("Texte2", -1, texte2);
    name("Frame1", -1, frame1);
    name("Frame3D1", -1, frame3D1);
    name("Command1", -1, command1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label2, 0, 0);
    grid->addWidget(texte2, 0, 1);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(texte1, 1, 1);
    grid->addWidget(defilementH1_, 2, 0, 1, 2);
    grid->addWidget(frame1, 3, 0);
    grid->addWidget(frame3D1, 3, 1);
    grid->addWidget(command1, 4, 1);

    restoresOnCancel({&p_.tools.NbBroches, &p_.tools.FonctionDIL, &p_.placement.DILCMS,
                      &p_.placement.OptionLargDil, &p_.placement.OptionFonctionDil});
}

TailleDILDialog::~TailleDILDialog() = default;

void TailleDILDialog::activate()
{
    // The labels are refreshed here and on bar changes, and NbBroches is rewritten from the bar
    // each time the dialog opens.
    recomputePins(true);
}

void TailleDILDialog::recomputePins(bool withLabels)
{
    if (withLabels) {
        setControlText("Label1", texte(kTexteNombreBroches));
        setControlText("Label2", QString());
    }
    // Uses the bar and the FonctionDIL in force, so a function click recomputes with the current
    // bar value.
    const BrochesCircuit b = NombreBrochesCircuit(defilementH1_->barValue(), p_.tools.FonctionDIL);
    p_.tools.NbBroches = b.nbBroches;
    setControlText("Texte2", QString::fromLatin1(b.type));
    setControlText("Texte1", QString::number(b.nbBroches));
}

// --- "Pastilles DIL" --------------------------------------------------------------

DILDialog::DILDialog(Program& p, SettingsWriter settings, QWidget* parent)
    : OptionDialog(p, "DIL", QStringLiteral("Pastilles DIL"), parent),
      settings_(std::move(settings))
{
    PictureWidget* samplesWidget =
        addPicture(kApercuLargeur, kApercuHauteur, fromQColor(palette().color(QPalette::Window)));
    samples_ = &samplesWidget->picture();

    auto* frame3D3 = new QGroupBox(QStringLiteral("X pastille"), this);
    // The initial texts match the bars' initial values 3 and 4, since the silent start runs no
    // onChange.
    auto* text1 = readOnlyText(frame3D3, QStringLiteral("3"));
    hScroll1_ = new VbScrollBar(Qt::Horizontal, 1, 4, 3, frame3D3);
    auto* xLayout = new QVBoxLayout(frame3D3);
    xLayout->addWidget(text1);
    xLayout->addWidget(hScroll1_);

    auto* frame3D2 = new QGroupBox(QStringLiteral("Y pastille"), this);
    auto* text2 = readOnlyText(frame3D2, QStringLiteral("4"));
    vScroll1_ = new VbScrollBar(Qt::Vertical, 1, 5, 4, frame3D2);
    vScroll1_->setMinimumHeight(60);
    auto* yLayout = new QHBoxLayout(frame3D2);
    yLayout->addWidget(text2);
    yLayout->addWidget(vScroll1_);

    hScroll1_->onChange = [this](int v) {
        setControlText("Text1", QString::number(v));
        p_.parts.XPastDIL = int16_t(v);
        drawSamples();
    };
    vScroll1_->onChange = [this](int v) {
        setControlText("Text2", QString::number(v));
        p_.parts.YPastDIL = int16_t(v);
        drawSamples();
    };

    auto* label4 = new QLabel(QStringLiteral("1 point = 0,254 mm"), this);
    QPalette blue = label4->palette();
    blue.setColor(QPalette::WindowText, toQColor(kBleu));
    label4->setPalette(blue);

    check3D1_ = new QCheckBox(QStringLiteral("Enregistrer"), this);
    check3D1_->setChecked(true);
    auto* command3D1 = new QPushButton(QStringLiteral("OK"), this);
    connect(command3D1, &QPushButton::clicked, this, &DILDialog::clickOk);

    nameControl("Frame3D2", -1, frame3D2);
    nameControl("Frame3D3", -1, frame3D3);
    nameControl("Text1", -1, text1);
    nameControl("Text2", -1, text2);
    nameControl("Label4", -1, label4);
    nameControl("Check3D1", -1, check3D1_);
    nameControl("Command3D1", -1, command3D1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(samplesWidget, 0, 0, 1, 2);
    grid->addWidget(frame3D3, 1, 0);
    grid->addWidget(frame3D2, 1, 1, 2, 1);
    grid->addWidget(label4, 2, 0);
    grid->addWidget(check3D1_, 3, 0);
    grid->addWidget(command3D1, 3, 1);

    restoresOnCancel({&p_.parts.XPastDIL, &p_.parts.YPastDIL});
    restoresOnCancel(*samples_);
}

DILDialog::~DILDialog() = default;

void DILDialog::activate()
{
    // Sizes read from a file may lie outside the bars: they take the
    // nearest size the bars offer, so that bar, text and value agree.
    p_.parts.XPastDIL = int16_t(hScroll1_->clampToRange(p_.parts.XPastDIL));
    p_.parts.YPastDIL = int16_t(vScroll1_->clampToRange(p_.parts.YPastDIL));
    hScroll1_->setBarValue(p_.parts.XPastDIL);
    vScroll1_->setBarValue(p_.parts.YPastDIL);
    // setBarValue runs onChange only when the bar actually moves, so the samples are drawn here as
    // well.
    drawSamples();
}

void DILDialog::acceptChoices()
{
    // The values are already in p_ from the bars; the check box only decides whether they are
    // written.
    if (check3D1_->isChecked())
        writeSettings(settings_);
}

void DILDialog::drawSamples()
{
    DessinePastillesDIL(*samples_, p_.parts.XPastDIL, p_.parts.YPastDIL);
}

void DessinePastillesDIL(Picture& im, int xPast, int yPast)
{
    im.cls();
    im.setFillStyle(kFillSolid);
    im.setFillColor(kWhite);
    // For example, xPast 4 gives dx 20: a box from 20 to 60 around centre 40, 40 wide, with
    // centres 50 apart leaving a gap of 10; yPast 5 gives dy 25, rows 45 to 95 in the 100-pixel
    // preview.
    const int dx = kPixelsParPoint * xPast;
    const int dy = kPixelsParPoint * yPast;
    for (int cx : kCentresX) {
        // Each box is filled black and the drill disc is drawn after it in white, over the box.
        im.filledBox(cx - dx, kCentreY - dy, cx + dx, kCentreY + dy, kBlack);
        im.circle(cx, kCentreY, kRayonTrou, kWhite);
    }
}

}  // namespace pelkor
