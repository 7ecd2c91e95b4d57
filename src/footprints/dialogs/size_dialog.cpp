/*
 * Runs the "Dimensions" dialog, which edits the size of the part or pad for the current tool. It
 * has a width bar, a height bar, a frame of mounting options and a preview picture. Bar moves go
 * through ChangeTaille or ChangeHauteur, and the result they return is drawn by display into the
 * preview and the texts. activate sets up the component size and the bar position for the current
 * tool at each showing. The size fields, every LongComp/LargComp pair and the preview are
 * registered so that a cancel puts them back.
 */
#include "footprints/dialogs/size_dialog.h"

#include "footprints/dialogs/dialog_controls.h"
#include "platform/picture.h"
#include "platform/picture_widget.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace pelkor {

namespace {

// Image2: 3495 x 2955 twips, one pixel per board point.
constexpr int kApercuLargeur = 233;
// 3495 and 2955 twips at 15 twips per pixel give 233 by 197 pixels.
constexpr int kApercuHauteur = 197;

struct TypeOption {
    int index;
    const char* caption;
};
// The option indexes are not consecutive: no option 1 is created, and each button keeps its listed
// index as its number.
constexpr TypeOption kTypeOptions[] = {
    {0, "Traversant"}, {2, "CMS 1206"}, {3, "CMS 1210"}, {4, "CMS 1812"},
};

}  // namespace

TailleDialog::TailleDialog(Program& p, QWidget* parent)
    : OptionDialog(p, "Taille", QStringLiteral("Dimensions"), parent),
      option1_(std::make_unique<VbOptionArray>(this))
{
    PictureWidget* image2Widget = addPicture(kApercuLargeur, kApercuHauteur, kWhite);
    // The picture is owned by the base class, so this pointer stays valid as long as the dialog
    // does.
    image2_ = &image2Widget->picture();

    defilementH1_ = new VbScrollBar(Qt::Horizontal, 1, 100, 4, this);
    defilementV1_ = new VbScrollBar(Qt::Vertical, 50, 1, 50, this);
    defilementH1_->onChange = [this](int v) { changeTaille(v); };
    // Dragging the thumb updates only the value, and the preview is redrawn once the change lands
    // through onChange.
    defilementH1_->onScroll = [this](int v) { scrollTaille(v); };
    defilementV1_->onChange = [this](int w) { changeHauteur(w); };

    auto* label1 = new QLabel(QString::fromUtf8("Diamétre, largeur"), this);
    auto* label2 = new QLabel(QStringLiteral("Hauteur"), this);
    auto* texte1 = new QLineEdit(this);
    auto* texte2 = new QLineEdit(this);
    texte1->setReadOnly(true);
    texte2->setReadOnly(true);

    auto* frame1 = new QGroupBox(QStringLiteral("Type de composant"), this);
    auto* frameLayout = new QVBoxLayout(frame1);
    for (const TypeOption& o : kTypeOptions) {
        QRadioButton* b = option1_->add(o.index, QString::fromUtf8(o.caption), frame1);
        frameLayout->addWidget(b);
        nameControl("Option1", o.index, b);
    }
    option1_->selectSilently(0);
    // Clicks go straight to ClicTypeComposant. Option 0 was selected silently just before, so
    // building the dialog runs no click rule.
    option1_->onClick = [this](int i) { ClicTypeComposant(p_, i); };

    auto* command1 = new QPushButton(QStringLiteral("OK"), this);
    connect(command1, &QPushButton::clicked, this, &TailleDialog::clickOk);

    nameControl("Label1", -1, label1);
    nameControl("Label2", -1, label2);
    nameControl("Texte1", -1, texte1);
    nameControl("Texte2", -1, texte2);
    nameControl("Frame1", -1, frame1);
    nameControl("Command1", -1, command1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(image2Widget, 0, 0, 4, 1);
    grid->addWidget(label1, 0, 1);
    grid->addWidget(defilementH1_, 1, 1);
    grid->addWidget(texte1, 2, 1);
    grid->addWidget(texte2, 3, 1);
    auto* hauteur = new QVBoxLayout;
    hauteur->addWidget(label2);
    hauteur->addWidget(defilementV1_, 1);
    grid->addLayout(hauteur, 0, 2, 4, 1);
    grid->addWidget(frame1, 4, 0, 1, 2);
    grid->addWidget(command1, 5, 2);

    restoresOnCancel({&p_.tools.TaillePast, &p_.tools.LargPiste, &p_.tools.EcartCompR,
                      &p_.tools.DiamCompR, &p_.placement.TailleComp, &p_.dialogs.OptionCMS});
    // Every size slot is saved, since a bar move may change whichever slot is current.
    for (size_t i = 0; i < kTaillesComp; ++i)
        restoresOnCancel({&p_.parts.LongComp[i], &p_.parts.LargComp[i]});
    restoresOnCancel(*image2_);
}

TailleDialog::~TailleDialog() = default;

void TailleDialog::activate()
{
    using namespace OutilsTaille;
    // The configured step is applied to both changes first. The next line then puts the small
    // change back to 1, so only the large change keeps that step.
    syncBarSteps();
    defilementH1_->setSmallChange(1);

    const int16_t outil = p_.tools.Outil;
    if (outil != Resistance)
        option1_->select(0);  // a change of option runs its click rule
    else if (option1_->selected() != 0)
        p_.placement.TailleComp = int16_t(p_.dialogs.OptionCMS + 4);
    if (outil >= Diode && outil <= ChimiqueRadial)
        p_.placement.TailleComp = int16_t(outil - 29);

    // Pads and tracks: the bar opens where the current size stands, so that
    // the first move changes the size by one step and the preview shows it.
    int position = -1;
    if (outil == PastilleRonde || outil == PastilleCarree)
        position = p_.tools.TaillePast - 1;
    else if (outil == Piste)
        position = p_.tools.LargPiste;
    // Positions outside the bar's range are skipped, and the bar stays where it was.
    if (position >= 0 && defilementH1_->clampToRange(position) == position) {
        // The bar is set silently and the rule is then called directly, so the change rule runs
        // exactly once.
        defilementH1_->setBarValueSilently(position);
        changeTaille(position);
    }
}

void TailleDialog::syncBarSteps()
{
    const int pas = p_.view.PasDefilementDimensions;
    // A step of zero or less keeps the bar's current steps.
    if (pas > 0) {
        defilementH1_->setSmallChange(pas);
        defilementH1_->setLargeChange(pas);
    }
}

void TailleDialog::presetForTool()
{
    const int16_t outil = p_.tools.Outil;
    const double fu = p_.view.FacteurUnite;
    if (EstOutilDeuxFils(outil)) {
        // The bars are moved with change rules running, so setting them also updates the preview.
        // showValue then writes Texte1 last, so the scaled value is what shows.
        p_.placement.TailleComp = TailleCompOutil(outil, p_.dialogs.OptionCMS);
        const size_t t = size_t(p_.placement.TailleComp);
        defilementH1_->setBarValue(p_.parts.LongComp[t]);
        defilementV1_->setBarValue(p_.parts.LargComp[t]);
        showValue(fu * p_.parts.LongComp[t]);
    } else if (EstOutilCondensateur(outil)) {
        defilementH1_->setBarValue(p_.tools.EcartCompR);
        defilementV1_->setBarValue(p_.tools.DiamCompR);
        showValue(fu * p_.tools.EcartCompR);
    } else if (outil == OutilsTaille::PastilleRonde || outil == OutilsTaille::PastilleCarree) {
        // Pads show twice their stored size. For example, FacteurUnite 0.254 with TaillePast 5
        // shows 2.54.
        showValue(2 * fu * p_.tools.TaillePast);
    } else if (outil == OutilsTaille::Piste) {
        showValue(fu * p_.tools.LargPiste);
    }
}

void TailleDialog::setTexte1(const QString& text)
{
    setControlText("Texte1", text);
}

void TailleDialog::changeTaille(int v)
{
    // An empty result from ChangeTaille leaves the dialog unchanged.
    if (auto a = ChangeTaille(p_, v))
        display(*a);
}

// While the thumb is dragged only the size and its value follow.
void TailleDialog::scrollTaille(int v)
{
    if (auto a = ChangeTaille(p_, v))
        showValue(a->texte1);
}

void TailleDialog::changeHauteur(int w)
{
    // As with the width, an empty result leaves the preview and texts unchanged.
    if (auto a = ChangeHauteur(p_, w))
        display(*a);
}

void TailleDialog::display(const AffichageTaille& a)
{
    DessineApercuTaille(*image2_, p_, a.apercu);
    showValue(a.texte1);
    // The texts come from slots of the current language's Texte table, so they follow a language
    // change.
    setControlText("Texte2", texte(a.texte2));
    setControlText("Label1", texte(a.label1));
    // A negative slot clears the height label instead of reading the table.
    setControlText("Label2", a.label2 < 0 ? QString() : texte(a.label2));
}

void TailleDialog::showValue(double v)
{
    setControlText("Texte1", formatGeneral(v));
}

}  // namespace pelkor
