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

} // namespace

std::optional<QString> read(const QString &program, const QString &key)
{
    const QSettings settings(registryKey(program), QSettings::NativeFormat);
    const QString value = settings.value(key).toString();
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    return normalised(value);
}

bool write(const QString &program, const QString &key, const QString &value)
{
    QSettings settings(registryKey(program), QSettings::NativeFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace rori::SettingsStore
