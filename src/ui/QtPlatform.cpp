#include "QtPlatform.h"

#include "ProgramIdentity.h"
#include "SettingsStore.h"
#include "widgets/Appearance.h"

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

#include <cstdio>
#include <mutex>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rori {

namespace {

QString applicationKey()
{
    return QCoreApplication::applicationName();
}

#ifdef Q_OS_UNIX
// A folder only this user can write to, or nothing: a lock file in a folder that others can
// write to could be planted by another user to keep this one's copy from starting.
bool privateFolder(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The runtime folder when it is the user's own; else a folder of the user's own in the
// temporary folder, made private on first use. Empty when neither can be had: the program then
// runs without a lock rather than share one.
QString lockDirectory()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && privateFolder(runtime))
        return QFile::decodeName(runtime);
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + '/'
                           + QFile::encodeName(applicationKey()) + '-'
                           + QByteArray::number(::getuid());
    ::mkdir(own.constData(), 0700);
    return privateFolder(own) ? QFile::decodeName(own) : QString();
}

bool ownedByUser(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == ::getuid();
}

// A process this user cannot signal belongs to someone else, so it is no copy of this user's.
bool processRuns(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

void ignoreSignal(int) { }

// Whether count threads can live at once besides this one: each waits for the gate this thread
// holds, so all of them exist together before any ends.
bool threadsCanStart(int count)
{
    static pthread_mutex_t gate = PTHREAD_MUTEX_INITIALIZER;
    auto pass = [](void *) -> void * {
        ::pthread_mutex_lock(&gate);
        ::pthread_mutex_unlock(&gate);
        return nullptr;
    };
    ::pthread_mutex_lock(&gate);
    std::vector<pthread_t> started;
    for (int i = 0; i < count; ++i) {
        pthread_t thread;
        if (::pthread_create(&thread, nullptr, pass, nullptr) != 0)
            break;
        started.push_back(thread);
    }
    ::pthread_mutex_unlock(&gate);
    for (const pthread_t thread : started)
        ::pthread_join(thread, nullptr);
    return started.size() == size_t(count);
}
#else
QString lockDirectory()
{
    // The user's own temporary folder, which a test can point elsewhere (TEMP).
    return QDir::tempPath();
}

bool ownedByUser(const QString &)
{
    return true;
}

// A process this user cannot open belongs to someone else, so it is no copy of this user's.
bool processRuns(qint64 pid)
{
    if (pid <= 0)
        return false;
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return false;
    DWORD status = 0;
    const bool running = ::GetExitCodeProcess(process, &status) && status == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}
#endif

// The first words of Qt's platform layer, which name the cause of a fatal error at start-up (no
// display, a display that does not answer, a platform that is missing). They speak of the
// display, never of anything the user typed. Any thread may add to them.
QByteArrayList platformWarnings;
std::mutex platformWarningsGuard;

void reportFatal(const QString &message)
{
    const std::lock_guard guard(platformWarningsGuard);
    QByteArray line = ExecutableName;
    if (message.contains(QLatin1StringView("platform plugin"))) {
        line += ": cannot start without a display: ";
        line += platformWarnings.isEmpty() ? message.section(u'\n', 0, 0).trimmed().toUtf8()
                                           : platformWarnings.join("; ");
    } else {
        line += ": cannot go on: " + message.section(u'\n', 0, 0).trimmed().toUtf8();
    }
    line += '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // No core dump: the cause lies outside the program, and the line says what it is.
    std::_Exit(1);
}

} // namespace

bool QtPlatform::prepareProcess()
{
    // Qt's own warnings can carry an address with what the user typed into the referral form;
    // nothing the user typed may reach a stream or a log. A fatal error is the exception: it
    // ends the program, and the user must learn why.
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtFatalMsg)
                reportFatal(message);
            if (!context.category || !QByteArrayView(context.category).startsWith("qt.qpa"))
                return;
            const std::lock_guard guard(platformWarningsGuard);
            if (platformWarnings.size() < 4)
                platformWarnings.append(message.section(u'\n', 0, 0).trimmed().toUtf8());
        });
#ifdef Q_OS_UNIX
    // A write to a stream nobody reads any more (a closed terminal), or beyond the user's file
    // size limit, fails like any other write instead of killing the program. A handler rather
    // than SIG_IGN, so that the browser the program starts gets the usual defaults.
    struct sigaction quiet = {};
    quiet.sa_handler = ignoreSignal;
    quiet.sa_flags = SA_RESTART;
    sigemptyset(&quiet.sa_mask);
    ::sigaction(SIGPIPE, &quiet, nullptr);
    ::sigaction(SIGXFSZ, &quiet, nullptr);

    // Qt's X11 connection and its D-Bus connection each need a thread; when one cannot start,
    // Qt waits for it for ever with no window. Better to say so now, before the instance lock
    // is taken.
    if (!threadsCanStart(2)) {
        std::fprintf(stderr,
                     "%s: cannot start: the threads it needs cannot be started (the limit on the "
                     "user's processes is reached)\n",
                     ExecutableName);
        return false;
    }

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
    return true;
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
    if (!parent) {
        // Qt would put a box without an owner on the monitor under the mouse; it belongs where
        // the program's first window opens.
        box.adjustSize();
        Appearance::centreOnScreen(&box);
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
    if (address.toEncoded().size() > LongestAddress)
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
    if (!takeInstanceLock())
        return false;
#ifdef Q_OS_WIN
    // For the life of the process, which gives it back however it ends: the installer and the
    // uninstaller look for it and will not replace or remove the files of a running copy.
    ::CreateMutexW(nullptr, FALSE,
                   reinterpret_cast<const wchar_t *>(QString::fromLatin1(RunningMutex).utf16()));
#endif
    return true;
}

bool QtPlatform::takeInstanceLock()
{
    const QString folder = lockDirectory();
    if (folder.isEmpty())
        return true;
    const QString path = folder + u'/' + applicationKey() + QLatin1StringView(".lock");
    auto lock = std::make_unique<QLockFile>(path);
    // Only a lock held by a live copy of this user's stops this one. A copy that is writing its
    // lock file right now has not named itself in it yet, so an unnamed lock file is looked at
    // again for a moment; a lock that cannot be made at all (a directory at its path, a
    // read-only folder) lets the program run without one, and so does a lock file another user
    // owns.
    for (int attempt = 0; attempt < 25; ++attempt) {
        // Held for the life of the process; a holder that died is taken over at once.
        if (lock->tryLock(0)) {
            m_instanceLock = std::move(lock);
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError || !QFileInfo(path).isFile()
            || !ownedByUser(path))
            return true;
        qint64 holder = 0;
        if (lock->getLockInfo(&holder, nullptr, nullptr)) {
            // A process number is reused once its process has ended; a lock naming this very
            // process was left by a copy that ended without giving it back.
            if (holder != QCoreApplication::applicationPid() && processRuns(holder))
                return false;
            lock->removeStaleLockFile();
            continue;
        }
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
