/*
 * Owns the PRoute dialog, which is parented to the window, and a RouterWorkspace that lasts across
 * runs and is passed to every routing run. Each run builds a fresh canvas and a fresh set of links
 * on the board picture, and these live only for that call.
 */
#include "app/router_command.h"

#include "routing/connection_drawing.h"
#include "routing/proute_dialog.h"
#include "routing/router_run.h"
#include "view/text_measure.h"

namespace pelkor {

RouterCommand::RouterCommand(Program& p, QWidget* parent)
    : dialog_(new routing::PRouteDialog(p.router, parent)),
      workspace_(std::make_unique<routing::RouterWorkspace>())
{
}

RouterCommand::~RouterCommand() = default;

QDialog* RouterCommand::dialog() const { return dialog_; }

bool RouterCommand::applyCaption(const Caption& caption) { return dialog_->applyCaption(caption); }

// The dialog's true result maps to 0 and false maps to -1.
int RouterCommand::PRoute() { return dialog_->montre() ? 0 : -1; }

void RouterCommand::RoutageAutomatique(Board& board, Program& p, DrawingSurface& image1,
                                       const std::function<void(const std::string&)>& status,
                                       const std::function<void()>& showBothFaces)
{
    // The canvas is a local of this call; links.canvas points at it only for the run below.
    routing::PictureRouterCanvas canvas(image1);
    routing::RouterLinks links;
    links.canvas = &canvas;
    links.setStatusText = status;
    links.showBothFaces = showBothFaces;
    links.measureText = MesureTexteSurImage(image1);
    routing::RoutageAutomatique(board, p, links, workspace_.get());
}

}  // namespace pelkor
