/*
 * Converts records to and from text and saves files in place of old ones. ItemWriter appends
 * signed numbers, zoned count lines and CP-1252 text lines to a string. ItemReader scans a byte
 * view from past an optional UTF-8 byte order mark, splitting items at blanks, commas and line
 * ends. It counts lines for its error messages and throws FileError on bad or out-of-range items.
 * WriteFileReplacing writes a temporary file beside the target, renames it over the target and can
 * flush both the file and its folder.
 */
#include "document/text_items.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkor {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// NaN and infinity fail, as does a rounded value outside lo to hi, and out is left untouched on
// failure; halves go to even, so 2.5 gives 2 and 3.5 gives 4.
bool RoundToRange(double value, int64_t lo, int64_t hi, int64_t& out)
{
    if (!std::isfinite(value))
        return false;
    const double r = std::nearbyint(value);  // default rounding: half to even
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi))
        return false;
    out = static_cast<int64_t>(r);
    return true;
}

void ItemWriter::number(int64_t value)
{
    char buf[24];
    // Each number is a sign slot, its digits and a space: 42 becomes " 42 " and −7 becomes "-7 ".
    out_ += value < 0 ? '-' : ' ';
    // Negating in unsigned arithmetic keeps INT64_MIN exact.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    out_.append(buf, res.ptr);
    out_ += ' ';
}

void ItemWriter::countLine(std::initializer_list<int64_t> values)
{
    constexpr size_t kZone = 14;
    size_t lineStart = out_.size();
    size_t zone = 0;
    for (int64_t v : values) {
        // Example: after " 5 " the line is 3 wide, so the next value starts at column 14; a value
        // 20 wide would push it to 28.
        const size_t zoneStart = lineStart + zone * kZone;
        while (out_.size() < zoneStart)
            out_ += ' ';
        number(v);
        // A value wider than its zone pushes the next one a zone further.
        zone = (out_.size() - lineStart + kZone - 1) / kZone;
    }
    endLine();
}

void ItemWriter::textLine(std::string_view utf8)
{
    // The reader ends a text at a comma or line end, so these become dots and the text reads back
    // whole.
    std::string bytes = Utf8ToCp1252(utf8);
    for (char& c : bytes)
        if (c == ',' || isLineEnd(c))
            c = '.';
    out_ += bytes;
    endLine();
}

void ItemReader::fail(const std::string& what) const
{
    throw FileError(what + " (line " + std::to_string(line_) + ")");
}

void ItemReader::skipBlanks()
{
    while (pos_ < data_.size() && data_[pos_] == ' ')
        ++pos_;
}

// Only a line feed advances the line count, so CR LF counts once.
void ItemReader::skipBlanksAndLineEnds()
{
    while (pos_ < data_.size()) {
        const char c = data_[pos_];
        if (c == '\n')
            ++line_;
        else if (c != ' ' && c != '\r')
            break;
        ++pos_;
    }
}

void ItemReader::consumeSeparator()
{
    if (pos_ >= data_.size())
        return;
    // Takes at most one separator, either a comma, CR LF, a lone CR or a lone LF; a lone CR does
    // not advance the line count.
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') {
            ++pos_;
            ++line_;
        }
    } else if (data_[pos_] == '\n') {
        ++pos_;
        ++line_;
    }
}

int64_t ItemReader::number(int64_t lo, int64_t hi)
{
    skipBlanksAndLineEnds();
    if (pos_ >= data_.size())
        fail("Input past end of file");
    const size_t start = pos_;
    while (pos_ < data_.size()) {
        const char c = data_[pos_];
        if (c == ' ' || c == ',' || isLineEnd(c))
            break;
        ++pos_;
    }
    std::string_view token = data_.substr(start, pos_ - start);
    // An optional sign, then digits only: "+12" gives 12, while "1e3", "-" or an empty item
    // between two commas fail as a type mismatch.
    std::string_view digits = token;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const bool allDigits = !digits.empty() && res.ptr == digits.data() + digits.size();
    // Digits beyond the range of uint64 report an overflow rather than a type mismatch.
    if (allDigits && res.ec == std::errc::result_out_of_range)
        fail("Overflow: " + std::string(token) + " is too large");
    if (!allDigits || res.ec != std::errc()) {
        fail("Type mismatch: \"" + Cp1252ToUtf8(token.substr(0, 40)) + "\" is not a whole number");
    }
    // Magnitudes beyond 2^62 exceed every field; checking here keeps the
    // signed conversion below exact.
    if (magnitude > (uint64_t{1} << 62))
        fail("Overflow: " + std::string(token) + " is too large");
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value < lo || value > hi)
        fail("Overflow: " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
             std::to_string(hi));
    // Trailing blanks and one separator go with the number, so "3 ,4" reads as 3 then 4.
    skipBlanks();
    consumeSeparator();
    return value;
}

bool ItemReader::atEndIgnoringBlanks()
{
    skipBlanksAndLineEnds();
    return pos_ >= data_.size();
}

int32_t ItemReader::counter()
{
    const int64_t v = number(INT32_MIN, INT32_MAX - 1);
    // A count is one past the last record, so an empty table stores 1.
    if (v < 1)
        fail("Invalid count " + std::to_string(v) + ": a count is at least 1");
    return static_cast<int32_t>(v);
}

std::string_view ItemReader::rawText()
{
    // Only leading spaces are skipped; trailing ones stay in the text, and an empty line gives an
    // empty text.
    skipBlanks();
    if (pos_ >= data_.size())
        fail("Input past end of file");
    const size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_]))
        ++pos_;
    std::string_view text = data_.substr(start, pos_ - start);
    consumeSeparator();
    return text;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Called with the path after each successful fsync; when it is null, nothing is called.
FlushObserver flushObserver = nullptr;

std::string cannotWrite(const std::filesystem::path& path, const std::string& cause)
{
    return "Cannot write file " + path.string() + ": " + cause;
}

bool flush(int fd, const std::filesystem::path& what)
{
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    if (rc == 0 && flushObserver)
        flushObserver(what);
    return rc == 0;
}

// Makes the rename itself durable. Some file systems cannot flush a folder;
// the file is in place by then, so that is not an error.
void flushFolder(const std::filesystem::path& folder)
{
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        flush(fd.get(), folder);
}

// The file a path finally names: a save through a symbolic link replaces
// the link's target, not the link.
std::filesystem::path followLinks(std::filesystem::path path)
{
    // At most 40 links are followed before ELOOP; a relative target resolves against the link's
    // folder, and a link that cannot be read is used as it stands.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(path, ec))
            return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw FileError(cannotWrite(path, std::strerror(ELOOP)));
}

// Only a regular file is replaced, and only one that may be written: a
// file without any write permission is read-only. A folder, FIFO or device
// of that name stays as it is.
void refuseUnwritable(const std::filesystem::path& path)
{
    struct stat existing {};
    // A missing file is fine, since the save creates it.
    if (::stat(path.c_str(), &existing) != 0)
        return;
    if (S_ISDIR(existing.st_mode))
        throw FileError(cannotWrite(path, std::strerror(EISDIR)));
    if (!S_ISREG(existing.st_mode))
        throw FileError(cannotWrite(path, "not a regular file"));
    if ((existing.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
        throw FileError(cannotWrite(path, "the file is read-only"));
}

int createTemporary(const std::filesystem::path& temp, const std::filesystem::path& target)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Created exclusively, without following a link, and readable only by the owner; an
        // existing one is removed and creation is tried once more.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
        // Left by an interrupted save of the same file.
        ::unlink(temp.c_str());
    }
    throw FileError("Cannot create file " + target.string() + ": " + std::strerror(errno));
}

void writeAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category());
        }
        done += static_cast<size_t>(n);
    }
}

// Keep the permissions of the file being replaced; a new file gets the
// usual ones rather than the temporary file's 0600.
void takePermissions(int fd, const std::filesystem::path& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        // umask can only be read by setting it, so it is restored at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
}

}  // namespace

TextCoding CodingOf(std::string_view bytes)
{
    TextCoding coding;
    // UTF-8 is used only when a mark is followed by valid UTF-8; a mark before invalid bytes is
    // still skipped and the rest read as CP-1252.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        coding.start = kByteOrderMark.size();
        coding.utf8 = IsUtf8(bytes.substr(coding.start));
    }
    return coding;
}

std::string TextCoding::decode(std::string_view raw) const
{
    return utf8 ? ValidUtf8(raw) : Cp1252ToUtf8(raw);
}

ItemReader::ItemReader(std::string_view bytes) : data_(bytes), coding_(CodingOf(bytes))
{
    pos_ = coding_.start;
}

std::string ItemReader::text() { return coding_.decode(rawText()); }

std::filesystem::path ReplacingTemporaryPath(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // The temporary lives in the target's folder: boards/amp.pcb gives boards/.amp.pcb.saving, and
    // a bare amp.pcb gives ./.amp.pcb.saving.
    return folder / ("." + path.filename().string() + ".saving");
}

void SetFlushObserver(FlushObserver observer) { flushObserver = observer; }

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes, Durability durability)
{
    // The target stays untouched until the rename; any failure in between removes the temporary
    // and reports errno's text as a FileError.
    const std::filesystem::path target = followLinks(path);
    refuseUnwritable(target);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::filesystem::path temp = ReplacingTemporaryPath(target);
    Descriptor fd(createTemporary(temp, target));
    try {
        writeAll(fd.get(), bytes);
        takePermissions(fd.get(), target);
        if (durability == Durability::Flushed && !flush(fd.get(), temp))
            throw std::system_error(errno, std::generic_category());
        if (::close(fd.release()) != 0)
            throw std::system_error(errno, std::generic_category());
        if (::rename(temp.c_str(), target.c_str()) != 0)
            throw std::system_error(errno, std::generic_category());
    } catch (const std::system_error& e) {
        ::unlink(temp.c_str());
        throw FileError(cannotWrite(target, std::strerror(e.code().value())));
    }
    if (durability == Durability::Flushed)
        flushFolder(folder);
}

}  // namespace pelkor
