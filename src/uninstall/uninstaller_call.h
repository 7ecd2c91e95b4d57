#pragma once

#include <QString>
#include <QStringList>

namespace uninstall {

inline constexpr char kSetupUninstallerName[] = "st6unst";
inline constexpr char kSetupLogName[] = "ST6UNST.LOG";

// Names the folder that stands in for the Windows directory, where the setup
// kit's uninstaller lies. Unset or empty: the program's own folder, where the
// install step puts st6unst.
inline constexpr char kWindowsFolderVariable[] = "PELKOR_WINDIR";

// The folder standing in for the Windows directory, as given; no separator added.
QString RepertoireWindows();

// The folder of the running executable.
QString ownFolder();

// A program and its argument vector, started without a shell.
struct ProgramCall {
    QString program;
    QStringList arguments;
};

// st6unst in the Windows folder, with "-n" and the setup log in the program's
// own folder. Both paths are made absolute, so the program is never looked
// up on PATH; a trailing separator on either folder is not doubled.
ProgramCall uninstallerCall(const QString& windowsFolder, const QString& programFolder);

// Starts the program on its own, without waiting for it. Returns an empty
// string on success, otherwise the reason it could not be started.
QString startDetachedProgram(const ProgramCall& call);

} // namespace uninstall
