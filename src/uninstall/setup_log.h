#pragma once

// The setup log "ST6UNST.LOG" lists the files an installation put into its
// folder, so that st6unst can take exactly those away again. Format (UTF-8
// text, lines end with LF; CR LF is accepted):
//
//   ST6UNST-LOG 1
//   # comment lines and blank lines are ignored
//   File=Pelkor
//   File=help/PelkorFR.chm
//   ST6UNST-END
//
// - The first line is the signature "ST6UNST-LOG 1". A file without it is not
//   a setup log and is refused as a whole.
// - The last line is the closing line "ST6UNST-END", once, with nothing after
//   it but its line end. A log without it may have been cut short, and its
//   list would leave files behind or name half a file: it is refused as a
//   whole. So is a log that lists no file.
// - "File=" is followed by one installed file, relative to the folder that
//   holds the log (the install folder), with '/' between folders. The rest of
//   the line is the name as it stands, blanks included.
// - Any other line refuses the whole log: a log that is not understood must
//   not decide what gets deleted.
// - So does a line that is not valid UTF-8: a name in another encoding would
//   be misread and its file left behind.
//
// The log is written at install time by cmake/InstallLog.cmake.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace uninstall {

inline constexpr char kSetupLogSignature[] = "ST6UNST-LOG 1";
inline constexpr char kSetupLogFileKey[] = "File=";
inline constexpr char kSetupLogEnd[] = "ST6UNST-END";

struct LoggedFile {
    int line = 0;  // 1-based line in the log, for messages
    QString path;  // as written in the log
};

struct ParsedSetupLog {
    QList<LoggedFile> files;
    QString error;  // not empty: the log is refused as a whole
};

ParsedSetupLog parseSetupLog(const QByteArray& text);

// What st6unst will delete, checked before anything is touched.
struct RemovalPlan {
    QString installFolder;  // canonical folder holding the log
    QString logFile;        // the log itself, inside installFolder
    QStringList files;      // absolute paths to delete, in log order, no repeats
    QStringList refused;    // one line per entry that may not be deleted
    QString error;          // the log could not be read or is not a setup log

    bool usable() const { return error.isEmpty() && refused.isEmpty(); }
};

RemovalPlan planRemoval(const QString& logPath);

struct RemovalReport {
    QStringList removed;
    QStringList missing;  // listed but already gone
    QStringList failed;   // "path: reason"
    QStringList stayed;   // planned files still there afterwards, looked up again
};

// Deletes the planned files. Each is reached again from the install folder
// when it is deleted, never through a link on the way (one found there fails
// that file), so a folder swapped for a link after planRemoval cannot lead
// outside; a link in the file's own place is deleted as a link. The log
// itself, when listed, goes last and only when every other file is gone, so
// a failed run can be repeated.
RemovalReport removeLoggedFiles(const RemovalPlan& plan);

} // namespace uninstall
