#pragma once

#include <QString>

namespace pelkor {

// The folder that stands in for the Windows directory: it holds the settings
// file "Pelkor8.ini", the recent-file list "NomsFich" and the undo snapshots
// "Ct1".."Ct9". It is the value of the environment variable PELKOR_HOME when
// that is set and not empty, else a private folder "Pelkor" under the user's
// data location. The folder is created with mode 0700 when missing.
// Returns an empty string (and sets *error) when it cannot be created or
// written into.
QString pelkorHome(QString* error = nullptr);

// pelkorHome() + "/" + name (empty when the folder is not available).
QString pelkorHomeFile(const QString& name, QString* error = nullptr);

} // namespace pelkor
