/*
 * Builds the part-kind dialogs. Four of them are radio-option forms described by a KindDialogForm
 * table, and one is a pitch bar for connectors. KindOptionDialog lays out the options, optionally
 * inside a frame and split into headed groups, and sends each click to the subclass's
 * choose(index). choose writes the program fields at once, and each subclass registers those
 * fields for the base class to restore on cancel. The connector dialog turns its bar value into a
 * pitch and an outline type each time the bar moves.
 */
#include "footprints/dialogs/part_kind_dialogs.h"

#include "footprints/dialogs/dialog_controls.h"
#include "platform/vb_numerics.h"
#include "program/program.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace pelkor {

namespace {

constexpr int16_t kPremierTypeAjustable = 20;
constexpr int16_t kPremierTypeBouton = 25;
// These are indexed by SubD option number: option 0 gives 9 pins, 1 gives 15 and 2 gives 25.
constexpr std::array<int16_t, 3> kBrochesSubD = {9, 15, 25};
constexpr double kMillimetresParPoint = 0.254;
constexpr int16_t kTypeRectConnecteur = 8;  // a connector outline is kind 8 + its pitch
constexpr int kLargeurBarrePas = 200;

KindDialogForm typeTransistorForm()
{
    // Captions are stored by option index, and the groups decide the display order. For example,
    // the "TO220" group shows options 3, 5 and 10, and each click still passes its own index to
    // choose.
    return {"TypeTransistor",
            "Type de composant discret",
            "Option3D1",
            {"TO18", "TO92", "TO5", "Vertical", "TO3", " Horizontal", "LED rouge", "LED verte",
             "LED jaune", "LED bleue", "5 broches", "Transistor SOT23", "LED 1206", "LED SOT23",
             "Transistor KTE"},
            {{nullptr, {0, 1, 2, 4}},
             {nullptr, {6, 7, 8, 9}},
             {"TO220", {3, 5, 10}},
             {"CMS", {11, 12, 13, 14}}},
            nullptr,
            nullptr,
            "Command3D1"};
}

KindDialogForm typeRajustForm()
{
    // With no groups, all four options show in index order 0 to 3.
    return {"TypeRajust",
            "R ou C ajustable",
            "Option3D1",
            {"Horizontal(e) 5,08mm", "Vertical(e)", "Céramique", "Horizontal(e) 2,54mm"},
            {},
            nullptr,
            nullptr,
            "Command3D1"};
}

KindDialogForm couleurBoutForm()
{
    return {"CouleurBout",
            "Couleur du bouton",
            "Option1",
            {"Bouton rouge", "Bouton vert", "Bouton bleu", "Bouton jaune", "Bouton noir",
             "Bouton blanc"},
            {},
            nullptr,
            nullptr,
            "Command1"};
}

KindDialogForm subDForm()
{
    // This is the only form with a frame: its options sit inside a group box named "Frame3D1".
    return {"SubDNbB", "SubD", "SubDNb", {"9", "15", "25"}, {}, "Frame3D1", "Nombre de broches",
            "Command1"};
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

// --- option dialogs ---------------------------------------------------------------

KindOptionDialog::KindOptionDialog(Program& p, const KindDialogForm& form, QWidget* parent)
    : OptionDialog(p, form.form, QString::fromUtf8(form.title), parent),
      options_(std::make_unique<VbOptionArray>(this))
{
    auto* layout = new QVBoxLayout(this);
    QWidget* holder = this;
    QVBoxLayout* optionsLayout = layout;
    // With a frame, the options and group separators go into the frame's own layout, and the frame
    // becomes the parent of the option widgets.
    if (form.frameControl) {
        auto* frame = new QGroupBox(QString::fromUtf8(form.frameCaption), this);
        optionsLayout = new QVBoxLayout(frame);
        holder = frame;
        layout->addWidget(frame);
        nameControl(form.frameControl, -1, frame);
    }

    std::vector<OptionGroup> groups = form.groups;
    // An empty group list becomes one unheaded group holding every caption index. Four captions,
    // for example, give indexes 0, 1, 2 and 3.
    if (groups.empty()) {
        OptionGroup all{nullptr, {}};
        for (int i = 0; i < int(form.captions.size()); ++i)
            all.indexes.push_back(i);
        groups.push_back(all);
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        // Separators go only between groups, never before the first.
        if (g > 0)
            optionsLayout->addWidget(separator(holder));
        if (groups[g].heading)
            optionsLayout->addWidget(new QLabel(QString::fromUtf8(groups[g].heading), holder));
        for (int i : groups[g].indexes) {
            QRadioButton* b =
                options_->add(i, QString::fromUtf8(form.captions[size_t(i)]), holder);
            optionsLayout->addWidget(b);
            // Each option is registered under the form's option control name with its own index,
            // so the language passes can caption options one by one.
            nameControl(form.optionControl, i, b);
        }
    }
    // Option 0 is selected before onClick is connected, so building the dialog never calls choose.
    options_->selectSilently(0);
    options_->onClick = [this](int i) { choose(i); };

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &KindOptionDialog::clickOk);
    nameControl(form.okControl, -1, ok);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

KindOptionDialog::~KindOptionDialog() = default;

TypeTransistorDialog::TypeTransistorDialog(Program& p, QWidget* parent)
    : KindOptionDialog(p, typeTransistorForm(), parent)
{
    // Both fields are written by choose, so both are restored on cancel.
    restoresOnCancel({&p_.tools.TypeComposant, &p_.dialogs.OptionTypeTransistor});
}

void TypeTransistorDialog::choose(int index)
{
    // The option is stored first because TypeComposantDiscret reads it back from p_.dialogs to
    // compute the new type.
    p_.dialogs.OptionTypeTransistor = int16_t(index);
    p_.tools.TypeComposant = TypeComposantDiscret(p_.dialogs);
}

TypeRajustDialog::TypeRajustDialog(Program& p, QWidget* parent)
    : KindOptionDialog(p, typeRajustForm(), parent)
{
    restoresOnCancel({&p_.tools.TypeComposant, &p_.dialogs.OptionTypeRajust});
}

void TypeRajustDialog::choose(int index)
{
    // As for the discrete dialog, the option must be stored before TypeComposantAjustable reads
    // p_.dialogs.
    p_.dialogs.OptionTypeRajust = int16_t(index);
    p_.tools.TypeComposant = TypeComposantAjustable(p_.dialogs);
}

CouleurBoutDialog::CouleurBoutDialog(Program& p, QWidget* parent)
    : KindOptionDialog(p, couleurBoutForm(), parent)
{
    // Leaving out the close button hint removes the close box, so in practice the dialog ends
    // through OK or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // TypeComposant is restored too, although only acceptChoices writes it.
    restoresOnCancel({&p_.tools.CouleurBouton, &p_.tools.TypeComposant});
}

void CouleurBoutDialog::choose(int index)
{
    p_.tools.CouleurBouton = int16_t(index);
}

void CouleurBoutDialog::acceptChoices()
{
    // The type is derived only on OK. For example, option 2 makes CouleurBouton 2 and
    // TypeComposant 27.
    p_.tools.TypeComposant = int16_t(p_.tools.CouleurBouton + kPremierTypeBouton);
}

SubDNbBDialog::SubDNbBDialog(Program& p, QWidget* parent) : KindOptionDialog(p, subDForm(), parent)
{
    restoresOnCancel({&p_.tools.NbBrochesSubD});
}

void SubDNbBDialog::choose(int index)
{
    // The index maps to a pin count, so option 1 stores 15.
    p_.tools.NbBrochesSubD = kBrochesSubD[size_t(index)];
}

// --- "Type de connecteur" -------------------------------------------------------

TypeConnecteurDialog::TypeConnecteurDialog(Program& p, QWidget* parent)
    : OptionDialog(p, "TypeConnecteur", QStringLiteral("Type de connecteur"), parent)
{
    auto* label = new QLabel(QStringLiteral("Pas des broches"), this);
    auto* panel3D1 = new QLabel(this);
    panel3D1->setFrameShape(QFrame::Panel);
    panel3D1->setFrameShadow(QFrame::Sunken);
    panel3D1->setAlignment(Qt::AlignCenter);
    hScroll1_ = new VbScrollBar(Qt::Horizontal, 5, 100, 20, this);
    hScroll1_->setMinimumWidth(kLargeurBarrePas);  // room to pick one of 96 pitches
    hScroll1_->onChange = [this](int v) { takePitch(v); };
    auto* command1 = new QPushButton(QStringLiteral("OK"), this);
    connect(command1, &QPushButton::clicked, this, &TypeConnecteurDialog::clickOk);

    // The pitch panel is registered by name so that showPitch can reach it through setControlText.
    nameControl("Label1", -1, label);
    nameControl("Panel3D1", -1, panel3D1);
    nameControl("Command1", -1, command1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(panel3D1);
    layout->addWidget(hScroll1_);
    layout->addWidget(command1, 0, Qt::AlignRight);

    // takePitch writes both fields on every bar move, so both are restored on cancel.
    restoresOnCancel({&p_.tools.PasConnecteur, &p_.placement.TypeRect});
}

TypeConnecteurDialog::~TypeConnecteurDialog() = default;

void TypeConnecteurDialog::load()
{
    // This runs only at the first showing. Later showings keep whatever the bar was last left at.
    loaded_ = true;
    hScroll1_->setSmallChange(1);
    // The panel shows the stored pitch as it is, while the bar may hold an adjusted value.
    // activate then stores the bar's value.
    hScroll1_->setBarValue(p_.tools.PasConnecteur);  // brought into the bar's range
    showPitch(p_.tools.PasConnecteur);
}

void TypeConnecteurDialog::activate()
{
    if (!loaded_)
        load();
    hScroll1_->setSmallChange(1);
    // The stored fields always end up matching the bar. For example, a bar value of 20 stores
    // PasConnecteur 20 and TypeRect 28.
    takePitch(hScroll1_->barValue());
}

void TypeConnecteurDialog::takePitch(int v)
{
    showPitch(v);
    p_.tools.PasConnecteur = int16_t(v);
    // The outline type is the pitch shifted by 8: a pitch of 5 gives type 13.
    p_.placement.TypeRect = int16_t(v + kTypeRectConnecteur);
}

void TypeConnecteurDialog::showPitch(double points)
{
    // Points are converted at 0.254 mm each, so 20 points displays as 5.08.
    setControlText("Panel3D1", formatGeneral(points * kMillimetresParPoint));
}

}  // namespace pelkor
