#pragma once

// st6unst, our own stand-in for the setup kit's uninstaller: started as
// "st6unst -n <setup log>", it asks the user, then deletes exactly the files
// the log lists inside the log's folder (see setup_log.h).

#include <QString>
#include <QStringList>

#include <functional>

namespace uninstall {

// How st6unst talks to the user; message boxes in the program, recorders in tests.
struct UninstallerDialogs {
    std::function<bool(const QString& question)> confirm;
    std::function<void(const QString& message)> inform;
    std::function<void(const QString& message)> fail;
};

enum UninstallerExit { kDone = 0, kFailed = 1, kBadUsage = 2 };

// Runs one uninstallation for the arguments after the program name and
// returns the exit code. Declining the question deletes nothing and is not a failure.
int runSetupUninstaller(const QStringList& arguments, const UninstallerDialogs& dialogs);

} // namespace uninstall
