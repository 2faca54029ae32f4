#include "InstanceLock.h"

#include "ProgramIdentity.h"

#include <QDir>
#include <QFileInfo>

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

void InstanceLock::unmarkRunning()
{
    if (m_runningMark)
        ::CloseHandle(m_runningMark);
    m_runningMark = nullptr;
}

// The user's own temporary folder, which a test can point elsewhere (TEMP).
QString InstanceLock::lockFolder(const QString &)
{
    return QDir::tempPath();
}

bool InstanceLock::usableLockPath(const QString &path)
{
    // Another user's temporary folder is out of reach on Windows; only what the path is counts.
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && !info.isSymLink() && info.size() <= 4096);
}

// A process this user cannot open belongs to someone else, so it is no copy of this user's.
bool InstanceLock::processRuns(qint64 pid)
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

} // namespace rori
