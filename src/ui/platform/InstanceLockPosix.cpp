#include "InstanceLock.h"

#include "Descriptor.h"
#include "PrivateFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rori {

namespace {

// The runtime folder when it is the user's own; else a folder of the user's own in the
// temporary folder, made private on first use; else, when another user has taken that name
// first, one in the user's cache folder. Names are kept as bytes: a name that is not valid
// UTF-8 would come back from a QString as a look-alike folder.
QByteArray lockFolder(const QByteArray &name)
{
    const QByteArray runtime = PrivateFolder::fromEnvironment("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && PrivateFolder::isPrivate(runtime))
        return runtime;
    QByteArray temporary = PrivateFolder::fromEnvironment("TMPDIR");
    if (temporary.isEmpty())
        temporary = "/tmp";
    temporary += '/' + name + '-' + QByteArray::number(::getuid());
    ::mkdir(temporary.constData(), 0700);
    if (PrivateFolder::isPrivate(temporary))
        return temporary;
    QByteArray cache = PrivateFolder::fromEnvironment("XDG_CACHE_HOME");
    if (cache.isEmpty()) {
        const QByteArray home = PrivateFolder::fromEnvironment("HOME");
        if (home.isEmpty())
            return QByteArray();
        cache = home + "/.cache";
    }
    const QByteArray own = cache + '/' + name;
    return PrivateFolder::make(own) && PrivateFolder::isPrivate(own) ? own : QByteArray();
}

} // namespace

// The lock file is the only mark.
bool InstanceLock::markRunning()
{
    return true;
}

void InstanceLock::release()
{
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
    m_lockDescriptor = -1;
}

// The lock is the system's own lock on an open file, which a copy holds while it runs and
// loses when it ends, however it ends: nothing to judge as stale, and nothing to read that
// someone could make endless. The file is opened without following a link and without waiting
// on a FIFO, in a folder no one else can write to; anything at its path that is not a regular
// file of the user's own lets the program run without a lock.
bool InstanceLock::takeLockFile(const QString &key)
{
    const QByteArray name = QFile::encodeName(key);
    const QByteArray folder = lockFolder(name);
    if (folder.isEmpty())
        return true;
    const QByteArray path = folder + '/' + name + ".lock";
    Descriptor file(::open(
        path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    struct stat info;
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_uid != ::geteuid())
        return true;
    int locked;
    do {
        locked = ::flock(file.get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0)
        return errno != EWOULDBLOCK;
    m_lockDescriptor = file.release();
    return true;
}

} // namespace rori
