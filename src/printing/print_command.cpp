/*
 * Connects the print dialog to the print job. The command builds one dialog in its constructor and
 * keeps it. Each run hands Imprimer_Click two callbacks: one shows the dialog, the other returns
 * its printer. When PDF is chosen, the output file name is set just before the printer is
 * returned.
 */
#include "printing/print_command.h"

#include <QPrinter>

namespace pelkor {

std::filesystem::path CheminPdf(const std::string& nomFichier)
{
    // An empty name falls back to kNomFichierNouveau. The extension is then replaced, so
    // "dir/carte.ckt" becomes "dir/carte.pdf".
    std::filesystem::path chemin(nomFichier.empty() ? std::string(kNomFichierNouveau) : nomFichier);
    return chemin.replace_extension(".pdf");
}

PrintCommand::PrintCommand(Program& p, QWidget* parent, OutputFactory factory, std::shared_ptr<PrintSystem> system)
    : p_(p), dialog_(new Impression(p.print, p.viewLinks, parent, std::move(factory), std::move(system)))
{
}

PrintCommand::~PrintCommand() = default;

bool PrintCommand::Imprimer(Board& board, PrintCommandLinks links)
{
    links.montreDialogue = [this] { dialog_->montre(); };
    links.imprimante = [this]() -> Printer* {
        Printer& printer = dialog_->printer();
        if (dialog_->imprimanteChoisie() == Impression::kPdf)
            if (auto* pdf = dynamic_cast<QtPrinterOutput*>(&printer.output()))
                pdf->printer().setOutputFileName(QString::fromStdString(CheminPdf(p_.document.NomFichier).string()));
        return &printer;
    };
    return Imprimer_Click(board, p_, links);
}

}  // namespace pelkor
