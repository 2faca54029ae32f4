#include "QtPlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <random>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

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

// Only a regular file (or nothing yet) can hold the settings. Anything else at the path, a
// FIFO that would block the first read for ever or a device that a save would replace, makes
// the store unusable.
bool usableStore(const QString &path)
{
    const QFileInfo info(path); // isFile() and exists() follow a symbolic link
    if (info.isSymLink())
        return info.isFile(); // a link to nothing would make a save create its target
    return info.isFile() || !info.exists();
}

// QSettings waits without end for its lock file when it saves; a lock that cannot be had within
// a moment (a copy stuck in a save, or something that is no lock file at the path) skips the
// save instead. Taken and given back at once: QSettings takes it again for the save itself.
bool settingsLockFree(const QString &path)
{
    // The save would make the folder; the lock file needs it first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QLockFile lock(path + QLatin1StringView(".lock"));
    return lock.tryLock(1000);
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

QString QtPlatform::settingsPath() const
{
#ifdef Q_OS_UNIX
    // The XDG rules: an absolute $XDG_CONFIG_HOME, else ~/.config, where the home folder is
    // $HOME or, without it, the user database's. Relative values are ignored; with no home at
    // all, nothing is stored (not under the root of the file system).
    auto absolute = [](const char *variable) {
        const QString value = qEnvironmentVariable(variable);
        return QDir::isAbsolutePath(value) ? value : QString();
    };
    QString config = absolute("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        QString home = absolute("HOME");
        if (home.isEmpty()) {
            if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_dir)
                home = QString::fromLocal8Bit(user->pw_dir);
        }
        if (!QDir::isAbsolutePath(home))
            return QString();
        config = home + QLatin1StringView("/.config");
    }
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    return config + u'/' + applicationKey() + QLatin1StringView(".ini");
}

std::optional<QString> QtPlatform::readSetting(const QString &section, const QString &name)
{
    const QString path = settingsPath();
    if (path.isEmpty() || !usableStore(path))
        return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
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
    if (path.isEmpty() || !usableStore(path) || !settingsLockFree(path))
        return false;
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
