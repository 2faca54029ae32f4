/*
 * Judges and makes folders on POSIX systems by what lstat and stat report, keeping path names as
 * raw bytes. isFixed walks an absolute path part by part from the root, asking that each part
 * belong to root or this user and that each folder before the last be one where others cannot
 * replace entries; a link restarts the walk at its target. isPrivate adds that the folder itself
 * is a directory of this user's that group and others cannot write. make only asks for mode 0700
 * on what it creates and checks that a directory stands there at the end.
 */
#include "PrivateFolder.h"

#include <QByteArrayList>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace rori::PrivateFolder {

namespace {

// Root and the effective user are the only owners accepted for any part of the way, the root
// folder included.
bool trustedOwner(const struct stat &info)
{
    return info.st_uid == 0 || info.st_uid == ::geteuid();
}

bool fixedFrom(const QByteArray &path, int links)
{
    // links counts the links followed so far; past eight the walk gives up instead of looping, as
    // with a link that points at itself.
    constexpr int MostLinks = 8;
    struct stat folder;
    if (!path.startsWith('/') || links > MostLinks || ::lstat("/", &folder) != 0
        || !trustedOwner(folder) || othersCanReplace(folder))
        return false;
    // "/a//b/" splits into "", "a", "", "b", "": the empty parts are skipped by the loop.
    const QByteArrayList parts = path.split('/');
    QByteArray reached;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray &part = parts.at(i);
        if (part.isEmpty() || part == ".")
            continue;
        // A ".." could climb back past a folder already judged, so any path holding one is refused
        // instead of resolved.
        if (part == "..")
            return false;
        const QByteArray next = reached + '/' + part;
        struct stat info;
        if (::lstat(next.constData(), &info) != 0 || !trustedOwner(info))
            return false;
        // The target, taken relative to the folder reached so far, gets the remaining parts and is
        // walked again from the root: at /a/l/b with l pointing to x, the walk goes on with
        // /a/x/b.
        if (S_ISLNK(info.st_mode)) {
            // One byte more than the link's length tells a target that is not the whole of it.
            char target[PATH_MAX];
            const ssize_t length = ::readlink(next.constData(), target,
                                              size_t(qMin<off_t>(info.st_size + 1, sizeof target)));
            if (length <= 0 || length != info.st_size)
                return false;
            const QByteArray link(target, length);
            QByteArray rest = link.startsWith('/') ? link : reached + '/' + link;
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                rest += '/' + parts.at(j);
            return fixedFrom(rest, links + 1);
        }
        // Only folders before the last part must be directories; the last part may be any entry,
        // and reaching it ends the walk with true.
        if (i + 1 < parts.size() && (!S_ISDIR(info.st_mode) || othersCanReplace(info)))
            return false;
        reached = next;
    }
    return true;
}

} // namespace

QByteArray fromEnvironment(const char *variable)
{
    QByteArray folder = qgetenv(variable);
    // An unset or relative value comes back empty, which callers take as no folder.
    if (!folder.startsWith('/'))
        return QByteArray();
    // "/tmp/x/" and "/tmp/x" give the same folder; "/" alone stays as it is.
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

bool othersCanReplace(const struct stat &folder)
{
    // With the sticky bit set, only an entry's owner can remove or rename it, even in a folder
    // everyone can write.
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (folder.st_mode & S_ISVTX) == 0;
}

bool isFixed(const QByteArray &path)
{
    return fixedFrom(path, 0);
}

bool isPrivate(const QByteArray &path)
{
    struct stat info;
    // lstat, so a link to a folder is refused even when its target would pass.
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0
           && isFixed(path);
}

bool make(const QByteArray &path)
{
    if (!path.startsWith('/'))
        return false;
    // Each prefix ending before a slash is made in turn, then the whole path: for "/a/b" that is
    // "/a", then "/a/b".
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? path : path.first(slash);
        // An entry that already exists is kept whatever it is; the final stat decides.
        if (!folder.isEmpty() && ::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            break;
    }
    struct stat info;
    // stat follows links, so a link to a folder counts as made here.
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace rori::PrivateFolder
