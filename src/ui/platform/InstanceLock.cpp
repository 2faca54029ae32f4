#include "InstanceLock.h"

#include <QCoreApplication>
#include <QThread>

namespace rori {

InstanceLock::~InstanceLock()
{
    unmarkRunning();
}

bool InstanceLock::acquire(const QString &key)
{
    if (m_held)
        return true;
    if (!markRunning() || !takeLockFile(key))
        return false;
    m_held = true;
    return true;
}

bool InstanceLock::takeLockFile(const QString &key)
{
    const QString folder = lockFolder(key);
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
