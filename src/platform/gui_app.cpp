#include "platform/gui_app.h"

#include <QApplication>

namespace pelkor {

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

} // namespace pelkor
