/*
 * Builds and starts the uninstaller call. RepertoireWindows picks the uninstaller's folder from
 * the environment or falls back to the executable's folder. uninstallerCall joins that folder with
 * the program name and passes "-n" plus the log path from the program folder. startDetachedProgram
 * launches it without waiting.
 */
#include "uninstall/uninstaller_call.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace uninstall {

QString RepertoireWindows()
{
    const QString configured = qEnvironmentVariable(kWindowsFolderVariable);
    return configured.isEmpty() ? ownFolder() : configured;
}

QString ownFolder()
{
    return QCoreApplication::applicationDirPath();
}

ProgramCall uninstallerCall(const QString& windowsFolder, const QString& programFolder)
{
    const QString logPath = QDir(programFolder).absoluteFilePath(QString::fromLatin1(kSetupLogName));
    return {QDir(windowsFolder).absoluteFilePath(QString::fromLatin1(kSetupUninstallerName)),
            {QStringLiteral("-n"), logPath}};
}

QString startDetachedProgram(const ProgramCall& call)
{
    QProcess process;
    process.setProgram(call.program);
    process.setArguments(call.arguments);
    if (process.startDetached())
        return {};
    const QString reason = process.errorString();
    // Callers read an empty result as success, so a failure must never return empty text.
    return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

} // namespace uninstall
