// st6unst: removes an installed copy of the editor by its setup log.
#include "uninstall/setup_uninstaller.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Uninstall Parvelonix 2008");
    // The lambdas capture title by reference; it lives until main returns, after every dialog has
    // closed.
    const uninstall::UninstallerDialogs dialogs{
        [&](const QString& question) {
            // No is the default button, so pressing Enter declines the removal.
            return QMessageBox::question(nullptr, title, question, QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::No)
                == QMessageBox::Yes;
        },
        [&](const QString& message) { QMessageBox::information(nullptr, title, message); },
        [&](const QString& message) { QMessageBox::critical(nullptr, title, message); },
    };
    QStringList arguments = QCoreApplication::arguments();
    // The program name is dropped because runSetupUninstaller takes only the arguments after it.
    arguments.removeFirst();
    return uninstall::runSetupUninstaller(arguments, dialogs);
}
