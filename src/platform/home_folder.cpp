/*
 * Finds or creates the program's home folder: the PELKOR_HOME variable when it is set and not
 * empty, otherwise a Pelkor folder under the generic data location. A missing folder is created
 * owner-only. An existing default folder is made owner-only again on each call, while an existing
 * folder named by the variable keeps its permissions.
 */
#include "platform/home_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>

namespace pelkor {

namespace {

constexpr QFileDevice::Permissions kPrivate =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString defaultHome()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty writable location falls back to .local/share under the home path.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Pelkor");
}

} // namespace

QString pelkorHome(QString* error)
{
    const QByteArray env = qgetenv("PELKOR_HOME");
    const bool fromEnv = !env.isEmpty();
    const QString path = fromEnv ? QString::fromLocal8Bit(env) : defaultHome();
    QDir dir(path);
    if (!dir.exists()) {
        if (!QDir().mkpath(path)) {
            if (error)
                *error = QStringLiteral("Cannot create the folder %1").arg(path);
            return {};
        }
        QFile::setPermissions(path, kPrivate);
    } else if (!QFileInfo(path).isWritable()) {
        if (error)
            *error = QStringLiteral("Cannot write into the folder %1").arg(path);
        return {};
    } else if (!fromEnv) {
        // Our own default folder holds the settings and undo snapshots: keep
        // it private even when something loosened it.
        QFile::setPermissions(path, kPrivate);
    }
    // Returned as an absolute path, so a relative PELKOR_HOME keeps naming the same folder after
    // the working directory changes.
    return QDir(path).absolutePath();
}

QString pelkorHomeFile(const QString& name, QString* error)
{
    const QString home = pelkorHome(error);
    // An empty home means failure; pelkorHome has already set *error, so no path is built.
    return home.isEmpty() ? QString() : home + QLatin1Char('/') + name;
}

} // namespace pelkor
