/*
 * Drives the promotion window through a fake platform and checks what it shows and what it asks of
 * that platform. Each test builds a Fixture, which queues the fake's random value, creates the
 * window, shows it and waits until it is active, so focus and key tests start from a live window.
 * Child controls are found by object name and type, and a missing one ends the run at once instead
 * of failing later on a null pointer. The message rows choose the expected text by the random
 * value given to the fake; the other tests read back the addresses the fake recorded and the
 * signals the window emitted.
 */
#include "FakePlatform.h"
#include "platform/Appearance.h"
#include "promo/frmPromotion.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace rori;
using test::FakePlatform;

namespace {

// Common prefix of every address the window asks the fake to open; each test appends a page name
// and compares the whole list the fake recorded.
const QString Page = QStringLiteral(
    "http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php?page=");

struct Fixture
{
    FakePlatform platform;
    std::unique_ptr<frmPromotion> window;

    // r becomes the only value the fake returns for a random draw; the default 0 serves tests
    // whose outcome does not depend on it.
    explicit Fixture(double r = 0)
    {
        platform.randomValues = {r};
        // The window is given the platform, and members are destroyed in reverse order, so the
        // window goes before the platform it was built with.
        window = std::make_unique<frmPromotion>(platform);
        window->show();
        // The focus checks in window() need an active window; qFatal aborts the whole test binary
        // rather than failing one test.
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the window never became active");
    }
    // A child of the right name but another type is not found either, since findChild filters on
    // both.
    template <typename T> T *child(const char *name)
    {
        T *found = window->findChild<T *>(QLatin1StringView(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
};

} // namespace

class tst_frmPromotion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::installFontSubstitutes(); }
    void message_data();
    void message();
    void window();
    void fixedTexts();
    void check1OpensTheHomePageOncePerPress();
    void goToHomeLink();
    void exitAndCloseBoxEndTheProgram();
};

// Each row pairs one random value with the message expected for it; the four values are spread
// over the range so that every row yields a different text.
void tst_frmPromotion::message_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0.1
                       << "Dezezuve Softwares, such as this can be created and maintained only "
                          "with your support. The best way to support Dezezuve Board is to visit "
                          "VevadedeZaviv regularly and take part in the discussions and other "
                          "activities on the board.";
    QTest::newRow("1") << 0.3
                       << "Visit VevadedeZaviv regularly. Support VevadedeZaviv by taking part in "
                          "the discussions and other activities. These softwares cannot be "
                          "supported and maintained, without you regularly visiting VevadedeZaviv";
    QTest::newRow("2") << 0.6
                       << "VevadedeZaviv is a FREE online discussion forum for all things "
                          "dezezuve. To help VevadedeZaviv develop and maintain this software "
                          "visit VevadedeZaviv regularly.";
    QTest::newRow("3") << 0.99
                       << "VevadedeZaviv needs your help. All you need to do is visit "
                          "VevadedeZaviv regularly and take part in the various discussions and "
                          "activites to help us maintain and develop more Dezezuve Softwares.";
}

void tst_frmPromotion::message()
{
    QFETCH(double, r);
    QFETCH(QString, text);

    // The row's value is the only random value queued in the fake, so it decides the label text.
    Fixture f(r);
    QCOMPARE(f.child<QLabel>("Label2")->text(), text);
    // Freshly seeded for this window, one draw.
    QCOMPARE(f.platform.seedings, 1);
    QCOMPARE(f.platform.draws, 1);
}

void tst_frmPromotion::window()
{
    Fixture f;
    QCOMPARE(f.window->windowTitle(), "DU Vazavazuder Aror Erovidudad v1.25");
    QCOMPARE(f.window->size(), QSize(741, 315));
    // Minimum equals maximum, so the window is fixed at the size above and the user cannot resize
    // it.
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // A close box but neither a minimise nor a maximise button, on a window that stays above
    // others.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.window->windowIcon().isNull());
    QVERIFY(!f.child<QLabel>("picPromotionIcon")->pixmap().isNull());
    // Exit holds focus when the window opens, and one Tab moves it to Check1, which fixes the
    // start of the tab order.
    QCOMPARE(QApplication::focusWidget(), f.child<QPushButton>("cmdClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.child<QPushButton>("Check1"));
}

void tst_frmPromotion::fixedTexts()
{
    Fixture f;
    QCOMPARE(f.child<QLabel>("lblPromotionCaption")->text(),
             "DU Vazavazuder Aror Erovidudad v1.25");
    QCOMPARE(f.child<QPushButton>("Check1")->text(), "Click Here To Visit VevadedeZaviv Now");
    QCOMPARE(f.child<QPushButton>("cmdClose")->text(), "E&xit");
    QCOMPARE(f.child<QGroupBox>("Frame2")->title(), "Refer A Friend");
    QCOMPARE(f.child<QGroupBox>("Frame6")->title(), "Download Dezezuve Softwares");
    QCOMPARE(f.child<QLabel>("lblGoToHome")->text(), "Click Here To Visit Dezezuve Softwares");
    // The text is compared whole: the 61 spaces between the two paragraphs, the trailing space and
    // the typographic apostrophe must all match exactly.
    QCOMPARE(f.child<QLabel>("Label3")->text(),
             QString::fromUtf8(
                 "If you have enjoyed this software you will surely be interested in our other "
                 "Dezezuve Softwares. From a single software, we have now grown to become the "
                 "world\u2019s largest resource of dezezuve softwares. Be it astrology, psychic, "
                 "tarot, numerology or occult, we have programs in all fields thus giving our "
                 "users a wide choice depending on their interests.")
                 + QString(61, u' ')
                 + "All the programs in the Dezezuve Softwares suite are simple and easy to use. "
                   "They are not only fun to use but also very informative. Try them out today "
                   "and share your experience with your friends and family. ");
}

void tst_frmPromotion::check1OpensTheHomePageOncePerPress()
{
    Fixture f;
    auto *check1 = f.child<QPushButton>("Check1");
    // A click and then a space key press each open the home page once, so after both the fake
    // holds exactly two identical addresses; Check1 never stays checked and the window stays open.
    QTest::mouseClick(check1, Qt::LeftButton);
    QCOMPARE(f.platform.addresses, QStringList{Page + "home-page"});
    QVERIFY(!check1->isChecked());
    check1->setFocus();
    QTest::keyClick(check1, Qt::Key_Space);
    QCOMPARE(f.platform.addresses, QStringList(2, Page + "home-page"));
    QVERIFY(!check1->isChecked());
    QVERIFY(f.window->isVisible());
}

void tst_frmPromotion::goToHomeLink()
{
    Fixture f;
    // Clicking the label, not a button, opens a different page under the same prefix and leaves
    // the window open.
    QTest::mouseClick(f.child<QLabel>("lblGoToHome"), Qt::LeftButton);
    QCOMPARE(f.platform.addresses, QStringList{Page + "daderividuvavarez"});
    QVERIFY(f.window->isVisible());
}

void tst_frmPromotion::exitAndCloseBoxEndTheProgram()
{
    {
        Fixture f;
        // The spy is declared after the fixture, so it is destroyed first and never outlives the
        // window it watches.
        QSignalSpy ending(f.window.get(), &frmPromotion::endProgram);
        // Through the window, so the key goes the way of a real one, past the shortcut map.
        QTest::keyClick(f.window->windowHandle(), Qt::Key_X, Qt::AltModifier);
        QTRY_COMPARE(ending.size(), 1); // an access key clicks the button a moment later
    }
    {
        Fixture f;
        QSignalSpy ending(f.window.get(), &frmPromotion::endProgram);
        // close() returns true when the close is accepted; endProgram is counted without waiting,
        // so it fires during close itself, unlike the access key above.
        QVERIFY(f.window->close());
        QCOMPARE(ending.size(), 1);
    }
}

QTEST_MAIN(tst_frmPromotion)
#include "tst_frmPromotion.moc"
