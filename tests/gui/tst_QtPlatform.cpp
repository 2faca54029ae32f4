#include "QtPlatform.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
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

} // namespace

class tst_QtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStore(); }
    void absentReadsEmpty();
    void writeReachesTheStoreAtOnce();
#ifdef Q_OS_WIN
    void shortDateOfAnEarlierInstallationReadsAsIso();
#else
    void unparsableFileReadsEmptyAndIsReplaced();
    void directoryInPlaceCannotBeRead();
    void storeThatIsNoRegularFile_data();
    void storeThatIsNoRegularFile();
    void linkToARegularFileIsWrittenThrough();
    void busySettingsLockSkipsTheWrite();
    void relativeConfigHomeIsIgnored();
#endif
    void oneInstanceAtATime();
    void instanceLockThatCannotBeMadeLetsTheProgramRun();
    void randomValuesStayBelowOne();
};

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
    // Something that is no lock file stands where the settings library keeps its lock.
    const QString lock = settingsFile() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(lock));
    QtPlatform platform;
    QVERIFY(!platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QVERIFY(!QFileInfo::exists(settingsFile()));
    QVERIFY(QDir(lock).removeRecursively());
}

void tst_QtPlatform::relativeConfigHomeIsIgnored()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    QVERIFY(qputenv("XDG_CONFIG_HOME", "relative"));
    QtPlatform platform;
    const bool written = platform.writeSetting("Settings", "Duration", "2026-12-12");
    QVERIFY(qputenv("XDG_CONFIG_HOME", saved));
    QVERIFY(written);
    QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
    const QString inHome = QDir::homePath() + QStringLiteral("/.config/")
                           + QCoreApplication::applicationName() + QStringLiteral(".ini");
    QVERIFY(QFile::remove(inHome));
}

#endif

void tst_QtPlatform::oneInstanceAtATime()
{
    auto first = std::make_unique<QtPlatform>();
    QVERIFY(first->acquireInstanceLock());
    QVERIFY(!QtPlatform().acquireInstanceLock());
    first.reset();
    QVERIFY(QtPlatform().acquireInstanceLock());
}

void tst_QtPlatform::instanceLockThatCannotBeMadeLetsTheProgramRun()
{
    // Nothing runs, but a directory stands at the lock's path: no copy holds it.
#ifdef Q_OS_WIN
    const QString folder = QDir::tempPath();
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    const QString lock
        = folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(lock));
    QVERIFY(QtPlatform().acquireInstanceLock());
    QVERIFY(QDir(lock).removeRecursively());
}

void tst_QtPlatform::randomValuesStayBelowOne()
{
    QtPlatform platform;
    platform.seedRandom();
    for (int i = 0; i < 10000; ++i) {
        const double r = platform.nextRandom();
        QVERIFY(r >= 0 && r < 1);
    }
}

QTEST_MAIN(tst_QtPlatform)
#include "tst_QtPlatform.moc"
