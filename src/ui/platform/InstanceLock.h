#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace rori {

// One copy of the program at a time for each user: a lock file (QLockFile) in a folder of the
// user's own and, on Windows, a named mutex that the installer looks for too. Held for the
// life of the process. The shared rules are in InstanceLock.cpp, each system's own part in a
// file of its own (InstanceLockPosix.cpp, InstanceLockWindows.cpp), as for the settings store.
class InstanceLock
{
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;
    ~InstanceLock();

    // Takes the lock. False only when a live copy of this user's holds it; a copy that crashed
    // does not count.
    [[nodiscard]] bool acquire(const QString &key);

private:
    // False only when a live copy holds the lock file.
    bool takeLockFile(const QString &key);

    // Each system's own part.
    // Marks this copy as running where the system has a mark of its own; false when another
    // copy has marked itself already.
    bool markRunning();
    void unmarkRunning();
    // The folder of the lock file; empty when there is none to be had, and the program then
    // runs without a lock file rather than share one.
    static QString lockFolder(const QString &key);
    // Whether what stands at the path (if anything) may be opened as a lock file.
    static bool usableLockPath(const QString &path);
    // Whether a process of this user's runs under that number.
    static bool processRuns(qint64 pid);

    std::unique_ptr<QLockFile> m_lockFile;
    bool m_held = false;
    // The system's running mark (on Windows, the named mutex's HANDLE).
    void *m_runningMark = nullptr;
};

} // namespace rori
