// Helpers of the main-window tests: the application object, a fresh
// folder per test, prompts answered from a script, and a driver for the
// real modal dialogs.
#pragma once

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/prompts.h"

namespace pelkor::test {

inline QApplication& EnsureApp()
{
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline std::filesystem::path FreshFolder(const std::string& suffix = "")
{
    const char* home = std::getenv("PELKOR_HOME");
    const std::filesystem::path base =
        home ? std::filesystem::path(home) : std::filesystem::temp_directory_path() / "pelkor-app-test";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = base / (std::string(info->test_suite_name()) + "." + info->name() + suffix);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon;
    MessageButtons buttons;
};

// Answers from queues; an empty queue cancels (file dialogs) or presses the
// escape answer (message boxes).
class ScriptedPrompts : public Prompts {
public:
    std::deque<std::string> files;
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<int32_t>> colours;
    std::vector<ShownMessage> shown;
    std::vector<std::string> fileDialogs;  // the filter of each file dialog shown

    std::string openFile(const std::string& filter, const std::string& initialName) override
    {
        return next(filter, initialName);
    }
    std::string saveFile(const std::string& filter, const std::string& initialName) override
    {
        return next(filter, initialName);
    }
    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override
    {
        shown.push_back({text, title, icon, buttons});
        if (answers.empty())
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<int32_t> chooseColour(int32_t) override
    {
        if (colours.empty())
            return std::nullopt;
        const auto c = colours.front();
        colours.pop_front();
        return c;
    }

private:
    std::string next(const std::string& filter, const std::string& initialName)
    {
        fileDialogs.push_back(filter);
        if (files.empty())
            return initialName;
        std::string f = files.front();
        files.pop_front();
        return f;
    }
};

// Runs `action` on the next modal dialog that opens (polling the event
// loop the dialog runs). Fails the test if none opens within a few seconds.
inline void WhenModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, action = std::move(action)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            action(modal);
            return;
        }
        if (++*waited > 500) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            ADD_FAILURE() << "no modal dialog opened";
        }
    });
    timer->start(10);
}

}  // namespace pelkor::test
