#include "ProcessSetup.h"

#include "ProgramIdentity.h"

#include <QByteArrayList>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#ifdef Q_OS_UNIX
#include "PrivateFolder.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rori::ProcessSetup {

namespace {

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

#ifdef Q_OS_UNIX
void ignoreSignal(int) { }

// Whether Qt's two threads, its X11 reader and its D-Bus connection, can live at once besides
// this one: each waits for the gate this thread holds, so both exist together before either
// ends.
bool qtThreadsCanStart()
{
    static pthread_mutex_t gate = PTHREAD_MUTEX_INITIALIZER;
    auto pass = [](void *) -> void * {
        ::pthread_mutex_lock(&gate);
        ::pthread_mutex_unlock(&gate);
        return nullptr;
    };
    ::pthread_mutex_lock(&gate);
    pthread_t threads[2];
    int started = 0;
    while (started < 2 && ::pthread_create(&threads[started], nullptr, pass, nullptr) == 0)
        ++started;
    ::pthread_mutex_unlock(&gate);
    for (int i = 0; i < started; ++i)
        ::pthread_join(threads[i], nullptr);
    return started == 2;
}
// The bus in the runtime folder, where the D-Bus library itself would take it: the folder is
// the user's own and no one else's to enter, and the socket is the user's. Another user's socket
// in a shared folder would otherwise be handed every key the user types, through the
// accessibility bus it names. D-Bus connects by the name later, so the way to the folder must
// be one no one else can change meanwhile.
bool usersOwnBus(const QByteArray &runtime)
{
    struct stat folder;
    struct stat bus;
    return runtime.startsWith('/') && ::stat(runtime.constData(), &folder) == 0
           && S_ISDIR(folder.st_mode) && folder.st_uid == ::getuid()
           && (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0 && PrivateFolder::isFixed(runtime)
           && ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode)
           && bus.st_uid == ::getuid();
}
#endif

} // namespace

bool prepare()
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

    // When one of Qt's threads cannot start, Qt waits for it for ever with no window. Better to
    // say so now, before the instance lock is taken.
    if (!qtThreadsCanStart()) {
        std::fprintf(stderr,
                     "%s: cannot start: the threads it needs cannot be started (the limit on the "
                     "user's processes is reached)\n",
                     ExecutableName);
        return false;
    }

    // Qt reads these folders' names as text, and makes the runtime folder (in the temporary
    // folder, without one) when it is missing: a name that is not valid UTF-8 would come back
    // as a look-alike folder made beside the user's. Without them, Qt, the instance lock and the
    // bus take their fallbacks.
    for (const char *folder : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QByteArray name = qgetenv(folder);
        if (QFile::encodeName(QFile::decodeName(name)) != name)
            qunsetenv(folder);
    }

    // With no session bus to talk to, D-Bus would start one for this process and leave it
    // running after the program ends. The user's own bus, where there is one, is still used.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                usersOwnBus(runtime) ? "unix:path=" + runtime + "/bus" : QByteArray("disabled:"));
    }
#endif
    return true;
}

} // namespace rori::ProcessSetup
