/*
 * Builds the editor's modal dialogs on Qt: erase choice, preferences, colours, an information box
 * and a clipboard option. Each widget is passed to Named with a control name of the shape
 * ControlName builds, so SetControlCaption can later find it by name and index and replace its
 * caption. The dialogs write into the state objects they hold by reference: the erase dialog on OK
 * or Cancel, the preference boxes on every toggle, and the colour dialog on each accepted colour
 * choice. The callbacks onOk, chooseColour and openUrl are set by the caller and are skipped while
 * empty. Sizes given in twips become pixels at a fixed 15 twips per pixel.
 */
#include "app/dialogs.h"

#include <cstdlib>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/colour.h"

namespace pelkor {

namespace {

// 1440 twips per inch at 96 pixels per inch gives 15. Integer division truncates, e.g. 7245 twips
// gives 483 pixels.
constexpr int kTwipsParPixel = 15;

// The panel shows the colour as its background and keeps the raw value in its "couleur" property.
void ShowColour(QLabel* panel, int32_t colour)
{
    panel->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                             .arg(toQColor(colour).name()));
    panel->setProperty("couleur", colour);
}

// A clickable label: the about box's address.
class LinkLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Left empty, a click does nothing.
    std::function<void()> onClick;

protected:
    // Only a left-button release fires the action.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && onClick)
            onClick();
    }
};

}  // namespace

// A negative index gives the bare name. ("Check3D1", 2) gives "Check3D1_2", and ("Option3D1", -1)
// gives "Option3D1".
QString ControlName(std::string_view control, int index)
{
    QString name = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    if (index >= 0)
        name += QStringLiteral("_%1").arg(index);
    return name;
}

// An empty control name means the form's own title. The result is false when no child has the name
// or the widget is not a button, label or group box.
bool SetControlCaption(QWidget& form, std::string_view control, int index, const QString& text)
{
    if (control.empty()) {
        form.setWindowTitle(text);
        return true;
    }
    // findChild searches recursively by default, so widgets inside frames are found too.
    QWidget* w = form.findChild<QWidget*>(ControlName(control, index));
    if (!w)
        return false;
    // QAbstractButton covers push, check and radio buttons alike.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else
        return false;
    return true;
}

// --- Effacement -------------------------------------------------------------

EffacementDialog::EffacementDialog(EffacementState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName("Effacement");
    setWindowTitle(QStringLiteral("Effacement"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    option_ = Named(new QRadioButton(QStringLiteral("Effacement total"), this), "Option3D1");
    // Qt refuses to uncheck the checked button of an auto-exclusive set, and a ticked box below
    // must be able to clear this one.
    option_->setAutoExclusive(false);
    layout->addWidget(option_);
    const std::array<const char*, 5> captions = {"Pistes uniquement", "Pastilles uniquement", "DIL uniquement",
                                                 "Liaisons uniquement", "Texte uniquement"};
    for (int i = 0; i < 5; ++i) {
        auto* box = Named(new QCheckBox(QString::fromUtf8(captions[static_cast<size_t>(i)]), this),
                          ControlName("Check3D1", i));
        boxes_[static_cast<size_t>(i)] = box;
        layout->addWidget(box);
        // Ticking any box clears the total option, while unticking one leaves it as it is.
        connect(box, &QCheckBox::clicked, this, [this](bool ticked) {
            if (ticked)
                option_->setChecked(false);
        });
    }
    connect(option_, &QRadioButton::clicked, this, [this] {
        // A single option button cannot be deselected by a click.
        option_->setChecked(true);
        for (QCheckBox* box : boxes_)
            box->setChecked(false);
    });
    auto* buttons = new QHBoxLayout;
    ok_ = MakeButton(this, "Command3D1", QStringLiteral("OK"));
    annuler_ = MakeButton(this, "Command3D2", QStringLiteral("Annuler"));
    buttons->addWidget(ok_);
    buttons->addWidget(annuler_);
    layout->addLayout(buttons);
    // 0 marks OK, where reject sets -1. EffacementTotal uses -1 for ticked and 0 for not. The
    // boxes are copied in caption order.
    connect(ok_, &QPushButton::clicked, this, [this] {
        state_.ResultatEffacement = 0;
        state_.EffacementTotal = option_->isChecked() ? -1 : 0;
        state_.optionTotal = option_->isChecked();
        for (size_t i = 0; i < boxes_.size(); ++i)
            state_.cases[i] = boxes_[i]->isChecked();
        accept();
    });
    connect(annuler_, &QPushButton::clicked, this, &EffacementDialog::reject);
    // Only the total option is restored from the state. The boxes start unticked each time the
    // dialog is built.
    option_->setChecked(state_.optionTotal);
}

void EffacementDialog::reject()
{
    // Cancel lands here, and -1 tells the caller the dialog was cancelled.
    state_.ResultatEffacement = -1;
    QDialog::reject();
}

void EffacementDialog::montre()
{
    // exec blocks until the dialog closes. The caller then reads the result from the state.
    exec();
}

// --- Prefere ----------------------------------------------------------------

PrefereDialog::PrefereDialog(SettingsState& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName("Prefere");
    setWindowTitle(QStringLiteral("Préférences"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* frame = Named(new QGroupBox(QStringLiteral("Générales"), this), "Frame3D2");
    auto* inner = new QVBoxLayout(frame);
    effaceRetrace_ = Named(new QCheckBox(QStringLiteral("Retraçage automatique après effacement"), frame),
                           "EffaceRetrace");
    incluTexte_ = Named(new QCheckBox(QStringLiteral("Inclure le texte dans le calcul des dimensions"), frame),
                        "IncluTexte");
    liePiste_ = Named(new QCheckBox(QStringLiteral("Liaison des pistes lors de l'édition"), frame), "LiePiste");
    // These defaults are set before the toggled connections below, so they do not write into the
    // settings. montreValeurs brings the real values.
    effaceRetrace_->setChecked(true);
    liePiste_->setChecked(true);
    for (QCheckBox* box : {effaceRetrace_, incluTexte_, liePiste_})
        inner->addWidget(box);
    // The empty first entry lets indices match language numbers 1..3. Slot 0 of langues_ is never
    // filled.
    const std::array<const char*, 4> langues = {"", "Langue anglaise", "Langue espagnole", "Langue française"};
    for (int i = 1; i <= 3; ++i) {
        auto* option = Named(new QRadioButton(QString::fromUtf8(langues[static_cast<size_t>(i)]), frame),
                             ControlName("Langue", i));
        langues_[static_cast<size_t>(i)] = option;
        inner->addWidget(option);
    }
    // Language 3 is chosen until the caller ticks another.
    langues_[3]->setChecked(true);
    layout->addWidget(frame);
    enregistrer_ = Named(new QCheckBox(QStringLiteral("Enregistrer"), this), "Check3D1");
    enregistrer_->setChecked(true);
    layout->addWidget(enregistrer_);
    auto* ok = MakeButton(this, "Command3D1", QStringLiteral("OK"));
    layout->addWidget(ok);

    // A click on a preference box takes effect at once, without OK.
    auto follow = [this](QCheckBox* box, int16_t& value) {
        connect(box, &QCheckBox::toggled, this, [&value](bool ticked) { value = ticked ? -1 : 0; });
    };
    // Each box writes -1 when ticked and 0 when not into a field of settings_, captured by
    // reference, so the settings must outlive the dialog.
    follow(effaceRetrace_, settings_.RetraceEffacement);
    follow(incluTexte_, settings_.InclusionTexte);
    follow(liePiste_, settings_.LiaisonPiste);
    // The dialog is closed before onOk receives the language number and the Enregistrer tick.
    connect(ok, &QPushButton::clicked, this, [this] {
        accept();
        if (onOk)
            onOk(langueChoisie(), enregistrer());
    });
}

void PrefereDialog::montreValeurs()
{
    // A box shows the value without its sign; a changed box sets its value
    // as a click does. A box holds only 0 or 1: any other value leaves the
    // box, and the value, as they are.
    auto show = [](QCheckBox* box, int16_t value) {
        // setChecked emits toggled only on a change. A stored 1 that ticks an unticked box
        // therefore writes -1 back, while a stored 5 touches nothing.
        const int shown = std::abs(int(value));
        if (shown <= 1)
            box->setChecked(shown == 1);
    };
    show(effaceRetrace_, settings_.RetraceEffacement);
    show(incluTexte_, settings_.InclusionTexte);
    show(liePiste_, settings_.LiaisonPiste);
}

int16_t PrefereDialog::langueChoisie() const
{
    for (int16_t i = 1; i <= 3; ++i) {
        if (langues_[static_cast<size_t>(i)]->isChecked())
            return i;
    }
    // With no option ticked, language 3 is returned.
    return 3;
}

bool PrefereDialog::enregistrer() const { return enregistrer_->isChecked(); }

// --- Couleurs ---------------------------------------------------------------

CouleursDialog::CouleursDialog(Colours& colours, ToolState& tools, QWidget* parent)
    : QDialog(parent), colours_(colours), tools_(tools)
{
    setObjectName("Couleurs");
    setWindowTitle(QStringLiteral("Couleurs"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* frame = Named(new QGroupBox(QStringLiteral("Couleurs"), this), "Frame3D1");
    // One column of buttons of one width, the colour panels beside them.
    auto* grid = new QGridLayout(frame);
    const std::array<const char*, 4> captions = {"Face cuivre", "Face composants", "Vernis épargne", "Edition"};
    for (int i = 0; i < 4; ++i) {
        auto* button = Named(new QPushButton(QString::fromUtf8(captions[static_cast<size_t>(i)]), frame),
                             ControlName("Command3D3", i));
        button->setAutoDefault(false);
        auto* panel = Named(new QLabel(frame), QStringLiteral("Panel3D%1").arg(i + 1));
        panel->setMinimumSize(60, 20);
        panels_[static_cast<size_t>(i)] = panel;
        grid->addWidget(button, i, 0);
        grid->addWidget(panel, i, 1);
        // Each button captures its own index, so it changes only its own colour.
        connect(button, &QPushButton::clicked, this, [this, i] { choisitCouleur(i); });
    }
    layout->addWidget(frame);
    enregistrer_ = Named(new QCheckBox(QStringLiteral("Enregistrer"), this), "Check3D1");
    enregistrer_->setChecked(true);
    layout->addWidget(enregistrer_);
    auto* ok = MakeButton(this, "Command3D1", QStringLiteral("OK"));
    layout->addWidget(ok);
    // Unlike the preferences dialog, onOk runs before the dialog closes.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (onOk)
            onOk(enregistrer());
        accept();
    });
    montreCouleurs();
}

int32_t& CouleursDialog::variable(int i)
{
    // Indices 0..3 map to four colour fields, and any other index falls to CouleurEdition.
    switch (i) {
    case 0:
        return colours_.CouleurCuivre;
    case 1:
        return colours_.CouleurComposants;
    case 2:
        return colours_.CouleurVernis;
    default:
        return colours_.CouleurEdition;
    }
}

void CouleursDialog::montreCouleurs()
{
    for (int i = 0; i < 4; ++i)
        ShowColour(panels_[static_cast<size_t>(i)], variable(i));
}

void CouleursDialog::choisitCouleur(int i)
{
    // Out-of-range indices and a missing chooser are ignored before variable is used.
    if (i < 0 || i > 3 || !chooseColour)
        return;
    const std::optional<int32_t> chosen = chooseColour(variable(i));
    if (!chosen)
        return;  // cancelled: nothing changes
    variable(i) = *chosen;
    ShowColour(panels_[static_cast<size_t>(i)], *chosen);
    // After any accepted choice, the current and ghost colours follow the working face. Face 1
    // takes the components colour and any other face the copper colour.
    const int32_t face = tools_.Face == 1 ? colours_.CouleurComposants : colours_.CouleurCuivre;
    colours_.CouleurCourante = face;
    colours_.CouleurFantome = face;
}

bool CouleursDialog::enregistrer() const { return enregistrer_->isChecked(); }

// --- about ------------------------------------------------------------------

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("about");
    setWindowTitle(QStringLiteral("à propos de"));
    setModal(true);
    // 7245 / 15 = 483 and 3585 / 15 = 239 pixels.
    setFixedSize(7245 / kTwipsParPixel, 3585 / kTwipsParPixel);

    // The product name twice: white over a green copy 30 twips lower right.
    QFont big(QStringLiteral("Arial"), 26, QFont::Bold, true);
    auto* ombre = Named(new QLabel(QStringLiteral("Parvelonix"), this), "Label3");
    auto* nom = Named(new QLabel(QStringLiteral("Parvelonix"), this), "Label2");
    for (QLabel* l : {ombre, nom})
        l->setFont(big);
    ombre->setStyleSheet(QStringLiteral("color: #00a000;"));
    nom->setStyleSheet(QStringLiteral("color: white;"));
    nom->setGeometry(20, 10, 300, 50);
    // 2 pixels right and down, the twip offset divided by 15.
    ombre->setGeometry(22, 12, 300, 50);
    // A widget's own style sheet wins over its parent's, so the green copy keeps its colour
    // despite the white rule for labels.
    setStyleSheet(QStringLiteral("QDialog#about { background-color: #2f4f6f; } QLabel { color: white; }"));
    // Raising keeps the white copy above the green one.
    nom->raise();

    auto* version = Named(new QLabel(QStringLiteral("Version 8.0"), this), "Label0");
    version->setGeometry(20, 64, 300, 18);
    auto* description = Named(
        new QLabel(QStringLiteral("Logiciel de réalisation de circuits imprimés 2 faces avec routeur automatique."),
                   this),
        "Label1_2");
    description->setWordWrap(true);
    description->setGeometry(20, 88, 440, 36);
    auto* adresseLabel = Named(new QLabel(QStringLiteral("Adresse Internet :"), this), "Label1_3");
    adresseLabel->setGeometry(20, 130, 130, 18);
    // The link label is named directly rather than through Named.
    auto* lien = new LinkLabel(QString::fromLatin1(adresse()), this);
    lien->setObjectName("Label1_4");
    lien->setStyleSheet(QStringLiteral("color: #0d00f0; font-weight: bold; text-decoration: underline;"));
    lien->setCursor(Qt::PointingHandCursor);
    lien->setGeometry(150, 130, 300, 18);
    lien->onClick = [this] { clicAdresse(); };
    lien_ = lien;
    for (QLabel* l : {description, adresseLabel, static_cast<QLabel*>(lien)}) {
        QFont f = l->font();
        f.setPointSizeF(8.25);
        l->setFont(f);
    }
    auto* ok = MakeButton(this, "Command3D1", QStringLiteral("OK"));
    // Placed from the fixed size: 483 - 100 = 383 and 239 - 40 = 199.
    ok->setGeometry(width() - 100, height() - 40, 80, 28);
    ok->setStyleSheet(QStringLiteral("color: black;"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

const char* AboutDialog::adresse() { return "https://parvelonix.example.org/"; }

void AboutDialog::clicAdresse()
{
    // A pressed-button look, undone by a timer so the window stays live.
    constexpr int kDecalage = 1;  // 10 twips, rounded to a pixel
    lien_->move(lien_->pos() + QPoint(kDecalage, kDecalage));
    // Using the dialog as context drops the timer if the dialog is destroyed first. The move back
    // is relative to the current position.
    QTimer::singleShot(150, this, [this] { lien_->move(lien_->pos() - QPoint(kDecalage, kDecalage)); });
    // With no handler set, the click only shows the pressed look.
    if (openUrl)
        openUrl(QString::fromLatin1(adresse()));
}

// --- ClipB ------------------------------------------------------------------

ClipBDialog::ClipBDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("ClipB");
    setWindowTitle(QStringLiteral("Presse-papier"));
    setModal(true);
    auto px = [](int twips) { return twips / kTwipsParPixel; };
    // 3465 / 15 = 231 and 2640 / 15 = 176 pixels. Every px call truncates the same way.
    setFixedSize(px(3465), px(2640));
    QFont bold(QStringLiteral("MS Sans Serif"), 8);
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    QFont segoe(QStringLiteral("Segoe UI"));
    segoe.setPointSizeF(8.25);
    options_[0] = Named(new QRadioButton(QStringLiteral("avec sérigraphie"), this), "Option3D1_0");
    options_[1] = Named(new QRadioButton(QStringLiteral("sans sérigraphie"), this), "Option3D1_1");
    options_[0]->setGeometry(px(510), px(420), px(2475), px(345));
    options_[1]->setGeometry(px(510), px(900), px(2505), px(405));
    options_[0]->setChecked(true);
    auto* ok = MakeButton(this, "Command1", QStringLiteral("OK"));
    ok->setGeometry(px(1200), px(1740), px(1005), px(495));
    // The children are given the non-bold font explicitly, so the dialog's bold font reaches only
    // widgets without one of their own.
    for (QWidget* w : {static_cast<QWidget*>(options_[0]), static_cast<QWidget*>(options_[1]),
                       static_cast<QWidget*>(ok)})
        w->setFont(segoe);
    ok_ = ok;
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// 1 means without silkscreen and 0 with it.
int ClipBDialog::choix() const { return options_[1]->isChecked() ? 1 : 0; }

void ClipBDialog::closeEvent(QCloseEvent* event)
{
    // Closed from the title bar: the choice is discarded.
    options_[0]->setChecked(true);
    // Resetting first makes choix return 0 after a title-bar close.
    QDialog::closeEvent(event);
}

}  // namespace pelkor
