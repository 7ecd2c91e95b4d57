// What the dialog tests share: one QApplication for the process, a program
// as the start-up leaves it, a fresh folder per test and a locale switch.
#pragma once

#include <QApplication>
#include <QLocale>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/picture.h"
#include "program/language.h"
#include "program/program.h"

namespace pelkor::test {

inline void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_footprint_dialogs";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// A Program as the start-up leaves it, with the French texts loaded.
inline Program StartedProgram()
{
    Program p;
    SetStartupDefaults(p);
    TexteFrancais(p.language);
    return p;
}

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

// Sets the default locale for the test's lifetime (numbers shown in it).
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& l) : saved_(QLocale()) { QLocale::setDefault(l); }
    ~ScopedLocale() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

inline bool IsBlack(const Picture& pic, int x, int y)
{
    return pic.pixel(x, y) == kBlack;
}

// The application exists before any member widget of a derived fixture.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() { EnsureApplication(); }
    Program p = StartedProgram();
};

}  // namespace pelkor::test
