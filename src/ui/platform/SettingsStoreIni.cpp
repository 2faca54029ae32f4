#include "SettingsStore.h"

#include "PrivateFolder.h"

#include "settings/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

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

// A link at the path is followed only where the user alone could have made it: the user owns
// it, and no other user can put another in its place (the folder is not writable by others, or
// sticky). Another user's link in a shared folder would otherwise lead a save into any file the
// user can write.
bool trustedLink(const QByteArray &path, const struct stat &link)
{
    struct stat folder;
    const QByteArray folderPath = path.first(qMax<qsizetype>(path.lastIndexOf('/'), 1));
    return link.st_uid == ::geteuid() && ::stat(folderPath.constData(), &folder) == 0
           && ((folder.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (folder.st_mode & S_ISVTX) != 0);
}

// Only a regular file (or nothing yet) can hold the settings. Anything else at the path, a
// FIFO that would block the first read for ever or a device that a save would replace, makes
// the store unusable; so does a file too large to be the program's, and a link the user did not
// make.
bool usable(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT;
    if (S_ISLNK(info.st_mode)) {
        // A link to nothing would make a save create its target.
        if (!trustedLink(name, info) || ::stat(name.constData(), &info) != 0)
            return false;
    }
    return S_ISREG(info.st_mode) && info.st_size <= LargestFile;
}

// The new file takes the old one's owner, group, mode, access control lists and other extended
// attributes, as far as the user may set them. The owner can be kept only by root, and only
// the owner's file can be replaced without changing hands: another's is not written.
bool keepsWhatTheFileWas(int newFile, const QByteArray &path)
{
    struct stat old;
    if (::stat(path.constData(), &old) != 0)
        return errno == ENOENT;
    if (old.st_uid != ::geteuid() && ::geteuid() != 0)
        return false;
    if (ssize_t size = ::listxattr(path.constData(), nullptr, 0); size > 0) {
        QByteArray names(size, '\0');
        size = ::listxattr(path.constData(), names.data(), names.size());
        for (const QByteArray &attribute : names.first(qMax<ssize_t>(size, 0)).split('\0')) {
            if (attribute.isEmpty())
                continue;
            const ssize_t length = ::getxattr(path.constData(), attribute.constData(), nullptr, 0);
            QByteArray value(qMax<ssize_t>(length, 0), '\0');
            if (length >= 0
                && ::getxattr(path.constData(), attribute.constData(), value.data(), value.size())
                       == length)
                ::fsetxattr(newFile, attribute.constData(), value.constData(), value.size(), 0);
        }
    }
    // The group and owner first: changing them clears the set-id bits that the mode restores.
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        && ::fchown(newFile, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(newFile, old.st_mode & 07777) == 0;
}

// A file its owner may not write is not the program's to rewrite.
bool readOnly(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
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
    const QByteArray pathBytes = QFile::encodeName(path);
    // The save makes the folder; the lock file needs it first.
    if (!usable(path) || readOnly(pathBytes)
        || !PrivateFolder::make(QFile::encodeName(QFileInfo(path).absolutePath())))
        return false;
    // A copy that could not take the instance lock may save at the same moment; the lock keeps
    // the two saves apart. One that cannot be had within a moment (a copy stuck in a save, or
    // something that is no lock file at the path) skips the save instead of waiting for ever.
    const QString lockPath = path + QLatin1StringView(".lock");
    if (!PrivateFolder::isUsableLockPath(QFile::encodeName(lockPath)))
        return false;
    QLockFile lock(lockPath);
    if (!lock.tryLock(1000))
        return false;
    const std::optional<QByteArray> before = contents(path);
    if (!before)
        return false;
    const std::optional<QByteArray> after = IniText::withValue(*before, section, name, value);
    // A file the program would refuse to read is never written.
    if (!after || after->size() > LargestFile)
        return false;
    // The new text goes to a file of its own, which replaces the old one only once it is
    // complete: a full disk or a size limit leaves the old file as it was, and nothing beside it.
    // Unbuffered, so that a failed write is seen here: commit() renames a file whose buffered
    // bytes could not be written, and does not look at what fsync() says.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(*after) != after->size() || !keepsWhatTheFileWas(file.handle(), pathBytes)
        || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace rori::SettingsStore
