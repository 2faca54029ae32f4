#include "SettingsStore.h"

#include "Descriptor.h"
#include "PrivateFolder.h"

#include "settings/IniText.h"

#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

// Every step after the configuration folder's name is taken acts on descriptors: the folder is
// opened once and judged by what was opened, the file is opened in it without following a link
// and judged the same way, and a new file replaces the old one by a rename inside that folder.
// Whoever else can write to the folder can change what its names point to, but not what an
// open descriptor is, so nothing the program checked can be swapped before it is used.
namespace rori::SettingsStore {

namespace {

// A chain of links longer than this is not followed.
constexpr int MostLinks = 8;

// The folder from the environment or the user database, when it is an absolute path. Its bytes
// are used as they are, whatever their encoding.
QByteArray configurationFolder()
{
    if (const QByteArray config = PrivateFolder::fromEnvironment("XDG_CONFIG_HOME");
        !config.isEmpty())
        return config;
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_dir)
            home = user->pw_dir;
    }
    // With no home at all, nothing is stored (not under the root of the file system).
    if (!home.startsWith('/'))
        return QByteArray();
    return home + "/.config";
}

// A link is followed only where the user alone could have made it: the user's own, in a folder
// where no one else can put another in its place. Another user's link would otherwise lead a
// save into any file the user can write. Its target, or nothing.
QByteArray trustedTarget(int folder, const QByteArray &name, int links)
{
    struct stat link;
    struct stat parent;
    if (links >= MostLinks || ::fstatat(folder, name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISLNK(link.st_mode) || link.st_uid != ::geteuid() || ::fstat(folder, &parent) != 0
        || PrivateFolder::othersCanReplace(parent))
        return QByteArray();
    // One byte more than the link's length tells a target that is not the whole of it.
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.constData(), target,
                                        size_t(qMin<off_t>(link.st_size + 1, sizeof target)));
    return length > 0 && length == link.st_size ? QByteArray(target, length) : QByteArray();
}

// The last part of a path and the folder before it ("." for a bare name).
std::pair<QByteArray, QByteArray> split(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), path};
    return {slash == 0 ? QByteArrayLiteral("/") : path.first(slash), path.sliced(slash + 1)};
}

// Opens the folder at path, relative to base: the folders on the way as the system finds them,
// the last one itself not through a link unless the user alone made it. With make, missing
// folders are made, private to the user as the XDG rules ask, but only in folders of the
// user's own: a run with another user's home leaves nothing there.
Descriptor openFolder(int base, const QByteArray &path, bool make, int links = 0)
{
    const auto [parentPath, name] = split(path);
    if (name.isEmpty() || name == "." || name == "..")
        return Descriptor(::openat(base, path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Descriptor parent(::openat(base, parentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.valid() && make && errno == ENOENT && parentPath != path)
        parent = openFolder(base, parentPath, make, links);
    if (!parent.valid())
        return parent;
    constexpr int Flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor folder(::openat(parent.get(), name.constData(), Flags));
    if (!folder.valid() && errno == ENOENT && make) {
        struct stat info;
        if (::fstat(parent.get(), &info) != 0 || info.st_uid != ::geteuid())
            return folder;
        ::mkdirat(parent.get(), name.constData(), 0700);
        folder = Descriptor(::openat(parent.get(), name.constData(), Flags));
    }
    if (!folder.valid() && (errno == ELOOP || errno == ENOTDIR)) {
        if (const QByteArray target = trustedTarget(parent.get(), name, links); !target.isEmpty())
            return openFolder(parent.get(), target, false, links + 1);
    }
    return folder;
}

// Where the settings are: an open folder, the file's name in it, and the file itself as it was
// opened there (not valid while there is none).
struct Place
{
    Descriptor folder;
    QByteArray name;
    Descriptor file;
    struct stat folderInfo;
    struct stat fileInfo;
};

// Opens the file at the place's name, not through a link, and without waiting on a FIFO. Only
// a regular file of a size the program reads (or nothing yet) can hold the settings. False, with
// errno ELOOP for a link, when something else is there.
bool openFile(Place &place)
{
    place.file = Descriptor(::openat(place.folder.get(), place.name.constData(),
                                     O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!place.file.valid())
        return errno == ENOENT;
    if (::fstat(place.file.get(), &place.fileInfo) != 0 || !S_ISREG(place.fileInfo.st_mode)
        || place.fileInfo.st_size > IniText::LargestFile) {
        place.file = Descriptor();
        errno = EINVAL;
        return false;
    }
    return true;
}

// The file in the folder; a link the user alone made is followed, to a place judged the same
// way, but a link to nothing is not (a save would create its target).
std::optional<Place> openPlace(Descriptor folder, QByteArray name, int links = 0)
{
    Place place{std::move(folder), std::move(name), Descriptor(), {}, {}};
    if (!place.folder.valid() || ::fstat(place.folder.get(), &place.folderInfo) != 0)
        return std::nullopt;
    if (openFile(place))
        return place;
    const QByteArray target
        = errno == ELOOP ? trustedTarget(place.folder.get(), place.name, links) : QByteArray();
    if (target.isEmpty())
        return std::nullopt;
    const auto [folderPath, targetName] = split(target);
    std::optional<Place> reached = openPlace(
        openFolder(place.folder.get(), folderPath, false, links + 1), targetName, links + 1);
    return reached && reached->file.valid() ? std::move(reached) : std::nullopt;
}

// The settings file's place. A folder that does not exist yet is a place with nothing in it
// (no folder), unless make makes it.
std::optional<Place> settingsPlace(const QString &program, bool make)
{
    const QByteArray path = configurationFolder();
    if (path.isEmpty())
        return std::nullopt;
    Descriptor folder = openFolder(AT_FDCWD, path, make);
    if (!folder.valid() && errno == ENOENT && !make)
        return Place{};
    return openPlace(std::move(folder), QFile::encodeName(program) + ".ini");
}

// The file's bytes, read from what was opened, to its end: empty when there is no file yet;
// nullopt when it cannot be read, or has grown past what the program reads since it was judged.
std::optional<QByteArray> contents(const Place &place)
{
    QByteArray bytes;
    if (!place.file.valid())
        return bytes;
    bytes.reserve(place.fileInfo.st_size);
    char chunk[16 * 1024];
    for (;;) {
        // One byte past what the program reads tells a file that has grown too large.
        const qsizetype wanted
            = qMin<qsizetype>(sizeof chunk, IniText::LargestFile + 1 - bytes.size());
        const ssize_t got = ::pread(place.file.get(), chunk, size_t(wanted), bytes.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + got > IniText::LargestFile)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(chunk, got);
    }
}

// Saves in the folder are one at a time: a copy that could not take the instance lock may save
// at the same moment. The lock is on the folder's own descriptor, so no lock file stands at a
// name that someone else could replace. One that cannot be had within a second (a copy stuck
// in a save, another user holding the folder) skips the save instead of waiting for ever.
bool lockFolder(int folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        QThread::msleep(10);
    }
    return false;
}

// The new file takes the old one's extended attributes (access control lists among them),
// owner, group and mode, as far as the user may set them. The owner can be kept only by root;
// a group the user is not in is given up, and with it a set-group-id bit.
bool keepWhatTheFileWas(int newFile, const Place &place)
{
    if (!place.file.valid())
        return true;
    const int old = place.file.get();
    if (ssize_t size = ::flistxattr(old, nullptr, 0); size > 0) {
        QByteArray names(size, '\0');
        size = ::flistxattr(old, names.data(), names.size());
        for (const QByteArray &attribute : names.first(qMax<ssize_t>(size, 0)).split('\0')) {
            if (attribute.isEmpty())
                continue;
            const ssize_t length = ::fgetxattr(old, attribute.constData(), nullptr, 0);
            QByteArray value(qMax<ssize_t>(length, 0), '\0');
            if (length >= 0
                && ::fgetxattr(old, attribute.constData(), value.data(), value.size()) == length)
                ::fsetxattr(newFile, attribute.constData(), value.constData(), value.size(), 0);
        }
    }
    const struct stat &info = place.fileInfo;
    mode_t mode = info.st_mode & 07777;
    // The owner first, then the group: changing them clears the set-id bits the mode restores.
    if (info.st_uid != ::geteuid() && ::fchown(newFile, info.st_uid, gid_t(-1)) != 0)
        return false;
    if (info.st_gid != ::getegid() && ::fchown(newFile, uid_t(-1), info.st_gid) != 0)
        mode &= ~mode_t(S_ISGID);
    return ::fchmod(newFile, mode) == 0;
}

// Writes the text to a new file in the folder and renames it over the name, so that a full disk
// or a size limit leaves the old file as it was and nothing beside it, and a link at the name is
// never written through.
bool replace(const Place &place, const QByteArray &text)
{
    const int folder = place.folder.get();
    const QByteArray name
        = '.' + place.name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    const Descriptor file(::openat(folder, name.constData(),
                                   O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return false;
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t written
            = ::write(file.get(), text.constData() + done, size_t(text.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    if (done == text.size() && keepWhatTheFileWas(file.get(), place) && ::fsync(file.get()) == 0
        && ::renameat(folder, name.constData(), folder, place.name.constData()) == 0) {
        ::fsync(folder);
        return true;
    }
    ::unlinkat(folder, name.constData(), 0);
    return false;
}

} // namespace

std::optional<QString> read(const QString &program, const QString &section, const QString &name)
{
    const std::optional<Place> place = settingsPlace(program, false);
    if (!place)
        return std::nullopt;
    const std::optional<QByteArray> bytes = contents(*place);
    if (!bytes)
        return std::nullopt;
    return IniText::value(*bytes, section, name);
}

bool write(const QString &program, const QString &section, const QString &name,
           const QString &value)
{
    std::optional<Place> place = settingsPlace(program, true);
    // Only the user's own folder is written to: a run with another user's home (root's, say)
    // would leave a file there that its owner could not replace.
    if (!place || place->folderInfo.st_uid != ::geteuid() || !lockFolder(place->folder.get()))
        return false;
    // Another copy may have saved before the lock was had: what counts is the file now, at the
    // same name in the same folder.
    if (!openFile(*place))
        return false;
    // A file its owner may not write is not the program's to rewrite, nor another user's file,
    // which only root can give back to its owner.
    if (place->file.valid()
        && ((place->fileInfo.st_mode & S_IWUSR) == 0
            || (place->fileInfo.st_uid != ::geteuid() && ::geteuid() != 0)))
        return false;
    const std::optional<QByteArray> before = contents(*place);
    if (!before)
        return false;
    const std::optional<QByteArray> after = IniText::withValue(*before, section, name, value);
    return after && replace(*place, *after);
}

} // namespace rori::SettingsStore
