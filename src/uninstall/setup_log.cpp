#include "uninstall/setup_log.h"

#include "files/file_reading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace uninstall {

namespace {

// A real setup log is a few kilobytes; anything far larger is not one, and
// reading it whole must not exhaust memory.
constexpr qint64 kLargestSetupLog = 4 * 1024 * 1024;

const QString kOutsideInstallFolder = QStringLiteral("lies outside the install folder");
const QString kOutsideThroughALink = kOutsideInstallFolder + QStringLiteral(" through a link");

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool isBelow(const QString& folder, const QString& path)
{
    const QString base = withTrailingSlash(folder);
    return path.size() > base.size() && path.startsWith(base);
}

// The path st6unst may delete for one log entry, or an empty string and the
// reason it may not. Links are followed for the folders (so no link can lead
// out of the install folder) but not for the file itself: a listed link is
// removed as a link.
QString resolveEntry(const QString& folder, const QString& entry, QString* reason)
{
    if (entry.isEmpty()) {
        *reason = QStringLiteral("names no file");
        return {};
    }
    const QString joined = QDir::cleanPath(folder + u'/' + entry);
    if (QDir::isAbsolutePath(entry) || !isBelow(folder, joined)) {
        *reason = kOutsideInstallFolder;
        return {};
    }
    const QFileInfo named(joined);
    QString target = joined;
    const QDir parent(named.absolutePath());
    if (parent.exists()) {
        const QString realParent = parent.canonicalPath();
        if (realParent.isEmpty()) {
            *reason = QStringLiteral("its folder cannot be read");
            return {};
        }
        if (realParent != folder && !isBelow(folder, realParent)) {
            *reason = kOutsideThroughALink;
            return {};
        }
        target = QDir(realParent).filePath(named.fileName());
    }
    const QFileInfo found(target);
    if (!found.isSymLink() && found.isDir()) {
        *reason = QStringLiteral("is a folder, not a file");
        return {};
    }
    return target;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why one step towards a planned file could not be taken: a link in its
// place means the path no longer leads where it was checked to lead.
void noteUnreachable(int folder, const QByteArray& name, int error, const QString& path, RemovalReport& report)
{
    struct stat info {};
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
        report.failed.append(path + QStringLiteral(": ") + kOutsideThroughALink);
    else if (error == ENOENT || error == ENOTDIR)
        report.missing.append(path);
    else
        report.failed.append(path + QStringLiteral(": ") + systemReason(error));
}

// Removes one planned file at the moment of removal, reaching it from the
// install folder one folder at a time without following any link: the plan
// was checked before the question, and a folder swapped for a link since
// then must not lead the removal out of the install folder. A link in the
// file's own place is removed as a link.
void removeOne(const QString& installFolder, const QString& path, RemovalReport& report)
{
    if (!isBelow(installFolder, path)) {
        report.failed.append(path + QStringLiteral(": ") + kOutsideInstallFolder);
        return;
    }
    QList<QByteArray> steps = QFile::encodeName(path.mid(withTrailingSlash(installFolder).size())).split('/');
    steps.prepend(QFile::encodeName(installFolder));
    const QByteArray name = steps.takeLast();
    pelkor::Descriptor folder;
    int at = AT_FDCWD;
    for (const QByteArray& step : steps) {
        pelkor::Descriptor next(::openat(at, step.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            noteUnreachable(at, step, errno, path, report);
            return;
        }
        folder = std::move(next);
        at = folder.get();
    }
    if (::unlinkat(at, name.constData(), 0) == 0)
        report.removed.append(path);
    else if (errno == ENOENT)
        report.missing.append(path);
    else
        report.failed.append(path + QStringLiteral(": ") + systemReason(errno));
}

// What the disk holds now, not what the removal believed: only "no such
// file" counts as gone, since a path that cannot be looked at may be there.
bool stillThere(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

QStringList stillThere(const QStringList& paths)
{
    QStringList there;
    for (const QString& path : paths) {
        if (stillThere(path))
            there.append(path);
    }
    return there;
}

// The log is read as the editor reads its files: only a regular file, opened
// without blocking, so that a FIFO or a device in its place cannot hang st6unst.
QByteArray readSetupLog(const QString& logPath, QString* error)
{
    if (QFileInfo(logPath).size() > kLargestSetupLog) {
        *error = QStringLiteral("The file \"%1\" is too large to be a setup log.").arg(logPath);
        return {};
    }
    try {
        const std::string bytes = pelkor::ReadFileBytes(QFile::encodeName(logPath).toStdString());
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    } catch (const pelkor::FileError& e) {
        *error = QFile::decodeName(e.what());
        return {};
    }
}

ParsedSetupLog refusedLog(const QString& why)
{
    ParsedSetupLog log;
    log.error = why;
    return log;
}

} // namespace

ParsedSetupLog parseSetupLog(const QByteArray& text)
{
    ParsedSetupLog log;
    QList<QByteArray> lines = text.split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();
    const qsizetype keyLength = qsizetype(std::strlen(kSetupLogFileKey));
    bool closed = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const int number = int(i + 1);
        // A name in another encoding would be misread and its file left behind.
        if (!line.isValidUtf8())
            return refusedLog(QStringLiteral("line %1 is not UTF-8 text").arg(number));
        if (number == 1) {
            if (line != kSetupLogSignature)
                return refusedLog(QStringLiteral("it does not start with \"%1\"").arg(kSetupLogSignature));
            continue;
        }
        if (closed)
            return refusedLog(QStringLiteral("line %1 follows the closing line \"%2\"").arg(number).arg(kSetupLogEnd));
        if (line == kSetupLogEnd) {
            closed = true;
            continue;
        }
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!line.startsWith(kSetupLogFileKey))
            return refusedLog(QStringLiteral("line %1 is not understood: %2").arg(number).arg(QString::fromUtf8(line)));
        log.files.append({number, QString::fromUtf8(line.mid(keyLength))});
    }
    // Only a whole log may decide what is deleted: a cut one lists too little.
    if (!closed)
        return refusedLog(QStringLiteral("it does not end with \"%1\"; it may have been cut short").arg(kSetupLogEnd));
    if (log.files.isEmpty())
        return refusedLog(QStringLiteral("it lists no files"));
    return log;
}

RemovalPlan planRemoval(const QString& logPath)
{
    RemovalPlan plan;
    const QByteArray text = readSetupLog(logPath, &plan.error);
    if (!plan.error.isEmpty())
        return plan;
    const ParsedSetupLog log = parseSetupLog(text);
    if (!log.error.isEmpty()) {
        plan.error = QStringLiteral("The file \"%1\" is not a usable setup log: %2.").arg(logPath, log.error);
        return plan;
    }

    const QFileInfo info(logPath);
    plan.installFolder = QDir(info.absolutePath()).canonicalPath();
    plan.logFile = QDir(plan.installFolder).filePath(info.fileName());
    QSet<QString> planned;
    for (const LoggedFile& entry : log.files) {
        QString reason;
        const QString target = resolveEntry(plan.installFolder, entry.path, &reason);
        if (target.isEmpty())
            plan.refused.append(QStringLiteral("line %1, \"%2\": %3").arg(entry.line).arg(entry.path, reason));
        else if (!planned.contains(target)) {
            planned.insert(target);
            plan.files.append(target);
        }
    }
    return plan;
}

RemovalReport removeLoggedFiles(const RemovalPlan& plan)
{
    RemovalReport report;
    if (!plan.usable())
        return report;
    QStringList others = plan.files;
    const bool logListed = others.removeAll(plan.logFile) > 0;
    for (const QString& path : others)
        removeOne(plan.installFolder, path, report);
    report.stayed = stillThere(others);
    if (!logListed)
        return report;
    if (report.failed.isEmpty() && report.stayed.isEmpty())
        removeOne(plan.installFolder, plan.logFile, report);
    if (stillThere(plan.logFile))
        report.stayed.append(plan.logFile);
    return report;
}

} // namespace uninstall
