// A seeded random user: keys, clicks, menu choices, list picks, pastes and window closes across
// every window of the program, run after run, with the program's invariants checked after each
// event. RORI_MONKEY_SEED and RORI_MONKEY_EVENTS change the seed and the length.
#include "FakePlatform.h"
#include "PageLinks.h"
#include "ProgramRun.h"
#include "WindowHelpers.h"
#include "answers/AgeCheck.h"
#include "referral/Referral.h"
#include "website/UpdateReminder.h"
#include "widgets/Appearance.h"
#include "widgets/LinkLabel.h"
#include "windows/MainWindow.h"
#include "windows/PromotionWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace rori;
using test::FakePlatform;

namespace {

// Every message the program has; the behaviour tests check each text against its literal.
const QStringList KnownMessages{
    QLatin1StringView(AlreadyRunningMessage),
    QLatin1StringView(UpdateReminderMessage),
    QLatin1StringView(AgeCheck::EnterAgeMessage),
    AgeCheck::ageRangeMessage(),
    QLatin1StringView(AgeCheck::OnlyNumbersMessage),
    QLatin1StringView(Referral::SpaceInEmailMessage),
    QLatin1StringView(Referral::DistinctEmailsMessage),
    QLatin1StringView(Referral::ProperEmailMessage),
    QLatin1StringView(Referral::EnterNameMessage),
    QLatin1StringView(Referral::EnterEmailMessage),
    QLatin1StringView(Referral::EnterMessageMessage),
    QLatin1StringView(Referral::EnterFriendNameMessage),
    QLatin1StringView(Referral::EnterFriendEmailMessage),
    QLatin1StringView(Referral::ShorterReferralMessage),
};

// One pattern per result label, in the order of test::ResultLabelNames: check() matches the label
// at index i against ResultForm[i], so the two lists must stay in step. Each pattern is anchored
// at both ends and allows only the listed levels or percentages.
const QRegularExpression ResultForm[]{
    QRegularExpression("^Your Total Davevizavuv Level is at a (Optimum|Borderline High|High) "
                       "Level$"),
    QRegularExpression("^Your HDL 'Good' Davevizavuv Level is at a (Optimum|Borderline High|High) "
                       "Level$"),
    QRegularExpression("^Your LDL 'Bad' Davevizavuv Level is at a (Optimum|Borderline High|High) "
                       "Level$"),
    QRegularExpression("^Your Rori of Having a Heart Attack based on your Davevizavuv Level in "
                       "the Next 10 Years is (<1%|1%|2%|3%|4%|5%|6%|8%|10%|11%|12%|14%|16%|17%|"
                       "20%|22%|25%|27%|>=30%)$"),
};

// check() fails on any address the program opens that does not start with this.
const QString PagePrefix = test::PageAddress;

// Picks one element uniformly; list.at has nothing to return for an empty list, so every caller
// checks for emptiness first.
template <typename T> T pick(QRandomGenerator &random, const QList<T> &list)
{
    return list.at(random.bounded(int(list.size())));
}

class Monkey : public QObject
{
public:
    // The same seed gives the same draws and so, against the same program, the same sequence of
    // events; start() launches the first program run here.
    Monkey(quint32 seed, int events)
        : m_seed(seed)
        , m_random(seed)
        , m_target(events)
    {
        start();
    }

    // Schedules the first step and blocks in the local loop until finish() quits it, then destroys
    // the last run and returns the first failure, or an empty string when none occurred.
    QString run()
    {
        QTimer::singleShot(0, this, [this] { step(); });
        m_loop.exec();
        m_run.reset();
        return m_failure;
    }

    int runs() const { return m_runs; }
    int resultsChecked() const { return m_resultsChecked; }
    // Totals over all runs: the one fake platform is shared by every run and nothing here clears
    // its lists.
    qsizetype messages() const { return m_platform.messages.size(); }
    qsizetype addresses() const { return m_platform.addresses.size(); }

private:
    // Destroys the old run first, then draws from the seeded generator the answer every message
    // box gets, the single random value and, once in four starts, a stored duration setting.
    // Nothing removes that setting, so once inserted it stays for all later runs. The quit
    // callback only counts, and step() notices the change and restarts.
    void start()
    {
        m_run.reset();
        m_platform.answer = m_random.bounded(2) ? MessageAnswer::Yes : MessageAnswer::No;
        m_platform.randomValues = {m_random.generateDouble()};
        if (m_random.bounded(4) == 0)
            m_platform.settings.insert("Settings/Duration", "2020-01-01");
        m_run = std::make_unique<ProgramRun>(m_platform, [this] { ++m_quits; });
        m_run->start();
        // Quits that happen while the run is starting are taken as already seen, so they do not
        // trigger an immediate restart.
        m_seenQuits = m_quits;
        ++m_runs;
    }

    // Popups and modal windows come first, since only they can take input while open; otherwise
    // one of the visible main or promotion windows is chosen at random, or null when none is left.
    QWidget *activeWindow()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible()
                && (qobject_cast<MainWindow *>(w) || qobject_cast<PromotionWindow *>(w)))
                windows << w;
        }
        return windows.isEmpty() ? nullptr : pick(m_random, windows);
    }

    void step()
    {
        if (m_done)
            return;
        // Scheduled before acting: the event may open the modal about window, whose own loop
        // then runs the next steps (a timer never fires again while its handler runs).
        QTimer::singleShot(0, this, [this] { step(); });
        // Some simulated input runs the event loop itself; a step may only nest inside another
        // when that one opened a modal window, as only then could a real user go on.
        if (!m_modalAtActStart.isEmpty()
            && QApplication::activeModalWidget() == m_modalAtActStart.last())
            return;
        // A quit counted since the last start means the program ended, so a new run begins before
        // the next event.
        if (m_quits != m_seenQuits)
            start();
        QWidget *window = activeWindow();
        // With no quit counted and no window left, the program would wait forever for a user,
        // which counts as a failure.
        if (!window) {
            fail("no window is left, yet the program has not ended");
            return;
        }
        // Pushed before act() and popped after, so a step nested inside act() compares against the
        // modal window active at its own level.
        m_modalAtActStart.append(QApplication::activeModalWidget());
        act(window);
        m_modalAtActStart.removeLast();
        // Checks run after every step that acted, nested ones included, and only those steps add
        // to the event count.
        check();
        if (++m_events >= m_target)
            finish();
    }

    // Closes modal windows innermost first so that their own loops return and the outer loop can
    // quit; m_done makes every step still queued return at once.
    void finish()
    {
        m_done = true;
        while (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        m_loop.quit();
    }

    // Draws 0 to 13: four in fourteen type a key, three click, two advance the quiz, and one each
    // chooses a menu entry, picks from a list, pastes or presses an access key. On 11 the window
    // is closed one time in twelve and otherwise a key is typed.
    void act(QWidget *window)
    {
        switch (m_random.bounded(14)) {
        case 12:
        case 13:
            goThroughTheQuiz();
            break;
        case 0:
        case 1:
        case 2:
        case 3:
            typeKey(window);
            break;
        case 4:
        case 5:
        case 6:
            clickSomething(window);
            break;
        case 7:
            chooseMenuEntry();
            break;
        case 8:
            pickFromList(window);
            break;
        case 9:
            paste();
            break;
        case 10:
            accessKey(window);
            break;
        default:
            if (m_random.bounded(12) == 0)
                window->close();
            else
                typeKey(window);
        }
    }

    void typeKey(QWidget *window)
    {
        // Digits, letters and punctuation for the age and email fields, plus keys that move focus,
        // edit, confirm or cancel.
        static const QList<Qt::Key> keys{
            Qt::Key_0,         Qt::Key_1,      Qt::Key_2,       Qt::Key_4,      Qt::Key_5,
            Qt::Key_7,         Qt::Key_9,      Qt::Key_A,       Qt::Key_Z,      Qt::Key_Space,
            Qt::Key_Minus,     Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Up,     Qt::Key_Down,
            Qt::Key_At,        Qt::Key_Period, Qt::Key_Home,    Qt::Key_End};
        QWidget *target = QApplication::focusWidget();
        // The key goes to the focused control only when it lies in the chosen window; otherwise
        // the window itself receives it, with Control held once in ten presses.
        if (!target || target->window() != window->window())
            target = window;
        const Qt::KeyboardModifiers modifiers
            = m_random.bounded(10) == 0 ? Qt::ControlModifier : Qt::NoModifier;
        QTest::keyClick(target, pick(m_random, keys), modifiers);
    }

    // What a user who means to finish the quiz does: an age, then the buttons.
    void goThroughTheQuiz()
    {
        MainWindow *main = m_run->mainWindow();
        // Does nothing while a modal window or popup is open or once the main window is gone.
        if (!main || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        auto *age = main->findChild<QLineEdit *>(QStringLiteral("ageEdit"));
        if (age->isVisible()) {
            age->clear();
            age->setFocus();
            // Ages from 15 to 84, as bounded excludes its upper limit.
            QTest::keyClicks(age, QString::number(m_random.bounded(15, 85)));
            QTest::mouseClick(main->findChild<QAbstractButton *>(QStringLiteral("takeQuizButton")),
                              Qt::LeftButton);
        } else if (auto *next
                   = main->findChild<QAbstractButton *>(QStringLiteral("nextQuestionButton"));
                   next->isVisible()) {
            pickFromList(main);
            QTest::mouseClick(next, Qt::LeftButton);
        }
    }

    void accessKey(QWidget *window)
    {
        static const QList<Qt::Key> letters{Qt::Key_Q, Qt::Key_N, Qt::Key_X, Qt::Key_M,
                                            Qt::Key_F, Qt::Key_H, Qt::Key_D, Qt::Key_O};
        // Through the widget, as a user's key press arrives: the shortcut it triggers may close
        // the window before the key comes up.
        const QPointer<QWidget> top = window->window();
        const Qt::Key key = pick(m_random, letters);
        // The QPointer turns null if the press destroyed the window, so the release is then
        // skipped instead of going to a deleted widget.
        QTest::keyPress(top, key, Qt::AltModifier);
        if (top)
            QTest::keyRelease(top, key, Qt::AltModifier);
    }

    void clickSomething(QWidget *window)
    {
        QList<QWidget *> targets;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if ((qobject_cast<QAbstractButton *>(w) || qobject_cast<LinkLabel *>(w))
                && w->isVisible() && w->isEnabled())
                targets << w;
        }
        QWidget *chosen = targets.isEmpty() ? nullptr : pick(m_random, targets);
        // When the exit button is the one drawn, it is clicked only one time in four, so runs go
        // on longer between restarts.
        if (chosen && (chosen->objectName() != u"exitButton" || m_random.bounded(4) == 0))
            QTest::mouseClick(chosen, Qt::LeftButton);
    }

    void chooseMenuEntry()
    {
        MainWindow *main = m_run->mainWindow();
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || !main
            || !main->isVisible())
            return;
        QList<QAction *> actions;
        for (QAction *a : main->menuBar()->findChildren<QAction *>()) {
            // Only plain leaf entries with an object name qualify: separators, submenu openers,
            // disabled entries and unnamed actions are left out.
            if (!a->isSeparator() && !a->menu() && a->isEnabled() && !a->objectName().isEmpty())
                actions << a;
        }
        QAction *chosen = actions.isEmpty() ? nullptr : pick(m_random, actions);
        // The exit entry, like the exit button, is triggered only one time in four that it is
        // drawn.
        if (chosen && (chosen->objectName() != u"exitAction" || m_random.bounded(4) == 0))
            chosen->trigger();
    }

    void pickFromList(QWidget *window)
    {
        QList<QComboBox *> lists;
        for (QComboBox *c : window->findChildren<QComboBox *>()) {
            if (c->isVisible() && c->count() > 0)
                lists << c;
        }
        if (!lists.isEmpty()) {
            QComboBox *list = pick(m_random, lists);
            // Sets the index directly, changing the selection without opening the drop-down.
            list->setCurrentIndex(m_random.bounded(list->count()));
        }
    }

    void paste()
    {
        // Spaces, an empty text, a non-ASCII letter and pieces of email addresses; text is
        // inserted at the cursor, and only when a line edit has focus.
        static const QStringList texts{"abc", "99999", " 45 ", "a b", QString::fromUtf8("Zo\u00eb"),
                                       "@.",  "x@y.z", "",     "020", "Your Name"};
        if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            edit->insert(pick(m_random, texts));
    }

    void check()
    {
        // Only messages and addresses that arrived since the last check are examined; the index
        // moves past each accepted one, and a failure stops the check, as fail() ends the run.
        for (; m_messagesSeen < m_platform.messages.size(); ++m_messagesSeen) {
            const QString &text = m_platform.messages[m_messagesSeen].text;
            if (!KnownMessages.contains(text))
                return fail("unknown message: " + text);
        }
        for (; m_addressesSeen < m_platform.addresses.size(); ++m_addressesSeen) {
            if (!m_platform.addresses[m_addressesSeen].startsWith(PagePrefix))
                return fail("unexpected address: " + m_platform.addresses[m_addressesSeen]);
        }

        // The panel checks apply only while the main window shows.
        MainWindow *main = m_run ? m_run->mainWindow() : nullptr;
        if (!main || !main->isVisible())
            return;
        int visible = 0;
        int front = -1;
        // Exactly one of the three page panels must show; front keeps its index, and at index 2
        // the four result sentences must each match their pattern.
        for (int i = 0; i < 3; ++i) {
            if (main->findChild<QGroupBox *>(QLatin1StringView(test::PageNames[i]))->isVisible()) {
                ++visible;
                front = i;
            }
        }
        if (visible != 1)
            return fail(QStringLiteral("%1 panels visible").arg(visible));
        const int counter = main->quiz().questionCounter();
        // The counter must stay within 0 to 6 whatever input arrived.
        if (counter < 0 || counter > 6)
            return fail(QStringLiteral("question counter %1").arg(counter));
        if (front == 2) {
            ++m_resultsChecked;
            for (int i = 0; i < 4; ++i) {
                const QString text
                    = main->findChild<QLabel *>(QLatin1StringView(test::ResultLabelNames[i]))
                          ->text();
                if (!ResultForm[i].match(text).hasMatch())
                    return fail("result sentence: " + text);
            }
        }
    }

    void fail(const QString &what)
    {
        // Only the first failure is kept, with the seed and event count needed to replay it.
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("seed %1, event %2: %3").arg(m_seed).arg(m_events).arg(what);
        finish();
    }

    quint32 m_seed;
    QRandomGenerator m_random;
    int m_target;
    int m_events = 0;
    bool m_done = false;
    QList<QPointer<QWidget>> m_modalAtActStart;
    int m_runs = 0;
    int m_resultsChecked = 0;
    int m_quits = 0;
    int m_seenQuits = 0;
    qsizetype m_messagesSeen = 0;
    qsizetype m_addressesSeen = 0;
    QString m_failure;
    FakePlatform m_platform;
    std::unique_ptr<ProgramRun> m_run;
    QEventLoop m_loop;
};

} // namespace

class tst_Monkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::installFontSubstitutes(); }
    void randomUser();
};

void tst_Monkey::randomUser()
{
    // Without the variables, the fixed seed and 20000 events are used, so plain runs repeat
    // exactly.
    const quint32 seed = qEnvironmentVariableIsSet("RORI_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("RORI_MONKEY_SEED"))
                             : 20261212u;
    const int events = qEnvironmentVariableIsSet("RORI_MONKEY_EVENTS")
                           ? qEnvironmentVariableIntValue("RORI_MONKEY_EVENTS")
                           : 20000;
    Monkey monkey(seed, events);
    const QString failure = monkey.run();
    // The summary is printed before the verdict, so a failing run still shows how far it got.
    qInfo("%d events in %d runs of the program, seed %u: result panel checked %d times, %lld "
          "messages, %lld addresses",
          events, monkey.runs(), seed, monkey.resultsChecked(), qlonglong(monkey.messages()),
          qlonglong(monkey.addresses()));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
