/*
 * Tests the main window end to end on a FakePlatform: its size, fixed texts, tab order and menus,
 * the age box's key filter and messages, the six questions, the scored result, the links and menu
 * entries that open vendor pages, the random choice between the two promotion labels, and the
 * unload signal on exit. Fixture builds a fresh platform and window for each test and acts as a
 * user would: startQuiz types an age, picks a sex and clicks the quiz button, and answer picks one
 * entry per question and clicks the next button. The window's three steps are group boxes, and
 * visibleStep reports the one that shows. Expected results come from test::scored, so these tests
 * check that the window shows what scoring gives for the answers chosen.
 */
#include "FakePlatform.h"
#include "PageLinks.h"
#include "QuestionRows.h"
#include "Scored.h"
#include "WindowHelpers.h"
#include "answers/AgeCheck.h"
#include "widgets/Appearance.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace rori;
using test::FakePlatform;

namespace {

// Caption of every message box the window shows.
const QString Title = QStringLiteral("DU Vazavazuder Aror Erovidudad");
const QString Page = test::PageAddress;

struct Fixture
{
    FakePlatform platform;
    // Declared after the platform, so the platform already exists when the window is built on it
    // and is destroyed only after the window, since members are destroyed in reverse order.
    MainWindow window{platform};

    // Shown and made active, so focus and key events reach the widgets as they would for a user.
    Fixture() { test::showActive(&window); }

    template <typename T> T *child(const QString &name) { return test::child<T>(&window, name); }
    QLineEdit *ageEdit() { return child<QLineEdit>("ageEdit"); }
    QComboBox *sexBox() { return child<QComboBox>("sexBox"); }
    QComboBox *answerList() { return child<QComboBox>("answerBox"); }
    QLabel *label(const QString &name) { return child<QLabel>(name); }

    // Returns the index into test::PageNames of the one visible step, -1 when none is visible and
    // -2 when more than one is, so a comparison with an expected step fails in both odd cases.
    int visibleStep()
    {
        int visible = -1;
        for (int i = 0; i < 3; ++i) {
            if (child<QGroupBox>(QLatin1StringView(test::PageNames[i]))->isVisible()) {
                if (visible != -1)
                    return -2;
                visible = i;
            }
        }
        return visible;
    }

    void startQuiz(const QString &age, const QString &sex = QStringLiteral("Male"))
    {
        // The age box gets the focus first, so the keys reach it as typing would.
        ageEdit()->setFocus();
        QTest::keyClicks(ageEdit(), age);
        // On a list that cannot be edited, setCurrentText selects only an entry that exists; any
        // other text leaves the current entry as it is.
        sexBox()->setCurrentText(sex);
        QTest::mouseClick(child<QPushButton>("takeQuizButton"), Qt::LeftButton);
    }

    void answer(const QStringList &answers)
    {
        for (const QString &text : answers) {
            answerList()->setCurrentText(text);
            // Checked at once, because a text missing from the list would leave the previous entry
            // chosen and quietly score a different answer.
            QCOMPARE(answerList()->currentText(), text);
            QTest::mouseClick(child<QPushButton>("nextQuestionButton"), Qt::LeftButton);
        }
    }

    // The texts of the result labels, in the order of test::ResultLabelNames, for comparison with
    // test::scored.
    QStringList results()
    {
        QStringList texts;
        for (const char *name : test::ResultLabelNames)
            texts << label(QLatin1StringView(name))->text();
        return texts;
    }
};

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::installFontSubstitutes(); }
    void opensOnPersonalDetails();
    void heldKeyOnTheBannerOpensOnePage_data();
    void heldKeyOnTheBannerOpensOnePage();
    void fixedTexts_data();
    void fixedTexts();
    void menus();
    void ageMessages_data();
    void ageMessages();
    void refusedKeys_data();
    void refusedKeys();
    void digitsAndBackspacePass();
    void sixQuestions_data();
    void sixQuestions();
    void untouchedQuizScoresTheFirstEntries();
    void translatedEntriesScoreAsTheirEnglish();
    void mainScreenStartsOver();
    void linksOpenOnePageAndLeaveTheQuiz_data();
    void linksOpenOnePageAndLeaveTheQuiz();
    void everyMenuEntryDoesSomething();
    void linkOpensOnlyWhenReleasedOnIt();
    void promotionLabelChoice_data();
    void promotionLabelChoice();
    void closingAnnouncesTheUnload();
};

void tst_MainWindow::opensOnPersonalDetails()
{
    Fixture f;
    QCOMPARE(f.window.windowTitle(), "DU Vazavazuder Aror Erovidudad v1.25");
    QCOMPARE(f.window.centralWidget()->size(), QSize(440, 345));
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
    // The window can be minimised but not maximised, and its size is fixed because its minimum and
    // maximum sizes are equal.
    QVERIFY(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.visibleStep(), 0);
    QCOMPARE(QApplication::focusWidget(), f.ageEdit());
    QVERIFY(f.ageEdit()->text().isEmpty());
    QCOMPARE(f.sexBox()->count(), 2);
    QCOMPARE(f.sexBox()->itemText(0), "Male");
    QCOMPARE(f.sexBox()->itemText(1), "Female");
    QCOMPARE(f.sexBox()->currentText(), "Male");
    QVERIFY(!f.sexBox()->isEditable());
    QVERIFY(!f.answerList()->isEditable());
    QCOMPARE(f.ageEdit()->accessibleName(), "Enter Age");
    QCOMPARE(f.sexBox()->accessibleName(), "Select Sex");
    QCOMPARE(f.answerList()->accessibleName(), "Answer");

    // Tab walks the age box, the sex list and the quiz button, then the banner and the
    // promotion link, and comes back to the age box.
    const QStringList order{"sexBox", "takeQuizButton", "forumLink", "coBrandingLink", "ageEdit"};
    // Each Tab must move the focus to the next name; the last one brings it back to the age box,
    // which closes the cycle.
    for (const QString &name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

void tst_MainWindow::fixedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("banner") << "forumLink"
                            << "The Most Popular Online Dezezuve Discussion Forum.\nClick Here To "
                               "Visit VevadedeZaviv Now.";
    QTest::newRow("caption 0")
        << "introductionLabel"
        << "RZ Free Davevizavuv Rori Ziruruvovo is a simple health tool that calculates your "
           "cholesterol levels and the risk of having a heart attack based on your cholesterol "
           "levels. A high cholesterol level is a major risk factor for heart attacks. Take the "
           "quiz and know your cholesterol level.";
    QTest::newRow("caption 1") << "instructionsLabel"
                               << "Follow the questions and know in advance if you need to take "
                                  "precautions with respect to your health.";
    QTest::newRow("caption 2")
        << "resultIntroductionLabel"
        << "RZ Free Davevizavuv Rori Ziruruvovo aims to act as a guideline in helping you know "
           "about the effect of cholesterol levels on your heart. Take preventive measures if "
           "you are in the high risk zone.";
    QTest::newRow("age label") << "ageLabel"
                               << "Enter Age";
    QTest::newRow("sex label") << "sexLabel"
                               << "Select Sex";
    QTest::newRow("co-brand")
        << "coBrandingLink"
        << "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
           "Put your site's name &  link here. See \"Help\" for details.    Click Here for more "
           "info on co-branding.";
    QTest::newRow("full brand")
        << "fullBrandingLink"
        << "Home Business Opportunity. Start your own Internet business and make money online. "
           "Get this software fully branded for your website. Click here for more details.";
    // Before any scoring, every result label shows the same placeholder text.
    for (const char *name : test::ResultLabelNames) {
        QTest::addRow("%s placeholder", name)
            << QString::fromLatin1(name)
            << QString::fromUtf8(
                   "Your Rori of Having a Heart Attack in the Next 10 Years is \u2026.. %");
    }
    QTest::newRow("frame 0") << "detailsPage"
                             << "Personal Details";
    QTest::newRow("frame 1") << "questionPage"
                             << "Questions";
    QTest::newRow("frame 2") << "resultPage"
                             << "Result";
    QTest::newRow("quiz button") << "takeQuizButton"
                                 << "Take the Davevizavuv Rori &Quiz";
    QTest::newRow("next button") << "nextQuestionButton"
                                 << "Next &Question";
    QTest::newRow("main button") << "mainScreenButton"
                                 << "&Main Screen";
}

void tst_MainWindow::fixedTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    Fixture f;
    QWidget *widget = f.child<QWidget>(name);
    // The text is read according to the widget's kind: a label's text, a group box's title, and
    // otherwise a button's text.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(frame->title(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
}

void tst_MainWindow::menus()
{
    Fixture f;
    QStringList bar;
    for (QAction *top : f.window.menuBar()->actions())
        bar << top->text();
    // The ampersands mark each entry's keyboard mnemonic.
    QCOMPARE(bar, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));

    QStringList file;
    for (QAction *a : f.window.menuBar()->actions().at(0)->menu()->actions())
        file << a->text();
    QCOMPARE(file, QStringList{"E&xit"});

    QStringList help;
    // Separators are recorded as "-", so their places in the Help menu are checked as well.
    for (QAction *a : f.window.menuBar()->actions().at(1)->menu()->actions())
        help << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(help, test::HelpMenuTexts);

    // Donate is an entry on the bar with no menu of its own; Make Money Online is present but
    // switched off.
    QVERIFY(!f.window.menuBar()->actions().at(2)->menu());
    QVERIFY(!f.child<QAction>("makeMoneyAction")->isEnabled());
}

void tst_MainWindow::ageMessages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxAfter");

    // The ages and the message are the age check's (tst_quiz fixes both); here, that the
    // window tells them and empties the box.
    const QString outOfRange = AgeCheck::ageRangeMessage();
    QTest::newRow("empty") << ""
                           << "Please enter your age"
                           << "";
    QTest::newRow("below the youngest")
        << QString::number(AgeCheck::YoungestAge - 1) << outOfRange << "";
    QTest::newRow("above the oldest")
        << QString::number(AgeCheck::OldestAge + 1) << outOfRange << "";
    // 99999 lies beyond the 32767 up to which the age check reads digits, and 0 lies below the
    // youngest age; both get the range message, as the boundary rows do.
    QTest::newRow("99999") << "99999" << outOfRange << "";
    QTest::newRow("0") << "0" << outOfRange << "";
}

void tst_MainWindow::ageMessages()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, boxAfter);

    Fixture f;
    // Each row must give exactly one critical message with OK only, leave the age box empty with
    // the focus back in it, and keep the window on its first step.
    f.startQuiz(typed);
    QCOMPARE(f.platform.messages.size(), 1);
    const FakePlatform::Message &shown = f.platform.messages.front();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.caption, Title);
    QCOMPARE(shown.icon, MessageIcon::Critical);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QCOMPARE(f.ageEdit()->text(), boxAfter);
    QCOMPARE(QApplication::focusWidget(), f.ageEdit());
    QCOMPARE(f.visibleStep(), 0);
}

void tst_MainWindow::refusedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");

    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "a";
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << " ";
    QTest::newRow("minus") << int(Qt::Key_Minus) << int(Qt::NoModifier) << "-";
    QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r";
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b";
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16";
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01";
    QTest::newRow("ctrl+z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "\x1a";
}

void tst_MainWindow::refusedKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);

    Fixture f;
    QTest::keyClicks(f.ageEdit(), "45");
    // The cursor sits between the two digits, so the test can see that the refused key neither
    // inserts text nor moves the cursor.
    f.ageEdit()->setCursorPosition(1);
    // Press and release are sent separately, each carrying the text the key would produce; with
    // Ctrl a letter gives its control character, for example Ctrl+V gives 0x16.
    QTest::sendKeyEvent(QTest::Press, f.ageEdit(), Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));
    QTest::sendKeyEvent(QTest::Release, f.ageEdit(), Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.ageEdit()->text(), "45");
    QCOMPARE(f.ageEdit()->cursorPosition(), 1);
    // A single refused key gives exactly one message.
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text, "Only numbers are accepted");
    QCOMPARE(f.platform.messages[0].caption, Title);
    QCOMPARE(f.platform.messages[0].icon, MessageIcon::Critical);
    QCOMPARE(f.visibleStep(), 0);
}

void tst_MainWindow::digitsAndBackspacePass()
{
    Fixture f;
    // Ten digits are accepted. Backspace drops the 9, Left then Delete drops the 8, and Home and
    // End only move the cursor, which leaves "01234567".
    QTest::keyClicks(f.ageEdit(), "0123456789");
    QTest::keyClick(f.ageEdit(), Qt::Key_Backspace);
    QTest::keyClick(f.ageEdit(), Qt::Key_Left);
    QTest::keyClick(f.ageEdit(), Qt::Key_Delete);
    QTest::keyClick(f.ageEdit(), Qt::Key_Home);
    QTest::keyClick(f.ageEdit(), Qt::Key_End);
    QCOMPARE(f.ageEdit()->text(), "01234567");
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_MainWindow::sixQuestions_data()
{
    test::addQuestionRows();
}

void tst_MainWindow::sixQuestions()
{
    QFETCH(QString, numberCaption);
    QFETCH(QString, text);
    QFETCH(QStringList, options);

    Fixture f;
    // The leading zero is accepted, and "020" is scored as 20 (see the next test).
    f.startQuiz(QStringLiteral("020"));
    // The row's data tag is the question's number; clicking Next one time fewer than that brings
    // the question up.
    const int number = QString::fromLatin1(QTest::currentDataTag()).toInt();
    for (int n = 1; n < number; ++n)
        QTest::mouseClick(f.child<QPushButton>("nextQuestionButton"), Qt::LeftButton);

    QCOMPARE(f.visibleStep(), 1);
    QCOMPARE(f.label("questionNumberLabel")->text(), numberCaption);
    QCOMPARE(f.label("questionLabel")->text(), text);
    QStringList shown;
    for (int i = 0; i < f.answerList()->count(); ++i)
        shown << f.answerList()->itemText(i);
    QCOMPARE(shown, options);
    // Each question opens on its first entry.
    QCOMPARE(f.answerList()->currentIndex(), 0);
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_MainWindow::untouchedQuizScoresTheFirstEntries()
{
    Fixture f;
    f.startQuiz(QStringLiteral("020"));
    for (int n = 0; n < 6; ++n)
        QTest::mouseClick(f.child<QPushButton>("nextQuestionButton"), Qt::LeftButton);

    // A man of 20 with the first entry of every list.
    QCOMPARE(f.visibleStep(), 2);
    // Nothing was chosen, so every list stays on its first entry and the result must be that of
    // test::FirstEntries for a man of 20.
    QCOMPARE(f.results(), test::scored(true, 20, test::FirstEntries).texts);
}

// A translation in place: every text of the program's own is shown in angle quotes.
class QuotingTranslator : public QTranslator
{
public:
    // Reports itself as non-empty, so Qt consults this translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // An empty string means no translation, so texts from other contexts, such as Qt's own,
        // are left as they are.
        if (qstrcmp(context, "rori") != 0)
            return QString();
        return u'\u00ab' + QString::fromUtf8(source) + u'\u00bb';
    }
};

void tst_MainWindow::translatedEntriesScoreAsTheirEnglish()
{
    QuotingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Fixture f;
    QCOMPARE(f.sexBox()->itemText(0), "\u00abMale\u00bb");
    // The sex is chosen by its translated text, the text the list shows.
    f.startQuiz(QStringLiteral("20"), QStringLiteral("\u00abMale\u00bb"));
    QCOMPARE(f.label(QStringLiteral("questionLabel"))->text(),
             "\u00abChoose your Current Total Davevizavuv Level.\u00bb");
    QCOMPARE(f.answerList()->currentText(), "\u00ab<160\u00bb");
    for (int n = 0; n < 6; ++n)
        QTest::mouseClick(f.child<QPushButton>("nextQuestionButton"), Qt::LeftButton);
    // Removed before the translator goes out of scope at the end of this test; the labels still
    // hold the translated texts checked below.
    QCoreApplication::removeTranslator(&translator);

    // The same answers as the untouched quiz, recognised whatever the lists show.
    QCOMPARE(
        f.results(),
        (QStringList{"\u00abYour Total Davevizavuv Level is at a \u00abOptimum\u00bb Level\u00bb",
                     "\u00abYour HDL 'Good' Davevizavuv Level is at a \u00abOptimum\u00bb "
                     "Level\u00bb",
                     "\u00abYour LDL 'Bad' Davevizavuv Level is at a \u00abOptimum\u00bb "
                     "Level\u00bb",
                     "\u00abYour Rori of Having a Heart Attack based on your Davevizavuv Level "
                     "in the Next 10 Years is \u00bb"
                         + test::scored(true, 20, test::FirstEntries).band}));
}

void tst_MainWindow::mainScreenStartsOver()
{
    Fixture f;
    // Answers for a woman of 62 who smokes; the same window is then reused with the last two
    // answers changed.
    const QStringList smoker{"240-279", "40-49", "130-159", "140-159", "Yes", "Yes"};
    f.startQuiz(QStringLiteral("62"), QStringLiteral("Female"));
    f.answer(smoker);
    QCOMPARE(f.results(), test::scored(false, 62, smoker).texts);

    // Main Screen must bring back the first step with an empty age box holding the focus and Male
    // chosen.
    QTest::mouseClick(f.child<QPushButton>("mainScreenButton"), Qt::LeftButton);
    QCOMPARE(f.visibleStep(), 0);
    QVERIFY(f.ageEdit()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.ageEdit());
    QCOMPARE(f.sexBox()->currentText(), "Male");
    // The result stays until the next scoring replaces it.
    QCOMPARE(f.results().at(0), "Your Total Davevizavuv Level is at a Borderline High Level");

    // Other answers: the points start again from 0.
    const QStringList nonSmoker{"240-279", "40-49", "160>", "140-159", "Yes", "No"};
    // The second quiz differs from the first only in two answers, and its result must equal a
    // fresh scoring, so nothing from the first quiz carries over.
    f.startQuiz(QStringLiteral("62"), QStringLiteral("Female"));
    QCOMPARE(f.label("questionNumberLabel")->text(), "Question 1 of 6");
    f.answer(nonSmoker);
    QCOMPARE(f.results(), test::scored(false, 62, nonSmoker).texts);
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_MainWindow::linksOpenOnePageAndLeaveTheQuiz_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    // One row for each menu entry that opens a page, and one for each link in the shared table
    // that belongs to the main window.
    for (const test::MenuPage &entry : test::MenuPages)
        QTest::newRow(entry.name) << entry.name << entry.page;
    for (const test::PageLink &link : test::PageLinks) {
        if (link.window == test::Window::Main)
            QTest::newRow(link.name) << link.name << link.page;
    }
}

void tst_MainWindow::linksOpenOnePageAndLeaveTheQuiz()
{
    QFETCH(QString, name);
    QFETCH(QString, key);

    Fixture f;
    // The quiz is left midway, with two questions answered and "160>" chosen for the third, so the
    // test can check that opening a page leaves that state as it was.
    f.startQuiz(QStringLiteral("50"));
    f.answer({"200-239", "50-59"});
    f.answerList()->setCurrentText(QStringLiteral("160>"));

    // A name is looked up as a menu action first, and otherwise as a label.
    if (auto *action = f.window.findChild<QAction *>(name)) {
        // The switched-off entry cannot be chosen; its handler still opens its page.
        if (!action->isEnabled())
            action->setEnabled(true);
        action->trigger();
    } else {
        QLabel *link = f.label(name);
        link->show(); // the promotion label behind is hidden
        QTest::mouseClick(link, Qt::LeftButton);
    }
    // Exactly one address, the page's, and no message.
    QCOMPARE(f.platform.addresses, QStringList{Page + key});
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.visibleStep(), 1);
    QCOMPARE(f.label("questionNumberLabel")->text(), "Question 3 of 6");
    QCOMPARE(f.answerList()->currentText(), "160>");
}

void tst_MainWindow::everyMenuEntryDoesSomething()
{
    // Each entry of the menus, by name, with what choosing it does: a page opened, the about
    // window shown, or the window closed. An entry made and never wired would show up here.
    QHash<QString, QString> effects{{"exitAction", "closes"}, {"aboutAction", "about"}};
    for (const test::MenuPage &entry : test::MenuPages)
        effects.insert(QLatin1StringView(entry.name), Page + QLatin1StringView(entry.page));
    Fixture probe;
    QStringList entries;
    // Every QAction except separators and menu titles; the sorted names must equal the keys of
    // effects exactly, so an extra or a missing entry fails.
    for (const QAction *action : probe.window.findChildren<QAction *>()) {
        if (!action->isSeparator() && !action->menu())
            entries << action->objectName();
    }
    entries.sort();
    QStringList expected = effects.keys();
    expected.sort();
    QCOMPARE(entries, expected);

    for (const QString &name : std::as_const(entries)) {
        // A fresh fixture for each entry, because the exit entry closes the window.
        Fixture f;
        QSignalSpy closing(&f.window, &MainWindow::unloading);
        QString shown;
        // Queued before the trigger, so when an entry opens a modal window the timer fires inside
        // its event loop, records the window's object name and closes it, which lets the trigger
        // return.
        QTimer::singleShot(0, &f.window, [&shown] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = modal->objectName();
                modal->close();
            }
        });
        auto *action = f.window.findChild<QAction *>(name);
        action->setEnabled(true); // the switched-off entry still has its page
        action->trigger();
        // The first opened address, or an empty string when none was opened; a caught unloading
        // signal, or the about window's name, overrides it.
        QString effect = f.platform.addresses.value(0);
        if (!closing.isEmpty())
            effect = QStringLiteral("closes");
        else if (shown == u"aboutDialog")
            effect = QStringLiteral("about");
        QCOMPARE(effect, effects.value(name));
    }
}

void tst_MainWindow::linkOpensOnlyWhenReleasedOnIt()
{
    // A press that the user drags off the link before letting go opens nothing.
    Fixture f;
    QLabel *banner = f.label("forumLink");
    // A release at (-5, height + 5) lies outside the label, so that press opens nothing; a press
    // and release both at the centre then open the home page once.
    QTest::mousePress(banner, Qt::LeftButton, {}, banner->rect().center());
    QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(-5, banner->height() + 5));
    QVERIFY(f.platform.addresses.isEmpty());
    QTest::mousePress(banner, Qt::LeftButton, {}, banner->rect().center());
    QTest::mouseRelease(banner, Qt::LeftButton, {}, banner->rect().center());
    QCOMPARE(f.platform.addresses, QStringList{Page + "home-page"});
}

void tst_MainWindow::promotionLabelChoice_data()
{
    // r is the single value that the fake platform's random draw returns for the choice.
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("inFront");

    QTest::newRow("1") << 0.0 << "coBrandingLink";
    QTest::newRow("2") << 0.25 << "fullBrandingLink";
    QTest::newRow("5") << 0.6 << "coBrandingLink";
    QTest::newRow("7 changes nothing") << 0.95 << "coBrandingLink";
}

void tst_MainWindow::promotionLabelChoice()
{
    QFETCH(double, r);
    QFETCH(QString, inFront);

    Fixture f;
    f.platform.randomValues = {r};
    f.window.chooseCoBrandLabel();
    // The choice draws exactly one random value.
    QCOMPARE(f.platform.draws, 1);
    QVERIFY(f.label(inFront)->isVisible());
    // The other label must be hidden, so only one of the two promotion labels shows.
    const QString behind = inFront == u"coBrandingLink" ? QStringLiteral("fullBrandingLink")
                                                        : QStringLiteral("coBrandingLink");
    QVERIFY(!f.label(behind)->isVisible());
}

void tst_MainWindow::closingAnnouncesTheUnload()
{
    Fixture f;
    QSignalSpy unloading(&f.window, &MainWindow::unloading);
    // Exit must emit unloading exactly once and hide the window.
    f.child<QAction>("exitAction")->trigger();
    QCOMPARE(unloading.size(), 1);
    QVERIFY(!f.window.isVisible());
}

void tst_MainWindow::heldKeyOnTheBannerOpensOnePage_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

// The keyboard's repeat, while a key is held down on the banner, opens no more pages.
void tst_MainWindow::heldKeyOnTheBannerOpensOnePage()
{
    QFETCH(Qt::Key, key);
    Fixture f;
    // test::holdKey holds the key down on the banner, and the repeats must still give a single
    // address.
    test::holdKey(f.child<QWidget>("forumLink"), key);
    // The address is spelled out in full rather than built from Page, so this test also fixes the
    // form of a vendor page address.
    QCOMPARE(f.platform.addresses,
             QStringList{"http://www.dezezuve.example/rz-free-cholesterol-risk-ziruruvovo/ssd.php?"
                         "page=home-page"});
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
