// The real main window driven by the tests: a fresh home folder, scripted
// prompts, the start-up with its about box, and the settings file a start
// reads.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app_test_support.h"
#include "program/settings_file.h"

namespace pelkor::test {

inline void ClickChild(QWidget* form, const char* name)
{
    auto* button = form->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// With PELKOR_SCREENSHOT_DIR set, saves a picture of the window there, to
// look at by eye.
inline void MaybeScreenshot(MainWindow& window, const char* name)
{
    const char* dir = std::getenv("PELKOR_SCREENSHOT_DIR");
    if (!dir)
        return;
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    window.grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

struct Harness {
    std::filesystem::path home;
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<MainWindow> window;
    bool terminated = false;

    explicit Harness(std::filesystem::path folder) : home(std::move(folder))
    {
        EnsureApp();
        MainWindowOptions options;
        options.home = home;
        options.programFolder = home;
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        options.prompts = std::move(scripted);
        window = std::make_unique<MainWindow>(std::move(options));
        window->onTerminate = [this] { terminated = true; };
    }

    // The start-up with a settings file present: the about box is shown and
    // closed with its OK button.
    void start(const std::string& commandLine = "")
    {
        WhenModal([](QWidget* about) {
            EXPECT_EQ(about->objectName(), QStringLiteral("about"));
            ClickChild(about, "Command3D1");
        });
        window->Demarrage(commandLine);
    }

    Program& p() { return window->program(); }
    QString menuTitle(const char* name) { return window->menu(name)->title(); }
};

inline void WriteSettings(const std::filesystem::path& home, int16_t langue = 0)
{
    Program p;
    SetStartupDefaults(p);
    p.language.NumLangue = langue;
    ASSERT_TRUE(EcritureIni(p, home, WindowPlacement{600, 900, 10000, 8000}).ok);
}

}  // namespace pelkor::test
