// The platform's common dialogs and message boxes, behind one small
// interface so the commands that use them can be driven by tests. The main
// window uses QtPrompts; tests may substitute a scripted one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace pelkor {

enum class MessageIcon { Exclamation, Question, Information };
enum class MessageButtons { Ok, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;

    // An Open dialog with `filter` (a pattern such as "*.ci") and the file
    // name `initialName`. Returns the chosen path, or `initialName` when the
    // user cancels, as the common dialog does.
    virtual std::string openFile(const std::string& filter, const std::string& initialName) = 0;
    // A Save dialog that asks before replacing an existing file; same
    // return rule.
    virtual std::string saveFile(const std::string& filter, const std::string& initialName) = 0;
    virtual MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                                  MessageButtons buttons) = 0;
    // The colour dialog; nothing when cancelled. Colours are &HBBGGRR.
    virtual std::optional<int32_t> chooseColour(int32_t current) = 0;
};

// Prompts shown with Qt's dialogs, modal over `parent`.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent) : parent_(parent) {}

    std::string openFile(const std::string& filter, const std::string& initialName) override;
    std::string saveFile(const std::string& filter, const std::string& initialName) override;
    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<int32_t> chooseColour(int32_t current) override;

private:
    QWidget* parent_;
    std::string lastFolder_;
};

}  // namespace pelkor
