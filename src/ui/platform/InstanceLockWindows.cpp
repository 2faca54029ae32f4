#include "InstanceLock.h"

#include "ProgramIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <windows.h>

namespace rori {

// Held for the life of the process, which gives it back however it ends: the installer and the
// uninstaller look for it and will not replace or remove the files of a running copy. It also
// tells of a running copy where no lock file can be made (no usable TEMP).
bool InstanceLock::markRunning()
{
    const HANDLE running = ::CreateMutexW(
        nullptr, FALSE,
        reinterpret_cast<const wchar_t *>(QString::fromLatin1(RunningMutex).utf16()));
    if (running && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(running);
        return false;
    }
    m_runningMark = running;
    return true;
}

void InstanceLock::release()
{
    m_lockFile.reset();
    if (m_runningMark)
        ::CloseHandle(m_runningMark);
    m_runningMark = nullptr;
}

namespace {

// The user's own temporary folder, which a test can point elsewhere (TEMP).
QString lockFolder()
{
    return QDir::tempPath();
}

// Whether what stands at the path (if anything) may be opened as a lock file.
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

} // namespace

bool InstanceLock::takeLockFile(const QString &key)
{
    const QString folder = lockFolder();
    if (folder.isEmpty())
        return true;
    const QString path = folder + u'/' + key + QLatin1StringView(".lock");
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
            m_lockFile = std::move(lock);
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

} // namespace rori
