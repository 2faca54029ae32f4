#pragma once

#include <QByteArray>

// Folders and lock files that only this user can change, on systems where other users share
// the machine.
namespace rori::PrivateFolder {

// Whether path is a folder (not a link to one) of this user's that no one else may write to.
[[nodiscard]] bool isPrivate(const QByteArray &path);

// Makes the missing folders of the absolute path, each readable and writable by this user
// alone, as the XDG rules ask of the folders they name. Folders that exist stay as they are.
// True when the path is a folder at the end.
[[nodiscard]] bool make(const QByteArray &path);

// Whether a lock library may be given path: nothing is there yet, or a small regular file of
// this user's. The library opens and reads the path before it looks at what is there, so a FIFO
// would block it for ever, and a link to an endless device or a huge file would fill the memory.
[[nodiscard]] bool isUsableLockPath(const QByteArray &path);

} // namespace rori::PrivateFolder
