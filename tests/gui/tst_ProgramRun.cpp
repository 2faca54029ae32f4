/*
 * Drives ProgramRun against a FakePlatform through its whole life: a refused second copy, an
 * ordinary start, the reminder page, the three ways of leaving the main window, the promotion
 * window that follows, and the final quit. Each test builds a Fixture whose ProgramRun reports
 * quit requests through a counter. It then reads back the fake platform's call log, message boxes,
 * opened addresses and random draws. Tests that leave windows open call endProgram last, because
 * cleanup waits until no top-level window is visible.
 */
#include "FakePlatform.h"
#include "ProgramRun.h"
#include "widgets/Appearance.h"
#include "windows/MainWindow.h"
#include "windows/PromotionWindow.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace rori;
using test::FakePlatform;

namespace {

// The setting ProgramRun reads at start; tests put a value in the fake store to choose the path
// start takes, and endProgram checks the value is still there afterwards.
const QString Key = QStringLiteral("Settings/Duration");

// platform is declared before run so it is built first and destroyed last; run gets it together
// with a callback that only counts quit requests, so a test can check how often the program asked
// to end.
struct Fixture
{
    FakePlatform platform;
    int quits = 0;
    ProgramRun run{platform, [this] { ++quits; }};
};

bool anyVisibleWindow()
{
    // Walks every top-level widget, hidden ones included, and stops at the first visible one.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return true;
    }
    return false;
}

} // namespace

class tst_ProgramRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::installFontSubstitutes(); }
    // Retries until no top-level window is visible, so windows a test leaves on screen fail that
    // test rather than the next one.
    void cleanup() { QTRY_VERIFY(!anyVisibleWindow()); }
    void secondCopyEndsAtOnce();
    void ordinaryStart();
    void reminderSpeaksBeforeAnyWindow();
    void unreadableStoreStillShowsTheMainWindow();
    void exitSequence_data();
    void exitSequence();
    void endProgram_data();
    void endProgram();
    void endProgramEnteredAgain();
};

void tst_ProgramRun::secondCopyEndsAtOnce()
{
    Fixture f;
    // Makes the fake report another running copy, the one case where start returns false.
    f.platform.anotherInstance = true;
    QVERIFY(!f.run.start());

    // The message box is the only platform call: no seeding and no settings read happen for a
    // second copy.
    QCOMPARE(f.platform.log, QStringList{"message Application is already running"});
    const FakePlatform::Message &m = f.platform.messages.front();
    QCOMPARE(m.caption, "DU Vazavazuder Aror Erovidudad");
    QCOMPARE(m.icon, MessageIcon::Information);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    // Exactly one quit request and no main window: start ends the program itself instead of
    // leaving it to a window.
    QCOMPARE(f.quits, 1);
    QVERIFY(!f.run.mainWindow());
    QVERIFY(!anyVisibleWindow());
}

void tst_ProgramRun::ordinaryStart()
{
    Fixture f;
    f.platform.settings.insert(Key, QStringLiteral("2026-12-10"));
    f.platform.randomValues = {0.25};
    // With one random value queued and a readable stored value, start succeeds without any message
    // box.
    QVERIFY(f.run.start());

    // Seeding comes before the settings read; a reordering shows up here as a different log.
    QCOMPARE(f.platform.log, (QStringList{"seed", "read Settings/Duration"}));
    QVERIFY(f.run.mainWindow()->isVisible());
    QCOMPARE(f.platform.draws, 1); // the promotion label choice
    // The promotion window appears only when the main window is left, never at start.
    QVERIFY(!f.run.promotionWindow());
    QCOMPARE(f.quits, 0);
    f.run.endProgram();
}

void tst_ProgramRun::reminderSpeaksBeforeAnyWindow()
{
    Fixture f;
    f.platform.settings.insert(Key, QStringLiteral("2026-11-01"));
    // Starts true so the check fails if the onMessage hook is never run.
    bool windowShownDuringMessage = true;
    f.platform.onMessage
        = [&](const FakePlatform::Message &) { windowShownDuringMessage = anyVisibleWindow(); };
    // With this stored value start shows a message box and then opens a page, before the main
    // window.
    QVERIFY(f.run.start());

    // The hook ran while the message box was up, and no window was visible then.
    QVERIFY(!windowShownDuringMessage);
    QCOMPARE(f.platform.addresses,
             QStringList{"http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/"
                         "ssd.php?page=download-web-page"});
    QVERIFY(f.run.mainWindow()->isVisible());
    f.run.endProgram();
}

void tst_ProgramRun::unreadableStoreStillShowsTheMainWindow()
{
    Fixture f;
    // The fake store refuses reads; start must still succeed and show the main window.
    f.platform.settingsReadable = false;
    QVERIFY(f.run.start());
    QVERIFY(f.run.mainWindow()->isVisible());
    f.run.endProgram();
}

void tst_ProgramRun::exitSequence_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File, Exit") << "menu";
    QTest::newRow("close box") << "close";
    QTest::newRow("Alt+F4 equivalent: a close request") << "request";
}

void tst_ProgramRun::exitSequence()
{
    QFETCH(QString, how);

    Fixture f;
    f.platform.settings.insert(Key, QStringLiteral("2026-12-12"));
    QVERIFY(f.run.start());
    MainWindow *main = f.run.mainWindow();
    // The menu action, close() and a posted close event all reach the same exit path, one per data
    // row.
    if (how == u"menu")
        main->findChild<QAction *>(QStringLiteral("exitAction"))->trigger();
    else if (how == u"close")
        QVERIFY(main->close());
    else
        QCoreApplication::postEvent(main->windowHandle(), new QCloseEvent);

    // QTRY because the posted close event and the window swap complete only after the event loop
    // runs.
    QTRY_VERIFY(f.run.promotionWindow() && f.run.promotionWindow()->isVisible());
    QTRY_VERIFY(!f.run.mainWindow());
    // Leaving the main window does not end the program; only the promotion window does.
    QCOMPARE(f.quits, 0);
    QVERIFY(f.platform.messages.isEmpty());
    f.run.endProgram();
}

void tst_ProgramRun::endProgram_data()
{
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
}

void tst_ProgramRun::endProgram()
{
    QFETCH(bool, byExitButton);

    Fixture f;
    f.platform.settings.insert(Key, QStringLiteral("2026-12-12"));
    QVERIFY(f.run.start());
    // Closing the main window creates the promotion window, which the test then ends by its Exit
    // button or its close box.
    f.run.mainWindow()->close();
    PromotionWindow *promotion = f.run.promotionWindow();
    QVERIFY(promotion);
    if (byExitButton)
        QTest::mouseClick(promotion->findChild<QPushButton *>(QStringLiteral("exitButton")),
                          Qt::LeftButton);
    else
        QVERIFY(promotion->close());

    // The quit is counted at once, before the windows go; the windows are checked with QTRY
    // because they vanish later.
    QCOMPARE(f.quits, 1);
    QTRY_VERIFY(!f.run.promotionWindow());
    QTRY_VERIFY(!f.run.mainWindow());
    // Nothing more was asked of the platform on the way out, and the stored date is intact.
    QCOMPARE(f.platform.log, (QStringList{"seed", "read Settings/Duration", "seed"}));
    // The exit path writes nothing back to the stored value.
    QCOMPARE(f.platform.settings.value(Key), "2026-12-12");
}

void tst_ProgramRun::endProgramEnteredAgain()
{
    Fixture f;
    f.platform.settings.insert(Key, QStringLiteral("2026-12-12"));
    QVERIFY(f.run.start());
    // The second call must be harmless: one quit, and no promotion window from the main window
    // closing during the first call.
    f.run.endProgram();
    f.run.endProgram();
    QCOMPARE(f.quits, 1);
    QVERIFY(!f.run.promotionWindow()); // the main window's unload shows nothing now
    QTRY_VERIFY(!f.run.mainWindow());
}

QTEST_MAIN(tst_ProgramRun)
#include "tst_ProgramRun.moc"
