#include "platform/gui_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace pelkor {

namespace {

class FocusedButtonReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Keys go to the focused widget, so a button that receives one has
        // the focus. A default or auto-default button answers Return by
        // itself.
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled() || button->isDefault() || button->autoDefault())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "pelkor";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing it down among other static destructors at exit
    // would run after parts of Qt are gone.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

void answerReturnOnFocusedButtons(QObject* owner)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new FocusedButtonReturn(owner));
}

} // namespace pelkor
