/*
 * Tests InitialiseXPControls, which looks for a manifest beside an executable of the given name.
 * When that executable exists and no manifest does, it writes ManifestText as a .manifest file
 * next to it, calls the restart callback with the executable's path and returns Restart, or
 * RestartFailed when the callback returns false. A manifest already there is left untouched,
 * whatever it holds, and gives Present. An executable under another name, or none at all, gives
 * NoExecutable with no write and no restart.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/manifest.h"
#include "app_test_support.h"
#include "document/text_items.h"

namespace pelkor {
namespace {

// Counts CRLF pairs only, so a last line without its CRLF is not counted.
int CountLines(const std::string& text)
{
    int n = 0;
    for (size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos; pos += 2)
        ++n;
    return n;
}

TEST(Manifest, WrittenOnceThenTheProgramStartsAgain)
{
    const auto folder = test::FreshFolder();
    const auto exe = folder / "Pelkor";
    std::ofstream(exe) << "binary";
    std::vector<std::filesystem::path> started;
    auto restart = [&](const std::filesystem::path& p) {
        started.push_back(p);
        return true;
    };
    EXPECT_EQ(InitialiseXPControls(exe, "Pelkor", restart), ManifestCheck::Restart);
    const std::string text = ReadFileBytes(folder / "Pelkor.manifest");
    EXPECT_EQ(CountLines(text), 22);
    EXPECT_EQ(text, ManifestText());
    EXPECT_NE(text.find("       version = \"6.0.0.0\"\r\n"), std::string::npos);
    EXPECT_EQ(started, std::vector<std::filesystem::path>{exe});

    // The second instance finds it and goes on, whatever it holds.
    std::ofstream(folder / "Pelkor.manifest") << "changed";
    EXPECT_EQ(InitialiseXPControls(exe, "Pelkor", restart), ManifestCheck::Present);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(ReadFileBytes(folder / "Pelkor.manifest"), "changed");
}

TEST(Manifest, UnderAnotherNameNothingIsWritten)
{
    const auto folder = test::FreshFolder();
    int restarts = 0;
    // The callback counts each call and returns true, so restarts staying at 0 shows it was never
    // called.
    auto restart = [&](const std::filesystem::path&) { return ++restarts > 0; };
    std::ofstream(folder / "test_app") << "binary";
    EXPECT_EQ(InitialiseXPControls(folder / "test_app", "Pelkor", restart), ManifestCheck::NoExecutable);
    EXPECT_EQ(InitialiseXPControls(folder / "Pelkor", "Pelkor", restart), ManifestCheck::NoExecutable)
        << "no executable of that name";
    EXPECT_FALSE(std::filesystem::exists(folder / "Pelkor.manifest"));

    EXPECT_EQ(restarts, 0);
}

TEST(Manifest, FailedRestartGoesOn)
{
    const auto folder = test::FreshFolder();
    std::ofstream(folder / "Pelkor") << "binary";
    EXPECT_EQ(InitialiseXPControls(folder / "Pelkor", "Pelkor", [](const auto&) { return false; }),
              ManifestCheck::RestartFailed);
}

}  // namespace
}  // namespace pelkor
