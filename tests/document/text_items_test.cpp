#include "document/text_items.h"

#include <gtest/gtest.h>

#include "doc_test_util.h"

namespace pelkor {
namespace {

TEST(ItemWriter, NumberFormAndPrintZones)
{
    ItemWriter w;
    w.number(10);
    w.number(-5);
    w.number(0);
    w.endLine();
    w.countLine({2, 1, 1});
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
    w.textLine("a,b\nc");
    w.textLine("\xE4\xB8\xAD");  // no Windows-1252 form
    EXPECT_EQ(w.bytes(), "4.7\xB5 \x80\r\na.b.c\r\n?\r\n");

    ItemReader r(w.bytes());
    EXPECT_EQ(r.text(), "4.7\xC2\xB5 \xE2\x82\xAC");
    EXPECT_EQ(r.text(), "a.b.c");
    EXPECT_EQ(r.text(), "?");
}

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(ItemReader, ItemsIgnoreLineBreaksAndEndTextsAtCommas)
{
    ItemReader r(" 10 \r\n-5  0 ,7,\r\nhello, world\r\n\r\n 3");
    EXPECT_EQ(r.int32(), 10);
    EXPECT_EQ(r.int32(), -5);
    EXPECT_EQ(r.int32(), 0);
    EXPECT_EQ(r.int32(), 7);
    EXPECT_EQ(r.text(), "");  // the rest of the line after the comma
    EXPECT_EQ(r.text(), "hello");
    EXPECT_EQ(r.text(), "world");
    EXPECT_EQ(r.text(), "");  // an empty line
    EXPECT_EQ(r.int16(), 3);
    EXPECT_TRUE(r.atEndIgnoringBlanks());
    EXPECT_THROW(r.int16(), FileError);
    EXPECT_THROW(r.text(), FileError);
}

TEST(ItemReader, RefusesWhatIsNotAWholeNumberInItsField)
{
    struct Case { const char* text; const char* messageStart; };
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
    EXPECT_THROW(WriteFileReplacing(dir / "missing" / "board.ci", "x"), FileError);
    EXPECT_THROW(ReadFileBytes(dir / "nothing.ci"), FileError);
    // Only the target is left: no temporary file lingers.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace pelkor
