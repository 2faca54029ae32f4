#include "MainWindow.h"

#include "AboutDialog.h"
#include "Platform.h"
#include "ProgramIdentity.h"
#include "answers/AgeCheck.h"
#include "answers/QuestionCatalogue.h"
#include "referral/PromotionChoice.h"
#include "widgets/AgeBox.h"
#include "widgets/Appearance.h"
#include "widgets/Controls.h"
#include "widgets/LinkLabel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>

#include <variant>

namespace rori {

using namespace Appearance;
using VendorPages::PageKey;

namespace {

// The client area, without the menu bar.
constexpr int ClientWidth = 6600;
constexpr int ClientHeight = 5175;
// How much wider the question number is on each side than its design width.
constexpr int QuestionNumberGrowth = 600;
// The four result lines, one below the other.
constexpr int FirstResultTop = 1160;
constexpr int ResultSpacing = 525;

constexpr char ResultPlaceholder[]
    = "Your Rori of Having a Heart Attack in the Next 10 Years is \u2026.. %";

QLabel *panelLabel(QWidget *parent, const char *name, const QString &text, const QRect &place,
                   const QColor &colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    return Controls::label(parent, name, text, place, verdana(8.25, Bold), colour, alignment);
}

} // namespace

MainWindow::MainWindow(Platform &platform, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
    , m_platform(platform)
{
    Controls::nameWindow(this, "frmMain");
    setWindowTitle(QString::fromLatin1(WindowTitle));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(ClientWidth), px(ClientHeight));
    client->setFont(verdana(8.25));
    setBackground(client, DarkBlue);
    setCentralWidget(client);

    // Tab follows the order of creation: the three panels, then the banner, then the
    // promotion box.
    createMenus();
    // The three steps are the pages of one stack: only the current one shows, and Tab and
    // screen readers skip the others.
    m_steps = new QStackedWidget(client);
    m_steps->setObjectName(QStringLiteral("steps"));
    m_steps->setGeometry(twips(120, 480, 6375, 3735));
    createDetailsPanel();
    createQuestionsPanel();
    createResultPanel();

    LinkLabel *banner
        = Controls::link(client, "Label14",
                         QStringLiteral("The Most Popular Online Dezezuve Discussion Forum.\n"
                                        "Click Here To Visit VevadedeZaviv Now."),
                         twips(832, 0, 4950, 435), verdana(8.25, Bold | Underlined), Qt::white,
                         Qt::AlignHCenter | Qt::AlignTop);
    Controls::openPagesFrom(m_platform, {{banner, PageKey::HomePage}});

    createPromotionBox(client);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen(this);

    for (const QLatin1StringView sex : QuestionCatalogue::sexOptions)
        m_sexList->addItem(sex);
    m_sexList->setCurrentIndex(0);
    m_steps->raise();
    showStep(DetailsStep);
}

namespace {

// What a menu entry does: open one of the vendor's pages, or run a step of the window.
using MenuAction = std::variant<PageKey, void (MainWindow::*)()>;

struct MenuEntry
{
    const char *menu; // the menu's name, or nullptr for an entry on the bar itself
    const char *name;
    const char *caption;
    MenuAction action;
    bool separatorBefore = false;
    bool enabled = true;
};

struct Menu
{
    const char *name;
    const char *title;
};

constexpr Menu Menus[] = {{"mnuFile", "&File"}, {"mnuHelp", "&Help"}};

} // namespace

void MainWindow::createMenus()
{
    static const MenuEntry entries[] = {
        {"mnuFile", "mnuExit", "E&xit", &MainWindow::exit},
        {"mnuHelp", "mnuOnline", "&Online Help", PageKey::HelpWebPage},
        {"mnuHelp", "mnuVisit", "&Visit Us Online", PageKey::HomePage},
        {"mnuHelp", "mnuUpdate", "Check for Software &Update", PageKey::DownloadWebPage, true},
        {"mnuHelp", "mnuAbout", "&About Software", &MainWindow::showAbout, true},
        {nullptr, "mnuDonate", "&Donate", PageKey::Donate},
        // Switched off by design; nothing switches it on.
        {nullptr, "mnuMakeMoney", "Make Money &Online", PageKey::FullyBranded, false, false},
    };

    QHash<QByteArrayView, QMenu *> menus;
    for (const Menu &menu : Menus) {
        QMenu *added = menuBar()->addMenu(QString::fromLatin1(menu.title));
        added->setObjectName(QLatin1StringView(menu.name));
        menus.insert(menu.name, added);
    }
    for (const MenuEntry &entry : entries) {
        const QString caption = QString::fromLatin1(entry.caption);
        QMenu *menu = entry.menu ? menus.value(entry.menu) : nullptr;
        if (menu && entry.separatorBefore)
            menu->addSeparator();
        QAction *action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        action->setObjectName(QLatin1StringView(entry.name));
        action->setEnabled(entry.enabled);
        if (const auto *page = std::get_if<PageKey>(&entry.action))
            Controls::openPagesFrom(m_platform, {{action, *page}});
        else
            connect(action, &QAction::triggered, this,
                    std::get<void (MainWindow::*)()>(entry.action));
    }
}

void MainWindow::exit()
{
    close();
}

QGroupBox *MainWindow::createStep(Step step, const char *caption)
{
    const QByteArray name = "fraStep_" + QByteArray::number(step);
    QGroupBox *frame
        = Controls::frame(m_steps, name.constData(), QString::fromLatin1(caption),
                          QRect(QPoint(0, 0), m_steps->size()), verdana(9, Bold), LightCyan);
    m_steps->insertWidget(step, frame);
    return frame;
}

void MainWindow::createDetailsPanel()
{
    QGroupBox *details = createStep(DetailsStep, "Personal Details");

    panelLabel(details, "lblCaption_0",
               QStringLiteral(
                   "RZ Free Davevizavuv Rori Ziruruvovo is a simple health tool that calculates "
                   "your cholesterol levels and the risk of having a heart attack based on your "
                   "cholesterol levels. A high cholesterol level is a major risk factor for heart "
                   "attacks. Take the quiz and know your cholesterol level."),
               twips(120, 320, 6135, 975), LightCyan);
    panelLabel(details, "lblCaption_1",
               QStringLiteral("Follow the questions and know in advance if you need to take "
                              "precautions with respect to your health."),
               twips(120, 1415, 6135, 405), LightCyan);

    // Each label is tied to its control, which a screen reader then reads by it.
    QLabel *ageLabel = panelLabel(details, "lblLabel_0", QStringLiteral("Enter Age"),
                                  twips(2100, 2145, 960, 195), LightCyan);
    m_ageEdit = new AgeBox(details);
    Controls::place(m_ageEdit, "txtAge", twips(3420, 2040, 400, 400), verdana(9.75));
    m_ageEdit->setAccessibleName(QStringLiteral("Enter Age"));
    connect(m_ageEdit, &AgeBox::refused, this,
            [this] { Controls::showRefusal(m_platform, AgeCheck::OnlyNumbersMessage, this); });
    ageLabel->setBuddy(m_ageEdit);

    QLabel *sexLabel = panelLabel(details, "lblLabel_1", QStringLiteral("Select Sex"),
                                  twips(2100, 2580, 1020, 195), LightCyan);
    m_sexList = Controls::comboBox(details, "cboSex", twips(3420, 2520, 1095, 315), verdana(8.25));
    m_sexList->setAccessibleName(QStringLiteral("Select Sex"));
    sexLabel->setBuddy(m_sexList);

    QPushButton *start
        = Controls::button(details, "cmdNext", QStringLiteral("Take the Davevizavuv Rori &Quiz"),
                           twips(1567, 3240, 3480, 400), verdana(8.25, Bold));
    connect(start, &QPushButton::clicked, this, &MainWindow::startQuiz);
}

void MainWindow::createQuestionsPanel()
{
    QGroupBox *questions = createStep(QuestionsStep, "Questions");

    // "Question 1 of 6" is wider than the design width in the fonts a Linux desktop has; the
    // label is wider by the same amount on both sides, keeping its centre, rather than breaking
    // the line.
    m_questionNumberLabel
        = panelLabel(questions, "lblQuestionNo", QString(),
                     twips(2715 - QuestionNumberGrowth, 600, 1185 + 2 * QuestionNumberGrowth, 195),
                     LightMagenta, Qt::AlignHCenter);
    m_questionNumberLabel->setWordWrap(false);
    m_questionLabel = panelLabel(questions, "lblQuestion", QString(), twips(600, 960, 5415, 435),
                                 LightCyan, Qt::AlignHCenter);

    m_answerList = Controls::comboBox(questions, "cboAnswer_Option", twips(2400, 1440, 1815, 315),
                                      verdana(8.25));
    m_answerList->setAccessibleName(QStringLiteral("Answer"));
    // The list is read by its question, which names its number too (see showNextQuestion).
    m_questionLabel->setBuddy(m_answerList);

    QPushButton *next
        = Controls::button(questions, "cmdNextQuestion", QStringLiteral("Next &Question"),
                           twips(2460, 2400, 1695, 375), verdana(8.25, Bold));
    connect(next, &QPushButton::clicked, this, &MainWindow::showNextQuestion);
}

void MainWindow::createResultPanel()
{
    QGroupBox *result = createStep(ResultStep, "Result");

    panelLabel(result, "lblCaption_2",
               QStringLiteral(
                   "RZ Free Davevizavuv Rori Ziruruvovo aims to act as a guideline in helping you "
                   "know about the effect of cholesterol levels on your heart. Take preventive "
                   "measures if you are in the high risk zone."),
               twips(120, 320, 6135, 795), LightCyan);
    for (int i = 0; i < int(m_resultLabels.size()); ++i) {
        const QByteArray name = "lblResult_" + QByteArray::number(i);
        m_resultLabels[i]
            = panelLabel(result, name.constData(), QString::fromUtf8(ResultPlaceholder),
                         twips(555, FirstResultTop + ResultSpacing * i, 5505, 405), LightMagenta,
                         Qt::AlignHCenter);
    }

    m_mainScreenButton = Controls::button(result, "cmdMain", QStringLiteral("&Main Screen"),
                                          twips(2460, 3240, 1695, 375), verdana(8.25, Bold));
    connect(m_mainScreenButton, &QPushButton::clicked, this, &MainWindow::backToDetails);
}

void MainWindow::createPromotionBox(QWidget *client)
{
    auto *box = new QFrame(client);
    box->setObjectName(QStringLiteral("fraFullBrand"));
    box->setGeometry(twips(68, 4320, 6465, 855));
    box->setFrameShape(QFrame::Box);
    setBackground(box, ButtonFace);

    const QFont font = verdana(8.25, Bold | Underlined);
    m_cobrandLink = Controls::link(
        box, "lblCobrand",
        QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to "
                       "your site. Put your site's name &  link here. See \"Help\" for details.    "
                       "Click Here for more info on co-branding."),
        twips(120, 165, 6105, 615), font, Blue, Qt::AlignHCenter | Qt::AlignTop);
    m_fullBrandLink = Controls::link(
        box, "lblFullBrand",
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website. Click "
                       "here for more details."),
        twips(120, 165, 6105, 615), font, Blue, Qt::AlignHCenter | Qt::AlignTop);
    Controls::openPagesFrom(m_platform, {
                                            {m_cobrandLink, PageKey::CoBrand},
                                            {m_fullBrandLink, PageKey::FullyBranded},
                                        });
    // Until the random choice speaks (and when it picks nothing), the co-brand offer is shown.
    showPromotionLabel(m_cobrandLink);
}

void MainWindow::chooseCoBrandLabel()
{
    switch (PromotionChoice::coBrandLabelFor(m_platform.nextRandom())) {
    case PromotionChoice::CoBrandLabel::Cobrand:
        showPromotionLabel(m_cobrandLink);
        break;
    case PromotionChoice::CoBrandLabel::FullBrand:
        showPromotionLabel(m_fullBrandLink);
        break;
    case PromotionChoice::CoBrandLabel::Unchanged:
        break;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit unloading();
}

void MainWindow::showAbout()
{
    AboutDialog about(m_platform, this);
    about.exec();
}

bool MainWindow::ageIsValid()
{
    switch (AgeCheck::check(m_ageEdit->text())) {
    case AgeCheck::Verdict::Accepted:
        return true;
    case AgeCheck::Verdict::Empty:
        Controls::showRefusal(m_platform, AgeCheck::EnterAgeMessage, this);
        m_ageEdit->setFocus();
        return false;
    case AgeCheck::Verdict::OutOfRange:
        Controls::showRefusal(m_platform, AgeCheck::ageRangeMessage(), this);
        m_ageEdit->clear();
        m_ageEdit->setFocus();
        return false;
    }
    return false;
}

void MainWindow::startQuiz()
{
    if (!ageIsValid())
        return;
    m_quiz.startQuiz(AgeCheck::ageFromText(m_ageEdit->text()), m_sexList->currentText());
    showNextQuestion();
    showStep(QuestionsStep);
}

void MainWindow::showNextQuestion()
{
    const auto step = m_quiz.nextQuestion(m_answerList->currentText());
    if (const auto *question = std::get_if<QuizFlow::Question>(&step)) {
        Controls::setText(m_questionNumberLabel, question->numberCaption);
        Controls::setText(m_questionLabel, question->text);
        // A screen reader reads a list by one label: the question's carries the number too.
        m_questionLabel->setAccessibleName(question->numberCaption + QStringLiteral(". ")
                                           + question->text);
        m_answerList->clear();
        m_answerList->addItems(question->options);
        m_answerList->setCurrentIndex(0);
        // A screen reader reads the new question with the list it labels.
        m_answerList->setFocus();
        return;
    }
    if (const auto &texts = std::get<QuizFlow::Result>(step).texts) {
        for (std::size_t i = 0; i < m_resultLabels.size(); ++i)
            Controls::setText(m_resultLabels[i], (*texts)[i]);
    }
    // The button that takes the focus carries the result for a screen reader to read.
    QStringList sentences;
    for (const QLabel *label : m_resultLabels)
        sentences << label->text();
    m_mainScreenButton->setAccessibleDescription(sentences.join(u'\n'));
    showStep(ResultStep);
}

void MainWindow::backToDetails()
{
    m_ageEdit->clear();
    m_sexList->setCurrentIndex(0);
    m_steps->raise();
    showStep(DetailsStep);
}

void MainWindow::showStep(Step step)
{
    // The keyboard focus goes to the panel's first control rather than wherever Qt would move
    // it.
    const std::array<QWidget *, 3> firstControl{m_ageEdit, m_answerList, m_mainScreenButton};
    m_steps->setCurrentIndex(step);
    firstControl[step]->setFocus();
}

void MainWindow::showPromotionLabel(QLabel *label)
{
    for (QLabel *promotion :
         {static_cast<QLabel *>(m_cobrandLink), static_cast<QLabel *>(m_fullBrandLink)})
        promotion->setVisible(promotion == label);
    label->raise();
}

} // namespace rori
