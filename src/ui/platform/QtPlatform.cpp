#include "QtPlatform.h"

#include "PrivateFolder.h"
#include "ProgramIdentity.h"
#include "SettingsStore.h"
#include "widgets/Appearance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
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
// The runtime folder when it is the user's own; else a folder of the user's own in the
// temporary folder, made private on first use; else, when another user has taken that name
// first, one in the user's cache folder. Empty when none can be had: the program then runs
// without a lock rather than share one.
QString lockDirectory()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && PrivateFolder::isPrivate(runtime))
        return QFile::decodeName(runtime);
    const QByteArray key = QFile::encodeName(applicationKey());
    const QByteArray temporary
        = QFile::encodeName(QDir::tempPath()) + '/' + key + '-' + QByteArray::number(::getuid());
    ::mkdir(temporary.constData(), 0700);
    if (PrivateFolder::isPrivate(temporary))
        return QFile::decodeName(temporary);
    QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (!cache.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/'))
            return QString();
        cache = home + "/.cache";
    }
    const QByteArray own = cache + '/' + key;
    return PrivateFolder::make(own) && PrivateFolder::isPrivate(own) ? QFile::decodeName(own)
                                                                     : QString();
}

bool usableLockPath(const QString &path)
{
    return PrivateFolder::isUsableLockPath(QFile::encodeName(path));
}

// A process this user cannot signal belongs to someone else, so it is no copy of this user's.
bool processRuns(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

#else
QString lockDirectory()
{
    // The user's own temporary folder, which a test can point elsewhere (TEMP).
    return QDir::tempPath();
}

bool usableLockPath(const QString &path)
{
    // Another user's temporary folder is out of reach on Windows; only what the path is counts.
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && !info.isSymLink() && info.size() <= 4096);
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

} // namespace

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform()
{
#ifdef Q_OS_WIN
    if (m_runningMutex)
        ::CloseHandle(m_runningMutex);
#endif
}

MessageAnswer QtPlatform::messageBox(const QString &text, const QString &caption, MessageIcon icon,
                                     MessageButtons buttons, QObject *owner)
{
    auto *parent = qobject_cast<QWidget *>(owner);
    // A lone carriage return breaks the line on the desktop the texts were written for.
    QString shown = text;
    shown.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")).replace(u'\r', u'\n');

    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical
                                                  : QMessageBox::Information,
                    caption, shown, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Room for the whole caption in the title bar: Qt allows for it in the title font of a
    // desktop's own decorations, but its own decorations (Wayland without server-side ones)
    // centre a bold title between buttons, and cut a longer one at both ends.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        QFont title = QApplication::font();
        title.setBold(true);
        const QFontMetrics metrics(title);
        const int buttons = 2 * 4 * metrics.height(); // three buttons and a margin, each side
        grid->addItem(new QSpacerItem(metrics.horizontalAdvance(caption) + buttons, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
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
    return SettingsStore::read(applicationKey(), section, name);
}

bool QtPlatform::writeSetting(const QString &section, const QString &name, const QString &value)
{
    return SettingsStore::write(applicationKey(), section, name, value);
}

bool QtPlatform::acquireInstanceLock()
{
    if (m_holdsInstanceLock)
        return true;
#ifdef Q_OS_WIN
    // Held for the life of the process, which gives it back however it ends: the installer
    // and the uninstaller look for it and will not replace or remove the files of a running
    // copy. It also tells of a running copy where no lock file can be made (no usable TEMP).
    const HANDLE running = ::CreateMutexW(
        nullptr, FALSE,
        reinterpret_cast<const wchar_t *>(QString::fromLatin1(RunningMutex).utf16()));
    if (running && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(running);
        return false;
    }
    m_runningMutex = running;
#endif
    if (!takeInstanceLock())
        return false;
    m_holdsInstanceLock = true;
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
    // read-only folder) lets the program run without one, and so does anything at its path
    // that is not a small lock file of the user's own.
    for (int attempt = 0; attempt < 25; ++attempt) {
        if (!usableLockPath(path))
            return true;
        // Held for the life of the process; a holder that died is taken over at once.
        if (lock->tryLock(0)) {
            m_instanceLock = std::move(lock);
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError)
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
    // Each start draws other messages, whatever the clock says.
    m_random = QRandomGenerator::securelySeeded();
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
