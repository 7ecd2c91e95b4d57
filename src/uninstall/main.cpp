// uninstall: hands an installed copy of the editor over to the setup kit's
// uninstaller, then ends.
#include "uninstall/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("UnInstall"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    uninstall::Form1 form;
    // Queued, so the program ends from its event loop even when the first
    // activation arrives before that loop runs.
    QObject::connect(&form, &uninstall::Form1::finished, &app,
                     [](int exitCode) { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
    form.show();
    return app.exec();
}
