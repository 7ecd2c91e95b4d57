#pragma once

#include "uninstall/uninstaller_call.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace uninstall {

// The one window of the uninstall program. Its first activation hands over
// to the setup kit's uninstaller and hides the window; `finished` then tells
// the program to end with the given exit code.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Starts a program; returns an empty string on success, else the reason.
    using Starter = std::function<QString(const ProgramCall&)>;
    // Tells the user something went wrong, while the window is still shown.
    using ErrorReport = std::function<void(QWidget* window, const QString& message)>;

    explicit Form1(Starter start = startDetachedProgram, ErrorReport report = showErrorBox,
                   QWidget* parent = nullptr);

    static void showErrorBox(QWidget* window, const QString& message);

signals:
    void finished(int exitCode);

protected:
    bool event(QEvent* event) override;

private:
    void Form_Activate();
    void placeControls();

    Starter start_;
    ErrorReport report_;
    QLabel* Label1 = nullptr;
    bool activated_ = false;
};

} // namespace uninstall
