#include "app/application.h"

#include <QApplication>
#include <QMainWindow>

namespace pelkor {

int runEditor(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName("Pelkor");
    window.setWindowTitle("Parvelonix 2008");
    window.resize(1024, 700);
    window.show();
    return app.exec();
}

} // namespace pelkor
