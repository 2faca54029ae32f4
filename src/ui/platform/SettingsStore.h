#pragma once

#include <QString>

#include <optional>

// The per-user store of one program's settings, under its key: an INI file where the desktop
// keeps configuration, or the registry on Windows. A value is named by its section and name.
namespace rori::SettingsStore {

// An absent value reads as the empty text; nullopt means the store could not be read.
std::optional<QString> read(const QString &program, const QString &section, const QString &name);
// True once the value is stored where it lasts (on the disk, in the registry).
bool write(const QString &program, const QString &section, const QString &name,
           const QString &value);

} // namespace rori::SettingsStore
