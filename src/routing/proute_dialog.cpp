/*
 * Builds the routing parameters dialog from twip positions converted to pixels and gives every
 * control its form name, so that lookups and captions can find it. The controls mirror the router
 * state's options: loadOptions copies them in before each showing, and storeOptions copies them
 * back only on OK. accept and reject write ResultatRoutage, which montre reads once the modal loop
 * ends. BoutonRoutage starts the router only after OK.
 */
#include "routing/proute_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace pelkor::routing {

namespace {

// Twips to pixels at 96 dots per inch.
int Px(int twips)
{
    // 1440 twips per inch over 96 pixels gives 15; the division truncates, so 3975 twips become
    // 265 pixels.
    return twips / 15;
}

// A control's place in twips (left, top, width, height); small heights are
// raised so that the text stays readable.
void Place(QWidget* w, int left, int top, int width, int height)
{
    // A height of 195 twips is 13 pixels and is raised to 18; left, top and width are never
    // raised.
    w->setGeometry(Px(left), Px(top), Px(width), std::max(Px(height), 18));
}

QFont ControlFont(const char* family, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

QString FromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

PRouteDialog::PRouteDialog(RouterState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName("PRoute");
    setWindowTitle(QString::fromUtf8("Paramètres de routage"));
    setFont(ControlFont("MS Sans Serif", true));
    // This makes the dialog 265 by 345 pixels: 5325 twips truncate to 355, less 10.
    setFixedSize(Px(3975), Px(5325) - 10);

    const QFont controls = ControlFont("Segoe UI");
    frame1_ = new QGroupBox(QStringLiteral("Nombre de couches"), this);
    Place(frame1_, 120, 180, 3735, 2115);
    auto* picture1 = new QWidget(frame1_);  // the borderless box holding the layer choice
    Place(picture1, 120, 240, 3495, 1695);
    sf0_ = new QRadioButton(QStringLiteral("Simple face (cuivre)"), picture1);
    Place(sf0_, 120, 180, 3135, 195);
    sf1_ = new QRadioButton(QStringLiteral("Simple face (composants)"), picture1);
    Place(sf1_, 120, 480, 3135, 195);
    df_ = new QRadioButton(QStringLiteral("Double faces"), picture1);
    Place(df_, 120, 780, 2715, 195);
    pastFace2_ = new QCheckBox(QStringLiteral("Placement des pastilles face 1 et 2"), picture1);
    Place(pastFace2_, 120, 1200, 3315, 255);
    // The group, owned by the dialog, keeps the three layer buttons mutually exclusive.
    auto* layers = new QButtonGroup(this);
    layers->addButton(sf0_);
    layers->addButton(sf1_);
    layers->addButton(df_);

    frame2_ = new QGroupBox(QStringLiteral("Options"), this);
    Place(frame2_, 120, 2460, 3735, 1815);
    check1_ = new QCheckBox(QStringLiteral("Effacement des pistes existantes"), frame2_);
    Place(check1_, 240, 420, 3015, 255);
    check2_ = new QCheckBox(QString::fromUtf8("Liaisons non routées prioritaires"), frame2_);
    Place(check2_, 240, 780, 3015, 255);
    check3_ = new QCheckBox(QStringLiteral("Tri des liaisons"), frame2_);
    Place(check3_, 240, 1140, 1515, 195);
    auto* picture2 = new QWidget(frame2_);
    Place(picture2, 2160, 1260, 1395, 435);
    raz_ = new QPushButton(QStringLiteral("RAZ"), picture2);
    Place(raz_, 240, 60, 1035, 375);
    raz_->setFont(ControlFont("Tahoma"));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    Place(ok_, 600, 4560, 1275, 555);
    cancel_ = new QPushButton(QStringLiteral("Annuler"), this);
    Place(cancel_, 2280, 4620, 1155, 375);

    // The dialog's bold font was set first, and these controls get the plain one instead. The RAZ
    // button is left out of the list, so it keeps its Tahoma font.
    for (QWidget* w : std::initializer_list<QWidget*>{frame1_, frame2_, sf0_, sf1_, df_, pastFace2_, check1_,
                                                      check2_, check3_, ok_, cancel_})
        w->setFont(controls);
    // control() and applyCaption look these names up; the SF buttons carry their index as a _0 or
    // _1 suffix.
    sf0_->setObjectName("SF_0");
    sf1_->setObjectName("SF_1");
    df_->setObjectName("DF");
    pastFace2_->setObjectName("PastFace2");
    frame1_->setObjectName("Frame3D1");
    frame2_->setObjectName("Frame3D2");
    check1_->setObjectName("Check3D1");
    check2_->setObjectName("Check3D2");
    check3_->setObjectName("Check3D3");
    raz_->setObjectName("Command3D3");
    ok_->setObjectName("Command3D1");
    cancel_->setObjectName("Command3D2");

    connect(sf0_, &QRadioButton::clicked, this, [this] { updatePastFace2(); });
    connect(sf1_, &QRadioButton::clicked, this, [this] { updatePastFace2(); });
    connect(df_, &QRadioButton::clicked, this, [this] { updatePastFace2(); });
    // RAZ only sets PasseRoutage to 1; it neither closes the dialog nor changes the options.
    connect(raz_, &QPushButton::clicked, this, [this] { state_.PasseRoutage = 1; });
    connect(ok_, &QPushButton::clicked, this, &PRouteDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &PRouteDialog::reject);
    ok_->setDefault(true);
    loadOptions();
}

QWidget* PRouteDialog::control(std::string_view name, int index) const
{
    QString objectName = FromUtf8(name);
    if (index >= 0)
        objectName += QStringLiteral("_%1").arg(index);
    // findChild searches every descendant, so controls inside the group boxes and their inner
    // boxes are found; an unknown name gives nullptr.
    return findChild<QWidget*>(objectName);
}

void PRouteDialog::loadOptions()
{
    // Any Couches value other than double-sided or component side selects the copper-side button.
    const OptionsRoutage& o = state_.options;
    (o.Couches == CouchesDouble ? df_ : o.Couches == CouchesComposants ? sf1_ : sf0_)->setChecked(true);
    pastFace2_->setChecked(o.PastFace2);
    check1_->setChecked(o.EffacementPistes);
    check2_->setChecked(o.Prioritaires);
    check3_->setChecked(o.TriLiaisons);
    updatePastFace2();
}

void PRouteDialog::storeOptions()
{
    OptionsRoutage& o = state_.options;
    o.Couches = df_->isChecked() ? CouchesDouble : sf1_->isChecked() ? CouchesComposants : CouchesCuivre;
    o.PastFace2 = pastFace2_->isChecked();
    o.EffacementPistes = check1_->isChecked();
    o.Prioritaires = check2_->isChecked();
    o.TriLiaisons = check3_->isChecked();
}

// The pads-on-both-faces box only means something for a double-sided run;
// it keeps its tick while disabled.
void PRouteDialog::updatePastFace2()
{
    pastFace2_->setEnabled(df_->isChecked());
}

bool PRouteDialog::montre()
{
    loadOptions();
    exec();
    // exec returns only after accept or reject, and each of them has just written ResultatRoutage,
    // so the result belongs to this showing.
    return state_.ResultatRoutage == 0;
}

void PRouteDialog::accept()
{
    storeOptions();
    state_.ResultatRoutage = 0;
    QDialog::accept();
}

// Annuler, Escape and the close box alike: no run.
void PRouteDialog::reject()
{
    state_.ResultatRoutage = -1;
    QDialog::reject();
}

void PRouteDialog::retranslate(Langue langue)
{
    // An empty control name asks for the form's title; when no text is found, the current title
    // stays.
    if (auto title = CaptionText(langue, "PRoute", ""))
        setWindowTitle(FromUtf8(*title));
    struct Named {
        const char* control;
        int index;
    };
    // PastFace2 and the RAZ button (Command3D3) are not in this list, so a language pass leaves
    // their texts as they are.
    static constexpr Named kNamed[] = {{"Frame3D1", -1}, {"Frame3D2", -1}, {"SF", 0},         {"SF", 1},
                                       {"DF", -1},       {"Check3D1", -1}, {"Check3D2", -1},  {"Check3D3", -1},
                                       {"Command3D1", -1}, {"Command3D2", -1}};
    // Each text found goes through applyCaption, the same path that a caption passed in from
    // outside takes.
    for (const Named& n : kNamed)
        if (auto text = CaptionText(langue, "PRoute", n.control, int16_t(n.index)))
            applyCaption({"PRoute", n.control, int16_t(n.index), CaptionKind::Caption, *text});
}

bool PRouteDialog::applyCaption(const Caption& caption)
{
    // Captions for other forms, or of another kind, are not applied and return false.
    if (caption.form != "PRoute" || caption.kind != CaptionKind::Caption)
        return false;
    const QString text = FromUtf8(caption.text);
    if (caption.control.empty()) {
        setWindowTitle(text);
        return true;
    }
    // A control that is missing, or is neither a button nor a group box, returns false and nothing
    // changes.
    QWidget* w = control(caption.control, caption.index);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else
        return false;
    return true;
}

BilanRoutage BoutonRoutage(PRouteDialog& dialog, Board& board, Program& program, const RouterLinks& links,
                           RouterWorkspace* workspace)
{
    // The status text is shown only when the program has supplied a setter.
    if (links.setStatusText)
        links.setStatusText(program.language.Texte[63]);
    if (dialog.montre())
        return RoutageAutomatique(board, program, links, workspace);
    // When OK was not pressed, the RetraceCircuit hook is called through Call and a default-built
    // BilanRoutage is returned.
    Call(program.hooks.RetraceCircuit);
    return {};
}

}  // namespace pelkor::routing
