/*
 * Tests the about window: its texts, its fixed size and modality when opened from the main
 * window's menu, the links that open the vendor's pages, the ways to close it, and how its icon is
 * drawn at each screen scale. Every window is built on a FakePlatform, which records the addresses
 * it is asked to open and the messages it is asked to show, so the tests read platform.addresses
 * instead of watching a browser. The about window runs modally from the menu entry, so
 * withAboutOpen queues its checks on a zero timer before triggering the entry. The checks then run
 * inside the window's own event loop, and the call returns once the window has closed.
 */
#include "FakePlatform.h"
#include "PageLinks.h"
#include "widgets/Appearance.h"
#include "windows/AboutDialog.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace rori;
using test::FakePlatform;

namespace {

// Every vendor page address is this prefix followed by the page key, so Page + key is the exact
// address a link must open.
const QString Page = test::PageAddress;

// Chooses "About Software" in a main window and runs `whileOpen` once the about window is up;
// returns when the about window has gone.
void withAboutOpen(MainWindow &main, const std::function<void(AboutDialog *)> &whileOpen)
{
    // Queued before the trigger, because trigger() does not return while the modal window is open;
    // the zero timer fires from inside that window's event loop.
    QTimer::singleShot(0, &main, [&] {
        auto *about = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        // Stops the whole run when no about window is the active modal widget, or when it never
        // becomes active, since the checks need it.
        if (!about || !QTest::qWaitForWindowActive(about))
            qFatal("the about window is not open and modal");
        whileOpen(about);
        // A failed check returns early: close the window so the test can report it.
        if (about->isVisible())
            about->reject();
    });
    main.findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
}

} // namespace

class tst_AboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::installFontSubstitutes(); }
    void texts();
    void window();
    void linksOpenTheirPagesAndStay_data();
    void linksOpenTheirPagesAndStay();
    void waysToClose_data();
    void waysToClose();
    void iconSitsInItsPictureBox();
    void iconIsSharpOnScaledScreens_data();
    void iconIsSharpOnScaledScreens();
};

// Built on its own, without a main window, because only the text property of each named child is
// read; this treats labels, link labels and the button alike.
void tst_AboutDialog::texts()
{
    FakePlatform platform;
    AboutDialog about(platform);
    auto text = [&](const char *name) {
        return about.findChild<QWidget *>(QLatin1StringView(name))->property("text").toString();
    };
    QCOMPARE(about.windowTitle(), "DU Vazavazuder Aror Erovidudad v1.25");
    QCOMPARE(text("titleLabel"), "DU Vazavazuder Aror Erovidudad v1.25");
    QCOMPARE(text("descriptionLabel"),
             "DU Vazavazuder Aror Erovidudad is an easy to use health software that calculates "
             "your cholesterol levels and your risk of having a heart attack in the next ten "
             "years based on certain values. This software can be used as a diagnostic tool to "
             "take precautions in advance.");
    QCOMPARE(text("homePageLink"), "Click here to visit http://www.dezezuve.example");
    QCOMPARE(text("fullBrandingLabel"),
             "Home Business Opportunity. Start your own Internet business and "
             "make money online. Get this software fully branded for your "
             "website.");
    QCOMPARE(text("fullBrandingLink"), "Click here for more details.");
    QCOMPARE(text("okButton"), "OK");
}

void tst_AboutDialog::window()
{
    FakePlatform platform;
    MainWindow main(platform);
    main.show();
    // Set at the end of the lambda, so it shows that every check inside passed and that OK was
    // clicked.
    bool checked = false;
    withAboutOpen(main, [&](AboutDialog *about) {
        QVERIFY(about->isModal());
        // 469 by 225, with equal minimum and maximum sizes, so the window cannot be resized.
        QCOMPARE(about->size(), QSize(469, 225));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(about->parentWidget(), &main);
        // The OK button holds the focus when the window opens.
        QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton *>("okButton"));
        // The main window takes no input meanwhile.
        QVERIFY(QApplication::activeModalWidget() == about);
        about->findChild<QPushButton *>("okButton")->click();
        checked = true;
    });
    QVERIFY(checked);
    QVERIFY(!QApplication::activeModalWidget());
    // Made afresh each time: none is left behind.
    QVERIFY(!main.findChild<AboutDialog *>());
}

// One row per link that the shared table lists for the about window, holding the link's object
// name and its page key.
void tst_AboutDialog::linksOpenTheirPagesAndStay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    for (const test::PageLink &link : test::PageLinks) {
        if (link.window == test::Window::About)
            QTest::newRow(link.name) << link.name << link.page;
    }
}

void tst_AboutDialog::linksOpenTheirPagesAndStay()
{
    QFETCH(QString, name);
    QFETCH(QString, key);

    FakePlatform platform;
    MainWindow main(platform);
    main.show();
    withAboutOpen(main, [&](AboutDialog *about) {
        auto *link = about->findChild<QLabel *>(name);
        // Two clicks must open the page twice while the window stays visible and modal: a link
        // neither closes the window nor opens anything else.
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        // QStringList(2, x) is two copies of the same address, one for each click.
        QCOMPARE(platform.addresses, QStringList(2, Page + key));
        QVERIFY(about->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), about);
        // Closing here ends the modal loop, which lets withAboutOpen return.
        about->close();
    });
}

void tst_AboutDialog::waysToClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close box") << "close";
}

void tst_AboutDialog::waysToClose()
{
    QFETCH(QString, how);

    FakePlatform platform;
    MainWindow main(platform);
    main.show();
    // Each way to close is used twice, so the window must open again after it has been closed that
    // way.
    for (int time = 0; time < 2; ++time) {
        withAboutOpen(main, [&](AboutDialog *about) {
            if (how == u"ok")
                QTest::mouseClick(about->findChild<QPushButton *>("okButton"), Qt::LeftButton);
            else if (how == u"enter")
                QTest::keyClick(about, Qt::Key_Return);
            else if (how == u"escape")
                QTest::keyClick(about, Qt::Key_Escape);
            else
                about->close();
        });
        QVERIFY(!QApplication::activeModalWidget());
    }
    // None of the four ways to close opens a page, and the main window stays up.
    QVERIFY(platform.addresses.isEmpty());
    QVERIFY(main.isVisible());
}

// The icon's box, 32 pixels square at (8, 10), shows the window colour around the icon (white),
// not the window's blue, whatever the palette.
void tst_AboutDialog::iconSitsInItsPictureBox()
{
    FakePlatform platform;
    AboutDialog about(platform);
    about.show();
    const QImage shown = about.grab().toImage();
    // The box spans 32 pixels from (8, 10), so its last pixel is (8+31, 10+31) = (39, 41). Both
    // corners must be white, and the pixels just outside them, (7, 10) and (40, 41), must be the
    // window colour.
    QCOMPARE(shown.pixelColor(8, 10), QColor(255, 255, 255));
    QCOMPARE(shown.pixelColor(39, 41), QColor(255, 255, 255));
    QCOMPARE(shown.pixelColor(7, 10), QColor(0, 0, 192));
    QCOMPARE(shown.pixelColor(40, 41), QColor(0, 0, 192));
}

void tst_AboutDialog::iconIsSharpOnScaledScreens_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("drawing");
    // Each size shows the image drawn for it, pixel for pixel. The about window's icon is 32
    // pixels at scale 1; at a larger scale the image drawn for that many pixels is used as it
    // is, never one blown up from a smaller size.
    QTest::newRow("16 pixels") << 16 << 1.0 << "rori-16.png";
    QTest::newRow("1") << 32 << 1.0 << "rori-32.png";
    QTest::newRow("1.5") << 32 << 1.5 << "rori-48.png";
    QTest::newRow("2") << 32 << 2.0 << "rori-64.png";
    QTest::newRow("4") << 32 << 4.0 << "rori-128.png";
}

void tst_AboutDialog::iconIsSharpOnScaledScreens()
{
    QFETCH(int, pixels);
    QFETCH(qreal, scale);
    QFETCH(QString, drawing);
    // QFINDTESTDATA resolves the path from the test's source folder. The image must load, or the
    // comparison below would prove nothing.
    const QImage expected(QFINDTESTDATA("../../resources/icons/" + drawing));
    QVERIFY(!expected.isNull());
    // Asks for a pixmap of the logical size at the given device pixel ratio. With the ratio reset
    // to 1, the size is in device pixels: 32 at 1.5 gives 48, the size of rori-48.png.
    QImage shown = Appearance::applicationIcon().pixmap(QSize(pixels, pixels), scale).toImage();
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown.size(), expected.size());
    // Both are converted to one format, so the comparison is of pixels only and not of how each
    // image stores them.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(tst_AboutDialog)
#include "tst_AboutDialog.moc"
