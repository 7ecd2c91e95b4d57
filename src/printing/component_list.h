// The component list: every distinct board text once, with the number of
// texts that carry it, 74 rows a page under a page header.
#pragma once

#include <string>
#include <vector>

#include "document/board.h"
#include "platform/printer.h"

namespace pelkor {

struct LigneListe {
    int nombre = 0;
    std::string texte;
};

// The rows in table order: equal texts (exact comparison) counted on the
// first of them; texts of one character and empty texts left out.
std::vector<LigneListe> ListeComposants(const Board& board);

// Prints the list on `printer` (whose font the caller set) and ends the
// document. Traps nothing: a printer failure reaches the caller.
void ImprimeListeComposants(Printer& printer, const Board& board);

}  // namespace pelkor
