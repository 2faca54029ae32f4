#include "SettingsStore.h"

#include "settings/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <pwd.h>
#include <unistd.h>

namespace rori::SettingsStore {

namespace {

// The program writes a few dozen bytes. A file far larger than that was not written by it and
// is not read at all: loading it would cost the start-up seconds and memory for nothing.
constexpr qint64 LargestFile = 1024 * 1024;

// A folder named by the environment or the user database, if it is absolute and its name
// survives the trip through a QString: a name that is not valid UTF-8 would come back as a
// look-alike folder that the user never named.
QString absoluteFolder(const QByteArray &bytes)
{
    const QString name = QFile::decodeName(bytes);
    if (!QDir::isAbsolutePath(name) || QFile::encodeName(name) != bytes)
        return QString();
    return name;
}

// The XDG rules: an absolute $XDG_CONFIG_HOME, else ~/.config, where the home folder is $HOME
// or, without it, the user database's. Relative values are ignored; with no home at all,
// nothing is stored (not under the root of the file system).
QString filePath(const QString &program)
{
    QString config = absoluteFolder(qgetenv("XDG_CONFIG_HOME"));
    if (config.isEmpty()) {
        QByteArray homeBytes = qgetenv("HOME");
        if (homeBytes.isEmpty()) {
            if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_dir)
                homeBytes = user->pw_dir;
        }
        const QString home = absoluteFolder(homeBytes);
        if (home.isEmpty())
            return QString();
        config = home + QLatin1StringView("/.config");
    }
    return config + u'/' + program + QLatin1StringView(".ini");
}

// Only a regular file (or nothing yet) can hold the settings. Anything else at the path, a
// FIFO that would block the first read for ever or a device that a save would replace, makes
// the store unusable; so does a file too large to be the program's.
bool usable(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path); // isFile() and exists() follow a symbolic link
    if (info.isSymLink() && !info.isFile())
        return false; // a link to nothing would make a save create its target
    if (!info.exists())
        return true;
    return info.isFile() && info.size() <= LargestFile;
}

// The file's bytes: empty when it does not exist yet, nullopt when it cannot be read whole.
std::optional<QByteArray> contents(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > LargestFile)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QString> read(const QString &program, const QString &section, const QString &name)
{
    const QString path = filePath(program);
    if (!usable(path))
        return std::nullopt;
    const std::optional<QByteArray> bytes = contents(path);
    if (!bytes)
        return std::nullopt;
    return IniText::value(*bytes, section, name);
}

bool write(const QString &program, const QString &section, const QString &name,
           const QString &value)
{
    const QString path = filePath(program);
    // The save makes the folder; the lock file needs it first.
    if (!usable(path) || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // A copy that could not take the instance lock may save at the same moment; the lock keeps
    // the two saves apart. One that cannot be had within a moment (a copy stuck in a save, or
    // something that is no lock file at the path) skips the save instead of waiting for ever.
    QLockFile lock(path + QLatin1StringView(".lock"));
    if (!lock.tryLock(1000))
        return false;
    const std::optional<QByteArray> before = contents(path);
    if (!before)
        return false;
    const std::optional<QByteArray> after = IniText::withValue(*before, section, name, value);
    if (!after)
        return false;
    // The new text goes to a file of its own, which replaces the old one only once it is
    // complete: a full disk or a size limit leaves the old file as it was, and nothing beside it.
    // Unbuffered, so that a failed write is seen here: commit() renames a file whose buffered
    // bytes could not be written, and does not look at what fsync() says.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(*after) != after->size() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace rori::SettingsStore
