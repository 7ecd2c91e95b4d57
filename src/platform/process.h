#pragma once

#include <QString>
#include <QStringList>

namespace pelkor {

// Starts another program detached, with an argument vector (never through a
// shell, so names with blanks or quotes go through unchanged). Returns false
// and sets *error when the program could not be started.
bool startProgram(const QString& program, const QStringList& arguments, QString* error = nullptr);

// The path of the running executable.
QString currentExecutable();

} // namespace pelkor
