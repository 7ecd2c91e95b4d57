/*
 * Keeps the recent-file list in p.app.Nfichier, indexed 1 .. NbFichiers, with index 1 the
 * separator and index 0 unused. KeepInStep resizes the vector before indexing. The text form lists
 * the paths bottom to top, and reading adds each one to the top in file order, so a write followed
 * by a read gives back the same order.
 */
#include "app/recent_files.h"

#include <charconv>
#include <vector>

#include "document/text_items.h"

namespace pelkor {

namespace {

// A path the list file can store and give back unchanged.
bool Storable(const std::string& path)
{
    // A line end would split the path over two lines of the list file.
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos)
        return false;
    // The path must survive a round trip through Windows-1252 unchanged, so any character the code
    // page lacks is refused.
    return Cp1252ToUtf8(Utf8ToCp1252(path)) == path;
}

void KeepInStep(Program& p)
{
    // One more than the count, so index NbFichiers is valid.
    p.app.Nfichier.resize(static_cast<size_t>(p.document.NbFichiers) + 1);
}

std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    // A last line without a newline still counts, and a trailing newline adds no empty line. For
    // example, "3\r\nb\r\na\r\n" gives "3", "b" and "a".
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

void AjoutFichierRecent(Program& p, const std::string& nom)
{
    // Ensures the separator slot exists even when the count was never set.
    if (p.document.NbFichiers < 1)
        p.document.NbFichiers = 1;
    KeepInStep(p);
    std::vector<std::string>& items = p.app.Nfichier;
    for (int i = 1; i <= p.document.NbFichiers; ++i) {
        if (items[static_cast<size_t>(i)] == nom)
            return;
    }
    if (!Storable(nom))
        return;
    // A full list keeps its count, so the shift below overwrites the last path. With NbFichiers 8,
    // items 7..2 move to 8..3 and the old item 8 is lost. With 3 the count becomes 4, items 3 and
    // 2 move to 4 and 3, and the new path goes in at 2.
    if (p.document.NbFichiers < kNbFichiersMax) {
        ++p.document.NbFichiers;
        KeepInStep(p);
    }
    for (int i = p.document.NbFichiers - 1; i >= 2; --i)
        items[static_cast<size_t>(i) + 1] = items[static_cast<size_t>(i)];
    items[2] = nom;
}

std::string EchangeFichierRecent(Program& p, int k)
{
    KeepInStep(p);
    // k = 1 is the separator; it and any out-of-range k return an empty string.
    if (k < 2 || k > p.document.NbFichiers)
        return {};
    std::vector<std::string>& items = p.app.Nfichier;
    std::string chosen = items[static_cast<size_t>(k)];
    items[static_cast<size_t>(k)] = items[2];
    items[2] = chosen;
    return chosen;
}

std::string NomsFichText(const Program& p)
{
    ItemWriter out;
    // The file always carries a count of at least 1.
    const int n = std::max<int>(1, p.document.NbFichiers);
    out.number(n);
    out.endLine();
    std::string bytes = out.take();
    for (int i = n; i >= 2; --i) {
        const size_t index = static_cast<size_t>(i);
        // A const Program cannot be resized, so a vector shorter than the count writes empty lines
        // for the missing items.
        const std::string path = index < p.app.Nfichier.size() ? p.app.Nfichier[index] : std::string();
        bytes += Utf8ToCp1252(path);
        bytes += "\r\n";
    }
    return bytes;
}

void EcritureNomsFich(const Program& p, const std::filesystem::path& folder)
{
    if (folder.empty())
        return;  // no usable per-user folder: the list lives for this run only
    WriteFileReplacing(folder / kRecentFileName, NomsFichText(p));
}

void LectureNomsFichDepuis(Program& p, std::string_view bytes)
{
    // CodingOf picks the decoder and how many leading bytes to skip.
    const TextCoding coding = CodingOf(bytes);
    bytes.remove_prefix(coding.start);
    const std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.empty())
        return;
    const std::string_view first = Trim(lines[0]);
    int n = 0;
    const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), n);
    // A count line that is not entirely a number makes the whole file be ignored.
    if (ec != std::errc() || end != first.data() + first.size())
        return;
    // Reads at most n - 1 paths, stops at the last line present, and skips lines that decode to
    // empty.
    for (int i = 2; i <= n && static_cast<size_t>(i - 1) < lines.size(); ++i) {
        const std::string_view line = lines[static_cast<size_t>(i - 1)];
        const std::string path = coding.decode(line);
        if (!path.empty())
            AjoutFichierRecent(p, path);
    }
}

void LectureNomsFich(Program& p, const std::filesystem::path& folder)
{
    // Set before any check, so it is true even when nothing was read.
    p.app.NomsFichLu = true;
    if (folder.empty())
        return;
    try {
        LectureNomsFichDepuis(p, ReadFileBytes(folder / kRecentFileName));
    } catch (const FileError&) {
        // A missing or unreadable list leaves the menu as it is.
    }
}

}  // namespace pelkor
