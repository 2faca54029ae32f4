/*
 * Takes the running mark, then the lock file, once per object; a second acquire returns true, and
 * destruction releases both.
 */
#include "InstanceLock.h"

#include <QLockFile>

namespace rori {

InstanceLock::InstanceLock() = default;

InstanceLock::~InstanceLock()
{
    release();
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

} // namespace rori
