#include "SettingsStore.h"

#include <QDate>
#include <QLocale>
#include <QSettings>

namespace rori::SettingsStore {

namespace {

// The key Windows' Visual Basic settings functions use for a program's per-user settings. A
// test names a private key instead.
QString registryKey(const QString &program)
{
    QString root = qEnvironmentVariable("RORI_REGISTRY_ROOT");
    if (root.isEmpty())
        root = QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings");
    return root + u'\\' + program;
}

// Those settings functions store a date in the user's short date format; it reads as an ISO
// date, the form this program stores.
QString normalised(const QString &value)
{
    if (value.isEmpty() || QDate::fromString(value, Qt::ISODate).isValid())
        return value;
    const QDate date = QLocale::system().toDate(value, QLocale::ShortFormat);
    return date.isValid() ? date.toString(Qt::ISODate) : value;
}

// The subkey of the section, and the value's name in it.
QString keyOf(const QString &section, const QString &name)
{
    return section + u'/' + name;
}

} // namespace

std::optional<QString> read(const QString &program, const QString &section, const QString &name)
{
    const QSettings settings(registryKey(program), QSettings::NativeFormat);
    const QString value = settings.value(keyOf(section, name)).toString();
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    return normalised(value);
}

bool write(const QString &program, const QString &section, const QString &name,
           const QString &value)
{
    QSettings settings(registryKey(program), QSettings::NativeFormat);
    settings.setValue(keyOf(section, name), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace rori::SettingsStore
