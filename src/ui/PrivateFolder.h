#pragma once

#include <QByteArray>

// Folders that only this user can change, on systems where other users share the machine.
namespace rori::PrivateFolder {

// Whether path is a folder (not a link to one) of this user's that no one else may write to.
[[nodiscard]] bool isPrivate(const QByteArray &path);

// Makes the missing folders of the absolute path, each readable and writable by this user
// alone, as the XDG rules ask of the folders they name. Folders that exist stay as they are.
// True when the path is a folder at the end.
[[nodiscard]] bool make(const QByteArray &path);

} // namespace rori::PrivateFolder
