// A fresh folder per test inside the private test home.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace pelkor::test {

// Clears and recreates a folder named Suite.Test under PELKOR_HOME or, when that is not set, under
// pelkor-test in the temp folder, so each test starts empty. It reads the running test's names, so
// it is meant to be called while a test runs.
inline std::filesystem::path FreshFolder()
{
    const char* home = std::getenv("PELKOR_HOME");
    const std::filesystem::path base = home ? std::filesystem::path(home)
                                            : std::filesystem::temp_directory_path() / "pelkor-test";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir =
        base / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace pelkor::test
