/*
 * Exercises PromotionWindow alone against a FakePlatform: its fixed texts and frame, the tab
 * order, the prompt texts of the referral form, its input checks, the referral address it opens,
 * paste limits, fonts and accessible role. Each Fixture queues one random value before building
 * the window, so the test chooses the message the window draws, and then shows the window active.
 * Opened pages and message boxes are recorded in the fake platform's addresses and messages lists.
 * The tests read those lists back instead of watching a browser or a dialog.
 */
#include "FakePlatform.h"
#include "PageLinks.h"
#include "WindowHelpers.h"
#include "widgets/Appearance.h"
#include "windows/PromotionWindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace rori;
using test::FakePlatform;

namespace {

// Common prefix of the page addresses the window opens; tests append a page name to it.
const QString Page = test::PageAddress;

struct Fixture
{
    FakePlatform platform;
    std::unique_ptr<PromotionWindow> window;

    // r is the only value the fake's random source will return; default 0.
    explicit Fixture(double r = 0)
    {
        platform.randomValues = {r};
        // The window is built only after the random value is queued, since it draws its message
        // while being constructed.
        window = std::make_unique<PromotionWindow>(platform);
        test::showActive(window.get());
    }
    template <typename T> T *child(const char *name)
    {
        // The object name must be Latin-1, as the data rows pass it converted with toLatin1.
        return test::child<T>(window.get(), QLatin1StringView(name));
    }
};

} // namespace

class tst_PromotionWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::installFontSubstitutes(); }
    void message_data();
    void message();
    void window();
    void fixedTexts_data();
    void fixedTexts();
    void visitForumButtonOpensTheHomePageOncePerPress();
    void downloadsLinkOpensItsPage();
    void exitAndCloseBoxEndTheProgram();
    void formStartsWithPlaceholders();
    void placeholdersOnFocus_data();
    void placeholdersOnFocus();
    void onlyMovesBetweenFieldsTouchThePrompt_data();
    void onlyMovesBetweenFieldsTouchThePrompt();
    void spaceRefusedInEmailFields_data();
    void spaceRefusedInEmailFields();
    void refusedSubmitShowsItsMessageAboveTheWindow();
    void submitOpensTheReferralAddressEachTime();
    void pasteIsCutToWhatTheAddressCarries_data();
    void pasteIsCutToWhatTheAddressCarries();
    void tooLongAReferralIsRefusedWithAMessage();
    void fieldsUseTheWindowFont();
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void rasterFaceWithoutTheSizeGivesWayToAStandIn();
    void aDialogToAScreenReaderUntilItsFirstMessage();
};

void tst_PromotionWindow::message_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("text");

    // Each r lies in a different quarter of [0, 1), one per row named 0 to 3, so each of the four
    // messages is reached once.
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

void tst_PromotionWindow::message()
{
    QFETCH(double, r);
    QFETCH(QString, text);

    Fixture f(r);
    QCOMPARE(f.child<QLabel>("messageLabel")->text(), text);
    // Freshly seeded for this window, one draw.
    QCOMPARE(f.platform.seedings, 1);
    QCOMPARE(f.platform.draws, 1);
}

void tst_PromotionWindow::window()
{
    Fixture f;
    QCOMPARE(f.window->windowTitle(), "DU Vazavazuder Aror Erovidudad v1.25");
    // A fixed size: minimum and maximum are equal, so the frame cannot be resized.
    QCOMPARE(f.window->size(), QSize(741, 315));
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.window->windowIcon().isNull());
    QVERIFY(!f.child<QLabel>("iconLabel")->pixmap().isNull());
    // Focus starts on Exit, and one Tab moves it to the visit button.
    QCOMPARE(QApplication::focusWidget(), f.child<QPushButton>("exitButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.child<QPushButton>("visitForumButton"));
}

void tst_PromotionWindow::fixedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("caption") << "titleLabel"
                             << "DU Vazavazuder Aror Erovidudad v1.25";
    QTest::newRow("visit button") << "visitForumButton"
                                  << "Click Here To Visit VevadedeZaviv Now";
    QTest::newRow("exit button") << "exitButton"
                                 << "E&xit";
    QTest::newRow("form frame") << "referralBox"
                                << "Refer A Friend";
    QTest::newRow("downloads frame") << "downloadsBox"
                                     << "Download Dezezuve Softwares";
    QTest::newRow("downloads link") << "downloadsLink"
                                    << "Click Here To Visit Dezezuve Softwares";
    // The 61 spaces join the two paragraphs exactly as the label holds them; the text must match
    // to the character.
    QTest::newRow("downloads text")
        << "downloadsLabel"
        << QString::fromUtf8(
               "If you have enjoyed this software you will surely be interested in our other "
               "Dezezuve Softwares. From a single software, we have now grown to become the "
               "world\u2019s largest resource of dezezuve softwares. Be it astrology, psychic, "
               "tarot, numerology or occult, we have programs in all fields thus giving our "
               "users a wide choice depending on their interests.")
               + QString(61, u' ')
               + "All the programs in the Dezezuve Softwares suite are simple and easy to use. "
                 "They are not only fun to use but also very informative. Try them out today "
                 "and share your experience with your friends and family. ";
}

void tst_PromotionWindow::fixedTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    Fixture f;
    const QWidget *control = f.child<QWidget>(name.toLatin1().constData());
    // A frame shows its text as its title; labels and buttons as their text.
    const char *property = qobject_cast<const QGroupBox *>(control) ? "title" : "text";
    QCOMPARE(control->property(property).toString(), text);
}

void tst_PromotionWindow::visitForumButtonOpensTheHomePageOncePerPress()
{
    Fixture f;
    auto *visitForum = f.child<QPushButton>("visitForumButton");
    // A click opens the home page once, and the button does not stay down.
    QTest::mouseClick(visitForum, Qt::LeftButton);
    QCOMPARE(f.platform.addresses, QStringList{Page + "home-page"});
    QVERIFY(!visitForum->isChecked());
    visitForum->setFocus();
    // Space on the focused button opens the page a second time, so each press opens one address.
    QTest::keyClick(visitForum, Qt::Key_Space);
    QCOMPARE(f.platform.addresses, QStringList(2, Page + "home-page"));
    QVERIFY(!visitForum->isChecked());
    QVERIFY(f.window->isVisible());
}

void tst_PromotionWindow::downloadsLinkOpensItsPage()
{
    Fixture f;
    QTest::mouseClick(f.child<QLabel>("downloadsLink"), Qt::LeftButton);
    QCOMPARE(f.platform.addresses, QStringList{Page + "daderividuvavarez"});
    QVERIFY(f.window->isVisible());
}

void tst_PromotionWindow::exitAndCloseBoxEndTheProgram()
{
    {
        Fixture f;
        // The spy counts endProgram emissions; the braces give each case a fresh window, destroyed
        // before the next.
        QSignalSpy ending(f.window.get(), &PromotionWindow::endProgram);
        // Through the window, so the key goes the way of a real one, past the shortcut map.
        QTest::keyClick(f.window->windowHandle(), Qt::Key_X, Qt::AltModifier);
        QTRY_COMPARE(ending.size(), 1); // an access key clicks the button a moment later
    }
    {
        Fixture f;
        QSignalSpy ending(f.window.get(), &PromotionWindow::endProgram);
        // close() emits the signal before it returns, so no QTRY is needed here.
        QVERIFY(f.window->close());
        QCOMPARE(ending.size(), 1);
    }
}

void tst_PromotionWindow::formStartsWithPlaceholders()
{
    Fixture f;
    QCOMPARE(f.child<QLineEdit>("nameEdit")->text(), "Your Name");
    QCOMPARE(f.child<QLineEdit>("emailEdit")->text(), "Your Email Address");
    QCOMPARE(f.child<QLineEdit>("friendNameEdit")->text(), "Friend's Name");
    QCOMPARE(f.child<QLineEdit>("friendEmailEdit")->text(), "Friend's Email Address");
    QCOMPARE(f.child<QPlainTextEdit>("messageEdit")->toPlainText(), "Your Message\n");
    QCOMPARE(f.child<QPushButton>("referButton")->text(), "Refer A Friend &Now");
    // Each line box's accessible name is its prompt, so a screen reader still names a field after
    // the prompt is cleared.
    for (const char *name : {"nameEdit", "emailEdit", "friendNameEdit", "friendEmailEdit"}) {
        auto *field = f.child<QLineEdit>(name);
        QCOMPARE(field->accessibleName(), field->text());
    }
    QCOMPARE(f.child<QPlainTextEdit>("messageEdit")->accessibleName(), "Your Message");

    // The message field lies below the frame's visible area, yet Tab reaches it last.
    QVERIFY(f.child<QPlainTextEdit>("messageEdit")->y()
            > f.child<QGroupBox>("referralBox")->height());
    // Pressing Tab eight times from Exit records one control per press, giving the whole focus
    // chain; the order is not the visual top-to-bottom one.
    QStringList order;
    QWidget *w = f.child<QPushButton>("exitButton");
    w->setFocus();
    for (int i = 0; i < 8; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"exitButton", "visitForumButton", "nameEdit", "referButton",
                                 "emailEdit", "friendEmailEdit", "friendNameEdit", "messageEdit"}));
}

void tst_PromotionWindow::placeholdersOnFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("name") << "nameEdit"
                          << "Your Name";
    QTest::newRow("e-mail") << "emailEdit"
                            << "Your Email Address";
    QTest::newRow("friend's name") << "friendNameEdit"
                                   << "Friend's Name";
    QTest::newRow("friend's e-mail") << "friendEmailEdit"
                                     << "Friend's Email Address";
}

void tst_PromotionWindow::placeholdersOnFocus()
{
    QFETCH(QString, name);
    QFETCH(QString, placeholder);

    Fixture f;
    auto *field = f.window->findChild<QLineEdit *>(name);
    auto *other = f.child<QPushButton>("exitButton");

    // A Tab move into a field that holds its prompt clears it, and moving out empty puts the
    // prompt back.
    field->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->text(), "");
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->text(), placeholder);

    // Only spaces count as empty; typed text is never touched.
    field->setFocus(Qt::TabFocusReason);
    // Only spaces count as empty, so the prompt comes back.
    field->setText("   ");
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->text(), placeholder);
    field->setFocus(Qt::TabFocusReason);
    // Matching is case-sensitive: an upper-case copy of the prompt is the user's own text and
    // survives a move out and back.
    field->setText(placeholder.toUpper());
    other->setFocus(Qt::TabFocusReason);
    field->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->text(), placeholder.toUpper());
    // Surrounding spaces are ignored when matching: the padded prompt is treated as the prompt and
    // cleared on the way back in.
    field->setText(" " + placeholder + " ");
    other->setFocus(Qt::TabFocusReason);
    field->setFocus(Qt::TabFocusReason);
    QCOMPARE(field->text(), "");

    // The untouched message keeps its line break, so focus does not clear it.
    auto *message = f.child<QPlainTextEdit>("messageEdit");
    // The untouched message is the prompt plus a line break, so it does not match the prompt and
    // stays on focus.
    message->setFocus(Qt::TabFocusReason);
    QCOMPARE(message->toPlainText(), "Your Message\n");
    message->clear();
    other->setFocus(Qt::TabFocusReason);
    // Restored after clearing, the prompt comes back without the line break.
    QCOMPARE(message->toPlainText(), "Your Message");
}

void tst_PromotionWindow::onlyMovesBetweenFieldsTouchThePrompt_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("touches");
    QTest::newRow("Tab") << Qt::TabFocusReason << true;
    QTest::newRow("a click") << Qt::MouseFocusReason << true;
    // Coming back from another program, or from a context menu, is no move between fields.
    QTest::newRow("another program") << Qt::ActiveWindowFocusReason << false;
    QTest::newRow("a context menu") << Qt::PopupFocusReason << false;
}

void tst_PromotionWindow::onlyMovesBetweenFieldsTouchThePrompt()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, touches);
    Fixture f;
    auto *field = f.child<QLineEdit>("nameEdit");
    // The events are sent straight to the field, so each reason can be tried without moving real
    // focus.
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(field, &in);
    // For example, Tab clears "Your Name" on focus in, while a return from another program leaves
    // it and, after clear(), does not restore it.
    QCOMPARE(field->text(), touches ? "" : "Your Name");
    field->clear();
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(field, &out);
    QCOMPARE(field->text(), touches ? "Your Name" : "");
}

void tst_PromotionWindow::spaceRefusedInEmailFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("own") << "emailEdit";
    QTest::newRow("friend's") << "friendEmailEdit";
}

void tst_PromotionWindow::spaceRefusedInEmailFields()
{
    QFETCH(QString, name);

    Fixture f;
    auto *field = f.window->findChild<QLineEdit *>(name);
    field->setFocus(Qt::TabFocusReason);
    // The space key is refused with a critical message box owned by this window, and focus stays
    // in the field.
    QTest::keyClicks(field, "a b");
    QCOMPARE(field->text(), "ab");
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text, "Email Address Cannot Contain Space");
    QCOMPARE(f.platform.messages[0].caption, "DU Vazavazuder Aror Erovidudad");
    QCOMPARE(f.platform.messages[0].icon, MessageIcon::Critical);
    QCOMPARE(f.platform.messages[0].owner, f.window.get());
    QCOMPARE(QApplication::focusWidget(), field);

    // Names take spaces.
    auto *nameField = f.child<QLineEdit>("nameEdit");
    // The same keys in a name field are kept, and no second message box appears.
    nameField->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nameField, "A B");
    QCOMPARE(nameField->text(), "A B");
    QCOMPARE(f.platform.messages.size(), 1);
}

void tst_PromotionWindow::refusedSubmitShowsItsMessageAboveTheWindow()
{
    Fixture f;
    // The form still holds its prompts, which fail the email check, so nothing is opened and the
    // fields are left as they were.
    QTest::mouseClick(f.child<QPushButton>("referButton"), Qt::LeftButton);
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text, "Please Enter Proper Email Address");
    QCOMPARE(f.platform.messages[0].icon, MessageIcon::Critical);
    QCOMPARE(f.platform.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(f.platform.messages[0].owner, f.window.get());
    QVERIFY(f.platform.addresses.isEmpty());
    QCOMPARE(f.child<QLineEdit>("nameEdit")->text(), "Your Name");
}

void tst_PromotionWindow::submitOpensTheReferralAddressEachTime()
{
    Fixture f;
    // insert() puts text in directly, so the letter with a diaeresis reaches the field without a
    // key event.
    auto type = [&](const char *name, const QString &text) {
        auto *field = f.child<QLineEdit>(name);
        field->setFocus(Qt::TabFocusReason);
        field->insert(text); // as typed, letters that a key click cannot make included
    };
    type("nameEdit", QStringLiteral("Ann Lee"));
    type("emailEdit", QStringLiteral("ann@example.org"));
    type("friendNameEdit", QString::fromUtf8("Zo\u00eb & Co"));
    type("friendEmailEdit", QStringLiteral("zoe@example.org"));
    QTest::mouseClick(f.child<QPushButton>("referButton"), Qt::LeftButton);
    // Alt+N is the access key of "Refer A Friend &Now" and sends the form a second time, a moment
    // after the click.
    QTest::keyClick(f.window->windowHandle(), Qt::Key_N, Qt::AltModifier);

    // The untouched message is sent as its prompt, its line break encoded as CR LF (%0D%0A), and
    // the & in the friend's name as %26 so it cannot start a new parameter.
    const QString address
        = "http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php?page=zeze-"
          "refer-a-friend&taf1=Ann%20Lee&taf2=ann%40example.org&taf3=Your%20Message%0D%0A"
          "&taf4=Zo%C3%AB%20%26%20Co&taf5=zoe%40example.org"
          "&taf6=http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/";
    // Two identical addresses: sending neither clears the form nor closes the window.
    QTRY_COMPARE(f.platform.addresses, QStringList(2, address));
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.child<QLineEdit>("nameEdit")->text(), "Ann Lee");
}

void tst_PromotionWindow::pasteIsCutToWhatTheAddressCarries_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("copies");
    // The address carries 131,071 bytes, 196 of them its fixed part: 130,875 for the message,
    // where a letter takes one byte, a space three (%20) and a Chinese character nine (three
    // bytes of UTF-8, each %XX). A line box holds 32,767 characters.
    QTest::newRow("message") << "messageEdit"
                             << "m" << 130875;
    // A space is encoded as three bytes, so 130,875 / 3 = 43,625.
    QTest::newRow("message of spaces") << "messageEdit"
                                       << " " << 43625;
    // Nine bytes each: 130,875 / 9 = 14,541, with six bytes to spare.
    QTest::newRow("message in Chinese") << "messageEdit" << QString::fromUtf8("\u674e") << 14541;
    // Four UTF-8 bytes, twelve once encoded: 130,875 / 12 = 10,906. The character is two UTF-16
    // units, but count() counts whole copies.
    QTest::newRow("message beyond the BMP")
        << "messageEdit" << QString::fromUtf8("\U0001F600") << 10906;
    // 32,767 is a QLineEdit's default maximum length; the line boxes are cut there, not by the
    // address.
    QTest::newRow("name") << "nameEdit"
                          << "m" << 32767;
    QTest::newRow("friend's e-mail") << "friendEmailEdit"
                                     << "m" << 32767;
}

void tst_PromotionWindow::pasteIsCutToWhatTheAddressCarries()
{
    QFETCH(QString, field);
    QFETCH(QString, character);
    QFETCH(int, copies);
    Fixture f;
    // The field is looked up by name as a plain QWidget; its real type is chosen below from the
    // data row.
    auto *box = test::child<QWidget>(f.window.get(), field);
    box->setFocus(Qt::TabFocusReason);
    // One endless word, as a careless paste brings; it once froze the window for minutes.
    QGuiApplication::clipboard()->setText(character.repeated(1000000 / character.size()));
    // Select-all then paste replaces everything with the cut-down paste; the second paste lands in
    // a full field and must add nothing.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Typed keys past the limit must be refused too; for the letter rows an accepted "m" would
    // raise the count.
    QTest::keyClicks(box, QStringLiteral("more"));
    const QString text = field == u"messageEdit" ? static_cast<QPlainTextEdit *>(box)->toPlainText()
                                                 : static_cast<QLineEdit *>(box)->text();
    QCOMPARE(text.count(character), copies);
    // Whatever was kept, its percent-encoding stays within the message's share of the address.
    QVERIFY(QUrl::toPercentEncoding(text).size() <= 130875);
}

// A message as long as the field takes, sent with the other fields: the address would be too
// long for a browser, and the user is asked for a shorter message, in the form's own words.
void tst_PromotionWindow::tooLongAReferralIsRefusedWithAMessage()
{
    Fixture f;
    auto type = [&](const char *name, const QString &text) {
        auto *field = f.child<QLineEdit>(name);
        field->setFocus(Qt::TabFocusReason);
        field->insert(text);
    };
    type("nameEdit", QStringLiteral("Ann Lee"));
    type("emailEdit", QStringLiteral("ann@example.org"));
    type("friendNameEdit", QStringLiteral("Zoe"));
    type("friendEmailEdit", QStringLiteral("zoe@example.org"));
    auto *message = f.child<QPlainTextEdit>("messageEdit");
    message->setFocus(Qt::TabFocusReason);
    // 20,000 copies are cut to 14,541 (130,869 bytes encoded), so the message alone fits, but with
    // the other four fields the whole address passes 131,071 bytes.
    QGuiApplication::clipboard()->setText(QString(20000, QChar(0x674e)));
    QTest::keyClick(message, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(f.child<QPushButton>("referButton"), Qt::LeftButton);
    // The too-long address is not opened; the only result is the message box.
    QVERIFY(f.platform.addresses.isEmpty());
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text, "Please Shorten Your Message");
    QCOMPARE(f.platform.messages[0].caption, "DU Vazavazuder Aror Erovidudad");
    QCOMPARE(f.platform.messages[0].icon, MessageIcon::Critical);
}

// The five text boxes are set in the window's own font, as its Exit button is.
void tst_PromotionWindow::fieldsUseTheWindowFont()
{
    Fixture f;
    for (const char *name :
         {"nameEdit", "emailEdit", "messageEdit", "friendNameEdit", "friendEmailEdit"}) {
        const QFont font = f.child<QWidget>(name)->font();
        // Every field asks for the same family and 8.25-point size as the window.
        QCOMPARE(font.family(), "MS Sans Serif");
        QCOMPARE(font.pointSizeF(), 8.25);
        QVERIFY(!font.bold());
        // QFontInfo gives the family actually used, so the fields and Exit must end up with the
        // same face even when a substitute is chosen.
        QCOMPARE(QFontInfo(font).family(),
                 QFontInfo(f.child<QWidget>("exitButton")->font()).family());
    }
}

// A key held down on a control that opens a page opens it once, not at the keyboard's repeat
// rate (each a browser started).
void tst_PromotionWindow::heldKeyActsOnce_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("address");
    const QString home = "http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php?"
                         "page=home-page";
    const QString softwares = "http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/"
                              "ssd.php?page=daderividuvavarez";
    QTest::newRow("visit button, Enter") << "visitForumButton" << Qt::Key_Return << home;
    QTest::newRow("visit button, Space") << "visitForumButton" << Qt::Key_Space << home;
    QTest::newRow("softwares link, Enter") << "downloadsLink" << Qt::Key_Return << softwares;
    QTest::newRow("softwares link, Space") << "downloadsLink" << Qt::Key_Space << softwares;
    QTest::newRow("referral, Enter") << "referButton" << Qt::Key_Return << "";
    QTest::newRow("referral, Space") << "referButton" << Qt::Key_Space << "";
}

void tst_PromotionWindow::heldKeyActsOnce()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(QString, address);
    Fixture f;
    // A valid form, so the referral button passes its checks and opens an address like the other
    // two controls.
    for (const auto &[name, text] : {std::pair{"nameEdit", "Ann"},
                                     {"emailEdit", "ann@example.org"},
                                     {"friendNameEdit", "Zoe"},
                                     {"friendEmailEdit", "zoe@example.org"}})
        f.child<QLineEdit>(name)->setText(QString::fromLatin1(text));
    test::holdKey(f.child<QWidget>(control.toLatin1().constData()), key);
    // One address however long the key is held; the referral rows check only the count, since
    // their address depends on the form.
    QCOMPARE(f.platform.addresses.size(), 1);
    if (!address.isEmpty())
        QCOMPARE(f.platform.addresses[0], address);
}

// An MS Sans Serif in raster form alone, with one 8-point face (11 pixels at 96 DPI), as
// Windows and Wine's own fonts give the family: two letters are enough for the font system.
constexpr char RasterMsSansSerif[] = R"(STARTFONT 2.1
FONT -Test-MS Sans Serif-Medium-R-Normal--11-80-96-96-P-60-ISO10646-1
SIZE 8 96 96
FONTBOUNDINGBOX 6 11 0 -2
STARTPROPERTIES 8
FAMILY_NAME "MS Sans Serif"
WEIGHT_NAME "Medium"
PIXEL_SIZE 11
POINT_SIZE 80
FONT_ASCENT 9
FONT_DESCENT 2
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 2
STARTCHAR space
ENCODING 32
SWIDTH 545 0
DWIDTH 6 0
BBX 1 1 0 0
BITMAP
00
ENDCHAR
STARTCHAR A
ENCODING 65
SWIDTH 545 0
DWIDTH 6 0
BBX 5 7 0 0
BITMAP
20
50
88
F8
88
88
88
ENDCHAR
ENDFONT
)";

// The caption is 18 points. A raster face that has not that size would draw it at its nearest
// one, at half the size: it counts as missing, and a stand-in draws the caption at 24 pixels.
// The Exit button's 8.25 points are the face's own size, and the face draws them.
void tst_PromotionWindow::rasterFaceWithoutTheSizeGivesWayToAStandIn()
{
    // A negative id means the font system took nothing from memory, and the test is skipped rather
    // than failed.
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray(RasterMsSansSerif));
    if (id < 0)
        QSKIP("this font system loads no raster font from memory");
    // The guard removes the added font on every exit, including a failed QCOMPARE returning early.
    const auto removeFont = qScopeGuard([id] { QFontDatabase::removeApplicationFont(id); });
    // Wine maps the family to a scalable face of its own, whatever is added.
    if (QFontDatabase::isScalable(QStringLiteral("MS Sans Serif")))
        QSKIP("this system has MS Sans Serif in a scalable face beside the fixture");

    // The check for a scalable face comes first: if one exists, the raster fixture would not
    // decide which face is drawn.
    Fixture f;
    const QFontInfo caption(f.child<QLabel>("titleLabel")->font());
    // 18 points at 96 DPI is 18 × 96 / 72 = 24 pixels, drawn by a substitute family since the
    // raster face has no such size.
    QCOMPARE(caption.pixelSize(), 24);
    QVERIFY2(caption.family() != "MS Sans Serif", qPrintable(caption.family()));
    const QFontInfo exit(f.child<QPushButton>("exitButton")->font());
    QCOMPARE(exit.family(), "MS Sans Serif");
    // 8.25 points at 96 DPI is exactly 11 pixels, the raster face's own size, so that face draws
    // the button.
    QCOMPARE(exit.pixelSize(), 11);
}

void tst_PromotionWindow::aDialogToAScreenReaderUntilItsFirstMessage()
{
    // Read whole as a dialog when it opens; once it has shown a message box, a frame, whose
    // texts a screen reader does not read again when the box closes.
    Fixture f;
    // Asks the window's accessible interface afresh each time, so every check sees the role as it
    // is then.
    const auto role
        = [&f] { return QAccessible::queryAccessibleInterface(f.window.get())->role(); };
    QCOMPARE(role(), QAccessible::Dialog);
    QTest::mouseClick(f.child<QPushButton>("referButton"), Qt::LeftButton);
    QCOMPARE(f.platform.messages.size(), 1);
    // The first refused submit shows a message box and switches the role from Dialog to Window.
    QCOMPARE(role(), QAccessible::Window);
    QTest::mouseClick(f.child<QPushButton>("referButton"), Qt::LeftButton);
    QCOMPARE(f.platform.messages.size(), 2);
    // The switch happens only once: a later message box leaves the role at Window.
    QCOMPARE(role(), QAccessible::Window);
}

QTEST_MAIN(tst_PromotionWindow)
#include "tst_PromotionWindow.moc"
