#include "QtPlatform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace rori;

namespace {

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

} // namespace

class tst_QtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(settingsFile());
        QDir(settingsFile()).removeRecursively();
    }
    void absentReadsEmpty();
    void writeReachesTheDiskAtOnce();
    void unparsableFileReadsEmptyAndIsReplaced();
    void directoryInPlaceCannotBeRead();
    void oneInstanceAtATime();
    void randomValuesStayBelowOne();
};

void tst_QtPlatform::absentReadsEmpty()
{
    QtPlatform platform;
    QCOMPARE(platform.readSetting("Settings", "Duration"), QString());
}

void tst_QtPlatform::writeReachesTheDiskAtOnce()
{
    QtPlatform platform;
    QVERIFY(platform.writeSetting("Settings", "Duration", "2026-12-12"));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Duration=2026-12-12"));
    QCOMPARE(QtPlatform().readSetting("Settings", "Duration"), QString("2026-12-12"));
}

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

void tst_QtPlatform::oneInstanceAtATime()
{
    auto first = std::make_unique<QtPlatform>();
    QVERIFY(first->acquireInstanceLock());
    QVERIFY(!QtPlatform().acquireInstanceLock());
    first.reset();
    QVERIFY(QtPlatform().acquireInstanceLock());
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
