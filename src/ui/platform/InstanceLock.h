#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace rori {

// One copy of the program at a time for each user: a lock file in a folder of the user's own
// and, on Windows, a named mutex that the installer looks for too. Held for the life of the
// process. The shared rules are in InstanceLock.cpp, each system's own part in a file of its
// own (InstanceLockPosix.cpp, InstanceLockWindows.cpp), as for the settings store.
class InstanceLock
{
public:
    InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;
    ~InstanceLock();

    // Takes the lock. False only when a live copy of this user's holds it; a copy that crashed
    // does not count.
    [[nodiscard]] bool acquire(const QString &key);

private:
    // Each system's own part.
    // Marks this copy as running where the system has a mark of its own; false when another
    // copy has marked itself already.
    bool markRunning();
    // Gives back the running mark and the lock file.
    void release();
    // False only when a live copy holds the lock file. A lock file that cannot be had at all
    // (no folder of the user's own, something else at its path) lets the program run.
    bool takeLockFile(const QString &key);

    bool m_held = false;
    // The system's running mark (on Windows, the named mutex's HANDLE).
    void *m_runningMark = nullptr;
    // The lock file: on Windows a QLockFile; elsewhere an open descriptor that the system
    // unlocks when the process ends, however it ends.
    std::unique_ptr<QLockFile> m_lockFile;
    int m_lockDescriptor = -1;
};

} // namespace rori
