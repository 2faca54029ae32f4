#include "InstanceLock.h"

#include "PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rori {

// The lock file is the only mark.
bool InstanceLock::markRunning()
{
    return true;
}

void InstanceLock::unmarkRunning() { }

// The runtime folder when it is the user's own; else a folder of the user's own in the
// temporary folder, made private on first use; else, when another user has taken that name
// first, one in the user's cache folder.
QString InstanceLock::lockFolder(const QString &key)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && PrivateFolder::isPrivate(runtime))
        return QFile::decodeName(runtime);
    const QByteArray name = QFile::encodeName(key);
    const QByteArray temporary
        = QFile::encodeName(QDir::tempPath()) + '/' + name + '-' + QByteArray::number(::getuid());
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
    const QByteArray own = cache + '/' + name;
    return PrivateFolder::make(own) && PrivateFolder::isPrivate(own) ? QFile::decodeName(own)
                                                                     : QString();
}

bool InstanceLock::usableLockPath(const QString &path)
{
    return PrivateFolder::isUsableLockPath(QFile::encodeName(path));
}

// A process this user cannot signal belongs to someone else, so it is no copy of this user's.
bool InstanceLock::processRuns(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace rori
