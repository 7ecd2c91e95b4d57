// The main form "Pelkor": menus, the three toolbars, the status bar, the
// board picture Image1 with its scroll bars, and the dialogs it keeps. It
// owns the Program, the Board, the pictures and the undo ring, runs the
// start-up and the two shutdown paths, and mirrors the program state onto
// its widgets after every command.
#pragma once

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/editor_context.h"
#include "document/board.h"
#include "document/undo_ring.h"
#include "platform/picture.h"
#include "program/language.h"
#include "program/program.h"
#include "program/settings_file.h"
#include "view/screen_mapping.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QToolBar;

namespace pelkor {

class AboutDialog;
class ClipBDialog;
class CouleursDialog;
class EffacementDialog;
class PartOptionDialogs;
class PictureWidget;
class PrefereDialog;
class PrintCommand;
class RouterCommand;

struct MainWindowOptions {
    std::filesystem::path home;           // stands in for the Windows directory
    std::filesystem::path programFolder;  // holds the help files
    std::unique_ptr<Prompts> prompts;     // null: Qt's dialogs
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowOptions options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up (the form's Load): defaults, English base texts, the
    // settings file, window placement, the command-line board, the chosen
    // language, the about box (modal), the recent-file list. The window is
    // shown by the caller afterwards.
    void Demarrage(const std::string& commandLine);

    // The Quit command of the File menu and the close question.
    void Quitter();

    Program& program() { return p_; }
    Board& board() { return board_; }
    Picture& image1() { return image1_; }
    EditorContext& context() { return *ctx_; }
    UndoRing& ring() { return ring_; }

    QAction* menuItem(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QToolBar* toolbar(const QString& name) const;
    QAction* toolbarButton(const QString& toolbar, int index) const;
    QLabel* statusPanel(int panel) const;
    EffacementDialog* effacement() const { return effacement_; }
    PrefereDialog* prefere() const { return prefere_; }
    CouleursDialog* couleurs() const { return couleurs_; }
    AboutDialog* about() const { return about_; }
    ClipBDialog* clipB() const { return clipB_; }
    PartOptionDialogs& partDialogs() { return *partDialogs_; }
    QDialog* proute() const;
    PictureWidget* pictureWidget() const { return pictureWidget_; }
    // The recent-file menu items 2 .. NbFichiers, top first.
    QList<QAction*> recentItems() const;

    // Mirrors the program state onto the widgets (state -> UI).
    void RafraichitInterface();
    // Whether the menu item carries its check mark.
    bool Coche(const std::string& item) const;

    // What ends the process after Quit or the close question; the default
    // leaves the event loop.
    std::function<void()> onTerminate;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void buildMenus();
    void buildToolbars();
    void buildStatusBar();
    void buildCentralArea();
    void buildDialogs();
    void bindHooks();
    void bindMenuCommands();
    void bindPictureInput();
    void bindPlacementHooks();
    void bindTextTools();
    void bindRouter();
    void bindManufacturingViews();
    void bindPrinting();
    void routerStatus(const std::string& text);

    void applyCaption(const Caption& c);
    CaptionSink captionSink();
    void applyLanguage();
    void onPictureResized();
    void clicBouton(int toolbar, int index);
    void clicMenu(const QString& name);
    void montreModal(QDialog& dialog);
    void montrePrefere();
    void montreCouleurs();
    void okPrefere(int16_t langue, bool enregistrer);
    void okCouleurs(bool enregistrer);
    void helpCircuit();
    void echelleZoom();
    bool ecritSettings();
    std::optional<WindowPlacement> placementNormal() const;
    void placeFenetre();
    bool questionSauvegarde(bool quitCommand);
    void termine();

    MainWindowOptions options_;
    Program p_;
    Board board_;
    Picture image1_;
    Picture image3_;
    BoardScreen screen_{image1_, image3_};
    UndoRing ring_;
    std::unique_ptr<EditorContext> ctx_;
    bool terminating_ = false;

    PictureWidget* pictureWidget_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* texte4_ = nullptr;
    QScrollBar* hScroll2_ = nullptr;
    QLabel* dessin3_ = nullptr;
    QLabel* dessin4_ = nullptr;
    QAction* dessin3Action_ = nullptr;
    QAction* dessin4Action_ = nullptr;
    std::array<QLabel*, 4> panels_{};
    QMenu* fichierMenu_ = nullptr;
    QList<QAction*> recentActions_;
    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, QToolBar*> toolbars_;
    std::map<QString, std::function<void()>> menuCommands_;

    EffacementDialog* effacement_ = nullptr;
    PrefereDialog* prefere_ = nullptr;
    CouleursDialog* couleurs_ = nullptr;
    AboutDialog* about_ = nullptr;
    ClipBDialog* clipB_ = nullptr;
    std::unique_ptr<PartOptionDialogs> partDialogs_;
    std::unique_ptr<RouterCommand> router_;
    std::unique_ptr<PrintCommand> print_;
};

}  // namespace pelkor
