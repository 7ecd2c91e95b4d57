/*
 * Checks the text item format and its file helpers. ItemWriter turns numbers and UTF-8 texts into
 * Windows-1252 items on CR LF lines. ItemReader reads them back, honours a UTF-8 mark, and throws
 * FileError with a cause for a wrong or missing value. WriteFileReplacing writes a temporary in
 * the target's folder, renames it over the target and flushes unless asked not to. ReadFileBytes
 * accepts regular files only.
 */
#include "document/text_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "doc_test_util.h"

namespace pelkor {
namespace {

TEST(ItemWriter, NumberFormAndPrintZones)
{
    ItemWriter w;
    // A non-negative number gets a leading space where a minus sign would go, and every number
    // gets a trailing space: 10 is " 10 " and -5 is "-5 ".
    w.number(10);
    w.number(-5);
    w.number(0);
    w.endLine();
    w.countLine({2, 1, 1});
    // Every count but the last is padded to 14 characters, so the seventh starts at 6 × 14 = 84
    // and the eighth at 98.
    w.countLine({1, 2, 3, 4, 5, 6, 7, 8});
    const std::string eight = test::zoned(" 1 ") + test::zoned(" 2 ") + test::zoned(" 3 ") + test::zoned(" 4 ") +
                              test::zoned(" 5 ") + test::zoned(" 6 ") + test::zoned(" 7 ") + " 8 ";
    EXPECT_EQ(w.bytes(), " 10 -5  0 \r\n" + test::zoned(" 2 ") + test::zoned(" 1 ") + " 1 \r\n" + eight + "\r\n");
    EXPECT_EQ(eight.find(" 7 "), 84u);  // column 85
    EXPECT_EQ(eight.find(" 8 "), 98u);  // column 99
}

TEST(ItemWriter, TextsAreWindows1252AndNeverCutOnReading)
{
    ItemWriter w;
    w.textLine("4.7\xC2\xB5 \xE2\x82\xAC");  // 4.7µ €
    // A comma or line break would end a text on reading, so each becomes a full stop; the reader
    // cannot restore them.
    w.textLine("a,b\nc");
    w.textLine("\xE4\xB8\xAD");  // no Windows-1252 form
    EXPECT_EQ(w.bytes(), "4.7\xB5 \x80\r\na.b.c\r\n?\r\n");

    // Reading turns the Windows-1252 bytes back into UTF-8.
    ItemReader r(w.bytes());
    EXPECT_EQ(r.text(), "4.7\xC2\xB5 \xE2\x82\xAC");
    EXPECT_EQ(r.text(), "a.b.c");
    EXPECT_EQ(r.text(), "?");
}

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    // Byte 0 is left out; every other byte must survive the trip to UTF-8 and back.
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(ItemReader, ItemsIgnoreLineBreaksAndEndTextsAtCommas)
{
    // Spaces and line breaks separate items, and a comma ends one. A text runs to the next comma
    // or line end.
    ItemReader r(" 10 \r\n-5  0 ,7,\r\nhello, world\r\n\r\n 3");
    EXPECT_EQ(r.int32(), 10);
    EXPECT_EQ(r.int32(), -5);
    EXPECT_EQ(r.int32(), 0);
    EXPECT_EQ(r.int32(), 7);
    EXPECT_EQ(r.text(), "");  // the rest of the line after the comma
    // The space after the comma is skipped before "world" starts.
    EXPECT_EQ(r.text(), "hello");
    EXPECT_EQ(r.text(), "world");
    EXPECT_EQ(r.text(), "");  // an empty line
    EXPECT_EQ(r.int16(), 3);
    EXPECT_TRUE(r.atEndIgnoringBlanks());
    // Past the end, both number and text reads throw.
    EXPECT_THROW(r.int16(), FileError);
    EXPECT_THROW(r.text(), FileError);
}

TEST(ItemReader, RefusesWhatIsNotAWholeNumberInItsField)
{
    struct Case { const char* text; const char* messageStart; };
    // Anything but an optional minus and digits is a type mismatch. A value outside the int16
    // range, however long, is an overflow. No item at all is past the end.
    const Case cases[] = {
        {"1x", "Type mismatch"}, {"x", "Type mismatch"},   {"1.5", "Type mismatch"},
        {"--1", "Type mismatch"}, {"-", "Type mismatch"},  {",", "Type mismatch"},
        {"32768", "Overflow"},   {"-32769", "Overflow"},  {"99999999999999999999999", "Overflow"},
        {"", "Input past end"},  {" \r\n ", "Input past end"},
    };
    for (const auto& c : cases) {
        ItemReader r(c.text);
        try {
            r.int16();
            ADD_FAILURE() << "accepted \"" << c.text << "\"";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.messageStart, 0), 0u) << c.text << ": " << e.what();
        }
    }
    // counter() refuses the first item, 0, although int16() accepts it.
    ItemReader counts(" 0  -3 ");
    EXPECT_THROW(counts.counter(), FileError);
}

TEST(WriteFileReplacing, FailureKeepsThePreviousFile)
{
    const auto dir = test::scratchFolder("replace");
    const auto path = dir / "board.ci";
    WriteFileReplacing(path, "first");
    EXPECT_EQ(ReadFileBytes(path), "first");
    WriteFileReplacing(path, "second");
    EXPECT_EQ(ReadFileBytes(path), "second");
    // Writing into a missing folder and reading a missing file both throw FileError.
    EXPECT_THROW(WriteFileReplacing(dir / "missing" / "board.ci", "x"), FileError);
    EXPECT_THROW(ReadFileBytes(dir / "nothing.ci"), FileError);
    // Only the target is left: no temporary file lingers.
    int files = 0;
    // Counting the entries shows that neither the two writes nor the failed one left a temporary
    // behind.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(ItemReader, AByteOrderMarkIsSkippedAndTheTextsAreReadAsUtf8)
{
    // With the mark, the texts keep their UTF-8 bytes, and the mark does not become part of the
    // first text.
    ItemReader marked("\xEF\xBB\xBF" "4.7\xC2\xB5,\xE2\x82\xAC\xEF\xBF\xBD\r\n 12 ");
    EXPECT_TRUE(marked.utf8());
    EXPECT_EQ(marked.text(), "4.7\xC2\xB5");
    EXPECT_EQ(marked.text(), "\xE2\x82\xAC\xEF\xBF\xBD") << "a U+FFFD of the file is a character like any";
    EXPECT_EQ(marked.int16(), 12);

    // Without a mark, 0xB5 is read as Windows-1252 and comes back as two UTF-8 bytes.
    ItemReader plain("4.7\xB5\r\n");
    EXPECT_FALSE(plain.utf8());
    EXPECT_EQ(plain.text(), "4.7\xC2\xB5");
}

// A mark is believed only when the whole file after it is UTF-8: one byte
// that is not, anywhere, makes it the Windows-1252 file it is, so that no
// character turns into U+FFFD.
TEST(ItemReader, AMarkBeforeBytesThatAreNotUtf8IsAWindows1252File)
{
    struct Case {
        const char* what;
        std::string bytes;  // after the mark
        bool utf8;
        std::string text;
    };
    // The check covers the whole file: in the third case the bad byte is on the line after the
    // text, yet the text is still read as Windows-1252. Overlong forms, surrogates, values beyond
    // U+10FFFF and a cut sequence all count as not UTF-8.
    const std::vector<Case> cases = {
        {"UTF-8", "caf\xC3\xA9", true, "caf\xC3\xA9"},
        {"Windows-1252", "R\xE9sistance\xB5", false, "R\xC3\xA9sistance\xC2\xB5"},
        {"a byte not UTF-8 after the text", "caf\xC3\xA9\r\n\xB5", false, "caf\xC3\x83\xC2\xA9"},
        {"overlong form", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
        {"surrogate", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"cut sequence at the end", "\xC3", false, "\xC3\x83"},
    };
    for (const Case& c : cases) {
        const std::string file = "\xEF\xBB\xBF" + c.bytes;  // the reader keeps a view of it
        ItemReader in(file);
        EXPECT_EQ(in.utf8(), c.utf8) << c.what;
        EXPECT_EQ(in.text(), c.text) << c.what << ": the mark is skipped either way";
    }
}

// Only regular files are read: anything else is refused at once, without
// blocking and without sizing a buffer from what a seek answers.
TEST(ReadFileBytes, RefusesWhatIsNotARegularFile)
{
    const auto dir = test::scratchFolder("special");
    const auto folder = dir / "board.ci";
    std::filesystem::create_directory(folder);
    const auto fifo = dir / "pipe.ci";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A folder, a pipe and a character device all get the same message.
    for (const std::filesystem::path& path : {folder, fifo, std::filesystem::path("/dev/zero")}) {
        try {
            ReadFileBytes(path);
            ADD_FAILURE() << path << " was read";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot read file: " + path.string());
        }
    }
    const auto link = dir / "link.ci";
    std::ofstream(dir / "real.ci", std::ios::binary) << "abc";
    std::filesystem::create_symlink(dir / "real.ci", link);
    EXPECT_EQ(ReadFileBytes(link), "abc") << "a link to a regular file is that file";
}

TEST(ReadFileBytes, ReportsTheRealCause)
{
    // ENOENT and EACCES have their own wording. Any other error number falls back to a general
    // message followed by the system's text for it.
    EXPECT_EQ(ReadFailureMessage("/b/x.ci", ENOENT), "File not found: /b/x.ci");
    EXPECT_EQ(ReadFailureMessage("/b/x.ci", EACCES), "Permission denied: /b/x.ci");
    EXPECT_EQ(ReadFailureMessage("/b/x.ci", EIO), "Cannot read file: /b/x.ci: " + std::string(std::strerror(EIO)));

    const auto dir = test::scratchFolder("cause");
    try {
        ReadFileBytes(dir / "missing.ci");
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "File not found: " + (dir / "missing.ci").string());
    }
    // A superuser can read the locked file, so the permission case is skipped.
    if (::geteuid() == 0)
        return;  // permissions do not stop the superuser
    const auto locked = dir / "locked.ci";
    std::ofstream(locked) << "x";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    try {
        ReadFileBytes(locked);
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Permission denied: " + locked.string());
    }
}

TEST(WriteFileReplacing, WritesThroughASymbolicLinkToItsTarget)
{
    const auto dir = test::scratchFolder("link");
    std::filesystem::create_directory(dir / "boards");
    const auto target = dir / "boards" / "board.ci";
    WriteFileReplacing(target, "old");
    const auto link = dir / "board.ci";
    // The link's target is relative and resolves from the link's folder. The write must replace
    // that file and leave the link in place.
    std::filesystem::create_symlink("boards/board.ci", link);
    WriteFileReplacing(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(target), "new");
}

TEST(WriteFileReplacing, RefusesWhatMayNotBeReplaced)
{
    const auto dir = test::scratchFolder("readonly");
    const auto readOnly = dir / "board.ci";
    WriteFileReplacing(readOnly, "kept");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const auto folder = dir / "folder.ci";
    std::filesystem::create_directory(folder);
    const auto fifo = dir / "fifo.ci";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        std::string cause;
    };
    // Each refusal names the path and a cause; for the folder the cause is the system text for
    // EISDIR. Afterwards each path keeps its content or its kind.
    for (const Case& c : {Case{readOnly, "the file is read-only"}, Case{folder, std::strerror(EISDIR)},
                          Case{fifo, "not a regular file"}}) {
        try {
            WriteFileReplacing(c.path, "lost");
            ADD_FAILURE() << c.path << " was replaced";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write file " + c.path.string() + ": " + c.cause);
        }
    }
    EXPECT_EQ(ReadFileBytes(readOnly), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// The observer is a free function, so it records into this namespace-scope list, which the test
// clears first.
std::vector<std::filesystem::path> flushed;
void recordFlush(const std::filesystem::path& p) { flushed.push_back(p); }

TEST(WriteFileReplacing, FlushesFileAndFolderUnlessAskedNotTo)
{
    const auto dir = test::scratchFolder("durable");
    const auto path = dir / "board.ci";
    flushed.clear();
    // Installed only around the two writes and removed after them, so writes in other tests record
    // nothing.
    SetFlushObserver(recordFlush);
    WriteFileReplacing(path, "kept");
    // Durability::Unflushed skips every flush for this write.
    WriteFileReplacing(dir / "Ct1", "scratch", Durability::Unflushed);
    SetFlushObserver(nullptr);
    EXPECT_EQ(flushed, (std::vector<std::filesystem::path>{ReplacingTemporaryPath(path), dir}))
        << "the data before the rename, the folder after it, and nothing for scratch files";
}

TEST(WriteFileReplacing, TheNextSaveRemovesWhatAnInterruptedSaveLeft)
{
    const auto dir = test::scratchFolder("leftover");
    const auto path = dir / "board.ci";
    // A partial temporary from an interrupted save sits exactly where the next save writes its
    // own. The save must still end with the whole content and no temporary left.
    std::ofstream(ReplacingTemporaryPath(path), std::ios::binary) << "half a bo";
    WriteFileReplacing(path, "whole board");
    EXPECT_EQ(ReadFileBytes(path), "whole board");
    EXPECT_FALSE(std::filesystem::exists(ReplacingTemporaryPath(path)));
    // The temporary sits in the target's own folder, so the rename never crosses folders.
    EXPECT_EQ(ReplacingTemporaryPath(path).parent_path(), dir) << "renamed within its folder";
}

}  // namespace
}  // namespace pelkor
