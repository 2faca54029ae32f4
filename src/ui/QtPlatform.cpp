#include "QtPlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <chrono>
#include <random>

namespace rori {

namespace {

QString applicationKey()
{
    return QCoreApplication::applicationName();
}

bool isUnparsable(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

QString lockDirectory()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::messageBox(const QString &text, const QString &caption, MessageIcon icon,
                                     MessageButtons buttons, QWidget *parent)
{
    // A lone carriage return breaks the line on the desktop the texts were written for.
    QString shown = text;
    shown.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")).replace(u'\r', u'\n');

    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical
                                                  : QMessageBox::Information,
                    caption, shown, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

void QtPlatform::openAddress(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

QString QtPlatform::settingsPath() const
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + u'/' + applicationKey() + QLatin1StringView(".ini");
}

std::optional<QString> QtPlatform::readSetting(const QString &section, const QString &name)
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    // The file is parsed on first access, so the status means something only after it.
    const QString value = settings.value(section + u'/' + name).toString();
    switch (settings.status()) {
    case QSettings::NoError:
        return value;
    case QSettings::FormatError:
        // Nothing in a file that cannot be parsed is of use; the next write replaces it.
        return QString();
    case QSettings::AccessError:
        break;
    }
    return std::nullopt;
}

bool QtPlatform::writeSetting(const QString &section, const QString &name, const QString &value)
{
    const QString path = settingsPath();
    if (isUnparsable(path))
        QFile::remove(path); // QSettings would keep refusing to write over it
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(section + u'/' + name, value);
    // Reach the disk now: the process may end right after this.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool QtPlatform::acquireInstanceLock()
{
    if (m_instanceLock)
        return true;
    auto lock = std::make_unique<QLockFile>(lockDirectory() + u'/' + applicationKey()
                                            + QLatin1StringView(".lock"));
    // Held for the life of the process; a holder that died is taken over at once.
    if (!lock->tryLock(0))
        return false;
    m_instanceLock = std::move(lock);
    return true;
}

void QtPlatform::seedRandom()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seed{quint32(ticks), quint32(quint64(ticks) >> 32)};
    m_random.seed(seed);
}

double QtPlatform::nextRandom()
{
    return m_random.generateDouble();
}

QDate QtPlatform::today()
{
    return QDate::currentDate();
}

} // namespace rori
