/*
 * Builds the Fils dialog, whose two option arrays write the lead length and pad diameter straight
 * into p_.parts as they are clicked, and the grid correction run after it. activate marks the
 * options silently from the values in force, markFromSettings marks them with clicks, and
 * acceptChoices writes the settings only when Enregistrer is checked. DimFils measures the pin
 * distance before showing the dialog, so that RecaleCorpsSurGrille can keep those pins on the grid
 * after OK.
 */
#include "footprints/dialogs/component_options_dialog.h"

#include "footprints/dialogs/dialog_controls.h"
#include "platform/picture.h"
#include "platform/picture_widget.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace pelkor {

namespace {

// Lead-length option i writes kLongueursFils[i]; the captions below follow the same order.
constexpr std::array<int16_t, 4> kLongueursFils = {3, 5, 10, 15};
constexpr std::array<const char*, 4> kCaptionsFils = {"3 (0,762mm)", "5 (1,27mm)", "10 (2,54mm)",
                                                       "15 (3,81mm)"};
constexpr std::array<const char*, 3> kCaptionsPastilles = {"3 (1,524mm)", "4 (2,016mm)",
                                                           "5 (2,54mm)"};
// Pad option i stands for DiamPastComp i + 3, so option 0 is 3 and option 2 is 5.
constexpr int16_t kPremierDiametre = 3;

constexpr int kLongueurCorpsMin = 10;
constexpr int kLongueurCorpsMax = 100;  // the Dimensions dialog's bar ends there
constexpr int16_t kDernierAxial = 3;

// The sketch covers the form from (2400, 360) twips, 15 twips a pixel.
constexpr int kCroquisLargeur = 87;
constexpr int kCroquisHauteur = 40;
constexpr double kCroquisGauche = 2400;
constexpr double kCroquisHaut = 360;
constexpr double kTwipsParPixel = 15;
constexpr VbColor kRouge = 0x0000FF;
constexpr VbColor kGrisCote = 0x808080;

struct Trait {
    double x1, y1, x2, y2;
    VbColor c;
};
// Coordinates in twips in the sketch's scale; drawSketch draws each line after the body box.
constexpr Trait kTraitsCroquis[] = {
    {2490, 780, 2700, 780, kRouge},    // leads
    {3420, 780, 3630, 780, kRouge},
    {2490, 480, 2700, 480, kBlack},    // dimension line and its arrows
    {2490, 480, 2550, 420, kBlack},
    {2490, 480, 2550, 540, kBlack},
    {2700, 480, 2640, 420, kBlack},
    {2700, 480, 2640, 540, kBlack},
    {2490, 420, 2490, 750, kGrisCote},  // extension lines
    {2700, 420, 2700, 630, kGrisCote},
};

}  // namespace

FilsDialog::FilsDialog(Program& p, SettingsWriter settings, QWidget* parent)
    : OptionDialog(p, "Fils", QStringLiteral("Options Composants"), parent),
      settings_(std::move(settings)),
      option3D1_(std::make_unique<VbOptionArray>(this)),
      option3D2_(std::make_unique<VbOptionArray>(this))
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* layout = new QGridLayout(this);
    auto* frame3D1 = new QLabel(QStringLiteral("Longueur des fils"), this);
    auto* frame3D2 = new QLabel(QString::fromUtf8("Diamètre des pastilles"), this);
    nameControl("Frame3D1", -1, frame3D1);
    nameControl("Frame3D2", -1, frame3D2);

    auto* fils = new QVBoxLayout;
    fils->addWidget(frame3D1);
    auto* filsGroup = new QWidget(this);
    auto* filsLayout = new QVBoxLayout(filsGroup);
    for (int i = 0; i < int(kCaptionsFils.size()); ++i) {
        QRadioButton* b = option3D1_->add(i, QString::fromUtf8(kCaptionsFils[size_t(i)]), filsGroup);
        filsLayout->addWidget(b);
        nameControl("Option3D1", i, b);
    }
    fils->addWidget(filsGroup);
    // Only the lead-length array starts marked, and silently, so building the dialog changes no
    // value.
    option3D1_->selectSilently(0);
    option3D1_->onClick = [this](int i) { p_.parts.LongFils = kLongueursFils[size_t(i)]; };

    auto* pastilles = new QVBoxLayout;
    pastilles->addWidget(frame3D2);
    auto* pastillesGroup = new QWidget(this);
    auto* pastillesLayout = new QVBoxLayout(pastillesGroup);
    for (int i = 0; i < int(kCaptionsPastilles.size()); ++i) {
        QRadioButton* b =
            option3D2_->add(i, QString::fromUtf8(kCaptionsPastilles[size_t(i)]), pastillesGroup);
        pastillesLayout->addWidget(b);
        nameControl("Option3D2", i, b);
    }
    pastilles->addWidget(pastillesGroup);
    option3D2_->onClick = [this](int i) { p_.parts.DiamPastComp = int16_t(i + kPremierDiametre); };

    check3D1_ = new QCheckBox(QStringLiteral("Enregistrer"), this);
    check3D1_->setChecked(true);
    nameControl("Check3D1", -1, check3D1_);
    auto* command3D1 = new QPushButton(QStringLiteral("OK"), this);
    nameControl("Command3D1", -1, command3D1);
    connect(command3D1, &QPushButton::clicked, this, &FilsDialog::clickOk);

    PictureWidget* sketchWidget = addPicture(kCroquisLargeur, kCroquisHauteur, kWhite);
    sketch_ = &sketchWidget->picture();
    drawSketch();

    layout->addLayout(fils, 0, 0);
    layout->addWidget(sketchWidget, 0, 1, Qt::AlignTop);
    layout->addLayout(pastilles, 1, 0);
    layout->addWidget(check3D1_, 2, 0);
    layout->addWidget(command3D1, 2, 1);

    // These are the two values the option clicks write.
    restoresOnCancel({&p_.parts.LongFils, &p_.parts.DiamPastComp});
}

FilsDialog::~FilsDialog() = default;

void FilsDialog::drawSketch()
{
    Picture& s = *sketch_;
    // The picture maps to 1305 by 600 twips from (2400, 360), so the sketch spans x 2400 to 3705
    // and y 360 to 960; the body box runs from 2700 to 3435 across.
    s.setScale(kCroquisGauche, kCroquisHaut, kCroquisLargeur * kTwipsParPixel,
               kCroquisHauteur * kTwipsParPixel);
    s.cls();
    s.setFillStyle(kFillTransparent);
    s.box(2700, 660, 2700 + 735, 660 + 255, kRouge);  // the body
    for (const Trait& t : kTraitsCroquis)
        s.line(t.x1, t.y1, t.x2, t.y2, t.c);
}

void FilsDialog::markFromSettings()
{
    // A mark that changes sets its value through the option's click; an
    // index with no option marks nothing and leaves the value as read.
    option3D1_->select(int(Int(p_.parts.LongFils / 5.0)));
    option3D2_->select(p_.parts.DiamPastComp - kPremierDiametre);
}

void FilsDialog::activate()
{
    // Exact matches only, and silently: a value with no option leaves the marks as they were and
    // the value unchanged.
    const auto fils = std::find(kLongueursFils.begin(), kLongueursFils.end(), p_.parts.LongFils);
    if (fils != kLongueursFils.end())
        option3D1_->selectSilently(int(fils - kLongueursFils.begin()));
    const int pastille = p_.parts.DiamPastComp - kPremierDiametre;
    if (pastille >= 0 && pastille < int(kCaptionsPastilles.size()))
        option3D2_->selectSilently(pastille);
}

void FilsDialog::acceptChoices()
{
    if (check3D1_->isChecked())
        writeSettings(settings_);
}

int DistanceBrochesActuelle(const Program& p)
{
    const int16_t t = p.placement.TailleComp;
    // A size outside the table gives 0.
    if (t < 0 || t >= kTaillesComp)
        return 0;
    return p.parts.LongFils + p.parts.LongComp[size_t(t)];
}

void RecaleCorpsSurGrille(Program& p, int s)
{
    const int16_t t = p.placement.TailleComp;
    const int pas = p.view.PasGrille;
    if (t < 0 || t > kDernierAxial || pas <= 0)
        return;
    const int fils = p.parts.LongFils;
    // Example with pas 10 and LongFils now 10: s = 25 gives n = 2 (2.5 to even) and a body of 10;
    // s = 200 gives n = 20 and a body of 190, over 100, so n becomes 11 and the body 100.
    int n = int(roundHalfEven(double(s) / pas));
    if (n * pas - fils > kLongueurCorpsMax)
        n = (kLongueurCorpsMax + fils) / pas;  // the longest body that keeps the pins on the grid
    // A body shorter than 10 is raised to 10, which takes precedence over the grid.
    const int longueur = std::max(n * pas - fils, kLongueurCorpsMin);
    p.parts.LongComp[size_t(t)] = int16_t(longueur);
}

void DimFils(Program& p, FilsDialog& dialog)
{
    // Measured before the dialog, since its clicks change LongFils.
    const int s = DistanceBrochesActuelle(p);
    if (dialog.showModal())
        RecaleCorpsSurGrille(p, s);
    // Runs whether the dialog ended with OK or not.
    Call(p.hooks.RetraceCircuit);
}

}  // namespace pelkor
