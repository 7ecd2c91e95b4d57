// The item layout shared by every text file of the document (board, zone,
// undo snapshots, and the settings and recent-file lists of the main window):
//   - a number is its sign character (blank or '-'), its digits and one
//     trailing blank; values of one record follow each other directly;
//   - count lines put each value at the start of a 14-character print zone;
//   - a text stands alone on its line, without quotes;
//   - lines end with CR LF;
//   - the files are Windows-1252; the program's strings are UTF-8.
// The reader takes items in sequence whatever the line breaks. How a file's
// texts are coded is decided once, by CodingOf.
#pragma once

#include "files/code_page.h"
#include "files/file_reading.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pelkor {

// How the texts of a file from outside are coded.
struct TextCoding {
    bool utf8 = false;
    size_t start = 0;  // the first byte after a byte-order mark

    // One text of the file, in UTF-8.
    std::string decode(std::string_view raw) const;
};
// Our files are Windows-1252; a text editor may have saved one as UTF-8,
// with a byte-order mark before it. The mark is believed only when the
// whole file after it is UTF-8: a mark before bytes that are not is
// skipped and the file read as the Windows-1252 it is, so that no
// character is lost.
TextCoding CodingOf(std::string_view bytes);

// Rounds half to even, then checks the result fits [lo, hi]; false when not.
bool RoundToRange(double value, int64_t lo, int64_t hi, int64_t& out);

class ItemWriter {
public:
    explicit ItemWriter(size_t reserve = 0) { out_.reserve(reserve); }

    // One number in number form (sign, digits, one blank), no line end.
    void number(int64_t value);
    // Ends the current line.
    void endLine() { out_ += "\r\n"; }
    // A count line: each value at the start of a 14-character print zone.
    void countLine(std::initializer_list<int64_t> values);
    // A text (UTF-8) alone on its line. Commas, CR and LF, which would cut
    // the text on reading, are written as full stops.
    void textLine(std::string_view utf8);

    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

class ItemReader {
public:
    explicit ItemReader(std::string_view bytes);

    // A number item, which must be a whole decimal number within [lo, hi].
    int64_t number(int64_t lo, int64_t hi);
    int16_t int16() { return static_cast<int16_t>(number(INT16_MIN, INT16_MAX)); }
    int32_t int32() { return static_cast<int32_t>(number(INT32_MIN, INT32_MAX)); }
    // A counter: at least 1 (an empty table), at most what an int32 holds.
    int32_t counter();

    // A text item, returned as the file's own bytes.
    std::string_view rawText();
    // A text item converted to UTF-8.
    std::string text();

    // True when the file is UTF-8 (see CodingOf).
    bool utf8() const { return coding_.utf8; }

    // True when only blanks and line ends remain.
    bool atEndIgnoringBlanks();

    // Bytes not yet read; used to refuse counts the file cannot hold.
    size_t remaining() const { return data_.size() - pos_; }
    // Size of the whole file; bounds the memory its counts may claim.
    size_t size() const { return data_.size(); }
    // Line of the reading position, from 1, for messages.
    int line() const { return line_; }

    [[noreturn]] void fail(const std::string& what) const;

private:
    void skipBlanksAndLineEnds();
    void skipBlanks();
    void consumeSeparator();

    std::string_view data_;
    size_t pos_ = 0;
    int line_ = 1;
    TextCoding coding_;
};

// Whether a replacing write must reach the disk before it returns. The files
// a user keeps do; scratch files of the session (undo snapshots) need not.
enum class Durability { Flushed, Unflushed };

// Writes a file through a temporary file in the same folder renamed over the
// target, so a failed write leaves any previous file intact. Flushed: the
// temporary file is flushed to disk before the rename and the folder after
// it. A symbolic link is written through to its target. A file without
// write permission, a folder, FIFO or device are refused. Throws FileError.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes,
                        Durability durability = Durability::Flushed);

// The temporary file WriteFileReplacing uses for `path`; one left by an
// interrupted save is replaced, and so removed, by the next save.
std::filesystem::path ReplacingTemporaryPath(const std::filesystem::path& path);

// Sees every flush to disk of WriteFileReplacing (the file, then its
// folder); for tests. Null: none.
using FlushObserver = void (*)(const std::filesystem::path& flushed);
void SetFlushObserver(FlushObserver observer);

}  // namespace pelkor
