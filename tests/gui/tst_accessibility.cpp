// What a screen reader, a keyboard user and a dark colour scheme meet in the three windows.
#include "DarkPalette.h"
#include "FakePlatform.h"
#include "PageLinks.h"
#include "Scored.h"
#include "WindowHelpers.h"
#include "widgets/Appearance.h"
#include "windows/AboutDialog.h"
#include "windows/MainWindow.h"
#include "windows/PromotionWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace rori;
using test::FakePlatform;

namespace {

// Prefix of every page a link or button opens: the tests expect the fake platform's addresses to
// hold Page followed by a page name, as in Page + "home-page".
const QString Page = test::PageAddress;

// Asks Qt for the object's accessibility interface and ends the whole run through qFatal when
// there is none, so every caller can use the result without checking it for null.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

// The names of the labels that label the control for assistive technology.
QStringList labelledBy(QWidget *control)
{
    // Collects the Name of each object that stands in a Label relation to the control. The list is
    // empty when nothing labels it, and holds one name per label when several do.
    QStringList names;
    for (const auto &[other, relation] : accessible(control)->relations(QAccessible::Label))
        names << other->text(QAccessible::Name);
    return names;
}

using test::Window;

// Owns one window built over its own FakePlatform. The platform is declared first, so it is
// constructed before the window that is handed it, and destroyed after that window.
struct Windows
{
    FakePlatform platform;
    std::unique_ptr<QWidget> window;

    // Builds the chosen window and shows it as the active one before any test step runs, so key
    // clicks and focus checks act on it.
    explicit Windows(Window which)
    {
        switch (which) {
        case Window::Main:
            window = std::make_unique<MainWindow>(platform);
            break;
        case Window::About:
            window = std::make_unique<AboutDialog>(platform);
            break;
        case Window::Promotion:
            // Sets the fake platform's random values to a single 0 before the promotion window is
            // built, so the window is constructed with that value already in place.
            platform.randomValues = {0};
            window = std::make_unique<PromotionWindow>(platform);
            break;
        }
        test::showActive(window.get());
    }
    // Finds a descendant of the window by its object name through test::child.
    template <typename T> T *child(const QString &name)
    {
        return test::child<T>(window.get(), name);
    }
};

// Starts the quiz the way a keyboard user would: the age 45 is typed into the focused age box,
// then Space presses the quiz button. Later checks on questions and results rely on this age.
void startQuiz(Windows &w)
{
    w.child<QLineEdit>("ageEdit")->setFocus();
    QTest::keyClicks(w.child<QLineEdit>("ageEdit"), "45");
    QTest::keyClick(w.child<QPushButton>("takeQuizButton"), Qt::Key_Space);
}

// WCAG relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    // Follows WCAG relative luminance. Each channel in 0..1 is linearised and then weighted, green
    // most. A channel of 0.5 becomes ((0.5+0.055)/1.055)^2.4, about 0.214. The sum runs from 0 for
    // black to 1 for white.
    auto channel
        = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// Gives the same ratio whichever colour comes first: the lighter luminance over the darker, each
// plus 0.05. White on black gives (1+0.05)/(0+0.05) = 21, and two equal colours give 1.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour behind a widget's text: its own fill for buttons, edit fields and lists, otherwise
// the nearest filled widget it sits on.
QColor backgroundOf(const QWidget *widget)
{
    // Buttons and lists draw their text on the Button role and edit fields on Base. textOf picks
    // the matching text roles, so both sides of the ratio are colours that are really drawn
    // together.
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget))
        return widget->palette().color(QPalette::Button);
    if (qobject_cast<const QLineEdit *>(widget))
        return widget->palette().color(QPalette::Base);
    // Walks up the parents until one fills its own background or is the window. A label without a
    // fill is thus measured against the background role of the ancestor it shows through to.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

// Matches backgroundOf role for role: ButtonText for buttons and lists, Text for edit fields, and
// otherwise the widget's own foreground role.
QColor textOf(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget))
        return widget->palette().color(QPalette::ButtonText);
    if (qobject_cast<const QLineEdit *>(widget))
        return widget->palette().color(QPalette::Text);
    return widget->palette().color(widget->foregroundRole());
}

// Applies WCAG's large-text rule: 18 points, or 14 points when bold, lowers the needed ratio in
// textsContrast from 4.5 to 3. A font sized in pixels reports a point size of -1 and so counts as
// normal text.
bool largeText(const QWidget *widget)
{
    const QFont f = widget->font();
    return f.pointSizeF() >= 18 || (f.bold() && f.pointSizeF() >= 14);
}

} // namespace

// Each slot builds its own windows through Windows. cleanup restores the palette after every test
// function, since textsContrast and focusMarkContrasts install a dark palette application-wide.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    // Installs the font substitutes before any window is made. It keeps the application's starting
    // palette, which the contrast tests use as the light scheme.
    void initTestCase()
    {
        Appearance::installFontSubstitutes();
        m_lightPalette = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(m_lightPalette); }
    void sexListIsLabelled();
    void listsDropBelowTheirBox_data();
    void listsDropBelowTheirBox();
    void eachQuestionLabelsTheListAndTakesTheFocus();
    void listsTellTheChosenEntryAndItsPlace();
    void resultIsReadFromTheFocusedButton();
    void greyedMenuEntryIsReached();
    void linksAreLinks_data();
    void linksAreLinks();
    void heldKeyOpensOnePage_data();
    void heldKeyOpensOnePage();
    void everyFocusStopHasAName_data();
    void everyFocusStopHasAName();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void altWithALetterTypesNothing_data();
    void altWithALetterTypesNothing();
    void accessKeysWorkFromTheAgeBox();
    void nothingCanBeDroppedIntoTheAgeBox();
    void textBoxesTakeWhatAssistiveToolsType_data();
    void textBoxesTakeWhatAssistiveToolsType();
    void textsContrast_data();
    void textsContrast();
    void focusMarkContrasts_data();
    void focusMarkContrasts();

private:
    // The palette as it stood at the start; it serves both the light rows and the undoing of a
    // dark palette.
    QPalette m_lightPalette;
};

void tst_Accessibility::sexListIsLabelled()
{
    Windows w(Window::Main);
    // Qt names a drop-down list by its current entry; the label it is tied to says what it asks.
    QVERIFY(labelledBy(w.child<QComboBox>("sexBox")).contains("Select Sex"));
    // The age box is checked the same way, by the label tied to it rather than by its own text.
    QVERIFY(labelledBy(w.child<QLineEdit>("ageEdit")).contains("Enter Age"));
}

// Under every style the opened list lies below its box, where it hides nothing of the question:
// Fusion's own would open it over the box.
void tst_Accessibility::listsDropBelowTheirBox_data()
{
    // Each style is paired with two lists: the sex list, shown at once, and a question's list,
    // which appears only after startQuiz.
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("quiz");
    for (const char *style : {"Fusion", "Windows"}) {
        QTest::addRow("%s, the sex list", style) << style << false;
        QTest::addRow("%s, a question's list", style) << style << true;
    }
}

void tst_Accessibility::listsDropBelowTheirBox()
{
    QFETCH(QString, style);
    QFETCH(bool, quiz);
    // setStyle changes every widget in the application, so the name of the style in use before is
    // kept and that style is recreated at the end.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(style));
    {
        Windows w(Window::Main);
        if (quiz)
            startQuiz(w);
        auto *list = w.child<QComboBox>(quiz ? "answerBox" : "sexBox");
        list->showPopup();
        // The popup is the top-level window that holds the list's view. Its top edge is compared
        // in global coordinates with the box's bottom-left point, the last pixel row of the box,
        // so a popup starting on or below that row passes.
        QWidget *popup = list->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE_GE(popup->geometry().top(), list->mapToGlobal(list->rect().bottomLeft()).y());
        list->hidePopup();
    }
    QApplication::setStyle(QStyleFactory::create(before));
}

void tst_Accessibility::eachQuestionLabelsTheListAndTakesTheFocus()
{
    Windows w(Window::Main);
    // The list is looked up before the quiz starts. The same widget is expected to carry each of
    // the six questions in turn.
    auto *list = w.child<QComboBox>("answerBox");
    startQuiz(w);
    // The question's label names its number too: a screen reader reads a list by one label.
    const QStringList questions{"Question 1 of 6. Choose your Current Total Davevizavuv Level.",
                                "Question 2 of 6. Choose your Current HDL Davevizavuv Level.",
                                "Question 3 of 6. Choose your Current LDL Davevizavuv Level.",
                                "Question 4 of 6. Choose Systolic Blood Pressure.",
                                "Question 5 of 6. Do you take Blood Pressure Medicines?",
                                "Question 6 of 6. Do you smoke?"};
    // Each of the six rounds checks focus and label before Next is pressed. After every press, the
    // list must therefore have taken the focus back.
    for (qsizetype i = 0; i < questions.size(); ++i) {
        QCOMPARE(QApplication::focusWidget(), list);
        QVERIFY(labelledBy(list).contains(questions[i]));
        if (i + 1 < questions.size()) // the button press moves the focus away from the list
            QTest::keyClick(w.child<QPushButton>("nextQuestionButton"), Qt::Key_Space);
    }
}

// A list tells a screen reader its chosen entry and where it stands among the entries, at
// first and at each change.
void tst_Accessibility::listsTellTheChosenEntryAndItsPlace()
{
    Windows w(Window::Main);
    auto *sex = w.child<QComboBox>("sexBox");
    // The Description reads "entry, position of count": Male is the first of two entries, and one
    // Down moves to Female, 2 of 2. In a question's list, Down from the first entry gives the
    // second of five.
    QCOMPARE(accessible(sex)->text(QAccessible::Description), "Male, 1 of 2");
    sex->setFocus();
    QTest::keyClick(sex, Qt::Key_Down);
    QCOMPARE(accessible(sex)->text(QAccessible::Description), "Female, 2 of 2");
    startQuiz(w);
    auto *answer = w.child<QComboBox>("answerBox");
    QTest::keyClick(answer, Qt::Key_Down);
    QCOMPARE(accessible(answer)->text(QAccessible::Description), "160-199, 2 of 5");
}

void tst_Accessibility::resultIsReadFromTheFocusedButton()
{
    Windows w(Window::Main);
    startQuiz(w);
    // Six presses of Next answer all six questions with each list's first entry. They leave the
    // result shown and the focus on the button back to the main screen.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(w.child<QPushButton>("nextQuestionButton"), Qt::Key_Space);

    auto *mainScreen = w.child<QPushButton>("mainScreenButton");
    QCOMPARE(QApplication::focusWidget(), mainScreen);
    // A 45-year-old man with the first entry of every list: the four sentences, a line each.
    QCOMPARE(accessible(mainScreen)->text(QAccessible::Description),
             test::scored(true, 45, test::FirstEntries).texts.join(u'\n'));
}

void tst_Accessibility::greyedMenuEntryIsReached()
{
    // Right from Donate reaches the greyed entry, as it does on Windows; what a screen reader
    // hears of it is orca.sh's to check.
    Windows w(Window::Main);
    // The menu bar is reached through MainWindow, so the window is cast; the actions themselves
    // are found by object name like any other child.
    auto *bar = static_cast<MainWindow *>(w.window.get())->menuBar();
    auto *greyed = w.child<QAction>("makeMoneyAction");
    QVERIFY(!greyed->isEnabled());
    // With Donate made the active entry, Right must move the highlight onto the disabled entry
    // rather than skip over it.
    bar->setActiveAction(w.child<QAction>("donateAction"));
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), greyed);
    // It does nothing when chosen.
    QTest::keyClick(bar, Qt::Key_Return);
    // Return on the disabled entry must open no page, so the recorded addresses stay empty.
    QVERIFY(w.platform.addresses.isEmpty());
}

void tst_Accessibility::linksAreLinks_data()
{
    // There is one row per entry of test::PageLinks, named after the label's object name. Each row
    // carries the window that holds the label, its visible text and the page it opens.
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("page");
    for (const test::PageLink &link : test::PageLinks)
        QTest::newRow(link.name) << link.window << link.name << link.text << link.page;
}

void tst_Accessibility::linksAreLinks()
{
    QFETCH(Window, window);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, page);

    Windows w(window);
    auto *link = w.child<QLabel>(name);
    // The label must present itself as a link, with its text as its name and a press action, which
    // is how assistive technology activates it.
    QAccessibleInterface *iface = accessible(link);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), text);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Pressing through the accessibility action opens exactly one page: Page followed by the row's
    // page.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w.platform.addresses, QStringList{Page + page});

    // The keyboard does the same once the link has the focus.
    link->setFocus();
    // Return and Space each open the page once more, so three identical addresses follow in all.
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(w.platform.addresses, QStringList(3, Page + page));
}

// How a key held on a link or a page's button reaches the program: "P" a press, "R" a release,
// at the moment that follows (an X server time), "r" the repeat mark Qt sets where it
// recognises a repeat. Return opens a link as it goes down, Space a button as it comes up.
void tst_Accessibility::heldKeyOpensOnePage_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("pages");
    // The first entry of PageLinks serves as the link row's control, and the promotion window's
    // forum button as the button row's control.
    const QString link = test::PageLinks[0].name;
    const QString button = QStringLiteral("visitForumButton");
    const int ret = Qt::Key_Return;
    const int space = Qt::Key_Space;
    // In this row the key goes down at 100 and again at 600, 640 and 680 with no release in
    // between: one held key, so one page. In the two-press rows the release at 150 comes before
    // the next press at 400, so two pages open.
    QTest::newRow("link: presses with no release between them")
        << Window::Main << link << ret << "P100 P600 P640 P680 R700" << 1;
    QTest::newRow("link: each press after a release of the same moment")
        << Window::Main << link << ret << "P100 R600 P600 R640 P640 R700" << 1;
    QTest::newRow("link: repeats Qt marks")
        << Window::Main << link << ret << "P100 P600r P640r R700" << 1;
    QTest::newRow("link: two presses") << Window::Main << link << ret << "P100 R150 P400 R450" << 2;
    QTest::newRow("button: presses with no release between them")
        << Window::Promotion << button << space << "P100 P600 P640 P680 R700" << 1;
    QTest::newRow("button: each press after a release of the same moment")
        << Window::Promotion << button << space << "P100 R600 P600 R640 P640 R700" << 1;
    QTest::newRow("button: two presses")
        << Window::Promotion << button << space << "P100 R150 P400 R450" << 2;
}

void tst_Accessibility::heldKeyOpensOnePage()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, events);
    QFETCH(int, pages);
    Windows w(window);
    auto *target = w.child<QWidget>(control);
    target->setFocus();
    // The event text matches the key, a space or a carriage return, as a real key event would
    // carry it.
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    // Each token becomes one event. Its first letter picks press or release, a trailing r sets the
    // autorepeat flag, and the digits become the timestamp. "P600r" is thus a press at 600 marked
    // as a repeat.
    for (const QString &event : events.split(u' ')) {
        QKeyEvent press(event.startsWith(u'P') ? QEvent::KeyPress : QEvent::KeyRelease, key,
                        Qt::NoModifier, text, event.endsWith(u'r'));
        press.setTimestamp(event.mid(1).remove(u'r').toULong());
        // sendEvent delivers each event synchronously and in the given order, before the next one
        // is built.
        QApplication::sendEvent(target, &press);
    }
    QCOMPARE(w.platform.addresses.size(), pages);
}

void tst_Accessibility::everyFocusStopHasAName_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("stops");

    // Stops are listed in Tab order from the focus the window opens with. Each entry only has to
    // be the start of a name or label, so a long text can be matched by its first words.
    QTest::newRow("main") << Window::Main
                          << QStringList{"Enter Age", "Select Sex",
                                         "Take the Davevizavuv Rori Quiz",
                                         "The Most Popular Online Dezezuve Discussion Forum.\n"
                                         "Click Here To Visit VevadedeZaviv Now",
                                         "Co-brand this software"};
    QTest::newRow("about") << Window::About
                           << QStringList{"OK", "Click here for more details.",
                                          "Click here to visit http://www.dezezuve.example"};
    QTest::newRow("promotion") << Window::Promotion
                               << QStringList{"Exit",
                                              "Click Here To Visit VevadedeZaviv Now",
                                              "Your Name",
                                              "Refer A Friend Now",
                                              "Your Email Address",
                                              "Friend's Email Address",
                                              "Friend's Name",
                                              "Your Message",
                                              "Click Here To Visit Dezezuve Softwares"};
}

void tst_Accessibility::everyFocusStopHasAName()
{
    QFETCH(Window, window);
    QFETCH(QStringList, stops);

    // One round of Tab from the first stop visits each stop once; a screen reader reads each by
    // a name, or by the label tied to it, that begins as given.
    auto spoken = [] {
        QWidget *focus = QApplication::focusWidget();
        return QStringList{accessible(focus)->text(QAccessible::Name)} + labelledBy(focus);
    };
    // True when any of those texts begins with the expected stop.
    auto says = [](const QStringList &texts, const QString &stop) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const QString &text) { return text.startsWith(stop); });
    };
    Windows w(window);
    for (const QString &stop : stops) {
        QVERIFY2(says(spoken(), stop), qPrintable(spoken().join(u'|') + " / " + stop));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The Tab after the last listed stop must return to the first one, so the round reaches no
    // stop missing from the list.
    QVERIFY(says(spoken(), stops[0]));
}

void tst_Accessibility::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("outcome");

    // The outcome column says how each press shows: a message or an opened page in the fake
    // platform's log, the first question's number, an emptied age box, or one endProgram signal.
    QTest::newRow("quiz button") << Window::Main << "takeQuizButton"
                                 << "message Please enter your age";
    QTest::newRow("next question") << Window::Main << "nextQuestionButton"
                                   << "question 1";
    QTest::newRow("main screen") << Window::Main << "mainScreenButton"
                                 << "details";
    QTest::newRow("visit") << Window::Promotion << "visitForumButton"
                           << "open " + Page + "home-page";
    QTest::newRow("refer") << Window::Promotion << "referButton"
                           << "message Please Enter Proper Email Address";
    QTest::newRow("exit") << Window::Promotion << "exitButton"
                          << "end";
}

void tst_Accessibility::enterPressesTheFocusedButton()
{
    QFETCH(Window, window);
    QFETCH(QString, button);
    QFETCH(QString, outcome);

    // Return and the keypad's Enter are both tried, each in a freshly built window, so the first
    // press leaves nothing behind for the second.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Windows w(window);
        int ends = 0;
        // Only the promotion window has endProgram; for the main window the counter simply stays
        // at zero.
        if (auto *promotion = qobject_cast<PromotionWindow *>(w.window.get()))
            connect(promotion, &PromotionWindow::endProgram, promotion, [&] { ++ends; });
        auto *pressed = w.child<QPushButton>(button);
        // For the main screen button an age is typed first, so an emptied box afterwards shows
        // that the press took effect.
        if (button == u"mainScreenButton")
            QTest::keyClicks(w.child<QLineEdit>("ageEdit"), "45");
        pressed->parentWidget()->show(); // a panel behind
        pressed->setFocus();
        QTest::keyClick(pressed, key);

        // The three named outcomes are checked by their own effects; every other outcome is a line
        // expected in the platform's log, which the failure message prints joined by '|'.
        if (outcome == u"question 1")
            QCOMPARE(w.child<QLabel>("questionNumberLabel")->text(), "Question 1 of 6");
        else if (outcome == u"details")
            QCOMPARE(w.child<QLineEdit>("ageEdit")->text(), QString());
        else if (outcome == u"end")
            QCOMPARE(ends, 1);
        else
            QVERIFY2(w.platform.log.contains(outcome), qPrintable(w.platform.log.join(u'|')));
    }
}

void tst_Accessibility::altWithALetterTypesNothing_data()
{
    QTest::addColumn<QString>("before");
    // The rows cover an empty box and a box with an age already typed. Alt with a letter or digit
    // must add nothing in either case and show no message.
    QTest::newRow("empty box") << "";
    QTest::newRow("with an age") << "45";
}

void tst_Accessibility::altWithALetterTypesNothing()
{
    QFETCH(QString, before);
    Windows w(Window::Main);
    auto *age = w.child<QLineEdit>("ageEdit");
    QTest::keyClicks(age, before);
    // Z, K and 1 are each pressed with Alt; none may reach the box as text.
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_K, Qt::Key_1})
        QTest::keyClick(age, key, Qt::AltModifier);
    QCOMPARE(age->text(), before);
    QVERIFY(w.platform.messages.isEmpty());
}

void tst_Accessibility::accessKeysWorkFromTheAgeBox()
{
    Windows w(Window::Main);
    auto *age = w.child<QLineEdit>("ageEdit");
    QTest::keyClicks(age, "45");
    QTest::keyClick(age, Qt::Key_Q, Qt::AltModifier); // "Take the ... &Quiz"
    // The label is polled until it shows the first question, which proves Alt+Q reached the
    // button's access key from inside the edit field.
    QTRY_COMPARE(w.child<QLabel>("questionNumberLabel")->text(), "Question 1 of 6");
}

void tst_Accessibility::nothingCanBeDroppedIntoTheAgeBox()
{
    Windows w(Window::Main);
    auto *age = w.child<QLineEdit>("ageEdit");
    QVERIFY(!age->acceptDrops());

    // Beyond the acceptDrops flag, a drag-enter and a drop carrying text are sent straight to the
    // box, and it must still be empty afterwards.
    QMimeData data;
    data.setText(QStringLiteral("forty"));
    QDragEnterEvent enter(age->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(age, &enter);
    QDropEvent drop(age->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(age, &drop);
    QCOMPARE(age->text(), QString());
}

// Voice control, switch access and automation type through the editable text calls: every text
// box takes them, and keeps its own rules for what may be typed into it.
void tst_Accessibility::textBoxesTakeWhatAssistiveToolsType_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("after");

    // Each row replaces the whole text with written, appends added, then deletes the first
    // character. For the age, "4" then "5" gives "45" and the deletion leaves "5". Rejected input
    // such as a letter leaves "45" unchanged.
    QTest::newRow("the age") << Window::Main << "ageEdit"
                             << "4"
                             << "5"
                             << "45";
    QTest::newRow("a letter in the age") << Window::Main << "ageEdit"
                                         << "45"
                                         << "x"
                                         << "45";
    QTest::newRow("a line break in the age") << Window::Main << "ageEdit"
                                             << "45"
                                             << "\n6"
                                             << "45";
    QTest::newRow("a name") << Window::Promotion << "nameEdit"
                            << "Ann"
                            << " Lee"
                            << "Ann Lee";
    QTest::newRow("a space in an address") << Window::Promotion << "emailEdit"
                                           << "ann@example.org"
                                           << " x"
                                           << "ann@example.org";
    QTest::newRow("the friend's address") << Window::Promotion << "friendEmailEdit"
                                          << "zoe@example"
                                          << ".org"
                                          << "zoe@example.org";
    QTest::newRow("the message") << Window::Promotion << "messageEdit"
                                 << "Hi"
                                 << " Zoe"
                                 << "Hi Zoe";
}

void tst_Accessibility::textBoxesTakeWhatAssistiveToolsType()
{
    QFETCH(Window, window);
    QFETCH(QString, box);
    QFETCH(QString, written);
    QFETCH(QString, added);
    QFETCH(QString, after);

    Windows w(window);
    QAccessibleInterface *iface = accessible(w.child<QWidget>(box));
    QAccessibleEditableTextInterface *editable = iface->editableTextInterface();
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(editable);
    QVERIFY(text);
    // characterCount is read again at every step, because each edit changes it. The replacement
    // covers the full range, whatever the box held before.
    editable->replaceText(0, text->characterCount(), written);
    QCOMPARE(text->text(0, text->characterCount()), written);
    editable->insertText(text->characterCount(), added);
    QCOMPARE(text->text(0, text->characterCount()), after);
    // Deleting the first character must leave after without its first character, "45" becoming
    // "5".
    editable->deleteText(0, 1);
    QCOMPARE(text->text(0, text->characterCount()), after.mid(1));
    // Input the box rejects is dropped quietly: no message box may appear.
    QVERIFY(w.platform.messages.isEmpty());
}

void tst_Accessibility::textsContrast_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("dark");

    // Each of the three windows is tried under both the light and the dark scheme.
    for (const bool dark : {false, true}) {
        const char *scheme = dark ? "dark" : "light";
        QTest::addRow("main, %s", scheme) << Window::Main << dark;
        QTest::addRow("about, %s", scheme) << Window::About << dark;
        QTest::addRow("promotion, %s", scheme) << Window::Promotion << dark;
    }
}

void tst_Accessibility::textsContrast()
{
    QFETCH(Window, window);
    QFETCH(bool, dark);

    // The palette is set before the window is built; cleanup puts the light one back afterwards.
    QApplication::setPalette(dark ? test::darkPalette() : m_lightPalette);
    Windows w(window);
    QWidgetList checked;
    for (QWidget *widget : w.window->findChildren<QWidget *>()) {
        // Hidden widgets are skipped, since no one sees their text.
        if (!widget->isVisible())
            continue;
        const auto *label = qobject_cast<QLabel *>(widget);
        // Only widgets that draw text count: labels with text, buttons, group boxes, edit fields
        // and lists. A label that is empty, or holds only a picture, is skipped.
        const bool hasText
            = (label && !label->text().isEmpty()) || qobject_cast<QAbstractButton *>(widget)
              || qobject_cast<QGroupBox *>(widget) || qobject_cast<QLineEdit *>(widget)
              || qobject_cast<QComboBox *>(widget);
        if (!hasText)
            continue;
        const double ratio = contrast(textOf(widget), backgroundOf(widget));
        // Large text needs 3:1 and other text 4.5:1. The failure message names the widget, both
        // colours and the ratio to two decimals.
        const double needed = largeText(widget) ? 3.0 : 4.5;
        QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                                 .arg(widget->objectName(), textOf(widget).name(),
                                                      backgroundOf(widget).name())
                                                 .arg(ratio, 0, 'f', 2)));
        checked << widget;
    }
    // At least five widgets must have been measured, so a window showing almost nothing cannot
    // pass by having nothing to check.
    QVERIFY(checked.size() >= 5);
}

void tst_Accessibility::focusMarkContrasts_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("quiz");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const char *scheme = dark ? "dark" : "light";
        // The main window is tried twice: once on its opening controls and once after startQuiz
        // has brought up a question.
        QTest::addRow("main, details, %s", scheme) << Window::Main << false << dark;
        QTest::addRow("main, a question, %s", scheme) << Window::Main << true << dark;
        QTest::addRow("about, %s", scheme) << Window::About << false << dark;
        QTest::addRow("promotion, %s", scheme) << Window::Promotion << false << dark;
    }
}

namespace {

// How much of a control keyboard focus changes by 3:1 or more (between the same pixel unfocused
// and focused), as a share of the area of a line two pixels wide just inside a one-pixel frame
// around the control: a mark as large as that is visible, a one-pixel line or a tint is not.
double focusMarkArea(const QImage &unfocused, const QImage &focused)
{
    qsizetype marked = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // Each pixel of the focused grab is compared with the same pixel unfocused. Every
            // change of 3:1 or more counts, wherever in the control it lies.
            if (contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0)
                ++marked;
        }
    }
    // The ring's area is (w-2)(h-2) - (w-6)(h-6) = 4(w+h) - 32. For a 100 by 30 control that is
    // 2744 - 2256 = 488 pixels, and 488 changed pixels give 1.0, the least that passes.
    const int ring = 4 * (focused.width() + focused.height()) - 32;
    return double(marked) / ring;
}

} // namespace

// Under Fusion, light and dark, every control Tab reaches (buttons, the age box, the lists, the
// links, the referral fields) shows its focus by a mark at least two pixels wide all round, at
// 3:1 or more against what was there before.
void tst_Accessibility::focusMarkContrasts()
{
    QFETCH(Window, window);
    QFETCH(bool, quiz);
    QFETCH(bool, dark);
    // The style is set application-wide, so the name of the one in use before is kept and that
    // style is recreated once the window is gone.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(dark ? test::darkPalette() : m_lightPalette);
    QStringList faint;
    QWidgetList stops;
    {
        Windows w(window);
        if (quiz)
            startQuiz(w);
        // The stops come from test::tabRound and are visited in that order.
        stops = test::tabRound();
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QWidget *stop = stops[i];
            // The form puts the referral's message below the window's visible area: Tab
            // reaches it, and no one sees it, focused or not.
            if (!stop->window()->rect().contains(
                    QRect(stop->mapTo(stop->window(), QPoint()), stop->size())))
                continue;
            // The stop before this one in the round takes the focus, wrapping to the last stop for
            // the first: with 5 stops, stop 0 takes (0 + 5 - 1) % 5 = 4. The unfocused grab is
            // taken then, and Tab brings the focus in the way a keyboard user would.
            QWidget *previous = stops[(i + stops.size() - 1) % stops.size()];
            previous->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(previous->hasFocus());
            // Both grabs are of the stop itself at its own size, so focusMarkArea can compare them
            // pixel for pixel.
            const QImage unfocused = stop->grab().toImage();
            QTest::keyClick(previous, Qt::Key_Tab);
            QTRY_VERIFY(stop->hasFocus());
            const double area = focusMarkArea(unfocused, stop->grab().toImage());
            // A faint control is recorded with its share instead of failing at once, so a single
            // run lists every faint control.
            if (area < 1.0)
                faint << QStringLiteral("%1 %2").arg(stop->objectName()).arg(area, 0, 'f', 2);
        }
    }
    QApplication::setStyle(QStyleFactory::create(before));
    // With fewer than three stops the check would pass on almost nothing.
    QVERIFY2(stops.size() >= 3, "Tab reaches fewer than three controls");
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

// Creates the QApplication the widgets need and runs every private slot in declaration order, each
// once per row of its _data function.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
