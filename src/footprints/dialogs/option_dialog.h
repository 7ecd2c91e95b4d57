// What every part option dialog shares: it is made once and kept, shown
// modally, runs its activation at each showing, takes its captions from
// the language passes, and closes with OK (changes kept) or with the close
// box or Escape, which cancels: the values the dialog changed since it was
// shown, and its controls, return to what they were.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/colour.h"
#include "program/language.h"
#include "program/settings_file.h"

class QImage;
class QLabel;

namespace pelkor {

struct Program;
class Picture;
class PictureWidget;

// Where "Enregistrer" writes the settings file, and how a failed write is
// told. Unset parts: the main window's last normal place is written, and a
// failure shows a warning box.
struct SettingsWriter {
    std::filesystem::path folder;
    std::function<std::optional<WindowPlacement>()> normalWindow;
    std::function<void(const QString& title, const QString& message)> report;
};

class OptionDialog : public QDialog {
    Q_OBJECT
public:
    OptionDialog(Program& p, std::string_view formName, const QString& title,
                 QWidget* parent = nullptr);
    ~OptionDialog() override;

    std::string_view formName() const { return formName_; }

    // Shows the dialog modally and returns when it is hidden; true after OK.
    bool showModal();
    // What showing does before the dialog waits: remembers the state for a
    // cancel and runs the activation. Tests call it in place of showModal.
    void prepareShow();
    // The OK button.
    void clickOk();
    // The close box (and Escape): cancel.
    void clickCloseBox();

    // Captions of the language pass of `langue` for this form's controls.
    void retranslate(Langue langue);
    // One caption handed out by a language pass; false when it is not ours.
    bool applyCaption(const Caption& caption);

    // Text of a named control as shown (labels, text boxes, buttons, frames;
    // "" for the title), for tests and callers that mirror it.
    QString controlText(std::string_view control, int index = -1) const;

protected:
    // Runs at each showing, after the cancel state is taken.
    virtual void activate() {}
    // Runs on OK before the dialog hides.
    virtual void acceptChoices() {}

    // Registers a control for captions and controlText(); `widget` is a
    // QLabel, QLineEdit, QAbstractButton or QGroupBox.
    void nameControl(std::string_view control, int index, QWidget* widget);
    void setControlText(std::string_view control, const QString& text, int index = -1);
    // Program values that a cancel restores.
    void restoresOnCancel(std::initializer_list<int16_t*> fields);
    // A preview that a cancel restores.
    void restoresOnCancel(Picture& picture);

    // A picture drawn by the dialog, shown at a fixed size in pixels with
    // a one-pixel user scale; the dialog owns both and frees the widget
    // before the picture.
    PictureWidget* addPicture(int width, int height, VbColor backColor);

    // Writes the settings file; a failure is reported under Texte(10).
    void writeSettings(const SettingsWriter& writer);

    // The Texte slot of the current language, "" outside the table.
    QString texte(int slot) const;

    void reject() override;

    Program& p_;

private:
    struct Named {
        std::string control;
        int index;
        QWidget* widget;
    };
    struct ControlState;

    QWidget* findControl(std::string_view control, int index) const;
    void takeCancelState();
    void restoreCancelState();

    std::string formName_;
    std::vector<Named> named_;
    std::vector<int16_t*> fields_;
    std::vector<int16_t> savedFields_;
    std::vector<std::unique_ptr<Picture>> pictures_;
    std::vector<Picture*> previews_;
    std::vector<QImage> savedPreviews_;
    std::vector<ControlState> savedControls_;
};

}  // namespace pelkor
