/*
 * Keeps nine whole-board snapshots in slots 1 to 9, as files in a folder or as strings in memory,
 * and moves a current index around them as a ring. AvanceAnnulation steps the index forward and
 * overwrites that slot. EnregistreOuverture fills every slot with one board. Undo and redo read
 * the neighbouring slot back. Each write records a fingerprint of the bytes written, and a slot is
 * restored only when its bytes still match it. Restoring parses into a fresh board, so a failed
 * read leaves the caller's board as it was.
 */
#include "document/undo_ring.h"

#include "document/record_io.h"
#include "document/text_items.h"

namespace pelkor {

using detail::Layout;
using detail::RecordReader;
using detail::RecordWriter;

namespace {

// Slots are numbered 1 to kSlots; the arrays have kSlots + 1 entries, so index 0 is never used for
// a slot.
constexpr int kSlots = 9;

// The three flags set here are what make a snapshot's records differ from the board file's default
// layout; SnapshotText and ParseSnapshot must both use this same layout.
Layout snapshotLayout()
{
    Layout lay;
    lay.dipSpacingOwnLine = true;
    lay.subDRadiusOwnLine = true;
    lay.connectionState = true;
    return lay;
}

// Mixing in the length at the end separates inputs that hash alike but differ in size; the value
// is only compared for equality with what this session wrote.
uint64_t fingerprint(std::string_view bytes)
{
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h ^ bytes.size();
}

// Wraps at both ends: nextSlot(9) is 1 and nextSlot(0) is 1, and previousSlot(1) is 9.
int nextSlot(int index) { return index + 1 == kSlots + 1 ? 1 : index + 1; }
int previousSlot(int index) { return index - 1 == 0 ? kSlots : index - 1; }

}  // namespace

std::string SnapshotText(const Board& b, const BoardSettings& s)
{
    ItemWriter out(64 * 1024);
    out.textLine(kEnteteCourant);
    // The order of the values on these count lines must match the order in which ParseSnapshot
    // reads them; the fourth line carries seven values.
    out.countLine({b.NbPistes, b.NbPastRondes, b.NbPastCarrees, b.NbTrans, b.NbDip, b.NbSurfRect});
    out.countLine({b.NbComp, b.NbCompR, b.NbTextes});
    out.countLine({b.NbLignes, b.NbCercles, b.NbRect, b.NbPastMasse, s.PasGrille});
    out.countLine({b.NbSurfTri, s.ParamReserve, s.XPastDIL, s.YPastDIL, b.NbLiaisons, b.NbSubD, b.NbPolygones});
    const Layout lay = snapshotLayout();
    RecordWriter w(out);
    // Writer and reader both walk the tables with forEachFileSection, so the sections follow each
    // other in the same order.
    detail::forEachFileSection(b, [&](const auto& table, int32_t counter) { detail::writeTable(w, table, counter, lay); });
    return out.take();
}

std::string ParseSnapshot(std::string_view bytes, Board& b, BoardSettings& s)
{
    ItemReader in(bytes);
    // The header is handed back to the caller unchecked.
    std::string header = in.text();
    b.NbPistes = in.counter();
    b.NbPastRondes = in.counter();
    b.NbPastCarrees = in.counter();
    b.NbTrans = in.counter();
    b.NbDip = in.counter();
    b.NbSurfRect = in.counter();
    b.NbComp = in.counter();
    b.NbCompR = in.counter();
    b.NbTextes = in.counter();
    b.NbLignes = in.counter();
    b.NbCercles = in.counter();
    b.NbRect = in.counter();
    b.NbPastMasse = in.counter();
    s.PasGrille = in.int16();
    // A grid step below 1 is refused, so 0 and negative steps never reach the board settings.
    if (s.PasGrille < 1)
        in.fail("Invalid grid step " + std::to_string(s.PasGrille));
    b.NbSurfTri = in.counter();
    s.ParamReserve = in.int16();
    s.XPastDIL = in.int16();
    s.YPastDIL = in.int16();
    b.NbLiaisons = in.counter();
    b.NbSubD = in.counter();
    b.NbPolygones = in.counter();

    const Layout lay = snapshotLayout();
    // Every count is added to a budget built on this reader and checked before any table is sized,
    // so a huge count in a short file fails before memory is claimed.
    detail::SizeBudget budget(in);
    detail::forEachFileSection(b, [&](auto& table, int32_t counter) {
        using R = typename std::decay_t<decltype(table)>::value_type;
        budget.add<R>(counter, lay);
    });
    budget.check();
    // Every table is sized to its counter here, before any record is read into it.
    ForEachTable(b, [](auto& table, int32_t counter) { detail::sizeTable(table, counter); });
    RecordReader r(in);
    detail::forEachFileSection(b, [&](auto& table, int32_t counter) { detail::readTable(r, table, counter, lay); });
    return header;
}

UndoRing::UndoRing(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path UndoRing::SlotPath(int slot) const
{
    // Slots 1 to 9 each give one digit, so the names run from "Ct1" to "Ct9".
    return folder_ / ("Ct" + std::string(1, static_cast<char>('0' + slot)));
}

// The fingerprint is stored only after the write succeeds. Any failure clears it, so an old or
// half-written slot can never be restored.
bool UndoRing::writeSlot(int slot, const std::string& text)
{
    const auto i = static_cast<size_t>(slot);
    try {
        if (folder_.empty())
            kept_[i] = text;
        else
            WriteFileReplacing(SlotPath(slot), text, Durability::Unflushed);
        written_[i] = fingerprint(text);
        return true;
    } catch (const FileError&) {
        written_[i].reset();
        return false;
    } catch (const std::bad_alloc&) {
        written_[i].reset();
        return false;
    }
}

std::string UndoRing::readSlot(int slot) const
{
    if (folder_.empty())
        return kept_[static_cast<size_t>(slot)];
    return ReadFileBytes(SlotPath(slot));
}

void UndoRing::EnregistreAnnulation(const Board& board, const BoardSettings& settings)
{
    // Before anything has been recorded the index is 0, and nothing is written.
    if (index_ < 1 || index_ > kSlots)
        return;
    try {
        // SnapshotText runs before writeSlot's own try block, so its FileError is caught below.
        writeSlot(index_, SnapshotText(board, settings));
    } catch (const FileError&) {
        // A board holding a value the snapshot cannot store is not recorded.
        written_[static_cast<size_t>(index_)].reset();
    }
}

void UndoRing::AvanceAnnulation(const Board& board, const BoardSettings& settings)
{
    // From 0 this gives slot 1, and from 9 it wraps to 1, so the tenth recorded step overwrites
    // the oldest state.
    index_ = static_cast<int16_t>(nextSlot(index_ < 1 ? 0 : index_));
    EnregistreAnnulation(board, settings);
}

void UndoRing::EnregistreOuverture(const Board& board, const BoardSettings& settings)
{
    std::string text;
    try {
        // The text is built once and the same bytes go into all nine slots.
        text = SnapshotText(board, settings);
    } catch (const FileError&) {
        // When the board cannot be stored, every slot is left unrestorable, yet the index becomes
        // 1 so later steps are still recorded.
        written_.fill(std::nullopt);
        index_ = 1;
        return;
    }
    for (int slot = 1; slot <= kSlots; ++slot)
        writeSlot(slot, text);
    index_ = 1;
}

bool UndoRing::restoreSlot(int slot, Board& board, BoardSettings& settings, std::string& enteteFichier)
{
    const auto& expected = written_[static_cast<size_t>(slot)];
    if (!expected)
        return false;
    try {
        const std::string bytes = readSlot(slot);
        // A mismatch means the slot's contents differ from what this session wrote, and the slot
        // is refused.
        if (fingerprint(bytes) != *expected)
            return false;
        // Parsing into fresh objects leaves the caller's board and settings untouched if the parse
        // throws.
        Board fresh;
        BoardSettings freshSettings;
        std::string header = ReportingMemoryFailure([&] { return ParseSnapshot(bytes, fresh, freshSettings); });
        // The renumbering value is carried over and raised by one rather than taken from the fresh
        // board.
        fresh.renumbering = board.renumbering + 1;
        // Board, settings and header are changed only after every step has succeeded.
        board = std::move(fresh);
        settings = freshSettings;
        enteteFichier = std::move(header);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool UndoRing::AnnuleEtape(Board& board, BoardSettings& settings, std::string& enteteFichier)
{
    if (index_ < 1)
        return false;
    // From slot 1, undo goes to slot 9.
    const int target = previousSlot(index_);
    if (!restoreSlot(target, board, settings, enteteFichier))
        return false;
    // The index moves only when the restore succeeds; a refused slot leaves both the board and the
    // index as they were.
    index_ = static_cast<int16_t>(target);
    return true;
}

bool UndoRing::RetablitEtape(Board& board, BoardSettings& settings, std::string& enteteFichier)
{
    if (index_ < 1)
        return false;
    // From slot 9, redo goes to slot 1.
    const int target = nextSlot(index_);
    if (!restoreSlot(target, board, settings, enteteFichier))
        return false;
    index_ = static_cast<int16_t>(target);
    return true;
}

}  // namespace pelkor
