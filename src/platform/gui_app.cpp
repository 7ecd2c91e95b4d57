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
    static QApplication app(argc, argv);
}

} // namespace pelkor
