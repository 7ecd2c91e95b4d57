// Program-wide values that go with the open board and its files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace pelkor {

struct DocumentState {
    std::filesystem::path RepWindows;  // home of the settings, recent-file list and undo snapshots
    std::string NomFichier;            // name of the open board
    int16_t NbFichiers = 0;            // next free entry of the recent-file menu (1: empty)
    int16_t IndexAnnulation = 0;       // current undo slot; the first snapshot goes to slot 1
    int16_t ParamReserve = 0;          // carried in the board file's count lines
    int16_t OuvertureLigneCommande = 0;  // 1 while the command-line board is being opened
};

}  // namespace pelkor
