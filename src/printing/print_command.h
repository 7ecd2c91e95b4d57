// The print command as the main window runs it: the print dialog, kept from
// one print to the next, and the printer it chose. A PDF goes beside the
// board file, under the board's name.
#pragma once

#include <filesystem>
#include <memory>

#include "printing/print_dialog.h"
#include "printing/print_job.h"

class QWidget;

namespace pelkor {

// "<board name>.pdf" beside the board file.
std::filesystem::path CheminPdf(const std::string& nomFichier);

class PrintCommand {
public:
    // The dialog is built now, as a child of `parent`, offering "PDF" and
    // the queues of `system`.
    PrintCommand(Program& p, QWidget* parent, OutputFactory factory = {},
                 std::shared_ptr<PrintSystem> system = {});
    ~PrintCommand();

    Impression& dialog() { return *dialog_; }

    // The command; `links` brings the extents, the status bar and the
    // message box (the dialog and the printer are this command's own).
    bool Imprimer(Board& board, PrintCommandLinks links);

private:
    Program& p_;
    Impression* dialog_;
};

}  // namespace pelkor
