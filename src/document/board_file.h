// The board file (.ci): header line, five count lines, seventeen record
// sections. The writer writes the newest layout; the reader also accepts the
// older layouts named by characters 12 to 15 of the header.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "document/board.h"

namespace pelkor {

// The header every file written by this program carries.
inline constexpr std::string_view kEnteteCourant = "Parvelonix 2008";

// The values that travel with a board besides its tables.
struct BoardSettings {
    int16_t PasGrille = 10;     // grid step, points
    int16_t ParamReserve = 3;   // kept and written back, used by nothing
    int16_t XPastDIL = 3;       // DIL pad half sizes
    int16_t YPastDIL = 3;
};

// What a read tells the caller besides the board.
struct BoardFileInfo {
    std::string EnteteFichier;        // the header line read (UTF-8)
    bool connectionSection = false;   // the layout has connections: tick AffNetList
    bool retryLayout = false;         // read with the ICs lacking function and SMD lines
};

// The bytes of the newest layout. Throws FileError for a value the file
// cannot store (a text coordinate outside 16 bits).
std::string BoardFileText(const Board& board, const BoardSettings& settings);

// Writes the board through a temporary file renamed over `path`: a failed
// write leaves any previous file as it was. Throws FileError.
void EcritureCircuit(const std::filesystem::path& path, const Board& board, const BoardSettings& settings);

// Parses the bytes of a board file into `board`, which must be a fresh
// Board the caller discards on error. relectureCi 1 reads the variant of the
// current layout whose ICs lack the function and SMD lines. Throws FileError.
void ParseBoardFile(std::string_view bytes, int relectureCi, Board& board, BoardSettings& settings,
                    BoardFileInfo& info);

// Reads a board file: first the current layout, then, when that fails on a
// header that has the variant, the variant. Each attempt reads into fresh
// tables; only a complete read replaces `board` and `settings`. On failure
// throws FileError with the first attempt's message and leaves both as they
// were.
BoardFileInfo LectureCircuit(const std::filesystem::path& path, Board& board, BoardSettings& settings);

// Same on bytes already in memory.
BoardFileInfo LectureCircuitDepuis(std::string_view bytes, Board& board, BoardSettings& settings);

}  // namespace pelkor
