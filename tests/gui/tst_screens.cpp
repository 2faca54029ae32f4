#include "FakePlatform.h"
#include "ProgramRun.h"
#include "WindowHelpers.h"
#include "platform/QtPlatform.h"
#include "widgets/Appearance.h"
#include "windows/AboutDialog.h"
#include "windows/MainWindow.h"
#include "windows/PromotionWindow.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace rori;
using test::FakePlatform;

namespace {

// Qt's offscreen platform makes the first screen by name the primary one. Here it is the right
// one of two side by side, so the top-left corner of the desktop, where Qt puts a window that
// has not been shown yet, lies on the other; a third, small screen lies below them.
constexpr char Screens[] = R"({
    "windowFrameMargins": true,
    "screens": [
        {"name": "a-primary-right", "x": 1280, "y": 0, "width": 1280, "height": 1024},
        {"name": "b-left", "x": 0, "y": 0, "width": 1280, "height": 1024},
        {"name": "c-small", "x": 0, "y": 1024, "width": 683, "height": 340}
    ]
})";

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    qFatal("no screen %s", qPrintable(name));
}

// Whether the window's frame is centred on the screen (to a pixel, for odd sizes).
bool centredOn(const QWidget *window, const QString &name)
{
    const QPoint offset
        = window->frameGeometry().center() - screenNamed(name)->availableGeometry().center();
    if (offset.manhattanLength() <= 2)
        return true;
    qWarning() << window->objectName() << window->frameGeometry() << "is not centred on" << name;
    return false;
}

// The user drags the window to another monitor.
void moveTo(QWidget *window, const QString &name)
{
    const QRect area = screenNamed(name)->availableGeometry();
    window->move(area.topLeft() + QPoint(40, 40));
    QTRY_COMPARE(window->screen()->name(), name);
}

} // namespace

class tst_Screens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowOpensOnThePrimaryScreen();
    void aboutOpensWhereTheMainWindowIs_data();
    void aboutOpensWhereTheMainWindowIs();
    void promotionOpensWhereTheMainWindowWas_data();
    void promotionOpensWhereTheMainWindowWas();
    void boxWithoutOwnerOpensOnThePrimaryScreen();
    void windowsFitASmallScreen();
};

void tst_Screens::initTestCase()
{
    Appearance::installFontSubstitutes();
    QCOMPARE(QGuiApplication::primaryScreen()->name(), "a-primary-right");
}

void tst_Screens::mainWindowOpensOnThePrimaryScreen()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(centredOn(&window, "a-primary-right"));
    QCOMPARE(window.screen()->name(), "a-primary-right");
}

void tst_Screens::aboutOpensWhereTheMainWindowIs_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("where it opened") << "a-primary-right";
    QTest::newRow("moved to the other monitor") << "b-left";
}

void tst_Screens::aboutOpensWhereTheMainWindowIs()
{
    QFETCH(QString, screen);
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    moveTo(&window, screen);
    AboutDialog about(platform, &window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTRY_VERIFY(centredOn(&about, screen));
}

void tst_Screens::promotionOpensWhereTheMainWindowWas_data()
{
    aboutOpensWhereTheMainWindowIs_data();
}

void tst_Screens::promotionOpensWhereTheMainWindowWas()
{
    QFETCH(QString, screen);
    FakePlatform platform;
    platform.settings.insert(QStringLiteral("Settings/Duration"), QStringLiteral("2026-12-10"));
    ProgramRun run(platform, [] {});
    QVERIFY(run.start());
    QVERIFY(QTest::qWaitForWindowExposed(run.mainWindow()));
    moveTo(run.mainWindow(), screen);
    run.mainWindow()->close();
    QTRY_VERIFY(run.promotionWindow() && run.promotionWindow()->isVisible());
    QTRY_VERIFY(centredOn(run.promotionWindow(), screen));
    run.endProgram();
}

void tst_Screens::boxWithoutOwnerOpensOnThePrimaryScreen()
{
    // The reminder and "already running" come before any window: the box opens where the main
    // window would, not on the monitor at the desktop's corner.
    QRect shown;
    QTimer::singleShot(0, this, [&shown] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *box = QApplication::activeModalWidget();
        QTRY_VERIFY(box->frameGeometry().size() != box->size());
        QTest::qWait(50);
        shown = box->frameGeometry();
        box->close();
    });
    QtPlatform platform;
    static_cast<Platform &>(platform).messageBox(QStringLiteral("Application is already running"),
                                                 QStringLiteral("DU Vazavazuder Aror Erovidudad"),
                                                 MessageIcon::Information, MessageButtons::Ok);
    const QRect area = screenNamed("a-primary-right")->availableGeometry();
    QVERIFY2((shown.center() - area.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("the box was at %1,%2")
                            .arg(shown.center().x())
                            .arg(shown.center().y())));
}

namespace {

// Whether the whole of the control shows: no container it lies in cuts any of it off.
bool wholeInView(const QWidget *control)
{
    QRect shown = control->rect();
    for (const QWidget *inner = control; !inner->isWindow(); inner = inner->parentWidget()) {
        shown.translate(inner->pos());
        if (!inner->parentWidget()->rect().contains(shown))
            return false;
    }
    return true;
}

// Names of the controls Tab reaches, once round, that show whole when it reaches them, in name
// order.
QStringList shownAtEachStop(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }))
        return {QStringLiteral("(the window never became active)")};
    QStringList shown;
    test::tabRound([&shown](QWidget *stop) {
        if (wholeInView(stop))
            shown << stop->objectName();
    });
    shown.sort();
    return shown;
}

} // namespace

void tst_Screens::windowsFitASmallScreen()
{
    // 683 by 340 pixels free, as 1024 by 768 at 144 DPI gives across: the main window is taller
    // than that, the promotion window wider. Each fits, and every control that shows on a large
    // screen shows when Tab reaches it here.
    FakePlatform platform;
    platform.settings.insert(QStringLiteral("Settings/Duration"), QStringLiteral("2026-12-10"));
    QHash<QString, QStringList> large;
    {
        ProgramRun run(platform, [] {});
        QVERIFY(run.start());
        QVERIFY(QTest::qWaitForWindowExposed(run.mainWindow()));
        large[QStringLiteral("main")] = shownAtEachStop(run.mainWindow());
        {
            AboutDialog about(platform, run.mainWindow());
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            large[QStringLiteral("about")] = shownAtEachStop(&about);
        }
        run.mainWindow()->close();
        QTRY_VERIFY(run.promotionWindow() && run.promotionWindow()->isVisible());
        large[QStringLiteral("promotion")] = shownAtEachStop(run.promotionWindow());
        run.endProgram();
    }
    QCOMPARE(large.value(QStringLiteral("promotion")).size(), 8);

    const QRect area = screenNamed("c-small")->availableGeometry();
    const auto fits = [&area](const QWidget *window) {
        if (area.contains(window->frameGeometry()))
            return true;
        qWarning() << window->objectName() << window->frameGeometry() << "is not inside" << area;
        return false;
    };
    // The first window opens on the primary screen, a large one: this one is placed anew as if
    // opened from a window on the small screen.
    QWidget origin;
    origin.resize(100, 100);
    origin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&origin));
    moveTo(&origin, "c-small");
    {
        MainWindow main(platform);
        Appearance::placeOnScreen(&main, &origin);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(fits(&main));
        QCOMPARE(shownAtEachStop(&main), large.value(QStringLiteral("main")));
    }
    ProgramRun run(platform, [] {});
    QVERIFY(run.start());
    QVERIFY(QTest::qWaitForWindowExposed(run.mainWindow()));
    moveTo(run.mainWindow(), "c-small");
    {
        AboutDialog about(platform, run.mainWindow());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTRY_VERIFY(fits(&about));
        QCOMPARE(shownAtEachStop(&about), large.value(QStringLiteral("about")));
    }
    run.mainWindow()->close();
    QTRY_VERIFY(run.promotionWindow() && run.promotionWindow()->isVisible());
    QTRY_VERIFY(fits(run.promotionWindow()));
    QCOMPARE(shownAtEachStop(run.promotionWindow()), large.value(QStringLiteral("promotion")));
    run.endProgram();
}

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(Screens) < 0)
        qFatal("cannot write %s", qPrintable(config));
    file.close();
    // Named from its own folder: a Windows path's drive colon would end the platform's name.
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    QApplication application(argc, argv);
    tst_Screens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
