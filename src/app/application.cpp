#include "app/application.h"

#include <QApplication>
#include <QDir>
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
    const ManifestCheck manifest = InitialiseXPControls(executable, "Pelkor", [](const std::filesystem::path& exe) {
        return startProgram(QString::fromStdString(exe.string()), {});
    });
    if (manifest == ManifestCheck::Restart)
        return 0;

    QString error;
    QString home = pelkorHome(&error);
    if (home.isEmpty()) {
        QMessageBox::warning(nullptr, QStringLiteral("Parvelonix 2008"), error);
        home = QDir::currentPath();
    }

    MainWindowOptions options;
    options.home = home.toStdString();
    options.programFolder = QCoreApplication::applicationDirPath().toStdString();
    MainWindow window(std::move(options));
    window.Demarrage(CommandLineText(argc, argv));
    window.show();
    return app.exec();
}

}  // namespace pelkor
