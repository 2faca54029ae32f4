#include "ScopedEnvironment.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace rori;

namespace {

#ifdef Q_OS_WIN
// The test's own registry key, which the test command names.
QString registryKey()
{
    return qEnvironmentVariable("RORI_REGISTRY_ROOT") + u'\\' + QCoreApplication::applicationName();
}

QString storedDuration()
{
    return QSettings(registryKey(), QSettings::NativeFormat).value("Settings/Duration").toString();
}

void clearStore()
{
    QSettings(registryKey(), QSettings::NativeFormat).clear();
}
#else
QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
           + QCoreApplication::applicationName() + QStringLiteral(".ini");
}

void writeFile(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QString storedDuration()
{
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray content = file.readAll();
    const qsizetype at = content.indexOf("Duration=");
    return at < 0 ? QString() : QString::fromUtf8(content.mid(at + 9).split('\n').front());
}

void clearStore()
{
    QFile::remove(settingsFile());
    QDir(settingsFile()).removeRecursively();
}
#endif

QString instanceLockPath()
{
#ifdef Q_OS_WIN
    const QString folder = QDir::tempPath();
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    return folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".lock");
}

// A lock file as a copy writes it: its process number, its name and the machine's.
void plantLock(const QString &path, qint64 pid, const QString &program)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::number(pid) + '\n' + program.toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
}

} // namespace

class tst_QtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init()
    {
        clearStore();
        QFile::remove(instanceLockPath());
    }
    void absentReadsEmpty();
    void writeReachesTheStoreAtOnce();
#ifdef Q_OS_WIN
    void shortDateOfAnEarlierInstallationReadsAsIso();
    void lockFileLeftBehind_data();
    void lockFileLeftBehind();
#else
    void unparsableFileReadsEmptyAndIsReplaced();
    void directoryInPlaceCannotBeRead();
    void storeThatIsNoRegularFile_data();
    void storeThatIsNoRegularFile();
    void linkToARegularFileIsWrittenThrough();
    void busySettingsLockSkipsTheWrite();
    void relativeConfigHomeIsIgnored();
    void fileFarLargerThanTheProgramWritesIsNotRead();
    void homeThatIsNotUtf8IsUsedAsItIs();
    void lockLivesInAPrivateFolder_data();
    void lockLivesInAPrivateFolder();
    void onlyALiveHolderKeepsTheLock_data();
    void onlyALiveHolderKeepsTheLock();
#endif
    void instanceLockThatCannotBeMadeLetsTheProgramRun();
    void randomValuesSpreadOverTheUnitInterval();
    void messageBoxShowsItsWholeCaption();
};

// This test writes the real store and the real lock: only ever in a home made for the run
// (tests/support/in-temporary-home.sh) or, on Windows, under a registry key of the test's own.
void tst_QtPlatform::initTestCase()
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("RORI_REGISTRY_ROOT"))
        qFatal("RORI_REGISTRY_ROOT names no registry key of the test's own: run it through ctest");
#else
    const QString home = qEnvironmentVariable("RORI_TEST_HOME");
    const bool inside = !home.isEmpty() && qEnvironmentVariable("HOME") == home
                        && qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(home + u'/')
                        && qEnvironmentVariable("XDG_RUNTIME_DIR").startsWith(home + u'/')
                        && QDir::currentPath().startsWith(home + u'/');
    if (!inside)
        qFatal("no home made for this run: run it through ctest, which starts it in one");
#endif
}

void tst_QtPlatform::absentReadsEmpty()
{
    QtPlatform platform;
    QCOMPARE(platform.readSetting("Settings", "Duration"), QString());
}

void tst_QtPlatform::writeReachesTheStoreAtOnce()
{
    QtPlatform platform;
    QVERIFY(platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QCOMPARE(storedDuration(), "2026-12-12");
    QCOMPARE(QtPlatform().readSetting("Settings", "Duration"), QString("2026-12-12"));
}

#ifdef Q_OS_WIN
void tst_QtPlatform::shortDateOfAnEarlierInstallationReadsAsIso()
{
    const QDate date(2026, 11, 27);
    QSettings(registryKey(), QSettings::NativeFormat)
        .setValue("Settings/Duration", QLocale::system().toString(date, QLocale::ShortFormat));
    QCOMPARE(QtPlatform().readSetting("Settings", "Duration"), QString("2026-11-27"));
}
#else

void tst_QtPlatform::unparsableFileReadsEmptyAndIsReplaced()
{
    writeFile("[Settings\nDuration\n=\n[[[]]\n\\\n");
    QtPlatform platform;
    QCOMPARE(platform.readSetting("Settings", "Duration"), QString());
    QVERIFY(platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QCOMPARE(platform.readSetting("Settings", "Duration"), QString("2026-12-12"));
}

void tst_QtPlatform::directoryInPlaceCannotBeRead()
{
    QVERIFY(QDir().mkpath(settingsFile()));
    QtPlatform platform;
    QCOMPARE(platform.readSetting("Settings", "Duration"), std::nullopt);
    QVERIFY(!platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QVERIFY(QFileInfo(settingsFile()).isDir());
}

void tst_QtPlatform::storeThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to nothing") << "dangling link";
}

void tst_QtPlatform::storeThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    // A FIFO would block the first read for ever; a save would rename a new file over it.
    const QString fifo = QFileInfo(settingsFile()).path() + QStringLiteral("/fifo");
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == u"fifo")
        QVERIFY(QFile::rename(fifo, settingsFile()));
    else
        QVERIFY(QFile::link(kind == u"dangling link" ? fifo + QStringLiteral(".absent") : fifo,
                            settingsFile()));

    QtPlatform platform;
    QCOMPARE(platform.readSetting("Settings", "Duration"), std::nullopt);
    QVERIFY(!platform.writeSetting("Settings", "Duration", "2026-12-12"));
    const QFileInfo after(settingsFile());
    QCOMPARE(after.isSymLink(), kind != u"fifo");
    QVERIFY(!QFileInfo::exists(fifo + QStringLiteral(".absent")));
    QFile::remove(settingsFile());
    QFile::remove(fifo);
}

void tst_QtPlatform::linkToARegularFileIsWrittenThrough()
{
    const QString target = QFileInfo(settingsFile()).path() + QStringLiteral("/target.ini");
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Settings]\nDuration=2026-01-01\n");
    file.close();
    QVERIFY(QFile::link(target, settingsFile()));

    QtPlatform platform;
    QCOMPARE(platform.readSetting("Settings", "Duration"), QString("2026-01-01"));
    QVERIFY(platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QVERIFY(QFileInfo(settingsFile()).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Duration=2026-12-12"));
    QFile::remove(target);
}

void tst_QtPlatform::busySettingsLockSkipsTheWrite()
{
    // Another holder of the folder's lock that never lets go: the save is skipped within a
    // moment instead of waiting for ever.
    const QByteArray folder = QFile::encodeName(QFileInfo(settingsFile()).absolutePath());
    QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    const int held = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    QElapsedTimer timer;
    timer.start();
    QtPlatform platform;
    QVERIFY(!platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QCOMPARE_LT(timer.elapsed(), 10000);
    QVERIFY(!QFileInfo::exists(settingsFile()));
    ::close(held);
    QVERIFY(platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QVERIFY(QFile::remove(settingsFile()));
}

void tst_QtPlatform::relativeConfigHomeIsIgnored()
{
    bool written = false;
    {
        test::ScopedEnvironment environment;
        environment.set("XDG_CONFIG_HOME", "relative");
        QtPlatform platform;
        written = platform.writeSetting("Settings", "Duration", "2026-12-12");
    }
    QVERIFY(written);
    QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
    const QString inHome = QDir::homePath() + QStringLiteral("/.config/")
                           + QCoreApplication::applicationName() + QStringLiteral(".ini");
    QVERIFY(QFile::remove(inHome));
}

#endif

#ifdef Q_OS_WIN
void tst_QtPlatform::lockFileLeftBehind_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("takenOver");
    // Under Wine a killed copy's number is soon given to the next process, this one included.
    QTest::newRow("naming this very process") << "self" << true;
    QTest::newRow("naming a process that has ended") << "ended" << true;
    // A copy killed while it wrote its lock: run, and leave the file to go stale.
    QTest::newRow("naming nobody") << "empty" << false;
}

void tst_QtPlatform::lockFileLeftBehind()
{
    QFETCH(QString, holder);
    QFETCH(bool, takenOver);
    const QString path = instanceLockPath();
    if (holder == u"empty") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    } else {
        // Process numbers stay below 2^22 on Linux and are multiples of four on Windows.
        const qint64 pid = holder == u"self" ? QCoreApplication::applicationPid() : 4194303 * 4 + 1;
        plantLock(path, pid, QCoreApplication::applicationName());
    }
    {
        QtPlatform platform;
        QVERIFY(platform.acquireInstanceLock());
        // Taken over, not merely ignored: a second copy now finds it held.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readLine().trimmed().toLongLong() == QCoreApplication::applicationPid(),
                 takenOver);
    }
    QCOMPARE(QFileInfo::exists(path), !takenOver);
    QFile::remove(path);
}
#endif

#ifdef Q_OS_UNIX
void tst_QtPlatform::fileFarLargerThanTheProgramWritesIsNotRead()
{
    // A gigabyte, sparse: made at once, and a program that read it would take seconds.
    writeFile("[Settings]\nDuration=2026-12-01\n");
    QVERIFY(QFile::resize(settingsFile(), qint64(1) << 30));
    QElapsedTimer timer;
    timer.start();
    QtPlatform platform;
    QCOMPARE(platform.readSetting("Settings", "Duration"), std::nullopt);
    QVERIFY(!platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QCOMPARE_LT(timer.elapsed(), 1000);
    QCOMPARE(QFileInfo(settingsFile()).size(), qint64(1) << 30);
}

void tst_QtPlatform::homeThatIsNotUtf8IsUsedAsItIs()
{
    QTemporaryDir top;
    const QByteArray home = QFile::encodeName(top.path()) + "/caf\xE9";
    QCOMPARE(::mkdir(home.constData(), 0700), 0);
    bool written = true;
    std::optional<QString> read;
    {
        test::ScopedEnvironment environment;
        environment.set("HOME", home);
        environment.unset("XDG_CONFIG_HOME");
        QtPlatform platform;
        written = platform.writeSetting("Settings", "Duration", "2026-12-12");
        read = platform.readSetting("Settings", "Duration");
    }
    QVERIFY(written);
    QCOMPARE(read, QString("2026-12-12"));
    // In the real home, and no look-alike folder beside it.
    QCOMPARE(::unlink((home + "/.config/tst_QtPlatform.ini").constData()), 0);
    QCOMPARE(::rmdir((home + "/.config").constData()), 0);
    QCOMPARE(::rmdir(home.constData()), 0);
    QVERIFY(QDir(top.path()).isEmpty());
}

void tst_QtPlatform::lockLivesInAPrivateFolder_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::newRow("no runtime folder") << "";
    QTest::newRow("a runtime folder others can write to") << "shared";
    QTest::newRow("a relative runtime folder") << "relative";
}

void tst_QtPlatform::lockLivesInAPrivateFolder()
{
    QFETCH(QString, runtime);
    QTemporaryDir temporary;
    test::ScopedEnvironment environment;
    environment.set("TMPDIR", QFile::encodeName(temporary.path()));
    if (runtime.isEmpty()) {
        environment.unset("XDG_RUNTIME_DIR");
    } else if (runtime == u"shared") {
        const QString shared = temporary.path() + QStringLiteral("/shared");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        environment.set("XDG_RUNTIME_DIR", QFile::encodeName(shared));
    } else {
        environment.set("XDG_RUNTIME_DIR", "relative");
    }
    const QString folder = temporary.path() + u'/' + QCoreApplication::applicationName() + u'-'
                           + QString::number(::getuid());
    // Another user could have left a lock in the shared temporary folder itself.
    plantLock(temporary.path() + u'/' + QCoreApplication::applicationName()
                  + QStringLiteral(".lock"),
              1, QCoreApplication::applicationName());

    bool acquired = false;
    bool lockInFolder = false;
    {
        QtPlatform platform;
        acquired = platform.acquireInstanceLock();
        lockInFolder = QFileInfo::exists(folder + u'/' + QCoreApplication::applicationName()
                                         + QStringLiteral(".lock"));
    }
    QVERIFY(acquired);
    QVERIFY(lockInFolder);
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_mode & 0777, 0700u);
    QCOMPARE(info.st_uid, ::getuid());
}

// The lock is the system's lock on the open file: what a file says, or who it names, does not
// count; a live process that holds the lock does, until it ends, however it ends.
void tst_QtPlatform::onlyALiveHolderKeepsTheLock_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("acquired");
    QTest::newRow("a file naming this very process") << "self" << true;
    QTest::newRow("a file naming a live process of the user's") << "named" << true;
    QTest::newRow("a live process holding the lock") << "held" << false;
}

void tst_QtPlatform::onlyALiveHolderKeepsTheLock()
{
    QFETCH(QString, left);
    QFETCH(bool, acquired);
    const QString path = instanceLockPath();
    QProcess holder;
    if (left == u"held") {
        // util-linux's flock(1) takes the same lock on the file, then becomes sleep, holding it.
        holder.start(QStringLiteral("flock"),
                     {QStringLiteral("--exclusive"), QStringLiteral("--no-fork"), path,
                      QStringLiteral("sleep"), QStringLiteral("60")});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
                const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
                if (fd >= 0)
                    ::close(fd);
                return held;
            }(),
            30000);
    } else {
        holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(holder.waitForStarted());
        plantLock(path, left == u"self" ? QCoreApplication::applicationPid() : holder.processId(),
                  QCoreApplication::applicationName());
    }
    QCOMPARE(QtPlatform().acquireInstanceLock(), acquired);
    holder.kill();
    holder.waitForFinished();
    // The holder gone, the next copy runs.
    QVERIFY(QtPlatform().acquireInstanceLock());
}
#endif

void tst_QtPlatform::instanceLockThatCannotBeMadeLetsTheProgramRun()
{
    // Nothing runs, but a directory stands at the lock's path: no copy holds it.
    const QString lock = instanceLockPath();
    QVERIFY(QDir().mkpath(lock));
    QVERIFY(QtPlatform().acquireInstanceLock());
    QVERIFY(QDir(lock).removeRecursively());
}

void tst_QtPlatform::randomValuesSpreadOverTheUnitInterval()
{
    // Every value lies in [0, 1) and both ends are reached: a generator stuck at one value, or
    // giving whole numbers, would pick the same promotion message every time.
    QtPlatform platform;
    platform.seedRandom();
    bool low = false;
    bool high = false;
    for (int i = 0; i < 10000; ++i) {
        const double r = platform.nextRandom();
        QVERIFY2(r >= 0 && r < 1, qPrintable(QString::number(r)));
        low = low || r < 0.1;
        high = high || r >= 0.9;
    }
    QVERIFY(low && high);
    // Seeded from the clock, two runs a moment apart draw differently.
    QtPlatform later;
    QTest::qWait(2);
    later.seedRandom();
    QtPlatform earlier;
    earlier.seedRandom();
    QVERIFY(later.nextRandom() != earlier.nextRandom()
            || later.nextRandom() != earlier.nextRandom());
}

QTEST_MAIN(tst_QtPlatform)
// A title bar drawn by Qt itself (Wayland without the desktop's decorations) centres a bold
// caption between its buttons: the box is wide enough for the caption with three buttons of a
// text line's height and a margin on each side.
void tst_QtPlatform::messageBoxShowsItsWholeCaption()
{
    int width = 0;
    QTimer::singleShot(0, this, [&width] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        width = QApplication::activeModalWidget()->width();
        QApplication::activeModalWidget()->close();
    });
    QtPlatform platform;
    static_cast<Platform &>(platform).messageBox(
        QStringLiteral("Refused"), QStringLiteral("DU Vazavazuder Aror Erovidudad"),
        MessageIcon::Critical, MessageButtons::Ok, nullptr);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QVERIFY2(width >= metrics.horizontalAdvance(QStringLiteral("DU Vazavazuder Aror Erovidudad"))
                          + 8 * metrics.height(),
             qPrintable(QString::number(width)));
}

#include "tst_QtPlatform.moc"
