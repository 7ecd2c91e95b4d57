/*
 * Prints the board's texts as a parts list: each distinct text longer than one character with its
 * number of occurrences, in order of first appearance, 74 rows per page under a repeated header,
 * then ends the print job.
 */
#include "printing/component_list.h"

#include <QString>

#include <unordered_map>

namespace pelkor {

namespace {

constexpr int kLignesParPage = 74;

// Starts a page at the scale's top-left with an underlined 10-point title, page number and column
// heads, then leaves the plain 8-point font the rows use.
void ImprimeEntetePage(Printer& pr)
{
    FontSpec police = pr.font();
    police.name = QStringLiteral("ARIAL");
    police.size = 10;
    police.underline = true;
    pr.setFont(police);
    pr.setCurrentX(pr.scaleLeft());
    pr.setCurrentY(pr.scaleTop());
    for (int i = 0; i < 3; ++i)
        pr.newLine();
    pr.tabToColumn(10);
    pr.printText(QStringLiteral("Liste des composants"));
    pr.nextPrintZone();
    pr.printText(QStringLiteral("page %1").arg(pr.page()));
    pr.newLine();
    pr.newLine();
    pr.tabToColumn(10);
    pr.printText(QStringLiteral("Nombre"));
    pr.nextPrintZone();
    pr.printText(QString::fromUtf8("Référence"));
    pr.newLine();
    pr.newLine();
    police.underline = false;
    police.size = 8;
    pr.setFont(police);
}

}  // namespace

std::vector<LigneListe> ListeComposants(const Board& board)
{
    // Row 0 of the table holds the empty text, which is never listed.
    std::unordered_map<std::string, int> nombres;
    // Counts every text, short ones included, so the listing pass only looks counts up.
    for (int32_t i = 1; i < board.NbTextes; ++i)
        ++nombres[board.TabTextes[i].text];
    std::vector<LigneListe> lignes;
    std::unordered_map<std::string, bool> listes;
    for (int32_t i = 1; i < board.NbTextes; ++i) {
        const std::string& texte = board.TabTextes[i].text;
        // Length is counted in QString characters; the map keeps later duplicates out.
        if (QString::fromStdString(texte).size() <= 1 || listes[texte])
            continue;
        listes[texte] = true;
        lignes.push_back({nombres[texte], texte});
    }
    return lignes;
}

void ImprimeListeComposants(Printer& pr, const Board& board)
{
    ImprimeEntetePage(pr);
    int rang = 1;
    for (const LigneListe& ligne : ListeComposants(board)) {
        // The 75th row opens a new page and restarts at row 1.
        if (rang == kLignesParPage + 1) {
            pr.newPage();
            ImprimeEntetePage(pr);
            rang = 1;
        }
        pr.tabToColumn(15);
        pr.printText(QStringLiteral(" %1 ").arg(ligne.nombre));
        pr.tabToColumn(38);
        pr.printText(QString::fromStdString(ligne.texte));
        pr.newLine();
        ++rang;
    }
    pr.endDoc();
}

}  // namespace pelkor
