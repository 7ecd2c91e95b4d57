/*
 * The main editor window. The constructor builds a picture area with two reversed scroll bars, a
 * menu bar from a static table, three toolbars, a three-panel status bar and the dialogs, then
 * binds hooks in the shared program state p_ to window methods. Menu and toolbar clicks go through
 * clicMenu and clicBouton to free functions that take the board, program and screen, or the
 * EditorContext. Nearly every path ends in RafraichitInterface, which copies state from p_ back
 * into checks, texts, scroll bars, status panels and recent-file items. Demarrage must run after
 * construction; closing goes through questionSauvegarde once, guarded by terminating_.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "app/dialogs.h"
#include "app/file_commands.h"
#include "app/menu_style.h"
#include "app/recent_files.h"
#include "app/router_command.h"
#include "printing/print_command.h"
#include "app/toolbar_icons.h"
#include "app/toolbars.h"
#include "document/text_items.h"
#include "footprints/dialogs/part_option_dialogs.h"
#include "platform/picture_widget.h"
#include "platform/tarvex32.h"
#include "platform/vb_numerics.h"
#include "view/board_view.h"
#include "view/grid.h"
#include "view3d/view3d.h"
#include "zone/zone_tool.h"

namespace pelkor {

namespace {

// Conversion factor for every twips value below: Pixels divides by it, and placementNormal
// multiplies by it to store pixels back as twips.
constexpr double kTwipsParPixel = 15;
// Text numbers handed to Texte to fetch the titles and wording of the messages and status shown
// below.
constexpr int kTexteErreurIni = 10;
constexpr int kTexteErreur = 29;
constexpr int kTexteQuitter = 68;
constexpr int kTexteQuitterStatut = 155;
constexpr int kTexteSauvegarde = 156;

// Rounds to the nearest pixel, halves away from zero: the initial size 9480 x 6405 twips gives 632
// x 427 px, and 550 twips gives 37 px.
int Pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsParPixel)); }

// The menus of the main form in menu order: a menu (parent empty), its
// items, and the separators "ligneN" that no language pass names.
struct MenuEntry {
    const char* name;
    const char* parent;  // "" for a menu of the menu bar
    // Checkable items get their check state from Coche on every RafraichitInterface, not from Qt's
    // own toggling.
    bool checkable;
};

// Order matters: buildMenus looks up each item's parent with at(), which throws if that menu has
// not been built from an earlier row. Recent-file items are appended to Fichier after Nfichier_1.
constexpr MenuEntry kMenus[] = {
    {"Fichier", "", false},
    {"Nouveau", "Fichier", false},
    {"Ouvrir", "Fichier", false},
    {"Enregistrer", "Fichier", false},
    {"EnregistrerSous", "Fichier", false},
    {"ligne1", "Fichier", false},
    {"Imprimer", "Fichier", false},
    {"ligne3", "Fichier", false},
    {"quitter", "Fichier", false},
    {"Nfichier_1", "Fichier", false},
    {"EditZone", "", false},
    {"deplacer", "EditZone", true},
    {"Copier", "EditZone", true},
    {"Couper", "EditZone", true},
    {"ligne4", "EditZone", false},
    {"EnregZone", "EditZone", true},
    {"AjoutZone", "EditZone", true},
    {"ligne5", "EditZone", false},
    {"RotationZone", "EditZone", true},
    {"SymetrH", "EditZone", true},
    {"SymetrV", "EditZone", true},
    {"ligne6", "EditZone", false},
    {"PoliceZ", "EditZone", true},
    {"PastZone", "EditZone", true},
    {"PistZone", "EditZone", true},
    {"ligne7", "EditZone", false},
    {"ZoomZone", "EditZone", true},
    {"Zoom1", "EditZone", false},
    {"Action", "", false},
    {"Annuler", "Action", false},
    {"Retablir", "Action", false},
    {"AligneTexte", "Action", false},
    {"Grille", "", false},
    {"Pas254", "Grille", true},
    {"Pas127", "Grille", true},
    {"Pas0254", "Grille", true},
    {"Affichage", "", false},
    {"pouce", "Affichage", true},
    {"millimetres", "Affichage", true},
    {"ligne9", "Affichage", false},
    {"FCuivre", "Affichage", true},
    {"FComp", "Affichage", true},
    {"FCuiComp", "Affichage", true},
    {"FaceCuivrePlandeMasse", "Affichage", true},
    {"FaceComposantsPlandeMasse", "Affichage", true},
    {"ligne14", "Affichage", false},
    {"AffNetList", "Affichage", true},
    {"ligne10", "Affichage", false},
    {"PlanMasse", "Affichage", true},
    {"Serigraph", "Affichage", true},
    {"VernisEp", "Affichage", true},
    {"PlanPerce", "Affichage", true},
    {"Options", "", false},
    {"Preference", "Options", false},
    {"ligne11", "Options", false},
    {"PastDIL", "Options", false},
    {"DimFils", "Options", false},
    {"Couleur", "Options", false},
    {"aide", "", false},
    {"HelpCircuit", "aide", false},
    {"ligne12", "aide", false},
    {"apropos", "aide", false},
};

// Nfichier_1 is built as a separator; the recent-file items 2 and up follow it.
bool IsSeparator(const QString& name) { return name.startsWith("ligne") || name == "Nfichier_1"; }

// The design-time caption of a menu or item: its French wording.
QString DesignCaption(const char* name)
{
    // The help menu keeps this caption whatever the French table holds.
    if (std::string_view(name) == "aide")
        return QStringLiteral("&?");
    // Falls back to the raw control name when the table has no entry for it.
    if (auto text = CaptionText(Langue::Francais, "Pelkor", name))
        return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
    return QString::fromUtf8(name);
}

QString ToolbarName(int toolbar)
{
    // The first bar is "ToolBar1" with a capital B and the others "Toolbar2" and "Toolbar3";
    // eventFilter, applyCaption and RafraichitInterface look bars up by these exact names, so any
    // other spelling makes toolbar() return null.
    return toolbar == 1 ? QStringLiteral("ToolBar1") : QStringLiteral("Toolbar%1").arg(toolbar);
}

std::span<const ToolbarButton> Buttons(int toolbar)
{
    // Any number other than 1 or 2 is treated as toolbar 3.
    switch (toolbar) {
    case 1:
        return ToolBar1Buttons();
    case 2:
        return Toolbar2Buttons();
    default:
        return Toolbar3Buttons();
    }
}

ToolbarPressed& Pressed(Program& p, int toolbar)
{
    // Same mapping as Buttons: any number other than 1 or 2 selects Barre3.
    switch (toolbar) {
    case 1:
        return p.app.Barre1;
    case 2:
        return p.app.Barre2;
    default:
        return p.app.Barre3;
    }
}

// Builds a centred, read-only box that starts at "1" and is at least 28 x 20 px: Text1 at 375 x
// 285 twips gives 25 x 19 px, which is raised to 28 x 20.
QLineEdit* ReadOut(const char* name, int widthTwips, int heightTwips, QWidget* parent)
{
    auto* edit = new QLineEdit(QStringLiteral("1"), parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignCenter);
    edit->setReadOnly(true);
    edit->setFixedSize(std::max(Pixels(widthTwips), 28), std::max(Pixels(heightTwips), 20));
    return edit;
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), ring_(options_.home)
{
    setObjectName("Pelkor");
    setWindowTitle(QStringLiteral("Parvelonix 2008"));
    resize(Pixels(9480), Pixels(6405));
    // The prompts object must exist before ctx_ is built, since the context keeps a reference to
    // it.
    if (!options_.prompts)
        options_.prompts = std::make_unique<QtPrompts>(this);

    // The context refers to p_, board_, ring_ and the prompts, all owned by this window; the
    // trailing empty members are filled just below and by the bind steps.
    ctx_ = std::make_unique<EditorContext>(EditorContext{p_, board_, ring_, *options_.prompts, options_.home,
                                                         options_.programFolder, {}, {}, {}});
    // Clearing busy pops every stacked override cursor, so unbalanced busy(true) calls still end
    // with the normal cursor.
    ctx_->setBusy = [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
    };
    // effacement_ is only created in buildDialogs; this hook must not run before then.
    ctx_->showEffacement = [this] { montreModal(*effacement_); };

    // Entry 0 is unused: the status panels are numbered 1 to 3 and RafraichitInterface reads
    // entries 1 to 3.
    p_.placement.StatusBar1 = {"", "Aide contextuelle", "Coordonnées absolues", "Coordonnées relatives"};
    p_.placement.Annulation = &ring_;

    // Order matters: the build steps create the widgets that the bind steps and the final
    // RafraichitInterface use (text1_, texte4_, hScroll2_, the face actions, the panels and
    // fichierMenu_).
    buildCentralArea();
    buildMenus();
    buildToolbars();
    buildStatusBar();
    buildDialogs();
    bindHooks();
    bindPlacementHooks();
    bindTextTools();
    bindRouter();
    bindManufacturingViews();
    bindPrinting();
    bindPictureInput();
    bindMenuCommands();
    RafraichitInterface();
}

// Deletes the picture widget first, then runs RazDC.
MainWindow::~MainWindow()
{
    // The picture widget shows image1_, a member that is destroyed before
    // QWidget deletes its children: take the widget down first.
    delete pictureWidget_;
    pictureWidget_ = nullptr;
    RazDC();
}

// --- building ---------------------------------------------------------------

void MainWindow::buildCentralArea()
{
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    pictureWidget_ = new PictureWidget(image1_, central);
    pictureWidget_->setObjectName("Image1");
    vScroll1_ = new QScrollBar(Qt::Vertical, central);
    vScroll1_->setObjectName("VScroll1");
    hScroll1_ = new QScrollBar(Qt::Horizontal, central);
    hScroll1_->setObjectName("HScroll1");
    // The bars run from 1000 at the left or top end to -1000 at the other,
    // so a click towards the right or the bottom lowers the value and moves
    // the board left or up. A Qt bar grows the other way: it holds the
    // value negated. The change runs on clicks, keys and the release of a
    // dragged thumb, not while the thumb moves.
    for (QScrollBar* bar : {vScroll1_, hScroll1_}) {
        // Negating both bounds puts the board's high end at Qt's minimum, so the left or top end
        // of the bar maps to the board's 1000.
        bar->setRange(-kDefilementMin, -kDefilementMax);
        bar->setSingleStep(kDefilementPetit);
        bar->setPageStep(kDefilementGrand);
        bar->setTracking(false);
        // 0 is the middle of the span, whichever way it is counted.
        bar->setValue(0);
    }
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        // Undoes the negation: a Qt value of 300 reaches the handler as -300, the board's scale.
        HScroll1_Change(board_, p_, screen_, -value);
        RafraichitInterface();
    });
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        VScroll1_Change(board_, p_, screen_, -value);
        RafraichitInterface();
    });
    grid->addWidget(pictureWidget_, 0, 0);
    grid->addWidget(vScroll1_, 0, 1);
    grid->addWidget(hScroll1_, 1, 0);
    setCentralWidget(central);
    // Set last, so resizes that happen while the layout is being built are not forwarded.
    pictureWidget_->onResize = [this] { onPictureResized(); };
}

void MainWindow::buildMenus()
{
    // One style object is shared by all menu-bar menus; parenting it to the window deletes it with
    // the window.
    auto* menuStyle = new MenuStyle;
    menuStyle->setParent(this);
    for (const MenuEntry& e : kMenus) {
        const QString name = QString::fromLatin1(e.name);
        // An empty parent string marks a menu of the menu bar.
        if (*e.parent == '\0') {
            QMenu* m = menuBar()->addMenu(DesignCaption(e.name));
            m->setObjectName(name);
            m->setStyle(menuStyle);
            menus_[name] = m;
            continue;
        }
        // at() throws when the parent menu has not been built yet, which is why kMenus lists each
        // menu before its items.
        QMenu* parentMenu = menus_.at(QString::fromLatin1(e.parent));
        // Separators also get an object name and an items_ entry, so lookups by name find them,
        // but they get no triggered connection.
        QAction* a = IsSeparator(name) ? parentMenu->addSeparator() : parentMenu->addAction(DesignCaption(e.name));
        a->setObjectName(name);
        a->setCheckable(e.checkable);
        items_[name] = a;
        if (!IsSeparator(name))
            connect(a, &QAction::triggered, this, [this, name] { clicMenu(name); });
    }
    // Recent-file actions are appended to this menu by RafraichitInterface.
    fichierMenu_ = menus_.at("Fichier");
    // The recent-file separator stands at the end of the menu even before a
    // path follows it.
    fichierMenu_->setSeparatorsCollapsible(false);
}

void MainWindow::buildToolbars()
{
    // Index 0 is unused: toolbar 1 goes to the top, 2 to the right and 3 to the bottom.
    const std::array<Qt::ToolBarArea, 4> areas = {Qt::TopToolBarArea, Qt::TopToolBarArea, Qt::RightToolBarArea,
                                                  Qt::BottomToolBarArea};
    for (int t = 1; t <= 3; ++t) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(ToolbarName(t));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        bar->setIconSize(t == 1 ? QSize(16, 16) : QSize(22, 22));
        // Mouse tracking plus the filter route moves over the bar to eventFilter, which erases the
        // ghost, and route presses on bars 2 and 3 to MouseDownBarre2 and MouseDownBarre3.
        bar->setMouseTracking(true);
        bar->installEventFilter(this);
        addToolBar(areas[static_cast<size_t>(t)], bar);
        toolbars_[bar->objectName()] = bar;
        // Counts only real buttons, so icons are numbered 1, 2, 3 without gaps, while b.index also
        // counts separators: for a plain, a separator and a plain button the icons are 1 and 2 and
        // the indices stay as the table gives them.
        int image = 0;
        for (const ToolbarButton& b : Buttons(t)) {
            if (b.style == ButtonStyle::Separator) {
                bar->addSeparator()->setObjectName(QStringLiteral("%1_%2").arg(bar->objectName()).arg(b.index));
                continue;
            }
            QAction* a = bar->addAction(ToolbarIcon(t, ++image), QString());
            a->setObjectName(QStringLiteral("%1_%2").arg(bar->objectName()).arg(b.index));
            // Every style other than Plain is checkable, and RafraichitInterface sets its state
            // from the bar's Pressed array.
            a->setCheckable(b.style != ButtonStyle::Plain);
            a->setData(b.helpContext);
            const int index = b.index;
            connect(a, &QAction::triggered, this, [this, t, index] { clicBouton(t, index); });
            // The Text1 read-out sits right after button 17 of the first bar.
            if (t == 1 && index == 17) {
                text1_ = ReadOut("Text1", 375, 285, bar);
                bar->addWidget(text1_);
            }
        }
        if (t == 1) {
            // The expanding spacer pushes the two face icons to the right end of the first bar.
            auto* spacer = new QWidget(bar);
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            bar->addWidget(spacer);
            dessin3_ = new QLabel(bar);
            dessin3_->setObjectName("Dessin3");
            dessin3_->setPixmap(FaceIcon(false).pixmap(16, 16));
            dessin4_ = new QLabel(bar);
            dessin4_->setObjectName("Dessin4");
            dessin4_->setPixmap(FaceIcon(true).pixmap(16, 16));
            // The filter turns a mouse release on either icon into Dessin3_Click or Dessin4_Click.
            dessin3_->installEventFilter(this);
            dessin4_->installEventFilter(this);
            dessin3Action_ = bar->addWidget(dessin3_);
            dessin4Action_ = bar->addWidget(dessin4_);
            // The face icons stand 550 twips in from the window's right edge.
            auto* marge = new QWidget(bar);
            // Right-hand padding the bar adds on its own: layout margin, item margin and frame
            // width.
            const int bord = bar->layout()->contentsMargins().right() +
                             bar->style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, bar) +
                             bar->style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, bar);
            // With 37 px for 550 twips, a 16 px icon, spacing 4 and border 6, the margin is 37 -
            // 16 - 4 - 6 = 11 px; it never goes below 0.
            marge->setFixedWidth(std::max(0, Pixels(550) - 16 - bar->layout()->spacing() - bord));
            bar->addWidget(marge);
        }
        if (t == 3) {
            hScroll2_ = new QScrollBar(Qt::Horizontal, bar);
            hScroll2_->setObjectName("HScroll2");
            // Unlike the main bars, this one is not negated: its value is stored as Qt reports it.
            hScroll2_->setRange(0, 32767);
            hScroll2_->setFixedSize(Pixels(1020), std::max(Pixels(192), 14));
            bar->addWidget(hScroll2_);
            texte4_ = ReadOut("Texte4", 870, 225, bar);
            bar->addWidget(texte4_);
            // The value goes to p_.placement before ChangeHScroll2 runs; RafraichitInterface
            // writes it back under a signal blocker, so this slot does not fire again.
            connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int value) {
                p_.placement.HScroll2 = value;
                Call(ctx_->commands.ChangeHScroll2);
                RafraichitInterface();
            });
        }
    }
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    bar->setMouseTracking(true);
    bar->installEventFilter(this);
    // Entry 0 is unused. 6000, 1800 and 1700 twips give minimum widths of 400, 120 and 113 px.
    const std::array<int, 4> widths = {0, 6000, 1800, 1700};
    for (int i = 1; i <= 3; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusBar1_%1").arg(i));
        panel->setMinimumWidth(Pixels(widths[static_cast<size_t>(i)]));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Permanent widgets are not hidden by temporary status messages; panel 1 has stretch 1 and
        // takes the spare width.
        bar->addPermanentWidget(panel, i == 1 ? 1 : 0);
        panels_[static_cast<size_t>(i)] = panel;
    }
}

void MainWindow::buildDialogs()
{
    // The dialogs edit parts of p_ they receive by reference, so their changes show on the next
    // RafraichitInterface.
    effacement_ = new EffacementDialog(p_.app.effacement, this);
    prefere_ = new PrefereDialog(p_.settings, this);
    prefere_->onOk = [this](int16_t langue, bool enregistrer) { okPrefere(langue, enregistrer); };
    couleurs_ = new CouleursDialog(p_.colours, p_.tools, this);
    // Colour choice goes through the same prompts object as the window's messages.
    couleurs_->chooseColour = [this](int32_t current) { return ctx_->prompts.chooseColour(current); };
    couleurs_->onOk = [this](bool enregistrer) { okCouleurs(enregistrer); };
    about_ = new AboutDialog(this);
    about_->openUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    clipB_ = new ClipBDialog(this);

    // The writer gets the settings folder, the window's current normal placement and a way to
    // report errors.
    SettingsWriter writer;
    writer.folder = options_.home;
    writer.normalWindow = [this] { return placementNormal(); };
    writer.report = [this](const QString& title, const QString& message) {
        ctx_->prompts.message(message.toStdString(), title.toStdString(), MessageIcon::Exclamation,
                              MessageButtons::Ok);
    };
    partDialogs_ = std::make_unique<PartOptionDialogs>(p_, writer, this);
    // Each shown part dialog is followed by a refresh, since it may have changed p_.
    ctx_->commands.MontreDialogue = [this](std::string_view form) {
        partDialogs_->show(form);
        RafraichitInterface();
    };
    ctx_->commands.PresetTaille = [this](std::string_view control, std::string_view text, int value) {
        partDialogs_->presetTaille(control, text, value);
    };
}

void MainWindow::bindHooks()
{
    // These hooks let code that holds only Program call back into the window.
    Hooks& h = p_.hooks;
    h.RetraceCircuit = [this] { RetraceCircuit(board_, p_, screen_); };
    h.TraceImage3D = [this] { TraceImage3D(board_, p_, screen_); };
    h.RafraichitInterface = [this] { RafraichitInterface(); };

    FileCommandHooks& f = p_.app.fileHooks;
    f.EnregistreZone = [this](std::span<const ZoneEntry> entries, int32_t x, int32_t y) {
        EnregistreZone(*ctx_, entries, x, y);
    };
    f.LectureZone = [this](int32_t dx, int32_t dy) { LectureZone(*ctx_, dx, dy); };
    f.MontreEffacement = [this] { montreModal(*effacement_); };

    SubsystemCommands& c = ctx_->commands;
    c.TraceGrille = [this] { TraceGrille(image1_, p_); };
    c.FCuiComp = [this] { FCuiComp_Click(board_, p_, screen_); };
    c.EchelleZoom = [this] { echelleZoom(); };
    c.HelpCircuit = [this] { helpCircuit(); };
    c.EffaceImage3 = [this] { image3_.cls(); };
}

void MainWindow::bindMenuCommands()
{
    EditorContext& ctx = *ctx_;
    // Wraps a handler that takes board, program and screen into a command with no arguments.
    auto view = [this](void (*handler)(const Board&, Program&, BoardScreen&)) {
        return [this, handler] { handler(board_, p_, screen_); };
    };
    // Captures the hook by reference, so a click runs whatever the hook holds at that moment, not
    // when this table is built; the hook lives in p_, which outlives the table.
    auto later = [](std::function<void()>& hook) {
        return [&hook] { Call(hook); };
    };
    ManufacturingViewHooks& manufacturing = p_.viewLinks.hooks;
    // Items with no entry here, such as the zone items and Zoom1, only get the refresh that
    // clicMenu runs.
    menuCommands_ = {
        {"Nouveau", [&ctx] { DemandeEffacement(ctx); }},
        {"Ouvrir", [&ctx] { Ouvrir(ctx); }},
        {"Enregistrer", [&ctx] { Enregistrer(ctx); }},
        {"EnregistrerSous", [&ctx] { EnregistrerSous(ctx); }},
        {"Imprimer", [&ctx] { Call(ctx.commands.Imprimer); }},
        {"quitter", [this] { Quitter(); }},
        {"Annuler", [&ctx] { AnnuleEtape(ctx); }},
        {"Retablir", [&ctx] { RetablitEtape(ctx); }},
        {"AligneTexte", [&ctx] { Call(ctx.commands.AligneTextes); }},
        {"Pas254", view(Pas254_Click)},
        {"Pas127", view(Pas127_Click)},
        {"Pas0254", view(Pas0254_Click)},
        {"millimetres", [this] { millimetres_Click(p_); }},
        {"pouce", [this] { pouce_Click(p_); }},
        {"FCuivre", view(FCuivre_Click)},
        {"FComp", view(FComp_Click)},
        {"FCuiComp", view(FCuiComp_Click)},
        {"FaceCuivrePlandeMasse", [this] { FaceCuivrePlandeMasse_Click(p_); }},
        {"FaceComposantsPlandeMasse", [this] { FaceComposantsPlandeMasse_Click(p_); }},
        {"AffNetList", view(AffNetList_Click)},
        {"PlanMasse", later(manufacturing.PlanMasse_Click)},
        {"Serigraph", view(Serigraph_Click)},
        {"VernisEp", later(manufacturing.VernisEp_Click)},
        {"PlanPerce", later(manufacturing.PlanPerce_Click)},
        {"Preference", [this] { montrePrefere(); }},
        {"PastDIL", [&ctx] { if (ctx.commands.MontreDialogue) ctx.commands.MontreDialogue("DIL"); }},
        {"DimFils", [&ctx] { if (ctx.commands.MontreDialogue) ctx.commands.MontreDialogue("Fils"); }},

        {"EnregZone", [this] { EnregZone_Click(p_); }},
        {"AjoutZone", [this] { AjoutZone_Click(p_); }},
        {"Couleur", [this] { montreCouleurs(); }},
        {"HelpCircuit", [this] { helpCircuit(); }},
        {"apropos", [this] { montreModal(*about_); }},
    };
}

// --- languages --------------------------------------------------------------

CaptionSink MainWindow::captionSink()
{
    return [this](const Caption& c) { applyCaption(c); };
}

void MainWindow::applyCaption(const Caption& c)
{
    // Tooltips are keyed apart from captions, so a control can have both.
    const bool tip = c.kind == CaptionKind::ToolTip;
    // Every caption is kept in p_.app.Captions, even one for which no widget is found below.
    p_.app.Captions[CaptionKey(c.form, c.control, c.index, tip)] = std::string(c.text);
    const QString text = QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
    const QString control = QString::fromUtf8(c.control.data(), static_cast<qsizetype>(c.control.size()));
    if (c.form == "Pelkor") {
        // An empty control names the form itself; RafraichitInterface shows it as the window
        // title.
        if (control.isEmpty()) {
            p_.app.Caption = std::string(c.text);
        } else if (tip && control == "Dessin3") {
            dessin3_->setToolTip(text);
        } else if (tip) {
            // For a tooltip, the control names a toolbar and the index names its button.
            if (QAction* a = toolbarButton(control, c.index))
                a->setToolTip(text);
        } else if (QMenu* m = menu(control)) {
            m->setTitle(text);
        } else if (QAction* a = menuItem(control)) {
            a->setText(text);
        }
        return;
    }
    // Other forms go first to the part dialogs, then to the router (null until bindRouter sets
    // it), then to any child dialog whose object name is the form.
    if (partDialogs_ && partDialogs_->applyCaption(c))
        return;
    if (router_ && router_->applyCaption(c))
        return;
    const QString form = QString::fromUtf8(c.form.data(), static_cast<qsizetype>(c.form.size()));
    if (auto* dialog = findChild<QDialog*>(form))
        SetControlCaption(*dialog, c.control, c.index, text);
}

void MainWindow::applyLanguage()
{
    ApplyChosenLanguage(p_.language, options_.programFolder, captionSink());
}

// --- start-up and shutdown --------------------------------------------------

void MainWindow::Demarrage(const std::string& commandLine)
{
    // The order below matters: defaults and English texts first, then the settings file, then the
    // command line and the chosen language.
    p_.document.RepWindows = options_.home;
    SetEarlyDefaults(p_);
    // English captions are applied first; the chosen language is applied over them further down.
    TexteAnglais(p_.language, captionSink());
    couleurs_->montreCouleurs();

    FontSpec font;
    font.name = QStringLiteral("Arial");
    font.size = 6;
    image1_.setFont(font);
    PrepareImage3(image3_);
    image3_.setFont(font);
    SetTextToolDefaults(p_);

    SetNewDocumentName(p_);
    board_ = Board();
    SetDefaultsAfterEmptyTables(p_);
    image1_.setDrawStyle(kDrawStyleSolid);

    const SettingsResult read = LectureIni(p_, options_.home);
    // On a failed read, defaults are set and the start ends here: no window placement, command
    // line, language, about box or recent list.
    if (!read) {
        ctx_->prompts.message(read.error, Texte(p_, kTexteErreurIni), MessageIcon::Exclamation, MessageButtons::Ok);
        SetSettingsReadFailureDefaults(p_);
        RafraichitInterface();
        return;
    }

    p_.app.Text1 = TexteZoom(p_.view.Zoom);
    placeFenetre();
    // Running the menu command sets the unit and refreshes, as if the user chose it.
    clicMenu(UniteEnMillimetres(p_.settings) ? "millimetres" : "pouce");
    prefere_->montreValeurs();
    partDialogs_->fils.markFromSettings();
    // A grid step of 5 checks Pas127, 1 checks Pas0254; any other value leaves GrilleCochee
    // unchanged.
    if (p_.view.PasGrille == 5)
        p_.view.GrilleCochee = ChoixGrille::Pas127;
    else if (p_.view.PasGrille == 1)
        p_.view.GrilleCochee = ChoixGrille::Pas0254;
    ResetWorkingColours(p_.colours);
    // The command line is opened only after the settings are in place.
    OuvreLigneCommande(*ctx_, commandLine);
    applyLanguage();
    RafraichitInterface();
    // The about box is modal, so the recent names are read only once it is closed.
    montreModal(*about_);
    LectureNomsFich(p_, options_.home);
    RafraichitInterface();
}

void MainWindow::placeFenetre()
{
    const SettingsState& s = p_.settings;
    // Clears maximized or minimized first, so the move and resize apply to a normal window; 1500
    // twips gives 100 px.
    setWindowState(Qt::WindowNoState);
    move(Pixels(s.GaucheFenetre), Pixels(s.HautFenetre));
    resize(Pixels(s.LargeurFenetre), Pixels(s.HauteurFenetre));
}

std::optional<WindowPlacement> MainWindow::placementNormal() const
{
    // A maximized window has no normal placement to report, so it yields nullopt.
    if (isMaximized())
        return std::nullopt;
    // When visible, the frame geometry includes the title bar and borders.
    const QRect g = isVisible() ? frameGeometry() : geometry();
    // Fields go top, left, width, height; 100 px gives 1500 twips.
    return WindowPlacement{g.y() * kTwipsParPixel, g.x() * kTwipsParPixel, g.width() * kTwipsParPixel,
                           g.height() * kTwipsParPixel};
}

bool MainWindow::ecritSettings()
{
    const SettingsResult written = EcritureIni(p_, options_.home, placementNormal());
    if (!written)
        ctx_->prompts.message(written.error, Texte(p_, kTexteErreur), MessageIcon::Exclamation, MessageButtons::Ok);
    return written.ok;
}

// The save question of Quit and of the window's close box. False: the
// editor goes on.
bool MainWindow::questionSauvegarde(bool quitCommand)
{
    // Status panel 1 shows the quit text while the question is open.
    SetStatus(p_, 1, Texte(p_, kTexteQuitterStatut));
    RafraichitInterface();
    const MessageAnswer answer = ctx_->prompts.message(Texte(p_, kTexteSauvegarde), Texte(p_, kTexteQuitter),
                                                       MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    // A cancelled or failed Save As keeps the editor open: the board is not lost.
    if (answer == MessageAnswer::Yes && !EnregistrerSous(*ctx_))
        return false;
    ecritSettings();
    // The recent-file names are written only on the Quit command, not on the close box; write
    // errors are shown, not passed on.
    if (quitCommand) {
        try {
            EcritureNomsFich(p_, options_.home);
        } catch (const FileError& e) {
            ctx_->prompts.message(e.what(), Texte(p_, kTexteErreur), MessageIcon::Exclamation, MessageButtons::Ok);
        }
    }
    return true;
}

void MainWindow::Quitter()
{
    if (!questionSauvegarde(true))
        return;
    // Set before close() so closeEvent accepts without asking again and does not call termine a
    // second time.
    terminating_ = true;
    close();
    termine();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close already started by Quitter is accepted at once; any other close asks the save
    // question first.
    if (terminating_ || questionSauvegarde(false)) {
        event->accept();
        // termine runs once per shutdown, from here or from Quitter.
        if (!terminating_) {
            terminating_ = true;
            termine();
        }
        return;
    }
    event->ignore();
}

void MainWindow::termine()
{
    // onTerminate, when set, replaces the application quit.
    if (onTerminate)
        onTerminate();
    else
        QCoreApplication::quit();
}

// --- events -----------------------------------------------------------------

void MainWindow::changeEvent(QEvent* event)
{
    // The window is painted again once the help viewer leaves the front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && p_.window.AideOuverte == -1)
        p_.window.AideOuverte = 0;
    // The base class still sees every change event.
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // Any mouse move over a filtered object (toolbars, status bar, face icons) erases the
        // ghost.
        Call(p_.hooks.EffaceFantome);
    } else if (event->type() == QEvent::MouseButtonRelease && (watched == dessin3_ || watched == dessin4_)) {
        if (watched == dessin3_)
            Dessin3_Click(board_, p_, screen_);
        else
            Dessin4_Click(board_, p_, screen_);
        RafraichitInterface();
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Right is 2, left is 1, any other button is 4.
        const int button = mouse->button() == Qt::RightButton ? 2 : mouse->button() == Qt::LeftButton ? 1 : 4;
        if (watched == toolbar("Toolbar2"))
            MouseDownBarre2(*ctx_, button);
        else if (watched == toolbar("Toolbar3"))
            MouseDownBarre3(*ctx_, button);
    }
    // Events are never consumed here; the base filter decides.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onPictureResized()
{
    // Measures the whole window frame, not the picture widget.
    const QRect g = frameGeometry();
    const double largeur = g.width() * kTwipsParPixel;
    const double hauteur = g.height() * kTwipsParPixel;
    Image1_Resize(image1_, p_.view, largeur, hauteur);
    // Below 8000 x 4000 twips (about 533 x 267 px) or when minimized, only the ghost is erased and
    // no redraw runs.
    if (isMinimized() || largeur <= 8000 || hauteur <= 4000) {
        Call(p_.hooks.EffaceFantome);
        return;
    }
    RedessineApresRedimension(board_, p_, screen_);
}

// --- commands ---------------------------------------------------------------

void MainWindow::clicBouton(int toolbar, int index)
{
    // The pressed state changes before the bar handler runs, so the handler sees the new state.
    PresseBouton(Pressed(p_, toolbar), Buttons(toolbar), index);
    switch (toolbar) {
    case 1:
        ClicBarre1(*ctx_, index);
        break;
    case 2:
        ClicBarre2(*ctx_, index);
        break;
    default:
        ClicBarre3(*ctx_, index);
        break;
    }
    RafraichitInterface();
}

void MainWindow::clicMenu(const QString& name)
{
    auto it = menuCommands_.find(name);
    // Unknown names and empty commands do nothing but the refresh, which also overwrites Qt's own
    // toggle of a checkable item with Coche.
    if (it != menuCommands_.end() && it->second)
        it->second();
    RafraichitInterface();
}

void MainWindow::montreModal(QDialog& dialog)
{
    dialog.exec();
    RafraichitInterface();
}

void MainWindow::montrePrefere()
{
    montreModal(*prefere_);
    // The view is redrawn after the dialog closes, whether it was accepted or not.
    RedessineVue(p_.hooks, p_.view.Vue3D);
}

void MainWindow::montreCouleurs() { montreModal(*couleurs_); }

void MainWindow::okPrefere(int16_t langue, bool enregistrer)
{
    // The language is set before saving, so the written settings hold the new choice.
    p_.language.NumLangue = langue;
    if (enregistrer)
        ecritSettings();
    applyLanguage();
    RafraichitInterface();
}

void MainWindow::okCouleurs(bool enregistrer)
{
    if (enregistrer)
        ecritSettings();
}

void MainWindow::helpCircuit()
{
    // Set first: changeEvent turns it back to 0 when the window is next activated, even if no file
    // is opened below.
    p_.window.AideOuverte = -1;
    SaveClipboard(image1_, 0, 0, image1_.pixelWidth(), image1_.pixelHeight());
    const std::filesystem::path& file = p_.language.FichierAide;
    if (file.empty())
        return;
    const QString path = QString::fromStdString(file.string());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ctx_->prompts.message(path.toStdString(), Texte(p_, kTexteErreur), MessageIcon::Exclamation,
                              MessageButtons::Ok);
}

void MainWindow::echelleZoom()
{
    SetBoardScale(image1_, p_.view, true);
    FontSpec font = image1_.font();
    // Zoom 2 and text size 8 give a font size of 16.
    font.size = p_.view.Zoom * p_.tools.TailleTexte;
    image1_.setFont(font);
}

// --- state -> widgets -------------------------------------------------------

void MainWindow::RafraichitInterface()
{
    setWindowTitle(QString::fromStdString(p_.app.Caption));
    for (auto& [name, action] : items_) {
        // Only checkable items take a state from Coche.
        if (action->isCheckable())
            action->setChecked(Coche(name.toStdString()));
    }
    for (int t = 1; t <= 3; ++t) {
        for (const ToolbarButton& b : Buttons(t)) {
            if (QAction* a = toolbarButton(ToolbarName(t), b.index); a && a->isCheckable())
                a->setChecked(Pressed(p_, t)[b.index]);
        }
    }
    text1_->setText(QString::fromStdString(p_.app.Text1));
    texte4_->setText(QString::fromStdString(p_.placement.Texte4));
    {
        // The blocker stops setValue from re-running the hScroll2_ slot.
        const QSignalBlocker block(hScroll2_);
        hScroll2_->setValue(p_.placement.HScroll2);
    }
    for (int i = 1; i <= 3; ++i)
        panels_[static_cast<size_t>(i)]->setText(QString::fromStdString(p_.placement.StatusBar1[static_cast<size_t>(i)]));
    dessin3Action_->setVisible(p_.view.Dessin3Visible);
    dessin4Action_->setVisible(p_.view.Dessin4Visible);
    pictureWidget_->setProperty("helpContext", p_.app.HelpContextImage1);

    // The recent-file items 2 .. NbFichiers.
    const int n = std::max<int>(1, p_.document.NbFichiers);
    while (recentActions_.size() > n - 1)
        delete recentActions_.takeLast();
    while (recentActions_.size() < n - 1) {
        // New actions continue the numbering: with two already present the next is Nfichier_4.
        const int k = static_cast<int>(recentActions_.size()) + 2;
        QAction* a = fichierMenu_->addAction(QString());
        a->setObjectName(QStringLiteral("Nfichier_%1").arg(k));
        connect(a, &QAction::triggered, this, [this, k] {
            OuvreFichierRecent(*ctx_, k);
            RafraichitInterface();
        });
        recentActions_.append(a);
    }
    for (int k = 2; k <= n; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Slots with no stored name get an empty caption.
        const std::string caption = i < p_.app.Nfichier.size() ? p_.app.Nfichier[i] : std::string();
        // Doubling & keeps a path's ampersand from being read as a mnemonic.
        recentActions_[k - 2]->setText(QString::fromStdString(caption).replace('&', QStringLiteral("&&")));
    }
}

bool MainWindow::Coche(const std::string& item) const
{
    const ViewState& v = p_.view;
    // Display items are checked when they are the current view, so exactly one of them shows a
    // check.
    static const std::map<std::string, VueAffichage, std::less<>> vues = {
        {"FCuivre", VueAffichage::FCuivre},
        {"FComp", VueAffichage::FComp},
        {"FCuiComp", VueAffichage::FCuiComp},
        {"FaceCuivrePlandeMasse", VueAffichage::FaceCuivrePlandeMasse},
        {"FaceComposantsPlandeMasse", VueAffichage::FaceComposantsPlandeMasse},
        {"PlanMasse", VueAffichage::PlanMasse},
        {"Serigraph", VueAffichage::Serigraph},
        {"VernisEp", VueAffichage::VernisEp},
        {"PlanPerce", VueAffichage::PlanPerce},
    };
    if (auto it = vues.find(item); it != vues.end())
        return v.VueCochee == it->second;
    if (item == "AffNetList")
        return v.AffNetList;
    if (item == "Pas254")
        return v.GrilleCochee == ChoixGrille::Pas254;
    if (item == "Pas127")
        return v.GrilleCochee == ChoixGrille::Pas127;
    if (item == "Pas0254")
        return v.GrilleCochee == ChoixGrille::Pas0254;
    if (item == "millimetres")
        return v.MillimetresCoche;
    if (item == "pouce")
        return !v.MillimetresCoche;
    // Any other item takes its state from p_.app.Coches; names not found there are unchecked.
    auto it = p_.app.Coches.find(item);
    return it != p_.app.Coches.end() && it->second;
}

// --- lookup -----------------------------------------------------------------

QAction* MainWindow::menuItem(const QString& name) const
{
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(const QString& name) const
{
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QToolBar* MainWindow::toolbar(const QString& name) const
{
    auto it = toolbars_.find(name);
    return it == toolbars_.end() ? nullptr : it->second;
}

QAction* MainWindow::toolbarButton(const QString& toolbarName, int index) const
{
    QToolBar* bar = toolbar(toolbarName);
    if (!bar)
        return nullptr;
    // The buttons are direct children of their bar, named "<bar>_<index>" by buildToolbars.
    return bar->findChild<QAction*>(QStringLiteral("%1_%2").arg(toolbarName).arg(index),
                                    Qt::FindDirectChildrenOnly);
}

QLabel* MainWindow::statusPanel(int panel) const
{
    // Panels outside 1 to 3 give null.
    return panel >= 1 && panel <= 3 ? panels_[static_cast<size_t>(panel)] : nullptr;
}

// Returns the list by value.
QList<QAction*> MainWindow::recentItems() const { return recentActions_; }

}  // namespace pelkor
