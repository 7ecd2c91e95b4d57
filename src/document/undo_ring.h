// The undo ring: nine snapshot files "Ct1" to "Ct9" in a folder the caller
// names, each a whole copy of the board in the board-file layout with a few
// differences (seven values on the last count line, all six connection
// columns, IC and D-sub records over more lines).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "document/board.h"
#include "document/board_file.h"

namespace pelkor {

// The bytes of a snapshot. Throws FileError for a value that cannot be stored.
std::string SnapshotText(const Board& board, const BoardSettings& settings);

// Parses a snapshot into a fresh `board`; returns the header. Throws FileError.
std::string ParseSnapshot(std::string_view bytes, Board& board, BoardSettings& settings);

class UndoRing {
public:
    // An empty folder keeps the snapshots in memory: the per-user folder
    // could not be used, and nothing is written elsewhere in its place.
    explicit UndoRing(std::filesystem::path folder);

    // The current slot, 1 to 9, or 0 before anything was recorded.
    int16_t IndexAnnulation() const { return index_; }

    std::filesystem::path SlotPath(int slot) const;

    // Writes the board into the current slot. Reports nothing; a slot that
    // cannot be written is simply not available to undo and redo.
    void EnregistreAnnulation(const Board& board, const BoardSettings& settings);

    // A recorded step: moves to the next slot and writes the board there.
    void AvanceAnnulation(const Board& board, const BoardSettings& settings);

    // After a board file was opened: every slot holds that board, slot 1 is
    // current.
    void EnregistreOuverture(const Board& board, const BoardSettings& settings);

    // Undo and redo: move to the previous or next slot and replace the board
    // with its content, but only when that slot holds a state recorded in
    // this session and it reads back completely; otherwise nothing changes
    // and the result is false. `EnteteFichier` receives the snapshot header.
    bool AnnuleEtape(Board& board, BoardSettings& settings, std::string& enteteFichier);
    bool RetablitEtape(Board& board, BoardSettings& settings, std::string& enteteFichier);

private:
    bool writeSlot(int slot, const std::string& text);
    std::string readSlot(int slot) const;
    bool restoreSlot(int slot, Board& board, BoardSettings& settings, std::string& enteteFichier);

    std::filesystem::path folder_;
    int16_t index_ = 0;
    // Fingerprint of what this session wrote into each slot; a slot without
    // one (never written, failed write, or changed by someone else) is never
    // restored.
    std::array<std::optional<uint64_t>, 10> written_{};
    std::array<std::string, 10> kept_{};  // the slots when there is no folder
};

}  // namespace pelkor
