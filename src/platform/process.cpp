/*
 * Starts other programs detached from an argument list, and finds the running executable's path,
 * using /proc/self/exe when no QCoreApplication exists yet.
 */
#include "platform/process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace pelkor {

bool startProgram(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return true;
    // The error text is optional; when asked for, it names the program and QProcess's own reason.
    if (error)
        *error = QStringLiteral("Cannot start %1: %2").arg(program, process.errorString());
    return false;
}

QString currentExecutable()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // The symlink is resolved to a canonical path; it yields an empty string if it cannot be
    // resolved.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace pelkor
