#include "FakePlatform.h"
#include "ProgramRun.h"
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
        {"name": "c-small", "x": 0, "y": 1024, "width": 683, "height": 384}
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
    void windowLargerThanTheScreenKeepsItsTitleBarOnIt();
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

void tst_Screens::windowLargerThanTheScreenKeepsItsTitleBarOnIt()
{
    // 683 by 384 pixels free: the main window is taller, the promotion window wider.
    FakePlatform platform;
    platform.settings.insert(QStringLiteral("Settings/Duration"), QStringLiteral("2026-12-10"));
    ProgramRun run(platform, [] {});
    QVERIFY(run.start());
    QVERIFY(QTest::qWaitForWindowExposed(run.mainWindow()));
    moveTo(run.mainWindow(), "c-small");
    AboutDialog about(platform, run.mainWindow());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTRY_VERIFY(centredOn(&about, "c-small"));
    about.close();
    run.mainWindow()->close();
    QTRY_VERIFY(run.promotionWindow() && run.promotionWindow()->isVisible());
    const QRect area = screenNamed("c-small")->availableGeometry();
    QTRY_COMPARE(run.promotionWindow()->frameGeometry().topLeft().x(), area.left());
    QVERIFY(area.contains(run.promotionWindow()->frameGeometry().topLeft()));
    QVERIFY(run.promotionWindow()->frameGeometry().width() > area.width());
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
