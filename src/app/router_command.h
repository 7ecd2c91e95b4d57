// The router button's two steps for the main window: the routing parameters
// dialog and the run that draws on the board picture. Kept in a unit of its
// own because the router's headers and the picture's headers each declare
// a text-extent type of the same name.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QDialog;
class QWidget;

namespace pelkor {

struct Board;
struct Caption;
struct Program;
class DrawingSurface;

namespace routing {
class PRouteDialog;
struct RouterWorkspace;
}  // namespace routing

class RouterCommand {
public:
    // The dialog is created once, as a child of `parent`, and kept.
    RouterCommand(Program& p, QWidget* parent);
    ~RouterCommand();

    QDialog* dialog() const;
    // The dialog's captions of a language pass; false for another form's.
    bool applyCaption(const Caption& caption);

    // The dialog, modal: 0 after OK, -1 after Annuler or Escape.
    int PRoute();

    // The run with the dialog's options, drawing on `image1`; the progress
    // text goes to `status`, `showBothFaces` selects the view of both faces.
    void RoutageAutomatique(Board& board, Program& p, DrawingSurface& image1,
                            const std::function<void(const std::string&)>& status,
                            const std::function<void()>& showBothFaces);

private:
    routing::PRouteDialog* dialog_;
    std::unique_ptr<routing::RouterWorkspace> workspace_;
};

}  // namespace pelkor
