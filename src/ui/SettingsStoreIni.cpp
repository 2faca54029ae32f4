#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <pwd.h>
#include <unistd.h>

namespace rori::SettingsStore {

namespace {

// The XDG rules: an absolute $XDG_CONFIG_HOME, else ~/.config, where the home folder is $HOME
// or, without it, the user database's. Relative values are ignored; with no home at all,
// nothing is stored (not under the root of the file system).
QString filePath(const QString &program)
{
    auto absolute = [](const char *variable) {
        const QString value = qEnvironmentVariable(variable);
        return QDir::isAbsolutePath(value) ? value : QString();
    };
    QString config = absolute("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        QString home = absolute("HOME");
        if (home.isEmpty()) {
            if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_dir)
                home = QString::fromLocal8Bit(user->pw_dir);
        }
        if (!QDir::isAbsolutePath(home))
            return QString();
        config = home + QLatin1StringView("/.config");
    }
    return config + u'/' + program + QLatin1StringView(".ini");
}

// Only a regular file (or nothing yet) can hold the settings. Anything else at the path, a
// FIFO that would block the first read for ever or a device that a save would replace, makes
// the store unusable.
bool usable(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path); // isFile() and exists() follow a symbolic link
    if (info.isSymLink())
        return info.isFile(); // a link to nothing would make a save create its target
    return info.isFile() || !info.exists();
}

// QSettings waits without end for its lock file when it saves; a lock that cannot be had within
// a moment (a copy stuck in a save, or something that is no lock file at the path) skips the
// save instead. Taken and given back at once: QSettings takes it again for the save itself.
bool lockFree(const QString &path)
{
    // The save would make the folder; the lock file needs it first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QLockFile lock(path + QLatin1StringView(".lock"));
    return lock.tryLock(1000);
}

bool unparsable(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

} // namespace

std::optional<QString> read(const QString &program, const QString &key)
{
    const QString path = filePath(program);
    if (!usable(path))
        return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
    // The file is parsed on first access, so the status means something only after it.
    const QString value = settings.value(key).toString();
    switch (settings.status()) {
    case QSettings::NoError:
        return value;
    case QSettings::FormatError:
        // Nothing in a file that cannot be parsed is of use; the next write replaces it.
        return QString();
    case QSettings::AccessError:
        break;
    }
    return std::nullopt;
}

bool write(const QString &program, const QString &key, const QString &value)
{
    const QString path = filePath(program);
    if (!usable(path) || !lockFree(path))
        return false;
    if (unparsable(path))
        QFile::remove(path); // QSettings would keep refusing to write over it
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(key, value);
    // Reach the disk now: the process may end right after this.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace rori::SettingsStore
