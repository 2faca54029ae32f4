#include "QtPlatform.h"

#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <random>

#ifdef Q_OS_UNIX
#include <signal.h>

#include <cerrno>
#endif

namespace rori {

namespace {

QString applicationKey()
{
    return QCoreApplication::applicationName();
}

QString lockDirectory()
{
#ifdef Q_OS_WIN
    // The user's own temporary folder, which a test can point elsewhere (TEMP).
    return QDir::tempPath();
#else
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
#endif
}

#ifdef Q_OS_UNIX
bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}
#else
bool processRuns(qint64 pid)
{
    return pid > 0;
}
#endif

} // namespace

void QtPlatform::prepareProcess()
{
    // Qt's own warnings can carry an address with what the user typed into the referral form;
    // nothing the user typed may reach a stream or a log.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtFatalMsg)
            std::abort();
    });
#ifdef Q_OS_UNIX
    // With no session bus to talk to, D-Bus would start one for this process and leave it
    // running after the program ends. The user's own bus, where there is one, is still used.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QFileInfo bus(QString::fromLocal8Bit(runtime) + QLatin1StringView("/bus"));
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                !runtime.isEmpty() && bus.exists() && !bus.isDir() && !bus.isFile()
                    ? "unix:path=" + runtime + "/bus"
                    : QByteArray("disabled:"));
    }
#endif
}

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
    // A browser gets the address as one argument, which the system caps at 128 KiB; a longer
    // one could not be handed over anyway.
    constexpr qsizetype LongestArgument = 128 * 1024 - 1;
    if (address.toEncoded().size() > LongestArgument)
        return;
    QDesktopServices::openUrl(address);
}

std::optional<QString> QtPlatform::readSetting(const QString &section, const QString &name)
{
    return SettingsStore::read(applicationKey(), section + u'/' + name);
}

bool QtPlatform::writeSetting(const QString &section, const QString &name, const QString &value)
{
    return SettingsStore::write(applicationKey(), section + u'/' + name, value);
}

bool QtPlatform::acquireInstanceLock()
{
    if (m_instanceLock)
        return true;
    const QString path = lockDirectory() + u'/' + applicationKey() + QLatin1StringView(".lock");
    auto lock = std::make_unique<QLockFile>(path);
    // Only a lock held by a live copy stops this one. A copy that is writing its lock file
    // right now has not named itself in it yet, so an unnamed lock file is looked at again for
    // a moment; a lock that cannot be made at all (a directory at its path, a read-only
    // folder) lets the program run without one.
    for (int attempt = 0; attempt < 25; ++attempt) {
        // Held for the life of the process; a holder that died is taken over at once.
        if (lock->tryLock(0)) {
            m_instanceLock = std::move(lock);
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError || !QFileInfo(path).isFile())
            return true;
        qint64 holder = 0;
        if (lock->getLockInfo(&holder, nullptr, nullptr))
            return !processRuns(holder);
        QThread::msleep(20);
    }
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
