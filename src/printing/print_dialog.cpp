/*
 * Builds the modal print dialog, keeps its controls in step with the shared PrintState, and draws
 * a preview of the board's extents box on a picture sized to the printable page. The constructor
 * builds the widgets, wires the handlers, makes a PDF printer and loads defaults. Each showing
 * runs activate, which refreshes the printer list and re-reads the chosen printer's page size,
 * resolution and orientation. Handlers write straight into PrintState and redraw the preview,
 * while the check boxes and mode options clear and disable one another. OK folds the choices into
 * TypeImpression, the origin and the pen factor, and every cancel path sets ResultatImpression to
 * 0.
 */
#include "printing/print_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "footprints/dialogs/dialog_controls.h"
#include "platform/picture_widget.h"
#include "platform/print_system.h"

namespace pelkor {

const QString Impression::kPdf = QStringLiteral("PDF");

namespace {

// Twips to pixels at 96 dots per inch.
int Px(double twips)
{
    // Rounds to the nearest pixel at 15 twips each, and never gives less than 1. For example, 5 ×
    // 204 mm = 1020 twips gives 68 px, while 7 twips rounds to 0 and is raised to 1.
    return std::max(1, int(std::lround(twips / 15)));
}

// The number at the start of a text, as the language's Val reads it.
double ValeurDebut(const QString& text)
{
    // Reads leading blanks and tabs, an optional sign, digits, then one point with digits, and
    // ignores whatever follows, so " 2.5x" gives 2.5. An empty or unreadable slice such as "abc"
    // converts with ok false and gives 0.
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i].isDigit())
            ++i;
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0;
}

// A number as the scale box shows it: a blank, then a point as separator.
QString AvecBlanc(double v)
{
    // QString::number writes a point whatever the locale, with up to six significant digits, so
    // 1.5 shows as " 1.5".
    return QStringLiteral(" ") + QString::number(v);
}

QString FromUtf8(std::string_view s)
{
    // Passes the size explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <class W>
W* Named(W* w, const char* name)
{
    // These object names are what control() and applyCaption look widgets up by.
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

OutputFactory SortieParDefaut(std::shared_ptr<PrintSystem> system)
{
    // Only "PDF" is offered without a print system.
    return [system = std::move(system)](const QString& name) -> std::unique_ptr<PageOutput> {
        // "PDF" gets a 600 dpi PDF output with an empty file name. Every other name goes to
        // systemPrinter along with the shared system, which may be null.
        if (name == Impression::kPdf)
            return QtPrinterOutput::pdfFile(QString(), 600);
        return QtPrinterOutput::systemPrinter(name, system);
    };
}

}  // namespace

BoiteApercu CalculeApercu(const PrintState& s, const ViewLinks& e)
{
    // Offsets and scaled extents are multiplied by 2.54 to land in the preview's tenths of a
    // millimetre. With DecalageH 100, scale 1 and a width of 1000, left is 254 and right is 2794.
    constexpr double kDixiemesParPoint = 2.54;
    BoiteApercu b;
    b.left = kDixiemesParPoint * s.DecalageH;
    b.top = kDixiemesParPoint * s.DecalageV;
    b.right = b.left + kDixiemesParPoint * s.EchelleImpression * (e.XMax - e.XMin);
    b.bottom = b.top + kDixiemesParPoint * s.EchelleImpression * (e.YMax - e.YMin);
    // Mirroring reflects across the page width. For a 204 mm page, W is 2040, so left 254 becomes
    // 1786 and right 2794 becomes -754, which leaves left greater than right.
    if (s.Miroir) {
        const double W = 10 * s.LargeurPageMm;
        b.left = W - b.left;
        b.right = W - b.right;
    }
    return b;
}

double EchelleTapee(const QString& text)
{
    // For example, "0" or "" gives 1, "7" gives 4, "0.2" gives 0.5 and "-1" gives 0.5.
    const double v = ValeurDebut(text);
    if (v == 0)
        return 1;
    return std::clamp(v, 0.5, 4.0);
}

// When no factory is given, the default one is built from system_. That works only because system_
// is declared, and therefore initialised, before factory_. The picture starts at 1×1 white until
// litImprimante sizes it.
Impression::Impression(PrintState& state, const ViewLinks& extents, QWidget* parent, OutputFactory factory,
                       std::shared_ptr<PrintSystem> system)
    : QDialog(parent), s_(state), extents_(extents), system_(std::move(system)),
      factory_(factory ? std::move(factory) : SortieParDefaut(system_)), picture1_(1, 1, kWhite)
{
    setObjectName("Impression");
    setWindowTitle(QStringLiteral("Impression"));
    setModal(true);
    build();
    // Adding the first item makes it current and emits currentTextChanged. printer_ is still null
    // at this point, so the connected lambda skips choisitImprimante.
    imprimantes_->addItem(kPdf);
    // The system's queues are asked for when the dialog is shown, not at
    // start-up: the list must be the one of that moment anyway.
    printer_ = std::make_unique<Printer>(factory_(kPdf));
    // load reads the page size from printer_, so it must come after the printer is made.
    load();
}

Impression::~Impression()
{
    // The preview widget refers to the picture member, which goes first.
    delete preview_;
}

void Impression::build()
{
    auto* root = new QGridLayout(this);

    auto* frame3D2 = Named(new QGroupBox(QStringLiteral("Echelle"), this), "Frame3D2");
    auto* echelle = new QHBoxLayout(frame3D2);
    defilementH1_ = Named(new VbScrollBar(Qt::Horizontal, 10, 80, 20, frame3D2), "DefilementH1");
    defilementH1_->setSmallChange(2);
    defilementH1_->setLargeChange(10);
    texte1_ = Named(new QLineEdit(QStringLiteral("1"), frame3D2), "Texte1");
    echelle->addWidget(defilementH1_, 3);
    echelle->addWidget(texte1_, 1);
    root->addWidget(frame3D2, 0, 0);

    auto* frame3D1 = Named(new QGroupBox(QStringLiteral("Imprimante"), this), "Frame3D1");
    auto* imprimante = new QVBoxLayout(frame3D1);
    imprimantes_ = Named(new QComboBox(frame3D1), "Imprimantes");
    imprimante->addWidget(imprimantes_);
    auto* frame2 = Named(new QGroupBox(QString::fromUtf8("Qualité"), frame3D1), "Frame2");
    auto* qualite = new QHBoxLayout(frame2);
    option9_ = std::make_unique<VbOptionArray>(this);
    const char* qualites[] = {"Haute", "Standart", "Brouillon"};
    for (int i = 0; i < 3; ++i)
        qualite->addWidget(Named(option9_->add(i, QString::fromLatin1(qualites[i]), frame2),
                                 QStringLiteral("Option9_%1").arg(i).toLatin1().constData()));
    // Starts on index 0 without running option9Click, so the printer's quality is left untouched.
    option9_->selectSilently(0);
    imprimante->addWidget(frame2);
    auto* resolution = new QHBoxLayout;
    resolution->addWidget(Named(new QLabel(QString::fromUtf8("Résolution"), frame3D1), "Label4"));
    texte3_ = Named(new QLineEdit(frame3D1), "Texte3");
    // The resolution, track factor and page size boxes are read-only; only litImprimante and
    // hScroll2Change fill them.
    texte3_->setReadOnly(true);
    resolution->addWidget(texte3_);
    imprimante->addLayout(resolution);
    root->addWidget(frame3D1, 1, 0);

    auto* frame3D6 = Named(new QGroupBox(QStringLiteral("Largeur des pistes"), this), "Frame3D6");
    auto* largeur = new QHBoxLayout(frame3D6);
    hScroll2_ = Named(new VbScrollBar(Qt::Horizontal, 1, 20, 10, frame3D6), "HScroll2");
    hScroll2_->setLargeChange(10);
    largeur->addWidget(hScroll2_, 2);
    largeur->addWidget(Named(new QLabel(QStringLiteral("Facteur  :"), frame3D6), "Label3"));
    texte2_ = Named(new QLineEdit(frame3D6), "Texte2");
    texte2_->setReadOnly(true);
    largeur->addWidget(texte2_, 1);
    root->addWidget(frame3D6, 2, 0);

    auto* frame3D4 = Named(new QGroupBox(QStringLiteral("Mise en page"), this), "Frame3D4");
    auto* page = new QGridLayout(frame3D4);
    auto* frame1 = Named(new QGroupBox(QStringLiteral("Orientation"), frame3D4), "Frame1");
    auto* orientation = new QVBoxLayout(frame1);
    option7_ = Named(new QRadioButton(QStringLiteral("Portrait"), frame1), "Option7");
    option8_ = Named(new QRadioButton(QStringLiteral("Paysage"), frame1), "Option8");
    option7_->setChecked(true);
    orientation->addWidget(option7_);
    orientation->addWidget(option8_);
    page->addWidget(frame1, 0, 0, 2, 1);
    page->addWidget(Named(new QLabel(QStringLiteral("H :"), frame3D4), "Label5"), 0, 1);
    texte4_ = Named(new QLineEdit(frame3D4), "Texte4");
    texte4_->setFrame(false);
    texte4_->setReadOnly(true);
    texte4_->setMinimumWidth(80);
    page->addWidget(texte4_, 0, 2);
    page->addWidget(Named(new QLabel(QStringLiteral("V :"), frame3D4), "Label6"), 1, 1);
    texte5_ = Named(new QLineEdit(frame3D4), "Texte5");
    texte5_->setFrame(false);
    texte5_->setReadOnly(true);
    texte5_->setMinimumWidth(80);
    page->addWidget(texte5_, 1, 2);
    picture1_.setPersistent(true);
    // The preview draws picture1_, whose size litImprimante later fixes along with the widget's.
    preview_ = Named(new PictureWidget(picture1_, frame3D4), "Picture1");
    page->addWidget(preview_, 2, 0, 1, 3, Qt::AlignCenter);
    // These offset bars feed DecalageV and DecalageH directly, in the units CalculeApercu
    // multiplies by 2.54.
    vScroll1_ = Named(new VbScrollBar(Qt::Vertical, -2000, 2000, 0, frame3D4), "VScroll1");
    hScroll1_ = Named(new VbScrollBar(Qt::Horizontal, -2000, 2000, 0, frame3D4), "HScroll1");
    for (VbScrollBar* bar : {hScroll1_, vScroll1_}) {
        bar->setSmallChange(10);
        bar->setLargeChange(100);
    }
    page->addWidget(vScroll1_, 2, 3);
    page->addWidget(hScroll1_, 3, 0, 1, 3);
    root->addWidget(frame3D4, 0, 1, 3, 1);

    auto* frame3D3 = Named(new QGroupBox(QString::fromUtf8("Traçage"), this), "Frame3D3");
    auto* tracage = new QVBoxLayout(frame3D3);
    circuit_ = Named(new QCheckBox(QStringLiteral("Circuit"), frame3D3), "Circuit");
    faceCuivre_ = Named(new QCheckBox(QStringLiteral("Face cuivre"), frame3D3), "FaceCuivre");
    faceComposants_ = Named(new QCheckBox(QStringLiteral("Face composants"), frame3D3), "FaceComposants");
    serigraph_ = Named(new QCheckBox(QString::fromUtf8("Sérigraphie"), frame3D3), "Serigraph");
    listeComp_ = Named(new QCheckBox(QStringLiteral("Liste composants"), frame3D3), "ListeComp");
    couleur_ = Named(new QCheckBox(QStringLiteral("Couleur"), frame3D3), "Couleur");
    mirroir_ = Named(new QCheckBox(QStringLiteral("Miroir"), frame3D3), "Mirroir");
    circuit_->setChecked(true);
    faceCuivre_->setChecked(true);
    for (QCheckBox* box : {circuit_, faceCuivre_, faceComposants_, serigraph_, listeComp_, couleur_, mirroir_})
        tracage->addWidget(box);
    root->addWidget(frame3D3, 0, 2, 2, 1);

    auto* frame3D5 = Named(new QGroupBox(QStringLiteral("Options"), this), "Frame3D5");
    auto* modes = new QVBoxLayout(frame3D5);
    // One group: a click selects an option and never clears the selected one.
    modes_ = new QButtonGroup(this);
    modes_->setExclusive(true);
    // Each number is both the button id and the options_ index, and okClick maps those numbers to
    // print modes. Options 4 and 5 share the same caption.
    const std::pair<int, const char*> captions[] = {
        {3, "Vernis épargne"}, {4, "Plan de perçage"}, {5, "Plan de perçage"},
        {1, "Face cuivre et plan de masse"}, {2, "Face composants et plan de masse"}, {6, "Image 3D"}};
    for (const auto& [n, caption] : captions) {
        auto* option = new QRadioButton(QString::fromUtf8(caption), frame3D5);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        options_[n] = option;
        modes_->addButton(option, n);
        modes->addWidget(option);
    }
    root->addWidget(frame3D5, 2, 2);

    auto* buttons = new QHBoxLayout;
    ok_ = Named(new QPushButton(QStringLiteral("OK"), this), "OK");
    annul_ = Named(new QPushButton(QStringLiteral("Annuler"), this), "Annul");
    ok_->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(annul_);
    root->addLayout(buttons, 3, 0, 1, 3);

    // Runs last, because it connects every widget pointer set above.
    interlocks();
}

void Impression::interlocks()
{
    connect(ok_, &QPushButton::clicked, this, [this] { okClick(); });
    connect(annul_, &QPushButton::clicked, this, [this] { annulClick(); });
    defilementH1_->onChange = [this](int v) { defilementH1Change(v); };
    hScroll2_->onChange = [this](int v) { hScroll2Change(v); };
    // The offset bars have no text box; they write the state and redraw the preview at once.
    hScroll1_->onChange = [this](int v) {
        s_.DecalageH = v;
        apercuPage();
    };
    vScroll1_->onChange = [this](int v) {
        s_.DecalageV = v;
        apercuPage();
    };
    connect(texte1_, &QLineEdit::textEdited, this, [this](const QString& t) { texte1Change(t); });
    connect(option7_, &QRadioButton::clicked, this, [this] { option7Click(); });
    connect(option8_, &QRadioButton::clicked, this, [this] { option8Click(); });
    option9_->onClick = [this](int i) { option9Click(i); };
    // The guard keeps the construction-time signal, fired before printer_ exists, from building a
    // printer.
    connect(imprimantes_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (printer_)
            choisitImprimante(name);
    });
    connect(circuit_, &QCheckBox::toggled, this, [this](bool on) { circuitToggled(on); });
    connect(serigraph_, &QCheckBox::toggled, this, [this](bool on) { serigraphToggled(on); });
    connect(listeComp_, &QCheckBox::toggled, this, [this](bool on) { listeCompToggled(on); });
    connect(mirroir_, &QCheckBox::toggled, this, [this](bool on) { mirroirToggled(on); });
    // Colour is only stored; neither the preview nor any other control depends on it.
    connect(couleur_, &QCheckBox::toggled, this, [this](bool on) { s_.Couleur = on; });
    for (int n = 1; n <= 6; ++n) {
        QRadioButton* option = options_[n];
        // Only the on edge reaches optionSelected, so the option the group turns off does not run
        // it too.
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                optionSelected(option);
        });
    }
}

void Impression::load()
{
    s_.TypeImpression = 1;
    s_.DecalageH = 0;
    s_.DecalageV = 0;
    // Unchecking emits toggled only if the box was checked, so Miroir is also set directly.
    mirroir_->setChecked(false);
    s_.Miroir = false;
    s_.Couleur = couleur_->isChecked();
    s_.ListeComposants = listeComp_->isChecked();
    // The bar holds ten times the factor and is set silently, so hScroll2Change does not run.
    hScroll2_->setBarValueSilently(int(std::lround(10 * s_.FacteurPistes)));
    litImprimante();
    orientationFromPrinter();
    apercuPage();
}

void Impression::activate()
{
    // The list is refreshed first, so a vanished queue switches the printer before its page is
    // read.
    listeImprimantes();
    // The bars keep their positions between showings, and the state is re-synced from them.
    s_.DecalageH = hScroll1_->barValue();
    s_.DecalageV = vScroll1_->barValue();
    hScroll2_->setBarValueSilently(int(std::lround(10 * s_.FacteurPistes)));
    texte2_->setText(QLocale().toString(s_.FacteurPistes));
    circuit_->setEnabled(true);
    // A quality of 0 means none has been chosen, and the new printer's own quality is kept.
    if (s_.QualiteImpression != 0)
        printer_->setPrintQuality(s_.QualiteImpression);
    litImprimante();
    orientationFromPrinter();
    apercuPage();
}

void Impression::montre()
{
    activate();
    // exec blocks until okClick, annulClick or reject closes the dialog.
    exec();
}

// Orientation 1 checks Portrait and any other value checks Paysage. setChecked does not emit
// clicked, so option7Click and option8Click do not run and the printer is not set again.
void Impression::orientationFromPrinter()
{
    (printer_->orientation() == 1 ? option7_ : option8_)->setChecked(true);
}

void Impression::litImprimante()
{
    // The printable size is rounded to whole millimetres.
    s_.LargeurPageMm = std::lround(printer_->printableWidthMm());
    s_.HauteurPageMm = std::lround(printer_->printableHeightMm());
    s_.ResolutionImprimante = printer_->resolutionDpi();
    // Only the width is tested. A width that rounds to 0 replaces all three values with 204 × 280
    // mm at 600 dpi.
    if (s_.LargeurPageMm == 0) {
        s_.LargeurPageMm = 204;
        s_.HauteurPageMm = 280;
        s_.ResolutionImprimante = 600;
    }
    texte4_->setText(AvecBlanc(s_.LargeurPageMm) + QStringLiteral(" mm"));
    texte5_->setText(AvecBlanc(s_.HauteurPageMm) + QStringLiteral(" mm"));
    texte3_->setText(AvecBlanc(s_.ResolutionImprimante) + QStringLiteral(" dpi"));
    // Scrolls each box back to its start so the leading part of the text is what shows.
    for (QLineEdit* box : {texte3_, texte4_, texte5_})
        box->setCursorPosition(0);
    // The page at 5 twips a millimetre, in tenths of a millimetre.
    picture1_.resize(Px(5 * s_.LargeurPageMm), Px(5 * s_.HauteurPageMm));
    preview_->setFixedSize(picture1_.pixelWidth(), picture1_.pixelHeight());
    // The scale makes one unit a tenth of a millimetre (a 204 mm page spans 0 to 2040), matching
    // CalculeApercu and its mirror width.
    picture1_.setScale(0, 0, 10 * s_.LargeurPageMm, 10 * s_.HauteurPageMm);
}

void Impression::apercuPage()
{
    // Clears the picture first, so only the current box is shown.
    picture1_.cls();
    const BoiteApercu b = CalculeApercu(s_, extents_);
    picture1_.setDrawStyle(kDrawStyleDot);
    picture1_.setFillStyle(kFillTransparent);
    picture1_.box(b.left, b.top, b.right, b.bottom, kBlack);
}

void Impression::defilementH1Change(int value)
{
    // A bar value of 20 gives scale 1, and 30 gives 1.5.
    s_.EchelleImpression = value / 20.0;
    // setText does not emit textEdited, so this does not loop back into texte1Change.
    texte1_->setText(AvecBlanc(s_.EchelleImpression));
    apercuPage();
}

void Impression::texte1Change(const QString& text)
{
    s_.EchelleImpression = EchelleTapee(text);
    // The box is rewritten only when defaulting or clamping changed the number. "9" becomes "4"
    // and "" becomes "1", while an entry that already reads as itself is left for further typing.
    if (ValeurDebut(text) != s_.EchelleImpression)
        texte1_->setText(QString::number(s_.EchelleImpression));
    apercuPage();
}

void Impression::hScroll2Change(int value)
{
    // A value of 10 gives factor 1. The text follows the user's locale, so the decimal separator
    // may be a comma.
    s_.FacteurPistes = value / 10.0;
    texte2_->setText(QLocale().toString(s_.FacteurPistes));
}

void Impression::option7Click()
{
    // Orientation 1 is portrait and 2 is landscape. The page is re-read because the printable
    // width and height swap.
    printer_->setOrientation(1);
    litImprimante();
    apercuPage();
}

void Impression::option8Click()
{
    printer_->setOrientation(2);
    litImprimante();
    apercuPage();
}

void Impression::option9Click(int index)
{
    // Indices 0, 1 and 2 map to qualities -4, -3 and -2. Storing the quality lets activate and
    // choisitImprimante apply it again to a new printer.
    s_.QualiteImpression = int16_t(index - 4);
    printer_->setPrintQuality(s_.QualiteImpression);
    litImprimante();
    apercuPage();
}

// "PDF" and the system's queues as they are now. A chosen queue that is
// gone leaves the choice on "PDF", in view, never on another queue.
void Impression::listeImprimantes()
{
    // The choice is kept before the list is cleared, so it can be restored by name.
    const QString choisie = imprimantes_->currentText();
    {
        // Blocking signals stops clear and addItem from building printers for the passing names.
        const QSignalBlocker bloque(imprimantes_);
        imprimantes_->clear();
        imprimantes_->addItem(kPdf);
        if (system_)
            imprimantes_->addItems(system_->queues());
        // When the old name is gone, findText gives -1, and max turns that into 0, which is "PDF".
        imprimantes_->setCurrentIndex(std::max(0, imprimantes_->findText(choisie)));
    }
    // A new printer is built only when the selection actually changed.
    if (imprimantes_->currentText() != choisie)
        choisitImprimante(imprimantes_->currentText());
}

QString Impression::imprimanteChoisie() const
{
    return imprimantes_->currentText();
}

void Impression::choisitImprimante(const QString& name)
{
    if (imprimantes_->currentText() != name) {
        // A name that is not in the list leaves both the selection and the printer unchanged,
        // because setCurrentText finds nothing to select.
        imprimantes_->setCurrentText(name); // runs this again through the list's change
        return;
    }
    // Replaces the previous printer and its settings; only the stored quality is applied again.
    printer_ = std::make_unique<Printer>(factory_(name));
    if (s_.QualiteImpression != 0)
        printer_->setPrintQuality(s_.QualiteImpression);
    litImprimante();
    orientationFromPrinter();
    apercuPage();
}

void Impression::enableFaces(bool on)
{
    faceCuivre_->setEnabled(on);
    faceComposants_->setEnabled(on);
}

void Impression::deselectionne(QRadioButton* option)
{
    // An exclusive group keeps its selected option: only the interlocks
    // clear it, with the group opened for that moment.
    modes_->setExclusive(false);
    // Unchecking emits toggled(false), which optionSelected ignores.
    option->setChecked(false);
    modes_->setExclusive(true);
}

void Impression::circuitToggled(bool on)
{
    // Turning the circuit on clears the component list and every mode option. It also disables
    // options 1 to 5 but leaves option 6 enabled; selecting option 6 clears the circuit again
    // through optionSelected.
    if (on) {
        listeComp_->setChecked(false);
        enableFaces(true);
        for (int n = 1; n <= 6; ++n)
            deselectionne(options_[n]);
    } else {
        enableFaces(false);
    }
    for (int n = 1; n <= 5; ++n)
        options_[n]->setEnabled(!on);
}

void Impression::serigraphToggled(bool on)
{
    if (!on)
        return;
    // These calls run their own handlers. Unchecking the list re-enables the silkscreen and
    // circuit boxes.
    mirroir_->setChecked(false);
    listeComp_->setChecked(false);
    // No silkscreen over the pseudo-3D page.
    deselectionne(options_[6]);
}

void Impression::listeCompToggled(bool on)
{
    s_.ListeComposants = on;
    if (on) {
        // Unchecking the circuit runs circuitToggled(false), which disables the faces and enables
        // options 1 to 5.
        serigraph_->setChecked(false);
        circuit_->setChecked(false);
        serigraph_->setEnabled(false);
        circuit_->setEnabled(false);
        enableFaces(false);
    } else {
        serigraph_->setEnabled(true);
        circuit_->setEnabled(true);
        // The face boxes become usable again only if the circuit box is still checked.
        enableFaces(circuit_->isChecked());
    }
}

void Impression::mirroirToggled(bool on)
{
    s_.Miroir = on;
    if (on) {
        // Mirror and silkscreen exclude each other. Forcing the circuit on also clears every mode
        // option through circuitToggled.
        serigraph_->setChecked(false);
        circuit_->setChecked(true);
        enableFaces(true);
    }
    apercuPage();
}

void Impression::optionSelected(QRadioButton* option)
{
    // Any mode option clears the circuit and the component list. Options 1 and 2 keep the
    // silkscreen; all others clear it, and option 6 also clears both faces.
    circuit_->setChecked(false);
    listeComp_->setChecked(false);
    if (option == options_[1] || option == options_[2])
        return;
    serigraph_->setChecked(false);
    if (option == options_[6]) {
        faceCuivre_->setChecked(false);
        faceComposants_->setChecked(false);
    }
}

void Impression::okClick()
{
    // For example, circuit with both faces gives 3, option 4 gives 5, and copper with the
    // silkscreen gives 11. Option 6 clears the silkscreen, so it stays at 20. The component list
    // alone stays at 0.
    s_.TypeImpression = 0;
    s_.ResultatImpression = 1;
    if (circuit_->isChecked()) {
        if (faceCuivre_->isChecked())
            s_.TypeImpression = 1;
        if (faceComposants_->isChecked())
            s_.TypeImpression = 2;
        if (faceCuivre_->isChecked() && faceComposants_->isChecked())
            s_.TypeImpression = 3;
    }
    const std::pair<int, int16_t> modes[] = {{3, 4}, {4, 5}, {5, 6}, {1, 7}, {2, 8}, {6, 20}};
    for (const auto& [n, mode] : modes)
        if (options_[n]->isChecked())
            s_.TypeImpression = mode;
    if (serigraph_->isChecked())
        s_.TypeImpression += 10;
    // The origin places the board's minimum corner at the chosen offset, in the scaled units.
    s_.OrigineX = s_.DecalageH - s_.EchelleImpression * extents_.XMin;
    s_.OrigineY = ArrondiBorne32(s_.DecalageV - s_.EchelleImpression * extents_.YMin);
    // 1440 twips make an inch, so a factor of 1 at 600 dpi gives a pen factor of 2.4.
    s_.FacteurPlume = 1440.0 / (s_.FacteurPistes * s_.ResolutionImprimante);
    done(QDialog::Accepted);
}

void Impression::annulClick()
{
    s_.ResultatImpression = 0;
    // Leaves the dialog with Rejected, without changing any other state.
    done(QDialog::Rejected);
}

void Impression::reject()
{
    // Escape and the close box are "Annuler".
    s_.ResultatImpression = 0;
    QDialog::reject();
}

QWidget* Impression::control(std::string_view name, int index) const
{
    // control("Option9", 1) looks for "Option9_1", and an index of -1 keeps the plain name.
    // findChild returns nullptr when no widget has that name.
    QString objectName = FromUtf8(name);
    if (index >= 0)
        objectName += QStringLiteral("_%1").arg(index);
    return findChild<QWidget*>(objectName);
}

bool Impression::applyCaption(const Caption& c)
{
    // Captions meant for other forms are refused so the caller can offer them elsewhere.
    if (c.form != "Impression")
        return false;
    const QString text = FromUtf8(c.text);
    // An empty control name sets the window title.
    if (c.control.empty()) {
        setWindowTitle(text);
        return true;
    }
    QWidget* w = control(c.control, c.index);
    // A missing widget, or one of another type, is left unchanged, yet the caption still counts as
    // applied.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    return true;
}

}  // namespace pelkor
