// The main window's links to the drawing-area handlers: the board picture's
// pointer and key events, the placement and text-tool hooks, the size
// slider, the font and alignment commands, and the router button.
#include "app/main_window.h"

#include <QLabel>

#include "app/file_commands.h"
#include "app/prompts.h"
#include "platform/picture_widget.h"
#include "platform/print_system.h"
#include "placement/ghosts.h"
#include "placement/keyboard.h"
#include "placement/pointer_input.h"
#include "placement/size_slider.h"
#include "placement/text/font_dialog.h"
#include "placement/text/measure.h"
#include "placement/text/text_alignment.h"
#include "placement/text/text_font.h"
#include "placement/text/text_image.h"
#include "placement/text/text_keys.h"
#include "app/router_command.h"
#include "manufacturing/manufacturing_views.h"
#include "editing/edit_tool.h"
#include "editing/handles.h"
#include "print3d/print3d.h"
#include "printing/print_command.h"
#include "view/board_extents.h"
#include "view/board_view.h"
#include "zone/zone_tool.h"

namespace pelkor {

// Each pointer and key callback hands the event to the Image1 handler of the same name, with the
// board, the program state and the screen mapping. It then calls RafraichitInterface, so the
// menus, toolbars and status bar show whatever that handler changed.
void MainWindow::bindPictureInput()
{
    PictureWidget& w = *pictureWidget_;
    // Without keyboard focus the picture gets no key events, and onKeyDown and onKeyPress would
    // never fire.
    w.setFocusPolicy(Qt::StrongFocus);
    w.onMouseDown = [this](int button, int shift, double x, double y) {
        Image1MouseDown(board_, p_, screen_, button, shift, x, y);
        RafraichitInterface();
    };
    w.onMouseMove = [this](int button, int shift, double x, double y) {
        // The picture takes the keyboard focus under the pointer, except
        // while the help viewer was just started in front of it.
        if (p_.window.AideOuverte != -1 && !pictureWidget_->hasFocus())
            pictureWidget_->setFocus(Qt::MouseFocusReason);
        Image1MouseMove(board_, p_, screen_, button, shift, x, y);
        RafraichitInterface();
    };
    w.onMouseUp = [this](int button, int shift, double x, double y) {
        Image1MouseUp(board_, p_, screen_, button, shift, x, y);
        RafraichitInterface();
    };
    w.onKeyDown = [this](int keyCode, int shift) {
        Image1KeyDown(board_, p_, screen_, keyCode, shift);
        RafraichitInterface();
    };
    w.onKeyPress = [this](int keyAscii) {
        Image1KeyPress(board_, p_, screen_, keyAscii);
        RafraichitInterface();
    };
}

// Fills the program's placement hook table. LieOutilZone and LieOutilEdition put their own entries
// into the same table `h`, and both message hooks go through ctx_->prompts, so a scripted Prompts
// also receives them.
void MainWindow::bindPlacementHooks()
{
    p_.hooks.EffaceFantome = [this] { EffaceFantome(p_, image1_); };

    PlacementHooks& h = p_.placement.hooks;
    LieOutilZone(h);
    LieOutilEdition(h, screen_);
    h.MessageInformation = [this](const std::string& message, const std::string& title) {
        ctx_->prompts.message(message, title, MessageIcon::Information, MessageButtons::Ok);
    };
    h.MessageErreur = [this](const std::string& message, const std::string& title) {
        ctx_->prompts.message(message, title, MessageIcon::Exclamation, MessageButtons::Ok);
    };

    // ctx_ is dereferenced here and not only later, so ctx_ must already exist when this binding
    // runs. The command reads p_.placement.HScroll2 when it runs, not when it is bound.
    ctx_->commands.ChangeHScroll2 = [this] { HScroll2Change(board_, p_, screen_, p_.placement.HScroll2); };
}

// The font dialog gets this window as its parent. The square hooks work on the board picture, and
// AligneTextes builds a fresh measurer from image1_ on each call.
void MainWindow::bindTextTools()
{
    p_.text.hooks.MontreDialoguePolice = [this](PoliceDialogue& choix) { return MontreDialoguePoliceQt(choix, this); };
    p_.text.hooks.EffacePetitsCarres = [this](int n) { EffacePetitsCarres(board_, p_, screen_, n); };
    p_.text.hooks.AffichePetitsCarres = [this] { AffichePetitsCarres(image1_, p_); };

    // As in bindPlacementHooks, ctx_ must be set before this runs.
    SubsystemCommands& c = ctx_->commands;
    c.ChoixPolice = [this] { ChoixPolice(p_, image1_); };
    c.AppliquePoliceTexte = [this] { AppliquePoliceTexte(p_, image1_); };
    c.AligneTextes = [this] { AligneTextes(board_, p_, MesureSurImage(image1_)); };
    c.CacheCurseurTexte = [this] { CacheCurseurTexte(image1_); };
}

void MainWindow::routerStatus(const std::string& text)
{
    // SetStatus keeps the program's copy of panel 1 in step with the text written straight onto
    // the label.
    SetStatus(p_, 1, text);
    QLabel* panel = panels_[1];
    panel->setText(QString::fromStdString(text));
    // The run holds the event loop: show the progress and the tracks now.
    panel->repaint();
    pictureWidget_->repaint();
}

// RouterCommand creates its dialog once and keeps it. PRoute returns that dialog's 0 or -1. The
// run shows a wait cursor, sends its progress to routerStatus, and selects the two-face view
// through FCuiComp_Click.
void MainWindow::bindRouter()
{
    router_ = std::make_unique<RouterCommand>(p_, this);
    SubsystemCommands& c = ctx_->commands;
    c.PRoute = [this] { return router_->PRoute(); };
    c.RoutageAutomatique = [this] {
        setCursor(Qt::WaitCursor);
        router_->RoutageAutomatique(
            board_, p_, image1_, [this](const std::string& text) { routerStatus(text); },
            [this] { FCuiComp_Click(board_, p_, screen_); });
        unsetCursor();
    };
}

// router_ is set only by bindRouter; before that this dereferences a null pointer.
QDialog* MainWindow::proute() const { return router_->dialog(); }

// Each view hook and TraceFacePlanMasse passes the board, the program and the screen mapping to
// the free function of the same name.
void MainWindow::bindManufacturingViews()
{
    ManufacturingViewHooks& h = p_.viewLinks.hooks;
    h.PlanMasse_Click = [this] { PlanMasse_Click(board_, p_, screen_); };
    h.VernisEp_Click = [this] { VernisEp_Click(board_, p_, screen_); };
    h.PlanPerce_Click = [this] { PlanPerce_Click(board_, p_, screen_); };
    p_.hooks.TraceFacePlanMasse = [this](int face) { TraceFacePlanMasse(board_, p_, screen_, face); };
}

void MainWindow::bindPrinting()
{
    // The print command is built once with the default output factory and the CUPS print system.
    print_ = std::make_unique<PrintCommand>(p_, this, OutputFactory{}, cupsPrintSystem());
    ctx_->commands.Imprimer = [this] {
        // The links are built afresh on each Print. Dimensions are computed on image1_, and panel
        // 1 is repainted at once rather than waiting for the event loop.
        PrintCommandLinks links;
        links.calculDimensions = [this] { CalculDimensionsCircuit(board_, p_, image1_); };
        links.montreStatut = [this] {
            RafraichitInterface();
            panels_[1]->repaint();
        };
        links.messageErreur = [this](const std::string& text, const std::string& title) {
            ctx_->prompts.message(text, title, MessageIcon::Exclamation, MessageButtons::Ok);
        };
        print_->Imprimer(board_, links);
        RafraichitInterface();
    };
    p_.hooks.ImprimeImage3D = [this](Printer& printer, double F, double OX, double OY) {
        // A print context is built on each 3D print, with the same dimension callback and its last
        // member left empty.
        PrintContext pc{printer, board_, p_, [this] { CalculDimensionsCircuit(board_, p_, image1_); }, {}};
        ImprimeImage3D(pc, F, OX, OY);
    };
}

}  // namespace pelkor
