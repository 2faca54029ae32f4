#pragma once

#include <QByteArray>

struct stat;

// Folders that only this user can change, on systems where other users share the machine.
namespace rori::PrivateFolder {

// A folder named by the environment variable, as its bytes (whatever their encoding), when it
// is an absolute path; else empty.
[[nodiscard]] QByteArray fromEnvironment(const char *variable);

// Whether another user can put another entry in the folder in place of one of this user's:
// the folder is writable by others and not sticky.
[[nodiscard]] bool othersCanReplace(const struct stat &folder);

// Whether no one but this user and root can change what the absolute path leads to: every
// folder on the way belongs to one of them and, where others may write to it, is sticky, so
// that no one else can put another entry in place of the next; a link on the way belongs to
// one of them too, and so does the way to its target.
[[nodiscard]] bool isFixed(const QByteArray &path);

// Whether path is a folder (not a link to one) of this user's that no one else may write to,
// on a fixed path.
[[nodiscard]] bool isPrivate(const QByteArray &path);

// Makes the missing folders of the absolute path, each readable and writable by this user
// alone, as the XDG rules ask of the folders they name. Folders that exist stay as they are.
// True when the path is a folder at the end.
[[nodiscard]] bool make(const QByteArray &path);

} // namespace rori::PrivateFolder
