#include "app/application.h"

#include <QApplication>
#include <QMessageBox>

#include "app/main_window.h"
#include "app/manifest.h"
#include "platform/home_folder.h"
#include "platform/process.h"

namespace pelkor {

std::string CommandLineText(int argc, char* argv[])
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    return text;
}

int runEditor(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pelkor"));

    const std::filesystem::path executable = currentExecutable().toStdString();
    // The restarted editor gets the same arguments, so a board named on the
    // command line of a first run is still opened.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const ManifestCheck manifest =
        InitialiseXPControls(executable, "Pelkor", [&arguments](const std::filesystem::path& exe) {
            return startProgram(QString::fromStdString(exe.string()), arguments);
        });
    if (manifest == ManifestCheck::Restart)
        return 0;

    // Without a usable folder the editor says so once and keeps no per-user
    // file; it never writes them anywhere else in its place.
    QString error;
    const QString home = pelkorHome(&error);
    if (home.isEmpty())
        QMessageBox::warning(nullptr, QStringLiteral("Parvelonix 2008"),
                             error + QStringLiteral("\nSettings, the recent-file list and undo steps will not be "
                                                    "kept on disk in this session."));

    MainWindowOptions options;
    options.home = home.toStdString();
    options.programFolder = QCoreApplication::applicationDirPath().toStdString();
    MainWindow window(std::move(options));
    window.Demarrage(CommandLineText(argc, argv));
    window.show();
    return app.exec();
}

}  // namespace pelkor
