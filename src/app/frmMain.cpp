/*
 * Builds the fixed-size main window of the cholesterol quiz and drives it. Three group boxes
 * stacked in one place stand for the details, questions and result steps, and bringStepToFront
 * shows just one of them. The Next button validates the age and starts m_quiz, Next Question feeds
 * each answer to it and shows either the next question or the result, and Main Screen returns to
 * the first step. Key presses in the age box pass through eventFilter and typedCharacter to
 * txtAge_KeyPress, which can reject them. Menu items and link labels open vendor pages through
 * modHelp, and closing the window emits unloading.
 */
#include "frmMain.h"

#include "platform/AppIdentity.h"
#include "platform/Appearance.h"
#include "platform/LinkLabel.h"
#include "platform/Platform.h"
#include "promo/PromotionChoice.h"
#include "quiz/AgeCheck.h"
#include "web/frmAbout.h"
#include "web/modHelp.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <optional>

namespace rori {

using namespace Appearance;
using modHelp::PageKey;

namespace {

// Shown in every result label until a result arrives. Its ellipsis is not Latin-1, so panelLabel
// decodes its text as UTF-8, while button and the menus decode Latin-1.
constexpr char ResultPlaceholder[]
    = "Your Rori of Having a Heart Attack in the Next 10 Years is \u2026.. %";

// Makes a bold, word-wrapped Verdana 8.25 label at a fixed geometry inside parent, which owns it;
// alignment defaults to top-left.
QLabel *panelLabel(QWidget *parent, const QString &name, const char *text, const QRect &geometry,
                   const QColor &colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(verdana(8.25, true));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    setTextColour(label, colour);
    return label;
}

// Bold Verdana push button owned by parent; an ampersand in caption marks its Alt mnemonic letter.
QPushButton *button(QWidget *parent, const char *name, const char *caption, const QRect &geometry)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QLatin1StringView(name));
    b->setGeometry(geometry);
    b->setFont(verdana(8.25, true));
    return b;
}

// Works like panelLabel but makes a clickable LinkLabel, centred horizontally, with the third
// verdana flag set; the caller connects its clicked signal.
LinkLabel *linkLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                     const QColor &colour)
{
    auto *label = new LinkLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setGeometry(geometry);
    label->setFont(verdana(8.25, true, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    setTextColour(label, colour);
    return label;
}

// The character a key press types, as the age filter sees it; nullopt for keys that type
// nothing (arrows, Tab, Delete, Home, End, Alt shortcuts) and keep their usual effect.
std::optional<char32_t> typedCharacter(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Alt combinations go through unfiltered, so menu mnemonics such as Alt+F still reach the menu
    // bar.
    if (modifiers & Qt::AltModifier)
        return std::nullopt;
    // These three map to classic control characters whatever text Qt attaches to them: Backspace
    // gives 8, Enter 13 and Escape 27.
    switch (key) {
    case Qt::Key_Backspace:
        return U'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U'\r';
    case Qt::Key_Escape:
        return U'\x1b';
    // Tab and Delete give nullopt, so the filter never rejects focus moves or deletion.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    // Ctrl plus a letter becomes its control code, counting A as 1: Ctrl+V gives 'V' - 'A' + 1 =
    // 22.
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char32_t(key - Qt::Key_A + 1);
    const QString text = event->text();
    // No text at all, or the lone DEL character, means the key types nothing.
    if (text.isEmpty() || (text.size() == 1 && text.front() == u'\x7f'))
        return std::nullopt;
    // Takes the first code point of the text, so a character outside the BMP arrives whole rather
    // than as half a surrogate pair.
    return text.toUcs4().value(0);
}

} // namespace

// CustomizeWindowHint with only the title, system menu, minimise and close hints leaves the window
// without a maximise button.
frmMain::frmMain(Platform &platform, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(WindowTitle));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client area is fixed at 440 by 345 pixels; every child below is placed by absolute
    // geometry, with no layout.
    client->setFixedSize(440, 345);
    client->setFont(verdana(8.25));
    setBackground(client, DarkBlue);
    setCentralWidget(client);

    createMenus();
    createPanels();
    createPromotionBox();

    // Tab starts in the age box; the links come last.
    QWidget *const order[]{txtAge,  cboSex,  cmdNext,    cboAnswer_Option, cmdNextQuestion,
                           cmdMain, Label14, lblCobrand, lblFullBrand};
    // Chains neighbours pairwise: i = 1 links txtAge to cboSex, and so on up to i = 8, which links
    // lblCobrand to lblFullBrand.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The main window's own layout then pins the window at its size hint (menu bar plus the fixed
    // client), so the user cannot resize it. The window takes this final size before it is
    // centred.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen(this);

    // Runs last because it fills cboSex and shows and focuses widgets that the create steps make.
    Form_Load();
}

void frmMain::createMenus()
{
    // A null menu puts the action straight on the menu bar, as happens for Donate and Make Money
    // Online.
    auto action = [this](QMenu *menu, const char *name, const char *text) {
        QAction *a = menu ? menu->addAction(QString::fromLatin1(text))
                          : menuBar()->addAction(QString::fromLatin1(text));
        a->setObjectName(QLatin1StringView(name));
        return a;
    };
    // Wraps action and connects triggered to a frmMain member; each returned QAction is kept in
    // the matching field.
    auto handledAction = [this, &action](QMenu *menu, const char *name, const char *text,
                                         void (frmMain::*handler)()) {
        QAction *a = action(menu, name, text);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = handledAction(mnuFile, "mnuExit", "E&xit", &frmMain::mnuExit_Click);

    QMenu *mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = handledAction(mnuHelp, "mnuOnline", "&Online Help", &frmMain::mnuOnline_Click);
    mnuVisit = handledAction(mnuHelp, "mnuVisit", "&Visit Us Online", &frmMain::mnuVisit_Click);
    mnuHelp->addSeparator();
    mnuUpdate = handledAction(mnuHelp, "mnuUpdate", "Check for Software &Update",
                              &frmMain::mnuUpdate_Click);
    mnuHelp->addSeparator();
    mnuAbout = handledAction(mnuHelp, "mnuAbout", "&About Software", &frmMain::mnuAbout_Click);

    mnuDonate = handledAction(nullptr, "mnuDonate", "&Donate", &frmMain::mnuDonate_Click);
    mnuMakeMoney = handledAction(nullptr, "mnuMakeMoney", "Make Money &Online",
                                 &frmMain::mnuMakeMoney_Click);
    // Switched off by design; nothing switches it on.
    mnuMakeMoney->setEnabled(false);
}

void frmMain::createPanels()
{
    QWidget *client = centralWidget();

    Label14 = linkLabel(client, "Label14",
                        QStringLiteral("The Most Popular Online Dezezuve Discussion Forum.\n"
                                       "Click Here To Visit VevadedeZaviv Now."),
                        twips(832, 0, 4950, 435), Qt::white);
    connect(Label14, &LinkLabel::clicked, this, &frmMain::Label14_Click);

    // The three step boxes share one place (only the second's left edge differs slightly) and are
    // stored in step order, which is the index bringStepToFront takes.
    constexpr std::array stepCaptions{"Personal Details", "Questions", "Result"};
    constexpr std::array stepLefts{120, 113, 120};
    for (int i = 0; i < 3; ++i) {
        auto *frame = new QGroupBox(QString::fromLatin1(stepCaptions[i]), client);
        frame->setObjectName(QStringLiteral("fraStep_%1").arg(i));
        frame->setGeometry(twips(stepLefts[i], 480, 6375, 3735));
        frame->setFont(verdana(9, true));
        setTextColour(frame, LightCyan);
        fraStep[i] = frame;
    }

    QGroupBox *details = fraStep[0];
    lblCaption[0] = panelLabel(
        details, QStringLiteral("lblCaption_0"),
        "RZ Free Davevizavuv Rori Ziruruvovo is a simple health tool that calculates your "
        "cholesterol levels and the risk of having a heart attack based on your cholesterol "
        "levels. A high cholesterol level is a major risk factor for heart attacks. Take the quiz "
        "and know your cholesterol level.",
        twips(120, 320, 6135, 975), LightCyan);
    lblCaption[1] = panelLabel(details, QStringLiteral("lblCaption_1"),
                               "Follow the questions and know in advance if you need to take "
                               "precautions with respect to your health.",
                               twips(120, 1415, 6135, 405), LightCyan);
    lblLabel[0] = panelLabel(details, QStringLiteral("lblLabel_0"), "Enter Age",
                             twips(2100, 2145, 960, 195), LightCyan);
    txtAge = new QLineEdit(details);
    txtAge->setObjectName(QStringLiteral("txtAge"));
    txtAge->setGeometry(twips(3420, 2040, 400, 400));
    txtAge->setFont(verdana(9.75));
    txtAge->setAccessibleName(QStringLiteral("Enter Age"));
    // Routes the age box's key presses through eventFilter before QLineEdit handles them.
    txtAge->installEventFilter(this);
    lblLabel[1] = panelLabel(details, QStringLiteral("lblLabel_1"), "Select Sex",
                             twips(2100, 2580, 1020, 195), LightCyan);
    cboSex = new QComboBox(details);
    cboSex->setObjectName(QStringLiteral("cboSex"));
    cboSex->setGeometry(twips(3420, 2520, 1095, 315));
    cboSex->setFont(verdana(8.25));
    cboSex->setAccessibleName(QStringLiteral("Select Sex"));
    cmdNext = button(details, "cmdNext", "Take the Davevizavuv Rori &Quiz",
                     twips(1567, 3240, 3480, 400));
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);

    QGroupBox *questions = fraStep[1];
    lblQuestionNo = panelLabel(questions, QStringLiteral("lblQuestionNo"), "",
                               twips(2715, 600, 1185, 195), LightMagenta, Qt::AlignHCenter);
    // "Question 1 of 6" is wider than the design width in the fonts a Linux desktop has; the
    // label grows evenly on both sides, keeping its centre, rather than breaking the line.
    lblQuestionNo->setWordWrap(false);
    // The label widens by 80 pixels in all, 40 on each side.
    lblQuestionNo->setGeometry(lblQuestionNo->geometry().adjusted(-40, 0, 40, 0));
    lblQuestion = panelLabel(questions, QStringLiteral("lblQuestion"), "",
                             twips(600, 960, 5415, 435), LightCyan, Qt::AlignHCenter);
    cboAnswer_Option = new QComboBox(questions);
    cboAnswer_Option->setObjectName(QStringLiteral("cboAnswer_Option"));
    cboAnswer_Option->setGeometry(twips(2400, 1440, 1815, 315));
    cboAnswer_Option->setFont(verdana(8.25));
    cboAnswer_Option->setAccessibleName(QStringLiteral("Answer"));
    cmdNextQuestion
        = button(questions, "cmdNextQuestion", "Next &Question", twips(2460, 2400, 1695, 375));
    connect(cmdNextQuestion, &QPushButton::clicked, this, &frmMain::cmdNextQuestion_Click);

    QGroupBox *result = fraStep[2];
    lblCaption[2] = panelLabel(
        result, QStringLiteral("lblCaption_2"),
        "RZ Free Davevizavuv Rori Ziruruvovo aims to act as a guideline in helping you know "
        "about the effect of cholesterol levels on your heart. Take preventive measures if you "
        "are in the high risk zone.",
        twips(120, 320, 6135, 795), LightCyan);
    // Four result rows 525 twips apart, with tops at 1160, 1685, 2210 and 2735.
    for (int i = 0; i < 4; ++i) {
        lblResult[i]
            = panelLabel(result, QStringLiteral("lblResult_%1").arg(i), ResultPlaceholder,
                         twips(555, 1160 + 525 * i, 5505, 405), LightMagenta, Qt::AlignHCenter);
    }
    cmdMain = button(result, "cmdMain", "&Main Screen", twips(2460, 3240, 1695, 375));
    connect(cmdMain, &QPushButton::clicked, this, &frmMain::cmdMain_Click);
}

void frmMain::createPromotionBox()
{
    // Sits below the step panels. Both promotion labels get the same geometry inside it, and only
    // one is visible at a time.
    fraFullBrand = new QFrame(centralWidget());
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setGeometry(twips(68, 4320, 6465, 855));
    fraFullBrand->setFrameShape(QFrame::Box);
    setBackground(fraFullBrand, ButtonFace);

    lblCobrand = linkLabel(fraFullBrand, "lblCobrand",
                           QStringLiteral("Co-brand this software for your site.  Increase "
                                          "loyalty and traffic to your site. Put your site's "
                                          "name &  link here. See \"Help\" for details.    Click "
                                          "Here for more info on co-branding."),
                           twips(120, 165, 6105, 615), Blue);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmMain::lblCobrand_Click);
    lblFullBrand = linkLabel(fraFullBrand, "lblFullBrand",
                             QStringLiteral("Home Business Opportunity. Start your own Internet "
                                            "business and make money online. Get this software "
                                            "fully branded for your website. Click here for more "
                                            "details."),
                             twips(120, 165, 6105, 615), Blue);
    connect(lblFullBrand, &LinkLabel::clicked, this, &frmMain::lblFullBrand_Click);
    // Until the random choice speaks (and when it picks nothing), the co-brand offer is shown.
    bringPromotionToFront(lblCobrand);
}

void frmMain::Form_Load()
{
    // Male is item 0, the default both here and when Main Screen resets the form.
    cboSex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    cboSex->setCurrentIndex(0);
    bringStepToFront(0);
    txtAge->setFocus();
}

void frmMain::CoBrand_Randomize()
{
    // One random draw picks the label. Unchanged keeps whichever label is showing, which before
    // any draw is the co-brand label.
    switch (PromotionChoice::coBrandLabelFor(m_platform.nextRandom())) {
    case PromotionChoice::CoBrandLabel::Cobrand:
        bringPromotionToFront(lblCobrand);
        break;
    case PromotionChoice::CoBrandLabel::FullBrand:
        bringPromotionToFront(lblFullBrand);
        break;
    case PromotionChoice::CoBrandLabel::Unchanged:
        break;
    }
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The close is always accepted, so it cannot be refused. unloading is emitted after
    // acceptance, and the Application that connected it in StartApplication reacts.
    event->accept();
    emit unloading();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the age box are examined, and keys that type nothing skip
    // txtAge_KeyPress.
    if (watched == txtAge && event->type() == QEvent::KeyPress) {
        if (const auto typed = typedCharacter(static_cast<QKeyEvent *>(event))) {
            char32_t keyAscii = *typed;
            txtAge_KeyPress(keyAscii);
            // A zeroed character means rejection: returning true swallows the event, so QLineEdit
            // never inserts it. Otherwise the original event goes on unchanged.
            if (keyAscii == 0)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::mnuExit_Click()
{
    // Closing goes through closeEvent, so the Exit menu item emits unloading just as the title-bar
    // close button does.
    close();
}

void frmMain::mnuOnline_Click()
{
    modHelp::OpenVendorPage(m_platform, PageKey::HelpWebPage);
}

void frmMain::mnuVisit_Click()
{
    modHelp::OpenVendorPage(m_platform, PageKey::HomePage);
}

void frmMain::mnuUpdate_Click()
{
    modHelp::OpenVendorPage(m_platform, PageKey::DownloadWebPage);
}

void frmMain::mnuAbout_Click()
{
    // Modal About box on the stack, parented to this window; exec blocks until the user closes it.
    frmAbout about(m_platform, this);
    about.exec();
}

void frmMain::mnuDonate_Click()
{
    modHelp::OpenVendorPage(m_platform, PageKey::Donate);
}

void frmMain::mnuMakeMoney_Click()
{
    modHelp::OpenVendorPage(m_platform, PageKey::FullyBranded);
}

void frmMain::Label14_Click()
{
    modHelp::OpenVendorPage(m_platform, PageKey::HomePage);
}

void frmMain::lblCobrand_Click()
{
    modHelp::OpenVendorPage(m_platform, PageKey::CoBrand);
}

void frmMain::lblFullBrand_Click()
{
    modHelp::OpenVendorPage(m_platform, PageKey::FullyBranded);
}

void frmMain::txtAge_KeyPress(char32_t &keyAscii)
{
    // Accepted characters are left as they are. Any other is set to 0, which eventFilter treats as
    // a rejection, and the error box explains why.
    if (AgeCheck::acceptsCharacter(keyAscii))
        return;
    keyAscii = 0;
    showError(AgeCheck::OnlyNumbersMessage);
}

bool frmMain::ValidateAge()
{
    // Empty input keeps the focus in the box, and an out-of-range age is also cleared; only
    // Accepted lets the quiz start.
    switch (AgeCheck::check(txtAge->text())) {
    case AgeCheck::Verdict::Accepted:
        return true;
    case AgeCheck::Verdict::Empty:
        showError(AgeCheck::EnterAgeMessage);
        txtAge->setFocus();
        return false;
    case AgeCheck::Verdict::OutOfRange:
        showError(AgeCheck::AgeRangeMessage);
        txtAge->clear();
        txtAge->setFocus();
        return false;
    }
    // Reached only for a verdict outside the three handled, which counts as invalid.
    return false;
}

void frmMain::cmdNext_Click()
{
    if (!ValidateAge())
        return;
    // Starts the quiz with the parsed age and the sex combo's caption. It then shows the first
    // question through the same path Next Question uses, before the questions panel appears.
    m_quiz.startQuiz(AgeCheck::ageFromText(txtAge->text()), cboSex->currentText());
    cmdNextQuestion_Click();
    bringStepToFront(1);
}

void frmMain::cmdNextQuestion_Click()
{
    // The combo's current text is handed over as the answer; nextQuestion returns either the next
    // Question or the Result.
    const auto step = m_quiz.nextQuestion(cboAnswer_Option->currentText());
    if (const auto *question = std::get_if<QuizFlow::Question>(&step)) {
        lblQuestionNo->setText(question->numberCaption);
        lblQuestion->setText(question->text);
        cboAnswer_Option->clear();
        // The combo is refilled with this question's options and the first is selected, so it is
        // the default answer.
        cboAnswer_Option->addItems(question->options);
        cboAnswer_Option->setCurrentIndex(0);
        return;
    }
    // A Result without texts leaves the rows as they were, which is the placeholder on a first
    // run; the result panel is shown either way. When texts are present, four entries are read,
    // one per row.
    if (const auto &texts = std::get<QuizFlow::Result>(step).texts) {
        for (std::size_t i = 0; i < lblResult.size(); ++i)
            lblResult[i]->setText((*texts)[i]);
    }
    bringStepToFront(2);
}

void frmMain::cmdMain_Click()
{
    // Only the form is reset here; the quiz restarts in startQuiz when Next is pressed again.
    txtAge->clear();
    cboSex->setCurrentIndex(0);
    bringStepToFront(0); // focuses the age box
}

void frmMain::bringStepToFront(int step)
{
    // Panels behind are hidden, not just covered, so Tab and screen readers skip them. The
    // keyboard focus goes to the panel's first control rather than wherever Qt would move it.
    const std::array<QWidget *, 3> firstControl{txtAge, cboAnswer_Option, cmdMain};
    // step indexes fraStep and firstControl, so it must be 0, 1 or 2; for step 2 the focus lands
    // on the Main Screen button.
    fraStep[step]->show();
    fraStep[step]->raise();
    for (int i = 0; i < int(fraStep.size()); ++i) {
        if (i != step)
            fraStep[i]->hide();
    }
    firstControl[step]->setFocus();
}

void frmMain::bringPromotionToFront(QLabel *label)
{
    // label must be lblCobrand or lblFullBrand; exactly one of the two ends up visible, and the
    // chosen one is raised.
    for (QLabel *promotion :
         {static_cast<QLabel *>(lblCobrand), static_cast<QLabel *>(lblFullBrand)})
        promotion->setVisible(promotion == label);
    label->raise();
}

void frmMain::showError(const char *message)
{
    // Critical box with one OK button, owned by this window; the message is decoded as Latin-1.
    m_platform.messageBox(QString::fromLatin1(message), QString::fromLatin1(ApplicationTitle),
                          MessageIcon::Critical, MessageButtons::Ok, this);
}

} // namespace rori
